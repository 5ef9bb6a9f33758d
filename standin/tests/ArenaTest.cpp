// Device memory: allocation, copies, fills, pointer checks and host access.
#include "StandinFixture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

using ArenaTest = StandinTest;

TEST_F(ArenaTest, AllocationsAreAlignedCountedAndReleased) {
    const std::size_t sizes[] = {1, 7, 255, 256, 257, 4095, 4096, 4097, 1 << 20};
    std::vector<void*> blocks;
    std::size_t bytes = 0;
    for (std::size_t n : sizes) {
        void* p = nullptr;
        ASSERT_EQ(cudaMalloc(&p, n), cudaSuccess);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 256, 0u) << n;
        blocks.push_back(p);
        bytes += n;
    }
    EXPECT_EQ(plixStandinLiveAllocations(0), long(std::size(sizes)));
    EXPECT_EQ(plixStandinLiveAllocations(-1), long(std::size(sizes)));
    EXPECT_EQ(plixStandinLiveBytes(0), bytes);
    std::size_t free = 0, total = 0;
    ASSERT_EQ(cudaMemGetInfo(&free, &total), cudaSuccess);
    EXPECT_EQ(total, std::size_t(16) << 30);
    EXPECT_EQ(free, total - bytes);
    for (void* p : blocks) EXPECT_EQ(cudaFree(p), cudaSuccess);
    EXPECT_EQ(plixStandinLiveAllocations(-1), 0);
    EXPECT_EQ(plixStandinLiveBytes(-1), 0u);
    EXPECT_EQ(plixStandinCallCount("cudaMalloc"), long(std::size(sizes)));
    EXPECT_EQ(plixStandinCallCount("cudaFree"), long(std::size(sizes)));
}

TEST_F(ArenaTest, ZeroBytesGiveNullAndNullFreesAreFine) {
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(cudaMalloc(&p, 0), cudaSuccess);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(cudaFree(nullptr), cudaSuccess);
    EXPECT_EQ(cudaMemcpy(nullptr, nullptr, 0, cudaMemcpyHostToDevice), cudaSuccess);
    EXPECT_EQ(plixStandinLiveAllocations(-1), 0);
}

TEST_F(ArenaTest, AllocationBeyondTheDeviceMemoryFails) {
    plixStandinDevice small{"Small", 7, 5, {0, 0, 0}, 1 << 20};
    plixStandinSetDevices(&small, 1);
    void* a = nullptr;
    void* b = reinterpret_cast<void*>(1);
    ASSERT_EQ(cudaMalloc(&a, 768 << 10), cudaSuccess);
    EXPECT_EQ(cudaMalloc(&b, 512 << 10), cudaErrorMemoryAllocation);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(cudaGetLastError(), cudaErrorMemoryAllocation);
    EXPECT_EQ(cudaGetLastError(), cudaSuccess);
    EXPECT_EQ(plixStandinLiveAllocations(0), 1);
    EXPECT_EQ(cudaFree(a), cudaSuccess);
}

TEST_F(ArenaTest, CopiesInEveryDirectionKeepTheBytes) {
    std::vector<double> host(1000);
    for (std::size_t i = 0; i < host.size(); ++i) host[i] = 0.5 * double(i) - 3;
    double* a = upload(host);
    double* b = nullptr;
    ASSERT_EQ(cudaMalloc(reinterpret_cast<void**>(&b), host.size() * sizeof(double)), cudaSuccess);
    ASSERT_EQ(cudaMemcpy(b, a, host.size() * sizeof(double), cudaMemcpyDeviceToDevice),
              cudaSuccess);
    EXPECT_EQ(download(b, host.size()), host);
    // cudaMemcpyDefault infers where each side lives.
    std::vector<double> back(host.size());
    ASSERT_EQ(cudaMemcpy(back.data(), b, host.size() * sizeof(double), cudaMemcpyDefault),
              cudaSuccess);
    EXPECT_EQ(back, host);
    std::vector<double> copy(host.size());
    ASSERT_EQ(
        cudaMemcpy(copy.data(), host.data(), host.size() * sizeof(double), cudaMemcpyHostToHost),
        cudaSuccess);
    EXPECT_EQ(copy, host);
    ASSERT_EQ(cudaMemcpyAsync(a, copy.data(), 8, cudaMemcpyHostToDevice, 0), cudaSuccess);
    EXPECT_EQ(cudaMemcpy(a, host.data(), 8, static_cast<cudaMemcpyKind>(7)),
              cudaErrorInvalidMemcpyDirection);
    EXPECT_EQ(cudaGetLastError(), cudaErrorInvalidMemcpyDirection);
    cudaFree(a);
    cudaFree(b);
}

