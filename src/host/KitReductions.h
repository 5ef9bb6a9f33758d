#pragma once
// The block sums of the reductions, shared by every kernel that reduces: the
// same compiled code for dot, nrm2 and the fused steps, so their sums agree.
// Included by the files of the sparse kit only.
#include <type_traits>

#include "host/KitDetail.h"
#include "host/KitIsa.h"

namespace SparseKit {
PLIX_KIT_ISA_BEGIN
namespace reduce {

using Iterative::IsComplex;

// Sums over [begin, end) keep kLanes partial sums, element i going to lane
// (i - begin) mod kLanes, added in a fixed tree at the end: the additions are
// independent chains the processor overlaps, and the association depends on
// nothing but the range, so a contiguous and a strided call agree.
constexpr int kLanes = 8;

inline double addLanes(const double* s) {
    return ((s[0] + s[1]) + (s[2] + s[3])) + ((s[4] + s[5]) + (s[6] + s[7]));
}

// term(i) gives element i's contribution as (real, imaginary) parts.
template <bool kComplex, class Term>
inline void laneSums(long long begin, long long end, Term term, double& re, double& im) {
    double r[kLanes] = {}, m[kLanes] = {};
    long long i = begin;
    for (; i + kLanes <= end; i += kLanes) {
        for (int k = 0; k < kLanes; ++k) {
            double tr, ti;
            term(i + k, tr, ti);
            r[k] += tr;
            if (kComplex) m[k] += ti;
        }
    }
    for (int k = 0; i < end; ++i, ++k) {
        double tr, ti;
        term(i, tr, ti);
        r[k] += tr;
        if (kComplex) m[k] += ti;
    }
    re = addLanes(r);
    im = kComplex ? addLanes(m) : 0.0;
}

template <class T, class Index>
inline void conjugateTerms(const T* x, Index inc, const T* y, Index incy, long long begin,
                           long long end, double& re, double& im) {
    if constexpr (IsComplex<T>::value) {
        laneSums<true>(
            begin, end,
            [&](long long i, double& tr, double& ti) {
                const double xr = x[i * inc].real(), xi = x[i * inc].imag();
                const double yr = y[i * incy].real(), yi = y[i * incy].imag();
                tr = xr * yr + xi * yi;
                ti = xr * yi - xi * yr;
            },
            re, im);
    } else {
        laneSums<false>(
            begin, end,
            [&](long long i, double& tr, double&) {
                tr = static_cast<double>(x[i * inc]) * static_cast<double>(y[i * incy]);
            },
            re, im);
    }
}

// sum conj(x_i) y_i over [begin, end); compiled once per type.
template <class T>
__attribute__((noipa)) inline void conjugateAccumulate(const T* x, long long begin, long long end,
                                                       long long inc, const T* y, long long incy,
                                                       typename Wide<T>::type& result) {
    using W = typename Wide<T>::type;
    double re, im;
    if (inc == 1 && incy == 1) conjugateTerms(x, 1, y, 1, begin, end, re, im);
    else conjugateTerms(x, inc, y, incy, begin, end, re, im);
    if constexpr (IsComplex<T>::value) result = W(re, im);
    else result = re;
}

template <class T, class Index>
inline double squareTerms(const T* x, Index inc, long long begin, long long end) {
    double re, im;
    laneSums<false>(
        begin, end,
        [&](long long i, double& tr, double&) {
            if constexpr (IsComplex<T>::value) {
                const double r = x[i * inc].real(), m = x[i * inc].imag();
                tr = r * r + m * m;
            } else {
                const double v = x[i * inc];
                tr = v * v;
            }
        },
        re, im);
    return re;
}

// sum |x_i|^2 over [begin, end); compiled once per type.
template <class T>
__attribute__((noipa)) inline double sumSquares(const T* x, long long begin, long long end,
                                                long long inc) {
    return inc == 1 ? squareTerms(x, 1, begin, end) : squareTerms(x, inc, begin, end);
}

// Blocks a member of forEachBlock's team is given at least.
constexpr long long kBlockGrain = plix::kParallelGrain / kMinBlockSize;

// body(b, begin, end) for every block b of `blocks` (the fixed partition of
// [0, n)), on the team when n reaches the threshold; at least kMinBlockSize
// elements a block.
template <class Body>
inline void forEachBlock(int n, int blocks, long long threshold, Body body) {
    plix::parallelFor(
        blocks, n >= threshold,
        [&](int b) { body(b, blockBegin(n, blocks, b), blockBegin(n, blocks, b + 1)); },
        kBlockGrain);
}

// The team forEachBlock asks for.
inline int blockTeam(int n, int blocks, long long threshold) {
    return n >= threshold ? plix::teamFor(blocks, kBlockGrain) : 1;
}

// The blocks' sums of a reduction. The members store them as their shares
// end; each share's sums lie at least a cache line from the next share's, so
// that no member waits for a line another is writing. The layout follows the
// team asked for; a smaller team that runs instead stores to the same places.
template <class W>
class BlockSums {
public:
    BlockSums(int blocks, int team)
        : blocks_(blocks), team_(team), pad_(team > 1 && team <= kPaddedShares ? kLine : 0) {}
    W& operator[](int b) { return sums_[slot(b)]; }
    const W& operator[](int b) const { return sums_[slot(b)]; }

private:
    static constexpr int kLine = sizeof(W) < 64 ? static_cast<int>(64 / sizeof(W)) : 1;
    // Teams up to this size get the gaps.
    static constexpr int kPaddedShares = 32;
    // Block b after the gaps of the shares before its own (the last share s
    // with splitPoint(blocks, team, s) <= b).
    int slot(int b) const {
        if (pad_ == 0) return b;
        return b + static_cast<int>((static_cast<long long>(b + 1) * team_ - 1) / blocks_) * pad_;
    }
    int blocks_, team_, pad_;
    alignas(64) W sums_[kMaxBlocks + kPaddedShares * kLine];
};

template <class T>
inline T sumBlocks(const BlockSums<typename Wide<T>::type>& partial, int blocks) {
    using W = typename Wide<T>::type;
    W sum = W(0);
    for (int b = 0; b < blocks; ++b) sum += partial[b];
    return static_cast<T>(sum);
}

}  // namespace reduce
PLIX_KIT_ISA_END
}  // namespace SparseKit
