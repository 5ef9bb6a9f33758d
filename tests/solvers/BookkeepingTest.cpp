// Run bookkeeping shared by the methods: the ordered stopping test, the
// stagnation count, the best iterate, the residual history and the limits,
// first on the bookkeeping members alone, then through whole solves checked
// against residuals recomputed from A, x and b.
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "SolverFixtures.h"
#include "pc/Preconditioners.h"

namespace solvertest {
namespace {

using plixtest::ValueTypes;
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// ------------------------------------------------------------------ members
// A solver bound to a result record of its own, with a host x of four ones.
template <class T>
struct Bookkeeper {
    Iterative::Cg solver{nullptr};
    plixSparseResult result{};
    Iterative::HostVectorAlloc<T> x{4, 1};
    Iterative::HostVectorAlloc<T> d{4, 1};

    explicit Bookkeeper(const plixSparseConfig& c) {
        result.config = c;
        result.residualVector = c.residualVector;
        solver.bind(nullptr, &result);
        solver.stopwatch().restart();
        x.fill(T(1));
        d.fill(T(1));
    }
    // The flag of the stop checkStop takes, or -1 when the run goes on.
    int check() { return solver.checkStop<T>(x) ? int(solver.flag()) : -1; }
    // ||x|| = ||d|| = 2, so a step of modulus below eps stagnates.
    void step(T s) { solver.updateStagnation<T>(x, s, d); }
    void stagnate(int count) {
        for (int i = 0; i < count; ++i) step(T(0));
    }
};

// Every combination of the six criteria; the first that holds in the order
// relative, absolute, divergence, iterations, stagnation, runtime decides.
TEST(StopOrder, FirstHoldingCriterionDecidesInEveryCombination) {
    const int flagOf[6] = {plixSparseConvergedRelative, plixSparseConvergedAbsolute,
                           plixSparseDiverged,          plixSparseMaxIterationsReached,
                           plixSparseStagnated,         plixSparseMaxRuntimeExceeded};
    for (int holds = 0; holds < 64; ++holds) {
        auto on = [holds](int k) { return (holds >> k & 1) != 0; };
        SCOPED_TRACE(::testing::Message() << "criteria holding (bits) " << holds);
        plixSparseConfig c = defaultConfig();
        // each criterion at its boundary when it holds, just off it otherwise
        c.relativeTolerance = on(0) ? 1.0 : 0.5;
        c.absoluteTolerance = on(1) ? 1e-3 : 1e-4;
        c.divergenceTolerance = on(2) ? 1.0 : 2.0;
        c.maxIterations = on(3) ? 10 : 11;
        c.useStagnationCheck = 1;
        c.maxRuntime = on(5) ? 1e-6 : 0.0;
        Bookkeeper<double> k(c);
        k.result.initialResidual = 1e-3;
        k.result.absoluteResidual = 1e-3;
        k.result.relativeResidual = 1.0;
        k.result.iterations = 10;
        k.stagnate(on(4) ? 5 : 4);
        if (on(5)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        int expected = -1;
        for (int i = 0; i < 6 && expected < 0; ++i)
            if (on(i)) expected = flagOf[i];
        EXPECT_EQ(k.check(), expected);
    }
}

TEST(StopOrder, NanResidualNeitherConvergesNorDiverges) {
    for (int maxIterations : {10, 11}) {
        plixSparseConfig c = defaultConfig();
        c.relativeTolerance = 1.0;
        c.absoluteTolerance = 1e300;
        c.divergenceTolerance = 1.0;
        c.maxIterations = maxIterations;
        Bookkeeper<double> k(c);
        k.result.initialResidual = 1.0;
        k.result.absoluteResidual = nan;
        k.result.relativeResidual = nan;
        k.result.iterations = 10;
        EXPECT_EQ(k.check(), maxIterations == 10 ? plixSparseMaxIterationsReached : -1);
    }
}

TEST(StopOrder, RuntimeLimitZeroMeansNoLimit) {
    plixSparseConfig c = defaultConfig();
    c.maxRuntime = 0.0;
    Bookkeeper<double> k(c);
    k.result.relativeResidual = 1.0;
    k.result.absoluteResidual = 1.0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(k.check(), -1);
    k.result.config.maxRuntime = 1e-3;
    EXPECT_EQ(k.check(), plixSparseMaxRuntimeExceeded);
    k.result.config.maxRuntime = 1e6;
    EXPECT_EQ(k.check(), -1);
}

// ------------------------------------------------------------------ stagnation
template <class Case>
class Stagnation : public plixtest::OnEachPlatform<Case> {};
TYPED_TEST_SUITE(Stagnation, plixtest::OnEveryPlatform<ValueTypes>, plixtest::PlatformCaseNames);

// S a stagnating step, N one that is not; the stop comes after the fifth
// consecutive S, a single N starts the count again.
TYPED_TEST(Stagnation, FiveConsecutiveStepsStopAndOtherStepsReset) {
    using T = typename TypeParam::Value;
    struct Case {
        const char* steps;
        int stopsAfter;
    };
    const Case cases[] = {
        {"SSSSS", 5},    {"SSSS", 0},    {"SSSSNSSSS", 0}, {"SSSSNSSSSS", 10},
        {"NNNNNNNN", 0}, {"SSSSSSS", 5}, {"NSSSSS", 6},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.steps);
        plixSparseConfig c = defaultConfig();
        c.useStagnationCheck = 1;
        Bookkeeper<T> b(c);
        b.result.relativeResidual = 1.0;
        b.result.absoluteResidual = 1.0;
        int stoppedAfter = 0;
        for (int i = 0; k.steps[i] && stoppedAfter == 0; ++i) {
            b.step(k.steps[i] == 'S' ? T(0) : T(1));
            if (b.check() == plixSparseStagnated) stoppedAfter = i + 1;
        }
        EXPECT_EQ(stoppedAfter, k.stopsAfter);
    }
}

// A step counts when ||x|| eps > |step| ||d||, strictly, with eps of the
// value type and the modulus of a complex step.
TYPED_TEST(Stagnation, ThresholdIsTheMachineEpsilonOfTheType) {
    using T = typename TypeParam::Value;
    const double e = eps<T>();
    EXPECT_EQ(e, sizeof(Real<T>) == 4 ? 0x1p-23 : 0x1p-52);
    struct Case {
        double re, im;
        bool counts;
    };
    std::vector<Case> cases = {{0.5, 0, true}, {-0.5, 0, true}, {0.999, 0, true},
                               {1, 0, false},  {-1, 0, false},  {2, 0, false}};
    if (isComplex<T>()) {
        cases.push_back({0, 0.5, true});
        cases.push_back({0, -1, false});
        cases.push_back({0.75, 0.75, false});  // modulus 1.06 eps
        cases.push_back({0.5, 0.5, true});     // modulus 0.71 eps
    }
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.re << " + " << k.im << "i eps");
        plixSparseConfig c = defaultConfig();
        c.useStagnationCheck = 1;
        Bookkeeper<T> b(c);
        b.result.relativeResidual = 1.0;
        b.result.absoluteResidual = 1.0;
        const T s = fromComplex<T>({k.re * e, k.im * e});
        for (int i = 0; i < 5; ++i) b.step(s);
        EXPECT_EQ(b.check(), k.counts ? plixSparseStagnated : -1);
    }
}

