// Plan creation, plan texts, and what the setters change and what they keep.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PlanFixture.h"

namespace plantest {
namespace {

const char* const kNewPlan =
    "Data Format    : None\n"
    "Platform       : host\n"
    "Preconditioner : no preconditioner\n"
    "Solver         : no solver";

TEST_F(PlanTest, NewPlanHoldsTheDefaults) {
    EXPECT_EQ(planText(), kNewPlan);
    EXPECT_FALSE(internals().platform()->loaded);
    EXPECT_FALSE(internals().preconditioner()->isReady());
    EXPECT_EQ(internals().context()->handle(), handle);
}

TEST_F(PlanTest, CreatePlanRefusesANullPointer) {
    EXPECT_EQ(plixSparseCreatePlan(handle, nullptr), plixSparseArgumentError);
    EXPECT_EQ(lastStatus(), "argument error: plan != 0");
    EXPECT_EQ(plixSparseCreatePlan(nullptr, &plan), plixSparseHandleNotInitialized);
}

TEST_F(PlanTest, DestroyPlanWithNullPlanIsUnspecified) {
    EXPECT_EQ(plixSparseDestroyPlan(nullptr), plixSparseUnspecifiedError);
}

TEST_F(PlanTest, SuccessfulSetterLeavesTheSuccessText) {
    ASSERT_EQ(plixSparseSetNoSolver(handle, plan, nullptr), plixSparseNoError);
    EXPECT_EQ(lastStatus(), "the operation completed successfully");
}

// ---------------------------------------------------------------- plan texts

using TextEntry = plixSparseStatus (*)(plixSparseHandle, plixSparsePlan, char*, int);

struct TextCase {
    const char* name;
    TextEntry entry;
    std::string text;
};

TEST_F(PlanTest, PlanTextsCopyBoundedAndZeroFilled) {
    const TextCase cases[] = {
        {"plan", plixSparseGetPlanString, kNewPlan},
        {"solver", plixSparseGetPlanSolverString, "no solver"},
        {"preconditioner", plixSparseGetPlanPreconditionerString, "no preconditioner"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int size = static_cast<int>(c.text.size());
        // Larger buffer: the text, then zero bytes up to the end.
        std::vector<char> buf(size + 20, 'x');
        ASSERT_EQ(c.entry(handle, plan, buf.data(), size + 20), plixSparseNoError);
        EXPECT_EQ(std::string(buf.data(), size), c.text);
        for (int i = size; i < size + 20; ++i) EXPECT_EQ(buf[i], '\0') << i;
        // Exactly the text length: the last character is cut for the zero byte.
        std::fill(buf.begin(), buf.end(), 'x');
        ASSERT_EQ(c.entry(handle, plan, buf.data(), size), plixSparseNoError);
        EXPECT_EQ(std::string(buf.data()), c.text.substr(0, size - 1));
        EXPECT_EQ(buf[size], 'x');
        // One byte: the empty text, nothing beyond.
        std::fill(buf.begin(), buf.end(), 'x');
        ASSERT_EQ(c.entry(handle, plan, buf.data(), 1), plixSparseNoError);
        EXPECT_EQ(buf[0], '\0');
        EXPECT_EQ(buf[1], 'x');
    }
}

TEST_F(PlanTest, PlanTextCutAtTenBytes) {
    char buf[16];
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(plixSparseGetPlanString(handle, plan, buf, 10), plixSparseNoError);
    EXPECT_STREQ(buf, "Data Form");
    EXPECT_EQ(buf[10], 'x');
}

TEST_F(PlanTest, PlanTextArgumentChecks) {
    const TextEntry entries[] = {plixSparseGetPlanString, plixSparseGetPlanSolverString,
                                 plixSparseGetPlanPreconditionerString};
    for (TextEntry entry : entries) {
        char buf[8];
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(entry(handle, plan, nullptr, 8), plixSparseArgumentError);
        EXPECT_EQ(lastStatus(), "argument error: buf != 0");
        for (int size : {0, -1}) {
            EXPECT_EQ(entry(handle, plan, buf, size), plixSparseArgumentError);
            EXPECT_EQ(lastStatus(), "argument error: bufsize > 0");
        }
        for (char c : buf) EXPECT_EQ(c, 'x');
        // The plan is looked up before the buffer is checked.
        EXPECT_EQ(entry(handle, nullptr, nullptr, 0), plixSparsePlanError);
        EXPECT_EQ(lastStatus(), "plan error: null plan");
        EXPECT_EQ(entry(nullptr, plan, buf, 8), plixSparseHandleNotInitialized);
    }
}

// ------------------------------------------------------ setters that succeed

struct NamedSetter {
    const char* expected;  // the plan text line of the new component
    std::function<plixSparseStatus(plixSparseHandle, plixSparsePlan)> set;
};

plixSparseUserDefinedOptions noFunctions() {
    plixSparseUserDefinedOptions o;
    std::memset(&o, 0, sizeof o);
    return o;
}

TEST_F(PlanTest, EachSetterInstallsItsComponent) {
    static const plixSparseBicgstablOptions l3{3};
    static const plixSparseGmresOptions restart7{7};
    static const plixSparseBlockjacobiOptions block3{3};
    static const plixSparseFainvOptions aa{1, 0.0}, aaa{2, 0.0}, aaaa{3, 0.0}, other{4, 0.0};
    static const plixSparseUserDefinedOptions none = noFunctions();
    const NamedSetter solvers[] = {
        {"cg", [](auto h, auto p) { return plixSparseSetCgSolver(h, p, nullptr); }},
        {"bicg", [](auto h, auto p) { return plixSparseSetBicgSolver(h, p, nullptr); }},
        {"bicgstab", [](auto h, auto p) { return plixSparseSetBicgstabSolver(h, p, nullptr); }},
        {"bicgstabl(2)",
         [](auto h, auto p) { return plixSparseSetBicgstablSolver(h, p, nullptr); }},
        {"bicgstabl(3)", [](auto h, auto p) { return plixSparseSetBicgstablSolver(h, p, &l3); }},
        {"gmres(20)", [](auto h, auto p) { return plixSparseSetGmresSolver(h, p, nullptr); }},
        {"gmres(7)", [](auto h, auto p) { return plixSparseSetGmresSolver(h, p, &restart7); }},
        {"minres", [](auto h, auto p) { return plixSparseSetMinresSolver(h, p, nullptr); }},
        {"no solver", [](auto h, auto p) { return plixSparseSetNoSolver(h, p, nullptr); }},
    };
    for (const NamedSetter& s : solvers) {
        ASSERT_EQ(s.set(handle, plan), plixSparseNoError) << s.expected << ": " << lastStatus();
        char buf[64];
        ASSERT_EQ(plixSparseGetPlanSolverString(handle, plan, buf, sizeof buf), plixSparseNoError);
        EXPECT_STREQ(buf, s.expected);
    }
    const NamedSetter preconditioners[] = {
        {"jacobi", [](auto h, auto p) { return plixSparseSetJacobiPreconditioner(h, p, nullptr); }},
        {"block jacobi (n=5)",
         [](auto h, auto p) { return plixSparseSetBlockJacobiPreconditioner(h, p, nullptr); }},
        {"block jacobi (n=3)",
         [](auto h, auto p) { return plixSparseSetBlockJacobiPreconditioner(h, p, &block3); }},
        {"ilu0", [](auto h, auto p) { return plixSparseSetIlu0Preconditioner(h, p, nullptr); }},
        {"approximate inverse",
         [](auto h, auto p) { return plixSparseSetAinvPreconditioner(h, p, nullptr); }},
        {"factorized approximate inverse",
         [](auto h, auto p) { return plixSparseSetFainvPreconditioner(h, p, nullptr); }},
        {"factorized approximate inverse (AA pattern)",
         [](auto h, auto p) { return plixSparseSetFainvPreconditioner(h, p, &aa); }},
        {"factorized approximate inverse (AAA pattern)",
         [](auto h, auto p) { return plixSparseSetFainvPreconditioner(h, p, &aaa); }},
        {"factorized approximate inverse (AAAA pattern)",
         [](auto h, auto p) { return plixSparseSetFainvPreconditioner(h, p, &aaaa); }},
        {"factorized approximate inverse",
         [](auto h, auto p) { return plixSparseSetFainvPreconditioner(h, p, &other); }},
        {"user defined",
         [](auto h, auto p) {
             return plixSparseSetUserDefinedPreconditioner(h, p, &none, nullptr);
         }},
        {"no preconditioner",
         [](auto h, auto p) { return plixSparseSetNoPreconditioner(h, p, nullptr); }},
    };
    for (const NamedSetter& s : preconditioners) {
        ASSERT_EQ(s.set(handle, plan), plixSparseNoError) << s.expected << ": " << lastStatus();
        char buf[64];
        ASSERT_EQ(plixSparseGetPlanPreconditionerString(handle, plan, buf, sizeof buf),
                  plixSparseNoError);
        EXPECT_STREQ(buf, s.expected);
    }
    const NamedSetter platforms[] = {
        {"Platform       : cuda",
         [](auto h, auto p) { return plixSparseSetCudaPlatform(h, p, nullptr); }},
        {"Platform       : cuda device",
         [](auto h, auto p) { return plixSparseSetCudaDevicePlatform(h, p, nullptr); }},
        {"Platform       : host",
         [](auto h, auto p) { return plixSparseSetHostPlatform(h, p, nullptr); }},
    };
    for (const NamedSetter& s : platforms) {
        ASSERT_EQ(s.set(handle, plan), plixSparseNoError) << s.expected << ": " << lastStatus();
        EXPECT_NE(planText().find(std::string(s.expected) + "\n"), std::string::npos) << planText();
    }
}

// A null record gives the component exactly the initialiser's values.
TEST_F(PlanTest, NullRecordsMeanTheInitialisersDefaults) {
    plixSparseBicgstablOptions l;
    plixSparseGmresOptions g;
    plixSparseBlockjacobiOptions bj;
    ASSERT_EQ(plixSparseBicgstablOptionsInit(handle, &l), plixSparseNoError);
    ASSERT_EQ(plixSparseGmresOptionsInit(handle, &g), plixSparseNoError);
    ASSERT_EQ(plixSparseBlockjacobiOptionsInit(handle, &bj), plixSparseNoError);
    char withNull[64], withInit[64];
    ASSERT_EQ(plixSparseSetBicgstablSolver(handle, plan, nullptr), plixSparseNoError);
    plixSparseGetPlanSolverString(handle, plan, withNull, sizeof withNull);
    ASSERT_EQ(plixSparseSetBicgstablSolver(handle, plan, &l), plixSparseNoError);
    plixSparseGetPlanSolverString(handle, plan, withInit, sizeof withInit);
    EXPECT_STREQ(withNull, withInit);
    ASSERT_EQ(plixSparseSetGmresSolver(handle, plan, nullptr), plixSparseNoError);
    plixSparseGetPlanSolverString(handle, plan, withNull, sizeof withNull);
    ASSERT_EQ(plixSparseSetGmresSolver(handle, plan, &g), plixSparseNoError);
    plixSparseGetPlanSolverString(handle, plan, withInit, sizeof withInit);
    EXPECT_STREQ(withNull, withInit);
    ASSERT_EQ(plixSparseSetBlockJacobiPreconditioner(handle, plan, nullptr), plixSparseNoError);
    plixSparseGetPlanPreconditionerString(handle, plan, withNull, sizeof withNull);
    ASSERT_EQ(plixSparseSetBlockJacobiPreconditioner(handle, plan, &bj), plixSparseNoError);
    plixSparseGetPlanPreconditionerString(handle, plan, withInit, sizeof withInit);
    EXPECT_STREQ(withNull, withInit);
}

// The record is copied: changing it after the call changes nothing.
TEST_F(PlanTest, OptionRecordsAreCopied) {
    plixSparseGmresOptions g{12};
    ASSERT_EQ(plixSparseSetGmresSolver(handle, plan, &g), plixSparseNoError);
    g.restart = -5;
    char buf[32];
    ASSERT_EQ(plixSparseGetPlanSolverString(handle, plan, buf, sizeof buf), plixSparseNoError);
    EXPECT_STREQ(buf, "gmres(12)");
}

// ------------------------------------------------------- setters that fail

struct FailingSetter {
    std::string text;  // the expected last-status text
    std::function<plixSparseStatus(plixSparseHandle, plixSparsePlan)> set;
};

std::vector<FailingSetter> failingSetters() {
    static const plixSparseBlockjacobiOptions block0{0}, blockNeg{-2};
    static const plixSparseBicgstablOptions lNeg{-1};
    static const plixSparseGmresOptions restartNeg{-1};
    static const plixSparseCudaOptions cudaDevice{plixSparseNoReordering, -1, 0, 0};
    static const plixSparseCudaOptions cudaAllBad{plixSparseReordering(3), -1, 2, 2};
    static const plixSparseCudaOptions cudaDebug{plixSparseNoReordering, 0, 0, 2};
    static const plixSparseCudaOptions cudaDebugFirst{plixSparseReordering(-1), 0, -1, -1};
    static const plixSparseCudaOptions cudaHybrid{plixSparseNoReordering, 0, -1, 0};
    static const plixSparseCudaOptions cudaReorder{plixSparseReordering(3), 0, 0, 0};
    static const plixSparseCudaOptions cudaReorderNeg{plixSparseReordering(-1), 0, 1, 1};
    static const plixSparseCudaDeviceOptions devDevice{-3, 5, 5};
    static const plixSparseCudaDeviceOptions devDebug{0, 7, 7};
    static const plixSparseCudaDeviceOptions devHybrid{0, 7, 0};
    static const plixSparseHostOptions hostDebug{plixSparseReordering(9), 2};
    static const plixSparseHostOptions hostReorder{plixSparseReordering(3), 0};
    const std::string debug = "argument error: platformOpts.debug != {0, 1}";
    const std::string hybrid = "argument error: platformOpts.useHybridFormat != {0, 1}";
    const std::string reorder =
        "argument error: platformOpts.reordering != {plixSparseNoReordering, "
        "plixSparseAmdReordering, plixSparseSymamdReordering}";
    const std::string device = "argument error: platformOpts.deviceId >= 0";
    return {
        {"argument error: precondOpts.blockSize > 0",
         [](auto h, auto p) { return plixSparseSetBlockJacobiPreconditioner(h, p, &block0); }},
        {"argument error: precondOpts.blockSize > 0",
         [](auto h, auto p) { return plixSparseSetBlockJacobiPreconditioner(h, p, &blockNeg); }},
        {"argument error: precondOpts != 0",
         [](auto h, auto p) { return plixSparseSetUserDefinedPreconditioner(h, p, nullptr, h); }},
        {"argument error: solverOpts.l >= 0",
         [](auto h, auto p) { return plixSparseSetBicgstablSolver(h, p, &lNeg); }},
        {"argument error: solverOpts.restart >= 0",
         [](auto h, auto p) { return plixSparseSetGmresSolver(h, p, &restartNeg); }},
        {device, [](auto h, auto p) { return plixSparseSetCudaPlatform(h, p, &cudaDevice); }},
        {device, [](auto h, auto p) { return plixSparseSetCudaPlatform(h, p, &cudaAllBad); }},
        {debug, [](auto h, auto p) { return plixSparseSetCudaPlatform(h, p, &cudaDebug); }},
        {debug, [](auto h, auto p) { return plixSparseSetCudaPlatform(h, p, &cudaDebugFirst); }},
        {hybrid, [](auto h, auto p) { return plixSparseSetCudaPlatform(h, p, &cudaHybrid); }},
        {reorder, [](auto h, auto p) { return plixSparseSetCudaPlatform(h, p, &cudaReorder); }},
        {reorder, [](auto h, auto p) { return plixSparseSetCudaPlatform(h, p, &cudaReorderNeg); }},
        {device, [](auto h, auto p) { return plixSparseSetCudaDevicePlatform(h, p, &devDevice); }},
        {debug, [](auto h, auto p) { return plixSparseSetCudaDevicePlatform(h, p, &devDebug); }},
        {hybrid, [](auto h, auto p) { return plixSparseSetCudaDevicePlatform(h, p, &devHybrid); }},
        {debug, [](auto h, auto p) { return plixSparseSetHostPlatform(h, p, &hostDebug); }},
        {reorder, [](auto h, auto p) { return plixSparseSetHostPlatform(h, p, &hostReorder); }},
    };
}

TEST_F(PlanTest, FailedSetterLeavesThePlanAsItWas) {
    // A plan whose data is loaded and whose preconditioner is set up.
    SmallSystem s;
    std::vector<double> x(s.n, 0.0), b(s.n, 1.0);
    ASSERT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, s.n, s.nnz, s.csrValues.data(),
                                    s.csrRowPtr.data(), s.csrColInd.data(), x.data(), b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseSetJacobiPreconditioner(handle, plan, nullptr), plixSparseNoError);
    plixSparseResult result;
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    ASSERT_EQ(plixSparseSetMinresSolver(handle, plan, nullptr), plixSparseNoError);
    ASSERT_TRUE(internals().platform()->loaded);
    ASSERT_TRUE(internals().preconditioner()->isReady());
    const std::string before = planText();
    const auto* platform = internals().platform().get();
    const auto* pc = internals().preconditioner().get();
    const auto* solver = internals().solver().get();
    const auto* format = internals().dataFormat().get();

    for (const FailingSetter& f : failingSetters()) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(f.set(handle, plan), plixSparseArgumentError);
        EXPECT_EQ(lastStatus(), f.text);
        EXPECT_EQ(planText(), before);
        EXPECT_EQ(internals().platform().get(), platform);
        EXPECT_EQ(internals().preconditioner().get(), pc);
        EXPECT_EQ(internals().solver().get(), solver);
        EXPECT_EQ(internals().dataFormat().get(), format);
        EXPECT_TRUE(internals().platform()->loaded);
        EXPECT_TRUE(internals().preconditioner()->isReady());
    }
}

// The plan is looked up before the new component is built.
TEST_F(PlanTest, NullPlanIsReportedBeforeBadOptions) {
    for (const FailingSetter& f : failingSetters()) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(f.set(handle, nullptr), plixSparsePlanError);
        EXPECT_EQ(lastStatus(), "plan error: null plan");
        EXPECT_EQ(f.set(nullptr, plan), plixSparseHandleNotInitialized);
    }
}

