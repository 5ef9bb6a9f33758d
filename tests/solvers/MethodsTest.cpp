// Convergence properties of the methods against independent truths: known
// solutions, residuals recomputed from A, x and b, Krylov exhaustion, and the
// identities between methods.
#include "SolverFixtures.h"
#include "solvers/Scalars.h"

namespace solvertest {
namespace {

plixSparseConfig tight(double rel) {
    plixSparseConfig c = defaultConfig();
    c.relativeTolerance = rel;
    c.absoluteTolerance = 1e-300;
    c.maxIterations = 2000;
    return c;
}

template <class T>
double tolerance() {
    return eps<T>() > 1e-10 ? 1e-5 : 1e-10;
}

// ------------------------------------------------------------------ MINRES
template <class Case>
class Indefinite : public plixtest::OnEachPlatform<Case> {};
using plixtest::ValueTypes;
TYPED_TEST_SUITE(Indefinite, plixtest::OnEveryPlatform<ValueTypes>, plixtest::PlatformCaseNames);

// T - 3I has eigenvalues in (-3, 1) and 1^T (T - 3I) 1 < 0: CG meets
// p^H A p < 0 in its first pass, MINRES converges.
TYPED_TEST(Indefinite, MinresSolvesWhereCgBreaksDown) {
    using T = typename TypeParam::Value;
    const int n = 60;
    const auto A = Csr<T>::fromEntries(n, poisson1d(n, 3.0));
    const auto b = ones<T>(n);
    Iterative::Cg cg(nullptr);
    const auto failed = run<T>(cg, A, b, tight(tolerance<T>()));
    EXPECT_EQ(failed.flag, plixSparseBrokenDown);
    EXPECT_EQ(failed.result.iterations, 0);

    Iterative::Minres minres(nullptr);
    const auto out = run<T>(minres, A, b, tight(tolerance<T>()));
    EXPECT_EQ(out.flag, plixSparseConvergedRelative);
    EXPECT_LE(trueRelativeResidual(A, out.x, b), 10 * tolerance<T>());
}

template <class Case>
class Hermitian : public plixtest::OnEachPlatform<Case> {};
using ComplexTypes = ::testing::Types<C, Z>;
TYPED_TEST_SUITE(Hermitian, plixtest::OnEveryPlatform<ComplexTypes>, plixtest::PlatformCaseNames);

TYPED_TEST(Hermitian, MinresSolvesDefiniteAndIndefiniteSystems) {
    using T = typename TypeParam::Value;
    const int n = 80;
    // diagonal 3 dominates: positive definite; diagonal 0.3: indefinite
    for (double d : {3.0, 0.3}) {
        SCOPED_TRACE(d);
        const auto A = Csr<T>::fromEntries(n, hermitianTridiagonal(n, d, {-1.0, 0.5}));
        const auto b = varied<T>(n);
        Iterative::Minres minres(nullptr);
        const auto out = run<T>(minres, A, b, tight(tolerance<T>()));
        EXPECT_EQ(out.flag, plixSparseConvergedRelative);
        EXPECT_LE(trueRelativeResidual(A, out.x, b), 10 * tolerance<T>());
        EXPECT_LT(out.result.iterations, n);
    }
}

// ------------------------------------------------------------------ GMRES
template <class Case>
class Exhaustion : public plixtest::OnEachPlatform<Case> {};
using DoubleTypes = ::testing::Types<double, Z>;
TYPED_TEST_SUITE(Exhaustion, plixtest::OnEveryPlatform<DoubleTypes>, plixtest::PlatformCaseNames);

// With restart >= n the Krylov space is the whole space after n steps: one
// cycle solves the system (for Z only if the basis stays orthogonal).
TYPED_TEST(Exhaustion, GmresWithFullRestartConvergesInOneCycle) {
    using T = typename TypeParam::Value;
    const int n = 30;
    const auto A = Csr<T>::fromEntries(n, complexTridiagonal(n));
    const auto b = varied<T>(n);
    for (int restart : {n, n + 7, 1000}) {
        SCOPED_TRACE(restart);
        Iterative::Gmres gmres(nullptr);
        plixSparseGmresOptions o{restart};
        Iterative::Gmres full(&o);
        const auto out = run<T>(full, A, b, tight(1e-11));
        EXPECT_EQ(out.flag, plixSparseConvergedRelative);
        EXPECT_EQ(out.result.iterations, 1);
        EXPECT_LE(trueRelativeResidual(A, out.x, b), 1e-10);
    }
}

// A preconditioner that shrinks the residual by 1000 must not make GMRES look
// converged: the reported residual is the true one.
TYPED_TEST(Exhaustion, GmresReportsTheTrueResidualUnderPreconditioning) {
    using T = typename TypeParam::Value;
    const int m = 12;
    const auto A = Csr<T>::fromEntries(m * m, convectionDiffusion2d(m, 20.0, -10.0));
    const auto b = ones<T>(m * m);
    plixSparseGmresOptions o{5};
    Iterative::Gmres gmres(&o);
    ScaledIdentity shrink(1e-3);
    plixSparseConfig c = tight(1e-6);
    for (int cycles : {1, 3}) {
        c.maxIterations = cycles;
        const auto out = run<T>(gmres, A, b, c, {}, &shrink);
        EXPECT_EQ(out.flag, plixSparseMaxIterationsReached);
        const double truth = trueRelativeResidual(A, out.x, b);
        EXPECT_NEAR(out.result.relativeResidual, truth, 1e-8 * truth + 1e-14);
    }
    c.maxIterations = 2000;
    const auto out = run<T>(gmres, A, b, c, {}, &shrink);
    EXPECT_EQ(out.flag, plixSparseConvergedRelative);
    EXPECT_LE(trueRelativeResidual(A, out.x, b), 1.01e-6);
}

// ------------------------------------------------------------------ identities
template <class Case>
class Identities : public plixtest::OnEachPlatform<Case> {};
TYPED_TEST_SUITE(Identities, plixtest::OnEveryPlatform<DoubleTypes>, plixtest::PlatformCaseNames);

TYPED_TEST(Identities, BicgEqualsCgOnHermitianPositiveDefiniteSystems) {
    using T = typename TypeParam::Value;
    const int n = 100;
    const auto A = Csr<T>::fromEntries(n, hermitianTridiagonal(n, 2.5, {-1.0, 0.4}));
    const auto b = varied<T>(n);
    Iterative::Cg cg(nullptr);
    Iterative::Bicg bicg(nullptr);
    const auto a = run<T>(cg, A, b, tight(1e-10));
    const auto c = run<T>(bicg, A, b, tight(1e-10));
    EXPECT_EQ(a.flag, plixSparseConvergedRelative);
    EXPECT_EQ(c.flag, a.flag);
    EXPECT_EQ(c.result.iterations, a.result.iterations);
    EXPECT_LE(relativeError(c.x, a.x), 1e-10);
}

TYPED_TEST(Identities, BicgExplicitAndImplicitTransposeAgree) {
    using T = typename TypeParam::Value;
    const int n = 60;
    const auto A = Csr<T>::fromEntries(n, complexTridiagonal(n));
    const auto b = varied<T>(n);
    auto implicit = makeSolver(Method::bicg);
    auto explicitT = makeSolver(Method::bicgExplicit);
    const auto a = run<T>(*implicit, A, b, tight(1e-10));
    const auto c = run<T>(*explicitT, A, b, tight(1e-10));
    EXPECT_EQ(a.flag, plixSparseConvergedRelative);
    EXPECT_EQ(c.flag, a.flag);
    EXPECT_EQ(c.result.iterations, a.result.iterations);
    EXPECT_LE(relativeError(c.x, a.x), 1e-11);
    EXPECT_LE(trueRelativeResidual(A, a.x, b), 1e-9);
}

TYPED_TEST(Identities, BicgstabOfOrderOneMatchesBicgstab) {
    using T = typename TypeParam::Value;
    const int m = 15;
    const auto A = Csr<T>::fromEntries(m * m, convectionDiffusion2d(m, 30.0, 15.0));
    const auto b = varied<T>(m * m);
    auto one = makeSolver(Method::bicgstabl, 1);
    auto plain = makeSolver(Method::bicgstab);
    const auto a = run<T>(*plain, A, b, tight(1e-10));
    const auto c = run<T>(*one, A, b, tight(1e-10));
    EXPECT_EQ(a.flag, plixSparseConvergedRelative);
    EXPECT_EQ(c.flag, a.flag);
    EXPECT_NEAR(c.result.iterations, a.result.iterations, 1);
    EXPECT_LE(relativeError(c.x, a.x), 1e-8);
}

// ------------------------------------------------------------------ honesty
template <class Case>
class Honesty : public plixtest::OnEachPlatform<Case> {};
TYPED_TEST_SUITE(Honesty, plixtest::OnEveryPlatform<ValueTypes>, plixtest::PlatformCaseNames);

// At every kind of stop the reported relative residual agrees with the one
// recomputed from A, x and b, with and without a preconditioner.
TYPED_TEST(Honesty, ReportedResidualMatchesRecomputedResidual) {
    using T = typename TypeParam::Value;
    const int m = 10;
    const auto spd = Csr<T>::fromEntries(m * m, poisson2d(m));
    const auto general = Csr<T>::fromEntries(m * m, convectionDiffusion2d(m, 25.0, 10.0));
    const auto b = varied<T>(m * m);
    const double tol = tolerance<T>();
    // float: the recurrence residuals drift from the true ones by a few
    // rounding errors of the operator, which the floor covers
    const double floor = 200 * eps<T>();
    ScaledIdentity precond(0.25);
    for (Method meth : allMethods) {
        const auto& A = isHermitianOnly(meth) ? spd : general;
        for (int limit : {3, 2000}) {
            for (bool withPc : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << methodName(meth) << " limit=" << limit << " pc=" << withPc);
                plixSparseConfig c = tight(tol);
                c.maxIterations = limit;
                // GMRES counts cycles: short ones keep it from converging in three
                auto solver = makeSolver(meth, meth == Method::gmres ? 3 : -1);
                const auto out = run<T>(*solver, A, b, c, {}, withPc ? &precond : nullptr);
                EXPECT_EQ(out.flag, limit == 3 ? plixSparseMaxIterationsReached
                                               : plixSparseConvergedRelative);
                const double truth = trueRelativeResidual(A, out.x, b);
                const double reported = out.result.relativeResidual;
                EXPECT_LE(truth, 10 * std::max(reported, floor));
                EXPECT_LE(reported, 10 * std::max(truth, floor));
                EXPECT_NEAR(out.result.initialResidual, norm2(b), 1e-6 * norm2(b));
            }
        }
    }
}

// ------------------------------------------------------------------ scaling
template <class Case>
class Scaling : public plixtest::OnEachPlatform<Case> {};
TYPED_TEST_SUITE(Scaling, plixtest::OnEveryPlatform<ValueTypes>, plixtest::PlatformCaseNames);

// Solving with s b gives the same flag and count and s x, down to right-hand
// sides whose norm is far below 2^-52 (powers of two keep the arithmetic exact).
TYPED_TEST(Scaling, ScaledRightHandSideGivesScaledSolution) {
    using T = typename TypeParam::Value;
    const int m = 8;
    const auto spd = Csr<T>::fromEntries(m * m, poisson2d(m));
    const auto general = Csr<T>::fromEntries(m * m, convectionDiffusion2d(m, 25.0, 10.0));
    const auto b = varied<T>(m * m);
    // single precision: the squares inside the dot products must stay normal
    const std::vector<int> exponents =
        eps<T>() > 1e-10 ? std::vector<int>{-36, -20, 0, 26} : std::vector<int>{-66, -33, 0, 26};
    for (Method meth : allMethods) {
        const auto& A = isHermitianOnly(meth) ? spd : general;
        plixSparseConfig c = tight(tolerance<T>());
        auto solver = makeSolver(meth);
        const auto reference = run<T>(*solver, A, b, c);
        ASSERT_EQ(reference.flag, plixSparseConvergedRelative) << methodName(meth);
        for (int e : exponents) {
            SCOPED_TRACE(::testing::Message() << methodName(meth) << " s=2^" << e);
            const double s = std::ldexp(1.0, e);
            const auto out = run<T>(*solver, A, scaled(b, s), c);
            EXPECT_EQ(out.flag, reference.flag);
            EXPECT_EQ(out.result.iterations, reference.result.iterations);
            EXPECT_LE(relativeError(out.x, scaled(reference.x, s)), 100 * eps<T>());
        }
    }
}

// A right-hand side of norm 1e-20 is a system like any other, not one that
// has converged before the first iteration.
TEST(SmallRightHandSide, IsSolvedNotDeclaredConverged) {
    const int n = 50;
    const auto A = Csr<double>::fromEntries(n, poisson1d(n));
    const auto b = scaled(ones<double>(n), 1e-20);
    for (Method meth : allMethods) {
        SCOPED_TRACE(methodName(meth));
        auto solver = makeSolver(meth);
        const auto out = run<double>(*solver, A, b, tight(1e-8));
        EXPECT_EQ(out.flag, plixSparseConvergedRelative);
        EXPECT_GT(out.result.iterations, 0);
        EXPECT_LE(trueRelativeResidual(A, out.x, b), 1e-7);
    }
}

// ------------------------------------------------------------------ division
// a conj(c) / |c|^2 loses |c|^2 to underflow (and overflow) in single precision.
TEST(ComplexDivision, ScaledDivisionSurvivesWherePlainFormFails) {
    struct Case {
        C a, c, quotient;
    };
    const Case cases[] = {
        {C(1e-25f, 0), C(1e-25f, 1e-25f), C(0.5f, -0.5f)},
        {C(3e-30f, 1e-30f), C(0, 1e-30f), C(1.0f, -3.0f)},
        {C(1e25f, 0), C(1e25f, -1e25f), C(0.5f, 0.5f)},
    };
    for (const auto& k : cases) {
        const float mod2 = k.c.real() * k.c.real() + k.c.imag() * k.c.imag();
        const C plain = k.a * std::conj(k.c) / mod2;
        EXPECT_FALSE(std::abs(plain - k.quotient) < 1e-5f * std::abs(k.quotient));
        const C q = Iterative::scalar::divide(k.a, k.c);
        EXPECT_NEAR(q.real(), k.quotient.real(), 1e-6f * std::abs(k.quotient));
        EXPECT_NEAR(q.imag(), k.quotient.imag(), 1e-6f * std::abs(k.quotient));
    }
}

// With b of norm 1e-12 the first quotients have divisors near 1e-24, whose
// squared modulus underflows in single precision.
TEST(ComplexDivision, TinySinglePrecisionComplexSystemsDoNotBreakDown) {
    const int n = 16;
    const auto A = Csr<C>::fromEntries(n, hermitianTridiagonal(n, 3.0, {-1.0, 0.5}));
    const auto b = scaled(varied<C>(n), 1e-12 / 4);
    for (Method meth : allMethods) {
        SCOPED_TRACE(methodName(meth));
        auto solver = makeSolver(meth);
        const auto out = run<C>(*solver, A, b, tight(1e-5));
        EXPECT_EQ(out.flag, plixSparseConvergedRelative);
        EXPECT_LE(trueRelativeResidual(A, out.x, b), 1e-4);
    }
}

}  // namespace
}  // namespace solvertest
