// Exported host COO/CSC to CSR converters and the index-array checks.
#include "host/Converters.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "core/ParallelFor.h"
#include "plix_sparse.h"

namespace Iterative {

namespace {

// Entries a thread checks at the least.
constexpr long long kCheckGrain = 16384;

std::string entry(const char* name, long long i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

}  // namespace

std::string checkOffsets(const char* name, int n, const int* offsets, int base, int nnz) {
    if (offsets[0] != base) {
        return entry(name, 0) + " = " + std::to_string(offsets[0]) + " is not the index base " +
               std::to_string(base);
    }
    // First position where the offsets decrease.
    const long long drop = plix::firstWhere(
        static_cast<long long>(n), [&](long long k) { return offsets[k + 1] < offsets[k]; },
        kCheckGrain);
    if (drop < n) {
        const long long first = drop + 1;
        return entry(name, first) + " = " + std::to_string(offsets[first]) + " is less than " +
               entry(name, first - 1) + " = " + std::to_string(offsets[first - 1]);
    }
    if (nnz >= 0 && static_cast<long long>(offsets[n]) != static_cast<long long>(base) + nnz) {
        return entry(name, n) + " = " + std::to_string(offsets[n]) +
               " is not the index base plus nnz = " +
               std::to_string(static_cast<long long>(base) + nnz);
    }
    return std::string();
}

std::string checkIndices(const char* name, int n, int count, const int* indices, int base) {
    const long long low = base;
    const long long high = static_cast<long long>(base) + n;  // exclusive
    const int first = plix::firstWhere(
        count,
        [&](int i) {
            const long long v = indices[i];
            return v < low || v >= high;
        },
        kCheckGrain);
    if (first < count) {
        return entry(name, first) + " = " + std::to_string(indices[first]) + " is outside [" +
               std::to_string(low) + ", " + std::to_string(high) + ")";
    }
    return std::string();
}

template <class V>
void cooToCsr(int n, int nnz, const int* colInd, const int* rowInd, const V* values, int* csrColInd,
              int* csrRowPtr, V* csrValues, int inputBase, int outputBase) {
    // Work arrays first, so that a failed allocation leaves the outputs untouched.
    std::vector<int> order(static_cast<size_t>(nnz));
    std::vector<int> next(static_cast<size_t>(n) + 1);

    // Two stable counting sorts: by column, then by row. The result lists the
    // entries by row, then column, then input position.
    for (int e = 0; e < nnz; ++e) ++next[colInd[e] - inputBase + 1];
    for (int j = 0; j < n; ++j) next[j + 1] += next[j];
    for (int e = 0; e < nnz; ++e) csrColInd[next[colInd[e] - inputBase]++] = e;

    std::fill(next.begin(), next.end(), 0);
    for (int e = 0; e < nnz; ++e) ++next[rowInd[e] - inputBase + 1];
    for (int i = 0; i < n; ++i) next[i + 1] += next[i];
    for (int i = 0; i <= n; ++i) csrRowPtr[i] = next[i] + outputBase;
    for (int k = 0; k < nnz; ++k) {
        const int e = csrColInd[k];
        order[next[rowInd[e] - inputBase]++] = e;
    }

    const int shift = outputBase - inputBase;
    for (int k = 0; k < nnz; ++k) {
        const int e = order[k];
        csrColInd[k] = colInd[e] + shift;
        csrValues[k] = values[e];
    }
}

template <class V>
void cscToCsr(int n, const int* colPtr, const int* rowInd, const V* values, int* csrColInd,
              int* csrRowPtr, V* csrValues, int inputBase, int outputBase) {
    const int count = colPtr[n] - inputBase;
    // Row counts, then exclusive prefix sums: csrRowPtr[r] is the next free slot of row r.
    std::fill(csrRowPtr, csrRowPtr + n + 1, 0);
    for (int k = 0; k < count; ++k) ++csrRowPtr[rowInd[k] - inputBase + 1];
    for (int i = 0; i < n; ++i) csrRowPtr[i + 1] += csrRowPtr[i];
    // Columns in ascending order, so every row receives ascending columns.
    for (int j = 0; j < n; ++j) {
        for (int k = colPtr[j] - inputBase; k < colPtr[j + 1] - inputBase; ++k) {
            const int slot = csrRowPtr[rowInd[k] - inputBase]++;
            csrColInd[slot] = j + outputBase;
            csrValues[slot] = values[k];
        }
    }
    // The slots have advanced to the start of the following row: shift back.
    for (int i = n; i > 0; --i) csrRowPtr[i] = csrRowPtr[i - 1] + outputBase;
    csrRowPtr[0] = outputBase;
}

namespace {

bool isBase(int base) { return base == 0 || base == 1; }

template <class V>
plixSparseStatus cooToCsrChecked(int n, int nnz, const int* colInd, const int* rowInd,
                                 const V* values, int* csrColInd, int* csrRowPtr, V* csrValues,
                                 int inputBase, int outputBase) {
    try {
        if (n < 0 || nnz < 0) return plixSparseArgumentError;
        if (!colInd || !rowInd || !values || !csrColInd || !csrRowPtr || !csrValues)
            return plixSparseArgumentError;
        if (!isBase(inputBase) || !isBase(outputBase)) return plixSparseArgumentError;
        if (!checkIndices("rowInd", n, nnz, rowInd, inputBase).empty() ||
            !checkIndices("colInd", n, nnz, colInd, inputBase).empty())
            return plixSparseArgumentError;
        cooToCsr(n, nnz, colInd, rowInd, values, csrColInd, csrRowPtr, csrValues, inputBase,
                 outputBase);
        return plixSparseNoError;
    } catch (const std::bad_alloc&) {
        return plixSparseInsufficientMemory;
    } catch (...) {
        return plixSparseInternalError;
    }
}

template <class V>
plixSparseStatus cscToCsrChecked(int n, int nnz, const int* colPtr, const int* rowInd,
                                 const V* values, int* csrColInd, int* csrRowPtr, V* csrValues,
                                 int inputBase, int outputBase) {
    try {
        if (n < 0 || nnz < 0) return plixSparseArgumentError;
        if (!colPtr || !rowInd || !values || !csrColInd || !csrRowPtr || !csrValues)
            return plixSparseArgumentError;
        if (!isBase(inputBase) || !isBase(outputBase)) return plixSparseArgumentError;
        // The outputs hold nnz entries: the offsets must end there.
        if (!checkOffsets("colPtr", n, colPtr, inputBase, nnz).empty() ||
            !checkIndices("rowInd", n, nnz, rowInd, inputBase).empty())
            return plixSparseArgumentError;
        cscToCsr(n, colPtr, rowInd, values, csrColInd, csrRowPtr, csrValues, inputBase, outputBase);
        return plixSparseNoError;
    } catch (const std::bad_alloc&) {
        return plixSparseInsufficientMemory;
    } catch (...) {
        return plixSparseInternalError;
    }
}

}  // namespace

#define PLIX_INSTANTIATE_CONVERSIONS(L, T, F)                                                  \
    template void cooToCsr<T>(int, int, const int*, const int*, const T*, int*, int*, T*, int, \
                              int);                                                            \
    template void cscToCsr<T>(int, const int*, const int*, const T*, int*, int*, T*, int, int);
PLIX_SPARSE_VALUE_TYPES(PLIX_INSTANTIATE_CONVERSIONS)
#undef PLIX_INSTANTIATE_CONVERSIONS

}  // namespace Iterative

#define PLIX_DEFINE_HOST_CONVERTERS(L, T, F)                                                    \
    plixSparseStatus plixSparseHost##L##coo2csr(                                                \
        int n, int nnz, const int* colInd, const int* rowInd, const T* values, int* csrColInd,  \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase) {                          \
        return Iterative::cooToCsrChecked(n, nnz, colInd, rowInd, values, csrColInd, csrRowPtr, \
                                          csrValues, inputBase, outputBase);                    \
    }                                                                                           \
    plixSparseStatus plixSparseHost##L##csc2csr(                                                \
        int n, int nnz, const int* colPtr, const int* rowInd, const T* values, int* csrColInd,  \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase) {                          \
        return Iterative::cscToCsrChecked(n, nnz, colPtr, rowInd, values, csrColInd, csrRowPtr, \
                                          csrValues, inputBase, outputBase);                    \
    }
PLIX_SPARSE_VALUE_TYPES(PLIX_DEFINE_HOST_CONVERTERS)
#undef PLIX_DEFINE_HOST_CONVERTERS
