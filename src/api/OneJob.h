#pragma once
// Several entry points as one job on the handle's worker.
#include "plix_sparse.h"

namespace Iterative {

// Runs body(data) as one job on the handle's worker and returns what it
// returns. The entry points it calls with that handle run there as steps:
// each with the checks, status and text it has as a job of its own. The
// checks of the job itself (null handle, a callback's call into its own
// handle) are those of any entry point's.
plixSparseStatus runAsOneJob(plixSparseHandle handle, plixSparseStatus (*body)(const void*),
                             const void* data) noexcept;

template <class Body>
plixSparseStatus runAsOneJob(plixSparseHandle handle, const Body& body) noexcept {
    return runAsOneJob(
        handle, [](const void* data) { return (*static_cast<const Body*>(data))(); }, &body);
}

}  // namespace Iterative
