// Right sparse approximate inverse: column k of M minimises
// ||A(:, J_k) m - e_k|| over the rows I that the columns J_k touch.
#include <algorithm>
#include <climits>
#include <new>
#include <vector>

#include "core/Exceptions.h"
#include "host/HostCsrMatrix.h"
#include "host/Builders.h"
#include "host/DenseKit.h"
#include "host/ParallelRows.h"

namespace Iterative {

namespace {

// Per-thread work, reused for every column of the thread; the buffers only grow.
template <class T>
struct SpaiThreadState {
    std::vector<int> map;  // row of A -> position in I, or -1
    std::vector<int> rowsI;
    std::vector<T> dense;
    std::vector<T> rhs;
};

template <class T>
void growTo(std::vector<T>& v, long long size) {
    if (size > INT_MAX) throw std::bad_alloc();
    if (static_cast<long long>(v.size()) < size) v.resize(static_cast<size_t>(size));
}

struct CsrView {
    const int* rowPtr;
    const int* colInd;
};

// Solves column k into buffer[ptRows[k] .. ptRows[k + 1]).
template <class T>
void solveColumn(int k, SpaiThreadState<T>& s, CsrView at, const T* atValues, CsrView pt,
                 T* buffer) {
    const int* J = pt.colInd + pt.rowPtr[k];
    const int nJ = pt.rowPtr[k + 1] - pt.rowPtr[k];
    if (nJ == 0) return;  // an empty column of M: nothing to solve or store

    s.rowsI.clear();
    try {
        for (int c = 0; c < nJ; ++c)
            for (int p = at.rowPtr[J[c]]; p < at.rowPtr[J[c] + 1]; ++p) {
                const int i = at.colInd[p];
                if (s.map[i] == -1) {
                    s.rowsI.push_back(i);
                    s.map[i] = 0;
                }
            }
        std::sort(s.rowsI.begin(), s.rowsI.end());
        const int nI = static_cast<int>(s.rowsI.size());
        for (int p = 0; p < nI; ++p) s.map[s.rowsI[p]] = p;
        if (nI < nJ) throwPreconditionerError("malformed a matrix");

        const long long blockSize = static_cast<long long>(nI) * nJ;
        growTo(s.dense, blockSize);
        growTo(s.rhs, nI);
        std::fill(s.dense.begin(), s.dense.begin() + blockSize, T(0));
        std::fill(s.rhs.begin(), s.rhs.begin() + nI, T(0));
        if (s.map[k] != -1) s.rhs[s.map[k]] = T(1);
        // Column-major block A(I, J), unconjugated.
        for (int c = 0; c < nJ; ++c)
            for (int p = at.rowPtr[J[c]]; p < at.rowPtr[J[c] + 1]; ++p)
                s.dense[c * static_cast<long long>(nI) + s.map[at.colInd[p]]] = atValues[p];
        for (int i : s.rowsI) s.map[i] = -1;

        if (dense::leastSquares(nI, nJ, s.dense.data(), s.rhs.data()) != 0)
            throwPreconditionerError("gels failure");
        std::copy(s.rhs.begin(), s.rhs.begin() + nJ, buffer + pt.rowPtr[k]);
    } catch (...) {
        for (int i : s.rowsI) s.map[i] = -1;
        throw;
    }
}

template <class T>
void spai(int n, int nnz, int base, const T* values, const int* rowPtr, const int* colInd,
          T* outValues, const int* outRowPtr, const int* outColInd) {
    if (base != 0) throwNotImplemented("spai preconditioning");
    if (n <= 0) return;
    nnz = std::max(nnz, 0);

    std::vector<T> atValues(nnz);
    std::vector<int> atRowPtr(static_cast<size_t>(n) + 1);
    std::vector<int> atColInd(nnz);
    transposeCsr(n, nnz, 0, values, rowPtr, colInd, atValues.data(), atRowPtr.data(),
                 atColInd.data(), false);

    const int c = outRowPtr[n];
    std::vector<T> buffer(c, T(0));
    std::vector<int> ptRowPtr(static_cast<size_t>(n) + 1);
    std::vector<int> ptColInd(c);
    transposeCsr(n, c, 0, static_cast<const T*>(nullptr), outRowPtr, outColInd,
                 static_cast<T*>(nullptr), ptRowPtr.data(), ptColInd.data(), false);

    const CsrView at{atRowPtr.data(), atColInd.data()};
    const CsrView pt{ptRowPtr.data(), ptColInd.data()};
    const std::vector<int> mapTemplate(n, -1);
    parallelRows(
        n,
        [&] {
            SpaiThreadState<T> s;
            s.map = mapTemplate;
            return s;
        },
        [&](SpaiThreadState<T>& s, int k) {
            solveColumn(k, s, at, atValues.data(), pt, buffer.data());
        });

    // Position j of M's column k goes to row r = ptColInd[j], where P's row r
    // holds column k exactly once.
    parallelRows(n, [&](int k) {
        for (int j = ptRowPtr[k]; j < ptRowPtr[k + 1]; ++j) {
            const int r = ptColInd[j];
            const int* first = outColInd + outRowPtr[r];
            const int* last = outColInd + outRowPtr[r + 1];
            const int* q = std::lower_bound(first, last, k);
            if (q == last || *q != k) q = std::find(first, last, k);
            if (q != last) outValues[q - outColInd] = buffer[j];
        }
    });
}

}  // namespace

#define PLIX_DEFINE_SPAI(T)                                                                 \
    void generateSpai(int rows, int, int nnz, int base, const T* values, const int* rowPtr, \
                      const int* colInd, T* outValues, const int* outRowPtr,                \
                      const int* outColInd) {                                               \
        spai(rows, nnz, base, values, rowPtr, colInd, outValues, outRowPtr, outColInd);     \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_SPAI)
#undef PLIX_DEFINE_SPAI

}  // namespace Iterative
