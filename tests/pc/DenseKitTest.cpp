// The builders' own dense solves against the standard LAPACK drivers.
#include <lapacke.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "PcTestUtil.h"
#include "host/DenseKit.h"
#include "host/KitIsa.h"

using namespace pctest;

template <class T>
class DenseKit : public ::testing::Test {};
TYPED_TEST_SUITE(DenseKit, ValueTypes);

namespace {

lapack_complex_float* lapack(plix::Complex<float>* p) {
    return reinterpret_cast<lapack_complex_float*>(p);
}
lapack_complex_double* lapack(plix::Complex<double>* p) {
    return reinterpret_cast<lapack_complex_double*>(p);
}

int lapackGels(int m, int n, float* a, float* b) {
    return LAPACKE_sgels(LAPACK_COL_MAJOR, 'N', m, n, 1, a, m, b, m);
}
int lapackGels(int m, int n, double* a, double* b) {
    return LAPACKE_dgels(LAPACK_COL_MAJOR, 'N', m, n, 1, a, m, b, m);
}
int lapackGels(int m, int n, plix::Complex<float>* a, plix::Complex<float>* b) {
    return LAPACKE_cgels(LAPACK_COL_MAJOR, 'N', m, n, 1, lapack(a), m, lapack(b), m);
}
int lapackGels(int m, int n, plix::Complex<double>* a, plix::Complex<double>* b) {
    return LAPACKE_zgels(LAPACK_COL_MAJOR, 'N', m, n, 1, lapack(a), m, lapack(b), m);
}
int lapackPosv(int n, float* a, float* b) {
    return LAPACKE_sposv(LAPACK_COL_MAJOR, 'L', n, 1, a, n, b, n);
}
int lapackPosv(int n, double* a, double* b) {
    return LAPACKE_dposv(LAPACK_COL_MAJOR, 'L', n, 1, a, n, b, n);
}
int lapackPosv(int n, plix::Complex<float>* a, plix::Complex<float>* b) {
    return LAPACKE_cposv(LAPACK_COL_MAJOR, 'L', n, 1, lapack(a), n, lapack(b), n);
}
int lapackPosv(int n, plix::Complex<double>* a, plix::Complex<double>* b) {
    return LAPACKE_zposv(LAPACK_COL_MAJOR, 'L', n, 1, lapack(a), n, lapack(b), n);
}

// max |x - y| / max |y|
template <class T>
double relativeDifference(int n, const std::vector<T>& x, const std::vector<T>& y) {
    double diff = 0, size = 0;
    for (int i = 0; i < n; ++i) {
        diff = std::max(diff, static_cast<double>(std::abs(x[i] - y[i])));
        size = std::max(size, static_cast<double>(std::abs(y[i])));
    }
    return size > 0 ? diff / size : diff;
}

// An m x n column-major block with entries in [-1, 1], column c scaled by
// 10^(grade * c / n).
template <class T>
std::vector<T> block(int m, int n, double grade, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<T> a(static_cast<size_t>(m) * n);
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < m; ++r)
            a[c * static_cast<size_t>(m) + r] =
                plixtest::randomValue<T>(rng) * Iterative::Real<T>(std::pow(10.0, grade * c / n));
    return a;
}

struct Shape {
    int m, n;
    double grade;
};

}  // namespace

// Tall, square and graded blocks of the sizes the builders meet: the same
// solution as the standard driver, to rounding.
TYPED_TEST(DenseKit, LeastSquaresAgreesWithLapack) {
    using T = TypeParam;
    const double tol = std::is_same<Iterative::Real<T>, float>::value ? 2e-3 : 1e-11;
    for (const Shape s : {Shape{1, 1, 0}, Shape{5, 3, 0}, Shape{7, 7, 0}, Shape{30, 10, 0},
                          Shape{241, 121, 0}, Shape{60, 20, 6}, Shape{33, 17, -8}}) {
        const auto a = block<T>(s.m, s.n, s.grade, 11 + s.m);
        auto b = block<T>(s.m, 1, 0, 5 + s.n);
        auto ownA = a, lapackA = a, ownB = b, lapackB = b;
        ASSERT_EQ(Iterative::dense::leastSquares(s.m, s.n, ownA.data(), ownB.data()), 0);
        int info = -1;
        // One thread: the math kit's threads only slow blocks this small.
        withThreads(1, [&] { info = lapackGels(s.m, s.n, lapackA.data(), lapackB.data()); });
        ASSERT_EQ(info, 0);
        EXPECT_LE(relativeDifference(s.n, ownB, lapackB), tol)
            << s.m << " x " << s.n << ", grade " << s.grade;
    }
}

