#pragma once
// Scalar arithmetic of the library's own kernels, for the four value types:
// the complex types as plain pairs (real, then imaginary), laid out like
// plix::Complex, with their products written out so that device code needs
// no host library.
#include "Launch.h"
#include "core/Complex.h"

namespace cudalib {

template <class R>
struct KernelComplex {
    R re;
    R im;
};

// The kernel type of a value type and the cast of its arrays.
template <class T>
struct KernelTypeOf {
    using type = T;
};
template <class R>
struct KernelTypeOf<plix::Complex<R>> {
    using type = KernelComplex<R>;
};
template <class T>
using KernelType = typename KernelTypeOf<T>::type;

template <class T>
KernelType<T>* kernelPointer(T* p) {
    return reinterpret_cast<KernelType<T>*>(p);
}
template <class T>
const KernelType<T>* kernelPointer(const T* p) {
    return reinterpret_cast<const KernelType<T>*>(p);
}

template <class K>
PLIX_DEVICE inline K kernelValue(int v) {
    return K(v);
}
template <>
PLIX_DEVICE inline KernelComplex<float> kernelValue(int v) {
    return {static_cast<float>(v), 0.0f};
}
template <>
PLIX_DEVICE inline KernelComplex<double> kernelValue(int v) {
    return {static_cast<double>(v), 0.0};
}

// Exactly zero: both parts for the complex types; a NaN is not zero.
template <class K>
PLIX_DEVICE inline bool isExactlyZero(const K& z) {
    return z == K(0);
}
template <class R>
PLIX_DEVICE inline bool isExactlyZero(const KernelComplex<R>& z) {
    return z.re == R(0) && z.im == R(0);
}

// 1 / z; complex: (re - i im) * (1 / (re^2 + im^2)), unscaled.
template <class K>
PLIX_DEVICE inline K reciprocal(const K& z) {
    return K(1) / z;
}
template <class R>
PLIX_DEVICE inline KernelComplex<R> reciprocal(const KernelComplex<R>& z) {
    const R s = R(1) / (z.re * z.re + z.im * z.im);
    return {z.re * s, -z.im * s};
}

template <class K>
PLIX_DEVICE inline K multiply(const K& a, const K& b) {
    return a * b;
}
template <class R>
PLIX_DEVICE inline KernelComplex<R> multiply(const KernelComplex<R>& a, const KernelComplex<R>& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

template <class K>
PLIX_DEVICE inline K add(const K& a, const K& b) {
    return a + b;
}
template <class R>
PLIX_DEVICE inline KernelComplex<R> add(const KernelComplex<R>& a, const KernelComplex<R>& b) {
    return {a.re + b.re, a.im + b.im};
}

template <class K>
PLIX_DEVICE inline K subtract(const K& a, const K& b) {
    return a - b;
}
template <class R>
PLIX_DEVICE inline KernelComplex<R> subtract(const KernelComplex<R>& a, const KernelComplex<R>& b) {
    return {a.re - b.re, a.im - b.im};
}

template <class K>
PLIX_DEVICE inline K negate(const K& a) {
    return -a;
}
template <class R>
PLIX_DEVICE inline KernelComplex<R> negate(const KernelComplex<R>& a) {
    return {-a.re, -a.im};
}

// The first global thread and the grid's stride, for grid-stride loops.
PLIX_DEVICE inline long long firstThread(const LaunchIndex& at) {
    return static_cast<long long>(at.blockIdx.x) * at.blockDim.x + at.threadIdx.x;
}
PLIX_DEVICE inline long long gridStride(const LaunchIndex& at) {
    return static_cast<long long>(at.blockDim.x) * at.gridDim.x;
}

}  // namespace cudalib
