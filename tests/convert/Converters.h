/*
 * Gives typed tests their converters by value type at compile time: the macro makes one
 * specialization of host and device function pointers for each type in the library's list, and
 * other types fail to compile because the primary template stays undefined.
 */
#pragma once
// The exported converters of each value type, for the typed converter tests.
#include "plix_sparse.h"

template <class T>
struct Converters;
#define PLIX_TEST_CONVERTERS(L, T, F)                                        \
    template <>                                                              \
    struct Converters<T> {                                                   \
        static constexpr auto hostCoo = &plixSparseHost##L##coo2csr;         \
        static constexpr auto hostCsc = &plixSparseHost##L##csc2csr;         \
        static constexpr auto deviceCoo = &plixSparseCudaDevice##L##coo2csr; \
        static constexpr auto deviceCsc = &plixSparseCudaDevice##L##csc2csr; \
    };
PLIX_SPARSE_VALUE_TYPES(PLIX_TEST_CONVERTERS)
#undef PLIX_TEST_CONVERTERS
