#pragma once
// The residual of a triangular solve, from the CSR arrays alone.
#include <algorithm>
#include <vector>

#include "HostTestUtil.h"

namespace hosttest {

// max_i |(T y)_i - alpha x_i| / (1 + |alpha x_i|) in wide arithmetic, for the
// triangle of the n x n CSR arrays that lower and unit name (duplicates on
// the diagonal add up).
template <class T>
double triangleResidual(int n, const std::vector<int>& rowPtr, const std::vector<int>& colInd,
                        const std::vector<T>& values, bool lower, bool unit, int base, T alpha,
                        const std::vector<T>& x, const std::vector<T>& y) {
    double worst = 0;
    for (int r = 0; r < n; ++r) {
        Wide s = unit ? widen(y[r]) : Wide(0);
        for (int p = rowPtr[r] - base; p < rowPtr[r + 1] - base; ++p) {
            const int c = colInd[p] - base;
            if (c == r ? !unit : (lower ? c < r : c > r)) s += widen(values[p]) * widen(y[c]);
        }
        const Wide b = widen(alpha) * widen(x[r]);
        worst = std::max(worst, static_cast<double>(std::abs(s - b) / (1 + std::abs(b))));
    }
    return worst;
}

}  // namespace hosttest
