// A caller's callback that calls the library with the handle running it, or on
// the plan being executed, would wait for ever: the call is refused with
// status 3 and the execute that runs the callback ends with that failure.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "Tridiagonal.h"
#include "plix_sparse.h"

namespace {

using plixtest::Tridiagonal;

const std::string kHandleText =
    "argument error: a callback must not call the library with the handle that runs it";
const std::string kPlanText =
    "argument error: a callback must not use the plan of the call that runs it";

struct Reentry {
    plixSparseHandle own = nullptr;
    plixSparseHandle other = nullptr;
    plixSparsePlan plan = nullptr;
    plixSparsePlan otherPlan = nullptr;
    Tridiagonal sys{30};
    std::vector<double> x = std::vector<double>(30, 0.0);
    std::vector<double> otherX = std::vector<double>(30, 0.0);
    // Made once, from the first callback of a solve.
    std::function<plixSparseStatus(Reentry&)> inner;
    bool called = false;
    plixSparseStatus innerStatus = plixSparseUnspecifiedError;

    void callOnce() {
        if (!inner || called) return;
        called = true;
        innerStatus = inner(*this);
    }
};

void reentrantProduct(char, const double* in, double* out, void* data) {
    auto* r = static_cast<Reentry*>(data);
    r->callOnce();
    Tridiagonal::multiply(r->sys.n, in, out);
}

void reentrantPreconditioner(char, const double* in, double* out, void* data) {
    auto* r = static_cast<Reentry*>(data);
    r->callOnce();
    for (int i = 0; i < r->sys.n; ++i) out[i] = in[i] / 3.0;
}

void plainProduct(char, const double* in, double* out, void* data) {
    Tridiagonal::multiply(static_cast<Tridiagonal*>(data)->n, in, out);
}

struct InnerCall {
    const char* name;
    std::function<plixSparseStatus(Reentry&)> call;
    const std::string* refusal;  // null: the call is allowed
};

const InnerCall kInnerCalls[] = {
    {"a version query on its own handle",
     [](Reentry& r) {
         int v = 0;
         return plixSparseGetVersion(r.own, &v);
     },
     &kHandleText},
    {"an execute of its own plan on its own handle",
     [](Reentry& r) {
         plixSparseResult res;
         return plixSparseExecutePlan(r.own, r.plan, nullptr, &res);
     },
     &kHandleText},
    {"a setter of its plan through another handle",
     [](Reentry& r) { return plixSparseSetBicgSolver(r.other, r.plan, nullptr); }, &kPlanText},
    {"an execute of its plan through another handle",
     [](Reentry& r) {
         plixSparseResult res;
         return plixSparseExecutePlan(r.other, r.plan, nullptr, &res);
     },
     &kPlanText},
    {"destroying its plan", [](Reentry& r) { return plixSparseDestroyPlan(r.plan); }, &kPlanText},
    {"a solve of another plan on another handle",
     [](Reentry& r) {
         plixSparseResult res;
         const plixSparseStatus s = plixSparseExecutePlan(r.other, r.otherPlan, nullptr, &res);
         return s == plixSparseNoError && r.sys.relativeResidual(r.otherX) <= 1e-6
                    ? s
                    : plixSparseUnspecifiedError;
     },
     nullptr},
};

enum class Callback { product, preconditioner };

class CallbackReentry : public ::testing::TestWithParam<Callback> {
protected:
    void SetUp() override {
        ASSERT_EQ(plixSparseCreate(&r.own), plixSparseNoError);
        ASSERT_EQ(plixSparseCreate(&r.other), plixSparseNoError);
        ASSERT_EQ(plixSparseCreatePlan(r.own, &r.plan), plixSparseNoError);
        ASSERT_EQ(plixSparseCreatePlan(r.other, &r.otherPlan), plixSparseNoError);
        ASSERT_EQ(
            plixSparseSetDmatrixfreeData(r.other, r.otherPlan, nullptr, r.sys.n, &plainProduct,
                                         &r.sys, r.otherX.data(), r.sys.b.data()),
            plixSparseNoError);
        ASSERT_EQ(plixSparseSetCgSolver(r.other, r.otherPlan, nullptr), plixSparseNoError);
        if (GetParam() == Callback::product) {
            ASSERT_EQ(
                plixSparseSetDmatrixfreeData(r.own, r.plan, nullptr, r.sys.n, &reentrantProduct, &r,
                                             r.x.data(), r.sys.b.data()),
                plixSparseNoError);
        } else {
            ASSERT_EQ(plixSparseSetDcsrData(r.own, r.plan, nullptr, r.sys.n, r.sys.nnz,
                                            r.sys.values.data(), r.sys.rowPtr.data(),
                                            r.sys.colInd.data(), r.x.data(), r.sys.b.data()),
                      plixSparseNoError);
            plixSparseUserDefinedOptions opts{};
            opts.doubleApply = &reentrantPreconditioner;
            ASSERT_EQ(plixSparseSetUserDefinedPreconditioner(r.own, r.plan, &opts, &r),
                      plixSparseNoError);
        }
        ASSERT_EQ(plixSparseSetCgSolver(r.own, r.plan, nullptr), plixSparseNoError);
    }
    void TearDown() override {
        if (r.plan) EXPECT_EQ(plixSparseDestroyPlan(r.plan), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroyPlan(r.otherPlan), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroy(r.own), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroy(r.other), plixSparseNoError);
    }
    Reentry r;
};

TEST_P(CallbackReentry, RefusedCallsEndTheSolveAndTheHandleWorksOn) {
    for (const InnerCall& c : kInnerCalls) {
        SCOPED_TRACE(c.name);
        r.inner = c.call;
        r.called = false;
        plixSparseResult result;
        const plixSparseStatus status = plixSparseExecutePlan(r.own, r.plan, nullptr, &result);
        ASSERT_TRUE(r.called);
        if (c.refusal) {
            EXPECT_EQ(r.innerStatus, plixSparseArgumentError);
            EXPECT_EQ(status, plixSparseArgumentError);
            EXPECT_EQ(plixtest::lastStatus(r.own), *c.refusal);
            EXPECT_EQ(result.runIndex, 0);
        } else {
            EXPECT_EQ(r.innerStatus, plixSparseNoError);
            EXPECT_EQ(status, plixSparseNoError);
            EXPECT_LE(r.sys.relativeResidual(r.x), 1e-6);
        }
        // Nothing is left behind: the same plan solves again.
        r.inner = nullptr;
        EXPECT_EQ(plixSparseExecutePlan(r.own, r.plan, nullptr, &result), plixSparseNoError);
        EXPECT_EQ(result.flag, plixSparseConvergedRelative);
        EXPECT_LE(r.sys.relativeResidual(r.x), 1e-6);
        char text[256];
        EXPECT_EQ(plixSparseGetPlanSolverString(r.other, r.plan, text, sizeof text),
                  plixSparseNoError);
        EXPECT_STREQ(text, "cg");
    }
}

INSTANTIATE_TEST_SUITE_P(BothCallbacks, CallbackReentry,
                         ::testing::Values(Callback::product, Callback::preconditioner),
                         [](const ::testing::TestParamInfo<Callback>& info) {
                             return info.param == Callback::product ? "MatrixFreeProduct"
                                                                    : "UserPreconditioner";
                         });

// A callback's call to another handle whose own callback calls back into the
// first handle: that innermost call is refused, the middle solve fails, and
// the outer one is free to go on.
TEST(CallbackReentryChain, ACallBackIntoTheWaitingHandleIsRefused) {
    struct Chain {
        plixSparseHandle outer = nullptr, middle = nullptr;
        plixSparsePlan outerPlan = nullptr, middlePlan = nullptr;
        Tridiagonal sys{20};
        std::vector<double> x = std::vector<double>(20, 0.0), y = std::vector<double>(20, 0.0);
        bool done = false;
        plixSparseStatus middleStatus = plixSparseUnspecifiedError;
        plixSparseStatus innermost = plixSparseUnspecifiedError;
    } c;
    auto outerProduct = [](char, const double* in, double* out, void* data) {
        auto* ch = static_cast<Chain*>(data);
        if (!ch->done) {
            ch->done = true;
            plixSparseResult res;
            ch->middleStatus = plixSparseExecutePlan(ch->middle, ch->middlePlan, nullptr, &res);
        }
        Tridiagonal::multiply(ch->sys.n, in, out);
    };
    auto middleProduct = [](char, const double* in, double* out, void* data) {
        auto* ch = static_cast<Chain*>(data);
        int v = 0;
        if (ch->innermost == plixSparseUnspecifiedError)
            ch->innermost = plixSparseGetVersion(ch->outer, &v);
        Tridiagonal::multiply(ch->sys.n, in, out);
    };
    ASSERT_EQ(plixSparseCreate(&c.outer), plixSparseNoError);
    ASSERT_EQ(plixSparseCreate(&c.middle), plixSparseNoError);
    ASSERT_EQ(plixSparseCreatePlan(c.outer, &c.outerPlan), plixSparseNoError);
    ASSERT_EQ(plixSparseCreatePlan(c.middle, &c.middlePlan), plixSparseNoError);
    ASSERT_EQ(plixSparseSetDmatrixfreeData(c.outer, c.outerPlan, nullptr, c.sys.n, +outerProduct,
                                           &c, c.x.data(), c.sys.b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseSetDmatrixfreeData(c.middle, c.middlePlan, nullptr, c.sys.n, +middleProduct,
                                           &c, c.y.data(), c.sys.b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseSetCgSolver(c.outer, c.outerPlan, nullptr), plixSparseNoError);
    ASSERT_EQ(plixSparseSetCgSolver(c.middle, c.middlePlan, nullptr), plixSparseNoError);
    plixSparseResult result;
    EXPECT_EQ(plixSparseExecutePlan(c.outer, c.outerPlan, nullptr, &result), plixSparseNoError);
    EXPECT_LE(c.sys.relativeResidual(c.x), 1e-6);
    EXPECT_EQ(c.innermost, plixSparseArgumentError);
    EXPECT_EQ(c.middleStatus, plixSparseArgumentError);
    EXPECT_EQ(plixtest::lastStatus(c.middle), kHandleText);
    EXPECT_EQ(plixSparseDestroyPlan(c.outerPlan), plixSparseNoError);
    EXPECT_EQ(plixSparseDestroyPlan(c.middlePlan), plixSparseNoError);
    EXPECT_EQ(plixSparseDestroy(c.outer), plixSparseNoError);
    EXPECT_EQ(plixSparseDestroy(c.middle), plixSparseNoError);
}

}  // namespace
