#include "model/Enums.h"

#include "core/Exceptions.h"

namespace Iterative {
namespace {

[[noreturn]] void outsideTable() { throwInternalError(""); }

}  // namespace

char toMkl(MatrixType e) {
    switch (e.value()) {
        case MatrixType::general: return 'G';
        case MatrixType::symmetric: return 'S';
        case MatrixType::hermitian: return 'H';
        case MatrixType::triangular: return 'T';
        case MatrixType::antisymmetric: return 'A';
        case MatrixType::diagonal: return 'D';
        default: outsideTable();
    }
}

char toMkl(FillMode e) {
    switch (e.value()) {
        case FillMode::upper: return 'U';
        case FillMode::lower: return 'L';
        default: outsideTable();
    }
}

char toMkl(DiagonalType e) {
    switch (e.value()) {
        case DiagonalType::nonUnit: return 'N';
        case DiagonalType::unit: return 'U';
        default: outsideTable();
    }
}

char toMkl(Operation e) {
    switch (e.value()) {
        case Operation::nonTranspose: return 'N';
        case Operation::transpose: return 'T';
        case Operation::conjugateTranspose: return 'C';
        default: outsideTable();
    }
}

char toMkl(IndexBase e) {
    switch (e.value()) {
        case IndexBase::zero: return 'C';
        case IndexBase::one: return 'F';
        default: outsideTable();
    }
}

template <>
MatrixType fromMkl<MatrixType>(char c) {
    switch (c) {
        case 'G':
        case 'g': return MatrixType::general;
        case 'S':
        case 's': return MatrixType::symmetric;
        case 'H':
        case 'h': return MatrixType::hermitian;
        case 'T':
        case 't': return MatrixType::triangular;
        case 'A':
        case 'a': return MatrixType::antisymmetric;
        case 'D':
        case 'd': return MatrixType::diagonal;
        default: outsideTable();
    }
}

template <>
FillMode fromMkl<FillMode>(char c) {
    switch (c) {
        case 'U':
        case 'u': return FillMode::upper;
        case 'L':
        case 'l': return FillMode::lower;
        default: outsideTable();
    }
}

template <>
DiagonalType fromMkl<DiagonalType>(char c) {
    switch (c) {
        case 'N':
        case 'n': return DiagonalType::nonUnit;
        case 'U':
        case 'u': return DiagonalType::unit;
        default: outsideTable();
    }
}

template <>
Operation fromMkl<Operation>(char c) {
    switch (c) {
        case 'N':
        case 'n': return Operation::nonTranspose;
        case 'T':
        case 't': return Operation::transpose;
        case 'C':
        case 'c': return Operation::conjugateTranspose;
        default: outsideTable();
    }
}

template <>
IndexBase fromMkl<IndexBase>(char c) {
    switch (c) {
        case '0':
        case 'C':
        case 'c':
        case 'Z':
        case 'z': return IndexBase::zero;
        case '1':
        case 'F':
        case 'f':
        case 'O':
        case 'o': return IndexBase::one;
        default: outsideTable();
    }
}

// cuSPARSE numbers the fill modes the other way round.
int toCusparse(FillMode e) {
    switch (e.value()) {
        case FillMode::upper: return 1;
        case FillMode::lower: return 0;
        default: outsideTable();
    }
}

int toCusparse(DiagonalType e) {
    switch (e.value()) {
        case DiagonalType::nonUnit:
        case DiagonalType::unit: return e.value();
        default: outsideTable();
    }
}

int toCusparse(Operation e) {
    switch (e.value()) {
        case Operation::nonTranspose:
        case Operation::transpose:
        case Operation::conjugateTranspose: return e.value();
        default: outsideTable();
    }
}

int toCusparse(Operation e, bool complexValues) {
    const int op = toCusparse(e);
    return !complexValues && e == Operation::conjugateTranspose ? int(Operation::transpose) : op;
}

int toCusparse(IndexBase e) {
    switch (e.value()) {
        case IndexBase::zero:
        case IndexBase::one: return e.value();
        default: outsideTable();
    }
}

template <>
FillMode fromCusparse<FillMode>(int v) {
    switch (v) {
        case 0: return FillMode::lower;
        case 1: return FillMode::upper;
        default: outsideTable();
    }
}

template <>
DiagonalType fromCusparse<DiagonalType>(int v) {
    switch (v) {
        case 0: return DiagonalType::nonUnit;
        case 1: return DiagonalType::unit;
        default: outsideTable();
    }
}

template <>
Operation fromCusparse<Operation>(int v) {
    switch (v) {
        case 0: return Operation::nonTranspose;
        case 1: return Operation::transpose;
        case 2: return Operation::conjugateTranspose;
        default: outsideTable();
    }
}

template <>
IndexBase fromCusparse<IndexBase>(int v) {
    switch (v) {
        case 0: return IndexBase::zero;
        case 1: return IndexBase::one;
        default: outsideTable();
    }
}

void makeMatdescra(char* matdescra, IndexBase base) {
    matdescra[0] = toMkl(MatrixType(MatrixType::general));
    matdescra[1] = toMkl(FillMode(FillMode::lower));
    matdescra[2] = toMkl(DiagonalType(DiagonalType::nonUnit));
    matdescra[3] = toMkl(base);
}

}  // namespace Iterative
