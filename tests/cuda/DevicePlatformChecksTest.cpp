// What the GPU platforms refuse, in the order they check it: option records,
// misaligned device arrays, memory that is not the current device's, CSR
// arrays and COO or CSC arrays that break the index rules. A refused execute leaves the caller's x as it was.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GpuTest.h"
#include "PlatformSupport.h"

namespace {

using namespace platsolve;
using T = double;

TEST(GpuPlatformOptionsTest, BadFieldsAreRefusedInTheirOrder) {
    Session s;
    const std::string reorderings =
        "platformOpts.reordering != {plixSparseNoReordering, plixSparseAmdReordering, "
        "plixSparseSymamdReordering}";
    const struct {
        plixSparseCudaOptions options;
        const char* message;
    } host[] = {
        {{plixSparseNoReordering, -1, 0, 0}, "platformOpts.deviceId >= 0"},
        {{plixSparseNoReordering, -1, 2, 2}, "platformOpts.deviceId >= 0"},
        {{plixSparseNoReordering, 0, 0, -1}, "platformOpts.debug != {0, 1}"},
        {{plixSparseNoReordering, 0, 2, 2}, "platformOpts.debug != {0, 1}"},
        {{plixSparseNoReordering, 0, -1, 0}, "platformOpts.useHybridFormat != {0, 1}"},
        {{plixSparseReordering(3), 0, 2, 0}, "platformOpts.useHybridFormat != {0, 1}"},
        {{plixSparseReordering(3), 0, 0, 0}, reorderings.c_str()},
        {{plixSparseReordering(-1), 0, 0, 0}, reorderings.c_str()},
    };
    for (const auto& c : host) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(plixSparseSetCudaPlatform(s.handle, s.plan, &c.options), plixSparseArgumentError);
        EXPECT_EQ(s.lastStatus(), std::string("argument error: ") + c.message);
    }
    const struct {
        plixSparseCudaDeviceOptions options;
        const char* message;
    } device[] = {
        {{-1, 0, 0}, "platformOpts.deviceId >= 0"},
        {{0, 0, 2}, "platformOpts.debug != {0, 1}"},
        {{0, 2, 2}, "platformOpts.debug != {0, 1}"},
        {{0, 2, 0}, "platformOpts.useHybridFormat != {0, 1}"},
        {{0, -1, 0}, "platformOpts.useHybridFormat != {0, 1}"},
    };
    for (const auto& c : device) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(plixSparseSetCudaDevicePlatform(s.handle, s.plan, &c.options),
                  plixSparseArgumentError);
        EXPECT_EQ(s.lastStatus(), std::string("argument error: ") + c.message);
    }
    // Null records, a device ordinal that no device has, and every reordering.
    EXPECT_EQ(plixSparseSetCudaPlatform(s.handle, s.plan, nullptr), plixSparseNoError);
    EXPECT_EQ(plixSparseSetCudaDevicePlatform(s.handle, s.plan, nullptr), plixSparseNoError);
    const plixSparseCudaOptions far{plixSparseSymamdReordering, 7, 1, 1};
    EXPECT_EQ(plixSparseSetCudaPlatform(s.handle, s.plan, &far), plixSparseNoError);
    const plixSparseCudaDeviceOptions farDevice{7, 1, 1};
    EXPECT_EQ(plixSparseSetCudaDevicePlatform(s.handle, s.plan, &farDevice), plixSparseNoError);
}

// The caller's device arrays of one system, each with room for a shifted
// start, and pointers that the cases move or replace.
struct Arrays {
    HostData<T> host;
    std::vector<std::vector<char>> hostCopies;
    void* device[5] = {};
    std::vector<size_t> bytes;
    const void* given[5] = {};  // a, first, second, x, b as handed to the setter

