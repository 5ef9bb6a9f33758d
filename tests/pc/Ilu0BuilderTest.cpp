// ILU(0) on raw CSR arrays.
#include <cstring>

#include "Grids.h"
#include "PcTestUtil.h"
#include "host/SparseKit.h"
#include "host/Builders.h"

using namespace pctest;

template <class T>
class Ilu0Builder : public ::testing::Test {};
TYPED_TEST_SUITE(Ilu0Builder, ValueTypes);

template <class T>
void factor(Csr<T>& a) {
    Iterative::factorIlu0(a.n, a.n, a.nnz(), a.base, a.values.data(), a.rowPtr.data(),
                          a.colInd.data());
}

// L (unit lower) times U (upper) from the factored arrays, as dense matrices.
template <class T>
std::vector<T> productOfFactors(const Csr<T>& f) {
    const int n = f.n;
    const auto d = toDense(f);
    std::vector<T> l(n * n, T(0)), u(n * n, T(0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) (j < i ? l : u)[i * n + j] = d[i * n + j];
    for (int i = 0; i < n; ++i) l[i * n + i] = T(1);
    return multiply(n, l, u);
}

// A tridiagonal matrix has no fill, so its ILU(0) is its exact LU.
TYPED_TEST(Ilu0Builder, TridiagonalFactorsReproduceTheMatrix) {
    using T = TypeParam;
    const int n = 9;
    std::vector<T> d(n * n, T(0));
    Lcg rng(7);
    for (int i = 0; i < n; ++i) {
        d[i * n + i] = value<T>(4.0 + rng.next(), rng.next());
        if (i > 0) d[i * n + i - 1] = value<T>(rng.next(), rng.next());
        if (i + 1 < n) d[i * n + i + 1] = value<T>(rng.next(), rng.next());
    }
    for (int base : {0, 1}) {
        auto a = fromDense(n, d, base);
        const auto pattern = a.colInd;
        factor(a);
        EXPECT_EQ(a.colInd, pattern);
        expectNear(productOfFactors(a), d, 10 * tolerance<T>(),
                   "L U, base " + std::to_string(base));
    }
}

TEST(Ilu0BuilderCases, SmallMatricesFromTheirFactorsByHand) {
    struct Case {
        const char* name;
        int n;
        std::vector<std::vector<std::pair<int, double>>> rows;
        std::vector<double> factored;
    } cases[] = {
        {"2x2", 2, {{{0, 4}, {1, 1}}, {{0, 2}, {1, 3}}}, {4, 1, 0.5, 2.5}},
        // the last diagonal is never tested: u11 = 0 passes
        {"singular last pivot", 2, {{{0, 1}, {1, 1}}, {{0, 1}, {1, 1}}}, {1, 1, 1, 0}},
        // updates outside the pattern are dropped
        {"dropped fill",
         3,
         {{{0, 1}, {1, 1}, {2, 1}}, {{0, 1}, {1, 1}}, {{0, 1}, {2, 1}}},
         {1, 1, 1, 1, 0, 1, 0}},
        // upper triangular: nothing left of any diagonal, a zero diagonal passes
        {"upper", 2, {{{0, 0}, {1, 5}}, {{1, 2}}}, {0, 5, 2}},
    };
    for (const auto& c : cases)
        for (int base : {0, 1}) {
            std::vector<std::vector<std::pair<int, double>>> rows = c.rows;
            auto a = fromRows<double>(c.n, rows, base);
            factor(a);
            EXPECT_EQ(a.values, c.factored) << c.name << ", base " << base;
        }
}

TEST(Ilu0BuilderCases, ComplexPivotUsesTheUnscaledReciprocal) {
    using Z = plix::Complex<double>;
    // l = (1 / (1 + i)) * 2i = 1 + i; u11 = 3 - l * i = 4 - i
    auto a = fromRows<Z>(2, {{{0, Z(1, 1)}, {1, Z(0, 1)}}, {{0, Z(0, 2)}, {1, Z(3, 0)}}});
    factor(a);
    EXPECT_NEAR(std::abs(a.values[2] - Z(1, 1)), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(a.values[3] - Z(4, -1)), 0.0, 1e-15);
    // a pivot with one non-zero part is not zero
    auto b = fromRows<Z>(2, {{{0, Z(0, 2)}}, {{0, Z(1, 0)}, {1, Z(1, 0)}}});
    factor(b);
    EXPECT_NEAR(std::abs(b.values[1] - Z(0, -0.5)), 0.0, 1e-15);
}

TEST(Ilu0BuilderCases, NanPivotIsNotZero) {
    auto a = fromRows<double>(2, {{{0, std::nan("")}, {1, 1}}, {{0, 1}, {1, 1}}});
    factor(a);
    EXPECT_TRUE(std::isnan(a.values[2]));
    EXPECT_TRUE(std::isnan(a.values[3]));
}

// Nothing to factor: no error, nothing written, nothing read past rowPtr[0].
TEST(Ilu0BuilderCases, OrderZeroReturns) {
    for (int base : {0, 1}) {
        std::vector<int> rowPtr{base};
        double untouched = 7.0;
        EXPECT_NO_THROW(Iterative::factorIlu0(0, 0, 0, base, &untouched, rowPtr.data(), nullptr))
            << "base " << base;
        EXPECT_EQ(untouched, 7.0);
        EXPECT_EQ(rowPtr, std::vector<int>{base});
        EXPECT_NO_THROW(Iterative::factorIlu0(0, 0, 0, base, static_cast<double*>(nullptr),
                                              rowPtr.data(), nullptr));
    }
}

TEST(Ilu0BuilderErrors, TextsAndWhatIsLeftOfTheValues) {
    using Rows = std::vector<std::vector<std::pair<int, double>>>;
    struct Case {
        const char* name;
        int n;
        Rows rows;
        const char* text;
        bool untouched;
    };
    // Row 2 unsorted, row 5 without its diagonal: the diagonal check comes first.
    Rows bothFaults;
    for (int i = 0; i < 6; ++i) bothFaults.push_back({{i, 2.0}});
    bothFaults[2] = {{2, 2.0}, {0, 1.0}};
    bothFaults[5] = {{0, 1.0}};
    const Case cases[] = {
        {"missing diagonal",
         2,
         {{{0, 1}}, {{0, 1}}},
         "input matrix is missing a diagonal element",
         true},
        {"empty row", 2, {{{0, 1}}, {}}, "input matrix is missing a diagonal element", true},
        {"both faults", 6, bothFaults, "input matrix is missing a diagonal element", true},
        {"unsorted",
         3,
         {{{0, 2}}, {{2, 1}, {0, 1}, {1, 2}}, {{2, 1}}},
         "input matrix must be sorted",
         false},
        {"repeated column",
         4,
         {{{0, 1}}, {{1, 1}}, {{2, 1}}, {{3, 1}, {3, 1}}},
         "input matrix must be sorted",
         false},
        {"zero pivot",
         2,
         {{{0, 0}, {1, 1}}, {{0, 1}, {1, 1}}},
         "input matrix has an explicit zero on the diagonal",
         false},
    };
    for (const auto& c : cases)
        for (int base : {0, 1}) {
            auto a = fromRows<double>(c.n, c.rows, base);
            const auto before = a.values;
            const auto e = libraryError([&] { factor(a); });
            EXPECT_EQ(e.first, 2) << c.name;
            EXPECT_EQ(e.second, c.text) << c.name;
            if (c.untouched) {
                EXPECT_EQ(a.values, before) << c.name;
            }
        }
}

TEST(Ilu0BuilderErrors, ComplexZeroPivotNeedsBothPartsZero) {
    using Z = plix::Complex<float>;
    auto a = fromRows<Z>(2, {{{0, Z(0, 0)}, {1, Z(1, 0)}}, {{0, Z(1, 0)}, {1, Z(1, 0)}}});
    const auto e = libraryError([&] { factor(a); });
    EXPECT_EQ(e.first, 2);
    EXPECT_EQ(e.second, "input matrix has an explicit zero on the diagonal");
}

// 7-point pattern of an m^3 grid, columns ascending, with random values, a
// dominant diagonal and, in every 5th row, one more entry far left.
template <class T>
Csr<T> sortedGrid(int m, int base) {
    const int n = m * m * m;
    Lcg rng(11);
    std::vector<std::vector<std::pair<int, T>>> rows(n);
    for (int r = 0; r < n; ++r) {
        auto put = [&](long long c) {
            rows[r].push_back(
                {int(c), c == r ? value<T>(8.0, 1.0) : value<T>(rng.next(), rng.next())});
        };
        plixtest::gridRow(m, r, put, 5, 3);
    }
    return fromRows<T>(n, rows, base);
}

// Gaussian elimination on dense storage with every update outside the
// pattern dropped: the definition of ILU(0).
TYPED_TEST(Ilu0Builder, GridFactorsEqualDenseEliminationOnThePattern) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        auto a = sortedGrid<T>(5, base);
        const int n = a.n;
        std::vector<T> d = toDense(a);
        std::vector<char> inPattern(static_cast<size_t>(n) * n, 0);
        for (int i = 0; i < n; ++i)
            for (int p = a.rowPtr[i] - base; p < a.rowPtr[i + 1] - base; ++p)
                inPattern[static_cast<size_t>(i) * n + a.colInd[p] - base] = 1;
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < i; ++k) {
                if (!inPattern[static_cast<size_t>(i) * n + k]) continue;
                const T l = d[i * n + k] / d[k * n + k];
                d[i * n + k] = l;
                for (int j = k + 1; j < n; ++j)
                    if (inPattern[static_cast<size_t>(i) * n + j]) d[i * n + j] -= l * d[k * n + j];
            }
        factor(a);
        expectNear(toDense(a), d, 100 * tolerance<T>(), "base " + std::to_string(base));
    }
}

