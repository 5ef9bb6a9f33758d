// Level-1 kernels: deterministic blocked reductions and strided updates.
#include "host/SparseKit.h"

#include <cblas.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "host/KitDetail.h"
#include "host/KitReductions.h"

namespace SparseKit {
PLIX_KIT_ISA_BEGIN

using reduce::BlockSums;
using reduce::blockTeam;
using reduce::conjugateAccumulate;
using reduce::forEachBlock;
using reduce::sumBlocks;
using reduce::sumSquares;

namespace {

inline double blasNrm2(int n, const double* x, int incx) { return cblas_dnrm2(n, x, incx); }
inline double blasNrm2(int n, const plix::Complex<double>* x, int incx) {
    return cblas_dznrm2(n, x, incx);
}

// Whether the norm from this sum of squares reads x again. Squares of
// doubles may overflow or lose precision below the normal range: the scaled
// BLAS form handles those rare inputs. Squares of floats always fit a double.
template <class T>
bool normScansAgain(double sum) {
    if constexpr (std::is_same_v<Real<T>, double>)
        return !std::isnan(sum) && (!(sum <= std::numeric_limits<double>::max()) || sum < 1e-280);
    else return false;
}

// The norm of x from the sum of the squares of its elements.
template <class T>
Real<T> normOfSquares(double sum, int n, const T* x, int incx) {
    if constexpr (std::is_same_v<Real<T>, double>) {
        if (normScansAgain<T>(sum)) return blasNrm2(n, x, incx);
    }
    return static_cast<Real<T>>(std::sqrt(sum));
}

// The norm from the blocks' sums of squares of x.
template <class T>
Real<T> finishNrm2(const BlockSums<double>& partial, int blocks, int n, const T* x, int incx) {
    return normOfSquares(sumBlocks<double>(partial, blocks), n, x, incx);
}

// y := y + alpha x over [begin, end), the arithmetic of axpy.
template <class T>
inline void axpyRange(long long begin, long long end, T alpha, const T* x, T* y) {
#pragma omp simd
    for (long long i = begin; i < end; ++i) y[i] += alpha * x[i];
}

}  // namespace

template <class T>
void axpy(int n, T alpha, const T* x, int incx, T* y, int incy) {
    PLIX_KIT_HAND_OVER(axpy(n, alpha, x, incx, y, incy));
    if (n <= 0) return;
    x = stridedStart(x, n, incx);
    y = stridedStart(y, n, incy);
    if (incx == 1 && incy == 1) {
        plix::parallelForSimd(n, n >= kVectorThreshold, [&](int i) { y[i] += alpha * x[i]; });
    } else {
        const long long ix = incx, iy = incy;
        plix::parallelFor(n, n >= kVectorThreshold, [&](int i) { y[i * iy] += alpha * x[i * ix]; });
    }
}

template <class T>
void copy(int n, const T* x, int incx, T* y, int incy) {
    PLIX_KIT_HAND_OVER(copy(n, x, incx, y, incy));
    if (n <= 0) return;
    x = stridedStart(x, n, incx);
    y = stridedStart(y, n, incy);
    const long long ix = incx, iy = incy;
    plix::parallelFor(n, n >= kVectorThreshold, [&](int i) { y[i * iy] = x[i * ix]; });
}

template <class T>
void scal(int n, T alpha, T* x, int incx) {
    PLIX_KIT_HAND_OVER(scal(n, alpha, x, incx));
    // BLAS leaves a non-positive increment alone.
    if (n <= 0 || incx <= 0) return;
    const long long ix = incx;
    plix::parallelFor(n, n >= kVectorThreshold, [&](int i) { x[i * ix] *= alpha; });
}

template <class T>
void aypx(int n, T alpha, const T* x, int incx, T* y, int incy) {
    PLIX_KIT_HAND_OVER(aypx(n, alpha, x, incx, y, incy));
    if (n <= 0) return;
    const T one(1);
    // scal leaves y alone for a non-positive increment; axpy still adds x.
    if (incy <= 0) {
        axpy(n, one, x, incx, y, incy);
        return;
    }
    x = stridedStart(x, n, incx);
    if (incx == 1 && incy == 1) {
        plix::parallelForSimd(n, n >= kVectorThreshold, [&](int i) { aypxAt<T>(i, alpha, x, y); });
    } else {
        const long long ix = incx, iy = incy;
        plix::parallelFor(n, n >= kVectorThreshold,
                          [&](int i) { y[i * iy] = alpha * y[i * iy] + one * x[i * ix]; });
    }
}

template <class T>
T dot(int n, const T* x, int incx, const T* y, int incy) {
    PLIX_KIT_HAND_OVER(dot(n, x, incx, y, incy));
    using W = typename Wide<T>::type;
    if (n <= 0) return T(0);
    x = stridedStart(x, n, incx);
    y = stridedStart(y, n, incy);
    const int blocks = blockCount(n);
    BlockSums<W> partial(blocks, blockTeam(n, blocks, kVectorThreshold));
    forEachBlock(n, blocks, kVectorThreshold, [&](int b, long long begin, long long end) {
        conjugateAccumulate(x, begin, end, incx, y, incy, partial[b]);
    });
    return sumBlocks<T>(partial, blocks);
}

template <class T>
Real<T> nrm2(int n, const T* x, int incx) {
    PLIX_KIT_HAND_OVER(nrm2(n, x, incx));
    // BLAS returns 0 for a non-positive increment.
    if (n <= 0 || incx <= 0) return Real<T>(0);
    const int blocks = blockCount(n);
    BlockSums<double> partial(blocks, blockTeam(n, blocks, kVectorThreshold));
    forEachBlock(n, blocks, kVectorThreshold, [&](int b, long long begin, long long end) {
        partial[b] = sumSquares(x, begin, end, incx);
    });
    return finishNrm2(partial, blocks, n, x, incx);
}

// The fused kernels reduce block by block: a block's elements are updated and
// then summed while they are still in cache.

template <class T>
void axpyPair(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v) {
    PLIX_KIT_HAND_OVER(axpyPair(n, alpha, x, y, beta, u, v));
    if (n <= 0) return;
    plix::parallelForSimd(n, n >= kVectorThreshold, [&](int i) {
        y[i] += alpha * x[i];
        v[i] += beta * u[i];
    });
}

template <class T>
void axpyAypx(int n, T alpha, const T* x, T beta, const T* u, T* y) {
    PLIX_KIT_HAND_OVER(axpyAypx(n, alpha, x, beta, u, y));
    if (n <= 0) return;
    const T one(1);
    plix::parallelForSimd(n, n >= kVectorThreshold, [&](int i) {
        T t = y[i];
        t += alpha * x[i];
        y[i] = beta * t + one * u[i];
    });
}

template <class T>
void dotPair(int n, const T* x, const T* y, const T* u, T& xy, T& xu) {
    PLIX_KIT_HAND_OVER(dotPair(n, x, y, u, xy, xu));
    using W = typename Wide<T>::type;
    if (n <= 0) {
        xy = xu = T(0);
        return;
    }
    const int blocks = blockCount(n);
    const int team = blockTeam(n, blocks, kVectorThreshold);
    BlockSums<W> partialY(blocks, team), partialU(blocks, team);
    forEachBlock(n, blocks, kVectorThreshold, [&](int b, long long begin, long long end) {
        conjugateAccumulate(x, begin, end, 1, y, 1, partialY[b]);
        conjugateAccumulate(x, begin, end, 1, u, 1, partialU[b]);
    });
    xy = sumBlocks<T>(partialY, blocks);
    xu = sumBlocks<T>(partialU, blocks);
}

template <class T>
T axpyDot(int n, T alpha, const T* x, T* y, const T* u) {
    PLIX_KIT_HAND_OVER(axpyDot(n, alpha, x, y, u));
    using W = typename Wide<T>::type;
    if (n <= 0) return T(0);
    const int blocks = blockCount(n);
    BlockSums<W> partial(blocks, blockTeam(n, blocks, kVectorThreshold));
    forEachBlock(n, blocks, kVectorThreshold, [&](int b, long long begin, long long end) {
        axpyRange(begin, end, alpha, x, y);
        conjugateAccumulate(u, begin, end, 1, y, 1, partial[b]);
    });
    return sumBlocks<T>(partial, blocks);
}

template <class T>
Real<T> axpyNrm2(int n, T alpha, const T* x, T* y) {
    PLIX_KIT_HAND_OVER(axpyNrm2(n, alpha, x, y));
    if (n <= 0) return Real<T>(0);
    const int blocks = blockCount(n);
    BlockSums<double> partial(blocks, blockTeam(n, blocks, kVectorThreshold));
    forEachBlock(n, blocks, kVectorThreshold, [&](int b, long long begin, long long end) {
        axpyRange(begin, end, alpha, x, y);
        partial[b] = sumSquares(y, begin, end, 1);
    });
    return finishNrm2(partial, blocks, n, y, 1);
}

template <class T>
Real<T> axpyPairNrm2(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v) {
    PLIX_KIT_HAND_OVER(axpyPairNrm2(n, alpha, x, y, beta, u, v));
    if (n <= 0) return Real<T>(0);
    const int blocks = blockCount(n);
    BlockSums<double> partial(blocks, blockTeam(n, blocks, kVectorThreshold));
    forEachBlock(n, blocks, kVectorThreshold, [&](int b, long long begin, long long end) {
        axpyRange(begin, end, alpha, x, y);
        axpyRange(begin, end, beta, u, v);
        partial[b] = sumSquares(v, begin, end, 1);
    });
    return finishNrm2(partial, blocks, n, v, 1);
}

// y += alpha x and v += beta u, then ||v|| and a dot that last(begin, end,
// sum) adds up over each block while it is in cache. For a real type,
// element(i) instead finishes element i and gives its term of the dot, in
// one pass with the updates: the terms go to the lanes of the block sums
// (reduce::laneSums), so the sums are those of the separate passes.
template <class T, class Last, class Element>
Real<T> axpyPairNrm2Then(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v, T& dot,
                         Last last, Element element) {
    using W = typename Wide<T>::type;
    if (n <= 0) {
        dot = T(0);
        return Real<T>(0);
    }
    const int blocks = blockCount(n);
    const int team = blockTeam(n, blocks, kVectorThreshold);
    BlockSums<double> squares(blocks, team);
    BlockSums<W> products(blocks, team);
    forEachBlock(n, blocks, kVectorThreshold, [&](int b, long long begin, long long end) {
        if constexpr (IsComplex<T>::value) {
            axpyRange(begin, end, alpha, x, y);
            axpyRange(begin, end, beta, u, v);
            squares[b] = sumSquares(v, begin, end, 1);
            last(begin, end, products[b]);
        } else {
            constexpr int kLanes = reduce::kLanes;
            double square[kLanes] = {}, product[kLanes] = {};
            auto step = [&](long long i, int k) {
                y[i] += alpha * x[i];
                v[i] += beta * u[i];
                const double vi = v[i];
                square[k] += vi * vi;
                product[k] += element(i);
            };
            long long i = begin;
            for (; i + kLanes <= end; i += kLanes) {
#pragma omp simd
                for (int k = 0; k < kLanes; ++k) step(i + k, k);
            }
            for (int k = 0; i < end; ++i, ++k) step(i, k);
            squares[b] = reduce::addLanes(square);
            products[b] = reduce::addLanes(product);
        }
    });
    dot = sumBlocks<T>(products, blocks);
    return finishNrm2(squares, blocks, n, v, 1);
}

template <class T>
Real<T> axpyPairNrm2Dot(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v, const T* w,
                        T& vw) {
    PLIX_KIT_HAND_OVER(axpyPairNrm2Dot(n, alpha, x, y, beta, u, v, w, vw));
    return axpyPairNrm2Then(
        n, alpha, x, y, beta, u, v, vw,
        [&](long long begin, long long end, auto& sum) {
            conjugateAccumulate(w, begin, end, 1, v, 1, sum);
        },
        [&](auto i) { return static_cast<double>(w[i]) * static_cast<double>(v[i]); });
}

template <class T>
Real<T> axpyPairNrm2DiagDot(int n, T alpha, const T* x, T* y, T beta, const T* u, T* v, const T* d,
                            T* z, T& vz) {
    PLIX_KIT_HAND_OVER(axpyPairNrm2DiagDot(n, alpha, x, y, beta, u, v, d, z, vz));
    const T one(1), zero(0);
    return axpyPairNrm2Then(
        n, alpha, x, y, beta, u, v, vz,
        [&](long long begin, long long end, auto& sum) {
#pragma omp simd
            for (long long i = begin; i < end; ++i) diagmvRow<T, true>(i, one, d, v, zero, z);
            conjugateAccumulate(v, begin, end, 1, z, 1, sum);
        },
        [&](auto i) {
            diagmvRow<T, true>(i, one, d, v, zero, z);
            return static_cast<double>(v[i]) * static_cast<double>(z[i]);
        });
}

namespace {

// Shares of a team Gram-Schmidt sweep at most.
constexpr int kMaxSweepShares = 64;
// Blocks of a sweep's share at least: every step ends in a hand-over between
// the members, which costs more than a step over a shorter share saves.
// Measured, GMRES(20) + Jacobi on 30^3 with 15 threads: 3 blocks 0.80 ms a
// cycle, 8 blocks 0.94 to 0.99 ms; equal at 17^3 (under the vector threshold).
constexpr int kMinSweepShareBlocks = 3;

// Checks of the others a member makes before it takes shares nobody has
// claimed, so that a member asleep or without its core delays nothing.
constexpr int kChecksBeforeTaking = 64;

// One Gram-Schmidt sweep on the team. Step p is the update of y by basis
// vector p with the dot that follows it (step k: the sum of squares; step
// k + 1, when normalising, the scaling of y by the inverse of its norm),
// block by block in the fixed partition. A member claims its share of a step,
// runs it, runs any share nobody has claimed after a while, and waits for the
// others; then every member adds the block sums itself, in the fixed order,
// for the next step's coefficient. A share's block sums travel on cache lines
// that carry the step's number, so a member that sees the number holds the
// sums too, in one transfer. The sums alternate between two sets of lines: a
// member claims its share of step p + 1 before it reads the sums of step p,
// so step p + 2 cannot start while it reads. A member whose share another has
// claimed joins again at a later step with any share nobody has claimed.
template <class T>
struct Sweep {
    using W = typename Wide<T>::type;
    // The claim on a line of its own: the others read `done` at every step,
    // and only a member that takes a share touches `claimed`.
    struct Share {
        alignas(64) std::atomic<int> claimed{0};  // steps of this share claimed
        alignas(64) std::atomic<int> done{0};     // steps of this share finished
    };
    // Block sums of one share on one line, after the step that wrote them.
    // Nothing is set on construction: the sweep clears the steps of the lines
    // its team can use, a few of the hundreds here.
    static constexpr int kParts = static_cast<int>(sizeof(W) / sizeof(double));
    static constexpr int kSumsPerLine =
        static_cast<int>((64 - std::max(alignof(W), sizeof(int))) / sizeof(W));
    struct alignas(64) SumLine {
        std::atomic<int> step;  // steps whose sums the line holds
        double parts[kSumsPerLine * kParts];

