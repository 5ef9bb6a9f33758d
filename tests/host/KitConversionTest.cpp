// CSR/CSC and COO/CSR conversions of the sparse kit with their job arrays.
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "HostTestUtil.h"
#include "host/HostCsrMatrix.h"
#include "host/SparseKit.h"

namespace {

using namespace hosttest;

// Unsorted coordinate entries with repeated positions.
template <class T>
struct Coo {
    int n;
    std::vector<int> row, col;
    std::vector<T> val;
    Coo(int size, int count, int base, unsigned seed) : n(size) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> idx(0, n - 1);
        for (int e = 0; e < count; ++e) {
            row.push_back(idx(rng) + base);
            col.push_back(idx(rng) + base);
            val.push_back(fromParts<T>(e + 1, -e));  // identifies the input position
        }
        row.push_back(row[0]);  // same position as entry 0
        col.push_back(col[0]);
        val.push_back(fromParts<T>(count + 1, -count));
    }
    int nnz() const { return static_cast<int>(row.size()); }
};

// Expected CSR order: by row, then (when sorted) by column, then input position.
template <class T>
std::vector<int> expectedOrder(const Coo<T>& a, bool sortColumns) {
    std::vector<int> order(a.nnz());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        if (a.row[x] != a.row[y]) return a.row[x] < a.row[y];
        return sortColumns && a.col[x] < a.col[y];
    });
    return order;
}

template <class T>
class KitConversion : public ::testing::Test {};
TYPED_TEST_SUITE(KitConversion, ValueTypes);

TYPED_TEST(KitConversion, CooToCsrGroupsRowsStablyInBothBases) {
    using T = TypeParam;
    for (int job0 : {1, 2}) {
        for (int cooBase : {0, 1}) {
            for (int csrBase : {0, 1}) {
                Coo<T> a(6, 20, cooBase, 4u);
                const int nnz = a.nnz();
                std::vector<int> ia(a.n + 1, -7), ja(nnz, -7);
                std::vector<T> acsr(nnz);
                const int job[6] = {job0, csrBase, cooBase, 0, nnz, 0};
                int info = -1;
                SparseKit::csrcoo(job, a.n, acsr.data(), ja.data(), ia.data(), &nnz, a.val.data(),
                                  a.row.data(), a.col.data(), &info);
                ASSERT_EQ(info, 0);
                const auto order = expectedOrder(a, job0 == 2);
                const std::string what = "job " + std::to_string(job0) + " bases " +
                                         std::to_string(cooBase) + std::to_string(csrBase);
                for (int q = 0; q < nnz; ++q) {
                    EXPECT_EQ(acsr[q], a.val[order[q]]) << what << " slot " << q;
                    EXPECT_EQ(ja[q], a.col[order[q]] - cooBase + csrBase) << what;
                }
                EXPECT_EQ(ia[0], csrBase);
                for (int i = 0; i < a.n; ++i) {
                    const int inRow =
                        static_cast<int>(std::count(a.row.begin(), a.row.end(), i + cooBase));
                    EXPECT_EQ(ia[i + 1] - ia[i], inRow) << what << " row " << i;
                }
            }
        }
    }
}

TYPED_TEST(KitConversion, CsrToCscAndBackRoundTrips) {
    using T = TypeParam;
    for (int csrBase : {0, 1}) {
        for (int cscBase : {0, 1}) {
            // A sorted CSR matrix (from the COO converter) with a repeated position.
            Coo<T> coo(7, 25, csrBase, 9u);
            const int nnz = coo.nnz(), n = coo.n;
            std::vector<int> ia(n + 1), ja(nnz);
            std::vector<T> acsr(nnz);
            const int cooJob[6] = {2, csrBase, csrBase, 0, nnz, 0};
            int info = -1;
            SparseKit::csrcoo(cooJob, n, acsr.data(), ja.data(), ia.data(), &nnz, coo.val.data(),
                              coo.row.data(), coo.col.data(), &info);
            ASSERT_EQ(info, 0);

            std::vector<int> ia1(n + 1), ja1(nnz);
            std::vector<T> acsc(nnz);
            const int toCsc[6] = {0, csrBase, cscBase, 0, 0, 1};
            SparseKit::csrcsc(toCsc, n, acsr.data(), ja.data(), ia.data(), acsc.data(), ja1.data(),
                              ia1.data(), &info);
            ASSERT_EQ(info, 0);
            // Column j of the CSC arrays holds exactly A's entries of column j.
            EXPECT_EQ(ia1[0], cscBase);
            for (int j = 0; j < n; ++j) {
                std::vector<std::pair<int, T>> fromCsc, fromCsr;
                for (int p = ia1[j] - cscBase; p < ia1[j + 1] - cscBase; ++p)
                    fromCsc.push_back({ja1[p] - cscBase, acsc[p]});
                for (int i = 0; i < n; ++i)
                    for (int p = ia[i] - csrBase; p < ia[i + 1] - csrBase; ++p)
                        if (ja[p] - csrBase == j) fromCsr.push_back({i, acsr[p]});
                EXPECT_EQ(fromCsc, fromCsr) << "column " << j;
            }

            std::vector<int> ia2(n + 1), ja2(nnz);
            std::vector<T> acsr2(nnz);
            const int toCsr[6] = {1, csrBase, cscBase, 0, 0, 1};
            SparseKit::csrcsc(toCsr, n, acsr2.data(), ja2.data(), ia2.data(), acsc.data(),
                              ja1.data(), ia1.data(), &info);
            ASSERT_EQ(info, 0);
            EXPECT_EQ(ia2, ia);
            EXPECT_EQ(ja2, ja);
            EXPECT_EQ(acsr2, acsr);
        }
    }
}

