// Jacobi and block Jacobi operators built on raw CSR arrays.
#include <climits>
#include <new>

#include "PcTestUtil.h"
#include "host/Builders.h"

using namespace pctest;
using Iterative::blockJacobiEntryCount;

template <class T>
class JacobiBuilder : public ::testing::Test {};
TYPED_TEST_SUITE(JacobiBuilder, ValueTypes);

template <class T>
struct Operator {
    std::vector<T> values;
    std::vector<int> rowPtr;
    std::vector<int> colInd;
};

template <class T>
Operator<T> jacobi(const Csr<T>& a) {
    Operator<T> m{std::vector<T>(a.n, T(-7)), std::vector<int>(a.n + 1, -7),
                  std::vector<int>(a.n, -7)};
    Iterative::generateJacobiCsr(a.n, a.n, a.nnz(), a.base, a.values.data(), a.rowPtr.data(),
                                 a.colInd.data(), m.values.data(), m.rowPtr.data(),
                                 m.colInd.data());
    return m;
}

template <class T>
Operator<T> blockJacobi(int blockSize, const Csr<T>& a) {
    const int count = blockJacobiEntryCount(a.n, blockSize);
    Operator<T> m{std::vector<T>(count, T(-7)), std::vector<int>(a.n + 1, -7),
                  std::vector<int>(count, -7)};
    Iterative::generateBlockJacobiCsr(blockSize, a.n, a.n, a.nnz(), a.base, a.values.data(),
                                      a.rowPtr.data(), a.colInd.data(), m.values.data(),
                                      m.rowPtr.data(), m.colInd.data());
    return m;
}

TYPED_TEST(JacobiBuilder, DiagonalRulesInBothBases) {
    using T = TypeParam;
    // Row 0: diagonal -4; row 1: no diagonal; row 2: stored zero; row 3: 2 then 0
    // (the zero is skipped); row 4: 8 behind an off-diagonal entry.
    for (int base : {0, 1}) {
        const auto a = fromRows<T>(5,
                                   {{{0, T(-4)}, {1, T(3)}},
                                    {{0, T(1)}},
                                    {{2, T(0)}},
                                    {{3, T(2)}, {3, T(0)}},
                                    {{1, T(5)}, {4, T(8)}}},
                                   base);
        const auto m = jacobi(a);
        const std::vector<T> expected{T(-0.25), T(1), T(1), T(0.5), T(0.125)};
        expectNear(m.values, expected, tolerance<T>(), "values");
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(m.rowPtr[i], base + i);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m.colInd[i], base + i);
    }
}

TYPED_TEST(JacobiBuilder, DiagonalMatrixGivesTheExactInverse) {
    using T = TypeParam;
    const int n = 6;
    std::vector<T> d(n * n, T(0));
    for (int i = 0; i < n; ++i) d[i * n + i] = value<T>(i + 1.5, i % 2 ? -2.0 : 0.5);
    const auto a = fromDense(n, d);
    const auto m = jacobi(a);
    const auto product =
        multiply(n, toDense(n, m.rowPtr.data(), m.colInd.data(), m.values.data(), 0), d);
    expectIdentity(n, product, tolerance<T>(), "D^-1 D");
}

TEST(JacobiBuilderComplex, ReciprocalAndZeroTest) {
    using Z = plix::Complex<double>;
    const auto a =
        fromRows<Z>(3, {{{0, Z(0, 2)}}, {{1, Z(0, 0)}}, {{2, Z(0, -0.0)}, {2, Z(3, 4)}}});
    const auto m = jacobi(a);
    EXPECT_EQ(m.values[0], Z(0, -0.5));
    EXPECT_EQ(m.values[1], Z(1, 0));
    EXPECT_NEAR(std::abs(m.values[2] - Z(0.12, -0.16)), 0.0, 1e-15);
}

TEST(JacobiBuilderEmpty, OrderZeroWritesOnlyTheFirstOffset) {
    std::vector<int> rowPtr{1};
    std::vector<int> outRowPtr{-7};
    Iterative::generateJacobiCsr(0, 0, 0, 1, static_cast<const double*>(nullptr), rowPtr.data(),
                                 nullptr, nullptr, outRowPtr.data(), nullptr);
    EXPECT_EQ(outRowPtr[0], 1);
    Iterative::generateBlockJacobiCsr(5, 0, 0, 0, 1, static_cast<const double*>(nullptr),
                                      rowPtr.data(), nullptr, nullptr, outRowPtr.data(), nullptr);
    EXPECT_EQ(outRowPtr[0], 1);
}

TEST(BlockJacobiEntryCount, ExactCountOfFullAndPartialBlocks) {
    struct Case {
        int rows, blockSize, count;
    } cases[] = {{7, 5, 29},
                 {3, 10, 9},
                 {10, 5, 50},
                 {10, 1, 10},
                 {0, 5, 0},
                 {1, 1, 1},
                 // 46341 * 46341 exceeds the int range, 46340 * 46340 does not
                 {46340, 46340, 46340 * 46340},
                 {46343, 46340, 46340 * 46340 + 9}};
    for (const auto& c : cases)
        EXPECT_EQ(blockJacobiEntryCount(c.rows, c.blockSize), c.count)
            << c.rows << " rows, block size " << c.blockSize;
}

