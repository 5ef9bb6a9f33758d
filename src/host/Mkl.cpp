#include "host/Mkl.h"

#include <cblas.h>

#include <algorithm>

#include "host/SparseKit.h"

namespace Mkl {
namespace {

bool toTranspose(char c, CBLAS_TRANSPOSE& t) {
    switch (c) {
        case 'N':
        case 'n': t = CblasNoTrans; return true;
        case 'T':
        case 't': t = CblasTrans; return true;
        case 'C':
        case 'c': t = CblasConjTrans; return true;
        default: return false;
    }
}

bool toUplo(char c, CBLAS_UPLO& u) {
    switch (c) {
        case 'U':
        case 'u': u = CblasUpper; return true;
        case 'L':
        case 'l': u = CblasLower; return true;
        default: return false;
    }
}

bool toDiag(char c, CBLAS_DIAG& d) {
    switch (c) {
        case 'N':
        case 'n': d = CblasNonUnit; return true;
        case 'U':
        case 'u': d = CblasUnit; return true;
        default: return false;
    }
}

void gemvKit(CBLAS_TRANSPOSE t, int m, int n, float alpha, const float* a, int lda, const float* x,
             int incx, float beta, float* y, int incy) {
    cblas_sgemv(CblasColMajor, t, m, n, alpha, a, lda, x, incx, beta, y, incy);
}
void gemvKit(CBLAS_TRANSPOSE t, int m, int n, double alpha, const double* a, int lda,
             const double* x, int incx, double beta, double* y, int incy) {
    cblas_dgemv(CblasColMajor, t, m, n, alpha, a, lda, x, incx, beta, y, incy);
}
void gemvKit(CBLAS_TRANSPOSE t, int m, int n, plix::Complex<float> alpha,
             const plix::Complex<float>* a, int lda, const plix::Complex<float>* x, int incx,
             plix::Complex<float> beta, plix::Complex<float>* y, int incy) {
    cblas_cgemv(CblasColMajor, t, m, n, &alpha, a, lda, x, incx, &beta, y, incy);
}
void gemvKit(CBLAS_TRANSPOSE t, int m, int n, plix::Complex<double> alpha,
             const plix::Complex<double>* a, int lda, const plix::Complex<double>* x, int incx,
             plix::Complex<double> beta, plix::Complex<double>* y, int incy) {
    cblas_zgemv(CblasColMajor, t, m, n, &alpha, a, lda, x, incx, &beta, y, incy);
}

void trsvKit(CBLAS_UPLO u, CBLAS_TRANSPOSE t, CBLAS_DIAG d, int n, const float* a, int lda,
             float* x, int incx) {
    cblas_strsv(CblasColMajor, u, t, d, n, a, lda, x, incx);
}
void trsvKit(CBLAS_UPLO u, CBLAS_TRANSPOSE t, CBLAS_DIAG d, int n, const double* a, int lda,
             double* x, int incx) {
    cblas_dtrsv(CblasColMajor, u, t, d, n, a, lda, x, incx);
}
void trsvKit(CBLAS_UPLO u, CBLAS_TRANSPOSE t, CBLAS_DIAG d, int n, const plix::Complex<float>* a,
             int lda, plix::Complex<float>* x, int incx) {
    cblas_ctrsv(CblasColMajor, u, t, d, n, a, lda, x, incx);
}
void trsvKit(CBLAS_UPLO u, CBLAS_TRANSPOSE t, CBLAS_DIAG d, int n, const plix::Complex<double>* a,
             int lda, plix::Complex<double>* x, int incx) {
    cblas_ztrsv(CblasColMajor, u, t, d, n, a, lda, x, incx);
}

// The BLAS error handler prints and may abort: only valid arguments reach it.
template <class T>
void gemvGuarded(char trans, int m, int n, T alpha, const T* a, int lda, const T* x, int incx,
                 T beta, T* y, int incy) {
    CBLAS_TRANSPOSE t;
    if (!toTranspose(trans, t) || m < 0 || n < 0 || incx == 0 || incy == 0) return;
    const int outLength = t == CblasNoTrans ? m : n;
    if (m == 0 || n == 0) {
        // An empty op(A) leaves y := beta y.
        if (beta == T(0)) {
            const T zero(0);
            SparseKit::copy(outLength, &zero, 0, y, incy);
        } else {
            SparseKit::scal(outLength, beta, y, incy > 0 ? incy : -incy);
        }
        return;
    }
    if (lda < std::max(1, m)) return;
    gemvKit(t, m, n, alpha, a, lda, x, incx, beta, y, incy);
}

template <class T>
void trsvGuarded(char uplo, char trans, char diag, int n, const T* a, int lda, T* x, int incx) {
    CBLAS_UPLO u;
    CBLAS_TRANSPOSE t;
    CBLAS_DIAG d;
    if (!toUplo(uplo, u) || !toTranspose(trans, t) || !toDiag(diag, d)) return;
    if (n <= 0 || lda < std::max(1, n) || incx == 0) return;
    trsvKit(u, t, d, n, a, lda, x, incx);
}

}  // namespace

#define PLIX_DEFINE_MKL_ADAPTERS(T)                                                                \
    void axpy(int n, T alpha, const T* x, int incx, T* y, int incy) {                              \
        SparseKit::axpy(n, alpha, x, incx, y, incy);                                               \
    }                                                                                              \
    void copy(int n, const T* x, int incx, T* y, int incy) {                                       \
        SparseKit::copy(n, x, incx, y, incy);                                                      \
    }                                                                                              \
    T dot(int n, const T* x, int incx, const T* y, int incy) {                                     \
        return SparseKit::dot(n, x, incx, y, incy);                                                \
    }                                                                                              \
    Iterative::Real<T> nrm2(int n, const T* x, int incx) { return SparseKit::nrm2(n, x, incx); }   \
    void scal(int n, T alpha, T* x, int incx) { SparseKit::scal(n, alpha, x, incx); }              \
    void aypx(int n, T alpha, const T* x, int incx, T* y, int incy) {                              \
        SparseKit::aypx(n, alpha, x, incx, y, incy);                                               \
    }                                                                                              \
    void gemv(char trans, int m, int n, T alpha, const T* a, int lda, const T* x, int incx,        \
              T beta, T* y, int incy) {                                                            \
        gemvGuarded(trans, m, n, alpha, a, lda, x, incx, beta, y, incy);                           \
    }                                                                                              \
    void trsv(char uplo, char trans, char diag, int n, const T* a, int lda, T* x, int incx) {      \
        trsvGuarded(uplo, trans, diag, n, a, lda, x, incx);                                        \
    }                                                                                              \
    void csrmv(char trans, int m, int k, T alpha, const char* matdescra, const T* values,          \
               const int* rowPtr, const int* colInd, const T* x, T beta, T* y) {                   \
        SparseKit::csrmv(trans, m, k, alpha, matdescra, values, colInd, rowPtr, rowPtr + 1, x,     \
                         beta, y);                                                                 \
    }                                                                                              \
    void csrsv(char trans, int m, T alpha, const char* matdescra, const T* values,                 \
               const int* rowPtr, const int* colInd, const T* x, T* y) {                           \
        SparseKit::csrsv(trans, m, alpha, matdescra, values, colInd, rowPtr, rowPtr + 1, x, y);    \
    }                                                                                              \
    void csrsv(char trans, int m, T alpha, const char* matdescra, const T* values,                 \
               const int* rowPtr, const int* colInd,                                               \
               const SparseKit::TriangularSchedule* schedule, const T* x, T* y) {                  \
        SparseKit::csrsv(trans, m, alpha, matdescra, values, colInd, rowPtr, rowPtr + 1, schedule, \
                         x, y);                                                                    \
    }                                                                                              \
    void csrsv(char trans, int m, T alpha, const char* matdescra, const T* values,                 \
               const int* rowPtr, const int* colInd,                                               \
               const SparseKit::TriangularSchedule* schedule,                                      \
               const SparseKit::LevelOrderedTriangle<T>* ordered, const T* x, T* y) {              \
        SparseKit::csrsv(trans, m, alpha, matdescra, values, colInd, rowPtr, rowPtr + 1, schedule, \
                         ordered, x, y);                                                           \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_MKL_ADAPTERS)
#undef PLIX_DEFINE_MKL_ADAPTERS

}  // namespace Mkl
