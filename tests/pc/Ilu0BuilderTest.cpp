// ILU(0) on raw CSR arrays.
#include "PcTestUtil.h"
#include "pc/Builders.h"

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
        expectNear(productOfFactors(a), d, 10 * tolerance<T>(), "L U, base " + std::to_string(base));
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
        {"dropped fill", 3, {{{0, 1}, {1, 1}, {2, 1}}, {{0, 1}, {1, 1}}, {{0, 1}, {2, 1}}},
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

TEST(Ilu0BuilderCases, OrderZeroReturns) {
    std::vector<int> rowPtr{0};
    Iterative::factorIlu0(0, 0, 0, 0, static_cast<double*>(nullptr), rowPtr.data(), nullptr);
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
        {"missing diagonal", 2, {{{0, 1}}, {{0, 1}}}, "input matrix is missing a diagonal element",
         true},
        {"empty row", 2, {{{0, 1}}, {}}, "input matrix is missing a diagonal element", true},
        {"both faults", 6, bothFaults, "input matrix is missing a diagonal element", true},
        {"unsorted", 3, {{{0, 2}}, {{2, 1}, {0, 1}, {1, 2}}, {{2, 1}}},
         "input matrix must be sorted", false},
        {"repeated column", 4, {{{0, 1}}, {{1, 1}}, {{2, 1}}, {{3, 1}, {3, 1}}},
         "input matrix must be sorted", false},
        {"zero pivot", 2, {{{0, 0}, {1, 1}}, {{0, 1}, {1, 1}}},
         "input matrix has an explicit zero on the diagonal", false},
    };
    for (const auto& c : cases)
        for (int base : {0, 1}) {
            auto a = fromRows<double>(c.n, c.rows, base);
            const auto before = a.values;
            const auto e = libraryError([&] { factor(a); });
            EXPECT_EQ(e.first, 2) << c.name;
            EXPECT_EQ(e.second, c.text) << c.name;
            if (c.untouched) EXPECT_EQ(a.values, before) << c.name;
        }
}

TEST(Ilu0BuilderErrors, ComplexZeroPivotNeedsBothPartsZero) {
    using Z = plix::Complex<float>;
    auto a = fromRows<Z>(2, {{{0, Z(0, 0)}, {1, Z(1, 0)}}, {{0, Z(1, 0)}, {1, Z(1, 0)}}});
    const auto e = libraryError([&] { factor(a); });
    EXPECT_EQ(e.first, 2);
    EXPECT_EQ(e.second, "input matrix has an explicit zero on the diagonal");
}