// ------------------------------------------ flags moved by the plan events

TEST_F(PlanTest, PlanEventsMoveTheLoadedAndReadyFlags) {
    SmallSystem s;
    std::vector<double> x(s.n, 0.0), b(s.n, 1.0);
    plixSparseResult result;
    auto setData = [&] {
        return plixSparseSetDcsrData(handle, plan, nullptr, s.n, s.nnz, s.csrValues.data(),
                                     s.csrRowPtr.data(), s.csrColInd.data(), x.data(), b.data());
    };
    auto execute = [&] {
        EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
        EXPECT_TRUE(internals().platform()->loaded);
        EXPECT_TRUE(internals().preconditioner()->isReady());
    };
    ASSERT_EQ(setData(), plixSparseNoError);
    EXPECT_FALSE(internals().platform()->loaded);
    EXPECT_FALSE(internals().preconditioner()->isReady());
    execute();

    // A solver alone keeps both flags, and the loaded matrix.
    const auto* matrix = internals().platform()->matrix<double>().get();
    ASSERT_EQ(plixSparseSetCgSolver(handle, plan, nullptr), plixSparseNoError);
    EXPECT_TRUE(internals().platform()->loaded);
    EXPECT_TRUE(internals().preconditioner()->isReady());
    ASSERT_EQ(plixSparseSetNoSolver(handle, plan, nullptr), plixSparseNoError);
    execute();
    EXPECT_EQ(internals().platform()->matrix<double>().get(), matrix);

    // The same arrays again: both flags cleared, the next execute loads anew.
    ASSERT_EQ(setData(), plixSparseNoError);
    EXPECT_FALSE(internals().platform()->loaded);
    EXPECT_FALSE(internals().preconditioner()->isReady());
    execute();

    // A preconditioner: the new one is not ready, the platform stays loaded.
    ASSERT_EQ(plixSparseSetJacobiPreconditioner(handle, plan, nullptr), plixSparseNoError);
    EXPECT_TRUE(internals().platform()->loaded);
    EXPECT_FALSE(internals().preconditioner()->isReady());
    execute();

    // A platform: the new one is not loaded and the preconditioner is cleared.
    const auto* pc = internals().preconditioner().get();
    ASSERT_EQ(plixSparseSetHostPlatform(handle, plan, nullptr), plixSparseNoError);
    EXPECT_FALSE(internals().platform()->loaded);
    EXPECT_FALSE(internals().preconditioner()->isReady());
    EXPECT_EQ(internals().preconditioner().get(), pc);
    execute();
}

