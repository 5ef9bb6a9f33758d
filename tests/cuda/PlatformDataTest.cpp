// How the two GPU platforms hold the caller's data across executes:
// reordered solves delivered in the caller's order, what a second execute
// sees, the one copy back of the host-data platform and none on the
// device-data platform, and the hybrid copy.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <functional>
#include <string>
#include <vector>

#include "GpuTest.h"
#include "PlatformSupport.h"

namespace {

using namespace platsolve;

template <class T>
class ReorderedGpuSolveTest : public gputest::DeviceTest {};
TYPED_TEST_SUITE(ReorderedGpuSolveTest, ValueTypes);

struct Pair {
    const char* name;
    std::function<plixSparseStatus(Session&)> solver;
    std::function<plixSparseStatus(Session&)> pc;
};

std::vector<Pair> reorderedPairs() {
    return {
        {"bicgstab with ilu0",
         [](Session& s) { return plixSparseSetBicgstabSolver(s.handle, s.plan, nullptr); },
         [](Session& s) { return plixSparseSetIlu0Preconditioner(s.handle, s.plan, nullptr); }},
        {"gmres with jacobi",
         [](Session& s) { return plixSparseSetGmresSolver(s.handle, s.plan, nullptr); },
         [](Session& s) { return plixSparseSetJacobiPreconditioner(s.handle, s.plan, nullptr); }},
        {"bicg explicit transpose with ainv",
         [](Session& s) {
             const plixSparseBicgOptions o{1};
             return plixSparseSetBicgSolver(s.handle, s.plan, &o);
         },
         [](Session& s) { return plixSparseSetAinvPreconditioner(s.handle, s.plan, nullptr); }}};
}

// With a reordering the host-data platform solves the permuted system and
// hands back x in the caller's order, as the host platform does; the
// caller's A and b stay as they were.
TYPED_TEST(ReorderedGpuSolveTest, SolutionsComeBackInTheCallersOrder) {
    using T = TypeParam;
    for (int reordering : {plixSparseAmdReordering, plixSparseSymamdReordering}) {
        for (Format format : {Format::coo, Format::csr, Format::csc}) {
            for (int base : {0, 1}) {
                const bool refused = format == Format::csr && base == 1;
                SCOPED_TRACE(std::string(reordering == 1 ? "amd, " : "symamd, ") +
                             formatName(format) + ", base " + std::to_string(base));
                HostData<T> d(nonsymmetricSystem(24), format, base);
                const HostData<T> pristine = d;
                for (const Pair& pair : reorderedPairs()) {
                    SCOPED_TRACE(pair.name);
                    plixSparseStatus status[2];
                    std::string text[2];
                    int iterations[2];
                    std::vector<T> x[2];
                    for (int gpu : {0, 1}) {
                        d.x = pristine.x;
                        Session s;
                        ASSERT_EQ(s.setPlatform(gpu ? PlatformKind::cuda : PlatformKind::host,
                                                reordering),
                                  plixSparseNoError);
                        ASSERT_EQ(s.setData(d, d.a.data(), d.first.data(), d.second.data(),
                                            d.x.data(), d.b.data()),
                                  plixSparseNoError);
                        ASSERT_EQ(pair.solver(s), plixSparseNoError);
                        ASSERT_EQ(pair.pc(s), plixSparseNoError);
                        plixSparseResult result{};
                        status[gpu] = s.execute(toleranceOf<T>(), result);
                        text[gpu] = s.lastStatus();
                        iterations[gpu] = result.iterations;
                        x[gpu] = d.x;
                    }
                    EXPECT_EQ(status[1], status[0]) << text[1] << "\n" << text[0];
                    if (refused) {
                        // One-based CSR cannot be reordered; x is not written.
                        EXPECT_EQ(status[1], plixSparseFeatureNotImplemented);
                        EXPECT_EQ(text[1], text[0]);
                        EXPECT_TRUE(x[1] == pristine.x);
                        continue;
                    }
                    ASSERT_EQ(status[1], plixSparseNoError) << text[1];
                    EXPECT_LE(std::abs(iterations[1] - iterations[0]), 2);
                    EXPECT_LE(d.relativeResidual(x[1]), toleranceOf<T>());
                }
                EXPECT_TRUE(d.a == pristine.a);
                EXPECT_TRUE(d.first == pristine.first);
                EXPECT_TRUE(d.second == pristine.second);
                EXPECT_TRUE(d.b == pristine.b);
            }
        }
    }
}

class GpuPlatformDataTest : public gputest::StandinTest {};

// Host data is uploaded once per data set: a changed host b is not seen
// until the data is set again, an initial guess is the previous solution
// left on the device, and each execute copies x back once.
TEST_F(GpuPlatformDataTest, HostDataIsUploadedOncePerDataSet) {
    using T = double;
    for (int reordering : {plixSparseNoReordering, plixSparseSymamdReordering}) {
        SCOPED_TRACE(reordering);
        HostData<T> d(hpdSystem(20), Format::csr, 0);
        d.onDevice = true;
        const HostData<T> pristine = d;
        Session s;
        ASSERT_EQ(s.setPlatform(PlatformKind::cuda, reordering), plixSparseNoError);
        ASSERT_EQ(s.setData(d, d.a.data(), d.first.data(), d.second.data(), d.x.data(), d.b.data()),
                  plixSparseNoError);
        ASSERT_EQ(plixSparseSetCgSolver(s.handle, s.plan, nullptr), plixSparseNoError);
        plixSparseResult result{};
        ASSERT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
        const std::vector<T> first = d.x;
        EXPECT_LE(d.relativeResidual(first), 1e-10);

        for (T& v : d.b) v *= 2.0;  // not seen: the b on the device is the first one
        std::fill(d.x.begin(), d.x.end(), T(0));
        gputest::resetCalls();
        ASSERT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
        EXPECT_EQ(gputest::calls("cudaMemcpy"), 1) << "one copy back, nothing uploaded";
        EXPECT_TRUE(d.x == first);

        // From the previous solution on the device, not from the caller's x;
        // its residual is already 1e-10 of ||b||, which the tolerance is relative to.
        std::fill(d.x.begin(), d.x.end(), T(5));
        ASSERT_EQ(s.execute(1e-2, result, 1), plixSparseNoError) << s.lastStatus();
        EXPECT_LT(result.initialResidual, 1e-8) << s.lastStatus();

        // Setting the data again uploads the changed b.
        ASSERT_EQ(s.setData(d, d.a.data(), d.first.data(), d.second.data(), d.x.data(), d.b.data()),
                  plixSparseNoError);
        ASSERT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
        d.b = pristine.b;
        for (int i = 0; i < d.n; ++i) d.x[i] = d.x[i] / 2.0;
        EXPECT_LE(d.relativeResidual(d.x), 1e-9);
    }
}

// Device data is used in place: the solver writes the caller's device x,
// nothing is copied back, and a changed device b or x is seen by the next
// execute without setting the data again.
TEST_F(GpuPlatformDataTest, DeviceDataIsUsedInPlace) {
    using T = double;
    for (Format format : {Format::csr, Format::coo, Format::matrixFree}) {
        SCOPED_TRACE(formatName(format));
        HostData<T> d(hpdSystem(20), format, 1 - (format == Format::matrixFree));
        d.onDevice = true;
        DeviceData<T> dev(d);
        Session s;
        ASSERT_EQ(s.setPlatform(PlatformKind::cudaDevice), plixSparseNoError);
        ASSERT_EQ(s.setData(d, dev.a.data(), dev.first.data(), dev.second.data(), dev.x.data(),
                            dev.b.data()),
                  plixSparseNoError);
        ASSERT_EQ(plixSparseSetCgSolver(s.handle, s.plan, nullptr), plixSparseNoError);
        plixSparseResult result{};
        ASSERT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
        const std::vector<T> first = dev.x.read();
        EXPECT_LE(d.relativeResidual(first), 1e-10);

        // A loaded plan: the solve copies nothing between host and device.
        const std::vector<T> hostX = d.x;
        gputest::resetCalls();
        ASSERT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
        if (format != Format::matrixFree) EXPECT_EQ(gputest::calls("cudaMemcpy"), 0);
        EXPECT_TRUE(dev.x.read() == first);
        EXPECT_TRUE(d.x == hostX);

        // The caller's current device x is the initial guess.
        ASSERT_EQ(s.execute(1e-2, result, 1), plixSparseNoError) << s.lastStatus();
        EXPECT_LT(result.initialResidual, 1e-8);
        dev.x.write(std::vector<T>(size_t(d.n), 5.0));
        ASSERT_EQ(s.execute(1e-10, result, 1), plixSparseNoError) << s.lastStatus();
        EXPECT_GT(result.initialResidual, 1.0);

        // A doubled device b is seen at once.
        std::vector<T> b2 = d.b;
        for (T& v : b2) v *= 2.0;
        dev.b.write(b2);
        ASSERT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
        std::vector<T> x = dev.x.read();
        for (T& v : x) v /= 2.0;
        EXPECT_LE(d.relativeResidual(x), 1e-9);
    }
}

// The hybrid copy serves the products of both platforms; the solves agree
// with the host's.
TEST_F(GpuPlatformDataTest, HybridFormatSolvesAsTheHostDoes) {
    using T = plix::Complex<double>;
    for (Format format : {Format::coo, Format::csr, Format::csc}) {
        SCOPED_TRACE(formatName(format));
        HostData<T> d(nonsymmetricSystem(24), format, 1);
        const HostData<T> pristine = d;
        int iterations[3];
        for (int k = 0; k < 3; ++k) {
            const PlatformKind kind = k == 0   ? PlatformKind::host
                                      : k == 1 ? PlatformKind::cuda
                                               : PlatformKind::cudaDevice;
            d.onDevice = kind != PlatformKind::host;
            DeviceData<T> dev(d);
            Session s;
            ASSERT_EQ(s.setPlatform(kind, 0, kind != PlatformKind::host), plixSparseNoError);
            const plixSparseStatus set =
                kind == PlatformKind::cudaDevice
                    ? s.setData(d, dev.a.data(), dev.first.data(), dev.second.data(), dev.x.data(),
                                dev.b.data())
                    : s.setData(d, d.a.data(), d.first.data(), d.second.data(), d.x.data(),
                                d.b.data());
            ASSERT_EQ(set, plixSparseNoError);
            ASSERT_EQ(plixSparseSetBicgstabSolver(s.handle, s.plan, nullptr), plixSparseNoError);
            ASSERT_EQ(plixSparseSetIlu0Preconditioner(s.handle, s.plan, nullptr),
                      plixSparseNoError);
            plixSparseResult result{};
            ASSERT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
            iterations[k] = result.iterations;
            const std::vector<T> x = kind == PlatformKind::cudaDevice ? dev.x.read() : d.x;
            EXPECT_LE(d.relativeResidual(x), 1e-10);
            d.x = pristine.x;
        }
        EXPECT_LE(std::abs(iterations[1] - iterations[0]), 2);
        EXPECT_LE(std::abs(iterations[2] - iterations[0]), 2);
    }
}

}  // namespace
