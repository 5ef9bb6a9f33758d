// The incomplete LU has no successor in the current interface yet; its
// routines are called here only.
#define DISABLE_CUSPARSE_DEPRECATED
#include "cuda/CusparseAdapter.h"

#include <climits>
#include <new>

#include "CudaErrors.h"
#include "Runtime.h"

namespace Cusparse {

using cudalib::checkCusparse;

namespace {

bool complexType(cudaDataType type) { return type == CUDA_C_32F || type == CUDA_C_64F; }

// cuSPARSE refuses the conjugate transpose of real values: they get the transpose.
cusparseOperation_t operationOf(Iterative::Operation op, cudaDataType type) {
    return static_cast<cusparseOperation_t>(Iterative::toCusparse(op, complexType(type)));
}

// The base a legacy descriptor was given.
cusparseIndexBase_t baseOf(const cusparseMatDescr_t legacy) {
    return cusparseGetMatIndexBase(legacy);
}

}  // namespace

void createMatrixDescriptor(cusparseMatDescr_t& descriptor, cusparseIndexBase_t base) {
    checkCusparse(cusparseCreateMatDescr(&descriptor));
    // A new descriptor's fill mode and diagonal type are undefined, and every
    // generic matrix made from it reads them: lower and non-unit until a
    // triangular view says otherwise.
    cusparseStatus_t status = cusparseSetMatIndexBase(descriptor, base);
    if (status == CUSPARSE_STATUS_SUCCESS)
        status = cusparseSetMatFillMode(descriptor, CUSPARSE_FILL_MODE_LOWER);
    if (status == CUSPARSE_STATUS_SUCCESS)
        status = cusparseSetMatDiagType(descriptor, CUSPARSE_DIAG_TYPE_NON_UNIT);
    if (status != CUSPARSE_STATUS_SUCCESS) {
        cusparseDestroyMatDescr(descriptor);
        descriptor = nullptr;
        checkCusparse(status);
    }
}

void destroyMatrixDescriptor(cusparseMatDescr_t descriptor) {
    if (descriptor) cusparseDestroyMatDescr(descriptor);
}

int indexBaseOf(const cusparseMatDescr_t descriptor) {
    return static_cast<int>(cusparseGetMatIndexBase(descriptor));
}

void setTriangle(cusparseMatDescr_t descriptor, Iterative::FillMode fill,
                 Iterative::DiagonalType diag) {
    checkCusparse(cusparseSetMatFillMode(
        descriptor, static_cast<cusparseFillMode_t>(Iterative::toCusparse(fill))));
    checkCusparse(cusparseSetMatDiagType(
        descriptor, static_cast<cusparseDiagType_t>(Iterative::toCusparse(diag))));
}

int WorkBuffer::elements(std::size_t bytes) {
    const std::size_t count = (bytes + sizeof(double) - 1) / sizeof(double);
    if (count > static_cast<std::size_t>(INT_MAX)) throw std::bad_alloc();
    return count == 0 ? 1 : static_cast<int>(count);
}

WorkBuffer::WorkBuffer(std::size_t bytes) : storage_(elements(bytes)) {}

SparseMatrix::SparseMatrix(int rows, int cols, int nnz, const void* values, const int* rowPtr,
                           const int* colInd, cudaDataType type, const cusparseMatDescr_t legacy) {
    checkCusparse(cusparseCreateCsr(&descriptor_, rows, cols, nnz, const_cast<int*>(rowPtr),
                                    const_cast<int*>(colInd), const_cast<void*>(values),
                                    CUSPARSE_INDEX_32I, CUSPARSE_INDEX_32I, baseOf(legacy), type));
    cusparseFillMode_t fill = cusparseGetMatFillMode(legacy);
    cusparseDiagType_t diag = cusparseGetMatDiagType(legacy);
    cusparseStatus_t status =
        cusparseSpMatSetAttribute(descriptor_, CUSPARSE_SPMAT_FILL_MODE, &fill, sizeof(fill));
    if (status == CUSPARSE_STATUS_SUCCESS)
        status =
            cusparseSpMatSetAttribute(descriptor_, CUSPARSE_SPMAT_DIAG_TYPE, &diag, sizeof(diag));
    if (status != CUSPARSE_STATUS_SUCCESS) {
        cusparseDestroySpMat(descriptor_);
        checkCusparse(status);
    }
}

SparseMatrix::~SparseMatrix() { cusparseDestroySpMat(descriptor_); }

DenseVector::DenseVector(int size, const void* data, cudaDataType type) {
    checkCusparse(cusparseCreateDnVec(&descriptor_, size, const_cast<void*>(data), type));
}

DenseVector::~DenseVector() { cusparseDestroyDnVec(descriptor_); }

void DenseVector::point(const void* data) {
    checkCusparse(cusparseDnVecSetValues(descriptor_, const_cast<void*>(data)));
}

Product::Product(cusparseHandle_t handle, Iterative::Operation op, const SparseMatrix& matrix,
                 int rows, int cols, cudaDataType type, const void* alpha, const void* x,
                 const void* beta, void* y)
    : type_(type),
      x_(op == Iterative::Operation::nonTranspose ? cols : rows, x, type),
      y_(op == Iterative::Operation::nonTranspose ? rows : cols, y, type) {
    std::size_t bytes = 0;
    checkCusparse(cusparseSpMV_bufferSize(handle, operationOf(op, type_), alpha, matrix.get(),
                                          x_.get(), beta, y_.get(), type_,
                                          CUSPARSE_SPMV_ALG_DEFAULT, &bytes));
    buffer_ = std::make_unique<WorkBuffer>(bytes);
}

void Product::run(cusparseHandle_t handle, Iterative::Operation op, const SparseMatrix& matrix,
                  const void* alpha, const void* x, const void* beta, void* y) {
    x_.point(x);
    y_.point(y);
    checkCusparse(cusparseSpMV(handle, operationOf(op, type_), alpha, matrix.get(), x_.get(), beta,
                               y_.get(), type_, CUSPARSE_SPMV_ALG_DEFAULT, buffer_->data()));
}

namespace {

// The value one of a cuSPARSE data type, as the solves' alpha.
const void* one(cudaDataType type) {
    static const float f = 1.0f;
    static const double d = 1.0;
    static const float c[2] = {1.0f, 0.0f};
    static const double z[2] = {1.0, 0.0};
    switch (type) {
        case CUDA_R_32F: return &f;
        case CUDA_R_64F: return &d;
        case CUDA_C_32F: return c;
        default: return z;
    }
}

}  // namespace

Analysis::Analysis(cusparseHandle_t handle, Iterative::Operation op, const SparseMatrix& matrix,
                   int n, cudaDataType type, const void* x, void* y)
    : type_(type), x_(n, x, type), y_(n, y, type) {
    checkCusparse(cusparseSpSV_createDescr(&descriptor_));
    try {
        std::size_t bytes = 0;
        checkCusparse(cusparseSpSV_bufferSize(handle, operationOf(op, type_), one(type),
                                              matrix.get(), x_.get(), y_.get(), type,
                                              CUSPARSE_SPSV_ALG_DEFAULT, descriptor_, &bytes));
        buffer_ = std::make_unique<WorkBuffer>(bytes);
        checkCusparse(cusparseSpSV_analysis(handle, operationOf(op, type_), one(type), matrix.get(),
                                            x_.get(), y_.get(), type, CUSPARSE_SPSV_ALG_DEFAULT,
                                            descriptor_, buffer_->data()));
    } catch (...) {
        cusparseSpSV_destroyDescr(descriptor_);
        throw;
    }
}

Analysis::~Analysis() { cusparseSpSV_destroyDescr(descriptor_); }

void Analysis::solve(cusparseHandle_t handle, Iterative::Operation op, const SparseMatrix& matrix,
                     const void* x, void* y) {
    x_.point(x);
    y_.point(y);
    checkCusparse(cusparseSpSV_solve(handle, operationOf(op, type_), one(type_), matrix.get(),
                                     x_.get(), y_.get(), type_, CUSPARSE_SPSV_ALG_DEFAULT,
                                     descriptor_));
}

template <class T>
HybridMatrixHandle<T>::HybridMatrixHandle(int rows, int cols, int nnz, const T* values,
                                          const int* rowPtr, const int* colInd,
                                          const cusparseMatDescr_t legacy)
    : rows_(rows),
      cols_(cols),
      values_(nnz),
      colInd_(nnz),
      rowPtr_(rows + 1),
      matrix_(rows, cols, nnz, values_.data(), rowPtr_.data(), colInd_.data(), DataType<T>::value,
              legacy) {
    if (nnz > 0) {
        cudalib::copyDeviceToDevice(values_.data(), values, nnz);
        cudalib::copyDeviceToDevice(colInd_.data(), colInd, nnz);
    }
    cudalib::copyDeviceToDevice(rowPtr_.data(), rowPtr, rows + 1);
}

template <class T>
void HybridMatrixHandle<T>::multiply(cusparseHandle_t handle, const T& alpha, const T* x,
                                     const T& beta, T* y) {
    const Iterative::Operation op = Iterative::Operation::nonTranspose;
    if (!product_)
        product_ = std::make_unique<Product>(handle, op, matrix_, rows_, cols_, DataType<T>::value,
                                             &alpha, x, &beta, y);
    product_->run(handle, op, matrix_, &alpha, x, &beta, y);
}

namespace {

class Ilu0Info {
public:
    Ilu0Info() { checkCusparse(cusparseCreateCsrilu02Info(&info_)); }
    ~Ilu0Info() { cusparseDestroyCsrilu02Info(info_); }
    Ilu0Info(const Ilu0Info&) = delete;
    Ilu0Info& operator=(const Ilu0Info&) = delete;
    csrilu02Info_t get() const { return info_; }

private:
    csrilu02Info_t info_ = nullptr;
};

// The typed routines of the incomplete LU.
#define PLIX_ILU02_ROUTINES(T, Vendor, Letter)                                                     \
    cusparseStatus_t ilu0BufferSize(cusparseHandle_t h, int n, int nnz,                            \
                                    const cusparseMatDescr_t d, T* v, const int* r, const int* c,  \
                                    csrilu02Info_t info, int* bytes) {                             \
        return cusparse##Letter##csrilu02_bufferSize(h, n, nnz, d, reinterpret_cast<Vendor*>(v),   \
                                                     r, c, info, bytes);                           \
    }                                                                                              \
    cusparseStatus_t ilu0Analysis(cusparseHandle_t h, int n, int nnz, const cusparseMatDescr_t d,  \
                                  const T* v, const int* r, const int* c, csrilu02Info_t info,     \
                                  void* buffer) {                                                  \
        return cusparse##Letter##csrilu02_analysis(h, n, nnz, d,                                   \
                                                   reinterpret_cast<const Vendor*>(v), r, c, info, \
                                                   CUSPARSE_SOLVE_POLICY_USE_LEVEL, buffer);       \
    }                                                                                              \
    cusparseStatus_t ilu0Factor(cusparseHandle_t h, int n, int nnz, const cusparseMatDescr_t d,    \
                                T* v, const int* r, const int* c, csrilu02Info_t info,             \
                                void* buffer) {                                                    \
        return cusparse##Letter##csrilu02(h, n, nnz, d, reinterpret_cast<Vendor*>(v), r, c, info,  \
                                          CUSPARSE_SOLVE_POLICY_USE_LEVEL, buffer);                \
    }
