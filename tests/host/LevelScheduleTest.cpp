// Level-scheduled triangular solves, the diagonal product of the Jacobi
// operator and the one-pass aypx: the same results as the plain kernels, for
// every thread count.
#include <omp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Grids.h"
#include "HostTestUtil.h"
#include "Threads.h"
#include "TriangleResidual.h"
#include "host/HostCsrMatrix.h"
#include "host/HostVector.h"
#include "host/Mkl.h"
#include "host/SparseKit.h"

namespace {

using namespace hosttest;
using Iterative::DiagonalType;
using Iterative::FillMode;
using Iterative::HostCsrMatrixAlloc;
using Iterative::HostCsrMatrixRef;
using Iterative::HostVectorRef;
using Iterative::IndexBase;
using Iterative::Operation;

// 7-point pattern of an m^3 grid with random values, a dominant diagonal and
// one extra entry far left of the diagonal in every 7th row. Unsorted: every
// row's entries shuffled.
template <class T>
struct Grid {
    int n = 0;
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;

    Grid(int m, int base, bool sorted) {
        n = m * m * m;
        std::mt19937 rng(5);
        rowPtr.push_back(base);
        for (int r = 0; r < n; ++r) {
            std::vector<std::pair<int, T>> row;
            auto put = [&](long long c) {
                row.push_back({int(c), c == r ? fromParts<T>(8.0, 1.0)
                                              : T(Real<T>(0.3)) * randomValue<T>(rng)});
            };
            plixtest::gridRow(m, r, put, 7, 2);
            if (!sorted) std::shuffle(row.begin(), row.end(), rng);
            for (auto& [c, v] : row) {
                colInd.push_back(c + base);
                values.push_back(v);
            }
            rowPtr.push_back(base + static_cast<int>(colInd.size()));
        }
    }

    // NaN wherever a view of (lower, unit) must not look.
    std::vector<T> poisoned(bool lower, bool unit, int base) const {
        std::vector<T> v = values;
        for (int r = 0; r < n; ++r)
            for (int p = rowPtr[r] - base; p < rowPtr[r + 1] - base; ++p) {
                const int c = colInd[p] - base;
                if (c == r ? unit : (lower ? c > r : c < r)) v[p] = nanValue<T>();
            }
        return v;
    }

