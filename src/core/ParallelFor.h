#pragma once

#include <algorithm>
#include <atomic>

#include "core/ThreadTeam.h"

// Loops over [0, n) that run on the library's thread team with a static split
// when asked to, and on the calling thread otherwise.
//
// The team is sized to the work: at least `grain` iterations per thread, so
// that a short loop does not wait for threads whose share costs less than
// waking them. The split of the iterations is the only thing that changes with
// the team, so no result depends on it.

namespace plix {

// Iterations a thread is given at least (elements of a vector operation).
constexpr long long kParallelGrain = 512;

// Threads for n iterations of at least `grain` each, at most the team.
inline int teamFor(long long n, long long grain) {
    const long long shares = n / std::max(grain, 1LL);
    return static_cast<int>(std::max(1LL, std::min<long long>(maxTeam(), shares)));
}

// First iteration of share s of `team` equal shares of [0, n).
template <class Index>
inline Index splitPoint(Index n, int team, int s) {
    return static_cast<Index>(static_cast<long long>(n) * s / team);
}

// body(begin, end) once for each share [begin, end) of [0, n).
template <class Index, class Body>
inline void parallelRanges(Index n, bool inParallel, Body&& body,
                           long long grain = kParallelGrain) {
    const int team = inParallel ? teamFor(n, grain) : 1;
    if (team > 1) {
        auto share = [&](int s, int size) {
            body(splitPoint(n, size, s), splitPoint(n, size, s + 1));
        };
        runTeam(team, false, share);
    } else {
        body(Index(0), n);
    }
}

template <class Index, class Body>
inline void parallelFor(Index n, bool inParallel, Body&& body, long long grain = kParallelGrain) {
    parallelRanges(
        n, inParallel,
        [&](Index begin, Index end) {
            for (Index i = begin; i < end; ++i) body(i);
        },
        grain);
}

// The same for loop bodies that vectorise.
template <class Index, class Body>
inline void parallelForSimd(Index n, bool inParallel, Body&& body,
                            long long grain = kParallelGrain) {
    const int team = inParallel ? teamFor(n, grain) : 1;
    if (team > 1) {
        auto share = [&](int s, int size) {
            const Index begin = splitPoint(n, size, s), end = splitPoint(n, size, s + 1);
#pragma omp simd
            for (Index i = begin; i < end; ++i) body(i);
        };
        runTeam(team, false, share);
    } else {
#pragma omp simd
        for (Index i = 0; i < n; ++i) body(i);
    }
}

// The same handing the iterations out one at a time to the threads as they
// become free, for bodies of very different cost; the caller knows the
// iterations are worth a thread each.
template <class Index, class Body>
inline void parallelForDynamic(Index n, bool inParallel, Body&& body) {
    const int team = inParallel ? static_cast<int>(std::min<long long>(maxTeam(), n)) : 1;
    if (team > 1) {
        std::atomic<long long> next{0};
        auto share = [&](int, int) {
            for (long long i; (i = next.fetch_add(1, std::memory_order_relaxed)) < n;)
                body(static_cast<Index>(i));
        };
        runTeam(team, false, share);
    } else {
        for (Index i = 0; i < n; ++i) body(i);
    }
}

// First i in [0, n) for which pred(i) holds, n if none; each share of the
// team stops at its own first.
template <class Index, class Pred>
inline Index firstWhere(Index n, Pred&& pred, long long grain = kParallelGrain) {
    const int team = teamFor(n, grain);
    if (team <= 1) {
        for (Index i = 0; i < n; ++i)
            if (pred(i)) return i;
        return n;
    }
    std::atomic<long long> first{static_cast<long long>(n)};
    auto share = [&](int s, int size) {
        const Index end = splitPoint(n, size, s + 1);
        for (Index i = splitPoint(n, size, s); i < end; ++i) {
            if (!pred(i)) continue;
            long long seen = first.load(std::memory_order_relaxed);
            while (i < seen && !first.compare_exchange_weak(seen, i, std::memory_order_relaxed)) {
            }
            return;
        }
    };
    runTeam(team, false, share);
    return static_cast<Index>(first.load(std::memory_order_relaxed));
}

}  // namespace plix
