// GPU-library statuses: which exception each becomes and what the caller sees.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <functional>
#include <new>
#include <string>
#include <type_traits>

#include "ApiTestSupport.h"
#include "CudaErrors.h"
#include "api/Context.h"
#include "core/Exceptions.h"

namespace {

std::string cudaText(int status) { return cudaGetErrorString(static_cast<cudaError_t>(status)); }

TEST(CudaErrors, StatusesReachTheCallerByMeaning) {
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    struct Case {
        const char* name;
        std::function<void()> check;
        plixSparseStatus status;
        std::string text;
    } cases[] = {
        {"cuda success", [] { cudalib::checkCuda(cudaSuccess); }, plixSparseNoError,
         "the operation completed successfully"},
        {"cuda allocation", [] { cudalib::checkCuda(cudaErrorMemoryAllocation); },
         plixSparseInsufficientMemory,
         "insufficient memory: " + cudaText(cudaErrorMemoryAllocation)},
        {"cuda value too large", [] { cudalib::checkCuda(cudaErrorMemoryValueTooLarge); },
         plixSparseInsufficientMemory,
         "insufficient memory: " + cudaText(cudaErrorMemoryValueTooLarge)},
        {"cuda invalid value", [] { cudalib::checkCuda(cudaErrorInvalidValue); },
         plixSparseRuntimeError, "cuda runtime error: " + cudaText(cudaErrorInvalidValue)},
        {"cublas success", [] { cudalib::checkCublas(CUBLAS_STATUS_SUCCESS); }, plixSparseNoError,
         "the operation completed successfully"},
        {"cublas allocation", [] { cudalib::checkCublas(CUBLAS_STATUS_ALLOC_FAILED); },
         plixSparseInsufficientMemory, "insufficient memory: CUBLAS Allocation Failure"},
        {"cublas other", [] { cudalib::checkCublas(static_cast<cublasStatus_t>(13)); },
         plixSparseRuntimeError, "cublas runtime error: 13"},
        {"cusparse success", [] { cudalib::checkCusparse(CUSPARSE_STATUS_SUCCESS); },
         plixSparseNoError, "the operation completed successfully"},
        {"cusparse allocation", [] { cudalib::checkCusparse(CUSPARSE_STATUS_ALLOC_FAILED); },
         plixSparseInsufficientMemory, "insufficient memory: CUSPARSE Allocation Failure"},
        {"cusparse unnamed", [] { cudalib::checkCusparse(static_cast<cusparseStatus_t>(9)); },
         plixSparseRuntimeError, "cusparse runtime error: 9"},
        {"cusparse named", [] { cudalib::checkCusparse(CUSPARSE_STATUS_INTERNAL_ERROR); },
         plixSparseRuntimeError, "cusparse runtime error: 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto check = c.check;
        EXPECT_EQ(Iterative::dispatchJob(handle, [check](Iterative::Context&) { check(); }),
                  c.status);
        EXPECT_EQ(plixtest::lastStatus(handle), c.text);
    }
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
}

TEST(CudaErrors, CusparseExceptionsCarryTheStatusName) {
    const char* names[] = {"",
                           "CUSPARSE_STATUS_NOT_INITIALIZED",
                           nullptr,  // allocation: memory exception
                           "CUSPARSE_STATUS_INVALID_VALUE",
                           "CUSPARSE_STATUS_ARCH_MISMATCH",
                           "CUSPARSE_STATUS_MAPPING_ERROR",
                           "CUSPARSE_STATUS_EXECUTION_FAILED",
                           "CUSPARSE_STATUS_INTERNAL_ERROR",
                           "CUSPARSE_STATUS_MATRIX_TYPE_NOT_SUPPORTED",
                           "",
                           ""};
    for (int status = 1; status <= 10; ++status) {
        SCOPED_TRACE(status);
        try {
            cudalib::checkCusparse(static_cast<cusparseStatus_t>(status));
            ADD_FAILURE() << "no exception";
        } catch (const cudalib::CusparseException& e) {
            ASSERT_NE(names[status], nullptr);
            EXPECT_EQ(e.status(), status);
            EXPECT_STREQ(e.what(), names[status]);
        } catch (const std::bad_alloc& e) {
            EXPECT_EQ(status, 2);
            EXPECT_STREQ(e.what(), "CUSPARSE Allocation Failure");
        }
    }
}

TEST(CudaErrors, RuntimeAndCublasExceptionsKeepTheirStatus) {
    try {
        cudalib::checkCuda(cudaErrorInvalidValue);
        ADD_FAILURE();
    } catch (const cudalib::CudaRuntimeException& e) {
        EXPECT_EQ(e.status(), cudaErrorInvalidValue);
        EXPECT_EQ(std::string(e.what()), cudaText(cudaErrorInvalidValue));
    }
    try {
        cudalib::checkCublas(static_cast<cublasStatus_t>(13));
        ADD_FAILURE();
    } catch (const cudalib::CublasException& e) {
        EXPECT_EQ(e.status(), 13);
        EXPECT_STREQ(e.what(), "");
    }
}

TEST(CudaErrors, MemoryExceptionIsAStandardOutOfMemory) {
    static_assert(std::is_base_of<std::bad_alloc, cudalib::CudaMemoryException>::value, "");
    try {
        cudalib::checkCuda(cudaErrorMemoryAllocation);
        ADD_FAILURE();
    } catch (const std::bad_alloc& e) {
        EXPECT_EQ(std::string(e.what()), cudaText(cudaErrorMemoryAllocation));
    }
    // Copies keep the text.
    cudalib::CudaMemoryException original("out of device memory");
    cudalib::CudaMemoryException copy = original;
    EXPECT_STREQ(copy.what(), "out of device memory");
}

TEST(CudaErrors, LastErrorCheckReportsWhatTheRuntimeHolds) {
    // Without a device the runtime reports its initialisation failure here;
    // whatever it reports goes through the same mapping as any status.
    const cudaError_t pending = cudaPeekAtLastError();
    try {
        cudalib::checkCudaLastError();
        EXPECT_EQ(pending, cudaSuccess);
    } catch (const cudalib::CudaRuntimeException& e) {
        EXPECT_EQ(e.status(), pending);
        EXPECT_EQ(std::string(e.what()), cudaText(pending));
    }
}

}  // namespace
