// The host platform through the C interface: every format and value type
// loads, with and without reordering, and malformed arrays are refused.
#include <gtest/gtest.h>

#include <cstring>

#include "ApiSession.h"
#include "PlatformData.h"
#include "plix_sparse.h"

namespace platformtest {
namespace {

using Session = ApiSession;

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

template <class T>
class HostPlatformApiTest : public ::testing::Test {};
TYPED_TEST_SUITE(HostPlatformApiTest, ValueTypes);

TYPED_TEST(HostPlatformApiTest, EveryFormatLoadsAndRunsWithoutSolver) {
    using T = TypeParam;
    const Triplets t = readMatrixMarket("cage5.mtx");
    for (Format f : {Format::csr, Format::csc, Format::coo}) {
        for (int base : {0, 1}) {
            for (int reordering : {0, 1, 2}) {
                if (reordering && f == Format::csr && base == 1) continue;
                SCOPED_TRACE(std::string(formatName(f)) + " base " + std::to_string(base) +
                             " reordering " + std::to_string(reordering));
                Session session;
                const plixSparseHostOptions o{plixSparseReordering(reordering), 0};
                ASSERT_EQ(plixSparseSetHostPlatform(session.handle, session.plan, &o),
                          plixSparseNoError);
                CallerSystem<T> s(t, f, base);
                const std::vector<T> x0 = s.x;
                ASSERT_EQ(session.setData(s), plixSparseNoError);
                for (int run = 1; run <= 2; ++run) {
                    plixSparseResult result;
                    ASSERT_EQ(plixSparseExecutePlan(session.handle, session.plan, nullptr, &result),
                              plixSparseNoError)
                        << session.lastStatus();
                    EXPECT_EQ(result.flag, plixSparseNoSolverSelected);
                    EXPECT_EQ(result.runIndex, run);
                    EXPECT_EQ(session.lastStatus(), "the solver was not configured to execute");
                    // The delivery maps the untouched x back: still the caller's values.
                    EXPECT_TRUE(sameBits(s.x, x0));
                }
            }
        }
    }
}

TEST(HostPlatformApi, OneBasedCsrCannotBeReordered) {
    const Triplets t = readMatrixMarket("LFAT5.mtx");
    const struct {
        plixSparseReordering kind;
        const char* text;
    } cases[] = {{plixSparseAmdReordering, "feature not implemented: colamd reordering"},
                 {plixSparseSymamdReordering, "feature not implemented: symmand reordering"}};
    for (const auto& c : cases) {
        Session session;
        const plixSparseHostOptions o{c.kind, 0};
        ASSERT_EQ(plixSparseSetHostPlatform(session.handle, session.plan, &o), plixSparseNoError);
        CallerSystem<double> s(t, Format::csr, 1);
        ASSERT_EQ(session.setData(s), plixSparseNoError);
        plixSparseResult result;
        EXPECT_EQ(plixSparseExecutePlan(session.handle, session.plan, nullptr, &result),
                  plixSparseFeatureNotImplemented);
        EXPECT_EQ(session.lastStatus(), c.text);
    }
}

TEST(HostPlatformApi, MalformedArraysAreRefusedAtLoad) {
    Triplets t;
    t.n = 3;
    t.row = {0, 1, 2, 2};
    t.col = {0, 1, 0, 2};
    t.re = {4, 5, 1, 6};
    const struct {
        Format format;
        int entry;   // index into the spoiled array
        bool first;  // which of the two index arrays
        int value;
        const char* text;
    } cases[] = {
        // Column offsets that promise more entries than nnz.
        {Format::csc, 3, false, 6, "error: colPtr[3] = 6 is not the index base plus nnz = 4"},
        {Format::csr, 2, true, 5, "error: rowPtr[3] = 4 is less than rowPtr[2] = 5"},
        {Format::coo, 1, false, -1, "error: colInd[1] = -1 is outside [0, 3)"},
    };
    for (const auto& c : cases) {
        for (int reordering : {0, 1}) {
            SCOPED_TRACE(c.text);
            Session session;
            const plixSparseHostOptions o{plixSparseReordering(reordering), 0};
            ASSERT_EQ(plixSparseSetHostPlatform(session.handle, session.plan, &o),
                      plixSparseNoError);
            CallerSystem<double> s(t, c.format, 0);
            (c.first ? s.first : s.second)[c.entry] = c.value;
            const std::vector<double> x0 = s.x;
            ASSERT_EQ(session.setData(s), plixSparseNoError);
            plixSparseResult result;
            EXPECT_EQ(plixSparseExecutePlan(session.handle, session.plan, nullptr, &result),
                      plixSparseDataFormatError);
            EXPECT_EQ(session.lastStatus(), c.text);
            EXPECT_EQ(result.runIndex, 0);
            EXPECT_TRUE(sameBits(s.x, x0));
        }
    }
}

TEST(HostPlatformApi, BadOptionsLeaveThePlatformUnset) {
    Session session;
    const plixSparseHostOptions bad{plixSparseReordering(3), 0};
    EXPECT_EQ(plixSparseSetHostPlatform(session.handle, session.plan, &bad),
              plixSparseArgumentError);
    EXPECT_EQ(session.lastStatus(),
              "argument error: platformOpts.reordering != {plixSparseNoReordering, "
              "plixSparseAmdReordering, plixSparseSymamdReordering}");
    EXPECT_EQ(plixSparseSetHostPlatform(session.handle, session.plan, nullptr), plixSparseNoError);
}

}  // namespace
}  // namespace platformtest

namespace platformtest {
namespace {

template <class T>
class EmptyMatrixLoad : public ::testing::Test {};
TYPED_TEST_SUITE(EmptyMatrixLoad, ValueTypes);

// A matrix without entries (n = 0, or n = 3 with nnz = 0) loads alike in
// every format, and a solve on it ends alike.
TYPED_TEST(EmptyMatrixLoad, EveryFormatLoadsAMatrixWithoutEntries) {
    using T = TypeParam;
    for (int n : {0, 3}) {
        Triplets t;
        t.n = n;
        std::vector<std::pair<int, int>> outcomes;
        for (Format f : {Format::csr, Format::coo, Format::csc}) {
            for (int base : {0, 1}) {
                SCOPED_TRACE(::testing::Message()
                             << formatName(f) << " n=" << n << " base " << base);
                CallerSystem<T> s(t, f, base);
                s.b.assign(n, T(1));
                // Arrays of no entries are still given, as a caller's empty buffers.
                s.a.push_back(T(0));
                for (auto* v : {&s.first, &s.second})
                    if (v->empty()) v->push_back(base);
                s.x.push_back(T(0));
                s.b.push_back(T(0));
                ApiSession api;
                ASSERT_EQ(api.setData(s), plixSparseNoError) << api.lastStatus();
                ASSERT_EQ(plixSparseSetCgSolver(api.handle, api.plan, nullptr), plixSparseNoError);
                plixSparseConfig config;
                ASSERT_EQ(plixSparseConfigInit(api.handle, &config), plixSparseNoError);
                plixSparseResult result;
                const plixSparseStatus status =
                    plixSparseExecutePlan(api.handle, api.plan, &config, &result);
                outcomes.emplace_back(status, status == plixSparseNoError ? result.flag : -1);
                EXPECT_EQ(outcomes.back(), outcomes.front());
            }
        }
    }
}

}  // namespace
}  // namespace platformtest
