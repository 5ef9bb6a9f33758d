#pragma once
// Device builder of the Jacobi operator (device pointers throughout).
#include "core/Complex.h"

namespace Iterative {

// D^-1 of the rows x rows source as a CSR matrix of rows entries, in the
// source's base; cols and nnz are not read. Nothing is launched for rows 0
// (only the one row offset is written). Throws the cudalib exceptions.
#define PLIX_DECLARE_JACOBI_LAUNCH(T)                                                    \
    void launchGenerateJacobiCsr(int rows, int cols, int nnz, int base, const T* values, \
                                 const int* rowPtr, const int* colInd, T* outValues,     \
                                 int* outRowPtr, int* outColInd);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_JACOBI_LAUNCH)
#undef PLIX_DECLARE_JACOBI_LAUNCH

}  // namespace Iterative
