#pragma once
// One-call solves of the three platforms called with the same arguments: the
// caller's arrays in host memory (host and CUDA platforms) or copied to
// device memory through the runtime (CUDA device platform), optionally moved
// off their 16-byte boundary, and x read back the same way. Each member also
// has its plan path: the same steps made one by one through the exported
// entry points.
#include <cuda_runtime_api.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "OneCallHarness.h"
#include "cuda/GpuTest.h"

namespace onecall_test {

// The caller's arrays in the order of the platform's alignment test.
enum CallerArray { ArrayA, ArrayFirst, ArraySecond, ArrayX, ArrayB };
constexpr unsigned bit(CallerArray a) { return 1u << a; }

// Departures from a valid call that only the GPU platforms know.
struct GpuCall : Call {
    unsigned misaligned = 0;  // bits of CallerArray: device arrays moved off 16 bytes
    const int* deviceId = nullptr;
    const int* hybrid = nullptr;
    const int* reordering = nullptr;      // CUDA platform only
    bool initialGuessIsSolution = false;  // x starts at the solution, useInitialGuess 1
    bool hostArrays = false;            // CUDA device platform given host memory (no device to use)
    double* residualHistory = nullptr;  // host array of maxIterations + 1 entries
};

struct GpuOutcome : Outcome {
    bool deviceArrays = false;  // the arrays were in device memory
    long allocationsLeft = 0;   // live device allocations after the call minus before
    std::string platformLine;   // the platform line of the result text
};

inline std::string platformLine(plixSparseHandle handle, const plixSparseResult& result) {
    char buf[2048] = {0};
    if (plixSparseGetResultString(handle, &result, buf, static_cast<int>(sizeof buf)) !=
        plixSparseNoError)
        return "<no result text>";
    const std::string text = buf;
    const std::string key = "platform:";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return "<no platform line>";
    const std::size_t end = text.find('\n', at);
    std::string value =
        text.substr(at + key.size(), end == std::string::npos ? end : end - at - key.size());
    value.erase(0, value.find_first_not_of(' '));
    return value;
}

// One caller array in device memory: a copy of the host array placed offset
// bytes past the start of its own allocation (which the runtime aligns to 256).
class DeviceArrayCopy {
public:
    DeviceArrayCopy(const void* host, std::size_t bytes, std::size_t offset) : bytes_(bytes) {
        if (cudaMalloc(&base_, bytes + offset + 16) != cudaSuccess) {
            ADD_FAILURE() << "cudaMalloc of " << bytes << " bytes failed";
            base_ = nullptr;
            return;
        }
        data_ = static_cast<char*>(base_) + offset;
        if (bytes && cudaMemcpy(data_, host, bytes, cudaMemcpyHostToDevice) != cudaSuccess)
            ADD_FAILURE() << "copy to the device failed";
    }
    ~DeviceArrayCopy() {
        if (base_) cudaFree(base_);
    }
    DeviceArrayCopy(const DeviceArrayCopy&) = delete;
    DeviceArrayCopy& operator=(const DeviceArrayCopy&) = delete;

    void* data() const { return data_; }
    void readBack(void* host) const {
        if (data_ && bytes_ &&
            cudaMemcpy(host, data_, bytes_, cudaMemcpyDeviceToHost) != cudaSuccess)
            ADD_FAILURE() << "copy from the device failed";
    }

private:
    void* base_ = nullptr;
    void* data_ = nullptr;
    std::size_t bytes_;
};

// An offset that breaks 16-byte alignment by one element where an element is
// smaller than 16 bytes, by half an element otherwise.
inline std::size_t misalignment(std::size_t elementSize) {
    return elementSize % 16 ? elementSize : 8;
}

template <class PO>
constexpr bool onDevicePlatform() {
    return std::is_same_v<PO, plixSparseCudaDeviceOptions>;
}

// The system of one call with value type T, its configuration, a sentinel x
// and a result that show whether anything wrote them, and the arrays placed
// where the call takes them. Apart from the member's own signature, so that
// the work is compiled once per value type.
template <class T>
struct PlacedCall {
    System<T> system;
    plixSparseConfig config{};
    std::vector<T> x, xBefore;
    plixSparseResult before{}, result{};
    std::vector<std::unique_ptr<DeviceArrayCopy>> device;
    const void* a = nullptr;
    const void* first = nullptr;
    const void* second = nullptr;
    void* xArg = nullptr;
    const void* b = nullptr;
    int n = 0, nnz = 0;

