// The static split and the error capture of the builders' row loops.
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <stdexcept>

#include "PcTestUtil.h"
#include "host/ParallelRows.h"

using Iterative::parallelRows;
using Iterative::staticSplit;
using pctest::withThreads;

TEST(StaticSplit, ContiguousBlocksFirstThreadsOneMore) {
    struct Case {
        int n, threads;
        std::vector<std::pair<int, int>> ranges;
    } cases[] = {
        {10, 4, {{0, 3}, {3, 6}, {6, 8}, {8, 10}}},
        {2, 4, {{0, 1}, {1, 2}, {2, 2}, {2, 2}}},
        {0, 3, {{0, 0}, {0, 0}, {0, 0}}},
        {9, 3, {{0, 3}, {3, 6}, {6, 9}}},
        {7, 1, {{0, 7}}},
    };
    for (const auto& c : cases)
        for (int t = 0; t < c.threads; ++t)
            EXPECT_EQ(staticSplit(c.n, c.threads, t), c.ranges[t])
                << c.n << " units, thread " << t << " of " << c.threads;
}

TEST(ParallelRows, EveryUnitRunsOnceAndFailuresKeepTheirType) {
    const int n = 1000;
    for (int threads : {1, 3, 8}) {
        withThreads(threads, [&] {
            std::vector<int> visits(n, 0);
            // Library exception in many units of every thread.
            const auto e = pctest::libraryError([&] {
                parallelRows(n, [&](int i) {
                    ++visits[i];
                    if (i % 7 == 3) Iterative::throwPreconditionerError("row " + std::to_string(i));
                });
            });
            EXPECT_EQ(e.first, 2);
            EXPECT_EQ(e.second.rfind("row ", 0), 0u) << e.second;
            const int row = std::stoi(e.second.substr(4));
            EXPECT_EQ(row % 7, 3);
            EXPECT_EQ(visits, std::vector<int>(n, 1)) << threads << " threads";

            EXPECT_THROW(parallelRows(n,
                                      [n](int i) {
                                          if (i == n - 1) throw std::bad_alloc();
                                      }),
                         std::bad_alloc);
            try {
                parallelRows(n, [](int i) {
                    if (i == 0) throw std::runtime_error("transpose error");
                });
                ADD_FAILURE() << "no exception";
            } catch (const std::runtime_error& r) {
                EXPECT_STREQ(r.what(), "transpose error");
            }
            EXPECT_NO_THROW(parallelRows(0, [](int) { throw std::bad_alloc(); }));
        });
    }
}

TEST(ParallelRows, StateIsMadeOncePerShareAndItsFailureSkipsTheShare) {
    withThreads(4, [] {
        const int threads = omp_get_max_threads();
        std::atomic<int> made{0};
        std::vector<int> owner(100, -1);
        parallelRows(
            100, [&] { return made++; }, [&](int& state, int i) { owner[i] = state; });
        EXPECT_EQ(made.load(), threads);
        // Each state serves one block of the static split.
        std::vector<int> blockOf(threads, -1);
        for (int t = 0; t < threads; ++t) {
            const auto range = staticSplit(100, threads, t);
            for (int i = range.first; i < range.second; ++i) {
                if (blockOf[t] < 0) blockOf[t] = owner[i];
                EXPECT_EQ(owner[i], blockOf[t]) << "unit " << i;
            }
        }
        std::sort(blockOf.begin(), blockOf.end());
        for (int t = 0; t < threads; ++t) EXPECT_EQ(blockOf[t], t);

        // The second state made fails: exactly one block is skipped.
        std::atomic<int> tries{0};
        std::vector<int> done(100, 0);
        EXPECT_THROW(parallelRows(
                         100,
                         [&] {
                             if (tries++ == 1) throw std::bad_alloc();
                             return 0;
                         },
                         [&](int&, int i) { done[i] = 1; }),
                     std::bad_alloc);
        if (threads >= 2) {
            int skippedBlocks = 0;
            for (int t = 0; t < threads; ++t) {
                const auto range = staticSplit(100, threads, t);
                int sum = 0;
                for (int i = range.first; i < range.second; ++i) sum += done[i];
                EXPECT_TRUE(sum == 0 || sum == range.second - range.first) << "block " << t;
                skippedBlocks += sum == 0;
            }
            EXPECT_EQ(skippedBlocks, 1);
        }
    });
}
