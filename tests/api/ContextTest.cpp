// The handle: its worker thread, the hand-off of jobs, creation and shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "ApiTestSupport.h"
#include "LiveThreads.h"
#include "api/Context.h"
#include "core/Exceptions.h"

using Iterative::Context;
using Iterative::PlixSparseExceptionTemplate;

namespace {

using plixtest::g_failThreadCreation;
using plixtest::liveThreads;

TEST(Handle, CreateStartsOneWorkerAndDestroyEndsIt) {
    plixSparseHandle handle = nullptr;
    // A first handle lets the runtimes start their own helper threads, if any.
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    ASSERT_EQ(plixSparseDestroy(handle), plixSparseNoError);
    const int before = liveThreads();
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(liveThreads(), before + 1);
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
    // Joined before destroy returns: no waiting needed.
    EXPECT_EQ(liveThreads(), before);
}

TEST(Handle, NullArgumentsGiveStatusTenAndStartNothing) {
    const int before = liveThreads();
    EXPECT_EQ(plixSparseCreate(nullptr), plixSparseHandleNotInitialized);
    EXPECT_EQ(liveThreads(), before);
    EXPECT_EQ(plixSparseDestroy(nullptr), plixSparseHandleNotInitialized);
    EXPECT_EQ(plixSparsePreinitializeCuda(nullptr), plixSparseHandleNotInitialized);
}

TEST(Handle, FailedCreateWritesNothingAndLeavesNoThread) {
    const int before = liveThreads();
    plixSparseHandle sentinel = reinterpret_cast<plixSparseHandle>(std::uintptr_t{0x1234});
    plixSparseHandle handle = sentinel;
    g_failThreadCreation = true;
    const plixSparseStatus status = plixSparseCreate(&handle);
    g_failThreadCreation = false;
    EXPECT_EQ(status, plixSparseUnspecifiedError);
    EXPECT_EQ(handle, sentinel);
    EXPECT_EQ(liveThreads(), before);
    // And the library still works afterwards.
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
}

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = Context::create();
        handle = context->handle();
    }
    void TearDown() override { Context::destroy(handle); }
    Context* context = nullptr;
    plixSparseHandle handle = nullptr;
};

TEST_F(ContextTest, JobsRunOnOneWorkerThreadInCallOrder) {
    std::thread::id first, second;
    context->run([&](Context& c) {
        EXPECT_EQ(&c, context);
        first = std::this_thread::get_id();
    });
    context->run([&](Context&) { second = std::this_thread::get_id(); });
    EXPECT_NE(first, std::this_thread::get_id());
    EXPECT_EQ(first, second);
}

TEST_F(ContextTest, ExceptionArrivesWithClassAndMessage) {
    try {
        context->run([](Context&) { Iterative::throwDataFormatError("conversion failed"); });
        ADD_FAILURE() << "nothing rethrown";
    } catch (const PlixSparseExceptionTemplate<plixSparseDataFormatError>& e) {
        EXPECT_EQ(e.status(), plixSparseDataFormatError);
        EXPECT_EQ(e.message(), "conversion failed");
    }
    // No stale exception for the next job.
    EXPECT_NO_THROW(context->run([](Context&) {}));
}

TEST_F(ContextTest, ForeignExceptionArrivesAsStandardException) {
    try {
        context->run([](Context&) { throw 3.5; });
        ADD_FAILURE() << "nothing rethrown";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "std::exception");
    }
}

TEST(Exceptions, LibraryExceptionsAreNotStandardOnes) {
    bool caughtAsLibrary = false;
    try {
        try {
            Iterative::throwArgumentError("n >= 0");
        } catch (const std::exception&) {
            ADD_FAILURE() << "caught by a standard handler";
        }
    } catch (const Iterative::PlixSparseException& e) {
        caughtAsLibrary = true;
        EXPECT_EQ(e.status(), plixSparseArgumentError);
        EXPECT_EQ(e.message(), "n >= 0");
    }
    EXPECT_TRUE(caughtAsLibrary);
}

TEST(Exceptions, ThrowOnStatus) {
    EXPECT_NO_THROW(Iterative::throwOnStatus(plixSparseNoError));
    try {
        Iterative::throwOnStatus(plixSparsePlanError);
        ADD_FAILURE();
    } catch (plixSparseStatus s) {
        EXPECT_EQ(s, plixSparsePlanError);
    }
}

