// Solves with a fill-reducing reordering through the C interface: the caller
// gets the solution of its own system in its own order, its A and b stay as
// given, and the plan's reordered copy serves later executes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "ApiSession.h"
#include "PlatformData.h"
#include "host/Reorder.h"
#include "plix_sparse.h"

namespace platformtest {
namespace {

using Z = plix::Complex<double>;

struct Entry {
    int row, col;
    double re, im;
};

// A square matrix as a list of entries, sorted by row and column.
struct Problem {
    std::string name;
    int n = 0;
    std::vector<Entry> entries;
};

Problem sorted(Problem p) {
    std::stable_sort(p.entries.begin(), p.entries.end(), [](const Entry& a, const Entry& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    return p;
}

// Hermitian (symmetric for real values) and strictly diagonally dominant with
// a positive diagonal, so positive definite: a 7 x 7 grid whose first node is
// also coupled to every third node, a hub that minimum degree moves last.
Problem hubGrid() {
    const int m = 7;
    Problem p{"hub grid", m * m, {}};
    std::vector<double> diag(p.n, 1.0);
    auto couple = [&](int i, int j) {
        const double w = 1.0 + 0.1 * ((i + 2 * j) % 5);
        const double phase = 0.3 * (i - j);
        p.entries.push_back({i, j, -w * std::cos(phase), -w * std::sin(phase)});
        p.entries.push_back({j, i, -w * std::cos(phase), w * std::sin(phase)});
        diag[i] += w;
        diag[j] += w;
    };
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            const int i = r * m + c;
            if (c + 1 < m) couple(i, i + 1);
            if (r + 1 < m) couple(i, i + m);
        }
    for (int j = 3; j < p.n; j += 3)
        if (j != 1 && j != m) couple(0, j);
    for (int i = 0; i < p.n; ++i) p.entries.push_back({i, i, diag[i], 0.0});
    return sorted(p);
}

// Nonsymmetric in values and pattern: upwind convection-diffusion on a 7 x 7
// grid, and a first row that reaches every second column while the first
// column stays sparse. Diagonally dominant by rows.
Problem convectionWithDenseRow() {
    const int m = 7;
    Problem p{"convection with dense row", m * m, {}};
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            const int i = r * m + c;
            double off = 0;
            auto add = [&](int j, double re) {
                p.entries.push_back({i, j, re, 0.2 * re * std::sin(i + 2.0 * j)});
                off += std::abs(re) * 1.1;
            };
            if (c > 0) add(i - 1, -1.8);
            if (c + 1 < m) add(i + 1, -0.4);
            if (r > 0) add(i - m, -1.3);
            if (r + 1 < m) add(i + m, -0.6);
            if (i == 0)
                for (int j = 2; j < p.n; j += 2)
                    if (j != 1 && j != m) add(j, 0.05 * (1 + j % 3));
            p.entries.push_back({i, i, off + 0.5, 0.1});
        }
    return sorted(p);
}

// cage5 with a small imaginary part for the complex type.
Problem cage5() {
    const Triplets t = readMatrixMarket("cage5.mtx");
    Problem p{"cage5", t.n, {}};
    for (int k = 0; k < t.nnz(); ++k)
        p.entries.push_back(
            {t.row[k], t.col[k], t.re[k], 0.1 * t.re[k] * ((t.row[k] + 2 * t.col[k]) % 3 - 1)});
    return sorted(p);
}

template <class T>
std::vector<T> denseOf(const Problem& p) {
    std::vector<T> d(size_t(p.n) * p.n, T(0));
    for (const Entry& e : p.entries) d[size_t(e.row) * p.n + e.col] += makeValue<T>(e.re, e.im);
    return d;
}

template <class T>
std::vector<T> times(const std::vector<T>& dense, const std::vector<T>& v) {
    const size_t n = v.size();
    std::vector<T> r(n, T(0));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) r[i] += dense[i * n + j] * v[j];
    return r;
}

// Strictly increasing real parts, so any reordering of it is a different
// vector.
template <class T>
std::vector<T> knownSolution(int n, double shift = 0.0) {
    std::vector<T> x;
    for (int i = 0; i < n; ++i)
        x.push_back(makeValue<T>(1.0 + shift + 0.25 * i + 0.1 * std::sin(i),
                                 0.5 - 0.1 * i + 0.05 * std::cos(2.0 * i) - shift));
    return x;
}

// The ordering the library computes for the problem's matrix.
std::vector<int> orderingOf(const Problem& p, int kind) {
    std::vector<int> rowPtr(p.n + 1, 0), colInd;
    std::vector<double> values;
    for (const Entry& e : p.entries) {
        ++rowPtr[e.row + 1];
        colInd.push_back(e.col);
        values.push_back(e.re);
    }
    for (int i = 0; i < p.n; ++i) rowPtr[i + 1] += rowPtr[i];
    Iterative::HostCsrMatrixRef<double> m(p.n, p.n, int(values.size()), values.data(),
                                          rowPtr.data(), colInd.data(), Iterative::IndexBase::zero);
    std::vector<int> perm;
    Iterative::reorder<double>(kind, m, &perm);
    return perm;
}

// The caller's arrays of a problem in one format and index base.
template <class T>
struct Caller {
    Format format;
    int base;
    int n, nnz;
    std::vector<int> first, second;  // in the order of the data setter's arguments
    std::vector<T> a, x, b;

