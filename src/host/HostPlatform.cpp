// The host platform: loads, reordering and delivery of the solution.
#include "host/HostPlatform.h"

#include <new>
#include <typeinfo>

#include "core/Complex.h"
#include "core/Defaults.h"
#include "core/EnumValue.h"
#include "core/Exceptions.h"
#include "core/ParallelFor.h"
#include "host/Converters.h"
#include "host/HostCsrMatrix.h"
#include "host/HostVector.h"
#include "host/Reorder.h"

namespace Iterative {

namespace {

// The exported converters of each value type.
template <class T>
struct HostConverters;
#define PLIX_HOST_CONVERTERS_OF(L, C, F)                         \
    template <>                                                  \
    struct HostConverters<InternalValue<C>> {                    \
        using CType = C;                                         \
        static constexpr auto coo = &plixSparseHost##L##coo2csr; \
        static constexpr auto csc = &plixSparseHost##L##csc2csr; \
    };
PLIX_SPARSE_VALUE_TYPES(PLIX_HOST_CONVERTERS_OF)
#undef PLIX_HOST_CONVERTERS_OF

void refuse(const std::string& defect) {
    if (!defect.empty()) throwDataFormatError(defect);
}

}  // namespace

HostPlatform::HostPlatform(Context*, const plixSparseHostOptions* options) {
    options_ = copyOrDefault(options, initHostOptions);
    if (static_cast<unsigned>(options_.debug) > 1u)
        throwArgumentError(switchMessage("platformOpts.debug", {"0", "1"}));
    if (static_cast<unsigned long long>(storedValue(options_.reordering)) > 2u)
        throwArgumentError(switchMessage(
            "platformOpts.reordering",
            {"plixSparseNoReordering", "plixSparseAmdReordering", "plixSparseSymamdReordering"}));
}

std::string HostPlatform::name() const { return "host"; }

// Reorders the loaded matrix when asked and makes x and b; the platform's
// members change only once everything is built.
template <class T>
void HostPlatform::installMatrix(std::shared_ptr<CsrMatrix<T>> matrix, int n, T* x, const T* b) {
    std::shared_ptr<const std::vector<int>> permutation;
    std::shared_ptr<Vector<T>> xv;
    std::shared_ptr<Vector<T>> bv;
    if (options_.reordering != plixSparseNoReordering) {
        auto host = std::dynamic_pointer_cast<HostCsrMatrix<T>>(matrix);
        if (!host) throw std::bad_cast();
        auto p = std::make_shared<std::vector<int>>();
        matrix = reorder(options_.reordering, *host, p.get());
        permutation = p;
        // The solver works on permuted copies of the caller's x and b.
        xv = std::make_shared<HostVectorAlloc<T>>(n, 1);
        bv = std::make_shared<HostVectorAlloc<T>>(n, 1);
    } else {
        xv = std::make_shared<HostVectorRef<T>>(n, x, 1);
        bv = std::make_shared<HostVectorRef<T>>(n, b, 1);
    }
    this->matrix<T>() = matrix;
    solution<T>() = xv;
    rhs<T>() = bv;
    permutations_[ValueTypeCode<T>::value - 1] = permutation;
    if (permutation) permuteIn(x, b);
}

template <class T>
void HostPlatform::loadCsr(CsrDataFormat<T>& data) {
    const int base = data.formatOpts.indexing;
    refuse(checkOffsets("rowPtr", data.n, data.rowPtr(), base, data.nnz));
    refuse(checkIndices("colInd", data.n, data.nnz, data.colInd(), base));
    auto matrix = std::make_shared<HostCsrMatrixRef<T>>(
        data.n, data.n, data.nnz, data.a, data.rowPtr(), data.colInd(), IndexBase(base));
    installMatrix<T>(matrix, data.n, data.x, data.b);
}

template <class T, class Format>
void HostPlatform::loadConverted(Format& data, bool fromCsc) {
    using C = typename HostConverters<T>::CType;
    const int base = data.formatOpts.indexing;
    const int n = data.n;
    const int nnz = data.nnz;
    // For CSC the offsets must also account for exactly nnz entries: the
    // matrix below is sized by nnz.
    if (fromCsc) {
        refuse(checkOffsets("colPtr", n, data.secondIndex, base, nnz));
        refuse(checkIndices("rowInd", n, nnz, data.firstIndex, base));
    } else {
        refuse(checkIndices("rowInd", n, nnz, data.firstIndex, base));
        refuse(checkIndices("colInd", n, nnz, data.secondIndex, base));
    }
    auto matrix = std::make_shared<HostCsrMatrixAlloc<T>>(n, n, nnz, IndexBase::zero);
    // Without entries the zeroed row offsets are the whole matrix; the
    // converters refuse the absent arrays of a caller's empty buffers.
    if (nnz == 0) {
        installMatrix<T>(matrix, n, data.x, data.b);
        return;
    }
    const auto convert = fromCsc ? HostConverters<T>::csc : HostConverters<T>::coo;
    const plixSparseStatus status = convert(
        n, nnz, data.secondIndex, data.firstIndex, reinterpret_cast<const C*>(data.a),
        matrix->colInd(), matrix->rowPtr(), reinterpret_cast<C*>(matrix->values()), base, 0);
    if (status == plixSparseInsufficientMemory) throw std::bad_alloc();
    if (status != plixSparseNoError) {
        throwDataFormatError(fromCsc ? "conversion from csc to csr failed"
                                     : "conversion from coo to csr failed");
    }
    installMatrix<T>(matrix, n, data.x, data.b);
}

template <class T>
void HostPlatform::loadMatrixFree(MatrixFreeDataFormat<T>& data) {
    auto matrix =
        std::make_shared<MatrixFree<T>>(Location::host, data.n, data.n, data.ax, data.userData);
    auto xv = std::make_shared<HostVectorRef<T>>(data.n, data.x, 1);
    auto bv = std::make_shared<HostVectorRef<T>>(data.n, data.b, 1);
    this->matrix<T>() = matrix;
    solution<T>() = xv;
    rhs<T>() = bv;
    permutations_[ValueTypeCode<T>::value - 1].reset();
}

// c[k] = b[p[k]], y[k] = x[p[k]]
template <class T>
void HostPlatform::permuteIn(const T* x, const T* b) {
    const std::vector<int>* p = permutation<T>();
    auto& xv = solution<T>();
    auto& bv = rhs<T>();
    if (!p || !xv || !bv || !x || !b) return;
    T* y = hostData(*xv);
    T* c = hostData(*bv);
    const int n = static_cast<int>(p->size());
    const int* perm = p->data();
    plix::parallelFor(n, n > 65536, [&](int k) {
        y[k] = x[perm[k]];
        c[k] = b[perm[k]];
    });
}

// x[p[k]] = y[k]
template <class T>
void HostPlatform::deliver(T* x) {
    const std::vector<int>* p = permutation<T>();
    auto& xv = solution<T>();
    if (!p || !xv || !x) return;
    const T* y = hostData(*xv);
    const int n = static_cast<int>(p->size());
    const int* perm = p->data();
    plix::parallelFor(n, n > 65536, [&](int k) { x[perm[k]] = y[k]; });
}

#define PLIX_DEFINE_HOST_PLATFORM_OPS(T)                                                    \
    void HostPlatform::loadData(CooDataFormat<T>& data) { loadConverted<T>(data, false); }  \
    void HostPlatform::loadData(CsrDataFormat<T>& data) { loadCsr<T>(data); }               \
    void HostPlatform::loadData(CscDataFormat<T>& data) { loadConverted<T>(data, true); }   \
    void HostPlatform::loadData(MatrixFreeDataFormat<T>& data) { loadMatrixFree<T>(data); } \
    void HostPlatform::storeSolution(CooDataFormat<T>& data) { deliver<T>(data.x); }        \
    void HostPlatform::storeSolution(CsrDataFormat<T>& data) { deliver<T>(data.x); }        \
    void HostPlatform::storeSolution(CscDataFormat<T>& data) { deliver<T>(data.x); }        \
    void HostPlatform::beforeSolve(DataFormat<T>& data) {                                   \
        if (permutation<T>()) permuteIn<T>(data.xArray(), data.bArray());                   \
    }                                                                                       \
    std::shared_ptr<Vector<T>> HostPlatform::createVector(T*, int n) {                      \
        return std::make_shared<HostVectorAlloc<T>>(n, 1, store_);                          \
    }                                                                                       \
    std::shared_ptr<Vector<T>> HostPlatform::takeWorkVector(T*, int n) {                    \
        WorkVectors<T>& kept = std::get<WorkVectors<T>>(work_);                             \
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {                            \
            if ((*it)->size() != n) continue;                                               \
            std::shared_ptr<HostVectorAlloc<T>> v = std::move(*it);                         \
            kept.erase(std::next(it).base());                                               \
            v->clear();                                                                     \
            return v;                                                                       \
        }                                                                                   \
        return std::make_shared<HostVectorAlloc<T>>(n, 1, store_);                          \
    }                                                                                       \
    void HostPlatform::giveWorkVector(std::shared_ptr<Vector<T>> v) noexcept {              \
        WorkVectors<T>& kept = std::get<WorkVectors<T>>(work_);                             \
        auto* own = dynamic_cast<HostVectorAlloc<T>*>(v.get());                             \
        if (!own || v.use_count() != 1 || kept.size() >= kWorkVectors) return;              \
        try {                                                                               \
            kept.reserve(kWorkVectors);                                                     \
        } catch (...) {                                                                     \
            return;                                                                         \
        }                                                                                   \
        kept.push_back(std::shared_ptr<HostVectorAlloc<T>>(std::move(v), own));             \
    }                                                                                       \
    std::shared_ptr<CsrMatrix<T>> HostPlatform::createCsrMatrix(T*, int n, int nnz,         \
                                                                IndexBase base) {           \
        return std::make_shared<HostCsrMatrixAlloc<T>>(n, n, nnz, base);                    \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_HOST_PLATFORM_OPS)
#undef PLIX_DEFINE_HOST_PLATFORM_OPS

}  // namespace Iterative
