// The hand-over of a job to the handle's worker: the caller and the worker
// spin for each other for a while, then sleep. With no spin every hand-over
// goes through the sleeps, with an endless one none does; either way every
// call is answered, one job runs at a time, and destroy ends the worker.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "api/Context.h"
#include "api/OneJob.h"
#include "core/Exceptions.h"

using Iterative::Context;

namespace {

using namespace std::chrono_literals;

// Runs f on a thread of its own; a call that has not returned after a minute
// is a hang, which ends the program rather than the test run's patience.
template <class F>
void withinAMinute(const char* what, F f) {
    auto done = std::async(std::launch::async, f);
    if (done.wait_for(1min) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not return: a lost wake-up?\n", what);
        std::abort();
    }
    done.get();
}

struct Spin {
    const char* name;
    std::chrono::nanoseconds spin;  // negative: the library's own
};

class HandOver : public ::testing::TestWithParam<Spin> {
protected:
    void SetUp() override {
        context = Context::create();
        if (GetParam().spin.count() >= 0) context->setHandOverSpin(GetParam().spin);
    }
    void TearDown() override {
        if (context) withinAMinute("destroy", [this] { Context::destroy(context->handle()); });
    }
    Context* context = nullptr;
};

// Touched only inside jobs: plain fields, so that two jobs at once are a race
// (and a sanitizer's report) as well as a counted overlap.
struct Shared {
    long jobs = 0;
    bool busy = false;
    int overlaps = 0;
};

TEST_P(HandOver, ManyThreadsOnOneHandleEachGetTheirOwnOutcome) {
    constexpr int kThreads = 8, kCalls = 300;
    Shared shared;
    std::vector<int> wrong(kThreads, 0);
    withinAMinute("the calls", [&] {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int k = 0; k < kCalls; ++k) {
                    const std::string mine = std::to_string(t) + "/" + std::to_string(k);
                    int seen = -1;
                    const auto job = [&](Context&) {
                        if (shared.busy) ++shared.overlaps;
                        shared.busy = true;
                        ++shared.jobs;
                        seen = k;
                        shared.busy = false;
                        if (k % 7 == 3) Iterative::throwArgumentError(mine);
                    };
                    const plixSparseStatus status = Iterative::dispatchJob(context->handle(), job);
                    const bool failed = k % 7 == 3;
                    if (seen != k || status != (failed ? plixSparseArgumentError : plixSparseNoError))
                        ++wrong[t];
                }
            });
        for (auto& thread : threads) thread.join();
    });
    EXPECT_EQ(shared.jobs, long{kThreads} * kCalls);
    EXPECT_EQ(shared.overlaps, 0);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST_P(HandOver, DestroyRightAfterAJobEndsTheWorker) {
    Context* other = Context::create();
    if (GetParam().spin.count() >= 0) other->setHandOverSpin(GetParam().spin);
    int runs = 0;
    other->run([&runs](Context&) { ++runs; });
    EXPECT_EQ(runs, 1);
    // The worker is still spinning for a next job (forever with the endless
    // spin); destroy returns once it has joined it.
    withinAMinute("destroy", [other] { Context::destroy(other->handle()); });
}

TEST_P(HandOver, ACallbackCallingItsOwnHandleIsStillRefused) {
    plixSparseStatus inner = plixSparseNoError;
    int version = 0;
    const plixSparseHandle handle = context->handle();
    const plixSparseStatus outer = Iterative::dispatchJob(handle, [&](Context&) {
        inner = plixSparseGetVersion(handle, &version);
        // What the call that runs the callback learns of it.
        if (const char* refused = context->takeCallbackFailure())
            Iterative::throwArgumentError(refused);
    });
    EXPECT_EQ(inner, plixSparseArgumentError);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(outer, plixSparseArgumentError);
    char text[200] = {};
    ASSERT_EQ(plixSparseGetLastStatusString(handle, text, sizeof text), plixSparseNoError);
    EXPECT_EQ(std::string(text), std::string("argument error: ") + Iterative::kCallbackUsesItsHandle);
}

// Steps of one job run on the worker with their own outcomes; a call made
// inside a step is a callback's call again, and refused.
TEST_P(HandOver, StepsOfOneJobRunThereAndCallsWithinAStepAreRefused) {
    const plixSparseHandle handle = context->handle();
    plixSparseStatus direct = plixSparseUnspecifiedError, nested = plixSparseNoError,
                     failedStep = plixSparseNoError;
    int version = 0;
    std::thread::id stepThread, workerThread;
    const plixSparseStatus whole = Iterative::runAsOneJob(handle, [&] {
        workerThread = std::this_thread::get_id();
        direct = plixSparseGetVersion(handle, &version);
        failedStep = plixSparseGetVersion(handle, nullptr);
        Iterative::dispatchJob(handle, [&](Context&) {
            stepThread = std::this_thread::get_id();
            int inner = 0;
            nested = plixSparseGetVersion(handle, &inner);
        });
        return plixSparseNonConvergence;
    });
    EXPECT_EQ(whole, plixSparseNonConvergence);
    EXPECT_EQ(direct, plixSparseNoError);
    EXPECT_GT(version, 0);
    EXPECT_EQ(failedStep, plixSparseArgumentError);
    EXPECT_EQ(nested, plixSparseArgumentError);
    EXPECT_EQ(stepThread, workerThread);
    EXPECT_NE(workerThread, std::this_thread::get_id());
    // The text of the last step stays: the job ended with a status of its own.
    char text[200] = {};
    ASSERT_EQ(plixSparseGetLastStatusString(handle, text, sizeof text), plixSparseNoError);
    EXPECT_EQ(std::string(text), "the operation completed successfully");
    // Afterwards the handle's calls are jobs again.
    EXPECT_EQ(plixSparseGetVersion(handle, &version), plixSparseNoError);
}

INSTANTIATE_TEST_SUITE_P(Spins, HandOver,
                         ::testing::Values(Spin{"NoSpin", 0ns}, Spin{"OwnSpin", -1ns},
                                           Spin{"EndlessSpin", 24h}),
                         [](const auto& info) { return std::string(info.param.name); });

// An idle handle keeps no core: after its spin the worker sleeps, and a job
// posted then wakes it.
TEST(HandOverIdle, TheWorkerSleepsAfterItsSpinAndWakesForTheNextJob) {
    for (const auto spin : {std::chrono::nanoseconds(-1), std::chrono::nanoseconds(2ms)}) {
        Context* context = Context::create();
        if (spin.count() >= 0) context->setHandOverSpin(spin);
        int runs = 0;
        for (int round = 0; round < 3; ++round) {
            context->run([&runs](Context&) { ++runs; });
            withinAMinute("the worker's spin", [context] { context->waitUntilWorkerSleeps(); });
        }
        EXPECT_EQ(runs, 3);
        withinAMinute("destroy", [context] { Context::destroy(context->handle()); });
    }
}

}  // namespace
