// cuBLAS level 1 by plain loops. Handles remember the device that was
// current at creation; every call but the release must run on it.
#include "Core.h"

#include <cublas_v2.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <set>

struct cublasContext {
    int device;
    cudaStream_t stream;
    cublasPointerMode_t mode;
};

using namespace standin;

namespace {

std::mutex handleMutex;
std::set<cublasHandle_t>& liveHandles() {
    static auto* s = new std::set<cublasHandle_t>();
    return *s;
}

void requireLive(cublasHandle_t handle, const char* call) {
    std::lock_guard<std::mutex> guard(handleMutex);
    if (!liveHandles().count(handle))
        fail(call, "handle %p is not a live cuBLAS handle", static_cast<void*>(handle));
}

// Checks the handle and its device; the injected status, or success.
// Contract (cuBLAS handle): bound to the device current at its creation.
cublasStatus_t begin(const CallScope& scope, cublasHandle_t handle, const char* call) {
    if (!handle) return CUBLAS_STATUS_NOT_INITIALIZED;
    requireLive(handle, call);
    if (handle->device != currentDevice())
        fail(call, "handle %p belongs to device %d, but device %d is current",
             static_cast<void*>(handle), handle->device, currentDevice());
    return static_cast<cublasStatus_t>(scope.injected());
}

// Element i of a strided vector of n elements: a negative increment walks
// the vector from its last element back, as the BLAS do.
template <typename T>
T* element(T* x, int n, int inc, int i) {
    std::ptrdiff_t first = inc < 0 ? std::ptrdiff_t(1 - n) * inc : 0;
    return x + first + std::ptrdiff_t(i) * inc;
}

template <typename T>
void requireVector(const T* x, int n, int inc, const char* call, const char* what) {
    std::uint64_t span =
        std::uint64_t(n - 1) * std::uint64_t(inc < 0 ? -std::int64_t(inc) : inc) + 1;
    if (span > SIZE_MAX / sizeof(T))
        fail(call, "%s %p: %d elements at increment %d overflow", what, static_cast<const void*>(x),
             n, inc);
    requireDevice(x, std::size_t(span) * sizeof(T), call, what);
}

template <typename T>
T readScalar(cublasHandle_t handle, const T* alpha, const char* call) {
    if (handle->mode == CUBLAS_POINTER_MODE_DEVICE) requireDevice(alpha, sizeof(T), call, "scalar");
    else requireHost(alpha, sizeof(T), call, "scalar");
    return *alpha;
}

template <typename T>
void writeResult(cublasHandle_t handle, T* result, T value, const char* call) {
    if (handle->mode == CUBLAS_POINTER_MODE_DEVICE)
        requireDevice(result, sizeof(T), call, "result");
    else requireHost(result, sizeof(T), call, "result");
    *result = value;
}

// The element types as the loops see them (same layout as cuComplex).
template <typename T>
struct Value {
    using type = T;
};
template <>
struct Value<cuComplex> {
    using type = std::complex<float>;
};
template <>
struct Value<cuDoubleComplex> {
    using type = std::complex<double>;
};

template <typename T>
T* values(T* p) {
    return p;
}
inline std::complex<float>* values(cuComplex* p) {
    return reinterpret_cast<std::complex<float>*>(p);
}
inline const std::complex<float>* values(const cuComplex* p) {
    return reinterpret_cast<const std::complex<float>*>(p);
}
inline std::complex<double>* values(cuDoubleComplex* p) {
    return reinterpret_cast<std::complex<double>*>(p);
}
inline const std::complex<double>* values(const cuDoubleComplex* p) {
    return reinterpret_cast<const std::complex<double>*>(p);
}

template <typename T>
T conjugate(T v) {
    return v;
}
template <typename T>
std::complex<T> conjugate(std::complex<T> v) {
    return std::conj(v);
}
template <typename T>
T realPart(T v) {
    return v;
}
template <typename T>
T realPart(std::complex<T> v) {
    return v.real();
}
template <typename T>
T imagPart(T) {
    return T(0);
}
template <typename T>
T imagPart(std::complex<T> v) {
    return v.imag();
}

// Scaled sum of squares of one component, in R: scale^2 ssq stays the sum
// of the squares seen so far without overflowing or underflowing on the way.
template <typename R>
void addSquare(R a, R& scale, R& ssq) {
    if (a == R(0)) return;
    const R abs = std::fabs(a);
    if (scale < abs) {
        ssq = R(1) + ssq * (scale / abs) * (scale / abs);
        scale = abs;
    } else {
        ssq += (abs / scale) * (abs / scale);
    }
}

template <typename T>
cublasStatus_t axpy(const char* call, cublasHandle_t handle, int n, const T* alpha, const T* x,
                    int incx, T* y, int incy) {
    CallScope scope(call);
    if (cublasStatus_t s = begin(scope, handle, call)) return s;
    if (n <= 0) return CUBLAS_STATUS_SUCCESS;
    const T scalar = readScalar(handle, alpha, call);
    auto a = *values(&scalar);
    requireVector(x, n, incx, call, "x");
    requireVector(y, n, incy, call, "y");
    auto* xv = values(x);
    auto* yv = values(y);
    for (int i = 0; i < n; ++i) *element(yv, n, incy, i) += a * *element(xv, n, incx, i);
    return CUBLAS_STATUS_SUCCESS;
}

template <typename T>
cublasStatus_t copy(const char* call, cublasHandle_t handle, int n, const T* x, int incx, T* y,
                    int incy) {
    CallScope scope(call);
    if (cublasStatus_t s = begin(scope, handle, call)) return s;
    if (n <= 0) return CUBLAS_STATUS_SUCCESS;
    requireVector(x, n, incx, call, "x");
    requireVector(y, n, incy, call, "y");
    for (int i = 0; i < n; ++i) *element(y, n, incy, i) = *element(x, n, incx, i);
    return CUBLAS_STATUS_SUCCESS;
}

// sum of conj(x_i) y_i (x_i y_i for the real types). Contract (cublas<t>dot,
// cublasDotEx's execution types): computed in the precision of <t>; here in
// storage order.
template <typename T>
cublasStatus_t dot(const char* call, cublasHandle_t handle, int n, const T* x, int incx, const T* y,
                   int incy, T* result) {
    CallScope scope(call);
    if (cublasStatus_t s = begin(scope, handle, call)) return s;
    using V = typename Value<T>::type;
    V sum = V();
    if (n > 0) {
        requireVector(x, n, incx, call, "x");
        requireVector(y, n, incy, call, "y");
        auto* xv = values(x);
        auto* yv = values(y);
        for (int i = 0; i < n; ++i)
            sum += conjugate(*element(xv, n, incx, i)) * *element(yv, n, incy, i);
    }
    T value;
    std::memcpy(&value, &sum, sizeof value);
    writeResult(handle, result, value, call);
    return CUBLAS_STATUS_SUCCESS;
}

// Euclidean norm. Contract (cublas<t>nrm2): 0 for n <= 0 or incx <= 0, and
// accumulated in phases that avoid intermediate overflow and underflow, in
// the result's precision: here a scaled sum of squares in R.
template <typename T, typename R>
cublasStatus_t nrm2(const char* call, cublasHandle_t handle, int n, const T* x, int incx,
                    R* result) {
    CallScope scope(call);
    if (cublasStatus_t s = begin(scope, handle, call)) return s;
    R scale = 0, ssq = 1;
    if (n > 0 && incx > 0) {
        requireVector(x, n, incx, call, "x");
        auto* xv = values(x);
        for (int i = 0; i < n; ++i) {
            const auto v = *element(xv, n, incx, i);
            addSquare<R>(realPart(v), scale, ssq);
            addSquare<R>(imagPart(v), scale, ssq);
        }
    }
    writeResult(handle, result, static_cast<R>(scale * std::sqrt(ssq)), call);
    return CUBLAS_STATUS_SUCCESS;
}

// x := alpha x. Contract (cublas<t>scal): nothing for n <= 0 or incx <= 0.
template <typename S, typename T>
cublasStatus_t scal(const char* call, cublasHandle_t handle, int n, const S* alpha, T* x,
                    int incx) {
    CallScope scope(call);
    if (cublasStatus_t s = begin(scope, handle, call)) return s;
    if (n <= 0 || incx <= 0) return CUBLAS_STATUS_SUCCESS;
    const S scalar = readScalar(handle, alpha, call);
    auto a = *values(&scalar);
    requireVector(x, n, incx, call, "x");
    auto* xv = values(x);
    for (int i = 0; i < n; ++i) *element(xv, n, incx, i) *= a;
    return CUBLAS_STATUS_SUCCESS;
}

}  // namespace