// ------------------------------------------------------------ data setters

TEST_F(PlanTest, DataSetterNamesTheFormat) {
    SmallSystem s;
    std::vector<double> x(s.n), b(s.n);
    auto formatLine = [&] {
        const std::string t = planText();
        return t.substr(0, t.find('\n'));
    };
    ASSERT_EQ(plixSparseSetDcscData(handle, plan, nullptr, s.n, s.nnz, s.cscValues.data(),
                                    s.cscRowInd.data(), s.cscColPtr.data(), x.data(), b.data()),
              plixSparseNoError);
    EXPECT_EQ(formatLine(), "Data Format    : csc");
    ASSERT_EQ(plixSparseSetDcooData(handle, plan, nullptr, s.n, s.nnz, s.cooValues.data(),
                                    s.cooRowInd.data(), s.cooColInd.data(), x.data(), b.data()),
              plixSparseNoError);
    EXPECT_EQ(formatLine(), "Data Format    : coo");
    ASSERT_EQ(plixSparseSetDmatrixfreeData(
                  handle, plan, nullptr, s.n, [](char, const double*, double*, void*) {}, nullptr,
                  x.data(), b.data()),
              plixSparseNoError);
    EXPECT_EQ(formatLine(), "Data Format    : matrix free");
    ASSERT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, s.n, s.nnz, s.csrValues.data(),
                                    s.csrRowPtr.data(), s.csrColInd.data(), x.data(), b.data()),
              plixSparseNoError);
    EXPECT_EQ(formatLine(), "Data Format    : csr");
}