TYPED_TEST(Stagnation, CheckOffNeverCounts) {
    using T = typename TypeParam::Value;
    plixSparseConfig c = defaultConfig();
    c.useStagnationCheck = 0;
    Bookkeeper<T> b(c);
    b.result.relativeResidual = 1.0;
    b.result.absoluteResidual = 1.0;
    b.stagnate(50);
    EXPECT_EQ(b.check(), -1);
}

// ------------------------------------------------------------------ best iterate
// x is filled with k at step k; stop restores the kept one.
TEST(BestIterate, SmallestResidualWinsTiesKeepTheEarlierAndNanNeverQualifies) {
    struct Case {
        std::vector<double> residuals;
        int best;
    };
    const Case cases[] = {
        {{5, 3, 3, 4}, 1}, {{5, 4, 3, 2}, 3}, {{1, 2, 3}, 0},        {{nan, 2, nan, 1.5}, 3},
        {{inf, 7, 7}, 1},  {{nan, nan}, -1},  {{inf, nan, inf}, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "best " << k.best);
        plixSparseConfig c = defaultConfig();
        c.useBestAnswer = 1;
        Bookkeeper<double> b(c);
        b.result.initialResidual = 10.0;
        for (size_t i = 0; i < k.residuals.size(); ++i) {
            b.result.iterations = int(i);
            b.x.fill(double(i));
            b.result.absoluteResidual = k.residuals[i];
            b.solver.trackBest<double>(b.x);
        }
        const int last = int(k.residuals.size()) - 1;
        b.result.relativeResidual = 123.0;
        b.solver.stop<double>(b.x, plixSparseMaxIterationsReached);
        EXPECT_TRUE(b.solver.stopped());
        EXPECT_EQ(b.solver.flag(), plixSparseMaxIterationsReached);
        if (k.best < 0) {
            // nothing kept: the record and x stay as they are
            EXPECT_EQ(b.result.iterations, last);
            EXPECT_EQ(b.result.relativeResidual, 123.0);
            EXPECT_EQ(b.x.data()[0], double(last));
        } else {
            EXPECT_EQ(b.result.iterations, k.best);
            EXPECT_EQ(b.result.absoluteResidual, k.residuals[k.best]);
            EXPECT_EQ(b.result.relativeResidual, k.residuals[k.best] / 10.0);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(b.x.data()[i], double(k.best));
        }
    }
}

// ------------------------------------------------------------------ whole solves
plixSparseConfig strict(int maxIterations) {
    plixSparseConfig c = defaultConfig();
    c.relativeTolerance = 1e-14;
    c.absoluteTolerance = 1e-300;
    c.maxIterations = maxIterations;
    c.useStagnationCheck = 0;
    return c;
}

// GMRES counts cycles: short ones keep it from converging in a few counts.
std::unique_ptr<Iterative::Solver> solverFor(Method m) {
    return makeSolver(m, m == Method::gmres ? 3 : -1);
}

