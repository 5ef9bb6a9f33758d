#include "host/HostCsrMatrix.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <stdexcept>

#include "core/Exceptions.h"
#include "core/ParallelFor.h"
#include "host/HostVector.h"
#include "host/Mkl.h"
#include "host/SparseKit.h"
#include "host/Builders.h"

namespace Iterative {
namespace {

// Power of A whose pattern the approximate inverses use.
int patternPowerOf(int pattern) {
    switch (pattern) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        default: return 1;
    }
}

template <class T>
void conjugateValues(T*, int) {}
template <class R>
void conjugateValues(plix::Complex<R>* values, int nnz) {
    for (int i = 0; i < nnz; ++i) values[i] = std::conj(values[i]);
}

template <class A>
auto* firstElement(const std::shared_ptr<A>& array) {
    if (!array || array->empty()) throw std::out_of_range("vector::_M_range_check");
    return array->data();
}

// Whether every vector is host memory of n elements one apart, as a fused
// pass needs.
template <class T>
bool contiguousHost(int n, std::initializer_list<const Vector<T>*> vectors) {
    for (const Vector<T>* v : vectors)
        if (v->location() != Location::host || v->increment() != 1 || v->size() != n) return false;
    return true;
}

}  // namespace

#define PLIX_DEFINE_TRANSPOSE_CSR(T)                                                         \
    void transposeCsr(int n, int nnz, int base, const T* values, const int* rowPtr,          \
                      const int* colInd, T* outValues, int* outRowPtr, int* outColInd,       \
                      bool conjugate) {                                                      \
        const int job[6] = {0, base, base, 0, 0, outValues ? 1 : 0};                         \
        int info = 0;                                                                        \
        SparseKit::csrcsc(job, n, const_cast<T*>(values), const_cast<int*>(colInd),          \
                          const_cast<int*>(rowPtr), outValues, outColInd, outRowPtr, &info); \
        if (info != 0) throw std::runtime_error("transpose error");                          \
        if (conjugate && outValues && nnz > 0) conjugateValues(outValues, nnz);              \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_TRANSPOSE_CSR)
#undef PLIX_DEFINE_TRANSPOSE_CSR

template <class T>
bool HostCsrMatrix<T>::productIsDiagonal() const {
    const char type = matdescra()[0];
    return diagonalOnly_ && type != 'T' && type != 't';
}

template <class T>
void HostCsrMatrix<T>::multiply(Operation op, T alpha, const Vector<T>& x, T beta,
                                Vector<T>& y) const {
    if (op == Operation::nonTranspose && productIsDiagonal()) {
        // The row offsets and column indices of a diagonal need not be read.
        SparseKit::diagmv(this->rows(), alpha, this->values(), hostData(x), beta, hostData(y));
        return;
    }
    Mkl::csrmv(toMkl(op), this->rows(), this->cols(), alpha, matdescra(), this->values(),
               this->rowPtr(), this->colInd(), hostData(x), beta, hostData(y));
}

template <class T>
T HostCsrMatrix<T>::multiplyDot(Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y,
                                const Vector<T>& w) const {
    const int m = this->rows();
    if (op != Operation::nonTranspose || !contiguousHost<T>(m, {&y, &w}) ||
        !contiguousHost<T>(this->cols(), {&x}) || &w == &y || &x == &y) {
        return Matrix<T>::multiplyDot(op, alpha, x, beta, y, w);
    }
    if (productIsDiagonal()) {
        return SparseKit::diagmvDot(m, alpha, this->values(), hostData(x), beta, hostData(y),
                                    hostData(w));
    }
    return SparseKit::csrmvDot(m, alpha, matdescra(), this->values(), this->colInd(),
                               this->rowPtr(), this->rowPtr() + 1, hostData(x), beta, hostData(y),
                               hostData(w));
}

template <class T>
void HostCsrMatrix<T>::multiplyDotPair(const Vector<T>& x, Vector<T>& y, const Vector<T>& u, T& yy,
                                       T& yu) const {
    const int m = this->rows();
    if (productIsDiagonal() || !contiguousHost<T>(m, {&y, &u}) ||
        !contiguousHost<T>(this->cols(), {&x}) || &y == &x || &y == &u) {
        Matrix<T>::multiplyDotPair(x, y, u, yy, yu);
        return;
    }
    SparseKit::csrmvDotPair(m, matdescra(), this->values(), this->colInd(), this->rowPtr(),
                            this->rowPtr() + 1, hostData(x), hostData(y), hostData(u), yy, yu);
}

