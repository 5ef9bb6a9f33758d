// Data-format descriptions: record the caller's arrays and check the arguments.
#include "core/DataFormat.h"

#include "core/Defaults.h"
#include "core/Exceptions.h"

namespace Iterative {

namespace {

void initOptions(plixSparseCooOptions* o) { initCooOptions(o); }
void initOptions(plixSparseCsrOptions* o) { initCsrOptions(o); }
void initOptions(plixSparseCscOptions* o) { initCscOptions(o); }
void initOptions(plixSparseMatrixFreeOptions* o) { initMatrixFreeOptions(o); }

void require(bool ok, const char* message) {
    if (!ok) throwArgumentError(message);
}

}  // namespace

template <class T, class Options, FormatType Code>
ArrayDataFormat<T, Options, Code>::ArrayDataFormat(const Options* opts, int n, int nnz, const T* a,
                                                   const int* first, const int* second, T* x,
                                                   const T* b, const char* firstName,
                                                   const char* secondName)
    : formatOpts(copyOrDefault(opts, initOptions)),
      n(n),
      nnz(nnz),
      a(a),
      firstIndex(first),
      secondIndex(second),
      x(x),
      b(b) {
    if (static_cast<unsigned>(formatOpts.indexing) > 1u)
        throwArgumentError(switchMessage("formatOpts.indexing", {"0", "1"}));
    require(n >= 0, "n >= 0");
    require(nnz >= 0, "nnz >= 0");
    require(a != nullptr, "a != 0");
    if (!first) throwArgumentError(std::string(firstName) + " != 0");
    if (!second) throwArgumentError(std::string(secondName) + " != 0");
    require(x != nullptr, "x != 0");
    require(b != nullptr, "b != 0");
}

template <class T>
CooDataFormat<T>::CooDataFormat(const plixSparseCooOptions* opts, int n, int nnz, const T* a,
                                const int* rowInd, const int* colInd, T* x, const T* b)
    : ArrayDataFormat<T, plixSparseCooOptions, cooFormat>(opts, n, nnz, a, rowInd, colInd, x, b,
                                                          "rowInd", "colInd") {}

template <class T>
CsrDataFormat<T>::CsrDataFormat(const plixSparseCsrOptions* opts, int n, int nnz, const T* a,
                                const int* rowPtr, const int* colInd, T* x, const T* b)
    : ArrayDataFormat<T, plixSparseCsrOptions, csrFormat>(opts, n, nnz, a, rowPtr, colInd, x, b,
                                                          "rowPtr", "colInd") {}

template <class T>
CscDataFormat<T>::CscDataFormat(const plixSparseCscOptions* opts, int n, int nnz, const T* a,
                                const int* rowInd, const int* colPtr, T* x, const T* b)
    : ArrayDataFormat<T, plixSparseCscOptions, cscFormat>(opts, n, nnz, a, rowInd, colPtr, x, b,
                                                          "rowInd", "colPtr") {}

template <class T>
MatrixFreeDataFormat<T>::MatrixFreeDataFormat(const plixSparseMatrixFreeOptions* opts, int n,
                                              MatrixFreeCallback<T> ax, void* userData, T* x,
                                              const T* b)
    : formatOpts(copyOrDefault(opts, initOptions)), n(n), ax(ax), userData(userData), x(x), b(b) {
    require(n >= 0, "n >= 0");
    require(ax != nullptr, "ax != 0");
    require(x != nullptr, "x != 0");
    require(b != nullptr, "b != 0");
}

#define PLIX_INSTANTIATE_DATA_FORMATS(T)                                \
    template class ArrayDataFormat<T, plixSparseCooOptions, cooFormat>; \
    template class ArrayDataFormat<T, plixSparseCsrOptions, csrFormat>; \
    template class ArrayDataFormat<T, plixSparseCscOptions, cscFormat>; \
    template class CooDataFormat<T>;                                    \
    template class CsrDataFormat<T>;                                    \
    template class CscDataFormat<T>;                                    \
    template class MatrixFreeDataFormat<T>;
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_DATA_FORMATS)
#undef PLIX_INSTANTIATE_DATA_FORMATS

}  // namespace Iterative
