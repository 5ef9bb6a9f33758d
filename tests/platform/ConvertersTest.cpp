// The exported COO and CSC to CSR converters, on a table of cases for every
// value type and both index bases.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "TestSupport.h"
#include "plix_sparse.h"

namespace platformtest {
namespace {

template <class T>
struct Exports;
template <>
struct Exports<float> {
    static constexpr auto coo = &plixSparseHostScoo2csr;
    static constexpr auto csc = &plixSparseHostScsc2csr;
};
template <>
struct Exports<double> {
    static constexpr auto coo = &plixSparseHostDcoo2csr;
    static constexpr auto csc = &plixSparseHostDcsc2csr;
};
template <>
struct Exports<plix::Complex<float>> {
    static constexpr auto coo = &plixSparseHostCcoo2csr;
    static constexpr auto csc = &plixSparseHostCcsc2csr;
};
template <>
struct Exports<plix::Complex<double>> {
    static constexpr auto coo = &plixSparseHostZcoo2csr;
    static constexpr auto csc = &plixSparseHostZcsc2csr;
};

struct Case {
    const char* name;
    Triplets entries;
};

Triplets triplets(int n, std::vector<int> row, std::vector<int> col) {
    Triplets t;
    t.n = n;
    t.row = std::move(row);
    t.col = std::move(col);
    for (size_t k = 0; k < t.row.size(); ++k) t.re.push_back(1.0 + 0.5 * k);
    return t;
}

const std::vector<Case>& validCases() {
    static const std::vector<Case> cases = {
        {"unsorted rows and columns",
         triplets(4, {3, 0, 2, 0, 1, 3, 2, 1}, {1, 3, 2, 0, 1, 0, 0, 3})},
        {"duplicates keep input order", triplets(3, {1, 0, 1, 2, 1, 0}, {2, 0, 2, 1, 2, 0})},
        {"empty rows and columns", triplets(5, {4, 1, 4}, {0, 4, 3})},
        {"single entry", triplets(1, {0}, {0})},
        {"no entries", triplets(3, {}, {})},
        {"empty matrix", triplets(0, {}, {})},
    };
    return cases;
}

// The CSR arrays the converters must produce: the entries ordered by row,
// then column, then the order given (a stable sort of `order`).
template <class T>
Csr<T> expectedCsr(const Triplets& t, std::vector<int> order, int base) {
    return csrOf<T>(t, base, std::move(order), true);
}

constexpr int kIndexSentinel = -777;

// Output arrays with one guard element past the end, all set to sentinels.
template <class T>
struct Output {
    Output(int n, int nnz)
        : colInd(std::max(nnz, 0) + 1, kIndexSentinel),
          rowPtr(std::max(n, 0) + 2, kIndexSentinel),
          values(std::max(nnz, 0) + 1, sentinel()) {}
    static T sentinel() { return makeValue<T>(-99.0, 7.0); }
    bool untouched() const {
        return std::all_of(colInd.begin(), colInd.end(),
                           [](int v) { return v == kIndexSentinel; }) &&
               std::all_of(rowPtr.begin(), rowPtr.end(),
                           [](int v) { return v == kIndexSentinel; }) &&
               std::all_of(values.begin(), values.end(), [](T v) { return v == sentinel(); });
    }
    std::vector<int> colInd, rowPtr;
    std::vector<T> values;
};

template <class T>
void expectConverted(const Output<T>& out, const Csr<T>& want, const Triplets& t, int base) {
    const int n = want.n, nnz = want.nnz();
    ASSERT_EQ(std::vector<int>(out.rowPtr.begin(), out.rowPtr.begin() + n + 1), want.rowPtr);
    EXPECT_EQ(std::vector<int>(out.colInd.begin(), out.colInd.begin() + nnz), want.colInd);
    EXPECT_EQ(std::vector<T>(out.values.begin(), out.values.begin() + nnz), want.values);
    // The same matrix as a dense reference, and nothing written past the ends.
    EXPECT_EQ(denseFromCsr(n, out.rowPtr.data(), out.colInd.data(), out.values.data(), base),
              dense<T>(t));
    EXPECT_EQ(out.rowPtr[n + 1], kIndexSentinel);
    EXPECT_EQ(out.colInd[nnz], kIndexSentinel);
    EXPECT_EQ(out.values[nnz], Output<T>::sentinel());
}

template <class T>
class ConverterTest : public ::testing::Test {};
TYPED_TEST_SUITE(ConverterTest, ValueTypes);

TYPED_TEST(ConverterTest, CooGivesRowsInColumnOrderWithDuplicatesInInputOrder) {
    using T = TypeParam;
    for (const Case& c : validCases()) {
        const Triplets& t = c.entries;
        for (int inBase : {0, 1}) {
            for (int outBase : {0, 1}) {
                SCOPED_TRACE(std::string(c.name) + ", bases " + std::to_string(inBase) + " to " +
                             std::to_string(outBase));
                std::vector<int> row(t.row), col(t.col);
                for (int& v : row) v += inBase;
                for (int& v : col) v += inBase;
                std::vector<T> values;
                for (int k = 0; k < t.nnz(); ++k) values.push_back(t.value<T>(k));
                // One unused element each, so that no input pointer is null for nnz = 0.
                row.push_back(-1);
                col.push_back(-1);
                values.push_back(T(0));
                Output<T> out(t.n, t.nnz());
                std::vector<int> order(t.nnz());
                std::iota(order.begin(), order.end(), 0);
                ASSERT_EQ(Exports<T>::coo(t.n, t.nnz(), col.data(), row.data(), cptr(values.data()),
                                          out.colInd.data(), out.rowPtr.data(),
                                          cptr(out.values.data()), inBase, outBase),
                          plixSparseNoError);
                expectConverted(out, expectedCsr<T>(t, order, outBase), t, outBase);
            }
        }
    }
}

TYPED_TEST(ConverterTest, CscGivesRowsInColumnOrder) {
    using T = TypeParam;
    for (const Case& c : validCases()) {
        const Triplets& t = c.entries;
        // CSC storage: by column, rows within a column in the table's order.
        std::vector<int> order(t.nnz());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return t.col[a] < t.col[b]; });
        for (int inBase : {0, 1}) {
            for (int outBase : {0, 1}) {
                SCOPED_TRACE(std::string(c.name) + ", bases " + std::to_string(inBase) + " to " +
                             std::to_string(outBase));
                std::vector<int> colPtr(t.n + 1, 0), rowInd;
                std::vector<T> values;
                for (int k : order) {
                    ++colPtr[t.col[k] + 1];
                    rowInd.push_back(t.row[k] + inBase);
                    values.push_back(t.value<T>(k));
                }
                for (int j = 0; j < t.n; ++j) colPtr[j + 1] += colPtr[j];
                for (int& p : colPtr) p += inBase;
                rowInd.push_back(-1);
                values.push_back(T(0));
                Output<T> out(t.n, t.nnz());
                // The offsets end at nnz; the arrays hold one entry more that is not read.
                ASSERT_EQ(Exports<T>::csc(t.n, t.nnz(), colPtr.data(), rowInd.data(),
                                          cptr(values.data()), out.colInd.data(), out.rowPtr.data(),
                                          cptr(out.values.data()), inBase, outBase),
                          plixSparseNoError);
                expectConverted(out, expectedCsr<T>(t, order, outBase), t, outBase);
            }
        }
    }
}

