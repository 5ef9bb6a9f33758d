// Host dense matrices.
#include "HostTestUtil.h"
#include "host/HostDenseMatrix.h"
#include "host/HostVector.h"

namespace {

using namespace hosttest;
using namespace Iterative;

template <class T>
class DenseMatrices : public ::testing::Test {};
TYPED_TEST_SUITE(DenseMatrices, ValueTypes);

TYPED_TEST(DenseMatrices, LayoutIsColumnMajorInEitherBase) {
    using T = TypeParam;
    HostDenseMatrixAlloc<T> zero(3, 2, IndexBase(IndexBase::zero));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(zero.data()[i], T(0));
    EXPECT_EQ(zero.element(2, 1), zero.data() + 2 + 1 * 3);
    EXPECT_EQ(zero.leadingDimension(), 3);
    HostDenseMatrixAlloc<T> one(3, 2, IndexBase(IndexBase::one));
    EXPECT_EQ(one.element(1, 1), one.data());
    EXPECT_EQ(one.element(3, 2), one.data() + 5);
    EXPECT_EQ(one.name(), "host dense matrix");
    EXPECT_THROW(HostDenseMatrixAlloc<T>(-1, 2, IndexBase(IndexBase::zero)), std::bad_alloc);
    EXPECT_THROW(HostDenseMatrixAlloc<T>(1 << 16, 1 << 16, IndexBase(IndexBase::zero)),
                 std::bad_alloc);
}

TYPED_TEST(DenseMatrices, ProductsAndLeadingBlockSolvesMatchAReference) {
    using T = TypeParam;
    const int rows = 5, cols = 4;
    HostDenseMatrixAlloc<T> a(rows, cols, IndexBase(IndexBase::zero));
    std::mt19937 rng(2);
    Dense ref(rows, cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i) {
            T v = randomValue<T>(rng);
            if (i == j) v += T(3);
            *a.element(i, j) = v;
            ref.at(i, j) = widen(v);
        }
    for (char op : {'N', 'T', 'C'}) {
        const Operation operation = fromMkl<Operation>(op);
        const int inLen = op == 'N' ? cols : rows, outLen = op == 'N' ? rows : cols;
        std::vector<T> xs(inLen), ys(outLen);
        for (auto& v : xs) v = randomValue<T>(rng);
        for (auto& v : ys) v = randomValue<T>(rng);
        std::vector<Wide> wx(inLen), wy(outLen);
        for (int i = 0; i < inLen; ++i) wx[i] = widen(xs[i]);
        for (int i = 0; i < outLen; ++i) wy[i] = widen(ys[i]);
        const T alpha = fromParts<T>(1.5, 0.5), beta = fromParts<T>(-0.5, 1);
        const auto expected = denseProduct(op, ref, widen(alpha), wx, widen(beta), wy);
        HostVectorRef<T> x(inLen, xs.data(), 1), y(outLen, ys.data(), 1);
        a.multiply(operation, alpha, x, beta, y);
        for (int i = 0; i < outLen; ++i)
            expectNear(ys[i], expected[i], tolerance<T>(), std::string("gemv ") + op);

        // Leading 3 x 3 triangle, columns 5 apart.
        for (char fill : {'U', 'L'}) {
            for (char diag : {'N', 'U'}) {
                const int n = 3;
                Dense tri(n, n);
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j)
                        if (i == j) tri.at(i, j) = diag == 'U' ? Wide(1) : ref.at(i, j);
                        else if (fill == 'U' ? j > i : j < i) tri.at(i, j) = ref.at(i, j);
                std::vector<T> bs(n), out(n, nanValue<T>());
                std::vector<Wide> wb(n);
                for (int i = 0; i < n; ++i) wb[i] = widen(bs[i] = randomValue<T>(rng));
                const auto solved = denseSolve(op, tri, 1, wb);
                HostVectorRef<T> b(n, bs.data(), 1), yv(n, out.data(), 1);
                a.triangularSolve(fromMkl<FillMode>(fill), operation, fromMkl<DiagonalType>(diag),
                                  b, yv);
                for (int i = 0; i < n; ++i)
                    expectNear(out[i], solved[i], tolerance<T>(),
                               std::string("trsv ") + fill + diag + op);
            }
        }
    }
}

TEST(DenseMatrices, OtherOperationsKeepTheInterfaceDefaults) {
    HostDenseMatrixAlloc<double> a(2, 2, IndexBase(IndexBase::zero));
    expectLibraryError([&] { a.transpose(false); }, plixSparseFeatureNotImplemented, "transpose");
    expectLibraryError([&] { a.jacobiPreconditioner(); }, plixSparseFeatureNotImplemented,
                       "jacobi preconditioner");
}

TEST(DenseMatrices, EmptyProductsScaleTheOutput) {
    HostDenseMatrixAlloc<double> a(0, 3, IndexBase(IndexBase::zero));
    std::vector<double> xs(0), ys = {1, 2, 3};
    HostVectorRef<double> x(0, xs.data(), 1), y(3, ys.data(), 1);
    a.multiply(Operation::transpose, 1.0, x, 2.0, y);
    EXPECT_EQ(ys, (std::vector<double>{2, 4, 6}));
    a.multiply(Operation::transpose, 1.0, x, 0.0, y);
    EXPECT_EQ(ys, (std::vector<double>{0, 0, 0}));
}

}  // namespace
