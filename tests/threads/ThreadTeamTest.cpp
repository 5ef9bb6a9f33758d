// The kernels' thread team: every share runs once, members that wait for one
// another run together, nested and concurrent callers fall back to their own
// thread, and a caller's exception reaches it after the join.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Threads.h"
#include "core/ParallelFor.h"
#include "core/ThreadTeam.h"

namespace {

using plixtest::allThreads;
using plixtest::withThreads;

TEST(ThreadTeamTest, EveryShareRunsOnceWithTheTeamItWasGiven) {
    withThreads(allThreads(), [] {
        for (int team : {2, 3, allThreads()}) {
            for (bool together : {false, true}) {
                std::vector<std::atomic<int>> runs(team);
                std::atomic<int> wrongSize{0};
                for (int round = 0; round < 200; ++round) {
                    auto body = [&](int s, int size) {
                        if (size != team) ++wrongSize;
                        ++runs[s];
                    };
                    plix::runTeam(team, together, body);
                }
                for (int s = 0; s < team; ++s) EXPECT_EQ(runs[s].load(), 200) << team << together;
                EXPECT_EQ(wrongSize.load(), 0);
            }
        }
    });
}

// Worker threads held in a signal handler until released: a worker asleep or
// without its core, for as long as the test needs.
namespace held {
std::atomic<int> count{0};
std::atomic<bool> release{false};
void hold(int) {
    count.fetch_add(1);
    while (!release.load()) sched_yield();
    count.fetch_sub(1);
}
}  // namespace held

// The thread ids of members 1 .. team - 1, from shares that run together.
std::vector<pid_t> workerThreads(int team) {
    std::vector<pid_t> tids(team);
    auto body = [&](int s, int size) {
        EXPECT_EQ(size, team);
        tids[s] = static_cast<pid_t>(syscall(SYS_gettid));
    };
    plix::runTeam(team, true, body);
    tids.erase(tids.begin());
    return tids;
}

// Workers that went to sleep and are held there while the caller finishes
// its own share: the caller runs their shares, each once, and a worker let
// go afterwards runs none of them again.
TEST(ThreadTeamTest, TheCallerRunsTheSharesOfSleepingWorkers) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread sanitizer defers signals to threads blocked in a system call";
#endif
    withThreads(std::max(4, allThreads()), [] {
        const int team = std::max(4, allThreads());
        plix::prepareTeam(team);
        const std::vector<pid_t> workers = workerThreads(team);
        struct sigaction hold {
        }, saved{};
        hold.sa_handler = held::hold;
        sigemptyset(&hold.sa_mask);
        hold.sa_flags = SA_RESTART;
        ASSERT_EQ(sigaction(SIGUSR1, &hold, &saved), 0);
        for (int round = 0; round < 3; ++round) {
            // Lets the workers reach their sleep; held, they cannot run either way.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            held::release = false;
            for (pid_t tid : workers)
                ASSERT_EQ(syscall(SYS_tgkill, getpid(), tid, SIGUSR1), 0) << tid;
            while (held::count.load() < team - 1) sched_yield();
            const std::thread::id caller = std::this_thread::get_id();
            std::vector<std::atomic<int>> runs(team);
            std::vector<std::atomic<int>> byCaller(team);
            auto body = [&](int s, int size) {
                EXPECT_EQ(size, team);
                ++runs[s];
                if (std::this_thread::get_id() == caller) ++byCaller[s];
            };
            plix::runTeam(team, false, body);
            for (int s = 0; s < team; ++s) {
                EXPECT_EQ(runs[s].load(), 1) << s;
                EXPECT_EQ(byCaller[s].load(), 1) << s;
            }
            // Let go, the workers find their shares taken; the next run has them all.
            held::release = true;
            while (held::count.load() > 0) sched_yield();
            EXPECT_EQ(workerThreads(team), workers);
            for (int s = 0; s < team; ++s) EXPECT_EQ(runs[s].load(), 1) << s;
        }
        sigaction(SIGUSR1, &saved, nullptr);
    });
}

// Members that all slept meet at a barrier: each is woken, by the caller or
// by another member (a lost wake would leave the barrier waiting).
TEST(ThreadTeamTest, SleepingWorkersAllWakeForSharesThatRunTogether) {
    withThreads(std::max(4, allThreads()), [] {
        const int team = std::max(4, allThreads());
        plix::prepareTeam(team);
        for (int round = 0; round < 20; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::atomic<int> arrived{0};
            std::atomic<int> ran{0};
            auto body = [&](int, int size) {
                ++arrived;
                while (arrived.load() < size) std::this_thread::yield();
                ++ran;
            };
            plix::runTeam(team, true, body);
            ASSERT_EQ(ran.load(), team);
        }
    });
}