template <class T>
T HostCsrMatrix<T>::aypxMultiplyDot(T beta, const Vector<T>& z, Vector<T>& p, Vector<T>& q,
                                    const Vector<T>& w) const {
    const int m = this->rows();
    const bool contiguous =
        !productIsDiagonal() && this->cols() == m && contiguousHost<T>(m, {&z, &p, &q, &w});
    // The pass writes p and q.
    const bool distinct = &p != &z && &q != &z && &q != &p && &q != &w;
    if (!contiguous || !distinct) return Matrix<T>::aypxMultiplyDot(beta, z, p, q, w);
    if (reach_.blocks == 0)
        SparseKit::findBlockReach(m, matdescra(), this->colInd(), this->rowPtr(),
                                  this->rowPtr() + 1, reach_);
    return SparseKit::aypxCsrmvDot(m, beta, hostData(z), hostData(p), matdescra(), this->values(),
                                   this->colInd(), this->rowPtr(), this->rowPtr() + 1, hostData(q),
                                   hostData(w), reach_);
}

template <class T>
T HostCsrMatrix<T>::multiplyThenDot(const Vector<T>& x, Vector<T>& y, const Matrix<T>& P,
                                    Vector<T>& z, const Vector<T>& w) const {
    const int m = this->rows();
    const auto* diagonal = dynamic_cast<const HostCsrMatrix<T>*>(&P);
    const bool contiguous = diagonal && diagonal->productIsDiagonal() && diagonal->rows() == m &&
                            this->cols() == m && contiguousHost<T>(m, {&x, &y, &z, &w});
    // The pass writes y and z, and reads y back.
    const bool distinct = &y != &x && &y != &z && &y != &w && &z != &x && &z != &w;
    if (!contiguous || !distinct) return Matrix<T>::multiplyThenDot(x, y, P, z, w);
    return SparseKit::csrmvDiagDot(m, matdescra(), this->values(), this->colInd(), this->rowPtr(),
                                   this->rowPtr() + 1, hostData(x), hostData(y), diagonal->values(),
                                   hostData(z), hostData(w));
}

template <class T>
Real<T> HostCsrMatrix<T>::axpyPairNrm2MultiplyDot(Vector<T>& x, T alpha, const Vector<T>& p,
                                                  Vector<T>& r, T beta, const Vector<T>& q,
                                                  Vector<T>& z, T& rz) const {
    const int m = this->rows();
    const bool contiguous = productIsDiagonal() && contiguousHost<T>(m, {&x, &p, &r, &q, &z});
    // The pass writes x, r and z: none may be another operand.
    const bool distinct = &x != &p && &x != &r && &x != &q && &x != &z && &r != &p && &r != &q &&
                          &r != &z && &z != &p && &z != &q;
    if (!contiguous || !distinct)
        return Matrix<T>::axpyPairNrm2MultiplyDot(x, alpha, p, r, beta, q, z, rz);
    return SparseKit::axpyPairNrm2DiagDot(m, alpha, hostData(p), hostData(x), beta, hostData(q),
                                          hostData(r), this->values(), hostData(z), rz);
}

template <class T>
void HostCsrMatrix<T>::triangularSolve(FillMode, Operation op, DiagonalType, const Vector<T>& x,
                                       Vector<T>& y) const {
    Mkl::csrsv(toMkl(op), this->rows(), T(1), matdescra(), this->values(), this->rowPtr(),
               this->colInd(), schedule_.get(), ordered_.get(), hostData(x), hostData(y));
}

