// Runtime entry points: memory, copies, device queries, errors, streams,
// events, and the emulated kernel launch. All work completes before a call
// returns, so streams and events are always done.
#include "Core.h"

#include "plix_standin.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

struct CUstream_st {
    int device;
    unsigned flags;
};

struct CUevent_st {
    int device;
    unsigned flags;
    bool recorded;
    std::chrono::steady_clock::time_point time;
};

using namespace standin;

namespace {

std::mutex handleMutex;
std::set<cudaStream_t>& liveStreams() {
    static auto* s = new std::set<cudaStream_t>();
    return *s;
}
std::set<cudaEvent_t>& liveEvents() {
    static auto* s = new std::set<cudaEvent_t>();
    return *s;
}

cudaError_t finish(cudaError_t e) {
    recordError(e);
    return e;
}

// The status a call that needs a device answers before doing its work: an
// unavailable device, a sticky error or an injected status (recorded as the
// thread's pending error), else cudaSuccess.
cudaError_t begin(const CallScope& scope) {
    cudaError_t e = deviceAvailability();
    if (e == cudaSuccess) e = static_cast<cudaError_t>(scope.injected());
    return finish(e);
}

bool builtinStream(cudaStream_t s) {
    return s == nullptr || s == cudaStreamLegacy || s == cudaStreamPerThread;
}

void requireEvent(cudaEvent_t e, const char* call) {
    std::lock_guard<std::mutex> guard(handleMutex);
    if (!liveEvents().count(e)) fail(call, "event %p is not a live event", static_cast<void*>(e));
}

const char* kindName(cudaMemcpyKind kind) {
    switch (kind) {
        case cudaMemcpyHostToHost: return "host-to-host copy";
        case cudaMemcpyHostToDevice: return "host-to-device copy";
        case cudaMemcpyDeviceToHost: return "device-to-host copy";
        case cudaMemcpyDeviceToDevice: return "device-to-device copy";
        default: return "copy of inferred direction";
    }
}

// Checks one side of a copy: device memory where kind says so (or, for
// cudaMemcpyDefault, wherever the pointer lies), host memory otherwise.
void requireSide(const void* p, std::size_t bytes, bool device, const char* call, const char* side,
                 cudaMemcpyKind kind) {
    char what[96];
    std::snprintf(what, sizeof what, "%s of a %s", side, kindName(kind));
    if (device) requireDevice(p, bytes, call, what);
    else requireHost(p, bytes, call, what);
}

bool validKind(cudaMemcpyKind kind) {
    return kind == cudaMemcpyHostToHost || kind == cudaMemcpyHostToDevice ||
           kind == cudaMemcpyDeviceToHost || kind == cudaMemcpyDeviceToDevice ||
           kind == cudaMemcpyDefault;
}

void sides(cudaMemcpyKind kind, const void* dst, const void* src, bool* dstDevice,
           bool* srcDevice) {
    if (kind == cudaMemcpyDefault) {
        *dstDevice = deviceSide(locate(dst).place);
        *srcDevice = deviceSide(locate(src).place);
    } else {
        *dstDevice = kind == cudaMemcpyHostToDevice || kind == cudaMemcpyDeviceToDevice;
        *srcDevice = kind == cudaMemcpyDeviceToHost || kind == cudaMemcpyDeviceToDevice;
    }
}

cudaError_t copy(const char* call, const CallScope& scope, void* dst, const void* src,
                 std::size_t count, cudaMemcpyKind kind) {
    if (cudaError_t e = begin(scope)) return e;
    if (!validKind(kind)) return finish(cudaErrorInvalidMemcpyDirection);
    if (count == 0) return cudaSuccess;
    bool dstDevice, srcDevice;
    sides(kind, dst, src, &dstDevice, &srcDevice);
    requireSide(dst, count, dstDevice, call, "destination", kind);
    requireSide(src, count, srcDevice, call, "source", kind);
    auto d = reinterpret_cast<std::uintptr_t>(dst);
    auto s = reinterpret_cast<std::uintptr_t>(src);
    if (d < s + count && s < d + count)
        fail(call, "source %p and destination %p overlap (%zu bytes)", src, dst, count);
    std::memcpy(dst, src, count);
    return cudaSuccess;
}

cudaError_t copy2D(const char* call, const CallScope& scope, void* dst, std::size_t dpitch,
                   const void* src, std::size_t spitch, std::size_t width, std::size_t height,
                   cudaMemcpyKind kind) {
    if (cudaError_t e = begin(scope)) return e;
    if (!validKind(kind)) return finish(cudaErrorInvalidMemcpyDirection);
    const std::size_t maxPitch = 2147483647;
    if (dpitch < width || spitch < width || dpitch > maxPitch || spitch > maxPitch)
        return finish(cudaErrorInvalidPitchValue);
    if (width == 0 || height == 0) return cudaSuccess;
    std::size_t rows = height - 1;
    if (rows > (SIZE_MAX - width) / dpitch || rows > (SIZE_MAX - width) / spitch)
        return finish(cudaErrorInvalidValue);
    bool dstDevice, srcDevice;
    sides(kind, dst, src, &dstDevice, &srcDevice);
    requireSide(dst, rows * dpitch + width, dstDevice, call, "destination", kind);
    requireSide(src, rows * spitch + width, srcDevice, call, "source", kind);
    for (std::size_t r = 0; r < height; ++r)
        std::memmove(static_cast<char*>(dst) + r * dpitch,
                     static_cast<const char*>(src) + r * spitch, width);
    return cudaSuccess;
}

cudaError_t fill(const char* call, const CallScope& scope, void* p, int value, std::size_t count) {
    if (cudaError_t e = begin(scope)) return e;
    if (count == 0) return cudaSuccess;
    requireDevice(p, count, call, "destination");
    std::memset(p, value, count);
    return cudaSuccess;
}

cudaError_t allocatePinned(const char* call, const CallScope& scope, void** ptr, std::size_t size) {
    if (!ptr) return finish(cudaErrorInvalidValue);
    requireHost(ptr, sizeof *ptr, call, "result address");
    if (cudaError_t e = begin(scope)) return e;
    *ptr = nullptr;
    if (size == 0) return cudaSuccess;
    void* p = nullptr;
    if (posix_memalign(&p, 4096, size) != 0) return finish(cudaErrorMemoryAllocation);
    recordPinned(p, size, currentDevice());
    *ptr = p;
    return cudaSuccess;
}

cudaError_t invalidConfiguration() { return finish(cudaErrorInvalidConfiguration); }

}  // namespace

