// The host platform: option checks, loads per format, load-time checks of
// the caller's arrays, and the reordered system mapped to the caller's order.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "PlatformData.h"
#include "core/Exceptions.h"
#include "host/HostCsrMatrix.h"
#include "host/HostPlatform.h"

namespace platformtest {
namespace {

using Iterative::HostPlatform;
using Iterative::PlixSparseException;

std::string constructionError(const plixSparseHostOptions* opts) {
    try {
        HostPlatform p(nullptr, opts);
        return "";
    } catch (const PlixSparseException& e) {
        EXPECT_EQ(e.status(), plixSparseArgumentError);
        return e.message();
    }
}

TEST(HostPlatformOptions, CheckedDebugFirstThenReordering) {
    const std::string debug = "platformOpts.debug != {0, 1}";
    const std::string reordering =
        "platformOpts.reordering != {plixSparseNoReordering, plixSparseAmdReordering, "
        "plixSparseSymamdReordering}";
    const struct {
        int reordering, debug;
        std::string message;
    } cases[] = {
        {0, 0, ""},          {1, 1, ""},    {2, 0, ""},     {3, 0, reordering},
        {-1, 0, reordering}, {0, 2, debug}, {0, -1, debug}, {5, 2, debug},
    };
    for (const auto& c : cases) {
        plixSparseHostOptions o{plixSparseReordering(c.reordering), c.debug};
        EXPECT_EQ(constructionError(&o), c.message) << c.reordering << ", " << c.debug;
    }
    HostPlatform defaults(nullptr, nullptr);
    EXPECT_EQ(defaults.options().reordering, plixSparseNoReordering);
    EXPECT_EQ(defaults.options().debug, 0);
    EXPECT_EQ(defaults.name(), "host");
    EXPECT_FALSE(defaults.loaded);
}

template <class T>
class HostPlatformTest : public ::testing::Test {};
TYPED_TEST_SUITE(HostPlatformTest, ValueTypes);

TYPED_TEST(HostPlatformTest, CsrIsUsedInPlace) {
    using T = TypeParam;
    const Triplets t = readMatrixMarket("cage5.mtx");
    for (int base : {0, 1}) {
        CallerSystem<T> s(t, Format::csr, base);
        auto d = s.description();
        HostPlatform p(nullptr, nullptr);
        load(p, *d);
        auto m = std::dynamic_pointer_cast<Iterative::HostCsrMatrix<T>>(p.matrix<T>());
        ASSERT_TRUE(m);
        EXPECT_EQ(m->values(), s.a.data());
        EXPECT_EQ(m->rowPtr(), s.first.data());
        EXPECT_EQ(m->colInd(), s.second.data());
        EXPECT_EQ(m->matdescra()[3], base == 1 ? 'F' : 'C');
        EXPECT_EQ(p.solution<T>()->data(), s.x.data());
        EXPECT_EQ(p.rhs<T>()->data(), s.b.data());
        EXPECT_EQ(p.permutation<T>(), nullptr);
    }
}

TYPED_TEST(HostPlatformTest, CooAndCscAreConvertedToZeroBasedCsr) {
    using T = TypeParam;
    const Triplets t = readMatrixMarket("cage5.mtx");
    for (Format f : {Format::coo, Format::csc}) {
        for (int base : {0, 1}) {
            SCOPED_TRACE(std::string(formatName(f)) + " base " + std::to_string(base));
            CallerSystem<T> s(t, f, base);
            auto d = s.description();
            HostPlatform p(nullptr, nullptr);
            load(p, *d);
            auto m = std::dynamic_pointer_cast<Iterative::HostCsrMatrix<T>>(p.matrix<T>());
            ASSERT_TRUE(m);
            EXPECT_EQ(m->indexBase(), Iterative::IndexBase::zero);
            EXPECT_EQ(m->nnz(), t.nnz());
            EXPECT_EQ(denseFromCsr(t.n, m->rowPtr(), m->colInd(), m->values(), 0), dense<T>(t));
            EXPECT_EQ(p.solution<T>()->data(), s.x.data());
            EXPECT_EQ(p.rhs<T>()->data(), s.b.data());
        }
    }
}

// A 3 by 3 system in each format, spoiled by one case at a time.
struct BadArrays {
    const char* name;
    Format format;
    int base;
    std::function<void(CallerSystem<double>&)> spoil;
    const char* message;
};

TEST(HostPlatformLoad, RefusesMalformedArraysAndChangesNothing) {
    Triplets t;
    t.n = 3;
    t.row = {0, 1, 2, 2};
    t.col = {0, 1, 0, 2};
    t.re = {4, 5, 1, 6};
    const BadArrays cases[] = {
        {"rowPtr start", Format::csr, 0, [](auto& s) { s.first[0] = 1; },
         "rowPtr[0] = 1 is not the index base 0"},
        {"rowPtr start one-based", Format::csr, 1, [](auto& s) { s.first[0] = 0; },
         "rowPtr[0] = 0 is not the index base 1"},
        {"rowPtr decreasing", Format::csr, 0, [](auto& s) { s.first[2] = 0; },
         "rowPtr[2] = 0 is less than rowPtr[1] = 1"},
        {"rowPtr end", Format::csr, 0, [](auto& s) { s.first[3] = 3; },
         "rowPtr[3] = 3 is not the index base plus nnz = 4"},
        {"colInd too large", Format::csr, 0, [](auto& s) { s.second[1] = 3; },
         "colInd[1] = 3 is outside [0, 3)"},
        {"colInd below one", Format::csr, 1, [](auto& s) { s.second[3] = 0; },
         "colInd[3] = 0 is outside [1, 4)"},
        {"colPtr end beyond nnz", Format::csc, 0, [](auto& s) { s.second[3] = 6; },
         "colPtr[3] = 6 is not the index base plus nnz = 4"},
        {"colPtr start", Format::csc, 1, [](auto& s) { s.second[0] = 2; },
         "colPtr[0] = 2 is not the index base 1"},
        {"csc rowInd negative", Format::csc, 0, [](auto& s) { s.first[0] = -1; },
         "rowInd[0] = -1 is outside [0, 3)"},
        {"coo rowInd too large", Format::coo, 0, [](auto& s) { s.first[2] = 7; },
         "rowInd[2] = 7 is outside [0, 3)"},
        {"coo colInd too large", Format::coo, 1, [](auto& s) { s.second[3] = 4; },
         "colInd[3] = 4 is outside [1, 4)"},
    };
    for (const BadArrays& c : cases) {
        SCOPED_TRACE(c.name);
        for (int reordering : {0, 2}) {
            // One-based CSR data cannot be reordered.
            if (reordering && c.format == Format::csr && c.base == 1) continue;
            plixSparseHostOptions o{plixSparseReordering(reordering), 0};
            HostPlatform p(nullptr, &o);
            // A first, valid load whose objects must survive the refused one.
            CallerSystem<double> good(t, c.format, c.base);
            auto gd = good.description();
            try {
                load(p, *gd);
            } catch (const PlixSparseException& e) {
                FAIL() << e.message();
            }
            const auto matrix = p.matrix<double>();
            const auto x = p.solution<double>();
            const auto b = p.rhs<double>();
            const auto* permutation = p.permutation<double>();

            CallerSystem<double> s(t, c.format, c.base);
            c.spoil(s);
            const std::vector<double> x0 = s.x;
            auto d = s.description();
            try {
                load(p, *d);
                ADD_FAILURE() << "loaded";
            } catch (const PlixSparseException& e) {
                EXPECT_EQ(e.status(), plixSparseDataFormatError);
                EXPECT_EQ(e.message(), c.message);
            }
            EXPECT_EQ(p.matrix<double>(), matrix);
            EXPECT_EQ(p.solution<double>(), x);
            EXPECT_EQ(p.rhs<double>(), b);
            EXPECT_EQ(p.permutation<double>(), permutation);
            EXPECT_EQ(s.x, x0);
        }
    }
}

// With a reordering, the solver sees B = P A P^T, b and x in the permuted
// order; the solution of B y = c delivered back solves the caller's A x = b.
TYPED_TEST(HostPlatformTest, ReorderedSolutionSolvesTheCallersSystem) {
    using T = TypeParam;
    const Triplets t = readMatrixMarket("cage5.mtx");
    const std::vector<T> denseA = dense<T>(t);
    const int n = t.n;
    for (Format f : {Format::csr, Format::coo, Format::csc}) {
        for (int kind : {1, 2}) {
            SCOPED_TRACE(std::string(formatName(f)) + " reordering " + std::to_string(kind));
            CallerSystem<T> s(t, f, 0);
            const std::vector<T> x0 = s.x, b0 = s.b;
            auto d = s.description();
            plixSparseHostOptions o{plixSparseReordering(kind), 0};
            HostPlatform p(nullptr, &o);
            load(p, *d);
            const std::vector<int>* perm = p.permutation<T>();
            ASSERT_NE(perm, nullptr);
            ASSERT_EQ(int(perm->size()), n);

            auto m = std::dynamic_pointer_cast<Iterative::CsrMatrix<T>>(p.matrix<T>());
            ASSERT_TRUE(m);
            const std::vector<T> denseB = denseFromCsr(n, m->rowPtr(), m->colInd(), m->values(), 0);
            for (int u = 0; u < n; ++u)
                for (int v = 0; v < n; ++v)
                    ASSERT_EQ(denseB[size_t(u) * n + v],
                              denseA[size_t((*perm)[u]) * n + (*perm)[v]]);

            // The caller changes x and b after the load: the next solve sees them.
            for (int i = 0; i < n; ++i) s.x[i] = s.x[i] + T(1);
            p.beforeSolve(*d);
            Iterative::Vector<T>& xv = *p.solution<T>();
            Iterative::Vector<T>& bv = *p.rhs<T>();
            ASSERT_NE(xv.data(), s.x.data());
            ASSERT_NE(bv.data(), s.b.data());
            for (int k = 0; k < n; ++k) {
                EXPECT_EQ(bv.data()[k], s.b[(*perm)[k]]);
                EXPECT_EQ(xv.data()[k], s.x[(*perm)[k]]);
            }

            // Solve B y = c as a solver would, on the platform's vectors.
            const std::vector<T> y =
                denseSolve(denseB, std::vector<T>(bv.data(), bv.data() + n), n);
            std::copy(y.begin(), y.end(), xv.data());
            store(p, *d);
            EXPECT_LT(relativeResidual(denseA, s.x, s.b), tolerance<T>());
            EXPECT_EQ(s.b, b0);
        }
    }
}

TYPED_TEST(HostPlatformTest, MatrixFreeIgnoresTheReordering) {
    using T = TypeParam;
    plixSparseHostOptions o{plixSparseAmdReordering, 0};
    HostPlatform p(nullptr, &o);
    std::vector<T> x(4), b(4, T(1));
    int token = 0;
    Iterative::MatrixFreeDataFormat<T> d(
        nullptr, 4, +[](char, const T*, T*, void*) {}, &token, x.data(), b.data());
    p.loadData(d);
    ASSERT_TRUE(p.matrix<T>());
    EXPECT_EQ(p.matrix<T>()->name(), "matrix free");
    EXPECT_EQ(p.matrix<T>()->rows(), 4);
    EXPECT_EQ(p.permutation<T>(), nullptr);
    EXPECT_EQ(p.solution<T>()->data(), x.data());
    EXPECT_EQ(p.rhs<T>()->data(), b.data());
}

TYPED_TEST(HostPlatformTest, LoadsLeaveOtherValueTypesAlone) {
    using T = TypeParam;
    const Triplets t = readMatrixMarket("LFAT5.mtx");
    HostPlatform p(nullptr, nullptr);
    using Other = std::conditional_t<std::is_same<T, double>::value, float, double>;
    CallerSystem<Other> other(t, Format::coo, 1);
    auto od = other.description();
    load(p, *od);
    const auto kept = p.matrix<Other>();
    CallerSystem<T> s(t, Format::csc, 0);
    auto d = s.description();
    load(p, *d);
    EXPECT_EQ(p.matrix<Other>(), kept);
    EXPECT_TRUE(p.matrix<T>());
}

TYPED_TEST(HostPlatformTest, FactoriesGiveZeroFilledObjects) {
    using T = TypeParam;
    HostPlatform p(nullptr, nullptr);
    auto v = p.newVector<T>(5);
    ASSERT_EQ(v->size(), 5);
    EXPECT_EQ(v->increment(), 1);
    EXPECT_EQ(v->location(), Iterative::Location::host);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v->data()[i], T(0));

    auto m = p.createCsrMatrix(static_cast<T*>(nullptr), 4, 6, Iterative::IndexBase::one);
    ASSERT_EQ(m->rows(), 4);
    EXPECT_EQ(m->cols(), 4);
    EXPECT_EQ(m->nnz(), 6);
    EXPECT_EQ(m->indexBase(), Iterative::IndexBase::one);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m->values()[i], T(0));
}

}  // namespace
}  // namespace platformtest