TEST_F(ArenaTest, FillsSetExactlyTheirBytes) {
    std::vector<unsigned char> host(600, 7);
    unsigned char* p = upload(host);
    ASSERT_EQ(cudaMemset(p + 100, 0xAB, 300), cudaSuccess);
    ASSERT_EQ(cudaMemsetAsync(p, 1, 10, nullptr), cudaSuccess);
    std::vector<unsigned char> got = download(p, host.size());
    for (std::size_t i = 0; i < host.size(); ++i) {
        unsigned char want = i < 10 ? 1 : i >= 100 && i < 400 ? 0xAB : 7;
        ASSERT_EQ(got[i], want) << i;
    }
    cudaFree(p);
}

TEST_F(ArenaTest, PitchedCopiesMoveRowsOnly) {
    const std::size_t rows = 4, width = 3, pitch = 5;
    std::vector<char> host(rows * pitch, '.');
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < width; ++c) host[r * pitch + c] = char('a' + r * width + c);
    char* d = nullptr;
    ASSERT_EQ(cudaMalloc(reinterpret_cast<void**>(&d), rows * width), cudaSuccess);
    ASSERT_EQ(cudaMemcpy2D(d, width, host.data(), pitch, width, rows, cudaMemcpyHostToDevice),
              cudaSuccess);
    std::vector<char> packed = download(d, rows * width);
    EXPECT_EQ(std::string(packed.begin(), packed.end()), "abcdefghijkl");
    std::vector<char> back(rows * pitch, '-');
    ASSERT_EQ(cudaMemcpy2DAsync(back.data(), pitch, d, width, width, rows, cudaMemcpyDeviceToHost,
                                nullptr),
              cudaSuccess);
    EXPECT_EQ(std::string(back.begin(), back.end()), "abc--def--ghi--jkl--");
    EXPECT_EQ(cudaMemcpy2D(d, 2, host.data(), pitch, width, rows, cudaMemcpyHostToDevice),
              cudaErrorInvalidPitchValue);
    cudaFree(d);
}

TEST_F(ArenaTest, FreshDeviceMemoryIsNotZero) {
    double* p = nullptr;
    ASSERT_EQ(cudaMalloc(reinterpret_cast<void**>(&p), 4 * sizeof(double)), cudaSuccess);
    for (double v : download(p, 4)) EXPECT_TRUE(v != v);
    cudaFree(p);
}

TEST_F(ArenaTest, PinnedAndManagedMemoryShowInPointerAttributes) {
    void* device = nullptr;
    void* pinned = nullptr;
    void* mapped = nullptr;
    void* managed = nullptr;
    int plain = 0;
    ASSERT_EQ(cudaMalloc(&device, 64), cudaSuccess);
    ASSERT_EQ(cudaMallocHost(&pinned, 64), cudaSuccess);
    ASSERT_EQ(cudaHostAlloc(&mapped, 64, cudaHostAllocMapped), cudaSuccess);
    ASSERT_EQ(cudaMallocManaged(&managed, 64, cudaMemAttachGlobal), cudaSuccess);
    struct Case {
        const void* p;
        cudaMemoryType type;
        int device;
        bool devicePointer, hostPointer;
    } cases[] = {
        {device, cudaMemoryTypeDevice, 0, true, false},
        {static_cast<char*>(device) + 63, cudaMemoryTypeDevice, 0, true, false},
        {pinned, cudaMemoryTypeHost, 0, true, true},
        {mapped, cudaMemoryTypeHost, 0, true, true},
        {managed, cudaMemoryTypeManaged, 0, true, true},
        {&plain, cudaMemoryTypeUnregistered, -2, false, true},
    };
    for (const Case& c : cases) {
        cudaPointerAttributes a;
        ASSERT_EQ(cudaPointerGetAttributes(&a, c.p), cudaSuccess);
        EXPECT_EQ(a.type, c.type) << c.p;
        EXPECT_EQ(a.device, c.device) << c.p;
        EXPECT_EQ(a.devicePointer, c.devicePointer ? c.p : nullptr) << c.p;
        EXPECT_EQ(a.hostPointer, c.hostPointer ? c.p : nullptr) << c.p;
    }
    // Managed memory is host-accessible and serves as either side of a copy.
    static_cast<char*>(managed)[0] = 42;
    ASSERT_EQ(cudaMemcpy(device, managed, 64, cudaMemcpyDeviceToDevice), cudaSuccess);
    ASSERT_EQ(cudaMemcpy(pinned, device, 64, cudaMemcpyDeviceToHost), cudaSuccess);
    EXPECT_EQ(static_cast<char*>(pinned)[0], 42);
    EXPECT_EQ(plixStandinLiveAllocations(0), 2);
    EXPECT_EQ(cudaFree(managed), cudaSuccess);
    EXPECT_EQ(cudaFree(device), cudaSuccess);
    EXPECT_EQ(cudaFreeHost(pinned), cudaSuccess);
    EXPECT_EQ(cudaFreeHost(mapped), cudaSuccess);
    EXPECT_EQ(plixStandinLiveAllocations(-1), 0);
}

