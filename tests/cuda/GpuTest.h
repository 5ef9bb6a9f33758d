#pragma once
// Fixtures of the GPU tests. Every test that needs a device skips, with the
// runtime's reason, when none answers (always so in the product build on a
// machine without a GPU). In the emulated build the tests run against the
// device stand-in, whose controls (device sets, fault injection, counters)
// only that build has.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <cstddef>
#include <string>
#include <vector>

#include "DeviceTable.h"
#include "backend/Backend.h"

#ifdef PLIX_GPU_EMULATED
#include "plix_standin.h"
#endif

namespace gputest {

// Empty when a device answers, otherwise why not.
inline std::string noDeviceReason() {
    int count = 0;
    const cudaError_t status = cudaGetDeviceCount(&count);
    cudaGetLastError();
    if (status != cudaSuccess)
        return std::string("no CUDA device answers: ") + cudaGetErrorString(status);
    if (count == 0) return "no CUDA device answers: the runtime counts none";
    return "";
}

constexpr bool emulated() {
#ifdef PLIX_GPU_EMULATED
    return true;
#else
    return false;
#endif
}

// The stand-in's controls. The product build has none: the tests that use
// them skip before reaching them (StandinTest), so there they do nothing.
struct Device {
    const char* name;
    int major;
    int minor;
    int maxGridSize[3];
    std::size_t totalGlobalMem;
};

inline void useDevices(const std::vector<Device>& devices) {
#ifdef PLIX_GPU_EMULATED
    std::vector<plixStandinDevice> list;
    for (const Device& d : devices)
        list.push_back(plixStandinDevice{d.name,
                                         d.major,
                                         d.minor,
                                         {d.maxGridSize[0], d.maxGridSize[1], d.maxGridSize[2]},
                                         d.totalGlobalMem});
    plixStandinSetDevices(list.data(), static_cast<int>(list.size()));
#else
    (void)devices;
#endif
    // The table of the device code in use: the loaded backend's where the
    // program loads it.
    Iterative::cudaBackend().clearDeviceTable();
}

// One compute capability 7.5 device, the stand-in's default.
inline void useDefaultDevice() { useDevices({Device{"Stand-in Device", 7, 5, {0, 0, 0}, 0}}); }

// The nth call of entry from now returns status.
inline void inject(const char* entry, long nth, int status) {
#ifdef PLIX_GPU_EMULATED
    plixStandinInject(entry, nth, status);
#else
    (void)entry, (void)nth, (void)status;
#endif
}

inline long calls(const char* entry) {
#ifdef PLIX_GPU_EMULATED
    return plixStandinCallCount(entry);
#else
    (void)entry;
    return 0;
#endif
}

inline void resetCalls() {
#ifdef PLIX_GPU_EMULATED
    plixStandinResetCallCounts();
#endif
}

// Device -1: all devices.
inline long liveAllocations(int device) {
#ifdef PLIX_GPU_EMULATED
    return plixStandinLiveAllocations(device);
#else
    (void)device;
    return 0;
#endif
}

// The runtime answers as on a machine without a driver (cudaSuccess undoes it).
inline void failDriver(cudaError_t status) {
#ifdef PLIX_GPU_EMULATED
    plixStandinSetDriverFailure(status);
#else
    (void)status;
#endif
}

inline void clearInjections() {
#ifdef PLIX_GPU_EMULATED
    plixStandinClearInjections();
#endif
}

// A launch that fails and that nobody checks: its error stays pending.
inline void leavePendingLaunchError() {
#ifdef PLIX_GPU_EMULATED
    plixStandinLaunch(
        "unchecked", dim3(0, 1, 1), dim3(1, 1, 1), 0, nullptr, [](void*, dim3, dim3, dim3, dim3) {},
        nullptr);
#endif
}

// Skips without a device. In the emulated build every test starts from the
// default device, no fault pending, counters at zero and an empty device
// table, and must leave no device allocation behind.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (emulated()) {
            failDriver(cudaSuccess);
            clearInjections();
            useDefaultDevice();
            cudaSetDevice(0);
            cudaGetLastError();
            resetCalls();
        }
        const std::string reason = noDeviceReason();
        if (!reason.empty()) GTEST_SKIP() << reason;
    }
    void TearDown() override {
        if (!emulated() || IsSkipped()) return;
        EXPECT_EQ(liveAllocations(-1), 0) << "device memory left allocated";
        clearInjections();
        failDriver(cudaSuccess);
        useDefaultDevice();
    }
};

// Needs the stand-in's controls: skips elsewhere.
class StandinTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        if (IsSkipped()) return;
        if (!emulated())
            GTEST_SKIP() << "device sets, fault injection and counters need the device stand-in "
                            "(configure with -DPLIX_GPU=emulated)";
    }
};

// Device memory is read and written only through the runtime's copies.
template <class T>
std::vector<T> readBack(const T* device, std::size_t n) {
    std::vector<T> host(n);
    if (n) {
        EXPECT_EQ(cudaMemcpy(host.data(), device, n * sizeof(T), cudaMemcpyDeviceToHost),
                  cudaSuccess);
    }
    return host;
}

template <class T>
void upload(T* device, const std::vector<T>& host) {
    if (!host.empty()) {
        ASSERT_EQ(cudaMemcpy(device, host.data(), host.size() * sizeof(T), cudaMemcpyHostToDevice),
                  cudaSuccess);
    }
}


// A machine without a usable device: the product build here, or the stand-in
// failing as such a machine's driver does. failure_ is the runtime's status.
class WithoutDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (emulated()) {
            clearInjections();
            useDefaultDevice();
            failDriver(cudaErrorInsufficientDriver);
        } else if (noDeviceReason().empty()) {
            GTEST_SKIP() << "a CUDA device answers: these tests need a machine without one";
        }
        int count = 0;
        failure_ = cudaGetDeviceCount(&count);
        cudaGetLastError();
        ASSERT_NE(failure_, cudaSuccess);
        Iterative::cudaBackend().clearDeviceTable();
    }
    void TearDown() override {
        failDriver(cudaSuccess);
        useDefaultDevice();
    }
    // The last-status text of a GPU path that met this failure.
    std::string runtimeText() const {
        return std::string("cuda runtime error: ") + cudaGetErrorString(failure_);
    }
    cudaError_t failure_ = cudaSuccess;
};

}  // namespace gputest