        void put(int i, const W& v) {
            if constexpr (kParts == 2) {
                parts[2 * i] = v.real();
                parts[2 * i + 1] = v.imag();
            } else {
                parts[i] = v;
            }
        }
        W get(int i) const {
            if constexpr (kParts == 2) return W(parts[2 * i], parts[2 * i + 1]);
            else return parts[i];
        }
    };
    static_assert(sizeof(SumLine) == 64, "a line of sums is one cache line");
    static constexpr int kMaxSumLines =
        (kMaxBlocks + kMaxSweepShares) / kSumsPerLine + kMaxSweepShares;
    // Each share's squares start kSquaresLine slots after the previous
    // share's end, so that no two shares write to one cache line.
    static constexpr int kSquaresLine = 64 / sizeof(double);

    int n, k, blocks;
    BasisAt<T> at;
    const void* basis;
    T* h;
    T* y;
    int last;         // the last step
    int ranWith = 1;  // the members the sweep ran with, set by member 0
    Real<T> norm{0};
    bool scaled = false;  // y scaled by step k + 1
    Share shares[kMaxSweepShares];
    SumLine lines[2][kMaxSumLines];
    alignas(64) double squares[kMaxBlocks + kMaxSweepShares * kSquaresLine];

    Sweep(int n_, int k_, BasisAt<T> at_, const void* basis_, T* h_, T* y_, bool normalize)
        : n(n_),
          k(k_),
          blocks(blockCount(n_)),
          at(at_),
          basis(basis_),
          h(h_),
          y(y_),
          last(normalize ? k_ + 1 : k_) {}

