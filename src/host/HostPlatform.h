#pragma once
// The host backend: CSR data is used in place, COO and CSC data is converted
// to a zero-based CSR matrix, and a fill-reducing reordering can replace the
// loaded matrix. With a reordering the solver works on permuted copies of x
// and b; the solution is delivered back in the caller's order.
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/HostVector.h"
#include "host/VectorStore.h"
#include "model/Platform.h"
#include "plix_sparse.h"

namespace Iterative {

class Context;

class HostPlatform : public Platform {
public:
    // options may be null (the record's defaults). Throws the argument error
    // for a debug flag outside {0, 1} or an unknown reordering. The host
    // platform needs nothing of the handle.
    HostPlatform(Context* context, const plixSparseHostOptions* options);

    std::string name() const override;
    const plixSparseHostOptions& options() const { return options_; }

#define PLIX_HOST_PLATFORM_TYPED_OPS(T)                                                       \
    void loadData(CooDataFormat<T>& data) override;                                           \
    void loadData(CsrDataFormat<T>& data) override;                                           \
    void loadData(CscDataFormat<T>& data) override;                                           \
    void loadData(MatrixFreeDataFormat<T>& data) override;                                    \
    void storeSolution(CooDataFormat<T>& data) override;                                      \
    void storeSolution(CsrDataFormat<T>& data) override;                                      \
    void storeSolution(CscDataFormat<T>& data) override;                                      \
    void beforeSolve(DataFormat<T>& data) override;                                           \
    std::shared_ptr<Vector<T>> createVector(T* typeTag, int n) override;                      \
    std::shared_ptr<Vector<T>> takeWorkVector(T* typeTag, int n) override;                    \
    void giveWorkVector(std::shared_ptr<Vector<T>> v) noexcept override;                      \
    std::shared_ptr<CsrMatrix<T>> createCsrMatrix(T* typeTag, int n, int nnz, IndexBase base) \
        override;
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_HOST_PLATFORM_TYPED_OPS)
#undef PLIX_HOST_PLATFORM_TYPED_OPS

    // The ordering the loaded matrix of value type T was permuted with: row and
    // column k of the loaded matrix are row and column permutation[k] of the
    // caller's matrix. Null when the matrix of T is not reordered.
    template <class T>
    const std::vector<int>* permutation() const {
        return permutations_[ValueTypeCode<T>::value - 1].get();
    }

private:
    template <class T>
    void loadCsr(CsrDataFormat<T>& data);
    template <class T, class Format>
    void loadConverted(Format& data, bool fromCsc);
    template <class T>
    void loadMatrixFree(MatrixFreeDataFormat<T>& data);
    template <class T>
    void installMatrix(std::shared_ptr<CsrMatrix<T>> matrix, int n, T* x, const T* b);
    template <class T>
    void permuteIn(const T* x, const T* b);
    template <class T>
    void deliver(T* x);

    plixSparseHostOptions options_;
    // The solvers' work vectors, kept from one solve for the next.
    std::shared_ptr<VectorStore> store_ = std::make_shared<VectorStore>();
    // Per value type, the work vectors of past solves, for the next ones; the
    // platform runs one solve at a time.
    template <class T>
    using WorkVectors = std::vector<std::shared_ptr<HostVectorAlloc<T>>>;
    std::tuple<WorkVectors<float>, WorkVectors<double>, WorkVectors<plix::Complex<float>>,
               WorkVectors<plix::Complex<double>>>
        work_;
    static constexpr std::size_t kWorkVectors = VectorStore::kMaxBlocks;
    // Per value type, the permutation kept beside a reordered matrix.
    std::array<std::shared_ptr<const std::vector<int>>, 4> permutations_;
};

}  // namespace Iterative
