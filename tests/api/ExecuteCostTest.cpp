// What an execute of a set-up plan costs besides its solver: the hand-over
// to the worker, the stopwatch and the run summary allocate nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ApiTestSupport.h"
#include "CountingAllocator.h"
#include "Tridiagonal.h"
#include "plix_sparse.h"

namespace {

TEST(ExecuteCost, ANoSolverExecuteAllocatesNothingOfItsOwn) {
    ASSERT_TRUE(hooksInstalled);
    const plixtest::Tridiagonal a(40);
    std::vector<double> x(a.n, 0.0);
    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    ASSERT_EQ(plixSparseCreatePlan(handle, &plan), plixSparseNoError);
    ASSERT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, a.n, a.nnz, a.values.data(),
                                    a.rowPtr.data(), a.colInd.data(), x.data(), a.b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseSetJacobiPreconditioner(handle, plan, nullptr), plixSparseNoError);
    plixSparseResult result;
    // The first loads the data, sets the preconditioner up and grows the
    // handle's records.
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    long long fewest = -1;
    for (int k = 0; k < 3; ++k) {
        const long long before = allocationCount.load();
        countingOn = true;
        const plixSparseStatus status = plixSparseExecutePlan(handle, plan, nullptr, &result);
        countingOn = false;
        const long long counted = allocationCount.load() - before;
        fewest = fewest < 0 ? counted : std::min(fewest, counted);
        ASSERT_EQ(status, plixSparseNoError);
        EXPECT_EQ(result.flag, plixSparseNoSolverSelected);
        EXPECT_EQ(result.runIndex, k + 2);
    }
    // At most the solver's own way of stopping.
    EXPECT_LE(fewest, 1);
    EXPECT_EQ(plixtest::lastStatus(handle), "the solver was not configured to execute");
    EXPECT_EQ(plixSparseDestroyPlan(plan), plixSparseNoError);
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
}

}  // namespace
