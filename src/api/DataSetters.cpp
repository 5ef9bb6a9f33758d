// The sixteen data setters: one row per value type of the public table, one
// body for the three array formats and one for matrix-free data.
#include <cstdint>
#include <memory>
#include <string>

#include "api/Context.h"
#include "api/Plan.h"
#include "core/Complex.h"
#include "core/DataFormat.h"

namespace Iterative {
namespace {


// Arguments of an array setter (b before x, as the setters receive them).
template <class T>
struct ArrayData {
    int n;
    int nnz;
    const T* a;
    const int* first;
    const int* second;
    const T* b;
    T* x;
};
template <class T>
using CsrData = ArrayData<T>;
template <class T>
using CscData = ArrayData<T>;
template <class T>
using CooData = ArrayData<T>;

template <class C>
ArrayData<InternalValue<C>> bundle(int n, int nnz, const C* a, const int* first, const int* second,
                                   C* x, const C* b) {
    using T = InternalValue<C>;
    return {n,
            nnz,
            reinterpret_cast<const T*>(a),
            first,
            second,
            reinterpret_cast<const T*>(b),
            reinterpret_cast<T*>(x)};
}

// Whether [p, p + pBytes) and [q, q + qBytes) share a byte; the ends, which
// the caller's sizes could carry past the address space, are never formed.
bool overlap(const void* p, std::int64_t pBytes, const void* q, std::int64_t qBytes) {
    if (pBytes <= 0 || qBytes <= 0) return false;
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    const auto b = reinterpret_cast<std::uintptr_t>(q);
    return a <= b ? b - a < static_cast<std::uint64_t>(pBytes)
                  : a - b < static_cast<std::uint64_t>(qBytes);
}

// x is written by every solve: it may share no byte with b or the matrix.
template <class T>
void checkApart(const T* x, int n, const void* other, std::int64_t otherBytes, const char* name) {
    if (overlap(x, std::int64_t{n} * std::int64_t{sizeof(T)}, other, otherBytes))
        throwArgumentError(std::string("x and ") + name + " must not overlap");
}

template <class T>
void checkApart(const MatrixFreeDataFormat<T>& f) {
    checkApart(f.x, f.n, f.b, std::int64_t{f.n} * std::int64_t{sizeof(T)}, "b");
}

// The index arrays hold n + 1 offsets or nnz indices.
template <class T, class Options, FormatType Code>
void checkApart(const ArrayDataFormat<T, Options, Code>& f, const char* firstName,
                std::int64_t firstCount, const char* secondName, std::int64_t secondCount) {
    const std::int64_t valueSize = sizeof(T), indexSize = sizeof(int);
    checkApart(f.x, f.n, f.b, f.n * valueSize, "b");
    checkApart(f.x, f.n, f.a, f.nnz * valueSize, "a");
    checkApart(f.x, f.n, f.firstIndex, firstCount * indexSize, firstName);
    checkApart(f.x, f.n, f.secondIndex, secondCount * indexSize, secondName);
}

template <class T>
void checkApart(const CsrDataFormat<T>& f) {
    checkApart(f, "rowPtr", f.n + std::int64_t{1}, "colInd", f.nnz);
}
template <class T>
void checkApart(const CscDataFormat<T>& f) {
    checkApart(f, "rowInd", f.nnz, "colPtr", f.n + std::int64_t{1});
}
template <class T>
void checkApart(const CooDataFormat<T>& f) {
    checkApart(f, "rowInd", f.nnz, "colInd", f.nnz);
}

// The description is built (and checked) before the plan is looked up.
template <template <class> class Format, class Options, class T>
plixSparseStatus setArrayData(plixSparseHandle handle, plixSparsePlan plan,
                              const Options* formatOpts, const ArrayData<T>& data) {
    return dispatchJob(handle, [=](Context&) {
        auto format = std::make_shared<Format<T>>(formatOpts, data.n, data.nnz, data.a, data.first,
                                                  data.second, data.x, data.b);
        checkApart(*format);
        Plan::Use(plan)->installDataFormat(std::move(format));
    });
}

template <class C, class Callback>
plixSparseStatus setMatrixFreeData(plixSparseHandle handle, plixSparsePlan plan,
                                   const plixSparseMatrixFreeOptions* formatOpts, int n,
                                   Callback ax, void* userData, C* x, const C* b) {
    using T = InternalValue<C>;
    // The C callback types differ from the internal ones only by layout-identical
    // complex types.
    auto callback = reinterpret_cast<MatrixFreeCallback<T>>(ax);
    auto* xi = reinterpret_cast<T*>(x);
    auto* bi = reinterpret_cast<const T*>(b);
    return dispatchJob(handle, [=](Context&) {
        auto format =
            std::make_shared<MatrixFreeDataFormat<T>>(formatOpts, n, callback, userData, xi, bi);
        checkApart(*format);
        Plan::Use(plan)->installDataFormat(std::move(format));
    });
}

}  // namespace
}  // namespace Iterative

#define PLIX_DEFINE_DATA_SETTERS(L, T, F)                                                     \
    plixSparseStatus plixSparseSet##L##csrData(                                               \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCsrOptions* formatOpts, \
        int n, int nnz, const T* a, const int* rowPtr, const int* colInd, T* x, const T* b) { \
        return Iterative::setArrayData<Iterative::CsrDataFormat>(                             \
            handle, plan, formatOpts, Iterative::bundle(n, nnz, a, rowPtr, colInd, x, b));    \
    }                                                                                         \
    plixSparseStatus plixSparseSet##L##cscData(                                               \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCscOptions* formatOpts, \
        int n, int nnz, const T* a, const int* rowInd, const int* colPtr, T* x, const T* b) { \
        return Iterative::setArrayData<Iterative::CscDataFormat>(                             \
            handle, plan, formatOpts, Iterative::bundle(n, nnz, a, rowInd, colPtr, x, b));    \
    }                                                                                         \
    plixSparseStatus plixSparseSet##L##cooData(                                               \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCooOptions* formatOpts, \
        int n, int nnz, const T* a, const int* rowInd, const int* colInd, T* x, const T* b) { \
        return Iterative::setArrayData<Iterative::CooDataFormat>(                             \
            handle, plan, formatOpts, Iterative::bundle(n, nnz, a, rowInd, colInd, x, b));    \
    }                                                                                         \
    plixSparseStatus plixSparseSet##L##matrixfreeData(                                        \
        plixSparseHandle handle, plixSparsePlan plan,                                         \
        const plixSparseMatrixFreeOptions* formatOpts, int n, F ax, void* userData, T* x,     \
        const T* b) {                                                                         \
        return Iterative::setMatrixFreeData(handle, plan, formatOpts, n, ax, userData, x, b); \
    }
PLIX_SPARSE_VALUE_TYPES(PLIX_DEFINE_DATA_SETTERS)
#undef PLIX_DEFINE_DATA_SETTERS
