// The device table and the queries over it, against stand-in device sets.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "CudaErrors.h"
#include "DeviceTable.h"
#include "Devices.h"
#include "GpuTest.h"

namespace {

using gputest::Device;

constexpr std::size_t GiB = std::size_t(1) << 30;

class DeviceTableTest : public gputest::StandinTest {};

int filledRecords() {
    int n = 0;
    for (int i = 0; i < cudalib::maxDeviceRecords; ++i) n += cudalib::filledRecord(i) != nullptr;
    return n;
}

int cudaStatusOf(void (*f)()) {
    try {
        f();
    } catch (const cudalib::CudaRuntimeException& e) {
        return e.status();
    }
    return cudaSuccess;
}

TEST_F(DeviceTableTest, OneDevice) {
    gputest::useDevices({Device{"Tesla T4", 7, 5, {0, 0, 0}, 16 * GiB}});
    EXPECT_EQ(cudalib::deviceCount(), 1);
    cudalib::loadDeviceTable();
    EXPECT_TRUE(cudalib::deviceTableLoaded.load());
    ASSERT_EQ(filledRecords(), 1);
    const cudalib::DeviceRecord& r = cudalib::deviceTable[0];
    EXPECT_EQ(r.ordinal, 0);
    EXPECT_EQ(r.name, "Tesla T4");
    EXPECT_TRUE(r.isTesla);
    EXPECT_EQ(r.major, 7);
    EXPECT_EQ(r.minor, 5);
    EXPECT_EQ(r.capability, 75);
    EXPECT_EQ(r.properties.totalGlobalMem, 16 * GiB);
    EXPECT_EQ(cudalib::deviceTable[1].ordinal, -1);
}

TEST_F(DeviceTableTest, NoDeviceFailsAndLeavesTheTableToTheNextUser) {
    gputest::useDevices({});
    EXPECT_EQ(cudaStatusOf([] { cudalib::loadDeviceTable(); }), cudaErrorNoDevice);
    EXPECT_FALSE(cudalib::deviceTableLoaded.load());
    EXPECT_EQ(cudaStatusOf([] { cudalib::deviceCount(); }), cudaErrorNoDevice);
    // A driver that does not answer fails the same way, with its own status.
    gputest::useDefaultDevice();
    gputest::failDriver(cudaErrorInsufficientDriver);
    EXPECT_EQ(cudaStatusOf([] { cudalib::loadDeviceTable(); }), cudaErrorInsufficientDriver);
    gputest::failDriver(cudaSuccess);
    cudalib::loadDeviceTable();
    EXPECT_TRUE(cudalib::deviceTableLoaded.load());
    EXPECT_EQ(filledRecords(), 1);
}

TEST_F(DeviceTableTest, TheEmulationDeviceCountsAsNone) {
    gputest::useDevices({Device{"Device Emulation (CPU)", 9999, 9999, {0, 0, 0}, 0}});
    EXPECT_EQ(cudalib::deviceCount(), 0);
    cudalib::loadDeviceTable();
    EXPECT_TRUE(cudalib::deviceTableLoaded.load());
    EXPECT_EQ(filledRecords(), 0);
    EXPECT_EQ(cudalib::bestDevice(1.0, 1.0), -1);
    EXPECT_EQ(cudalib::fastestDevice(), -1);
    EXPECT_EQ(cudalib::largestMemoryDevice(), -1);
    EXPECT_EQ(cudalib::maxDeviceAlignment(), 0u);
    EXPECT_EQ(cudalib::alignToDevices(100), 100u);
    EXPECT_EQ(cudalib::totalMemory(), 0u);
    EXPECT_FALSE(cudalib::isValidDevice(0));
    EXPECT_EQ(cudaStatusOf([] { cudalib::deviceName(0); }), cudaErrorInvalidDevice);
}

TEST_F(DeviceTableTest, SeventeenDevicesFillSixteenRecords) {
    std::vector<Device> devices;
    std::vector<std::string> names;
    for (int i = 0; i < 17; ++i) names.push_back("GeForce " + std::to_string(i));
    for (int i = 0; i < 17; ++i) devices.push_back(Device{names[i].c_str(), 7, 5, {0, 0, 0}, 0});
    gputest::useDevices(devices);
    EXPECT_EQ(cudalib::deviceCount(), 17);
    cudalib::loadDeviceTable();
    EXPECT_EQ(filledRecords(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(cudalib::deviceName(i), names[i]);
    EXPECT_TRUE(cudalib::isValidDevice(16));
    EXPECT_EQ(cudaStatusOf([] { cudalib::deviceName(16); }), cudaErrorInvalidDevice);
    EXPECT_EQ(cudaStatusOf([] { cudalib::deviceName(-1); }), cudaErrorInvalidDevice);
    EXPECT_EQ(cudalib::deviceNames().size(), 16u);
    EXPECT_NE(cudalib::deviceReport(false).find("Found 17 supported GPUs\n"), std::string::npos);
}

TEST_F(DeviceTableTest, ConcurrentFirstUsersFillItOnce) {
    gputest::useDevices({Device{"A", 7, 5, {0, 0, 0}, 0}, Device{"B", 8, 6, {0, 0, 0}, 0},
                         Device{"C", 9, 0, {0, 0, 0}, 0}});
    gputest::resetCalls();
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < 8) {
            }
            cudalib::loadDeviceTable();
            // Waited for the fill: the records are complete here.
            if (cudalib::deviceName(2) != "C" || cudalib::computeCapability(1).capability != 86)
                ++wrong;
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(gputest::calls("cudaGetDeviceCount"), 1);
    EXPECT_EQ(gputest::calls("cudaGetDeviceProperties"), 3);
}

TEST_F(DeviceTableTest, AFailedFillIsRetriedFromTheFirstDevice) {
    gputest::useDevices({Device{"A", 7, 5, {0, 0, 0}, 0}, Device{"B", 7, 5, {0, 0, 0}, 0},
                         Device{"C", 7, 5, {0, 0, 0}, 0}});
    gputest::inject("cudaGetDeviceProperties", 2, cudaErrorUnknown);
    EXPECT_EQ(cudaStatusOf([] { cudalib::loadDeviceTable(); }), cudaErrorUnknown);
    EXPECT_FALSE(cudalib::deviceTableLoaded.load());
    // Out of memory while filling is the memory exception.
    gputest::inject("cudaGetDeviceProperties", 1, cudaErrorMemoryAllocation);
    EXPECT_THROW(cudalib::loadDeviceTable(), cudalib::CudaMemoryException);
    gputest::resetCalls();
    cudalib::loadDeviceTable();
    EXPECT_EQ(gputest::calls("cudaGetDeviceProperties"), 3);
    EXPECT_EQ(filledRecords(), 3);
    EXPECT_EQ(cudalib::deviceName(2), "C");
}

TEST_F(DeviceTableTest, PerDeviceQueries) {
    gputest::useDevices({Device{"Quadro RTX", 7, 5, {0, 0, 0}, 8 * GiB},
                         Device{"Other", 2, 1, {0, 0, 0}, 2 * GiB}});
    int clock = 0;
    ASSERT_EQ(cudaDeviceGetAttribute(&clock, cudaDevAttrClockRate, 0), cudaSuccess);
    cudaDeviceProp p{};
    ASSERT_EQ(cudaGetDeviceProperties(&p, 0), cudaSuccess);
    int overlap = 0;
    ASSERT_EQ(cudaDeviceGetAttribute(&overlap, cudaDevAttrGpuOverlap, 0), cudaSuccess);

    EXPECT_EQ(cudalib::deviceOverlap(0), overlap != 0);
    EXPECT_EQ(cudalib::clockRate(0), clock);
    EXPECT_EQ(cudalib::totalGlobalMem(0), 8 * GiB);
    EXPECT_EQ(cudalib::usableMemory(0), 8 * GiB - (8 * GiB / 100) * 15);
    EXPECT_EQ(cudalib::sharedMemPerBlock(0), p.sharedMemPerBlock);
    EXPECT_EQ(cudalib::totalConstMem(0), p.totalConstMem);
    EXPECT_EQ(cudalib::canMapHostMemory(0), p.canMapHostMemory != 0);
    EXPECT_EQ(cudalib::concurrentKernels(0), p.concurrentKernels != 0);
    EXPECT_EQ(cudalib::unifiedAddressing(0), p.unifiedAddressing != 0);
    EXPECT_EQ(cudalib::tccDriver(0), p.tccDriver != 0);
    EXPECT_EQ(cudalib::coreCount(0), p.multiProcessorCount * 8);
    const cudalib::GridSize threads = cudalib::maxThreadsDim();
    EXPECT_EQ(threads.x, p.maxThreadsDim[0]);
    EXPECT_EQ(threads.z, p.maxThreadsDim[2]);

    const cudalib::ComputeCapability c = cudalib::computeCapability(1);
    EXPECT_EQ(c.major, 2);
    EXPECT_EQ(c.minor, 1);
    EXPECT_EQ(c.capability, 21);
    EXPECT_TRUE(cudalib::hasCapability20(1));
    EXPECT_TRUE(cudalib::hasDoublePrecision(1));
    EXPECT_FALSE(cudalib::isComputeClassDevice(1));
    EXPECT_FALSE(cudalib::isGeForce(0));
    EXPECT_FALSE(cudalib::isTesla(0));
    EXPECT_TRUE(cudalib::isSupportedName(cudalib::deviceName(0)));
    EXPECT_FALSE(cudalib::isSupportedName(cudalib::deviceName(1)));
    EXPECT_TRUE(cudalib::isKnownCapabilityCode(8));
    EXPECT_TRUE(cudalib::isKnownCapabilityCode(13));
    EXPECT_FALSE(cudalib::isKnownCapabilityCode(14));
    EXPECT_FALSE(cudalib::canAccessPeer(0, 1));
    EXPECT_EQ(cudalib::deviceAlignment(1), 64u);
    EXPECT_EQ(cudalib::alignSize(65), 128u);
    EXPECT_EQ(cudalib::alignToDevices(64), 64u);
    EXPECT_EQ(cudalib::maxCopyPitch(), 2147483647u);
    EXPECT_EQ(cudalib::totalMemory(), 10 * GiB);
    EXPECT_EQ(cudalib::memoryText(0), "8 GB");
    EXPECT_GT(cudalib::freeMemory(), 0u);
    EXPECT_TRUE(cudalib::checkCudaVersions());
}

TEST_F(DeviceTableTest, CapabilityPredicates) {
    struct Case {
        const char* name;
        int major, minor;
        bool above10, above11, above12, atLeast20, computeClass;
    } cases[] = {
        {"Tesla C1060", 1, 3, true, true, true, false, false},
        {"GeForce 8800", 1, 1, true, false, false, false, false},
        {"Tesla C2050", 2, 0, true, true, true, true, true},
        {"GeForce GTX 480", 2, 0, true, true, true, true, false},
        {"Tesla K20", 3, 5, true, true, true, true, true},
        {"Quadro K6000", 3, 5, true, true, true, true, true},
        {"Tesla T4", 7, 5, true, true, true, true, false},
        {"GeForce 8600", 1, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gputest::useDevices({Device{c.name, c.major, c.minor, {0, 0, 0}, 0}});
        EXPECT_EQ(cudalib::hasGlobalAtomics(0), c.above10);
        EXPECT_EQ(cudalib::hasSharedMemoryAtomics(0), c.above11);
        EXPECT_EQ(cudalib::hasWarpVote(0), c.above11);
        EXPECT_EQ(cudalib::hasDoublePrecision(0), c.above12);
        EXPECT_EQ(cudalib::hasDoubleAndSharedAtomics(0), c.above11 && c.above12);
        EXPECT_EQ(cudalib::hasCapability20(0), c.atLeast20);
        EXPECT_EQ(cudalib::isComputeClassDevice(0), c.computeClass);
    }
}

// The stand-in's devices share one clock and processor count, so memory
// decides the scores here.
TEST_F(DeviceTableTest, BestDevicePrefersTesla) {
    struct Case {
        const char* label;
        std::vector<Device> devices;
        double performanceWeight, memoryWeight;
        int best;
    } cases[] = {
        {"a Tesla among others wins though smaller",
         {Device{"GeForce GTX", 7, 5, {0, 0, 0}, 32 * GiB},
          Device{"Tesla A", 7, 5, {0, 0, 0}, 8 * GiB}, Device{"Quadro", 7, 5, {0, 0, 0}, 16 * GiB}},
         0.0,
         1.0,
         1},
        {"the larger of two Teslas",
         {Device{"GeForce GTX", 7, 5, {0, 0, 0}, 32 * GiB},
          Device{"Tesla A", 7, 5, {0, 0, 0}, 8 * GiB}, Device{"Quadro", 7, 5, {0, 0, 0}, 16 * GiB},
          Device{"Tesla B", 7, 5, {0, 0, 0}, 12 * GiB}},
         0.0,
         1.0,
         3},
        {"the first of two equal Teslas",
         {Device{"Tesla A", 7, 5, {0, 0, 0}, 8 * GiB}, Device{"Tesla B", 7, 5, {0, 0, 0}, 8 * GiB}},
         0.0,
         1.0,
         0},
        {"a Tesla even with no score at all",
         {Device{"GeForce GTX", 7, 5, {0, 0, 0}, 32 * GiB},
          Device{"Tesla A", 7, 5, {0, 0, 0}, 8 * GiB}},
         0.0,
         0.0,
         1},
        {"without a Tesla the highest score",
         {Device{"GeForce A", 7, 5, {0, 0, 0}, 8 * GiB},
          Device{"Quadro", 7, 5, {0, 0, 0}, 32 * GiB},
          Device{"GeForce B", 7, 5, {0, 0, 0}, 16 * GiB}},
         0.0,
         1.0,
         1},
        {"ties keep the first",
         {Device{"GeForce A", 7, 5, {0, 0, 0}, 8 * GiB},
          Device{"GeForce B", 7, 5, {0, 0, 0}, 8 * GiB}},
         1.0,
         1.0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        gputest::useDevices(c.devices);
        EXPECT_EQ(cudalib::bestDevice(c.performanceWeight, c.memoryWeight), c.best);
    }
    gputest::useDevices({Device{"GeForce A", 7, 5, {0, 0, 0}, 8 * GiB},
                         Device{"GeForce B", 7, 5, {0, 0, 0}, 24 * GiB}});
    EXPECT_EQ(cudalib::largestMemoryDevice(), 1);
    EXPECT_EQ(cudalib::fastestDevice(), 0);  // equal: the first
    const std::vector<double> memory = cudalib::memoryShares();
    ASSERT_EQ(memory.size(), 2u);
    EXPECT_DOUBLE_EQ(memory[0], 0.25);
    EXPECT_DOUBLE_EQ(memory[1], 0.75);
    const std::vector<double> performance = cudalib::performanceShares();
    EXPECT_DOUBLE_EQ(performance[0], 0.5);
    EXPECT_DOUBLE_EQ(performance[1], 0.5);
}

TEST_F(DeviceTableTest, SharesOfNothingAreRefused) {
    gputest::useDevices({Device{"Device Emulation (CPU)", 9999, 9999, {0, 0, 0}, 0}});
    try {
        cudalib::memoryShares();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failure analyzing device memory");
    }
    try {
        cudalib::performanceShares();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failure analyzing device performance");
    }
}

std::string clockText(int kiloHertz) {
    double v = kiloHertz;
    const char* prefixes = "KMGT";
    int p = 0;
    while (v >= 1024.0) v /= 1024.0, ++p;
    char text[64];
    std::snprintf(text, sizeof text, "\tClock: %2.2f %cHz\n", v, prefixes[p]);
    return text;
}

TEST_F(DeviceTableTest, ReportOfOneAndOfTwoDevices) {
    gputest::useDevices({Device{"Tesla T4", 7, 5, {0, 0, 0}, 16 * GiB}});
    int clock = 0;
    ASSERT_EQ(cudaDeviceGetAttribute(&clock, cudaDevAttrClockRate, 0), cudaSuccess);
    EXPECT_EQ(cudalib::deviceReport(false),
              "Found 1 supported GPU\n\tName: Tesla T4\n\tMemory: 16 GB\n" + clockText(clock));
    // 85 percent of 16 GiB is 13.6 GiB.
    EXPECT_EQ(cudalib::deviceReport(true),
              "Found 1 supported GPU\n\tName: Tesla T4\n\tMemory: 16 GB  (14 GB Usable)\n" +
                  clockText(clock));

    gputest::useDevices({Device{"Tesla T4", 7, 5, {0, 0, 0}, 16 * GiB},
                         Device{"Small", 7, 5, {0, 0, 0}, 256 << 20}});
    EXPECT_EQ(cudalib::deviceReport(false),
              "Found 2 supported GPUs\nDevice 0\n\tName: Tesla T4\n\tMemory: 16 GB\n" +
                  clockText(clock) + "Device 1\n\tName: Small\n\tMemory: 256 MB\n" +
                  clockText(clock) + "Totals for 2 devices:\n\tMemory: 16 GB\n\n");
    EXPECT_EQ(cudalib::memoryText(1), "256 MB");
}

TEST_F(DeviceTableTest, ScaleBinary) {
    int prefix = 0;
    EXPECT_DOUBLE_EQ(cudalib::scaleBinary(1000.0, prefix), 1000.0);
    EXPECT_EQ(prefix, 0);
    prefix = 0;
    EXPECT_DOUBLE_EQ(cudalib::scaleBinary(1536.0 * 1024.0, prefix), 1.5);
    EXPECT_EQ(cudalib::prefixLetter(prefix), 'M');
    prefix = 1;
    EXPECT_DOUBLE_EQ(cudalib::scaleBinary(2048.0, prefix), 2.0);
    EXPECT_EQ(cudalib::prefixLetter(prefix), 'M');
}

}  // namespace
