// The names a handle keeps of its runs: every run number keeps its names,
// repeated runs of unchanged components cost no memory, changes a few bytes.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The malloc family is defined by ExecuteCostTest.cpp.
#define PLIX_COUNTERS_ONLY
#include "CountingAllocator.h"
#include "Tridiagonal.h"
#include "api/RunLog.h"
#include "plix_sparse.h"

namespace {

using Iterative::ResultNames;
using Iterative::RunLog;
using plixtest::Tridiagonal;

// Heap bytes in use by the process (blocks only: the allocator's arenas and
// per-thread caches come and go with the threads' timing).
long long heapInUse() { return liveHeapBytes(); }

// A name added to ResultNames must be added here too, or the tests below would not notice when it
// gets lost.
bool same(const ResultNames& a, const ResultNames& b) {
    return a.dataFormat == b.dataFormat && a.platform == b.platform &&
           a.preconditioner == b.preconditioner && a.solver == b.solver;
}

TEST(RunLog, EveryRunKeepsItsNamesAcrossManyChanges) {
    // The first two sets share format and platform and differ only in the rest, so a change in
    // some of the names must count as a change.
    const ResultNames names[] = {{"csr", "host", "jacobi", "cg"},
                                 {"csr", "host", "no preconditioner", "bicgstab"},
                                 {"coo", "cuda", "ilu0", "gmres(20)"}};
    RunLog log;
    // Entry i belongs to run i + 1, because run numbers start at 1.
    std::vector<int> expected;  // the names' index of each run
    // The fixed seed gives the same sequence in every test run; the unsigned arithmetic wraps at
    // 32 bits by design.
    std::uint32_t state = 12345;
    for (int run = 0; run < 5000; ++run) {
        // Runs of 1 to 4 repeats of a pseudo-random choice.
        state = state * 1103515245u + 12345u;
        const int pick = static_cast<int>((state >> 16) % 3);
        // Bits 8 and 9 give 0 to 3, so 1 to 4 repeats. The first state is 3554416254, which gives
        // pick 2 and 3 repeats: runs 1 to 3 carry the gmres(20) names.
        const int repeats = 1 + static_cast<int>((state >> 8) % 4);
        for (int k = 0; k < repeats; ++k) {
            // Evaluated before the push_back, so the size is the number of earlier runs and the
            // new run must get the next number.
            EXPECT_EQ(log.add(names[pick]), static_cast<int>(expected.size()) + 1);
            expected.push_back(pick);
        }
    }
    // Looked up only after all runs were added, so later additions must have left the earlier
    // entries intact.
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_TRUE(same(log.find(static_cast<int>(i) + 1), names[expected[i]])) << i + 1;
    const ResultNames unknown{"Unknown", "Unknown", "Unknown", "Unknown"};
    // The nearest numbers outside the valid range and both extremes of int. Subtracting 1 from
    // INT_MIN before the range check would overflow.
    for (int token : {0, -1, static_cast<int>(expected.size()) + 1, INT_MIN, INT_MAX})
        EXPECT_TRUE(same(log.find(token), unknown)) << token;
}

// With a limit of 3, the repeated b still takes number 3. After that even b is refused with -1,
// although its names equal the last ones kept.
TEST(RunLog, RunsPastTheLimitAreNotNumbered) {
    RunLog log(3);
    const ResultNames a{"csr", "host", "jacobi", "cg"}, b{"csc", "host", "ilu0", "minres"};
    EXPECT_EQ(log.add(a), 1);
    EXPECT_EQ(log.add(b), 2);
    EXPECT_EQ(log.add(b), 3);
    EXPECT_EQ(log.add(a), -1);
    EXPECT_EQ(log.add(b), -1);
    EXPECT_TRUE(same(log.find(1), a));
    EXPECT_TRUE(same(log.find(3), b));
    // The refused runs must not have left names under the next number.
    EXPECT_TRUE(same(log.find(4), {"Unknown", "Unknown", "Unknown", "Unknown"}));
    // The handle's own limit is the largest run number a result can hold.
    EXPECT_EQ(RunLog().add(a), 1);
}

// Both plans solve the same system but differ in solver and preconditioner, so switching between
// them changes the names that the handle has to keep.
class RunNames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(plixSparseCreatePlan(handle, &plans[k]), plixSparseNoError);
            ASSERT_EQ(
                plixSparseSetDcsrData(handle, plans[k], nullptr, sys.n, sys.nnz, sys.values.data(),
                                      sys.rowPtr.data(), sys.colInd.data(), x.data(), sys.b.data()),
                plixSparseNoError);
        }
        ASSERT_EQ(plixSparseSetCgSolver(handle, plans[0], nullptr), plixSparseNoError);
        ASSERT_EQ(plixSparseSetJacobiPreconditioner(handle, plans[0], nullptr), plixSparseNoError);
        ASSERT_EQ(plixSparseSetBicgstabSolver(handle, plans[1], nullptr), plixSparseNoError);
    }
    void TearDown() override {
        for (plixSparsePlan p : plans) EXPECT_EQ(plixSparseDestroyPlan(p), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
    }
    // Heap growth over `runs` executes; plan k runs when pick(i) is k.
    template <class Pick>
    long long growth(int runs, Pick pick) {
        plixSparseResult r;
        // Memory that the first executes acquire and keep must be in place before the baseline is
        // taken, or it would be counted as growth per run.
        for (int i = 0; i < 100; ++i)  // first growth of the caches and the team
            EXPECT_EQ(plixSparseExecutePlan(handle, plans[pick(i)], nullptr, &r),
                      plixSparseNoError);
        const long long before = heapInUse();
        int failed = 0;
        for (int i = 0; i < runs; ++i)
            if (plixSparseExecutePlan(handle, plans[pick(i)], nullptr, &r) != plixSparseNoError)
                ++failed;
        EXPECT_EQ(failed, 0);
        // Net growth: a block allocated and freed within the loop cancels out.
        return heapInUse() - before;
    }

    Tridiagonal sys{8};
    // Has to match the size of sys, since the plans receive raw pointers into both. TearDown
    // destroys the plans before these members go away.
    std::vector<double> x = std::vector<double>(8, 0.0);
    plixSparseHandle handle = nullptr;
    plixSparsePlan plans[2] = {nullptr, nullptr};
};