    PlacedCall(plixSparseHandle handle, int order, const std::string& format, const GpuCall& call,
               bool onDevice, GpuOutcome& out)
        : system(order) {
        if (call.oneBased) {
            for (auto* v : {&system.cooRow, &system.cooCol, &system.csrRowPtr, &system.csrCol,
                            &system.cscRow, &system.cscColPtr})
                shiftBase(*v);
        }
        plixSparseConfigInit(handle, &config);
        if (call.config == ConfigChoice::TypeTolerance) {
            config.relativeTolerance = Scalar<T>::tolerance;
            config.maxIterations = call.maxIterations;
        }
        if (call.relativeTolerance) config.relativeTolerance = *call.relativeTolerance;
        if (call.initialGuessIsSolution) config.useInitialGuess = 1;
        if (call.residualHistory) config.residualVector = call.residualHistory;
        out.tolerance = config.relativeTolerance;

        const T sentinel = Scalar<T>::from(Exact(7.0, Scalar<T>::isComplex ? -3.0 : 0.0));
        x.assign(system.n, sentinel);
        if (call.initialGuessIsSolution)
            for (int i = 0; i < system.n; ++i) x[i] = Scalar<T>::from(system.solution[i]);
        xBefore = x;
        std::memset(&before, 0x5a, sizeof before);
        result = before;

        const IndexArrays host = system.arrays(format);
        n = call.n == -2 ? system.n : call.n;
        nnz = system.nnz();
        const std::size_t firstCount = format == "csr" ? system.n + 1 : nnz;   // rowPtr
        const std::size_t secondCount = format == "csc" ? system.n + 1 : nnz;  // colPtr
        a = host.values;
        first = host.first;
        second = host.second;
        xArg = x.data();
        b = system.b.data();
        out.deviceArrays = onDevice;
        if (onDevice) {
            auto place = [&](const void* data, std::size_t bytes, std::size_t element,
                             CallerArray which) {
                const std::size_t offset = call.misaligned & bit(which) ? misalignment(element) : 0;
                device.push_back(std::make_unique<DeviceArrayCopy>(data, bytes, offset));
                return device.back()->data();
            };
            a = place(a, nnz * sizeof(T), sizeof(T), ArrayA);
            first = place(first, firstCount * sizeof(int), sizeof(int), ArrayFirst);
            second = place(second, secondCount * sizeof(int), sizeof(int), ArraySecond);
            xArg = place(xArg, x.size() * sizeof(T), sizeof(T), ArrayX);
            b = place(b, system.b.size() * sizeof(T), sizeof(T), ArrayB);
        }
        if (call.nnz != -2) nnz = call.nnz;
        if (call.nullA) a = nullptr;
        if (call.nullFirst) first = nullptr;
        if (call.nullSecond) second = nullptr;
        if (call.nullX) xArg = nullptr;
        if (call.nullB) b = nullptr;
    }

    // What the call left, read as the caller reads it.
    void finish(plixSparseHandle handle, GpuOutcome& out) {
        if (out.deviceArrays) device[ArrayX]->readBack(x.data());
        device.clear();
        out.result = result;
        out.resultUntouched = std::memcmp(&result, &before, sizeof result) == 0;
        out.xUntouched = std::memcmp(x.data(), xBefore.data(), x.size() * sizeof(T)) == 0;
        out.residual = system.relativeResidual(x);
        out.error = system.relativeError(x);
        for (const T& v : x) out.x.push_back(Scalar<T>::to(v));
        out.lastStatus = lastStatusText(handle);
        if (out.status == plixSparseNoError || out.status == plixSparseNonConvergence)
            out.platformLine = platformLine(handle, result);
    }
};

struct GpuHarness {
    plixSparseHandle handle = nullptr;
    int order = 10;

