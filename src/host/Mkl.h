#pragma once
// Typed adapters through which the host numerics reach the math kit: BLAS
// level 2 from CBLAS, vector and sparse kernels from our own SparseKit.
#include "core/Complex.h"

namespace SparseKit {
struct TriangularSchedule;
template <class T>
struct LevelOrderedTriangle;
}  // namespace SparseKit

namespace Mkl {

#define PLIX_DECLARE_MKL_ADAPTERS(T)                                                         \
    /* y := alpha x + y */                                                                   \
    void axpy(int n, T alpha, const T* x, int incx, T* y, int incy);                         \
    /* y := x */                                                                             \
    void copy(int n, const T* x, int incx, T* y, int incy);                                  \
    /* sum conj(x_i) y_i: the first vector is conjugated */                                  \
    T dot(int n, const T* x, int incx, const T* y, int incy);                                \
    Iterative::Real<T> nrm2(int n, const T* x, int incx);                                    \
    /* x := alpha x */                                                                       \
    void scal(int n, T alpha, T* x, int incx);                                               \
    /* y := alpha y + x, rounded as scal then axpy with 1 */                                 \
    void aypx(int n, T alpha, const T* x, int incx, T* y, int incy);                         \
    /* y := alpha op(A) x + beta y, A column-major m x n */                                  \
    void gemv(char trans, int m, int n, T alpha, const T* a, int lda, const T* x, int incx,  \
              T beta, T* y, int incy);                                                       \
    /* x := op(A)^-1 x, A triangular column-major */                                         \
    void trsv(char uplo, char trans, char diag, int n, const T* a, int lda, T* x, int incx); \
    /* y := alpha op(A) x + beta y, A m x k CSR with rows + 1 offsets */                     \
    void csrmv(char trans, int m, int k, T alpha, const char* matdescra, const T* values,    \
               const int* rowPtr, const int* colInd, const T* x, T beta, T* y);              \
    /* y := alpha op(T)^-1 x for the triangle matdescra names */                             \
    void csrsv(char trans, int m, T alpha, const char* matdescra, const T* values,           \
               const int* rowPtr, const int* colInd, const T* x, T* y);                      \
    /* the same with the level schedule of that triangle (null: none) */                     \
    void csrsv(char trans, int m, T alpha, const char* matdescra, const T* values,           \
               const int* rowPtr, const int* colInd,                                         \
               const SparseKit::TriangularSchedule* schedule, const T* x, T* y);             \
    /* the same reading the ordered copy of the triangle made from that schedule */          \
    void csrsv(char trans, int m, T alpha, const char* matdescra, const T* values,           \
               const int* rowPtr, const int* colInd,                                         \
               const SparseKit::TriangularSchedule* schedule,                                \
               const SparseKit::LevelOrderedTriangle<T>* ordered, const T* x, T* y);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_MKL_ADAPTERS)
#undef PLIX_DECLARE_MKL_ADAPTERS

}  // namespace Mkl
