// The Jacobi operator built on the device: one thread per row, grid stride.
#include "cuda/JacobiKernels.h"

#include "CudaErrors.h"
#include "Launch.h"
#include "Map.h"
#include "Runtime.h"
#include "cuda/KernelScalars.h"

namespace Iterative {

namespace {

using cudalib::LaunchIndex;

// Row i: the reciprocal of its last non-zero diagonal entry in storage
// order, or 1. Global thread 0 also writes the closing row offset.
template <class K>
struct generate_jacobi_csr_k {
    int n;
    int base;
    const K* values;
    const int* rowPtr;
    const int* colInd;
    K* outValues;
    int* outRowPtr;
    int* outColInd;

    PLIX_DEVICE void operator()(const LaunchIndex& at) const {
        const long long first = cudalib::firstThread(at);
        for (long long i = first; i < n; i += cudalib::gridStride(at)) {
            outRowPtr[i] = base + static_cast<int>(i);
            outColInd[i] = base + static_cast<int>(i);
            K d = cudalib::kernelValue<K>(1);
            for (int j = rowPtr[i] - base; j < rowPtr[i + 1] - base; ++j)
                if (colInd[j] - base == i && !cudalib::isExactlyZero(values[j]))
                    d = cudalib::reciprocal(values[j]);
            outValues[i] = d;
        }
        if (first == 0) outRowPtr[n] = base + n;
    }
};

template <class T>
void generateJacobi(int rows, int base, const T* values, const int* rowPtr, const int* colInd,
                    T* outValues, int* outRowPtr, int* outColInd) {
    if (rows <= 0) {
        // No row to launch over: the one row offset is the base.
        cudalib::copyHostToDevice(outRowPtr, &base, 1);
        return;
    }
    using K = cudalib::KernelType<T>;
    const generate_jacobi_csr_k<K> body{rows,      base,     cudalib::kernelPointer(values),
                                        rowPtr,    colInd,   cudalib::kernelPointer(outValues),
                                        outRowPtr, outColInd};
    const cudalib::MaxBlocksMap1D map(rows);
    cudalib::checkCuda(cudalib::launchOver("generate_jacobi_csr_k", map, rows, body));
}

}  // namespace

#define PLIX_DEFINE_JACOBI_LAUNCH(T)                                                               \
    void launchGenerateJacobiCsr(int rows, int, int, int base, const T* values, const int* rowPtr, \
                                 const int* colInd, T* outValues, int* outRowPtr,                  \
                                 int* outColInd) {                                                 \
        generateJacobi(rows, base, values, rowPtr, colInd, outValues, outRowPtr, outColInd);       \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_JACOBI_LAUNCH)
#undef PLIX_DEFINE_JACOBI_LAUNCH

}  // namespace Iterative