    Arrays(Format f) : host(hpdSystem(12), f, 0) {
        host.onDevice = true;
        bytes = {host.a.size() * sizeof(T), host.first.size() * sizeof(int),
                 host.second.size() * sizeof(int), host.x.size() * sizeof(T),
                 host.b.size() * sizeof(T)};
        const void* sources[5] = {host.a.data(), host.first.data(), host.second.data(),
                                  host.x.data(), host.b.data()};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(cudaMalloc(&device[k], bytes[k] + 64), cudaSuccess);
            if (bytes[k])
                EXPECT_EQ(cudaMemcpy(device[k], sources[k], bytes[k], cudaMemcpyHostToDevice),
                          cudaSuccess);
            given[k] = device[k];
        }
    }
    ~Arrays() {
        for (void* p : device) cudaFree(p);
    }
    Arrays(const Arrays&) = delete;
    Arrays& operator=(const Arrays&) = delete;

    plixSparseStatus set(Session& s) {
        return s.setData(host, static_cast<const T*>(given[0]), static_cast<const int*>(given[1]),
                         static_cast<const int*>(given[2]),
                         const_cast<T*>(static_cast<const T*>(given[3])),
                         static_cast<const T*>(given[4]));
    }
    std::vector<T> deviceX() const {
        std::vector<T> x(host.n);
        EXPECT_EQ(cudaMemcpy(x.data(), device[3], bytes[3], cudaMemcpyDeviceToHost), cudaSuccess);
        return x;
    }
};

// Array names in the order they are checked, and which of the five arrays
// each is.
struct Checked {
    Format format;
    std::vector<const char*> names;
    std::vector<int> slots;
};
const Checked kChecked[] = {
    {Format::csr, {"data.a", "data.rowPtr", "data.colInd", "data.x", "data.b"}, {0, 1, 2, 3, 4}},
    {Format::coo, {"data.a", "data.rowInd", "data.colInd", "data.x", "data.b"}, {0, 1, 2, 3, 4}},
    {Format::csc, {"data.a", "data.rowInd", "data.colPtr", "data.x", "data.b"}, {0, 1, 2, 3, 4}},
    {Format::matrixFree, {"data.x", "data.b"}, {3, 4}},
};

class DevicePlatformChecksTest : public gputest::DeviceTest {
protected:
    // Executes with the arrays as given; a refusal leaves the device x as it was.
    void expectRefused(Arrays& arrays, plixSparseStatus status, const std::string& text) {
        Session s;
        ASSERT_EQ(s.setPlatform(PlatformKind::cudaDevice), plixSparseNoError);
        ASSERT_EQ(arrays.set(s), plixSparseNoError) << s.lastStatus();
        ASSERT_EQ(plixSparseSetBicgstabSolver(s.handle, s.plan, nullptr), plixSparseNoError);
        const std::vector<T> before = arrays.deviceX();
        plixSparseResult result{};
        EXPECT_EQ(s.execute(1e-10, result), status) << s.lastStatus();
        EXPECT_EQ(s.lastStatus(), text);
        EXPECT_TRUE(arrays.deviceX() == before) << "a refused execute wrote x";
    }
};

TEST_F(DevicePlatformChecksTest, TheFirstMisalignedArrayIsReported) {
    for (const Checked& c : kChecked) {
        for (size_t k = 0; k < c.slots.size(); ++k) {
            SCOPED_TRACE(std::string(formatName(c.format)) + ", " + c.names[k]);
            Arrays arrays(c.format);
            // This array and every later one start 4 bytes past a 16-byte boundary.
            for (size_t j = k; j < c.slots.size(); ++j)
                arrays.given[c.slots[j]] = static_cast<char*>(arrays.device[c.slots[j]]) + 4;
            expectRefused(arrays, plixSparseAlignmentError,
                          std::string("error: ") + c.names[k] + " must be 16-byte aligned");
        }
    }
}

