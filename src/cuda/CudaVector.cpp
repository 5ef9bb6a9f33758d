#include "cuda/CudaVector.h"

#include <cuda_runtime_api.h>

#include "Algorithm.h"
#include "CudaErrors.h"
#include "Handles.h"
#include "Runtime.h"
#include "Handles.h"
#include "model/DeviceHandles.h"
#include "cuda/Cublas.h"

namespace Iterative {

namespace {

// The fill kernel's element type of each value type (same layout).
float* deviceElements(float* p) { return p; }
double* deviceElements(double* p) { return p; }
float2* deviceElements(plix::Complex<float>* p) { return reinterpret_cast<float2*>(p); }
double2* deviceElements(plix::Complex<double>* p) { return reinterpret_cast<double2*>(p); }

float deviceValue(float v) { return v; }
double deviceValue(double v) { return v; }
float2 deviceValue(plix::Complex<float> v) { return float2{v.real(), v.imag()}; }
double2 deviceValue(plix::Complex<double> v) { return double2{v.real(), v.imag()}; }

template <class T>
void fillDevice(T* p, T value, int n) {
    cudalib::checkCuda(cudalib::memsetDevice(deviceElements(p), deviceValue(value), n));
}

template <class T>
Cublas::Handle cublas(const CudaVector<T>& v) {
    return v.context().cublasHandle().handle();
}

// size * increment elements; refused when it does not fit an int.
int elementCount(int size, int increment) {
    const long long count = static_cast<long long>(size) * increment;
    if (size < 0 || increment < 0 || count > 2147483647LL)
        throw cudalib::CudaMemoryException("cuda vector of size " + std::to_string(size) +
                                           " and increment " + std::to_string(increment) +
                                           " exceeds the int range");
    return static_cast<int>(count);
}

}  // namespace

template <class T>
void CudaVector<T>::fill(T value) {
    fillDevice(this->data(), value, this->size());
}

template <class T>
std::shared_ptr<Vector<T>> CudaVector<T>::duplicate() const {
    return std::make_shared<CudaVectorAlloc<T>>(*context_, this->size(), 1);
}

template <class T>
void CudaVector<T>::axpy(T alpha, const Vector<T>& x) {
    Cublas::axpy(cublas(*this), this->size(), alpha, x.data(), x.increment(), this->data(),
                 this->increment());
}

template <class T>
void CudaVector<T>::copy(const Vector<T>& x) {
    Cublas::copy(cublas(*this), this->size(), x.data(), x.increment(), this->data(),
                 this->increment());
}

template <class T>
T CudaVector<T>::dot(const Vector<T>& x) const {
    return Cublas::dot(cublas(*this), this->size(), x.data(), x.increment(), this->data(),
                       this->increment());
}

template <class T>
Real<T> CudaVector<T>::nrm2() const {
    return Cublas::nrm2(cublas(*this), this->size(), this->data(), this->increment());
}

template <class T>
void CudaVector<T>::scale(T alpha) {
    Cublas::scal(cublas(*this), this->size(), alpha, this->data(), this->increment());
}

// this := alpha this + x
template <class T>
void CudaVector<T>::aypx(T alpha, const Vector<T>& x) {
    this->scale(alpha);
    this->axpy(T(1), x);
}

template <class T>
void CudaVectorAlloc<T>::allocate() {
    count_ = elementCount(size_, increment_);
    const std::size_t bytes = cudalib::byteSize(count_, sizeof(T));
    cudalib::checkCudaLastError();
    device_ = cudalib::getDevice();
    data_ = static_cast<T*>(cudalib::allocateDevice(bytes));
}

template <class T>
CudaVectorAlloc<T>::CudaVectorAlloc(DeviceHandles& context, int size, int increment)
    : CudaVector<T>(context), size_(size), increment_(increment) {
    allocate();
    try {
        fillDevice(data_, T(0), count_);
    } catch (...) {
        cudalib::releaseOnDevice(device_, data_);
        throw;
    }
}

template <class T>
CudaVectorAlloc<T>::CudaVectorAlloc(DeviceHandles& context, int size, const T* host, int increment)
    : CudaVector<T>(context), size_(size), increment_(increment) {
    allocate();
    try {
        cudalib::copyHostToDevice(data_, host, size_);
    } catch (...) {
        cudalib::releaseOnDevice(device_, data_);
        throw;
    }
}

template <class T>
CudaVectorAlloc<T>::~CudaVectorAlloc() {
    cudalib::releaseOnDevice(device_, data_);
}

template <class T>
void copyVectorToDevice(const Vector<T>& host, Vector<T>& device) {
    cudalib::copyHostToDevice(device.data(), host.data(), device.size());
}

template <class T>
void copyVectorToHost(const Vector<T>& device, Vector<T>& host) {
    cudalib::copyDeviceToHost(host.data(), device.data(), host.size());
}

#define PLIX_INSTANTIATE_CUDA_VECTOR(T)                                \
    template class CudaVector<T>;                                      \
    template class CudaVectorAlloc<T>;                                 \
    template class CudaVectorRef<T>;                                   \
    template void copyVectorToDevice<T>(const Vector<T>&, Vector<T>&); \
    template void copyVectorToHost<T>(const Vector<T>&, Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_CUDA_VECTOR)
#undef PLIX_INSTANTIATE_CUDA_VECTOR

}  // namespace Iterative
