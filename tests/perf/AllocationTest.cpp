// Allocation behaviour of a solve: the solver loops allocate nothing, and
// loading CSR data uses the caller's arrays in place.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <fstream>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "plix_sparse.h"

#include "CountingAllocator.h"
#include "Grids.h"

namespace {

struct Counted {
    long long count = 0;
    long long bytes = 0;
};

// The run summary and result texts of an execute hold the residual and the
// times, whose printed lengths differ from run to run, and the handle's list
// of run records grows now and then; a per-iteration allocation would add at
// least one allocation per extra iteration. On a loaded machine one execute
// now and then counts a few more (seen under AddressSanitizer), so each run
// is counted as the fewest of a few executes, which a per-iteration
// allocation would still raise.
void expectNoPerIterationGrowth(const Counted& shortRun, const Counted& longRun) {
    EXPECT_LE(longRun.count, shortRun.count + 2);
}

template <class F>
Counted countDuring(F&& f) {
    long long c0 = allocationCount.load(), b0 = allocationBytes.load();
    countingOn = true;
    f();
    countingOn = false;
    return {allocationCount.load() - c0, allocationBytes.load() - b0};
}

// A configuration that runs exactly `iterations` iterations: no tolerance is
// met, nothing stops the run early. False if the handle refuses the defaults.
bool configureFixedIterations(plixSparseHandle handle, int iterations, plixSparseConfig& config) {
    if (plixSparseConfigInit(handle, &config) != plixSparseNoError) return false;
    config.relativeTolerance = 1e-300;
    config.absoluteTolerance = 1e-300;
    config.divergenceTolerance = std::numeric_limits<double>::infinity();
    config.maxIterations = iterations;
    config.residualVector = nullptr;
    config.useInitialGuess = 0;
    config.useBestAnswer = 0;
    config.useStagnationCheck = 0;
    return true;
}

// The fewest allocations of a few runs of run().
template <class Run>
Counted fewestOf(Run run) {
    constexpr int kRuns = 3;
    Counted least = run();
    for (int k = 1; k < kRuns; ++k) {
        const Counted c = run();
        if (c.count < least.count) least = c;
    }
    return least;
}

// ---------------------------------------------------------------- fixture

// 7-point Laplacian on an m^3 grid, 0-based CSR with ascending columns.
struct Poisson {
    int n = 0;
    std::vector<int> rowPtr, colInd;
    std::vector<double> values;

    explicit Poisson(int m) {
        n = m * m * m;
        rowPtr.push_back(0);
        for (int row = 0; row < n; ++row) {
            plixtest::gridRow(m, row, [&](long long col) {
                colInd.push_back(static_cast<int>(col));
                values.push_back(col == row ? 6.0 : -1.0);
            });
            rowPtr.push_back(static_cast<int>(colInd.size()));
        }
    }
    int nnz() const { return static_cast<int>(colInd.size()); }
};

class SolveAllocations : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hooksInstalled);
        // The counter sees an allocation (an execute may now make none).
        const Counted one = countDuring([] {
            void* volatile p = std::malloc(24);
            std::free(p);
        });
        ASSERT_GE(one.count, 1);
        ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
        ASSERT_EQ(plixSparseCreatePlan(handle, &plan), plixSparseNoError);
    }
    void TearDown() override {
        if (plan) plixSparseDestroyPlan(plan);
        if (handle) plixSparseDestroy(handle);
    }
    plixSparseConfig fixedIterations(int iterations) {
        plixSparseConfig config;
        EXPECT_TRUE(configureFixedIterations(handle, iterations, config));
        return config;
    }
    // Allocations of one execute that runs the given number of iterations.
    Counted execute(int iterations) {
        plixSparseConfig config = fixedIterations(iterations);
        plixSparseResult result;
        plixSparseStatus status = plixSparseNonConvergence;
        Counted counted =
            countDuring([&] { status = plixSparseExecutePlan(handle, plan, &config, &result); });
        EXPECT_EQ(status, plixSparseNonConvergence);
        EXPECT_EQ(result.flag, plixSparseMaxIterationsReached);
        EXPECT_EQ(result.iterations, iterations);
        return counted;
    }

    Counted fewest(int iterations) {
        return fewestOf([&] { return execute(iterations); });
    }

    // A solve of longIterations allocates no more than one of shortIterations.
    // A worker thread that the system refused is tried again at every execute
    // (before the iterations), so on a loaded machine an execute's count now
    // and then moves with a start that succeeds or fails; the comparison is
    // made again then, where a per-iteration allocation would grow each time.
    void expectSameCount(int shortIterations, int longIterations) {
        Counted shortRun, longRun;
        for (int attempt = 0; attempt < 3; ++attempt) {
            shortRun = fewest(shortIterations);
            longRun = fewest(longIterations);
            if (longRun.count <= shortRun.count + 2) break;
        }
        expectNoPerIterationGrowth(shortRun, longRun);
    }

    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
};

