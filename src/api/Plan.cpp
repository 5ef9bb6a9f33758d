#include "api/Plan.h"

#include <memory>

#include "api/Context.h"
#include "core/Exceptions.h"
#include "host/HostPlatform.h"

namespace Iterative {

Plan::~Plan() {
    preconditioner_.reset();
    platform_.reset();
    solver_.reset();
    dataFormat_.reset();
}

Plan* Plan::create(Context* context) {
    // A throwing step releases what was already built with the plan.
    std::unique_ptr<Plan, void (*)(Plan*)> plan(new Plan(context), [](Plan* p) { delete p; });
    plan->dataFormat_ = std::make_shared<NoDataFormat>();
    plan->platform_ = std::make_shared<HostPlatform>(context, nullptr);
    plan->preconditioner_ = std::make_shared<NoPreconditioner>(nullptr);
    plan->solver_ = std::make_shared<NoSolver>(nullptr);
    return plan.release();
}

void Plan::destroy(plixSparsePlan handle) { delete &fromHandle(handle); }

Plan& Plan::fromHandle(plixSparsePlan handle) {
    if (!handle) throwNullPlan("null plan");
    return *reinterpret_cast<Plan*>(handle);
}

void Plan::installDataFormat(plixSparsePlan handle, std::shared_ptr<DataFormatBase> format) {
    Plan& plan = fromHandle(handle);
    plan.setDataFormat(std::move(format));
    plan.platform_->loaded = false;
    plan.preconditioner_->invalidate();
}

}  // namespace Iterative

using Iterative::Context;
using Iterative::Plan;

plixSparseStatus plixSparseCreatePlan(plixSparseHandle handle, plixSparsePlan* plan) {
    return Iterative::dispatchJob(handle, [plan](Context& context) {
        if (!plan) Iterative::throwArgumentError("plan != 0");
        *plan = Plan::create(&context)->handle();
    });
}

plixSparseStatus plixSparseDestroyPlan(plixSparsePlan plan) {
    return Iterative::runJobWithoutHandle([plan] { Plan::destroy(plan); });
}
