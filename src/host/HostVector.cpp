#include "host/HostVector.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>

#include "core/LargeArrays.h"
#include "core/ParallelFor.h"
#include "host/Mkl.h"
#include "host/SparseKit.h"

namespace Iterative {

namespace {

// Written in parallel with the kernels' static partition above their
// threshold, so each page starts near the thread that works on it.
template <class T>
void fillElements(T* p, long long count, T value) {
    plix::parallelFor(count, count >= 65536, [&](long long i) { p[i] = value; });
}

}  // namespace

template <class T>
T* allocateZeroed(long long count) {
    constexpr long long maxCount =
        static_cast<long long>(std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T));
    if (count < 0 || count > maxCount) throw std::bad_alloc();
    if (count == 0) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(T);
    T* p = static_cast<T*>(::operator new(bytes, std::align_val_t(kStorageAlignment)));
    plix::adviseHugePages(p, bytes);
    fillElements(p, count, T(0));
    return p;
}

template <class T>
void releaseZeroed(T* p) {
    releaseStorage(p);
}

template <class T>
void HostVector<T>::fill(T value) {
    fillElements(hostData(*this), this->size(), value);
}

template <class T>
std::shared_ptr<Vector<T>> HostVector<T>::duplicate() const {
    return std::make_shared<HostVectorAlloc<T>>(this->size(), 1);
}

template <class T>
void HostVector<T>::axpy(T alpha, const Vector<T>& x) {
    Mkl::axpy(this->size(), alpha, hostData(x), x.increment(), hostData(*this), this->increment());
}

template <class T>
void HostVector<T>::copy(const Vector<T>& x) {
    Mkl::copy(this->size(), hostData(x), x.increment(), hostData(*this), this->increment());
}

template <class T>
T HostVector<T>::dot(const Vector<T>& x) const {
    return Mkl::dot(this->size(), hostData(x), x.increment(), hostData(*this), this->increment());
}

template <class T>
Real<T> HostVector<T>::nrm2() const {
    return Mkl::nrm2(this->size(), hostData(*this), this->increment());
}

template <class T>
void HostVector<T>::scale(T alpha) {
    Mkl::scal(this->size(), alpha, hostData(*this), this->increment());
}

// One pass over both vectors, with the rounding of scale followed by axpy with 1.
template <class T>
void HostVector<T>::aypx(T alpha, const Vector<T>& x) {
    Mkl::aypx(this->size(), alpha, hostData(x), x.increment(), hostData(*this), this->increment());
}

namespace {

template <class T>
bool contiguous(const Vector<T>& v) {
    return v.increment() == 1;
}

}  // namespace

template <class T>
void HostVector<T>::axpyPair(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                             const Vector<T>& y) {
    if (!contiguous(*this) || !contiguous(x) || !contiguous(other) || !contiguous(y) ||
        other.size() != this->size()) {
        Vector<T>::axpyPair(alpha, x, other, beta, y);
        return;
    }
    SparseKit::axpyPair(this->size(), alpha, hostData(x), hostData(*this), beta, hostData(y),
                        hostData(other));
}

template <class T>
void HostVector<T>::axpyAypx(T alpha, const Vector<T>& x, T beta, const Vector<T>& y) {
    if (!contiguous(*this) || !contiguous(x) || !contiguous(y)) {
        Vector<T>::axpyAypx(alpha, x, beta, y);
        return;
    }
    SparseKit::axpyAypx(this->size(), alpha, hostData(x), beta, hostData(y), hostData(*this));
}

template <class T>
void HostVector<T>::dotPair(const Vector<T>& x, const Vector<T>& other, T& xDot,
                            T& otherDot) const {
    if (!contiguous(*this) || !contiguous(x) || !contiguous(other) ||
        other.size() != this->size()) {
        Vector<T>::dotPair(x, other, xDot, otherDot);
        return;
    }
    SparseKit::dotPair(this->size(), hostData(x), hostData(*this), hostData(other), xDot, otherDot);
}

template <class T>
T HostVector<T>::axpyDot(T alpha, const Vector<T>& x, const Vector<T>& y) {
    if (!contiguous(*this) || !contiguous(x) || !contiguous(y)) {
        return Vector<T>::axpyDot(alpha, x, y);
    }
    return SparseKit::axpyDot(this->size(), alpha, hostData(x), hostData(*this), hostData(y));
}

template <class T>
Real<T> HostVector<T>::axpyNrm2(T alpha, const Vector<T>& x) {
    if (!contiguous(*this) || !contiguous(x)) return Vector<T>::axpyNrm2(alpha, x);
    return SparseKit::axpyNrm2(this->size(), alpha, hostData(x), hostData(*this));
}

