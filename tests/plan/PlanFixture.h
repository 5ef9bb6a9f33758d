#pragma once
// A handle with one plan, and small readers of the texts the library writes.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "api/Context.h"
#include "api/Plan.h"
#include "plix_sparse.h"

namespace plantest {

class PlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
        ASSERT_EQ(plixSparseCreatePlan(handle, &plan), plixSparseNoError);
    }
    void TearDown() override {
        if (plan) {
            EXPECT_EQ(plixSparseDestroyPlan(plan), plixSparseNoError);
        }
        if (handle) {
            EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
        }
    }

    std::string lastStatus() {
        char buf[1024];
        EXPECT_EQ(plixSparseGetLastStatusString(handle, buf, sizeof buf), plixSparseNoError);
        return buf;
    }
    std::string planText() {
        char buf[1024];
        EXPECT_EQ(plixSparseGetPlanString(handle, plan, buf, sizeof buf), plixSparseNoError);
        return buf;
    }
    std::string resultText(const plixSparseResult& result) {
        char buf[2048];
        EXPECT_EQ(plixSparseGetResultString(handle, &result, buf, sizeof buf), plixSparseNoError);
        return buf;
    }
    Iterative::Plan& internals() { return Iterative::Plan::fromHandle(plan); }

    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
};

// The 4 x 4 matrix
//   [ 4 -1  0  2 ]
//   [-1  4 -1  0 ]
//   [ 0 -1  4 -1 ]
//   [ 0  0 -1  4 ]
// in the three array formats, zero-based; its pattern is unsymmetric so that
// an ordering moves rows and columns.
struct SmallSystem {
    static constexpr int n = 4;
    static constexpr int nnz = 11;
    std::vector<int> csrRowPtr{0, 3, 6, 9, 11};
    std::vector<int> csrColInd{0, 1, 3, 0, 1, 2, 1, 2, 3, 2, 3};
    std::vector<double> csrValues{4, -1, 2, -1, 4, -1, -1, 4, -1, -1, 4};
    // The same entries by columns.
    std::vector<int> cscColPtr{0, 2, 5, 8, 11};
    std::vector<int> cscRowInd{0, 1, 0, 1, 2, 1, 2, 3, 0, 2, 3};
    std::vector<double> cscValues{4, -1, -1, 4, -1, -1, 4, -1, 2, -1, 4};
    // COO: the CSR entries in reverse order.
    std::vector<int> cooRowInd{3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    std::vector<int> cooColInd{3, 2, 3, 2, 1, 2, 1, 0, 3, 1, 0};
    std::vector<double> cooValues{4, -1, -1, 4, -1, -1, 4, -1, 2, -1, 4};
};

}  // namespace plantest
