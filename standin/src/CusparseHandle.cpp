// cuSPARSE handles, status texts, legacy matrix descriptors, and the checks
// the other cuSPARSE files share.
#include "CusparseCommon.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace standin {
namespace sparse {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<const void*, Kind> live;
};

Registry& registry() {
    static Registry* r = new Registry;  // outlives every static destructor
    return *r;
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Handle: return "cuSPARSE handle";
        case Kind::MatDescr: return "matrix descriptor";
        case Kind::Ilu0Info: return "csrilu02 info";
        case Kind::DnVec: return "dense vector descriptor";
        case Kind::SpMat: return "sparse matrix descriptor";
        case Kind::SpSV: return "SpSV descriptor";
    }
    return "object";
}

}  // namespace

void enroll(const void* object, Kind kind) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    r.live[object] = kind;
}

void retire(const void* object, Kind kind, const char* call, const char* what) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    auto it = r.live.find(object);
    if (it == r.live.end() || it->second != kind)
        fail(call, "%s %p is not a live %s", what, object, kindName(kind));
    r.live.erase(it);
}

void requireLive(const void* object, Kind kind, const char* call, const char* what) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    auto it = r.live.find(object);
    if (it == r.live.end() || it->second != kind)
        fail(call, "%s %p is not a live %s", what, object, kindName(kind));
}

// Contract (cuSPARSE handle): a null handle is not initialised; a handle
// belongs to the device current at its creation.
cusparseStatus_t checkHandle(const cusparseContext* handle, const char* call) {
    if (!handle) return CUSPARSE_STATUS_NOT_INITIALIZED;
    requireLive(handle, Kind::Handle, call, "handle");
    if (handle->device != currentDevice())
        fail(call, "handle %p was created on device %d, but device %d is current",
             static_cast<const void*>(handle), handle->device, currentDevice());
    return CUSPARSE_STATUS_SUCCESS;
}

void requireArray(const void* p, std::size_t bytes, const char* call, const char* what) {
    if (!p && bytes == 0) return;
    requireDevice(p, bytes, call, what);
}

// Contract (cusparseSetPointerMode): scalars live where the pointer mode says.
void requireScalar(const cusparseContext* handle, const void* p, std::size_t bytes,
                   const char* call, const char* what) {
    if (handle->pointerMode == CUSPARSE_POINTER_MODE_DEVICE) requireDevice(p, bytes, call, what);
    else requireHost(p, bytes, call, what);
}

// Contract (CSR format): offsets from the base to nnz + base, indices in range.
void requireCsr(const int* rowPtr, const int* colInd, int64_t rows, int64_t cols, int64_t nnz,
                int base, const char* call) {
    if (rowPtr[0] != base) fail(call, "row offset 0 is %d, not the index base %d", rowPtr[0], base);
    for (int64_t i = 0; i < rows; ++i)
        if (rowPtr[i + 1] < rowPtr[i])
            fail(call, "row offsets decrease at row %lld (%d after %d)", static_cast<long long>(i),
                 rowPtr[i + 1], rowPtr[i]);
    if (static_cast<int64_t>(rowPtr[rows]) - base != nnz)
        fail(call, "the last row offset is %d, but nnz %lld with index base %d needs %lld",
             rowPtr[rows], static_cast<long long>(nnz), base, static_cast<long long>(nnz + base));
    for (int64_t p = 0; p < nnz; ++p) {
        int64_t c = static_cast<int64_t>(colInd[p]) - base;
        if (c < 0 || c >= cols)
            fail(call, "column index %d at position %lld lies outside [%d, %lld)", colInd[p],
                 static_cast<long long>(p), base, static_cast<long long>(cols + base));
    }
}

void requireSortedRows(const int* rowPtr, const int* colInd, int64_t rows, int base,
                       const char* call) {
    for (int64_t i = 0; i < rows; ++i)
        for (int p = rowPtr[i] - base + 1; p < rowPtr[i + 1] - base; ++p)
            if (colInd[p] <= colInd[p - 1])
                fail(call, "row %lld is not sorted or holds a column twice (column %d after %d)",
                     static_cast<long long>(i), colInd[p], colInd[p - 1]);
}

