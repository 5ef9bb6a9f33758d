// A = c I: every method, every value type, converges within two iterations
// to x = b / c, including the cases where one step is exact (s = 0 in
// BiCGSTAB, a zero Lanczos norm in MINRES, an exhausted Krylov space in GMRES).
#include "SolverFixtures.h"

namespace solvertest {
namespace {

template <class Case>
class TrivialSystems : public plixtest::OnEachPlatform<Case> {};
using plixtest::ValueTypes;
TYPED_TEST_SUITE(TrivialSystems, plixtest::OnEveryPlatform<ValueTypes>,
                 plixtest::PlatformCaseNames);

TYPED_TEST(TrivialSystems, ConvergeWithinTwoIterationsToBOverC) {
    using T = typename TypeParam::Value;
    std::vector<std::complex<double>> factors = {1.0, 3.0, 0.25, 1e-3, 1e4};
    const std::complex<double> complexFactor(2.0, -1.5);
    for (int n : {1, 4, 5, 37}) {
        for (int rhs = 0; rhs < 2; ++rhs) {
            const std::vector<T> b = rhs == 0 ? ones<T>(n) : unit<T>(n, 0);
            for (Method m : allMethods) {
                std::vector<std::complex<double>> cs = factors;
                if (isComplex<T>() && !isHermitianOnly(m)) cs.push_back(complexFactor);
                for (auto c : cs) {
                    SCOPED_TRACE(::testing::Message()
                                 << methodName(m) << " n=" << n << " rhs=" << rhs << " c=" << c);
                    const auto A = Csr<T>::fromEntries(n, scaledIdentity(n, c));
                    auto solver = makeSolver(m);
                    const auto out = run<T>(*solver, A, b, defaultConfig());
                    EXPECT_EQ(out.flag, plixSparseConvergedRelative);
                    EXPECT_GE(out.result.iterations, 1);
                    EXPECT_LE(out.result.iterations, 2);
                    std::vector<T> expected(b);
                    for (auto& e : expected) e = e / fromComplex<T>(c);
                    EXPECT_LE(relativeError(out.x, expected), 20 * eps<T>());
                    EXPECT_LE(trueRelativeResidual(A, out.x, b), 1e-6);
                }
            }
        }
    }
}

}  // namespace
}  // namespace solvertest
