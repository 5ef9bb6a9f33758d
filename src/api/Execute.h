#pragma once
// Plan execution: load, preconditioner set-up and solve, each timed.
#include <string>

#include "api/Plan.h"
#include "core/DataFormat.h"
#include "model/Platform.h"
#include "model/Preconditioner.h"
#include "model/Solver.h"
#include "plix_sparse.h"

namespace Iterative {

class Context;

// The job of plixSparseExecutePlan.
void executePlanJob(Context& context, plixSparsePlan plan, const plixSparseConfig* config,
                    plixSparseResult* result);

// Runs the plan for data of value type T.
template <class T>
void executeTyped(Context& context, Plan& plan, const plixSparseConfig* config,
                  plixSparseResult* result);

// The driver; it ends the job with the run summary (status 0 or 1) or throws
// the failure that stopped it.
template <class T>
void executePlan(Context& context, const plixSparseConfig* config, DataFormat<T>& data,
                              Platform& platform, Preconditioner& pc, Solver& solver,
                              plixSparseResult* result);

// The platform's load and delivery operations for the data's format.
template <class T>
void loadData(Platform& platform, DataFormat<T>& data);
template <class T>
void finishData(Platform& platform, DataFormat<T>& data);

// The one-sentence run summary, into `out` or as a new text.
void describeResult(std::string& out, const std::string& solverName,
                    const std::string& preconditionerName, const plixSparseResult& result);
std::string describeResult(const std::string& solverName, const std::string& preconditionerName,
                           const plixSparseResult& result);

}  // namespace Iterative
