// The block Jacobi operator built on the device: the diagonal blocks are
// extracted one thread per row, then inverted in place one thread per block.
#include "cuda/BlockJacobiKernels.h"

#include <climits>
#include <new>

#include "CudaErrors.h"
#include "DeviceArray.h"
#include "Launch.h"
#include "Map.h"
#include "Runtime.h"
#include "core/Exceptions.h"
#include "cuda/KernelScalars.h"
#include "host/Builders.h"

namespace Iterative {

namespace {

using cudalib::LaunchIndex;

// Row i of block k (start s, width w) holds w entries from o = s c + (i - s) w:
// the identity row overwritten by the row's entries inside the block, the
// last stored one counting. Global thread 0 writes the closing offset.
template <class K>
struct ExtractBlockJacobi_k {
    int blockSize;
    int n;
    int base;
    int entries;
    const K* values;
    const int* colInd;
    const int* rowPtr;
    K* outValues;
    int* outColInd;
    int* outRowPtr;

    PLIX_DEVICE void operator()(const LaunchIndex& at) const {
        const long long c = blockSize;
        const long long first = cudalib::firstThread(at);
        for (long long i = first; i < n; i += cudalib::gridStride(at)) {
            const long long s = (i / c) * c;
            const long long w = n - s < c ? n - s : c;
            const long long o = s * c + (i - s) * w;
            for (long long g = 0; g < w; ++g) {
                outColInd[o + g] = base + static_cast<int>(s + g);
                outValues[o + g] = cudalib::kernelValue<K>(g == i - s ? 1 : 0);
            }
            outRowPtr[i] = base + static_cast<int>(o);
            for (int j = rowPtr[i] - base; j < rowPtr[i + 1] - base; ++j) {
                const long long u = colInd[j] - base;
                if (u >= s && u < s + w) outValues[o + (u - s)] = values[j];
            }
        }
        if (first == 0) outRowPtr[n] = base + entries;
    }
};

// LU without row interchanges (an exactly zero pivot makes the block the
// identity), the inverse of U column by column, then U^-1 L^-1 from the right.
// A(r, g) = block[r * ld + g]; work holds n values.
template <class K>
PLIX_DEVICE void InvertNxN_kd(int n, K* block, int ld, K* work) {
    auto at = [block, ld](int r, int g) -> K& { return block[static_cast<long long>(r) * ld + g]; };
    for (int k = 0; k < n; ++k) {
        if (cudalib::isExactlyZero(at(k, k))) {
            for (int r = 0; r < n; ++r)
                for (int g = 0; g < n; ++g) at(r, g) = cudalib::kernelValue<K>(r == g ? 1 : 0);
            return;
        }
        const K p = cudalib::reciprocal(at(k, k));
        for (int r = k + 1; r < n; ++r) at(r, k) = cudalib::multiply(at(r, k), p);
        for (int r = k + 1; r < n; ++r) {
            const K l = at(r, k);
            for (int g = k + 1; g < n; ++g)
                at(r, g) = cudalib::subtract(at(r, g), cudalib::multiply(l, at(k, g)));
        }
    }
    // x = A(0..j-1, j) := -U^-1(j, j) * Tinv * x
    for (int j = 0; j < n; ++j) {
        at(j, j) = cudalib::reciprocal(at(j, j));
        const K ajj = cudalib::negate(at(j, j));
        for (int k = 0; k < j; ++k) {
            const K t = at(k, j);
            for (int r = 0; r < k; ++r)
                at(r, j) = cudalib::add(at(r, j), cudalib::multiply(t, at(r, k)));
            at(k, j) = cudalib::multiply(t, at(k, k));
        }
        for (int r = 0; r < j; ++r) at(r, j) = cudalib::multiply(at(r, j), ajj);
    }
    for (int j = n - 2; j >= 0; --j) {
        for (int r = j + 1; r < n; ++r) {
            work[r] = at(r, j);
            at(r, j) = cudalib::kernelValue<K>(0);
        }
        for (int r = j + 1; r < n; ++r)
            for (int t = 0; t < n; ++t)
                at(t, j) = cudalib::subtract(at(t, j), cudalib::multiply(work[r], at(t, r)));
    }
}

// Block k: its w x w values from position k c c, its work from k * stride.
template <class K>
struct InvertDiagonalBlocks_k {
    int blockSize;
    int numBlocks;
    int n;
    int stride;
    K* values;
    K* scratch;

