// Without a usable device (the product build on a machine without a GPU, or
// the stand-in told to fail as such a machine's driver does) every GPU path
// answers with the runtime's own failure and prints nothing.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <functional>
#include <string>

#include "Algorithm.h"
#include "CudaErrors.h"
#include "DeviceArray.h"
#include "DeviceTable.h"
#include "Devices.h"
#include "GpuTest.h"
#include "Handles.h"
#include "api/ApiTestSupport.h"
#include "api/Context.h"
#include "cuda/CudaVector.h"

namespace {

class NoDeviceTest : public gputest::WithoutDeviceTest {};

TEST_F(NoDeviceTest, GpuPathsAnswerStatus7WithTheRuntimesText) {
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    using Iterative::Context;
    struct Case {
        const char* label;
        std::function<plixSparseStatus()> call;
    } cases[] = {
        {"preinitialize", [handle] { return plixSparsePreinitializeCuda(handle); }},
        {"device vector",
         [handle] {
             return Iterative::dispatchJob(
                 handle, [](Context& c) { Iterative::CudaVectorAlloc<double> v(c, 10, 1); });
         }},
        {"device vector from host data",
         [handle] {
             return Iterative::dispatchJob(handle, [](Context& c) {
                 const float data[2] = {1.0f, 2.0f};
                 Iterative::CudaVectorAlloc<float> v(c, 2, data, 1);
             });
         }},
        {"device array",
         [handle] {
             return Iterative::dispatchJob(handle,
                                           [](Context&) { cudalib::DeviceArray<int> a(10); });
         }},
        {"cuSPARSE handle",
         [handle] {
             return Iterative::dispatchJob(handle, [](Context& c) { c.cusparseHandle(); });
         }},
        {"cuBLAS handle",
         [handle] { return Iterative::dispatchJob(handle, [](Context& c) { c.cublasHandle(); }); }},
        {"fill",
         [handle] {
             return Iterative::dispatchJob(handle, [](Context&) {
                 cudalib::checkCuda(cudalib::memsetDevice(static_cast<int*>(nullptr), 0, 10));
             });
         }},
        {"device report",
         [handle] {
             return Iterative::dispatchJob(handle, [](Context&) { cudalib::deviceReport(true); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing::internal::CaptureStderr();
        const plixSparseStatus status = c.call();
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, plixSparseRuntimeError);
        EXPECT_EQ(plixtest::lastStatus(handle), runtimeText());
        EXPECT_EQ(printed, "");
        EXPECT_FALSE(cudalib::deviceTableLoaded.load());
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class EmptyDeviceSetTest : public gputest::StandinTest {};

// A driver that answers but counts no device: no cuSPARSE handle is made.
TEST_F(EmptyDeviceSetTest, NoLibraryHandleWithoutADevice) {
    gputest::useDevices({});
    plixSparseHandle handle = nullptr;
    ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError);
    gputest::resetCalls();
    EXPECT_EQ(Iterative::dispatchJob(handle, [](Iterative::Context& c) { c.cusparseHandle(); }),
              plixSparseRuntimeError);
    EXPECT_EQ(plixtest::lastStatus(handle),
              std::string("cuda runtime error: ") + cudaGetErrorString(cudaErrorNoDevice));
    EXPECT_EQ(gputest::calls("cusparseCreate"), 0);
    EXPECT_EQ(plixSparsePreinitializeCuda(handle), plixSparseRuntimeError);
    EXPECT_EQ(gputest::calls("cublasCreate_v2"), 0);
    EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
}

}  // namespace
