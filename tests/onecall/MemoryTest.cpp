// Repeated one-call solves keep the heap flat: no plan, matrix, operator or
// solver outlives its call, whichever step failed.
#include <gtest/gtest.h>
#include <malloc.h>

#include "OneCallHarness.h"

namespace onecall_test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool heapCountsAreReal = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool heapCountsAreReal = false;
#else
constexpr bool heapCountsAreReal = true;
#endif
#else
constexpr bool heapCountsAreReal = true;
#endif

long long heapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

const int two = 2;
const int minusOne = -1;
const int zero = 0;

struct Planned {
    const char* member;
    Call call;
};

std::vector<Planned> failingCalls() {
    std::vector<Planned> calls(6);
    calls[0] = {"plixSparseHostDcooCgIlu0", Call{}};
    calls[0].call.n = -1;  // data
    calls[1] = {"plixSparseHostZcscBicgJacobi", Call{}};
    calls[1].call.platformDebug = &two;  // platform
    calls[2] = {"plixSparseHostDcooGmresFainv", Call{}};
    calls[2].call.solverField = &minusOne;  // solver
    calls[3] = {"plixSparseHostCcooMinresBlockJacobi", Call{}};
    calls[3].call.precondField = &zero;  // preconditioner
    calls[4] = {"plixSparseHostDcscBicgstabIlu0", Call{}};
    calls[4].call.nullResult = true;  // execute, before anything is loaded
    calls[5] = {"plixSparseHostDcsrCgAinv", Call{}};
    calls[5].call.oneBased = true;  // execute, after loading, in the preconditioner set-up
    return calls;
}

std::vector<Planned> runningCalls() {
    std::vector<Planned> calls(4);
    calls[0] = {"plixSparseHostDcooCgIlu0", Call{}};
    calls[1] = {"plixSparseHostZcscGmresFainv", Call{}};
    calls[2] = {"plixSparseHostScsrBicgstablAinv", Call{}};
    calls[3] = {"plixSparseHostDcooBicgBlockJacobi", Call{}};
    calls[3].call.maxIterations = 1;  // does not converge
    return calls;
}

void runAll(Harness& h, const std::vector<Planned>& calls, int repeats) {
    for (int i = 0; i < repeats; ++i) {
        const Planned& p = calls[i % calls.size()];
        const Member& m = member(p.member);
        Outcome out = m.run(h, m, p.call);
        ASSERT_NE(out.status, plixSparseUnspecifiedError) << p.member << ": " << out.lastStatus;
    }
}

class OneCallMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (!heapCountsAreReal) GTEST_SKIP() << "heap counts are not glibc's";
    }
};

// 400 unknowns: a leaked plan would hold its converted matrix and operator,
// well over 20 kB per call.
constexpr int order = 400;

TEST_F(OneCallMemory, FailingCallsLeaveNothing) {
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    Harness h;
    h.handle = handle;
    h.order = order;
    std::vector<Planned> calls = failingCalls();
    for (const Planned& p : calls) {
        const Member& m = member(p.member);
        EXPECT_NE(m.run(h, m, p.call).status, plixSparseNoError) << p.member;
    }
    runAll(h, calls, 60);  // warm up thread teams and text buffers
    const long long before = heapInUse();
    runAll(h, calls, 1000);
    const long long grown = heapInUse() - before;
    EXPECT_LT(grown, 16 * 1024) << "heap grew by " << grown << " bytes over 1000 failing calls";
    plixSparseDestroy(handle);
}

TEST_F(OneCallMemory, RunningCallsKeepOnlyTheirRunRecords) {
    // A first handle warms up the thread teams of the process.
    {
        plixSparseHandle warm = nullptr;
        ASSERT_EQ(plixSparseCreate(&warm), plixSparseNoError);
        Harness h;
        h.handle = warm;
        h.order = order;
        runAll(h, runningCalls(), 8);
        plixSparseDestroy(warm);
    }
    const long long start = heapInUse();
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    Harness h;
    h.handle = handle;
    h.order = order;
    std::vector<Planned> calls = runningCalls();
    std::vector<Planned> failing = failingCalls();
    calls.insert(calls.end(), failing.begin(), failing.end());
    runAll(h, calls, 40);
    const long long before = heapInUse();
    runAll(h, calls, 1000);
    const long long perCall = (heapInUse() - before) / 1000;
    // Each run appends a record of four short names to the handle, nothing more.
    EXPECT_LT(perCall, 1024) << "heap grew by " << perCall << " bytes per call";
    plixSparseDestroy(handle);
    const long long left = heapInUse() - start;
    EXPECT_LT(left, 64 * 1024) << left << " bytes outlived the handle";
}

}  // namespace
}  // namespace onecall_test
