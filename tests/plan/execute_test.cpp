// Plan execution through the C interface: the checks, the three phases,
// the result record, the run summaries and the run records.
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <regex>
#include <string>
#include <vector>

#include "PlanFixture.h"
#include "core/Exceptions.h"
#include "model/Preconditioner.h"
#include "model/Solver.h"

namespace plantest {
namespace {

using namespace Iterative;  // the forwarding macros name the interface types unqualified

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// ------------------------------------------------------ per value type API

template <class C>
struct Api;
#define PLIX_TEST_API(L, T, F)                                               \
    template <>                                                              \
    struct Api<T> {                                                          \
        static constexpr auto csr = plixSparseSet##L##csrData;               \
        static constexpr auto csc = plixSparseSet##L##cscData;               \
        static constexpr auto coo = plixSparseSet##L##cooData;               \
        static constexpr auto matrixFree = plixSparseSet##L##matrixfreeData; \
        using Apply = F;                                                     \
    };
PLIX_SPARSE_VALUE_TYPES(PLIX_TEST_API)
#undef PLIX_TEST_API

template <class C>
C makeValue(double re, double im);
template <>
float makeValue<float>(double re, double) {
    return float(re);
}
template <>
double makeValue<double>(double re, double) {
    return re;
}
template <>
plixSparseFloatComplex makeValue<plixSparseFloatComplex>(double re, double im) {
    return {float(re), float(im)};
}
template <>
plixSparseDoubleComplex makeValue<plixSparseDoubleComplex>(double re, double im) {
    return {re, im};
}

template <class C>
std::vector<C> values(const std::vector<double>& v) {
    std::vector<C> out;
    for (size_t i = 0; i < v.size(); ++i) out.push_back(makeValue<C>(v[i], 0.25 * double(i)));
    return out;
}

std::vector<int> plusOne(std::vector<int> v) {
    for (int& i : v) ++i;
    return v;
}

// Matches a run's result text; the four times are any non-negative number.
std::string resultPattern(const std::string& format, const std::string& platform,
                          const std::string& pc, const std::string& solver, const std::string& flag,
                          const std::string& iterations, const std::string& rel,
                          const std::string& abs) {
    const std::string time = "[0-9]+(\\.[0-9]+)?(e-[0-9]+)? s\n";
    return "data format:       " + format + "\n" + "platform:          " + platform + "\n" +
           "preconditioner:    " + pc + "\n" + "solver:            " + solver + "\n" +
           "result flag:       " + flag + "\n" + "iterations:        " + iterations + "\n" +
           "relative residual: " + rel + "\n" + "absolute residual: " + abs + "\n" +
           "overhead time:     " + time + "precond. time:     " + time +
           "solver time:       " + time + "total time:        " + time;
}

void expectDefaultConfig(const plixSparseConfig& c) {
    EXPECT_EQ(c.relativeTolerance, 1e-6);
    EXPECT_EQ(c.absoluteTolerance, 1e-50);
    EXPECT_EQ(c.divergenceTolerance, 100000.0);
    EXPECT_EQ(c.maxIterations, 10000);
    EXPECT_EQ(c.maxRuntime, 0.0);
    EXPECT_EQ(c.residualVector, nullptr);
    EXPECT_EQ(c.useInitialGuess, 0);
    EXPECT_EQ(c.useBestAnswer, 0);
    EXPECT_EQ(c.useStagnationCheck, 1);
}

bool sameDouble(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// ---------------------------------------------- every format and value type

template <class C>
class NoSolverRun : public PlanTest {};
using CTypes = ::testing::Types<float, double, plixSparseFloatComplex, plixSparseDoubleComplex>;
TYPED_TEST_SUITE(NoSolverRun, CTypes);

struct FormatRun {
    std::string format;
    int indexing;
    plixSparseReordering reordering;
};

TYPED_TEST(NoSolverRun, EveryFormatLoadsAndLeavesXUnchanged) {
    using C = TypeParam;
    SmallSystem s;
    const std::vector<FormatRun> runs = {
        {"csr", 0, plixSparseNoReordering},         {"csr", 1, plixSparseNoReordering},
        {"csc", 0, plixSparseNoReordering},         {"csc", 1, plixSparseNoReordering},
        {"coo", 0, plixSparseNoReordering},         {"coo", 1, plixSparseNoReordering},
        {"csr", 0, plixSparseAmdReordering},        {"csc", 1, plixSparseSymamdReordering},
        {"coo", 0, plixSparseSymamdReordering},     {"coo", 1, plixSparseAmdReordering},
        {"matrix free", 0, plixSparseNoReordering}, {"matrix free", 0, plixSparseAmdReordering},
    };
    const std::vector<C> csrA = values<C>(s.csrValues), cscA = values<C>(s.cscValues),
                         cooA = values<C>(s.cooValues);
    const std::vector<C> b = values<C>({1, 2, 3, 4});
    const std::vector<C> guess = values<C>({-1.5, 0.5, 2.5, 7});
    int callbacks = 0;
    typename Api<C>::Apply ax = [](char, const C*, C*, void* data) { ++*static_cast<int*>(data); };
    int run = 0;
    for (const FormatRun& r : runs) {
        SCOPED_TRACE(r.format + " indexing " + std::to_string(r.indexing) + " reordering " +
                     std::to_string(r.reordering));
        const plixSparseHostOptions host{r.reordering, 0};
        ASSERT_EQ(plixSparseSetHostPlatform(this->handle, this->plan, &host), plixSparseNoError);
        const int base = r.indexing;
        auto idx = [base](const std::vector<int>& v) { return base ? plusOne(v) : v; };
        const std::vector<int> csrRowPtr = idx(s.csrRowPtr), csrColInd = idx(s.csrColInd),
                               cscColPtr = idx(s.cscColPtr), cscRowInd = idx(s.cscRowInd),
                               cooRowInd = idx(s.cooRowInd), cooColInd = idx(s.cooColInd);
        std::vector<C> x = guess;
        plixSparseStatus set = plixSparseInternalError;
        if (r.format == "csr") {
            const plixSparseCsrOptions o{base};
            set = Api<C>::csr(this->handle, this->plan, &o, s.n, s.nnz, csrA.data(),
                              csrRowPtr.data(), csrColInd.data(), x.data(), b.data());
        } else if (r.format == "csc") {
            const plixSparseCscOptions o{base};
            set = Api<C>::csc(this->handle, this->plan, &o, s.n, s.nnz, cscA.data(),
                              cscRowInd.data(), cscColPtr.data(), x.data(), b.data());
        } else if (r.format == "coo") {
            const plixSparseCooOptions o{base};
            set = Api<C>::coo(this->handle, this->plan, &o, s.n, s.nnz, cooA.data(),
                              cooRowInd.data(), cooColInd.data(), x.data(), b.data());
        } else {
            set = Api<C>::matrixFree(this->handle, this->plan, nullptr, s.n, ax, &callbacks,
                                     x.data(), b.data());
        }
        ASSERT_EQ(set, plixSparseNoError) << this->lastStatus();

        plixSparseResult result;
        std::memset(&result, 0xAB, sizeof result);
        ASSERT_EQ(plixSparseExecutePlan(this->handle, this->plan, nullptr, &result),
                  plixSparseNoError);
        EXPECT_EQ(this->lastStatus(), "the solver was not configured to execute");
        EXPECT_EQ(std::memcmp(x.data(), guess.data(), sizeof(C) * guess.size()), 0);
        EXPECT_EQ(result.flag, plixSparseNoSolverSelected);
        EXPECT_EQ(result.runIndex, ++run);
        EXPECT_EQ(result.iterations, 0);
        EXPECT_EQ(result.initialResidual, 0.0);
        EXPECT_EQ(result.relativeResidual, 0.0);
        EXPECT_EQ(result.absoluteResidual, 0.0);
        EXPECT_EQ(result.residualVector, nullptr);
        expectDefaultConfig(result.config);
        EXPECT_GE(result.overheadTime, 0.0);
        EXPECT_GE(result.preconditionerTime, 0.0);
        EXPECT_GE(result.solverTime, 0.0);
        EXPECT_EQ(result.totalTime,
                  result.overheadTime + result.preconditionerTime + result.solverTime);
        EXPECT_TRUE(std::regex_match(
            this->resultText(result),
            std::regex(resultPattern(r.format, "host", "no preconditioner", "no solver",
                                     "no solver was selected", "0", "0", "0"))))
            << this->resultText(result);
    }
    EXPECT_EQ(callbacks, 0);
}

// ----------------------------------------------------- the execute checks

TEST_F(PlanTest, NothingToRunBeforeDataIsSet) {
    plixSparseResult result, before;
    std::memset(&result, 0x5A, sizeof result);
    std::memcpy(&before, &result, sizeof result);
    plixSparseConfig bad;
    std::memset(&bad, 0, sizeof bad);  // would fail every check
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, &bad, &result), plixSparseNoError);
    EXPECT_EQ(lastStatus(), "nothing to run as data has not yet been set");
    EXPECT_EQ(std::memcmp(&result, &before, sizeof result), 0);
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, nullptr), plixSparseNoError);
    EXPECT_EQ(lastStatus(), "nothing to run as data has not yet been set");
}

class ExecuteTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        x.assign(s.n, 3.0);
        b.assign(s.n, 1.0);
        ASSERT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, s.n, s.nnz, s.csrValues.data(),
                                        s.csrRowPtr.data(), s.csrColInd.data(), x.data(), b.data()),
                  plixSparseNoError);
    }
    plixSparseConfig defaults() {
        plixSparseConfig c;
        EXPECT_EQ(plixSparseConfigInit(handle, &c), plixSparseNoError);
        return c;
    }
    SmallSystem s;
    std::vector<double> x, b;
};

TEST_F(ExecuteTest, NullPlanAndNullResult) {
    plixSparseResult result;
    EXPECT_EQ(plixSparseExecutePlan(handle, nullptr, nullptr, &result), plixSparsePlanError);
    EXPECT_EQ(lastStatus(), "plan error: null plan");
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, nullptr), plixSparseArgumentError);
    EXPECT_EQ(lastStatus(), "argument error: result != 0");
    EXPECT_EQ(plixSparseExecutePlan(nullptr, plan, nullptr, &result),
              plixSparseHandleNotInitialized);
    EXPECT_FALSE(internals().platform()->loaded);
}

struct ConfigCase {
    const char* name;
    void (*edit)(plixSparseConfig&);
    const char* message;  // null: the configuration passes
};