TEST_F(RunNames, RepeatedExecutesOfOnePlanHoldNoMemory) {
    const int runs = 20000;
    // 16384 bytes for 20000 runs is less than one byte per run, so a record stored for each repeat
    // would break the limit.
    EXPECT_LT(growth(runs, [](int) { return 0; }), 16 * 1024);
}

// The names change at every run here, so merging repeats saves nothing; the limit is 8 bytes per
// run, 160000 in all.
TEST_F(RunNames, AlternatingPlansHoldAFewBytesPerRun) {
    const int runs = 20000;
    EXPECT_LT(growth(runs, [](int i) { return i % 2; }), 8LL * runs);
}

TEST_F(RunNames, OldResultsKeepTheirNames) {
    std::vector<plixSparseResult> results(700);
    std::vector<int> which(results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Plan 1 runs at i = 0, 5, 7, 10, 14, 15 and so on, which leaves stretches of plan 0 of
        // uneven length.
        which[i] = (i % 5 == 0 || i % 7 == 0) ? 1 : 0;
        ASSERT_EQ(plixSparseExecutePlan(handle, plans[which[i]], nullptr, &results[i]),
                  plixSparseNoError);
        ASSERT_EQ(results[i].runIndex, static_cast<int>(i) + 1);
    }
    const std::string lines[2] = {"preconditioner:    jacobi\nsolver:            cg\n",
                                  "preconditioner:    no preconditioner\n"
                                  "solver:            bicgstab\n"};
    // The texts are made after all 700 runs, so the names must come from each result's own run and
    // not from the latest one.
    for (std::size_t i = 0; i < results.size(); ++i) {
        char text[1024];
        ASSERT_EQ(plixSparseGetResultString(handle, &results[i], text, sizeof text),
                  plixSparseNoError);
        EXPECT_NE(std::string(text).find(lines[which[i]]), std::string::npos) << i << text;
    }
}

}  // namespace