uint64_t digest(const void* p, std::size_t bytes, uint64_t seed) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < bytes; ++i) seed = (seed ^ b[i]) * 1099511628211ull;
    return seed;
}

std::size_t elementBytes(cudaDataType type) {
    switch (type) {
        case CUDA_R_32F: return 4;
        case CUDA_R_64F: return 8;
        case CUDA_C_32F: return 8;
        case CUDA_C_64F: return 16;
        default: return 0;
    }
}

namespace {

// Grows with the problem up to a bound, so a buffer sized for a smaller
// matrix is caught on small test matrices without big ones costing much.
std::size_t scaled(int64_t count) {
    return 4 * static_cast<std::size_t>(std::clamp<int64_t>(count, 0, 1024));
}

}  // namespace

std::size_t spmvBufferBytes(cusparseOperation_t op, int64_t rows, int64_t cols) {
    if (op == CUSPARSE_OPERATION_NON_TRANSPOSE) return 0;
    return 256 + 64 * static_cast<std::size_t>(op) + scaled(rows + cols);
}

std::size_t spsvBufferBytes(cusparseOperation_t op, int64_t rows, cusparseDiagType_t diag) {
    if (diag == CUSPARSE_DIAG_TYPE_UNIT) return 0;
    return 384 + 64 * static_cast<std::size_t>(op) + scaled(rows);
}

std::size_t ilu0BufferBytes(int rows) { return 512 + scaled(rows); }

std::size_t csr2cscBufferBytes(int rows, int cols) { return 128 + scaled(rows + cols); }

}  // namespace sparse
}  // namespace standin

using namespace standin;
using namespace standin::sparse;

namespace {

bool validEnum(int value, int last) { return value >= 0 && value <= last; }

}  // namespace

