// Every one-call solve of the host grid, reached through its C name, solves a
// Hermitian positive definite system with a known solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <vector>

#include "OneCallHarness.h"

namespace onecall_test {
namespace {

std::string solverName(const std::string& word) {
    static const std::map<std::string, std::string> names = {{"Cg", "cg"},
                                                             {"Bicg", "bicg"},
                                                             {"Bicgstab", "bicgstab"},
                                                             {"Bicgstabl", "bicgstabl(2)"},
                                                             {"Gmres", "gmres(20)"},
                                                             {"Minres", "minres"}};
    return names.at(word);
}

std::string preconditionerName(const std::string& word) {
    static const std::map<std::string, std::string> names = {
        {"", "no preconditioner"},
        {"Jacobi", "jacobi"},
        {"BlockJacobi", "block jacobi (n=5)"},
        {"Ilu0", "ilu0"},
        {"Ainv", "approximate inverse"},
        {"Fainv", "factorized approximate inverse"}};
    return names.at(word);
}

// The run summary of a run that converged to the relative tolerance.
std::string convergedSummary(const Member& m, const plixSparseResult& r) {
    std::ostringstream text;
    text << solverName(m.solver) << " with " << preconditionerName(m.preconditioner)
         << " converged at iteration " << r.iterations << " to a relative residual of "
         << r.relativeResidual;
    return text.str();
}

class HandleSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(plixSparseCreate(&handle_), plixSparseNoError); }
    static void TearDownTestSuite() {
        plixSparseDestroy(handle_);
        handle_ = nullptr;
    }
    Harness harness() {
        Harness h;
        h.handle = handle_;
        return h;
    }
    static plixSparseHandle handle_;
};
plixSparseHandle HandleSuite::handle_ = nullptr;

std::vector<Member> hostMembers() {
    std::vector<Member> host;
    for (const Member& m : gridMembers())
        if (m.platform == "Host") host.push_back(m);
    return host;
}

std::string memberName(const ::testing::TestParamInfo<Member>& info) {
    return info.param.name.substr(std::string("plixSparse").size());
}

class GridSolve : public HandleSuite, public ::testing::WithParamInterface<Member> {};

TEST(Grid, HasEveryHostCombination) { EXPECT_EQ(hostMembers().size(), 4u * 3u * 6u * 6u); }

TEST_P(GridSolve, ConvergesToKnownSolution) {
    const Member& m = GetParam();
    Harness h = harness();
    Outcome out = m.run(h, m, Call{});
    if (m.solver == "Minres" && m.preconditioner == "Ainv" && out.status != plixSparseNoError) {
        // MINRES assumes a Hermitian preconditioner, and a right approximate
        // inverse is not one: with complex values it may stagnate short of
        // the tolerance. The run must still end in a reported stop whose x
        // is the one the summary describes.
        ASSERT_EQ(out.status, plixSparseNonConvergence) << out.lastStatus;
        EXPECT_EQ(out.result.flag, plixSparseStagnated);
        EXPECT_NEAR(out.residual, out.result.relativeResidual,
                    1e-2 * out.result.relativeResidual + 10 * out.tolerance);
        EXPECT_LT(out.residual, 1e-2);
        return;
    }
    ASSERT_EQ(out.status, plixSparseNoError) << out.lastStatus;
    EXPECT_EQ(out.result.flag, plixSparseConvergedRelative);
    EXPECT_GT(out.result.iterations, 0);
    EXPECT_LE(out.result.iterations, 500);
    // The residual of the returned x, recomputed from A and b.
    EXPECT_LE(out.residual, 10 * out.tolerance);
    // ||x - x*|| / ||x*|| <= cond(A) ||b - A x|| / ||b||.
    EXPECT_LE(out.error, conditionBound * 10 * out.tolerance);
    // The destroy step stores no text: the execute's run summary remains.
    EXPECT_EQ(out.lastStatus, convergedSummary(m, out.result));
}

INSTANTIATE_TEST_SUITE_P(Host, GridSolve, ::testing::ValuesIn(hostMembers()), memberName);

// Null records and a null configuration are the initialisers' defaults.
class NullRecords : public HandleSuite, public ::testing::WithParamInterface<const char*> {};