// Each case is a data setter call; pointers that are not null point at valid arrays.
struct DataCase {
    const char* name;
    plixSparseStatus status;
    const char* text;
    std::function<plixSparseStatus(plixSparseHandle, plixSparsePlan)> call;
};

std::vector<DataCase> dataCases() {
    static float a[4], x[4], b[4];
    static plixSparseDoubleComplex za[4], zx[4], zb[4];
    static int i1[5] = {0, 1, 2, 3, 4}, i2[4] = {0, 1, 2, 3};
    static const plixSparseCsrOptions csr2{2};
    static const plixSparseCscOptions cscNeg{-1};
    static const plixSparseCooOptions coo1{1};
    static const plixSparseMatrixFreeOptions mfOdd{12345};
    const plixSparseSApplyFunction sax = [](char, const float*, float*, void*) {};
    const plixSparseZApplyFunction zax = [](char, const plixSparseDoubleComplex*,
                                            plixSparseDoubleComplex*, void*) {};
    const plixSparseStatus ok = plixSparseNoError, arg = plixSparseArgumentError;
    return {
        {"csr valid", ok, "the operation completed successfully",
         [](auto h, auto p) {
             return plixSparseSetScsrData(h, p, nullptr, 4, 4, a, i1, i2, x, b);
         }},
        {"csr indexing 2", arg, "argument error: formatOpts.indexing != {0, 1}",
         [](auto h, auto p) {
             return plixSparseSetScsrData(h, p, &csr2, -1, -1, nullptr, nullptr, nullptr, nullptr,
                                          nullptr);
         }},
        {"csc indexing -1", arg, "argument error: formatOpts.indexing != {0, 1}",
         [](auto h, auto p) {
             return plixSparseSetZcscData(h, p, &cscNeg, 4, 4, za, i2, i1, zx, zb);
         }},
        {"coo indexing 1", ok, "the operation completed successfully",
         [](auto h, auto p) {
             return plixSparseSetZcooData(h, p, &coo1, 4, 4, za, i2, i2, zx, zb);
         }},
        {"n before a", arg, "argument error: n >= 0",
         [](auto h, auto p) {
             return plixSparseSetScsrData(h, p, nullptr, -1, -1, nullptr, nullptr, nullptr, nullptr,
                                          nullptr);
         }},
        {"nnz", arg, "argument error: nnz >= 0",
         [](auto h, auto p) {
             return plixSparseSetScooData(h, p, nullptr, 4, -1, nullptr, i2, i2, x, b);
         }},
        {"a", arg, "argument error: a != 0",
         [](auto h, auto p) {
             return plixSparseSetZcsrData(h, p, nullptr, 4, 4, nullptr, nullptr, nullptr, nullptr,
                                          nullptr);
         }},
        {"csr rowPtr", arg, "argument error: rowPtr != 0",
         [](auto h, auto p) {
             return plixSparseSetScsrData(h, p, nullptr, 4, 4, a, nullptr, nullptr, x, b);
         }},
        {"csr colInd", arg, "argument error: colInd != 0",
         [](auto h, auto p) {
             return plixSparseSetScsrData(h, p, nullptr, 4, 4, a, i1, nullptr, x, b);
         }},
        {"csc rowInd", arg, "argument error: rowInd != 0",
         [](auto h, auto p) {
             return plixSparseSetScscData(h, p, nullptr, 4, 4, a, nullptr, nullptr, x, b);
         }},
        {"csc colPtr", arg, "argument error: colPtr != 0",
         [](auto h, auto p) {
             return plixSparseSetScscData(h, p, nullptr, 4, 4, a, i2, nullptr, x, b);
         }},
        {"coo both indices", arg, "argument error: rowInd != 0",
         [](auto h, auto p) {
             return plixSparseSetZcooData(h, p, nullptr, 4, 4, za, nullptr, nullptr, zx, zb);
         }},
        {"coo colInd", arg, "argument error: colInd != 0",
         [](auto h, auto p) {
             return plixSparseSetZcooData(h, p, nullptr, 4, 4, za, i2, nullptr, zx, zb);
         }},
        {"x before b", arg, "argument error: x != 0",
         [](auto h, auto p) {
             return plixSparseSetScsrData(h, p, nullptr, 4, 4, a, i1, i2, nullptr, nullptr);
         }},
        {"b", arg, "argument error: b != 0",
         [](auto h, auto p) {
             return plixSparseSetZcscData(h, p, nullptr, 4, 4, za, i2, i1, zx, nullptr);
         }},
        {"empty system", ok, "the operation completed successfully",
         [](auto h, auto p) {
             return plixSparseSetScsrData(h, p, nullptr, 0, 0, a, i1, i2, x, b);
         }},
        {"matrix free, any options, null userData", ok, "the operation completed successfully",
         [sax](auto h, auto p) {
             return plixSparseSetSmatrixfreeData(h, p, &mfOdd, 4, sax, nullptr, x, b);
         }},
        {"matrix free n before ax", arg, "argument error: n >= 0",
         [](auto h, auto p) {
             return plixSparseSetZmatrixfreeData(h, p, nullptr, -1, nullptr, nullptr, nullptr,
                                                 nullptr);
         }},
        {"matrix free ax", arg, "argument error: ax != 0",
         [](auto h, auto p) {
             return plixSparseSetSmatrixfreeData(h, p, nullptr, 4, nullptr, nullptr, nullptr,
                                                 nullptr);
         }},
        {"matrix free x", arg, "argument error: x != 0",
         [zax](auto h, auto p) {
             return plixSparseSetZmatrixfreeData(h, p, nullptr, 4, zax, nullptr, nullptr, zb);
         }},
        {"matrix free b", arg, "argument error: b != 0",
         [zax](auto h, auto p) {
             return plixSparseSetZmatrixfreeData(h, p, nullptr, 4, zax, nullptr, zx, nullptr);
         }},
    };
}

