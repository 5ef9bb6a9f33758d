// CSR product of the sparse kit against a dense reference.
#include <omp.h>

#include <cstring>
#include <limits>

#include "HostTestUtil.h"
#include "host/Mkl.h"
#include "host/SparseKit.h"

namespace {

using namespace hosttest;

// Random CSR matrix with unsorted columns, duplicate entries and empty rows.
template <class T>
struct RandomCsr {
    int rows, cols;
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;

    RandomCsr(int r, int c, int maxPerRow, unsigned seed, int base) : rows(r), cols(c) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> count(0, maxPerRow), col(0, c - 1);
        rowPtr.push_back(base);
        for (int i = 0; i < r; ++i) {
            const int k = (i % 4 == 2) ? 0 : count(rng);
            for (int e = 0; e < k; ++e) {
                colInd.push_back(col(rng) + base);
                values.push_back(randomValue<T>(rng));
            }
            if (k > 0 && i % 3 == 0) {  // an explicit duplicate of the row's first entry
                colInd.push_back(colInd[rowPtr.back() - base]);
                values.push_back(randomValue<T>(rng));
            }
            rowPtr.push_back(base + static_cast<int>(colInd.size()));
        }
    }

    // Dense form restricted by a descriptor (duplicates add up).
    Dense dense(const char* descr, int base) const {
        Dense d(rows, cols);
        const bool tri = descr[0] == 'T', lower = descr[1] == 'L', unit = descr[2] == 'U';
        for (int i = 0; i < rows; ++i) {
            for (int p = rowPtr[i] - base; p < rowPtr[i + 1] - base; ++p) {
                const int j = colInd[p] - base;
                if (tri && (j == i ? unit : (lower ? j > i : j < i))) continue;
                d.at(i, j) += widen(values[p]);
            }
            if (tri && unit) d.at(i, i) += 1;
        }
        return d;
    }
};

template <class T>
class KitProduct : public ::testing::Test {};
TYPED_TEST_SUITE(KitProduct, ValueTypes);

TYPED_TEST(KitProduct, MatchesDenseReferenceForEveryOperationBaseAndDescriptor) {
    using T = TypeParam;
    struct Case {
        const char* descr;
        char op;
        bool betaZero;
    };
    const Case cases[] = {
        {"GLN", 'N', true},  {"GLN", 'N', false}, {"GLN", 'T', true},  {"GLN", 'T', false},
        {"GLN", 'C', true},  {"GLN", 'C', false}, {"TLU", 'N', false}, {"TLU", 'T', true},
        {"TLN", 'C', false}, {"TUN", 'N', true},  {"TUU", 'T', false}, {"TUU", 'C', true},
    };
    for (int base : {0, 1}) {
        for (const Case& c : cases) {
            const bool square = c.descr[0] == 'T';
            const int m = 9, k = square ? 9 : 6;
            RandomCsr<T> a(m, k, 5, 17u + base, base);
            char descr[4] = {c.descr[0], c.descr[1], c.descr[2], base ? 'F' : 'C'};
            const int inLen = c.op == 'N' ? k : m, outLen = c.op == 'N' ? m : k;
            std::mt19937 rng(5);
            std::vector<T> x(inLen), y(outLen);
            for (auto& v : x) v = randomValue<T>(rng);
            for (auto& v : y) v = c.betaZero ? nanValue<T>() : randomValue<T>(rng);
            const T alpha = fromParts<T>(1.5, -0.5);
            const T beta = c.betaZero ? T(0) : fromParts<T>(0.5, 0.25);

            std::vector<Wide> wx(x.size()), wy(y.size());
            for (size_t i = 0; i < x.size(); ++i) wx[i] = widen(x[i]);
            for (size_t i = 0; i < y.size(); ++i) wy[i] = widen(y[i]);
            const auto expected =
                denseProduct(c.op, a.dense(descr, base), widen(alpha), wx, widen(beta), wy);

            Mkl::csrmv(c.op, m, k, alpha, descr, a.values.data(), a.rowPtr.data(), a.colInd.data(),
                       x.data(), beta, y.data());
            for (int i = 0; i < outLen; ++i)
                expectNear(y[i], expected[i], tolerance<T>(),
                           std::string(c.descr) + " op " + c.op + " base " + std::to_string(base) +
                               " row " + std::to_string(i));
        }
    }
}

TYPED_TEST(KitProduct, RowRangesComeFromSeparateBeginAndEndArrays) {
    using T = TypeParam;
    // Row i's entries lie at pntrb[i] .. pntre[i]-1; the slots in between are
    // not part of the matrix and hold NaN.
    const T nan = nanValue<T>();
    const std::vector<T> val = {T(2), nan, T(3), T(4), nan};
    const std::vector<int> indx = {1, 0, 0, 1, 0};
    const int pntrb[2] = {0, 2}, pntre[2] = {1, 4};
    const char descr[4] = {'G', 'L', 'N', 'C'};
    const std::vector<T> x = {T(1), T(10)};
    std::vector<T> y(2, nan);
    SparseKit::csrmv('N', 2, 2, T(1), descr, val.data(), indx.data(), pntrb, pntre, x.data(), T(0),
                     y.data());
    EXPECT_EQ(y[0], T(20));
    EXPECT_EQ(y[1], T(43));
}

