// Every method ends its run at the check where a stopping test first holds,
// whichever test it is: at the initial residual, at an iteration limit, at
// convergence, and at an interrupt or a runtime limit reached mid-run. The
// run hands back x and the true residual of that check, and the same solver
// runs again from a clean state.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "SolverFixtures.h"

namespace {

using namespace solvertest;
using Iterative::Preconditioner;

// Answers the solver's interrupt queries; at query `at` it interrupts, or
// instead sets the smallest runtime limit once the run's clock has moved, so
// that the next check finds the limit passed.
class StopAtQuery : public Iterative::RunControl {
public:
    enum class Kind { interrupt, runtime };
    StopAtQuery(Kind kind, int at, Iterative::Solver& solver)
        : kind_(kind), at_(at), solver_(solver) {}
    bool takeInterrupt() override {
        if (queries_++ != at_) return false;
        if (kind_ == Kind::interrupt) return true;
        solver_.config()->maxRuntime = std::numeric_limits<double>::denorm_min();
        while (!(solver_.stopwatch().elapsedSeconds() > 0.0)) {
        }
        return false;
    }

private:
    Kind kind_;
    int at_;
    Iterative::Solver& solver_;
    int queries_ = 0;
};

constexpr int kHistory = 256;

template <class T>
struct Stopped {
    plixSparseFlag flag = plixSparseUnknownIterationError;
    plixSparseResult result{};
    std::vector<T> x;
    std::vector<double> history;
};

// One run through the interface the execute driver uses, x from 0.
template <class T>
Stopped<T> runOnce(Iterative::Solver& solver, const Csr<T>& A, const std::vector<T>& b,
                   const plixSparseConfig& config, Iterative::RunControl* control) {
    Stopped<T> out;
    out.x.assign(A.n, T(0));
    out.history.assign(kHistory, -1.0);
    out.result.config = config;
    out.result.config.residualVector = out.history.data();
    out.result.residualVector = out.history.data();
    Iterative::HostPlatform platform(nullptr, nullptr);
    auto matrix = A.matrix();
    Iterative::HostVectorRef<T> xv(A.n, out.x.data(), 1), bv(A.n, b.data(), 1);
    Iterative::NoPreconditioner pc(nullptr);
    solver.bind(control, &out.result);
    solver.stopwatch().restart();
    out.flag = solver.run(platform, pc, *matrix, bv, xv);
    return out;
}

enum class Stop { initialDivergence, noIterations, limit, interrupt, runtime, relative, absolute };

struct StopCase {
    const char* name;
    Stop stop;
    int flag;
    // the run's iteration count; -1: convergence, at any count
    int iterations;
};

const StopCase kStops[] = {
    {"divergence at the initial residual", Stop::initialDivergence, plixSparseDiverged, 0},
    {"iteration limit 0", Stop::noIterations, plixSparseMaxIterationsReached, 0},
    {"iteration limit 3", Stop::limit, plixSparseMaxIterationsReached, 3},
    {"interrupt at the third check", Stop::interrupt, plixSparseInterrupted, 3},
    {"runtime limit passed after the second check", Stop::runtime, plixSparseMaxRuntimeExceeded, 3},
    {"relative tolerance", Stop::relative, plixSparseConvergedRelative, -1},
    {"absolute tolerance", Stop::absolute, plixSparseConvergedAbsolute, -1},
};

template <class T>
void checkEveryStop() {
    const Csr<T> hermitian = shiftedGrid<T>(4, true);
    const Csr<T> general = shiftedGrid<T>(4, false);
    const std::vector<T> b = varied<T>(hermitian.n);
    const double bNorm = norm2(b);
    // what the library's b - A x and the exact one may differ by, against ||b||
    const double rounding = 100 * eps<T>();
    for (Method method : allMethods) {
        const Csr<T>& A = isHermitianOnly(method) ? hermitian : general;
        auto solver = makeSolver(method, method == Method::gmres ? 2 : -1);
        for (const StopCase& k : kStops) {
            SCOPED_TRACE(::testing::Message() << methodName(method) << ": " << k.name);
            plixSparseConfig c = defaultConfig();
            c.relativeTolerance = 1e-30;
            c.absoluteTolerance = 1e-300;
            c.maxIterations = 200;
            c.maxRuntime = 0.0;
            c.useStagnationCheck = 0;
            std::unique_ptr<StopAtQuery> control;
            switch (k.stop) {
                case Stop::initialDivergence: c.divergenceTolerance = 1.0; break;
                case Stop::noIterations: c.maxIterations = 0; break;
                case Stop::limit: c.maxIterations = 3; break;
                case Stop::interrupt:
                    control =
                        std::make_unique<StopAtQuery>(StopAtQuery::Kind::interrupt, 3, *solver);
                    break;
                case Stop::runtime:
                    control = std::make_unique<StopAtQuery>(StopAtQuery::Kind::runtime, 2, *solver);
                    break;
                case Stop::relative: c.relativeTolerance = 1e3 * eps<T>(); break;
                case Stop::absolute: c.absoluteTolerance = 1e3 * eps<T>() * bNorm; break;
            }
            const Stopped<T> out = runOnce(*solver, A, b, c, control.get());
            EXPECT_EQ(out.flag, k.flag);
            EXPECT_TRUE(solver->stopped());
            const int its = out.result.iterations;
            if (k.iterations >= 0) EXPECT_EQ(its, k.iterations);
            // the reported residual is that of the x handed back
            const double truth = trueRelativeResidual(A, out.x, b);
            EXPECT_NEAR(out.result.relativeResidual, truth, rounding);
            if (k.stop == Stop::relative) EXPECT_LE(truth, c.relativeTolerance * 1.01);
            if (k.stop == Stop::absolute) EXPECT_LE(truth * bNorm, c.absoluteTolerance * 1.01);
            // the history ends at the stop
            ASSERT_LT(its + 1, kHistory);
            EXPECT_NE(out.history[its], -1.0);
            EXPECT_EQ(out.history[its + 1], -1.0);
            if (its == 0) EXPECT_EQ(norm2(out.x), 0.0);
            if (k.stop != Stop::interrupt && k.stop != Stop::runtime) continue;
            // Stopped by the limit at the same check, the same solver gives
            // the same x bit for bit.
            plixSparseConfig limited = c;
            limited.maxIterations = its;
            const Stopped<T> same = runOnce(*solver, A, b, limited, nullptr);
            EXPECT_EQ(same.flag, plixSparseMaxIterationsReached);
            EXPECT_EQ(same.result.iterations, its);
            EXPECT_EQ(same.x, out.x);
            EXPECT_EQ(same.result.absoluteResidual, out.result.absoluteResidual);
        }
    }
}

TEST(StopPaths, EveryMethodEndsAtTheCheckWhereATestHoldsDouble) { checkEveryStop<double>(); }
TEST(StopPaths, EveryMethodEndsAtTheCheckWhereATestHoldsComplexFloat) { checkEveryStop<C>(); }

// The flag of a run comes back from run, and solve throws it; a run that
// returns without a stop gives the unknown-error flag, and solve then throws
// nothing, also after a stopped run of the same solver.
class StopsWhenTold : public Iterative::Solver {
public:
    void validateOptions() override {}
    std::string name() const override { return "stops when told"; }
    PLIX_SOLVER_FORWARD
    bool told = false;

private:
    template <class T>
    void solveT(Platform&, Iterative::Preconditioner&, Matrix<T>&, const Vector<T>&, Vector<T>&) {
        if (told) endRun(plixSparseInterrupted);
    }
};

TEST(StopPaths, ARunWithoutAStopReportsTheUnknownError) {
    const Csr<double> A = shiftedGrid<double>(2, true);
    const std::vector<double> b = varied<double>(A.n);
    Iterative::HostPlatform platform(nullptr, nullptr);
    auto matrix = A.matrix();
    std::vector<double> x(A.n, 0.0);
    Iterative::HostVectorRef<double> xv(A.n, x.data(), 1), bv(A.n, b.data(), 1);
    Iterative::NoPreconditioner pc(nullptr);
    plixSparseResult result{};
    result.config = defaultConfig();
    StopsWhenTold solver;
    solver.bind(nullptr, &result);
    for (bool told : {true, false, true, false}) {
        SCOPED_TRACE(told);
        solver.told = told;
        EXPECT_EQ(solver.run(platform, pc, *matrix, bv, xv),
                  told ? plixSparseInterrupted : plixSparseUnknownIterationError);
        EXPECT_EQ(solver.stopped(), told);
        try {
            solver.solve(platform, pc, *matrix, bv, xv);
            EXPECT_FALSE(told) << "solve returned after a stop";
        } catch (plixSparseFlag f) {
            EXPECT_TRUE(told) << "solve threw without a stop";
            EXPECT_EQ(f, plixSparseInterrupted);
        }
    }
}

}  // namespace
