// Conversions between compressed rows, compressed columns and coordinates.
#include "host/SparseKit.h"

#include <algorithm>
#include <vector>

#include "host/KitDetail.h"

namespace SparseKit {

namespace {

// Compressed rows (or columns) to compressed columns (or rows) of an n x n
// matrix: a stable counting sort. Returns false, writing nothing, on malformed input.
template <class T>
bool transposeCompressed(int n, int inBase, const T* inVal, const int* inIdx, const int* inPtr,
                         int outBase, T* outVal, int* outIdx, int* outPtr, bool withValues) {
    if (n < 0 || !inPtr || !outPtr) return false;
    const long long first = static_cast<long long>(inPtr[0]) - inBase;
    if (first < 0) return false;
    for (int i = 0; i < n; ++i)
        if (inPtr[i + 1] < inPtr[i]) return false;
    const long long last = static_cast<long long>(inPtr[n]) - inBase;
    if (last > first && (!inIdx || !outIdx || (withValues && (!inVal || !outVal)))) return false;
    for (long long p = first; p < last; ++p) {
        const long long j = static_cast<long long>(inIdx[p]) - inBase;
        if (j < 0 || j >= n) return false;
    }

    std::fill(outPtr, outPtr + n + 1, 0);
    for (long long p = first; p < last; ++p) ++outPtr[inIdx[p] - inBase + 1];
    for (int j = 0; j < n; ++j) outPtr[j + 1] += outPtr[j];
    // outPtr[j] is now the next free slot of output line j.
    for (int i = 0; i < n; ++i) {
        const int end = inPtr[i + 1] - inBase;
        for (int p = inPtr[i] - inBase; p < end; ++p) {
            const int q = outPtr[inIdx[p] - inBase]++;
            outIdx[q] = i + outBase;
            if (withValues) outVal[q] = inVal[p];
        }
    }
    for (int j = n; j > 0; --j) outPtr[j] = outPtr[j - 1] + outBase;
    outPtr[0] = outBase;
    return true;
}

}  // namespace

template <class T>
void csrcsc(const int* job, int n, T* acsr, int* ja, int* ia, T* acsc, int* ja1, int* ia1,
            int* info) {
    const int csrBase = job[1], cscBase = job[2];
    const bool withValues = job[5] != 0;
    bool ok = (csrBase == 0 || csrBase == 1) && (cscBase == 0 || cscBase == 1);
    if (ok && job[0] == 0)
        ok = transposeCompressed(n, csrBase, acsr, ja, ia, cscBase, acsc, ja1, ia1, withValues);
    else if (ok && job[0] == 1)
        ok = transposeCompressed(n, cscBase, acsc, ja1, ia1, csrBase, acsr, ja, ia, withValues);
    else ok = false;
    *info = ok ? 0 : 1;
}

template <class T>
void csrcoo(const int* job, int n, T* acsr, int* ja, int* ia, const int* nnz, T* acoo, int* rowind,
            int* colind, int* info) {
    *info = 1;
    const int csrBase = job[1], cooBase = job[2];
    if ((job[0] != 1 && job[0] != 2) || n < 0 || !nnz || *nnz < 0 || !ia) return;
    if ((csrBase != 0 && csrBase != 1) || (cooBase != 0 && cooBase != 1)) return;
    const int count = *nnz;
    if (count > 0 && (!acsr || !ja || !acoo || !rowind || !colind)) return;
    for (int e = 0; e < count; ++e) {
        const long long r = static_cast<long long>(rowind[e]) - cooBase;
        const long long c = static_cast<long long>(colind[e]) - cooBase;
        if (r < 0 || r >= n || c < 0 || c >= n) return;
    }

    // Entries in the order they are placed: input order, or by column first
    // when each row is to come out sorted (a stable two-pass counting sort).
    std::vector<int> order;
    if (job[0] == 2) {
        order.resize(count);
        std::fill(ia, ia + n + 1, 0);
        for (int e = 0; e < count; ++e) ++ia[colind[e] - cooBase + 1];
        for (int j = 0; j < n; ++j) ia[j + 1] += ia[j];
        for (int e = 0; e < count; ++e) order[ia[colind[e] - cooBase]++] = e;
    }
    std::fill(ia, ia + n + 1, 0);
    for (int e = 0; e < count; ++e) ++ia[rowind[e] - cooBase + 1];
    for (int i = 0; i < n; ++i) ia[i + 1] += ia[i];
    for (int q = 0; q < count; ++q) {
        const int e = order.empty() ? q : order[q];
        const int pos = ia[rowind[e] - cooBase]++;
        ja[pos] = colind[e] - cooBase + csrBase;
        acsr[pos] = acoo[e];
    }
    for (int i = n; i > 0; --i) ia[i] = ia[i - 1] + csrBase;
    ia[0] = csrBase;
    *info = 0;
}


#define PLIX_INSTANTIATE_KIT_CONVERSIONS(T)                                         \
    template void csrcsc<T>(const int*, int, T*, int*, int*, T*, int*, int*, int*); \
    template void csrcoo<T>(const int*, int, T*, int*, int*, const int*, T*, int*, int*, int*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_KIT_CONVERSIONS)
#undef PLIX_INSTANTIATE_KIT_CONVERSIONS

}  // namespace SparseKit
