// Allocation made to fail at each point of an entry point in turn: every
// failure ends in a status, the last-status text is not a stale one, and the
// handle goes on working.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FailingAllocator.h"
#include "plix_sparse.h"

namespace {

// 1-D Laplacian of order 8.
struct System {
    int n = 8;
    std::vector<int> rowPtr, colInd, rows;
    std::vector<double> values, x, b;
    System() {
        rowPtr.push_back(0);
        for (int i = 0; i < n; ++i) {
            for (int j = i - 1; j <= i + 1; ++j) {
                if (j < 0 || j >= n) continue;
                colInd.push_back(j);
                rows.push_back(i);
                values.push_back(i == j ? 2.0 : -1.0);
            }
            rowPtr.push_back(static_cast<int>(colInd.size()));
        }
        x.assign(n, 0.0);
        b.assign(n, 1.0);
    }
    int nnz() const { return static_cast<int>(colInd.size()); }
};

void laplacian(char, const double* in, double* out, void* userData) {
    const int n = *static_cast<const int*>(userData);
    for (int i = 0; i < n; ++i) {
        out[i] = 2.0 * in[i] - (i > 0 ? in[i - 1] : 0.0) - (i + 1 < n ? in[i + 1] : 0.0);
    }
}

void jacobiLike(char, const double* in, double* out, void* userData) {
    const int n = *static_cast<const int*>(userData);
    for (int i = 0; i < n; ++i) out[i] = 0.5 * in[i];
}

class AllocationFailure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
        ASSERT_EQ(plixSparseCreatePlan(handle, &plan), plixSparseNoError);
    }
    void TearDown() override {
        failing_allocator::disarm();
        EXPECT_EQ(plixSparseDestroyPlan(plan), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
    }

    std::string lastText() {
        char buf[512];
        EXPECT_EQ(plixSparseGetLastStatusString(handle, buf, sizeof buf), plixSparseNoError);
        return buf;
    }

    plixSparseStatus loadCsr() {
        return plixSparseSetDcsrData(handle, plan, nullptr, sys.n, sys.nnz(), sys.values.data(),
                                     sys.rowPtr.data(), sys.colInd.data(), sys.x.data(),
                                     sys.b.data());
    }

    // A complete solve, to show the handle and the plan still work.
    void expectUsable() {
        ASSERT_EQ(loadCsr(), plixSparseNoError);
        ASSERT_EQ(plixSparseSetCgSolver(handle, plan, nullptr), plixSparseNoError);
        ASSERT_EQ(plixSparseSetJacobiPreconditioner(handle, plan, nullptr), plixSparseNoError);
        plixSparseConfig config;
        ASSERT_EQ(plixSparseConfigInit(handle, &config), plixSparseNoError);
        plixSparseResult result;
        ASSERT_EQ(plixSparseExecutePlan(handle, plan, &config, &result), plixSparseNoError);
        EXPECT_EQ(result.flag, plixSparseConvergedRelative);
    }

    // Runs call with the Nth allocation failing, N = 0, 1, ... until a run
    // reaches no failure; prepare runs before each attempt, unhooked.
    void sweep(
        const std::function<plixSparseStatus()>& call,
        const std::function<void()>& prepare = [] {}) {
        for (long n = 0;; ++n) {
            SCOPED_TRACE(::testing::Message() << "allocation " << n);
            prepare();
            // A distinctive text that a failure must not leave in place.
            EXPECT_EQ(plixSparseSetBicgstablSolver(handle, plan, &badL), plixSparseArgumentError);
            const std::string stale = lastText();
            failing_allocator::failAt(n);
            const plixSparseStatus status = call();
            const bool failed = failing_allocator::disarm();
            if (!failed) {
                EXPECT_EQ(status, plixSparseNoError) << lastText();
                break;
            }
            EXPECT_TRUE(status == plixSparseNoError || status == plixSparseInsufficientMemory)
                << status;
            if (status == plixSparseInsufficientMemory) {
                const std::string text = lastText();
                EXPECT_NE(text, stale);
                EXPECT_EQ(text, "insufficient memory: std::bad_alloc");
            }
            ASSERT_LT(n, 100000);
        }
        expectUsable();
    }

    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    System sys;
    const plixSparseBicgstablOptions badL{-1};
    char text[256];
};