extern "C" {

// Contract (cusparseCreate): NOT_INITIALIZED without a usable device.
cusparseStatus_t cusparseCreate(cusparseHandle_t* handle) {
    CallScope scope("cusparseCreate");
    if (scope.injected()) return injectedStatus(scope.injected());
    requireHost(handle, sizeof *handle, "cusparseCreate", "handle");
    if (deviceAvailability() != cudaSuccess) {
        // The real library prints when it finds no device; so does this, so
        // that a library creating a handle before it has found a device shows.
        std::fprintf(stderr, "plix stand-in: cusparseCreate: no usable CUDA device\n");
        std::fflush(stderr);
        return CUSPARSE_STATUS_NOT_INITIALIZED;
    }
    cusparseContext* h = new cusparseContext;
    h->device = currentDevice();
    enroll(h, Kind::Handle);
    *handle = h;
    return CUSPARSE_STATUS_SUCCESS;
}

cusparseStatus_t cusparseDestroy(cusparseHandle_t handle) {
    CallScope scope("cusparseDestroy");
    if (!handle) return CUSPARSE_STATUS_NOT_INITIALIZED;
    if (scope.injected()) return injectedStatus(scope.injected());
    retire(handle, Kind::Handle, "cusparseDestroy", "handle");
    delete handle;
    return CUSPARSE_STATUS_SUCCESS;
}

cusparseStatus_t cusparseGetVersion(cusparseHandle_t handle, int* version) {
    CallScope scope("cusparseGetVersion");
    if (cusparseStatus_t s = checkHandle(handle, "cusparseGetVersion")) return s;
    if (scope.injected()) return injectedStatus(scope.injected());
    requireHost(version, sizeof *version, "cusparseGetVersion", "version");
    *version = CUSPARSE_VERSION;
    return CUSPARSE_STATUS_SUCCESS;
}

const char* cusparseGetErrorName(cusparseStatus_t status) {
    CallScope scope("cusparseGetErrorName");
    switch (status) {
        case CUSPARSE_STATUS_SUCCESS: return "CUSPARSE_STATUS_SUCCESS";
        case CUSPARSE_STATUS_NOT_INITIALIZED: return "CUSPARSE_STATUS_NOT_INITIALIZED";
        case CUSPARSE_STATUS_ALLOC_FAILED: return "CUSPARSE_STATUS_ALLOC_FAILED";
        case CUSPARSE_STATUS_INVALID_VALUE: return "CUSPARSE_STATUS_INVALID_VALUE";
        case CUSPARSE_STATUS_ARCH_MISMATCH: return "CUSPARSE_STATUS_ARCH_MISMATCH";
        case CUSPARSE_STATUS_MAPPING_ERROR: return "CUSPARSE_STATUS_MAPPING_ERROR";
        case CUSPARSE_STATUS_EXECUTION_FAILED: return "CUSPARSE_STATUS_EXECUTION_FAILED";
        case CUSPARSE_STATUS_INTERNAL_ERROR: return "CUSPARSE_STATUS_INTERNAL_ERROR";
        case CUSPARSE_STATUS_MATRIX_TYPE_NOT_SUPPORTED:
            return "CUSPARSE_STATUS_MATRIX_TYPE_NOT_SUPPORTED";
        case CUSPARSE_STATUS_ZERO_PIVOT: return "CUSPARSE_STATUS_ZERO_PIVOT";
        case CUSPARSE_STATUS_NOT_SUPPORTED: return "CUSPARSE_STATUS_NOT_SUPPORTED";
        case CUSPARSE_STATUS_INSUFFICIENT_RESOURCES:
            return "CUSPARSE_STATUS_INSUFFICIENT_RESOURCES";
    }
    return "CUSPARSE_STATUS_UNKNOWN";
}

const char* cusparseGetErrorString(cusparseStatus_t status) {
    CallScope scope("cusparseGetErrorString");
    switch (status) {
        case CUSPARSE_STATUS_SUCCESS: return "success";
        case CUSPARSE_STATUS_NOT_INITIALIZED: return "initialization error";
        case CUSPARSE_STATUS_ALLOC_FAILED: return "out of memory";
        case CUSPARSE_STATUS_INVALID_VALUE: return "invalid value";
        case CUSPARSE_STATUS_ARCH_MISMATCH: return "architecture mismatch";
        case CUSPARSE_STATUS_MAPPING_ERROR: return "mapping error";
        case CUSPARSE_STATUS_EXECUTION_FAILED: return "execution failed";
        case CUSPARSE_STATUS_INTERNAL_ERROR: return "internal operation failed";
        case CUSPARSE_STATUS_MATRIX_TYPE_NOT_SUPPORTED: return "matrix type not supported";
        case CUSPARSE_STATUS_ZERO_PIVOT: return "zero pivot";
        case CUSPARSE_STATUS_NOT_SUPPORTED: return "operation not supported";
        case CUSPARSE_STATUS_INSUFFICIENT_RESOURCES: return "insufficient resources";
    }
    return "unknown error";
}

cusparseStatus_t cusparseSetStream(cusparseHandle_t handle, cudaStream_t streamId) {
    CallScope scope("cusparseSetStream");
    if (cusparseStatus_t s = checkHandle(handle, "cusparseSetStream")) return s;
    if (scope.injected()) return injectedStatus(scope.injected());
    handle->stream = streamId;
    return CUSPARSE_STATUS_SUCCESS;
}

cusparseStatus_t cusparseGetStream(cusparseHandle_t handle, cudaStream_t* streamId) {
    CallScope scope("cusparseGetStream");
    if (cusparseStatus_t s = checkHandle(handle, "cusparseGetStream")) return s;
    if (scope.injected()) return injectedStatus(scope.injected());
    requireHost(streamId, sizeof *streamId, "cusparseGetStream", "streamId");
    *streamId = handle->stream;
    return CUSPARSE_STATUS_SUCCESS;
}

cusparseStatus_t cusparseGetPointerMode(cusparseHandle_t handle, cusparsePointerMode_t* mode) {
    CallScope scope("cusparseGetPointerMode");
    if (cusparseStatus_t s = checkHandle(handle, "cusparseGetPointerMode")) return s;
    if (scope.injected()) return injectedStatus(scope.injected());
    requireHost(mode, sizeof *mode, "cusparseGetPointerMode", "mode");
    *mode = handle->pointerMode;
    return CUSPARSE_STATUS_SUCCESS;
}

cusparseStatus_t cusparseSetPointerMode(cusparseHandle_t handle, cusparsePointerMode_t mode) {
    CallScope scope("cusparseSetPointerMode");
    if (cusparseStatus_t s = checkHandle(handle, "cusparseSetPointerMode")) return s;
    if (scope.injected()) return injectedStatus(scope.injected());
    if (!validEnum(mode, CUSPARSE_POINTER_MODE_DEVICE)) return CUSPARSE_STATUS_INVALID_VALUE;
    handle->pointerMode = mode;
    return CUSPARSE_STATUS_SUCCESS;
}

// ---- legacy matrix descriptors ----

// Contract (cusparseSetMat*): a value outside the enumeration is INVALID_VALUE.

cusparseStatus_t cusparseCreateMatDescr(cusparseMatDescr_t* descrA) {
    CallScope scope("cusparseCreateMatDescr");
    if (scope.injected()) return injectedStatus(scope.injected());
    requireHost(descrA, sizeof *descrA, "cusparseCreateMatDescr", "descrA");
    cusparseMatDescr* d = new cusparseMatDescr;
    enroll(d, Kind::MatDescr);
    *descrA = d;
    return CUSPARSE_STATUS_SUCCESS;
}

cusparseStatus_t cusparseDestroyMatDescr(cusparseMatDescr_t descrA) {
    CallScope scope("cusparseDestroyMatDescr");
    if (!descrA) return CUSPARSE_STATUS_SUCCESS;
    if (scope.injected()) return injectedStatus(scope.injected());
    retire(descrA, Kind::MatDescr, "cusparseDestroyMatDescr", "descrA");
    delete descrA;
    return CUSPARSE_STATUS_SUCCESS;
}

#define PLIX_MAT_DESCR_FIELD(Name, Type, field, last, what)                        \
    cusparseStatus_t cusparseSetMat##Name(cusparseMatDescr_t descrA, Type value) { \
        CallScope scope("cusparseSetMat" #Name);                                   \
        if (!descrA) return CUSPARSE_STATUS_INVALID_VALUE;                         \
        requireLive(descrA, Kind::MatDescr, "cusparseSetMat" #Name, "descrA");     \
        if (scope.injected()) return injectedStatus(scope.injected());             \
        if (!validEnum(value, last)) return CUSPARSE_STATUS_INVALID_VALUE;         \
        descrA->field = value;                                                     \
        descrA->field##Set = true;                                                 \
        return CUSPARSE_STATUS_SUCCESS;                                            \
    }                                                                              \
    Type cusparseGetMat##Name(const cusparseMatDescr_t descrA) {                   \
        CallScope scope("cusparseGetMat" #Name);                                   \
        requireLive(descrA, Kind::MatDescr, "cusparseGetMat" #Name, "descrA");     \
        if (!descrA->field##Set)                                                   \
            fail("cusparseGetMat" #Name,                                           \
                 "the " what                                                       \
                 " of descrA %p was never set: cusparseCreateMatDescr "            \
                 "leaves it uninitialised",                                        \
                 static_cast<const void*>(descrA));                                \
        return descrA->field;                                                      \
    }
PLIX_MAT_DESCR_FIELD(Type, cusparseMatrixType_t, type, CUSPARSE_MATRIX_TYPE_TRIANGULAR,
                     "matrix type")
PLIX_MAT_DESCR_FIELD(FillMode, cusparseFillMode_t, fill, CUSPARSE_FILL_MODE_UPPER, "fill mode")
PLIX_MAT_DESCR_FIELD(DiagType, cusparseDiagType_t, diag, CUSPARSE_DIAG_TYPE_UNIT, "diagonal type")
PLIX_MAT_DESCR_FIELD(IndexBase, cusparseIndexBase_t, base, CUSPARSE_INDEX_BASE_ONE, "index base")
#undef PLIX_MAT_DESCR_FIELD

}  // extern "C"
