// x is written by every solve: a data setter refuses an x that shares memory
// with b or with the matrix, and changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PlanFixture.h"
#include "Tridiagonal.h"

namespace Iterative {
// The data-format name alone (not exported).
plixSparseStatus getPlanDataFormatString(plixSparseHandle, plixSparsePlan, char*, int);
}  // namespace Iterative

namespace {

using plantest::PlanTest;
using plixtest::Tridiagonal;

// Tests of the overlap check in the data setters. They rely on the handle and plan of PlanTest,
// and judge a refusal by the status, the status text, the plan's data-format name and the caller's
// arrays being unchanged.
class AliasingTest : public PlanTest {
protected:
    // Static so that it can be passed as a plain function pointer; the matrix comes back through
    // data, which is the &sys given to the setter. The char argument is ignored.
    static void product(char, const double* in, double* out, void* data) {
        Tridiagonal::multiply(static_cast<Tridiagonal*>(data)->n, in, out);
    }
    // Uses EXPECT rather than ASSERT, because ASSERT can only return from a void function.
    std::string dataFormatName() {
        char buf[64];
        EXPECT_EQ(Iterative::getPlanDataFormatString(handle, plan, buf, sizeof buf),
                  plixSparseNoError);
        return buf;
    }
};

TEST_F(AliasingTest, OverlappingXAndBAreRefusedByEveryFormat) {
    Tridiagonal sys(6);
    const int n = sys.n;
    std::vector<int> rowInd;
    // Expands rowPtr into one row index per stored entry, in storage order, so COO can share
    // values and colInd with CSR. A rowPtr of {0, 2, 5} would give 0, 0, 1, 1, 1.
    for (int i = 0; i < n; ++i)
        for (int k = sys.rowPtr[i]; k < sys.rowPtr[i + 1]; ++k) rowInd.push_back(i);
    // One buffer holds both vectors; the offsets say where x and b start.
    struct Case {
        const char* name;
        // Offsets in values, not bytes. With n = 6, x = 5 and b = 0 put x on 5..10 and b on 0..5,
        // sharing only element 5; x = 0 and b = 6 touch without sharing, which must be accepted.
        int x, b;
        bool refused;
    } cases[] = {
        {"the same array", 0, 0, true},        {"b starts inside x", 0, 1, true},
        {"x starts inside b", n - 1, 0, true}, {"b right after x", 0, n, false},
        {"x right after b", n, 0, false},
    };
    using Setter = std::function<plixSparseStatus(double*, const double*)>;
    struct Format {
        // Also the exact data-format name expected from the plan once the setter succeeds.
        const char* name;
        // The lambdas capture by reference and read the plan member at each call, so they follow
        // the plan that is recreated after an accepted case.
        Setter set;
    } formats[] = {
        {"csr",
         [&](double* x, const double* b) {
             return plixSparseSetDcsrData(handle, plan, nullptr, n, sys.nnz, sys.values.data(),
                                          sys.rowPtr.data(), sys.colInd.data(), x, b);
         }},
        {"csc",  // symmetric: the CSR arrays are its CSC arrays
         [&](double* x, const double* b) {
             return plixSparseSetDcscData(handle, plan, nullptr, n, sys.nnz, sys.values.data(),
                                          sys.colInd.data(), sys.rowPtr.data(), x, b);
         }},
        {"coo",
         [&](double* x, const double* b) {
             return plixSparseSetDcooData(handle, plan, nullptr, n, sys.nnz, sys.values.data(),
                                          rowInd.data(), sys.colInd.data(), x, b);
         }},
        {"matrix free",
         [&](double* x, const double* b) {
             return plixSparseSetDmatrixfreeData(handle, plan, nullptr, n, &product, &sys, x, b);
         }},
    };
    for (const Format& f : formats) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.name) + ": " + c.name);
            // The largest offset is n and each vector has n values, so 2 * n elements hold every
            // case.
            std::vector<double> buffer(2 * n);
            // All values differ, so a write or a shift anywhere in the buffer shows in the
            // comparison.
            for (int i = 0; i < 2 * n; ++i) buffer[i] = 0.5 + i;
            const std::vector<double> before = buffer;
            const plixSparseStatus status = f.set(&buffer[c.x], &buffer[c.b]);
            if (c.refused) {
                EXPECT_EQ(status, plixSparseArgumentError);
                EXPECT_EQ(lastStatus(), "argument error: x and b must not overlap");
                // Holds only if the plan had no data before the call, hence the new plan after
                // each accepted case.
                EXPECT_EQ(dataFormatName(), "None");
            } else {
                EXPECT_EQ(status, plixSparseNoError);
                EXPECT_EQ(dataFormatName(), f.name);
                // Back to no data for the next case: a new plan.
                ASSERT_EQ(plixSparseDestroyPlan(plan), plixSparseNoError);
                ASSERT_EQ(plixSparseCreatePlan(handle, &plan), plixSparseNoError);
            }
            // Checked for accepted cases too: setting the data must not write to x or b, only a
            // solve may.
            EXPECT_EQ(buffer, before);
        }
    }
}

