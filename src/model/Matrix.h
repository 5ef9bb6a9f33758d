#pragma once
// Matrix interfaces. Optional operations throw "feature not implemented"
// unless a matrix kind overrides them.
#include <memory>
#include <string>

#include "core/Complex.h"
#include "core/DataFormat.h"
#include "model/Enums.h"
#include "model/Vector.h"
#include "plix_sparse.h"

namespace Iterative {

template <class T>
class Matrix {
public:
    using MatrixPtr = std::shared_ptr<Matrix<T>>;

    virtual ~Matrix() = default;
    virtual int rows() const = 0;
    virtual int cols() const = 0;
    virtual Location location() const = 0;
    virtual std::string name() const = 0;

    // y := alpha op(A) x + beta y
    virtual void multiply(Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y) const;
    // multiply, then y.dot(w): one pass where the matrix kind can, with the
    // same y and sum (w is not y)
    virtual T multiplyDot(Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y,
                          const Vector<T>& w) const;
    // y := A x, then y.dotPair(y, u, yy, yu) (yy := y.dot(y), yu := u.dot(y)):
    // one pass where the matrix kind can, with the same results (y is
    // neither x nor u)
    virtual void multiplyDotPair(const Vector<T>& x, Vector<T>& y, const Vector<T>& u, T& yy,
                                 T& yu) const;
    // p := beta p + z (p.aypx(beta, z)), then q := A p and q.dot(w)
    // (multiplyDot with alpha 1, beta 0): one pass where the matrix kind can,
    // with the same results (q is neither p, z nor w)
    virtual T aypxMultiplyDot(T beta, const Vector<T>& z, Vector<T>& p, Vector<T>& q,
                              const Vector<T>& w) const;
    // x := x + alpha p and r := r + beta q, returning ||r|| (x.axpyPairNrm2);
    // then z := A r and rz := z.dot(r) (multiplyDot with alpha 1, beta 0,
    // w = r): one pass where the matrix kind can, with the same results
    virtual Real<T> axpyPairNrm2MultiplyDot(Vector<T>& x, T alpha, const Vector<T>& p, Vector<T>& r,
                                            T beta, const Vector<T>& q, Vector<T>& z, T& rz) const;
    // y := A x, then z := P y and zw := z.dot(w) (P.multiplyDot with alpha 1,
    // beta 0): one pass where the two matrix kinds can, with the same results
    virtual T multiplyThenDot(const Vector<T>& x, Vector<T>& y, const Matrix<T>& P, Vector<T>& z,
                              const Vector<T>& w) const;
    // y := op(T)^-1 x for the triangle this matrix stands for
    virtual void triangularSolve(FillMode fill, Operation op, DiagonalType diag, const Vector<T>& x,
                                 Vector<T>& y) const;
    virtual MatrixPtr jacobiPreconditioner() const;
    virtual MatrixPtr blockJacobiPreconditioner(const int& blockSize) const;
    virtual MatrixPtr ilu0Preconditioner() const;
    virtual MatrixPtr ainvPreconditioner(const plixSparseAinvOptions& options) const;
    virtual MatrixPtr factorizedAinvPreconditioner(const plixSparseFainvOptions& options) const;
    virtual MatrixPtr view(FillMode fill, DiagonalType diag) const;
    virtual MatrixPtr transpose(bool conjugate) const;
    virtual void formatCheck() const;
};

template <class T>
class CsrMatrix : public Matrix<T> {
public:
    virtual int nnz() const = 0;
    virtual IndexBase indexBase() const = 0;
    virtual T* values() = 0;
    virtual int* rowPtr() = 0;
    virtual int* colInd() = 0;
    virtual const T* values() const = 0;
    virtual const int* rowPtr() const = 0;
    virtual const int* colInd() const = 0;
};

// The caller's multiply callback seen as a matrix.
template <class T>
class MatrixFree : public Matrix<T> {
public:
    MatrixFree(Location location, int rows, int cols, MatrixFreeCallback<T> callback,
               void* userData)
        : location_(location), rows_(rows), cols_(cols), callback_(callback), userData_(userData) {}
    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    Location location() const override { return location_; }
    std::string name() const override { return "matrix free"; }
    void multiply(Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y) const override;

private:
    Location location_;
    int rows_;
    int cols_;
    MatrixFreeCallback<T> callback_;
    void* userData_;
};

}  // namespace Iterative
