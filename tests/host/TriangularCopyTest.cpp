// Triangular views whose levels are narrow (banded rows that read the rows just
// before them, or too few rows for a pipeline) solve through their ordered
// copy: the plain solve's bits on one thread and on the team, and T y = x.
#include <omp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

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
using Iterative::HostCsrMatrix;
using Iterative::HostCsrMatrixRef;
using Iterative::HostVectorRef;
using Iterative::IndexBase;
using Iterative::Operation;
using plixtest::withThreads;

// Checks that a triangular view of a banded matrix solves with the same bits as the plain
// Mkl::csrsv solve. BandCase describes a matrix and Band builds its CSR arrays; the typed test
// then takes each case in both index bases and both triangles. For each combination it builds the
// view on the full team, looks for a schedule and an ordered triangle, and checks the plain
// solution by its residual. Only then does it compare the view's solution with the plain one, for
// several thread counts.
struct BandCase {
    const char* what;
    int n;
    std::vector<int> offsets;  // row i reads rows i - d and i + d
    bool sorted;
};

// Row i holds its diagonal (split in two entries every 5th row) and the rows
// at the given distances on both sides, small enough that neither triangle's
// solve grows.
template <class T>
struct Band {
    int n;
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;

    Band(const BandCase& c, int base) : n(c.n) {
        // The fixed seed makes the base 0 and base 1 matrices of a case equal in values and entry
        // order; only the indices shift.
        std::mt19937 rng(17);
        // A row has at most 2 * offsets.size() neighbours. With three offsets the factor is 0.4 /
        // 6, about 0.067, so the factors of one row add up to at most 0.4 against a diagonal of 2
        // or more. Without offsets the quotient goes unused, as the neighbour loop is empty.
        const Real<T> scale = Real<T>(0.4) / static_cast<Real<T>>(2 * c.offsets.size());
        rowPtr.push_back(base);
        for (int i = 0; i < n; ++i) {
            std::vector<std::pair<int, T>> row;
            const T d = fromParts<T>(2.0 + i % 3, i % 2 ? 0.5 : -0.5);
            // The two parts add up to d: a real diagonal of 2 is stored as 0.5 and 1.5, so a solve
            // that took just one of them would fail.
            if (i % 5 == 0) {
                row.push_back({i, d * T(Real<T>(0.25))});
                row.push_back({i, d * T(Real<T>(0.75))});
            } else {
                row.push_back({i, d});
            }
            // Neighbours outside the matrix are skipped: with offsets 1, 2 and 5, row 0 keeps
            // columns 1, 2 and 5.
            for (int off : c.offsets)
                for (int j : {i - off, i + off})
                    if (j >= 0 && j < n) row.push_back({j, T(scale) * randomValue<T>(rng)});
            // The stable sort keeps the two parts of a split diagonal in the order they were
            // pushed; the shuffle can also pull them apart.
            if (c.sorted)
                std::stable_sort(row.begin(), row.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
            else std::shuffle(row.begin(), row.end(), rng);
            for (auto& [j, v] : row) {
                colInd.push_back(j + base);
                values.push_back(v);
            }
            rowPtr.push_back(base + static_cast<int>(colInd.size()));
        }
    }
};

// The one-row matrix still has two entries, since row 0 is one of the rows with a split diagonal.
const BandCase kCases[] = {
    {"one row", 1, {}, true},
    {"fewer rows than a copy pays for", 40, {1}, true},
    {"tridiagonal, unsorted", 3000, {1}, false},
    {"each row reads the row before", 3000, {1, 2, 5}, true},
    {"each row reads the row before, unsorted", 3000, {1, 2, 5}, false},
    {"several chunks", 20000, {1, 150}, true},
};

template <class T>
class TriangularCopy : public ::testing::Test {};
TYPED_TEST_SUITE(TriangularCopy, ValueTypes);

TYPED_TEST(TriangularCopy, NarrowLevelsSolveThroughTheCopyAsThePlainSolve) {
    using T = TypeParam;
    for (const BandCase& c : kCases) {
        for (int base : {0, 1}) {
            Band<T> a(c, base);
            const IndexBase indexBase = base ? IndexBase::one : IndexBase::zero;
            HostCsrMatrixRef<T> matrix(a.n, a.n, static_cast<int>(a.values.size()), a.values.data(),
                                       a.rowPtr.data(), a.colInd.data(), indexBase);
            std::mt19937 rng(23);
            std::vector<T> x(a.n);
            for (auto& v : x) v = randomValue<T>(rng);
            for (FillMode fill : {FillMode::lower, FillMode::upper}) {
                const bool lower = fill == FillMode::lower;
                // Lower goes with a unit diagonal and upper with the stored one, so both
                // treatments of the diagonal are covered without another loop.
                const DiagonalType diag = lower ? DiagonalType::unit : DiagonalType::nonUnit;
                const std::string what = std::string(c.what) + (lower ? ", lower" : ", upper") +
                                         ", base " + std::to_string(base);
                // Built on the team, as a solver's set-up builds it.
                std::shared_ptr<HostCsrMatrix<T>> view;
                withThreads(plixtest::allThreads(), [&] {
                    view = std::static_pointer_cast<HostCsrMatrix<T>>(matrix.view(fill, diag));
                });
                // A missing schedule ends the test for this value type, while a missing ordered
                // triangle is recorded and the solves still run.
                ASSERT_NE(view->triangularSchedule(), nullptr) << what;
                EXPECT_NE(view->orderedTriangle(), nullptr) << what;
                std::vector<T> plain(a.n);
                Mkl::csrsv('N', a.n, T(1), view->matdescra(), a.values.data(), a.rowPtr.data(),
                           a.colInd.data(), x.data(), plain.data());
                // Equal bits would prove little if both solves were wrong, so the reference is
                // first held against T y = x. The flag lower is passed twice, as the triangle and
                // as the unit diagonal, because the two go together here.
                EXPECT_LE(triangleResidual(a.n, a.rowPtr, a.colInd, a.values, lower, lower, base,
                                           T(1), x, plain),
                          tolerance<T>())
                    << what;
                for (int threads : {1, 3, plixtest::allThreads()}) {
                    std::vector<T> y(a.n, T(0));
                    withThreads(threads, [&] {
                        HostVectorRef<T> in(a.n, x.data(), 1), out(a.n, y.data(), 1);
                        view->triangularSolve(fill, Operation::nonTranspose, diag, in, out);
                    });
                    // The byte comparison is stricter than ==: it tells 0.0 from -0.0.
                    EXPECT_EQ(std::memcmp(y.data(), plain.data(), a.n * sizeof(T)), 0)
                        << what << ", " << threads << " threads";
                }
            }
        }
    }
}

}  // namespace