// Level by level on several threads, the factors are those of the row-by-row
// loop to the last bit; a zero pivot met on the way is still reported.
TYPED_TEST(Ilu0Builder, LevelByLevelEqualsRowByRow) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        auto serial = sortedGrid<T>(34, base);
        auto levels = serial;
        factor(serial);
        for (int threads : {3, allThreads()}) {
            auto a = levels;
            withThreads(threads, [&] {
                const char descr[4] = {'T', 'L', 'U', base ? 'F' : 'C'};
                const SparseKit::TriangularSchedule s = SparseKit::scheduleTriangle(
                    a.n, descr, a.colInd.data(), a.rowPtr.data(), a.rowPtr.data() + 1);
                ASSERT_EQ(s.team, threads > 1 ? threads : 0);  // the threaded factorization
                Iterative::factorIlu0(a.n, a.n, a.nnz(), a.base, a.values.data(), a.rowPtr.data(),
                                      a.colInd.data(), &s);
                EXPECT_EQ(
                    std::memcmp(a.values.data(), serial.values.data(), a.values.size() * sizeof(T)),
                    0)
                    << "base " << base << ", threads " << threads;

                // U's diagonal of a middle row becomes zero: the rows below it that read it fail.
                auto b = levels;
                const int row = b.n / 2;
                for (int p = b.rowPtr[row] - base; p < b.rowPtr[row + 1] - base; ++p)
                    if (b.colInd[p] - base == row) b.values[p] = T(0);
                for (int p = b.rowPtr[row] - base; p < b.rowPtr[row + 1] - base; ++p)
                    if (b.colInd[p] - base < row) b.values[p] = T(0);
                const auto e = libraryError([&] {
                    Iterative::factorIlu0(b.n, b.n, b.nnz(), b.base, b.values.data(),
                                          b.rowPtr.data(), b.colInd.data(), &s);
                });
                EXPECT_EQ(e.first, 2);
                EXPECT_EQ(e.second, "input matrix has an explicit zero on the diagonal");
            });
        }
    }
}
