// The shared library loaded, used and unloaded again and again: the thread
// team must be gone from its code before its pages are.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Grids.h"
#include "plix_sparse.h"

namespace {

template <class F>
F symbol(void* library, const char* name) {
    return reinterpret_cast<F>(dlsym(library, name));
}

struct Poisson {
    int n = 0;
    std::vector<int> rowPtr{0}, colInd;
    std::vector<double> values;
};

Poisson poisson(int m) {
    Poisson a;
    a.n = m * m * m;
    for (int r = 0; r < a.n; ++r) {
        plixtest::gridRow(m, r, [&](long long c) {
            a.colInd.push_back(static_cast<int>(c));
            a.values.push_back(c == r ? 6.0 : -1.0);
        });
        a.rowPtr.push_back(static_cast<int>(a.colInd.size()));
    }
    return a;
}

// CG + Jacobi through a freshly loaded library; the relative residual of x
// recomputed here, or -1 where a call failed.
double solveOnce(void* library, const Poisson& a, const std::vector<double>& b) {
    const auto create = symbol<decltype(&plixSparseCreate)>(library, "plixSparseCreate");
    const auto destroy = symbol<decltype(&plixSparseDestroy)>(library, "plixSparseDestroy");
    const auto configInit =
        symbol<decltype(&plixSparseConfigInit)>(library, "plixSparseConfigInit");
    const auto createPlan =
        symbol<decltype(&plixSparseCreatePlan)>(library, "plixSparseCreatePlan");
    const auto destroyPlan =
        symbol<decltype(&plixSparseDestroyPlan)>(library, "plixSparseDestroyPlan");
    const auto setData = symbol<decltype(&plixSparseSetDcsrData)>(library, "plixSparseSetDcsrData");
    const auto setCg = symbol<decltype(&plixSparseSetCgSolver)>(library, "plixSparseSetCgSolver");
    const auto setJacobi = symbol<decltype(&plixSparseSetJacobiPreconditioner)>(
        library, "plixSparseSetJacobiPreconditioner");
    const auto execute = symbol<decltype(&plixSparseExecutePlan)>(library, "plixSparseExecutePlan");
    if (!create || !destroy || !configInit || !createPlan || !destroyPlan || !setData || !setCg ||
        !setJacobi || !execute)
        return -1;

    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    plixSparseConfig config;
    plixSparseResult result;
    std::vector<double> x(a.n, 0.0);
    if (create(&handle) != plixSparseNoError) return -1;
    configInit(handle, &config);
    config.relativeTolerance = 1e-8;
    config.maxIterations = 1000;
    bool ok =
        createPlan(handle, &plan) == plixSparseNoError &&
        setData(handle, plan, nullptr, a.n, static_cast<int>(a.colInd.size()), a.values.data(),
                a.rowPtr.data(), a.colInd.data(), x.data(), b.data()) == plixSparseNoError &&
        setCg(handle, plan, nullptr) == plixSparseNoError &&
        setJacobi(handle, plan, nullptr) == plixSparseNoError &&
        execute(handle, plan, &config, &result) == plixSparseNoError;
    if (plan) destroyPlan(plan);
    destroy(handle);
    if (!ok) return -1;
    double r2 = 0, b2 = 0;
    for (int i = 0; i < a.n; ++i) {
        double ax = 0;
        for (int p = a.rowPtr[i]; p < a.rowPtr[i + 1]; ++p) ax += a.values[p] * x[a.colInd[p]];
        r2 += (b[i] - ax) * (b[i] - ax);
        b2 += b[i] * b[i];
    }
    return std::sqrt(r2 / b2);
}

// A hundred rounds of load, solve, destroy, unload; the number that failed.
int failedRounds() {
    // Large enough for every kernel of the solve to run on the whole team.
    const Poisson a = poisson(20);
    const std::vector<double> b(a.n, 1.0);
    int failed = 0;
    for (int round = 0; round < 100; ++round) {
        void* library = dlopen(PLIX_SPARSE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            ADD_FAILURE() << dlerror();
            return failed + 1;
        }
        const double residual = solveOnce(library, a, b);
        const bool solved = residual >= 0 && residual <= 1e-8;
        EXPECT_TRUE(solved) << "round " << round << ": relative residual " << residual;
        const bool unloaded = dlclose(library) == 0;
        EXPECT_TRUE(unloaded) << "round " << round;
        failed += !(solved && unloaded);
    }
    return failed;
}

#if defined(__SANITIZE_THREAD__)
std::atomic<int> sanitizerReports{0};
#endif

}  // namespace

#if defined(__SANITIZE_THREAD__)
// Called by ThreadSanitizer for every report.
extern "C" void __tsan_on_report(void*) { ++sanitizerReports; }
#endif

TEST(Unload, LoadSolveDestroyUnloadAHundredTimes) {
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer keeps the handlers that a library registers with
    // atexit (the device-code registration does) beyond its unloading and
    // calls them at exit: the rounds run in a fresh process of this test that
    // leaves with _exit.
    if (std::getenv("PLIX_UNLOAD_ROUNDS"))
        _exit(failedRounds() == 0 && sanitizerReports.load() == 0 ? 0 : 1);
    const std::string filter =
        "--gtest_filter=" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
        "." + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    char self[] = "/proc/self/exe";
    char* args[] = {self, const_cast<char*>(filter.c_str()), nullptr};
    std::vector<std::string> environment = {"PLIX_UNLOAD_ROUNDS=1"};
    for (char** e = environ; *e; ++e) environment.push_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self, nullptr, nullptr, args, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the rounds failed or raised reports (see above), status " << status;
#else
    EXPECT_EQ(failedRounds(), 0);
#endif
}
