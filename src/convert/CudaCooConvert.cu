// Exported GPU COO to CSR converters: a two-pass stable sort on the device.
#include <thrust/binary_search.h>
#include <thrust/copy.h>
#include <thrust/gather.h>
#include <thrust/sequence.h>
#include <thrust/sort.h>

#include "DeviceArray.h"
#include "convert/CudaConvert.h"
#include "convert/DeviceWork.h"

namespace Iterative {

template <class T>
plixSparseStatus deviceCoo2csr(int n, int nnz, const int* colInd, const int* rowInd,
                               const T* values, int* csrColInd, int* csrRowPtr, T* csrValues,
                               int inputBase, int outputBase) {
    using namespace convert;
    if (n < 0) return plixSparseArgumentError;
    if (nnz < 0) return plixSparseArgumentError;
    if (!colInd || !rowInd || !values || !csrColInd || !csrRowPtr || !csrValues)
        return plixSparseArgumentError;
    if (!isBase(inputBase)) return plixSparseArgumentError;
    if (!isBase(outputBase)) return plixSparseArgumentError;

    const long long offsets = static_cast<long long>(n) + 1;
    try {
        if (!onCurrentDevice({colInd, rowInd, values, csrColInd, csrRowPtr, csrValues}))
            return plixSparseArgumentError;
        ScratchAllocator alloc;
        if (anyOutside(alloc, rowInd, nnz, inputBase, n) ||
            anyOutside(alloc, colInd, nnz, inputBase, n))
            return plixSparseArgumentError;
        if (nnz == 0) {
            fillInts(alloc, csrRowPtr, offsets, outputBase);
            return plixSparseNoError;
        }

        cudalib::DeviceArray<int> permutation(nnz);
        cudalib::DeviceArray<int> rowKeys(nnz);
        int* perm = permutation.data();
        int* keys = rowKeys.data();
        const auto policy = thrust::device(alloc);
        onDevice("coo2csr sequence", [&] { thrust::sequence(policy, perm, perm + nnz); });
        // First pass: by column, ties in input order; the output columns
        // serve as the keys.
        onDevice("coo2csr column keys",
                 [&] { thrust::copy(policy, colInd, colInd + nnz, csrColInd); });
        onDevice("coo2csr column sort",
                 [&] { thrust::stable_sort_by_key(policy, csrColInd, csrColInd + nnz, perm); });
        // Second pass: by row, so that equal rows keep the column order.
        onDevice("coo2csr row keys",
                 [&] { thrust::gather(policy, perm, perm + nnz, rowInd, keys); });
        onDevice("coo2csr row sort",
                 [&] { thrust::stable_sort_by_key(policy, keys, keys + nnz, perm); });
        onDevice("coo2csr columns",
                 [&] { thrust::gather(policy, perm, perm + nnz, colInd, csrColInd); });
        copyToDevice(csrRowPtr, 0);
        onDevice("coo2csr row offsets", [&] {
            // Row offset k + 1: the entries of rows up to inputBase + k.
            const thrust::counting_iterator<long long> row(inputBase);
            thrust::upper_bound(policy, keys, keys + nnz, row, row + n, csrRowPtr + 1);
        });
        if (outputBase != inputBase) shiftInts(alloc, csrColInd, nnz, outputBase - inputBase);
        if (outputBase == 1) shiftInts(alloc, csrRowPtr, offsets, 1);
        onDevice("coo2csr values",
                 [&] { thrust::gather(policy, perm, perm + nnz, values, csrValues); });
        return plixSparseNoError;
    } catch (const std::bad_alloc&) {
        dropPendingError();
        return plixSparseInsufficientMemory;
    } catch (...) {
        dropPendingError();
        return plixSparseRuntimeError;
    }
}

#define PLIX_INSTANTIATE_DEVICE_COO(L, T, F)                                                     \
    template plixSparseStatus deviceCoo2csr<T>(int, int, const int*, const int*, const T*, int*, \
                                               int*, T*, int, int);
PLIX_SPARSE_VALUE_TYPES(PLIX_INSTANTIATE_DEVICE_COO)
#undef PLIX_INSTANTIATE_DEVICE_COO

}  // namespace Iterative

#define PLIX_DEFINE_DEVICE_COO(L, T, F)                                                        \
    plixSparseStatus plixSparseCudaDevice##L##coo2csr(                                         \
        int n, int nnz, const int* colInd, const int* rowInd, const T* values, int* csrColInd, \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase) {                         \
        return Iterative::deviceCoo2csr(n, nnz, colInd, rowInd, values, csrColInd, csrRowPtr,  \
                                        csrValues, inputBase, outputBase);                     \
    }
PLIX_SPARSE_VALUE_TYPES(PLIX_DEFINE_DEVICE_COO)
#undef PLIX_DEFINE_DEVICE_COO