// All ten arguments of a converter call, so that a case can spoil one.
template <class T>
struct Call {
    int n, nnz;
    const int* first;   // COO column indices, CSC column offsets
    const int* second;  // row indices
    const T* values;
    int* outColInd;
    int* outRowPtr;
    T* outValues;
    int inBase, outBase;
};

struct BadCase {
    const char* name;
    std::function<void(Call<double>&, std::vector<int>& first, std::vector<int>& second)> spoil;
};

template <class T>
Call<T> retype(const Call<double>& c, const T* values, T* outValues) {
    return {c.n,
            c.nnz,
            c.first,
            c.second,
            c.values ? values : nullptr,
            c.outColInd,
            c.outRowPtr,
            c.outValues ? outValues : nullptr,
            c.inBase,
            c.outBase};
}

// Arguments every converter refuses.
std::vector<BadCase> commonBadCases() {
    return {
        {"n = -1", [](Call<double>& c, auto&, auto&) { c.n = -1; }},
        {"null input indices", [](Call<double>& c, auto&, auto&) { c.first = nullptr; }},
        {"null row indices", [](Call<double>& c, auto&, auto&) { c.second = nullptr; }},
        {"null values", [](Call<double>& c, auto&, auto&) { c.values = nullptr; }},
        {"null output columns", [](Call<double>& c, auto&, auto&) { c.outColInd = nullptr; }},
        {"null output offsets", [](Call<double>& c, auto&, auto&) { c.outRowPtr = nullptr; }},
        {"null output values", [](Call<double>& c, auto&, auto&) { c.outValues = nullptr; }},
        {"null pointer with n = 0",
         [](Call<double>& c, auto&, auto&) {
             c.n = 0;
             c.nnz = 0;
             c.values = nullptr;
         }},
        {"input base 2", [](Call<double>& c, auto&, auto&) { c.inBase = 2; }},
        {"input base -1", [](Call<double>& c, auto&, auto&) { c.inBase = -1; }},
        {"output base 2", [](Call<double>& c, auto&, auto&) { c.outBase = 2; }},
        {"output base -1", [](Call<double>& c, auto&, auto&) { c.outBase = -1; }},
        {"row index n", [](Call<double>& c, auto&, auto& r) { r[1] = c.n; }},
        {"row index below the base", [](Call<double>&, auto&, auto& r) { r[2] = -1; }},
        {"row index 0 with base 1",
         [](Call<double>& c, auto& f, auto& r) {
             c.inBase = 1;
             for (int& v : f) ++v;
             for (int& v : r) ++v;
             r[0] = 0;
         }},
    };
}

