// Compiled twice, as the sparse kit's level-1 kernels are (host/KitIsa.h):
// for the x86-64 baseline in Iterative::dense, and with AVX2 in
// SparseKit::wide::dense, with the same operations in the same order, so
// both give the same bits.
#include "host/DenseKit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "host/KitIsa.h"

#if !defined(PLIX_KIT_WIDE)
namespace plix {

namespace {
template <class R>
Complex<R> principalSqrt(const Complex<R>& z) {
    const R x = z.real();
    const R y = z.imag();
    if (x == R(0)) {
        const R t = std::sqrt(std::fabs(y) / R(2));
        return y < R(0) ? Complex<R>(t, -t) : Complex<R>(t, t);
    }
    const R r = std::sqrt(x * x + y * y);
    const R t = std::sqrt(R(2) * (r + std::fabs(x)));
    const R u = t / R(2);
    if (x > R(0)) return Complex<R>(u, y / t);
    return y < R(0) ? Complex<R>(std::fabs(y) / t, -u) : Complex<R>(std::fabs(y) / t, u);
}
}  // namespace

Complex<float> sqrt(const Complex<float>& z) { return principalSqrt(z); }
Complex<double> sqrt(const Complex<double>& z) { return principalSqrt(z); }

}  // namespace plix
#endif

