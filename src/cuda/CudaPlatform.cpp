// The two GPU platforms: loads, reordering, delivery of the solution and the
// checks of the caller's device arrays.
#include "cuda/CudaPlatform.h"

#include <cuda_runtime_api.h>

#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <typeinfo>

#include "Algorithm.h"
#include "CudaErrors.h"
#include "Runtime.h"
#include "core/Complex.h"
#include "core/Defaults.h"
#include "core/EnumValue.h"
#include "core/Exceptions.h"
#include "core/ParallelFor.h"
#include "cuda/CudaCsrMatrix.h"
#include "cuda/CudaVector.h"
#include "cuda/DeviceChecks.h"
#include "host/Converters.h"
#include "host/HostCsrMatrix.h"
#include "host/Reorder.h"

namespace Iterative {
namespace {

// Both tests read the field as unsigned, so negative values fail them too.
void checkSwitch(int value, const char* field) {
    if (static_cast<unsigned>(value) > 1u) throwArgumentError(switchMessage(field, {"0", "1"}));
}

void checkCommon(int deviceId, int debug, int useHybridFormat) {
    if (deviceId < 0) throwArgumentError("platformOpts.deviceId >= 0");
    checkSwitch(debug, "platformOpts.debug");
    checkSwitch(useHybridFormat, "platformOpts.useHybridFormat");
}

void refuse(const std::string& defect) {
    if (!defect.empty()) throwDataFormatError(defect);
}

// The C value type of the public header behind each internal value type.
template <class T>
struct CValue {
    using type = T;
};
template <>
struct CValue<plix::Complex<float>> {
    using type = plixSparseFloatComplex;
};
template <>
struct CValue<plix::Complex<double>> {
    using type = plixSparseDoubleComplex;
};
template <class T>
using C = typename CValue<T>::type;
template <class T>
const C<T>* cArray(const T* p) {
    return reinterpret_cast<const C<T>*>(p);
}
template <class T>
C<T>* cArray(T* p) {
    return reinterpret_cast<C<T>*>(p);
}

// The exported converters of each value type, host and device.
template <class T>
struct Converters;
#define PLIX_CUDA_CONVERTERS_OF(L, CT, F)                                    \
    template <>                                                              \
    struct Converters<InternalValue<CT>> {                                   \
        static constexpr auto hostCoo = &plixSparseHost##L##coo2csr;         \
        static constexpr auto hostCsc = &plixSparseHost##L##csc2csr;         \
        static constexpr auto deviceCoo = &plixSparseCudaDevice##L##coo2csr; \
        static constexpr auto deviceCsc = &plixSparseCudaDevice##L##csc2csr; \
    };
PLIX_SPARSE_VALUE_TYPES(PLIX_CUDA_CONVERTERS_OF)
#undef PLIX_CUDA_CONVERTERS_OF

// Where a platform's caller arrays live, and how their indices are checked
// and COO or CSC input converted there: on the host for the host-data
// platform, on the device for the device-data platform. Out of memory keeps
// each side's own exception.
struct HostSide {
    static std::string offsets(const char* name, int n, const int* p, int base, int nnz) {
        return checkOffsets(name, n, p, base, nnz);
    }
    static std::string indices(const char* name, int n, int count, const int* p, int base) {
        return checkIndices(name, n, count, p, base);
    }
    template <class T>
    static auto converter(bool fromCsc) {
        return fromCsc ? Converters<T>::hostCsc : Converters<T>::hostCoo;
    }
    // A new host matrix's offsets are already zero.
    static void zeroOffsets(int*, int) {}
    [[noreturn]] static void outOfMemory() { throw std::bad_alloc(); }
};

struct DeviceSide {
    static std::string offsets(const char* name, int n, const int* p, int base, int nnz) {
        return checkDeviceOffsets(name, n, p, base, nnz);
    }
    static std::string indices(const char* name, int n, int count, const int* p, int base) {
        return checkDeviceIndices(name, n, count, p, base);
    }
    template <class T>
    static auto converter(bool fromCsc) {
        return fromCsc ? Converters<T>::deviceCsc : Converters<T>::deviceCoo;
    }
    static void zeroOffsets(int* rowPtr, int n) {
        cudalib::checkCuda(cudalib::memsetDevice(rowPtr, 0, n + 1));
    }
    [[noreturn]] static void outOfMemory() {
        throw cudalib::CudaMemoryException(cudaGetErrorString(cudaErrorMemoryAllocation));
    }
};

template <class Side, class T>
void checkCsrInput(const CsrDataFormat<T>& data) {
    const int base = data.formatOpts.indexing;
    refuse(Side::offsets("rowPtr", data.n, data.rowPtr(), base, data.nnz));
    refuse(Side::indices("colInd", data.n, data.nnz, data.colInd(), base));
}

// The load of COO or CSC input on either side: the host platform's checks,
// then the conversion into the zero-based CSR arrays given (n + 1 offsets,
// nnz columns and values). Without entries the offsets are the whole matrix.
template <class Side, class T, class Format>
void convertInput(const Format& data, bool fromCsc, int* colInd, int* rowPtr, T* values) {
    const int base = data.formatOpts.indexing;
    const int n = data.n;
    const int nnz = data.nnz;
    if (fromCsc) {
        refuse(Side::offsets("colPtr", n, data.secondIndex, base, nnz));
        refuse(Side::indices("rowInd", n, nnz, data.firstIndex, base));
    } else {
        refuse(Side::indices("rowInd", n, nnz, data.firstIndex, base));
        refuse(Side::indices("colInd", n, nnz, data.secondIndex, base));
    }
    if (nnz == 0) {
        Side::zeroOffsets(rowPtr, n);
        return;
    }
    const plixSparseStatus status = Side::template converter<T>(fromCsc)(
        n, nnz, data.secondIndex, data.firstIndex, cArray(data.a), colInd, rowPtr, cArray(values),
        base, 0);
    if (status == plixSparseNoError) return;
    if (status == plixSparseInsufficientMemory) Side::outOfMemory();
    throwDataFormatError(fromCsc ? "conversion from csc to csr failed"
                                 : "conversion from coo to csr failed");
}

struct CallerArray {
    const char* name;
    const void* data;
};

// The first array not on a 16-byte boundary is the alignment error.
void checkAlignment(std::initializer_list<CallerArray> arrays) {
    for (const CallerArray& a : arrays)
        if (reinterpret_cast<std::uintptr_t>(a.data) % 16u != 0)
            throwAlignmentError(std::string(a.name) + " must be 16-byte aligned");
}

// Every array must be device or managed memory of the current device; host
// memory (pageable or page-locked) and other devices' memory are refused.
void checkDeviceMemory(std::initializer_list<CallerArray> arrays) {
    const int current = cudalib::getDevice();
    for (const CallerArray& a : arrays) {
        const cudalib::MemoryOwner owner = cudalib::memoryOwner(a.data);
        if (!owner.deviceMemory)
            throwDataFormatError(std::string(a.name) +
                                 " is host memory, not device memory of the current device");
        if (owner.device != current)
            throwDataFormatError(std::string(a.name) + " is memory of device " +
                                 std::to_string(owner.device) + ", not of the current device " +
                                 std::to_string(current));
    }
}

}  // namespace

// ---- CUDA platform for host data ---------------------------------------------

CudaPlatform::CudaPlatform(DeviceHandles* context, const plixSparseCudaOptions* options)
    : handles_(context) {
    options_ = copyOrDefault(options, initCudaOptions);
    checkCommon(options_.deviceId, options_.debug, options_.useHybridFormat);
    if (static_cast<unsigned long long>(storedValue(options_.reordering)) > 2u)
        throwArgumentError(switchMessage(
            "platformOpts.reordering",
            {"plixSparseNoReordering", "plixSparseAmdReordering", "plixSparseSymamdReordering"}));
}

template <class T>
void CudaPlatform::uploadCsr(std::shared_ptr<HostCsrMatrix<T>> host, int n, const T* x,
                             const T* b) {
    std::shared_ptr<const std::vector<int>> permutation;
    if (options_.reordering != plixSparseNoReordering) {
        auto p = std::make_shared<std::vector<int>>();
        host = reorder(options_.reordering, *host, p.get());
        permutation = p;
    }
    DeviceHandles& context = handles();
    auto device = std::make_shared<CudaCsrMatrixAlloc<T>>(context, host);
    this->matrix<T>() = device;
    permutations_[ValueTypeCode<T>::value - 1] = permutation;

    auto xv = std::make_shared<CudaVectorAlloc<T>>(context, n, 1);
    solution<T>() = xv;
    auto bv = std::make_shared<CudaVectorAlloc<T>>(context, n, 1);
    rhs<T>() = bv;
    if (permutation) {
        // y[k] = x[p[k]], c[k] = b[p[k]]: the solver works in the matrix's order.
        std::vector<T> y(static_cast<std::size_t>(n)), c(static_cast<std::size_t>(n));
        const int* perm = permutation->data();
        plix::parallelFor(n, n > 65536, [&](int k) {
            y[k] = x[perm[k]];
            c[k] = b[perm[k]];
        });
        cudalib::copyHostToDevice(xv->data(), y.data(), n);
        cudalib::copyHostToDevice(bv->data(), c.data(), n);
    } else {
        cudalib::copyHostToDevice(xv->data(), x, n);
        cudalib::copyHostToDevice(bv->data(), b, n);
    }
    if (options_.useHybridFormat == 1) device->hybridMatrix();
}

template <class T>
void CudaPlatform::loadCsr(CsrDataFormat<T>& data) {
    checkCsrInput<HostSide>(data);
    const int base = data.formatOpts.indexing;
    auto host = std::make_shared<HostCsrMatrixRef<T>>(
        data.n, data.n, data.nnz, const_cast<T*>(data.a), const_cast<int*>(data.rowPtr()),
        const_cast<int*>(data.colInd()), IndexBase(base));
    uploadCsr<T>(host, data.n, data.x, data.b);
}

template <class T, class Format>
void CudaPlatform::loadConverted(Format& data, bool fromCsc) {
    const int n = data.n;
    auto host = std::make_shared<HostCsrMatrixAlloc<T>>(n, n, data.nnz, IndexBase::zero);
    convertInput<HostSide>(data, fromCsc, host->colInd(), host->rowPtr(), host->values());
    uploadCsr<T>(host, n, data.x, data.b);
}

template <class T>
void CudaPlatform::loadMatrixFree(MatrixFreeDataFormat<T>& data) {
    DeviceHandles& context = handles();
    this->matrix<T>() =
        std::make_shared<MatrixFree<T>>(Location::cuda, data.n, data.n, data.ax, data.userData);
    permutations_[ValueTypeCode<T>::value - 1].reset();
    solution<T>() = std::make_shared<CudaVectorAlloc<T>>(context, data.n, data.x, 1);
    rhs<T>() = std::make_shared<CudaVectorAlloc<T>>(context, data.n, data.b, 1);
}

template <class T>
void CudaPlatform::downloadSolution(T* x) {
    const std::shared_ptr<Vector<T>>& xv = solution<T>();
    if (!xv) throwInternalError("no vectors loaded");
    const int n = xv->size();
    const std::vector<int>* p = permutation<T>();
    if (!p) {
        cudalib::copyDeviceToHost(x, xv->data(), n);
        return;
    }
    // x[p[k]] = y[k]; the caller's x is written only after the copy succeeded.
    std::vector<T> y(static_cast<std::size_t>(n));
    cudalib::copyDeviceToHost(y.data(), xv->data(), n);
    const int* perm = p->data();
    plix::parallelFor(n, n > 65536, [&](int k) { x[perm[k]] = y[k]; });
}

// ---- CUDA platform for device data -------------------------------------------

CudaDevicePlatform::CudaDevicePlatform(DeviceHandles* context,
                                       const plixSparseCudaDeviceOptions* options)
    : handles_(context) {
    options_ = copyOrDefault(options, initCudaDeviceOptions);
    checkCommon(options_.deviceId, options_.debug, options_.useHybridFormat);
}

template <class T>
void CudaDevicePlatform::bindDeviceData(std::shared_ptr<CudaCsrMatrix<T>> matrix,
                                        std::shared_ptr<Vector<T>> x,
                                        std::shared_ptr<Vector<T>> b) {
    if (options_.useHybridFormat == 1) matrix->hybridMatrix();
    this->matrix<T>() = std::move(matrix);
    solution<T>() = std::move(x);
    rhs<T>() = std::move(b);
}

template <class T>
void CudaDevicePlatform::loadCsr(CsrDataFormat<T>& data) {
    const CallerArray arrays[] = {{"data.a", data.a},
                                  {"data.rowPtr", data.rowPtr()},
                                  {"data.colInd", data.colInd()},
                                  {"data.x", data.x},
                                  {"data.b", data.b}};
    checkAlignment({arrays[0], arrays[1], arrays[2], arrays[3], arrays[4]});
    checkDeviceMemory({arrays[0], arrays[1], arrays[2], arrays[3], arrays[4]});
    checkCsrInput<DeviceSide>(data);
    const int base = data.formatOpts.indexing;
    DeviceHandles& context = handles();
    auto matrix = std::make_shared<CudaCsrMatrixRef<T>>(
        context, data.n, data.n, data.nnz, const_cast<T*>(data.a), const_cast<int*>(data.rowPtr()),
        const_cast<int*>(data.colInd()), IndexBase(base));
    auto x = std::make_shared<CudaVectorRef<T>>(context, data.n, data.x, 1);
    auto b = std::make_shared<CudaVectorRef<T>>(context, data.n, data.b, 1);
    bindDeviceData<T>(matrix, x, b);
}

template <class T, class Format>
void CudaDevicePlatform::loadConverted(Format& data, bool fromCsc) {
    const CallerArray arrays[] = {{"data.a", data.a},
                                  {"data.rowInd", data.firstIndex},
                                  {fromCsc ? "data.colPtr" : "data.colInd", data.secondIndex},
                                  {"data.x", data.x},
                                  {"data.b", data.b}};
    checkAlignment({arrays[0], arrays[1], arrays[2], arrays[3], arrays[4]});
    checkDeviceMemory({arrays[0], arrays[1], arrays[2], arrays[3], arrays[4]});
    DeviceHandles& context = handles();
    const int n = data.n;
    const int nnz = data.nnz;
    auto matrix = std::make_shared<CudaCsrMatrixAlloc<T>>(context, n, n, nnz, IndexBase::zero);
    auto x = std::make_shared<CudaVectorRef<T>>(context, n, data.x, 1);
    auto b = std::make_shared<CudaVectorRef<T>>(context, n, data.b, 1);
    convertInput<DeviceSide>(data, fromCsc, matrix->colInd(), matrix->rowPtr(), matrix->values());
    bindDeviceData<T>(matrix, x, b);
}

template <class T>
void CudaDevicePlatform::loadMatrixFree(MatrixFreeDataFormat<T>& data) {
    checkAlignment({{"data.x", data.x}, {"data.b", data.b}});
    checkDeviceMemory({{"data.x", data.x}, {"data.b", data.b}});
    DeviceHandles& context = handles();
    this->matrix<T>() =
        std::make_shared<MatrixFree<T>>(Location::cuda, data.n, data.n, data.ax, data.userData);
    solution<T>() = std::make_shared<CudaVectorRef<T>>(context, data.n, data.x, 1);
    rhs<T>() = std::make_shared<CudaVectorRef<T>>(context, data.n, data.b, 1);
}

// ---- the operations of both, per value type ----------------------------------

#define PLIX_CUDA_PLATFORM_COMMON(Class, T)                                                    \
    void Class::loadData(CooDataFormat<T>& data) { loadConverted<T>(data, false); }            \
    void Class::loadData(CsrDataFormat<T>& data) { loadCsr<T>(data); }                         \
    void Class::loadData(CscDataFormat<T>& data) { loadConverted<T>(data, true); }             \
    void Class::loadData(MatrixFreeDataFormat<T>& data) { loadMatrixFree<T>(data); }           \
    std::shared_ptr<Vector<T>> Class::createVector(T*, int n) {                                \
        return std::make_shared<CudaVectorAlloc<T>>(handles(), n, 1);                          \
    }                                                                                          \
    std::shared_ptr<CsrMatrix<T>> Class::createCsrMatrix(T*, int n, int nnz, IndexBase base) { \
        return std::make_shared<CudaCsrMatrixAlloc<T>>(handles(), n, n, nnz, base);            \
    }

// The host-data platform copies the device x back for every format.
#define PLIX_CUDA_HOST_DEFINE(T)                                                              \
    PLIX_CUDA_PLATFORM_COMMON(CudaPlatform, T)                                                \
    void CudaPlatform::storeSolution(CooDataFormat<T>& data) { downloadSolution<T>(data.x); } \
    void CudaPlatform::storeSolution(CsrDataFormat<T>& data) { downloadSolution<T>(data.x); } \
    void CudaPlatform::storeSolution(CscDataFormat<T>& data) { downloadSolution<T>(data.x); } \
    void CudaPlatform::storeSolution(MatrixFreeDataFormat<T>& data) { downloadSolution<T>(data.x); }

// The device-data platform solves on the caller's x in place: delivery has
// nothing to do.
#define PLIX_CUDA_DEVICE_DEFINE(T)                               \
    PLIX_CUDA_PLATFORM_COMMON(CudaDevicePlatform, T)             \
    void CudaDevicePlatform::storeSolution(CooDataFormat<T>&) {} \
    void CudaDevicePlatform::storeSolution(CsrDataFormat<T>&) {} \
    void CudaDevicePlatform::storeSolution(CscDataFormat<T>&) {} \
    void CudaDevicePlatform::storeSolution(MatrixFreeDataFormat<T>&) {}

PLIX_FOR_EACH_VALUE_TYPE(PLIX_CUDA_HOST_DEFINE)
PLIX_FOR_EACH_VALUE_TYPE(PLIX_CUDA_DEVICE_DEFINE)

#undef PLIX_CUDA_HOST_DEFINE
#undef PLIX_CUDA_DEVICE_DEFINE
#undef PLIX_CUDA_PLATFORM_COMMON

}  // namespace Iterative
