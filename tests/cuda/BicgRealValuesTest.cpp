// BiCG on the two GPU platforms for the real value types: its shadow
// products and every preconditioner's conjugate-transposed application reach
// cuSPARSE as transposes, which is all it takes for real values (it refuses
// the conjugate transpose of real values).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GpuTest.h"
#include "PlatformSupport.h"

namespace {

using namespace platsolve;

template <class T>
class BicgRealValuesTest : public gputest::DeviceTest {};

using RealTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(BicgRealValuesTest, RealTypes);

// The preconditioners whose operators BiCG applies conjugate-transposed
// through cuSPARSE: by products (Jacobi, block Jacobi, both approximate
// inverses) or by triangular solves (ILU0).
std::vector<PreconditionerCase> transposedPreconditioners() {
    std::vector<PreconditionerCase> cases;
    for (const PreconditionerCase& pc : preconditionerCases())
        if (std::string(pc.name) != "none") cases.push_back(pc);
    return cases;
}

long refusedConjugateTransposes() { return gputest::calls("cusparse real conjugate transpose"); }

TYPED_TEST(BicgRealValuesTest, ConvergesWithEveryPreconditionerWithoutAConjugateTranspose) {
    using T = TypeParam;
    const System system = nonsymmetricSystem(24);
    for (PlatformKind kind : {PlatformKind::cuda, PlatformKind::cudaDevice}) {
        for (int explicitTranspose : {0, 1}) {
            for (const PreconditionerCase& pc : transposedPreconditioners()) {
                SCOPED_TRACE(std::string(platformName(kind)) + ", " + pc.name +
                             (explicitTranspose ? ", explicit transpose" : ""));
                HostData<T> d(system, Format::csr, 0);
                DeviceData<T> dev(d);
                Session s;
                ASSERT_EQ(s.setPlatform(kind), plixSparseNoError) << s.lastStatus();
                const bool device = kind == PlatformKind::cudaDevice;
                ASSERT_EQ(device ? s.setData(d, dev.a.data(), dev.first.data(), dev.second.data(),
                                             dev.x.data(), dev.b.data())
                                 : s.setData(d, d.a.data(), d.first.data(), d.second.data(),
                                             d.x.data(), d.b.data()),
                          plixSparseNoError)
                    << s.lastStatus();
                const plixSparseBicgOptions options{explicitTranspose};
                ASSERT_EQ(plixSparseSetBicgSolver(s.handle, s.plan, &options), plixSparseNoError);
                ASSERT_EQ(pc.set(s), plixSparseNoError);
                gputest::resetCalls();
                plixSparseResult result{};
                ASSERT_EQ(s.execute(toleranceOf<T>(), result), plixSparseNoError) << s.lastStatus();
                const std::vector<T> x = device ? dev.x.read() : d.x;
                EXPECT_LE(d.relativeResidual(x), toleranceOf<T>());
                EXPECT_EQ(refusedConjugateTransposes(), 0);
                if (gputest::emulated()) {
                    // The transposed applications did run, as products or solves.
                    EXPECT_GT(gputest::calls("cusparseSpMV") + gputest::calls("cusparseSpSV_solve"),
                              0);
                }
            }
        }
    }
}

}  // namespace
