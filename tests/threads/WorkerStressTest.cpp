// The worker model under load: several handles, each called from several
// threads at once. Every call must be answered, jobs of one handle must run
// one at a time on its one worker, and no thread may be left behind.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "api/Context.h"
#include "core/Exceptions.h"
#include "LiveThreads.h"

using Iterative::Context;

namespace {

using plixtest::liveThreads;

// Aborts the program when a test body does not finish in time: a deadlock
// shows up as a failure, not as a hung test run.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock<std::mutex> lock(m_);
              if (!cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "watchdog: test did not finish, deadlock?\n");
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

// Per-handle bookkeeping touched only inside jobs: plain fields, so that a
// job running outside the handle's serialisation is a data race.
struct HandleState {
    plixSparseHandle handle = nullptr;
    long jobs = 0;
    bool busy = false;
    bool overlap = false;
    std::thread::id worker;
    bool workerChanged = false;
};

TEST(WorkerStress, ManyThreadsPerHandleEveryCallAnswered) {
    Watchdog watchdog(std::chrono::seconds(240));
    const int before = liveThreads();
    constexpr int kHandles = 4;
    constexpr int kThreadsPerHandle = 4;
    constexpr int kRounds = 500;  // four calls per round

    std::vector<HandleState> states(kHandles);
    for (HandleState& s : states) ASSERT_EQ(plixSparseCreate(&s.handle), plixSparseNoError);

    std::atomic<long> answered{0}, wrong{0};
    std::vector<std::thread> callers;
    for (int h = 0; h < kHandles; ++h) {
        for (int t = 0; t < kThreadsPerHandle; ++t) {
            callers.emplace_back([&, h, t] {
                HandleState& s = states[h];
                for (int i = 0; i < kRounds; ++i) {
                    // A job that records its run and checks it runs alone.
                    plixSparseStatus st = Iterative::dispatchJob(s.handle, [&s](Context&) {
                        if (s.busy) s.overlap = true;
                        s.busy = true;
                        if (s.worker == std::thread::id()) s.worker = std::this_thread::get_id();
                        else if (s.worker != std::this_thread::get_id()) s.workerChanged = true;
                        ++s.jobs;
                        s.busy = false;
                    });
                    if (st != plixSparseNoError) ++wrong;
                    ++answered;

                    // A failing job: the caller gets its own exception back.
                    const std::string mine =
                        "caller " + std::to_string(t) + " call " + std::to_string(i);
                    {
                        Context& context = Context::fromHandle(s.handle);
                        std::lock_guard<std::mutex> lock(context.apiMutex());
                        try {
                            context.run([&mine](Context&) { Iterative::throwArgumentError(mine); });
                            ++wrong;
                        } catch (const Iterative::PlixSparseException& e) {
                            if (e.message() != mine || e.status() != plixSparseArgumentError)
                                ++wrong;
                        }
                    }
                    ++answered;

                    int version = 0;
                    if (plixSparseGetVersion(s.handle, &version) != plixSparseNoError ||
                        version != 5000)
                        ++wrong;
                    ++answered;

                    plixSparseConfig config;
                    config.maxIterations = -1;
                    if (plixSparseConfigInit(s.handle, &config) != plixSparseNoError ||
                        config.maxIterations != 10000)
                        ++wrong;
                    ++answered;
                }
            });
        }
    }
    for (std::thread& c : callers) c.join();

    EXPECT_EQ(answered.load(), long(kHandles) * kThreadsPerHandle * kRounds * 4);
    EXPECT_EQ(wrong.load(), 0);
    for (HandleState& s : states) {
        EXPECT_EQ(s.jobs, long(kThreadsPerHandle) * kRounds);
        EXPECT_FALSE(s.overlap);
        EXPECT_FALSE(s.workerChanged);
        EXPECT_EQ(plixSparseDestroy(s.handle), plixSparseNoError);
    }
    EXPECT_EQ(liveThreads(), before);
}

TEST(WorkerStress, CreateUseDestroyFromManyThreads) {
    Watchdog watchdog(std::chrono::seconds(240));
    const int before = liveThreads();
    constexpr int kThreads = 8;
    constexpr int kLifetimes = 40;
    constexpr int kCallsPerLifetime = 25;
    std::atomic<long> wrong{0}, answered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int life = 0; life < kLifetimes; ++life) {
                plixSparseHandle handle = nullptr;
                if (plixSparseCreate(&handle) != plixSparseNoError) {
                    ++wrong;
                    continue;
                }
                for (int i = 0; i < kCallsPerLifetime; ++i) {
                    char buf[64];
                    if (plixSparseGetLastStatusString(handle, buf, sizeof buf) != plixSparseNoError)
                        ++wrong;
                    const std::string expected = i == 0 ? "successfully created library handle"
                                                        : "the operation completed successfully";
                    if (expected != buf) ++wrong;
                    ++answered;
                }
                if (plixSparseDestroy(handle) != plixSparseNoError) ++wrong;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(answered.load(), long(kThreads) * kLifetimes * kCallsPerLifetime);
    EXPECT_EQ(liveThreads(), before);
}

TEST(WorkerStress, JobsOfDifferentHandlesOverlap) {
    // All handles' jobs meet at one barrier: it only opens when every
    // handle's worker runs a job at the same moment.
    Watchdog watchdog(std::chrono::seconds(120));
    constexpr int kHandles = 6;
    std::vector<plixSparseHandle> handles(kHandles);
    for (auto& h : handles) ASSERT_EQ(plixSparseCreate(&h), plixSparseNoError);
    std::mutex m;
    std::condition_variable cv;
    int arrived = 0;
    std::vector<plixSparseStatus> statuses(kHandles, plixSparseUnspecifiedError);
    std::vector<std::thread> callers;
    for (int h = 0; h < kHandles; ++h) {
        callers.emplace_back([&, h] {
            statuses[h] = Iterative::dispatchJob(handles[h], [&](Context&) {
                std::unique_lock<std::mutex> lock(m);
                ++arrived;
                cv.notify_all();
                if (!cv.wait_for(lock, std::chrono::minutes(1),
                                 [&] { return arrived == kHandles; }))
                    Iterative::throwInternalError("handles did not run at the same time");
            });
        });
    }
    for (auto& c : callers) c.join();
    for (int h = 0; h < kHandles; ++h) {
        EXPECT_EQ(statuses[h], plixSparseNoError) << h;
        EXPECT_EQ(plixSparseDestroy(handles[h]), plixSparseNoError);
    }
}

}  // namespace
