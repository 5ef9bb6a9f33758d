#pragma once
// The few small dense solves the approximate-inverse builders need, one
// overload per value type. They are the library's own: no math-kit call, no
// thread and no state beyond the caller's arrays, so any number of threads
// may run them at once, and each result depends on its inputs alone.
#include "core/Complex.h"

namespace plix {
// Principal square root.
Complex<float> sqrt(const Complex<float>& z);
Complex<double> sqrt(const Complex<double>& z);
}  // namespace plix

namespace Iterative {
namespace dense {

// Also declares the AVX2 twins in DenseKit.cpp.
#define PLIX_DECLARE_DENSE_KIT(T)                                                                \
    /* min ||A x - b|| by Householder QR, A m x n column-major (lda = m), m >= n >= 1;         \
       x in b[0 .. n), A overwritten. Returns 0, j + 1 when R(j, j) is exactly zero, or a      \
       negative value for refused sizes. */ \
    int leastSquares(int m, int n, T* a, T* b);                                                  \
    /* Solves A x = b for Hermitian positive definite A given by its lower triangle            \
       (column-major, lda = max(n, 1)) by Cholesky; x in b. Returns 0, or j + 1 when the       \
       j-th pivot is not positive. */ \
    int posv(int n, T* a, T* b);                                                                 \
    /* sum conj(x_i) y_i (the plain sum for real types) */                                       \
    T dotc(int n, const T* x, const T* y);                                                       \
    /* x := alpha x */                                                                           \
    void scal(int n, T alpha, T* x);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_DENSE_KIT)

}  // namespace dense
}  // namespace Iterative
