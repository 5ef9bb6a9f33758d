// One plan used through two handles at the same time: its calls run one at a
// time, whatever handles they come through, and DestroyPlan waits for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Tridiagonal.h"
#include "plix_sparse.h"

namespace {

using plixtest::Tridiagonal;

// The plan is created through the first handle but used through both, so a lock held per handle
// would not be enough to protect it.
class SharedPlan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(plixSparseCreate(&first), plixSparseNoError);
        ASSERT_EQ(plixSparseCreate(&second), plixSparseNoError);
        ASSERT_EQ(plixSparseCreatePlan(first, &plan), plixSparseNoError);
    }
    void TearDown() override {
        // The destroy test sets plan to null after destroying it, which keeps it from being
        // destroyed twice.
        if (plan) EXPECT_EQ(plixSparseDestroyPlan(plan), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroy(first), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroy(second), plixSparseNoError);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void setCsr() {
        ASSERT_EQ(
            plixSparseSetDcsrData(first, plan, nullptr, sys.n, sys.nnz, sys.values.data(),
                                  sys.rowPtr.data(), sys.colInd.data(), x.data(), sys.b.data()),
            plixSparseNoError);
    }
    // Runs body(handle) on one thread per handle, each `rounds` times; counts
    // the rounds whose body returned false.
    template <class Body>
    int onBothHandles(int rounds, Body body) {
        // Atomic because both threads count into it.
        std::atomic<int> failed{0};
        auto loop = [&](plixSparseHandle h) {
            for (int i = 0; i < rounds; ++i)
                if (!body(h, i)) ++failed;
        };
        // Both threads share one body, so it must keep its per-round state in locals. With 300
        // rounds the plan sees 600 calls of the body.
        std::thread a(loop, first), b(loop, second);
        // The joins must come before the count is read, and before failed and body, which the
        // threads use by reference, go out of scope.
        a.join();
        b.join();
        return failed.load();
    }

    Tridiagonal sys{60};
    std::vector<double> x = std::vector<double>(60, 0.0);
    plixSparseHandle first = nullptr, second = nullptr;
    plixSparsePlan plan = nullptr;
};

// Callers pass the execute call and its result record in one expression. That works because r is a
// reference, read only after the execute has filled it; a by-value parameter could be copied
// before that.
bool converged(plixSparseStatus status, const plixSparseResult& r) {
    return status == plixSparseNoError && r.flag == plixSparseConvergedRelative &&
           r.relativeResidual <= 1e-6;
}

TEST_F(SharedPlan, ExecutesThroughTwoHandlesAtOnceEachConverge) {
    setCsr();
    ASSERT_EQ(plixSparseSetCgSolver(first, plan, nullptr), plixSparseNoError);
    ASSERT_EQ(plixSparseSetJacobiPreconditioner(first, plan, nullptr), plixSparseNoError);
    const int failed = onBothHandles(300, [&](plixSparseHandle h, int) {
        plixSparseResult r;
        return converged(plixSparseExecutePlan(h, plan, nullptr, &r), r);
    });
    EXPECT_EQ(failed, 0);
    // Both handles write the same x, so the residual is computed from x itself and not taken from
    // what the solves reported.
    EXPECT_LE(sys.relativeResidual(x), 1e-6);
}

// The product counts the solves inside it: two at once would mix their vectors.
std::atomic<int> g_inside{0};
// The highest value g_inside has reached; it stays at 1 as long as no two products overlap.
std::atomic<int> g_mostInside{0};

void countingProduct(char, const double* in, double* out, void* data) {
    const int now = ++g_inside;
    int most = g_mostInside.load();
    // Raises the maximum without a lock. A failed exchange reloads most, so the test is made
    // again: with now at 2 and most at 1, another thread storing 2 first makes most 2 and ends the
    // loop.
    while (now > most && !g_mostInside.compare_exchange_weak(most, now)) {
    }
    Tridiagonal::multiply(static_cast<Tridiagonal*>(data)->n, in, out);
    // Lowered only after the multiplication, so the whole product counts as inside.
    --g_inside;
}

