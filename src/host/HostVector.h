#pragma once
// Vectors in host memory; every operation goes through the Mkl adapters.
#include <memory>
#include <string>

#include "core/Complex.h"
#include "host/VectorStore.h"
#include "model/Enums.h"
#include "model/Vector.h"

namespace Iterative {

template <class T>
class HostVector : public Vector<T> {
public:
    Location location() const override { return Location::host; }
    std::string name() const override { return "host vector"; }

    // Writes storage elements 0 .. size-1 (contiguous, whatever the increment).
    void fill(T value) override;
    // New owning vector of the same size, increment 1, zero-filled.
    std::shared_ptr<Vector<T>> duplicate() const override;
    void axpy(T alpha, const Vector<T>& x) override;
    void copy(const Vector<T>& x) override;
    T dot(const Vector<T>& x) const override;
    Real<T> nrm2() const override;
    void scale(T alpha) override;
    void aypx(T alpha, const Vector<T>& x) override;
    // One pass each when every operand has increment 1.
    void axpyPair(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                  const Vector<T>& y) override;
    void axpyAypx(T alpha, const Vector<T>& x, T beta, const Vector<T>& y) override;
    void dotPair(const Vector<T>& x, const Vector<T>& other, T& xDot, T& otherDot) const override;
    T axpyDot(T alpha, const Vector<T>& x, const Vector<T>& y) override;
    Real<T> axpyNrm2(T alpha, const Vector<T>& x) override;
    Real<T> axpyPairNrm2(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                         const Vector<T>& y) override;
    Real<T> axpyPairNrm2Dot(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                            const Vector<T>& y, const Vector<T>& w, T& otherDot) override;
    // One team task for the whole sweep (with the scaling).
    Real<T> orthogonalize(int k, const Vector<T>* const* basis, T* h) override;
    Real<T> orthonormalize(int k, const Vector<T>* const* basis, T* h) override;
    void axpyMany(int k, const T* alpha, const Vector<T>* const* x) override;

    // Storage element i, increment not applied.
    T* element(int i) { return this->data() + i; }
    const T* element(int i) const { return this->data() + i; }
};

// Owns size * increment zero-filled elements.
template <class T>
class HostVectorAlloc : public HostVector<T> {
public:
    // Throws std::bad_alloc when the storage cannot be addressed or allocated.
    // With a store, the storage comes from it where it holds a block of the
    // size, and goes back to it.
    HostVectorAlloc(int size, int increment, std::shared_ptr<VectorStore> store = nullptr);
    ~HostVectorAlloc() override;
    HostVectorAlloc(const HostVectorAlloc&) = delete;
    HostVectorAlloc& operator=(const HostVectorAlloc&) = delete;

    int size() const override { return size_; }
    int increment() const override { return increment_; }
    T* data() override { return storage_; }
    const T* data() const override { return storage_; }
    // Zero-fills the storage again, as it was made.
    void clear();

private:
    int size_;
    int increment_;
    std::shared_ptr<VectorStore> store_;
    T* storage_ = nullptr;
};

// Borrows the caller's memory; never frees it.
template <class T>
class HostVectorRef : public HostVector<T> {
public:
    HostVectorRef(int size, T* data, int increment)
        : size_(size), increment_(increment), data_(data) {}
    // Read-only caller memory (the right-hand side); the library never writes it.
    HostVectorRef(int size, const T* data, int increment)
        : size_(size), increment_(increment), data_(const_cast<T*>(data)) {}

    int size() const override { return size_; }
    int increment() const override { return increment_; }
    T* data() override { return data_; }
    const T* data() const override { return data_; }

private:
    int size_;
    int increment_;
    T* data_;
};

// Zero-filled storage of count elements (nullptr for 0); std::bad_alloc when
// count is negative or its byte size cannot be addressed.
template <class T>
T* allocateZeroed(long long count);
template <class T>
void releaseZeroed(T* p);

}  // namespace Iterative
