// The approximate inverses on systems they cannot build anything from: no
// unknowns, an operator that the drop filter leaves empty, an empty pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApiSession.h"
#include "TestSupport.h"

namespace platformtest {
namespace {

// pattern 0 builds on A's own pattern, 1 on that of A^2.
struct InverseCase {
    const char* name;
    bool factorized;
    int pattern;
    double dropTolerance;
    int system;  // 0: n = 0, 1: [[0, 1], [1, 0]], 2: 4 I of order 2, 3: zero of order 2
    int flag;    // expected flag, -1: any
};

const InverseCase inverses[] = {
    {"ainv, no unknowns", false, 0, 0.0, 0, plixSparseConvergedRelative},
    {"ainv of A^2's pattern, no unknowns", false, 1, 0.0, 0, plixSparseConvergedRelative},
    {"fainv, no unknowns", true, 0, 0.0, 0, plixSparseConvergedRelative},
    {"fainv of A^2's pattern, no unknowns", true, 1, 0.0, 0, plixSparseConvergedRelative},
    // M = A^-1 exactly
    {"ainv exact", false, 0, 0.0, 1, plixSparseConvergedRelative},
    // the pattern of A^2 is the diagonal, where M is zero
    {"ainv zero on its pattern", false, 1, 0.0, 1, plixSparseBrokenDown},
    {"ainv dropping every entry", false, 0, 1.5, 1, plixSparseBrokenDown},
    {"fainv", true, 0, 0.0, 2, plixSparseConvergedRelative},
    {"fainv dropping every entry", true, 0, 1.5, 2, -1},
    // an empty pattern at every power
    {"ainv of a matrix without entries", false, 0, 0.0, 3, plixSparseBrokenDown},
    {"ainv of A^2's pattern without entries", false, 1, 0.0, 3, plixSparseBrokenDown},
};

plixSparseStatus setInverse(ApiSession& api, const InverseCase& c) {
    if (c.factorized) {
        const plixSparseFainvOptions o{c.pattern, c.dropTolerance};
        return plixSparseSetFainvPreconditioner(api.handle, api.plan, &o);
    }
    const plixSparseAinvOptions o{c.pattern, c.dropTolerance};
    return plixSparseSetAinvPreconditioner(api.handle, api.plan, &o);
}

template <class T>
class ApproximateInverseEdges : public ::testing::Test {};
TYPED_TEST_SUITE(ApproximateInverseEdges, ValueTypes);

// n = 0 is no error; an empty inverse makes the solver break down; no text of
// the standard library reaches the caller.
TYPED_TEST(ApproximateInverseEdges, EmptySystemsAndEmptyInversesAreNoInternalError) {
    using T = TypeParam;
    struct System {
        int n;
        std::vector<int> rowPtr, colInd;
        std::vector<T> values;
    };
    const System systems[] = {
        {0, {0}, {0}, {T(0)}},
        {2, {0, 1, 2}, {1, 0}, {T(1), T(1)}},
        {2, {0, 1, 2}, {0, 1}, {T(4), T(4)}},
        {2, {0, 0, 0}, {0}, {T(0)}},
    };
    for (const InverseCase& c : inverses) {
        SCOPED_TRACE(c.name);
        const System& s = systems[c.system];
        ApiSession api;
        std::vector<T> x(s.n + 1, T(0)), b(s.n + 1, T(1));
        const plixSparseCsrOptions o{0};
        ASSERT_EQ(
            Setters<T>::csr(api.handle, api.plan, &o, s.n, s.rowPtr[s.n], cptr(s.values.data()),
                            s.rowPtr.data(), s.colInd.data(), cptr(x.data()), cptr(b.data())),
            plixSparseNoError);
        ASSERT_EQ(plixSparseSetBicgstabSolver(api.handle, api.plan, nullptr), plixSparseNoError);
        ASSERT_EQ(setInverse(api, c), plixSparseNoError);
        plixSparseConfig config;
        ASSERT_EQ(plixSparseConfigInit(api.handle, &config), plixSparseNoError);
        plixSparseResult result;
        const plixSparseStatus status =
            plixSparseExecutePlan(api.handle, api.plan, &config, &result);
        const std::string text = api.lastStatus();
        EXPECT_TRUE(status == plixSparseNoError || status == plixSparseNonConvergence) << text;
        EXPECT_EQ(text.find("internal error"), std::string::npos) << text;
        EXPECT_EQ(text.find("_M_"), std::string::npos) << text;
        if (c.flag >= 0) {
            EXPECT_EQ(result.flag, c.flag) << text;
        }
    }
}

}  // namespace
}  // namespace platformtest
