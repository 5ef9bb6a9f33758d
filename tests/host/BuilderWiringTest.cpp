// The preconditioner operators a host CSR matrix builds.
#include "HostTestUtil.h"
#include "host/HostCsrMatrix.h"
#include "host/HostVector.h"

namespace {

using namespace hosttest;
using namespace Iterative;

// CSR arrays from a dense row-major table (zeros skipped), in the given base.
template <class T>
struct Csr {
    int n;
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;
    Csr(int size, const std::vector<double>& dense, int base) : n(size) {
        rowPtr.push_back(base);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                if (dense[i * n + j] != 0) {
                    colInd.push_back(j + base);
                    values.push_back(T(dense[i * n + j]));
                }
            rowPtr.push_back(base + static_cast<int>(colInd.size()));
        }
    }
    HostCsrMatrixRef<T> matrix() {
        return HostCsrMatrixRef<T>(n, n, static_cast<int>(values.size()), values.data(),
                                   rowPtr.data(), colInd.data(), IndexBase(rowPtr[0]));
    }
};

template <class T>
std::vector<T> apply(const Matrix<T>& m, Operation op, std::vector<T> in) {
    std::vector<T> out(in.size());
    HostVectorRef<T> x(static_cast<int>(in.size()), in.data(), 1),
        y(static_cast<int>(out.size()), out.data(), 1);
    m.multiply(op, T(1), x, T(0), y);
    return out;
}

template <class T>
class Builders : public ::testing::Test {};
TYPED_TEST_SUITE(Builders, ValueTypes);

TYPED_TEST(Builders, JacobiHasOneEntryPerRowAndOneWhereTheDiagonalIsUnusable) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        // Row 2 has no diagonal entry, row 3 an explicit zero there.
        Csr<T> a(4, {2, 1, 0, 0, 0, 4, 0, 1, 1, 0, 0, 3, 0, 0, 1, 0}, base);
        a.values.push_back(T(0));
        a.colInd.push_back(3 + base);
        a.rowPtr.back() += 1;
        auto m = a.matrix();
        auto j = m.jacobiPreconditioner();
        auto* jc = dynamic_cast<HostCsrMatrix<T>*>(j.get());
        ASSERT_NE(jc, nullptr);
        EXPECT_EQ(jc->nnz(), 4);
        EXPECT_EQ(jc->indexBase(), IndexBase(base));
        EXPECT_EQ(apply<T>(*j, Operation::nonTranspose, {T(1), T(1), T(1), T(1)}),
                  (std::vector<T>{T(0.5), T(0.25), T(1), T(1)}));
    }
}

TYPED_TEST(Builders, BlockJacobiInvertsTheDiagonalBlocks) {
    using T = TypeParam;
    // n = 5, block size 2: blocks {0,1}, {2,3}, {4}; entries outside the blocks are ignored.
    const std::vector<double> dense = {4, 1, 9, 0, 0, 2, 3, 0, 0, 7, 0, 0, 5,
                                       2, 0, 8, 0, 1, 1, 0, 0, 6, 0, 0, 2};
    for (int base : {0, 1}) {
        Csr<T> a(5, dense, base);
        auto m = a.matrix();
        const int blockSize = 2;
        auto j = m.blockJacobiPreconditioner(blockSize);
        auto* jc = dynamic_cast<HostCsrMatrix<T>*>(j.get());
        ASSERT_NE(jc, nullptr);
        EXPECT_EQ(jc->nnz(), 9);
        std::vector<int> offsets(jc->rowPtr(), jc->rowPtr() + 6);
        for (auto& o : offsets) o -= base;
        EXPECT_EQ(offsets, (std::vector<int>{0, 2, 4, 6, 8, 9}));
        EXPECT_EQ(jc->colInd()[8], 4 + base);
        // J (B x) = x for the block-diagonal part B of A.
        const std::vector<T> x = {T(1), T(-2), T(3), T(0.5), T(4)};
        const std::vector<T> bx = {T(4 * 1 + 1 * -2), T(2 * 1 + 3 * -2), T(5 * 3 + 2 * 0.5),
                                   T(1 * 3 + 1 * 0.5), T(2 * 4)};
        const auto back = apply<T>(*j, Operation::nonTranspose, bx);
        for (int i = 0; i < 5; ++i)
            expectNear(back[i], widen(x[i]), tolerance<T>(), "block jacobi");
    }
    Csr<T> a(5, dense, 0);
    EXPECT_THROW(a.matrix().blockJacobiPreconditioner(0), PlixSparseException);
}