using SolverSetter = plixSparseStatus (*)(plixSparseHandle, plixSparsePlan);
using PcSetter = plixSparseStatus (*)(plixSparseHandle, plixSparsePlan);

struct Named {
    const char* name;
    SolverSetter set;
};

plixSparseStatus setCg(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetCgSolver(h, p, nullptr);
}
plixSparseStatus setBicg(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetBicgSolver(h, p, nullptr);
}
plixSparseStatus setBicgExplicit(plixSparseHandle h, plixSparsePlan p) {
    plixSparseBicgOptions options{1};
    return plixSparseSetBicgSolver(h, p, &options);
}
plixSparseStatus setBicgstab(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetBicgstabSolver(h, p, nullptr);
}
plixSparseStatus setBicgstabl(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetBicgstablSolver(h, p, nullptr);
}
plixSparseStatus setGmres(plixSparseHandle h, plixSparsePlan p) {
    plixSparseGmresOptions options{5};
    return plixSparseSetGmresSolver(h, p, &options);
}
plixSparseStatus setMinres(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetMinresSolver(h, p, nullptr);
}

plixSparseStatus setNone(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetNoPreconditioner(h, p, nullptr);
}
plixSparseStatus setJacobi(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetJacobiPreconditioner(h, p, nullptr);
}
plixSparseStatus setBlockJacobi(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetBlockJacobiPreconditioner(h, p, nullptr);
}
plixSparseStatus setIlu0(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetIlu0Preconditioner(h, p, nullptr);
}
plixSparseStatus setAinv(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetAinvPreconditioner(h, p, nullptr);
}
plixSparseStatus setFainv(plixSparseHandle h, plixSparsePlan p) {
    return plixSparseSetFainvPreconditioner(h, p, nullptr);
}

const Named solvers[] = {{"cg", setCg},
                         {"bicg", setBicg},
                         {"bicg explicit transpose", setBicgExplicit},
                         {"bicgstab", setBicgstab},
                         {"bicgstabl", setBicgstabl},
                         {"gmres(5)", setGmres},
                         {"minres", setMinres}};
const Named preconditioners[] = {
    {"none", setNone}, {"jacobi", setJacobi}, {"block jacobi", setBlockJacobi},
    {"ilu0", setIlu0}, {"ainv", setAinv},     {"fainv", setFainv}};

// Every solver with every preconditioner: a solve of 16 iterations allocates
// no more than one of 2, so nothing is allocated per iteration.
TEST_F(SolveAllocations, CountDoesNotGrowWithIterations) {
    Poisson a(8);
    std::vector<double> x(a.n), b(a.n);
    for (int i = 0; i < a.n; ++i) b[i] = 1.0 + (i % 7);
    ASSERT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, a.n, a.nnz(), a.values.data(),
                                    a.rowPtr.data(), a.colInd.data(), x.data(), b.data()),
              plixSparseNoError);
    for (const Named& solver : solvers) {
        for (const Named& pc : preconditioners) {
            SCOPED_TRACE(std::string(solver.name) + " + " + pc.name);
            ASSERT_EQ(solver.set(handle, plan), plixSparseNoError);
            ASSERT_EQ(pc.set(handle, plan), plixSparseNoError);
            execute(1);  // loads and sets up
            expectSameCount(2, 16);
        }
    }
}

// The same in the other value types, where the solvers run other instances.
TEST_F(SolveAllocations, CountDoesNotGrowWithIterationsInEveryValueType) {
    Poisson a(6);
    std::vector<float> fv(a.values.begin(), a.values.end()), fx(a.n), fb(a.n, 1.0f);
    std::vector<plixSparseFloatComplex> cv(a.values.size()), cx(a.n), cb(a.n, {1.0f, -0.5f});
    std::vector<plixSparseDoubleComplex> zv(a.values.size()), zx(a.n), zb(a.n, {1.0, 0.25});
    for (size_t k = 0; k < a.values.size(); ++k) {
        cv[k] = {static_cast<float>(a.values[k]), 0.0f};
        zv[k] = {a.values[k], 0.0};
    }
    const char* types[] = {"S", "C", "Z"};
    for (const char* type : types) {
        SCOPED_TRACE(type);
        plixSparseStatus status;
        if (type[0] == 'S')
            status = plixSparseSetScsrData(handle, plan, nullptr, a.n, a.nnz(), fv.data(),
                                           a.rowPtr.data(), a.colInd.data(), fx.data(), fb.data());
        else if (type[0] == 'C')
            status = plixSparseSetCcsrData(handle, plan, nullptr, a.n, a.nnz(), cv.data(),
                                           a.rowPtr.data(), a.colInd.data(), cx.data(), cb.data());
        else
            status = plixSparseSetZcsrData(handle, plan, nullptr, a.n, a.nnz(), zv.data(),
                                           a.rowPtr.data(), a.colInd.data(), zx.data(), zb.data());
        ASSERT_EQ(status, plixSparseNoError);
        for (const Named& solver : solvers) {
            SCOPED_TRACE(solver.name);
            ASSERT_EQ(solver.set(handle, plan), plixSparseNoError);
            ASSERT_EQ(setIlu0(handle, plan), plixSparseNoError);
            execute(1);
            expectSameCount(2, 6);
        }
    }
}

