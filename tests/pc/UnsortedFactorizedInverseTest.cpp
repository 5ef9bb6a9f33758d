// The factorized approximate inverse of a matrix whose rows are not in
// ascending column order, through the C interface on every platform: built as
// from the sorted rows, or refused with a text that says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cuda/GpuTest.h"
#include "cuda/PlatformSupport.h"

namespace {

using platsolve::PlatformKind;

// Tridiagonal 4, -1 of order 6 with further entries 0.5 at (0, 3) and
// (3, 0): symmetric positive definite.
struct Rows {
    std::vector<int> rowPtr{0, 3, 6, 9, 13, 16, 18};
    std::vector<int> colInd{0, 1, 3, 0, 1, 2, 1, 2, 3, 0, 2, 3, 4, 3, 4, 5, 4, 5};
    std::vector<double> values{4, -1, 0.5, -1, 4, -1, -1, 4, -1, 0.5, -1, 4, -1, -1, 4, -1, -1, 4};
};

// Row 3 (columns 0, 2, 3, 4) reordered within itself.
Rows withRow3(const std::vector<int>& order) {
    Rows r;
    Rows sorted;
    for (size_t k = 0; k < order.size(); ++k) {
        r.colInd[9 + k] = sorted.colInd[9 + order[k]];
        r.values[9 + k] = sorted.values[9 + order[k]];
    }
    return r;
}

struct Outcome {
    plixSparseStatus status;
    std::string text;
    int iterations;
    std::vector<double> x;
};

Outcome solve(PlatformKind platform, const Rows& a) {
    platsolve::Session s;
    const int n = 6;
    std::vector<double> b(n, 1.0), x(n, 0.0);
    const plixSparseCsrOptions csr{0};
    const plixSparseFainvOptions square{1, 0.0};
    // The device-data platform takes device copies of the caller's arrays.
    const bool device = platform == PlatformKind::cudaDevice;
    using Doubles = platsolve::DeviceBuffer<double>;
    using Ints = platsolve::DeviceBuffer<int>;
    std::unique_ptr<Doubles> dValues, dB, dX;
    std::unique_ptr<Ints> dRowPtr, dColInd;
    if (device) {
        dValues = std::make_unique<Doubles>(a.values);
        dB = std::make_unique<Doubles>(b);
        dX = std::make_unique<Doubles>(x);
        dRowPtr = std::make_unique<Ints>(a.rowPtr);
        dColInd = std::make_unique<Ints>(a.colInd);
    }
    EXPECT_EQ(plixSparseSetDcsrData(s.handle, s.plan, &csr, n, 18,
                                    device ? dValues->data() : a.values.data(),
                                    device ? dRowPtr->data() : a.rowPtr.data(),
                                    device ? dColInd->data() : a.colInd.data(),
                                    device ? dX->data() : x.data(), device ? dB->data() : b.data()),
              plixSparseNoError);
    EXPECT_EQ(s.setPlatform(platform), plixSparseNoError);
    EXPECT_EQ(plixSparseSetCgSolver(s.handle, s.plan, nullptr), plixSparseNoError);
    EXPECT_EQ(plixSparseSetFainvPreconditioner(s.handle, s.plan, &square), plixSparseNoError);
    plixSparseResult result;
    Outcome out{};
    out.status = s.execute(1e-12, result);
    out.text = s.lastStatus();
    out.iterations = result.iterations;
    out.x = device ? dX->read() : x;
    return out;
}

}  // namespace

// Row 3 holds its diagonal in every order: a bisection for it misses in
// (3, 0, 2, 4) and finds it by chance in (4, 0, 3, 2), where the entries after
// it are not the row's upper part. The pattern of A^2 puts 3 and 4 into one
// block.
TEST(UnsortedFactorizedInverse, BuiltAsFromSortedRowsOrRefusedOnEveryPlatform) {
    for (PlatformKind platform :
         {PlatformKind::host, PlatformKind::cuda, PlatformKind::cudaDevice}) {
        SCOPED_TRACE(platsolve::platformName(platform));
        if (platform != PlatformKind::host && !gputest::noDeviceReason().empty()) continue;
        const Outcome sorted = solve(platform, Rows());
        ASSERT_EQ(sorted.status, plixSparseNoError) << sorted.text;
        for (const std::vector<int>& order :
             {std::vector<int>{2, 0, 1, 3}, std::vector<int>{3, 0, 2, 1}}) {
            const Outcome unsorted = solve(platform, withRow3(order));
            if (unsorted.status != plixSparseNoError) {
                EXPECT_EQ(unsorted.status, plixSparsePreconditionerError);
                EXPECT_EQ(unsorted.text, "preconditioner error: input matrix must be sorted");
                continue;
            }
            EXPECT_EQ(unsorted.iterations, sorted.iterations);
            EXPECT_EQ(std::memcmp(unsorted.x.data(), sorted.x.data(), 6 * sizeof(double)), 0)
                << "an operator other than the sorted rows'";
        }
    }
}
