// Exported GPU CSC to CSR converters: the CSC arrays of A are the CSR arrays
// of its transpose, whose CSR to CSC conversion gives the CSR arrays of A.
#include <cusparse.h>

#include "Handles.h"
#include "convert/CudaConvert.h"
#include "convert/DeviceWork.h"

namespace Iterative {

namespace {

template <class T>
struct ValueType;
template <>
struct ValueType<float> {
    static constexpr cudaDataType value = CUDA_R_32F;
};
template <>
struct ValueType<double> {
    static constexpr cudaDataType value = CUDA_R_64F;
};
template <>
struct ValueType<plixSparseFloatComplex> {
    static constexpr cudaDataType value = CUDA_C_32F;
};
template <>
struct ValueType<plixSparseDoubleComplex> {
    static constexpr cudaDataType value = CUDA_C_64F;
};

// Writes the CSR arrays of A in the input base through one cuSPARSE call on
// a handle of its own, released before returning.
template <class T>
void transposeOnDevice(int n, int nnz, const int* colPtr, const int* rowInd, const T* values,
                       int* csrColInd, int* csrRowPtr, T* csrValues, int inputBase) {
    CusparseHandleHolder holder;
    cusparseHandle_t handle = holder.handle();
    const cusparseIndexBase_t base =
        inputBase == 0 ? CUSPARSE_INDEX_BASE_ZERO : CUSPARSE_INDEX_BASE_ONE;
    std::size_t bufferBytes = 0;
    cudalib::checkCusparse(cusparseCsr2cscEx2_bufferSize(
        handle, n, n, nnz, values, colPtr, rowInd, csrValues, csrRowPtr, csrColInd,
        ValueType<T>::value, CUSPARSE_ACTION_NUMERIC, base, CUSPARSE_CSR2CSC_ALG1, &bufferBytes));
    convert::DeviceBuffer buffer(bufferBytes);
    cudalib::checkCusparse(cusparseCsr2cscEx2(
        handle, n, n, nnz, values, colPtr, rowInd, csrValues, csrRowPtr, csrColInd,
        ValueType<T>::value, CUSPARSE_ACTION_NUMERIC, base, CUSPARSE_CSR2CSC_ALG1, buffer.data()));
}

}  // namespace

template <class T>
plixSparseStatus deviceCsc2csr(int n, int nnz, const int* colPtr, const int* rowInd,
                               const T* values, int* csrColInd, int* csrRowPtr, T* csrValues,
                               int inputBase, int outputBase) {
    using namespace convert;
    if (n < 0) return plixSparseArgumentError;
    if (nnz < 0) return plixSparseArgumentError;
    if (!colPtr || !rowInd || !values || !csrColInd || !csrRowPtr || !csrValues)
        return plixSparseArgumentError;
    if (!isBase(inputBase)) return plixSparseArgumentError;
    if (!isBase(outputBase)) return plixSparseArgumentError;

    const long long offsets = static_cast<long long>(n) + 1;
    try {
        if (!onCurrentDevice({colPtr, rowInd, values, csrColInd, csrRowPtr, csrValues}))
            return plixSparseArgumentError;
        ScratchAllocator alloc;
        // cuSPARSE reads and writes through these indices: check them first.
        if (offsetsMalformed(alloc, colPtr, n, inputBase, nnz) ||
            anyOutside(alloc, rowInd, nnz, inputBase, n))
            return plixSparseArgumentError;
        if (nnz == 0) {
            fillInts(alloc, csrRowPtr, offsets, outputBase);
            return plixSparseNoError;
        }
        // The checks ran on the device, so a device answers and the handle
        // can be made without cuSPARSE printing.
        transposeOnDevice(n, nnz, colPtr, rowInd, values, csrColInd, csrRowPtr, csrValues,
                          inputBase);
        if (outputBase != inputBase) {
            shiftInts(alloc, csrRowPtr, offsets, outputBase - inputBase);
            shiftInts(alloc, csrColInd, nnz, outputBase - inputBase);
        }
        return plixSparseNoError;
    } catch (const cudalib::CusparseException& e) {
        dropPendingError();
        return e.status() == CUSPARSE_STATUS_ALLOC_FAILED ? plixSparseInsufficientMemory
                                                          : plixSparseRuntimeError;
    } catch (const std::bad_alloc&) {
        dropPendingError();
        return plixSparseInsufficientMemory;
    } catch (...) {
        dropPendingError();
        return plixSparseRuntimeError;
    }
}

#define PLIX_INSTANTIATE_DEVICE_CSC(L, T, F)                                                     \
    template plixSparseStatus deviceCsc2csr<T>(int, int, const int*, const int*, const T*, int*, \
                                               int*, T*, int, int);
PLIX_SPARSE_VALUE_TYPES(PLIX_INSTANTIATE_DEVICE_CSC)
#undef PLIX_INSTANTIATE_DEVICE_CSC

}  // namespace Iterative

#define PLIX_DEFINE_DEVICE_CSC(L, T, F)                                                        \
    plixSparseStatus plixSparseCudaDevice##L##csc2csr(                                         \
        int n, int nnz, const int* colPtr, const int* rowInd, const T* values, int* csrColInd, \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase) {                         \
        return Iterative::deviceCsc2csr(n, nnz, colPtr, rowInd, values, csrColInd, csrRowPtr,  \
                                        csrValues, inputBase, outputBase);                     \
    }
PLIX_SPARSE_VALUE_TYPES(PLIX_DEFINE_DEVICE_CSC)
#undef PLIX_DEFINE_DEVICE_CSC
