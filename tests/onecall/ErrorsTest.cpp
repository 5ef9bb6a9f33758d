// Failures of a one-call solve come back as the failing step reported them:
// its status, its last-status text, and x and the result as they were.
#include <gtest/gtest.h>

#include "OneCallHarness.h"

namespace onecall_test {
namespace {

const int two = 2;
const int minusOne = -1;
const int zero = 0;
const double zeroTolerance = 0.0;

struct ErrorCase {
    const char* what;
    const char* member;
    Call call;
    plixSparseStatus status;
    const char* text;
    bool resultUntouched;
};

Call with(void (*edit)(Call&)) {
    Call call;
    edit(call);
    return call;
}

std::ostream& operator<<(std::ostream& os, const ErrorCase& c) { return os << c.what; }

class OneCallErrors : public ::testing::TestWithParam<ErrorCase> {
protected:
    void SetUp() override { ASSERT_EQ(plixSparseCreate(&handle_), plixSparseNoError); }
    void TearDown() override { plixSparseDestroy(handle_); }
    plixSparseHandle handle_ = nullptr;
};

TEST_P(OneCallErrors, ReachTheCallerUnchanged) {
    const ErrorCase& c = GetParam();
    const Member& m = member(c.member);
    Harness h;
    h.handle = handle_;
    Outcome out = m.run(h, m, c.call);
    ASSERT_TRUE(out.recordApplies);
    EXPECT_EQ(out.status, c.status);
    EXPECT_EQ(out.lastStatus, c.text);
    EXPECT_TRUE(out.xUntouched);
    EXPECT_EQ(out.resultUntouched, c.resultUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OneCallErrors,
    ::testing::Values(
        // set data, checks in the setter's order
        ErrorCase{"IndexingTwo", "plixSparseHostDcooCg", with([](Call& c) { c.indexing = &two; }),
                  plixSparseArgumentError, "argument error: formatOpts.indexing != {0, 1}", true},
        ErrorCase{"IndexingNegative", "plixSparseHostScsrBicgJacobi",
                  with([](Call& c) { c.indexing = &minusOne; }), plixSparseArgumentError,
                  "argument error: formatOpts.indexing != {0, 1}", true},
        ErrorCase{"IndexingBeforeOrder", "plixSparseHostZcscGmres", with([](Call& c) {
                      c.indexing = &two;
                      c.n = -1;
                  }),
                  plixSparseArgumentError, "argument error: formatOpts.indexing != {0, 1}", true},
        ErrorCase{"NegativeOrder", "plixSparseHostDcscCgIlu0", with([](Call& c) { c.n = -1; }),
                  plixSparseArgumentError, "argument error: n >= 0", true},
        ErrorCase{"NegativeNnz", "plixSparseHostZcooMinres", with([](Call& c) { c.nnz = -1; }),
                  plixSparseArgumentError, "argument error: nnz >= 0", true},
        ErrorCase{"NullValues", "plixSparseHostCcsrBicgstab", with([](Call& c) { c.nullA = true; }),
                  plixSparseArgumentError, "argument error: a != 0", true},
        ErrorCase{"CooNullRowInd", "plixSparseHostDcooCg",
                  with([](Call& c) { c.nullFirst = true; }), plixSparseArgumentError,
                  "argument error: rowInd != 0", true},
        ErrorCase{"CooNullColInd", "plixSparseHostDcooCg",
                  with([](Call& c) { c.nullSecond = true; }), plixSparseArgumentError,
                  "argument error: colInd != 0", true},
        ErrorCase{"CsrNullRowPtr", "plixSparseHostDcsrCg",
                  with([](Call& c) { c.nullFirst = true; }), plixSparseArgumentError,
                  "argument error: rowPtr != 0", true},
        ErrorCase{"CsrNullColInd", "plixSparseHostDcsrCg",
                  with([](Call& c) { c.nullSecond = true; }), plixSparseArgumentError,
                  "argument error: colInd != 0", true},
        ErrorCase{"CscNullRowInd", "plixSparseHostDcscCg",
                  with([](Call& c) { c.nullFirst = true; }), plixSparseArgumentError,
                  "argument error: rowInd != 0", true},
        ErrorCase{"CscNullColPtr", "plixSparseHostDcscCg",
                  with([](Call& c) { c.nullSecond = true; }), plixSparseArgumentError,
                  "argument error: colPtr != 0", true},
        ErrorCase{"NullX", "plixSparseHostScooCgFainv", with([](Call& c) { c.nullX = true; }),
                  plixSparseArgumentError, "argument error: x != 0", true},
        ErrorCase{"NullB", "plixSparseHostZcsrCgAinv", with([](Call& c) { c.nullB = true; }),
                  plixSparseArgumentError, "argument error: b != 0", true},
        // set platform, solver, preconditioner
        ErrorCase{"PlatformDebug", "plixSparseHostDcsrCgJacobi",
                  with([](Call& c) { c.platformDebug = &two; }), plixSparseArgumentError,
                  "argument error: platformOpts.debug != {0, 1}", true},
        ErrorCase{"BicgstablL", "plixSparseHostCcooBicgstabl",
                  with([](Call& c) { c.solverField = &minusOne; }), plixSparseArgumentError,
                  "argument error: solverOpts.l >= 0", true},
        ErrorCase{"GmresRestart", "plixSparseHostZcsrGmresIlu0",
                  with([](Call& c) { c.solverField = &minusOne; }), plixSparseArgumentError,
                  "argument error: solverOpts.restart >= 0", true},
        ErrorCase{"BlockSize", "plixSparseHostDcscMinresBlockJacobi",
                  with([](Call& c) { c.precondField = &zero; }), plixSparseArgumentError,
                  "argument error: precondOpts.blockSize > 0", true},
        // execute
        ErrorCase{"NullResult", "plixSparseHostDcsrCgJacobi",
                  with([](Call& c) { c.nullResult = true; }), plixSparseArgumentError,
                  "argument error: result != 0", true},
        ErrorCase{"ConfigCheck", "plixSparseHostScscCg",
                  with([](Call& c) { c.relativeTolerance = &zeroTolerance; }),
                  plixSparseArgumentError, "argument error: config.relativeTolerance > 0.0",
                  false}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.what); });

// Approximate inverses refuse one-based matrices at set-up, inside execute.
TEST(OneCallPreconditionerErrors, OneBasedApproximateInverses) {
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    struct {
        const char* member;
        const char* text;
    } cases[] = {
        {"plixSparseHostDcsrCgAinv", "feature not implemented: spai preconditioning"},
        {"plixSparseHostZcsrCgFainv", "feature not implemented: factorized spai preconditioning"}};
    for (const auto& c : cases) {
        const Member& m = member(c.member);
        Harness h;
        h.handle = handle;
        Call call;
        call.oneBased = true;
        Outcome out = m.run(h, m, call);
        EXPECT_EQ(out.status, plixSparseFeatureNotImplemented) << c.member;
        EXPECT_EQ(out.lastStatus, c.text) << c.member;
    }
    plixSparseDestroy(handle);
}

}  // namespace
}  // namespace onecall_test
