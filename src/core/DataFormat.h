#pragma once
// The caller's linear system as passed in: pointers and sizes only, never copied.
#include <memory>
#include <string>

#include "core/Complex.h"
#include "core/Exceptions.h"
#include "plix_sparse.h"

namespace Iterative {

// The caller's product routine: out := op(A) in, op one of 'N', 'T', 'C'.
template <class T>
using MatrixFreeCallback = void (*)(char op, const T* in, T* out, void* userData);

// What a data description holds.
enum FormatType : int {
    noFormat = 0,
    cooFormat = 1,
    csrFormat = 2,
    cscFormat = 3,
    matrixFreeFormat = 4
};

class DataFormatBase {
public:
    virtual ~DataFormatBase() = default;
    virtual std::string name() const = 0;
    virtual ValueType valueType() const { return noValueType; }
    virtual FormatType formatType() const { return noFormat; }
};

class NoDataFormat : public DataFormatBase {
public:
    std::string name() const override { return "None"; }
};

template <class T>
class DataFormat : public DataFormatBase {
public:
    ValueType valueType() const override { return ValueTypeCode<T>::value; }
    // The caller's solution and right-hand side arrays, whatever the format.
    virtual T* xArray() const = 0;
    virtual const T* bArray() const = 0;
};

// CSR, CSC and COO share one layout; only the names of the index arrays differ.
template <class T, class Options, FormatType Code>
class ArrayDataFormat : public DataFormat<T> {
public:
    FormatType formatType() const override { return Code; }
    T* xArray() const override { return x; }
    const T* bArray() const override { return b; }

    Options formatOpts;
    int n;
    int nnz;
    const T* a;
    const int* firstIndex;   // CSR rowPtr, CSC rowInd, COO rowInd
    const int* secondIndex;  // CSR colInd, CSC colPtr, COO colInd
    T* x;
    const T* b;

protected:
    // Stores the values, then runs the argument checks in their fixed order.
    ArrayDataFormat(const Options* opts, int n, int nnz, const T* a, const int* first,
                    const int* second, T* x, const T* b, const char* firstName,
                    const char* secondName);
};

template <class T>
class CooDataFormat : public ArrayDataFormat<T, plixSparseCooOptions, cooFormat> {
public:
    CooDataFormat(const plixSparseCooOptions* opts, int n, int nnz, const T* a, const int* rowInd,
                  const int* colInd, T* x, const T* b);
    std::string name() const override { return "coo"; }
    const int* rowInd() const { return this->firstIndex; }
    const int* colInd() const { return this->secondIndex; }
};

template <class T>
class CsrDataFormat : public ArrayDataFormat<T, plixSparseCsrOptions, csrFormat> {
public:
    CsrDataFormat(const plixSparseCsrOptions* opts, int n, int nnz, const T* a, const int* rowPtr,
                  const int* colInd, T* x, const T* b);
    std::string name() const override { return "csr"; }
    const int* rowPtr() const { return this->firstIndex; }
    const int* colInd() const { return this->secondIndex; }
};

template <class T>
class CscDataFormat : public ArrayDataFormat<T, plixSparseCscOptions, cscFormat> {
public:
    CscDataFormat(const plixSparseCscOptions* opts, int n, int nnz, const T* a, const int* rowInd,
                  const int* colPtr, T* x, const T* b);
    std::string name() const override { return "csc"; }
    const int* rowInd() const { return this->firstIndex; }
    const int* colPtr() const { return this->secondIndex; }
};

template <class T>
class MatrixFreeDataFormat : public DataFormat<T> {
public:
    MatrixFreeDataFormat(const plixSparseMatrixFreeOptions* opts, int n, MatrixFreeCallback<T> ax,
                         void* userData, T* x, const T* b);
    std::string name() const override { return "matrix free"; }
    FormatType formatType() const override { return matrixFreeFormat; }
    T* xArray() const override { return x; }
    const T* bArray() const override { return b; }

    plixSparseMatrixFreeOptions formatOpts;
    int n;
    MatrixFreeCallback<T> ax;
    void* userData;
    T* x;
    const T* b;
};

// Calls f with the description as its own format class: the one place where
// the format is told apart.
template <class T, class F>
void visitFormat(DataFormat<T>& data, F&& f) {
    switch (data.formatType()) {
        case cooFormat: f(static_cast<CooDataFormat<T>&>(data)); return;
        case csrFormat: f(static_cast<CsrDataFormat<T>&>(data)); return;
        case cscFormat: f(static_cast<CscDataFormat<T>&>(data)); return;
        case matrixFreeFormat: f(static_cast<MatrixFreeDataFormat<T>&>(data)); return;
        case noFormat: break;
    }
    throwInternalError("type inference error");
}

}  // namespace Iterative
