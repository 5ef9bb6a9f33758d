// Matrix interface defaults, the matrix-free operator and host CSR matrices.
#include <stdexcept>

#include "HostTestUtil.h"
#include "host/HostCsrMatrix.h"
#include "host/HostVector.h"

namespace {

using namespace hosttest;
using namespace Iterative;

template <class T>
struct BareMatrix : Matrix<T> {
    int rows() const override { return 1; }
    int cols() const override { return 1; }
    Location location() const override { return Location::host; }
    std::string name() const override { return "bare"; }
};

// Calls each optional operation of m and checks the not-implemented text.
template <class T>
void expectOptionalOperationsFail(const Matrix<T>& m, bool multiplyToo, bool solveToo) {
    HostVectorAlloc<T> x(1, 1), y(1, 1);
    const plixSparseAinvOptions ainv{0, 0.0};
    const plixSparseFainvOptions fainv{0, 0.0};
    const int block = 2;
    struct Case {
        std::function<void()> call;
        const char* text;
        bool check;
    };
    const Case cases[] = {
        {[&] { m.multiply(Operation::nonTranspose, T(1), x, T(0), y); }, "matrix vector multiply",
         multiplyToo},
        {[&] {
             m.triangularSolve(FillMode::lower, Operation::nonTranspose, DiagonalType::unit, x, y);
         },
         "triangular matrix solver", solveToo},
        {[&] { m.jacobiPreconditioner(); }, "jacobi preconditioner", true},
        {[&] { m.blockJacobiPreconditioner(block); }, "block jacobi preconditioner", true},
        {[&] { m.ilu0Preconditioner(); }, "ilu0 preconditioner", true},
        {[&] { m.ainvPreconditioner(ainv); }, "ainv preconditioner", true},
        {[&] { m.factorizedAinvPreconditioner(fainv); }, "factorized ainv preconditioner", true},
        {[&] { m.view(FillMode::lower, DiagonalType::unit); }, "matrix view", true},
        {[&] { m.transpose(true); }, "transpose", true},
        {[&] { m.formatCheck(); }, "format check", true},
    };
    for (const Case& c : cases)
        if (c.check) expectLibraryError(c.call, plixSparseFeatureNotImplemented, c.text);
}

TEST(MatrixInterface, OptionalOperationsAreNotImplementedWithTheirTexts) {
    expectOptionalOperationsFail(BareMatrix<double>(), true, true);
    expectOptionalOperationsFail(BareMatrix<plix::Complex<float>>(), true, true);
}

struct CallbackLog {
    int calls = 0;
    char op = 0;
};

template <class T>
void recordingCallback(char op, const T* in, T* out, void* userData) {
    auto* log = static_cast<CallbackLog*>(userData);
    ++log->calls;
    log->op = op;
    out[0] = in[0] * T(2);
}

TEST(MatrixFree, PassesTheOperationCharacterAndRequiresAlphaOneBetaZero) {
    using Z = plix::Complex<double>;
    CallbackLog log;
    MatrixFree<Z> a(Location::host, 1, 1, recordingCallback<Z>, &log);
    EXPECT_EQ(a.name(), "matrix free");
    std::vector<Z> xs = {Z(3, 1)}, ys = {Z(-9, -9)};
    HostVectorRef<Z> x(1, xs.data(), 1), y(1, ys.data(), 1);

    a.multiply(Operation::nonTranspose, Z(1), x, Z(0), y);
    EXPECT_EQ(log.op, 'N');
    EXPECT_EQ(ys[0], Z(6, 2));
    a.multiply(Operation::conjugateTranspose, Z(1), x, Z(-0.0, -0.0), y);  // -0 counts as 0
    EXPECT_EQ(log.op, 'C');
    EXPECT_EQ(log.calls, 2);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Z alpha, beta;
        const char* text;
    };
    const Case rejected[] = {
        {Z(2), Z(0), "matrix free requires alpha = 1"},
        {Z(1, 1e-30), Z(0), "matrix free requires alpha = 1"},
        {Z(nan), Z(0), "matrix free requires alpha = 1"},
        {Z(2), Z(1), "matrix free requires alpha = 1"},  // alpha is tested first
        {Z(1), Z(1), "matrix free requires beta = 0"},
        {Z(1), Z(0, nan), "matrix free requires beta = 0"},
    };
    ys[0] = Z(-9, -9);
    for (const Case& c : rejected)
        expectLibraryError([&] { a.multiply(Operation::nonTranspose, c.alpha, x, c.beta, y); },
                           plixSparseFeatureNotImplemented, c.text);
    EXPECT_EQ(log.calls, 2);
    EXPECT_EQ(ys[0], Z(-9, -9));
    expectOptionalOperationsFail(a, false, true);
}

