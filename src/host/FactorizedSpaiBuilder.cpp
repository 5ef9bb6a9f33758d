// Upper factor G of the factorized approximate inverse, G^H G ~ A^-1, one
// row at a time: with J the row's off-diagonal pattern columns and b = A(i, J),
// x solves A(J, J)^T x = b, s = sqrt(a_ii - b^H x), G(i, i) = 1 / s and
// G(i, J) = -x / s.
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <vector>

#include "core/Exceptions.h"
#include "host/Builders.h"
#include "host/DenseKit.h"
#include "host/ParallelRows.h"

namespace Iterative {

namespace {

template <class T>
T rootOf(const T& a) {
    return std::sqrt(a);
}
template <class R>
plix::Complex<R> rootOf(const plix::Complex<R>& a) {
    return plix::sqrt(a);
}

// 1 / s; a complex s as (re, -im) divided by re^2 + im^2, which rounds
// otherwise than Iterative::reciprocal (multiplied by 1 / (re^2 + im^2)).
template <class T>
T dividedReciprocal(const T& s) {
    return T(1) / s;
}
template <class R>
plix::Complex<R> dividedReciprocal(const plix::Complex<R>& s) {
    const R d = s.real() * s.real() + s.imag() * s.imag();
    return plix::Complex<R>(s.real() / d, -s.imag() / d);
}

template <class T>
bool notPositive(const T& a) {
    return a <= T(0);
}
template <class R>
bool notPositive(const plix::Complex<R>& a) {
    return a.real() <= R(0);
}

// Per-thread work; the block and right-hand side grow to exactly what a row
// needs and never shrink.
template <class T>
struct RowState {
    std::vector<int> marker;
    std::vector<T> block;
    std::vector<T> rhs;
    std::vector<T> x;
    int capacity;
};

struct Csr {
    const int* rowPtr;
    const int* colInd;
};

template <class T>
void factorizedRow(int i, RowState<T>& s, Csr a, const T* aValues, const int* d, Csr g,
                   T* gValues) {
    const int p0 = g.rowPtr[i];
    const int k = g.rowPtr[i + 1] - p0 - 1;
    if (k < 0) return;  // a pattern row without its diagonal has nothing to hold
    const T aii = aValues[d[i]];
    if (k <= 0) {
        gValues[p0] = dividedReciprocal(rootOf(aii));
        return;
    }
    if (k > s.capacity) {
        const long long kk = static_cast<long long>(k) * k;
        if (kk > INT_MAX) throw std::bad_alloc();
        s.block.resize(static_cast<size_t>(kk));
        s.rhs.resize(k);
        s.x.resize(k);
        s.capacity = k;
    }
    T* block = s.block.data();
    T* rhs = s.rhs.data();
    std::fill(block, block + static_cast<long long>(k) * k, T(0));
    std::fill(rhs, rhs + k, T(0));

    const int* J = g.colInd + p0 + 1;
    for (int r = 0; r < k; ++r) s.marker[J[r]] = r;
    // block(r, s) = A(J_s, J_r) for r >= s: the lower triangle of A(J, J)^T
    for (int c = 0; c < k; ++c)
        for (int l = d[J[c]]; l < a.rowPtr[J[c] + 1]; ++l) {
            const int r = s.marker[a.colInd[l]];
            if (r != -1) block[r + static_cast<long long>(c) * k] = aValues[l];
        }
    for (int l = a.rowPtr[i]; l < a.rowPtr[i + 1]; ++l) {
        const int r = s.marker[a.colInd[l]];
        if (r != -1) rhs[r] = aValues[l];
    }
    for (int r = 0; r < k; ++r) s.marker[J[r]] = -1;

    T* x = s.x.data();
    std::copy(rhs, rhs + k, x);
    if (notPositive(aii)) throwPreconditionerError("the input matrix is not positive definite");
    if (dense::posv(k, block, x) != 0)
        throwPreconditionerError("the input matrix is not positive definite");
    const T t = dense::dotc(k, rhs, x);
    const T gii = dividedReciprocal(rootOf(aii - t));
    gValues[p0] = gii;
    dense::scal(k, -gii, x);
    std::copy(x, x + k, gValues + p0 + 1);
}

template <class T>
void factorizedSpai(int n, int base, const T* aValues, const int* aRowPtr, const int* aColInd,
                    T* gValues, const int* gRowPtr, const int* gColInd) {
    if (base != 0) throwNotImplemented("factorized spai preconditioning");
    if (n <= 0) return;
    const std::vector<int> d = findDiagonalPositions(n, aRowPtr, aColInd);

    RowState<T> model;
    model.marker.assign(n, -1);
    model.block.assign(256, T(0));
    model.rhs.assign(16, T(0));
    model.x.assign(16, T(0));
    model.capacity = 16;
    const Csr a{aRowPtr, aColInd};
    const Csr g{gRowPtr, gColInd};
    parallelRows(
        n, [&] { return model; },
        [&](RowState<T>& s, int i) { factorizedRow(i, s, a, aValues, d.data(), g, gValues); });
}

}  // namespace

std::vector<int> findDiagonalPositions(int n, const int* rowPtr, const int* colInd) {
    std::vector<int> d(n > 0 ? n : 0);
    parallelRows(n > 0 ? n : 0, [&](int i) {
        const int* first = colInd + rowPtr[i];
        const int* last = colInd + rowPtr[i + 1];
        // The search below and the rows' gather need ascending columns.
        for (const int* q = first; q + 1 < last; ++q)
            if (q[0] >= q[1]) throwPreconditionerError("input matrix must be sorted");
        const int* p = std::lower_bound(first, last, i);
        if (p == last || *p != i) throwPreconditionerError("input matrix is missing diagonal");
        d[i] = static_cast<int>(p - colInd);
    });
    return d;
}

#define PLIX_DEFINE_FACTORIZED_SPAI(T)                                                    \
    void generateFactorizedSpai(int n, int, int base, const T* values, const int* rowPtr, \
                                const int* colInd, T* gValues, const int* gRowPtr,        \
                                const int* gColInd) {                                     \
        factorizedSpai(n, base, values, rowPtr, colInd, gValues, gRowPtr, gColInd);       \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_FACTORIZED_SPAI)
#undef PLIX_DEFINE_FACTORIZED_SPAI

}  // namespace Iterative