template <class T>
struct Problems {
    Csr<T> spd, general;
    explicit Problems(int m)
        : spd(Csr<T>::fromEntries(m * m, poisson2d(m))),
          general(Csr<T>::fromEntries(m * m, convectionDiffusion2d(m, 25.0, 10.0))) {}
    const Csr<T>& forMethod(Method meth) const { return isHermitianOnly(meth) ? spd : general; }
};

const double sentinel = -777.25;
const int guard = 3;

// A history buffer of count entries with guard sentinels on either side.
struct History {
    std::vector<double> buffer;
    explicit History(int count) : buffer(count + 2 * guard, sentinel) {}
    double* entries() { return buffer.data() + guard; }
    double at(int k) const { return buffer[guard + k]; }
    int written() const {
        int n = 0;
        for (size_t i = guard; i + guard < buffer.size(); ++i) n += buffer[i] != sentinel;
        return n;
    }
    bool guardsIntact() const {
        for (int i = 0; i < guard; ++i)
            if (buffer[i] != sentinel || buffer[buffer.size() - 1 - i] != sentinel) return false;
        return true;
    }
};

// Entry k is the relative residual of the iterate after k counted iterations:
// each is checked against the residual of a run stopped at k, recomputed.
TEST(ResidualHistory, EntriesAreTheResidualsOfTheIterates) {
    const Problems<double> problems(8);
    const auto b = varied<double>(64);
    const int K = 6;
    for (Method meth : allMethods) {
        SCOPED_TRACE(methodName(meth));
        const auto& A = problems.forMethod(meth);
        History h(K + 1);
        plixSparseConfig c = strict(K);
        c.residualVector = h.entries();
        auto solver = solverFor(meth);
        const auto out = run<double>(*solver, A, b, c);
        ASSERT_EQ(out.flag, plixSparseMaxIterationsReached);
        EXPECT_EQ(out.result.iterations, K);
        EXPECT_TRUE(h.guardsIntact());
        EXPECT_EQ(h.written(), K + 1);
        EXPECT_EQ(h.at(0), 1.0);
        EXPECT_EQ(h.at(K), out.result.relativeResidual);
        for (int k = 1; k <= K; ++k) {
            auto again = solverFor(meth);
            const auto partial = run<double>(*again, A, b, strict(k));
            EXPECT_EQ(partial.flag, plixSparseMaxIterationsReached);
            EXPECT_EQ(partial.result.iterations, k);
            const double truth = trueRelativeResidual(A, partial.x, b);
            EXPECT_NEAR(h.at(k), truth, 1e-8 * truth) << "entry " << k;
        }
    }
}

template <class Case>
class HistoryBounds : public plixtest::OnEachPlatform<Case> {};
TYPED_TEST_SUITE(HistoryBounds, plixtest::OnEveryPlatform<ValueTypes>, plixtest::PlatformCaseNames);

// A converged run writes entries 0 to iterations; a limited run entries 0 to
// maxIterations, and with maxIterations 0 entry 0 alone.
TYPED_TEST(HistoryBounds, NothingIsWrittenPastTheLastIteration) {
    using T = typename TypeParam::Value;
    const Problems<T> problems(6);
    const auto b = varied<T>(36);
    const double tol = eps<T>() > 1e-10 ? 1e-5 : 1e-10;
    for (Method meth : allMethods) {
        for (int limit : {0, 2, 400}) {
            SCOPED_TRACE(::testing::Message() << methodName(meth) << " limit " << limit);
            History h(limit + 1);
            plixSparseConfig c = strict(limit);
            c.relativeTolerance = tol;
            c.residualVector = h.entries();
            auto solver = solverFor(meth);
            const auto out = run<T>(*solver, problems.forMethod(meth), b, c);
            EXPECT_EQ(out.flag,
                      limit == 400 ? plixSparseConvergedRelative : plixSparseMaxIterationsReached);
            const int it = out.result.iterations;
            EXPECT_EQ(it, limit == 400 ? it : limit);
            EXPECT_TRUE(h.guardsIntact());
            EXPECT_EQ(h.written(), it + 1);
            EXPECT_EQ(h.at(0), 1.0);
            EXPECT_EQ(h.at(it), out.result.relativeResidual);
            if (limit == 400) {
                EXPECT_LE(h.at(it), tol);
                EXPECT_LT(it, limit);
            }
        }
    }
}

// A claim of convergence that b - A x refuses: the run goes on from the true
// residual (CG, BiCG and BiCGSTAB start their directions again from it,
// MINRES its Lanczos process) and converges for real.
template <class T>
class RefusedClaim : public ::testing::Test {};
using DoubleTypes = ::testing::Types<double, Z>;
TYPED_TEST_SUITE(RefusedClaim, DoubleTypes);