TEST_F(ExecuteTest, ConfigurationChecksInTheirOrder) {
    static double history[8];
    const ConfigCase cases[] = {
        {"relative 0", [](plixSparseConfig& c) { c.relativeTolerance = 0.0; },
         "config.relativeTolerance > 0.0"},
        {"relative negative", [](plixSparseConfig& c) { c.relativeTolerance = -1e-3; },
         "config.relativeTolerance > 0.0"},
        {"relative 1.5", [](plixSparseConfig& c) { c.relativeTolerance = 1.5; },
         "config.relativeTolerance <= 1.0"},
        {"relative NaN", [](plixSparseConfig& c) { c.relativeTolerance = kNaN; },
         "config.relativeTolerance > 0.0"},
        {"relative +inf", [](plixSparseConfig& c) { c.relativeTolerance = kInf; },
         "config.relativeTolerance <= 1.0"},
        {"relative -inf", [](plixSparseConfig& c) { c.relativeTolerance = -kInf; },
         "config.relativeTolerance > 0.0"},
        {"absolute 0", [](plixSparseConfig& c) { c.absoluteTolerance = 0.0; },
         "config.absoluteTolerance > 0.0"},
        {"absolute NaN", [](plixSparseConfig& c) { c.absoluteTolerance = kNaN; },
         "config.absoluteTolerance > 0.0"},
        {"divergence 0.99", [](plixSparseConfig& c) { c.divergenceTolerance = 0.99; },
         "config.divergenceTolerance >= 1.0"},
        {"divergence NaN", [](plixSparseConfig& c) { c.divergenceTolerance = kNaN; },
         "config.divergenceTolerance >= 1.0"},
        {"iterations -1", [](plixSparseConfig& c) { c.maxIterations = -1; },
         "config.maxIterations >= 0"},
        {"runtime -1", [](plixSparseConfig& c) { c.maxRuntime = -1.0; }, "config.maxRuntime >= 0"},
        {"runtime NaN", [](plixSparseConfig& c) { c.maxRuntime = kNaN; }, "config.maxRuntime >= 0"},
        {"runtime -inf", [](plixSparseConfig& c) { c.maxRuntime = -kInf; },
         "config.maxRuntime >= 0"},
        {"first of several",
         [](plixSparseConfig& c) {
             c.relativeTolerance = 0.0;
             c.maxIterations = -1;
             c.maxRuntime = -1.0;
         },
         "config.relativeTolerance > 0.0"},
        {"absolute before runtime",
         [](plixSparseConfig& c) {
             c.absoluteTolerance = -kInf;
             c.maxRuntime = kNaN;
         },
         "config.absoluteTolerance > 0.0"},
        {"relative 1", [](plixSparseConfig& c) { c.relativeTolerance = 1.0; }, nullptr},
        {"absolute +inf", [](plixSparseConfig& c) { c.absoluteTolerance = kInf; }, nullptr},
        {"divergence 1", [](plixSparseConfig& c) { c.divergenceTolerance = 1.0; }, nullptr},
        {"divergence +inf", [](plixSparseConfig& c) { c.divergenceTolerance = kInf; }, nullptr},
        {"iterations 0", [](plixSparseConfig& c) { c.maxIterations = 0; }, nullptr},
        {"runtime +inf", [](plixSparseConfig& c) { c.maxRuntime = kInf; }, nullptr},
        {"history and switches",
         [](plixSparseConfig& c) {
             c.residualVector = history;
             c.useInitialGuess = 1;
             c.useBestAnswer = 7;
             c.useStagnationCheck = 0;
         },
         nullptr},
    };
    int runs = 0;
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        plixSparseConfig config = defaults();
        c.edit(config);
        plixSparseResult result;
        std::memset(&result, 0xAB, sizeof result);
        const plixSparseStatus status = plixSparseExecutePlan(handle, plan, &config, &result);
        // The record holds the caller's configuration as passed.
        EXPECT_TRUE(sameDouble(result.config.relativeTolerance, config.relativeTolerance));
        EXPECT_TRUE(sameDouble(result.config.absoluteTolerance, config.absoluteTolerance));
        EXPECT_TRUE(sameDouble(result.config.divergenceTolerance, config.divergenceTolerance));
        EXPECT_EQ(result.config.maxIterations, config.maxIterations);
        EXPECT_TRUE(sameDouble(result.config.maxRuntime, config.maxRuntime));
        EXPECT_EQ(result.config.residualVector, config.residualVector);
        EXPECT_EQ(result.config.useInitialGuess, config.useInitialGuess);
        EXPECT_EQ(result.config.useBestAnswer, config.useBestAnswer);
        EXPECT_EQ(result.config.useStagnationCheck, config.useStagnationCheck);
        if (c.message) {
            EXPECT_EQ(status, plixSparseArgumentError);
            EXPECT_EQ(lastStatus(), std::string("argument error: ") + c.message);
            // Zero but for the configuration; nothing was loaded.
            EXPECT_EQ(result.flag, 0);
            EXPECT_EQ(result.iterations, 0);
            EXPECT_EQ(result.residualVector, nullptr);
            EXPECT_EQ(result.overheadTime, 0.0);
            EXPECT_EQ(result.totalTime, 0.0);
            EXPECT_EQ(result.runIndex, 0);
            EXPECT_FALSE(internals().platform()->loaded);
            EXPECT_EQ(resultText(result), "error: solver did not successfully execute\n");
        } else {
            EXPECT_EQ(status, plixSparseNoError) << lastStatus();
            EXPECT_EQ(result.flag, plixSparseNoSolverSelected);
            EXPECT_EQ(result.residualVector, config.residualVector);
            EXPECT_EQ(result.runIndex, ++runs);
            internals().platform()->loaded = false;  // the next case checks the load again
        }
    }
}

