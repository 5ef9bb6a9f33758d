#include "model/Vector.h"

#include "core/Exceptions.h"

namespace Iterative {

template <class T>
void Vector<T>::fill(T) {
    throwNotImplemented("vector fill");
}

template <class T>
std::shared_ptr<Vector<T>> Vector<T>::duplicate() const {
    throwNotImplemented("vector duplicate");
}

template <class T>
void Vector<T>::axpy(T, const Vector<T>&) {
    throwNotImplemented("vector axpy");
}

template <class T>
void Vector<T>::copy(const Vector<T>&) {
    throwNotImplemented("vector copy");
}

template <class T>
T Vector<T>::dot(const Vector<T>&) const {
    throwNotImplemented("vector dot");
}

template <class T>
Real<T> Vector<T>::nrm2() const {
    throwNotImplemented("vector nrm2");
}

template <class T>
void Vector<T>::scale(T) {
    throwNotImplemented("vector scale");
}

template <class T>
void Vector<T>::aypx(T alpha, const Vector<T>& x) {
    scale(alpha);
    axpy(T(1), x);
}

template <class T>
void Vector<T>::axpyPair(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                         const Vector<T>& y) {
    axpy(alpha, x);
    other.axpy(beta, y);
}

template <class T>
void Vector<T>::axpyAypx(T alpha, const Vector<T>& x, T beta, const Vector<T>& y) {
    axpy(alpha, x);
    aypx(beta, y);
}

template <class T>
void Vector<T>::dotPair(const Vector<T>& x, const Vector<T>& other, T& xDot, T& otherDot) const {
    xDot = dot(x);
    otherDot = other.dot(x);
}

template <class T>
T Vector<T>::axpyDot(T alpha, const Vector<T>& x, const Vector<T>& y) {
    axpy(alpha, x);
    return dot(y);
}

template <class T>
Real<T> Vector<T>::axpyNrm2(T alpha, const Vector<T>& x) {
    axpy(alpha, x);
    return nrm2();
}

template <class T>
void Vector<T>::axpyMany(int k, const T* alpha, const Vector<T>* const* x) {
    for (int i = 0; i < k; ++i) axpy(alpha[i], *x[i]);
}

template <class T>
Real<T> Vector<T>::orthogonalize(int k, const Vector<T>* const* basis, T* h) {
    for (int i = 0; i < k; ++i) h[i + 1] = axpyDot(-h[i], *basis[i], *basis[i + 1]);
    return axpyNrm2(-h[k], *basis[k]);
}

template <class T>
Real<T> Vector<T>::orthonormalize(int k, const Vector<T>* const* basis, T* h) {
    const Real<T> norm = orthogonalize(k, basis, h);
    scale(T(Real<T>(1) / norm));
    return norm;
}

template <class T>
Real<T> Vector<T>::axpyPairNrm2(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                                const Vector<T>& y) {
    axpyPair(alpha, x, other, beta, y);
    return other.nrm2();
}

template <class T>
Real<T> Vector<T>::axpyPairNrm2Dot(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                                   const Vector<T>& y, const Vector<T>& w, T& otherDot) {
    const Real<T> norm = axpyPairNrm2(alpha, x, other, beta, y);
    otherDot = other.dot(w);
    return norm;
}

#define PLIX_INSTANTIATE_VECTOR(T) template class Vector<T>;
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_VECTOR)
#undef PLIX_INSTANTIATE_VECTOR

}  // namespace Iterative