// Where the system refuses the workers' threads, the kernels run on the
// threads there are and try no start inside the iterations, where every try
// would allocate. A forked child starts with no workers, and its handle's
// thread; an address-space limit then leaves no room for a worker's stack.
TEST(SolveAllocationsWithoutWorkers, CountDoesNotGrowWhenWorkersCannotStart) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory needs more address space than the limit leaves";
#else
    ASSERT_TRUE(hooksInstalled);
    enum { kPassed = 0, kGrew = 1, kFailed = 2, kThreadsStarted = 3 };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The handle's own thread belongs to the process that creates it.
        plixSparseHandle handle = nullptr;
        plixSparsePlan plan = nullptr;
        Poisson a(30);
        std::vector<double> x(a.n), b(a.n, 1.0);
        if (plixSparseCreate(&handle) != plixSparseNoError ||
            plixSparseCreatePlan(handle, &plan) != plixSparseNoError ||
            plixSparseSetDcsrData(handle, plan, nullptr, a.n, a.nnz(), a.values.data(),
                                  a.rowPtr.data(), a.colInd.data(), x.data(),
                                  b.data()) != plixSparseNoError ||
            setCg(handle, plan) != plixSparseNoError ||
            setJacobi(handle, plan) != plixSparseNoError)
            _exit(kFailed);
        auto run = [&](int iterations) {
            plixSparseConfig config;
            if (!configureFixedIterations(handle, iterations, config)) _exit(kFailed);
            plixSparseResult result;
            plixSparseStatus status = plixSparseNoError;
            const Counted c = countDuring(
                [&] { status = plixSparseExecutePlan(handle, plan, &config, &result); });
            if (status != plixSparseNonConvergence || result.iterations != iterations)
                _exit(kFailed);
            return c;
        };
        long long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t room = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (4 << 20);
        const rlimit limit{room, room};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(kFailed);
        try {
            std::thread([] {}).join();
            _exit(kThreadsStarted);
        } catch (const std::system_error&) {
        }
        run(1);  // loads and sets up
        const Counted shortRun = fewestOf([&] { return run(2); });
        const Counted longRun = fewestOf([&] { return run(16); });
        _exit(shortRun.count > 0 && longRun.count <= shortRun.count + 2 ? kPassed : kGrew);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kThreadsStarted)
        GTEST_SKIP() << "a thread started within the limit (on a stack the process had cached)";
    EXPECT_EQ(WEXITSTATUS(status), kPassed);
#endif
}

// Loading CSR data keeps the caller's arrays: an execute with no solver
// allocates far less than one of the arrays it loads.
TEST_F(SolveAllocations, CsrDataIsLoadedInPlace) {
    // A first solve starts the library's worker threads, once per process,
    // whose start allocates in proportion to the core count.
    {
        Poisson warm(16);
        std::vector<double> wx(warm.n), wb(warm.n, 1.0);
        plixSparsePlan warmPlan = nullptr;
        ASSERT_EQ(plixSparseCreatePlan(handle, &warmPlan), plixSparseNoError);
        ASSERT_EQ(
            plixSparseSetDcsrData(handle, warmPlan, nullptr, warm.n, warm.nnz(), warm.values.data(),
                                  warm.rowPtr.data(), warm.colInd.data(), wx.data(), wb.data()),
            plixSparseNoError);
        ASSERT_EQ(setCg(handle, warmPlan), plixSparseNoError);
        plixSparseConfig config = fixedIterations(2);
        plixSparseResult result;
        EXPECT_EQ(plixSparseExecutePlan(handle, warmPlan, &config, &result),
                  plixSparseNonConvergence);
        plixSparseDestroyPlan(warmPlan);
    }
    Poisson a(24);
    std::vector<double> x(a.n), b(a.n, 1.0);
    ASSERT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, a.n, a.nnz(), a.values.data(),
                                    a.rowPtr.data(), a.colInd.data(), x.data(), b.data()),
              plixSparseNoError);
    plixSparseConfig config = fixedIterations(1);
    plixSparseResult result;
    plixSparseStatus status = plixSparseNonConvergence;
    Counted load =
        countDuring([&] { status = plixSparseExecutePlan(handle, plan, &config, &result); });
    ASSERT_EQ(status, plixSparseNoError);
    ASSERT_EQ(result.flag, plixSparseNoSolverSelected);
    const long long smallestArray = static_cast<long long>(a.n) * sizeof(double);  // x or b
    EXPECT_LT(load.bytes, smallestArray / 10);

    // A CG solve on the loaded data allocates its four work vectors of n
    // values and nothing of the matrix's size.
    ASSERT_EQ(setCg(handle, plan), plixSparseNoError);
    Counted solve =
        countDuring([&] { status = plixSparseExecutePlan(handle, plan, &config, &result); });
    EXPECT_LT(solve.bytes, 5 * smallestArray);
}

}  // namespace