TEST_F(PlanTest, DataSetterChecksInTheirOrder) {
    for (const DataCase& c : dataCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(handle, plan), c.status);
        EXPECT_EQ(lastStatus(), c.text);
    }
}

// The description is checked before the plan is looked up.
TEST_F(PlanTest, DataSetterWithNullPlan) {
    for (const DataCase& c : dataCases()) {
        SCOPED_TRACE(c.name);
        const plixSparseStatus expected =
            c.status == plixSparseNoError ? plixSparsePlanError : c.status;
        EXPECT_EQ(c.call(handle, nullptr), expected);
        EXPECT_EQ(c.call(nullptr, plan), plixSparseHandleNotInitialized);
    }
    EXPECT_EQ(planText(), kNewPlan);
}

TEST_F(PlanTest, FailedDataSetterKeepsThePreviousData) {
    SmallSystem s;
    std::vector<double> x(s.n, 0.0), b(s.n, 1.0);
    ASSERT_EQ(plixSparseSetDcscData(handle, plan, nullptr, s.n, s.nnz, s.cscValues.data(),
                                    s.cscRowInd.data(), s.cscColPtr.data(), x.data(), b.data()),
              plixSparseNoError);
    plixSparseResult result;
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    const auto* format = internals().dataFormat().get();
    const auto* matrix = internals().platform()->matrix<double>().get();
    for (const DataCase& c : dataCases()) {
        if (c.status == plixSparseNoError) continue;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(handle, plan), c.status);
        EXPECT_EQ(internals().dataFormat().get(), format);
        EXPECT_TRUE(internals().platform()->loaded);
        EXPECT_TRUE(internals().preconditioner()->isReady());
    }
    // The next execute runs on the previous data and loads nothing.
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    EXPECT_EQ(internals().platform()->matrix<double>().get(), matrix);
    EXPECT_EQ(result.runIndex, 2);
}

}  // namespace
}  // namespace plantest