template <class T>
typename HostCsrMatrix<T>::MatrixPtr HostCsrMatrix<T>::jacobiPreconditioner() const {
    // One entry per row.
    auto j = std::make_shared<HostCsrMatrixAlloc<T>>(this->rows(), this->cols(), this->rows(),
                                                     indexBase());
    generateJacobiCsr(this->rows(), this->cols(), this->nnz(), indexBase().value(), this->values(),
                      this->rowPtr(), this->colInd(), j->values(), j->rowPtr(), j->colInd());
    const int base = indexBase().value();
    const int* rowPtr = j->rowPtr();
    const int* colInd = j->colInd();
    bool diagonal = j->rows() == j->cols() && j->nnz() == j->rows();
    for (int i = 0; diagonal && i < j->rows(); ++i)
        diagonal = rowPtr[i] == base + i && colInd[i] == base + i;
    static_cast<HostCsrMatrix<T>&>(*j).diagonalOnly_ =
        diagonal && rowPtr[j->rows()] == base + j->rows();
    return j;
}

template <class T>
typename HostCsrMatrix<T>::MatrixPtr HostCsrMatrix<T>::blockJacobiPreconditioner(
    const int& blockSize) const {
    if (blockSize < 1) throwArgumentError("precondOpts.blockSize > 0");
    const int count = blockJacobiEntryCount(this->rows(), blockSize);
    auto j =
        std::make_shared<HostCsrMatrixAlloc<T>>(this->rows(), this->cols(), count, indexBase());
    generateBlockJacobiCsr(blockSize, this->rows(), this->cols(), this->nnz(), indexBase().value(),
                           this->values(), this->rowPtr(), this->colInd(), j->values(), j->rowPtr(),
                           j->colInd());
    return j;
}

template <class T>
typename HostCsrMatrix<T>::MatrixPtr HostCsrMatrix<T>::ilu0Preconditioner() const {
    auto f = std::make_shared<HostCsrMatrixAlloc<T>>(this->rows(), this->cols(), this->nnz(),
                                                     indexBase());
    copyTo(*f);
    // The rows a row of the factorization reads are those its lower solve
    // reads: one schedule serves both.
    const char lower[4] = {'T', 'L', 'U', matdescra()[3]};
    auto schedule = std::make_shared<SparseKit::TriangularSchedule>(
        SparseKit::scheduleTriangle(f->rows(), lower, f->colInd(), f->rowPtr(), f->rowPtr() + 1));
    factorIlu0(f->rows(), f->cols(), f->nnz(), indexBase().value(), f->values(), f->rowPtr(),
               f->colInd(), schedule.get());
    // The solves keep their own record of which way is faster.
    schedule->timing = plix::FasterWay();
    static_cast<HostCsrMatrix<T>&>(*f).lowerSchedule_ = std::move(schedule);
    return f;
}

// An approximate inverse without entries (no unknowns, an empty pattern, or
// every entry dropped): the zero operator, whose arrays are safe to read.
namespace {
template <class T>
std::shared_ptr<HostCsrMatrixAlloc<T>> zeroOperator(int rows, int cols, IndexBase base) {
    return std::make_shared<HostCsrMatrixAlloc<T>>(rows, cols, 0, base);
}
}  // namespace

template <class T>
typename HostCsrMatrix<T>::MatrixPtr HostCsrMatrix<T>::ainvPreconditioner(
    const plixSparseAinvOptions& options) const {
    const int power = patternPowerOf(options.pattern);
    if (indexBase() == IndexBase::one) throwNotImplemented("spai preconditioning");
    const IndexBase base = indexBase();
    CsrPattern pattern =
        patternPower(power, this->cols(), this->nnz(), this->rowPtr(), this->colInd());
    if (pattern.rowPtr->back() == 0) return zeroOperator<T>(this->rows(), this->cols(), base);
    auto m = std::make_shared<HostCsrMatrixSharedRef<T>>(
        this->rows(), this->cols(), pattern.rowPtr->back(), pattern.rowPtr, pattern.colInd, base);
    generateSpai(this->rows(), this->cols(), this->nnz(), base.value(), this->values(),
                 this->rowPtr(), this->colInd(), m->values(), m->rowPtr(), m->colInd());
    if (!(options.dropTolerance > 0)) return m;
    CsrArrays<T> kept = dropSmallEntries(options.dropTolerance, this->cols(), this->nnz(),
                                         base.value(), m->values(), m->rowPtr(), m->colInd());
    if (kept.rowPtr->back() == 0) return zeroOperator<T>(this->rows(), this->cols(), base);
    return std::make_shared<HostCsrMatrixSharedRef<T>>(this->rows(), this->cols(),
                                                       kept.rowPtr->back(), kept.values,
                                                       kept.rowPtr, kept.colInd, base);
}