TEST(BlockJacobiEntryCount, BeyondTheIntLimitIsOutOfMemory) {
    EXPECT_THROW(blockJacobiEntryCount(46341, 46341), std::bad_alloc);
    EXPECT_THROW(blockJacobiEntryCount(INT_MAX, 2), std::bad_alloc);
    // blockSize * rows is beyond the int range, the exact count is not.
    EXPECT_EQ(blockJacobiEntryCount(60000, 40000), 2000000000);
}

TEST(BlockJacobiEntryCount, BlockSizeBelowOneIsRefused) {
    for (int b : {0, -3}) {
        const auto e = libraryError([b] { blockJacobiEntryCount(10, b); });
        EXPECT_EQ(e.first, 3);
        EXPECT_EQ(e.second, "precondOpts.blockSize > 0");
    }
}

TYPED_TEST(JacobiBuilder, LayoutOfSevenRowsInBlocksOfFive) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        std::vector<T> d(49, T(0));
        for (int i = 0; i < 7; ++i) d[i * 7 + i] = T(4);
        const auto m = blockJacobi(5, fromDense(7, d, base));
        const std::vector<int> rowPtr{0, 5, 10, 15, 20, 25, 27, 29};
        ASSERT_EQ(m.rowPtr.size(), rowPtr.size());
        for (size_t i = 0; i < rowPtr.size(); ++i) EXPECT_EQ(m.rowPtr[i], base + rowPtr[i]);
        for (int i = 0; i < 7; ++i) {
            const int s = i < 5 ? 0 : 5;
            for (int p = m.rowPtr[i] - base; p < m.rowPtr[i + 1] - base; ++p)
                EXPECT_EQ(m.colInd[p], base + s + (p - (m.rowPtr[i] - base)));
        }
    }
}

// Random diagonally dominant blocks plus entries outside the blocks: the
// operator times A restricted to the blocks is the identity.
TYPED_TEST(JacobiBuilder, InverseTimesEachBlockIsTheIdentity) {
    using T = TypeParam;
    struct Case {
        int n, blockSize;
    } cases[] = {{7, 5}, {12, 4}, {3, 10}, {9, 1}, {11, 3}, {20, 20}};
    Lcg rng(42);
    for (const auto& c : cases) {
        const int n = c.n;
        std::vector<T> d(n * n, T(0));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (i == j) d[i * n + j] = value<T>(n + 2.0 + rng.next(), rng.next());
                else if (rng.next() > -0.2) d[i * n + j] = value<T>(rng.next(), rng.next());
        for (int base : {0, 1}) {
            const auto m = blockJacobi(c.blockSize, fromDense(n, d, base));
            ASSERT_EQ(m.rowPtr[n] - base, blockJacobiEntryCount(n, c.blockSize));
            std::vector<T> blocks(n * n, T(0));
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    if (i / c.blockSize == j / c.blockSize) blocks[i * n + j] = d[i * n + j];
            const auto inv = toDense(n, m.rowPtr.data(), m.colInd.data(), m.values.data(), base);
            expectIdentity(n, multiply(n, inv, blocks), 50 * tolerance<T>(),
                           "n " + std::to_string(n) + ", block " + std::to_string(c.blockSize));
        }
    }
}

TYPED_TEST(JacobiBuilder, ZeroPivotBlocksAndRepeatedEntries) {
    using T = TypeParam;
    // [[0, 1], [1, 0]]: the first pivot is zero, so the block becomes the identity.
    auto m = blockJacobi(2, fromRows<T>(2, {{{1, T(1)}}, {{0, T(1)}}}));
    expectNear(m.values, {T(1), T(0), T(0), T(1)}, 0.0, "zero pivot");
    // [[2, 1], [1, 1]] becomes [[1, -1], [-1, 2]].
    m = blockJacobi(2, fromRows<T>(2, {{{0, T(2)}, {1, T(1)}}, {{0, T(1)}, {1, T(1)}}}));
    expectNear(m.values, {T(1), T(-1), T(-1), T(2)}, tolerance<T>(), "2 x 2 inverse");
    // Block size 1 takes the last stored diagonal, a zero: the identity.
    m = blockJacobi(1, fromRows<T>(1, {{{0, T(2)}, {0, T(0)}}}));
    expectNear(m.values, {T(1)}, 0.0, "repeated diagonal");
    // An entry outside the row's block does not appear.
    m = blockJacobi(2, fromRows<T>(3, {{{0, T(2)}, {2, T(9)}}, {{1, T(4)}}, {{2, T(5)}}}));
    expectNear(m.values, {T(0.5), T(0), T(0), T(0.25), T(0.2)}, tolerance<T>(), "outside");
    EXPECT_EQ(m.colInd, (std::vector<int>{0, 1, 0, 1, 2}));
}

TEST(InvertDenseBlock, LeadingDimensionAndSizeZero) {
    // The 2 x 2 block [[4, 7], [2, 6]] inside a 2 x 3 row-major array.
    std::vector<double> a{4, 7, 99, 2, 6, 99};
    Iterative::invertDenseBlock(2, a.data(), 3);
    const std::vector<double> inv{0.6, -0.7, 99, -0.2, 0.4, 99};
    expectNear(a, inv, 1e-15, "ld 3");
    Iterative::invertDenseBlock(0, a.data(), 1);
    expectNear(a, inv, 1e-15, "m 0");
}
