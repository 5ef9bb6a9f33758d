// The row products on rows of every short length (the 7- and 6-entry rows
// take their own path), zero- and one-based, in cache and fetched ahead from
// memory; and the fused update, norm and dot of CG's last pass. Against plain
// loops in storage order (the products' promised order) and long double
// references, and bit for bit across thread counts.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "Threads.h"
#include "host/BlockReach.h"
#include "host/SparseKit.h"

namespace {

using namespace hosttest;

template <class T>
class KitRowKernels : public ::testing::Test {};
TYPED_TEST_SUITE(KitRowKernels, ValueTypes);

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A square CSR matrix whose row lengths run through 0 to 9 in mixed runs,
// random columns (repeats allowed) and values, in the given base.
template <class T>
struct Rows {
    int m, base;
    std::vector<int> ptr, col;
    std::vector<T> val;
    Rows(int rows, int b, unsigned seed) : m(rows), base(b) {
        static const int lengths[] = {7, 7, 6, 7, 6, 6, 0, 1, 5, 9, 8, 4, 7, 2, 3, 7};
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> column(0, m - 1);
        ptr.push_back(base);
        for (int i = 0; i < m; ++i) {
            const int length = lengths[(i / 3 + i) % 16];
            for (int k = 0; k < length; ++k) {
                col.push_back(column(rng) + base);
                val.push_back(randomValue<T>(rng));
            }
            ptr.push_back(static_cast<int>(col.size()) + base);
        }
    }
    const char* descriptor() const { return base == 0 ? "G  C  " : "G  F  "; }
    // A x summed in storage order from zero, as a plain loop.
    std::vector<T> product(const std::vector<T>& x) const {
        std::vector<T> y(m);
        for (int i = 0; i < m; ++i) {
            T sum = T(0);
            for (int p = ptr[i] - base; p < ptr[i + 1] - base; ++p)
                sum += val[p] * x[col[p] - base];
            y[i] = sum;
        }
        return y;
    }
    Wide wideRow(const std::vector<T>& x, int i) const {
        Wide sum = 0;
        for (int p = ptr[i] - base; p < ptr[i + 1] - base; ++p)
            sum += widen(val[p]) * widen(x[col[p] - base]);
        return sum;
    }
};

template <class T>
std::vector<T> randomVector(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<T> v(n);
    for (T& e : v) e = randomValue<T>(rng);
    return v;
}

// check(a, what) for matrices of sizes around the reductions' blocks of 512
// and the teams' thresholds, zero- and one-based.
template <class T, class Check>
void forEachMatrix(unsigned seed, Check check) {
    for (int m : {1, 7, 16, 511, 600, 5000, 20000})
        for (int base : {0, 1})
            check(Rows<T>(m, base, seed + m + base),
                  "m " + std::to_string(m) + " base " + std::to_string(base));
}

TYPED_TEST(KitRowKernels, ProductSumsEveryRowLengthInStorageOrder) {
    using T = TypeParam;
    forEachMatrix<T>(11u, [](const Rows<T>& a, const std::string& what) {
        const int m = a.m;
        const std::vector<T> x = randomVector<T>(m, 3u + m);
        const std::vector<T> expected = a.product(x);
        for (int i = 0; i < m; ++i) expectNear(expected[i], a.wideRow(x, i), tolerance<T>(), what);
        for (int threads : {1, plixtest::allThreads()}) {
            std::vector<T> y(m, T(5));
            plixtest::withThreads(threads, [&] {
                SparseKit::csrmv('N', m, m, T(1), a.descriptor(), a.val.data(), a.col.data(),
                                 a.ptr.data(), a.ptr.data() + 1, x.data(), T(0), y.data());
            });
            EXPECT_TRUE(sameBits(y, expected)) << what << " threads " << threads;
        }
    });
}

// p := beta p + z, q := A p and w^H q, on one thread and on the team.
TYPED_TEST(KitRowKernels, FusedProductAndDotAgreeWithPlainLoopsOnEveryTeam) {
    using T = TypeParam;
    forEachMatrix<T>(29u, [](const Rows<T>& a, const std::string& what) {
        const int m = a.m;
        const std::vector<T> z = randomVector<T>(m, 5u + m), p0 = randomVector<T>(m, 6u + m),
                             w = randomVector<T>(m, 7u + m);
        const T beta = T(0.625);
        std::vector<T> pExpected(m);
        for (int i = 0; i < m; ++i) pExpected[i] = beta * p0[i] + T(1) * z[i];
        const std::vector<T> qExpected = a.product(pExpected);
        Wide dotExpected = 0;
        for (int i = 0; i < m; ++i) dotExpected += std::conj(widen(w[i])) * widen(qExpected[i]);
        SparseKit::BlockReach reach;
        SparseKit::findBlockReach(m, a.descriptor(), a.col.data(), a.ptr.data(), a.ptr.data() + 1,
                                  reach);
        T first{};
        for (int threads : {1, plixtest::allThreads()}) {
            std::vector<T> p = p0, q(m, T(9));
            T dot{};
            plixtest::withThreads(threads, [&] {
                dot = SparseKit::aypxCsrmvDot(m, beta, z.data(), p.data(), a.descriptor(),
                                              a.val.data(), a.col.data(), a.ptr.data(),
                                              a.ptr.data() + 1, q.data(), w.data(), reach);
            });
            EXPECT_TRUE(sameBits(p, pExpected)) << what;
            EXPECT_TRUE(sameBits(q, qExpected)) << what << " threads " << threads;
            expectNear(dot, dotExpected, tolerance<T>() * (1 + m / 64), what);
            if (threads == 1) first = dot;
            else EXPECT_TRUE(sameBits(dot, first)) << what << " threads " << threads;
        }
    });
}

// A matrix whose entries exceed the cache the row loops assume: they fetch
// its entries ahead, with the same sums.
TYPED_TEST(KitRowKernels, LargeMatrixProductFetchedAheadSumsInStorageOrder) {
    using T = TypeParam;
    const int m = 800000;
    const Rows<T> a(m, 1, 41u);
    ASSERT_GT(static_cast<double>(a.val.size()) * (sizeof(T) + sizeof(int)), 32.0 * (1 << 20));
    const std::vector<T> x = randomVector<T>(m, 43u);
    const std::vector<T> expected = a.product(x);
    for (int threads : {1, plixtest::allThreads()}) {
        std::vector<T> y(m);
        plixtest::withThreads(threads, [&] {
            SparseKit::csrmv('N', m, m, T(1), a.descriptor(), a.val.data(), a.col.data(),
                             a.ptr.data(), a.ptr.data() + 1, x.data(), T(0), y.data());
        });
        EXPECT_TRUE(sameBits(y, expected)) << "threads " << threads;
    }
    for (int i : {0, 1, m / 2, m - 1})
        expectNear(expected[i], a.wideRow(x, i), tolerance<T>(), "row");
}

// x += alpha p, r += beta q, ||r||, z := D r and r^H z in one pass: the same
// bits as the separate kernels (axpy, nrm2, diagmv, dot), on every team, and
// near a long double reference.
TYPED_TEST(KitRowKernels, FusedUpdateNormAndDotMatchTheSeparateKernels) {
    using T = TypeParam;
    namespace K = SparseKit;
    for (int n : {0, 1, 7, 8, 9, 511, 512, 513, 4100, 20000, 40001}) {
        const std::string what = "n " + std::to_string(n);
        const std::vector<T> x0 = randomVector<T>(n, 51u + n), p = randomVector<T>(n, 52u + n),
                             r0 = randomVector<T>(n, 53u + n), q = randomVector<T>(n, 54u + n),
                             d = randomVector<T>(n, 55u + n);
        const T alpha = T(0.375), beta = T(-0.375);
        std::vector<T> xs = x0, rs = r0, zs(n);
        K::axpy(n, alpha, p.data(), 1, xs.data(), 1);
        K::axpy(n, beta, q.data(), 1, rs.data(), 1);
        const Real<T> norm = K::nrm2(n, rs.data(), 1);
        K::diagmv(n, T(1), d.data(), rs.data(), T(0), zs.data());
        const T rz = K::dot(n, rs.data(), 1, zs.data(), 1);
        long double squares = 0;
        for (int i = 0; i < n; ++i) squares += std::norm(widen(rs[i]));
        EXPECT_NEAR(static_cast<double>(norm), std::sqrt(static_cast<double>(squares)),
                    tolerance<T>() * (1 + std::sqrt(static_cast<double>(squares))))
            << what;
        for (int threads : {1, plixtest::allThreads()}) {
            std::vector<T> x = x0, r = r0, z(n, T(3));
            T dot{};
            Real<T> fused{};
            plixtest::withThreads(threads, [&] {
                fused = K::axpyPairNrm2DiagDot(n, alpha, p.data(), x.data(), beta, q.data(),
                                               r.data(), d.data(), z.data(), dot);
            });
            const std::string at = what + " threads " + std::to_string(threads);
            EXPECT_TRUE(sameBits(x, xs)) << at;
            EXPECT_TRUE(sameBits(r, rs)) << at;
            EXPECT_TRUE(sameBits(z, zs)) << at;
            EXPECT_TRUE(sameBits(fused, norm)) << at;
            EXPECT_TRUE(sameBits(dot, rz)) << at;
        }
    }
}

}  // namespace