template <class T>
typename HostCsrMatrix<T>::MatrixPtr HostCsrMatrix<T>::factorizedAinvPreconditioner(
    const plixSparseFainvOptions& options) const {
    const int power = patternPowerOf(options.pattern);
    if (indexBase() == IndexBase::one) throwNotImplemented("factorized spai preconditioning");
    const IndexBase base = indexBase();
    CsrPattern pattern =
        upperPatternPower(power, this->cols(), this->nnz(), this->rowPtr(), this->colInd());
    if (pattern.rowPtr->back() == 0) return zeroOperator<T>(this->rows(), this->cols(), base);
    auto g = std::make_shared<HostCsrMatrixSharedRef<T>>(
        this->rows(), this->cols(), pattern.rowPtr->back(), pattern.rowPtr, pattern.colInd, base);
    generateFactorizedSpai(this->cols(), this->nnz(), base.value(), this->values(), this->rowPtr(),
                           this->colInd(), g->values(), g->rowPtr(), g->colInd());
    if (!(options.dropTolerance > 0)) return g;
    CsrArrays<T> kept = dropSmallEntries(options.dropTolerance, this->cols(), this->nnz(),
                                         base.value(), g->values(), g->rowPtr(), g->colInd());
    if (kept.rowPtr->back() == 0) return zeroOperator<T>(this->rows(), this->cols(), base);
    return std::make_shared<HostCsrMatrixSharedRef<T>>(this->rows(), this->cols(),
                                                       kept.rowPtr->back(), kept.values,
                                                       kept.rowPtr, kept.colInd, base);
}

template <class T>
typename HostCsrMatrix<T>::MatrixPtr HostCsrMatrix<T>::view(FillMode fill,
                                                            DiagonalType diag) const {
    auto v = std::make_shared<HostCsrMatrixRef<T>>(this->rows(), this->cols(), this->nnz(),
                                                   this->values(), this->rowPtr(), this->colInd(),
                                                   indexBase());
    v->matdescra()[0] = toMkl(MatrixType(MatrixType::triangular));
    v->matdescra()[1] = toMkl(fill);
    v->matdescra()[2] = toMkl(diag);
    // The views are solved every iteration; their entries are fixed from here on.
    HostCsrMatrix<T>& view = *v;
    const bool lower = fill == FillMode(FillMode::lower);
    if (lower && lowerSchedule_ && lowerSchedule_->rows == this->rows())
        view.schedule_ = lowerSchedule_;
    else
        view.schedule_ =
            std::make_shared<const SparseKit::TriangularSchedule>(SparseKit::scheduleTriangle(
                this->rows(), v->matdescra(), this->colInd(), this->rowPtr(), this->rowPtr() + 1));
    // Every solve reads a copy of the triangle in the order its threads solve.
    view.ordered_ = std::make_shared<const SparseKit::LevelOrderedTriangle<T>>(
        SparseKit::orderTriangle(*view.schedule_, v->matdescra(), this->values(), this->colInd(),
                                 this->rowPtr(), this->rowPtr() + 1));
    return v;
}

template <class T>
typename HostCsrMatrix<T>::MatrixPtr HostCsrMatrix<T>::transpose(bool conjugate) const {
    auto t = std::make_shared<HostCsrMatrixAlloc<T>>(this->rows(), this->cols(), this->nnz(),
                                                     indexBase());
    transposeCsr(this->cols(), this->nnz(), indexBase().value(), this->values(), this->rowPtr(),
                 this->colInd(), t->values(), t->rowPtr(), t->colInd(), conjugate);
    return t;
}

template <class T>
IndexBase HostCsrMatrix<T>::indexBase() const {
    return fromMkl<IndexBase>(matdescra()[3]);
}

template <class T>
void HostCsrMatrix<T>::copyTo(CsrMatrix<T>& target) const {
    const int nnz = target.nnz();
    if (nnz > 0) {
        const T* values = this->values();
        const int* colInd = this->colInd();
        T* outValues = target.values();
        int* outColInd = target.colInd();
        plix::parallelForSimd(nnz, nnz >= 65536, [&](int i) {
            outValues[i] = values[i];
            outColInd[i] = colInd[i];
        });
    }
    if (target.rows() >= 0) std::copy_n(this->rowPtr(), target.rows() + 1, target.rowPtr());
}