    Caller(const Problem& p, Format f, int base_, const std::vector<T>& rhs)
        : format(f), base(base_), n(p.n), nnz(int(p.entries.size())), x(p.n, T(0)), b(rhs) {
        std::vector<Entry> e = p.entries;
        if (f == Format::csc)
            std::stable_sort(e.begin(), e.end(),
                             [](const Entry& u, const Entry& v) { return u.col < v.col; });
        if (f == Format::coo) std::reverse(e.begin(), e.end());  // any order will do
        std::vector<int> offsets(n + 1, 0);
        for (const Entry& en : e) {
            a.push_back(makeValue<T>(en.re, en.im));
            if (f == Format::csr) {
                ++offsets[en.row + 1];
                second.push_back(en.col + base);
            } else if (f == Format::csc) {
                ++offsets[en.col + 1];
                first.push_back(en.row + base);
            } else {
                first.push_back(en.row + base);
                second.push_back(en.col + base);
            }
        }
        for (int i = 0; i < n; ++i) offsets[i + 1] += offsets[i];
        for (int& o : offsets) o += base;
        if (f == Format::csr) first = offsets;
        if (f == Format::csc) second = offsets;
    }
};

template <class T>
bool sameBits(const std::vector<T>& u, const std::vector<T>& v) {
    return u.size() == v.size() && std::memcmp(u.data(), v.data(), u.size() * sizeof(T)) == 0;
}

template <class T>
double maxAbs(const std::vector<T>& v) {
    double m = 0;
    for (const T& e : v) m = std::max(m, double(std::abs(e)));
    return m;
}

template <class T>
double norm2(const std::vector<T>& v) {
    double s = 0;
    for (const T& e : v) s += std::norm(std::complex<double>(e));
    return std::sqrt(s);
}

enum class Method { cgJacobi, cgIlu0, bicgstabJacobi, bicgstabIlu0 };

const char* methodName(Method m) {
    switch (m) {
        case Method::cgJacobi: return "cg + jacobi";
        case Method::cgIlu0: return "cg + ilu0";
        case Method::bicgstabJacobi: return "bicgstab + jacobi";
        default: return "bicgstab + ilu0";
    }
}

class Session : public ApiSession {
public:
    Session() {
        EXPECT_EQ(plixSparseConfigInit(handle, &config), plixSparseNoError);
        config.relativeTolerance = 1e-12;
        config.maxIterations = 1000;
    }

    template <class T>
    void setUp(plixSparseReordering kind, Method method, Caller<T>& c) {
        const plixSparseHostOptions host{kind, 0};
        ASSERT_EQ(plixSparseSetHostPlatform(handle, plan, &host), plixSparseNoError);
        const plixSparseStatus set = setData(c);
        ASSERT_EQ(set, plixSparseNoError) << lastStatus();
        const bool cg = method == Method::cgJacobi || method == Method::cgIlu0;
        const bool jacobi = method == Method::cgJacobi || method == Method::bicgstabJacobi;
        ASSERT_EQ(cg ? plixSparseSetCgSolver(handle, plan, nullptr)
                     : plixSparseSetBicgstabSolver(handle, plan, nullptr),
                  plixSparseNoError);
        ASSERT_EQ(jacobi ? plixSparseSetJacobiPreconditioner(handle, plan, nullptr)
                         : plixSparseSetIlu0Preconditioner(handle, plan, nullptr),
                  plixSparseNoError);
    }

