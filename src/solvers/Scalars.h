#pragma once
// Scalar helpers shared by the Krylov methods: exact zero tests, moduli and
// a complex division that does not square the divisor.
#include <cmath>
#include <complex>
#include <limits>

#include "core/Complex.h"
#include "core/Stopwatch.h"

namespace Iterative {
namespace scalar {

// Both parts exactly zero for complex values.
template <class T>
inline bool isZero(const T& v) {
    return v == T(0);
}

// A finite value that is not exactly zero.
template <class T>
inline bool isUsable(const T& v) {
    return isFinite(v) && !isZero(v);
}

template <class T>
inline Real<T> realPart(const T& v) {
    return std::real(v);
}

// |v|; the complex modulus is formed without overflow or underflow.
template <class T>
inline Real<T> magnitude(const T& v) {
    return std::abs(v);
}

// Machine epsilon of the real part: 2^-23 or 2^-52.
template <class T>
inline double epsilon() {
    return static_cast<double>(std::numeric_limits<Real<T>>::epsilon());
}

// a / c. For complex values the divisor is scaled by its larger component
// first, so that small or large divisors neither underflow nor overflow.
inline float divide(float a, float c) { return a / c; }
inline double divide(double a, double c) { return a / c; }

template <class R>
inline std::complex<R> divide(const std::complex<R>& a, const std::complex<R>& c) {
    const R cr = c.real();
    const R ci = c.imag();
    if (std::abs(cr) >= std::abs(ci)) {
        const R ratio = ci / cr;
        const R den = cr + ci * ratio;
        return {(a.real() + a.imag() * ratio) / den, (a.imag() - a.real() * ratio) / den};
    }
    const R ratio = cr / ci;
    const R den = ci + cr * ratio;
    return {(a.real() * ratio + a.imag()) / den, (a.imag() * ratio - a.real()) / den};
}

}  // namespace scalar
}  // namespace Iterative
