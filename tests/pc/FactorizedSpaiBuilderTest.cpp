// Factorized sparse approximate inverse on raw CSR arrays.
#include <omp.h>

#include "PcTestUtil.h"
#include "host/Builders.h"

using namespace pctest;

template <class T>
class FactorizedSpaiBuilder : public ::testing::Test {};
TYPED_TEST_SUITE(FactorizedSpaiBuilder, ValueTypes);

namespace {

template <class T>
PatternValues<T> fspai(const Csr<T>& a, int power) {
    PatternValues<T> g;
    std::vector<int> rowPtr = a.rowPtr, colInd = a.colInd;
    for (auto& v : rowPtr) v -= a.base;
    for (auto& v : colInd) v -= a.base;
    g.pattern = Iterative::upperPatternPower(power, a.n, a.nnz(), rowPtr.data(), colInd.data());
    g.values.assign(g.pattern.colInd->size(), T(-7));
    Iterative::generateFactorizedSpai(a.n, a.nnz(), a.base, a.values.data(), a.rowPtr.data(),
                                      a.colInd.data(), g.values.data(), g.pattern.rowPtr->data(),
                                      g.pattern.colInd->data());
    return g;
}

// B^H B + n I: symmetric / Hermitian positive definite with a dense pattern.
template <class T>
std::vector<T> denseSpd(int n, unsigned long long seed) {
    Lcg rng(seed);
    std::vector<T> b(n * n);
    for (auto& v : b) v = value<T>(rng.next(), rng.next());
    auto a = multiply(n, adjoint(n, b), b);
    for (int i = 0; i < n; ++i) a[i * n + i] += T(n);
    return a;
}

// Tridiagonal Hermitian positive definite: 4 on the diagonal, w and conj(w) beside it.
template <class T>
std::vector<T> tridiagonalHpd(int n) {
    std::vector<T> a(n * n, T(0));
    for (int i = 0; i < n; ++i) {
        a[i * n + i] = T(4);
        if (i + 1 < n) {
            a[i * n + i + 1] = value<T>(-1.0, 0.5);
            a[(i + 1) * n + i] = Iterative::conjugate(value<T>(-1.0, 0.5));
        }
    }
    return a;
}

}  // namespace

// With the full upper pattern, G A G^H = I exactly (up to rounding).
TYPED_TEST(FactorizedSpaiBuilder, FullUpperPatternWhitensTheMatrix) {
    using T = TypeParam;
    for (int n : {1, 5, 20}) {  // 20 rows need more than the initial 16 x 16 workspace
        const auto a = denseSpd<T>(n, 17 + n);
        const auto g = fspai(fromDense(n, a), 1);
        ASSERT_EQ(g.values.size(), static_cast<size_t>(n * (n + 1) / 2));
        const auto gd = g.dense(n);
        expectIdentity(n, multiply(n, multiply(n, gd, a), adjoint(n, gd)), 500 * tolerance<T>(),
                       "G A G^H, n " + std::to_string(n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < i; ++j) EXPECT_EQ(gd[i * n + j], T(0));
    }
}

// On a partial pattern, row i of G A vanishes on the row's off-diagonal
// pattern columns and G A G^H has a unit diagonal.
TYPED_TEST(FactorizedSpaiBuilder, PartialPatternConditions) {
    using T = TypeParam;
    const int n = 12;
    const auto a = tridiagonalHpd<T>(n);
    for (int power = 1; power <= 4; ++power) {
        const auto g = fspai(fromDense(n, a), power);
        const auto gd = g.dense(n);
        const auto ga = multiply(n, gd, a);
        const auto gag = multiply(n, ga, adjoint(n, gd));
        const auto& rp = *g.pattern.rowPtr;
        const auto& ci = *g.pattern.colInd;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(rp[i + 1] - rp[i], std::min(power + 1, n - i));
            EXPECT_LE(std::abs(gag[i * n + i] - T(1)), 20 * tolerance<T>()) << i;
            for (int p = rp[i] + 1; p < rp[i + 1]; ++p)
                EXPECT_LE(std::abs(ga[i * n + ci[p]]), 20 * tolerance<T>())
                    << "power " << power << ", row " << i << ", column " << ci[p];
        }
    }
}