    int blocksOf(int s, int team) const {
        return plix::splitPoint(blocks, team, s + 1) - plix::splitPoint(blocks, team, s);
    }
    // Lines of sums a share has in each set: as many as the largest share.
    int linesPerShare(int team) const {
        const int most = (blocks + team - 1) / team;
        return (most + kSumsPerLine - 1) / kSumsPerLine;
    }
    int linesOf(int s, int team) const {
        return (blocksOf(s, team) + kSumsPerLine - 1) / kSumsPerLine;
    }
    // Before the team starts: every line a team of at most `team` uses, which
    // is fewer than blocks / kSumsPerLine + team, has seen no step.
    void clearLines(int team) {
        const int used = std::min(kMaxSumLines, blocks / kSumsPerLine + team + 1);
        for (auto& set : lines)
            for (int l = 0; l < used; ++l) set[l].step.store(0, std::memory_order_relaxed);
    }

    // Share s has finished `steps` steps. Its runner can store that after
    // another member, having seen its sums, has run the share's next step
    // already: the count only grows.
    void finish(int s, int steps) {
        int seen = shares[s].done.load(std::memory_order_relaxed);
        while (seen < steps &&
               !shares[s].done.compare_exchange_weak(seen, steps, std::memory_order_release,
                                                     std::memory_order_relaxed)) {
        }
    }

