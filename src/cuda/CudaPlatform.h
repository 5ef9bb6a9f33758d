#pragma once
// The two GPU platforms: data in host memory (copied to the device at load)
// and data already in device memory. Construction only checks and keeps the
// options; it makes no GPU call.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/HostCsrMatrix.h"
#include "model/DeviceHandles.h"
#include "model/Platform.h"
#include "plix_sparse.h"

namespace Iterative {

template <class T>
class CudaCsrMatrix;

#define PLIX_CUDA_PLATFORM_TYPED_OPS(T)                                                       \
    void loadData(CooDataFormat<T>& data) override;                                           \
    void loadData(CsrDataFormat<T>& data) override;                                           \
    void loadData(CscDataFormat<T>& data) override;                                           \
    void loadData(MatrixFreeDataFormat<T>& data) override;                                    \
    void storeSolution(CooDataFormat<T>& data) override;                                      \
    void storeSolution(CsrDataFormat<T>& data) override;                                      \
    void storeSolution(CscDataFormat<T>& data) override;                                      \
    void storeSolution(MatrixFreeDataFormat<T>& data) override;                               \
    std::shared_ptr<Vector<T>> createVector(T* typeTag, int n) override;                      \
    std::shared_ptr<CsrMatrix<T>> createCsrMatrix(T* typeTag, int n, int nnz, IndexBase base) \
        override;

class CudaPlatform : public Platform {
public:
    // options may be null (all fields 0). Checks deviceId, debug,
    // useHybridFormat and reordering in this order.
    CudaPlatform(DeviceHandles* context, const plixSparseCudaOptions* options);
    std::string name() const override { return "cuda"; }
    const plixSparseCudaOptions& options() const { return options_; }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_CUDA_PLATFORM_TYPED_OPS)

    // The ordering the loaded matrix of value type T was permuted with: row and
    // column k of the device matrix are row and column permutation[k] of the
    // caller's matrix. Null when the matrix of T is not reordered.
    template <class T>
    const std::vector<int>* permutation() const {
        return permutations_[ValueTypeCode<T>::value - 1].get();
    }

private:
    DeviceHandles& handles() const { return *handles_; }
    DeviceHandles* handles_;
    template <class T>
    void loadCsr(CsrDataFormat<T>& data);
    template <class T, class Format>
    void loadConverted(Format& data, bool fromCsc);
    template <class T>
    void loadMatrixFree(MatrixFreeDataFormat<T>& data);
    // Reorders when asked, then uploads the matrix, x and b (x and b in the
    // matrix's order) and builds the hybrid copy when asked.
    template <class T>
    void uploadCsr(std::shared_ptr<HostCsrMatrix<T>> host, int n, const T* x, const T* b);
    // The device x into the caller's x, in the caller's order.
    template <class T>
    void downloadSolution(T* x);

    plixSparseCudaOptions options_;
    // Per value type, the permutation kept beside a reordered matrix.
    std::array<std::shared_ptr<const std::vector<int>>, 4> permutations_;
};

class CudaDevicePlatform : public Platform {
public:
    // options may be null (all fields 0). Checks deviceId, debug and
    // useHybridFormat in this order.
    CudaDevicePlatform(DeviceHandles* context, const plixSparseCudaDeviceOptions* options);
    std::string name() const override { return "cuda device"; }
    const plixSparseCudaDeviceOptions& options() const { return options_; }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_CUDA_PLATFORM_TYPED_OPS)

private:
    DeviceHandles& handles() const { return *handles_; }
    DeviceHandles* handles_;
    template <class T>
    void loadCsr(CsrDataFormat<T>& data);
    template <class T, class Format>
    void loadConverted(Format& data, bool fromCsc);
    template <class T>
    void loadMatrixFree(MatrixFreeDataFormat<T>& data);
    // Hybrid copy when asked, then the matrix, x and b stored in this order.
    template <class T>
    void bindDeviceData(std::shared_ptr<CudaCsrMatrix<T>> matrix, std::shared_ptr<Vector<T>> x,
                        std::shared_ptr<Vector<T>> b);

    plixSparseCudaDeviceOptions options_;
};

#undef PLIX_CUDA_PLATFORM_TYPED_OPS

}  // namespace Iterative