TYPED_TEST(RefusedClaim, TheRunGoesOnFromTheTrueResidualAndConverges) {
    using T = TypeParam;
    const Csr<T> hermitian = shiftedGrid<T>(12, true), general = shiftedGrid<T>(12, false);
    const std::vector<T> rhs = varied<T>(hermitian.n);
    constexpr double kTolerance = 1e-10;
    for (Method method : allMethods) {
        SCOPED_TRACE(methodName(method));
        const Csr<T>& A = isHermitianOnly(method) ? hermitian : general;
        // the third product, a step's
        WrongOnce<T> matrix(A, 2);
        plixSparseConfig config = defaultConfig();
        config.relativeTolerance = kTolerance;
        config.maxIterations = 400;
        auto solver = makeSolver(method, method == Method::gmres ? 5 : -1);
        const auto out = solveOnHost<T>(*solver, matrix, rhs, config);
        EXPECT_EQ(out.flag, plixSparseConvergedRelative);
        EXPECT_LE(trueRelativeResidual(A, out.x, rhs), kTolerance);
    }
}

// MINRES's starting step changes x before its first counted pass. Here the
// Jacobi preconditioner is indefinite (the diagonal has a negative entry) and
// the third Lanczos vector's M^-1-weighted square is negative: the first
// counted pass breaks down, and the residual reported is that of the x
// handed back, not the initial one.
TEST(BreakdownReport, MinresAfterItsStartingStepReportsTheResidualOfX) {
    using T = double;
    const Csr<T> A = Csr<T>::fromEntries(4, {{{0, 0}, 2.0},
                                             {{0, 1}, 2.0},
                                             {{0, 2}, -1.0},
                                             {{1, 0}, 2.0},
                                             {{1, 1}, 1.0},
                                             {{2, 0}, -1.0},
                                             {{2, 2}, -1.0},
                                             {{2, 3}, 2.0},
                                             {{3, 2}, 2.0},
                                             {{3, 3}, 3.0}});
    const std::vector<T> b(4, 1.0);
    Iterative::Jacobi pc(nullptr);
    auto solver = makeSolver(Method::minres);
    const Outcome<T> out = run(*solver, A, b, defaultConfig(), {}, &pc);
    EXPECT_EQ(out.flag, plixSparseBrokenDown);
    EXPECT_EQ(out.result.iterations, 0);
    EXPECT_NE(out.x, std::vector<T>(4, 0.0)) << "the starting step changed x";
    EXPECT_NEAR(out.result.relativeResidual, trueRelativeResidual(A, out.x, b), 1e-12);
}

// ------------------------------------------------------------------ limits and order
template <class Case>
class IterationLimit : public plixtest::OnEachPlatform<Case> {};
TYPED_TEST_SUITE(IterationLimit, plixtest::OnEveryPlatform<ValueTypes>,
                 plixtest::PlatformCaseNames);

// maxIterations 0 ends every method at iteration 0 before any step: x is
// zeroed without an initial guess and kept with one.
TYPED_TEST(IterationLimit, ZeroIterationsLeaveXAtTheStart) {
    using T = typename TypeParam::Value;
    const Problems<T> problems(5);
    const auto b = varied<T>(25);
    std::vector<T> guess(25);
    for (int i = 0; i < 25; ++i) guess[i] = fromComplex<T>({0.5 - 0.1 * (i % 4), 0.2 * (i % 3)});
    const double tol = eps<T>() > 1e-10 ? 1e-6 : 1e-13;
    for (Method meth : allMethods) {
        for (int useGuess : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << methodName(meth) << " guess " << useGuess);
            const auto& A = problems.forMethod(meth);
            History h(1);
            plixSparseConfig c = strict(0);
            c.useInitialGuess = useGuess;
            c.residualVector = h.entries();
            auto solver = makeSolver(meth);
            const auto out = run<T>(*solver, A, b, c, guess);
            EXPECT_EQ(out.flag, plixSparseMaxIterationsReached);
            EXPECT_EQ(out.result.iterations, 0);
            EXPECT_TRUE(out.x == (useGuess ? guess : std::vector<T>(25, T(0))));
            const double r0 = useGuess ? trueRelativeResidual(A, guess, b) * norm2(b) : norm2(b);
            EXPECT_NEAR(out.result.initialResidual, r0, tol * r0);
            EXPECT_EQ(out.result.absoluteResidual, out.result.initialResidual);
            EXPECT_EQ(out.result.relativeResidual, 1.0);
            EXPECT_TRUE(h.guardsIntact());
            EXPECT_EQ(h.written(), 1);
            EXPECT_EQ(h.at(0), 1.0);
        }
    }
}

