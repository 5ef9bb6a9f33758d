// Platform, solver and preconditioner setters: one set of steps, one line per setter.
#include <memory>
#include <type_traits>

#include "api/Context.h"
#include "api/Plan.h"
#include "backend/Backend.h"
#include "host/HostPlatform.h"
#include "model/Preconditioner.h"
#include "model/Solver.h"
#include "pc/Preconditioners.h"
#include "solvers/Solvers.h"

namespace Iterative {
namespace {

// How each kind of component is built, checked and installed.
struct PlatformSlot {
    template <class C, class... Args>
    static std::shared_ptr<Platform> build(Context& context, Args... args) {
        if constexpr (std::is_base_of_v<Platform, C>) return std::make_shared<C>(&context, args...);
        else return C::make(&context, args...);
    }
    static void validate(Platform&) {}
    static void install(Plan& plan, std::shared_ptr<Platform> platform) {
        plan.setPlatform(std::move(platform));
        // The new platform loads the data anew, so the operator must follow.
        plan.preconditioner()->invalidate();
    }
};

struct SolverSlot {
    template <class C, class... Args>
    static std::shared_ptr<Solver> build(Context&, Args... args) {
        return std::make_shared<C>(args...);
    }
    static void validate(Solver& solver) { solver.validateOptions(); }
    static void install(Plan& plan, std::shared_ptr<Solver> solver) {
        plan.setSolver(std::move(solver));
    }
};

struct PreconditionerSlot {
    template <class C, class... Args>
    static std::shared_ptr<Preconditioner> build(Context&, Args... args) {
        return std::make_shared<C>(args...);
    }
    static void validate(Preconditioner& pc) { pc.validateOptions(); }
    static void install(Plan& plan, std::shared_ptr<Preconditioner> pc) {
        plan.setPreconditioner(std::move(pc));
    }
};

// The CUDA platforms come from the backend, loaded here on first use.
struct BackendCudaPlatform {
    static constexpr auto make = &makeCudaPlatform;
};
struct BackendCudaDevicePlatform {
    static constexpr auto make = &makeCudaDevicePlatform;
};

// The plan is looked up first; a component that fails its checks is dropped
// and the plan keeps its previous one.
template <class Slot, class C, class... Args>
plixSparseStatus setComponent(plixSparseHandle handle, plixSparsePlan planHandle, Args... args) {
    return dispatchJob(handle, [=](Context& context) {
        Plan::Use plan(planHandle);
        auto component = Slot::template build<C>(context, args...);
        Slot::validate(*component);
        Slot::install(*plan, std::move(component));
    });
}

}  // namespace
}  // namespace Iterative

using namespace Iterative;

#define PLIX_PLATFORM_SETTER(Name, Class, Options)                                               \
    plixSparseStatus plixSparseSet##Name##Platform(plixSparseHandle handle, plixSparsePlan plan, \
                                                   const Options* opts) {                        \
        return setComponent<PlatformSlot, Class>(handle, plan, opts);                            \
    }
#define PLIX_SOLVER_SETTER(Name, Class, Options)                                               \
    plixSparseStatus plixSparseSet##Name##Solver(plixSparseHandle handle, plixSparsePlan plan, \
                                                 const Options* opts) {                        \
        return setComponent<SolverSlot, Class>(handle, plan, opts);                            \
    }
#define PLIX_PRECONDITIONER_SETTER(Name, Class, Options)                     \
    plixSparseStatus plixSparseSet##Name##Preconditioner(                    \
        plixSparseHandle handle, plixSparsePlan plan, const Options* opts) { \
        return setComponent<PreconditionerSlot, Class>(handle, plan, opts);  \
    }

PLIX_PLATFORM_SETTER(Host, HostPlatform, plixSparseHostOptions)
PLIX_PLATFORM_SETTER(Cuda, BackendCudaPlatform, plixSparseCudaOptions)
PLIX_PLATFORM_SETTER(CudaDevice, BackendCudaDevicePlatform, plixSparseCudaDeviceOptions)

PLIX_SOLVER_SETTER(No, NoSolver, plixSparseEmptyOptions)
PLIX_SOLVER_SETTER(Cg, Cg, plixSparseCgOptions)
PLIX_SOLVER_SETTER(Bicg, Bicg, plixSparseBicgOptions)
PLIX_SOLVER_SETTER(Bicgstab, Bicgstab, plixSparseBicgstabOptions)
PLIX_SOLVER_SETTER(Bicgstabl, Bicgstabl, plixSparseBicgstablOptions)
PLIX_SOLVER_SETTER(Gmres, Gmres, plixSparseGmresOptions)
PLIX_SOLVER_SETTER(Minres, Minres, plixSparseMinresOptions)

PLIX_PRECONDITIONER_SETTER(No, NoPreconditioner, plixSparseEmptyOptions)
PLIX_PRECONDITIONER_SETTER(Jacobi, Jacobi, plixSparseJacobiOptions)
PLIX_PRECONDITIONER_SETTER(BlockJacobi, BlockJacobi, plixSparseBlockjacobiOptions)
PLIX_PRECONDITIONER_SETTER(Ilu0, Ilu0, plixSparseIlu0Options)
PLIX_PRECONDITIONER_SETTER(Ainv, Ainv, plixSparseAinvOptions)
PLIX_PRECONDITIONER_SETTER(Fainv, FactorizedAinv, plixSparseFainvOptions)

plixSparseStatus plixSparseSetUserDefinedPreconditioner(plixSparseHandle handle,
                                                        plixSparsePlan plan,
                                                        const plixSparseUserDefinedOptions* opts,
                                                        void* userData) {
    return setComponent<PreconditionerSlot, UserDefinedPreconditioner>(handle, plan, opts,
                                                                       userData);
}
