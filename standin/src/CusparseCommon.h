#pragma once
// What the stand-in's cuSPARSE files share: the opaque objects behind the
// library's handle and descriptor types, a registry of the live ones, and
// the checks and helpers every routine makes.
#ifndef DISABLE_CUSPARSE_DEPRECATED
#define DISABLE_CUSPARSE_DEPRECATED
#endif
#include <cusparse.h>

#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Internal.h"

struct cusparseContext {
    int device = 0;
    cudaStream_t stream = nullptr;
    cusparsePointerMode_t pointerMode = CUSPARSE_POINTER_MODE_HOST;
};

// Contract (cusparseCreateMatDescr): the matrix type (general) and the index
// base (zero) are set, the other fields left uninitialised. An enumeration
// cannot hold a value outside its range in C++, so the fields are marked
// unset instead, and reading one that is aborts.
struct cusparseMatDescr {
    cusparseMatrixType_t type = CUSPARSE_MATRIX_TYPE_GENERAL;
    cusparseFillMode_t fill = CUSPARSE_FILL_MODE_LOWER;
    cusparseDiagType_t diag = CUSPARSE_DIAG_TYPE_NON_UNIT;
    cusparseIndexBase_t base = CUSPARSE_INDEX_BASE_ZERO;
    bool typeSet = true;
    bool fillSet = false;
    bool diagSet = false;
    bool baseSet = true;
};

struct cusparseDnVecDescr {
    int64_t size = 0;
    void* values = nullptr;
    cudaDataType type = CUDA_R_64F;
};

struct cusparseSpMatDescr {
    int64_t rows = 0;
    int64_t cols = 0;
    int64_t nnz = 0;
    void* rowPtr = nullptr;
    void* colInd = nullptr;
    void* values = nullptr;
    cusparseIndexBase_t base = CUSPARSE_INDEX_BASE_ZERO;
    cudaDataType type = CUDA_R_64F;
    // Contract (cusparseSpMatSetAttribute): lower and non-unit by default.
    cusparseFillMode_t fill = CUSPARSE_FILL_MODE_LOWER;
    cusparseDiagType_t diag = CUSPARSE_DIAG_TYPE_NON_UNIT;
};

// What an SpSV analysis recorded; the solve must be made with the same
// parameters on the unchanged matrix, and the analysis buffer still alive.
struct cusparseSpSVDescr {
    bool analysed = false;
    cusparseOperation_t op = CUSPARSE_OPERATION_NON_TRANSPOSE;
    const cusparseSpMatDescr* matrix = nullptr;
    const void* rowPtr = nullptr;
    const void* colInd = nullptr;
    const void* values = nullptr;
    cudaDataType type = CUDA_R_64F;
    cusparseSpSVAlg_t alg = CUSPARSE_SPSV_ALG_DEFAULT;
    const void* buffer = nullptr;
    std::size_t bufferBytes = 0;
    uint64_t digest = 0;
};

// What an incomplete-LU analysis recorded, and the first zero pivot found so
// far (-1: none; zero-based).
struct csrilu02Info {
    bool analysed = false;
    bool factored = false;
    int rows = 0;
    int nnz = 0;
    const int* rowPtr = nullptr;
    const int* colInd = nullptr;
    int base = 0;
    uint64_t pattern = 0;
    int zeroPivot = -1;
};

namespace standin {
namespace sparse {

enum class Kind { Handle, MatDescr, Ilu0Info, DnVec, SpMat, SpSV };

// The registry of live objects: a use of anything else (never created,
// destroyed, or of another kind) aborts.
void enroll(const void* object, Kind kind);
void retire(const void* object, Kind kind, const char* call, const char* what);
void requireLive(const void* object, Kind kind, const char* call, const char* what);

// A handle's checks: null answers CUSPARSE_STATUS_NOT_INITIALIZED; a handle
// that is not live, or a call on a device other than the handle's, aborts.
cusparseStatus_t checkHandle(const cusparseContext* handle, const char* call);

// Device arrays: a null pointer is accepted only for an empty array.
void requireArray(const void* p, std::size_t bytes, const char* call, const char* what);

// A scalar argument or result where the handle's pointer mode says it lives.
void requireScalar(const cusparseContext* handle, const void* p, std::size_t bytes,
                   const char* call, const char* what);

// Aborts unless the arrays form a CSR matrix: offsets from base to nnz + base,
// non-decreasing, column indices within [base, cols + base). The arrays must
// have been checked with requireArray.
void requireCsr(const int* rowPtr, const int* colInd, int64_t rows, int64_t cols, int64_t nnz,
                int base, const char* call);

// Aborts unless the columns of each row rise strictly (no duplicates).
void requireSortedRows(const int* rowPtr, const int* colInd, int64_t rows, int base,
                       const char* call);

// FNV-1a over a byte range, chained.
uint64_t digest(const void* p, std::size_t bytes, uint64_t seed = 14695981039346656037ull);

// Bytes per element of the four value types, 0 for any other type.
std::size_t elementBytes(cudaDataType type);

// The status an injected failure returns.
inline cusparseStatus_t injectedStatus(int status) { return static_cast<cusparseStatus_t>(status); }

// The work-buffer sizes the _bufferSize routines report and the routines
// require. The documentation promises no positive size, so SpMV reports 0 for
// the non-transposed product and SpSV for a unit diagonal (a caller must
// cope with an empty buffer); every other size depends on the operation and
// the shape, so that a buffer sized for another call is caught.
std::size_t spmvBufferBytes(cusparseOperation_t op, int64_t rows, int64_t cols);
std::size_t spsvBufferBytes(cusparseOperation_t op, int64_t rows, cusparseDiagType_t diag);
std::size_t ilu0BufferBytes(int rows);
std::size_t csr2cscBufferBytes(int rows, int cols);

template <class T>
T conjugate(const T& v) {
    return v;
}
template <class R>
std::complex<R> conjugate(const std::complex<R>& v) {
    return std::conj(v);
}

template <class T>
T load(const void* p, std::size_t index = 0) {
    T v;
    std::memcpy(&v, static_cast<const char*>(p) + index * sizeof(T), sizeof(T));
    return v;
}

// Runs f with a value of the C++ type of type (float, double and the two
// std::complex types, laid out as the library's complex types); any other
// type is not supported.
template <class F>
cusparseStatus_t withValueType(cudaDataType type, F&& f) {
    switch (type) {
        case CUDA_R_32F: return f(float{});
        case CUDA_R_64F: return f(double{});
        case CUDA_C_32F: return f(std::complex<float>{});
        case CUDA_C_64F: return f(std::complex<double>{});
        default: return CUSPARSE_STATUS_NOT_SUPPORTED;
    }
}

}  // namespace sparse
}  // namespace standin