// ---- strictness: each misuse aborts naming the call and the pointer ----

class ArenaDeathTest : public StandinTest {};

TEST_F(ArenaDeathTest, HostPointerAsDeviceMemory) {
    std::vector<char> host(64);
    EXPECT_DEATH(cudaMemcpy(host.data(), host.data() + 32, 16, cudaMemcpyHostToDevice),
                 "plix stand-in: cudaMemcpy: destination of a host-to-device copy 0x[0-9a-f]+ is "
                 "host memory");
    EXPECT_DEATH(cudaMemset(host.data(), 0, 8),
                 "cudaMemset: destination 0x[0-9a-f]+ is host memory");
    EXPECT_DEATH(cudaFree(host.data()), "cudaFree: 0x[0-9a-f]+ is host memory");
}

TEST_F(ArenaDeathTest, DirectionNotMatchingWhereThePointersLive) {
    std::vector<char> host(64);
    char* d = upload(host);
    EXPECT_DEATH(
        cudaMemcpy(d, host.data(), 16, cudaMemcpyDeviceToHost),
        "cudaMemcpy: destination of a device-to-host copy 0x[0-9a-f]+ .* is device memory");
    EXPECT_DEATH(cudaMemcpy(host.data(), d, 16, cudaMemcpyHostToHost),
                 "cudaMemcpy: source of a host-to-host copy 0x[0-9a-f]+ .* is device memory");
    EXPECT_DEATH(cudaMemcpy(d, d + 32, 16, cudaMemcpyHostToDevice),
                 "cudaMemcpy: source of a host-to-device copy 0x[0-9a-f]+ .* is device memory");
    cudaFree(d);
}

TEST_F(ArenaDeathTest, RangePastTheAllocation) {
    std::vector<char> host(100);
    char* d = upload(host);
    EXPECT_DEATH(cudaMemcpy(host.data(), d + 50, 51, cudaMemcpyDeviceToHost),
                 "cudaMemcpy: source of a device-to-host copy 0x[0-9a-f]+: 51 bytes run past the "
                 "end of its allocation");
    EXPECT_DEATH(cudaMemset(d, 0, 101), "cudaMemset: destination 0x[0-9a-f]+: 101 bytes run past");
    EXPECT_DEATH(cudaMemcpy(d + 1, d, 50, cudaMemcpyDeviceToDevice), "overlap");
    EXPECT_EQ(cudaMemcpy(host.data(), d + 50, 50, cudaMemcpyDeviceToHost), cudaSuccess);
    cudaFree(d);
}

TEST_F(ArenaDeathTest, UseAfterRelease) {
    std::vector<char> host(64, 1);
    char* d = upload(host);
    ASSERT_EQ(cudaFree(d), cudaSuccess);
    EXPECT_DEATH(cudaMemcpy(host.data(), d, 8, cudaMemcpyDeviceToHost),
                 "cudaMemcpy: source of a device-to-host copy 0x[0-9a-f]+ lies in device memory "
                 "released before");
    EXPECT_DEATH(cudaFree(d), "cudaFree: 0x[0-9a-f]+ was released before");
    // Released addresses are never handed out again.
    void* again = nullptr;
    ASSERT_EQ(cudaMalloc(&again, 64), cudaSuccess);
    EXPECT_NE(again, static_cast<void*>(d));
    cudaFree(again);
}

