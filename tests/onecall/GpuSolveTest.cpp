// Every one-call solve of the two GPU platforms solves a Hermitian positive
// definite system with a known solution as its host member does, and answers
// as its own steps made one by one on a plan would.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GpuHarness.h"

namespace onecall_test {
namespace {

// A handle per test on a device; skips without one.
class GpuOneCall : public gputest::DeviceTest {
protected:
    void SetUp() override {
        gputest::DeviceTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(plixSparseCreate(&handle_), plixSparseNoError);
    }
    void TearDown() override {
        if (handle_) plixSparseDestroy(handle_);
        handle_ = nullptr;
        gputest::DeviceTest::TearDown();
    }
    GpuHarness harness(int order = 10) {
        GpuHarness h;
        h.handle = handle_;
        h.order = order;
        return h;
    }
    plixSparseHandle handle_ = nullptr;
};

std::vector<PlatformMember> gpuMembers() {
    std::vector<PlatformMember> gpu;
    for (const PlatformMember& m : platformMembers())
        if (m.platform != "Host") gpu.push_back(m);
    return gpu;
}

std::string memberName(const ::testing::TestParamInfo<PlatformMember>& info) {
    return info.param.name.substr(std::string("plixSparse").size());
}

std::string recordedPlatform(const PlatformMember& m) {
    return m.platform == "Cuda" ? "cuda" : "cuda device";
}

TEST(GpuGrid, HasEveryCombinationOnBothPlatforms) {
    int cuda = 0, device = 0;
    for (const PlatformMember& m : gpuMembers()) {
        cuda += m.platform == "Cuda";
        device += m.platform == "CudaDevice";
        EXPECT_EQ(hostTwin(m).platform, "Host") << m.name;
    }
    EXPECT_EQ(cuda, 4 * 3 * 6 * 6);
    EXPECT_EQ(device, 4 * 3 * 6 * 6);
}

class GpuSweep : public GpuOneCall, public ::testing::WithParamInterface<PlatformMember> {};

// The host member, the plan path and the member, in this order on one handle
// (the plan path first creates the handle's device library handles, so the
// member's own call must leave no device allocation behind).
TEST_P(GpuSweep, SolvesAsTheHostMemberDoes) {
    const PlatformMember& m = GetParam();
    const PlatformMember& host = hostTwin(m);
    GpuHarness h = harness();
    const GpuOutcome ref = host.run(h, host, GpuCall{});
    const GpuOutcome plan = m.runPlanPath(h, m, GpuCall{});
    const GpuOutcome out = m.run(h, m, GpuCall{});

    ASSERT_TRUE(ref.status == plixSparseNoError || ref.status == plixSparseNonConvergence)
        << "host: " << ref.lastStatus;
    ASSERT_EQ(out.status, ref.status) << out.lastStatus << "\nhost: " << ref.lastStatus;
    EXPECT_EQ(out.result.flag, ref.result.flag);
    EXPECT_EQ(out.deviceArrays, m.platform == "CudaDevice");
    if (ref.status == plixSparseNoError) {
        EXPECT_EQ(out.result.flag, plixSparseConvergedRelative);
        EXPECT_LE(std::abs(out.result.iterations - ref.result.iterations), 2)
            << "host took " << ref.result.iterations;
        // The residual of x as the caller reads it, recomputed from A and b.
        EXPECT_LE(out.residual, out.tolerance) << out.lastStatus;
        EXPECT_LE(out.error, conditionBound * out.tolerance);
    } else {
        // MINRES assumes a Hermitian preconditioner, and a right approximate
        // inverse of a complex matrix is not one: the host member stagnates
        // short of the tolerance, and so may this one. The report must
        // describe the x the caller gets.
        ASSERT_TRUE(m.solver == "Minres" && m.preconditioner == "Ainv" &&
                    (m.letter == 'C' || m.letter == 'Z'))
            << "host: " << ref.lastStatus;
        EXPECT_EQ(out.result.flag, plixSparseStagnated);
        EXPECT_NEAR(out.residual, out.result.relativeResidual,
                    1e-2 * out.result.relativeResidual + 10 * out.tolerance);
        EXPECT_LT(out.residual, 1e-2);
    }
    EXPECT_EQ(out.platformLine, recordedPlatform(m));
    EXPECT_EQ(plan.platformLine, recordedPlatform(m));
    // Runs are numbered on the handle as the plan path numbers them.
    EXPECT_EQ(plan.result.runIndex, ref.result.runIndex + 1);
    EXPECT_EQ(out.result.runIndex, plan.result.runIndex + 1);
    EXPECT_EQ(out.status, plan.status);
    EXPECT_EQ(out.result.flag, plan.result.flag);
    EXPECT_EQ(out.result.iterations, plan.result.iterations);
    if (gputest::emulated()) {
        // The stand-in computes in a fixed order: the same run to the bit.
        EXPECT_EQ(out.lastStatus, plan.lastStatus);
        EXPECT_EQ(out.x, plan.x);
    }
    EXPECT_EQ(out.allocationsLeft, 0) << "device memory outlived the call";
}

INSTANTIATE_TEST_SUITE_P(Gpu, GpuSweep, ::testing::ValuesIn(gpuMembers()), memberName);

using GpuOneCallRuns = GpuOneCall;

// Null records and a null configuration are the initialisers' defaults
// (for the platforms: deviceId 0, useHybridFormat 0, debug 0).
TEST_F(GpuOneCallRuns, NullRecordsBehaveLikeInitialisedRecords) {
    for (const char* name :
         {"plixSparseCudaDcsrCgJacobi", "plixSparseCudaDeviceZcooGmresIlu0",
          "plixSparseCudaDeviceScscBicgstablBlockJacobi", "plixSparseCudaCcsrMinresFainv"}) {
        SCOPED_TRACE(name);
        const PlatformMember& m = platformMember(name);
        GpuHarness h = harness();
        GpuCall nulls;
        nulls.config = ConfigChoice::Null;
        GpuCall initialised;
        initialised.config = ConfigChoice::Initialised;
        initialised.initialisedRecords = true;
        const GpuOutcome a = m.run(h, m, nulls);
        const GpuOutcome b = m.run(h, m, initialised);
        ASSERT_EQ(a.status, plixSparseNoError) << a.lastStatus;
        ASSERT_EQ(b.status, plixSparseNoError) << b.lastStatus;
        EXPECT_EQ(a.result.iterations, b.result.iterations);
        EXPECT_EQ(a.result.relativeResidual, b.result.relativeResidual);
        EXPECT_EQ(a.result.config.relativeTolerance, 1e-6);
        EXPECT_EQ(a.x, b.x);
        EXPECT_LE(a.residual, 1e-6);
    }
}

// Platform options that change how, not what: the hybrid copy for products,
// a device id the machine does not have (the current device is used), and
// fill-reducing reorderings on the CUDA platform (x in the caller's order).
TEST_F(GpuOneCallRuns, PlatformOptionsSolveTheSameSystem) {
    const int one = 1, three = 3, amd = plixSparseAmdReordering,
              symamd = plixSparseSymamdReordering;
    struct Case {
        const char* member;
        GpuCall call;
    };
    std::vector<Case> cases;
    for (const char* name : {"plixSparseCudaDcsrCgIlu0", "plixSparseCudaDeviceZcooBicgJacobi",
                             "plixSparseCudaDeviceScsrGmres"}) {
        Case hybrid{name, {}};
        hybrid.call.hybrid = &one;
        cases.push_back(hybrid);
        Case device3{name, {}};
        device3.call.deviceId = &three;
        cases.push_back(device3);
    }
    for (const int* ordering : {&amd, &symamd}) {
        Case reordered{"plixSparseCudaZcscBicgstabIlu0", {}};
        reordered.call.reordering = ordering;
        cases.push_back(reordered);
    }
    for (const Case& c : cases) {
        const PlatformMember& m = platformMember(c.member);
        SCOPED_TRACE(c.member);
        GpuHarness h = harness();
        const GpuOutcome plain = m.run(h, m, GpuCall{});
        const GpuOutcome out = m.run(h, m, c.call);
        ASSERT_TRUE(out.recordApplies);
        ASSERT_EQ(out.status, plixSparseNoError) << out.lastStatus;
        EXPECT_LE(out.residual, out.tolerance);
        EXPECT_LE(std::abs(out.result.iterations - plain.result.iterations), 2);
        EXPECT_EQ(out.allocationsLeft, 0);
    }
}

// One-based CSR is used in place, one-based COO and CSC are converted.
TEST_F(GpuOneCallRuns, OneBasedInputSolves) {
    for (const char* name :
         {"plixSparseCudaDeviceDcsrCgJacobi", "plixSparseCudaDeviceCcooGmresIlu0",
          "plixSparseCudaDeviceZcscMinresBlockJacobi", "plixSparseCudaScooBicgstab",
          "plixSparseCudaDcsrBicgIlu0"}) {
        SCOPED_TRACE(name);
        const PlatformMember& m = platformMember(name);
        GpuHarness h = harness();
        const GpuOutcome zero = m.run(h, m, GpuCall{});
        GpuCall call;
        call.oneBased = true;
        const GpuOutcome one = m.run(h, m, call);
        ASSERT_EQ(one.status, plixSparseNoError) << one.lastStatus;
        EXPECT_LE(one.residual, one.tolerance);
        EXPECT_EQ(one.result.iterations, zero.result.iterations);
    }
}

// A solve stopped by the iteration limit returns 1 with its iterate in the
// caller's x, in host or in device memory.
TEST_F(GpuOneCallRuns, IterationLimitDeliversTheLastIterate) {
    for (const char* name : {"plixSparseCudaZcscCg", "plixSparseCudaDeviceDcooCgJacobi"}) {
        SCOPED_TRACE(name);
        const PlatformMember& m = platformMember(name);
        GpuHarness h = harness();
        GpuCall call;
        call.maxIterations = 2;
        const GpuOutcome out = m.run(h, m, call);
        EXPECT_EQ(out.status, plixSparseNonConvergence);
        EXPECT_EQ(out.result.flag, plixSparseMaxIterationsReached);
        EXPECT_EQ(out.result.iterations, 2);
        EXPECT_FALSE(out.xUntouched);
        // The reported residual is that of the x delivered.
        EXPECT_NEAR(out.residual, out.result.relativeResidual, 1e-3 * out.result.relativeResidual);
        EXPECT_GT(out.residual, out.tolerance);
        EXPECT_EQ(out.platformLine, recordedPlatform(m));
        EXPECT_GE(out.result.runIndex, 1);
    }
}

// With useInitialGuess 1 the caller's x is the start: at the solution the
// solve has nothing to do, on both platforms.
TEST_F(GpuOneCallRuns, InitialGuessIsReadFromTheCallersX) {
    for (const char* name : {"plixSparseCudaDcsrBicgstab", "plixSparseCudaDeviceDcsrBicgstab"}) {
        SCOPED_TRACE(name);
        const PlatformMember& m = platformMember(name);
        GpuHarness h = harness();
        GpuCall call;
        call.initialGuessIsSolution = true;
        const GpuOutcome out = m.run(h, m, call);
        ASSERT_EQ(out.status, plixSparseNoError) << out.lastStatus;
        EXPECT_EQ(out.result.iterations, 0);
        EXPECT_LE(out.error, 1e-12);
    }
}

// The configuration's residual history is host memory on both platforms:
// the relative residual of every iteration, from 1 at iteration 0 to the
// reported one, and nothing past the last iteration.
TEST_F(GpuOneCallRuns, ResidualHistoryIsWrittenOnTheHost) {
    for (const char* name : {"plixSparseCudaZcsrGmresJacobi", "plixSparseCudaDeviceScooCgIlu0"}) {
        SCOPED_TRACE(name);
        const PlatformMember& m = platformMember(name);
        GpuHarness h = harness();
        GpuCall call;
        std::vector<double> history(call.maxIterations + 1, -1.0);
        call.residualHistory = history.data();
        const GpuOutcome out = m.run(h, m, call);
        ASSERT_EQ(out.status, plixSparseNoError) << out.lastStatus;
        const int last = out.result.iterations;
        ASSERT_GT(last, 0);
        EXPECT_EQ(out.result.residualVector, history.data());
        EXPECT_EQ(history[0], 1.0);
        EXPECT_EQ(history[last], out.result.relativeResidual);
        for (int i = 1; i < last; ++i) EXPECT_GT(history[i], out.tolerance) << i;
        for (int i = last + 1; i <= call.maxIterations; ++i) ASSERT_EQ(history[i], -1.0) << i;
    }
}

}  // namespace
}  // namespace onecall_test
