#pragma once
// Square CSR matrices in host memory, with the host builders of the
// preconditioner operators.
#include <memory>
#include <string>
#include <vector>

#include "core/Complex.h"
#include "host/BlockReach.h"
#include "model/Enums.h"
#include "model/Matrix.h"
#include "model/Vector.h"
#include "plix_sparse.h"

namespace SparseKit {
struct TriangularSchedule;
template <class T>
struct LevelOrderedTriangle;
}  // namespace SparseKit

namespace Iterative {

template <class T>
class HostCsrMatrix : public CsrMatrix<T> {
public:
    using MatrixPtr = typename Matrix<T>::MatrixPtr;

    Location location() const override { return Location::host; }
    std::string name() const override { return "host csr matrix"; }

    void multiply(Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y) const override;
    T multiplyDot(Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y,
                  const Vector<T>& w) const override;
    T multiplyThenDot(const Vector<T>& x, Vector<T>& y, const Matrix<T>& P, Vector<T>& z,
                      const Vector<T>& w) const override;
    void multiplyDotPair(const Vector<T>& x, Vector<T>& y, const Vector<T>& u, T& yy,
                         T& yu) const override;
    T aypxMultiplyDot(T beta, const Vector<T>& z, Vector<T>& p, Vector<T>& q,
                      const Vector<T>& w) const override;
    Real<T> axpyPairNrm2MultiplyDot(Vector<T>& x, T alpha, const Vector<T>& p, Vector<T>& r, T beta,
                                    const Vector<T>& q, Vector<T>& z, T& rz) const override;
    // The triangle and diagonal kind come from matdescra; fill and diag are not consulted.
    void triangularSolve(FillMode fill, Operation op, DiagonalType diag, const Vector<T>& x,
                         Vector<T>& y) const override;
    MatrixPtr jacobiPreconditioner() const override;
    MatrixPtr blockJacobiPreconditioner(const int& blockSize) const override;
    MatrixPtr ilu0Preconditioner() const override;
    MatrixPtr ainvPreconditioner(const plixSparseAinvOptions& options) const override;
    MatrixPtr factorizedAinvPreconditioner(const plixSparseFainvOptions& options) const override;
    // Shares this matrix's arrays; this matrix must outlive the view. The
    // view's pattern and values are fixed from here on: its solves may read a
    // copy of the triangle made now.
    MatrixPtr view(FillMode fill, DiagonalType diag) const override;
    MatrixPtr transpose(bool conjugate) const override;

    IndexBase indexBase() const override;

    // Four characters: type, fill, diagonal, base ('C' or 'F').
    virtual char* matdescra() = 0;
    virtual const char* matdescra() const = 0;

    // Copies target.nnz() values and column indices and target.rows() + 1
    // offsets; the target's descriptor is left alone.
    void copyTo(CsrMatrix<T>& target) const;

    // Level schedule of a triangular view, built with the view (null otherwise).
    const SparseKit::TriangularSchedule* triangularSchedule() const { return schedule_.get(); }
    // Its ordered copy of the triangle (null but for a view).
    const SparseKit::LevelOrderedTriangle<T>* orderedTriangle() const { return ordered_.get(); }

private:
    // Its product reads only the values: the Jacobi operator, not viewed as a triangle.
    bool productIsDiagonal() const;