TEST_F(DevicePlatformChecksTest, HostMemoryGivenAsADeviceArrayIsRefused) {
    for (bool pinned : {false, true}) {
        for (const Checked& c : kChecked) {
            for (size_t k = 0; k < c.slots.size(); ++k) {
                SCOPED_TRACE(std::string(pinned ? "pinned, " : "pageable, ") +
                             formatName(c.format) + ", " + c.names[k]);
                Arrays arrays(c.format);
                const int slot = c.slots[k];
                void* hostMemory = nullptr;
                if (pinned)
                    ASSERT_EQ(cudaMallocHost(&hostMemory, arrays.bytes[slot] + 16), cudaSuccess);
                else hostMemory = std::aligned_alloc(64, 1024);
                arrays.given[slot] = hostMemory;
                expectRefused(arrays, plixSparseDataFormatError,
                              std::string("error: ") + c.names[k] +
                                  " is host memory, not device memory of the current device");
                if (pinned) cudaFreeHost(hostMemory);
                else std::free(hostMemory);
            }
        }
    }
}

class DevicePlatformStandinTest : public gputest::StandinTest {};

TEST_F(DevicePlatformStandinTest, AnotherDevicesMemoryIsRefused) {
    gputest::useDevices(
        {{"Stand-in Device", 7, 5, {0, 0, 0}, 0}, {"Stand-in Device", 7, 5, {0, 0, 0}, 0}});
    for (const Checked& c : kChecked) {
        for (size_t k = 0; k < c.slots.size(); ++k) {
            SCOPED_TRACE(std::string(formatName(c.format)) + ", " + c.names[k]);
            Arrays arrays(c.format);
            ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
            void* elsewhere = nullptr;
            ASSERT_EQ(cudaMalloc(&elsewhere, 1024), cudaSuccess);
            ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
            arrays.given[c.slots[k]] = elsewhere;
            {
                Session s;
                ASSERT_EQ(s.setPlatform(PlatformKind::cudaDevice), plixSparseNoError);
                ASSERT_EQ(arrays.set(s), plixSparseNoError);
                plixSparseResult result{};
                EXPECT_EQ(s.execute(1e-10, result), plixSparseDataFormatError);
                EXPECT_EQ(s.lastStatus(), std::string("error: ") + c.names[k] +
                                              " is memory of device 1, not of the current "
                                              "device 0");
            }
            ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
            cudaFree(elsewhere);
            ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
        }
    }
}

TEST_F(DevicePlatformStandinTest, ManagedMemoryIsAccepted) {
    HostData<T> d(hpdSystem(12), Format::csr, 0);
    d.onDevice = true;
    void* managed[5] = {};
    const void* sources[5] = {d.a.data(), d.first.data(), d.second.data(), d.x.data(), d.b.data()};
    const size_t bytes[5] = {d.a.size() * sizeof(T), d.first.size() * sizeof(int),
                             d.second.size() * sizeof(int), d.x.size() * sizeof(T),
                             d.b.size() * sizeof(T)};
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(cudaMallocManaged(&managed[k], bytes[k], cudaMemAttachGlobal), cudaSuccess);
        ASSERT_EQ(cudaMemcpy(managed[k], sources[k], bytes[k], cudaMemcpyHostToDevice),
                  cudaSuccess);
    }
    {
        Session s;
        ASSERT_EQ(s.setPlatform(PlatformKind::cudaDevice), plixSparseNoError);
        ASSERT_EQ(
            s.setData(d, static_cast<const T*>(managed[0]), static_cast<const int*>(managed[1]),
                      static_cast<const int*>(managed[2]), static_cast<T*>(managed[3]),
                      static_cast<const T*>(managed[4])),
            plixSparseNoError);
        ASSERT_EQ(plixSparseSetCgSolver(s.handle, s.plan, nullptr), plixSparseNoError);
        plixSparseResult result{};
        EXPECT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
        std::vector<T> x(d.n);
        ASSERT_EQ(cudaMemcpy(x.data(), managed[3], bytes[3], cudaMemcpyDeviceToHost), cudaSuccess);
        EXPECT_LE(d.relativeResidual(x), 1e-10);
    }
    for (void* p : managed) cudaFree(p);
}

// The host platform's answer for the same host arrays.
std::string hostRefusal(HostData<T>& d) {
    Session s;
    EXPECT_EQ(s.setPlatform(PlatformKind::host), plixSparseNoError);
    EXPECT_EQ(s.setData(d, d.a.data(), d.first.data(), d.second.data(), d.x.data(), d.b.data()),
              plixSparseNoError);
    plixSparseResult result{};
    EXPECT_EQ(s.execute(1e-10, result), plixSparseDataFormatError);
    return s.lastStatus();
}