TEST_P(NullRecords, BehaveLikeInitialisedRecords) {
    const Member& m = member(GetParam());
    Harness h = harness();
    Call nulls;
    nulls.config = ConfigChoice::Null;
    Call initialised;
    initialised.config = ConfigChoice::Initialised;
    initialised.initialisedRecords = true;
    Outcome a = m.run(h, m, nulls);
    Outcome b = m.run(h, m, initialised);
    ASSERT_EQ(a.status, plixSparseNoError) << a.lastStatus;
    ASSERT_EQ(b.status, plixSparseNoError) << b.lastStatus;
    EXPECT_EQ(a.result.iterations, b.result.iterations);
    EXPECT_EQ(a.result.relativeResidual, b.result.relativeResidual);
    EXPECT_EQ(a.result.config.relativeTolerance, 1e-6);
    EXPECT_EQ(b.result.config.relativeTolerance, 1e-6);
    EXPECT_EQ(a.x, b.x);
    EXPECT_LE(a.residual, 10 * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Members, NullRecords,
                         ::testing::Values("plixSparseHostDcsrCgJacobi",
                                           "plixSparseHostZcooGmresBlockJacobi",
                                           "plixSparseHostScscBicgstablIlu0",
                                           "plixSparseHostCcsrMinresFainv",
                                           "plixSparseHostDcooBicgAinv"));

using OneCallRuns = HandleSuite;

TEST_F(OneCallRuns, ConsecutiveCallsNumberTheirRuns) {
    const Member& m = member("plixSparseHostDcooCgIlu0");
    Harness h = harness();
    Outcome first = m.run(h, m, Call{});
    Outcome second = m.run(h, m, Call{});
    ASSERT_EQ(first.status, plixSparseNoError);
    ASSERT_EQ(second.status, plixSparseNoError);
    EXPECT_GE(first.result.runIndex, 1);
    EXPECT_EQ(second.result.runIndex, first.result.runIndex + 1);
}

TEST_F(OneCallRuns, IterationLimitReturnsNonConvergenceWithResult) {
    const Member& m = member("plixSparseHostZcscCg");
    Harness h = harness();
    Call call;
    call.maxIterations = 2;
    Outcome out = m.run(h, m, call);
    EXPECT_EQ(out.status, plixSparseNonConvergence);
    EXPECT_EQ(out.result.flag, plixSparseMaxIterationsReached);
    EXPECT_EQ(out.result.iterations, 2);
    EXPECT_FALSE(out.xUntouched);
    std::ostringstream summary;
    summary << "cg with no preconditioner stopped at iteration 2 with a relative residual of "
            << out.result.relativeResidual
            << " because the maximum number of iterations was reached";
    EXPECT_EQ(out.lastStatus, summary.str());
}

TEST_F(OneCallRuns, OneBasedInputSolves) {
    for (const char* name : {"plixSparseHostDcooGmresIlu0", "plixSparseHostCcsrBicgstabJacobi",
                             "plixSparseHostZcscMinresBlockJacobi"}) {
        const Member& m = member(name);
        Harness h = harness();
        Call call;
        call.oneBased = true;
        Outcome out = m.run(h, m, call);
        ASSERT_EQ(out.status, plixSparseNoError) << name << ": " << out.lastStatus;
        EXPECT_LE(out.residual, 10 * out.tolerance) << name;
    }
}

TEST(OneCallHandle, NullHandleWritesNothing) {
    const Member& m = member("plixSparseHostDcsrCgJacobi");
    Harness h;  // no handle at all
    Call call;
    call.nullHandle = true;
    Outcome out = m.run(h, m, call);
    EXPECT_EQ(out.status, plixSparseHandleNotInitialized);
    EXPECT_TRUE(out.xUntouched);
    EXPECT_TRUE(out.resultUntouched);
}

}  // namespace
}  // namespace onecall_test

namespace {

// BiCGSTAB(2) with ILU0 on 12 x 12 tridiagonal systems, where ILU0 is exact
// and an inner step solves the system: the converged flag comes with a true
// residual within the tolerance, and any other flag with the true residual.
template <class T>
void expectHonestTridiagonalSolve(
    double off,
    plixSparseStatus (*solve)(plixSparseHandle, const plixSparseConfig*,
                              const plixSparseHostOptions*, const plixSparseCsrOptions*,
                              const plixSparseBicgstablOptions*, const plixSparseIlu0Options*, int,
                              int, const T*, const int*, const int*, T*, const T*,
                              plixSparseResult*)) {
    const int n = 12;
    std::vector<int> rowPtr{0}, colInd;
    std::vector<T> values;
    for (int i = 0; i < n; ++i) {
        for (int j = std::max(0, i - 1); j <= std::min(n - 1, i + 1); ++j) {
            colInd.push_back(j);
            values.push_back(T(i == j ? 4.0 : off));
        }
        rowPtr.push_back(static_cast<int>(colInd.size()));
    }
    std::vector<T> x(n, T(0)), b(n, T(1));
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    plixSparseConfig config;
    ASSERT_EQ(plixSparseConfigInit(handle, &config), plixSparseNoError);
    config.relativeTolerance = 1e-5;
    const plixSparseBicgstablOptions l2{2};
    plixSparseResult result;
    const plixSparseStatus status =
        solve(handle, &config, nullptr, nullptr, &l2, nullptr, n, static_cast<int>(colInd.size()),
              values.data(), rowPtr.data(), colInd.data(), x.data(), b.data(), &result);
    EXPECT_TRUE(status == plixSparseNoError || status == plixSparseNonConvergence);
    long double num = 0;
    for (int i = 0; i < n; ++i) {
        long double s = 1.0L;
        for (int k = rowPtr[i]; k < rowPtr[i + 1]; ++k) s -= (long double)values[k] * x[colInd[k]];
        num += s * s;
    }
    const double truth = double(std::sqrt(num / n));
    const double eps = double(std::numeric_limits<T>::epsilon());
    if (result.flag == plixSparseConvergedRelative) {
        EXPECT_LE(truth, 1e-5 + 64 * eps);
    }
    EXPECT_NEAR(result.relativeResidual, truth, 1e-3 * truth + 64 * eps);
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
}

TEST(OneCallHonesty, BicgstablWithAnExactIlu0ReportsTheTrueResidual) {
    for (double off : {1.0, -1.0}) {
        SCOPED_TRACE(off);
        expectHonestTridiagonalSolve<float>(off, &plixSparseHostScsrBicgstablIlu0);
        expectHonestTridiagonalSolve<double>(off, &plixSparseHostDcsrBicgstablIlu0);
    }
}

}  // namespace
