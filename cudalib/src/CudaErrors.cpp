#include "CudaErrors.h"

namespace cudalib {

namespace {

const char* runtimeText(int status) {
    const char* text = cudaGetErrorString(static_cast<cudaError_t>(status));
    return text ? text : "";
}

}  // namespace

CudaRuntimeException::CudaRuntimeException(int status)
    : std::runtime_error(runtimeText(status)), status_(status) {}

void throwCudaError(cudaError_t status) {
    switch (status) {
        case cudaErrorMemoryAllocation:
        case cudaErrorMemoryValueTooLarge: throw CudaMemoryException(runtimeText(status));
        default: throw CudaRuntimeException(status);
    }
}

void throwOnCudaError(cudaError_t status) {
    if (status != cudaSuccess) throwCudaError(status);
}

void throwCudaFailure(cudaError_t status) {
    (void)cudaGetLastError();
    throwCudaError(status);
}

void checkCudaLastError() { checkCuda(cudaGetLastError()); }

void throwOnCublasError(cublasStatus_t status) {
    switch (status) {
        case CUBLAS_STATUS_SUCCESS: return;
        case CUBLAS_STATUS_ALLOC_FAILED: throw CudaMemoryException("CUBLAS Allocation Failure");
        default: throw CublasException(status);
    }
}

void throwOnCusparseError(cusparseStatus_t status) {
    switch (status) {
        case CUSPARSE_STATUS_SUCCESS: return;
        case CUSPARSE_STATUS_ALLOC_FAILED: throw CudaMemoryException("CUSPARSE Allocation Failure");
        case CUSPARSE_STATUS_NOT_INITIALIZED:
            throw CusparseException(status, "CUSPARSE_STATUS_NOT_INITIALIZED");
        case CUSPARSE_STATUS_INVALID_VALUE:
            throw CusparseException(status, "CUSPARSE_STATUS_INVALID_VALUE");
        case CUSPARSE_STATUS_ARCH_MISMATCH:
            throw CusparseException(status, "CUSPARSE_STATUS_ARCH_MISMATCH");
        case CUSPARSE_STATUS_MAPPING_ERROR:
            throw CusparseException(status, "CUSPARSE_STATUS_MAPPING_ERROR");
        case CUSPARSE_STATUS_EXECUTION_FAILED:
            throw CusparseException(status, "CUSPARSE_STATUS_EXECUTION_FAILED");
        case CUSPARSE_STATUS_INTERNAL_ERROR:
            throw CusparseException(status, "CUSPARSE_STATUS_INTERNAL_ERROR");
        case CUSPARSE_STATUS_MATRIX_TYPE_NOT_SUPPORTED:
            throw CusparseException(status, "CUSPARSE_STATUS_MATRIX_TYPE_NOT_SUPPORTED");
        default: throw CusparseException(status, "");
    }
}

}  // namespace cudalib
