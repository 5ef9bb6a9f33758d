// Texts describing a plan's components.
#include <string>

#include "api/Context.h"
#include "api/Plan.h"
#include "api/Texts.h"

namespace Iterative {
namespace {

std::string planText(const Plan& plan) {
    return "Data Format    : " + plan.dataFormatName() + "\n" +
           "Platform       : " + plan.platformName() + "\n" +
           "Preconditioner : " + plan.preconditionerName() + "\n" +
           "Solver         : " + plan.solverName();
}

// The plan is looked up first, then the buffer is checked, then the text built.
template <class Text>
plixSparseStatus writePlanText(plixSparseHandle handle, plixSparsePlan planHandle, char* buf,
                               int bufsize, Text text) {
    return dispatchJob(handle, [=](Context&) {
        const Plan::Use plan(planHandle);
        checkTextBuffer(buf, bufsize);
        copyText(text(*plan), buf, bufsize);
    });
}

}  // namespace

// Not exported: the data-format name and the platform name alone.
plixSparseStatus getPlanDataFormatString(plixSparseHandle handle, plixSparsePlan plan, char* buf,
                                         int bufsize) {
    return writePlanText(handle, plan, buf, bufsize,
                         [](const Plan& p) { return p.dataFormatName(); });
}

plixSparseStatus getPlanPlatformString(plixSparseHandle handle, plixSparsePlan plan, char* buf,
                                       int bufsize) {
    return writePlanText(handle, plan, buf, bufsize,
                         [](const Plan& p) { return p.platformName(); });
}

}  // namespace Iterative

plixSparseStatus plixSparseGetPlanString(plixSparseHandle handle, plixSparsePlan plan, char* buf,
                                         int bufsize) {
    return Iterative::writePlanText(handle, plan, buf, bufsize, Iterative::planText);
}

plixSparseStatus plixSparseGetPlanSolverString(plixSparseHandle handle, plixSparsePlan plan,
                                               char* buf, int bufsize) {
    return Iterative::writePlanText(handle, plan, buf, bufsize,
                                    [](const Iterative::Plan& p) { return p.solverName(); });
}

plixSparseStatus plixSparseGetPlanPreconditionerString(plixSparseHandle handle, plixSparsePlan plan,
                                                       char* buf, int bufsize) {
    return Iterative::writePlanText(handle, plan, buf, bufsize, [](const Iterative::Plan& p) {
        return p.preconditionerName();
    });
}