    bool claim(int s, int p) {
        int expected = p;
        return shares[s].claimed.load(std::memory_order_relaxed) == p &&
               shares[s].claimed.compare_exchange_strong(expected, p + 1,
                                                         std::memory_order_relaxed);
    }

    // Share s of step p with coefficient alpha = h[p] (step k + 1: the
    // scale); the runner of share 0 records the coefficient.
    void run(int s, int team, int p, T alpha) {
        if (p > k) {
            scale(s, team);
            return;
        }
        if (s == 0 && p > 0) h[p] = alpha;
        const T* b = at(basis, p);
        const T* next = p < k ? at(basis, p + 1) : nullptr;
        SumLine* own = lines[p % 2] + s * linesPerShare(team);
        double* squareSums = squares + s * kSquaresLine;
        const int first = plix::splitPoint(blocks, team, s);
        const int last = plix::splitPoint(blocks, team, s + 1);
        // A line's sums are gathered here and stored with its step at once:
        // the others poll the line, and every store after one of their reads
        // waits for the line to come back.
        W sums[kSumsPerLine];
        for (int blk = first; blk < last; ++blk) {
            const long long begin = blockBegin(n, blocks, blk);
            const long long end = blockBegin(n, blocks, blk + 1);
            axpyRange(begin, end, -alpha, b, y);
            const int j = (blk - first) % kSumsPerLine;
            if (next) conjugateAccumulate(next, begin, end, 1, y, 1, sums[j]);
            else squareSums[blk] = sumSquares(y, begin, end, 1);
            if (j + 1 == kSumsPerLine || blk + 1 == last) {
                SumLine& line = own[(blk - first) / kSumsPerLine];
                if (next)
                    for (int i = 0; i <= j; ++i) line.put(i, sums[i]);
                line.step.store(p + 1, std::memory_order_release);
            }
        }
        finish(s, p + 1);
    }

