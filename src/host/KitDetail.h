#pragma once
// Helpers shared by the files of the sparse kit; included by them only.
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "core/Complex.h"
#include "core/ParallelFor.h"
#include "host/BlockReach.h"

namespace SparseKit {
namespace {

using Iterative::IsComplex;
using Iterative::Real;

// Below this many elements (or rows) a kernel runs on the calling thread only.
constexpr long long kParallelThreshold = 2048;
// The same for the vector kernels and for the rows of the sparse products:
// below them, the work costs less than handing it to the team and joining
// (a busy machine's members start late).
constexpr long long kVectorThreshold = 16384;
constexpr long long kProductThreshold = 8192;

// Fixed number of partial sums of a reduction; the partition depends only on n.
constexpr int kMaxBlocks = BlockReach::kMaxBlocks;
constexpr int kMinBlockSize = 512;

// Double-precision accumulator of a value type.
template <class T>
struct Wide {
    using type = double;
};
template <>
struct Wide<plix::Complex<float>> {
    using type = plix::Complex<double>;
};
template <>
struct Wide<plix::Complex<double>> {
    using type = plix::Complex<double>;
};

template <class T>
inline T conjIf(const T& v, bool conj) {
    if constexpr (IsComplex<T>::value) return conj ? std::conj(v) : v;
    else {
        (void)conj;
        return v;
    }
}

template <class T>
inline bool isZero(const T& v) {
    if constexpr (IsComplex<T>::value) return v.real() == 0 && v.imag() == 0;
    else return v == 0;
}

inline int baseOf(const char* matdescra) {
    return (matdescra[3] == 'F' || matdescra[3] == 'f') ? 1 : 0;
}

inline char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Start of a BLAS-style strided array: negative increments begin at the far end.
template <class P>
inline P stridedStart(P p, int n, int inc) {
    return inc < 0 ? p + static_cast<long long>(1 - n) * inc : p;
}

// Which entries of a row take part for a descriptor: all, or one triangle
// with or without the stored diagonal.
struct EntryFilter {
    bool triangular;
    bool lower;
    bool unit;
    explicit EntryFilter(const char* matdescra)
        : triangular(upper(matdescra[0]) == 'T'),
          lower(upper(matdescra[1]) == 'L'),
          unit(upper(matdescra[2]) == 'U') {}
    // Entry (row, col), zero-based.
    bool keep(int row, int col) const {
        if (!triangular) return true;
        if (col == row) return !unit;
        return lower ? col < row : col > row;
    }
};

// Fetches the entries a row loop reaches some rows on, in both of their
// streams: the hardware prefetcher alone leaves one core well short of its
// bandwidth on them. A loop that runs from the last row back fetches behind
// instead. A prefetch never faults, so the address may lie past an array's
// end; it is formed as an integer, which no pointer rule bounds.
template <class T, bool kBackward = false>
inline void fetchEntriesAhead(const T* values, const int* columns) {
    constexpr std::intptr_t kBytesAhead = kBackward ? -4096 : 4096;
    auto ahead = [](const void* at) {
        return reinterpret_cast<const void*>(reinterpret_cast<std::intptr_t>(at) + kBytesAhead);
    };
    __builtin_prefetch(ahead(values));
    __builtin_prefetch(ahead(columns));
}

// Holds a real row sum in a register at this point, which keeps the short row
// loops scalar: the in-order vector reduction the compiler would otherwise
// make of them (with an emulated gather) is slower. Changes no result.
template <class T>
inline void keepScalar(T& v) {
#if defined(__x86_64__)
    if constexpr (std::is_floating_point_v<T>) asm("" : "+x"(v));
#else
    (void)v;
#endif
}

// Row i of y := alpha D x + beta y for a diagonal D: the row sum of csrmv,
// 0 + d x, keeps its sign of zero.
template <class T, bool kBetaZero>
inline void diagmvRow(long long i, T alpha, const T* d, const T* x, T beta, T* y) {
    T sum = T(0);
    sum += d[i] * x[i];
    if (kBetaZero) y[i] = alpha * sum;
    else y[i] = alpha * sum + beta * y[i];
}

// Fixed partition of [0, n) into blocks for deterministic reductions.
inline int blockCount(int n) {
    const int blocks = n / kMinBlockSize;
    return std::max(1, std::min(kMaxBlocks, blocks));
}
inline long long blockBegin(int n, int blocks, int b) {
    return static_cast<long long>(n) * b / blocks;
}
// The block of the partition that holds element c of [0, n).
inline int blockOf(int n, int blocks, int c) {
    int b = static_cast<int>(static_cast<long long>(c) * blocks / n);
    while (b + 1 < blocks && blockBegin(n, blocks, b + 1) <= c) ++b;
    while (b > 0 && blockBegin(n, blocks, b) > c) --b;
    return b;
}

// Element i of y := alpha y + x, as aypx forms it.
template <class T>
inline void aypxAt(long long i, T alpha, const T* x, T* y) {
    const T one(1);
    y[i] = alpha * y[i] + one * x[i];
}


}  // namespace
}  // namespace SparseKit