    std::shared_ptr<const SparseKit::TriangularSchedule> schedule_;
    // Schedule of this matrix's lower triangle, kept from its factorization
    // for its lower views (null otherwise).
    std::shared_ptr<const SparseKit::TriangularSchedule> lowerSchedule_;
    // The triangle's entries in the schedule's order, where its levels are wide.
    std::shared_ptr<const SparseKit::LevelOrderedTriangle<T>> ordered_;
    // Built as the Jacobi operator: entry i of the arrays is (i, i).
    bool diagonalOnly_ = false;
    // The blocks of rows each block's product reads, found by the first
    // product that waits only for them (the pattern is fixed once loaded).
    mutable SparseKit::BlockReach reach_;
};

template <class T>
class HostCsrMatrixRef : public HostCsrMatrix<T> {
public:
    HostCsrMatrixRef(int rows, int cols, int nnz, T* values, int* rowPtr, int* colInd,
                     IndexBase base);
    // Read-only caller arrays; the library never writes through them.
    HostCsrMatrixRef(int rows, int cols, int nnz, const T* values, const int* rowPtr,
                     const int* colInd, IndexBase base);

    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    int nnz() const override { return nnz_; }
    T* values() override { return values_; }
    int* rowPtr() override { return rowPtr_; }
    int* colInd() override { return colInd_; }
    const T* values() const override { return values_; }
    const int* rowPtr() const override { return rowPtr_; }
    const int* colInd() const override { return colInd_; }
    char* matdescra() override { return matdescra_; }
    const char* matdescra() const override { return matdescra_; }

private:
    int rows_;
    int cols_;
    int nnz_;
    T* values_;
    int* rowPtr_;
    int* colInd_;
    char matdescra_[4];
};

// Owns zero-filled arrays: nnz values, rows + 1 offsets, nnz column indices.
template <class T>
class HostCsrMatrixAlloc : public HostCsrMatrix<T> {
public:
    // Throws std::bad_alloc when an array cannot be addressed or allocated.
    HostCsrMatrixAlloc(int rows, int cols, int nnz, IndexBase base);
    ~HostCsrMatrixAlloc() override;
    HostCsrMatrixAlloc(const HostCsrMatrixAlloc&) = delete;
    HostCsrMatrixAlloc& operator=(const HostCsrMatrixAlloc&) = delete;

    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    int nnz() const override { return nnz_; }
    T* values() override { return values_; }
    int* rowPtr() override { return rowPtr_; }
    int* colInd() override { return colInd_; }
    const T* values() const override { return values_; }
    const int* rowPtr() const override { return rowPtr_; }
    const int* colInd() const override { return colInd_; }
    char* matdescra() override { return matdescra_; }
    const char* matdescra() const override { return matdescra_; }

private:
    int rows_;
    int cols_;
    int nnz_;
    T* values_ = nullptr;
    int* rowPtr_ = nullptr;
    int* colInd_ = nullptr;
    char matdescra_[4];
};

// Arrays held by shared pointers (the approximate-inverse results).
template <class T>
class HostCsrMatrixSharedRef : public HostCsrMatrix<T> {
public:
    using IntArray = std::shared_ptr<std::vector<int>>;
    using ValueArray = std::shared_ptr<std::vector<T>>;

    HostCsrMatrixSharedRef(int rows, int cols, int nnz, ValueArray values, IntArray rowPtr,
                           IntArray colInd, IndexBase base);
    // Shares the pattern; the values are a new array of nnz zeros.
    HostCsrMatrixSharedRef(int rows, int cols, int nnz, IntArray rowPtr, IntArray colInd,
                           IndexBase base);
    ~HostCsrMatrixSharedRef() override;

    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    int nnz() const override { return nnz_; }
    // The accessors throw std::out_of_range for an empty array.
    T* values() override;
    int* rowPtr() override;
    int* colInd() override;
    const T* values() const override;
    const int* rowPtr() const override;
    const int* colInd() const override;
    char* matdescra() override { return matdescra_; }
    const char* matdescra() const override { return matdescra_; }

private:
    int rows_;
    int cols_;
    int nnz_;
    ValueArray values_;
    IntArray rowPtr_;
    IntArray colInd_;
    char matdescra_[4];
};

// CSR of A to CSR of A^T (the CSC arrays of A) in the same index base (0 or 1).
// A null outValues converts the pattern only. conjugate negates the imaginary
// parts of the output (complex types; ignored for real types).
// Throws std::runtime_error("transpose error") on malformed input.
#define PLIX_DECLARE_TRANSPOSE_CSR(T)                                                  \
    void transposeCsr(int n, int nnz, int base, const T* values, const int* rowPtr,    \
                      const int* colInd, T* outValues, int* outRowPtr, int* outColInd, \
                      bool conjugate = false);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DECLARE_TRANSPOSE_CSR)
#undef PLIX_DECLARE_TRANSPOSE_CSR

}  // namespace Iterative
