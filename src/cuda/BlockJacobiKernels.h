#pragma once
// Device builder of the block Jacobi operator (device pointers throughout).
#include "core/Complex.h"

namespace Iterative {

// launchBlockJacobi: the extraction, then the inversion of every diagonal
// block in place. The output holds blockJacobiEntryCount(rows, blockSize)
// entries. Nothing is launched for rows 0 (only the one row offset is
// written). Throws the cudalib exceptions; a scratch array that cannot be
// addressed throws std::bad_alloc before anything is allocated.
#define PLIX_DECLARE_BLOCK_JACOBI_LAUNCH(T)                                                       \
    void launchBlockJacobi(int blockSize, int rows, int cols, int nnz, int base, const T* values, \
                           const int* rowPtr, const int* colInd, T* outValues, int* outRowPtr,    \
                           int* outColInd);                                                       \
    void launchExtractBlockJacobi(int blockSize, int rows, int cols, int nnz, int base,           \
                                  const T* values, const int* rowPtr, const int* colInd,          \
                                  T* outValues, int* outRowPtr, int* outColInd);                  \
    void launchInvertDiagonalBlocks(int blockSize, int rows, int cols, int nnz, int base,         \
                                    T* values, const int* rowPtr, const int* colInd);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_BLOCK_JACOBI_LAUNCH)
#undef PLIX_DECLARE_BLOCK_JACOBI_LAUNCH

}  // namespace Iterative
