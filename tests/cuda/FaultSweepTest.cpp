// One injected failure at each CUDA, cuBLAS and cuSPARSE call and kernel
// launch of a whole execute, one at a time, on both GPU platforms and every
// preconditioner: whatever the faulted execute answers, the next execute of
// the same plan, with no fault, returns 0 with the host platform's solution.
// A failure a call reports, or one a release ignores, is taken where it
// happens and never comes back at a later, unrelated call.
#include <gtest/gtest.h>

#include <cublas_api.h>
#include <cuda_runtime_api.h>
#include <cusparse.h>

#include <cmath>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GpuTest.h"
#include "PlatformSupport.h"

namespace {

using namespace platsolve;
using T = double;

// The call sites of what runs that no earlier run met, each as (entry,
// which call of it came from there).
template <class Run>
std::vector<std::pair<std::string, long>> callSites(Run run) {
    std::vector<std::pair<std::string, long>> sites;
#ifdef PLIX_GPU_EMULATED
    gputest::resetCalls();
    plixStandinRecordCallSites(1);
    run();
    plixStandinRecordCallSites(0);
    std::string list(plixStandinCallSites(nullptr, 0) + 1, '\0');
    plixStandinCallSites(&list[0], list.size());
    std::istringstream lines(list.c_str());
    std::string entry;
    long nth = 0;
    while (lines >> entry >> nth) sites.push_back({entry, nth});
#else
    run();
#endif
    return sites;
}

// A failure each kind of entry point can report without corrupting the
// device: non-sticky runtime statuses, and the libraries' own failures.
int faultOf(const std::string& entry) {
    if (entry.rfind("cublas", 0) == 0) return CUBLAS_STATUS_EXECUTION_FAILED;
    if (entry.rfind("cusparse", 0) == 0) return CUSPARSE_STATUS_INTERNAL_ERROR;
    if (entry == "launch") return cudaErrorLaunchOutOfResources;
    if (entry == "cudaMalloc") return cudaErrorMemoryAllocation;
    return cudaErrorInvalidValue;
}

struct Plan {
    const char* label;
    PlatformKind platform;
    Format format;
    int hybrid;
    const char* solver;
    const char* preconditioner;
};

// Each preconditioner under BiCG (products and triangular solves, plain and
// transposed) on both platforms, the input formats spread over them so that
// every load runs: host and device conversions, CSR in place, the hybrid
// copy.
std::vector<Plan> plans() {
    const struct {
        const char* pc;
        Format format;
        int hybrid;
    } rows[] = {{"none", Format::coo, 0},         {"jacobi", Format::csc, 0},
                {"block jacobi", Format::csr, 1}, {"ilu0", Format::coo, 0},
                {"ainv", Format::csc, 0},         {"fainv", Format::csr, 0}};
    std::vector<Plan> list;
    for (const auto& r : rows) {
        list.push_back({"cuda", PlatformKind::cuda, r.format, r.hybrid, "bicg", r.pc});
        list.push_back({"cuda device", PlatformKind::cudaDevice, r.format, r.hybrid, "bicg", r.pc});
    }
    return list;
}

template <class Cases>
const typename Cases::value_type& named(const Cases& cases, const char* name) {
    for (const auto& c : cases)
        if (std::string(c.name) == name) return c;
    throw std::logic_error(std::string("no case ") + name);
}

// A plan of its own on a handle of its own, over the caller's arrays on the
// host or on the device.
class PlanRun {
public:
    PlanRun(const Plan& plan, HostData<T>& data) : data_(data) {
        const bool device = plan.platform == PlatformKind::cudaDevice;
        if (device) arrays_ = std::make_unique<DeviceData<T>>(data);
        EXPECT_EQ(session_.setPlatform(plan.platform, 0, plan.hybrid), plixSparseNoError);
        const plixSparseStatus set =
            device ? session_.setData(data, arrays_->a.data(), arrays_->first.data(),
                                      arrays_->second.data(), arrays_->x.data(), arrays_->b.data())
                   : session_.setData(data, data.a.data(), data.first.data(), data.second.data(),
                                      data.x.data(), data.b.data());
        EXPECT_EQ(set, plixSparseNoError) << session_.lastStatus();
        EXPECT_EQ(named(solverCases(), plan.solver).set(session_), plixSparseNoError);
        EXPECT_EQ(named(preconditionerCases(), plan.preconditioner).set(session_),
                  plixSparseNoError);
    }
    // maxIterations 0: the default limit.
    plixSparseStatus execute(int maxIterations = 0) {
        plixSparseConfig config;
        EXPECT_EQ(plixSparseConfigInit(session_.handle, &config), plixSparseNoError);
        config.relativeTolerance = 1e-10;
        config.useStagnationCheck = 0;
        // A few iterations solve these systems; a faulted execute stops soon.
        config.maxIterations = maxIterations > 0 ? maxIterations : 40;
        plixSparseResult result{};
        return plixSparseExecutePlan(session_.handle, session_.plan, &config, &result);
    }
    std::vector<T> x() const { return arrays_ ? arrays_->x.read() : data_.x; }
    std::string text() { return session_.lastStatus(); }

private:
    HostData<T>& data_;
    std::unique_ptr<DeviceData<T>> arrays_;
    Session session_;
};

class FaultSweepTest : public gputest::StandinTest {};

// Fails each site of every plan on one platform in turn.
void sweep(PlatformKind platform) {
    long injections = 0;
    std::vector<std::string> lasting;
#ifdef PLIX_GPU_EMULATED
    plixStandinForgetCallSites();
#endif
    for (const Plan& plan : plans()) {
        if (plan.platform != platform) continue;
        const std::string label = std::string(plan.label) + ", " + formatName(plan.format) +
                                  (plan.hybrid ? " hybrid, " : ", ") + plan.solver + " with " +
                                  plan.preconditioner;
        SCOPED_TRACE(label);
        HostData<T> data(nonsymmetricSystem(3), plan.format, 0);
        data.onDevice = plan.platform == PlatformKind::cudaDevice;
        std::vector<T> hostX;
        {
            Plan onHost = plan;
            onHost.platform = PlatformKind::host;
            HostData<T> hostData = data;
            PlanRun host(onHost, hostData);
            ASSERT_EQ(host.execute(), plixSparseNoError) << host.text();
            hostX = host.x();
        }
        // The call sites of a clean execute: the load, the preconditioner's
        // set-up, the iterations (whose calls repeat the first one's sites)
        // and the delivery; those an earlier plan met are not failed again.
        std::vector<std::pair<std::string, long>> sites;
        {
            HostData<T> clean = data;
            PlanRun run(plan, clean);
            sites = callSites([&] { EXPECT_EQ(run.execute(), plixSparseNoError) << run.text(); });
        }
        for (const auto& site : sites) {
            const std::string& entry = site.first;
            const long nth = site.second;
            // A failed cudaFree frees nothing, by the runtime's contract: the
            // allocation would stay for good and outlive the test.
            if (entry == "cudaFree") continue;
            HostData<T> faulted = data;
            PlanRun run(plan, faulted);
            gputest::inject(entry.c_str(), nth, faultOf(entry));
            run.execute();
            gputest::clearInjections();
            ++injections;
            const plixSparseStatus again = run.execute();
            const std::vector<T> x = run.x();
            double error = 0, norm = 0;
            for (int i = 0; i < data.n; ++i) {
                error = std::max(error, std::abs(x[i] - hostX[i]));
                norm = std::max(norm, std::abs(hostX[i]));
            }
            if (again != plixSparseNoError || data.relativeResidual(x) > 1e-10 ||
                error > 1e-8 * norm)
                lasting.push_back(label + ": " + entry + " call " + std::to_string(nth) +
                                  ", then " + run.text());
        }
    }
    std::string list;
    for (const std::string& l : lasting) list += "\n  " + l;
    EXPECT_EQ(lasting.size(), 0u) << "of " << injections << " single faults:" << list;
    EXPECT_GT(injections, 100);
    ::testing::Test::RecordProperty("injections", static_cast<int>(injections));
}

TEST_F(FaultSweepTest, NoSingleFaultLeavesTheNextExecuteFailingOnTheHostDataPlatform) {
    sweep(PlatformKind::cuda);
}

TEST_F(FaultSweepTest, NoSingleFaultLeavesTheNextExecuteFailingOnTheDeviceDataPlatform) {
    sweep(PlatformKind::cudaDevice);
}

}  // namespace