TEST_F(ExecuteTest, NullConfigurationRunsWithTheDefaults) {
    plixSparseResult result;
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    expectDefaultConfig(result.config);
}

// The configuration may be the one a previous execute left in the result.
TEST_F(ExecuteTest, ResultsOwnConfigurationCanBePassedBack) {
    plixSparseResult result;
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    result.config.maxIterations = 17;
    result.config.relativeTolerance = 0.5;
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, &result.config, &result), plixSparseNoError)
        << lastStatus();
    EXPECT_EQ(result.config.maxIterations, 17);
    EXPECT_EQ(result.config.relativeTolerance, 0.5);
    EXPECT_EQ(result.config.absoluteTolerance, 1e-50);
    EXPECT_EQ(result.runIndex, 2);
}

TEST_F(ExecuteTest, RunNumbersCountPerHandle) {
    plixSparseResult first, second;
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &first), plixSparseNoError);
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &second), plixSparseNoError);
    EXPECT_EQ(first.runIndex, 1);
    EXPECT_EQ(second.runIndex, 2);

    // Another handle numbers its own runs; a number it never gave is Unknown.
    plixSparseHandle other = nullptr;
    ASSERT_EQ(plixSparseCreate(&other), plixSparseNoError);
    char buf[2048];
    ASSERT_EQ(plixSparseGetResultString(other, &second, buf, sizeof buf), plixSparseNoError);
    EXPECT_TRUE(std::regex_match(
        std::string(buf), std::regex(resultPattern("Unknown", "Unknown", "Unknown", "Unknown",
                                                   "no solver was selected", "0", "0", "0"))))
        << buf;
    plixSparseResult onOther;
    ASSERT_EQ(plixSparseExecutePlan(other, plan, nullptr, &onOther), plixSparseNoError);
    EXPECT_EQ(onOther.runIndex, 1);
    ASSERT_EQ(plixSparseGetResultString(other, &onOther, buf, sizeof buf), plixSparseNoError);
    EXPECT_EQ(std::string(buf).substr(0, 29), "data format:       csr\nplatfo");
    EXPECT_EQ(plixSparseDestroy(other), plixSparseNoError);
}