TEST(KitConversion, PatternOnlyLeavesTheOutputValuesAlone) {
    const std::vector<int> ia = {0, 2, 3}, ja = {1, 0, 1};
    std::vector<double> a = {1, 2, 3};
    std::vector<int> ia1(3), ja1(3);
    std::vector<double> acsc(3, -1.0);
    const int job[6] = {0, 0, 0, 0, 0, 0};
    int info = -1;
    SparseKit::csrcsc(job, 2, a.data(), const_cast<int*>(ja.data()), const_cast<int*>(ia.data()),
                      acsc.data(), ja1.data(), ia1.data(), &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(ia1, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(ja1, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(acsc, (std::vector<double>(3, -1.0)));
}

TEST(KitConversion, MalformedInputReportsInfoAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<int> ia, ja;
    };
    const Case cases[] = {
        {"column beyond the matrix", {0, 1, 2}, {0, 2}},
        {"negative column", {0, 1, 2}, {-1, 0}},
        {"decreasing offsets", {0, 2, 1}, {0, 1}},
        {"offsets not starting at the base", {-1, 1, 2}, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<double> a = {1, 2};
        std::vector<int> ia1(3, 42), ja1(2, 42);
        std::vector<double> acsc(2, 42.0);
        const int job[6] = {0, 0, 0, 0, 0, 1};
        int info = 0;
        SparseKit::csrcsc(job, 2, a.data(), const_cast<int*>(c.ja.data()),
                          const_cast<int*>(c.ia.data()), acsc.data(), ja1.data(), ia1.data(),
                          &info);
        EXPECT_NE(info, 0) << c.what;
        EXPECT_EQ(ia1, std::vector<int>(3, 42)) << c.what;
        EXPECT_EQ(ja1, std::vector<int>(2, 42)) << c.what;
        EXPECT_EQ(acsc, std::vector<double>(2, 42.0)) << c.what;
    }
    // COO: a row index outside the matrix, a negative count.
    std::vector<int> row = {0, 3}, col = {0, 1}, ia(3, 42), ja(2, 42);
    std::vector<double> val = {1, 2}, acsr(2, 42.0);
    for (int nnz : {2, -1}) {
        const int job[6] = {2, 0, 0, 0, 2, 0};
        int info = 0;
        SparseKit::csrcoo(job, 2, acsr.data(), ja.data(), ia.data(), &nnz, val.data(), row.data(),
                          col.data(), &info);
        EXPECT_NE(info, 0);
        EXPECT_EQ(ia, std::vector<int>(3, 42));
        EXPECT_EQ(acsr, std::vector<double>(2, 42.0));
    }
}

TEST(TransposeCsr, ConjugatesOnlyWhenAskedAndRejectsMalformedInput) {
    using Z = plix::Complex<double>;
    // 2 x 2, one-based, single entry (0,1) = 1 + 2i.
    const std::vector<int> rowPtr = {1, 2, 2}, colInd = {2};
    const std::vector<Z> values = {Z(1, 2)};
    for (bool conj : {false, true}) {
        std::vector<int> outRowPtr(3), outColInd(1);
        std::vector<Z> outValues(1);
        Iterative::transposeCsr(2, 1, 1, values.data(), rowPtr.data(), colInd.data(),
                                outValues.data(), outRowPtr.data(), outColInd.data(), conj);
        EXPECT_EQ(outRowPtr, (std::vector<int>{1, 1, 2}));
        EXPECT_EQ(outColInd, (std::vector<int>{1}));
        EXPECT_EQ(outValues[0], conj ? Z(1, -2) : Z(1, 2));
    }
    std::vector<double> realOut(1);
    std::vector<int> outRowPtr(3), outColInd(1);
    const std::vector<double> realValues = {5};
    Iterative::transposeCsr(2, 1, 1, realValues.data(), rowPtr.data(), colInd.data(),
                            realOut.data(), outRowPtr.data(), outColInd.data(), true);
    EXPECT_EQ(realOut[0], 5);

    const std::vector<int> badCol = {3};
    try {
        Iterative::transposeCsr(2, 1, 1, realValues.data(), rowPtr.data(), badCol.data(),
                                realOut.data(), outRowPtr.data(), outColInd.data());
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "transpose error");
    }
}

}  // namespace
