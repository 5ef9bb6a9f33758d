// Level-1 kernels: deterministic blocked reductions and strided updates.
#include "host/SparseKit.h"

#include <cblas.h>

#include <cmath>
#include <limits>
#include <vector>

#include "host/KitDetail.h"
#include "host/KitReductions.h"

namespace SparseKit {

using reduce::conjugateAccumulate;
using reduce::forEachBlock;
using reduce::sumBlocks;
using reduce::sumSquares;

namespace {

inline double blasNrm2(int n, const double* x, int incx) { return cblas_dnrm2(n, x, incx); }
inline double blasNrm2(int n, const plix::Complex<double>* x, int incx) {
    return cblas_dznrm2(n, x, incx);
}

// The norm from the blocks' sums of squares of x.
template <class T>
Real<T> finishNrm2(const double* partial, int blocks, int n, const T* x, int incx) {
    double sum = 0;
    for (int b = 0; b < blocks; ++b) sum += partial[b];
    if constexpr (std::is_same_v<Real<T>, double>) {
        // Squares of doubles may overflow or lose precision below the normal
        // range: the scaled BLAS form handles those rare inputs.
        if (!(sum <= std::numeric_limits<double>::max()) || sum < 1e-280) {
            if (std::isnan(sum)) return sum;
            return blasNrm2(n, x, incx);
        }
    }
    // Squares of floats always fit a double.
    return static_cast<Real<T>>(std::sqrt(sum));
}

// y := y + alpha x over [begin, end), the arithmetic of axpy.
template <class T>
inline void axpyRange(long long begin, long long end, T alpha, const T* x, T* y) {
#pragma omp simd
    for (long long i = begin; i < end; ++i) y[i] += alpha * x[i];
}

}  // namespace

template <class T>
void axpy(int n, T alpha, const T* x, int incx, T* y, int incy) {
    if (n <= 0) return;
    x = stridedStart(x, n, incx);
    y = stridedStart(y, n, incy);
    if (incx == 1 && incy == 1) {
        plix::parallelForSimd(n, n >= kParallelThreshold, [&](int i) { y[i] += alpha * x[i]; });
    } else {
        const long long ix = incx, iy = incy;
        plix::parallelFor(n, n >= kParallelThreshold, [&](int i) { y[i * iy] += alpha * x[i * ix]; });
    }
}

template <class T>
void copy(int n, const T* x, int incx, T* y, int incy) {
    if (n <= 0) return;
    x = stridedStart(x, n, incx);
    y = stridedStart(y, n, incy);
    const long long ix = incx, iy = incy;
    plix::parallelFor(n, n >= kParallelThreshold, [&](int i) { y[i * iy] = x[i * ix]; });
}

template <class T>
void scal(int n, T alpha, T* x, int incx) {
    // BLAS leaves a non-positive increment alone.
    if (n <= 0 || incx <= 0) return;
    const long long ix = incx;
    plix::parallelFor(n, n >= kParallelThreshold, [&](int i) { x[i * ix] *= alpha; });
}

template <class T>
void aypx(int n, T alpha, const T* x, int incx, T* y, int incy) {
    if (n <= 0) return;
    const T one(1);
    // scal leaves y alone for a non-positive increment; axpy still adds x.
    if (incy <= 0) {
        axpy(n, one, x, incx, y, incy);
        return;
    }
    x = stridedStart(x, n, incx);
    if (incx == 1 && incy == 1) {
        plix::parallelForSimd(n, n >= kParallelThreshold,
                              [&](int i) { y[i] = alpha * y[i] + one * x[i]; });
    } else {
        const long long ix = incx, iy = incy;
        plix::parallelFor(n, n >= kParallelThreshold,
                          [&](int i) { y[i * iy] = alpha * y[i * iy] + one * x[i * ix]; });
    }
}

template <class T>
T dot(int n, const T* x, int incx, const T* y, int incy) {
    using W = typename Wide<T>::type;
    if (n <= 0) return T(0);
    x = stridedStart(x, n, incx);
    y = stridedStart(y, n, incy);
    const int blocks = blockCount(n);
    W partial[kMaxBlocks];
    forEachBlock(n, blocks, kParallelThreshold, [&](int b, long long begin, long long end) {
        conjugateAccumulate(x, begin, end, incx, y, incy, partial[b]);
    });
    return sumBlocks<T>(partial, blocks);
}

template <class T>
Real<T> nrm2(int n, const T* x, int incx) {
    // BLAS returns 0 for a non-positive increment.
    if (n <= 0 || incx <= 0) return Real<T>(0);
    const int blocks = blockCount(n);
    double partial[kMaxBlocks];
    forEachBlock(n, blocks, kParallelThreshold, [&](int b, long long begin, long long end) {
        partial[b] = sumSquares(x, begin, end, incx);
    });
    return finishNrm2(partial, blocks, n, x, incx);
}

// The fused kernels reduce block by block: a block's elements are updated and
// then summed while they are still in cache.

template <class T>
void axpyPair(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v) {
    if (n <= 0) return;
    plix::parallelForSimd(n, n >= kParallelThreshold, [&](int i) {
        y[i] += alpha * x[i];
        v[i] += beta * u[i];
    });
}

template <class T>
void axpyAypx(int n, T alpha, const T* x, T beta, const T* u, T* y) {
    if (n <= 0) return;
    const T one(1);
    plix::parallelForSimd(n, n >= kParallelThreshold, [&](int i) {
        T t = y[i];
        t += alpha * x[i];
        y[i] = beta * t + one * u[i];
    });
}

template <class T>
void dotPair(int n, const T* x, const T* y, const T* u, T& xy, T& xu) {
    using W = typename Wide<T>::type;
    if (n <= 0) {
        xy = xu = T(0);
        return;
    }
    const int blocks = blockCount(n);
    W partialY[kMaxBlocks], partialU[kMaxBlocks];
    forEachBlock(n, blocks, kParallelThreshold, [&](int b, long long begin, long long end) {
        conjugateAccumulate(x, begin, end, 1, y, 1, partialY[b]);
        conjugateAccumulate(x, begin, end, 1, u, 1, partialU[b]);
    });
    xy = sumBlocks<T>(partialY, blocks);
    xu = sumBlocks<T>(partialU, blocks);
}

template <class T>
T axpyDot(int n, T alpha, const T* x, T* y, const T* u) {
    using W = typename Wide<T>::type;
    if (n <= 0) return T(0);
    const int blocks = blockCount(n);
    W partial[kMaxBlocks];
    forEachBlock(n, blocks, kParallelThreshold, [&](int b, long long begin, long long end) {
        axpyRange(begin, end, alpha, x, y);
        conjugateAccumulate(u, begin, end, 1, y, 1, partial[b]);
    });
    return sumBlocks<T>(partial, blocks);
}

template <class T>
Real<T> axpyNrm2(int n, T alpha, const T* x, T* y) {
    if (n <= 0) return Real<T>(0);
    const int blocks = blockCount(n);
    double partial[kMaxBlocks];
    forEachBlock(n, blocks, kParallelThreshold, [&](int b, long long begin, long long end) {
        axpyRange(begin, end, alpha, x, y);
        partial[b] = sumSquares(y, begin, end, 1);
    });
    return finishNrm2(partial, blocks, n, y, 1);
}

template <class T>
Real<T> axpyPairNrm2(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v) {
    if (n <= 0) return Real<T>(0);
    const int blocks = blockCount(n);
    double partial[kMaxBlocks];
    forEachBlock(n, blocks, kParallelThreshold, [&](int b, long long begin, long long end) {
        axpyRange(begin, end, alpha, x, y);
        axpyRange(begin, end, beta, u, v);
        partial[b] = sumSquares(v, begin, end, 1);
    });
    return finishNrm2(partial, blocks, n, v, 1);
}

#define PLIX_INSTANTIATE_KIT_LEVEL1(T)                                                         \
    template void axpy<T>(int, T, const T*, int, T*, int);                                     \
    template void copy<T>(int, const T*, int, T*, int);                                        \
    template void scal<T>(int, T, T*, int);                                                    \
    template void aypx<T>(int, T, const T*, int, T*, int);                                     \
    template T dot<T>(int, const T*, int, const T*, int);                                      \
    template Iterative::Real<T> nrm2<T>(int, const T*, int);                                   \
    template void axpyPair<T>(int, T, const T*, T*, T, const T*, T*);                          \
    template void axpyAypx<T>(int, T, const T*, T, const T*, T*);                              \
    template void dotPair<T>(int, const T*, const T*, const T*, T&, T&);                       \
    template T axpyDot<T>(int, T, const T*, T*, const T*);                                     \
    template Iterative::Real<T> axpyNrm2<T>(int, T, const T*, T*);                             \
    template Iterative::Real<T> axpyPairNrm2<T>(int, T, const T*, T*, T, const T*, T*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_KIT_LEVEL1)
#undef PLIX_INSTANTIATE_KIT_LEVEL1

}  // namespace SparseKit