    // y := y / ||y|| over share s, as scal does it, unless the norm reads y
    // again; the runner of share 0 records the norm.
    void scale(int s, int team) {
        const double sum = squaresSum(team);
        if (!normScansAgain<T>(sum)) {
            const Real<T> yNorm = normOfSquares(sum, n, y, 1);
            const T inverse = T(Real<T>(1) / yNorm);
            const long long begin = blockBegin(n, blocks, plix::splitPoint(blocks, team, s));
            const long long end = blockBegin(n, blocks, plix::splitPoint(blocks, team, s + 1));
            for (long long i = begin; i < end; ++i) y[i] *= inverse;
            if (s == 0) {
                norm = yNorm;
                scaled = true;
            }
        }
        finish(s, last + 1);
    }

    // The coefficient of step p > 0 from the sums of the step before, in
    // block order as sumBlocks adds them.
    T coefficient(int p, int team) const {
        if (p > k) return T(0);  // the scale comes from the squares
        const SumLine* set = lines[(p - 1) % 2];
        const int perShare = linesPerShare(team);
        W sum = W(0);
        for (int s = 0; s < team; ++s) {
            const SumLine* own = set + s * perShare;
            for (int j = 0, count = blocksOf(s, team); j < count; ++j)
                sum += own[j / kSumsPerLine].get(j % kSumsPerLine);
        }
        return static_cast<T>(sum);
    }