TEST_F(ArenaDeathTest, WrongDevice) {
    plixStandinDevice two[2] = {{"A", 7, 5, {0, 0, 0}, 0}, {"B", 8, 0, {0, 0, 0}, 0}};
    plixStandinSetDevices(two, 2);
    std::vector<char> host(64);
    char* d = upload(host);
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    EXPECT_DEATH(cudaMemcpy(host.data(), d, 8, cudaMemcpyDeviceToHost),
                 "cudaMemcpy: source of a device-to-host copy 0x[0-9a-f]+ was allocated on device "
                 "0, but device 1 is current");
    EXPECT_DEATH(cudaFree(d),
                 "cudaFree: 0x[0-9a-f]+ was allocated on device 0, but device 1 is current");
    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
    EXPECT_EQ(cudaFree(d), cudaSuccess);
}

TEST_F(ArenaDeathTest, InteriorPointerRelease) {
    void* p = nullptr;
    ASSERT_EQ(cudaMalloc(&p, 64), cudaSuccess);
    EXPECT_DEATH(cudaFree(static_cast<char*>(p) + 8), "cudaFree: 0x[0-9a-f]+ is not the start");
    cudaFree(p);
}

TEST_F(ArenaDeathTest, OverwrittenSlackFoundAtRelease) {
    // A kernel writing just past either end of a 100-byte allocation: the
    // bytes after it up to the guard page, and the bytes before it on its
    // first page, hold canaries.
    for (int offset : {100, 101, 255, -1, -200}) {
        char* d = nullptr;
        ASSERT_EQ(cudaMalloc(reinterpret_cast<void**>(&d), 100), cudaSuccess);
        EXPECT_DEATH(
            {
                plixStandinEnterKernelScope();
                d[offset] = 1;
                plixStandinLeaveKernelScope();
                cudaFree(d);
            },
            "cudaFree: 0x[0-9a-f]+ \\(100 bytes\\): byte 0x[0-9a-f]+ outside the allocation was "
            "overwritten")
            << offset;
        EXPECT_EQ(cudaFree(d), cudaSuccess);
    }
}

TEST_F(ArenaDeathTest, GuardPageAfterTheLastPage) {
    char* d = nullptr;
    ASSERT_EQ(cudaMalloc(reinterpret_cast<void**>(&d), 4096), cudaSuccess);
    plixStandinEnterKernelScope();
    d[4095] = 1;  // the last byte is fine
    plixStandinLeaveKernelScope();
    EXPECT_DEATH(
        {
            plixStandinEnterKernelScope();
            d[4096] = 1;
            std::fprintf(stderr, "write past the end went through\n");
        },
        "");
    cudaFree(d);
}

TEST_F(ArenaDeathTest, HostCodeCannotTouchDeviceMemory) {
    std::vector<double> host(8, 1.0);
    double* d = upload(host);
    EXPECT_DEATH(
        {
            volatile double v = d[0];
            std::fprintf(stderr, "host read %g\n", double(v));
        },
        "");
    EXPECT_DEATH(
        {
            d[1] = 2;
            std::fprintf(stderr, "host write went through\n");
        },
        "");
    cudaFree(d);
    // After release not even a kernel can touch it.
    EXPECT_DEATH(
        {
            plixStandinEnterKernelScope();
            volatile double v = d[0];
            std::fprintf(stderr, "read after release %g\n", double(v));
        },
        "");
}

TEST_F(ArenaTest, KernelScopesNest) {
    std::vector<int> host{1, 2, 3};
    int* d = upload(host);
    plixStandinEnterKernelScope();
    plixStandinEnterKernelScope();
    d[0] = 10;
    plixStandinLeaveKernelScope();
    d[1] = 20;  // still inside the outer scope
    plixStandinLeaveKernelScope();
    EXPECT_EQ(download(d, 3), (std::vector<int>{10, 20, 3}));
    cudaFree(d);
}

TEST_F(ArenaDeathTest, LeavingAScopeNeverEntered) {
    EXPECT_DEATH(plixStandinLeaveKernelScope(),
                 "plixStandinLeaveKernelScope: leaving a device scope");
}

