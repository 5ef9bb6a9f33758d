// Products: CSR matrix by vector and diagonal by vector.
#include "host/SparseKit.h"

#include <algorithm>
#include <atomic>
#include <type_traits>

#include "host/KitDetail.h"
#include "host/KitReductions.h"

namespace SparseKit {
PLIX_KIT_ISA_BEGIN

namespace {

// Row length whose loop is unrolled in full, with that one less.
constexpr int kUnrolledRow = 7;

// Entries (values and column indices) beyond this many bytes are fetched
// ahead by the row loops: with the other arrays of a solve (a factor, the
// vectors) they do not stay in the last-level cache. On entries that stay,
// the fetches cost some instructions a row.
constexpr long long kFetchedEntryBytes = 4LL << 20;

template <class T>
bool entriesFromMemory(int m, const int* pntrb, const int* pntre) {
    const long long entries = static_cast<long long>(pntre[m - 1]) - pntrb[0];
    return entries * static_cast<long long>(sizeof(T) + sizeof(int)) > kFetchedEntryBytes;
}

// Row i of y := alpha A x + beta y, its entries at [rowBegin, rowEnd) less
// the base.
template <class T, bool kBetaZero, bool kFiltered, bool kFetch, class Base>
inline void csrmvRow(int i, int rowBegin, int rowEnd, T alpha, Base base, const T* val,
                     const int* indx, const T* x, T beta, T* y, const EntryFilter& filter) {
    T sum = T(0);
    const int begin = rowBegin - base, end = rowEnd - base;
    if (kFetch) fetchEntriesAhead(val + begin, indx + begin);
    // The rows of a 7-point stencil and those on its faces without the loop's
    // exit branch, which the processor mispredicts wherever the row lengths
    // change; the same sum in the same order.
    auto unrolled = [&](auto length) {
        const T* v = val + begin;
        const int* c = indx + begin;
        for (int k = 0; k < decltype(length)::value; ++k) {
            sum += v[k] * x[c[k] - base];
            keepScalar(sum);
        }
    };
    if (!kFiltered && end - begin == kUnrolledRow) {
        unrolled(std::integral_constant<int, kUnrolledRow>());
    } else if (!kFiltered && end - begin == kUnrolledRow - 1) {
        unrolled(std::integral_constant<int, kUnrolledRow - 1>());
    } else {
        for (int p = begin; p < end; ++p) {
            const int col = indx[p] - base;
            if (kFiltered && !filter.keep(i, col)) continue;
            sum += val[p] * x[col];
            keepScalar(sum);
        }
    }
    if (kFiltered && filter.unit) sum += x[i];
    if (kBetaZero) y[i] = alpha * sum;
    else y[i] = alpha * sum + beta * y[i];
}

// Rows [begin, end) of y := alpha A x + beta y, the entries fetched ahead
// where `fetch` says (entriesFromMemory). A function of its own, so that the
// arrays stay in registers across the rows.
template <class T, bool kBetaZero, bool kFiltered>
__attribute__((noinline)) void csrmvRange(long long begin, long long end, T alpha, int base,
                                          const T* val, const int* indx, const int* pntrb,
                                          const int* pntre, const T* x, T beta, T* y,
                                          EntryFilter filter, bool fetch) {
    auto rows = [&](auto fetched, auto constantBase) {
        auto row = [&](long long i, int rowBegin, int rowEnd) {
            csrmvRow<T, kBetaZero, kFiltered, decltype(fetched)::value>(
                static_cast<int>(i), rowBegin, rowEnd, alpha, constantBase, val, indx, x, beta, y,
                filter);
        };
        if (pntre == pntrb + 1) {
            // One array of offsets: a row's end is the next row's begin.
            int rowBegin = pntrb[begin];
            for (long long i = begin; i < end; ++i) {
                const int rowEnd = pntrb[i + 1];
                row(i, rowBegin, rowEnd);
                rowBegin = rowEnd;
            }
        } else {
            for (long long i = begin; i < end; ++i) row(i, pntrb[i], pntre[i]);
        }
    };
    // A constant base comes off in the addressing of x.
    using Zero = std::integral_constant<int, 0>;
    using One = std::integral_constant<int, 1>;
    if (fetch) {
        if (base == 0) rows(std::true_type(), Zero());
        else rows(std::true_type(), One());
    } else {
        if (base == 0) rows(std::false_type(), Zero());
        else rows(std::false_type(), One());
    }
}

template <class T, bool kBetaZero, bool kFiltered>
void csrmvRows(int m, T alpha, int base, const T* val, const int* indx, const int* pntrb,
               const int* pntre, const T* x, T beta, T* y, EntryFilter filter) {
    const bool fetch = entriesFromMemory<T>(m, pntrb, pntre);
    plix::parallelRanges(m, m >= kProductThreshold, [&](int begin, int end) {
        csrmvRange<T, kBetaZero, kFiltered>(begin, end, alpha, base, val, indx, pntrb, pntre, x,
                                            beta, y, filter, fetch);
    });
}

// Block by block over the fixed partition of dot: the rows of a block, then
// the block's sum conj(w_i) y_i while those rows are still in cache.
template <class T, class Rows>
T rowsThenDot(int m, long long threshold, const T* w, const T* y, Rows rows) {
    using W = typename Wide<T>::type;
    const int blocks = blockCount(m);
    reduce::BlockSums<W> partial(blocks, reduce::blockTeam(m, blocks, threshold));
    reduce::forEachBlock(m, blocks, threshold, [&](int b, long long begin, long long end) {
        rows(begin, end);
        reduce::conjugateAccumulate(w, begin, end, 1, y, 1, partial[b]);
    });
    return reduce::sumBlocks<T>(partial, blocks);
}

// y := beta y over n contiguous elements, beta 0 writing zeros without reading.
template <class T>
void scaleOutput(int n, T beta, T* y) {
    if (isZero(beta)) {
        plix::parallelFor(n, n >= kVectorThreshold, [&](int i) { y[i] = T(0); });
    } else if (!(beta == T(1))) {
        plix::parallelFor(n, n >= kVectorThreshold, [&](int i) { y[i] *= beta; });
    }
}

}  // namespace

template <class T>
void csrmv(char trans, int m, int k, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const T* x, T beta, T* y) {
    PLIX_KIT_HAND_OVER(csrmv(trans, m, k, alpha, matdescra, val, indx, pntrb, pntre, x, beta, y));
    if (m <= 0 && k <= 0) return;
    const int base = baseOf(matdescra);
    const EntryFilter filter(matdescra);
    const char op = upper(trans);
    if (op == 'N') {
        if (m <= 0) return;
        const bool betaZero = isZero(beta);
        if (filter.triangular) {
            if (betaZero)
                csrmvRows<T, true, true>(m, alpha, base, val, indx, pntrb, pntre, x, beta, y,
                                         filter);
            else
                csrmvRows<T, false, true>(m, alpha, base, val, indx, pntrb, pntre, x, beta, y,
                                          filter);
        } else {
            if (betaZero)
                csrmvRows<T, true, false>(m, alpha, base, val, indx, pntrb, pntre, x, beta, y,
                                          filter);
            else
                csrmvRows<T, false, false>(m, alpha, base, val, indx, pntrb, pntre, x, beta, y,
                                           filter);
        }
        return;
    }
    if (op != 'T' && op != 'C') return;
    // y (length k) := beta y + alpha A^T x as a scatter over the rows of A.
    // Concurrent rows would race on y, and per-thread partial vectors would
    // need memory per call and make the result depend on the thread count.
    const bool conj = op == 'C';
    if (k <= 0) return;
    scaleOutput(k, beta, y);
    if (m <= 0) return;
    for (int i = 0; i < m; ++i) {
        const T t = alpha * x[i];
        const int end = pntre[i] - base;
        for (int p = pntrb[i] - base; p < end; ++p) {
            const int col = indx[p] - base;
            if (filter.triangular && !filter.keep(i, col)) continue;
            y[col] += conjIf(val[p], conj) * t;
        }
        if (filter.triangular && filter.unit) y[i] += t;
    }
}


template <class T>
void diagmv(int m, T alpha, const T* d, const T* x, T beta, T* y) {
    PLIX_KIT_HAND_OVER(diagmv(m, alpha, d, x, beta, y));
    if (m <= 0) return;
    if (isZero(beta)) {
        plix::parallelForSimd(m, m >= kVectorThreshold,
                              [&](int i) { diagmvRow<T, true>(i, alpha, d, x, beta, y); });
    } else {
        plix::parallelForSimd(m, m >= kVectorThreshold,
                              [&](int i) { diagmvRow<T, false>(i, alpha, d, x, beta, y); });
    }
}

template <class T>
T csrmvDot(int m, T alpha, const char* matdescra, const T* val, const int* indx, const int* pntrb,
           const int* pntre, const T* x, T beta, T* y, const T* w) {
    PLIX_KIT_HAND_OVER(csrmvDot(m, alpha, matdescra, val, indx, pntrb, pntre, x, beta, y, w));
    if (m <= 0) return T(0);
    const int base = baseOf(matdescra);
    const EntryFilter filter(matdescra);
    const bool fetch = entriesFromMemory<T>(m, pntrb, pntre);
    auto rows = [&](auto betaZero, auto filtered) {
        return rowsThenDot(m, kProductThreshold, w, y, [&](long long begin, long long end) {
            csrmvRange<T, decltype(betaZero)::value, decltype(filtered)::value>(
                begin, end, alpha, base, val, indx, pntrb, pntre, x, beta, y, filter, fetch);
        });
    };
    using Yes = std::true_type;
    using No = std::false_type;
    if (filter.triangular) return isZero(beta) ? rows(Yes(), Yes()) : rows(No(), Yes());
    return isZero(beta) ? rows(Yes(), No()) : rows(No(), No());
}

template <class T>
void csrmvDotPair(int m, const char* matdescra, const T* val, const int* indx, const int* pntrb,
                  const int* pntre, const T* x, T* y, const T* u, T& yy, T& yu) {
    PLIX_KIT_HAND_OVER(csrmvDotPair(m, matdescra, val, indx, pntrb, pntre, x, y, u, yy, yu));
    using W = typename Wide<T>::type;
    if (m <= 0) {
        yy = yu = T(0);
        return;
    }
    const int base = baseOf(matdescra);
    const EntryFilter filter(matdescra);
    const int blocks = blockCount(m);
    const int team = reduce::blockTeam(m, blocks, kProductThreshold);
    const bool fetch = entriesFromMemory<T>(m, pntrb, pntre);
    reduce::BlockSums<W> partialY(blocks, team), partialU(blocks, team);
    auto run = [&](auto filtered) {
        reduce::forEachBlock(
            m, blocks, kProductThreshold, [&](int b, long long begin, long long end) {
                csrmvRange<T, true, decltype(filtered)::value>(
                    begin, end, T(1), base, val, indx, pntrb, pntre, x, T(0), y, filter, fetch);
                reduce::conjugateAccumulate(y, begin, end, 1, y, 1, partialY[b]);
                reduce::conjugateAccumulate(y, begin, end, 1, u, 1, partialU[b]);
            });
    };
    if (filter.triangular) run(std::true_type());
    else run(std::false_type());
    yy = reduce::sumBlocks<T>(partialY, blocks);
    yu = reduce::sumBlocks<T>(partialU, blocks);
}

#if !defined(PLIX_KIT_WIDE)
void findBlockReach(int m, const char* matdescra, const int* indx, const int* pntrb,
                    const int* pntre, BlockReach& reach) {
    reach.blocks = 0;
    if (m <= 0) return;
    const int base = baseOf(matdescra);
    const int blocks = blockCount(m);
    plix::parallelFor(
        blocks, m >= kParallelThreshold,
        [&](int b) {
            const int begin = static_cast<int>(blockBegin(m, blocks, b));
            const int end = static_cast<int>(blockBegin(m, blocks, b + 1));
            // A block's own elements count: its dot reads them.
            int low = begin, high = end - 1;
            for (int i = begin; i < end; ++i)
                for (int p = pntrb[i] - base; p < pntre[i] - base; ++p) {
                    const int col = std::min(std::max(indx[p] - base, 0), m - 1);
                    low = std::min(low, col);
                    high = std::max(high, col);
                }
            reach.first[b] = blockOf(m, blocks, low);
            reach.last[b] = blockOf(m, blocks, high);
        },
        1);
    reach.blocks = blocks;
}
#endif

namespace {

// Shares of a team product that waits for the input's shares at most.
constexpr int kMaxProductShares = 64;

// update(begin, end) over the rows of every block, then blockRows(b, sum[b])
// for every block b in order, a block's rows reading only the blocks its
// reach names: on the team, each share updates its blocks and waits only for
// the shares of the blocks its rows read. An update has no waits, so a member
// that finds one nobody has started runs it itself. The sums in block order.
template <class T, class Rows, class BlockRows>
T updateThenBlocks(int m, const BlockReach& reach, Rows update, BlockRows blockRows) {
    using W = typename Wide<T>::type;
    const int blocks = blockCount(m);
    const int team = m >= kProductThreshold && reach.blocks == blocks
                         ? std::min(plix::teamFor(blocks, 1), kMaxProductShares)
                         : 1;
    reduce::BlockSums<W> partial(blocks, team);
    if (team <= 1) {
        update(0LL, static_cast<long long>(m));
        for (int b = 0; b < blocks; ++b) blockRows(b, partial[b]);
        return reduce::sumBlocks<T>(partial, blocks);
    }
    struct alignas(64) Update {
        std::atomic<int> claimed{0};
        alignas(64) std::atomic<int> done{0};
    };
    Update updates[kMaxProductShares];
    auto claim = [&](int s) {
        return updates[s].claimed.load(std::memory_order_relaxed) == 0 &&
               updates[s].claimed.exchange(1, std::memory_order_relaxed) == 0;
    };
    auto runUpdate = [&](int s, int size) {
        update(blockBegin(m, blocks, plix::splitPoint(blocks, size, s)),
               blockBegin(m, blocks, plix::splitPoint(blocks, size, s + 1)));
        updates[s].done.store(1, std::memory_order_release);
    };
    auto share = [&](int s, int size) {
        const int first = plix::splitPoint(blocks, size, s);
        const int last = plix::splitPoint(blocks, size, s + 1);
        if (claim(s)) runUpdate(s, size);
        // The share of block b: the last s' with splitPoint(blocks, size, s') <= b.
        auto shareOf = [&](int b) {
            return static_cast<int>((static_cast<long long>(b + 1) * size - 1) / blocks);
        };
        int low = s, high = s;
        for (int b = first; b < last; ++b) {
            low = std::min(low, shareOf(reach.first[b]));
            high = std::max(high, shareOf(reach.last[b]));
        }
        for (int u = low; u <= high; ++u)
            if (updates[u].done.load(std::memory_order_acquire) == 0 && claim(u))
                runUpdate(u, size);
        for (int u = low; u <= high; ++u)
            plix::spinUntil([&] { return updates[u].done.load(std::memory_order_acquire) != 0; });
        for (int b = first; b < last; ++b) blockRows(b, partial[b]);
    };
    plix::runTeam(team, false, share);
    return reduce::sumBlocks<T>(partial, blocks);
}

}  // namespace

template <class T>
T aypxCsrmvDot(int m, T beta, const T* z, T* p, const char* matdescra, const T* val,
               const int* indx, const int* pntrb, const int* pntre, T* q, const T* w,
               const BlockReach& reach) {
    PLIX_KIT_HAND_OVER(
        aypxCsrmvDot(m, beta, z, p, matdescra, val, indx, pntrb, pntre, q, w, reach));
    using W = typename Wide<T>::type;
    if (m <= 0) return T(0);
    const int base = baseOf(matdescra);
    const EntryFilter filter(matdescra);
    const int blocks = blockCount(m);
    const bool fetch = entriesFromMemory<T>(m, pntrb, pntre);
    auto update = [&](long long begin, long long end) {
#pragma omp simd
        for (long long i = begin; i < end; ++i) aypxAt(i, beta, z, p);
    };
    auto run = [&](auto filtered) {
        return updateThenBlocks<T>(m, reach, update, [&](int b, W& sum) {
            const long long begin = blockBegin(m, blocks, b), end = blockBegin(m, blocks, b + 1);
            csrmvRange<T, true, decltype(filtered)::value>(begin, end, T(1), base, val, indx, pntrb,
                                                           pntre, p, T(0), q, filter, fetch);
            reduce::conjugateAccumulate(w, begin, end, 1, q, 1, sum);
        });
    };
    return filter.triangular ? run(std::true_type()) : run(std::false_type());
}

template <class T>
T diagmvDot(int m, T alpha, const T* d, const T* x, T beta, T* y, const T* w) {
    PLIX_KIT_HAND_OVER(diagmvDot(m, alpha, d, x, beta, y, w));
    if (m <= 0) return T(0);
    auto rows = [&](auto betaZero) {
        return rowsThenDot(m, kVectorThreshold, w, y, [&](long long begin, long long end) {
#pragma omp simd
            for (long long i = begin; i < end; ++i)
                diagmvRow<T, decltype(betaZero)::value>(i, alpha, d, x, beta, y);
        });
    };
    return isZero(beta) ? rows(std::true_type()) : rows(std::false_type());
}

template <class T>
T csrmvDiagDot(int m, const char* matdescra, const T* val, const int* indx, const int* pntrb,
               const int* pntre, const T* x, T* y, const T* d, T* z, const T* w) {
    PLIX_KIT_HAND_OVER(csrmvDiagDot(m, matdescra, val, indx, pntrb, pntre, x, y, d, z, w));
    if (m <= 0) return T(0);
    const int base = baseOf(matdescra);
    const EntryFilter filter(matdescra);
    const T one(1), zero(0);
    const bool fetch = entriesFromMemory<T>(m, pntrb, pntre);
    auto rows = [&](auto filtered) {
        return rowsThenDot(m, kProductThreshold, w, z, [&](long long begin, long long end) {
            csrmvRange<T, true, decltype(filtered)::value>(begin, end, one, base, val, indx, pntrb,
                                                           pntre, x, zero, y, filter, fetch);
#pragma omp simd
            for (long long i = begin; i < end; ++i) diagmvRow<T, true>(i, one, d, y, zero, z);
        });
    };
    return filter.triangular ? rows(std::true_type()) : rows(std::false_type());
}

#define PLIX_INSTANTIATE_KIT_PRODUCTS(T)                                                          \
    template void csrmv<T>(char, int, int, T, const char*, const T*, const int*, const int*,      \
                           const int*, const T*, T, T*);                                          \
    template void diagmv<T>(int, T, const T*, const T*, T, T*);                                   \
    template T csrmvDot<T>(int, T, const char*, const T*, const int*, const int*, const int*,     \
                           const T*, T, T*, const T*);                                            \
    template T diagmvDot<T>(int, T, const T*, const T*, T, T*, const T*);                         \
    template void csrmvDotPair<T>(int, const char*, const T*, const int*, const int*, const int*, \
                                  const T*, T*, const T*, T&, T&);                                \
    template T aypxCsrmvDot<T>(int, T, const T*, T*, const char*, const T*, const int*,           \
                               const int*, const int*, T*, const T*, const BlockReach&);          \
    template T csrmvDiagDot<T>(int, const char*, const T*, const int*, const int*, const int*,    \
                               const T*, T*, const T*, T*, const T*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_KIT_PRODUCTS)
#undef PLIX_INSTANTIATE_KIT_PRODUCTS

PLIX_KIT_ISA_END
}  // namespace SparseKit
