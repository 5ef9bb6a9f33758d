// The exported GPU converters: the backend's, loaded on the first call.
#include <new>

#include "backend/Backend.h"

namespace {

const Iterative::BackendTable* backendOrNull(plixSparseStatus& status) noexcept {
    try {
        return &Iterative::cudaBackend();
    } catch (const std::bad_alloc&) {
        status = plixSparseInsufficientMemory;
    } catch (...) {
        status = plixSparseRuntimeError;
    }
    return nullptr;
}

}  // namespace

#define PLIX_FORWARD_CONVERTER(L, T, Name, First)                                             \
    plixSparseStatus plixSparseCudaDevice##L##Name(                                           \
        int n, int nnz, const int* First, const int* rowInd, const T* values, int* csrColInd, \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase) {                        \
        plixSparseStatus status = plixSparseNoError;                                          \
        const Iterative::BackendTable* table = backendOrNull(status);                         \
        if (!table) return status;                                                            \
        return table->L##Name(n, nnz, First, rowInd, values, csrColInd, csrRowPtr, csrValues, \
                              inputBase, outputBase);                                         \
    }
#define PLIX_FORWARD_CONVERTERS(L, T, F)          \
    PLIX_FORWARD_CONVERTER(L, T, coo2csr, colInd) \
    PLIX_FORWARD_CONVERTER(L, T, csc2csr, colPtr)
PLIX_SPARSE_VALUE_TYPES(PLIX_FORWARD_CONVERTERS)
#undef PLIX_FORWARD_CONVERTERS
#undef PLIX_FORWARD_CONVERTER