    double residual(bool lower, bool unit, int base, T alpha, const std::vector<T>& x,
                    const std::vector<T>& y) const {
        return triangleResidual(n, rowPtr, colInd, values, lower, unit, base, alpha, x, y);
    }
};

using plixtest::withThreads;

bool sameBits(const void* a, const void* b, size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

template <class T>
class LevelSchedule : public ::testing::Test {};
TYPED_TEST_SUITE(LevelSchedule, ValueTypes);

TYPED_TEST(LevelSchedule, LevelsHoldEveryRowOnceAfterTheRowsItReads) {
    using T = TypeParam;
    const int base = 1;
    Grid<T> g(12, base, false);
    for (char fill : {'L', 'U'}) {
        const char descr[4] = {'T', fill, 'N', 'F'};
        const bool lower = fill == 'L';
        const SparseKit::TriangularSchedule s = SparseKit::scheduleTriangle(
            g.n, descr, g.colInd.data(), g.rowPtr.data(), g.rowPtr.data() + 1);
        EXPECT_EQ(s.lower, lower);
        EXPECT_EQ(s.base, base);
        EXPECT_FALSE(s.sorted);
        ASSERT_EQ(s.levelBegin.front(), 0);
        ASSERT_EQ(s.levelBegin.back(), g.n);
        ASSERT_EQ(static_cast<int>(s.order.size()), g.n);
        std::vector<int> levelOf(g.n, -1);
        for (int l = 0; l < s.levels(); ++l) {
            ASSERT_LT(s.levelBegin[l], s.levelBegin[l + 1]) << "empty level " << l;
            for (int k = s.levelBegin[l]; k < s.levelBegin[l + 1]; ++k) {
                ASSERT_EQ(levelOf[s.order[k]], -1) << "row listed twice";
                levelOf[s.order[k]] = l;
                if (k > s.levelBegin[l]) {
                    EXPECT_LT(s.order[k - 1], s.order[k]);
                }
            }
        }
        for (int r = 0; r < g.n; ++r)
            for (int p = g.rowPtr[r] - base; p < g.rowPtr[r + 1] - base; ++p) {
                const int c = g.colInd[p] - base;
                if (lower ? c < r : c > r) {
                    EXPECT_LT(levelOf[c], levelOf[r]) << r << " reads " << c;
                }
            }
        // 3m - 2 wavefronts of the grid; the far entries add none.
        EXPECT_EQ(s.levels(), 3 * 12 - 2);
    }
    const char sortedDescr[4] = {'T', 'L', 'U', 'F'};
    Grid<T> sortedGrid(4, base, true);
    EXPECT_TRUE(SparseKit::scheduleTriangle(sortedGrid.n, sortedDescr, sortedGrid.colInd.data(),
                                            sortedGrid.rowPtr.data(), sortedGrid.rowPtr.data() + 1)
                    .sorted);
}

TYPED_TEST(LevelSchedule, SolvesEqualThePlainSolveOnAnyTeamAndReadOnlyTheirTriangle) {
    using T = TypeParam;
    const int m = 34;  // levels wide enough for the threaded path
    for (int base : {0, 1}) {
        for (bool sorted : {true, false}) {
            Grid<T> g(m, base, sorted);
            const size_t bytes = g.n * sizeof(T);
            std::mt19937 rng(3);
            std::vector<T> x(g.n);
            for (auto& v : x) v = randomValue<T>(rng);
            const T alpha = fromParts<T>(1.5, -0.5);
            for (char fill : {'L', 'U'}) {
                for (char diag : {'N', 'U'}) {
                    const bool lower = fill == 'L', unit = diag == 'U';
                    const char descr[4] = {'T', fill, diag, base ? 'F' : 'C'};
                    const std::string what = std::string("fill ") + fill + " diag " + diag +
                                             " base " + std::to_string(base) +
                                             (sorted ? " sorted" : " unsorted");
                    const SparseKit::TriangularSchedule s = SparseKit::scheduleTriangle(
                        g.n, descr, g.colInd.data(), g.rowPtr.data(), g.rowPtr.data() + 1);
                    ASSERT_LE(static_cast<long long>(s.levels()) * 256, g.n) << what;

                    std::vector<T> plain(g.n, nanValue<T>());
                    Mkl::csrsv('N', g.n, alpha, descr, g.values.data(), g.rowPtr.data(),
                               g.colInd.data(), x.data(), plain.data());
                    EXPECT_LT(g.residual(lower, unit, base, alpha, x, plain), 10 * tolerance<T>())
                        << what;

                    // Small teams: the suite runs many programs side by side, and
                    // a level barrier waits for the slowest thread. The schedule
                    // above was made for the full team, so these meet at barriers;
                    // one made for the solving team runs its pipeline, and its
                    // ordered copy is read instead of the CSR arrays.
                    const bool once = base == 0 && sorted && lower && !unit;
                    std::vector<int> teams = {1, 3};
                    if (once) teams.push_back(omp_get_max_threads());
                    const std::vector<T> poison = g.poisoned(lower, unit, base);
                    for (int threads : teams) {
                        std::vector<T> y(g.n, nanValue<T>()), own(g.n, nanValue<T>()),
                            ordered(g.n, nanValue<T>()), inPlace = x;
                        withThreads(threads, [&] {
                            Mkl::csrsv('N', g.n, alpha, descr, g.values.data(), g.rowPtr.data(),
                                       g.colInd.data(), &s, x.data(), y.data());
                            const SparseKit::TriangularSchedule mine = SparseKit::scheduleTriangle(
                                g.n, descr, g.colInd.data(), g.rowPtr.data(), g.rowPtr.data() + 1);
                            EXPECT_EQ(mine.team, threads > 1 ? threads : 0) << what;
                            Mkl::csrsv('N', g.n, alpha, descr, g.values.data(), g.rowPtr.data(),
                                       g.colInd.data(), &mine, x.data(), own.data());
                            const SparseKit::LevelOrderedTriangle<T> copy =
                                SparseKit::orderTriangle(mine, descr, poison.data(),
                                                         g.colInd.data(), g.rowPtr.data(),
                                                         g.rowPtr.data() + 1);
                            Mkl::csrsv('N', g.n, alpha, descr, poison.data(), g.rowPtr.data(),
                                       g.colInd.data(), &mine, &copy, x.data(), ordered.data());
                            Mkl::csrsv('N', g.n, alpha, descr, poison.data(), g.rowPtr.data(),
                                       g.colInd.data(), &mine, &copy, inPlace.data(),
                                       inPlace.data());
                        });
                        const std::string on = what + " threads " + std::to_string(threads);
                        EXPECT_TRUE(sameBits(plain.data(), y.data(), bytes)) << on;
                        EXPECT_TRUE(sameBits(plain.data(), own.data(), bytes))
                            << on << " own schedule";
                        EXPECT_TRUE(sameBits(plain.data(), ordered.data(), bytes))
                            << on << " ordered copy of poisoned entries";
                        EXPECT_TRUE(sameBits(plain.data(), inPlace.data(), bytes))
                            << on << " ordered copy, in place";
                    }

                    std::vector<T> inPlace = x;
                    withThreads(3, [&] {
                        Mkl::csrsv('N', g.n, alpha, descr, poison.data(), g.rowPtr.data(),
                                   g.colInd.data(), &s, inPlace.data(), inPlace.data());
                    });
                    EXPECT_TRUE(sameBits(plain.data(), inPlace.data(), bytes))
                        << what << " in place over poisoned entries";
                }
            }
        }
    }
}

// The pipeline's shares: each row once, thread t's rows its t-th of the
// substitution positions; a row reads rows of its own thread solved before it
// and rows of other threads of an earlier step that its share waits for. The
// ordered copy holds each row once, in its thread's shares step by step, with
// exactly its strict-triangle entries (an upper row's in reverse storage
// order).
TYPED_TEST(LevelSchedule, SharesWaitForEveryThreadTheyReadAndTheCopyHoldsEachRowOnce) {
    using T = TypeParam;
    const int base = 1, team = 4;
    Grid<T> g(34, base, false);
    for (char fill : {'L', 'U'}) {
        const char descr[4] = {'T', fill, 'N', 'F'};
        const bool lower = fill == 'L';
        SparseKit::TriangularSchedule s;
        SparseKit::LevelOrderedTriangle<T> copy;
        withThreads(team, [&] {
            s = SparseKit::scheduleTriangle(g.n, descr, g.colInd.data(), g.rowPtr.data(),
                                            g.rowPtr.data() + 1);
            copy = SparseKit::orderTriangle(s, descr, g.values.data(), g.colInd.data(),
                                            g.rowPtr.data(), g.rowPtr.data() + 1);
        });
        ASSERT_EQ(s.team, team);
        ASSERT_EQ(copy.team, team);
        const int steps = s.steps();
        ASSERT_GT(steps, 1);
        ASSERT_EQ(s.shareStart.size(), static_cast<size_t>(steps) * (team + 1));
        ASSERT_EQ(s.waitStep.size(), static_cast<size_t>(steps) * team);
        // stepOf, ownerOf and the place in the step order of every row.
        std::vector<int> stepOf(g.n, -1), ownerOf(g.n, -1), placeOf(g.n, -1);
        int expectedStart = 0;
        for (int l = 0; l < steps; ++l) {
            const int* start = s.shareStart.data() + static_cast<size_t>(l) * (team + 1);
            for (int t = 0; t < team; ++t) {
                ASSERT_EQ(start[t], expectedStart);
                ASSERT_LE(start[t], start[t + 1]);
                expectedStart = start[t + 1];
                for (int k = start[t]; k < start[t + 1]; ++k) {
                    const int r = s.stepOrder[k];
                    ASSERT_EQ(placeOf[r], -1) << "row " << r << " twice";
                    stepOf[r] = l;
                    ownerOf[r] = t;
                    placeOf[r] = k;
                }
            }
        }
        ASSERT_EQ(expectedStart, g.n);
        for (int t = 0; t < team; ++t)
            for (int p = g.n * t / team; p < g.n * (t + 1) / team; ++p) {
                const int r = lower ? p : g.n - 1 - p;
                EXPECT_EQ(ownerOf[r], t) << "row " << r;
            }
        for (int r = 0; r < g.n; ++r) {
            const size_t share = static_cast<size_t>(stepOf[r]) * team + ownerOf[r];
            for (int p = g.rowPtr[r] - base; p < g.rowPtr[r + 1] - base; ++p) {
                const int c = g.colInd[p] - base;
                if (!(lower ? c < r : c > r)) continue;
                if (ownerOf[c] == ownerOf[r]) {
                    // Its own thread solved it before: in an earlier step or earlier in the share.
                    EXPECT_TRUE(stepOf[c] < stepOf[r] ||
                                (stepOf[c] == stepOf[r] && placeOf[c] < placeOf[r]))
                        << "row " << r << " reads " << c;
                    continue;
                }
                EXPECT_LT(stepOf[c], stepOf[r]) << "row " << r << " reads " << c;
                EXPECT_LE(stepOf[c], s.waitStep[share]) << "row " << r << " reads " << c;
                EXPECT_LE(s.waitFirst[share], ownerOf[c]) << "row " << r << " reads " << c;
                EXPECT_GE(s.waitLast[share], ownerOf[c]) << "row " << r << " reads " << c;
            }
        }

        ASSERT_EQ(copy.threadBegin.front(), 0);
        ASSERT_EQ(copy.threadBegin.back(), g.n);
        ASSERT_EQ(copy.ownRows.size(), static_cast<size_t>(steps) * team);
        auto readsOthers = [&](int r) {
            for (int p = g.rowPtr[r] - base; p < g.rowPtr[r + 1] - base; ++p) {
                const int c = g.colInd[p] - base;
                if ((lower ? c < r : c > r) && ownerOf[c] != ownerOf[r]) return true;
            }
            return false;
        };
        std::vector<int> seen(g.n, 0);
        for (int t = 0; t < team; ++t) {
            int shareStart = copy.threadBegin[t];
            for (int k = copy.threadBegin[t]; k < copy.threadBegin[t + 1]; ++k) {
                const int r = copy.rowOf[k];
                ++seen[r];
                EXPECT_EQ(ownerOf[r], t);
                if (k > copy.threadBegin[t]) {
                    // The thread's rows in the schedule's order.
                    const int before = copy.rowOf[k - 1];
                    EXPECT_LT(placeOf[before], placeOf[r]);
                    if (stepOf[before] != stepOf[r]) shareStart = k;
                }
                // The leading rows that read no other thread's row, and no more.
                const int ownRows = copy.ownRows[static_cast<size_t>(stepOf[r]) * team + t];
                if (k - shareStart < ownRows) {
                    EXPECT_FALSE(readsOthers(r)) << "row " << r;
                }
                if (k - shareStart == ownRows) {
                    EXPECT_TRUE(readsOthers(r)) << "row " << r;
                }
                std::vector<std::pair<int, T>> expected;
                T d = T(0);
                for (int p = g.rowPtr[r] - base; p < g.rowPtr[r + 1] - base; ++p) {
                    const int c = g.colInd[p] - base;
                    if (c == r) d += g.values[p];
                    else if (lower ? c < r : c > r) expected.push_back({c, g.values[p]});
                }
                if (!lower) std::reverse(expected.begin(), expected.end());
                std::vector<std::pair<int, T>> held;
                for (int q = copy.begin[k]; q < copy.begin[k + 1]; ++q)
                    held.push_back({copy.columns[q], copy.values[q]});
                EXPECT_TRUE(held == expected) << "row " << r;
                const T inverse = Iterative::reciprocal(d);
                EXPECT_TRUE(sameBits(&copy.inverseDiagonal[k], &inverse, sizeof(T))) << "row " << r;
            }
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), g.n);

        // A team the copy was not laid out for solves on one thread: the bits
        // of the natural-order solve.
        std::mt19937 rng(9);
        std::vector<T> x(g.n), plain(g.n), walked(g.n);
        for (auto& v : x) v = randomValue<T>(rng);
        Mkl::csrsv('N', g.n, T(1), descr, g.values.data(), g.rowPtr.data(), g.colInd.data(),
                   x.data(), plain.data());
        for (int threads : {1, 3}) {
            std::fill(walked.begin(), walked.end(), T(0));
            withThreads(threads, [&] {
                Mkl::csrsv('N', g.n, T(1), descr, g.values.data(), g.rowPtr.data(), g.colInd.data(),
                           &s, &copy, x.data(), walked.data());
            });
            EXPECT_TRUE(sameBits(plain.data(), walked.data(), g.n * sizeof(T)))
                << fill << " on " << threads << " threads";
        }
    }
}

// A zero-based lower triangle of order n with 2 on the diagonal and, farthest
// first, the entry (distance, value) of each band in every row r where
// has(r, distance) holds.
struct BandedLower {
    std::vector<int> rowPtr{0}, colInd;
    std::vector<double> values;

