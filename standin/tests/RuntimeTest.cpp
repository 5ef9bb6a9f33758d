// Device sets, queries, current device, errors, injection, streams, events.
#include "StandinFixture.h"

#include <string>
#include <thread>

using RuntimeTest = StandinTest;

TEST_F(RuntimeTest, DefaultDeviceAtLoad) {
    int count = -1;
    ASSERT_EQ(cudaGetDeviceCount(&count), cudaSuccess);
    EXPECT_EQ(count, 1);
    cudaDeviceProp p;
    ASSERT_EQ(cudaGetDeviceProperties(&p, 0), cudaSuccess);
    EXPECT_STREQ(p.name, "Stand-in Device");
    EXPECT_EQ(p.major, 7);
    EXPECT_EQ(p.minor, 5);
    EXPECT_EQ(p.maxGridSize[0], 2147483647);
    EXPECT_EQ(p.maxGridSize[1], 65535);
    EXPECT_EQ(p.maxGridSize[2], 65535);
    EXPECT_EQ(p.maxThreadsPerBlock, 1024);
    EXPECT_EQ(p.totalGlobalMem, std::size_t(16) << 30);
    EXPECT_EQ(cudaGetDeviceProperties(&p, 1), cudaErrorInvalidDevice);
}

TEST_F(RuntimeTest, AttributesAgreeWithProperties) {
    plixStandinDevice d{"Grid", 3, 5, {65535, 65535, 1}, 0};
    plixStandinSetDevices(&d, 1);
    cudaDeviceProp p;
    ASSERT_EQ(cudaGetDeviceProperties(&p, 0), cudaSuccess);
    struct Case {
        cudaDeviceAttr attr;
        int want;
    } cases[] = {
        {cudaDevAttrMaxGridDimX, 65535},
        {cudaDevAttrMaxGridDimY, 65535},
        {cudaDevAttrMaxGridDimZ, 1},
        {cudaDevAttrMaxBlockDimX, p.maxThreadsDim[0]},
        {cudaDevAttrMaxBlockDimY, p.maxThreadsDim[1]},
        {cudaDevAttrMaxBlockDimZ, p.maxThreadsDim[2]},
        {cudaDevAttrMaxThreadsPerBlock, p.maxThreadsPerBlock},
        {cudaDevAttrComputeCapabilityMajor, 3},
        {cudaDevAttrComputeCapabilityMinor, 5},
        {cudaDevAttrMultiProcessorCount, p.multiProcessorCount},
        {cudaDevAttrGlobalMemoryBusWidth, p.memoryBusWidth},
        {cudaDevAttrAsyncEngineCount, p.asyncEngineCount},
        {cudaDevAttrGpuOverlap, 1},
    };
    for (const Case& c : cases) {
        int v = -1;
        ASSERT_EQ(cudaDeviceGetAttribute(&v, c.attr, 0), cudaSuccess);
        EXPECT_EQ(v, c.want) << c.attr;
    }
    for (cudaDeviceAttr rate : {cudaDevAttrClockRate, cudaDevAttrMemoryClockRate}) {
        int v = 0;
        ASSERT_EQ(cudaDeviceGetAttribute(&v, rate, 0), cudaSuccess);
        EXPECT_GT(v, 0) << rate;
    }
    int v = 0;
    EXPECT_EQ(cudaDeviceGetAttribute(&v, cudaDevAttrMaxGridDimX, 1), cudaErrorInvalidDevice);
}