template <class T>
Real<T> HostVector<T>::axpyPairNrm2(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                                    const Vector<T>& y) {
    if (!contiguous(*this) || !contiguous(x) || !contiguous(other) || !contiguous(y) ||
        other.size() != this->size()) {
        return Vector<T>::axpyPairNrm2(alpha, x, other, beta, y);
    }
    return SparseKit::axpyPairNrm2(this->size(), alpha, hostData(x), hostData(*this), beta,
                                   hostData(y), hostData(other));
}

template <class T>
Real<T> HostVector<T>::axpyPairNrm2Dot(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                                       const Vector<T>& y, const Vector<T>& w, T& otherDot) {
    if (!contiguous(*this) || !contiguous(x) || !contiguous(other) || !contiguous(y) ||
        !contiguous(w) || other.size() != this->size() || w.size() != this->size()) {
        return Vector<T>::axpyPairNrm2Dot(alpha, x, other, beta, y, w, otherDot);
    }
    return SparseKit::axpyPairNrm2Dot(this->size(), alpha, hostData(x), hostData(*this), beta,
                                      hostData(y), hostData(other), hostData(w), otherDot);
}

namespace {

// Whether vectors[0 .. count-1] can be read as n contiguous host elements each;
// a device vector is refused as every host kernel refuses it.
template <class T>
bool contiguousHost(const Vector<T>& v, int count, const Vector<T>* const* vectors) {
    if (!contiguous(v)) return false;
    for (int i = 0; i < count; ++i) {
        hostData(*vectors[i]);
        if (!contiguous(*vectors[i]) || vectors[i]->size() != v.size()) return false;
    }
    return true;
}

template <class T>
const T* vectorAt(const void* vectors, int i) {
    return static_cast<const Vector<T>* const*>(vectors)[i]->data();
}

}  // namespace

template <class T>
Real<T> HostVector<T>::orthogonalize(int k, const Vector<T>* const* basis, T* h) {
    if (!contiguousHost(*this, k + 1, basis)) return Vector<T>::orthogonalize(k, basis, h);
    return SparseKit::gramSchmidt(this->size(), k, vectorAt<T>, basis, h, hostData(*this), false);
}

template <class T>
Real<T> HostVector<T>::orthonormalize(int k, const Vector<T>* const* basis, T* h) {
    if (!contiguousHost(*this, k + 1, basis)) return Vector<T>::orthonormalize(k, basis, h);
    return SparseKit::gramSchmidt(this->size(), k, vectorAt<T>, basis, h, hostData(*this), true);
}

template <class T>
void HostVector<T>::axpyMany(int k, const T* alpha, const Vector<T>* const* x) {
    if (!contiguousHost(*this, k, x)) {
        Vector<T>::axpyMany(k, alpha, x);
        return;
    }
    SparseKit::axpyMany(this->size(), k, alpha, vectorAt<T>, x, hostData(*this));
}

template <class T>
HostVectorAlloc<T>::HostVectorAlloc(int size, int increment, std::shared_ptr<VectorStore> store)
    : size_(size), increment_(increment), store_(std::move(store)) {
    if (size < 0 || increment < 0) throw std::bad_alloc();
    const long long count = static_cast<long long>(size) * increment;
    if (store_ && count > 0) {
        storage_ = static_cast<T*>(store_->take(static_cast<std::size_t>(count) * sizeof(T)));
        if (storage_) {
            fillElements(storage_, count, T(0));
            return;
        }
    }
    storage_ = allocateZeroed<T>(count);
}

template <class T>
void HostVectorAlloc<T>::clear() {
    fillElements(storage_, static_cast<long long>(size_) * increment_, T(0));
}

template <class T>
HostVectorAlloc<T>::~HostVectorAlloc() {
    if (store_ && storage_)
        store_->give(storage_, static_cast<std::size_t>(size_) * increment_ * sizeof(T));
    else releaseZeroed(storage_);
}

#define PLIX_INSTANTIATE_STORAGE(T)           \
    template T* allocateZeroed<T>(long long); \
    template void releaseZeroed<T>(T*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_STORAGE)
PLIX_INSTANTIATE_STORAGE(int)
#undef PLIX_INSTANTIATE_STORAGE

#define PLIX_INSTANTIATE_HOST_VECTOR(T) \
    template class HostVector<T>;       \
    template class HostVectorAlloc<T>;  \
    template class HostVectorRef<T>;
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_HOST_VECTOR)
#undef PLIX_INSTANTIATE_HOST_VECTOR

}  // namespace Iterative
