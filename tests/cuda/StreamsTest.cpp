// Streams, events, timers and pitched copies.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <memory>
#include <numeric>
#include <vector>

#include "Copy.h"
#include "CudaErrors.h"
#include "DeviceArray.h"
#include "GpuTest.h"
#include "Stream.h"

namespace {

class StreamsTest : public gputest::DeviceTest {};
class StreamsStandinTest : public gputest::StandinTest {};

TEST_F(StreamsTest, StreamEventsAndTimer) {
    auto stream = std::make_shared<cudalib::Stream>();
    stream->synchronize();
    EXPECT_TRUE(stream->query());
    cudalib::Event event;
    event.record(*stream);
    event.synchronize();
    EXPECT_TRUE(event.query());
    cudalib::GpuTimer timer(stream);
    timer.start();
    timer.stop();
    EXPECT_GE(timer.elapsedMilliseconds(), 0.0f);
}

TEST_F(StreamsStandinTest, NotReadyIsNoError) {
    auto stream = std::make_shared<cudalib::Stream>();
    ASSERT_NE(stream->handle(), nullptr);
    gputest::inject("cudaStreamQuery", 1, cudaErrorNotReady);
    EXPECT_FALSE(stream->query());
    gputest::inject("cudaStreamQuery", 1, cudaErrorInvalidResourceHandle);
    EXPECT_THROW(stream->query(), cudalib::CudaRuntimeException);
    cudalib::Event event;
    event.record();
    gputest::inject("cudaEventQuery", 1, cudaErrorNotReady);
    EXPECT_FALSE(event.query());
    EXPECT_TRUE(event.query());
}

TEST_F(StreamsStandinTest, EventsAreDestroyedOnTheirDevice) {
    gputest::useDevices(
        {gputest::Device{"A", 7, 5, {0, 0, 0}, 0}, gputest::Device{"B", 7, 5, {0, 0, 0}, 0}});
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    auto event = std::make_unique<cudalib::Event>();
    EXPECT_EQ(event->device(), 1);
    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
    event.reset();
    int current = -1;
    ASSERT_EQ(cudaGetDevice(&current), cudaSuccess);
    EXPECT_EQ(current, 0);
}

std::vector<unsigned char> pattern(std::size_t n) {
    std::vector<unsigned char> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(i * 7 + 1);
    return v;
}

// Rows of width bytes at the given pitches, copied to the device and back.
TEST_F(StreamsTest, PitchedCopiesMoveTheRowsOnly) {
    struct Case {
        std::size_t width, sourcePitch, devicePitch, rows;
        bool asynchronous;
    } cases[] = {{16, 16, 16, 5, false},
                 {16, 24, 32, 5, false},
                 {16, 24, 32, 5, true},
                 {10, 10, 12, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " of " << c.sourcePitch << " / "
                                        << c.devicePitch << ", " << c.rows << " rows");
        const std::vector<unsigned char> source = pattern(c.sourcePitch * c.rows + 1);
        cudalib::DeviceArray<unsigned char> device(static_cast<int>(c.devicePitch * c.rows + 1));
        ASSERT_EQ(cudaMemset(device.data(), 0, c.devicePitch * c.rows + 1), cudaSuccess);
        EXPECT_EQ(cudalib::copy2D(device.data(), c.devicePitch, source.data(), c.sourcePitch,
                                  c.width, c.rows, cudaMemcpyHostToDevice, c.asynchronous, nullptr),
                  cudaSuccess);
        std::vector<unsigned char> back(c.sourcePitch * c.rows + 1, 0xff);
        EXPECT_EQ(cudalib::copy2D(back.data(), c.sourcePitch, device.data(), c.devicePitch, c.width,
                                  c.rows, cudaMemcpyDeviceToHost, false, nullptr),
                  cudaSuccess);
        for (std::size_t r = 0; r < c.rows; ++r)
            for (std::size_t i = 0; i < c.sourcePitch; ++i)
                EXPECT_EQ(back[r * c.sourcePitch + i],
                          i < c.width ? source[r * c.sourcePitch + i] : 0xff);
        const std::vector<unsigned char> raw = gputest::readBack(device.data(), device.count());
        for (std::size_t r = 0; r < c.rows; ++r)
            for (std::size_t i = c.width; i < c.devicePitch; ++i)
                EXPECT_EQ(raw[r * c.devicePitch + i], 0) << "gap written";
    }
}

TEST_F(StreamsStandinTest, PitchedCopyReportsTheFirstFailure) {
    const std::vector<unsigned char> source = pattern(64);
    cudalib::DeviceArray<unsigned char> device(64);
    gputest::inject("cudaMemcpy2D", 1, cudaErrorInvalidValue);
    EXPECT_EQ(cudalib::copy2D(device.data(), 16, source.data(), 8, 8, 4, cudaMemcpyHostToDevice,
                              false, nullptr),
              cudaErrorInvalidValue);
}

TEST(StridedHostCopies, TwoAndThreeDimensions) {
    const std::vector<unsigned char> source = pattern(2 * 3 * 8);  // 2 slices of 3 rows of 8
    std::vector<unsigned char> rows(3 * 5, 0);
    cudalib::copyStridedHost(rows.data(), 5, source.data(), 8, 5, 3);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[r * 5 + i], source[r * 8 + i]);
    std::vector<unsigned char> slices(2 * 3 * 4, 0);
    cudalib::copyStridedHost3D(slices.data(), 4, 12, source.data(), 8, 24, 4, 3, 2);
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(slices[s * 12 + r * 4 + i], source[s * 24 + r * 8 + i]);
    std::vector<unsigned char> whole(source.size(), 0);
    cudalib::copyStridedHost3D(whole.data(), 8, 24, source.data(), 8, 24, 8, 3, 2);
    EXPECT_EQ(whole, source);
}

TEST_F(StreamsTest, ThreeDimensionalDeviceCopy) {
    const std::vector<unsigned char> source = pattern(2 * 3 * 8);
    cudalib::DeviceArray<unsigned char> device(2 * 3 * 4);
    EXPECT_EQ(cudalib::copy3D(device.data(), 4, 12, source.data(), 8, 24, 4, 3, 2,
                              cudaMemcpyHostToDevice, false, nullptr),
              cudaSuccess);
    const std::vector<unsigned char> back = gputest::readBack(device.data(), 24);
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(back[s * 12 + r * 4 + i], source[s * 24 + r * 8 + i]);
}

}  // namespace
