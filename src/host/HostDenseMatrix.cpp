#include "host/HostDenseMatrix.h"

#include <climits>
#include <new>

#include "host/Mkl.h"

namespace Iterative {

template <class T>
void HostDenseMatrix<T>::multiply(Operation op, T alpha, const Vector<T>& x, T beta,
                                  Vector<T>& y) const {
    Mkl::gemv(toMkl(op), this->rows(), this->cols(), alpha, data(), leadingDimension(), hostData(x),
              x.increment(), beta, hostData(y), y.increment());
}

template <class T>
void HostDenseMatrix<T>::triangularSolve(FillMode fill, Operation op, DiagonalType diag,
                                         const Vector<T>& x, Vector<T>& y) const {
    y.copy(x);
    Mkl::trsv(toMkl(fill), toMkl(op), toMkl(diag), y.size(), data(), leadingDimension(),
              hostData(y), y.increment());
}

template <class T>
HostDenseMatrixAlloc<T>::HostDenseMatrixAlloc(int rows, int cols, IndexBase base) {
    const long long count = static_cast<long long>(rows) * cols;
    if (rows < 0 || cols < 0 || count > INT_MAX) throw std::bad_alloc();
    impl_ = std::make_shared<Impl>(
        Impl{rows, cols, base, std::vector<T>(static_cast<std::size_t>(count))});
}

#define PLIX_INSTANTIATE_HOST_DENSE(T)      \
    template class HostDenseMatrix<T>;      \
    template class HostDenseMatrixAlloc<T>; \
    template class HostDenseMatrixRef<T>;
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_HOST_DENSE)
#undef PLIX_INSTANTIATE_HOST_DENSE

}  // namespace Iterative