// One-based 3 x 3:  [4 1 0; 2 5 0; 0 3 6] with the row-1 entries stored out of order.
struct OneBased3 {
    std::vector<int> rowPtr = {1, 3, 5, 7};
    std::vector<int> colInd = {2, 1, 1, 2, 3, 2};
    std::vector<double> values = {1, 4, 2, 5, 6, 3};
};

TEST(HostCsrMatrix, OneBasedDescriptorViewsAndKernels) {
    OneBased3 d;
    HostCsrMatrixRef<double> a(3, 3, 6, d.values.data(), d.rowPtr.data(), d.colInd.data(),
                               IndexBase(IndexBase::one));
    EXPECT_EQ(std::string(a.matdescra(), 4), "GLNF");
    EXPECT_EQ(a.indexBase(), IndexBase(IndexBase::one));
    EXPECT_EQ(a.name(), "host csr matrix");
    EXPECT_EQ(a.values(), d.values.data());

    std::vector<double> xs = {1, 2, 3}, ys(3, std::nan(""));
    HostVectorRef<double> x(3, xs.data(), 1), y(3, ys.data(), 1);
    a.multiply(Operation::nonTranspose, 1.0, x, 0.0, y);
    EXPECT_EQ(ys, (std::vector<double>{6, 12, 24}));
    a.multiply(Operation::transpose, 1.0, x, 0.0, y);
    EXPECT_EQ(ys, (std::vector<double>{8, 20, 18}));

    auto lowerUnit = a.view(FillMode::lower, DiagonalType::unit);
    auto* lv = dynamic_cast<HostCsrMatrix<double>*>(lowerUnit.get());
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(std::string(lv->matdescra(), 4), "TLUF");
    EXPECT_EQ(lv->values(), a.values());  // shares the arrays
    // [1 0 0; 2 1 0; 0 3 1] y = (1, 4, 9)  ->  y = (1, 2, 3); the arguments
    // fill and diag are not consulted.
    std::vector<double> bs = {1, 4, 9};
    HostVectorRef<double> b(3, bs.data(), 1);
    lowerUnit->triangularSolve(FillMode::upper, Operation::nonTranspose, DiagonalType::nonUnit, b,
                               y);
    EXPECT_EQ(ys, (std::vector<double>{1, 2, 3}));

    auto upper = a.view(FillMode::upper, DiagonalType::nonUnit);
    EXPECT_EQ(std::string(dynamic_cast<HostCsrMatrix<double>*>(upper.get())->matdescra(), 4),
              "TUNF");
    // [4 1 0; 0 5 0; 0 0 6] y = (6, 10, 18)  ->  y = (1, 2, 3)
    bs = {6, 10, 18};
    upper->triangularSolve(FillMode::upper, Operation::nonTranspose, DiagonalType::nonUnit, b, y);
    EXPECT_EQ(ys, (std::vector<double>{1, 2, 3}));
    expectLibraryError([&] { a.formatCheck(); }, plixSparseFeatureNotImplemented, "format check");
}

TEST(HostCsrMatrix, TransposeEqualsTheTransposedProduct) {
    using Z = plix::Complex<double>;
    for (int base : {0, 1}) {
        // 3 x 3 with entries (0,1) = 1+2i, (2,0) = 3-1i, (1,1) = 2i.
        std::vector<int> rowPtr = {0, 1, 2, 3}, colInd = {1, 1, 0};
        for (auto& v : rowPtr) v += base;
        for (auto& v : colInd) v += base;
        std::vector<Z> values = {Z(1, 2), Z(0, 2), Z(3, -1)};
        HostCsrMatrixRef<Z> a(3, 3, 3, values.data(), rowPtr.data(), colInd.data(),
                              IndexBase(base));
        std::vector<Z> xs = {Z(1, 1), Z(2, -1), Z(-1, 3)}, viaT(3), viaOp(3);
        HostVectorRef<Z> x(3, xs.data(), 1), yT(3, viaT.data(), 1), yOp(3, viaOp.data(), 1);
        for (bool conj : {false, true}) {
            auto t = a.transpose(conj);
            t->multiply(Operation::nonTranspose, Z(1), x, Z(0), yT);
            a.multiply(conj ? Operation::conjugateTranspose : Operation::transpose, Z(1), x, Z(0),
                       yOp);
            EXPECT_EQ(viaT, viaOp) << "conj " << conj << " base " << base;
            auto* tc = dynamic_cast<HostCsrMatrix<Z>*>(t.get());
            EXPECT_EQ(tc->indexBase(), IndexBase(base));
            // The entry (0,1) = 1+2i of A appears at (1,0) of the result.
            EXPECT_EQ(tc->values()[tc->rowPtr()[1] - base], conj ? Z(1, -2) : Z(1, 2));
        }
    }
}