TEST_F(AllocationFailure, CsrDataSetter) {
    sweep([&] { return loadCsr(); });
}

TEST_F(AllocationFailure, CooDataSetter) {
    sweep([&] {
        return plixSparseSetDcooData(handle, plan, nullptr, sys.n, sys.nnz(), sys.values.data(),
                                     sys.rows.data(), sys.colInd.data(), sys.x.data(),
                                     sys.b.data());
    });
}

TEST_F(AllocationFailure, MatrixFreeDataSetter) {
    sweep([&] {
        return plixSparseSetDmatrixfreeData(handle, plan, nullptr, sys.n, &laplacian, &sys.n,
                                            sys.x.data(), sys.b.data());
    });
}

TEST_F(AllocationFailure, TextEntryPoints) {
    auto setUp = [&] {
        ASSERT_EQ(loadCsr(), plixSparseNoError);
        ASSERT_EQ(plixSparseSetGmresSolver(handle, plan, nullptr), plixSparseNoError);
        ASSERT_EQ(plixSparseSetIlu0Preconditioner(handle, plan, nullptr), plixSparseNoError);
    };
    sweep([&] { return plixSparseGetPlanString(handle, plan, text, sizeof text); }, setUp);
    sweep([&] { return plixSparseGetPlanSolverString(handle, plan, text, sizeof text); }, setUp);
    sweep([&] { return plixSparseGetPlanPreconditionerString(handle, plan, text, sizeof text); },
          setUp);
    sweep([&] { return plixSparseGetLastStatusString(handle, text, sizeof text); });
    plixSparseConfig config;
    ASSERT_EQ(plixSparseConfigInit(handle, &config), plixSparseNoError);
    sweep([&] { return plixSparseGetConfigString(handle, &config, text, sizeof text); });
}

TEST_F(AllocationFailure, ExecutePlan) {
    plixSparseConfig config;
    ASSERT_EQ(plixSparseConfigInit(handle, &config), plixSparseNoError);
    plixSparseResult result;
    const std::vector<std::function<plixSparseStatus()>> pcs = {
        [&] { return plixSparseSetIlu0Preconditioner(handle, plan, nullptr); },
        [&] { return plixSparseSetAinvPreconditioner(handle, plan, nullptr); },
    };
    for (const auto& setPc : pcs) {
        sweep([&] { return plixSparseExecutePlan(handle, plan, &config, &result); },
              [&] {
                  ASSERT_EQ(loadCsr(), plixSparseNoError);
                  ASSERT_EQ(plixSparseSetBicgstabSolver(handle, plan, nullptr), plixSparseNoError);
                  ASSERT_EQ(setPc(), plixSparseNoError);
              });
    }
}

TEST_F(AllocationFailure, UserDefinedPreconditionerSetter) {
    const plixSparseUserDefinedOptions opts{nullptr, &jacobiLike, nullptr, nullptr};
    sweep([&] { return plixSparseSetUserDefinedPreconditioner(handle, plan, &opts, &sys.n); });
}

TEST_F(AllocationFailure, ComponentSetters) {
    const plixSparseGmresOptions gmres{10};
    sweep([&] { return plixSparseSetGmresSolver(handle, plan, &gmres); });
    sweep([&] { return plixSparseSetHostPlatform(handle, plan, nullptr); });
    sweep([&] { return plixSparseSetFainvPreconditioner(handle, plan, nullptr); });
}

// plixSparseCreate answers 12 for a handle it cannot make, and writes nothing.
TEST(AllocationFailureCreate, CreateReturnsAStatusAtEveryFailure) {
    for (long n = 0;; ++n) {
        SCOPED_TRACE(::testing::Message() << "allocation " << n);
        plixSparseHandle h = nullptr;
        failing_allocator::failAt(n);
        const plixSparseStatus status = plixSparseCreate(&h);
        const bool failed = failing_allocator::disarm();
        if (!failed) {
            ASSERT_EQ(status, plixSparseNoError);
            EXPECT_EQ(plixSparseDestroy(h), plixSparseNoError);
            break;
        }
        if (status == plixSparseNoError) {
            EXPECT_EQ(plixSparseDestroy(h), plixSparseNoError);
        } else {
            EXPECT_EQ(status, plixSparseUnspecifiedError);
            EXPECT_EQ(h, nullptr);
        }
        ASSERT_LT(n, 100000);
    }
}

}  // namespace