TEST(FactorizedSpaiBuilderCases, SmallMatrices) {
    const auto g = fspai(fromDense<double>(2, {4, 2, 2, 3}), 1);
    // The upper G with G A G^T = I: sqrt(3/8), -1/sqrt(6), 1/sqrt(3)
    expectNear(g.values, {std::sqrt(3.0 / 8.0), -1.0 / std::sqrt(6.0), 1.0 / std::sqrt(3.0)}, 1e-15,
               "[[4, 2], [2, 3]]");
    using Z = plix::Complex<double>;
    const auto gz = fspai(fromDense<Z>(2, {Z(2, 0), Z(0, 1), Z(0, -1), Z(2, 0)}), 1);
    // The upper G with G A G^H = I: sqrt(2/3), -i/sqrt(6), 1/sqrt(2)
    expectNear(
        gz.values,
        {Z(std::sqrt(2.0 / 3.0), 0), Z(0, -1.0 / std::sqrt(6.0)), Z(1.0 / std::sqrt(2.0), 0)},
        1e-15, "[[2, i], [-i, 2]]");
}

TEST(FactorizedSpaiBuilderCases, DiagonalRowsNeedNoSolveAndTestNoSign) {
    const auto g = fspai(fromRows<double>(3, {{{0, 4}}, {{1, 0}}, {{2, -1}}}), 2);
    EXPECT_EQ(g.values[0], 0.5);
    EXPECT_TRUE(std::isinf(g.values[1]));
    EXPECT_TRUE(std::isnan(g.values[2]));
    const auto empty = fspai(Csr<double>{}, 1);
    EXPECT_TRUE(empty.values.empty());
}

TEST(FactorizedSpaiBuilderErrors, TextsAndStatuses) {
    struct Case {
        const char* name;
        Csr<double> a;
        int status;
        const char* text;
    } cases[] = {
        {"one-based", fromDense<double>(2, {2, 1, 1, 2}, 1), 6, "factorized spai preconditioning"},
        {"missing diagonal", fromRows<double>(3, {{{0, 2}, {1, 1}}, {{0, 1}, {2, 1}}, {{2, 2}}}), 2,
         "input matrix is missing diagonal"},
        {"no column at or right of the diagonal", fromRows<double>(2, {{{0, 2}}, {{0, 1}}}), 2,
         "input matrix is missing diagonal"},
        {"non-positive diagonal", fromDense<double>(2, {-1, 1, 1, 2}), 2,
         "the input matrix is not positive definite"},
        // a_00 > 0, but the block A(J, J) = [-1] is not positive definite
        {"indefinite block", fromDense<double>(2, {2, 1, 1, -1}), 2,
         "the input matrix is not positive definite"},
    };
    for (auto& c : cases) {
        const auto e = libraryError([&] { fspai(c.a, 1); });
        EXPECT_EQ(e.first, c.status) << c.name;
        EXPECT_EQ(e.second, c.text) << c.name;
    }
    using C = plix::Complex<float>;
    const auto e = libraryError([] {
        fspai(fromDense<C>(2, {C(0, 3), C(1, 0), C(1, 0), C(2, 0)}), 1);
    });
    EXPECT_EQ(e.first, 2);
    EXPECT_EQ(e.second, "the input matrix is not positive definite");
}

TEST(FactorizedSpaiBuilderThreads, ManyFailingRowsOneErrorAndThreadCountInvariance) {
    const int n = 500;
    // The tridiagonal matrix with every 9th diagonal negated.
    std::vector<std::vector<std::pair<int, double>>> rows(n);
    for (int i = 0; i < n; ++i) {
        if (i > 0) rows[i].push_back({i - 1, -1.0});
        rows[i].push_back({i, i % 9 == 4 ? -4.0 : 4.0});
        if (i + 1 < n) rows[i].push_back({i + 1, -1.0});
    }
    const auto bad = fromRows<double>(n, rows);
    const auto e = libraryError([&] { fspai(bad, 2); });
    EXPECT_EQ(e.first, 2);
    EXPECT_EQ(e.second, "the input matrix is not positive definite");

    for (int i = 0; i < n; ++i) rows[i][i > 0 ? 1 : 0].second = 4.0 + (i % 5);
    const auto good = fromRows<double>(n, rows);
    PatternValues<double> one, all;
    withThreads(1, [&] { one = fspai(good, 3); });
    withThreads(allThreads(), [&] { all = fspai(good, 3); });
    EXPECT_EQ(one.values, all.values);
}