TEST_F(ContextTest, ResultNamesByToken) {
    const Iterative::ResultNames unknown{"Unknown", "Unknown", "Unknown", "Unknown"};
    auto same = [](const Iterative::ResultNames& a, const Iterative::ResultNames& b) {
        return a.dataFormat == b.dataFormat && a.platform == b.platform &&
               a.preconditioner == b.preconditioner && a.solver == b.solver;
    };
    EXPECT_TRUE(same(context->resultNames(1), unknown));
    EXPECT_EQ(context->addResultNames({"csr", "host", "jacobi", "cg"}), 1);
    EXPECT_EQ(context->addResultNames({"coo", "cuda", "ilu0", "gmres"}), 2);
    EXPECT_TRUE(same(context->resultNames(1), {"csr", "host", "jacobi", "cg"}));
    EXPECT_TRUE(same(context->resultNames(2), {"coo", "cuda", "ilu0", "gmres"}));
    for (int token : {0, -1, 3, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(token);
        EXPECT_TRUE(same(context->resultNames(token), unknown));
    }
}

TEST_F(ContextTest, InterruptIsTakenOnce) {
    EXPECT_FALSE(context->takeInterrupt());
    context->interrupt();
    EXPECT_TRUE(context->takeInterrupt());
    EXPECT_FALSE(context->takeInterrupt());
}

TEST_F(ContextTest, LastStatusIsReplaced) {
    context->setLastStatus("first");
    EXPECT_EQ(context->lastStatus(), "first");
    context->setLastStatus("second");
    EXPECT_EQ(context->lastStatus(), "second");
}

TEST(Handle, FromHandleRejectsNull) {
    EXPECT_THROW(Context::fromHandle(nullptr),
                 PlixSparseExceptionTemplate<plixSparseHandleNotInitialized>);
    EXPECT_THROW(Context::destroy(nullptr),
                 PlixSparseExceptionTemplate<plixSparseHandleNotInitialized>);
}

TEST(Handle, HandlesRunTheirJobsAtTheSameTime) {
    // Each job waits until the other handle's job has started: only possible
    // when both run at once.
    plixSparseHandle a = nullptr, b = nullptr;
    ASSERT_EQ(plixSparseCreate(&a), plixSparseNoError);
    ASSERT_EQ(plixSparseCreate(&b), plixSparseNoError);
    std::mutex m;
    std::condition_variable cv;
    int started = 0;
    auto job = [&](Context&) {
        std::unique_lock<std::mutex> lock(m);
        ++started;
        cv.notify_all();
        if (!cv.wait_for(lock, std::chrono::minutes(1), [&] { return started == 2; }))
            Iterative::throwInternalError("the other handle's job never started");
    };
    plixSparseStatus statusA = plixSparseUnspecifiedError;
    std::thread other([&] { statusA = Iterative::dispatchJob(a, job); });
    EXPECT_EQ(Iterative::dispatchJob(b, job), plixSparseNoError);
    other.join();
    EXPECT_EQ(statusA, plixSparseNoError);
    EXPECT_EQ(plixSparseDestroy(a), plixSparseNoError);
    EXPECT_EQ(plixSparseDestroy(b), plixSparseNoError);
}

// Kept reachable: a handle destroyed from its own worker is left alive.
plixSparseHandle g_selfDestroyed = nullptr;

TEST(Handle, DestroyFromItsOwnWorkerNeitherHangsNorFreesLiveState) {
    const int before = liveThreads();
    ASSERT_EQ(plixSparseCreate(&g_selfDestroyed), plixSparseNoError);
    plixSparseHandle handle = g_selfDestroyed;
    plixSparseStatus inner = plixSparseUnspecifiedError;
    // What a matrix-free callback could do.
    EXPECT_EQ(Iterative::dispatchJob(
                  handle, [&inner, handle](Context&) { inner = plixSparseDestroy(handle); }),
              plixSparseNoError);
    EXPECT_EQ(inner, plixSparseNoError);
    // The worker leaves its loop after that job.
    EXPECT_TRUE(plixtest::waitForLiveThreads(before));
}

TEST(Handle, PreinitializeCudaReportsTheRuntimeFailure) {
    // No GPU here: the runtime's failure comes back as a runtime error (or,
    // on a machine with a GPU, the call succeeds).
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    for (int i = 0; i < 2; ++i) {
        const plixSparseStatus status = plixSparsePreinitializeCuda(handle);
        const std::string text = plixtest::lastStatus(handle);
        if (status == plixSparseNoError) {
            EXPECT_EQ(text, "the operation completed successfully");
        } else {
            EXPECT_EQ(status, plixSparseRuntimeError);
            EXPECT_EQ(text.rfind("cuda runtime error: ", 0), 0u) << text;
            EXPECT_GT(text.size(), std::string("cuda runtime error: ").size());
        }
    }
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
}

TEST(Handle, VersionQueries) {
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    int version = -1;
    EXPECT_EQ(plixSparseGetVersion(handle, &version), plixSparseNoError);
    EXPECT_EQ(version, 5000);
    version = -1;
    EXPECT_EQ(plixSparseGetCudaMinimumVersion(handle, &version), plixSparseNoError);
    EXPECT_EQ(version, 13000);  // built against the CUDA 13 toolkit
    using Query = plixSparseStatus (*)(plixSparseHandle, int*);
    for (Query query : {Query(plixSparseGetVersion), Query(plixSparseGetCudaMinimumVersion),
                        Query(plixSparseGetCudaRuntimeVersion)}) {
        int untouched = -7;
        EXPECT_EQ(query(nullptr, &untouched), plixSparseHandleNotInitialized);
        EXPECT_EQ(untouched, -7);
        EXPECT_EQ(query(handle, nullptr), plixSparseArgumentError);
        EXPECT_EQ(plixtest::lastStatus(handle), "argument error: version != 0");
    }
    // The runtime answers this one even without a device.
    version = -1;
    const plixSparseStatus status = plixSparseGetCudaRuntimeVersion(handle, &version);
    if (status == plixSparseNoError) {
        EXPECT_GE(version, 13000);
    } else {
        EXPECT_EQ(plixtest::lastStatus(handle).rfind("cuda runtime error: ", 0), 0u);
    }
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
}

}  // namespace