// At iteration 0 the relative residual is 1: the tolerances and limits below
// make several criteria hold at once, and the earlier one decides.
TEST(StopOrder, SeveralCriteriaAtTheFirstTestOfEveryMethod) {
    struct Case {
        double rtol, atol, div;
        int maxIterations;
        int flag;
    };
    const Case cases[] = {
        {1.0, 1e300, 1.0, 0, plixSparseConvergedRelative},
        {1e-6, 1e300, 1.0, 0, plixSparseConvergedAbsolute},
        {1e-6, 1e-300, 1.0, 0, plixSparseDiverged},
        {1e-6, 1e-300, 1e5, 0, plixSparseMaxIterationsReached},
    };
    const Problems<double> problems(5);
    const auto b = varied<double>(25);
    for (Method meth : allMethods) {
        for (const auto& k : cases) {
            SCOPED_TRACE(::testing::Message() << methodName(meth) << " flag " << k.flag);
            plixSparseConfig c = strict(k.maxIterations);
            c.relativeTolerance = k.rtol;
            c.absoluteTolerance = k.atol;
            c.divergenceTolerance = k.div;
            c.maxRuntime = 1e-9;
            c.useStagnationCheck = 1;
            auto solver = makeSolver(meth);
            const auto out = run<double>(*solver, problems.forMethod(meth), b, c, ones<double>(25));
            EXPECT_EQ(out.flag, k.flag);
            EXPECT_EQ(out.result.iterations, 0);
            EXPECT_TRUE(out.x == std::vector<double>(25, 0.0));
            EXPECT_NEAR(out.result.initialResidual, norm2(b), 1e-14 * norm2(b));
        }
    }
}

// A run that converges exactly at the iteration limit reports convergence;
// one iteration less reports the limit, with a residual that is truly above
// the tolerance.
TEST(StopOrder, ConvergenceAtTheIterationLimitIsConvergence) {
    const Problems<double> problems(7);
    const auto b = varied<double>(49);
    for (Method meth : allMethods) {
        SCOPED_TRACE(methodName(meth));
        const auto& A = problems.forMethod(meth);
        plixSparseConfig c = strict(1000);
        c.relativeTolerance = 1e-8;
        auto solver = solverFor(meth);
        const auto free = run<double>(*solver, A, b, c);
        ASSERT_EQ(free.flag, plixSparseConvergedRelative);
        const int k = free.result.iterations;
        ASSERT_GT(k, 1);
        c.maxIterations = k;
        const auto atLimit = run<double>(*solver, A, b, c);
        EXPECT_EQ(atLimit.flag, plixSparseConvergedRelative);
        EXPECT_EQ(atLimit.result.iterations, k);
        EXPECT_LE(trueRelativeResidual(A, atLimit.x, b), 1.01e-8);
        c.maxIterations = k - 1;
        const auto before = run<double>(*solver, A, b, c);
        EXPECT_EQ(before.flag, plixSparseMaxIterationsReached);
        EXPECT_EQ(before.result.iterations, k - 1);
        EXPECT_GT(trueRelativeResidual(A, before.x, b), 0.99e-8);
    }
}

// ------------------------------------------------------------------ divergence
// 1-D Poisson with b = 1: the first CG step is x = 50 (r^T r = 100,
// r^T A r = 2) and leaves r = 1 - 50 (e_1 + e_n), of norm 70 against ||b|| = 10.
TEST(Divergence, GrowingResidualStopsWithFlagTwo) {
    const int n = 100;
    const auto A = Csr<double>::fromEntries(n, poisson1d(n));
    const auto b = ones<double>(n);
    const Method growing[] = {Method::cg, Method::bicg, Method::bicgExplicit, Method::bicgstab,
                              Method::bicgstabl};
    for (Method meth : growing) {
        SCOPED_TRACE(methodName(meth));
        plixSparseConfig c = strict(1000);
        c.divergenceTolerance = 2.5;
        auto solver = makeSolver(meth);
        const auto out = run<double>(*solver, A, b, c);
        EXPECT_EQ(out.flag, plixSparseDiverged);
        EXPECT_EQ(out.result.iterations, 1);
        const double truth = trueRelativeResidual(A, out.x, b);
        EXPECT_GE(truth, 2.5);
        EXPECT_NEAR(out.result.relativeResidual, truth, 1e-10 * truth);
        if (meth == Method::cg || meth == Method::bicg || meth == Method::bicgExplicit) {
            EXPECT_TRUE(out.x == std::vector<double>(n, 50.0));
            EXPECT_NEAR(out.result.relativeResidual, 7.0, 1e-12);
        }
    }
    // the minimal-residual methods never grow the residual of an SPD system
    for (Method meth : {Method::gmres, Method::minres}) {
        SCOPED_TRACE(methodName(meth));
        History h(31);
        plixSparseConfig c = strict(30);
        c.divergenceTolerance = 1.0 + 1e-9;
        c.residualVector = h.entries();
        auto solver = makeSolver(meth, meth == Method::gmres ? 3 : -1);
        const auto out = run<double>(*solver, A, b, c);
        EXPECT_EQ(out.flag, plixSparseMaxIterationsReached);
        for (int k = 0; k <= 30; ++k) EXPECT_LE(h.at(k), 1.0 + 1e-9) << k;
        EXPECT_LT(trueRelativeResidual(A, out.x, b), 1.0);
    }
}