// A repeated execute reuses the loaded matrix and the prepared operator.
TEST_F(ExecuteTest, RepeatedExecuteLoadsNothing) {
    plixSparseResult result;
    ASSERT_EQ(plixSparseSetDcooData(handle, plan, nullptr, s.n, s.nnz, s.cooValues.data(),
                                    s.cooRowInd.data(), s.cooColInd.data(), x.data(), b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    const auto matrix = internals().platform()->matrix<double>();
    ASSERT_NE(matrix, nullptr);
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    EXPECT_EQ(internals().platform()->matrix<double>(), matrix);
    // Only the matrix of the loaded value type exists.
    EXPECT_EQ(internals().platform()->matrix<float>(), nullptr);
}

// The GPU platforms on host arrays. Without a usable device both answer
// the runtime's failure (status 7) before loading anything. With one, the
// device-data platform refuses host memory (status 4, nothing loaded) and the
// host-data platform loads and, with no solver, delivers x unchanged.
TEST_F(ExecuteTest, GpuPlatformsOnHostArraysLeaveXAlone) {
    const std::string noDevice = "cuda runtime error: ";
    {
        SCOPED_TRACE("cuda device platform");
        ASSERT_EQ(plixSparseSetCudaDevicePlatform(handle, plan, nullptr), plixSparseNoError);
        plixSparseResult result;
        const plixSparseStatus status = plixSparseExecutePlan(handle, plan, nullptr, &result);
        const std::string text = lastStatus();
        if (status == plixSparseRuntimeError) {
            EXPECT_EQ(text.rfind(noDevice, 0), 0u) << text;
        } else {
            EXPECT_EQ(status, plixSparseDataFormatError);
            EXPECT_EQ(text,
                      "error: data.a is host memory, not device memory of the current device");
        }
        EXPECT_EQ(result.runIndex, 0);
        EXPECT_FALSE(internals().platform()->loaded);
        for (double v : x) EXPECT_EQ(v, 3.0);
    }
    {
        SCOPED_TRACE("cuda platform");
        ASSERT_EQ(plixSparseSetCudaPlatform(handle, plan, nullptr), plixSparseNoError);
        plixSparseResult result;
        const plixSparseStatus status = plixSparseExecutePlan(handle, plan, nullptr, &result);
        const std::string text = lastStatus();
        if (status == plixSparseRuntimeError) {
            EXPECT_EQ(text.rfind(noDevice, 0), 0u) << text;
            EXPECT_EQ(result.runIndex, 0);
            EXPECT_FALSE(internals().platform()->loaded);
        } else {
            EXPECT_EQ(status, plixSparseNoError);
            EXPECT_EQ(text, "the solver was not configured to execute");
            EXPECT_TRUE(internals().platform()->loaded);
        }
        for (double v : x) EXPECT_EQ(v, 3.0);
    }
}

// ------------------------------------------- stand-in solvers and operators

// Ends its solve the way it is told, after writing the numbers it is given.
class ScriptedSolver : public Iterative::Solver {
public:
    enum class End { flag, returns, outOfMemory };
    ScriptedSolver(End end, int flag, int iterations, double rel, double abs)
        : end_(end), flag_(flag), iterations_(iterations), rel_(rel), abs_(abs) {}
    void validateOptions() override {}
    std::string name() const override { return "cg"; }
    PLIX_SOLVER_FORWARD

    int solves = 0;
    bool boundToResult = false;

private:
    template <class T>
    void solveT(Iterative::Platform&, Iterative::Preconditioner&, Iterative::Matrix<T>&,
                const Iterative::Vector<T>&, Iterative::Vector<T>& x) {
        ++solves;
        boundToResult = config() == &result()->config && control() != nullptr;
        result()->iterations = iterations_;
        result()->relativeResidual = rel_;
        result()->absoluteResidual = abs_;
        x.fill(T(42));
        if (end_ == End::outOfMemory) throw std::bad_alloc();
        if (end_ == End::flag) throw static_cast<plixSparseFlag>(flag_);
    }
    End end_;
    int flag_;
    int iterations_;
    double rel_;
    double abs_;
};

struct SummaryCase {
    int flag;
    double rel;
    plixSparseStatus status;
    const char* summary;
    const char* flagText;
};

TEST_F(ExecuteTest, RunSummaryForEveryStop) {
    const SummaryCase cases[] = {
        {0, 6.25e-07, plixSparseNoError,
         "cg with no preconditioner converged at iteration 25 to a relative residual of 6.25e-07",
         "the solver converged to the relative tolerance"},
        {1, 6.25e-07, plixSparseNoError,
         "cg with no preconditioner converged at iteration 25 to an absolute residual of 1.5e-10",
         "the solver converged to the absolute tolerance"},
        {2, 123456.7, plixSparseNonConvergence,
         "cg with no preconditioner diverged at iteration 25 with a relative residual of 123457",
         "the solver diverged by the divergence tolerance"},
        {3, 0.000125, plixSparseNonConvergence,
         "cg with no preconditioner stopped at iteration 25 with a relative residual of 0.000125"
         " because the maximum number of iterations was reached",
         "the maximum number of iterations was reached"},
        {4, 0.5, plixSparseNonConvergence,
         "cg with no preconditioner stopped at iteration 25 with a relative residual of 0.5"
         " because the maximum execution time was reached",
         "the maximum runtime was exceeded"},
        {5, 2.0, plixSparseNonConvergence,
         "cg with no preconditioner stopped at iteration 25 with a relative residual of 2"
         " because stagnation has occurred",
         "the solver has stagnated"},
        {6, 1e-5, plixSparseNonConvergence,
         "cg with no preconditioner stopped at iteration 25 with a relative residual of 1e-05"
         " because algorithmic breakdown occurred",
         "the solver has broken down"},
        {7, 1234567.0, plixSparseNonConvergence,
         "cg with no preconditioner stopped at iteration 25 with a relative residual of "
         "1.23457e+06 because the solver was interrupted by the user",
         "the solver was interrupted by the user"},
        {8, 0.1, plixSparseNoError, "the solver was not configured to execute",
         "no solver was selected"},
        {9, 0.1, plixSparseNonConvergence,
         "cg with no preconditioner solver stopped at iteration 25 with a relative residual of "
         "0.1 due to an unknown error",
         "an unknown iteration error has occurred"},
        {10, 0.1, plixSparseNonConvergence,
         "cg with no preconditioner solver stopped at iteration 25 with a relative residual of "
         "0.1 due to an unknown error",
         "no flag string available"},
        // The largest value the enumeration's type holds; values beyond it
        // cannot be thrown as a flag at all.
        {15, 0.1, plixSparseNonConvergence,
         "cg with no preconditioner solver stopped at iteration 25 with a relative residual of "
         "0.1 due to an unknown error",
         "no flag string available"},
    };
    int run = 0;
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.flag);
        auto solver =
            std::make_shared<ScriptedSolver>(ScriptedSolver::End::flag, c.flag, 25, c.rel, 1.5e-10);
        internals().setSolver(solver);
        plixSparseResult result;
        EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), c.status);
        EXPECT_EQ(lastStatus(), c.summary);
        EXPECT_TRUE(solver->boundToResult);
        EXPECT_EQ(static_cast<int>(result.flag), c.flag);
        EXPECT_EQ(result.runIndex, ++run);
        for (double v : x) EXPECT_EQ(v, 42.0);  // delivered in place
        EXPECT_NE(resultText(result).find(std::string("result flag:       ") + c.flagText + "\n"),
                  std::string::npos)
            << resultText(result);
    }
}