TYPED_TEST(KitProduct, ResultsDoNotDependOnTheThreadCount) {
    using T = TypeParam;
    const int n = 200000;
    RandomCsr<T> a(n, n, 8, 99u, 0);
    const char descr[4] = {'G', 'L', 'N', 'C'};
    std::mt19937 rng(3);
    std::vector<T> x(n), y0(n);
    for (auto& v : x) v = randomValue<T>(rng);
    for (auto& v : y0) v = randomValue<T>(rng);
    const int all = omp_get_max_threads();
    for (char op : {'N', 'T', 'C'}) {
        std::vector<T> ySerial = y0, yParallel = y0;
        omp_set_num_threads(1);
        Mkl::csrmv(op, n, n, T(2), descr, a.values.data(), a.rowPtr.data(), a.colInd.data(),
                   x.data(), T(1), ySerial.data());
        const T dotSerial = Mkl::dot(n, x.data(), 1, ySerial.data(), 1);
        const Real<T> normSerial = Mkl::nrm2(n, ySerial.data(), 1);
        omp_set_num_threads(all);
        Mkl::csrmv(op, n, n, T(2), descr, a.values.data(), a.rowPtr.data(), a.colInd.data(),
                   x.data(), T(1), yParallel.data());
        const T dotParallel = Mkl::dot(n, x.data(), 1, yParallel.data(), 1);
        const Real<T> normParallel = Mkl::nrm2(n, yParallel.data(), 1);
        EXPECT_EQ(0, std::memcmp(ySerial.data(), yParallel.data(), n * sizeof(T))) << op;
        EXPECT_EQ(0, std::memcmp(&dotSerial, &dotParallel, sizeof(T))) << op;
        EXPECT_EQ(normSerial, normParallel) << op;
    }
}

// Vector operations and reductions at sizes around where the team grows with
// the work, on teams of several sizes: the same bits as on one thread.
TYPED_TEST(KitProduct, VectorKernelsGiveTheSameBitsOnEveryTeamSize) {
    using T = TypeParam;
    const int all = omp_get_max_threads();
    for (int n : {2047, 2048, 3071, 4913, 16383, 16384, 20479, 40000, 61441, 200003}) {
        std::mt19937 rng(static_cast<unsigned>(n));
        std::vector<T> x(n), y0(n);
        for (auto& v : x) v = randomValue<T>(rng);
        for (auto& v : y0) v = randomValue<T>(rng);
        std::vector<T> yReference;
        T dotReference{};
        Real<T> normReference{};
        for (int threads : {1, 2, 3, 7, all}) {
            omp_set_num_threads(threads);
            std::vector<T> y = y0;
            Mkl::axpy(n, T(3), x.data(), 1, y.data(), 1);
            Mkl::aypx(n, T(-2), x.data(), 1, y.data(), 1);
            const T dot = Mkl::dot(n, x.data(), 1, y.data(), 1);
            const Real<T> norm = Mkl::nrm2(n, y.data(), 1);
            if (threads == 1) {
                yReference = y;
                dotReference = dot;
                normReference = norm;
                continue;
            }
            EXPECT_EQ(0, std::memcmp(yReference.data(), y.data(), n * sizeof(T)))
                << n << " " << threads;
            EXPECT_EQ(0, std::memcmp(&dotReference, &dot, sizeof(T))) << n << " " << threads;
            EXPECT_EQ(normReference, norm) << n << " " << threads;
        }
        omp_set_num_threads(all);
    }
}

// The reductions' partial sums depend only on the range: a strided operand
// gives the bits of the same values stored contiguously, forward and backward.
TYPED_TEST(KitProduct, StridedReductionsEqualContiguousOnes) {
    using T = TypeParam;
    for (int n : {1, 7, 8, 9, 511, 513, 4913, 100003}) {
        std::mt19937 rng(static_cast<unsigned>(n) + 11u);
        std::vector<T> x(n), y(n), xs(3 * n), ys(2 * n);
        for (int i = 0; i < n; ++i) {
            x[i] = xs[3 * i] = randomValue<T>(rng);
            y[i] = ys[2 * i] = randomValue<T>(rng);
        }
        const T dot = Mkl::dot(n, x.data(), 1, y.data(), 1);
        const T strided = Mkl::dot(n, xs.data(), 3, ys.data(), 2);
        EXPECT_EQ(0, std::memcmp(&dot, &strided, sizeof(T))) << n;
        EXPECT_EQ(Mkl::nrm2(n, x.data(), 1), Mkl::nrm2(n, xs.data(), 3)) << n;
        // Negative increments run from the far end: the reversed vectors.
        std::vector<T> xr(x.rbegin(), x.rend()), yr(y.rbegin(), y.rend());
        const T reversed = Mkl::dot(n, xr.data(), -1, yr.data(), -1);
        EXPECT_EQ(0, std::memcmp(&dot, &reversed, sizeof(T))) << n;
        // And the sum is the plain one up to the rounding of its double
        // accumulation and of the result to T.
        std::complex<long double> exact = 0;
        long double scale = 0;
        for (int i = 0; i < n; ++i) {
            const std::complex<long double> a(std::complex<double>(x[i])),
                b(std::complex<double>(y[i]));
            exact += std::conj(a) * b;
            scale += std::abs(a) * std::abs(b);
        }
        EXPECT_LE(std::abs(std::complex<long double>(std::complex<double>(dot)) - exact),
                  4 * n * 1.2e-16L * scale +
                      static_cast<long double>(std::numeric_limits<Real<T>>::epsilon()) *
                          std::abs(exact) +
                      1e-300L)
            << n;
    }
}

}  // namespace
