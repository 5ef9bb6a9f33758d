// Emulated kernel launches: grid order, device access, failures.
#include "StandinFixture.h"

#include <tuple>

namespace {

struct Visit {
    unsigned* order;  // device memory: one entry per thread of the grid
    unsigned next;
};

// Writes the linear visit number at the thread's global position.
void recordVisit(void* args, dim3 grid, dim3 block, dim3 b, dim3 t) {
    Visit* v = static_cast<Visit*>(args);
    unsigned threads = block.x * block.y * block.z;
    unsigned blockIndex = (b.z * grid.y + b.y) * grid.x + b.x;
    unsigned threadIndex = (t.z * block.y + t.y) * block.x + t.x;
    v->order[blockIndex * threads + threadIndex] = v->next++;
}

void fillOnes(void* args, dim3 grid, dim3 block, dim3 b, dim3 t) {
    auto* a = static_cast<std::tuple<float*, unsigned>*>(args);
    unsigned i = grid.x * block.x * (block.y * b.y + t.y) + block.x * b.x + t.x;
    if (i < std::get<1>(*a)) std::get<0>(*a)[i] = 1.0f;
}

}  // namespace

using LaunchTest = StandinTest;

TEST_F(LaunchTest, BlocksThenThreadsXFastest) {
    const dim3 grid(3, 2, 2), block(4, 2, 2);
    const unsigned total = 3 * 2 * 2 * 4 * 2 * 2;
    unsigned* order = nullptr;
    ASSERT_EQ(cudaMalloc(reinterpret_cast<void**>(&order), total * sizeof(unsigned)), cudaSuccess);
    Visit v{order, 0};
    ASSERT_EQ(plixStandinLaunch("recordVisit", grid, block, 0, nullptr, recordVisit, &v),
              cudaSuccess);
    EXPECT_EQ(v.next, total);
    std::vector<unsigned> got = download(order, total);
    for (unsigned i = 0; i < total; ++i) ASSERT_EQ(got[i], i);
    EXPECT_EQ(plixStandinCallCount("launch"), 1);
    cudaFree(order);
}

TEST_F(LaunchTest, FillCoversExactlyItsElements) {
    // 16,777,216 elements on a device with grid limit (65535, 65535, 1):
    // grid (32768, 2, 1) of 256 threads.
    plixStandinDevice d{"Grid", 7, 5, {65535, 65535, 1}, 0};
    plixStandinSetDevices(&d, 1);
    const unsigned n = 16777216;
    float* p = nullptr;
    ASSERT_EQ(cudaMalloc(reinterpret_cast<void**>(&p), n * sizeof(float)), cudaSuccess);
    std::tuple<float*, unsigned> args{p, n - 1};
    ASSERT_EQ(
        plixStandinLaunch("fillOnes", dim3(32768, 2, 1), dim3(256), 0, nullptr, fillOnes, &args),
        cudaSuccess);
    std::vector<float> got = download(p, n);
    for (unsigned i = 0; i < n - 1; ++i) ASSERT_EQ(got[i], 1.0f) << i;
    EXPECT_TRUE(got[n - 1] != got[n - 1]);  // untouched: fresh memory
    cudaFree(p);
}

TEST_F(LaunchTest, BadGeometriesFailAndStayPending) {
    plixStandinDevice d{"Grid", 7, 5, {65535, 65535, 1}, 0};
    plixStandinSetDevices(&d, 1);
    Visit v{nullptr, 0};
    const struct {
        dim3 grid, block;
    } cases[] = {
        {dim3(0, 1, 1), dim3(1)},   {dim3(1), dim3(0, 1, 1)},  {dim3(1), dim3(1025)},
        {dim3(1), dim3(32, 32, 2)}, {dim3(1), dim3(1, 1, 65)}, {dim3(65536), dim3(1)},
        {dim3(1, 1, 2), dim3(1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plixStandinLaunch("recordVisit", c.grid, c.block, 0, nullptr, recordVisit, &v),
                  cudaErrorInvalidConfiguration);
        EXPECT_EQ(v.next, 0u);
        // The failure shows at the thread's next error query, once.
        EXPECT_EQ(cudaPeekAtLastError(), cudaErrorInvalidConfiguration);
        EXPECT_EQ(cudaGetLastError(), cudaErrorInvalidConfiguration);
        EXPECT_EQ(cudaGetLastError(), cudaSuccess);
    }
}

TEST_F(LaunchTest, InjectedLaunchFailureRunsNothing) {
    unsigned* order = nullptr;
    ASSERT_EQ(cudaMalloc(reinterpret_cast<void**>(&order), 4 * sizeof(unsigned)), cudaSuccess);
    Visit v{order, 0};
    plixStandinInject("launch", 2, cudaErrorLaunchOutOfResources);
    EXPECT_EQ(plixStandinLaunch("recordVisit", dim3(1), dim3(4), 0, nullptr, recordVisit, &v),
              cudaSuccess);
    EXPECT_EQ(plixStandinLaunch("recordVisit", dim3(1), dim3(4), 0, nullptr, recordVisit, &v),
              cudaErrorLaunchOutOfResources);
    EXPECT_EQ(v.next, 4u);
    // Not sticky: the next allocation works once the error is taken.
    EXPECT_EQ(cudaGetLastError(), cudaErrorLaunchOutOfResources);
    void* p = nullptr;
    EXPECT_EQ(cudaMalloc(&p, 8), cudaSuccess);
    EXPECT_EQ(plixStandinCallCount("launch"), 2);
    cudaFree(p);
    cudaFree(order);
}

TEST_F(LaunchTest, LaunchWithoutDeviceFails) {
    plixStandinSetDevices(nullptr, 0);
    Visit v{nullptr, 0};
    EXPECT_EQ(plixStandinLaunch("recordVisit", dim3(1), dim3(1), 0, nullptr, recordVisit, &v),
              cudaErrorNoDevice);
    EXPECT_EQ(v.next, 0u);
}

using LaunchDeathTest = StandinTest;

TEST_F(LaunchDeathTest, DynamicSharedMemoryIsRefused) {
    Visit v{nullptr, 0};
    EXPECT_DEATH(plixStandinLaunch("recordVisit", dim3(1), dim3(1), 16, nullptr, recordVisit, &v),
                 "launch of recordVisit: dynamic shared memory is not emulated");
}
