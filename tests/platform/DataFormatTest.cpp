// Data-format descriptions: what they record, what they answer, and the
// argument checks in their order.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "TestSupport.h"
#include "core/DataFormat.h"
#include "core/Exceptions.h"

namespace platformtest {
namespace {

using Iterative::CooDataFormat;
using Iterative::CscDataFormat;
using Iterative::CsrDataFormat;
using Iterative::MatrixFreeDataFormat;
using Iterative::PlixSparseException;

// The arguments of an array-format constructor.
struct Args {
    int indexing = 0;
    bool nullOptions = false;
    int n = 2;
    int nnz = 3;
    bool a = true, first = true, second = true, x = true, b = true;
};

// Builds the description of format F over valid storage, with the arguments
// of the case; returns the argument error's message, or "" when it succeeded.
template <class F, class Options, class T>
std::string construct(const Args& args) {
    static const T a[3] = {T(1), T(2), T(3)};
    static const int first[3] = {0, 1, 3};
    static const int second[3] = {0, 1, 1};
    static T x[2];
    static const T b[2] = {T(1), T(1)};
    Options opts{args.indexing};
    try {
        F f(args.nullOptions ? nullptr : &opts, args.n, args.nnz, args.a ? a : nullptr,
            args.first ? first : nullptr, args.second ? second : nullptr, args.x ? x : nullptr,
            args.b ? b : nullptr);
        (void)f;
        return "";
    } catch (const PlixSparseException& e) {
        EXPECT_EQ(e.status(), plixSparseArgumentError);
        return e.message();
    }
}

struct CheckCase {
    const char* name;
    std::function<void(Args&)> spoil;
    const char* csr;  // expected messages per format
    const char* csc;
    const char* coo;
};

const std::vector<CheckCase>& checkCases() {
    static const std::vector<CheckCase> cases = {
        {"valid", [](Args&) {}, "", "", ""},
        {"empty system",
         [](Args& a) {
             a.n = 0;
             a.nnz = 0;
         },
         "", "", ""},
        {"null options", [](Args& a) { a.nullOptions = true; }, "", "", ""},
        {"one-based", [](Args& a) { a.indexing = 1; }, "", "", ""},
        {"indexing 2", [](Args& a) { a.indexing = 2; }, "formatOpts.indexing != {0, 1}",
         "formatOpts.indexing != {0, 1}", "formatOpts.indexing != {0, 1}"},
        {"indexing -1", [](Args& a) { a.indexing = -1; }, "formatOpts.indexing != {0, 1}",
         "formatOpts.indexing != {0, 1}", "formatOpts.indexing != {0, 1}"},
        {"n -1", [](Args& a) { a.n = -1; }, "n >= 0", "n >= 0", "n >= 0"},
        {"nnz -1", [](Args& a) { a.nnz = -1; }, "nnz >= 0", "nnz >= 0", "nnz >= 0"},
        {"null a", [](Args& a) { a.a = false; }, "a != 0", "a != 0", "a != 0"},
        {"null first", [](Args& a) { a.first = false; }, "rowPtr != 0", "rowInd != 0",
         "rowInd != 0"},
        {"null second", [](Args& a) { a.second = false; }, "colInd != 0", "colPtr != 0",
         "colInd != 0"},
        {"null x", [](Args& a) { a.x = false; }, "x != 0", "x != 0", "x != 0"},
        {"null b", [](Args& a) { a.b = false; }, "b != 0", "b != 0", "b != 0"},
        // With several faults the first in the order is reported.
        {"everything wrong",
         [](Args& a) { a = Args{5, false, -1, -1, false, false, false, false, false}; },
         "formatOpts.indexing != {0, 1}", "formatOpts.indexing != {0, 1}",
         "formatOpts.indexing != {0, 1}"},
        {"all but indexing wrong",
         [](Args& a) { a = Args{0, false, -1, -1, false, false, false, false, false}; }, "n >= 0",
         "n >= 0", "n >= 0"},
        {"pointers wrong from first on", [](Args& a) { a.first = a.second = a.x = a.b = false; },
         "rowPtr != 0", "rowInd != 0", "rowInd != 0"},
        {"x and b null", [](Args& a) { a.x = a.b = false; }, "x != 0", "x != 0", "x != 0"},
    };
    return cases;
}

template <class T>
class DataFormatTest : public ::testing::Test {};
TYPED_TEST_SUITE(DataFormatTest, ValueTypes);

TYPED_TEST(DataFormatTest, ArrayFormatChecksInOrder) {
    using T = TypeParam;
    for (const CheckCase& c : checkCases()) {
        SCOPED_TRACE(c.name);
        Args args;
        c.spoil(args);
        EXPECT_EQ((construct<CsrDataFormat<T>, plixSparseCsrOptions, T>(args)), c.csr);
        EXPECT_EQ((construct<CscDataFormat<T>, plixSparseCscOptions, T>(args)), c.csc);
        EXPECT_EQ((construct<CooDataFormat<T>, plixSparseCooOptions, T>(args)), c.coo);
    }
}

TYPED_TEST(DataFormatTest, RecordsTheCallersArraysAndAnswersItsKind) {
    using T = TypeParam;
    const int code = Iterative::ValueTypeCode<T>::value;
    const T a[1] = {T(1)};
    const int idx[2] = {1, 2};
    const int idx2[1] = {1};
    T x[1];
    const T b[1] = {T(1)};
    const plixSparseCsrOptions one{1};

    CsrDataFormat<T> csr(&one, 1, 1, a, idx, idx2, x, b);
    EXPECT_EQ(csr.formatOpts.indexing, 1);
    EXPECT_EQ(csr.n, 1);
    EXPECT_EQ(csr.nnz, 1);
    EXPECT_EQ(csr.a, a);
    EXPECT_EQ(csr.rowPtr(), idx);
    EXPECT_EQ(csr.colInd(), idx2);
    EXPECT_EQ(csr.x, x);
    EXPECT_EQ(csr.b, b);

    CscDataFormat<T> csc(nullptr, 1, 1, a, idx2, idx, x, b);
    EXPECT_EQ(csc.formatOpts.indexing, 0);
    EXPECT_EQ(csc.rowInd(), idx2);
    EXPECT_EQ(csc.colPtr(), idx);

    CooDataFormat<T> coo(nullptr, 1, 1, a, idx2, idx, x, b);
    EXPECT_EQ(coo.rowInd(), idx2);
    EXPECT_EQ(coo.colInd(), idx);

    auto ax = [](char, const T*, T*, void*) {};
    int token = 0;
    MatrixFreeDataFormat<T> free(nullptr, 1, +ax, &token, x, b);
    EXPECT_EQ(free.userData, &token);
    EXPECT_EQ(free.formatOpts.reserved, 0);

    const Iterative::NoDataFormat none;
    const struct {
        const Iterative::DataFormatBase& format;
        const char* name;
        int valueType;
        int formatType;
    } kinds[] = {{none, "None", 0, 0},
                 {coo, "coo", code, 1},
                 {csr, "csr", code, 2},
                 {csc, "csc", code, 3},
                 {free, "matrix free", code, 4}};
    for (const auto& k : kinds) {
        EXPECT_EQ(k.format.name(), k.name);
        EXPECT_EQ(k.format.valueType(), k.valueType) << k.name;
        EXPECT_EQ(k.format.formatType(), k.formatType) << k.name;
    }
}

TYPED_TEST(DataFormatTest, MatrixFreeChecksInOrder) {
    using T = TypeParam;
    T x[1];
    const T b[1] = {T(1)};
    auto ax = +[](char, const T*, T*, void*) {};
    const struct {
        int n;
        Iterative::MatrixFreeCallback<T> ax;
        T* x;
        const T* b;
        const char* message;
    } cases[] = {
        {1, ax, x, b, ""},
        {0, ax, x, b, ""},
        {-1, nullptr, nullptr, nullptr, "n >= 0"},
        {1, nullptr, nullptr, nullptr, "ax != 0"},
        {1, ax, nullptr, nullptr, "x != 0"},
        {1, ax, x, nullptr, "b != 0"},
    };
    for (const auto& c : cases) {
        std::string message;
        try {
            // userData may be null.
            MatrixFreeDataFormat<T> f(nullptr, c.n, c.ax, nullptr, c.x, c.b);
        } catch (const PlixSparseException& e) {
            EXPECT_EQ(e.status(), plixSparseArgumentError);
            message = e.message();
        }
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
}  // namespace platformtest
