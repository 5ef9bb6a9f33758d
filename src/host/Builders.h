#pragma once
// Host builders of the preconditioner operators, over raw CSR arrays.
#include <vector>

#include "core/Complex.h"
#include "host/CsrArrays.h"

namespace SparseKit {
struct TriangularSchedule;
}

namespace Iterative {

#define PLIX_DECLARE_BUILDERS(T)                                                                  \
    /* D^-1 as a CSR matrix of rows entries; a row without a non-zero diagonal gets 1. */         \
    void generateJacobiCsr(int rows, int cols, int nnz, int base, const T* values,                \
                           const int* rowPtr, const int* colInd, T* outValues, int* outRowPtr,    \
                           int* outColInd);                                                       \
    /* Inverses of the diagonal blocks; the output holds                                        \
       blockJacobiEntryCount(rows, blockSize) entries. */ \
    void generateBlockJacobiCsr(int blockSize, int rows, int cols, int nnz, int base,             \
                                const T* values, const int* rowPtr, const int* colInd,            \
                                T* outValues, int* outRowPtr, int* outColInd);                    \
    /* In-place inverse of an m x m row-major block (LU without pivoting); a block             \
       meeting an exactly zero pivot becomes the identity. */  \
    void invertDenseBlock(int m, T* block, int ld);                                               \
    /* ILU(0) in place: L strictly below the diagonal (unit diagonal implied), U on and         \
       above it. With the level schedule of the pattern's lower triangle, the rows of            \
       a level are factored at the same time (the same result). */ \
    void factorIlu0(int rows, int cols, int nnz, int base, T* values, const int* rowPtr,          \
                    const int* colInd,                                                            \
                    const SparseKit::TriangularSchedule* lowerSchedule = nullptr);                \
    /* Right approximate inverse on the given zero-based pattern, column by column. */            \
    void generateSpai(int rows, int cols, int nnz, int base, const T* values, const int* rowPtr,  \
                      const int* colInd, T* outValues, const int* outRowPtr,                      \
                      const int* outColInd);                                                      \
    /* Upper factor G with G^H G ~ A^-1 on the given zero-based upper pattern. */                 \
    void generateFactorizedSpai(int n, int nnz, int base, const T* values, const int* rowPtr,     \
                                const int* colInd, T* gValues, const int* gRowPtr,                \
                                const int* gColInd);                                              \
    /* Keeps the diagonal and every entry of magnitude >= tolerance. */                           \
    CsrArrays<T> dropSmallEntries(double tolerance, int n, int nnz, int base, const T* values,    \
                                  const int* rowPtr, const int* colInd);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_BUILDERS)
#undef PLIX_DECLARE_BUILDERS

// Structural pattern of A^power (zero-based, rows sorted); the upper variant
// keeps the columns j >= i of each row i.
CsrPattern patternPower(int power, int n, int nnz, const int* rowPtr, const int* colInd);
CsrPattern upperPatternPower(int power, int n, int nnz, const int* rowPtr, const int* colInd);

// Position of every row's diagonal in a zero-based matrix with ascending
// columns; throws the preconditioner error when a row has none.
std::vector<int> findDiagonalPositions(int n, const int* rowPtr, const int* colInd);

// Exact entry count of the block Jacobi operator, in 64 bits; throws
// std::bad_alloc when it exceeds the int limit.
int blockJacobiEntryCount(int rows, int blockSize);

}  // namespace Iterative
