// Small kernels of the device CSR matrices: one thread per element or row,
// grid stride.
#include "cuda/CsrKernels.h"

#include "CudaErrors.h"
#include "Launch.h"
#include "Map.h"
#include "cuda/KernelScalars.h"

namespace Iterative {

namespace {

using cudalib::LaunchIndex;

template <class R>
struct ConjugateValues_k {
    int n;
    cudalib::KernelComplex<R>* values;

    PLIX_DEVICE void operator()(const LaunchIndex& at) const {
        for (long long i = cudalib::firstThread(at); i < n; i += cudalib::gridStride(at))
            values[i].im = -values[i].im;
    }
};

struct InspectIlu0Rows_k {
    int n;
    int base;
    const int* rowPtr;
    const int* colInd;
    int* diagonal;
    int* flags;

    PLIX_DEVICE void operator()(const LaunchIndex& at) const {
        for (long long i = cudalib::firstThread(at); i < n; i += cudalib::gridStride(at)) {
            const int begin = rowPtr[i] - base;
            const int end = rowPtr[i + 1] - base;
            int d = -1;
            for (int p = begin; p < end; ++p) {
                if (d < 0 && colInd[p] - base == i) d = p;
                if (p > begin && colInd[p] <= colInd[p - 1]) flags[1] = 1;
            }
            if (d < 0) flags[0] = 1;
            diagonal[i] = d;
        }
    }
};

// The pattern is sorted with every diagonal present: the entries left of the
// diagonal are those before it in storage order.
template <class K>
struct FindUsedZeroPivot_k {
    int n;
    int base;
    const K* values;
    const int* rowPtr;
    const int* colInd;
    const int* diagonal;
    int* flags;

    PLIX_DEVICE void operator()(const LaunchIndex& at) const {
        for (long long i = cudalib::firstThread(at); i < n; i += cudalib::gridStride(at))
            for (int p = rowPtr[i] - base; p < diagonal[i]; ++p)
                if (cudalib::isExactlyZero(values[diagonal[colInd[p] - base]])) flags[0] = 1;
    }
};

template <class Body>
void launchRows(const char* name, int n, const Body& body) {
    const cudalib::MaxBlocksMap1D map(n);
    cudalib::checkCuda(cudalib::launchOver(name, map, n, body));
}

template <class T>
void conjugate(T*, int) {}
template <class R>
void conjugate(plix::Complex<R>* values, int n) {
    launchRows("ConjugateValues_k", n, ConjugateValues_k<R>{n, cudalib::kernelPointer(values)});
}

}  // namespace

#define PLIX_DEFINE_CSR_KERNEL_LAUNCHES(T)                                                         \
    void launchConjugateValues(T* values, int n) { conjugate(values, n); }                         \
    void launchFindUsedZeroPivot(int n, int base, const T* values, const int* rowPtr,              \
                                 const int* colInd, const int* diagonal, int* flags) {             \
        launchRows("FindUsedZeroPivot_k", n,                                                       \
                   FindUsedZeroPivot_k<cudalib::KernelType<T>>{                                    \
                       n, base, cudalib::kernelPointer(values), rowPtr, colInd, diagonal, flags}); \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_CSR_KERNEL_LAUNCHES)
#undef PLIX_DEFINE_CSR_KERNEL_LAUNCHES

void launchInspectIlu0Rows(int n, int base, const int* rowPtr, const int* colInd, int* diagonal,
                           int* flags) {
    launchRows("InspectIlu0Rows_k", n, InspectIlu0Rows_k{n, base, rowPtr, colInd, diagonal, flags});
}

}  // namespace Iterative
