// The exported converters with every array ending at an inaccessible page:
// malformed offsets and indices are refused with nothing written, and a
// valid conversion stays inside the caller's arrays.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <vector>

#include "TestSupport.h"
#include "plix_sparse.h"

namespace platformtest {
namespace {

template <class T>
struct Converters;
template <>
struct Converters<float> {
    static constexpr auto coo = &plixSparseHostScoo2csr;
    static constexpr auto csc = &plixSparseHostScsc2csr;
};
template <>
struct Converters<double> {
    static constexpr auto coo = &plixSparseHostDcoo2csr;
    static constexpr auto csc = &plixSparseHostDcsc2csr;
};
template <>
struct Converters<plix::Complex<float>> {
    static constexpr auto coo = &plixSparseHostCcoo2csr;
    static constexpr auto csc = &plixSparseHostCcsc2csr;
};
template <>
struct Converters<plix::Complex<double>> {
    static constexpr auto coo = &plixSparseHostZcoo2csr;
    static constexpr auto csc = &plixSparseHostZcsc2csr;
};

// count elements whose end touches a PROT_NONE page; filled with a marker byte.
template <class T>
class Guarded {
public:
    explicit Guarded(int count) : count_(count) {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t bytes = static_cast<size_t>(count) * sizeof(T);
        size_ = (bytes + page - 1) / page * page + page;
        void* p = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(p, MAP_FAILED);
        base_ = static_cast<char*>(p);
        EXPECT_EQ(mprotect(base_ + size_ - page, page, PROT_NONE), 0);
        data_ = reinterpret_cast<T*>(base_ + size_ - page - bytes);
        std::memset(static_cast<void*>(data_), 0x5a, bytes);
    }
    Guarded(int count, const std::vector<T>& values) : Guarded(count) {
        std::memcpy(static_cast<void*>(data_), values.data(), values.size() * sizeof(T));
    }
    ~Guarded() { munmap(base_, size_); }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    T* data() { return data_; }
    bool untouched() const {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(data_);
        for (size_t i = 0; i < static_cast<size_t>(count_) * sizeof(T); ++i)
            if (p[i] != 0x5a) return false;
        return true;
    }

private:
    int count_;
    size_t size_ = 0;
    char* base_ = nullptr;
    T* data_ = nullptr;
};

struct OffsetCase {
    const char* name;
    std::vector<int> offsets;  // n + 1 = 4 entries, 0-based, for nnz = 3
};

const std::vector<OffsetCase> malformedOffsets = {
    {"end past nnz", {0, 1, 2, 5}},         {"end at INT_MAX", {0, 1, 2, INT_MAX}},
    {"end short of nnz", {0, 1, 2, 2}},     {"first not the base", {1, 1, 2, 3}},
    {"decreasing", {0, 2, 1, 3}},           {"negative", {0, -1, 2, 3}},
    {"INT_MIN inside", {0, INT_MIN, 2, 3}}, {"all INT_MAX", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
};

template <class T>
class ConverterGuardPage : public ::testing::Test {};
TYPED_TEST_SUITE(ConverterGuardPage, ValueTypes);

TYPED_TEST(ConverterGuardPage, MalformedColumnOffsetsAreRefusedWithNothingWritten) {
    using T = TypeParam;
    const int n = 3, nnz = 3;
    for (int base : {0, 1}) {
        for (const OffsetCase& c : malformedOffsets) {
            SCOPED_TRACE(::testing::Message() << c.name << " base " << base);
            std::vector<int> offsets = c.offsets;
            for (int& o : offsets)
                if (o != INT_MAX && o != INT_MIN && o >= 0) o += base;
            Guarded<int> colPtr(n + 1, offsets);
            Guarded<int> rowInd(nnz, {base, base + 1, base + 2});
            Guarded<T> values(nnz, {T(1), T(2), T(3)});
            Guarded<int> csrColInd(nnz), csrRowPtr(n + 1);
            Guarded<T> csrValues(nnz);
            EXPECT_EQ(Converters<T>::csc(n, nnz, colPtr.data(), rowInd.data(), cptr(values.data()),
                                         csrColInd.data(), csrRowPtr.data(), cptr(csrValues.data()),
                                         base, base),
                      plixSparseArgumentError);
            EXPECT_TRUE(csrColInd.untouched());
            EXPECT_TRUE(csrRowPtr.untouched());
            EXPECT_TRUE(csrValues.untouched());
        }
    }
}

TYPED_TEST(ConverterGuardPage, MalformedCoordinatesAreRefusedWithNothingWritten) {
    using T = TypeParam;
    const int n = 3, nnz = 3;
    const std::vector<std::vector<int>> badIndices = {
        {0, 1, 3}, {0, -1, 2}, {INT_MAX, 0, 1}, {0, INT_MIN, 1}};
    for (const auto& bad : badIndices) {
        for (bool inRows : {true, false}) {
            Guarded<int> rowInd(nnz, inRows ? bad : std::vector<int>{0, 1, 2});
            Guarded<int> colInd(nnz, inRows ? std::vector<int>{0, 1, 2} : bad);
            Guarded<T> values(nnz, {T(1), T(2), T(3)});
            Guarded<int> csrColInd(nnz), csrRowPtr(n + 1);
            Guarded<T> csrValues(nnz);
            EXPECT_EQ(Converters<T>::coo(n, nnz, colInd.data(), rowInd.data(), cptr(values.data()),
                                         csrColInd.data(), csrRowPtr.data(), cptr(csrValues.data()),
                                         0, 0),
                      plixSparseArgumentError);
            EXPECT_TRUE(csrColInd.untouched());
            EXPECT_TRUE(csrRowPtr.untouched());
            EXPECT_TRUE(csrValues.untouched());
        }
    }
}

// A valid conversion fills the arrays up to the guard and not past it.
TYPED_TEST(ConverterGuardPage, ValidConversionsStayInsideTheArrays) {
    using T = TypeParam;
    const int n = 3, nnz = 4;
    // [[1, 0, 2], [0, 0, 0], [3, 0, 4]] by columns
    Guarded<int> colPtr(n + 1, {0, 2, 2, 4});
    Guarded<int> cscRows(nnz, {0, 2, 0, 2});
    Guarded<T> cscValues(nnz, {T(1), T(3), T(2), T(4)});
    Guarded<int> csrColInd(nnz), csrRowPtr(n + 1);
    Guarded<T> csrValues(nnz);
    ASSERT_EQ(Converters<T>::csc(n, nnz, colPtr.data(), cscRows.data(), cptr(cscValues.data()),
                                 csrColInd.data(), csrRowPtr.data(), cptr(csrValues.data()), 0, 0),
              plixSparseNoError);
    EXPECT_EQ(std::vector<int>(csrRowPtr.data(), csrRowPtr.data() + n + 1),
              (std::vector<int>{0, 2, 2, 4}));
    EXPECT_EQ(std::vector<int>(csrColInd.data(), csrColInd.data() + nnz),
              (std::vector<int>{0, 2, 0, 2}));
    EXPECT_EQ(std::vector<T>(csrValues.data(), csrValues.data() + nnz),
              (std::vector<T>{T(1), T(2), T(3), T(4)}));

    Guarded<int> cooRows(nnz, {2, 0, 2, 0});
    Guarded<int> cooCols(nnz, {2, 2, 0, 0});
    Guarded<T> cooValues(nnz, {T(4), T(2), T(3), T(1)});
    Guarded<int> ci(nnz), rp(n + 1);
    Guarded<T> cv(nnz);
    ASSERT_EQ(Converters<T>::coo(n, nnz, cooCols.data(), cooRows.data(), cptr(cooValues.data()),
                                 ci.data(), rp.data(), cptr(cv.data()), 0, 0),
              plixSparseNoError);
    EXPECT_EQ(std::vector<int>(rp.data(), rp.data() + n + 1), (std::vector<int>{0, 2, 2, 4}));
    EXPECT_EQ(std::vector<T>(cv.data(), cv.data() + nnz), (std::vector<T>{T(1), T(2), T(3), T(4)}));
}

}  // namespace
}  // namespace platformtest
