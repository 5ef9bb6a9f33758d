#pragma once
// Small storage and operation descriptors with their math-kit and cuSPARSE codes.

namespace Iterative {

#define PLIX_ENUM_CLASS(Name, ...)                                   \
    class Name {                                                     \
    public:                                                          \
        enum Value { __VA_ARGS__ };                                  \
        Name(Value v) : value_(v) {}                                 \
        int value() const { return value_; }                         \
        bool operator==(Name o) const { return value_ == o.value_; } \
        bool operator!=(Name o) const { return value_ != o.value_; } \
        static Name fromInt(int v) {                                 \
            Name n(Value(0));                                        \
            n.value_ = v;                                            \
            return n;                                                \
        }                                                            \
                                                                     \
    private:                                                         \
        int value_;                                                  \
    };

PLIX_ENUM_CLASS(MatrixType, general = 0, symmetric = 1, hermitian = 2, triangular = 3,
                antisymmetric = 4, diagonal = 5)
PLIX_ENUM_CLASS(FillMode, upper = 0, lower = 1)
PLIX_ENUM_CLASS(DiagonalType, nonUnit = 0, unit = 1)
PLIX_ENUM_CLASS(Operation, nonTranspose = 0, transpose = 1, conjugateTranspose = 2)
PLIX_ENUM_CLASS(Location, host = 0, cuda = 1)
#undef PLIX_ENUM_CLASS

class IndexBase {
public:
    enum Value { zero = 0, one = 1 };
    IndexBase(Value v) : value_(v) {}
    // From a caller's integer base: 1 gives one, anything else zero.
    explicit IndexBase(int base) : value_(base == 1 ? 1 : 0) {}
    int value() const { return value_; }
    bool operator==(IndexBase o) const { return value_ == o.value_; }
    bool operator!=(IndexBase o) const { return value_ != o.value_; }
    static IndexBase fromInt(int v) {
        IndexBase b(zero);
        b.value_ = v;
        return b;
    }

private:
    int value_;
};

// Math-kit characters; a value outside the table throws the internal error.
char toMkl(MatrixType e);
char toMkl(FillMode e);
char toMkl(DiagonalType e);
char toMkl(Operation e);
char toMkl(IndexBase e);

template <class E>
E fromMkl(char c);
template <>
MatrixType fromMkl<MatrixType>(char c);
template <>
FillMode fromMkl<FillMode>(char c);
template <>
DiagonalType fromMkl<DiagonalType>(char c);
template <>
Operation fromMkl<Operation>(char c);
template <>
IndexBase fromMkl<IndexBase>(char c);

// cuSPARSE enumeration values.
int toCusparse(FillMode e);
int toCusparse(DiagonalType e);
int toCusparse(Operation e);
// The operation as cuSPARSE takes it for values of the given kind: on real
// values the conjugate transpose is the transpose, and cuSPARSE refuses it.
int toCusparse(Operation e, bool complexValues);
int toCusparse(IndexBase e);

template <class E>
E fromCusparse(int v);
template <>
FillMode fromCusparse<FillMode>(int v);
template <>
DiagonalType fromCusparse<DiagonalType>(int v);
template <>
Operation fromCusparse<Operation>(int v);
template <>
IndexBase fromCusparse<IndexBase>(int v);

// Four-character descriptor: 'G', 'L', 'N', then the base ('C' or 'F').
void makeMatdescra(char* matdescra, IndexBase base);

}  // namespace Iterative
