// Configuration and result texts, and the text tables of the public enumerations.
#include "api/Texts.h"

#include <string>

#include "api/Context.h"
#include "core/Exceptions.h"
#include "core/EnumValue.h"

namespace Iterative {

std::string flagString(const plixSparseFlag& flag) {
    switch (storedValue(flag)) {
        case 0: return "the solver converged to the relative tolerance";
        case 1: return "the solver converged to the absolute tolerance";
        case 2: return "the solver diverged by the divergence tolerance";
        case 3: return "the maximum number of iterations was reached";
        case 4: return "the maximum runtime was exceeded";
        case 5: return "the solver has stagnated";
        case 6: return "the solver has broken down";
        case 7: return "the solver was interrupted by the user";
        case 8: return "no solver was selected";
        case 9: return "an unknown iteration error has occurred";
        default: return "no flag string available";
    }
}

std::string statusString(const plixSparseStatus& status) {
    switch (storedValue(status)) {
        case 0: return "no error";
        case 1: return "the solver did not converge";
        case 2: return "preconditioner error";
        case 3: return "an argument is incorrect";
        case 4: return "data format error";
        case 5: return "insufficient memory";
        case 6: return "a necessary feature is not implemented";
        case 7: return "a runtime error occurred";
        case 9: return "an internal error occurred";
        case 10: return "the library handle has not been initialized";
        case 12: return "an unspecified error occurred";
        default: return "no status string available";
    }
}

std::string reorderingString(const plixSparseReordering& reordering) {
    switch (storedValue(reordering)) {
        case 0: return "none";
        case 1: return "amd";
        case 2: return "symamd";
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
    if (c.maxRuntime == 0.0)
        s << "disabled";
    else
        s << c.maxRuntime;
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