namespace {

// Calls outside a solve: a failed handle query or runtime version query is
// reported by that call and not again by the next solve on the handle.
TEST_F(FaultSweepTest, AFailedQueryIsReportedOnceAndTheNextSolveSucceeds) {
    const struct {
        const char* entry;
        int status;
        std::function<plixSparseStatus(Session&)> call;
    } cases[] = {
        {"cudaRuntimeGetVersion", cudaErrorInvalidValue,
         [](Session& s) {
             int version = 0;
             return plixSparseGetCudaRuntimeVersion(s.handle, &version);
         }},
        {"cudaGetDevice", cudaErrorInvalidValue,
         [](Session& s) { return plixSparsePreinitializeCuda(s.handle); }},
        {"cudaGetDeviceCount", cudaErrorInvalidValue,
         [](Session& s) { return plixSparsePreinitializeCuda(s.handle); }},
        {"cublasCreate_v2", CUBLAS_STATUS_NOT_INITIALIZED,
         [](Session& s) { return plixSparsePreinitializeCuda(s.handle); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        HostData<T> data(nonsymmetricSystem(3), Format::csr, 0);
        Session s;
        gputest::inject(c.entry, 1, c.status);
        EXPECT_EQ(c.call(s), plixSparseRuntimeError) << s.lastStatus();
        gputest::clearInjections();
        ASSERT_EQ(s.setPlatform(PlatformKind::cuda), plixSparseNoError);
        ASSERT_EQ(s.setData(data, data.a.data(), data.first.data(), data.second.data(),
                            data.x.data(), data.b.data()),
                  plixSparseNoError);
        ASSERT_EQ(plixSparseSetBicgSolver(s.handle, s.plan, nullptr), plixSparseNoError);
        plixSparseResult result{};
        EXPECT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
        EXPECT_LE(data.relativeResidual(data.x), 1e-10);
    }
}

}  // namespace