TEST(HostCsrMatrix, CopyToUsesTheTargetsSizes) {
    OneBased3 d;
    HostCsrMatrixRef<double> a(3, 3, 6, d.values.data(), d.rowPtr.data(), d.colInd.data(),
                               IndexBase(IndexBase::one));
    HostCsrMatrixAlloc<double> target(2, 3, 4, IndexBase(IndexBase::zero));
    target.matdescra()[0] = 'X';
    a.copyTo(target);
    EXPECT_EQ(std::vector<int>(target.rowPtr(), target.rowPtr() + 3), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(std::vector<int>(target.colInd(), target.colInd() + 4),
              (std::vector<int>{2, 1, 1, 2}));
    EXPECT_EQ(std::vector<double>(target.values(), target.values() + 4),
              (std::vector<double>{1, 4, 2, 5}));
    EXPECT_EQ(target.matdescra()[0], 'X');
}

template <class T>
class HostCsrStorage : public ::testing::Test {};
TYPED_TEST_SUITE(HostCsrStorage, ValueTypes);

TYPED_TEST(HostCsrStorage, OwnedArraysStartZeroAndBadSizesAreOutOfMemory) {
    using T = TypeParam;
    HostCsrMatrixAlloc<T> a(4, 4, 5, IndexBase(IndexBase::one));
    EXPECT_EQ(std::string(a.matdescra(), 4), "GLNF");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.values()[i], T(0));
        EXPECT_EQ(a.colInd()[i], 0);
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.rowPtr()[i], 0);
    HostCsrMatrixAlloc<T> empty(0, 0, 0, IndexBase(IndexBase::zero));
    EXPECT_EQ(empty.values(), nullptr);
    EXPECT_NE(empty.rowPtr(), nullptr);  // one offset
    EXPECT_THROW(HostCsrMatrixAlloc<T>(4, 4, -1, IndexBase(IndexBase::zero)), std::bad_alloc);
    EXPECT_THROW(HostCsrMatrixAlloc<T>(-2, 4, 1, IndexBase(IndexBase::zero)), std::bad_alloc);
}

TYPED_TEST(HostCsrStorage, SharedArraysAreSharedAndEmptyOnesCannotBeAddressed) {
    using T = TypeParam;
    auto rowPtr = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2});
    auto colInd = std::make_shared<std::vector<int>>(std::vector<int>{1, 0});
    HostCsrMatrixSharedRef<T> fresh(2, 2, 2, rowPtr, colInd, IndexBase(IndexBase::zero));
    EXPECT_EQ(fresh.rowPtr(), rowPtr->data());
    EXPECT_EQ(fresh.values()[0], T(0));
    EXPECT_EQ(fresh.values()[1], T(0));

    auto values = std::make_shared<std::vector<T>>(std::vector<T>{T(2), T(3)});
    HostCsrMatrixSharedRef<T> shared(2, 2, 2, values, rowPtr, colInd, IndexBase(IndexBase::zero));
    EXPECT_EQ(shared.values(), values->data());

    auto noEntries = std::make_shared<std::vector<int>>();
    HostCsrMatrixSharedRef<T> empty(2, 2, 0, std::make_shared<std::vector<int>>(3, 0), noEntries,
                                    IndexBase(IndexBase::zero));
    EXPECT_EQ(empty.nnz(), 0);
    const HostCsrMatrixSharedRef<T>& constEmpty = empty;
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { empty.values(); }, [&] { empty.colInd(); }, [&] { constEmpty.values(); },
             [&] { constEmpty.colInd(); }}) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "vector::_M_range_check");
        }
    }
}

}  // namespace