namespace standin {

void requireStream(cudaStream_t stream, const char* call) {
    if (builtinStream(stream)) return;
    std::lock_guard<std::mutex> guard(handleMutex);
    if (!liveStreams().count(stream))
        fail(call, "stream %p is not a live stream", static_cast<void*>(stream));
    if (stream->device != currentDevice())
        fail(call, "stream %p belongs to device %d, but device %d is current",
             static_cast<void*>(stream), stream->device, currentDevice());
}

}  // namespace standin

extern "C" {

// ---- memory ----

cudaError_t cudaMalloc(void** devPtr, size_t size) {
    CallScope scope("cudaMalloc");
    if (!devPtr) return finish(cudaErrorInvalidValue);
    requireHost(devPtr, sizeof *devPtr, "cudaMalloc", "result address");
    *devPtr = nullptr;
    if (cudaError_t e = begin(scope)) return e;
    if (size == 0) return cudaSuccess;
    void* p = allocateDevice(size, currentDevice(), "cudaMalloc");
    if (!p) return finish(cudaErrorMemoryAllocation);
    *devPtr = p;
    return cudaSuccess;
}

cudaError_t cudaMallocManaged(void** devPtr, size_t size, unsigned int flags) {
    CallScope scope("cudaMallocManaged");
    if (!devPtr) return finish(cudaErrorInvalidValue);
    requireHost(devPtr, sizeof *devPtr, "cudaMallocManaged", "result address");
    if (cudaError_t e = begin(scope)) return e;
    if (size == 0 || (flags != cudaMemAttachGlobal && flags != cudaMemAttachHost))
        return finish(cudaErrorInvalidValue);
    void* p = allocateManaged(size, currentDevice());
    if (!p) return finish(cudaErrorMemoryAllocation);
    *devPtr = p;
    return cudaSuccess;
}

cudaError_t cudaFree(void* devPtr) {
    CallScope scope("cudaFree");
    if (cudaError_t e = begin(scope)) return e;
    if (devPtr) releaseDevice(devPtr, "cudaFree");
    return cudaSuccess;
}

cudaError_t cudaMallocHost(void** ptr, size_t size) {
    CallScope scope("cudaMallocHost");
    return allocatePinned("cudaMallocHost", scope, ptr, size);
}

cudaError_t cudaHostAlloc(void** pHost, size_t size, unsigned int flags) {
    CallScope scope("cudaHostAlloc");
    const unsigned known = cudaHostAllocPortable | cudaHostAllocMapped | cudaHostAllocWriteCombined;
    if (flags & ~known) return finish(cudaErrorInvalidValue);
    return allocatePinned("cudaHostAlloc", scope, pHost, size);
}

cudaError_t cudaFreeHost(void* ptr) {
    CallScope scope("cudaFreeHost");
    if (cudaError_t e = begin(scope)) return e;
    if (!ptr) return cudaSuccess;
    forgetPinned(ptr, "cudaFreeHost");
    std::free(ptr);
    return cudaSuccess;
}

cudaError_t cudaMemGetInfo(size_t* free, size_t* total) {
    CallScope scope("cudaMemGetInfo");
    if (!free || !total) return finish(cudaErrorInvalidValue);
    requireHost(free, sizeof *free, "cudaMemGetInfo", "free");
    requireHost(total, sizeof *total, "cudaMemGetInfo", "total");
    if (cudaError_t e = begin(scope)) return e;
    int d = currentDevice();
    *total = totalMemory(d);
    *free = *total - liveBytes(d);
    return cudaSuccess;
}

cudaError_t cudaPointerGetAttributes(cudaPointerAttributes* attributes, const void* ptr) {
    CallScope scope("cudaPointerGetAttributes");
    if (!attributes) return finish(cudaErrorInvalidValue);
    requireHost(attributes, sizeof *attributes, "cudaPointerGetAttributes", "attributes");
    if (cudaError_t e = begin(scope)) return e;
    Location where = locate(ptr);
    cudaPointerAttributes a;
    std::memset(&a, 0, sizeof a);
    void* p = const_cast<void*>(ptr);
    switch (where.place) {
        case Place::Host:
            a.type = cudaMemoryTypeUnregistered;
            a.device = -2;
            a.hostPointer = p;
            break;
        case Place::Pinned:
            a.type = cudaMemoryTypeHost;
            a.device = where.device;
            a.devicePointer = p;
            a.hostPointer = p;
            break;
        case Place::Device:
            a.type = cudaMemoryTypeDevice;
            a.device = where.device;
            a.devicePointer = p;
            break;
        case Place::Managed:
            a.type = cudaMemoryTypeManaged;
            a.device = where.device;
            a.devicePointer = p;
            a.hostPointer = p;
            break;
        case Place::Released:
        case Place::Arena:
            fail("cudaPointerGetAttributes",
                 "pointer %p lies in released or unallocated device memory", ptr);
    }
    *attributes = a;
    return cudaSuccess;
}

// ---- copies and fills ----

cudaError_t cudaMemcpy(void* dst, const void* src, size_t count, cudaMemcpyKind kind) {
    CallScope scope("cudaMemcpy");
    return copy("cudaMemcpy", scope, dst, src, count, kind);
}

cudaError_t cudaMemcpyAsync(void* dst, const void* src, size_t count, cudaMemcpyKind kind,
                            cudaStream_t stream) {
    CallScope scope("cudaMemcpyAsync");
    requireStream(stream, "cudaMemcpyAsync");
    return copy("cudaMemcpyAsync", scope, dst, src, count, kind);
}

cudaError_t cudaMemcpy2D(void* dst, size_t dpitch, const void* src, size_t spitch, size_t width,
                         size_t height, cudaMemcpyKind kind) {
    CallScope scope("cudaMemcpy2D");
    return copy2D("cudaMemcpy2D", scope, dst, dpitch, src, spitch, width, height, kind);
}

cudaError_t cudaMemcpy2DAsync(void* dst, size_t dpitch, const void* src, size_t spitch,
                              size_t width, size_t height, cudaMemcpyKind kind,
                              cudaStream_t stream) {
    CallScope scope("cudaMemcpy2DAsync");
    requireStream(stream, "cudaMemcpy2DAsync");
    return copy2D("cudaMemcpy2DAsync", scope, dst, dpitch, src, spitch, width, height, kind);
}

cudaError_t cudaMemset(void* devPtr, int value, size_t count) {
    CallScope scope("cudaMemset");
    return fill("cudaMemset", scope, devPtr, value, count);
}

cudaError_t cudaMemsetAsync(void* devPtr, int value, size_t count, cudaStream_t stream) {
    CallScope scope("cudaMemsetAsync");
    requireStream(stream, "cudaMemsetAsync");
    return fill("cudaMemsetAsync", scope, devPtr, value, count);
}

// ---- devices ----

cudaError_t cudaGetDeviceCount(int* count) {
    CallScope scope("cudaGetDeviceCount");
    if (!count) return finish(cudaErrorInvalidValue);
    requireHost(count, sizeof *count, "cudaGetDeviceCount", "count");
    cudaError_t e = deviceAvailability();
    if (e == cudaErrorNoDevice) *count = 0;
    if (e == cudaSuccess) e = static_cast<cudaError_t>(scope.injected());
    if (e != cudaSuccess) return finish(e);
    *count = deviceCount();
    return cudaSuccess;
}

cudaError_t cudaGetDeviceProperties(cudaDeviceProp* prop, int device) {
    CallScope scope("cudaGetDeviceProperties");
    if (!prop) return finish(cudaErrorInvalidValue);
    requireHost(prop, sizeof *prop, "cudaGetDeviceProperties", "properties");
    if (cudaError_t e = begin(scope)) return e;
    if (!deviceProperties(device, prop)) return finish(cudaErrorInvalidDevice);
    return cudaSuccess;
}

cudaError_t cudaDeviceGetAttribute(int* value, cudaDeviceAttr attr, int device) {
    CallScope scope("cudaDeviceGetAttribute");
    if (!value) return finish(cudaErrorInvalidValue);
    requireHost(value, sizeof *value, "cudaDeviceGetAttribute", "value");
    if (cudaError_t e = begin(scope)) return e;
    if (!deviceAttribute(device, attr, value)) return finish(cudaErrorInvalidDevice);
    return cudaSuccess;
}

cudaError_t cudaGetDevice(int* device) {
    CallScope scope("cudaGetDevice");
    if (!device) return finish(cudaErrorInvalidValue);
    requireHost(device, sizeof *device, "cudaGetDevice", "device");
    if (cudaError_t e = begin(scope)) return e;
    *device = currentDevice();
    return cudaSuccess;
}

cudaError_t cudaSetDevice(int device) {
    CallScope scope("cudaSetDevice");
    if (cudaError_t e = begin(scope)) return e;
    if (device < 0 || device >= deviceCount()) return finish(cudaErrorInvalidDevice);
    setCurrentDevice(device);
    return cudaSuccess;
}

cudaError_t cudaDeviceCanAccessPeer(int* canAccessPeer, int device, int peerDevice) {
    CallScope scope("cudaDeviceCanAccessPeer");
    if (!canAccessPeer) return finish(cudaErrorInvalidValue);
    requireHost(canAccessPeer, sizeof *canAccessPeer, "cudaDeviceCanAccessPeer", "answer");
    if (cudaError_t e = begin(scope)) return e;
    int n = deviceCount();
    if (device < 0 || device >= n || peerDevice < 0 || peerDevice >= n)
        return finish(cudaErrorInvalidDevice);
    *canAccessPeer = 0;
    return cudaSuccess;
}

cudaError_t cudaDeviceSynchronize(void) {
    CallScope scope("cudaDeviceSynchronize");
    return begin(scope);
}

// ---- errors and versions ----

cudaError_t cudaGetLastError(void) {
    CallScope scope("cudaGetLastError");
    if (scope.injected()) return static_cast<cudaError_t>(scope.injected());
    return lastError(true);
}

cudaError_t cudaPeekAtLastError(void) {
    CallScope scope("cudaPeekAtLastError");
    if (scope.injected()) return static_cast<cudaError_t>(scope.injected());
    return lastError(false);
}

cudaError_t cudaRuntimeGetVersion(int* runtimeVersion) {
    CallScope scope("cudaRuntimeGetVersion");
    if (!runtimeVersion) return finish(cudaErrorInvalidValue);
    requireHost(runtimeVersion, sizeof *runtimeVersion, "cudaRuntimeGetVersion", "version");
    if (scope.injected()) return finish(static_cast<cudaError_t>(scope.injected()));
    *runtimeVersion = CUDART_VERSION;
    return cudaSuccess;
}

cudaError_t cudaDriverGetVersion(int* driverVersion) {
    CallScope scope("cudaDriverGetVersion");
    if (!driverVersion) return finish(cudaErrorInvalidValue);
    requireHost(driverVersion, sizeof *driverVersion, "cudaDriverGetVersion", "version");
    if (scope.injected()) return finish(static_cast<cudaError_t>(scope.injected()));
    cudaError_t e = deviceAvailability();
    // Without a driver the runtime answers version 0.
    *driverVersion =
        e == cudaErrorInsufficientDriver || e == cudaErrorNoDevice || e == cudaErrorStubLibrary
            ? 0
            : CUDART_VERSION;
    return cudaSuccess;
}

// ---- streams ----

cudaError_t cudaStreamCreateWithFlags(cudaStream_t* pStream, unsigned int flags) {
    CallScope scope("cudaStreamCreateWithFlags");
    if (!pStream || (flags & ~cudaStreamNonBlocking)) return finish(cudaErrorInvalidValue);
    requireHost(pStream, sizeof *pStream, "cudaStreamCreateWithFlags", "result address");
    if (cudaError_t e = begin(scope)) return e;
    cudaStream_t s = new CUstream_st{currentDevice(), flags};
    std::lock_guard<std::mutex> guard(handleMutex);
    liveStreams().insert(s);
    *pStream = s;
    return cudaSuccess;
}

cudaError_t cudaStreamCreate(cudaStream_t* pStream) {
    CallScope scope("cudaStreamCreate");
    if (!pStream) return finish(cudaErrorInvalidValue);
    requireHost(pStream, sizeof *pStream, "cudaStreamCreate", "result address");
    if (cudaError_t e = begin(scope)) return e;
    cudaStream_t s = new CUstream_st{currentDevice(), cudaStreamDefault};
    std::lock_guard<std::mutex> guard(handleMutex);
    liveStreams().insert(s);
    *pStream = s;
    return cudaSuccess;
}

cudaError_t cudaStreamDestroy(cudaStream_t stream) {
    CallScope scope("cudaStreamDestroy");
    if (cudaError_t e = begin(scope)) return e;
    if (builtinStream(stream)) return finish(cudaErrorInvalidResourceHandle);
    {
        std::lock_guard<std::mutex> guard(handleMutex);
        if (liveStreams().erase(stream) == 1) {
            delete stream;
            return cudaSuccess;
        }
    }
    fail("cudaStreamDestroy", "stream %p is not a live stream", static_cast<void*>(stream));
}

cudaError_t cudaStreamSynchronize(cudaStream_t stream) {
    CallScope scope("cudaStreamSynchronize");
    requireStream(stream, "cudaStreamSynchronize");
    return begin(scope);
}

cudaError_t cudaStreamQuery(cudaStream_t stream) {
    CallScope scope("cudaStreamQuery");
    requireStream(stream, "cudaStreamQuery");
    return begin(scope);
}

// ---- events ----

cudaError_t cudaEventCreateWithFlags(cudaEvent_t* event, unsigned int flags) {
    CallScope scope("cudaEventCreateWithFlags");
    const unsigned known = cudaEventBlockingSync | cudaEventDisableTiming | cudaEventInterprocess;
    if (!event || (flags & ~known) ||
        ((flags & cudaEventInterprocess) && !(flags & cudaEventDisableTiming)))
        return finish(cudaErrorInvalidValue);
    requireHost(event, sizeof *event, "cudaEventCreateWithFlags", "result address");
    if (cudaError_t e = begin(scope)) return e;
    cudaEvent_t ev = new CUevent_st{currentDevice(), flags, false, {}};
    std::lock_guard<std::mutex> guard(handleMutex);
    liveEvents().insert(ev);
    *event = ev;
    return cudaSuccess;
}

cudaError_t cudaEventCreate(cudaEvent_t* event) {
    CallScope scope("cudaEventCreate");
    if (!event) return finish(cudaErrorInvalidValue);
    requireHost(event, sizeof *event, "cudaEventCreate", "result address");
    if (cudaError_t e = begin(scope)) return e;
    cudaEvent_t ev = new CUevent_st{currentDevice(), cudaEventDefault, false, {}};
    std::lock_guard<std::mutex> guard(handleMutex);
    liveEvents().insert(ev);
    *event = ev;
    return cudaSuccess;
}

cudaError_t cudaEventRecord(cudaEvent_t event, cudaStream_t stream) {
    CallScope scope("cudaEventRecord");
    requireEvent(event, "cudaEventRecord");
    requireStream(stream, "cudaEventRecord");
    if (cudaError_t e = begin(scope)) return e;
    if (event->device != currentDevice()) return finish(cudaErrorInvalidResourceHandle);
    std::lock_guard<std::mutex> guard(handleMutex);
    event->recorded = true;
    event->time = std::chrono::steady_clock::now();
    return cudaSuccess;
}

cudaError_t cudaEventQuery(cudaEvent_t event) {
    CallScope scope("cudaEventQuery");
    requireEvent(event, "cudaEventQuery");
    return begin(scope);
}

cudaError_t cudaEventSynchronize(cudaEvent_t event) {
    CallScope scope("cudaEventSynchronize");
    requireEvent(event, "cudaEventSynchronize");
    return begin(scope);
}

cudaError_t cudaEventElapsedTime(float* ms, cudaEvent_t start, cudaEvent_t end) {
    CallScope scope("cudaEventElapsedTime");
    if (!ms) return finish(cudaErrorInvalidValue);
    requireHost(ms, sizeof *ms, "cudaEventElapsedTime", "result address");
    requireEvent(start, "cudaEventElapsedTime");
    requireEvent(end, "cudaEventElapsedTime");
    if (cudaError_t e = begin(scope)) return e;
    std::lock_guard<std::mutex> guard(handleMutex);
    if (!start->recorded || !end->recorded || (start->flags & cudaEventDisableTiming) ||
        (end->flags & cudaEventDisableTiming))
        return finish(cudaErrorInvalidResourceHandle);
    std::chrono::duration<float, std::milli> elapsed = end->time - start->time;
    *ms = elapsed.count();
    return cudaSuccess;
}

cudaError_t cudaEventDestroy(cudaEvent_t event) {
    CallScope scope("cudaEventDestroy");
    requireEvent(event, "cudaEventDestroy");
    if (cudaError_t e = begin(scope)) return e;
    std::lock_guard<std::mutex> guard(handleMutex);
    liveEvents().erase(event);
    delete event;
    return cudaSuccess;
}

// ---- emulated launch ----

cudaError_t plixStandinLaunch(const char* kernelName, dim3 grid, dim3 block,
                              std::size_t sharedBytes, cudaStream_t stream,
                              plixStandinKernelBody body, void* args) {
    CallScope scope("launch");
    std::string call = std::string("launch of ") + (kernelName ? kernelName : "a kernel");
    if (!body) fail(call.c_str(), "no kernel body");
    requireStream(stream, call.c_str());
    if (cudaError_t e = begin(scope)) return e;
    if (sharedBytes != 0) fail(call.c_str(), "dynamic shared memory is not emulated");
    cudaDeviceProp p;
    deviceProperties(currentDevice(), &p);
    if (grid.x == 0 || grid.y == 0 || grid.z == 0 || block.x == 0 || block.y == 0 || block.z == 0)
        return invalidConfiguration();
    if (block.x > unsigned(p.maxThreadsDim[0]) || block.y > unsigned(p.maxThreadsDim[1]) ||
        block.z > unsigned(p.maxThreadsDim[2]) ||
        std::uint64_t(block.x) * block.y * block.z > std::uint64_t(p.maxThreadsPerBlock))
        return invalidConfiguration();
    if (grid.x > unsigned(p.maxGridSize[0]) || grid.y > unsigned(p.maxGridSize[1]) ||
        grid.z > unsigned(p.maxGridSize[2]))
        return invalidConfiguration();
    dim3 b, t;
    for (b.z = 0; b.z < grid.z; ++b.z)
        for (b.y = 0; b.y < grid.y; ++b.y)
            for (b.x = 0; b.x < grid.x; ++b.x)
                for (t.z = 0; t.z < block.z; ++t.z)
                    for (t.y = 0; t.y < block.y; ++t.y)
                        for (t.x = 0; t.x < block.x; ++t.x) body(args, grid, block, b, t);
    return cudaSuccess;
}

}  // extern "C"