#if defined(PLIX_KIT_WIDE)
namespace SparseKit {
namespace wide {
namespace dense {
using Iterative::conjugate;
using Iterative::IsComplex;
using Iterative::Real;
#define PLIX_DENSE_HAND_OVER(call)
#else
#if defined(PLIX_KIT_HAS_WIDE)
namespace SparseKit {
namespace wide {
namespace dense {
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_DENSE_KIT)
}  // namespace dense
}  // namespace wide
}  // namespace SparseKit
#define PLIX_DENSE_HAND_OVER(call) \
    if (SparseKit::wideKernels()) return SparseKit::wide::dense::call
#else
#define PLIX_DENSE_HAND_OVER(call)
#endif
namespace Iterative {
namespace dense {
#endif

namespace {

// Products written out: the library's operator* of complex values checks for
// infinities on every call, which would cost the inner loops most of their
// speed. a * b and conj(a) * b:
template <class T>
inline T times(const T& a, const T& b) {
    if constexpr (IsComplex<T>::value)
        return T(a.real() * b.real() - a.imag() * b.imag(),
                 a.real() * b.imag() + a.imag() * b.real());
    else return a * b;
}
template <class T>
inline T conjTimes(const T& a, const T& b) {
    if constexpr (IsComplex<T>::value)
        return T(a.real() * b.real() + a.imag() * b.imag(),
                 a.real() * b.imag() - a.imag() * b.real());
    else return a * b;
}
template <class T>
inline Real<T> imagOf(const T& a) {
    if constexpr (IsComplex<T>::value) return a.imag();
    else return Real<T>(0);
}
template <class T>
inline double squareOf(const T& a) {
    const double re = static_cast<double>(std::real(a));
    const double im = static_cast<double>(imagOf(a));
    return re * re + im * im;
}

// Partial sums of the reductions: a fixed number in a fixed order, so that a
// sum does not depend on how wide the processor's vectors are.
template <class T>
constexpr int kLanes = IsComplex<T>::value ? 4 : 8;

// sum conj(x_i) y_i
template <class T>
T dotcT(int n, const T* x, const T* y) {
    constexpr int L = kLanes<T>;
    T s[L] = {};
    int i = 0;
    for (; i + L <= n; i += L)
        for (int l = 0; l < L; ++l) s[l] += conjTimes(x[i + l], y[i + l]);
    for (; i < n; ++i) s[0] += conjTimes(x[i], y[i]);
    for (int w = L / 2; w >= 1; w /= 2)
        for (int l = 0; l < w; ++l) s[l] += s[l + w];
    return s[0];
}

// y := y - f x
template <class T>
inline void subtractScaled(int n, const T& f, const T* x, T* y) {
    for (int i = 0; i < n; ++i) y[i] -= times(f, x[i]);
}

// ||x||; where the sum of squares overflows or loses precision below the
// normal range, it is formed again from x scaled by its largest magnitude.
template <class T>
Real<T> norm2(int n, const T* x) {
    using R = Real<T>;
    double s[8] = {};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int l = 0; l < 8; ++l) s[l] += squareOf(x[i + l]);
    for (; i < n; ++i) s[0] += squareOf(x[i]);
    for (int w = 4; w >= 1; w /= 2)
        for (int l = 0; l < w; ++l) s[l] += s[l + w];
    const double sum = s[0];
    if (std::isnan(sum) || (sum <= std::numeric_limits<double>::max() && sum >= 1e-280) || sum == 0)
        return static_cast<R>(std::sqrt(sum));
    double scale = 0;
    for (int k = 0; k < n; ++k)
        scale = std::max({scale, std::fabs(static_cast<double>(std::real(x[k]))),
                          std::fabs(static_cast<double>(imagOf(x[k])))});
    if (scale == 0 || std::isinf(scale)) return static_cast<R>(scale);
    double scaled = 0;
    for (int k = 0; k < n; ++k) {
        const double re = static_cast<double>(std::real(x[k])) / scale;
        const double im = static_cast<double>(imagOf(x[k])) / scale;
        scaled += re * re + im * im;
    }
    return static_cast<R>(scale * std::sqrt(scaled));
}

// sqrt(a^2 + b^2 + c^2) without overflow.
template <class R>
R hypot3(R a, R b, R c) {
    const R w = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    if (w == R(0) || std::isinf(w)) return w;
    const R x = a / w, y = b / w, z = c / w;
    return w * std::sqrt(x * x + y * y + z * z);
}

// The reflector H = I - tau v v^H (v_0 = 1) with H^H (alpha, x) = (beta, 0),
// beta real: x becomes v_1.., and the return is (beta, tau).
template <class T>
std::pair<Real<T>, T> makeReflector(int n, T alpha, T* x) {
    using R = Real<T>;
    const R xnorm = norm2(n, x);
    const R alphr = std::real(alpha);
    const R alphi = imagOf(alpha);
    if (xnorm == R(0) && alphi == R(0)) return {alphr, T(0)};
    const R beta = -std::copysign(hypot3(alphr, alphi, xnorm), alphr);
    T tau;
    if constexpr (IsComplex<T>::value) tau = T((beta - alphr) / beta, -alphi / beta);
    else tau = (beta - alphr) / beta;
    const T scale = T(1) / (alpha - T(beta));
    for (int i = 0; i < n; ++i) x[i] = times(scale, x[i]);
    return {beta, tau};
}

// y := H^H y = y - conj(tau) v (v^H y), v_0 = 1 and v_1.. in v[1 ..].
template <class T>
inline void applyReflector(int n, const T* v, const T& conjTau, T* y) {
    const T f = times(conjTau, y[0] + dotcT(n - 1, v + 1, y + 1));
    y[0] -= f;
    subtractScaled(n - 1, f, v + 1, y + 1);
}

template <class T>
int leastSquaresT(int m, int n, T* a, T* b) {
    if (m < 1) return -2;
    if (n < 1) return -3;
    if (m < n) return -8;
    const long long ld = m;
    bool allZero = true;
    for (long long p = 0; p < ld * n && allZero; ++p) allZero = a[p] == T(0);
    if (allZero) {  // the minimum-norm solution, as the standard driver gives it
        std::fill(b, b + n, T(0));
        return 0;
    }
    for (int j = 0; j < n; ++j) {
        T* column = a + j * ld;
        const int length = m - j;
        const auto reflector = makeReflector(length - 1, column[j], column + j + 1);
        column[j] = T(reflector.first);
        if (reflector.second == T(0)) continue;
        const T conjTau = conjugate(reflector.second);
        for (int c = j + 1; c < n; ++c) applyReflector(length, column + j, conjTau, a + c * ld + j);
        applyReflector(length, column + j, conjTau, b + j);
    }
    // R x = (Q^H b)(0 .. n)
    for (int j = 0; j < n; ++j)
        if (a[j * ld + j] == T(0)) return j + 1;
    for (int j = n - 1; j >= 0; --j) {
        b[j] /= std::real(a[j * ld + j]);
        subtractScaled(j, b[j], a + j * ld, b);
    }
    return 0;
}

template <class T>
int posvT(int n, T* a, T* b) {
    using R = Real<T>;
    if (n < 0) return -2;
    const long long ld = std::max(n, 1);
    // Lower Cholesky factor L, column by column, each one updating the rest.
    for (int j = 0; j < n; ++j) {
        T* column = a + j * ld;
        R ajj = std::real(column[j]);
        if (!(ajj > R(0))) return j + 1;
        ajj = std::sqrt(ajj);
        column[j] = T(ajj);
        const R inverse = R(1) / ajj;
        for (int i = j + 1; i < n; ++i) column[i] *= inverse;
        for (int c = j + 1; c < n; ++c)
            subtractScaled(n - c, conjugate(column[c]), column + c, a + c * ld + c);
    }
    // L y = b, then L^H x = y.
    for (int j = 0; j < n; ++j) {
        const T* column = a + j * ld;
        b[j] /= std::real(column[j]);
        subtractScaled(n - j - 1, b[j], column + j + 1, b + j + 1);
    }
    for (int j = n - 1; j >= 0; --j) {
        const T* column = a + j * ld;
        b[j] = (b[j] - dotcT(n - j - 1, column + j + 1, b + j + 1)) / std::real(column[j]);
    }
    return 0;
}

}  // namespace

#define PLIX_DEFINE_DENSE_KIT(T)                               \
    int leastSquares(int m, int n, T* a, T* b) {               \
        PLIX_DENSE_HAND_OVER(leastSquares(m, n, a, b));        \
        return leastSquaresT(m, n, a, b);                      \
    }                                                          \
    int posv(int n, T* a, T* b) {                              \
        PLIX_DENSE_HAND_OVER(posv(n, a, b));                   \
        return posvT(n, a, b);                                 \
    }                                                          \
    T dotc(int n, const T* x, const T* y) {                    \
        PLIX_DENSE_HAND_OVER(dotc(n, x, y));                   \
        return dotcT(n, x, y);                                 \
    }                                                          \
    void scal(int n, T alpha, T* x) {                          \
        for (int i = 0; i < n; ++i) x[i] = times(alpha, x[i]); \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_DENSE_KIT)
#undef PLIX_DEFINE_DENSE_KIT
#undef PLIX_DENSE_HAND_OVER

}  // namespace dense
#if defined(PLIX_KIT_WIDE)
}  // namespace wide
}  // namespace SparseKit
#else
}  // namespace Iterative
#endif
