// Fill-reducing reordering with COLAMD and SYMAMD.
#include "host/Reorder.h"

#include <suitesparse/colamd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "core/Exceptions.h"

namespace Iterative {

namespace {

// Zero-based CSR (n by n, nnz entries) to the CSR arrays of its transpose.
// Rows are walked in ascending order, so each output row lists its entries by
// ascending column and equal entries keep their order.
template <class T>
void transposeInto(int n, int nnz, const int* rowPtr, const int* colInd, const T* values,
                   int* outRowPtr, int* outColInd, T* outValues) {
    std::fill(outRowPtr, outRowPtr + n + 1, 0);
    for (int k = 0; k < nnz; ++k) ++outRowPtr[colInd[k] + 1];
    for (int i = 0; i < n; ++i) outRowPtr[i + 1] += outRowPtr[i];
    std::vector<int> next(outRowPtr, outRowPtr + n);
    for (int i = 0; i < n; ++i) {
        for (int k = rowPtr[i]; k < rowPtr[i + 1]; ++k) {
            const int slot = next[colInd[k]]++;
            outColInd[slot] = i;
            outValues[slot] = values[k];
        }
    }
}

}  // namespace

std::vector<int> inversePermutation(std::vector<int> permutation) {
    std::vector<int> inverse(permutation.size());
    for (size_t k = 0; k < permutation.size(); ++k) inverse[permutation[k]] = static_cast<int>(k);
    return inverse;
}

template <class T>
std::vector<int> colamdOrdering(const CsrMatrix<T>& source) {
    if (source.indexBase() != IndexBase::zero) throwNotImplemented("colamd reordering");
    const int rows = source.rows();
    const int cols = source.cols();
    const int nnz = source.nnz();
    const size_t alen = colamd_recommended(nnz, cols, rows);
    if (alen == 0 || alen > static_cast<size_t>(INT_MAX))
        throw std::runtime_error("colamd failure");

    // COLAMD overwrites both arrays, so it works on copies. It reads the CSR
    // arrays as the columns of the transpose and so orders the rows.
    std::vector<int> work(alen);
    std::copy(source.colInd(), source.colInd() + nnz, work.begin());
    std::vector<int> p(source.rowPtr(), source.rowPtr() + rows + 1);
    int stats[COLAMD_STATS];
    if (!colamd(cols, cols, static_cast<int>(alen), work.data(), p.data(), nullptr, stats))
        throw std::runtime_error("colamd failure");
    p.resize(rows);
    return p;
}

template <class T>
std::vector<int> symamdOrdering(const CsrMatrix<T>& source) {
    if (source.indexBase() != IndexBase::zero) throwNotImplemented("symmand reordering");
    const int rows = source.rows();
    std::vector<int> perm(static_cast<size_t>(rows) + 1, 0);
    int stats[COLAMD_STATS];
    // SYMAMD leaves its inputs unchanged; it allocates its work memory itself.
    if (!symamd(source.cols(), const_cast<int*>(source.colInd()), const_cast<int*>(source.rowPtr()),
                perm.data(), nullptr, stats, &calloc, &free))
        throwPreconditionerError("failed to perform COLAMD reordering");
    perm.resize(rows);
    return perm;
}

template <class T>
void permuteSymmetric(const CsrMatrix<T>& source, CsrMatrix<T>& target,
                      const std::vector<int>& permutation, const std::vector<int>& inverse) {
    if (source.indexBase() != IndexBase::zero) throwNotImplemented("matrix permute");
    const int n = source.rows();
    const int nnz = source.nnz();
    if (permutation.size() != static_cast<size_t>(n) || inverse.size() != permutation.size())
        throwInternalError("matrix permute");

    const int* rowPtr = source.rowPtr();
    const int* colInd = source.colInd();
    const T* values = source.values();
    int* tRowPtr = target.rowPtr();
    int* tColInd = target.colInd();
    T* tValues = target.values();

    // New row u is old row permutation[u]; old column j becomes inverse[j].
    int c = 0;
    for (int u = 0; u < n; ++u) {
        tRowPtr[u] = c;
        const int r = permutation[u];
        for (int k = rowPtr[r]; k < rowPtr[r + 1]; ++k) {
            tValues[c] = values[k];
            tColInd[c] = inverse[colInd[k]];
            ++c;
        }
    }
    tRowPtr[n] = c;

    // Two stable transposes sort the columns of every row.
    if (target.indexBase() != IndexBase::zero)
        throwNotImplemented("matrix transpose requires zero indexed matrix");
    std::vector<int> tmpRowPtr(static_cast<size_t>(n) + 1);
    std::vector<int> tmpColInd(static_cast<size_t>(nnz));
    std::vector<T> tmpValues(static_cast<size_t>(nnz));
    transposeInto(n, nnz, tRowPtr, tColInd, tValues, tmpRowPtr.data(), tmpColInd.data(),
                  tmpValues.data());
    transposeInto(n, nnz, tmpRowPtr.data(), tmpColInd.data(), tmpValues.data(), tRowPtr, tColInd,
                  tValues);
}

template <class T>
std::shared_ptr<HostCsrMatrix<T>> reorder(int kind, const HostCsrMatrix<T>& source,
                                          std::vector<int>* permutation) {
    if (kind == plixSparseAmdReordering || kind == plixSparseSymamdReordering) {
        auto target = std::make_shared<HostCsrMatrixAlloc<T>>(source.rows(), source.cols(),
                                                              source.nnz(), IndexBase::zero);
        std::vector<int> perm =
            kind == plixSparseAmdReordering ? colamdOrdering(source) : symamdOrdering(source);
        const std::vector<int> inverse = inversePermutation(perm);
        permuteSymmetric(source, *target, perm, inverse);
        if (permutation) *permutation = std::move(perm);
        return target;
    }
    auto copy = std::make_shared<HostCsrMatrixAlloc<T>>(source.rows(), source.cols(), source.nnz(),
                                                        source.indexBase());
    source.copyTo(*copy);
    if (permutation) permutation->clear();
    return copy;
}

#define PLIX_INSTANTIATE_REORDER(T)                                                                \
    template std::shared_ptr<HostCsrMatrix<T>> reorder<T>(int, const HostCsrMatrix<T>&,            \
                                                          std::vector<int>*);                      \
    template std::vector<int> colamdOrdering<T>(const CsrMatrix<T>&);                              \
    template std::vector<int> symamdOrdering<T>(const CsrMatrix<T>&);                              \
    template void permuteSymmetric<T>(const CsrMatrix<T>&, CsrMatrix<T>&, const std::vector<int>&, \
                                      const std::vector<int>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_REORDER)
#undef PLIX_INSTANTIATE_REORDER

}  // namespace Iterative
