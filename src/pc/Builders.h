#pragma once
// Host builders of the preconditioner operators, over raw CSR arrays.
#include "core/Complex.h"
#include "host/CsrArrays.h"

namespace Iterative {

#define PLIX_DECLARE_BUILDERS(T)                                                               \
    void generateJacobiCsr(int rows, int cols, int nnz, int base, const T* values,             \
                           const int* rowPtr, const int* colInd, T* outValues, int* outRowPtr,  \
                           int* outColInd);                                                     \
    void generateBlockJacobiCsr(int blockSize, int rows, int cols, int nnz, int base,          \
                                const T* values, const int* rowPtr, const int* colInd,          \
                                T* outValues, int* outRowPtr, int* outColInd);                  \
    void factorIlu0(int rows, int cols, int nnz, int base, T* values, const int* rowPtr,       \
                    const int* colInd);                                                         \
    void generateSpai(int rows, int cols, int nnz, int base, const T* values, const int* rowPtr, \
                      const int* colInd, T* outValues, const int* outRowPtr,                    \
                      const int* outColInd);                                                    \
    void generateFactorizedSpai(int n, int nnz, int base, const T* values, const int* rowPtr,  \
                                const int* colInd, T* gValues, const int* gRowPtr,              \
                                const int* gColInd);                                            \
    CsrArrays<T> dropSmallEntries(double tolerance, int n, int nnz, int base, const T* values, \
                                  const int* rowPtr, const int* colInd);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_BUILDERS)
#undef PLIX_DECLARE_BUILDERS

CsrPattern patternPower(int power, int n, int nnz, const int* rowPtr, const int* colInd);
CsrPattern upperPatternPower(int power, int n, int nnz, const int* rowPtr, const int* colInd);

// Exact entry count of the block Jacobi operator, in 64 bits; throws
// std::bad_alloc when it exceeds the int limit.
int blockJacobiEntryCount(int rows, int blockSize);

}  // namespace Iterative
