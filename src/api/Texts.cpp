// Configuration and result texts, and the text tables of the public enumerations.
#include "api/Texts.h"

#include <string>

#include "api/Context.h"
#include "core/Exceptions.h"
#include "core/EnumValue.h"

namespace Iterative {

std::string flagString(const plixSparseFlag& flag) {
    switch (storedValue(flag)) {
        case plixSparseConvergedRelative: return "the solver converged to the relative tolerance";
        case plixSparseConvergedAbsolute: return "the solver converged to the absolute tolerance";
        case plixSparseDiverged: return "the solver diverged by the divergence tolerance";
        case plixSparseMaxIterationsReached: return "the maximum number of iterations was reached";
        case plixSparseMaxRuntimeExceeded: return "the maximum runtime was exceeded";
        case plixSparseStagnated: return "the solver has stagnated";
        case plixSparseBrokenDown: return "the solver has broken down";
        case plixSparseInterrupted: return "the solver was interrupted by the user";
        case plixSparseNoSolverSelected: return "no solver was selected";
        case plixSparseUnknownIterationError: return "an unknown iteration error has occurred";
        default: return "no flag string available";
    }
}

std::string statusString(const plixSparseStatus& status) {
    switch (storedValue(status)) {
        case plixSparseNoError: return "no error";
        case plixSparseNonConvergence: return "the solver did not converge";
        case plixSparsePreconditionerError: return "preconditioner error";
        case plixSparseArgumentError: return "an argument is incorrect";
        case plixSparseDataFormatError: return "data format error";
        case plixSparseInsufficientMemory: return "insufficient memory";
        case plixSparseFeatureNotImplemented: return "a necessary feature is not implemented";
        case plixSparseRuntimeError: return "a runtime error occurred";
        case plixSparseInternalError: return "an internal error occurred";
        case plixSparseHandleNotInitialized: return "the library handle has not been initialized";
        case plixSparseUnspecifiedError: return "an unspecified error occurred";
        default: return "no status string available";
    }
}

std::string reorderingString(const plixSparseReordering& reordering) {
    switch (storedValue(reordering)) {
        case plixSparseNoReordering: return "none";
        case plixSparseAmdReordering: return "amd";
        case plixSparseSymamdReordering: return "symamd";
        default: return "unknown";
    }
}

void checkTextBuffer(const char* buf, int bufsize) {
    if (!buf) throwArgumentError("buf != 0");
    if (bufsize <= 0) throwArgumentError("bufsize > 0");
}

namespace {

std::string configText(const plixSparseConfig& c) {
    ClassicStream s;
    s << "relative tolerance:   " << c.relativeTolerance << "\n"
      << "absolute tolerance:   " << c.absoluteTolerance << "\n"
      << "divergence tolerance: " << c.divergenceTolerance << "\n"
      << "max iterations:       " << c.maxIterations << "\n"
      << "max runtime:          ";
    if (c.maxRuntime == 0.0) s << "disabled";
    else s << c.maxRuntime;
    s << "\n"
      << "residual vector:      " << (c.residualVector ? "enabled" : "disabled") << "\n";
    return s.str();
}

std::string resultText(const Context& context, const plixSparseResult& r) {
    if (r.runIndex == 0) return "error: solver did not successfully execute\n";
    const ResultNames names = context.resultNames(r.runIndex);
    ClassicStream s;
    s << "data format:       " << names.dataFormat << "\n"
      << "platform:          " << names.platform << "\n"
      << "preconditioner:    " << names.preconditioner << "\n"
      << "solver:            " << names.solver << "\n"
      << "result flag:       " << flagString(r.flag) << "\n"
      << "iterations:        " << r.iterations << "\n"
      << "relative residual: " << r.relativeResidual << "\n"
      << "absolute residual: " << r.absoluteResidual << "\n"
      << "overhead time:     " << r.overheadTime << " s\n"
      << "precond. time:     " << r.preconditionerTime << " s\n"
      << "solver time:       " << r.solverTime << " s\n"
      << "total time:        " << r.totalTime << " s\n";
    return s.str();
}

}  // namespace
}  // namespace Iterative

plixSparseStatus plixSparseGetConfigString(plixSparseHandle handle, const plixSparseConfig* config,
                                           char* buf, int bufsize) {
    return Iterative::dispatchJob(handle, [=](Iterative::Context&) {
        if (!config) Iterative::throwArgumentError("config != 0");
        Iterative::checkTextBuffer(buf, bufsize);
        Iterative::copyText(Iterative::configText(*config), buf, bufsize);
    });
}

plixSparseStatus plixSparseGetResultString(plixSparseHandle handle, const plixSparseResult* result,
                                           char* buf, int bufsize) {
    return Iterative::dispatchJob(handle, [=](Iterative::Context& context) {
        if (!result) Iterative::throwArgumentError("result != 0");
        Iterative::checkTextBuffer(buf, bufsize);
        Iterative::copyText(Iterative::resultText(context, *result), buf, bufsize);
    });
}
