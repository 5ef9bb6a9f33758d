#include "model/Matrix.h"

#include "core/Exceptions.h"

namespace Iterative {

template <class T>
void Matrix<T>::multiply(Operation, T, const Vector<T>&, T, Vector<T>&) const {
    throwNotImplemented("matrix vector multiply");
}

template <class T>
T Matrix<T>::multiplyDot(Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y,
                         const Vector<T>& w) const {
    multiply(op, alpha, x, beta, y);
    return y.dot(w);
}

template <class T>
void Matrix<T>::multiplyDotPair(const Vector<T>& x, Vector<T>& y, const Vector<T>& u, T& yy,
                                T& yu) const {
    multiply(Operation::nonTranspose, T(1), x, T(0), y);
    y.dotPair(y, u, yy, yu);
}

template <class T>
T Matrix<T>::aypxMultiplyDot(T beta, const Vector<T>& z, Vector<T>& p, Vector<T>& q,
                             const Vector<T>& w) const {
    p.aypx(beta, z);
    return multiplyDot(Operation::nonTranspose, T(1), p, T(0), q, w);
}

template <class T>
Real<T> Matrix<T>::axpyPairNrm2MultiplyDot(Vector<T>& x, T alpha, const Vector<T>& p, Vector<T>& r,
                                           T beta, const Vector<T>& q, Vector<T>& z, T& rz) const {
    const Real<T> norm = x.axpyPairNrm2(alpha, p, r, beta, q);
    rz = multiplyDot(Operation::nonTranspose, T(1), r, T(0), z, r);
    return norm;
}

template <class T>
T Matrix<T>::multiplyThenDot(const Vector<T>& x, Vector<T>& y, const Matrix<T>& P, Vector<T>& z,
                             const Vector<T>& w) const {
    multiply(Operation::nonTranspose, T(1), x, T(0), y);
    return P.multiplyDot(Operation::nonTranspose, T(1), y, T(0), z, w);
}

template <class T>
void Matrix<T>::triangularSolve(FillMode, Operation, DiagonalType, const Vector<T>&,
                                Vector<T>&) const {
    throwNotImplemented("triangular matrix solver");
}

template <class T>
typename Matrix<T>::MatrixPtr Matrix<T>::jacobiPreconditioner() const {
    throwNotImplemented("jacobi preconditioner");
}

template <class T>
typename Matrix<T>::MatrixPtr Matrix<T>::blockJacobiPreconditioner(const int&) const {
    throwNotImplemented("block jacobi preconditioner");
}

template <class T>
typename Matrix<T>::MatrixPtr Matrix<T>::ilu0Preconditioner() const {
    throwNotImplemented("ilu0 preconditioner");
}

template <class T>
typename Matrix<T>::MatrixPtr Matrix<T>::ainvPreconditioner(const plixSparseAinvOptions&) const {
    throwNotImplemented("ainv preconditioner");
}

template <class T>
typename Matrix<T>::MatrixPtr Matrix<T>::factorizedAinvPreconditioner(
    const plixSparseFainvOptions&) const {
    throwNotImplemented("factorized ainv preconditioner");
}

template <class T>
typename Matrix<T>::MatrixPtr Matrix<T>::view(FillMode, DiagonalType) const {
    throwNotImplemented("matrix view");
}

template <class T>
typename Matrix<T>::MatrixPtr Matrix<T>::transpose(bool) const {
    throwNotImplemented("transpose");
}

template <class T>
void Matrix<T>::formatCheck() const {
    throwNotImplemented("format check");
}

namespace {

template <class T>
bool isExactly(const T& v, double target) {
    if constexpr (IsComplex<T>::value) return v.real() == target && v.imag() == 0;
    else return v == target;
}

}  // namespace

template <class T>
void MatrixFree<T>::multiply(Operation op, T alpha, const Vector<T>& x, T beta,
                             Vector<T>& y) const {
    if (!isExactly(alpha, 1.0)) throwNotImplemented("matrix free requires alpha = 1");
    if (!isExactly(beta, 0.0)) throwNotImplemented("matrix free requires beta = 0");
    callback_(toMkl(op), dataAt(x, location_), dataAt(y, location_), userData_);
}

#define PLIX_INSTANTIATE_MATRIX(T) \
    template class Matrix<T>;      \
    template class CsrMatrix<T>;   \
    template class MatrixFree<T>;
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_MATRIX)
#undef PLIX_INSTANTIATE_MATRIX

}  // namespace Iterative