// A zero block has the zero solution; an exactly zero column is refused with
// its number, as the standard driver refuses it.
TYPED_TEST(DenseKit, LeastSquaresEdgesAsLapack) {
    using T = TypeParam;
    std::vector<T> zero(12, T(0)), b(4, T(1));
    EXPECT_EQ(Iterative::dense::leastSquares(4, 3, zero.data(), b.data()), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b[i], T(0));

    auto a = block<T>(6, 4, 0, 3);
    for (int r = 0; r < 6; ++r) a[2 * 6 + r] = T(0);
    auto ownA = a, lapackA = a;
    std::vector<T> ownB(6, T(1)), lapackB(6, T(1));
    const int own = Iterative::dense::leastSquares(6, 4, ownA.data(), ownB.data());
    EXPECT_EQ(own, lapackGels(6, 4, lapackA.data(), lapackB.data()));
    EXPECT_EQ(own, 3);
    EXPECT_LT(Iterative::dense::leastSquares(3, 4, ownA.data(), ownB.data()), 0);
}

// B^H B + shift I, from well to badly conditioned: the same solution as the
// standard driver, and the same refusal of an indefinite block.
TYPED_TEST(DenseKit, CholeskyAgreesWithLapack) {
    using T = TypeParam;
    const bool single = std::is_same<Iterative::Real<T>, float>::value;
    for (int n : {1, 4, 16, 60, 120})
        for (double shift : {double(n), 1e-2}) {
            const auto b = block<T>(n, n, 0, 7 + n);
            std::vector<T> a(static_cast<size_t>(n) * n, T(0));
            for (int c = 0; c < n; ++c)
                for (int r = c; r < n; ++r) {
                    T s = r == c ? T(Iterative::Real<T>(shift)) : T(0);
                    for (int k = 0; k < n; ++k)
                        s += Iterative::conjugate(b[r * n + k]) * b[c * n + k];
                    a[c * n + r] = s;
                }
            auto rhs = block<T>(n, 1, 0, 3 + n);
            auto ownA = a, lapackA = a, ownX = rhs, lapackX = rhs;
            ASSERT_EQ(Iterative::dense::posv(n, ownA.data(), ownX.data()), 0);
            int info = -1;
            withThreads(1, [&] { info = lapackPosv(n, lapackA.data(), lapackX.data()); });
            ASSERT_EQ(info, 0);
            // The solution's own error grows with the condition (up to ~1e6 here).
            const double tol = (single ? 1e-5 : 1e-13) * (shift < 1 ? 1e5 : 10);
            EXPECT_LE(relativeDifference(n, ownX, lapackX), tol)
                << "n " << n << ", shift " << shift;
        }
    std::vector<T> indefinite = {T(4), T(2), T(0), T(2), T(1), T(0), T(0), T(0), T(1)};
    std::vector<T> x(3, T(1)), y(3, T(1));
    auto lapackA = indefinite;
    const int own = Iterative::dense::posv(3, indefinite.data(), x.data());
    EXPECT_EQ(own, lapackPosv(3, lapackA.data(), y.data()));
    EXPECT_EQ(own, 2);
}

// The AVX2 twins give the baseline's bits (where the processor has them).
TYPED_TEST(DenseKit, WideTwinsGiveTheBaselineBits) {
    using T = TypeParam;
    const int m = 97, n = 61;
    const auto a = block<T>(m, n, 0, 21);
    const auto b = block<T>(m, 1, 0, 22);
    auto solve = [&](bool wide) {
        SparseKit::useWideKernels(wide);
        auto qa = a, qb = b;
        EXPECT_EQ(Iterative::dense::leastSquares(m, n, qa.data(), qb.data()), 0);
        std::vector<T> c(static_cast<size_t>(n) * n, T(0));
        for (int j = 0; j < n; ++j)
            for (int i = j; i < n; ++i)
                c[j * n + i] = i == j ? T(Iterative::Real<T>(2 * n)) : a[j * m + i];
        auto x = b;
        EXPECT_EQ(Iterative::dense::posv(n, c.data(), x.data()), 0);
        qb.insert(qb.end(), x.begin(), x.begin() + n);
        qb.push_back(Iterative::dense::dotc(n, a.data(), b.data()));
        SparseKit::useWideKernels(true);
        return qb;
    };
    const auto baseline = solve(false), wide = solve(true);
    EXPECT_EQ(std::memcmp(baseline.data(), wide.data(), baseline.size() * sizeof(T)), 0);
}
