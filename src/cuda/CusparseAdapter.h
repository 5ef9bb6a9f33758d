#pragma once
// Every cuSPARSE call of the device CSR matrices: the legacy descriptor, the
// generic product and triangular solve with the descriptors and work buffers
// they keep, the level-0 incomplete LU and the CSR to CSC conversion. A
// routine that cuSPARSE retires is replaced here and nowhere else.
#include <cusparse.h>

#include <cstddef>
#include <memory>

#include "DeviceArray.h"
#include "core/Complex.h"
#include "model/Enums.h"

namespace Cusparse {

// Creates a legacy descriptor with the index base, lower fill mode and
// non-unit diagonal; statuses checked.
void createMatrixDescriptor(cusparseMatDescr_t& descriptor, cusparseIndexBase_t base);
// Releases it; the status is ignored.
void destroyMatrixDescriptor(cusparseMatDescr_t descriptor);
// The index base the descriptor was given.
int indexBaseOf(const cusparseMatDescr_t descriptor);
// Marks the descriptor triangular: which triangle, and whether its diagonal is unit.
void setTriangle(cusparseMatDescr_t descriptor, Iterative::FillMode fill,
                 Iterative::DiagonalType diag);

// The cuSPARSE data type of each value type.
template <class T>
struct DataType;
template <>
struct DataType<float> {
    static constexpr cudaDataType value = CUDA_R_32F;
};
template <>
struct DataType<double> {
    static constexpr cudaDataType value = CUDA_R_64F;
};
template <>
struct DataType<plix::Complex<float>> {
    static constexpr cudaDataType value = CUDA_C_32F;
};
template <>
struct DataType<plix::Complex<double>> {
    static constexpr cudaDataType value = CUDA_C_64F;
};

// Device work space of at least the given number of bytes (never empty, so
// that every routine gets a device address).
class WorkBuffer {
public:
    explicit WorkBuffer(std::size_t bytes);
    void* data() { return storage_.data(); }

private:
    static int elements(std::size_t bytes);
    cudalib::DeviceArray<double> storage_;
};

// CSR arrays as a generic sparse matrix, with the fill mode and diagonal type
// of a legacy descriptor as its attributes (used by the triangular solves).
class SparseMatrix {
public:
    SparseMatrix(int rows, int cols, int nnz, const void* values, const int* rowPtr,
                 const int* colInd, cudaDataType type, const cusparseMatDescr_t legacy);
    ~SparseMatrix();
    SparseMatrix(const SparseMatrix&) = delete;
    SparseMatrix& operator=(const SparseMatrix&) = delete;
    cusparseSpMatDescr_t get() const { return descriptor_; }

private:
    cusparseSpMatDescr_t descriptor_ = nullptr;
};

// A dense vector descriptor whose data pointer is set before every call.
class DenseVector {
public:
    DenseVector(int size, const void* data, cudaDataType type);
    ~DenseVector();
    DenseVector(const DenseVector&) = delete;
    DenseVector& operator=(const DenseVector&) = delete;
    void point(const void* data);
    cusparseDnVecDescr_t get() const { return descriptor_; }

private:
    cusparseDnVecDescr_t descriptor_ = nullptr;
};

// What the products of one matrix and one operation keep: the work buffer,
// sized at the first product, and the two vector descriptors.
class Product {
public:
    // Sizes and allocates the buffer for y := alpha op(A) x + beta y.
    Product(cusparseHandle_t handle, Iterative::Operation op, const SparseMatrix& matrix, int rows,
            int cols, cudaDataType type, const void* alpha, const void* x, const void* beta,
            void* y);
    // y := alpha op(A) x + beta y; alpha and beta are host addresses.
    void run(cusparseHandle_t handle, Iterative::Operation op, const SparseMatrix& matrix,
             const void* alpha, const void* x, const void* beta, void* y);

private:
    cudaDataType type_;
    DenseVector x_;
    DenseVector y_;
    std::unique_ptr<WorkBuffer> buffer_;
};

// The analysis of one triangular solve operation of one matrix, with the
// work buffer it lives in.
class Analysis {
public:
    Analysis(cusparseHandle_t handle, Iterative::Operation op, const SparseMatrix& matrix, int n,
             cudaDataType type, const void* x, void* y);
    ~Analysis();
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;
    // y := op(T)^-1 x for the triangle and diagonal kind of the matrix.
    void solve(cusparseHandle_t handle, Iterative::Operation op, const SparseMatrix& matrix,
               const void* x, void* y);

private:
    cudaDataType type_;
    cusparseSpSVDescr_t descriptor_ = nullptr;
    DenseVector x_;
    DenseVector y_;
    std::unique_ptr<WorkBuffer> buffer_;
};

// A copy of a matrix's three arrays taken when it is made, with its own
// generic descriptor and non-transposed product.
template <class T>
class HybridMatrixHandle {
public:
    HybridMatrixHandle(int rows, int cols, int nnz, const T* values, const int* rowPtr,
                       const int* colInd, const cusparseMatDescr_t legacy);
    // y := alpha A x + beta y on the copy.
    void multiply(cusparseHandle_t handle, const T& alpha, const T* x, const T& beta, T* y);

private:
    int rows_;
    int cols_;
    cudalib::DeviceArray<T> values_;
    cudalib::DeviceArray<int> colInd_;
    cudalib::DeviceArray<int> rowPtr_;
    SparseMatrix matrix_;
    std::unique_ptr<Product> product_;
};

// The level-0 incomplete LU, in place over the values of a square CSR matrix
// with sorted, duplicate-free rows. Returns the first row whose pivot came out
// zero as cuSPARSE reports it, or -1.
template <class T>
int factorIlu0(cusparseHandle_t handle, int n, int nnz, const cusparseMatDescr_t descriptor,
               T* values, const int* rowPtr, const int* colInd);

// The CSR arrays of the transpose of an n x n CSR matrix (its CSC arrays) in
// the same index base; nnz > 0.
template <class T>
void csr2csc(cusparseHandle_t handle, int n, int nnz, const T* values, const int* rowPtr,
             const int* colInd, T* outValues, int* outRowPtr, int* outColInd,
             cusparseIndexBase_t base);

}  // namespace Cusparse