    template <class Has>
    BandedLower(int n, const std::vector<std::pair<int, double>>& bands, Has has) {
        for (int r = 0; r < n; ++r) {
            for (const auto& [distance, value] : bands) {
                if (r < distance || !has(r, distance)) continue;
                colInd.push_back(r - distance);
                values.push_back(value);
            }
            colInd.push_back(r);
            values.push_back(2.0);
            rowPtr.push_back(static_cast<int>(colInd.size()));
        }
    }
};

// Sixteen chains side by side (row i reads row i - 16), and every row of the
// second half reads its row of the first half: every row of the first half is
// read by another thread, each at a level of its own, so a large team's
// pipeline would hold several shares per row. It is not built; the solve
// runs on one thread.
TEST(LevelSchedulePipeline, ManyShortStepsBuildNoPipeline) {
    const int n = 64 * 1024, team = 64;
    const BandedLower t(n, {{n / 2, 0.25}, {16, -0.5}}, [](int, int) { return true; });
    const std::vector<int>& rowPtr = t.rowPtr;
    const std::vector<int>& colInd = t.colInd;
    const std::vector<double>& values = t.values;
    const char descr[4] = {'T', 'L', 'N', 'C'};
    std::vector<double> x(n, 1.0), plain(n), y(n);
    Mkl::csrsv('N', n, 1.0, descr, values.data(), rowPtr.data(), colInd.data(), x.data(),
               plain.data());
    withThreads(team, [&] {
        const SparseKit::TriangularSchedule s =
            SparseKit::scheduleTriangle(n, descr, colInd.data(), rowPtr.data(), rowPtr.data() + 1);
        EXPECT_TRUE(SparseKit::levelsWorthOrder(s));
        EXPECT_EQ(s.team, 0);
        EXPECT_TRUE(s.shareStart.empty());
        Mkl::csrsv('N', n, 1.0, descr, values.data(), rowPtr.data(), colInd.data(), &s, x.data(),
                   y.data());
    });
    EXPECT_TRUE(sameBits(plain.data(), y.data(), n * sizeof(double)));
}

// Lines of a 2-D grid longer than a pipeline's blocks are cut into blocks of
// equal length, none of them a short tail: here every step of a thread takes
// the same piece of each of its lines, so all the shares are of one size.
TEST(LevelSchedulePipeline, LongLinesAreCutIntoEqualBlocks) {
    const int line = 200, lines = 100, n = line * lines, team = 4;
    // Each row reads the row before it in its line and the row a line back.
    const BandedLower t(n, {{line, -0.25}, {1, -0.5}},
                        [&](int r, int distance) { return distance != 1 || r % line > 0; });
    const std::vector<int>& rowPtr = t.rowPtr;
    const std::vector<int>& colInd = t.colInd;
    const std::vector<double>& values = t.values;
    const char descr[4] = {'T', 'L', 'N', 'C'};
    std::vector<double> x(n), plain(n), y(n);
    for (int i = 0; i < n; ++i) x[i] = 1.0 + (i % 7) * 0.125;
    Mkl::csrsv('N', n, 1.0, descr, values.data(), rowPtr.data(), colInd.data(), x.data(),
               plain.data());
    withThreads(team, [&] {
        const SparseKit::TriangularSchedule s =
            SparseKit::scheduleTriangle(n, descr, colInd.data(), rowPtr.data(), rowPtr.data() + 1);
        ASSERT_EQ(s.team, team);
        std::set<int> sizes;
        for (int l = 0; l < s.steps(); ++l) {
            const int* start = s.shareStart.data() + static_cast<size_t>(l) * (team + 1);
            for (int t = 0; t < team; ++t)
                if (start[t + 1] > start[t]) sizes.insert(start[t + 1] - start[t]);
        }
        EXPECT_EQ(sizes.size(), 1u)
            << "smallest " << *sizes.begin() << ", largest " << *sizes.rbegin();
        Mkl::csrsv('N', n, 1.0, descr, values.data(), rowPtr.data(), colInd.data(), &s, x.data(),
                   y.data());
    });
    EXPECT_TRUE(sameBits(plain.data(), y.data(), n * sizeof(double)));
}

TYPED_TEST(LevelSchedule, AScheduleOfAnotherTriangleOrSizeIsNotUsed) {
    using T = TypeParam;
    Grid<T> g(20, 0, true);
    const char lowerDescr[4] = {'T', 'L', 'N', 'C'};
    const char upperDescr[4] = {'T', 'U', 'N', 'C'};
    const SparseKit::TriangularSchedule upperSchedule = SparseKit::scheduleTriangle(
        g.n, upperDescr, g.colInd.data(), g.rowPtr.data(), g.rowPtr.data() + 1);
    std::vector<T> x(g.n, T(1)), plain(g.n), y(g.n);
    Mkl::csrsv('N', g.n, T(1), lowerDescr, g.values.data(), g.rowPtr.data(), g.colInd.data(),
               x.data(), plain.data());
    Mkl::csrsv('N', g.n, T(1), lowerDescr, g.values.data(), g.rowPtr.data(), g.colInd.data(),
               &upperSchedule, x.data(), y.data());
    EXPECT_TRUE(sameBits(plain.data(), y.data(), g.n * sizeof(T)));
    // A leading block of the rows: the schedule of all rows does not fit.
    const int rows = g.n / 2;
    const SparseKit::TriangularSchedule lowerSchedule = SparseKit::scheduleTriangle(
        g.n, lowerDescr, g.colInd.data(), g.rowPtr.data(), g.rowPtr.data() + 1);
    Mkl::csrsv('N', rows, T(1), lowerDescr, g.values.data(), g.rowPtr.data(), g.colInd.data(),
               x.data(), plain.data());
    Mkl::csrsv('N', rows, T(1), lowerDescr, g.values.data(), g.rowPtr.data(), g.colInd.data(),
               &lowerSchedule, x.data(), y.data());
    EXPECT_TRUE(sameBits(plain.data(), y.data(), rows * sizeof(T)));
}

TYPED_TEST(LevelSchedule, Ilu0ViewsCarryTheirScheduleAndSolveAsThePlainKernel) {
    using T = TypeParam;
    // 42^3: past the size from which the threaded solve fetches rows ahead
    // and keeps the row it solved last in a register.
    for (int m : {34, 42}) {
        Grid<T> g(m, 0, true);
        HostCsrMatrixRef<T> a(g.n, g.n, static_cast<int>(g.values.size()), g.values.data(),
                              g.rowPtr.data(), g.colInd.data(), IndexBase::zero);
        EXPECT_EQ(a.triangularSchedule(), nullptr);
        auto factors =
            std::static_pointer_cast<Iterative::HostCsrMatrix<T>>(a.ilu0Preconditioner());
        std::vector<T> x(g.n), w(g.n), out(g.n), wPlain(g.n), outPlain(g.n);
        std::mt19937 rng(9);
        for (auto& v : x) v = randomValue<T>(rng);
        for (Operation op : {Operation::nonTranspose, Operation::transpose}) {
            const char letter = op == Operation::nonTranspose ? 'N' : 'T';
            for (FillMode fill : {FillMode::lower, FillMode::upper}) {
                const DiagonalType diag =
                    fill == FillMode::lower ? DiagonalType::unit : DiagonalType::nonUnit;
                auto view = std::static_pointer_cast<Iterative::HostCsrMatrix<T>>(
                    factors->view(fill, diag));
                ASSERT_NE(view->triangularSchedule(), nullptr);
                EXPECT_EQ(view->triangularSchedule()->lower, fill == FillMode::lower);
                // Levels of these grids are wide enough for a threaded solve.
                EXPECT_NE(view->orderedTriangle(), nullptr);
                Mkl::csrsv(letter, g.n, T(1), view->matdescra(), factors->values(),
                           factors->rowPtr(), factors->colInd(), x.data(), outPlain.data());
                // The team of the set-up, and a smaller one, which solves in
                // order through the copy laid out for the team.
                for (int threads : {omp_get_max_threads(), 3}) {
                    std::fill(out.begin(), out.end(), T(0));
                    withThreads(threads, [&] {
                        HostVectorRef<T> in(g.n, x.data(), 1), result(g.n, out.data(), 1);
                        view->triangularSolve(fill, op, diag, in, result);
                    });
                    EXPECT_TRUE(sameBits(out.data(), outPlain.data(), g.n * sizeof(T)))
                        << "m " << m << " op " << letter
                        << (fill == FillMode::lower ? " lower" : " upper") << " threads "
                        << threads;
                }
            }
        }
    }
}

TYPED_TEST(LevelSchedule, JacobiOperatorProductEqualsTheCsrProduct) {
    using T = TypeParam;
    Grid<T> g(30, 1, false);
    HostCsrMatrixRef<T> a(g.n, g.n, static_cast<int>(g.values.size()), g.values.data(),
                          g.rowPtr.data(), g.colInd.data(), IndexBase::one);
    auto j = std::static_pointer_cast<Iterative::HostCsrMatrix<T>>(a.jacobiPreconditioner());
    std::mt19937 rng(2);
    std::vector<T> x(g.n), y0(g.n);
    for (auto& v : x) v = randomValue<T>(rng);
    for (auto& v : y0) v = randomValue<T>(rng);
    x[3] = -T(0);  // 0 + d (-0) is +0, as in a row sum
    for (Operation op : {Operation::nonTranspose, Operation::conjugateTranspose}) {
        for (T beta : {T(0), fromParts<T>(0.5, 0.25)}) {
            const T alpha = fromParts<T>(2.0, -1.0);
            std::vector<T> y = y0, expected = y0;
            HostVectorRef<T> in(g.n, x.data(), 1), out(g.n, y.data(), 1);
            j->multiply(op, alpha, in, beta, out);
            Mkl::csrmv(op == Operation::nonTranspose ? 'N' : 'C', g.n, g.n, alpha, j->matdescra(),
                       j->values(), j->rowPtr(), j->colInd(), x.data(), beta, expected.data());
            EXPECT_TRUE(sameBits(y.data(), expected.data(), g.n * sizeof(T)));
        }
    }
}

TYPED_TEST(LevelSchedule, OnePassAypxEqualsScaleThenAxpy) {
    using T = TypeParam;
    const int n = 100000;  // threaded
    std::mt19937 rng(4);
    const T alpha = fromParts<T>(-0.75, 0.5);
    for (int inc : {1, 2}) {
        std::vector<T> x(n * inc), y(n * inc);
        for (auto& v : x) v = randomValue<T>(rng);
        for (auto& v : y) v = randomValue<T>(rng);
        std::vector<T> expected = y;
        HostVectorRef<T> vx(n, x.data(), inc), vy(n, y.data(), inc), ve(n, expected.data(), inc);
        ve.scale(alpha);
        ve.axpy(T(1), vx);
        vy.aypx(alpha, vx);
        EXPECT_TRUE(sameBits(y.data(), expected.data(), y.size() * sizeof(T))) << "inc " << inc;
    }
}

}  // namespace