TYPED_TEST(Builders, Ilu0OfATridiagonalMatrixIsItsExactLuAndLeavesTheSourceAlone) {
    using T = TypeParam;
    const std::vector<double> dense = {4, 1, 0, 0, 1, 4, 1, 0, 0, 1, 4, 1, 0, 0, 1, 4};
    for (int base : {0, 1}) {
        Csr<T> a(4, dense, base);
        const std::vector<T> original = a.values;
        auto m = a.matrix();
        auto f = m.ilu0Preconditioner();
        EXPECT_EQ(a.values, original);
        auto lower = f->view(FillMode::lower, DiagonalType::unit);
        auto upper = f->view(FillMode::upper, DiagonalType::nonUnit);
        // Solve L U x = A x_true for x_true.
        std::vector<T> xTrue = {T(1), T(-1), T(2), T(0.5)};
        std::vector<T> b = apply<T>(m, Operation::nonTranspose, xTrue), w(4), x(4);
        HostVectorRef<T> bv(4, b.data(), 1), wv(4, w.data(), 1), xv(4, x.data(), 1);
        lower->triangularSolve(FillMode::lower, Operation::nonTranspose, DiagonalType::unit, bv,
                               wv);
        upper->triangularSolve(FillMode::upper, Operation::nonTranspose, DiagonalType::nonUnit, wv,
                               xv);
        for (int i = 0; i < 4; ++i) expectNear(x[i], widen(xTrue[i]), tolerance<T>(), "ilu0");
    }
}

TYPED_TEST(Builders, ApproximateInversesUseThePowerPatternAndDropSmallEntries) {
    using T = TypeParam;
    const int n = 6;
    std::vector<double> dense(n * n, 0);
    for (int i = 0; i < n; ++i) {
        dense[i * n + i] = 4;
        if (i > 0) dense[i * n + i - 1] = -1;
        if (i + 1 < n) dense[i * n + i + 1] = -1;
    }
    Csr<T> a(n, dense, 0);
    auto m = a.matrix();
    struct Case {
        int pattern;
        double drop;
        int ainvNnz;
        int fainvNnz;
    };
    const Case cases[] = {
        {0, 0.0, 3 * n - 2, 2 * n - 1},  // pattern of A
        {7, 0.0, 3 * n - 2, 2 * n - 1},  // unknown value: pattern of A
        {-1, 0.0, 3 * n - 2, 2 * n - 1},
        {1, 0.0, 5 * n - 6, 3 * n - 3},  // A^2: pentadiagonal
        {1, 1e30, n, n},                 // only the diagonal survives
    };
    for (const Case& c : cases) {
        const plixSparseAinvOptions ainv{c.pattern, c.drop};
        const plixSparseFainvOptions fainv{c.pattern, c.drop};
        auto mi = m.ainvPreconditioner(ainv);
        auto g = m.factorizedAinvPreconditioner(fainv);
        EXPECT_EQ(dynamic_cast<CsrMatrix<T>*>(mi.get())->nnz(), c.ainvNnz) << c.pattern;
        EXPECT_EQ(dynamic_cast<CsrMatrix<T>*>(g.get())->nnz(), c.fainvNnz) << c.pattern;
    }
    // With the pattern of A^4 (band 4 on a 6 x 6 band-1 matrix) M is close to A^-1:
    // M A x stays near x.
    const plixSparseAinvOptions wide{3, 0.0};
    auto mi = m.ainvPreconditioner(wide);
    const std::vector<T> x = {T(1), T(2), T(-1), T(0.5), T(3), T(-2)};
    const auto back =
        apply<T>(*mi, Operation::nonTranspose, apply<T>(m, Operation::nonTranspose, x));
    for (int i = 0; i < n; ++i) expectNear(back[i], widen(x[i]), 1e-2, "ainv");
}

TEST(Builders, ApproximateInversesRefuseOneBasedMatrices) {
    Csr<double> a(2, {2, 1, 1, 2}, 1);
    auto m = a.matrix();
    const plixSparseAinvOptions ainv{0, 0.0};
    const plixSparseFainvOptions fainv{0, 0.0};
    expectLibraryError([&] { m.ainvPreconditioner(ainv); }, plixSparseFeatureNotImplemented,
                       "spai preconditioning");
    expectLibraryError([&] { m.factorizedAinvPreconditioner(fainv); },
                       plixSparseFeatureNotImplemented, "factorized spai preconditioning");
}

}  // namespace
