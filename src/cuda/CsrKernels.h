#pragma once
// Small device kernels of the device CSR matrices (device pointers).
#include "core/Complex.h"

namespace Iterative {

// Negates the imaginary parts of n values (nothing for the real types).
#define PLIX_DECLARE_CONJUGATE_LAUNCH(T) void launchConjugateValues(T* values, int n);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_CONJUGATE_LAUNCH)
#undef PLIX_DECLARE_CONJUGATE_LAUNCH

// What the incomplete LU needs of the pattern, row by row: diagonal[i] the
// first position of row i holding column i (-1 if none); flags[0] set to 1
// when a row has no diagonal, flags[1] when a row's columns do not rise
// strictly. flags must hold 0 on entry.
void launchInspectIlu0Rows(int n, int base, const int* rowPtr, const int* colInd, int* diagonal,
                           int* flags);

// flags[0] set to 1 when a row holds an entry left of its diagonal in a
// column whose pivot (the value at that row's diagonal) is exactly zero.
#define PLIX_DECLARE_PIVOT_LAUNCH(T)                                                  \
    void launchFindUsedZeroPivot(int n, int base, const T* values, const int* rowPtr, \
                                 const int* colInd, const int* diagonal, int* flags);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_PIVOT_LAUNCH)
#undef PLIX_DECLARE_PIVOT_LAUNCH

}  // namespace Iterative
