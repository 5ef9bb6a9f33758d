#pragma once
// The boundary between the core library and the device backend, a library of
// its own that the core loads on the first GPU use. The backend exports one
// function; it returns this table, and the core reaches the device code only
// through it. Objects made behind the table (platforms, and through them device
// matrices and vectors) are used through the model's interfaces; the
// backend's exceptions are the core's own classes, which the core catches by
// type (hidden types of the same name match across libraries by name).
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Exceptions.h"
#include "core/ThreadTeam.h"
#include "model/DeviceHandles.h"
#include "model/Platform.h"
#include "plix_sparse.h"

namespace Iterative {

// What the core lends the backend: the process's one thread team, so that the
// host kernels the backend runs (conversions, reorderings) start no second one.
struct CoreServices {
    int (*maxTeam)();
    void (*prepareTeam)(int threads);
    void (*runTeamTask)(int team, bool together, plix::TeamTask task, void* context);
};

#define PLIX_BACKEND_CONVERTER_MEMBERS(L, T, F)                                                \
    plixSparseStatus (*L##coo2csr)(int, int, const int*, const int*, const T*, int*, int*, T*, \
                                   int, int);                                                  \
    plixSparseStatus (*L##csc2csr)(int, int, const int*, const int*, const T*, int*, int*, T*, \
                                   int, int);

struct BackendTable {
    // Core and backend come from the same build: the table's size says so.
    unsigned size;
    // Platforms; the constructors check the options and make no GPU call.
    std::shared_ptr<Platform> (*cudaPlatform)(DeviceHandles* context,
                                              const plixSparseCudaOptions* options);
    std::shared_ptr<Platform> (*cudaDevicePlatform)(DeviceHandles* context,
                                                    const plixSparseCudaDeviceOptions* options);
    // The handle's cuBLAS and cuSPARSE handles, made on the current device.
    CusparseHandleHolder* (*newCusparseHandle)();
    void (*deleteCusparseHandle)(CusparseHandleHolder* holder);
    CublasHandleHolder* (*newCublasHandle)();
    void (*deleteCublasHandle)(CublasHandleHolder* holder);
    int (*minimumRuntimeVersion)();
    void (*runtimeGetVersion)(int* version);
    // Empties the process's device table (tests that change devices).
    void (*clearDeviceTable)();
    // The exported GPU converters; they throw nothing.
    PLIX_SPARSE_VALUE_TYPES(PLIX_BACKEND_CONVERTER_MEMBERS)
};
#undef PLIX_BACKEND_CONVERTER_MEMBERS

using BackendEntry = const BackendTable* (*)(const CoreServices* services);
}  // namespace Iterative

// Called with the core's services once, right after the load; null where the
// device code is linked into the same program (the tests), which then uses
// its own team.
extern "C" const Iterative::BackendTable* plixSparseCudaBackend(
    const Iterative::CoreServices* services);

namespace Iterative {
// The one symbol the backend exports, and its file, looked for beside the core.
constexpr const char* kBackendEntryName = "plixSparseCudaBackend";
constexpr const char* kBackendFileName = "libplix_sparse_cuda.so.1";

// The backend or a CUDA library could not be loaded: the runtime error
// (status 7), its text naming the file and the loader's reason.
class BackendFailure : public std::runtime_error, public DeviceFailure {
public:
    explicit BackendFailure(const std::string& reason);
    std::string report() const override;
};

// The backend's table, loading the backend on the first call; one load per
// process, concurrent first callers wait for it. Throws BackendFailure; a
// failed load leaves nothing behind and the next call tries again.
const BackendTable& cudaBackend();

// The setters' CUDA platforms. Without a backend: a platform of the same name
// whose every load answers the load failure (its options unchecked).
std::shared_ptr<Platform> makeCudaPlatform(DeviceHandles* context,
                                           const plixSparseCudaOptions* options);
std::shared_ptr<Platform> makeCudaDevicePlatform(DeviceHandles* context,
                                                 const plixSparseCudaDeviceOptions* options);

}  // namespace Iterative