extern "C" {

cublasStatus_t cublasCreate_v2(cublasHandle_t* handle) {
    CallScope scope("cublasCreate_v2");
    if (!handle) return CUBLAS_STATUS_INVALID_VALUE;
    requireHost(handle, sizeof *handle, "cublasCreate_v2", "result address");
    if (deviceAvailability() != cudaSuccess) return CUBLAS_STATUS_NOT_INITIALIZED;
    if (scope.injected()) return static_cast<cublasStatus_t>(scope.injected());
    cublasHandle_t h = new cublasContext{currentDevice(), nullptr, CUBLAS_POINTER_MODE_HOST};
    std::lock_guard<std::mutex> guard(handleMutex);
    liveHandles().insert(h);
    *handle = h;
    return CUBLAS_STATUS_SUCCESS;
}

cublasStatus_t cublasDestroy_v2(cublasHandle_t handle) {
    CallScope scope("cublasDestroy_v2");
    if (!handle) return CUBLAS_STATUS_NOT_INITIALIZED;
    requireLive(handle, "cublasDestroy_v2");
    if (scope.injected()) return static_cast<cublasStatus_t>(scope.injected());
    std::lock_guard<std::mutex> guard(handleMutex);
    liveHandles().erase(handle);
    delete handle;
    return CUBLAS_STATUS_SUCCESS;
}

cublasStatus_t cublasSetStream_v2(cublasHandle_t handle, cudaStream_t streamId) {
    CallScope scope("cublasSetStream_v2");
    if (cublasStatus_t s = begin(scope, handle, "cublasSetStream_v2")) return s;
    requireStream(streamId, "cublasSetStream_v2");
    handle->stream = streamId;
    return CUBLAS_STATUS_SUCCESS;
}

cublasStatus_t cublasGetStream_v2(cublasHandle_t handle, cudaStream_t* streamId) {
    CallScope scope("cublasGetStream_v2");
    if (cublasStatus_t s = begin(scope, handle, "cublasGetStream_v2")) return s;
    if (!streamId) return CUBLAS_STATUS_INVALID_VALUE;
    requireHost(streamId, sizeof *streamId, "cublasGetStream_v2", "result address");
    *streamId = handle->stream;
    return CUBLAS_STATUS_SUCCESS;
}

cublasStatus_t cublasSetPointerMode_v2(cublasHandle_t handle, cublasPointerMode_t mode) {
    CallScope scope("cublasSetPointerMode_v2");
    if (cublasStatus_t s = begin(scope, handle, "cublasSetPointerMode_v2")) return s;
    if (mode != CUBLAS_POINTER_MODE_HOST && mode != CUBLAS_POINTER_MODE_DEVICE)
        return CUBLAS_STATUS_INVALID_VALUE;
    handle->mode = mode;
    return CUBLAS_STATUS_SUCCESS;
}

cublasStatus_t cublasGetPointerMode_v2(cublasHandle_t handle, cublasPointerMode_t* mode) {
    CallScope scope("cublasGetPointerMode_v2");
    if (cublasStatus_t s = begin(scope, handle, "cublasGetPointerMode_v2")) return s;
    if (!mode) return CUBLAS_STATUS_INVALID_VALUE;
    requireHost(mode, sizeof *mode, "cublasGetPointerMode_v2", "result address");
    *mode = handle->mode;
    return CUBLAS_STATUS_SUCCESS;
}

cublasStatus_t cublasSaxpy_v2(cublasHandle_t handle, int n, const float* alpha, const float* x,
                              int incx, float* y, int incy) {
    return axpy("cublasSaxpy_v2", handle, n, alpha, x, incx, y, incy);
}
cublasStatus_t cublasDaxpy_v2(cublasHandle_t handle, int n, const double* alpha, const double* x,
                              int incx, double* y, int incy) {
    return axpy("cublasDaxpy_v2", handle, n, alpha, x, incx, y, incy);
}
cublasStatus_t cublasCaxpy_v2(cublasHandle_t handle, int n, const cuComplex* alpha,
                              const cuComplex* x, int incx, cuComplex* y, int incy) {
    return axpy("cublasCaxpy_v2", handle, n, alpha, x, incx, y, incy);
}
cublasStatus_t cublasZaxpy_v2(cublasHandle_t handle, int n, const cuDoubleComplex* alpha,
                              const cuDoubleComplex* x, int incx, cuDoubleComplex* y, int incy) {
    return axpy("cublasZaxpy_v2", handle, n, alpha, x, incx, y, incy);
}

cublasStatus_t cublasScopy_v2(cublasHandle_t handle, int n, const float* x, int incx, float* y,
                              int incy) {
    return copy("cublasScopy_v2", handle, n, x, incx, y, incy);
}
cublasStatus_t cublasDcopy_v2(cublasHandle_t handle, int n, const double* x, int incx, double* y,
                              int incy) {
    return copy("cublasDcopy_v2", handle, n, x, incx, y, incy);
}
cublasStatus_t cublasCcopy_v2(cublasHandle_t handle, int n, const cuComplex* x, int incx,
                              cuComplex* y, int incy) {
    return copy("cublasCcopy_v2", handle, n, x, incx, y, incy);
}
cublasStatus_t cublasZcopy_v2(cublasHandle_t handle, int n, const cuDoubleComplex* x, int incx,
                              cuDoubleComplex* y, int incy) {
    return copy("cublasZcopy_v2", handle, n, x, incx, y, incy);
}

cublasStatus_t cublasSdot_v2(cublasHandle_t handle, int n, const float* x, int incx, const float* y,
                             int incy, float* result) {
    return dot("cublasSdot_v2", handle, n, x, incx, y, incy, result);
}
cublasStatus_t cublasDdot_v2(cublasHandle_t handle, int n, const double* x, int incx,
                             const double* y, int incy, double* result) {
    return dot("cublasDdot_v2", handle, n, x, incx, y, incy, result);
}
cublasStatus_t cublasCdotc_v2(cublasHandle_t handle, int n, const cuComplex* x, int incx,
                              const cuComplex* y, int incy, cuComplex* result) {
    return dot("cublasCdotc_v2", handle, n, x, incx, y, incy, result);
}
cublasStatus_t cublasZdotc_v2(cublasHandle_t handle, int n, const cuDoubleComplex* x, int incx,
                              const cuDoubleComplex* y, int incy, cuDoubleComplex* result) {
    return dot("cublasZdotc_v2", handle, n, x, incx, y, incy, result);
}

cublasStatus_t cublasSnrm2_v2(cublasHandle_t handle, int n, const float* x, int incx,
                              float* result) {
    return nrm2("cublasSnrm2_v2", handle, n, x, incx, result);
}
cublasStatus_t cublasDnrm2_v2(cublasHandle_t handle, int n, const double* x, int incx,
                              double* result) {
    return nrm2("cublasDnrm2_v2", handle, n, x, incx, result);
}
cublasStatus_t cublasScnrm2_v2(cublasHandle_t handle, int n, const cuComplex* x, int incx,
                               float* result) {
    return nrm2("cublasScnrm2_v2", handle, n, x, incx, result);
}
cublasStatus_t cublasDznrm2_v2(cublasHandle_t handle, int n, const cuDoubleComplex* x, int incx,
                               double* result) {
    return nrm2("cublasDznrm2_v2", handle, n, x, incx, result);
}

cublasStatus_t cublasSscal_v2(cublasHandle_t handle, int n, const float* alpha, float* x,
                              int incx) {
    return scal("cublasSscal_v2", handle, n, alpha, x, incx);
}
cublasStatus_t cublasDscal_v2(cublasHandle_t handle, int n, const double* alpha, double* x,
                              int incx) {
    return scal("cublasDscal_v2", handle, n, alpha, x, incx);
}
cublasStatus_t cublasCscal_v2(cublasHandle_t handle, int n, const cuComplex* alpha, cuComplex* x,
                              int incx) {
    return scal("cublasCscal_v2", handle, n, alpha, x, incx);
}
cublasStatus_t cublasZscal_v2(cublasHandle_t handle, int n, const cuDoubleComplex* alpha,
                              cuDoubleComplex* x, int incx) {
    return scal("cublasZscal_v2", handle, n, alpha, x, incx);
}
cublasStatus_t cublasCsscal_v2(cublasHandle_t handle, int n, const float* alpha, cuComplex* x,
                               int incx) {
    return scal("cublasCsscal_v2", handle, n, alpha, x, incx);
}
cublasStatus_t cublasZdscal_v2(cublasHandle_t handle, int n, const double* alpha,
                               cuDoubleComplex* x, int incx) {
    return scal("cublasZdscal_v2", handle, n, alpha, x, incx);
}

}  // extern "C"
