// Launch geometry: the maps' blocks and grids, and where the grid limits
// come from.
#include <gtest/gtest.h>

#include "Algorithm.h"
#include "CudaErrors.h"
#include "DeviceArray.h"
#include "DeviceTable.h"
#include "GpuTest.h"
#include "Map.h"

namespace {

void expectDim(const dim3& d, unsigned x, unsigned y, unsigned z) {
    EXPECT_EQ(d.x, x);
    EXPECT_EQ(d.y, y);
    EXPECT_EQ(d.z, z);
}

TEST(DivideRoundUp, RoundsPositiveRemaindersUp) {
    struct Case {
        int numerator, denominator, quotient;
    } cases[] = {{7, 2, 4},
                 {8, 2, 4},
                 {0, 5, 0},
                 {1, 256, 1},
                 {256, 256, 1},
                 {257, 256, 2},
                 {2147483647, 256, 8388608}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numerator << " / " << c.denominator);
        EXPECT_EQ(cudalib::divideRoundUp(c.numerator, c.denominator), c.quotient);
    }
}

// Needs no device: the capped map never reads the device's limits.
TEST(MaxBlocksMap1D, CapsTheGridAt2048Blocks) {
    struct Case {
        int count, blockSize;
        unsigned block, grid;
    } cases[] = {{1000000, 0, 256, 2048}, {10000, 32, 32, 313},   {1, 0, 256, 1},
                 {524288, 0, 256, 2048},  {524287, 0, 256, 2048}, {524033, 0, 256, 2048},
                 {524032, 0, 256, 2047},  {0, 0, 256, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " elements, block size " << c.blockSize);
        cudalib::MaxBlocksMap1D map(c.count);
        if (c.blockSize) map.setBlockSize(c.blockSize);
        EXPECT_EQ(map.kind(), 0);
        EXPECT_EQ(map.maxBlocks(), 2048);
        expectDim(map.blockDim(), c.block, 1, 1);
        expectDim(map.gridDim(), c.grid, 1, 1);
    }
}

class Map1DTest : public gputest::StandinTest {};

TEST_F(Map1DTest, GridsWithinTheDeviceLimits) {
    struct Case {
        int gridX;
        int count;
        unsigned x, y, z;
    } cases[] = {
        {65535, 1, 1, 1, 1},
        {65535, 256, 1, 1, 1},
        {65535, 257, 2, 1, 1},
        {65535, 1000000, 3907, 1, 1},
        {65535, 16777216, 32768, 2, 1},
        {65535, 16777217, 32768, 3, 1},
        {65535, 2147483647, 32768, 256, 1},
        {2147483647, 16777216, 65536, 1, 1},
        // x * 256 is past the int range here: the grid still covers the count.
        {2147483647, 2147483647, 8388608, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " elements, grid limit " << c.gridX);
        gputest::useDevices({gputest::Device{"Grid", 7, 5, {c.gridX, 65535, 1}, 0}});
        const cudalib::Map1D map(c.count);
        expectDim(map.blockDim(), 256, 1, 1);
        const dim3 grid = map.gridDim();
        expectDim(grid, c.x, c.y, c.z);
        EXPECT_GE(static_cast<unsigned long long>(grid.x) * grid.y * grid.z * 256,
                  static_cast<unsigned long long>(c.count));
    }
}

TEST_F(Map1DTest, BlockSizeOverride) {
    cudalib::Map1D map(1000);
    map.setBlockSize(64);
    expectDim(map.blockDim(), 64, 1, 1);
    expectDim(map.gridDim(), 16, 1, 1);
    map.setBlockSize(0);
    expectDim(map.blockDim(), 256, 1, 1);
}

// A device without a record in the table (the emulation device, ordinal 16
// and above) is asked for its own limits instead of giving a zero grid.
TEST_F(Map1DTest, DevicesWithoutARecordUseTheirOwnLimits) {
    gputest::useDevices({gputest::Device{"Emulation", 9999, 9999, {65535, 65535, 1}, 0}});
    EXPECT_EQ(cudalib::deviceCount(), 0);
    expectDim(cudalib::Map1D(16777216).gridDim(), 32768, 2, 1);

    std::vector<gputest::Device> many(17, gputest::Device{"Many", 7, 5, {0, 0, 0}, 0});
    many[16].maxGridSize[0] = 65535;
    many[16].maxGridSize[2] = 1;
    gputest::useDevices(many);
    ASSERT_EQ(cudaSetDevice(16), cudaSuccess);
    expectDim(cudalib::Map1D(16777216).gridDim(), 32768, 2, 1);
    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
    expectDim(cudalib::Map1D(16777216).gridDim(), 65536, 1, 1);
}

// The table is filled by the first launch; later launches query nothing.
TEST_F(Map1DTest, LaunchesMakeNoPropertyQuery) {
    cudalib::DeviceArray<float> a(1000);
    ASSERT_EQ(cudalib::memsetDevice(a.data(), 1.0f, 1000), cudaSuccess);
    const long properties = gputest::calls("cudaGetDeviceProperties");
    const long attributes = gputest::calls("cudaDeviceGetAttribute");
    EXPECT_GE(properties, 1);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(cudalib::memsetDevice(a.data(), 2.0f, 1000), cudaSuccess);
    EXPECT_EQ(gputest::calls("cudaGetDeviceProperties"), properties);
    EXPECT_EQ(gputest::calls("cudaDeviceGetAttribute"), attributes);
    EXPECT_EQ(gputest::calls("launch"), 6);
}

TEST_F(Map1DTest, NoElementsLaunchNothing) {
    EXPECT_EQ(cudalib::memsetDevice(static_cast<float*>(nullptr), 1.0f, 0), cudaSuccess);
    EXPECT_EQ(cudalib::memsetDevice(static_cast<double2*>(nullptr), double2{1.0, 2.0}, 0),
              cudaSuccess);
    EXPECT_EQ(gputest::calls("launch"), 0);
}

}  // namespace
