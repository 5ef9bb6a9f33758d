#pragma once
// Complex value types shared by every numerical class.
#include <complex>
#include <type_traits>

#include "plix_sparse.h"

namespace plix {
template <class R>
using Complex = std::complex<R>;
}

namespace Iterative {

template <class T>
struct RealOf {
    using type = T;
};
template <class R>
struct RealOf<std::complex<R>> {
    using type = R;
};
// The real type underlying T (float for float and Complex<float>).
template <class T>
using Real = typename RealOf<T>::type;

// The library's value type behind each value type of the C interface.
template <class C>
struct InternalValueOf {
    using type = C;
};
template <>
struct InternalValueOf<plixSparseFloatComplex> {
    using type = plix::Complex<float>;
};
template <>
struct InternalValueOf<plixSparseDoubleComplex> {
    using type = plix::Complex<double>;
};
template <class C>
using InternalValue = typename InternalValueOf<C>::type;

template <class T>
struct IsComplex : std::false_type {};
template <class R>
struct IsComplex<std::complex<R>> : std::true_type {};

template <class T>
inline T conjugate(const T& v) {
    return v;
}
template <class R>
inline std::complex<R> conjugate(const std::complex<R>& v) {
    return std::conj(v);
}

// 1 / z; a complex z as (re, -im) times 1 / (re^2 + im^2), without scaling.
template <class T>
inline T reciprocal(const T& z) {
    return T(1) / z;
}
template <class R>
inline std::complex<R> reciprocal(const std::complex<R>& z) {
    const R s = R(1) / (z.real() * z.real() + z.imag() * z.imag());
    return std::complex<R>(z.real() * s, -z.imag() * s);
}

// Value-type codes, in the fixed order of the four value types.
enum ValueType : int {
    noValueType = 0,
    floatValues = 1,
    doubleValues = 2,
    complexFloatValues = 3,
    complexDoubleValues = 4
};
template <class T>
struct ValueTypeCode;
template <>
struct ValueTypeCode<float> {
    static constexpr ValueType value = floatValues;
};
template <>
struct ValueTypeCode<double> {
    static constexpr ValueType value = doubleValues;
};
template <>
struct ValueTypeCode<std::complex<float>> {
    static constexpr ValueType value = complexFloatValues;
};
template <>
struct ValueTypeCode<std::complex<double>> {
    static constexpr ValueType value = complexDoubleValues;
};

}  // namespace Iterative

// Runs X(T) for the four value types in their fixed order.
#define PLIX_FOR_EACH_VALUE_TYPE(X) \
    X(float) X(double) X(plix::Complex<float>) X(plix::Complex<double>)
