#pragma once
// Small column-major dense matrices in host memory (solver coefficient tables).
#include <memory>
#include <string>
#include <vector>

#include "core/Complex.h"
#include "model/Enums.h"
#include "model/Matrix.h"
#include "model/Vector.h"

namespace Iterative {

template <class T>
class HostDenseMatrix : public Matrix<T> {
public:
    Location location() const override { return Location::host; }
    std::string name() const override { return "host dense matrix"; }

    // y := alpha op(A) x + beta y
    void multiply(Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y) const override;
    // y := op(R)^-1 x, R the fill triangle of the leading n x n block, n = y.size()
    void triangularSolve(FillMode fill, Operation op, DiagonalType diag, const Vector<T>& x,
                         Vector<T>& y) const override;

    virtual IndexBase indexBase() const = 0;
    // Distance in elements between the starts of adjacent columns.
    virtual int leadingDimension() const = 0;
    virtual T* data() = 0;
    virtual const T* data() const = 0;

    // Element (i, j) in the matrix's index base; no range check.
    T* element(int i, int j) {
        const int b = indexBase().value();
        return data() + (i - b) + static_cast<long long>(j - b) * leadingDimension();
    }
    const T* element(int i, int j) const {
        const int b = indexBase().value();
        return data() + (i - b) + static_cast<long long>(j - b) * leadingDimension();
    }
};

// Owns rows x cols zero-filled elements, leading dimension rows.
template <class T>
class HostDenseMatrixAlloc : public HostDenseMatrix<T> {
public:
    // std::bad_alloc when rows x cols is negative, beyond the int limit or unavailable.
    HostDenseMatrixAlloc(int rows, int cols, IndexBase base);

    int rows() const override { return impl_->rows; }
    int cols() const override { return impl_->cols; }
    IndexBase indexBase() const override { return impl_->indexBase; }
    int leadingDimension() const override { return impl_->rows; }
    T* data() override { return impl_->elements.data(); }
    const T* data() const override { return impl_->elements.data(); }

    struct Impl {
        int rows;
        int cols;
        IndexBase indexBase;
        std::vector<T> elements;
    };

private:
    std::shared_ptr<Impl> impl_;
};

// Views caller storage with a given leading dimension; never frees it.
template <class T>
class HostDenseMatrixRef : public HostDenseMatrix<T> {
public:
    HostDenseMatrixRef(int rows, int cols, T* data, int leadingDimension, IndexBase base)
        : rows_(rows),
          cols_(cols),
          data_(data),
          leadingDimension_(leadingDimension),
          indexBase_(base) {}

    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    IndexBase indexBase() const override { return indexBase_; }
    int leadingDimension() const override { return leadingDimension_; }
    T* data() override { return data_; }
    const T* data() const override { return data_; }

private:
    int rows_;
    int cols_;
    T* data_;
    int leadingDimension_;
    IndexBase indexBase_;
};

}  // namespace Iterative