// ------------------------------------------------------------------ runtime
// M^-1 = I, counting its applies and, of those, the ones that begin more than
// `limit` seconds after the first: the solve's stopwatch, restarted before
// the first apply, has passed the limit by then (the slack covers its
// microsecond ticks), so a run that stops at its next check makes those the
// applies of one iteration at most, however slowly the machine runs it.
class LimitWatcher : public Iterative::Preconditioner {
public:
    explicit LimitWatcher(double limit) : limit_(limit) {}
    std::string name() const override { return "limit watcher"; }
    void validateOptions() override {}
    PLIX_PRECONDITIONER_FORWARD
    long applies = 0;
    long late = 0;

private:
    template <class T>
    void setupT(Iterative::Context&, Iterative::Platform&, Iterative::Matrix<T>&) {}
    template <class T>
    void applyT(Iterative::Operation, const Iterative::Vector<T>& in, Iterative::Vector<T>& out) {
        const auto now = std::chrono::steady_clock::now();
        if (applies++ == 0) first_ = now;
        else if (std::chrono::duration<double>(now - first_).count() > limit_ + 1e-4) ++late;
        out.copy(in);
    }
    double limit_;
    std::chrono::steady_clock::time_point first_;
};

// With unreachable tolerances on a slowly converging system only the runtime
// limit ends these runs (a 0.2 s limit still ends each of them); n stays below
// the sizes at which the kernels go parallel, so a busy machine slows them
// down no more than any other program.
TEST(RuntimeLimit, EndsEveryMethodSoonAfterTheLimit) {
    const int n = 2000;
    const auto A = Csr<double>::fromEntries(n, poisson1d(n));
    const auto b = varied<double>(n);
    for (double limit : {1e-6, 0.01}) {
        for (Method meth : allMethods) {
            SCOPED_TRACE(::testing::Message() << methodName(meth) << " limit " << limit);
            plixSparseConfig c = strict(100000000);
            c.relativeTolerance = 1e-300;
            c.divergenceTolerance = 1e300;
            c.maxRuntime = limit;
            auto solver = makeSolver(meth);
            LimitWatcher watcher(limit);
            const auto start = std::chrono::steady_clock::now();
            const auto out = run<double>(*solver, A, b, c, {}, &watcher);
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_EQ(out.flag, plixSparseMaxRuntimeExceeded);
            EXPECT_GE(wall, limit - 1e-4);  // the stopwatch's ticks
            // Past the limit, no more than the applies of two average iterations.
            const long iterations = std::max(out.result.iterations, 1);
            const long perIteration = (watcher.applies + iterations - 1) / iterations;
            EXPECT_LE(watcher.late, 2 * perIteration)
                << watcher.applies << " applies in " << out.result.iterations << " iterations";
            // the clock ticks in microseconds: by the end of the first
            // iteration a limit of one has passed
            if (limit < 1e-3) {
                EXPECT_LE(out.result.iterations, 1);
            }
            EXPECT_GT(out.result.relativeResidual, 1e-300);
        }
    }
}

// ------------------------------------------------------------------ stagnation
// x0 = 1e20 solves the 1-D Poisson system up to the interior entries s of b:
// every correction is far below the rounding of x, so x never changes while
// the recurrence residual falls.
struct StagnatingSystem {
    static const int n = 50;
    Csr<double> A = Csr<double>::fromEntries(n, poisson1d(n));
    std::vector<double> x0 = std::vector<double>(n, 1e20);
    std::vector<double> b;
    StagnatingSystem() : b(n) {
        for (int i = 0; i < n; ++i)
            b[i] = (i == 0 || i == n - 1) ? 1e20 : 1.0 + 0.5 * std::sin(1.3 * i);
    }
    plixSparseConfig config(int check, int maxIterations = 30) const {
        plixSparseConfig c = defaultConfig();
        c.useInitialGuess = 1;
        c.useStagnationCheck = check;
        c.maxIterations = maxIterations;
        return c;
    }
};