PLIX_ILU02_ROUTINES(float, float, S)
PLIX_ILU02_ROUTINES(double, double, D)
PLIX_ILU02_ROUTINES(plix::Complex<float>, cuComplex, C)
PLIX_ILU02_ROUTINES(plix::Complex<double>, cuDoubleComplex, Z)
#undef PLIX_ILU02_ROUTINES

}  // namespace

template <class T>
int factorIlu0(cusparseHandle_t handle, int n, int nnz, const cusparseMatDescr_t descriptor,
               T* values, const int* rowPtr, const int* colInd) {
    Ilu0Info info;
    int bytes = 0;
    checkCusparse(
        ilu0BufferSize(handle, n, nnz, descriptor, values, rowPtr, colInd, info.get(), &bytes));
    WorkBuffer buffer(bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
    checkCusparse(ilu0Analysis(handle, n, nnz, descriptor, values, rowPtr, colInd, info.get(),
                               buffer.data()));
    checkCusparse(
        ilu0Factor(handle, n, nnz, descriptor, values, rowPtr, colInd, info.get(), buffer.data()));
    int position = -1;
    const cusparseStatus_t status = cusparseXcsrilu02_zeroPivot(handle, info.get(), &position);
    if (status == CUSPARSE_STATUS_ZERO_PIVOT) return position;
    checkCusparse(status);
    return -1;
}

template <class T>
void csr2csc(cusparseHandle_t handle, int n, int nnz, const T* values, const int* rowPtr,
             const int* colInd, T* outValues, int* outRowPtr, int* outColInd,
             cusparseIndexBase_t base) {
    std::size_t bytes = 0;
    checkCusparse(cusparseCsr2cscEx2_bufferSize(
        handle, n, n, nnz, values, rowPtr, colInd, outValues, outRowPtr, outColInd,
        DataType<T>::value, CUSPARSE_ACTION_NUMERIC, base, CUSPARSE_CSR2CSC_ALG_DEFAULT, &bytes));
    WorkBuffer buffer(bytes);
    checkCusparse(cusparseCsr2cscEx2(handle, n, n, nnz, values, rowPtr, colInd, outValues,
                                     outRowPtr, outColInd, DataType<T>::value,
                                     CUSPARSE_ACTION_NUMERIC, base, CUSPARSE_CSR2CSC_ALG_DEFAULT,
                                     buffer.data()));
}

#define PLIX_INSTANTIATE_CUSPARSE_ADAPTER(T)                                                   \
    template class HybridMatrixHandle<T>;                                                      \
    template int factorIlu0<T>(cusparseHandle_t, int, int, const cusparseMatDescr_t, T*,       \
                               const int*, const int*);                                        \
    template void csr2csc<T>(cusparseHandle_t, int, int, const T*, const int*, const int*, T*, \
                             int*, int*, cusparseIndexBase_t);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_CUSPARSE_ADAPTER)
#undef PLIX_INSTANTIATE_CUSPARSE_ADAPTER

}  // namespace Cusparse
