#pragma once
// Vector interface: every numerical operation is a virtual call so solvers
// run unchanged on any backend.
#include <memory>
#include <string>

#include "core/Complex.h"
#include "core/Exceptions.h"
#include "model/Enums.h"

namespace Iterative {

template <class T>
class Vector {
public:
    virtual ~Vector() = default;
    virtual int size() const = 0;
    virtual int increment() const = 0;
    virtual Location location() const = 0;
    virtual T* data() = 0;
    virtual const T* data() const = 0;
    virtual std::string name() const = 0;

    virtual void fill(T value);
    virtual std::shared_ptr<Vector<T>> duplicate() const;
    // this := alpha x + this
    virtual void axpy(T alpha, const Vector<T>& x);
    // this := x
    virtual void copy(const Vector<T>& x);
    // sum conj(x_i) this_i: the argument is the conjugated side
    virtual T dot(const Vector<T>& x) const;
    virtual Real<T> nrm2() const;
    // this := alpha this
    virtual void scale(T alpha);
    // this := alpha this + x
    virtual void aypx(T alpha, const Vector<T>& x);

    // Fused steps of the Krylov loops. The defaults compose the operations
    // above; a backend may override them with one pass over memory that gives
    // the same results. The vector written aliases no operand.
    // this := this + alpha x, other := other + beta y
    virtual void axpyPair(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                          const Vector<T>& y);
    // this := beta (this + alpha x) + y
    virtual void axpyAypx(T alpha, const Vector<T>& x, T beta, const Vector<T>& y);
    // xDot := this.dot(x), otherDot := other.dot(x)
    virtual void dotPair(const Vector<T>& x, const Vector<T>& other, T& xDot, T& otherDot) const;
    // this := this + alpha x, then this.dot(y)
    virtual T axpyDot(T alpha, const Vector<T>& x, const Vector<T>& y);
    // this := this + alpha x, then this.nrm2()
    virtual Real<T> axpyNrm2(T alpha, const Vector<T>& x);
    // axpyPair, then other.nrm2()
    virtual Real<T> axpyPairNrm2(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                                 const Vector<T>& y);
    // axpyPairNrm2, and otherDot := other.dot(w)
    virtual Real<T> axpyPairNrm2Dot(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                                    const Vector<T>& y, const Vector<T>& w, T& otherDot);
    // Modified Gram-Schmidt against basis[0 .. k], given h[0] = basis[0]^H this:
    // for i < k, h[i+1] := axpyDot(-h[i], basis[i], basis[i+1]); then
    // axpyNrm2(-h[k], basis[k]), whose norm is returned.
    virtual Real<T> orthogonalize(int k, const Vector<T>* const* basis, T* h);
    // orthogonalize, then scale(1 / norm); returns the norm
    virtual Real<T> orthonormalize(int k, const Vector<T>* const* basis, T* h);
    // this := this + alpha[i] x[i] for i = 0 .. k-1 in turn, as k axpys
    virtual void axpyMany(int k, const T* alpha, const Vector<T>* const* x);
};

// The elements of an operand for a kernel that runs at `where`; an operand in
// the other memory is refused with the internal error, so a host kernel is
// never handed device memory nor a device kernel host memory.
template <class T>
const T* dataAt(const Vector<T>& v, Location where) {
    if (v.location() != where) {
        throwInternalError("vector " + v.name() + " is not in " +
                           (where == Location::host ? "host" : "device") + " memory");
    }
    return v.data();
}
template <class T>
T* dataAt(Vector<T>& v, Location where) {
    return const_cast<T*>(dataAt(static_cast<const Vector<T>&>(v), where));
}

template <class T>
const T* hostData(const Vector<T>& v) {
    return dataAt(v, Location::host);
}
template <class T>
T* hostData(Vector<T>& v) {
    return dataAt(v, Location::host);
}
template <class T>
const T* deviceData(const Vector<T>& v) {
    return dataAt(v, Location::cuda);
}
template <class T>
T* deviceData(Vector<T>& v) {
    return dataAt(v, Location::cuda);
}

}  // namespace Iterative
