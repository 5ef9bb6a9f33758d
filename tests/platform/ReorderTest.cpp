// Fill-reducing reordering: the ordering COLAMD/SYMAMD computed is the one
// applied, B(u, v) = A(p[u], p[v]), rows come back sorted, duplicates stay.
#include <gtest/gtest.h>
#include <suitesparse/colamd.h>

#include <cstdlib>
#include <numeric>
#include <vector>

#include "TestSupport.h"
#include "core/Exceptions.h"
#include "host/HostCsrMatrix.h"
#include "host/Reorder.h"

namespace platformtest {
namespace {

using Iterative::HostCsrMatrixRef;
using Iterative::IndexBase;

template <class T>
HostCsrMatrixRef<T> wrap(const Csr<T>& c, IndexBase base = IndexBase::zero) {
    return HostCsrMatrixRef<T>(c.n, c.n, c.nnz(), c.values.data(), c.rowPtr.data(), c.colInd.data(),
                               base);
}

// The orderings as the library computes them, called directly.
std::vector<int> colamdDirect(const Csr<double>& c) {
    const size_t alen = colamd_recommended(c.nnz(), c.n, c.n);
    std::vector<int> a(alen);
    std::copy(c.colInd.begin(), c.colInd.end(), a.begin());
    std::vector<int> p(c.rowPtr);
    int stats[COLAMD_STATS];
    EXPECT_TRUE(colamd(c.n, c.n, int(alen), a.data(), p.data(), nullptr, stats));
    p.resize(c.n);
    return p;
}

std::vector<int> symamdDirect(const Csr<double>& c) {
    std::vector<int> perm(c.n + 1);
    std::vector<int> col(c.colInd), row(c.rowPtr);
    int stats[COLAMD_STATS];
    EXPECT_TRUE(symamd(c.n, col.data(), row.data(), perm.data(), nullptr, stats, &calloc, &free));
    perm.resize(c.n);
    return perm;
}

bool isPermutation(std::vector<int> p, int n) {
    std::sort(p.begin(), p.end());
    std::vector<int> id(n);
    std::iota(id.begin(), id.end(), 0);
    return p == id;
}

template <class T>
void expectRowsSorted(const Iterative::CsrMatrix<T>& m) {
    for (int i = 0; i < m.rows(); ++i)
        for (int k = m.rowPtr()[i] + 1; k < m.rowPtr()[i + 1]; ++k)
            EXPECT_LE(m.colInd()[k - 1], m.colInd()[k]) << "row " << i;
}

// Nonzeros of the Cholesky factor of a symmetric pattern eliminated in its
// stored order (lower triangle with the diagonal).
int choleskyFactorSize(int n, const std::vector<bool>& pattern) {
    std::vector<bool> p(pattern);
    for (int k = 0; k < n; ++k)
        for (int i = k + 1; i < n; ++i)
            if (p[size_t(i) * n + k])
                for (int j = k + 1; j < n; ++j)
                    if (p[size_t(j) * n + k]) p[size_t(i) * n + j] = p[size_t(j) * n + i] = true;
    int count = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) count += p[size_t(i) * n + j] || i == j;
    return count;
}

template <class T>
std::vector<bool> patternOf(const std::vector<T>& d) {
    std::vector<bool> p(d.size());
    for (size_t i = 0; i < d.size(); ++i) p[i] = d[i] != T(0);
    return p;
}

template <class T>
class ReorderTest : public ::testing::Test {};
TYPED_TEST_SUITE(ReorderTest, ValueTypes);

TYPED_TEST(ReorderTest, AppliesTheComputedOrderingNewFromOld) {
    using T = TypeParam;
    for (const char* file : {"cage5.mtx", "can___24.mtx", "LFAT5.mtx"}) {
        const Triplets t = readMatrixMarket(file);
        const Csr<T> a = csrOf<T>(t);
        const Csr<double> pattern = csrOf<double>(t);
        const std::vector<T> denseA = dense<T>(t);
        for (int kind : {1, 2}) {
            SCOPED_TRACE(std::string(file) + " kind " + std::to_string(kind));
            std::vector<int> p;
            auto b = Iterative::reorder<T>(kind, wrap(a), &p);
            EXPECT_EQ(p, kind == 1 ? colamdDirect(pattern) : symamdDirect(pattern));
            ASSERT_TRUE(isPermutation(p, t.n));
            ASSERT_EQ(b->indexBase(), IndexBase::zero);
            ASSERT_EQ(b->nnz(), a.nnz());
            expectRowsSorted(*b);
            const std::vector<T> denseB =
                denseFromCsr(t.n, b->rowPtr(), b->colInd(), b->values(), 0);
            for (int u = 0; u < t.n; ++u)
                for (int v = 0; v < t.n; ++v)
                    ASSERT_EQ(denseB[size_t(u) * t.n + v], denseA[size_t(p[u]) * t.n + p[v]])
                        << u << ", " << v;
        }
    }
}

TYPED_TEST(ReorderTest, SymamdRemovesTheFillOfAnArrowMatrix) {
    using T = TypeParam;
    // Row and column 0 are full: eliminated first they fill the whole factor,
    // eliminated last they fill nothing.
    const int n = 12;
    Triplets t;
    t.n = n;
    for (int i = 0; i < n; ++i) {
        t.row.push_back(i);
        t.col.push_back(i);
        t.re.push_back(n + 1.0);
        if (i > 0) {
            t.row.push_back(0);
            t.col.push_back(i);
            t.re.push_back(-1.0);
            t.row.push_back(i);
            t.col.push_back(0);
            t.re.push_back(-1.0);
        }
    }
    const Csr<T> a = csrOf<T>(t);
    const int original = choleskyFactorSize(n, patternOf(dense<T>(t)));
    ASSERT_EQ(original, n * (n + 1) / 2);

    std::vector<int> p;
    auto b = Iterative::reorder<T>(2, wrap(a), &p);
    const std::vector<T> denseB = denseFromCsr(n, b->rowPtr(), b->colInd(), b->values(), 0);
    EXPECT_EQ(choleskyFactorSize(n, patternOf(denseB)), 2 * n - 1);
}

// Row 0 lists column 2 twice around column 0; row 2 is out of order.
template <class T>
Csr<T> smallUnsorted() {
    Csr<T> c;
    c.n = 3;
    c.rowPtr = {0, 3, 4, 6};
    c.colInd = {2, 0, 2, 1, 1, 0};
    for (int k = 0; k < 6; ++k) c.values.push_back(valueOf<T>(k));  // a b c d e f
    return c;
}

TYPED_TEST(ReorderTest, PermutationStepSortsRowsAndKeepsDuplicates) {
    using T = TypeParam;
    const Csr<T> a = smallUnsorted<T>();
    auto v = [](int k) { return valueOf<T>(k); };
    const struct {
        std::vector<int> p;
        std::vector<int> rowPtr, colInd;
        std::vector<T> values;
    } cases[] = {
        // Identity: only the sorting; the two entries of (0, 2) keep their order.
        {{0, 1, 2}, {0, 3, 4, 6}, {0, 2, 2, 1, 0, 1}, {v(1), v(0), v(2), v(3), v(5), v(4)}},
        // New rows 0, 1, 2 are old rows 2, 0, 1; old columns 0, 1, 2 become 1, 2, 0.
        {{2, 0, 1}, {0, 2, 5, 6}, {1, 2, 0, 0, 1, 2}, {v(5), v(4), v(0), v(2), v(1), v(3)}},
    };
    for (const auto& c : cases) {
        Iterative::HostCsrMatrixAlloc<T> b(3, 3, 6, IndexBase::zero);
        Iterative::permuteSymmetric<T>(wrap(a), b, c.p, Iterative::inversePermutation(c.p));
        EXPECT_EQ(std::vector<int>(b.rowPtr(), b.rowPtr() + 4), c.rowPtr);
        EXPECT_EQ(std::vector<int>(b.colInd(), b.colInd() + 6), c.colInd);
        EXPECT_EQ(std::vector<T>(b.values(), b.values() + 6), c.values);
    }
}

TYPED_TEST(ReorderTest, OtherKindsCopyInTheSourcesBaseAndOrder) {
    using T = TypeParam;
    for (IndexBase base : {IndexBase(IndexBase::zero), IndexBase(IndexBase::one)}) {
        Csr<T> a = smallUnsorted<T>();
        if (base == IndexBase::one) {
            for (int& i : a.rowPtr) ++i;
            for (int& i : a.colInd) ++i;
        }
        for (int kind : {0, 3, -1}) {
            std::vector<int> p = {7};
            auto b = Iterative::reorder<T>(kind, wrap(a, base), &p);
            EXPECT_TRUE(p.empty());
            EXPECT_EQ(b->indexBase(), base);
            EXPECT_NE(b->values(), a.values.data());
            EXPECT_EQ(std::vector<int>(b->rowPtr(), b->rowPtr() + 4), a.rowPtr);
            EXPECT_EQ(std::vector<int>(b->colInd(), b->colInd() + 6), a.colInd);
            EXPECT_EQ(std::vector<T>(b->values(), b->values() + 6), a.values);
        }
    }
}

TYPED_TEST(ReorderTest, OneBasedMatricesAreNotReordered) {
    using T = TypeParam;
    Csr<T> a = smallUnsorted<T>();
    for (int& i : a.rowPtr) ++i;
    for (int& i : a.colInd) ++i;
    const struct {
        int kind;
        const char* message;
    } cases[] = {{1, "colamd reordering"}, {2, "symmand reordering"}};
    for (const auto& c : cases) {
        try {
            Iterative::reorder<T>(c.kind, wrap(a, IndexBase::one));
            ADD_FAILURE() << "kind " << c.kind << " reordered a one-based matrix";
        } catch (const Iterative::PlixSparseException& e) {
            EXPECT_EQ(e.status(), plixSparseFeatureNotImplemented);
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(InversePermutation, MapsEachOldIndexToItsPosition) {
    const struct {
        std::vector<int> p, inverse;
    } cases[] = {{{}, {}}, {{0}, {0}}, {{2, 0, 1}, {1, 2, 0}}, {{3, 2, 1, 0}, {3, 2, 1, 0}}};
    for (const auto& c : cases) EXPECT_EQ(Iterative::inversePermutation(c.p), c.inverse);
}

}  // namespace
}  // namespace platformtest