TEST_F(AliasingTest, XSharingTheMatrixIsRefused) {
    Tridiagonal sys(5);
    // Separate copies, so x overlaps one matrix array at a time and never b, and each case can
    // only produce its own text.
    std::vector<double> b = sys.b;
    std::vector<int> rowPtr = sys.rowPtr, colInd = sys.colInd;
    std::vector<double> values = sys.values;
    // Index arrays are ints: an x of doubles over them.
    auto asValues = [](std::vector<int>& v) { return reinterpret_cast<double*>(v.data()); };
    struct Case {
        const char* name;
        // Only the address matters here; the test never reads or writes through this pointer.
        double* x;
        const char* text;
    } cases[] = {
        {"a", values.data() + 2, "argument error: x and a must not overlap"},
        {"rowPtr", asValues(rowPtr), "argument error: x and rowPtr must not overlap"},
        {"colInd", asValues(colInd) + 1, "argument error: x and colInd must not overlap"},
    };
    // Every case is refused, so the plan stays without data and can be reused throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> valuesBefore = values;
        const std::vector<int> rowPtrBefore = rowPtr, colIndBefore = colInd;
        EXPECT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, sys.n, sys.nnz, values.data(),
                                        rowPtr.data(), colInd.data(), c.x, b.data()),
                  plixSparseArgumentError);
        EXPECT_EQ(lastStatus(), c.text);
        EXPECT_EQ(dataFormatName(), "None");
        EXPECT_EQ(values, valuesBefore);
        EXPECT_EQ(rowPtr, rowPtrBefore);
        EXPECT_EQ(colInd, colIndBefore);
    }
}

TEST_F(AliasingTest, RefusedDataLeavesThePreviousDataToSolve) {
    Tridiagonal sys(8);
    std::vector<double> x(sys.n, 0.0);
    ASSERT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, sys.n, sys.nnz, sys.values.data(),
                                    sys.rowPtr.data(), sys.colInd.data(), x.data(), sys.b.data()),
              plixSparseNoError);
    ASSERT_EQ(plixSparseSetCgSolver(handle, plan, nullptr), plixSparseNoError);
    // Passed below as both x and b. It starts equal to sys.b, so the later comparison shows that
    // the refused call wrote nothing to it.
    std::vector<double> same = sys.b;
    EXPECT_EQ(plixSparseSetDcsrData(handle, plan, nullptr, sys.n, sys.nnz, sys.values.data(),
                                    sys.rowPtr.data(), sys.colInd.data(), same.data(), same.data()),
              plixSparseArgumentError);
    EXPECT_EQ(same, sys.b);
    plixSparseResult result;
    // The solve must still use the first x and b. Had the refused call replaced them, the result
    // would not land in x, which would keep its initial zeros and fail the residual check.
    EXPECT_EQ(plixSparseExecutePlan(handle, plan, nullptr, &result), plixSparseNoError);
    EXPECT_LE(sys.relativeResidual(x), 1e-6);
}

TEST_F(AliasingTest, SingleAndComplexValuesAreMeasuredInTheirOwnSize) {
    // n = 2: a b one value after x's start overlaps it, two values after does not.
    const int rowPtr[3] = {0, 1, 2}, colInd[2] = {0, 1};
    std::vector<plixSparseDoubleComplex> z(4);
    const plixSparseDoubleComplex a[2] = {{1.0, 0.0}, {1.0, 0.0}};
    // x covers 2 * 16 = 32 bytes and b starts at byte 16. Measured as plain doubles, x would end
    // at byte 16 and the overlap would be missed.
    EXPECT_EQ(plixSparseSetZcsrData(handle, plan, nullptr, 2, 2, a, rowPtr, colInd, &z[0], &z[1]),
              plixSparseArgumentError);
    EXPECT_EQ(plixSparseSetZcsrData(handle, plan, nullptr, 2, 2, a, rowPtr, colInd, &z[0], &z[2]),
              plixSparseNoError);
    std::vector<float> s(4);
    const float as[2] = {1.0f, 1.0f};
    // Here x starts inside b: b covers bytes 0 to 7 and x starts at byte 4.
    EXPECT_EQ(plixSparseSetScsrData(handle, plan, nullptr, 2, 2, as, rowPtr, colInd, &s[1], &s[0]),
              plixSparseArgumentError);
    // b ends at byte 8, where x starts. Measured as doubles, b would reach byte 16 and this valid
    // layout would be refused.
    EXPECT_EQ(plixSparseSetScsrData(handle, plan, nullptr, 2, 2, as, rowPtr, colInd, &s[2], &s[0]),
              plixSparseNoError);
}

}  // namespace
