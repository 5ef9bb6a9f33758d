// Without a usable device (the product build on a machine without a GPU, or
// the stand-in told to fail as such a machine's driver does) an execute on
// either GPU platform answers with the runtime's own failure, prints nothing
// and leaves x alone; the host platform solves the same data as before.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <string>
#include <vector>

#include "DeviceTable.h"
#include "GpuTest.h"
#include "PlatformSupport.h"

namespace {

using namespace platsolve;
using T = double;

class PlatformNoDeviceTest : public gputest::WithoutDeviceTest {};

TEST_F(PlatformNoDeviceTest, ExecutesOnGpuPlatformsAnswerStatus7AndPrintNothing) {
    for (PlatformKind kind : {PlatformKind::cuda, PlatformKind::cudaDevice}) {
        for (Format format : {Format::coo, Format::csr, Format::csc, Format::matrixFree}) {
            SCOPED_TRACE(std::string(platformName(kind)) + ", " + formatName(format));
            HostData<T> d(hpdSystem(12), format, 0);
            d.onDevice = true;
            const std::vector<T> x0 = d.x;
            testing::internal::CaptureStderr();
            {
                Session s;
                EXPECT_EQ(s.setPlatform(kind, 0, 1), plixSparseNoError);
                // Host arrays stand in for device ones: nothing gets as far as using them.
                EXPECT_EQ(s.setData(d, d.a.data(), d.first.data(), d.second.data(), d.x.data(),
                                    d.b.data()),
                          plixSparseNoError);
                EXPECT_EQ(plixSparseSetCgSolver(s.handle, s.plan, nullptr), plixSparseNoError);
                plixSparseResult result{};
                EXPECT_EQ(s.execute(1e-10, result), plixSparseRuntimeError);
                EXPECT_EQ(s.lastStatus(), runtimeText());
                EXPECT_TRUE(d.x == x0);

                // The host platform on the same plan and data.
                EXPECT_EQ(s.setPlatform(PlatformKind::host), plixSparseNoError);
                d.onDevice = false;
                EXPECT_EQ(s.execute(1e-10, result), plixSparseNoError) << s.lastStatus();
                EXPECT_LE(d.relativeResidual(d.x), 1e-10);
            }
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
    }
}

}  // namespace