TEST(StagnationRun, MethodsThatTestStepsStopWithFlagFive) {
    const StagnatingSystem s;
    struct Case {
        Method method;
        int iterations;
    };
    // one tested step per iteration, BiCGSTAB two
    const Case cases[] = {{Method::cg, 5},
                          {Method::bicg, 5},
                          {Method::bicgExplicit, 5},
                          {Method::minres, 5},
                          {Method::bicgstab, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(methodName(k.method));
        auto solver = makeSolver(k.method);
        const auto out = run<double>(*solver, s.A, s.b, s.config(1), s.x0);
        EXPECT_EQ(out.flag, plixSparseStagnated);
        EXPECT_EQ(out.result.iterations, k.iterations);
        EXPECT_TRUE(out.x == s.x0);
        // the iteration limit comes first when both hold
        const auto limited = run<double>(*solver, s.A, s.b, s.config(1, k.iterations), s.x0);
        EXPECT_EQ(limited.flag, plixSparseMaxIterationsReached);
        EXPECT_EQ(limited.result.iterations, k.iterations);
    }
    for (Method meth : allMethods) {
        SCOPED_TRACE(::testing::Message() << methodName(meth) << " check off");
        auto solver = makeSolver(meth);
        const auto out = run<double>(*solver, s.A, s.b, s.config(0), s.x0);
        EXPECT_NE(out.flag, plixSparseStagnated);
    }
}

TEST(StagnationRun, GmresAndBicgstablNeverReportIt) {
    const StagnatingSystem s;
    for (Method meth : {Method::gmres, Method::bicgstabl}) {
        SCOPED_TRACE(methodName(meth));
        auto solver = makeSolver(meth);
        const auto out = run<double>(*solver, s.A, s.b, s.config(1), s.x0);
        EXPECT_NE(out.flag, plixSparseStagnated);
    }
    // GMRES recomputes b - A x each cycle, so its unchanged x is reported as such
    auto gmres = makeSolver(Method::gmres);
    const auto out = run<double>(*gmres, s.A, s.b, s.config(1), s.x0);
    EXPECT_EQ(out.flag, plixSparseMaxIterationsReached);
    EXPECT_EQ(out.result.iterations, 30);
    EXPECT_NEAR(out.result.relativeResidual, 1.0, 1e-12);
}

// A second run of the same solver starts its count at 0.
TEST(StagnationRun, NextRunStartsWithAFreshCount) {
    const StagnatingSystem s;
    const auto A = Csr<double>::fromEntries(20, poisson1d(20));
    const auto b = varied<double>(20);
    for (Method meth : {Method::cg, Method::bicg, Method::bicgstab, Method::minres}) {
        SCOPED_TRACE(methodName(meth));
        auto solver = makeSolver(meth);
        ASSERT_EQ(run<double>(*solver, s.A, s.b, s.config(1), s.x0).flag, plixSparseStagnated);
        plixSparseConfig c = defaultConfig();
        const auto out = run<double>(*solver, A, b, c);
        EXPECT_EQ(out.flag, plixSparseConvergedRelative);
        EXPECT_GT(out.result.iterations, 0);
        EXPECT_LE(trueRelativeResidual(A, out.x, b), 1.01e-6);
    }
}

// ------------------------------------------------------------------ best answer
// The same first CG step: with the best answer on, the limit of one
// iteration returns x0 = 0, its iteration and residual; the history keeps both.
TEST(BestAnswer, CgReturnsTheStartWhenTheFirstStepGrowsTheResidual) {
    const int n = 100;
    const auto A = Csr<double>::fromEntries(n, poisson1d(n));
    const auto b = ones<double>(n);
    for (int best : {0, 1}) {
        SCOPED_TRACE(best);
        History h(2);
        plixSparseConfig c = strict(1);
        c.useBestAnswer = best;
        c.residualVector = h.entries();
        Iterative::Cg cg(nullptr);
        const auto out = run<double>(cg, A, b, c);
        EXPECT_EQ(out.flag, plixSparseMaxIterationsReached);
        EXPECT_EQ(out.result.iterations, best ? 0 : 1);
        EXPECT_TRUE(out.x == std::vector<double>(n, best ? 0.0 : 50.0));
        EXPECT_NEAR(out.result.absoluteResidual, best ? 10.0 : 70.0, 1e-12);
        EXPECT_NEAR(out.result.relativeResidual, best ? 1.0 : 7.0, 1e-14);
        EXPECT_EQ(h.at(0), 1.0);
        EXPECT_NEAR(h.at(1), 7.0, 1e-14);
        EXPECT_TRUE(h.guardsIntact());
    }
}

// For every method: the iterate with the smallest recomputed residual among
// the runs stopped at 0..K is the one a best-answer run stopped at K returns.
TEST(BestAnswer, RestoresTheIterateWithTheSmallestResidual) {
    const int K = 6;
    const auto spd = Csr<double>::fromEntries(100, poisson1d(100));
    const auto general = Csr<double>::fromEntries(100, convectionDiffusion2d(10, 25.0, 10.0));
    for (Method meth : allMethods) {
        SCOPED_TRACE(methodName(meth));
        const auto& A = isHermitianOnly(meth) ? spd : general;
        const auto b = isHermitianOnly(meth) ? ones<double>(100) : varied<double>(100);
        std::vector<std::vector<double>> iterates = {std::vector<double>(100, 0.0)};
        std::vector<double> residuals = {1.0};
        for (int k = 1; k <= K; ++k) {
            auto solver = solverFor(meth);
            const auto out = run<double>(*solver, A, b, strict(k));
            ASSERT_EQ(out.flag, plixSparseMaxIterationsReached);
            iterates.push_back(out.x);
            residuals.push_back(trueRelativeResidual(A, out.x, b));
        }
        int best = 0;
        for (int k = 1; k <= K; ++k)
            if (residuals[k] < residuals[best]) best = k;
        for (int k = 0; k <= K; ++k)
            if (k != best) {
                ASSERT_GT(residuals[k], 1.001 * residuals[best]) << "no clear best";
            }

        plixSparseConfig c = strict(K);
        c.useBestAnswer = 1;
        auto solver = solverFor(meth);
        const auto out = run<double>(*solver, A, b, c);
        EXPECT_EQ(out.flag, plixSparseMaxIterationsReached);
        EXPECT_EQ(out.result.iterations, best);
        EXPECT_LE(relativeError(out.x, iterates[best]), 1e-13);
        EXPECT_NEAR(out.result.relativeResidual, residuals[best], 1e-8 * residuals[best]);
        EXPECT_NEAR(out.result.absoluteResidual, residuals[best] * norm2(b),
                    1e-8 * residuals[best] * norm2(b));
    }
}

// 1-D Poisson shifted by 0.02 has one negative eigenvalue: CG meets
// p^T A p <= 0 after its residual has grown, and the breakdown returns the
// best iterate, here the start.
TEST(BestAnswer, BreakdownReturnsTheBestIterateToo) {
    const int n = 30;
    const auto A = Csr<double>::fromEntries(n, poisson1d(n, 0.02));
    const auto b = varied<double>(n);
    plixSparseConfig c = strict(1000);
    Iterative::Cg cg(nullptr);
    const auto plain = run<double>(cg, A, b, c);
    ASSERT_EQ(plain.flag, plixSparseBrokenDown);
    const int k = plain.result.iterations;
    ASSERT_GE(k, 2);
    // every iterate before the breakdown has a larger residual than x0 = 0
    for (int j = 1; j <= k; ++j) {
        const auto partial = run<double>(cg, A, b, strict(j));
        EXPECT_GT(trueRelativeResidual(A, partial.x, b), 1.5) << j;
    }
    c.useBestAnswer = 1;
    const auto best = run<double>(cg, A, b, c, ones<double>(n));
    EXPECT_EQ(best.flag, plixSparseBrokenDown);
    EXPECT_EQ(best.result.iterations, 0);
    EXPECT_TRUE(best.x == std::vector<double>(n, 0.0));
    EXPECT_EQ(best.result.relativeResidual, 1.0);
    EXPECT_NEAR(best.result.absoluteResidual, norm2(b), 1e-14 * norm2(b));
}

// A run keeps only iterates of its own: after a run of order 100 that kept
// several, a run of order 37 whose residual is NaN keeps none and leaves x
// as its start.
TEST(BestAnswer, IteratesOfAnEarlierRunAreNeverRestored) {
    const auto first = Csr<double>::fromEntries(100, poisson1d(100));
    const auto second = Csr<double>::fromEntries(37, poisson1d(37));
    std::vector<double> poisoned = varied<double>(37);
    poisoned[5] = nan;
    for (Method meth : allMethods) {
        SCOPED_TRACE(methodName(meth));
        auto solver = makeSolver(meth);
        plixSparseConfig c = defaultConfig();
        c.useBestAnswer = 1;
        c.maxIterations = 5;
        ASSERT_EQ(run<double>(*solver, first, varied<double>(100), c).flag,
                  plixSparseMaxIterationsReached);
        c.maxIterations = 0;
        const auto out = run<double>(*solver, second, poisoned, c, ones<double>(37));
        EXPECT_EQ(out.flag, plixSparseMaxIterationsReached);
        EXPECT_EQ(out.result.iterations, 0);
        EXPECT_TRUE(out.x == std::vector<double>(37, 0.0));
        EXPECT_TRUE(std::isnan(out.result.absoluteResidual));
    }
}

// ------------------------------------------------------------------ zero b
template <class Case>
class ZeroRightHandSide : public plixtest::OnEachPlatform<Case> {};
TYPED_TEST_SUITE(ZeroRightHandSide, plixtest::OnEveryPlatform<ValueTypes>,
                 plixtest::PlatformCaseNames);

// b = 0 without a guess: x := 0 and the run ends at iteration 0 with flag 0
// and zero residuals; a guess that solves the system exactly ends the same way
// and is kept.
TYPED_TEST(ZeroRightHandSide, EndsAtIterationZeroWithXZero) {
    using T = typename TypeParam::Value;
    const int n = 20;
    const auto A = Csr<T>::fromEntries(n, poisson1d(n));
    const std::vector<T> zero(n, T(0));
    // A 1 = e_1 + e_n exactly
    std::vector<T> exact(n, T(0));
    exact[0] = exact[n - 1] = T(1);
    for (Method meth : allMethods) {
        for (int best : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << methodName(meth) << " best " << best);
            History h(1001);
            plixSparseConfig c = defaultConfig();
            c.useBestAnswer = best;
            c.residualVector = h.entries();
            auto solver = makeSolver(meth);
            const auto out = run<T>(*solver, A, zero, c, ones<T>(n));
            EXPECT_EQ(out.flag, plixSparseConvergedRelative);
            EXPECT_EQ(out.result.iterations, 0);
            EXPECT_TRUE(out.x == zero);
            EXPECT_EQ(out.result.initialResidual, 0.0);
            EXPECT_EQ(out.result.absoluteResidual, 0.0);
            EXPECT_EQ(out.result.relativeResidual, 0.0);
            EXPECT_EQ(h.written(), 1);
            EXPECT_EQ(h.at(0), 0.0);

            c.useInitialGuess = 1;
            const auto solved = run<T>(*solver, A, exact, c, ones<T>(n));
            EXPECT_EQ(solved.flag, plixSparseConvergedRelative);
            EXPECT_EQ(solved.result.iterations, 0);
            EXPECT_TRUE(solved.x == ones<T>(n));
            EXPECT_EQ(solved.result.initialResidual, 0.0);
        }
    }
}

}  // namespace
}  // namespace solvertest
