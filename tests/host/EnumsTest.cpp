// Enumeration translations and the matrix descriptor.
#include "HostTestUtil.h"
#include "model/Enums.h"

namespace {

using namespace Iterative;
using hosttest::expectLibraryError;

TEST(Enums, MathKitAndCusparseCodes) {
    EXPECT_EQ(toMkl(FillMode(FillMode::upper)), 'U');
    EXPECT_EQ(toCusparse(FillMode(FillMode::upper)), 1);
    EXPECT_EQ(toMkl(FillMode(FillMode::lower)), 'L');
    EXPECT_EQ(toCusparse(FillMode(FillMode::lower)), 0);
    EXPECT_EQ(fromCusparse<FillMode>(0), FillMode(FillMode::lower));
    EXPECT_EQ(fromCusparse<FillMode>(1), FillMode(FillMode::upper));

    const char types[] = {'G', 'S', 'H', 'T', 'A', 'D'};
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(toMkl(MatrixType::fromInt(v)), types[v]);
        EXPECT_EQ(fromMkl<MatrixType>(types[v]).value(), v);
        EXPECT_EQ(fromMkl<MatrixType>(char(types[v] - 'A' + 'a')).value(), v);
    }
    const char ops[] = {'N', 'T', 'C'};
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(toMkl(Operation::fromInt(v)), ops[v]);
        EXPECT_EQ(fromMkl<Operation>(ops[v]).value(), v);
        EXPECT_EQ(toCusparse(Operation::fromInt(v)), v);
        EXPECT_EQ(fromCusparse<Operation>(v).value(), v);
    }
    EXPECT_EQ(toMkl(DiagonalType(DiagonalType::unit)), 'U');
    EXPECT_EQ(toMkl(DiagonalType(DiagonalType::nonUnit)), 'N');
    EXPECT_EQ(fromMkl<DiagonalType>('u'), DiagonalType(DiagonalType::unit));
    EXPECT_EQ(toCusparse(DiagonalType(DiagonalType::unit)), 1);
    EXPECT_EQ(toCusparse(IndexBase(IndexBase::one)), 1);
    EXPECT_EQ(fromCusparse<IndexBase>(0), IndexBase(IndexBase::zero));
}

// cuSPARSE refuses the conjugate transpose of real values: they get the transpose.
TEST(Enums, CusparseOperationOfRealValuesHasNoConjugateTranspose) {
    const struct {
        int op;
        int real;
        int complex;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(toCusparse(Operation::fromInt(c.op), false), c.real) << c.op;
        EXPECT_EQ(toCusparse(Operation::fromInt(c.op), true), c.complex) << c.op;
    }
    expectLibraryError([] { toCusparse(Operation::fromInt(3), false); }, plixSparseInternalError,
                       "");
}

TEST(Enums, IndexBaseFromCharactersAndIntegers) {
    for (char c : {'0', 'C', 'c', 'Z', 'z'})
        EXPECT_EQ(fromMkl<IndexBase>(c), IndexBase(IndexBase::zero)) << c;
    for (char c : {'1', 'F', 'f', 'O', 'o'})
        EXPECT_EQ(fromMkl<IndexBase>(c), IndexBase(IndexBase::one)) << c;
    EXPECT_EQ(IndexBase(2), IndexBase(IndexBase::zero));
    EXPECT_EQ(IndexBase(-1), IndexBase(IndexBase::zero));
    EXPECT_EQ(IndexBase(1), IndexBase(IndexBase::one));
}

TEST(Enums, ValuesOutsideTheTablesAreInternalErrors) {
    const std::vector<std::function<void()>> calls = {
        [] { fromMkl<IndexBase>('X'); },      [] { toMkl(MatrixType::fromInt(6)); },
        [] { toMkl(FillMode::fromInt(2)); },  [] { toMkl(Operation::fromInt(-1)); },
        [] { toMkl(IndexBase::fromInt(2)); }, [] { toCusparse(DiagonalType::fromInt(2)); },
        [] { fromCusparse<Operation>(3); },   [] { fromMkl<FillMode>('x'); },
    };
    for (const auto& call : calls) expectLibraryError(call, plixSparseInternalError, "");
}

TEST(Enums, MatdescraIsGeneralLowerNonUnitWithTheBase) {
    char d[4];
    makeMatdescra(d, IndexBase(IndexBase::one));
    EXPECT_EQ(std::string(d, 4), "GLNF");
    makeMatdescra(d, IndexBase(IndexBase::zero));
    EXPECT_EQ(std::string(d, 4), "GLNC");
}

}  // namespace
