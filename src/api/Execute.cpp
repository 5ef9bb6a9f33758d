#include "api/Execute.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "api/Context.h"
#include "core/Defaults.h"
#include "core/Exceptions.h"
#include "core/Stopwatch.h"
#include "core/ThreadTeam.h"

namespace Iterative {
namespace {

// Every test passes only when its comparison holds, so a NaN fails each one.
void checkConfig(const plixSparseConfig& c) {
    if (!(c.relativeTolerance > 0.0)) throwArgumentError("config.relativeTolerance > 0.0");
    if (!(c.relativeTolerance <= 1.0)) throwArgumentError("config.relativeTolerance <= 1.0");
    if (!(c.absoluteTolerance > 0.0)) throwArgumentError("config.absoluteTolerance > 0.0");
    if (!(c.divergenceTolerance >= 1.0)) throwArgumentError("config.divergenceTolerance >= 1.0");
    if (!(c.maxIterations >= 0)) throwArgumentError("config.maxIterations >= 0");
    if (!(c.maxRuntime >= 0)) throwArgumentError("config.maxRuntime >= 0");
}

// Converged to either tolerance, or no solver selected.
bool isSuccess(plixSparseFlag flag) {
    return flag == plixSparseConvergedRelative || flag == plixSparseConvergedAbsolute ||
           flag == plixSparseNoSolverSelected;
}

}  // namespace

template <class T>
void loadData(Platform& platform, DataFormat<T>& data) {
    visitFormat(data, [&](auto& format) { platform.loadData(format); });
    platform.loaded = true;
}

template <class T>
void finishData(Platform& platform, DataFormat<T>& data) {
    visitFormat(data, [&](auto& format) { platform.storeSolution(format); });
}

template <class T>
void executePlan(Context& context, const plixSparseConfig* config, DataFormat<T>& data,
                 Platform& platform, Preconditioner& pc, Solver& solver, plixSparseResult* result) {
    Stopwatch& watch = context.executeStopwatch();
    if (!result) throwArgumentError("result != 0");

    // Copied before the record is cleared: config may point at result->config.
    plixSparseConfig used;
    if (config) used = *config;
    else initConfig(&used);
    std::memset(static_cast<void*>(result), 0, sizeof *result);
    result->config = used;
    checkConfig(result->config);
    result->residualVector = result->config.residualVector;

    // The kernels' threads start here, not inside the iterations.
    plix::prepareTeam(plix::maxTeam());

    watch.restart();
    if (!platform.loaded) loadData(platform, data);
    result->overheadTime = watch.elapsedSeconds();

    std::shared_ptr<Matrix<T>> matrix = platform.matrix<T>();
    if (!matrix) throwInternalError("no matrix loaded");

    watch.restart();
    if (!pc.isReady()) pc.prepare(context, platform, *matrix);
    result->preconditionerTime = watch.elapsedSeconds();

    // The platform may hand the solver its own copies of b and x here.
    watch.restart();
    platform.beforeSolve(data);
    result->overheadTime += watch.elapsedSeconds();
    std::shared_ptr<Vector<T>> b = platform.rhs<T>();
    std::shared_ptr<Vector<T>> x = platform.solution<T>();
    if (!b || !x) throwInternalError("no vectors loaded");

    watch.restart();
    solver.bind(&context, result);
    solver.stopwatch().restart();
    plixSparseFlag flag = plixSparseUnknownIterationError;
    try {
        flag = solver.run(platform, pc, *matrix, *b, *x);
    } catch (plixSparseFlag stopped) {
        // A method may still end its run by throwing the flag.
        flag = stopped;
    } catch (...) {
        // What made the solve fail may be what the callback did after its call was refused.
        if (const char* refused = context.takeCallbackFailure()) throwArgumentError(refused);
        throw;
    }
    // A callback's call was refused: the run ends as a failed solve.
    if (const char* refused = context.takeCallbackFailure()) throwArgumentError(refused);
    result->flag = flag;
    result->solverTime = watch.elapsedSeconds();

    watch.restart();
    finishData(platform, data);
    result->overheadTime += watch.elapsedSeconds();

    const ResultNames names{data.name(), platform.name(), pc.name(), solver.name()};
    result->runIndex = context.addResultNames(names);
    result->totalTime = result->overheadTime + result->preconditionerTime + result->solverTime;

    // Written where the last status keeps it: no text is allocated once it has grown.
    describeResult(context.lastStatusText(), names.solver, names.preconditioner, *result);
    context.endJob(isSuccess(flag) ? plixSparseNoError : plixSparseNonConvergence);
}

template <class T>
void executeTyped(Context& context, Plan& plan, const plixSparseConfig* config,
                  plixSparseResult* result) {
    // Own shares keep the components alive for the whole run.
    std::shared_ptr<DataFormatBase> format = plan.dataFormat();
    std::shared_ptr<Platform> platform = plan.platform();
    std::shared_ptr<Preconditioner> pc = plan.preconditioner();
    std::shared_ptr<Solver> solver = plan.solver();
    DataFormat<T>& data = dynamic_cast<DataFormat<T>&>(*format);
    executePlan<T>(context, config, data, *platform, *pc, *solver, result);
}

void executePlanJob(Context& context, plixSparsePlan planHandle, const plixSparseConfig* config,
                    plixSparseResult* result) {
    const Plan::Use use(planHandle);
    Plan& plan = *use;
    switch (plan.dataFormat()->valueType()) {
        case floatValues: executeTyped<float>(context, plan, config, result); break;
        case doubleValues: executeTyped<double>(context, plan, config, result); break;
        case complexFloatValues:
            executeTyped<plix::Complex<float>>(context, plan, config, result);
            break;
        case complexDoubleValues:
            executeTyped<plix::Complex<double>>(context, plan, config, result);
            break;
        case noValueType:
            context.endJob(plixSparseNoError, "nothing to run as data has not yet been set");
            break;
    }
}

namespace {

// Numbers as a classic-locale stream writes them by default.
void appendNumber(std::string& out, int v) {
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

void appendNumber(std::string& out, double v) {
    char digits[32];
    out.append(digits,
               std::to_chars(digits, digits + sizeof digits, v, std::chars_format::general, 6).ptr);
}

// "<how> at iteration N with a relative residual of R"
void appendStop(std::string& out, const char* how, const plixSparseResult& result) {
    out.append(how).append(" at iteration ");
    appendNumber(out, result.iterations);
    out.append(" with a relative residual of ");
    appendNumber(out, result.relativeResidual);
}

}  // namespace

void describeResult(std::string& out, const std::string& solverName,
                    const std::string& preconditionerName, const plixSparseResult& result) {
    out.clear();
    if (result.flag == plixSparseNoSolverSelected) {
        out.append("the solver was not configured to execute");
        return;
    }
    out.append(solverName).append(" with ").append(preconditionerName);
    const char* reason = nullptr;
    switch (result.flag) {
        case plixSparseConvergedRelative:
        case plixSparseConvergedAbsolute:
            out.append(" converged at iteration ");
            appendNumber(out, result.iterations);
            if (result.flag == plixSparseConvergedRelative) {
                out.append(" to a relative residual of ");
                appendNumber(out, result.relativeResidual);
            } else {
                out.append(" to an absolute residual of ");
                appendNumber(out, result.absoluteResidual);
            }
            return;
        case plixSparseDiverged: appendStop(out, " diverged", result); return;
        case plixSparseMaxIterationsReached:
            reason = " because the maximum number of iterations was reached";
            break;
        case plixSparseMaxRuntimeExceeded:
            reason = " because the maximum execution time was reached";
            break;
        case plixSparseStagnated: reason = " because stagnation has occurred"; break;
        case plixSparseBrokenDown: reason = " because algorithmic breakdown occurred"; break;
        case plixSparseInterrupted:
            reason = " because the solver was interrupted by the user";
            break;
        default:
            appendStop(out, " solver stopped", result);
            out.append(" due to an unknown error");
            return;
    }
    appendStop(out, " stopped", result);
    out.append(reason);
}

std::string describeResult(const std::string& solverName, const std::string& preconditionerName,
                           const plixSparseResult& result) {
    std::string out;
    describeResult(out, solverName, preconditionerName, result);
    return out;
}

#define PLIX_EXECUTE_INSTANTIATE(T)                                                            \
    template void loadData<T>(Platform&, DataFormat<T>&);                                      \
    template void finishData<T>(Platform&, DataFormat<T>&);                                    \
    template void executePlan<T>(Context&, const plixSparseConfig*, DataFormat<T>&, Platform&, \
                                 Preconditioner&, Solver&, plixSparseResult*);                 \
    template void executeTyped<T>(Context&, Plan&, const plixSparseConfig*, plixSparseResult*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_EXECUTE_INSTANTIATE)
#undef PLIX_EXECUTE_INSTANTIATE

}  // namespace Iterative

plixSparseStatus plixSparseExecutePlan(plixSparseHandle handle, plixSparsePlan plan,
                                       const plixSparseConfig* config, plixSparseResult* result) {
    return Iterative::dispatchJob(handle, [=](Iterative::Context& context) {
        Iterative::executePlanJob(context, plan, config, result);
    });
}