    // Whether every share's sums of step p have arrived; all the lines are
    // read at once, so that their misses overlap.
    bool summed(int p, int team) const {
        const SumLine* set = lines[p % 2];
        const int perShare = linesPerShare(team);
        bool all = true;
        for (int s = 0; s < team; ++s)
            for (int l = 0, count = linesOf(s, team); l < count; ++l)
                all &= set[s * perShare + l].step.load(std::memory_order_acquire) > p;
        return all;
    }

    // The blocks' sums of squares of y in block order, as sumBlocks adds them.
    double squaresSum(int team) const {
        double sum = 0;
        for (int s = 0; s < team; ++s) {
            const int last = plix::splitPoint(blocks, team, s + 1);
            for (int b = plix::splitPoint(blocks, team, s); b < last; ++b)
                sum += squares[b + s * kSquaresLine];
        }
        return sum;
    }

    // Steps that every share has finished; all the flags are read at once, so
    // that their misses overlap.
    int finished(int team) const {
        int least = last + 1;
        for (int s = 0; s < team; ++s)
            least = std::min(least, shares[s].done.load(std::memory_order_acquire));
        return least;
    }

    void member(int me, int team) {
        for (;;) {
            // Join the step in progress with a share nobody has claimed, its
            // own first: while the member holds it the step cannot end, so the
            // sums of the step before stay as they are while it reads them.
            const int first = finished(team);
            if (first > last) return;
            int s = claim(me, first) ? me : -1;
            for (int t = 0; t < team && s < 0; ++t)
                if (claim(t, first)) s = t;
            if (s < 0) {
                if (first == last) return;
                plix::spinUntil([&] { return finished(team) > first; });
                continue;
            }
            T alpha = first == 0 ? h[0] : coefficient(first, team);
            for (int p = first;; ++p) {
                run(s, team, p, alpha);
                bool ranFirst = s == 0;
                int checks = 0;
                plix::spinUntil([&] {
                    if (p <= k ? summed(p, team) : finished(team) > p) return true;
                    if (++checks > kChecksBeforeTaking) {
                        for (int t = 0; t < team; ++t) {
                            if (!claim(t, p)) continue;
                            run(t, team, p, alpha);
                            ranFirst |= t == 0;
                        }
                    }
                    return false;
                });
                if (p == last) {
                    if (ranFirst && last == k) norm = normOfSquares(squaresSum(team), n, y, 1);
                    return;
                }
                // Another member took this one's next share: join again.
                if (!claim(me, p + 1)) break;
                s = me;
                alpha = coefficient(p + 1, team);
            }
        }
    }
};

}  // namespace

template <class T>
Real<T> gramSchmidt(int n, int k, BasisAt<T> at, const void* basis, T* h, T* y, bool normalize) {
    PLIX_KIT_HAND_OVER(gramSchmidt(n, k, at, basis, h, y, normalize));
    const int team =
        n >= kVectorThreshold
            ? std::min(plix::teamFor(blockCount(n), kMinSweepShareBlocks), kMaxSweepShares)
            : 1;
    if (team <= 1 || k == 0) {
        for (int i = 0; i < k; ++i) h[i + 1] = axpyDot(n, -h[i], at(basis, i), y, at(basis, i + 1));
        const Real<T> norm = axpyNrm2(n, -h[k], at(basis, k), y);
        if (normalize) scal(n, T(Real<T>(1) / norm), y, 1);
        return norm;
    }
    Sweep<T> sweep(n, k, at, basis, h, y, normalize);
    sweep.clearLines(team);
    // The team can come smaller than asked (workers refused, another caller
    // running); the squares lie where the members that ran put them.
    auto body = [&](int member, int size) {
        if (member == 0) sweep.ranWith = size;
        sweep.member(member, size);
    };
    plix::runTeam(team, false, body);
    if (normalize && !sweep.scaled) {
        sweep.norm = normOfSquares(sweep.squaresSum(sweep.ranWith), n, y, 1);
        scal(n, T(Real<T>(1) / sweep.norm), y, 1);
    }
    return sweep.norm;
}

template <class T>
void axpyMany(int n, int k, const T* alpha, BasisAt<T> at, const void* basis, T* y) {
    PLIX_KIT_HAND_OVER(axpyMany(n, k, alpha, at, basis, y));
    if (n <= 0 || k <= 0) return;
    // Each piece of a share of y takes every update in turn while it stays in
    // cache; the pieces are long enough for the other vectors to stream.
    constexpr long long kPiece = 4096;
    const int team = n >= kVectorThreshold ? plix::teamFor(n, plix::kParallelGrain) : 1;
    auto share = [&](int s, int size) {
        const long long last = plix::splitPoint<long long>(n, size, s + 1);
        for (long long begin = plix::splitPoint<long long>(n, size, s); begin < last;
             begin += kPiece) {
            const long long end = std::min(last, begin + kPiece);
            for (int i = 0; i < k; ++i) axpyRange(begin, end, alpha[i], at(basis, i), y);
        }
    };
    plix::runTeam(team, false, share);
}

#define PLIX_INSTANTIATE_KIT_LEVEL1(T)                                                           \
    template void axpy<T>(int, T, const T*, int, T*, int);                                       \
    template void copy<T>(int, const T*, int, T*, int);                                          \
    template void scal<T>(int, T, T*, int);                                                      \
    template void aypx<T>(int, T, const T*, int, T*, int);                                       \
    template T dot<T>(int, const T*, int, const T*, int);                                        \
    template Iterative::Real<T> nrm2<T>(int, const T*, int);                                     \
    template void axpyPair<T>(int, T, const T*, T*, T, const T*, T*);                            \
    template void axpyAypx<T>(int, T, const T*, T, const T*, T*);                                \
    template void dotPair<T>(int, const T*, const T*, const T*, T&, T&);                         \
    template T axpyDot<T>(int, T, const T*, T*, const T*);                                       \
    template Iterative::Real<T> axpyNrm2<T>(int, T, const T*, T*);                               \
    template Iterative::Real<T> axpyPairNrm2<T>(int, T, const T*, T*, T, const T*, T*);          \
    template Iterative::Real<T> axpyPairNrm2Dot<T>(int, T, const T*, T*, T, const T*, T*,        \
                                                   const T*, T&);                                \
    template Iterative::Real<T> axpyPairNrm2DiagDot<T>(int, T, const T*, T*, T, const T*, T*,    \
                                                       const T*, T*, T&);                        \
    template Iterative::Real<T> gramSchmidt<T>(int, int, BasisAt<T>, const void*, T*, T*, bool); \
    template void axpyMany<T>(int, int, const T*, BasisAt<T>, const void*, T*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_KIT_LEVEL1)
#undef PLIX_INSTANTIATE_KIT_LEVEL1

PLIX_KIT_ISA_END

#if !defined(PLIX_KIT_WIDE)
namespace {

bool processorHasWide() {
#if defined(PLIX_KIT_HAS_WIDE)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

std::atomic<bool> wideOn{true};

}  // namespace

bool wideKernels() {
    static const bool supported = processorHasWide();
    return supported && wideOn.load(std::memory_order_relaxed);
}

void useWideKernels(bool on) { wideOn.store(on, std::memory_order_relaxed); }
#endif

}  // namespace SparseKit