TEST_F(DevicePlatformChecksTest, MalformedCsrArraysAreRefusedAsOnTheHost) {
    const struct {
        const char* label;
        int base;
        std::function<void(HostData<T>&)> spoil;
        const char* text;
    } cases[] = {
        {"first offset", 0, [](HostData<T>& d) { d.first[0] = 1; },
         "error: rowPtr[0] = 1 is not the index base 0"},
        {"first offset, one-based", 1, [](HostData<T>& d) { d.first[0] = 0; },
         "error: rowPtr[0] = 0 is not the index base 1"},
        {"decreasing offsets", 0, [](HostData<T>& d) { std::swap(d.first[4], d.first[5]); },
         nullptr},
        {"last offset", 0, [](HostData<T>& d) { d.first[d.n] -= 1; }, nullptr},
        {"last offset, one-based", 1, [](HostData<T>& d) { d.first[d.n] += 1; }, nullptr},
        {"column below the base", 1, [](HostData<T>& d) { d.second[7] = 0; },
         "error: colInd[7] = 0 is outside [1, 13)"},
        {"column past the matrix", 0, [](HostData<T>& d) { d.second[9] = d.n; },
         "error: colInd[9] = 12 is outside [0, 12)"},
        {"two bad columns: the first named", 0,
         [](HostData<T>& d) {
             d.second[20] = -1;
             d.second[3] = 99;
         },
         "error: colInd[3] = 99 is outside [0, 12)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Arrays arrays(Format::csr);
        HostData<T> spoiled(hpdSystem(12), Format::csr, c.base);
        c.spoil(spoiled);
        const std::string host = hostRefusal(spoiled);
        if (c.text) EXPECT_EQ(host, c.text);
        // The same arrays in device memory.
        arrays.host.base = c.base;
        ASSERT_EQ(cudaMemcpy(arrays.device[1], spoiled.first.data(), arrays.bytes[1],
                             cudaMemcpyHostToDevice),
                  cudaSuccess);
        ASSERT_EQ(cudaMemcpy(arrays.device[2], spoiled.second.data(), arrays.bytes[2],
                             cudaMemcpyHostToDevice),
                  cudaSuccess);
        expectRefused(arrays, plixSparseDataFormatError, host);
    }
}

TEST_F(DevicePlatformChecksTest, MalformedCooAndCscArraysAreRefusedAsOnTheHost) {
    const struct {
        const char* label;
        Format format;
        int base;
        int slot;  // 1: first index array, 2: second
        int position;
        int value;
    } cases[] = {
        {"coo row past the matrix", Format::coo, 0, 1, 5, 12},
        {"coo row below the base", Format::coo, 1, 1, 0, 0},
        {"coo column past the matrix", Format::coo, 1, 2, 17, 13},
        {"csc row below the base", Format::csc, 0, 1, 3, -1},
        {"csc offsets not starting at the base", Format::csc, 1, 2, 0, 2},
        {"csc offsets decreasing", Format::csc, 0, 2, 4, 0},
        {"csc offsets not ending at nnz", Format::csc, 0, 2, 12, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Arrays arrays(c.format);
        HostData<T> spoiled(hpdSystem(12), c.format, c.base);
        std::vector<int>& index = c.slot == 1 ? spoiled.first : spoiled.second;
        index[c.position] = c.value;
        const std::string host = hostRefusal(spoiled);
        arrays.host.base = c.base;
        ASSERT_EQ(cudaMemcpy(arrays.device[1], spoiled.first.data(), arrays.bytes[1],
                             cudaMemcpyHostToDevice),
                  cudaSuccess);
        ASSERT_EQ(cudaMemcpy(arrays.device[2], spoiled.second.data(), arrays.bytes[2],
                             cudaMemcpyHostToDevice),
                  cudaSuccess);
        expectRefused(arrays, plixSparseDataFormatError, host);
    }
}

}  // namespace
