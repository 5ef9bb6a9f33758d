// The configuration and result texts, the enumeration texts and their
// number formatting, in any global locale.
#include <cstring>
#include <limits>
#include <locale>
#include <string>

#include "PlanFixture.h"
#include "api/Execute.h"
#include "api/Texts.h"

namespace plantest {
namespace {

const char* const kDefaultConfig =
    "relative tolerance:   1e-06\n"
    "absolute tolerance:   1e-50\n"
    "divergence tolerance: 100000\n"
    "max iterations:       10000\n"
    "max runtime:          disabled\n"
    "residual vector:      disabled\n";

class TextsTest : public PlanTest {
protected:
    std::string configText(const plixSparseConfig& c) {
        char buf[1024];
        EXPECT_EQ(plixSparseGetConfigString(handle, &c, buf, sizeof buf), plixSparseNoError);
        return buf;
    }
    plixSparseConfig defaults() {
        plixSparseConfig c;
        EXPECT_EQ(plixSparseConfigInit(handle, &c), plixSparseNoError);
        return c;
    }
};

TEST_F(TextsTest, DefaultConfiguration) { EXPECT_EQ(configText(defaults()), kDefaultConfig); }

TEST_F(TextsTest, ConfigurationValues) {
    double history[4];
    struct Case {
        double rel, abs, div;
        int iterations;
        double runtime;
        double* history;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 1e-12, 1.0, 0, 2.5, history,
         "relative tolerance:   0.5\nabsolute tolerance:   1e-12\ndivergence tolerance: 1\n"
         "max iterations:       0\nmax runtime:          2.5\nresidual vector:      enabled\n"},
        {0.0001, 123456.0, 1234567.0, -3, -0.0, nullptr,
         "relative tolerance:   0.0001\nabsolute tolerance:   123456\n"
         "divergence tolerance: 1.23457e+06\nmax iterations:       -3\n"
         "max runtime:          disabled\nresidual vector:      disabled\n"},
        {0.00001, 0.1 + 0.2, std::numeric_limits<double>::infinity(), 2147483647,
         std::numeric_limits<double>::quiet_NaN(), nullptr,
         "relative tolerance:   1e-05\nabsolute tolerance:   0.3\ndivergence tolerance: inf\n"
         "max iterations:       2147483647\nmax runtime:          nan\n"
         "residual vector:      disabled\n"},
        {1e100, 999999.5, 1e-300, 1, 3600.0, nullptr,
         "relative tolerance:   1e+100\nabsolute tolerance:   1e+06\n"
         "divergence tolerance: 1e-300\nmax iterations:       1\nmax runtime:          3600\n"
         "residual vector:      disabled\n"},
    };
    for (const Case& c : cases) {
        plixSparseConfig config = defaults();
        config.relativeTolerance = c.rel;
        config.absoluteTolerance = c.abs;
        config.divergenceTolerance = c.div;
        config.maxIterations = c.iterations;
        config.maxRuntime = c.runtime;
        config.residualVector = c.history;
        config.useBestAnswer = 1;  // not shown
        EXPECT_EQ(configText(config), c.text);
    }
}

// A record is checked before the buffer; a failed check writes nothing.
TEST_F(TextsTest, TextArgumentChecks) {
    static plixSparseConfig config;
    static plixSparseResult result;
    config = defaults();
    std::memset(&result, 0, sizeof result);
    static char buf[8];
    std::memset(buf, 'x', sizeof buf);
    struct Case {
        const char* text;
        plixSparseStatus (*call)(plixSparseHandle);
    };
    const Case cases[] = {
        {"config != 0",
         [](plixSparseHandle h) { return plixSparseGetConfigString(h, nullptr, nullptr, 0); }},
        {"buf != 0",
         [](plixSparseHandle h) { return plixSparseGetConfigString(h, &config, nullptr, 0); }},
        {"bufsize > 0",
         [](plixSparseHandle h) { return plixSparseGetConfigString(h, &config, buf, 0); }},
        {"bufsize > 0",
         [](plixSparseHandle h) { return plixSparseGetConfigString(h, &config, buf, -4); }},
        {"result != 0",
         [](plixSparseHandle h) { return plixSparseGetResultString(h, nullptr, nullptr, 0); }},
        {"buf != 0",
         [](plixSparseHandle h) { return plixSparseGetResultString(h, &result, nullptr, 8); }},
        {"bufsize > 0",
         [](plixSparseHandle h) { return plixSparseGetResultString(h, &result, buf, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.call(handle), plixSparseArgumentError);
        EXPECT_EQ(lastStatus(), std::string("argument error: ") + c.text);
        EXPECT_EQ(c.call(nullptr), plixSparseHandleNotInitialized);
    }
    for (char ch : buf) EXPECT_EQ(ch, 'x');
}

TEST_F(TextsTest, BoundedCopies) {
    const plixSparseConfig config = defaults();
    char buf[64];
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(plixSparseGetConfigString(handle, &config, buf, 1), plixSparseNoError);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(buf[1], 'x');
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(plixSparseGetConfigString(handle, &config, buf, 28), plixSparseNoError);
    EXPECT_STREQ(buf, "relative tolerance:   1e-06");
    EXPECT_EQ(buf[28], 'x');
    plixSparseResult result;
    std::memset(&result, 0, sizeof result);
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(plixSparseGetResultString(handle, &result, buf, sizeof buf), plixSparseNoError);
    EXPECT_STREQ(buf, "error: solver did not successfully execute\n");
    for (size_t i = std::strlen(buf); i < sizeof buf; ++i) EXPECT_EQ(buf[i], '\0') << i;
}

// -------------------------------------------------------- enumeration texts

TEST(EnumerationTexts, Flags) {
    const char* const texts[] = {
        "the solver converged to the relative tolerance",
        "the solver converged to the absolute tolerance",
        "the solver diverged by the divergence tolerance",
        "the maximum number of iterations was reached",
        "the maximum runtime was exceeded",
        "the solver has stagnated",
        "the solver has broken down",
        "the solver was interrupted by the user",
        "no solver was selected",
        "an unknown iteration error has occurred",
    };
    for (int f = 0; f < 10; ++f) EXPECT_EQ(Iterative::flagString(plixSparseFlag(f)), texts[f]);
    for (int f : {-1, 10, 255, std::numeric_limits<int>::min()})
        EXPECT_EQ(Iterative::flagString(plixSparseFlag(f)), "no flag string available");
}

TEST(EnumerationTexts, Statuses) {
    const char* const texts[] = {"no error",
                                 "the solver did not converge",
                                 "preconditioner error",
                                 "an argument is incorrect",
                                 "data format error",
                                 "insufficient memory",
                                 "a necessary feature is not implemented",
                                 "a runtime error occurred",
                                 "no status string available",
                                 "an internal error occurred",
                                 "the library handle has not been initialized",
                                 "no status string available",
                                 "an unspecified error occurred"};
    for (int s = 0; s <= 12; ++s)
        EXPECT_EQ(Iterative::statusString(plixSparseStatus(s)), texts[s]) << s;
    for (int s : {-1, 13, 1000})
        EXPECT_EQ(Iterative::statusString(plixSparseStatus(s)), "no status string available");
}

TEST(EnumerationTexts, Reorderings) {
    EXPECT_EQ(Iterative::reorderingString(plixSparseNoReordering), "none");
    EXPECT_EQ(Iterative::reorderingString(plixSparseAmdReordering), "amd");
    EXPECT_EQ(Iterative::reorderingString(plixSparseSymamdReordering), "symamd");
    EXPECT_EQ(Iterative::reorderingString(plixSparseReordering(3)), "unknown");
    EXPECT_EQ(Iterative::reorderingString(plixSparseReordering(-1)), "unknown");
}

// ----------------------------------------------------------- run summaries

TEST(RunSummary, NumbersInDefaultStreamNotation) {
    struct Case {
        double rel;
        const char* printed;
    };
    // Six significant digits, exponent form below 1e-4 and from 1e6 on.
    const Case cases[] = {{6.25e-07, "6.25e-07"},
                          {0.000125, "0.000125"},
                          {1e-4, "0.0001"},
                          {9.999999e-5, "0.0001"},
                          {9.9999e-5, "9.9999e-05"},
                          {123456.4, "123456"},
                          {999999.4, "999999"},
                          {999999.5, "1e+06"},
                          {1.0, "1"},
                          {0.0, "0"},
                          {1e-300, "1e-300"},
                          {1.5e+300, "1.5e+300"},
                          {-2.5, "-2.5"}};
    plixSparseResult r;
    std::memset(&r, 0, sizeof r);
    r.flag = plixSparseMaxIterationsReached;
    r.iterations = 1234567;
    for (const Case& c : cases) {
        r.relativeResidual = c.rel;
        EXPECT_EQ(Iterative::describeResult("gmres(20)", "ilu0", r),
                  std::string("gmres(20) with ilu0 stopped at iteration 1234567 with a relative "
                              "residual of ") +
                      c.printed + " because the maximum number of iterations was reached");
    }
}

// ------------------------------------------------------ locale independence

// Decimal comma and grouped thousands, as some regional locales have them.
class CommaPunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& l) : previous_(std::locale::global(l)) {}
    ~GlobalLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST_F(TextsTest, NumbersIgnoreTheGlobalLocale) {
    GlobalLocale comma(std::locale(std::locale::classic(), new CommaPunct));
    {
        std::ostringstream probe;  // the locale does take effect on a plain stream
        probe << 10000 << ' ' << 2.5;
        ASSERT_EQ(probe.str(), "10.000 2,5");
    }
    EXPECT_EQ(configText(defaults()), kDefaultConfig);
    plixSparseConfig c = defaults();
    c.maxRuntime = 2.5;
    EXPECT_NE(configText(c).find("max runtime:          2.5\n"), std::string::npos);

    plixSparseResult r;
    std::memset(&r, 0, sizeof r);
    r.flag = plixSparseConvergedRelative;
    r.iterations = 25000;
    r.relativeResidual = 6.25e-07;
    EXPECT_EQ(Iterative::describeResult("cg", "jacobi", r),
              "cg with jacobi converged at iteration 25000 to a relative residual of 6.25e-07");

    // A whole run: the result text of a no-solver execute.
    SmallSystem s;
    std::vector<double> x(s.n, 0.0), b(s.n, 1.0);
    ASSERT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, s.n, s.nnz, s.csrValues.data(),
                                    s.csrRowPtr.data(), s.csrColInd.data(), x.data(), b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &r), plixSparseNoError);
    r.iterations = 12345;
    r.absoluteResidual = 0.75;
    r.overheadTime = 1.25;
    const std::string text = resultText(r);
    EXPECT_NE(text.find("iterations:        12345\n"), std::string::npos) << text;
    EXPECT_NE(text.find("absolute residual: 0.75\n"), std::string::npos) << text;
    EXPECT_NE(text.find("overhead time:     1.25 s\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos) << text;
}

}  // namespace
}  // namespace plantest