    PLIX_DEVICE void operator()(const LaunchIndex& at) const {
        const long long c = blockSize;
        for (long long k = cudalib::firstThread(at); k < numBlocks; k += cudalib::gridStride(at)) {
            const long long s = k * c;
            const int w = static_cast<int>(n - s < c ? n - s : c);
            InvertNxN_kd(w, values + s * c, w, scratch + k * stride);
        }
    }
};

template <class T>
void extract(int blockSize, int rows, int base, const T* values, const int* rowPtr,
             const int* colInd, T* outValues, int* outRowPtr, int* outColInd) {
    const int entries = blockJacobiEntryCount(rows, blockSize);
    if (rows <= 0) {
        cudalib::copyHostToDevice(outRowPtr, &base, 1);
        return;
    }
    using K = cudalib::KernelType<T>;
    const ExtractBlockJacobi_k<K> body{blockSize,
                                       rows,
                                       base,
                                       entries,
                                       cudalib::kernelPointer(values),
                                       colInd,
                                       rowPtr,
                                       cudalib::kernelPointer(outValues),
                                       outColInd,
                                       outRowPtr};
    const cudalib::MaxBlocksMap1D map(rows);
    cudalib::checkCuda(cudalib::launchOver("ExtractBlockJacobi_k", map, rows, body));
}

template <class T>
void invert(int blockSize, int rows, int cols, T* values) {
    if (blockSize < 1) throwArgumentError("precondOpts.blockSize > 0");
    if (rows <= 0 || cols <= 0) return;
    const int numBlocks = cudalib::divideRoundUp(cols, blockSize);
    // A block needs work for its width, never more than n values.
    const int stride = blockSize < rows ? blockSize : rows;
    const long long count = static_cast<long long>(numBlocks) * stride;
    if (count > INT_MAX) throw std::bad_alloc();
    cudalib::DeviceArray<T> scratch(static_cast<int>(count), nullptr);
    using K = cudalib::KernelType<T>;
    const InvertDiagonalBlocks_k<K> body{blockSize,
                                         numBlocks,
                                         rows,
                                         stride,
                                         cudalib::kernelPointer(values),
                                         cudalib::kernelPointer(scratch.data())};
    cudalib::MaxBlocksMap1D map(numBlocks);
    map.setBlockSize(32);
    cudalib::checkCuda(cudalib::launchOver("InvertDiagonalBlocks_k", map, numBlocks, body));
}

}  // namespace

#define PLIX_DEFINE_BLOCK_JACOBI_LAUNCH(T)                                                        \
    void launchExtractBlockJacobi(int blockSize, int rows, int, int, int base, const T* values,   \
                                  const int* rowPtr, const int* colInd, T* outValues,             \
                                  int* outRowPtr, int* outColInd) {                               \
        extract(blockSize, rows, base, values, rowPtr, colInd, outValues, outRowPtr, outColInd);  \
    }                                                                                             \
    void launchInvertDiagonalBlocks(int blockSize, int rows, int cols, int, int, T* values,       \
                                    const int*, const int*) {                                     \
        invert(blockSize, rows, cols, values);                                                    \
    }                                                                                             \
    void launchBlockJacobi(int blockSize, int rows, int cols, int nnz, int base, const T* values, \
                           const int* rowPtr, const int* colInd, T* outValues, int* outRowPtr,    \
                           int* outColInd) {                                                      \
        launchExtractBlockJacobi(blockSize, rows, cols, nnz, base, values, rowPtr, colInd,        \
                                 outValues, outRowPtr, outColInd);                                \
        launchInvertDiagonalBlocks(blockSize, rows, cols, nnz, base, outValues, outRowPtr,        \
                                   outColInd);                                                    \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_BLOCK_JACOBI_LAUNCH)
#undef PLIX_DEFINE_BLOCK_JACOBI_LAUNCH

}  // namespace Iterative
