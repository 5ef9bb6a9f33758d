// What a claim of convergence costs and ends: flag 0 or 1 only with a
// reported residual, b - A x itself, within its tolerance; a claim inside a
// BiCGSTAB(l) cycle that b - A x refuses leaves the cycle as it was.
#include <algorithm>

#include "SolverFixtures.h"

namespace solvertest {
namespace {

// ------------------------------------------------------------------ members
// A = I of order 4 and b = 1 (||b|| = 2): x = (1 - delta) 1 has the true
// relative residual delta; the recurrence residual handed over is 0.
template <class T>
struct Claim {
    Csr<T> identity = Csr<T>::fromEntries(4, scaledIdentity(4, 1.0));
    std::shared_ptr<Iterative::HostCsrMatrixRef<T>> A = identity.matrix();
    Iterative::Cg solver{nullptr};
    plixSparseResult result{};
    Iterative::HostVectorAlloc<T> x{4, 1}, b{4, 1}, r{4, 1};

    explicit Claim(const plixSparseConfig& c) {
        result.config = c;
        solver.bind(nullptr, &result);
        solver.stopwatch().restart();
        b.fill(T(1));
        EXPECT_FALSE(solver.initialResidual<T>(*A, x, b, r));
    }
    // The flag of an iteration that leaves x = (1 - delta) 1 and claims
    // convergence, or -1 when the run goes on.
    int iterate(double delta) {
        x.fill(T(Real<T>(1 - delta)));
        r.fill(T(0));
        ++result.iterations;
        return solver.updateResidual<T>(x, r) ? int(solver.flag()) : -1;
    }
    // 1 - x_i as stored, the true relative residual
    double delta() const { return 1.0 - double(std::real(x.data()[0])); }
};

template <class T>
class ClaimBound : public ::testing::Test {};
using SingleTypes = ::testing::Types<float, C>;
TYPED_TEST_SUITE(ClaimBound, SingleTypes);

// The rounding allowance of b - A x (16 eps (||A x|| + ||b||), 3.8e-6 of ||b||
// here) no longer passes a claim: 1.02e-4 against a tolerance of 1e-4 goes on
// iterating; 0.98e-4 converges, and the residual reported is the true one.
TYPED_TEST(ClaimBound, OnlyATrueResidualWithinTheToleranceConverges) {
    using T = TypeParam;
    struct Case {
        double relative, absolute, delta;
        int flag;
    };
    const Case cases[] = {
        {1e-4, 0, 1.02e-4, -1},
        {1e-4, 0, 0.98e-4, plixSparseConvergedRelative},
        {1e-30, 2e-4, 1.02e-4, -1},
        {1e-30, 2e-4, 0.98e-4, plixSparseConvergedAbsolute},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.relative << " " << k.absolute << " " << k.delta);
        plixSparseConfig c = defaultConfig();
        c.relativeTolerance = k.relative;
        c.absoluteTolerance = k.absolute;
        c.useStagnationCheck = 0;
        Claim<T> claim(c);
        EXPECT_EQ(claim.iterate(k.delta), k.flag);
        EXPECT_NEAR(claim.result.relativeResidual, claim.delta(), 1e-6 * claim.delta());
        EXPECT_NEAR(claim.result.absoluteResidual, 2 * claim.delta(), 2e-6 * claim.delta());
        if (k.flag == plixSparseConvergedRelative) {
            EXPECT_LE(claim.result.relativeResidual, k.relative);
        }
        if (k.flag == plixSparseConvergedAbsolute) {
            EXPECT_LE(claim.result.absoluteResidual, k.absolute);
        }
    }
}

// A tolerance the true residual cannot reach: the second refused claim with
// no progress is stagnation, or without the check the run ends at its
// iteration limit; both report the true residual.
TYPED_TEST(ClaimBound, AnUnreachableToleranceEndsAsStagnationOrTheLimit) {
    using T = TypeParam;
    for (int check : {1, 0}) {
        SCOPED_TRACE(check);
        plixSparseConfig c = defaultConfig();
        c.relativeTolerance = 1e-4;
        c.useStagnationCheck = check;
        c.maxIterations = 3;
        Claim<T> claim(c);
        EXPECT_EQ(claim.iterate(1.02e-4), -1);
        const int second = claim.iterate(1.02e-4);
        const int third = second < 0 ? claim.iterate(1.02e-4) : second;
        EXPECT_EQ(check ? second : third,
                  check ? plixSparseStagnated : plixSparseMaxIterationsReached);
        EXPECT_NEAR(claim.result.relativeResidual, claim.delta(), 1e-6 * claim.delta());
    }
}

// ------------------------------------------------------------------ BiCGSTAB(l)
// One product 1e-4 off (WrongOnce) makes the recurrence residual leave
// b - A x: with l = 4 the first claim, made inside cycle k, is refused. Up to
// the end of that cycle the run that claims and one too strict to claim
// anything agree to the bit, in x and in the history; the claiming run makes
// one product more (its candidate's). It converges for real in the end, as
// it does for other l.
TEST(BicgstablClaim, ARefusedClaimInsideACycleLeavesTheCycleAsItWas) {
    const Csr<double> A = shiftedGrid<double>(8, false);
    const std::vector<double> b = varied<double>(A.n);
    const double tolerance = 1e-10;
    auto config = [](double tol, int maxIterations, std::vector<double>& history) {
        plixSparseConfig c = defaultConfig();
        c.relativeTolerance = tol;
        c.absoluteTolerance = 0;
        c.maxIterations = maxIterations;
        history.assign(maxIterations + 1, -1.0);
        c.residualVector = history.data();
        return c;
    };
    int k = 1;
    for (;; ++k) {
        ASSERT_LE(k, 60) << "no claim";
        WrongOnce<double> claiming(A, 2), silent(A, 2);
        auto s1 = makeSolver(Method::bicgstabl, 4), s2 = makeSolver(Method::bicgstabl, 4);
        std::vector<double> h1, h2;
        const auto a = solveOnHost<double>(*s1, claiming, b, config(tolerance, k, h1));
        const auto quiet = solveOnHost<double>(*s2, silent, b, config(1e-300, k, h2));
        ASSERT_EQ(a.flag, plixSparseMaxIterationsReached);
        // no claim before cycle k
        ASSERT_TRUE(std::equal(h1.begin(), h1.end() - 1, h2.begin()));
        if (claiming.products() == silent.products()) continue;
        EXPECT_EQ(claiming.products(), silent.products() + 1);
        EXPECT_TRUE(a.x == quiet.x);
        break;
    }
    EXPECT_GT(k, 1);
    for (int l : {2, 4, 8}) {
        SCOPED_TRACE(l);
        WrongOnce<double> matrix(A, 2);
        auto solver = makeSolver(Method::bicgstabl, l);
        std::vector<double> h;
        const auto out = solveOnHost<double>(*solver, matrix, b, config(tolerance, 400, h));
        EXPECT_EQ(out.flag, plixSparseConvergedRelative);
        EXPECT_LE(trueRelativeResidual(A, out.x, b), tolerance);
    }
}

}  // namespace
}  // namespace solvertest
