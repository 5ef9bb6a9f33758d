#pragma once

// Loops over [0, n) that run on the whole OpenMP team with a static split when
// asked to, and on the calling thread otherwise. The small case
// enters no parallel region at all: the runtime allocates a fresh team for
// every one-thread region, which would put a heap allocation into each
// iteration of a solver working on a small system.

namespace plix {

template <class Index, class Body>
inline void parallelFor(Index n, bool inParallel, Body&& body) {
    if (inParallel) {
#pragma omp parallel for schedule(static)
        for (Index i = 0; i < n; ++i) body(i);
    } else {
        for (Index i = 0; i < n; ++i) body(i);
    }
}

// The same for loop bodies that vectorise.
template <class Index, class Body>
inline void parallelForSimd(Index n, bool inParallel, Body&& body) {
    if (inParallel) {
#pragma omp parallel for simd schedule(static)
        for (Index i = 0; i < n; ++i) body(i);
    } else {
#pragma omp simd
        for (Index i = 0; i < n; ++i) body(i);
    }
}

// The same handing the iterations out one at a time to the threads as they
// become free, for bodies of very different cost.
template <class Index, class Body>
inline void parallelForDynamic(Index n, bool inParallel, Body&& body) {
    if (inParallel) {
#pragma omp parallel for schedule(dynamic)
        for (Index i = 0; i < n; ++i) body(i);
    } else {
        for (Index i = 0; i < n; ++i) body(i);
    }
}

}  // namespace plix
