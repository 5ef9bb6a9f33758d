#pragma once
// The block sums of the reductions, shared by every kernel that reduces: the
// same compiled code for dot, nrm2 and the fused steps, so their sums agree.
// Included by the files of the sparse kit only.
#include <type_traits>

#include "host/KitDetail.h"

namespace SparseKit {
namespace reduce {

using Iterative::IsComplex;

// Compiled once, for a run-time increment.
template <class T>
__attribute__((noipa)) inline void conjugateAccumulate(const T* x, long long begin, long long end,
                                                long long inc, const T* y,
                                                long long incy, typename Wide<T>::type& result) {
    using W = typename Wide<T>::type;
    if constexpr (IsComplex<T>::value) {
        double re = 0, im = 0;
#pragma omp simd reduction(+ : re, im)
        for (long long i = begin; i < end; ++i) {
            const double xr = x[i * inc].real(), xi = x[i * inc].imag();
            const double yr = y[i * incy].real(), yi = y[i * incy].imag();
            re += xr * yr + xi * yi;
            im += xr * yi - xi * yr;
        }
        result = W(re, im);
    } else {
        double s = 0;
#pragma omp simd reduction(+ : s)
        for (long long i = begin; i < end; ++i)
            s += static_cast<double>(x[i * inc]) * static_cast<double>(y[i * incy]);
        result = s;
    }
}

template <class T>
__attribute__((noipa)) inline double sumSquares(const T* x, long long begin, long long end,
                                         long long inc) {
    double s = 0;
    if constexpr (IsComplex<T>::value) {
#pragma omp simd reduction(+ : s)
        for (long long i = begin; i < end; ++i) {
            const double r = x[i * inc].real(), m = x[i * inc].imag();
            s += r * r + m * m;
        }
    } else {
#pragma omp simd reduction(+ : s)
        for (long long i = begin; i < end; ++i) {
            const double v = x[i * inc];
            s += v * v;
        }
    }
    return s;
}

template <class T>
inline T sumBlocks(const typename Wide<T>::type* partial, int blocks) {
    using W = typename Wide<T>::type;
    W sum = W(0);
    for (int b = 0; b < blocks; ++b) sum += partial[b];
    return static_cast<T>(sum);
}

}  // namespace reduce
}  // namespace SparseKit
