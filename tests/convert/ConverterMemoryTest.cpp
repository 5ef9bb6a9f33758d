// The GPU converters take device or managed memory of the current device
// only: a host array (pageable or page-locked) or another device's array in
// any of the six positions is the argument error, with every output as it
// was and no error left pending.
#include <cuda_runtime_api.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Converters.h"
#include "plix_sparse.h"

#ifdef PLIX_GPU_EMULATED
#include "plix_standin.h"
#endif

namespace {


using ValueTypes = ::testing::Types<float, double, plixSparseFloatComplex, plixSparseDoubleComplex>;

// These sizes make kNnz equal kN + 1, so the first array holds four ints both as COO columns and
// as CSC offsets.
constexpr int kN = 3;
constexpr int kNnz = 4;
const char* const kPositions[6] = {"column-side input", "row indices",        "input values",
                                   "output columns",    "output row offsets", "output values"};

enum class Elsewhere { pageable, pinned, otherDevice };
const char* elsewhereName(Elsewhere e) {
    return e == Elsewhere::pageable ? "pageable host memory"
           : e == Elsewhere::pinned ? "page-locked host memory"
                                    : "another device's memory";
}

// The bytes of the six arrays of a 3 x 3 matrix with 4 entries, in
// parameter order: COO columns or CSC offsets, rows, values, then the
// outputs, filled with a pattern that a write would change.
template <class T>
std::vector<std::vector<unsigned char>> contents(bool csc) {
    // Both forms describe the same pattern: entries at (0,0), (2,0), (1,1) and (2,2). In CSC the
    // offsets 0, 2, 3, 4 give column 0 the rows 0 and 2, column 1 the row 1 and column 2 the row
    // 2. The indices have to be valid, or the argument error could come from the contents and not
    // from where an array lies.
    const std::vector<int> first =
        csc ? std::vector<int>{0, 2, 3, 4} : std::vector<int>{0, 2, 1, 0};
    const std::vector<int> rows = {0, 2, 1, 2};
    std::vector<std::vector<unsigned char>> c(6);
    auto bytesOf = [](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        return std::vector<unsigned char>(b, b + n);
    };
    c[0] = bytesOf(first.data(), first.size() * sizeof(int));
    c[1] = bytesOf(rows.data(), rows.size() * sizeof(int));
    c[2].assign(kNnz * sizeof(T), 0x3F);
    // As an int this pattern is negative, so no valid column or offset equals it, and it differs
    // from the byte that fills the input values, so a copied value shows too.
    c[3].assign(kNnz * sizeof(int), 0xA5);
    c[4].assign((kN + 1) * sizeof(int), 0xA5);
    c[5].assign(kNnz * sizeof(T), 0xA5);
    return c;
}

class ConverterMemoryTest : public ::testing::Test {
protected:
    // The emulated build announces two devices, so the other-device case runs there; a real
    // machine runs it only if it has a second device.
    void SetUp() override {
#ifdef PLIX_GPU_EMULATED
        const plixStandinDevice two[2] = {{"Stand-in Device", 7, 5, {0, 0, 0}, 0},
                                          {"Stand-in Device", 7, 5, {0, 0, 0}, 0}};
        plixStandinSetDevices(two, 2);
#endif
        int count = 0;
        // A failed query leaves its error pending, and reading the last error clears it, so that
        // the check for pending errors in the test sees none from here.
        const bool found = cudaGetDeviceCount(&count) == cudaSuccess && count > 0;
        (void)cudaGetLastError();
        if (!found) GTEST_SKIP() << "no CUDA device answers on this machine";
        devices_ = count;
    }
    // Runs after a skipped SetUp as well, and puts back a single device so that the pair does not
    // carry over into later tests.
    void TearDown() override {
#ifdef PLIX_GPU_EMULATED
        const plixStandinDevice one{"Stand-in Device", 7, 5, {0, 0, 0}, 0};
        plixStandinSetDevices(&one, 1);
#endif
    }
    int devices_ = 0;
};

// The base class depends on T, which is why the test body has to reach the device count through
// this->.
template <class T>
class ConverterMemoryTyped : public ConverterMemoryTest {};
TYPED_TEST_SUITE(ConverterMemoryTyped, ValueTypes);

TYPED_TEST(ConverterMemoryTyped, AnArrayNotOnTheCurrentDeviceIsRefusedAndNothingWritten) {
    using T = TypeParam;
    for (bool csc : {false, true}) {
        const std::vector<std::vector<unsigned char>> want = contents<T>(csc);
        for (Elsewhere where : {Elsewhere::pageable, Elsewhere::pinned, Elsewhere::otherDevice}) {
            if (where == Elsewhere::otherDevice && this->devices_ < 2) continue;
            for (int position = 0; position < 6; ++position) {
                SCOPED_TRACE(std::string(csc ? "csc, " : "coo, ") + kPositions[position] + " in " +
                             elsewhereName(where));
                void* arrays[6] = {};
                // Misplaces one array and puts the other five on device 0. With position 4 and
                // pinned memory, for example, only the output row offsets come from
                // cudaMallocHost.
                for (int k = 0; k < 6; ++k) {
                    const size_t bytes = want[k].size();
                    if (k != position) {
                        ASSERT_EQ(cudaMalloc(&arrays[k], bytes), cudaSuccess);
                    } else if (where == Elsewhere::pageable) {
                        arrays[k] = ::operator new(bytes);
                    } else if (where == Elsewhere::pinned) {
                        ASSERT_EQ(cudaMallocHost(&arrays[k], bytes), cudaSuccess);
                    } else {
                        // cudaMalloc allocates on the current device, so device 1 is selected for
                        // this one array; device 0 is selected again before the next array and
                        // before the conversion.
                        ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
                        ASSERT_EQ(cudaMalloc(&arrays[k], bytes), cudaSuccess);
                    }
                    // The default kind lets the runtime work out the direction from the pointers,
                    // which one call needs here to fill device, page-locked and pageable memory
                    // alike.
                    ASSERT_EQ(cudaMemcpy(arrays[k], want[k].data(), bytes, cudaMemcpyDefault),
                              cudaSuccess);
                    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
                }
                const auto convert = csc ? Converters<T>::deviceCsc : Converters<T>::deviceCoo;
                EXPECT_EQ(convert(kN, kNnz, static_cast<const int*>(arrays[0]),
                                  static_cast<const int*>(arrays[1]),
                                  static_cast<const T*>(arrays[2]), static_cast<int*>(arrays[3]),
                                  static_cast<int*>(arrays[4]), static_cast<T*>(arrays[5]), 0, 0),
                          plixSparseArgumentError);
                // Asked before the read-back below, so that a pending error can only stem from the
                // conversion.
                EXPECT_EQ(cudaGetLastError(), cudaSuccess);
                for (int k = 0; k < 6; ++k) {
                    // The array on device 1 is read and freed with that device current; the pass
                    // ends on device 0 again for the next array.
                    const bool other = k == position && where == Elsewhere::otherDevice;
                    std::vector<unsigned char> got(want[k].size());
                    ASSERT_EQ(cudaSetDevice(other ? 1 : 0), cudaSuccess);
                    ASSERT_EQ(cudaMemcpy(got.data(), arrays[k], got.size(), cudaMemcpyDefault),
                              cudaSuccess);
                    EXPECT_EQ(got, want[k]) << kPositions[k] << " was written";
                    // A host array is skipped here because cudaFree does not match its allocation;
                    // it is released after the loop by the call that pairs with how it was made.
                    if (k != position || other) cudaFree(arrays[k]);
                    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
                }
                if (where == Elsewhere::pageable) ::operator delete(arrays[position]);
                if (where == Elsewhere::pinned) cudaFreeHost(arrays[position]);
            }
        }
        // The same arrays all on the current device convert.
        void* arrays[6] = {};
        // The control for the refusals above: the same bytes with the same arguments succeed once
        // all six arrays are on device 0, so the location alone caused the errors.
        for (int k = 0; k < 6; ++k) {
            ASSERT_EQ(cudaMalloc(&arrays[k], want[k].size()), cudaSuccess);
            ASSERT_EQ(cudaMemcpy(arrays[k], want[k].data(), want[k].size(), cudaMemcpyHostToDevice),
                      cudaSuccess);
        }
        const auto convert = csc ? Converters<T>::deviceCsc : Converters<T>::deviceCoo;
        EXPECT_EQ(convert(kN, kNnz, static_cast<const int*>(arrays[0]),
                          static_cast<const int*>(arrays[1]), static_cast<const T*>(arrays[2]),
                          static_cast<int*>(arrays[3]), static_cast<int*>(arrays[4]),
                          static_cast<T*>(arrays[5]), 0, 0),
                  plixSparseNoError);
        for (void* p : arrays) cudaFree(p);
    }
}

}  // namespace
