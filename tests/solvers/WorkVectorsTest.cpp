// The host platform keeps the work vectors a solve gives back for its next
// solves: one taken again is zero-filled, has the size asked for and has no
// other owner, and a solve on kept vectors gives the results of one on new ones.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SolverFixtures.h"

namespace {

using namespace solvertest;

using Work = std::shared_ptr<Vector<double>>;

Work take(Iterative::Platform& p, int n) {
    return p.takeWorkVector(static_cast<double*>(nullptr), n);
}

bool allZero(const Vector<double>& v) {
    for (int i = 0; i < v.size(); ++i)
        if (v.data()[i] != 0.0) return false;
    return true;
}

TEST(WorkVectors, AVectorTakenAgainIsZeroFilledAndOfTheSizeAskedFor) {
    Iterative::HostPlatform platform(nullptr, nullptr);
    Work a = take(platform, 5);
    ASSERT_EQ(a->size(), 5);
    EXPECT_TRUE(allZero(*a));
    a->fill(7.0);
    const double* storage = a->data();
    platform.giveWorkVector(std::move(a));

    // another size gets a vector of its own
    Work other = take(platform, 3);
    EXPECT_EQ(other->size(), 3);
    EXPECT_TRUE(allZero(*other));

    // the same size gets the kept one, cleared; a second one is new
    Work again = take(platform, 5);
    Work second = take(platform, 5);
    EXPECT_EQ(again->data(), storage);
    EXPECT_TRUE(allZero(*again));
    EXPECT_NE(second->data(), again->data());
    EXPECT_EQ(second->size(), 5);
    EXPECT_TRUE(allZero(*second));
}

TEST(WorkVectors, AVectorWithAnotherOwnerIsNotKept) {
    Iterative::HostPlatform platform(nullptr, nullptr);
    Work a = take(platform, 4);
    a->fill(2.0);
    Work stillHeld = a;
    platform.giveWorkVector(std::move(a));
    Work next = take(platform, 4);
    EXPECT_NE(next->data(), stillHeld->data());
    next->fill(-1.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stillHeld->data()[i], 2.0);
}

// Every method twice on one platform: the second solve runs on the vectors
// the first left, full of its values, and gives the same x, iteration count
// and history, bit for bit.
TEST(WorkVectors, ASolveOnKeptVectorsGivesTheResultsOfOneOnNewOnes) {
    const Csr<double> hermitian = shiftedGrid<double>(4, true);
    const Csr<double> general = shiftedGrid<double>(4, false);
    const std::vector<double> b = varied<double>(hermitian.n);
    for (Method method : allMethods) {
        SCOPED_TRACE(methodName(method));
        const Csr<double>& A = isHermitianOnly(method) ? hermitian : general;
        auto matrix = A.matrix();
        struct Run {
            std::vector<double> x, history;
            int iterations = 0;
            plixSparseFlag flag = plixSparseUnknownIterationError;
        };
        auto solveOn = [&](Iterative::Platform& platform) {
            Run out;
            out.x.assign(A.n, 0.0);
            out.history.assign(32, -1.0);
            plixSparseResult result{};
            result.config = defaultConfig();
            result.config.relativeTolerance = 1e-10;
            result.config.maxIterations = 30;
            result.config.residualVector = out.history.data();
            result.residualVector = out.history.data();
            Iterative::HostVectorRef<double> xv(A.n, out.x.data(), 1), bv(A.n, b.data(), 1);
            Iterative::NoPreconditioner pc(nullptr);
            auto solver = makeSolver(method, method == Method::gmres ? 3 : -1);
            solver->bind(nullptr, &result);
            solver->stopwatch().restart();
            out.flag = solver->run(platform, pc, *matrix, bv, xv);
            out.iterations = result.iterations;
            return out;
        };
        Iterative::HostPlatform platform(nullptr, nullptr);
        const Run first = solveOn(platform);
        const Run second = solveOn(platform);
        EXPECT_EQ(first.flag, plixSparseConvergedRelative);
        EXPECT_LE(trueRelativeResidual(A, first.x, b), 1e-10);
        EXPECT_EQ(second.flag, first.flag);
        EXPECT_EQ(second.iterations, first.iterations);
        EXPECT_EQ(second.x, first.x);
        EXPECT_EQ(second.history, first.history);
    }
}

}  // namespace
