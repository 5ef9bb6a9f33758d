// ILU(0) in place, IKJ order, row by row or level by level.
#include <atomic>
#include <vector>

#include "core/Exceptions.h"
#include "core/ParallelFor.h"
#include "host/SparseKit.h"
#include "host/Builders.h"

namespace Iterative {

namespace {

template <class T>
bool isZeroPivot(const T& p) {
    return p == T(0);
}
template <class R>
bool isZeroPivot(const plix::Complex<R>& p) {
    return p.real() == R(0) && p.imag() == R(0);
}

// l = (1 / pivot) * entry
template <class T>
T multiplier(const T& pivot, const T& entry) {
    return reciprocal(pivot) * entry;
}

// Row i with every row it reads (those of its entries left of the diagonal)
// already factored, its columns ascending: row k's columns are found in row i
// by walking both rows. Returns false at a zero pivot.
template <class T>
bool factorSortedRow(int i, int base, T* values, const int* rowPtr, const int* colInd,
                     const int* diagonal) {
    const int last = rowPtr[i + 1] - base;
    for (int p = rowPtr[i] - base; p < diagonal[i]; ++p) {
        const int k = colInd[p] - base;
        const int q = diagonal[k];
        if (isZeroPivot(values[q])) return false;
        const T l = multiplier(values[q], values[p]);
        values[p] = l;
        // Row k right of its diagonal holds columns above k: in row i they lie right of p.
        int t = p + 1;
        for (int r = q + 1; r < rowPtr[k + 1] - base && t < last; ++r) {
            while (t < last && colInd[t] < colInd[r]) ++t;
            if (t < last && colInd[t] == colInd[r]) values[t] -= l * values[r];
        }
    }
    return true;
}

template <class T>
void ilu0(int rows, int base, T* values, const int* rowPtr, const int* colInd,
          const SparseKit::TriangularSchedule* lowerSchedule) {
    const int n = rows > 0 ? rows : 0;
    if (n == 0) return;
    std::vector<int> diagonal(n);

    // All diagonals first, so that a missing one leaves the values untouched.
    std::atomic<bool> missing{false}, unsorted{false};
    plix::parallelFor(n, n >= 65536, [&](int i) {
        int d = -1;
        for (int p = rowPtr[i] - base; p < rowPtr[i + 1] - base; ++p) {
            if (d < 0 && colInd[p] - base == i) d = p;
            if (p > rowPtr[i] - base && colInd[p] <= colInd[p - 1])
                unsorted.store(true, std::memory_order_relaxed);
        }
        if (d < 0) missing.store(true, std::memory_order_relaxed);
        diagonal[i] = d;
    });
    if (missing.load()) throwPreconditionerError("input matrix is missing a diagonal element");
    // The rows before the first unsorted one are factored, in order; that
    // row is then refused.
    int sortedRows = n;
    if (unsorted.load()) {
        for (int i = 0; i < n && sortedRows == n; ++i)
            for (int p = rowPtr[i] - base + 1; p < rowPtr[i + 1] - base; ++p)
                if (colInd[p] <= colInd[p - 1]) sortedRows = i;
    }

    // The rows of a level at the same time.
    if (sortedRows == n && lowerSchedule && lowerSchedule->lower && lowerSchedule->rows == n &&
        lowerSchedule->base == base) {
        std::atomic<bool> zeroPivot{false};
        // The rows of a level lie far apart: fetch a row's entries ahead.
        struct Row {
            int base;
            T* values;
            const int* rowPtr;
            const int* colInd;
            const int* diagonal;
            std::atomic<bool>& zeroPivot;
            void operator()(int i) {
                if (!factorSortedRow(i, base, values, rowPtr, colInd, diagonal))
                    zeroPivot.store(true, std::memory_order_relaxed);
            }
            void ahead(int i) const {
                const int p = rowPtr[i] - base;
                __builtin_prefetch(colInd + p);
                __builtin_prefetch(values + p);
                __builtin_prefetch(diagonal + i);
            }
        } row{base, values, rowPtr, colInd, diagonal.data(), zeroPivot};
        SparseKit::forEachRowByLevels(*lowerSchedule, row);
        if (zeroPivot.load())
            throwPreconditionerError("input matrix has an explicit zero on the diagonal");
        return;
    }

    for (int i = 0; i < sortedRows; ++i)
        if (!factorSortedRow(i, base, values, rowPtr, colInd, diagonal.data()))
            throwPreconditionerError("input matrix has an explicit zero on the diagonal");
    if (sortedRows < n) throwPreconditionerError("input matrix must be sorted");
}

}  // namespace

#define PLIX_DEFINE_ILU0(T)                                                                        \
    void factorIlu0(int rows, int, int, int base, T* values, const int* rowPtr, const int* colInd, \
                    const SparseKit::TriangularSchedule* lowerSchedule) {                          \
        ilu0(rows, base, values, rowPtr, colInd, lowerSchedule);                                   \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_ILU0)
#undef PLIX_DEFINE_ILU0

}  // namespace Iterative