TEST_F(RuntimeTest, DeviceSetsAsTheTestGivesThem) {
    std::vector<std::string> names;
    std::vector<plixStandinDevice> devices;
    for (int i = 0; i < 17; ++i) names.push_back("Device " + std::to_string(i));
    names[3] = "Tesla K40";
    for (int i = 0; i < 17; ++i)
        devices.push_back({names[i].c_str(), 2 + i % 3, i % 2, {0, 0, 0}, 0});
    plixStandinSetDevices(devices.data(), 17);
    names.clear();  // the stand-in keeps its own copies
    int count = 0;
    ASSERT_EQ(cudaGetDeviceCount(&count), cudaSuccess);
    EXPECT_EQ(count, 17);
    for (int i = 0; i < 17; ++i) {
        cudaDeviceProp p;
        ASSERT_EQ(cudaGetDeviceProperties(&p, i), cudaSuccess);
        EXPECT_EQ(std::string(p.name), i == 3 ? "Tesla K40" : "Device " + std::to_string(i));
        EXPECT_EQ(p.major, 2 + i % 3);
        EXPECT_EQ(p.minor, i % 2);
    }
    ASSERT_EQ(cudaSetDevice(16), cudaSuccess);
    int current = -1;
    ASSERT_EQ(cudaGetDevice(&current), cudaSuccess);
    EXPECT_EQ(current, 16);
    EXPECT_EQ(cudaSetDevice(17), cudaErrorInvalidDevice);

    plixStandinDevice emulation{"Device Emulation (CPU)", 9999, 9999, {0, 0, 0}, 0};
    plixStandinSetDevices(&emulation, 1);
    ASSERT_EQ(cudaGetDevice(&current), cudaSuccess);
    EXPECT_EQ(current, 0);  // a new set makes device 0 current
    cudaDeviceProp p;
    ASSERT_EQ(cudaGetDeviceProperties(&p, 0), cudaSuccess);
    EXPECT_EQ(p.major, 9999);
    EXPECT_EQ(p.minor, 9999);
}

TEST_F(RuntimeTest, NoDevice) {
    plixStandinSetDevices(nullptr, 0);
    int count = -1;
    EXPECT_EQ(cudaGetDeviceCount(&count), cudaErrorNoDevice);
    EXPECT_EQ(count, 0);
    void* p = nullptr;
    EXPECT_EQ(cudaMalloc(&p, 16), cudaErrorNoDevice);
    EXPECT_EQ(cudaSetDevice(0), cudaErrorNoDevice);
    EXPECT_EQ(cudaGetLastError(), cudaErrorNoDevice);
    EXPECT_STREQ(cudaGetErrorString(cudaErrorNoDevice), "no CUDA-capable device is detected");
}

TEST_F(RuntimeTest, DriverFailureAsOnAMachineWithoutADriver) {
    plixStandinSetDriverFailure(cudaErrorInsufficientDriver);
    int count = -1;
    EXPECT_EQ(cudaGetDeviceCount(&count), cudaErrorInsufficientDriver);
    int device = -1;
    EXPECT_EQ(cudaGetDevice(&device), cudaErrorInsufficientDriver);
    void* p = nullptr;
    EXPECT_EQ(cudaMalloc(&p, 16), cudaErrorInsufficientDriver);
    EXPECT_EQ(cudaMallocHost(&p, 16), cudaErrorInsufficientDriver);
    // The failure stays: it is the last error however often it is taken.
    EXPECT_EQ(cudaGetLastError(), cudaErrorInsufficientDriver);
    EXPECT_EQ(cudaGetLastError(), cudaErrorInsufficientDriver);
    int version = -1;
    EXPECT_EQ(cudaDriverGetVersion(&version), cudaSuccess);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(cudaRuntimeGetVersion(&version), cudaSuccess);
    EXPECT_EQ(version, 13000);
    plixStandinSetDriverFailure(cudaSuccess);
    EXPECT_EQ(cudaGetDeviceCount(&count), cudaSuccess);
    EXPECT_EQ(cudaDriverGetVersion(&version), cudaSuccess);
    EXPECT_GE(version, 13000);
    EXPECT_EQ(plixStandinLiveAllocations(-1), 0);
}

