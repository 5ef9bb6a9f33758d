// Sparse approximate inverse on raw CSR arrays.
#include <omp.h>

#include "PcTestUtil.h"
#include "host/Builders.h"

using namespace pctest;

template <class T>
class SpaiBuilder : public ::testing::Test {};
TYPED_TEST_SUITE(SpaiBuilder, ValueTypes);

namespace {

// M on the pattern of A^power, as the host matrix builds it.
template <class T>
PatternValues<T> spai(const Csr<T>& a, int power) {
    PatternValues<T> m;
    m.pattern = Iterative::patternPower(power, a.n, a.nnz(), a.rowPtr.data(), a.colInd.data());
    m.values.assign(m.pattern.colInd->size(), T(0));
    Iterative::generateSpai(a.n, a.n, a.nnz(), a.base, a.values.data(), a.rowPtr.data(),
                            a.colInd.data(), m.values.data(), m.pattern.rowPtr->data(),
                            m.pattern.colInd->data());
    return m;
}

template <class T>
std::vector<T> randomSparse(int n, double density, unsigned long long seed) {
    Lcg rng(seed);
    std::vector<T> d(n * n, T(0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i == j) d[i * n + j] = value<T>(3.0 + rng.next(), rng.next());
            else if (rng.next() < 2.0 * density - 1.0)
                d[i * n + j] = value<T>(rng.next(), rng.next());
    return d;
}

}  // namespace

TYPED_TEST(SpaiBuilder, FullPatternGivesTheInverse) {
    using T = TypeParam;
    const int n = 6;
    const auto d = randomSparse<T>(n, 1.0, 11);
    const auto m = spai(fromDense(n, d), 1);
    ASSERT_EQ(m.values.size(), static_cast<size_t>(n * n));
    expectIdentity(n, multiply(n, d, m.dense(n)), 100 * tolerance<T>(), "A M");
}

// Each column m_k minimises ||A m - e_k|| over its support J_k: the residual
// is orthogonal to every column A(:, j), j in J_k.
TYPED_TEST(SpaiBuilder, ColumnsReachTheLeastSquaresMinimum) {
    using T = TypeParam;
    const int n = 30;
    const auto d = randomSparse<T>(n, 0.12, 5);
    const auto a = fromDense(n, d);
    for (int power = 1; power <= 3; ++power) {
        const auto m = spai(a, power);
        const auto md = m.dense(n);
        const auto& rp = *m.pattern.rowPtr;
        const auto& ci = *m.pattern.colInd;
        for (int k = 0; k < n; ++k) {
            std::vector<T> r(n, T(0));
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) r[i] += d[i * n + j] * md[j * n + k];
                if (i == k) r[i] -= T(1);
            }
            for (int j = 0; j < n; ++j) {
                if (!std::binary_search(ci.begin() + rp[j], ci.begin() + rp[j + 1], k)) continue;
                T g = T(0);
                for (int i = 0; i < n; ++i) g += Iterative::conjugate(d[i * n + j]) * r[i];
                EXPECT_LE(std::abs(g), 100 * tolerance<T>())
                    << "power " << power << ", column " << k << ", support row " << j;
            }
        }
    }
}

TYPED_TEST(SpaiBuilder, DiagonalAndPermutationMatrices) {
    using T = TypeParam;
    const auto diag = fromRows<T>(3, {{{0, T(2)}}, {{1, T(-4)}}, {{2, value<T>(0.5, 0.5)}}});
    for (int power = 1; power <= 4; ++power) {
        const auto m = spai(diag, power);
        expectNear(m.values, {T(0.5), T(-0.25), T(1) / value<T>(0.5, 0.5)}, tolerance<T>(),
                   "diagonal, power " + std::to_string(power));
    }
    const auto swap = fromRows<T>(2, {{{1, T(1)}}, {{0, T(1)}}});
    // power 1: M = A^-1 = A
    auto m = spai(swap, 1);
    expectNear(m.dense(2), {T(0), T(1), T(1), T(0)}, tolerance<T>(), "swap, power 1");
    // power 2: P is the identity, no column meets its own unit entry: M = 0
    m = spai(swap, 2);
    expectNear(m.dense(2), {T(0), T(0), T(0), T(0)}, 0.0, "swap, power 2");
}

TEST(SpaiBuilderErrors, TextsAndStatuses) {
    struct Case {
        const char* name;
        Csr<double> a;
        int status;
        const char* text;
    } cases[] = {
        {"malformed", fromRows<double>(3, {{{2, 1}}, {{2, 1}}, {{0, 1}, {1, 1}}}), 2,
         "malformed a matrix"},
        // the stored zeros make the block A(I, J) rank deficient
        {"rank deficient", fromRows<double>(2, {{{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}}), 2,
         "gels failure"},
        {"one-based", fromDense<double>(2, {1, 0, 0, 1}, 1), 6, "spai preconditioning"},
    };
    for (auto& c : cases) {
        std::vector<double> out(c.a.nnz(), -7.0);
        const auto e = libraryError([&] {
            // The pattern of A itself, zero-based, as the caller computes it.
            std::vector<int> rowPtr = c.a.rowPtr, colInd = c.a.colInd;
            for (auto& v : rowPtr) v -= c.a.base;
            for (auto& v : colInd) v -= c.a.base;
            Iterative::generateSpai(c.a.n, c.a.n, c.a.nnz(), c.a.base, c.a.values.data(),
                                    c.a.rowPtr.data(), c.a.colInd.data(), out.data(), rowPtr.data(),
                                    colInd.data());
        });
        EXPECT_EQ(e.first, c.status) << c.name;
        EXPECT_EQ(e.second, c.text) << c.name;
    }
}

// Copies of the 3 x 3 malformed block down the diagonal fail a column in
// every thread; one error arrives, and the other columns were still solved.
TEST(SpaiBuilderErrors, ManyFailingColumnsGiveOneError) {
    const int blocks = 200, n = 3 * blocks;
    std::vector<std::vector<std::pair<int, double>>> rows;
    for (int b = 0; b < blocks; ++b) {
        const int s = 3 * b;
        rows.push_back({{s + 2, 1.0}});
        rows.push_back({{s + 2, 1.0}});
        rows.push_back({{s, 1.0}, {s + 1, 1.0}});
    }
    const auto a = fromRows<double>(n, rows);
    const auto e = libraryError([&] { spai(a, 1); });
    EXPECT_EQ(e.first, 2);
    EXPECT_EQ(e.second, "malformed a matrix");
}

TEST(SpaiBuilderThreads, OneThreadAndAllThreadsAgreeBitwise) {
    const int n = 400;
    const auto a = fromDense(n, randomSparse<plix::Complex<double>>(n, 0.01, 9));
    PatternValues<plix::Complex<double>> one, all;
    withThreads(1, [&] { one = spai(a, 2); });
    withThreads(allThreads(), [&] { all = spai(a, 2); });
    EXPECT_EQ(one.values, all.values);
}