template <class T>
void expectRefused(bool coo, const BadCase& bad) {
    SCOPED_TRACE(bad.name);
    // A valid 3 by 3 call: entries (0,1) (2,2) (1,0) (2,0).
    std::vector<int> first = coo ? std::vector<int>{1, 2, 0, 0} : std::vector<int>{0, 2, 3, 4};
    std::vector<int> second = coo ? std::vector<int>{0, 2, 1, 2} : std::vector<int>{1, 2, 0, 2};
    std::vector<T> values = {valueOf<T>(0), valueOf<T>(1), valueOf<T>(2), valueOf<T>(3)};
    Output<T> out(3, 4);
    Call<double> c{3,
                   4,
                   nullptr,
                   nullptr,
                   reinterpret_cast<const double*>(1),
                   out.colInd.data(),
                   out.rowPtr.data(),
                   reinterpret_cast<double*>(1),
                   0,
                   0};
    bad.spoil(c, first, second);
    if (c.first) c.first = first.data();
    if (c.second) c.second = second.data();
    const Call<T> call = retype<T>(c, values.data(), out.values.data());
    const auto convert = coo ? Exports<T>::coo : Exports<T>::csc;
    EXPECT_EQ(convert(call.n, call.nnz, call.first, call.second, cptr(call.values), call.outColInd,
                      call.outRowPtr, cptr(call.outValues), call.inBase, call.outBase),
              plixSparseArgumentError);
    EXPECT_TRUE(out.untouched());
}

TYPED_TEST(ConverterTest, CooRefusesBadArgumentsAndWritesNothing) {
    std::vector<BadCase> cases = commonBadCases();
    cases.push_back({"nnz = -1", [](Call<double>& c, auto&, auto&) { c.nnz = -1; }});
    cases.push_back({"column index n", [](Call<double>& c, auto& f, auto&) { f[3] = c.n; }});
    cases.push_back(
        {"column index below the base", [](Call<double>&, auto& f, auto&) { f[0] = -2; }});
    for (const BadCase& bad : cases) expectRefused<TypeParam>(true, bad);
}

TYPED_TEST(ConverterTest, CscRefusesBadArgumentsAndWritesNothing) {
    std::vector<BadCase> cases = commonBadCases();
    cases.push_back(
        {"offsets not starting at the base", [](Call<double>&, auto& f, auto&) { f[0] = 1; }});
    cases.push_back({"decreasing offsets", [](Call<double>&, auto& f, auto&) { f[2] = 1; }});
    cases.push_back({"negative last offset", [](Call<double>&, auto& f, auto&) { f[3] = -4; }});
    for (const BadCase& bad : cases) expectRefused<TypeParam>(false, bad);
}

}  // namespace
}  // namespace platformtest
