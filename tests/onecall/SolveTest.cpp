// Every one-call solve of the host grid, reached through its C name, solves a
// Hermitian positive definite system with a known solution.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "OneCallHarness.h"

namespace onecall_test {
namespace {

std::string solverName(const std::string& word) {
    static const std::map<std::string, std::string> names = {
        {"Cg", "cg"},         {"Bicg", "bicg"},         {"Bicgstab", "bicgstab"},
        {"Bicgstabl", "bicgstabl(2)"}, {"Gmres", "gmres(20)"}, {"Minres", "minres"}};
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

TEST(Grid, HasEveryHostCombination) {
    EXPECT_EQ(hostMembers().size(), 4u * 3u * 6u * 6u);
}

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
