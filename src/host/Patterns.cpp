// Sparsity patterns of powers of A and the drop filter of the
// approximate-inverse operators. Zero-based arrays throughout.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "core/Exceptions.h"
#include "host/Builders.h"

namespace Iterative {

namespace {

// Row i of the result holds every column reachable from i by exactly `power`
// stored entries of A. Nodes reached at an intermediate step are expanded once
// per step, which gives the same set as following every chain.
template <bool Upper>
CsrPattern powerPattern(int power, int n, int nnz, const int* rowPtr, const int* colInd) {
    if (power < 1) throwPreconditionerError("power must be at least 1");
    if (n < 0) throwArgumentError("n >= 0");

    CsrPattern result;
    result.rowPtr = std::make_shared<std::vector<int>>(static_cast<size_t>(n) + 1, 0);
    result.colInd = std::make_shared<std::vector<int>>();
    std::vector<int>& outRows = *result.rowPtr;
    std::vector<int>& outCols = *result.colInd;

    const long long reservation =
        power == 1 ? static_cast<long long>(n) + nnz / 2 : 2LL * power * std::max(nnz, 0);
    outCols.reserve(static_cast<size_t>(std::min<long long>(reservation, INT_MAX)));

    std::vector<int> marker(n, -1);
    std::vector<char> seen(power > 1 ? n : 0, 0);
    std::vector<int> frontier;
    std::vector<int> next;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        outRows[i] = count;
        frontier.assign(1, i);
        for (int step = 1; step < power; ++step) {
            next.clear();
            for (int node : frontier)
                for (int p = rowPtr[node]; p < rowPtr[node + 1]; ++p) {
                    const int c = colInd[p];
                    if (!seen[c]) {
                        seen[c] = 1;
                        next.push_back(c);
                    }
                }
            for (int c : next) seen[c] = 0;
            frontier.swap(next);
        }
        for (int node : frontier)
            for (int p = rowPtr[node]; p < rowPtr[node + 1]; ++p) {
                const int c = colInd[p];
                if (Upper && c < i) continue;
                if (marker[c] != -1) continue;
                // The entry count must stay an int row offset.
                if (count == INT_MAX) throw std::bad_alloc();
                outCols.push_back(c);
                marker[c] = count++;
            }
        for (int p = outRows[i]; p < count; ++p) marker[outCols[p]] = -1;
    }
    outRows[n] = count;
    for (int i = 0; i < n; ++i)
        std::sort(outCols.begin() + outRows[i], outCols.begin() + outRows[i + 1]);
    return result;
}

template <class T>
bool keepEntry(const T& v, double tolerance) {
    return std::fabs(v) >= tolerance;
}
template <class R>
bool keepEntry(const plix::Complex<R>& v, double tolerance) {
    const long double re = v.real();
    const long double im = v.imag();
    return std::sqrt(re * re + im * im) >= static_cast<long double>(tolerance);
}

template <class T>
CsrArrays<T> dropEntries(double tolerance, int n, const T* values, const int* rowPtr,
                         const int* colInd) {
    if (n < 0) throwArgumentError("n >= 0");
    CsrArrays<T> result;
    result.rowPtr = std::make_shared<std::vector<int>>(static_cast<size_t>(n) + 1, 0);
    result.colInd = std::make_shared<std::vector<int>>();
    result.values = std::make_shared<std::vector<T>>();
    std::vector<int>& outRows = *result.rowPtr;
    std::vector<int>& outCols = *result.colInd;
    std::vector<T>& outValues = *result.values;
    outCols.reserve(static_cast<size_t>(n) + 1);
    outValues.reserve(static_cast<size_t>(n));

    int count = 0;
    for (int i = 0; i < n; ++i) {
        outRows[i] = count;
        for (int p = rowPtr[i]; p < rowPtr[i + 1]; ++p) {
            if (colInd[p] != i && !keepEntry(values[p], tolerance)) continue;
            outCols.push_back(colInd[p]);
            outValues.push_back(values[p]);
            ++count;
        }
    }
    outRows[n] = count;
    return result;
}

}  // namespace

CsrPattern patternPower(int power, int n, int nnz, const int* rowPtr, const int* colInd) {
    return powerPattern<false>(power, n, nnz, rowPtr, colInd);
}

CsrPattern upperPatternPower(int power, int n, int nnz, const int* rowPtr, const int* colInd) {
    return powerPattern<true>(power, n, nnz, rowPtr, colInd);
}

#define PLIX_DEFINE_DROP(T)                                                           \
    CsrArrays<T> dropSmallEntries(double tolerance, int n, int, int, const T* values, \
                                  const int* rowPtr, const int* colInd) {             \
        return dropEntries(tolerance, n, values, rowPtr, colInd);                     \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_DROP)
#undef PLIX_DEFINE_DROP

}  // namespace Iterative
