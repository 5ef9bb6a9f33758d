// The backend's one export: the table of what the core may call.
#include "DeviceTable.h"
#include "Handles.h"
#include "backend/Backend.h"
#include "cuda/CudaPlatform.h"

namespace Iterative {

// The core's team, used by the team functions of the loaded backend.
const CoreServices* coreServices = nullptr;

namespace {

template <class P, class Options>
std::shared_ptr<Platform> makePlatform(DeviceHandles* context, const Options* options) {
    return std::make_shared<P>(context, options);
}

template <class H>
H* newHandle() {
    return new H();
}
template <class H>
void deleteHandle(H* holder) {
    delete holder;
}

#define PLIX_BACKEND_CONVERTERS(L, T, F)              \
    t.L##coo2csr = &plixSparseCudaDevice##L##coo2csr; \
    t.L##csc2csr = &plixSparseCudaDevice##L##csc2csr;

BackendTable makeTable() {
    BackendTable t{};
    t.size = sizeof(BackendTable);
    t.cudaPlatform = &makePlatform<CudaPlatform, plixSparseCudaOptions>;
    t.cudaDevicePlatform = &makePlatform<CudaDevicePlatform, plixSparseCudaDeviceOptions>;
    t.newCusparseHandle = &newHandle<CusparseHandleHolder>;
    t.deleteCusparseHandle = &deleteHandle<CusparseHandleHolder>;
    t.newCublasHandle = &newHandle<CublasHandleHolder>;
    t.deleteCublasHandle = &deleteHandle<CublasHandleHolder>;
    t.minimumRuntimeVersion = &cudalib::minimumRuntimeVersion;
    t.runtimeGetVersion = &cudalib::runtimeGetVersion;
    t.clearDeviceTable = &cudalib::clearDeviceTable;
    PLIX_SPARSE_VALUE_TYPES(PLIX_BACKEND_CONVERTERS)
    return t;
}
#undef PLIX_BACKEND_CONVERTERS

const BackendTable table = makeTable();

}  // namespace
}  // namespace Iterative

extern "C" __attribute__((visibility("default"))) const Iterative::BackendTable*
plixSparseCudaBackend(const Iterative::CoreServices* services) {
    if (services) Iterative::coreServices = services;
    return &Iterative::table;
}