TEST_F(ExecuteTest, SolveThatReturnsIsAnUnknownError) {
    auto solver = std::make_shared<ScriptedSolver>(ScriptedSolver::End::returns, 0, 3, 0.25, 1.0);
    internals().setSolver(solver);
    plixSparseResult result;
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNonConvergence);
    EXPECT_EQ(result.flag, plixSparseUnknownIterationError);
    EXPECT_EQ(lastStatus(),
              "cg with no preconditioner solver stopped at iteration 3 with a relative residual "
              "of 0.25 due to an unknown error");
    EXPECT_EQ(result.runIndex, 1);
}

// Only a stop flag is caught: any other failure leaves before delivery and record.
TEST_F(ExecuteTest, SolveFailureKeepsWhatTheSolverWrote) {
    auto solver =
        std::make_shared<ScriptedSolver>(ScriptedSolver::End::outOfMemory, 0, 3, 0.25, 1.0);
    internals().setSolver(solver);
    plixSparseResult result;
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseInsufficientMemory);
    EXPECT_EQ(lastStatus(), "insufficient memory: std::bad_alloc");
    EXPECT_EQ(result.iterations, 3);
    EXPECT_EQ(result.relativeResidual, 0.25);
    EXPECT_EQ(result.flag, 0);
    EXPECT_EQ(result.solverTime, 0.0);
    EXPECT_EQ(result.totalTime, 0.0);
    EXPECT_EQ(result.runIndex, 0);
    EXPECT_EQ(resultText(result), "error: solver did not successfully execute\n");
    // The next execute starts a new record: this failure left no run behind.
    internals().setSolver(
        std::make_shared<ScriptedSolver>(ScriptedSolver::End::flag, 0, 1, 0.0, 0.0));
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    EXPECT_EQ(result.runIndex, 1);
}