// The first hit of a predicate over the shares of a team, whichever share
// finds its own first.
TEST(ThreadTeamTest, FirstWhereFindsTheSmallestHit) {
    withThreads(std::max(4, allThreads()), [] {
        const int n = 100000;
        struct Case {
            std::vector<int> hits;
            int first;
        } cases[] = {{{}, n},
                     {{0}, 0},
                     {{n - 1}, n - 1},
                     {{n - 1, 70000, 26000, 25999}, 25999},
                     {{99999, 50000, 1}, 1}};
        for (const Case& c : cases) {
            std::vector<char> hit(n, 0);
            for (int h : c.hits) hit[h] = 1;
            for (long long grain : {1LL, 1000LL, 1LL << 20})
                EXPECT_EQ(plix::firstWhere(
                              n, [&](int i) { return hit[i] != 0; }, grain),
                          c.first)
                    << "grain " << grain;
        }
    });
}

// Members that meet at a barrier would deadlock if one share waited for
// another run after it on the same thread.
TEST(ThreadTeamTest, TogetherSharesRunAtTheSameTime) {
    const int team = std::max(3, allThreads());
    withThreads(team, [&] {
        for (int round = 0; round < 100; ++round) {
            std::atomic<int> arrived{0};
            std::atomic<int> wrongSize{0};
            auto body = [&](int, int size) {
                if (size != team) {
                    ++wrongSize;
                    return;
                }
                ++arrived;
                plix::spinUntil([&] { return arrived.load() == size; });
            };
            plix::runTeam(team, true, body);
            ASSERT_EQ(wrongSize.load(), 0);
            EXPECT_EQ(arrived.load(), team);
        }
    });
}

TEST(ThreadTeamTest, NestedKernelsRunOnTheirCallingThread) {
    withThreads(allThreads(), [] {
        std::atomic<int> innerTeams{0}, outerSize{0}, elsewhere{0};
        std::vector<long long> sums(4, 0);
        auto outer = [&](int s, int size) {
            outerSize = size;
            EXPECT_EQ(plix::maxTeam(), 1);
            const std::thread::id mine = std::this_thread::get_id();
            for (int k = s; k < 4; k += size) {
                auto inner = [&](int, int innerSize) {
                    if (innerSize > 1) ++innerTeams;
                    if (std::this_thread::get_id() != mine) ++elsewhere;
                };
                plix::runTeam(4, false, inner);
                long long sum = 0;
                plix::parallelFor(100000, true, [&](int i) { sum += i; });
                sums[k] = sum;
            }
        };
        plix::runTeam(4, false, outer);
        // Nested in a team of four, not in a caller's fallback to its own thread.
        EXPECT_EQ(outerSize.load(), 4);
        EXPECT_EQ(innerTeams.load(), 0);
        EXPECT_EQ(elsewhere.load(), 0);
        for (long long s : sums) EXPECT_EQ(s, 100000LL * 99999 / 2);
        // Back outside the team, the caller has its whole team again.
        EXPECT_EQ(plix::maxTeam(), allThreads());
    });
}

// Callers on several threads share one set of workers: each either gets the
// team or runs alone, and every loop covers its range exactly once.
TEST(ThreadTeamTest, ConcurrentCallersEachCompleteTheirLoops) {
    withThreads(allThreads(), [] {
        constexpr int kCallers = 4, kRounds = 300, kLength = 50000;
        std::vector<std::thread> callers;
        std::atomic<int> wrong{0};
        for (int c = 0; c < kCallers; ++c) {
            callers.emplace_back([&, c] {
                std::vector<int> hits(kLength);
                for (int round = 0; round < kRounds; ++round) {
                    plix::parallelFor(
                        kLength, true, [&](int i) { hits[i] += c + 1; }, 1024);
                }
                for (int v : hits)
                    if (v != kRounds * (c + 1)) ++wrong;
            });
        }
        for (auto& t : callers) t.join();
        EXPECT_EQ(wrong.load(), 0);
    });
}

TEST(ThreadTeamTest, TheCallersExceptionArrivesAfterTheJoin) {
    withThreads(allThreads(), [] {
        std::atomic<int> finished{0};
        auto body = [&](int s, int size) {
            if (s == 0) throw std::runtime_error("share 0");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++finished;
            (void)size;
        };
        const int team = std::max(2, allThreads());
        try {
            plix::runTeam(team, true, body);
            FAIL() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "share 0");
        }
        // Every other share had finished before runTeam returned.
        EXPECT_EQ(finished.load(), team - 1);
    });
}

// The child of a fork has none of the parent's workers; its kernels still run.
// Every generation forks right after its team's first use, while its workers
// may still be starting; a hang ends in the alarm and fails the test.
bool teamCountsInFreshProcesses(int generations) {
    std::vector<int> hits(100000, 0);
    plix::parallelFor(
        100000, true, [&](int i) { ++hits[i]; }, 1024);
    for (int v : hits)
        if (v != 1) return false;
    if (generations == 0) return true;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        alarm(60);
        _exit(teamCountsInFreshProcesses(generations - 1) ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ThreadTeamTest, AForkedChildRunsItsOwnTeam) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread sanitizer does not follow threads started after a fork";
#endif
    withThreads(allThreads(), [] {
        for (int round = 0; round < 10; ++round) EXPECT_TRUE(teamCountsInFreshProcesses(4));
    });
}

}  // namespace
