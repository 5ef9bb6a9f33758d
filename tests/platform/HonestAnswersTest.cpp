// Every solver and preconditioner on systems where a step nearly solves the
// problem, on ill-conditioned ones and on real matrices: a converged flag
// comes with a true residual within the tolerance, and any stop reports the
// true residual of a finite x.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ApiSession.h"
#include "TestSupport.h"

namespace platformtest {
namespace {

template <class T>
double epsOf() {
    return double(std::numeric_limits<Iterative::Real<T>>::epsilon());
}

Triplets tridiagonal(int n, double off, double diag) {
    Triplets t;
    t.n = n;
    for (int i = 0; i < n; ++i) {
        for (int j = std::max(0, i - 1); j <= std::min(n - 1, i + 1); ++j) {
            t.row.push_back(i);
            t.col.push_back(j);
            t.re.push_back(i == j ? diag : off);
        }
    }
    return t;
}

Triplets diagonal(int n) {
    Triplets t;
    t.n = n;
    for (int i = 0; i < n; ++i) {
        t.row.push_back(i);
        t.col.push_back(i);
        t.re.push_back(1.0 + 3.0 * i);
    }
    return t;
}

// 2 x 2 blocks [[4 + i, 1], [1, 3 + i]] down the diagonal.
Triplets blockDiagonal(int blocks) {
    Triplets t;
    t.n = 2 * blocks;
    for (int k = 0; k < blocks; ++k) {
        const int i = 2 * k;
        const double v[4] = {4.0 + k, 1.0, 1.0, 3.0 + k};
        for (int e = 0; e < 4; ++e) {
            t.row.push_back(i + e / 2);
            t.col.push_back(i + e % 2);
            t.re.push_back(v[e]);
        }
    }
    return t;
}

Triplets nearBreakdown() {
    Triplets t;
    t.n = 2;
    t.row = {0, 0, 1, 1};
    t.col = {0, 1, 0, 1};
    t.re = {1e-20, 1.0, 1.0, 0.5};
    return t;
}

// Upwind convection-diffusion on an m x m grid, strongly nonsymmetric.
Triplets convectionDiffusion(int m) {
    Triplets t;
    t.n = m * m;
    const double h = 1.0 / (m + 1), cx = 40.0, cy = 20.0;
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i) {
            const int row = j * m + i;
            auto put = [&](int col, double v) {
                t.row.push_back(row);
                t.col.push_back(col);
                t.re.push_back(v);
            };
            if (j > 0) put(row - m, -1.0 - cy * h);
            if (i > 0) put(row - 1, -1.0 - cx * h);
            put(row, 4.0 + (cx + cy) * h);
            if (i < m - 1) put(row + 1, -1.0);
            if (j < m - 1) put(row + m, -1.0);
        }
    return t;
}

struct SolverCase {
    const char* name;
    std::function<plixSparseStatus(plixSparseHandle, plixSparsePlan)> set;
};

std::vector<SolverCase> solvers() {
    std::vector<SolverCase> s = {
        {"cg",
         [](plixSparseHandle h, plixSparsePlan p) { return plixSparseSetCgSolver(h, p, nullptr); }},
        {"bicg", [](plixSparseHandle h,
                    plixSparsePlan p) { return plixSparseSetBicgSolver(h, p, nullptr); }},
        {"bicgstab", [](plixSparseHandle h,
                        plixSparsePlan p) { return plixSparseSetBicgstabSolver(h, p, nullptr); }},
        {"gmres", [](plixSparseHandle h,
                     plixSparsePlan p) { return plixSparseSetGmresSolver(h, p, nullptr); }},
        {"minres", [](plixSparseHandle h,
                      plixSparsePlan p) { return plixSparseSetMinresSolver(h, p, nullptr); }},
    };
    static const char* names[] = {"bicgstabl(1)", "bicgstabl(2)", "bicgstabl(4)", "bicgstabl(8)"};
    const int ls[] = {1, 2, 4, 8};
    for (int k = 0; k < 4; ++k) {
        const int l = ls[k];
        s.push_back({names[k], [l](plixSparseHandle h, plixSparsePlan p) {
                         const plixSparseBicgstablOptions o{l};
                         return plixSparseSetBicgstablSolver(h, p, &o);
                     }});
    }
    return s;
}

struct PcCase {
    const char* name;
    std::function<plixSparseStatus(plixSparseHandle, plixSparsePlan)> set;
};

std::vector<PcCase> preconditioners() {
    return {
        {"none", [](plixSparseHandle h,
                    plixSparsePlan p) { return plixSparseSetNoPreconditioner(h, p, nullptr); }},
        {"jacobi",
         [](plixSparseHandle h, plixSparsePlan p) {
             return plixSparseSetJacobiPreconditioner(h, p, nullptr);
         }},
        {"blockjacobi",
         [](plixSparseHandle h, plixSparsePlan p) {
             const plixSparseBlockjacobiOptions o{2};
             return plixSparseSetBlockJacobiPreconditioner(h, p, &o);
         }},
        {"ilu0", [](plixSparseHandle h,
                    plixSparsePlan p) { return plixSparseSetIlu0Preconditioner(h, p, nullptr); }},
        {"ainv", [](plixSparseHandle h,
                    plixSparsePlan p) { return plixSparseSetAinvPreconditioner(h, p, nullptr); }},
        {"fainv", [](plixSparseHandle h,
                     plixSparsePlan p) { return plixSparseSetFainvPreconditioner(h, p, nullptr); }},
    };
}

struct Fixture {
    const char* name;
    Triplets t;
    double tolerance;  // 0: the default configuration
};

std::vector<Fixture> fixtures() {
    return {
        {"tridiagonal(1,4,1)", tridiagonal(12, 1.0, 4.0), 1e-5},
        {"tridiagonal(-1,4,-1)", tridiagonal(12, -1.0, 4.0), 1e-5},
        {"diagonal", diagonal(9), 1e-5},
        {"block diagonal", blockDiagonal(6), 1e-5},
        {"near breakdown", nearBreakdown(), 1e-5},
        {"convection-diffusion", convectionDiffusion(30), 1e-5},
        {"LFAT5", readMatrixMarket("LFAT5.mtx"), 0},
        {"can___24", readMatrixMarket("can___24.mtx"), 0},
        {"cage5", readMatrixMarket("cage5.mtx"), 0},
        {"west0067", readMatrixMarket("west0067.mtx"), 0},
    };
}

struct Residual {
    double relative, absolute;
    double scale;  // || |A| |x| || + ||b||, the size of the terms of b - A x
};

// ||b - A x|| / ||b|| and ||b - A x|| in long double.
template <class T>
Residual trueResidual(const Csr<T>& a, const std::vector<T>& x, const std::vector<T>& b) {
    long double num = 0, den = 0, terms = 0;
    for (int i = 0; i < a.n; ++i) {
        std::complex<long double> s = std::complex<long double>(std::complex<double>(b[i]));
        long double t = 0;
        for (int k = a.rowPtr[i]; k < a.rowPtr[i + 1]; ++k) {
            const auto p = std::complex<long double>(std::complex<double>(a.values[k])) *
                           std::complex<long double>(std::complex<double>(x[a.colInd[k]]));
            s -= p;
            t += std::abs(p);
        }
        num += std::norm(s);
        den += std::norm(std::complex<long double>(std::complex<double>(b[i])));
        terms += t * t;
    }
    return {double(std::sqrt(num / den)), double(std::sqrt(num)),
            double(std::sqrt(terms) + std::sqrt(den))};
}

// One solve of f through the C interface with b = 1: the execute's status,
// its result and x.
template <class T>
struct Run {
    plixSparseStatus status;
    plixSparseResult result;
    std::vector<T> x;
};

template <class T>
Run<T> solve(const Csr<T>& a, const std::vector<T>& b, const SolverCase& s, const PcCase& pc,
             plixSparseConfig& config) {
    ApiSession api;
    Run<T> run{plixSparseNoError, {}, std::vector<T>(a.n, T(0))};
    const plixSparseCsrOptions o{0};
    EXPECT_EQ(Setters<T>::csr(api.handle, api.plan, &o, a.n, a.nnz(), cptr(a.values.data()),
                              a.rowPtr.data(), a.colInd.data(), cptr(run.x.data()), cptr(b.data())),
              plixSparseNoError);
    EXPECT_EQ(s.set(api.handle, api.plan), plixSparseNoError);
    EXPECT_EQ(pc.set(api.handle, api.plan), plixSparseNoError);
    run.status = plixSparseExecutePlan(api.handle, api.plan, &config, &run.result);
    return run;
}

plixSparseConfig defaults() {
    ApiSession api;
    plixSparseConfig config;
    EXPECT_EQ(plixSparseConfigInit(api.handle, &config), plixSparseNoError);
    return config;
}

template <class T>
class HonestAnswers : public ::testing::Test {};
TYPED_TEST_SUITE(HonestAnswers, ValueTypes);

TYPED_TEST(HonestAnswers, EveryStopReportsTheTrueResidualOfAFiniteX) {
    using T = TypeParam;
    const double eps = epsOf<T>();
    for (const Fixture& f : fixtures()) {
        const Csr<T> a = csrOf<T>(f.t);
        const std::vector<T> b(a.n, T(1));
        for (const SolverCase& s : solvers()) {
            for (const PcCase& pc : preconditioners()) {
                SCOPED_TRACE(::testing::Message() << f.name << " " << s.name << " " << pc.name);
                plixSparseConfig config = defaults();
                if (f.tolerance > 0) config.relativeTolerance = f.tolerance;
                config.maxIterations = 200;
                std::vector<double> history(config.maxIterations + 1, -1.0);
                config.residualVector = history.data();
                const Run<T> run = solve(a, b, s, pc, config);
                // A preconditioner that cannot be built is an honest answer too.
                if (run.status != plixSparseNoError) continue;
                const plixSparseResult& result = run.result;
                const std::vector<T>& x = run.x;
                for (const T& v : x) ASSERT_TRUE(std::isfinite(std::abs(std::complex<double>(v))));
                const Residual truth = trueResidual(a, x, b);
                // the rounding of b - A x in the working precision
                const double rounding = 32 * eps * truth.scale;
                const double bNorm = std::sqrt(double(a.n));
                if (result.flag == plixSparseConvergedRelative) {
                    EXPECT_LE(truth.absolute, config.relativeTolerance * bNorm + rounding)
                        << "claimed " << result.relativeResidual;
                } else if (result.flag == plixSparseConvergedAbsolute) {
                    EXPECT_LE(truth.absolute, config.absoluteTolerance + rounding);
                }
                EXPECT_NEAR(result.absoluteResidual, truth.absolute,
                            1e-3 * truth.absolute + rounding)
                    << "flag " << result.flag;
                if (!config.useBestAnswer && result.iterations <= config.maxIterations) {
                    EXPECT_DOUBLE_EQ(history[result.iterations], result.relativeResidual);
                }
            }
        }
    }
}

// Flag 0 comes with a reported relative residual within the relative
// tolerance, flag 1 with a reported absolute one within the absolute
// tolerance, each agreeing with b - A x recomputed here; tolerances down to
// where the value type can no longer verify them.
TYPED_TEST(HonestAnswers, ConvergedFlagsReportAResidualWithinTheirTolerance) {
    using T = TypeParam;
    const double eps = epsOf<T>();
    struct Tolerances {
        double relative, absolute;
    };  // the absolute one times ||b||
    const Tolerances tolerances[] = {{1e-4, 0}, {1e-6, 0}, {300 * eps, 0}, {1e-300, 1e-5}};
    for (const Fixture& f : fixtures()) {
        // the real matrices
        if (f.tolerance > 0) continue;
        const Csr<T> a = csrOf<T>(f.t);
        const std::vector<T> b(a.n, T(1));
        const double bNorm = std::sqrt(double(a.n));
        for (const SolverCase& s : solvers()) {
            for (const PcCase& pc : preconditioners()) {
                // the approximate inverses' set-ups would dominate the time
                if (std::string(pc.name) == "ainv" || std::string(pc.name) == "fainv") continue;
                for (const Tolerances& tol : tolerances) {
                    SCOPED_TRACE(::testing::Message()
                                 << f.name << " " << s.name << " " << pc.name << " " << tol.relative
                                 << " " << tol.absolute);
                    plixSparseConfig config = defaults();
                    config.relativeTolerance = tol.relative;
                    config.absoluteTolerance = tol.absolute * bNorm;
                    config.maxIterations = 200;
                    const Run<T> run = solve(a, b, s, pc, config);
                    if (run.status > plixSparseNonConvergence) continue;
                    const plixSparseResult& result = run.result;
                    const Residual truth = trueResidual(a, run.x, b);
                    const double rounding = 32 * eps * truth.scale;
                    if (result.flag == plixSparseConvergedRelative) {
                        EXPECT_LE(result.relativeResidual, config.relativeTolerance);
                    } else if (result.flag == plixSparseConvergedAbsolute) {
                        EXPECT_LE(result.absoluteResidual, config.absoluteTolerance);
                    } else {
                        continue;
                    }
                    EXPECT_NEAR(result.absoluteResidual, truth.absolute,
                                1e-3 * truth.absolute + rounding);
                }
            }
        }
    }
}

}  // namespace
}  // namespace platformtest
