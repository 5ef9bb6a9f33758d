#pragma once
// One body for every one-call solve: create a plan, run the steps on it in
// order, destroy it. Shared by all platforms and value types.
#include "api/OneJob.h"
#include "plix_sparse.h"

namespace Iterative {

// Runs create(&plan), then each step(plan) in order, then destroy(plan).
// The first non-zero status of a step ends the sequence and is returned
// unchanged (the destroy status is then ignored); otherwise the destroy
// status is returned. A failing create returns its status and nothing is
// destroyed. Anything thrown gives 12. The plan is destroyed exactly once
// on every path once it was created.
template <class Create, class Destroy, class... Steps>
plixSparseStatus runPlanSequence(const Create& create, const Destroy& destroy,
                                 const Steps&... steps) noexcept {
    plixSparsePlan plan = nullptr;
    bool owned = false;
    try {
        plixSparseStatus status = create(&plan);
        if (status != plixSparseNoError) return status;
        owned = true;
        // Left to right, stopping at the first step that fails.
        const bool allPassed = ((status = steps(plan), status == plixSparseNoError) && ...);
        owned = false;
        const plixSparseStatus destroyed = destroy(plan);
        return allPassed ? destroyed : status;
    } catch (...) {
        if (owned) {
            try {
                destroy(plan);
            } catch (...) {
            }
        }
        return plixSparseUnspecifiedError;
    }
}

// The one-call solve over the exported entry points: create plan, set data,
// set platform, set solver, set preconditioner, execute, destroy plan. The
// caller's pointers are passed on unchanged; the setters supply defaults.
// The whole sequence is one job on the handle's worker: each entry point
// runs there as a step, with the checks, statuses and texts of its own job.
template <auto SetData, auto SetPlatform, auto SetSolver, auto SetPreconditioner, class T,
          class PlatformOptions, class FormatOptions, class SolverOptions, class PrecondOptions>
plixSparseStatus oneCallSolve(plixSparseHandle handle, const plixSparseConfig* config,
                              const PlatformOptions* platformOpts, const FormatOptions* formatOpts,
                              const SolverOptions* solverOpts, const PrecondOptions* precondOpts,
                              int n, int nnz, const T* a, const int* firstIndex,
                              const int* secondIndex, T* x, const T* b,
                              plixSparseResult* result) noexcept {
    return runAsOneJob(handle, [&] {
        return runPlanSequence(
            [&](plixSparsePlan* plan) { return plixSparseCreatePlan(handle, plan); },
            [](plixSparsePlan plan) { return plixSparseDestroyPlan(plan); },
            [&](plixSparsePlan plan) {
                return SetData(handle, plan, formatOpts, n, nnz, a, firstIndex, secondIndex, x, b);
            },
            [&](plixSparsePlan plan) { return SetPlatform(handle, plan, platformOpts); },
            [&](plixSparsePlan plan) { return SetSolver(handle, plan, solverOpts); },
            [&](plixSparsePlan plan) { return SetPreconditioner(handle, plan, precondOpts); },
            [&](plixSparsePlan plan) {
                return plixSparseExecutePlan(handle, plan, config, result);
            });
    });
}

}  // namespace Iterative
