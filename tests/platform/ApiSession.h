#pragma once
// A handle and a plan for tests through the C interface, and the data setter
// of each value type and format.
#include <gtest/gtest.h>

#include <string>

#include "PlatformData.h"
#include "plix_sparse.h"

namespace platformtest {

template <class T>
struct Setters;
#define PLIX_TEST_SETTERS(T, L)                                 \
    template <>                                                 \
    struct Setters<T> {                                         \
        static constexpr auto csr = &plixSparseSet##L##csrData; \
        static constexpr auto csc = &plixSparseSet##L##cscData; \
        static constexpr auto coo = &plixSparseSet##L##cooData; \
    };
PLIX_TEST_SETTERS(float, S)
PLIX_TEST_SETTERS(double, D)
PLIX_TEST_SETTERS(plix::Complex<float>, C)
PLIX_TEST_SETTERS(plix::Complex<double>, Z)
#undef PLIX_TEST_SETTERS

class ApiSession {
public:
    ApiSession() {
        EXPECT_EQ(plixSparseCreate(&handle), plixSparseNoError);
        EXPECT_EQ(plixSparseCreatePlan(handle, &plan), plixSparseNoError);
    }
    ~ApiSession() {
        EXPECT_EQ(plixSparseDestroyPlan(plan), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
    }
    ApiSession(const ApiSession&) = delete;
    ApiSession& operator=(const ApiSession&) = delete;

    std::string lastStatus() {
        char buf[512];
        EXPECT_EQ(plixSparseGetLastStatusString(handle, buf, sizeof buf), plixSparseNoError);
        return buf;
    }

    // Sets the caller's arrays of s (format, base, n, nnz, first, second, a, x, b).
    template <class S>
    plixSparseStatus setData(S& s) {
        using T = typename decltype(s.a)::value_type;
        auto a = cptr(s.a.data());
        auto x = cptr(s.x.data());
        auto b = cptr(s.b.data());
        switch (s.format) {
            case Format::csr: {
                const plixSparseCsrOptions o{s.base};
                return Setters<T>::csr(handle, plan, &o, s.n, s.nnz, a, s.first.data(),
                                       s.second.data(), x, b);
            }
            case Format::csc: {
                const plixSparseCscOptions o{s.base};
                return Setters<T>::csc(handle, plan, &o, s.n, s.nnz, a, s.first.data(),
                                       s.second.data(), x, b);
            }
            default: {
                const plixSparseCooOptions o{s.base};
                return Setters<T>::coo(handle, plan, &o, s.n, s.nnz, a, s.first.data(),
                                       s.second.data(), x, b);
            }
        }
    }

    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
};

}  // namespace platformtest