    template <class PO, class FO, class SO, class PCO, class T>
    GpuOutcome invoke(OneCallFunction<PO, FO, SO, PCO, T> fn, const std::string& format,
                      const GpuCall& call) {
        GpuOutcome out;
        PlacedCall<T> placed(handle, order, format, call,
                             onDevicePlatform<PO>() && !call.hostArrays, out);
        PO po{};
        FO fo{};
        SO so{};
        PCO pco{};
        initRecord(handle, &po);
        initRecord(handle, &fo);
        initRecord(handle, &so);
        initRecord(handle, &pco);
        if (call.oneBased) fo.indexing = 1;
        if (call.indexing) fo.indexing = *call.indexing;
        if (call.platformDebug) po.debug = *call.platformDebug;
        if constexpr (std::is_same_v<PO, plixSparseHostOptions>) {
            if (call.deviceId || call.hybrid) out.recordApplies = false;
        } else {
            if (call.deviceId) po.deviceId = *call.deviceId;
            if (call.hybrid) po.useHybridFormat = *call.hybrid;
        }
        if (call.reordering) {
            if constexpr (std::is_same_v<PO, plixSparseCudaOptions>)
                po.reordering = static_cast<plixSparseReordering>(*call.reordering);
            else out.recordApplies = false;
        }
        if (call.solverField) out.recordApplies = spoil(so, *call.solverField);
        if (call.precondField) out.recordApplies = spoil(pco, *call.precondField);
        const bool records = call.initialisedRecords || call.indexing || call.platformDebug ||
                             call.deviceId || call.hybrid || call.reordering || call.solverField ||
                             call.precondField || call.oneBased;

        const long allocationsBefore = gputest::liveAllocations(-1);
        out.status = fn(
            call.nullHandle ? nullptr : handle,
            call.config == ConfigChoice::Null ? nullptr : &placed.config, records ? &po : nullptr,
            records ? &fo : nullptr, records ? &so : nullptr, records ? &pco : nullptr, placed.n,
            placed.nnz, static_cast<const T*>(placed.a), static_cast<const int*>(placed.first),
            static_cast<const int*>(placed.second), static_cast<T*>(placed.xArg),
            static_cast<const T*>(placed.b), call.nullResult ? nullptr : &placed.result);
        out.allocationsLeft = gputest::liveAllocations(-1) - allocationsBefore;
        placed.finish(handle, out);
        return out;
    }
};

// The steps of a one-call solve made one by one through the exported entry
// points, as a caller would on a plan of its own.
template <auto SetData, auto SetPlatform, auto SetSolver, auto SetPreconditioner, class PO,
          class FO, class SO, class PCO, class T>
plixSparseStatus planPath(plixSparseHandle handle, const plixSparseConfig* config,
                          const PO* platformOpts, const FO* formatOpts, const SO* solverOpts,
                          const PCO* precondOpts, int n, int nnz, const T* a, const int* first,
                          const int* second, T* x, const T* b, plixSparseResult* result) {
    plixSparsePlan plan = nullptr;
    plixSparseStatus status = plixSparseCreatePlan(handle, &plan);
    if (status != plixSparseNoError) return status;
    status = SetData(handle, plan, formatOpts, n, nnz, a, first, second, x, b);
    if (status == plixSparseNoError) status = SetPlatform(handle, plan, platformOpts);
    if (status == plixSparseNoError) status = SetSolver(handle, plan, solverOpts);
    if (status == plixSparseNoError) status = SetPreconditioner(handle, plan, precondOpts);
    if (status == plixSparseNoError) status = plixSparseExecutePlan(handle, plan, config, result);
    const plixSparseStatus destroyed = plixSparseDestroyPlan(plan);
    return status != plixSparseNoError ? status : destroyed;
}

// One member of any platform, reached through its C name, and its plan path.
struct PlatformMember {
    std::string name;
    std::string platform;
    char letter;
    std::string format;
    std::string solver;
    std::string preconditioner;
    GpuOutcome (*run)(GpuHarness&, const PlatformMember&, const GpuCall&);
    GpuOutcome (*runPlanPath)(GpuHarness&, const PlatformMember&, const GpuCall&);
};

inline std::ostream& operator<<(std::ostream& os, const PlatformMember& m) { return os << m.name; }

// Every member of the three platforms (defined in GpuMembers.cpp).
const std::vector<PlatformMember>& platformMembers();
const PlatformMember& platformMember(const std::string& name);
// The host member of the same value type, format, solver and preconditioner.
const PlatformMember& hostTwin(const PlatformMember& m);

}  // namespace onecall_test