    plixSparseStatus execute(plixSparseResult& result) {
        return plixSparseExecutePlan(handle, plan, &config, &result);
    }

    plixSparseConfig config;
};

// Every format and base that a reordering accepts (one-based CSR is not).
struct Layout {
    Format format;
    int base;
};
const Layout kLayouts[] = {
    {Format::csr, 0}, {Format::csc, 0}, {Format::csc, 1}, {Format::coo, 0}, {Format::coo, 1}};
const plixSparseReordering kKinds[] = {plixSparseAmdReordering, plixSparseSymamdReordering};

std::string trace(const Problem& p, Method m, plixSparseReordering kind, const Layout& l) {
    return p.name + ", " + methodName(m) + ", " +
           (kind == plixSparseAmdReordering ? "amd" : "symamd") + ", " + formatName(l.format) +
           " base " + std::to_string(l.base);
}

TEST(ReorderedSolveSetup, EveryOrderingMovesSomething) {
    for (const Problem& p : {hubGrid(), convectionWithDenseRow(), cage5()})
        for (plixSparseReordering kind : kKinds) {
            const std::vector<int> perm = orderingOf(p, kind);
            ASSERT_EQ(int(perm.size()), p.n) << p.name;
            std::vector<int> identity(p.n);
            std::iota(identity.begin(), identity.end(), 0);
            EXPECT_NE(perm, identity) << p.name << " kind " << kind;
        }
}

template <class T>
class ReorderedSolveTest : public ::testing::Test {};
using SolveTypes = ::testing::Types<double, Z>;
TYPED_TEST_SUITE(ReorderedSolveTest, SolveTypes);

TYPED_TEST(ReorderedSolveTest, DeliversTheCallersSolutionAndKeepsItsArrays) {
    using T = TypeParam;
    const struct {
        Problem problem;
        Method method;
    } cases[] = {
        {hubGrid(), Method::cgJacobi},
        {hubGrid(), Method::cgIlu0},
        {convectionWithDenseRow(), Method::bicgstabIlu0},
        {convectionWithDenseRow(), Method::bicgstabJacobi},
        {cage5(), Method::bicgstabJacobi},
    };
    for (const auto& c : cases) {
        const std::vector<T> denseA = denseOf<T>(c.problem);
        const std::vector<T> exact = knownSolution<T>(c.problem.n);
        const std::vector<T> rhs = times(denseA, exact);
        for (plixSparseReordering kind : kKinds)
            for (const Layout& l : kLayouts) {
                SCOPED_TRACE(trace(c.problem, c.method, kind, l));
                Caller<T> caller(c.problem, l.format, l.base, rhs);
                const Caller<T> given = caller;
                Session s;
                s.setUp(kind, c.method, caller);

                plixSparseResult result;
                ASSERT_EQ(s.execute(result), plixSparseNoError) << s.lastStatus();
                EXPECT_EQ(result.flag, plixSparseConvergedRelative);
                EXPECT_LT(relativeResidual(denseA, caller.x, caller.b), 1e-10);
                EXPECT_LT(maxAbsDifference(caller.x, exact), 1e-8 * maxAbs(exact));
                EXPECT_TRUE(sameBits(caller.a, given.a));
                EXPECT_TRUE(sameBits(caller.first, given.first));
                EXPECT_TRUE(sameBits(caller.second, given.second));
                EXPECT_TRUE(sameBits(caller.b, given.b));

                // The plan keeps its reordered matrix; the next run starts
                // from zero again and repeats the first.
                const std::vector<T> first = caller.x;
                std::fill(caller.x.begin(), caller.x.end(), makeValue<T>(1e3, -1e3));
                ASSERT_EQ(s.execute(result), plixSparseNoError) << s.lastStatus();
                EXPECT_EQ(result.runIndex, 2);
                EXPECT_TRUE(sameBits(caller.x, first));
                EXPECT_TRUE(sameBits(caller.a, given.a));
                EXPECT_TRUE(sameBits(caller.b, given.b));
            }
    }
}

// The right-hand side is read from the caller's array at every execute.
TYPED_TEST(ReorderedSolveTest, NextExecuteSolvesForTheCallersNewRightHandSide) {
    using T = TypeParam;
    const Problem p = convectionWithDenseRow();
    const std::vector<T> denseA = denseOf<T>(p);
    const std::vector<T> exact = knownSolution<T>(p.n);
    const std::vector<T> exact2 = knownSolution<T>(p.n, 2.5);
    for (plixSparseReordering kind : kKinds)
        for (const Layout& l : kLayouts) {
            SCOPED_TRACE(trace(p, Method::bicgstabIlu0, kind, l));
            Caller<T> caller(p, l.format, l.base, times(denseA, exact));
            Session s;
            s.setUp(kind, Method::bicgstabIlu0, caller);
            plixSparseResult result;
            ASSERT_EQ(s.execute(result), plixSparseNoError) << s.lastStatus();
            EXPECT_LT(maxAbsDifference(caller.x, exact), 1e-8 * maxAbs(exact));

            const std::vector<T> rhs2 = times(denseA, exact2);
            std::copy(rhs2.begin(), rhs2.end(), caller.b.begin());  // same storage
            ASSERT_EQ(s.execute(result), plixSparseNoError) << s.lastStatus();
            EXPECT_LT(relativeResidual(denseA, caller.x, caller.b), 1e-10);
            EXPECT_LT(maxAbsDifference(caller.x, exact2), 1e-8 * maxAbs(exact2));
        }
}

// An initial guess is taken in the caller's order: the exact solution as the
// guess gives a vanishing initial residual, and with no iteration allowed it
// comes back unchanged.
TYPED_TEST(ReorderedSolveTest, InitialGuessIsTakenInTheCallersOrder) {
    using T = TypeParam;
    const Problem p = hubGrid();
    const std::vector<T> denseA = denseOf<T>(p);
    const std::vector<T> exact = knownSolution<T>(p.n);
    const std::vector<T> rhs = times(denseA, exact);
    for (plixSparseReordering kind : kKinds)
        for (const Layout& l : kLayouts) {
            SCOPED_TRACE(trace(p, Method::cgJacobi, kind, l));
            Caller<T> caller(p, l.format, l.base, rhs);
            caller.x = exact;
            Session s;
            s.setUp(kind, Method::cgJacobi, caller);
            s.config.useInitialGuess = 1;
            s.config.maxIterations = 0;
            plixSparseResult result;
            const plixSparseStatus status = s.execute(result);
            EXPECT_TRUE(status == plixSparseNoError || status == plixSparseNonConvergence)
                << s.lastStatus();
            EXPECT_LT(result.initialResidual, 1e-12 * norm2(rhs));
            EXPECT_TRUE(sameBits(caller.x, exact));
        }
}

// A solve stopped early still delivers its last iterate in the caller's
// order: the residual recomputed from it is the one the run reports.
TYPED_TEST(ReorderedSolveTest, StoppedSolveDeliversTheLastIterateInTheCallersOrder) {
    using T = TypeParam;
    const struct {
        Problem problem;
        Method method;
    } cases[] = {{hubGrid(), Method::cgJacobi}, {convectionWithDenseRow(), Method::bicgstabJacobi}};
    for (const auto& c : cases) {
        const std::vector<T> denseA = denseOf<T>(c.problem);
        const std::vector<T> rhs = times(denseA, knownSolution<T>(c.problem.n));
        for (plixSparseReordering kind : kKinds)
            for (const Layout& l : kLayouts) {
                SCOPED_TRACE(trace(c.problem, c.method, kind, l));
                Caller<T> caller(c.problem, l.format, l.base, rhs);
                Session s;
                s.setUp(kind, c.method, caller);
                s.config.maxIterations = 3;
                plixSparseResult result;
                EXPECT_EQ(s.execute(result), plixSparseNonConvergence) << s.lastStatus();
                EXPECT_EQ(result.flag, plixSparseMaxIterationsReached);
                const double recomputed = relativeResidual(denseA, caller.x, caller.b);
                EXPECT_GT(recomputed, 1e-6);  // really stopped early
                EXPECT_NEAR(recomputed, result.relativeResidual, 1e-8);
            }
    }
}

}  // namespace
}  // namespace platformtest