TEST_F(RuntimeTest, CurrentDeviceIsPerThread) {
    plixStandinDevice two[2] = {{"A", 7, 5, {0, 0, 0}, 0}, {"B", 7, 5, {0, 0, 0}, 0}};
    plixStandinSetDevices(two, 2);
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    int other = -1;
    std::thread t([&] { cudaGetDevice(&other); });
    t.join();
    EXPECT_EQ(other, 0);
    int mine = -1;
    ASSERT_EQ(cudaGetDevice(&mine), cudaSuccess);
    EXPECT_EQ(mine, 1);
    // Allocations and counters are per device.
    void* p = nullptr;
    ASSERT_EQ(cudaMalloc(&p, 100), cudaSuccess);
    EXPECT_EQ(plixStandinLiveAllocations(1), 1);
    EXPECT_EQ(plixStandinLiveAllocations(0), 0);
    EXPECT_EQ(plixStandinLiveBytes(1), 100u);
    cudaPointerAttributes a;
    ASSERT_EQ(cudaPointerGetAttributes(&a, p), cudaSuccess);
    EXPECT_EQ(a.device, 1);
    EXPECT_EQ(cudaFree(p), cudaSuccess);
}

TEST_F(RuntimeTest, ErrorTextsAreTheRuntimes) {
    struct Case {
        cudaError_t e;
        const char* name;
        const char* text;
    } cases[] = {
        {cudaSuccess, "cudaSuccess", "no error"},
        {cudaErrorInvalidValue, "cudaErrorInvalidValue", "invalid argument"},
        {cudaErrorMemoryAllocation, "cudaErrorMemoryAllocation", "out of memory"},
        {cudaErrorInvalidConfiguration, "cudaErrorInvalidConfiguration",
         "invalid configuration argument"},
        {cudaErrorInsufficientDriver, "cudaErrorInsufficientDriver",
         "CUDA driver version is insufficient for CUDA runtime version"},
        {cudaErrorNoDevice, "cudaErrorNoDevice", "no CUDA-capable device is detected"},
        {cudaErrorInvalidDevice, "cudaErrorInvalidDevice", "invalid device ordinal"},
        {cudaErrorNotReady, "cudaErrorNotReady", "device not ready"},
        {cudaErrorLaunchFailure, "cudaErrorLaunchFailure", "unspecified launch failure"},
        {static_cast<cudaError_t>(4242), "unrecognized error code", "unrecognized error code"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(cudaGetErrorName(c.e), c.name);
        EXPECT_STREQ(cudaGetErrorString(c.e), c.text);
    }
    EXPECT_EQ(int(cudaErrorNotReady), 600);
}

TEST_F(RuntimeTest, InjectedStatusOnTheNthCallOnly) {
    plixStandinInject("cudaMalloc", 2, cudaErrorMemoryAllocation);
    void* a = nullptr;
    void* b = reinterpret_cast<void*>(1);
    void* c = nullptr;
    EXPECT_EQ(cudaMalloc(&a, 32), cudaSuccess);
    EXPECT_EQ(cudaMalloc(&b, 32), cudaErrorMemoryAllocation);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(plixStandinLiveAllocations(0), 1);  // the failed call made none
    EXPECT_EQ(cudaGetLastError(), cudaErrorMemoryAllocation);
    EXPECT_EQ(cudaMalloc(&c, 32), cudaSuccess);
    EXPECT_EQ(plixStandinCallCount("cudaMalloc"), 3);
    cudaFree(a);
    cudaFree(c);
}

TEST_F(RuntimeTest, InjectionsCountFromTheirOwnCall) {
    void* p = nullptr;
    cudaMalloc(&p, 8);
    cudaFree(p);
    plixStandinResetCallCounts();
    plixStandinInject("cudaMemcpy", 1, cudaErrorInvalidValue);
    plixStandinInject("cudaMemcpy", 3, cudaErrorLaunchOutOfResources);
    int x = 1, y = 0;
    EXPECT_EQ(cudaMemcpy(&y, &x, sizeof x, cudaMemcpyHostToHost), cudaErrorInvalidValue);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(cudaMemcpy(&y, &x, sizeof x, cudaMemcpyHostToHost), cudaSuccess);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(cudaMemcpy(&y, &x, sizeof x, cudaMemcpyHostToHost), cudaErrorLaunchOutOfResources);
    EXPECT_EQ(plixStandinCallCount("cudaMemcpy"), 3);
    EXPECT_EQ(plixStandinCallCount("cudaMalloc"), 0);
    plixStandinInject("cudaFree", 1, cudaErrorInvalidValue);
    plixStandinClearInjections();
    EXPECT_EQ(cudaFree(nullptr), cudaSuccess);
}

TEST_F(RuntimeTest, InjectedFreeKeepsTheAllocation) {
    void* p = nullptr;
    ASSERT_EQ(cudaMalloc(&p, 8), cudaSuccess);
    plixStandinInject("cudaFree", 1, cudaErrorInvalidValue);
    EXPECT_EQ(cudaFree(p), cudaErrorInvalidValue);
    EXPECT_EQ(plixStandinLiveAllocations(0), 1);
    EXPECT_EQ(cudaFree(p), cudaSuccess);
    EXPECT_EQ(plixStandinLiveAllocations(0), 0);
}

TEST_F(RuntimeTest, StickyErrorsStayUntilTheDeviceSetIsReplaced) {
    plixStandinInject("cudaDeviceSynchronize", 1, cudaErrorIllegalAddress);
    EXPECT_EQ(cudaDeviceSynchronize(), cudaErrorIllegalAddress);
    void* p = nullptr;
    EXPECT_EQ(cudaMalloc(&p, 8), cudaErrorIllegalAddress);
    EXPECT_EQ(cudaGetLastError(), cudaErrorIllegalAddress);
    EXPECT_EQ(cudaGetLastError(), cudaErrorIllegalAddress);
    reset();
    EXPECT_EQ(cudaGetLastError(), cudaSuccess);
    EXPECT_EQ(cudaDeviceSynchronize(), cudaSuccess);
}

TEST_F(RuntimeTest, PendingErrorsArePerThread) {
    int x = 0;
    EXPECT_EQ(cudaMemcpy(&x, &x, 0, static_cast<cudaMemcpyKind>(9)),
              cudaErrorInvalidMemcpyDirection);
    cudaError_t other = cudaErrorUnknown;
    std::thread t([&] { other = cudaGetLastError(); });
    t.join();
    EXPECT_EQ(other, cudaSuccess);
    EXPECT_EQ(cudaPeekAtLastError(), cudaErrorInvalidMemcpyDirection);
    EXPECT_EQ(cudaGetLastError(), cudaErrorInvalidMemcpyDirection);
    EXPECT_EQ(cudaGetLastError(), cudaSuccess);
}

TEST_F(RuntimeTest, StreamsAndEventsCompleteAtOnce) {
    cudaStream_t s = nullptr, n = nullptr;
    ASSERT_EQ(cudaStreamCreate(&s), cudaSuccess);
    ASSERT_EQ(cudaStreamCreateWithFlags(&n, cudaStreamNonBlocking), cudaSuccess);
    cudaEvent_t start = nullptr, stop = nullptr, untimed = nullptr;
    ASSERT_EQ(cudaEventCreate(&start), cudaSuccess);
    ASSERT_EQ(cudaEventCreate(&stop), cudaSuccess);
    ASSERT_EQ(cudaEventCreateWithFlags(&untimed, cudaEventDisableTiming), cudaSuccess);
    float ms = -1;
    EXPECT_EQ(cudaEventElapsedTime(&ms, start, stop), cudaErrorInvalidResourceHandle);
    ASSERT_EQ(cudaEventRecord(start, s), cudaSuccess);
    std::vector<int> host(256, 3);
    int* d = upload(host);
    ASSERT_EQ(cudaMemcpyAsync(host.data(), d, 1024, cudaMemcpyDeviceToHost, n), cudaSuccess);
    ASSERT_EQ(cudaEventRecord(stop, s), cudaSuccess);
    ASSERT_EQ(cudaEventRecord(untimed, nullptr), cudaSuccess);
    EXPECT_EQ(cudaStreamQuery(s), cudaSuccess);
    EXPECT_EQ(cudaEventQuery(stop), cudaSuccess);
    EXPECT_EQ(cudaEventSynchronize(stop), cudaSuccess);
    EXPECT_EQ(cudaStreamSynchronize(n), cudaSuccess);
    ASSERT_EQ(cudaEventElapsedTime(&ms, start, stop), cudaSuccess);
    EXPECT_GE(ms, 0.0f);
    EXPECT_EQ(cudaEventElapsedTime(&ms, start, untimed), cudaErrorInvalidResourceHandle);
    EXPECT_EQ(cudaEventDestroy(start), cudaSuccess);
    EXPECT_EQ(cudaEventDestroy(stop), cudaSuccess);
    EXPECT_EQ(cudaEventDestroy(untimed), cudaSuccess);
    EXPECT_EQ(cudaStreamDestroy(s), cudaSuccess);
    EXPECT_EQ(cudaStreamDestroy(n), cudaSuccess);
    cudaFree(d);
    EXPECT_EQ(cudaStreamCreateWithFlags(&s, 0x10), cudaErrorInvalidValue);
}

TEST_F(RuntimeTest, NoPeerAccess) {
    plixStandinDevice two[2] = {{"A", 7, 5, {0, 0, 0}, 0}, {"B", 7, 5, {0, 0, 0}, 0}};
    plixStandinSetDevices(two, 2);
    int can = -1;
    EXPECT_EQ(cudaDeviceCanAccessPeer(&can, 0, 1), cudaSuccess);
    EXPECT_EQ(can, 0);
    EXPECT_EQ(cudaDeviceCanAccessPeer(&can, 0, 2), cudaErrorInvalidDevice);
}

using RuntimeDeathTest = StandinTest;

TEST_F(RuntimeDeathTest, DeadHandles) {
    cudaStream_t s = nullptr;
    ASSERT_EQ(cudaStreamCreate(&s), cudaSuccess);
    ASSERT_EQ(cudaStreamDestroy(s), cudaSuccess);
    EXPECT_DEATH(cudaStreamSynchronize(s),
                 "cudaStreamSynchronize: stream 0x[0-9a-f]+ is not a live stream");
    cudaEvent_t e = nullptr;
    ASSERT_EQ(cudaEventCreate(&e), cudaSuccess);
    ASSERT_EQ(cudaEventDestroy(e), cudaSuccess);
    EXPECT_DEATH(cudaEventQuery(e), "cudaEventQuery: event 0x[0-9a-f]+ is not a live event");
}

TEST_F(RuntimeDeathTest, StreamOfAnotherDevice) {
    plixStandinDevice two[2] = {{"A", 7, 5, {0, 0, 0}, 0}, {"B", 7, 5, {0, 0, 0}, 0}};
    plixStandinSetDevices(two, 2);
    cudaStream_t s = nullptr;
    ASSERT_EQ(cudaStreamCreate(&s), cudaSuccess);
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    int x = 0, y = 0;
    EXPECT_DEATH(
        cudaMemcpyAsync(&y, &x, sizeof x, cudaMemcpyHostToHost, s),
        "cudaMemcpyAsync: stream 0x[0-9a-f]+ belongs to device 0, but device 1 is current");
    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
    EXPECT_EQ(cudaStreamDestroy(s), cudaSuccess);
}

TEST_F(RuntimeDeathTest, PinnedReleaseOfOtherMemory) {
    std::vector<char> host(8);
    EXPECT_DEATH(cudaFreeHost(host.data()),
                 "cudaFreeHost: 0x[0-9a-f]+ is not page-locked host memory");
}
