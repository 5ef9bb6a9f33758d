#include "cuda/CudaCsrMatrix.h"

#include <climits>
#include <new>

#include "Algorithm.h"
#include "CudaErrors.h"
#include "Handles.h"
#include "Runtime.h"
#include "core/Exceptions.h"
#include "cuda/CsrKernels.h"
#include "host/Builders.h"
#include "cuda/BlockJacobiKernels.h"
#include "cuda/JacobiKernels.h"

namespace Iterative {

namespace {

// rows, after refusing a shape whose arrays cannot be addressed.
int checkedRows(int rows, int nnz) {
    if (rows < 0 || rows == INT_MAX || nnz < 0) throw std::bad_alloc();
    return rows;
}

cusparseHandle_t handleOf(DeviceHandles& context) { return context.cusparseHandle().handle(); }

// The cache slot of an operation: the operation cuSPARSE is given, so that
// real values keep one product and one analysis for T and C. An unknown
// operation is the internal error.
template <class T>
int slotOf(Operation op) {
    return toCusparse(op, IsComplex<T>::value);
}

template <class T>
void copyCsr(const CsrMatrix<T>& source, CsrMatrix<T>& target, cudaMemcpyKind kind) {
    const int nnz = target.nnz();
    if (nnz > 0) {
        cudalib::copyBytes(target.values(), source.values(), cudalib::byteSize(nnz, sizeof(T)),
                           kind);
        cudalib::copyBytes(target.colInd(), source.colInd(), cudalib::byteSize(nnz, sizeof(int)),
                           kind);
    }
    cudalib::copyBytes(target.rowPtr(), source.rowPtr(),
                       cudalib::byteSize(target.rows() + 1LL, sizeof(int)), kind);
}

// Two flags on the device, zero on entry, read back after a kernel.
class DeviceFlags {
public:
    DeviceFlags() : flags_(2, zeros) {}
    int* data() { return flags_.data(); }
    void read(int* found) const { cudalib::copyDeviceToHost(found, flags_.data(), 2); }

private:
    static constexpr int zeros[2] = {0, 0};
    cudalib::DeviceArray<int> flags_;
};

}  // namespace

template <class T>
CudaCsrMatrix<T>::CudaCsrMatrix(DeviceHandles& context, IndexBase base) : context_(context) {
    Cusparse::createMatrixDescriptor(descriptor_,
                                     static_cast<cusparseIndexBase_t>(toCusparse(base)));
}

template <class T>
CudaCsrMatrix<T>::~CudaCsrMatrix() {
    hostMirror_.reset();
    hybrid_.reset();
    for (auto& product : products_) product.reset();
    Cusparse::destroyMatrixDescriptor(descriptor_);
    for (int k = 2; k >= 0; --k) analyses_[k].reset();
    sparse_.reset();
}

template <class T>
IndexBase CudaCsrMatrix<T>::indexBase() const {
    return fromCusparse<IndexBase>(Cusparse::indexBaseOf(descriptor_));
}

template <class T>
const Cusparse::SparseMatrix& CudaCsrMatrix<T>::sparseMatrix() const {
    if (!sparse_)
        sparse_ = std::make_unique<Cusparse::SparseMatrix>(
            this->rows(), this->cols(), this->nnz(), this->values(), this->rowPtr(), this->colInd(),
            Cusparse::DataType<T>::value, descriptor_);
    return *sparse_;
}

template <class T>
void CudaCsrMatrix<T>::multiply(Operation op, T alpha, const Vector<T>& x, T beta,
                                Vector<T>& y) const {
    const int slot = slotOf<T>(op);
    if (this->rows() == 0) return;
    const cusparseHandle_t handle = handleOf(context_);
    if (hybrid_ && slot == 0) {
        hybrid_->multiply(handle, alpha, x.data(), beta, y.data());
        return;
    }
    const Cusparse::SparseMatrix& matrix = sparseMatrix();
    if (!products_[slot])
        products_[slot] = std::make_unique<Cusparse::Product>(
            handle, op, matrix, this->rows(), this->cols(), Cusparse::DataType<T>::value, &alpha,
            x.data(), &beta, y.data());
    products_[slot]->run(handle, op, matrix, &alpha, x.data(), &beta, y.data());
}

template <class T>
Cusparse::Analysis& CudaCsrMatrix<T>::analysis(Operation op, const T* x, T* y) const {
    const int slot = slotOf<T>(op);
    if (!analyses_[slot])
        analyses_[slot] =
            std::make_shared<Cusparse::Analysis>(handleOf(context_), op, sparseMatrix(),
                                                 this->rows(), Cusparse::DataType<T>::value, x, y);
    return *analyses_[slot];
}

template <class T>
void CudaCsrMatrix<T>::triangularSolve(FillMode, Operation op, DiagonalType, const Vector<T>& x,
                                       Vector<T>& y) const {
    slotOf<T>(op);
    if (this->rows() == 0) return;
    Cusparse::Analysis& info = analysis(op, x.data(), y.data());
    info.solve(handleOf(context_), op, sparseMatrix(), x.data(), y.data());
}

template <class T>
Cusparse::HybridMatrixHandle<T>& CudaCsrMatrix<T>::hybridMatrix() const {
    if (!hybrid_)
        hybrid_ = std::make_shared<Cusparse::HybridMatrixHandle<T>>(
            this->rows(), this->cols(), this->nnz(), this->values(), this->rowPtr(), this->colInd(),
            descriptor_);
    return *hybrid_;
}

template <class T>
HostCsrMatrix<T>& CudaCsrMatrix<T>::hostMirror() const {
    if (!hostMirror_) {
        auto mirror = std::make_shared<HostCsrMatrixAlloc<T>>(this->rows(), this->cols(),
                                                              this->nnz(), indexBase());
        copyCsrToHost(*this, *mirror);
        hostMirror_ = std::move(mirror);
    }
    return *hostMirror_;
}

template <class T>
typename CudaCsrMatrix<T>::MatrixPtr CudaCsrMatrix<T>::jacobiPreconditioner() const {
    const int n = this->rows();
    auto r = std::make_shared<CudaCsrMatrixAlloc<T>>(context_, n, n, n, indexBase());
    launchGenerateJacobiCsr(n, n, this->nnz(), indexBase().value(), this->values(), this->rowPtr(),
                            this->colInd(), r->values(), r->rowPtr(), r->colInd());
    return r;
}

template <class T>
typename CudaCsrMatrix<T>::MatrixPtr CudaCsrMatrix<T>::blockJacobiPreconditioner(
    const int& blockSize) const {
    if (blockSize < 1) throwArgumentError("precondOpts.blockSize > 0");
    const int n = this->rows();
    // Refused before anything is allocated when it exceeds the int range.
    const int entries = blockJacobiEntryCount(n, blockSize);
    auto r = std::make_shared<CudaCsrMatrixAlloc<T>>(context_, n, n, entries, indexBase());
    launchBlockJacobi(blockSize, n, n, this->nnz(), indexBase().value(), this->values(),
                      this->rowPtr(), this->colInd(), r->values(), r->rowPtr(), r->colInd());
    return r;
}

template <class T>
typename CudaCsrMatrix<T>::MatrixPtr CudaCsrMatrix<T>::ilu0Preconditioner() const {
    const int n = this->rows();
    const int nnz = this->nnz();
    const int base = indexBase().value();
    auto f = std::make_shared<CudaCsrMatrixAlloc<T>>(context_, n, n, nnz, indexBase());
    copyCsrOnDevice(*this, *f);
    if (n == 0) return f;

    // The incomplete LU needs sorted rows with their diagonals. Where that
    // fails the host factorization of a host copy decides, so that both
    // refuse the same matrices with the same texts.
    cudalib::DeviceArray<int> diagonal(n);
    int found[2] = {0, 0};
    {
        DeviceFlags flags;
        launchInspectIlu0Rows(n, base, f->rowPtr(), f->colInd(), diagonal.data(), flags.data());
        flags.read(found);
    }
    if (found[0] || found[1]) {
        HostCsrMatrixAlloc<T> host(n, n, nnz, indexBase());
        copyCsrToHost(*f, host);
        factorIlu0(n, n, nnz, base, host.values(), host.rowPtr(), host.colInd());
        copyCsrToDevice(host, *f);
        return f;
    }

    const int zeroPivot = Cusparse::factorIlu0(handleOf(context_), n, nnz, f->descriptor(),
                                               f->values(), f->rowPtr(), f->colInd());
    if (zeroPivot >= 0) {
        // A zero pivot is refused only where a later row divides by it.
        DeviceFlags flags;
        launchFindUsedZeroPivot(n, base, f->values(), f->rowPtr(), f->colInd(), diagonal.data(),
                                flags.data());
        flags.read(found);
        if (found[0]) throwPreconditionerError("input matrix has an explicit zero on the diagonal");
    }
    return f;
}

template <class T>
typename CudaCsrMatrix<T>::MatrixPtr CudaCsrMatrix<T>::ainvPreconditioner(
    const plixSparseAinvOptions& options) const {
    const MatrixPtr p = hostMirror().ainvPreconditioner(options);
    const auto& host = dynamic_cast<const CsrMatrix<T>&>(*p);
    auto r = std::make_shared<CudaCsrMatrixAlloc<T>>(context_, host.rows(), host.cols(), host.nnz(),
                                                     host.indexBase());
    copyCsrToDevice(host, *r);
    return r;
}

template <class T>
typename CudaCsrMatrix<T>::MatrixPtr CudaCsrMatrix<T>::factorizedAinvPreconditioner(
    const plixSparseFainvOptions& options) const {
    const MatrixPtr p = hostMirror().factorizedAinvPreconditioner(options);
    const auto& host = dynamic_cast<const CsrMatrix<T>&>(*p);
    auto r = std::make_shared<CudaCsrMatrixAlloc<T>>(context_, host.rows(), host.cols(), host.nnz(),
                                                     host.indexBase());
    copyCsrToDevice(host, *r);
    return r;
}

template <class T>
typename CudaCsrMatrix<T>::MatrixPtr CudaCsrMatrix<T>::view(FillMode fill,
                                                            DiagonalType diag) const {
    const int n = this->rows();
    auto v = std::make_shared<CudaCsrMatrixRef<T>>(
        context_, n, n, this->nnz(), const_cast<T*>(this->values()),
        const_cast<int*>(this->rowPtr()), const_cast<int*>(this->colInd()), indexBase());
    Cusparse::setTriangle(v->descriptor(), fill, diag);
    return v;
}

template <class T>
typename CudaCsrMatrix<T>::MatrixPtr CudaCsrMatrix<T>::transpose(bool conjugate) const {
    const int n = this->rows();
    const int nnz = this->nnz();
    const int base = indexBase().value();
    auto r = std::make_shared<CudaCsrMatrixAlloc<T>>(context_, n, n, nnz, indexBase());
    if (n == 0 || nnz == 0) {
        cudalib::checkCuda(cudalib::memsetDevice(r->rowPtr(), base, n + 1));
        return r;
    }
    Cusparse::csr2csc(handleOf(context_), n, nnz, this->values(), this->rowPtr(), this->colInd(),
                      r->values(), r->rowPtr(), r->colInd(),
                      static_cast<cusparseIndexBase_t>(base));
    if (conjugate) launchConjugateValues(r->values(), nnz);
    return r;
}

template <class T>
CudaCsrMatrixAlloc<T>::CudaCsrMatrixAlloc(DeviceHandles& context, int rows, int cols, int nnz,
                                          IndexBase base)
    : CudaCsrMatrix<T>(context, base),
      rows_(checkedRows(rows, nnz)),
      cols_(cols),
      nnz_(nnz),
      values_(nnz),
      colInd_(nnz),
      rowPtr_(rows + 1) {}

template <class T>
CudaCsrMatrixAlloc<T>::CudaCsrMatrixAlloc(DeviceHandles& context,
                                          const std::shared_ptr<HostCsrMatrix<T>>& host)
    : CudaCsrMatrix<T>(context, host->indexBase()),
      rows_(checkedRows(host->rows(), host->nnz())),
      cols_(host->cols()),
      nnz_(host->nnz()),
      values_(nnz_),
      colInd_(nnz_),
      rowPtr_(rows_ + 1) {
    this->setHostMirror(host);
    copyCsrToDevice(*host, *this);
}

template <class T>
CudaCsrMatrixAlloc<T>::CudaCsrMatrixAlloc(DeviceHandles& context, const HostCsrMatrix<T>& host)
    : CudaCsrMatrix<T>(context, host.indexBase()),
      rows_(checkedRows(host.rows(), host.nnz())),
      cols_(host.cols()),
      nnz_(host.nnz()),
      values_(nnz_),
      colInd_(nnz_),
      rowPtr_(rows_ + 1) {
    this->setHostMirror(std::make_shared<HostCsrMatrixRef<T>>(
        rows_, cols_, nnz_, nnz_ > 0 ? host.values() : nullptr, host.rowPtr(),
        nnz_ > 0 ? host.colInd() : nullptr, host.indexBase()));
    copyCsrToDevice(host, *this);
}

template <class T>
CudaCsrMatrixAlloc<T>::~CudaCsrMatrixAlloc() = default;

template <class T>
CudaCsrMatrixRef<T>::CudaCsrMatrixRef(DeviceHandles& context, int rows, int cols, int nnz,
                                      T* values, int* rowPtr, int* colInd, IndexBase base)
    : CudaCsrMatrix<T>(context, base),
      rows_(rows),
      cols_(cols),
      nnz_(nnz),
      values_(values),
      colInd_(colInd),
      rowPtr_(rowPtr) {}

#define PLIX_DEFINE_CUDA_CSR(T)                                              \
    template class CudaCsrMatrix<T>;                                         \
    template class CudaCsrMatrixAlloc<T>;                                    \
    template class CudaCsrMatrixRef<T>;                                      \
    void copyCsrToDevice(const CsrMatrix<T>& source, CsrMatrix<T>& target) { \
        copyCsr(source, target, cudaMemcpyHostToDevice);                     \
    }                                                                        \
    void copyCsrToHost(const CsrMatrix<T>& source, CsrMatrix<T>& target) {   \
        copyCsr(source, target, cudaMemcpyDeviceToHost);                     \
    }                                                                        \
    void copyCsrOnDevice(const CsrMatrix<T>& source, CsrMatrix<T>& target) { \
        copyCsr(source, target, cudaMemcpyDeviceToDevice);                   \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_CUDA_CSR)
#undef PLIX_DEFINE_CUDA_CSR

}  // namespace Iterative
