// Device arrays: allocated after the pending error is taken, freed on their
// own device, never left behind by a failed construction.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <memory>
#include <vector>

#include "CudaErrors.h"
#include "DeviceArray.h"
#include "GpuTest.h"

namespace {

class DeviceArrayTest : public gputest::StandinTest {};

int statusOf(void (*f)()) {
    try {
        f();
    } catch (const cudalib::CudaRuntimeException& e) {
        return e.status();
    } catch (const cudalib::CudaMemoryException&) {
        return cudaErrorMemoryAllocation;
    }
    return cudaSuccess;
}

TEST_F(DeviceArrayTest, HoldsItsElementsAndItsDevice) {
    const std::vector<int> values{4, 5, 6};
    cudalib::DeviceArray<int> a(3, values.data());
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.device(), 0);
    EXPECT_EQ(gputest::readBack(a.data(), 3), values);
    cudalib::DeviceArray<double> scratch(5, nullptr);
    EXPECT_EQ(gputest::calls("cudaMemcpy"), 2);  // the upload and the read-back only
    cudalib::DeviceArray<float> empty(0);
    EXPECT_EQ(empty.count(), 0);
}

TEST_F(DeviceArrayTest, FailuresLeaveNothingAllocated) {
    struct Case {
        const char* label;
        void (*arrange)();
        void (*construct)();
        int status;
        long mallocs;
    } cases[] = {
        {"pending launch error", [] { gputest::leavePendingLaunchError(); },
         [] { cudalib::DeviceArray<float> a(10); }, cudaErrorInvalidConfiguration, 0},
        {"allocation", [] { gputest::inject("cudaMalloc", 1, cudaErrorMemoryAllocation); },
         [] { cudalib::DeviceArray<float> a(10); }, cudaErrorMemoryAllocation, 1},
        {"copy after allocation", [] { gputest::inject("cudaMemcpy", 1, cudaErrorUnknown); },
         [] {
             const int values[2] = {1, 2};
             cudalib::DeviceArray<int> a(2, values);
         },
         cudaErrorUnknown, 1},
        {"negative count", [] {}, [] { cudalib::DeviceArray<double> a(-1); },
         cudaErrorMemoryAllocation, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        gputest::resetCalls();
        c.arrange();
        EXPECT_EQ(statusOf(c.construct), c.status);
        EXPECT_EQ(gputest::calls("cudaMalloc"), c.mallocs);
        EXPECT_EQ(gputest::liveAllocations(-1), 0);
        gputest::clearInjections();
        // Reported once: the next allocation of the thread is not failed by it.
        EXPECT_EQ(statusOf([] { cudalib::DeviceArray<float> a(1); }), cudaSuccess);
    }
}

TEST_F(DeviceArrayTest, FreedOnItsOwnDeviceWhateverIsCurrent) {
    gputest::useDevices(
        {gputest::Device{"A", 7, 5, {0, 0, 0}, 0}, gputest::Device{"B", 7, 5, {0, 0, 0}, 0}});
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    auto a = std::make_unique<cudalib::DeviceArray<char>>(100);
    EXPECT_EQ(a->device(), 1);
    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
    a.reset();
    EXPECT_EQ(gputest::liveAllocations(1), 0);
    int current = -1;
    ASSERT_EQ(cudaGetDevice(&current), cudaSuccess);
    EXPECT_EQ(current, 0);
}

}  // namespace
