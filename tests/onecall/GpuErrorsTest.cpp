// Failures of the GPU one-call solves come back as the failing step reported
// them (status and last-status text, x and the result as the platform leaves
// them), and no path out of a call leaves device memory behind.
#include <cublas_v2.h>
#include <cusparse.h>
#include <gtest/gtest.h>

#include <string>

#include "GpuHarness.h"

namespace onecall_test {
namespace {

const int two = 2;
const int three = 3;
const int minusOne = -1;
const int zero = 0;
const double zeroTolerance = 0.0;

class GpuOneCallFailures : public gputest::DeviceTest {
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
    GpuHarness harness() {
        GpuHarness h;
        h.handle = handle_;
        return h;
    }
    plixSparseHandle handle_ = nullptr;
};

GpuCall with(void (*edit)(GpuCall&)) {
    GpuCall call;
    edit(call);
    return call;
}

// ---- the setters' and the execute's argument checks ---------------------------

struct ArgumentCase {
    const char* what;
    const char* member;
    GpuCall call;
    const char* text;
    bool resultUntouched;  // refused before the execute zeroed the result
};

std::ostream& operator<<(std::ostream& os, const ArgumentCase& c) { return os << c.what; }

class GpuArgumentErrors : public GpuOneCallFailures,
                          public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(GpuArgumentErrors, ReachTheCallerUnchanged) {
    const ArgumentCase& c = GetParam();
    const PlatformMember& m = platformMember(c.member);
    GpuHarness h = harness();
    const GpuOutcome out = m.run(h, m, c.call);
    ASSERT_TRUE(out.recordApplies);
    EXPECT_EQ(out.status, plixSparseArgumentError);
    EXPECT_EQ(out.lastStatus, std::string("argument error: ") + c.text);
    EXPECT_TRUE(out.xUntouched);
    EXPECT_EQ(out.resultUntouched, c.resultUntouched);
    if (!c.resultUntouched) {
        EXPECT_EQ(out.result.runIndex, 0);
    }
    EXPECT_EQ(out.allocationsLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GpuArgumentErrors,
    ::testing::Values(
        // set data, in the setter's order; device pointers are only recorded
        ArgumentCase{"IndexingTwo", "plixSparseCudaDeviceDcooCg",
                     with([](GpuCall& c) { c.indexing = &two; }), "formatOpts.indexing != {0, 1}",
                     true},
        ArgumentCase{"IndexingNegative", "plixSparseCudaScsrBicgJacobi",
                     with([](GpuCall& c) { c.indexing = &minusOne; }),
                     "formatOpts.indexing != {0, 1}", true},
        ArgumentCase{"NegativeOrder", "plixSparseCudaDeviceZcscGmresIlu0",
                     with([](GpuCall& c) { c.n = -1; }), "n >= 0", true},
        ArgumentCase{"NegativeNnz", "plixSparseCudaCcooMinres",
                     with([](GpuCall& c) { c.nnz = -1; }), "nnz >= 0", true},
        ArgumentCase{"NullValuesBeforeX", "plixSparseCudaDeviceCcsrBicgstab",
                     with([](GpuCall& c) { c.nullA = c.nullX = true; }), "a != 0", true},
        ArgumentCase{"CooNullRowInd", "plixSparseCudaDeviceDcooCg",
                     with([](GpuCall& c) { c.nullFirst = true; }), "rowInd != 0", true},
        ArgumentCase{"CooNullColInd", "plixSparseCudaDcooCg",
                     with([](GpuCall& c) { c.nullSecond = true; }), "colInd != 0", true},
        ArgumentCase{"CsrNullRowPtr", "plixSparseCudaDeviceDcsrCg",
                     with([](GpuCall& c) { c.nullFirst = true; }), "rowPtr != 0", true},
        ArgumentCase{"CsrNullColInd", "plixSparseCudaDeviceDcsrCg",
                     with([](GpuCall& c) { c.nullSecond = true; }), "colInd != 0", true},
        ArgumentCase{"CscNullRowInd", "plixSparseCudaDcscCg",
                     with([](GpuCall& c) { c.nullFirst = true; }), "rowInd != 0", true},
        ArgumentCase{"CscNullColPtr", "plixSparseCudaDeviceDcscCg",
                     with([](GpuCall& c) { c.nullSecond = true; }), "colPtr != 0", true},
        ArgumentCase{"NullX", "plixSparseCudaDeviceScooCgFainv",
                     with([](GpuCall& c) { c.nullX = true; }), "x != 0", true},
        // a null device pointer is refused before any alignment test
        ArgumentCase{"NullBWithMisalignedA", "plixSparseCudaDeviceZcsrCgAinv", with([](GpuCall& c) {
                         c.nullB = true;
                         c.misaligned = bit(ArrayA);
                     }),
                     "b != 0", true},
        // set platform: deviceId first, then debug, then useHybridFormat, then reordering
        ArgumentCase{"DeviceIdBeforeDebug", "plixSparseCudaDeviceDcsrCgJacobi",
                     with([](GpuCall& c) {
                         c.deviceId = &minusOne;
                         c.platformDebug = &two;
                     }),
                     "platformOpts.deviceId >= 0", true},
        ArgumentCase{"CudaDeviceId", "plixSparseCudaZcooBicg",
                     with([](GpuCall& c) { c.deviceId = &minusOne; }), "platformOpts.deviceId >= 0",
                     true},
        ArgumentCase{"DebugBeforeHybrid", "plixSparseCudaDcsrCgJacobi", with([](GpuCall& c) {
                         c.platformDebug = &two;
                         c.hybrid = &two;
                     }),
                     "platformOpts.debug != {0, 1}", true},
        ArgumentCase{"DeviceHybrid", "plixSparseCudaDeviceScscGmres",
                     with([](GpuCall& c) { c.hybrid = &minusOne; }),
                     "platformOpts.useHybridFormat != {0, 1}", true},
        ArgumentCase{"HybridBeforeReordering", "plixSparseCudaCcsrCg", with([](GpuCall& c) {
                         c.hybrid = &two;
                         c.reordering = &three;
                     }),
                     "platformOpts.useHybridFormat != {0, 1}", true},
        ArgumentCase{"Reordering", "plixSparseCudaDcscMinresIlu0",
                     with([](GpuCall& c) { c.reordering = &three; }),
                     "platformOpts.reordering != {plixSparseNoReordering, "
                     "plixSparseAmdReordering, plixSparseSymamdReordering}",
                     true},
        // set solver, preconditioner
        ArgumentCase{"BicgstablL", "plixSparseCudaDeviceCcooBicgstabl",
                     with([](GpuCall& c) { c.solverField = &minusOne; }), "solverOpts.l >= 0",
                     true},
        ArgumentCase{"GmresRestart", "plixSparseCudaZcsrGmresIlu0",
                     with([](GpuCall& c) { c.solverField = &minusOne; }), "solverOpts.restart >= 0",
                     true},
        ArgumentCase{"BlockSize", "plixSparseCudaDeviceDcscMinresBlockJacobi",
                     with([](GpuCall& c) { c.precondField = &zero; }), "precondOpts.blockSize > 0",
                     true},
        // execute, before anything is loaded
        ArgumentCase{"NullResult", "plixSparseCudaDeviceDcsrCgJacobi",
                     with([](GpuCall& c) { c.nullResult = true; }), "result != 0", true},
        ArgumentCase{"NullResultMisaligned", "plixSparseCudaDeviceScooCg", with([](GpuCall& c) {
                         c.nullResult = true;
                         c.misaligned = bit(ArrayX);
                     }),
                     "result != 0", true},
        ArgumentCase{"ConfigCheck", "plixSparseCudaScscCg",
                     with([](GpuCall& c) { c.relativeTolerance = &zeroTolerance; }),
                     "config.relativeTolerance > 0.0", false},
        ArgumentCase{"DeviceConfigCheck", "plixSparseCudaDeviceZcooBicgIlu0",
                     with([](GpuCall& c) { c.relativeTolerance = &zeroTolerance; }),
                     "config.relativeTolerance > 0.0", false}),
    [](const ::testing::TestParamInfo<ArgumentCase>& info) {
        return std::string(info.param.what);
    });

// ---- device arrays off their 16-byte boundary ---------------------------------

struct AlignmentCase {
    const char* member;
    unsigned misaligned;
    const char* named;  // the first misaligned array in the order a, first, second, x, b
};

std::ostream& operator<<(std::ostream& os, const AlignmentCase& c) {
    return os << c.member << " " << c.named;
}

class GpuAlignmentErrors : public GpuOneCallFailures,
                           public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(GpuAlignmentErrors, RefuseBeforeAnythingIsWritten) {
    const AlignmentCase& c = GetParam();
    const PlatformMember& m = platformMember(c.member);
    GpuHarness h = harness();
    GpuCall call;
    call.misaligned = c.misaligned;
    const GpuOutcome out = m.run(h, m, call);
    EXPECT_EQ(out.status, plixSparseAlignmentError) << out.lastStatus;
    EXPECT_EQ(out.lastStatus.rfind("error: ", 0), 0u) << out.lastStatus;
    EXPECT_NE(out.lastStatus.find(c.named), std::string::npos) << out.lastStatus;
    EXPECT_NE(out.lastStatus.find("16-byte"), std::string::npos) << out.lastStatus;
    for (const char* other : {"data.a", "data.rowPtr", "data.rowInd", "data.colInd", "data.colPtr",
                              "data.x", "data.b"}) {
        if (std::string(other) != c.named) {
            EXPECT_EQ(out.lastStatus.find(std::string(other) + " "), std::string::npos)
                << out.lastStatus;
        }
    }
    EXPECT_TRUE(out.xUntouched);
    EXPECT_FALSE(out.resultUntouched);
    EXPECT_EQ(out.result.runIndex, 0);
    EXPECT_EQ(out.allocationsLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(
    DeviceArrays, GpuAlignmentErrors,
    ::testing::Values(
        // one single-real element past an aligned start: 4 bytes off
        AlignmentCase{"plixSparseCudaDeviceScsrCg", bit(ArrayA), "data.a"},
        AlignmentCase{"plixSparseCudaDeviceScsrCg", bit(ArrayFirst), "data.rowPtr"},
        AlignmentCase{"plixSparseCudaDeviceScsrCg", bit(ArraySecond), "data.colInd"},
        AlignmentCase{"plixSparseCudaDeviceScsrCg", bit(ArrayX), "data.x"},
        AlignmentCase{"plixSparseCudaDeviceScsrCg", bit(ArrayB), "data.b"},
        AlignmentCase{"plixSparseCudaDeviceScooBicgJacobi", bit(ArrayFirst), "data.rowInd"},
        AlignmentCase{"plixSparseCudaDeviceScooBicgJacobi", bit(ArraySecond), "data.colInd"},
        AlignmentCase{"plixSparseCudaDeviceCcscGmresIlu0", bit(ArrayFirst), "data.rowInd"},
        AlignmentCase{"plixSparseCudaDeviceCcscGmresIlu0", bit(ArraySecond), "data.colPtr"},
        AlignmentCase{"plixSparseCudaDeviceZcooMinresAinv", bit(ArrayA), "data.a"},
        AlignmentCase{"plixSparseCudaDeviceDcsrBicgstablFainv", bit(ArrayB), "data.b"},
        // several: the first in the test's order is named
        AlignmentCase{"plixSparseCudaDeviceDcooCgBlockJacobi", bit(ArrayX) | bit(ArrayB), "data.x"},
        AlignmentCase{"plixSparseCudaDeviceZcscCg", bit(ArrayA) | bit(ArrayB), "data.a"},
        AlignmentCase{"plixSparseCudaDeviceDcsrCg", bit(ArraySecond) | bit(ArrayX),
                      "data.colInd"}));

// ---- device failures inside the execute ---------------------------------------

class GpuDeviceFailures : public GpuOneCallFailures {
protected:
    void SetUp() override {
        GpuOneCallFailures::SetUp();
        if (IsSkipped()) return;
        if (!gputest::emulated()) GTEST_SKIP() << "fault injection needs the device stand-in";
    }

    // Calls of entry in one clean run of m (the caller's own included), after
    // a first run has made the handle's device library handles.
    long callsInOneRun(const PlatformMember& m, const char* entry) {
        GpuHarness h = harness();
        const GpuOutcome warm = m.run(h, m, GpuCall{});
        EXPECT_EQ(warm.status, plixSparseNoError) << warm.lastStatus;
        gputest::resetCalls();
        const GpuOutcome clean = m.run(h, m, GpuCall{});
        EXPECT_EQ(clean.status, plixSparseNoError) << clean.lastStatus;
        return gputest::calls(entry);
    }

    // Fails the nth call of entry in a run of m and checks what the caller sees.
    GpuOutcome failing(const PlatformMember& m, const char* entry, long nth, int status) {
        GpuHarness h = harness();
        // The device family's five arrays are allocated after the injection.
        if (m.platform == "CudaDevice" && std::string(entry) == "cudaMalloc") nth += 5;
        gputest::inject(entry, nth, status);
        GpuOutcome out = m.run(h, m, GpuCall{});
        gputest::clearInjections();
        EXPECT_EQ(out.allocationsLeft, 0) << "device memory outlived the call";
        EXPECT_EQ(out.result.runIndex, 0);
        if (m.platform == "Cuda") {
            EXPECT_TRUE(out.xUntouched);
        }
        return out;
    }
};

// Every device allocation of a run, failed in turn: status 5 with the
// runtime's text, and nothing of the call left on the device.
TEST_F(GpuDeviceFailures, EveryAllocationFailureIsInsufficientMemory) {
    const std::string text =
        std::string("insufficient memory: ") + cudaGetErrorString(cudaErrorMemoryAllocation);
    for (const char* name :
         {"plixSparseCudaDcooCgIlu0", "plixSparseCudaZcsrGmresAinv",
          "plixSparseCudaDeviceDcooBicgstabJacobi", "plixSparseCudaDeviceCcscMinresFainv",
          "plixSparseCudaDeviceScsrBicgBlockJacobi"}) {
        SCOPED_TRACE(name);
        const PlatformMember& m = platformMember(name);
        long allocations = callsInOneRun(m, "cudaMalloc");
        if (m.platform == "CudaDevice") allocations -= 5;  // the caller's five arrays
        ASSERT_GT(allocations, 0);
        for (long nth = 1; nth <= allocations; ++nth) {
            SCOPED_TRACE(nth);
            const GpuOutcome out = failing(m, "cudaMalloc", nth, cudaErrorMemoryAllocation);
            EXPECT_EQ(out.status, plixSparseInsufficientMemory) << out.lastStatus;
            EXPECT_EQ(out.lastStatus, text);
        }
        // The handle still solves afterwards.
        GpuHarness h = harness();
        EXPECT_EQ(m.run(h, m, GpuCall{}).status, plixSparseNoError);
    }
}

// Every copy of a CUDA platform run failed in turn (uploads, scalars, the
// final copy of x): status 7 with the runtime's text, the caller's x as it
// was.
TEST_F(GpuDeviceFailures, EveryCopyFailureLeavesTheCallersXAlone) {
    const std::string text =
        std::string("cuda runtime error: ") + cudaGetErrorString(cudaErrorInvalidValue);
    for (const char* name : {"plixSparseCudaDcsrCgJacobi", "plixSparseCudaCcooBicgstablIlu0"}) {
        SCOPED_TRACE(name);
        const PlatformMember& m = platformMember(name);
        const long copies = callsInOneRun(m, "cudaMemcpy");
        ASSERT_GT(copies, 0);
        for (long nth = 1; nth <= copies; ++nth) {
            SCOPED_TRACE(nth);
            const GpuOutcome out = failing(m, "cudaMemcpy", nth, cudaErrorInvalidValue);
            EXPECT_EQ(out.status, plixSparseRuntimeError) << out.lastStatus;
            EXPECT_EQ(out.lastStatus, text);
        }
    }
}

// Failing library calls in the middle of a solve: status 7 with the
// library's text; on the device platform x holds what the solver had written.
TEST_F(GpuDeviceFailures, LibraryFailuresDuringTheSolve) {
    struct Case {
        const char* member;
        const char* entry;
        int status;
        const char* prefix;
    } cases[] = {
        {"plixSparseCudaDcsrCg", "cusparseSpMV", CUSPARSE_STATUS_EXECUTION_FAILED,
         "cusparse runtime error: "},
        {"plixSparseCudaDeviceZcooGmres", "cusparseSpMV", CUSPARSE_STATUS_EXECUTION_FAILED,
         "cusparse runtime error: "},
        {"plixSparseCudaDeviceDcsrBicgstab", "cublasDdot_v2", CUBLAS_STATUS_EXECUTION_FAILED,
         "cublas runtime error: "},
        {"plixSparseCudaScscMinres", "cublasSnrm2_v2", CUBLAS_STATUS_EXECUTION_FAILED,
         "cublas runtime error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const PlatformMember& m = platformMember(c.member);
        const long total = callsInOneRun(m, c.entry);
        ASSERT_GT(total, 2);
        for (long nth : {1L, total / 2, total}) {
            SCOPED_TRACE(nth);
            const GpuOutcome out = failing(m, c.entry, nth, c.status);
            EXPECT_EQ(out.status, plixSparseRuntimeError) << out.lastStatus;
            EXPECT_EQ(out.lastStatus, c.prefix + std::to_string(c.status));
        }
    }
}

// A failing conversion of device COO or CSC input is the data-format error
// naming the format.
TEST_F(GpuDeviceFailures, FailedConversionOnTheDevice) {
    struct Case {
        const char* member;
        const char* entry;
        long nth;
        int status;
        const char* text;
    } cases[] = {
        {"plixSparseCudaDeviceDcscCgJacobi", "cusparseCsr2cscEx2", 1,
         CUSPARSE_STATUS_EXECUTION_FAILED, "error: conversion from csc to csr failed"},
        // The first two launches are the load's checks of the row and column
        // indices; the third is the converter's.
        {"plixSparseCudaDeviceZcooBicg", "launch", 3, cudaErrorLaunchOutOfResources,
         "error: conversion from coo to csr failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const PlatformMember& m = platformMember(c.member);
        ASSERT_GE(callsInOneRun(m, c.entry), c.nth);
        const GpuOutcome out = failing(m, c.entry, c.nth, c.status);
        EXPECT_EQ(out.status, plixSparseDataFormatError) << out.lastStatus;
        EXPECT_EQ(out.lastStatus, c.text);
        EXPECT_TRUE(out.xUntouched);
    }
}

// ---- no usable device ---------------------------------------------------------

// The product build on a machine without a GPU, or the stand-in failing as
// such a machine's driver does: every member answers 7 with the runtime's
// text and prints nothing. The device family is handed aligned host arrays,
// as there is no device memory to give it.
class GpuOneCallWithoutDevice : public gputest::WithoutDeviceTest {};

TEST_F(GpuOneCallWithoutDevice, EveryMemberAnswers7AndPrintsNothing) {
    const std::string text = runtimeText();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    plixSparseHandle handle = nullptr;
    const plixSparseStatus created = plixSparseCreate(&handle);
    int members = 0, wrong = 0;
    std::string firstWrong;
    if (created == plixSparseNoError) {
        GpuHarness h;
        h.handle = handle;
        GpuCall call;
        call.hostArrays = true;
        for (const PlatformMember& m : platformMembers()) {
            if (m.platform == "Host") continue;
            ++members;
            const GpuOutcome out = m.run(h, m, call);
            const bool right = out.status == plixSparseRuntimeError && out.lastStatus == text &&
                               out.xUntouched && out.result.runIndex == 0;
            if (!right && wrong++ == 0)
                firstWrong = m.name + ": " + std::to_string(out.status) + " " + out.lastStatus;
        }
        plixSparseDestroy(handle);
    }
    const std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_EQ(created, plixSparseNoError);
    EXPECT_EQ(members, 864);
    EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
    EXPECT_EQ(printed, "");
}

}  // namespace
}  // namespace onecall_test
