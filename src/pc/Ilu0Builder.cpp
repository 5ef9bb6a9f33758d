// ILU(0) in place, IKJ order with a per-column marker.
#include <vector>

#include "core/Exceptions.h"
#include "pc/Builders.h"

namespace Iterative {

namespace {

template <class T>
bool isZeroPivot(const T& p) { return p == T(0); }
template <class R>
bool isZeroPivot(const plix::Complex<R>& p) {
    return p.real() == R(0) && p.imag() == R(0);
}

// l = (1 / pivot) * entry
template <class T>
T multiplier(const T& pivot, const T& entry) { return (T(1) / pivot) * entry; }
template <class R>
plix::Complex<R> multiplier(const plix::Complex<R>& pivot, const plix::Complex<R>& entry) {
    const R s = R(1) / (pivot.real() * pivot.real() + pivot.imag() * pivot.imag());
    return plix::Complex<R>(pivot.real() * s, -pivot.imag() * s) * entry;
}

template <class T>
void ilu0(int rows, int base, T* values, const int* rowPtr, const int* colInd) {
    const int n = rows > 0 ? rows : 0;
    if (n == 0) return;
    std::vector<int> diagonal(n);
    std::vector<int> marker(n, -1);

    // All diagonals first, so that a missing one leaves the values untouched.
    for (int i = 0; i < n; ++i) {
        int d = -1;
        for (int p = rowPtr[i] - base; p < rowPtr[i + 1] - base; ++p)
            if (colInd[p] - base == i) {
                d = p;
                break;
            }
        if (d < 0) throwPreconditionerError("input matrix is missing a diagonal element");
        diagonal[i] = d;
    }

    for (int i = 0; i < n; ++i) {
        const int first = rowPtr[i] - base;
        const int last = rowPtr[i + 1] - base;
        for (int p = first; p < last; ++p) {
            if (p > first && colInd[p] <= colInd[p - 1])
                throwPreconditionerError("input matrix must be sorted");
            marker[colInd[p] - base] = p;
        }
        for (int p = first; p < diagonal[i]; ++p) {
            const int k = colInd[p] - base;
            const int q = diagonal[k];
            if (isZeroPivot(values[q]))
                throwPreconditionerError("input matrix has an explicit zero on the diagonal");
            const T l = multiplier(values[q], values[p]);
            values[p] = l;
            for (int r = q + 1; r < rowPtr[k + 1] - base; ++r) {
                const int t = marker[colInd[r] - base];
                if (t != -1) values[t] -= l * values[r];
            }
        }
        for (int p = first; p < last; ++p) marker[colInd[p] - base] = -1;
    }
}

}  // namespace

#define PLIX_DEFINE_ILU0(T)                                                                   \
    void factorIlu0(int rows, int, int, int base, T* values, const int* rowPtr,              \
                    const int* colInd) {                                                     \
        ilu0(rows, base, values, rowPtr, colInd);                                            \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_ILU0)
#undef PLIX_DEFINE_ILU0

}  // namespace Iterative