template <class T>
HostCsrMatrixRef<T>::HostCsrMatrixRef(int rows, int cols, int nnz, T* values, int* rowPtr,
                                      int* colInd, IndexBase base)
    : rows_(rows), cols_(cols), nnz_(nnz), values_(values), rowPtr_(rowPtr), colInd_(colInd) {
    makeMatdescra(matdescra_, base);
}

template <class T>
HostCsrMatrixRef<T>::HostCsrMatrixRef(int rows, int cols, int nnz, const T* values,
                                      const int* rowPtr, const int* colInd, IndexBase base)
    : HostCsrMatrixRef(rows, cols, nnz, const_cast<T*>(values), const_cast<int*>(rowPtr),
                       const_cast<int*>(colInd), base) {}

template <class T>
HostCsrMatrixAlloc<T>::HostCsrMatrixAlloc(int rows, int cols, int nnz, IndexBase base)
    : rows_(rows), cols_(cols), nnz_(nnz) {
    if (rows < 0 || nnz < 0) throw std::bad_alloc();
    try {
        values_ = allocateZeroed<T>(nnz);
        rowPtr_ = allocateZeroed<int>(static_cast<long long>(rows) + 1);
        colInd_ = allocateZeroed<int>(nnz);
    } catch (...) {
        releaseZeroed(values_);
        releaseZeroed(rowPtr_);
        throw;
    }
    makeMatdescra(matdescra_, base);
}

template <class T>
HostCsrMatrixAlloc<T>::~HostCsrMatrixAlloc() {
    releaseZeroed(values_);
    releaseZeroed(rowPtr_);
    releaseZeroed(colInd_);
}

template <class T>
HostCsrMatrixSharedRef<T>::HostCsrMatrixSharedRef(int rows, int cols, int nnz, ValueArray values,
                                                  IntArray rowPtr, IntArray colInd, IndexBase base)
    : rows_(rows),
      cols_(cols),
      nnz_(nnz),
      values_(std::move(values)),
      rowPtr_(std::move(rowPtr)),
      colInd_(std::move(colInd)) {
    makeMatdescra(matdescra_, base);
}

template <class T>
HostCsrMatrixSharedRef<T>::HostCsrMatrixSharedRef(int rows, int cols, int nnz, IntArray rowPtr,
                                                  IntArray colInd, IndexBase base)
    : rows_(rows), cols_(cols), nnz_(nnz), rowPtr_(std::move(rowPtr)), colInd_(std::move(colInd)) {
    if (nnz < 0) throw std::bad_alloc();
    values_ = std::make_shared<std::vector<T>>(static_cast<std::size_t>(nnz));
    makeMatdescra(matdescra_, base);
}

template <class T>
HostCsrMatrixSharedRef<T>::~HostCsrMatrixSharedRef() {
    colInd_.reset();
    rowPtr_.reset();
    values_.reset();
}

template <class T>
T* HostCsrMatrixSharedRef<T>::values() {
    return firstElement(values_);
}
template <class T>
int* HostCsrMatrixSharedRef<T>::rowPtr() {
    return firstElement(rowPtr_);
}
template <class T>
int* HostCsrMatrixSharedRef<T>::colInd() {
    return firstElement(colInd_);
}
template <class T>
const T* HostCsrMatrixSharedRef<T>::values() const {
    return firstElement(values_);
}
template <class T>
const int* HostCsrMatrixSharedRef<T>::rowPtr() const {
    return firstElement(rowPtr_);
}
template <class T>
const int* HostCsrMatrixSharedRef<T>::colInd() const {
    return firstElement(colInd_);
}

#define PLIX_INSTANTIATE_HOST_CSR(T)      \
    template class HostCsrMatrix<T>;      \
    template class HostCsrMatrixRef<T>;   \
    template class HostCsrMatrixAlloc<T>; \
    template class HostCsrMatrixSharedRef<T>;
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_HOST_CSR)
#undef PLIX_INSTANTIATE_HOST_CSR

}  // namespace Iterative