// With protection keys, access is per thread: one thread inside a scope
// reads device memory while another thread, at the same time, faults.
TEST_F(ArenaDeathTest, AccessBelongsToTheThreadInsideTheCall) {
    if (!protectionKeys())
        GTEST_SKIP() << "one lock over all device work: access is not per thread";
    std::vector<int> host{5, 6, 7};
    int* d = upload(host);
    EXPECT_DEATH(
        {
            std::atomic<int> stage{0};
            std::thread inside([&] {
                plixStandinEnterKernelScope();
                std::fprintf(stderr, "inside read %d\n", d[0]);
                stage = 1;
                while (stage != 2) std::this_thread::yield();
                plixStandinLeaveKernelScope();
            });
            while (stage != 1) std::this_thread::yield();
            volatile int v = d[1];  // faults: this thread is not inside a call
            std::fprintf(stderr, "outside read %d\n", int(v));
            stage = 2;
            inside.join();
        },
        "inside read 5");
    cudaFree(d);
}

// A thread started after the arena's key was made has no access either.
TEST_F(ArenaDeathTest, NewThreadsStartWithoutAccess) {
    std::vector<int> host{5, 6, 7};
    int* d = upload(host);
    EXPECT_DEATH(
        {
            std::thread later([&] {
                std::fprintf(stderr, "thread started\n");
                volatile int v = d[2];
                std::fprintf(stderr, "new thread read %d\n", int(v));
            });
            later.join();
        },
        "thread started");
    // The same thread inside a scope may.
    int seen = 0;
    std::thread later([&] {
        plixStandinEnterKernelScope();
        seen = d[2];
        plixStandinLeaveKernelScope();
    });
    later.join();
    EXPECT_EQ(seen, 7);
    cudaFree(d);
}

TEST_F(ArenaTest, AccessModeIsNamed) {
    std::string mode = plixStandinAccessMode();
    EXPECT_TRUE(mode == "protection keys" || mode == "lock") << mode;
    const char* forced = std::getenv("PLIX_STANDIN_ACCESS");
    if (forced && std::string(forced) == "lock") {
        EXPECT_EQ(mode, "lock");
    }
}

// Released ranges stay unusable without piling up memory mappings: more
// allocations over a run than the kernel allows mappings per process.
TEST_F(ArenaTest, ManyAllocationsOverARun) {
    for (int i = 0; i < 70000; ++i) {
        void* p = nullptr;
        ASSERT_EQ(cudaMalloc(&p, 1 + i % 5000), cudaSuccess) << i;
        ASSERT_EQ(cudaFree(p), cudaSuccess) << i;
    }
    EXPECT_EQ(plixStandinLiveAllocations(-1), 0);
}

// With protection keys two threads do device work at once; with the lock
// the second waits until the first has left its scope.
TEST_F(ArenaTest, SecondThreadWaitsOnlyUnderTheLock) {
    std::vector<int> host{1, 2};
    int* d = upload(host);
    std::atomic<bool> inside{false}, copied{false};
    std::mutex m;
    std::condition_variable cv;
    std::thread holder([&] {
        plixStandinEnterKernelScope();
        d[0] = 10;
        inside = true;
        // With protection keys the copy ends however late it starts (the minute
        // only turns a hang into a failure); under the lock it never can, and
        // a fifth of a second gives a broken lock the chance to show.
        {
            std::unique_lock<std::mutex> lock(m);
            cv.wait_for(lock,
                        protectionKeys() ? std::chrono::milliseconds(60000)
                                         : std::chrono::milliseconds(200),
                        [&] { return bool(copied); });
        }
        // Under the lock the other thread cannot have finished its copy.
        EXPECT_EQ(bool(copied), protectionKeys());
        plixStandinLeaveKernelScope();
    });
    while (!inside) std::this_thread::yield();
    int value = 0;
    std::thread other([&] {
        EXPECT_EQ(cudaMemcpy(&value, d + 1, sizeof value, cudaMemcpyDeviceToHost), cudaSuccess);
        {
            std::lock_guard<std::mutex> lock(m);
            copied = true;
        }
        cv.notify_all();
    });
    other.join();
    holder.join();
    EXPECT_EQ(value, 2);
    EXPECT_EQ(download(d, 2), (std::vector<int>{10, 2}));
    cudaFree(d);
}
