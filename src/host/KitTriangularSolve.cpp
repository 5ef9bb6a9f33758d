// The triangular solves in substitution order on the calling thread, through
// the CSR arrays: the solve of any triangle without an ordered copy, and every
// transposed solve.
#include "host/KitTriangular.h"

namespace SparseKit {
namespace {

// Row i of the substitution y := alpha op(T)^-1 x for op 'N'; reads x[i]
// before writing y[i]. The sums run over the row's entries in storage order
// for a lower triangle and in reverse storage order for an upper one, so a
// row's value does not depend on the order in which rows are solved (the
// ordered copy holds each row's entries in this order).
template <class T>
struct RowSolver {
    T alpha;
    int base;
    bool lower;
    bool unit;
    const T* val;
    const int* indx;
    const int* pntrb;
    const int* pntre;
    const T* x;
    T* y;

    void operator()(int i) const {
        T s = alpha * x[i];
        T d = T(0);
        const int begin = pntrb[i] - base, end = pntre[i] - base;
        for (int p = begin; p < end; ++p)
            if (!unit && indx[p] - base == i) d += val[p];
        if (lower) {
            for (int p = begin; p < end; ++p) {
                const int col = indx[p] - base;
                if (col < i) s -= val[p] * y[col];
            }
        } else {
            for (int p = end - 1; p >= begin; --p) {
                const int col = indx[p] - base;
                if (col > i) s -= val[p] * y[col];
            }
        }
        y[i] = unit ? s : s * Iterative::reciprocal(d);
    }
};

}  // namespace

template <class T>
void csrsv(char trans, int m, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const T* x, T* y) {
    if (m <= 0) return;
    const int base = baseOf(matdescra);
    const bool lower = upper(matdescra[1]) == 'L';
    const bool unit = upper(matdescra[2]) == 'U';
    const char op = upper(trans);
    if (op == 'N') {
        const RowSolver<T> row{alpha, base, lower, unit, val, indx, pntrb, pntre, x, y};
        auto entries = [&](int i) { return pntrb[i] - base; };
        if (lower) {
            for (int i = 0; i < m; ++i) {
                fetchEntriesAhead(val + entries(i), indx + entries(i));
                row(i);
            }
        } else {
            for (int i = m - 1; i >= 0; --i) {
                fetchEntriesAhead<T, true>(val + entries(i), indx + entries(i));
                row(i);
            }
        }
        return;
    }
    if (op != 'T' && op != 'C') return;
    // op(T) = T^T or T^H: column-oriented substitution over the rows of T.
    const bool conj = op == 'C';
    if (x != y)
        for (int i = 0; i < m; ++i) y[i] = alpha * x[i];
    else
        for (int i = 0; i < m; ++i) y[i] *= alpha;
    auto eliminate = [&](int i) {
        const int begin = pntrb[i] - base, end = pntre[i] - base;
        if (!unit) {
            T d = T(0);
            for (int p = begin; p < end; ++p)
                if (indx[p] - base == i) d += val[p];
            y[i] *= Iterative::reciprocal(conjIf(d, conj));
        }
        const T yi = y[i];
        for (int p = begin; p < end; ++p) {
            const int col = indx[p] - base;
            if (lower ? col < i : col > i) y[col] -= conjIf(val[p], conj) * yi;
        }
    };
    // T^T of a lower triangle is upper: solve from the last row up.
    if (lower)
        for (int i = m - 1; i >= 0; --i) eliminate(i);
    else
        for (int i = 0; i < m; ++i) eliminate(i);
}

// A schedule alone does not speed up a solve (the ordered copy made from it
// does): the solve runs in order.
template <class T>
void csrsv(char trans, int m, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const TriangularSchedule*, const T* x, T* y) {
    csrsv(trans, m, alpha, matdescra, val, indx, pntrb, pntre, x, y);
}

#define PLIX_INSTANTIATE_KIT_TRIANGULAR(T)                                              \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*, \
                           const int*, const T*, T*);                                   \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*, \
                           const int*, const TriangularSchedule*, const T*, T*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_KIT_TRIANGULAR)
#undef PLIX_INSTANTIATE_KIT_TRIANGULAR

}  // namespace SparseKit
