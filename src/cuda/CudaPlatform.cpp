#include "cuda/CudaPlatform.h"

#include "core/Defaults.h"
#include "core/EnumValue.h"
#include "core/Exceptions.h"

namespace Iterative {
namespace {

// Both tests read the field as unsigned, so negative values fail them too.
void checkSwitch(int value, const char* field) {
    if (static_cast<unsigned>(value) > 1u) throwArgumentError(switchMessage(field, {"0", "1"}));
}

void checkCommon(int deviceId, int debug, int useHybridFormat) {
    if (deviceId < 0) throwArgumentError("platformOpts.deviceId >= 0");
    checkSwitch(debug, "platformOpts.debug");
    checkSwitch(useHybridFormat, "platformOpts.useHybridFormat");
}

// The device backend is not part of this build.
[[noreturn]] void noDevice(const char* what) { throwNotImplemented(what); }

}  // namespace

CudaPlatform::CudaPlatform(Context* context, const plixSparseCudaOptions* options)
    : Platform(context) {
    options_ = copyOrDefault(options, initCudaOptions);
    checkCommon(options_.deviceId, options_.debug, options_.useHybridFormat);
    if (static_cast<unsigned long long>(storedValue(options_.reordering)) > 2u)
        throwArgumentError(switchMessage("platformOpts.reordering",
                                         {"plixSparseNoReordering", "plixSparseAmdReordering",
                                          "plixSparseSymamdReordering"}));
}

CudaDevicePlatform::CudaDevicePlatform(Context* context,
                                       const plixSparseCudaDeviceOptions* options)
    : Platform(context) {
    options_ = copyOrDefault(options, initCudaDeviceOptions);
    checkCommon(options_.deviceId, options_.debug, options_.useHybridFormat);
}

#define PLIX_CUDA_PLATFORM_DEFINE(Class, Text, T)                                              \
    void Class::loadData(CooDataFormat<T>&) { noDevice(Text); }                                \
    void Class::loadData(CsrDataFormat<T>&) { noDevice(Text); }                                \
    void Class::loadData(CscDataFormat<T>&) { noDevice(Text); }                                \
    void Class::loadData(MatrixFreeDataFormat<T>&) { noDevice(Text); }                         \
    std::shared_ptr<Vector<T>> Class::createVector(T*, int) { noDevice(Text); }                \
    std::shared_ptr<CsrMatrix<T>> Class::createCsrMatrix(T*, int, int, IndexBase) {            \
        noDevice(Text);                                                                        \
    }

// The host-memory platform copies x back; nothing can be loaded yet.
#define PLIX_CUDA_HOST_DEFINE(T)                                                               \
    PLIX_CUDA_PLATFORM_DEFINE(CudaPlatform, "cuda platform", T)                                \
    void CudaPlatform::storeSolution(CooDataFormat<T>&) { noDevice("cuda platform"); }         \
    void CudaPlatform::storeSolution(CsrDataFormat<T>&) { noDevice("cuda platform"); }         \
    void CudaPlatform::storeSolution(CscDataFormat<T>&) { noDevice("cuda platform"); }         \
    void CudaPlatform::storeSolution(MatrixFreeDataFormat<T>&) { noDevice("cuda platform"); }

// The device-memory platform solves on the caller's x in place: delivery has
// nothing to do.
#define PLIX_CUDA_DEVICE_DEFINE(T)                                                             \
    PLIX_CUDA_PLATFORM_DEFINE(CudaDevicePlatform, "cuda device platform", T)                   \
    void CudaDevicePlatform::storeSolution(CooDataFormat<T>&) {}                               \
    void CudaDevicePlatform::storeSolution(CsrDataFormat<T>&) {}                               \
    void CudaDevicePlatform::storeSolution(CscDataFormat<T>&) {}                               \
    void CudaDevicePlatform::storeSolution(MatrixFreeDataFormat<T>&) {}

PLIX_FOR_EACH_VALUE_TYPE(PLIX_CUDA_HOST_DEFINE)
PLIX_FOR_EACH_VALUE_TYPE(PLIX_CUDA_DEVICE_DEFINE)

}  // namespace Iterative