TEST_F(SharedPlan, CallbacksOfOnePlanNeverRunTwiceAtOnce) {
    // The peak is global and would otherwise carry over from an earlier run of this test in the
    // same process.
    g_mostInside = 0;
    ASSERT_EQ(plixSparseSetDmatrixfreeData(first, plan, nullptr, sys.n, &countingProduct, &sys,
                                           x.data(), sys.b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseSetCgSolver(first, plan, nullptr), plixSparseNoError);
    const int failed = onBothHandles(1000, [&](plixSparseHandle h, int) {
        plixSparseResult r;
        return converged(plixSparseExecutePlan(h, plan, nullptr, &r), r);
    });
    EXPECT_EQ(failed, 0);
    // Exactly 1: a value of 0 would mean that the callback was never called, and 2 that two solves
    // overlapped.
    EXPECT_EQ(g_mostInside.load(), 1);
    EXPECT_LE(sys.relativeResidual(x), 1e-6);
}

TEST_F(SharedPlan, SettersThroughOneHandleWhileTheOtherExecutes) {
    setCsr();
    ASSERT_EQ(plixSparseSetCgSolver(first, plan, nullptr), plixSparseNoError);
    const int failed = onBothHandles(1000, [&](plixSparseHandle h, int i) {
        // The first handle only executes, the second only changes the plan and reads its
        // description.
        if (h == first) {
            plixSparseResult r;
            return converged(plixSparseExecutePlan(h, plan, nullptr, &r), r);
        }
        // Every setter leaves a plan that solves the same system.
        char text[256];
        // Even rounds set cg with jacobi, odd rounds bicgstab without preconditioner. An execute
        // may fall between two setters and meet a mixture, such as cg without preconditioner,
        // which must converge as well.
        const bool cg = i % 2 == 0;
        return plixSparseSetDcsrData(h, plan, nullptr, sys.n, sys.nnz, sys.values.data(),
                                     sys.rowPtr.data(), sys.colInd.data(), x.data(),
                                     sys.b.data()) == plixSparseNoError &&
               (cg ? plixSparseSetCgSolver(h, plan, nullptr)
                   : plixSparseSetBicgstabSolver(h, plan, nullptr)) == plixSparseNoError &&
               (cg ? plixSparseSetJacobiPreconditioner(h, plan, nullptr)
                   : plixSparseSetNoPreconditioner(h, plan, nullptr)) == plixSparseNoError &&
               plixSparseGetPlanString(h, plan, text, sizeof text) == plixSparseNoError;
    });
    EXPECT_EQ(failed, 0);
    plixSparseResult r;
    // The last setter round is 999, so this solves with bicgstab and no preconditioner, through
    // the handle that had not executed so far.
    EXPECT_TRUE(converged(plixSparseExecutePlan(second, plan, nullptr, &r), r));
    EXPECT_LE(sys.relativeResidual(x), 1e-6);
}

// The destroying thread and the solve's callback.
struct DestroyRace {
    // Guards inside and destroyCalled; the two atomics below are used without it.
    std::mutex m;
    std::condition_variable cv;
    bool inside = false;
    // Set just before the destroy call, as that call is expected to block until the solve has
    // ended.
    bool destroyCalled = false;
    std::atomic<bool> destroyReturned{false};
    std::atomic<int> callsAfterReturn{0};
    Tridiagonal* sys = nullptr;
};

void productWhileDestroyed(char, const double* in, double* out, void* data) {
    auto* race = static_cast<DestroyRace*>(data);
    {
        std::unique_lock<std::mutex> lock(race->m);
        race->inside = true;
        race->cv.notify_all();
        // The wait releases the mutex so that the destroyer can set the flag. The flag stays true,
        // so later products of the same solve pass straight through.
        race->cv.wait(lock, [race] { return race->destroyCalled; });
    }
    // Room for a destroy that does not wait to come back.
    for (int i = 0; i < 200; ++i) std::this_thread::yield();
    // A product that still runs after the destroy has returned means that the destroy did not wait
    // for the solve.
    if (race->destroyReturned) ++race->callsAfterReturn;
    Tridiagonal::multiply(race->sys->n, in, out);
}

TEST_F(SharedPlan, DestroyWaitsForTheExecuteThatUsesThePlan) {
    DestroyRace race;
    race.sys = &sys;
    ASSERT_EQ(plixSparseSetDmatrixfreeData(first, plan, nullptr, sys.n, &productWhileDestroyed,
                                           &race, x.data(), sys.b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseSetCgSolver(first, plan, nullptr), plixSparseNoError);
    // Starts as an error, so the check below passes only if the destroy really stored its success.
    plixSparseStatus destroyed = plixSparseUnspecifiedError;
    std::thread destroyer([&] {
        {
            std::unique_lock<std::mutex> lock(race.m);
            // Holds the destroy back until the solve is inside its callback; otherwise the plan
            // could be gone before the execute begins.
            race.cv.wait(lock, [&] { return race.inside; });
            // Must be set before the destroy call. Set afterwards, the callback would wait for the
            // flag while the destroy waits for the callback's solve, and neither could go on.
            race.destroyCalled = true;
            race.cv.notify_all();
        }
        destroyed = plixSparseDestroyPlan(plan);
        race.destroyReturned = true;
    });
    plixSparseResult r;
    const plixSparseStatus status = plixSparseExecutePlan(first, plan, nullptr, &r);
    // The destroyer reads plan and writes destroyed, so both may be touched here only after the
    // join.
    destroyer.join();
    plan = nullptr;
    EXPECT_TRUE(converged(status, r));
    EXPECT_EQ(destroyed, plixSparseNoError);
    EXPECT_EQ(race.callsAfterReturn.load(), 0);
    EXPECT_LE(sys.relativeResidual(x), 1e-6);
}

}  // namespace