// Fails its first set-up, then succeeds.
class FlakyPreconditioner : public Iterative::Preconditioner {
public:
    std::string name() const override { return "flaky"; }
    void validateOptions() override {}
    PLIX_PRECONDITIONER_FORWARD
    int setups = 0;

private:
    template <class T>
    void setupT(Iterative::Context&, Iterative::Platform&, Iterative::Matrix<T>&) {
        if (++setups == 1) Iterative::throwPreconditionerError("not today");
    }
    template <class T>
    void applyT(Iterative::Operation, const Iterative::Vector<T>& in, Iterative::Vector<T>& out) {
        out.copy(in);
    }
};

TEST_F(ExecuteTest, FailedSetupIsRetriedByTheNextExecute) {
    auto pc = std::make_shared<FlakyPreconditioner>();
    internals().setPreconditioner(pc);
    plixSparseResult result;
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparsePreconditionerError);
    EXPECT_EQ(lastStatus(), "preconditioner error: not today");
    EXPECT_FALSE(pc->isReady());
    EXPECT_TRUE(internals().platform()->loaded);
    EXPECT_EQ(result.runIndex, 0);
    EXPECT_EQ(result.preconditionerTime, 0.0);
    for (double v : x) EXPECT_EQ(v, 3.0);
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    EXPECT_TRUE(pc->isReady());
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    EXPECT_EQ(pc->setups, 2);
    EXPECT_EQ(result.runIndex, 2);
    EXPECT_NE(resultText(result).find("preconditioner:    flaky\n"), std::string::npos);
}

}  // namespace
}  // namespace plantest
