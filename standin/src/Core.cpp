// Arena, per-thread access, devices, pending errors, injection and counters.
#include "Core.h"

#include "plix_standin.h"

#include <execinfo.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace standin {
namespace {

constexpr std::size_t kArenaBytes = std::size_t(64) << 30;
constexpr std::size_t kAlignment = 256;
constexpr unsigned char kFreshByte = 0xFF;  // new device memory reads as NaN / -1
constexpr int kSiteFrames = 4;              // callers that tell one call site from another

struct Allocation {
    std::uintptr_t start;
    std::size_t size;
    int device;
    std::uintptr_t pageBase;  // first page (device allocations)
    std::size_t pageBytes;    // pages holding the allocation, guard page excluded
    bool managed;
};

struct Usage {
    long allocations = 0;
    std::size_t bytes = 0;
};

struct Device {
    std::string name;
    cudaDeviceProp prop;
};

struct Injection {
    std::string entry;
    long target;
    int status;
};

struct State {
    std::mutex mutex;  // every map below
    std::uintptr_t arenaBase = 0;
    std::uintptr_t arenaEnd = 0;
    std::uintptr_t cursor = 0;
    std::size_t pageSize = 4096;
    int pkey = -1;
    std::recursive_mutex deviceLock;                   // lock mode: all device work
    std::map<std::uintptr_t, Allocation> allocations;  // live ones, by start
    std::map<std::uintptr_t, Allocation> released;     // never reused, kept for messages
    std::map<std::uintptr_t, Allocation> pinned;
    std::map<int, Usage> usage;  // live allocations per device
    std::vector<Device> devices;
    std::vector<cudaError_t> sticky;  // per device
    std::atomic<unsigned> generation{1};
    std::atomic<int> driverFailure{0};
    std::unordered_map<std::string, long> calls;   // since reset
    std::unordered_map<std::string, long> totals;  // since load, for injection targets
    std::vector<Injection> injections;
    // Call sites, when recorded: each (entry, callers' addresses) not met
    // before, with the call of the entry (since the reset) that came from it.
    std::atomic<bool> recordSites{false};
    std::unordered_map<std::uint64_t, bool> siteSeen;
    std::vector<std::pair<std::string, long>> sites;

    State();
};

struct ThreadState {
    int device = 0;
    cudaError_t pending = cudaSuccess;
    unsigned generation = 0;
    int depth = 0;
};

thread_local ThreadState tls;

State& state() {
    static State* s = new State();  // never destroyed: calls may come during exit
    return *s;
}

ThreadState& thread() {
    unsigned g = state().generation.load(std::memory_order_acquire);
    if (tls.generation != g) {
        tls.generation = g;
        tls.device = 0;
        tls.pending = cudaSuccess;
    }
    return tls;
}

cudaDeviceProp makeProperties(const plixStandinDevice& d, int ordinal) {
    cudaDeviceProp p;
    std::memset(&p, 0, sizeof p);
    std::snprintf(p.name, sizeof p.name, "%s", d.name ? d.name : "Stand-in Device");
    p.major = d.major == 0 && d.minor == 0 ? 7 : d.major;
    p.minor = d.major == 0 && d.minor == 0 ? 5 : d.minor;
    const int defaultGrid[3] = {2147483647, 65535, 65535};
    for (int i = 0; i < 3; ++i)
        p.maxGridSize[i] = d.maxGridSize[i] ? d.maxGridSize[i] : defaultGrid[i];
    p.totalGlobalMem = d.totalGlobalMem ? d.totalGlobalMem : std::size_t(16) << 30;
    p.sharedMemPerBlock = 48 << 10;
    p.regsPerBlock = 65536;
    p.warpSize = 32;
    p.memPitch = 2147483647;
    p.maxThreadsPerBlock = 1024;
    p.maxThreadsDim[0] = 1024;
    p.maxThreadsDim[1] = 1024;
    p.maxThreadsDim[2] = 64;
    p.totalConstMem = 64 << 10;
    p.textureAlignment = 512;
    p.texturePitchAlignment = 32;
    p.multiProcessorCount = 40;
    p.canMapHostMemory = 1;
    p.surfaceAlignment = 512;
    p.concurrentKernels = 1;
    p.pciBusID = ordinal + 1;
    p.asyncEngineCount = 2;
    p.unifiedAddressing = 1;
    p.memoryBusWidth = 256;
    p.l2CacheSize = 4 << 20;
    p.maxThreadsPerMultiProcessor = 1024;
    p.streamPrioritiesSupported = 1;
    p.globalL1CacheSupported = 1;
    p.localL1CacheSupported = 1;
    p.sharedMemPerMultiprocessor = 64 << 10;
    p.regsPerMultiprocessor = 65536;
    p.managedMemory = 1;
    p.concurrentManagedAccess = 1;
    p.sharedMemPerBlockOptin = 64 << 10;
    p.maxBlocksPerMultiProcessor = 16;
    return p;
}

void setDevicesLocked(State& s, const plixStandinDevice* devices, int count) {
    s.devices.clear();
    for (int i = 0; i < count; ++i) {
        const plixStandinDevice& d = devices[i];
        s.devices.push_back({d.name ? d.name : "Stand-in Device", makeProperties(d, i)});
    }
    s.sticky.assign(s.devices.size(), cudaSuccess);
    s.generation.fetch_add(1, std::memory_order_acq_rel);
}

bool useLock() {
    const char* mode = std::getenv("PLIX_STANDIN_ACCESS");
    return mode && std::strcmp(mode, "lock") == 0;
}

State::State() {
    long page = sysconf(_SC_PAGESIZE);
    if (page > 0) pageSize = std::size_t(page);
    void* base =
        mmap(nullptr, kArenaBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) {
        std::fprintf(stderr, "plix stand-in: cannot reserve the device arena: %s\n",
                     std::strerror(errno));
        std::abort();
    }
    arenaBase = reinterpret_cast<std::uintptr_t>(base);
    arenaEnd = arenaBase + kArenaBytes;
    cursor = arenaBase + pageSize;  // the first page stays a guard too
    if (!useLock()) {
        // Access disabled for the allocating thread; every other thread starts
        // with all keys but the default one disabled.
        pkey = pkey_alloc(0, PKEY_DISABLE_ACCESS);
    }
    plixStandinDevice one{"Stand-in Device", 7, 5, {0, 0, 0}, 0};
    setDevicesLocked(*this, &one, 1);
}

// Lock mode: live device pages are readable and writable only while the
// lock's holder is inside a scope.
void protectLive(State& s, int prot) {
    for (auto& entry : s.allocations) {
        const Allocation& a = entry.second;
        if (!a.managed) mprotect(reinterpret_cast<void*>(a.pageBase), a.pageBytes, prot);
    }
}

void openAccess() {
    State& s = state();
    if (s.pkey >= 0) {
        pkey_set(s.pkey, 0);
        return;
    }
    s.deviceLock.lock();
    std::lock_guard<std::mutex> guard(s.mutex);
    protectLive(s, PROT_READ | PROT_WRITE);
}

void closeAccess() {
    State& s = state();
    if (s.pkey >= 0) {
        pkey_set(s.pkey, PKEY_DISABLE_ACCESS);
        return;
    }
    {
        // Outside the live allocations the used arena is inaccessible
        // already: one call closes all of it.
        std::lock_guard<std::mutex> guard(s.mutex);
        mprotect(reinterpret_cast<void*>(s.arenaBase), s.cursor - s.arenaBase, PROT_NONE);
    }
    s.deviceLock.unlock();
}

void enterScope() {
    ThreadState& t = tls;
    if (t.depth++ == 0) openAccess();
}

void leaveScope(const char* call) {
    ThreadState& t = tls;
    if (t.depth <= 0) fail(call, "leaving a device scope that was never entered");
    if (--t.depth == 0) closeAccess();
}

unsigned char canaryByte(std::uintptr_t address) {
    return static_cast<unsigned char>((address * 131u >> 2) ^ 0x5Au);
}

void fillCanary(std::uintptr_t from, std::uintptr_t to) {
    for (std::uintptr_t a = from; a < to; ++a) *reinterpret_cast<unsigned char*>(a) = canaryByte(a);
}

// First overwritten byte in [from, to), or 0.
std::uintptr_t checkCanary(std::uintptr_t from, std::uintptr_t to) {
    for (std::uintptr_t a = from; a < to; ++a)
        if (*reinterpret_cast<unsigned char*>(a) != canaryByte(a)) return a;
    return 0;
}

// The allocation (live or released) holding address p, or nullptr.
const Allocation* findLocked(std::uintptr_t p, std::map<std::uintptr_t, Allocation>& map) {
    auto it = map.upper_bound(p);
    if (it == map.begin()) return nullptr;
    --it;
    const Allocation& a = it->second;
    if (p < a.start + a.size) return &a;
    return nullptr;
}

bool stickyStatus(cudaError_t e) {
    switch (e) {
        case cudaErrorIllegalAddress:
        case cudaErrorLaunchTimeout:
        case cudaErrorAssert:
        case cudaErrorHardwareStackError:
        case cudaErrorIllegalInstruction:
        case cudaErrorMisalignedAddress:
        case cudaErrorInvalidAddressSpace:
        case cudaErrorInvalidPc:
        case cudaErrorLaunchFailure: return true;
        default: return false;
    }
}

}  // namespace

// ---- Internal.h ----

CallScope::CallScope(const char* entry) {
    enterScope();
    State& s = state();
    std::uint64_t site = 0;
    const bool record = s.recordSites.load(std::memory_order_relaxed);
    if (record) {
        // This constructor, the entry point, then its callers.
        void* frames[kSiteFrames + 2];
        const int depth = backtrace(frames, kSiteFrames + 2);
        site = 14695981039346656037ull;
        for (const char* c = entry; *c; ++c)
            site = (site ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
        for (int i = 2; i < depth; ++i)
            site = (site ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
    }
    std::lock_guard<std::mutex> guard(s.mutex);
    std::string name(entry);
    const long call = ++s.calls[name];
    if (record && s.siteSeen.emplace(site, true).second) s.sites.push_back({name, call});
    long total = ++s.totals[name];
    for (auto it = s.injections.begin(); it != s.injections.end(); ++it) {
        if (it->target == total && it->entry == name) {
            injected_ = it->status;
            s.injections.erase(it);
            break;
        }
    }
}

CallScope::~CallScope() { leaveScope("stand-in call"); }

void countEvent(const char* event) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    ++s.calls[event];
}

void fail(const char* call, const char* format, ...) {
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::fprintf(stderr, "plix stand-in: %s: %s\n", call, message);
    std::fflush(stderr);
    std::abort();
}

int currentDevice() { return thread().device; }

Location locate(const void* pointer) {
    State& s = state();
    std::uintptr_t p = reinterpret_cast<std::uintptr_t>(pointer);
    std::lock_guard<std::mutex> guard(s.mutex);
    Location where;
    if (const Allocation* a = findLocked(p, s.allocations)) {
        where.place = a->managed ? Place::Managed : Place::Device;
        where.device = a->device;
        where.start = reinterpret_cast<const void*>(a->start);
        where.size = a->size;
    } else if (const Allocation* r = findLocked(p, s.released)) {
        where.place = Place::Released;
        where.device = r->device;
        where.start = reinterpret_cast<const void*>(r->start);
        where.size = r->size;
    } else if (p >= s.arenaBase && p < s.arenaEnd) {
        where.place = Place::Arena;
    } else if (const Allocation* h = findLocked(p, s.pinned)) {
        where.place = Place::Pinned;
        where.device = h->device;
        where.start = reinterpret_cast<const void*>(h->start);
        where.size = h->size;
    }
    return where;
}

bool deviceSide(Place place) {
    return place == Place::Device || place == Place::Managed || place == Place::Released ||
           place == Place::Arena;
}

bool isDevice(const void* p) { return locate(p).place == Place::Device; }

void requireDevice(const void* p, std::size_t bytes, const char* call, const char* what) {
    Location where = locate(p);
    switch (where.place) {
        case Place::Host:
        case Place::Pinned:
            if (!p) fail(call, "%s is a null pointer, not device memory", what);
            fail(call, "%s %p is host memory, not device memory", what, p);
        case Place::Released:
            fail(call, "%s %p lies in device memory released before (allocation %p)", what, p,
                 where.start);
        case Place::Arena:
            fail(call, "%s %p lies outside every device allocation (guard or slack bytes)", what,
                 p);
        case Place::Managed:
        case Place::Device: break;
    }
    std::uintptr_t start = reinterpret_cast<std::uintptr_t>(where.start);
    std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(p) - start;
    if (bytes > where.size - offset)
        fail(call, "%s %p: %zu bytes run past the end of its allocation (%p, %zu bytes)", what, p,
             bytes, where.start, where.size);
    if (where.place == Place::Device && where.device != currentDevice())
        fail(call, "%s %p was allocated on device %d, but device %d is current", what, p,
             where.device, currentDevice());
}

void requireHost(const void* p, std::size_t bytes, const char* call, const char* what) {
    if (bytes == 0) return;
    if (!p) fail(call, "%s is a null pointer", what);
    State& s = state();
    std::uintptr_t first = reinterpret_cast<std::uintptr_t>(p);
    if (bytes - 1 > UINTPTR_MAX - first)
        fail(call, "%s %p: %zu bytes run past the end of the address space", what, p, bytes);
    std::uintptr_t last = first + (bytes - 1);
    if (last >= s.arenaBase && first < s.arenaEnd) {
        Location where =
            locate(first >= s.arenaBase ? p : reinterpret_cast<const void*>(s.arenaBase));
        if (where.place == Place::Released)
            fail(call, "%s %p is released device memory, not host memory", what, p);
        fail(call, "%s %p (%zu bytes) is device memory, not host memory", what, p, bytes);
    }
}

// ---- Core.h ----

cudaError_t deviceAvailability() {
    State& s = state();
    int failure = s.driverFailure.load();
    if (failure != 0) return static_cast<cudaError_t>(failure);
    std::lock_guard<std::mutex> guard(s.mutex);
    if (s.devices.empty()) return cudaErrorNoDevice;
    int d = thread().device;
    if (d >= 0 && d < static_cast<int>(s.sticky.size()) && s.sticky[d] != cudaSuccess)
        return s.sticky[d];
    return cudaSuccess;
}

void recordError(cudaError_t status) {
    if (status == cudaSuccess) return;
    ThreadState& t = thread();
    t.pending = status;
    if (stickyStatus(status)) {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.mutex);
        if (t.device >= 0 && t.device < static_cast<int>(s.sticky.size()))
            s.sticky[t.device] = status;
    }
}

cudaError_t lastError(bool clear) {
    cudaError_t unavailable = deviceAvailability();
    ThreadState& t = thread();
    cudaError_t e = t.pending;
    if (clear) t.pending = cudaSuccess;
    if (unavailable != cudaSuccess) return unavailable;
    return e;
}

int deviceCount() {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    return static_cast<int>(s.devices.size());
}

bool deviceProperties(int ordinal, cudaDeviceProp* prop) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (ordinal < 0 || ordinal >= static_cast<int>(s.devices.size())) return false;
    *prop = s.devices[ordinal].prop;
    return true;
}

bool deviceAttribute(int ordinal, cudaDeviceAttr attr, int* value) {
    cudaDeviceProp p;
    if (!deviceProperties(ordinal, &p)) return false;
    switch (attr) {
        case cudaDevAttrMaxThreadsPerBlock: *value = p.maxThreadsPerBlock; break;
        case cudaDevAttrMaxBlockDimX: *value = p.maxThreadsDim[0]; break;
        case cudaDevAttrMaxBlockDimY: *value = p.maxThreadsDim[1]; break;
        case cudaDevAttrMaxBlockDimZ: *value = p.maxThreadsDim[2]; break;
        case cudaDevAttrMaxGridDimX: *value = p.maxGridSize[0]; break;
        case cudaDevAttrMaxGridDimY: *value = p.maxGridSize[1]; break;
        case cudaDevAttrMaxGridDimZ: *value = p.maxGridSize[2]; break;
        case cudaDevAttrMaxSharedMemoryPerBlock:
            *value = static_cast<int>(p.sharedMemPerBlock);
            break;
        case cudaDevAttrTotalConstantMemory: *value = static_cast<int>(p.totalConstMem); break;
        case cudaDevAttrWarpSize: *value = p.warpSize; break;
        case cudaDevAttrMaxPitch: *value = static_cast<int>(p.memPitch); break;
        case cudaDevAttrMaxRegistersPerBlock: *value = p.regsPerBlock; break;
        case cudaDevAttrClockRate: *value = 1590000; break;  // kHz
        case cudaDevAttrTextureAlignment: *value = static_cast<int>(p.textureAlignment); break;
        case cudaDevAttrGpuOverlap: *value = p.asyncEngineCount > 0 ? 1 : 0; break;
        case cudaDevAttrMultiProcessorCount: *value = p.multiProcessorCount; break;
        case cudaDevAttrKernelExecTimeout: *value = 0; break;
        case cudaDevAttrIntegrated: *value = p.integrated; break;
        case cudaDevAttrCanMapHostMemory: *value = p.canMapHostMemory; break;
        case cudaDevAttrComputeMode: *value = cudaComputeModeDefault; break;
        case cudaDevAttrConcurrentKernels: *value = p.concurrentKernels; break;
        case cudaDevAttrEccEnabled: *value = p.ECCEnabled; break;
        case cudaDevAttrPciBusId: *value = p.pciBusID; break;
        case cudaDevAttrPciDeviceId: *value = p.pciDeviceID; break;
        case cudaDevAttrTccDriver: *value = p.tccDriver; break;
        case cudaDevAttrMemoryClockRate: *value = 5001000; break;  // kHz
        case cudaDevAttrGlobalMemoryBusWidth: *value = p.memoryBusWidth; break;
        case cudaDevAttrL2CacheSize: *value = p.l2CacheSize; break;
        case cudaDevAttrMaxThreadsPerMultiProcessor: *value = p.maxThreadsPerMultiProcessor; break;
        case cudaDevAttrAsyncEngineCount: *value = p.asyncEngineCount; break;
        case cudaDevAttrUnifiedAddressing: *value = p.unifiedAddressing; break;
        case cudaDevAttrPciDomainId: *value = p.pciDomainID; break;
        case cudaDevAttrComputeCapabilityMajor: *value = p.major; break;
        case cudaDevAttrComputeCapabilityMinor: *value = p.minor; break;
        case cudaDevAttrManagedMemory: *value = p.managedMemory; break;
        case cudaDevAttrConcurrentManagedAccess: *value = p.concurrentManagedAccess; break;
        case cudaDevAttrMaxSharedMemoryPerMultiprocessor:
            *value = static_cast<int>(p.sharedMemPerMultiprocessor);
            break;
        case cudaDevAttrMaxRegistersPerMultiprocessor: *value = p.regsPerMultiprocessor; break;
        case cudaDevAttrMaxBlocksPerMultiprocessor: *value = p.maxBlocksPerMultiProcessor; break;
        default: *value = 0; break;
    }
    return true;
}

void setCurrentDevice(int ordinal) { thread().device = ordinal; }

void* allocateDevice(std::size_t bytes, int device, const char* call) {
    State& s = state();
    std::unique_lock<std::mutex> guard(s.mutex);
    if (device < 0 || device >= static_cast<int>(s.devices.size())) return nullptr;
    Usage& used = s.usage[device];
    std::size_t total = s.devices[device].prop.totalGlobalMem;
    if (bytes > total - std::min(total, used.bytes) || bytes > kArenaBytes) return nullptr;
    std::size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    std::size_t pageBytes = (rounded + s.pageSize - 1) / s.pageSize * s.pageSize;
    if (pageBytes + s.pageSize > s.arenaEnd - s.cursor) {
        guard.unlock();
        fail(call, "the device arena's %zu GiB of addresses are used up (%zu bytes asked)",
             kArenaBytes >> 30, bytes);
    }
    std::uintptr_t pageBase = s.cursor;
    s.cursor += pageBytes + s.pageSize;  // the guard page stays inaccessible
    void* pages = reinterpret_cast<void*>(pageBase);
    int rc = s.pkey >= 0 ? pkey_mprotect(pages, pageBytes, PROT_READ | PROT_WRITE, s.pkey)
                         : mprotect(pages, pageBytes, PROT_READ | PROT_WRITE);
    if (rc != 0) fail(call, "cannot map device pages: %s", std::strerror(errno));
    // The allocation ends 256-aligned just before its last page's end, so an
    // overrun hits the canary and then the guard page.
    std::uintptr_t start = pageBase + pageBytes - rounded;
    s.allocations[start] = {start, bytes, device, pageBase, pageBytes, false};
    ++used.allocations;
    used.bytes += bytes;
    guard.unlock();
    fillCanary(pageBase, start);
    std::memset(reinterpret_cast<void*>(start), kFreshByte, bytes);
    fillCanary(start + bytes, pageBase + pageBytes);
    return reinterpret_cast<void*>(start);
}

void* allocateManaged(std::size_t bytes, int device) {
    State& s = state();
    std::size_t rounded = (bytes + s.pageSize - 1) / s.pageSize * s.pageSize;
    void* p = mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    std::uintptr_t start = reinterpret_cast<std::uintptr_t>(p);
    std::lock_guard<std::mutex> guard(s.mutex);
    s.allocations[start] = {start, bytes, device, start, rounded, true};
    Usage& used = s.usage[device];
    ++used.allocations;
    used.bytes += bytes;
    return p;
}

void releaseDevice(void* pointer, const char* call) {
    State& s = state();
    std::uintptr_t p = reinterpret_cast<std::uintptr_t>(pointer);
    std::unique_lock<std::mutex> guard(s.mutex);
    auto it = s.allocations.find(p);
    if (it == s.allocations.end()) {
        const Allocation* inside = findLocked(p, s.allocations);
        const Allocation* gone = findLocked(p, s.released);
        guard.unlock();
        if (inside)
            fail(call, "%p is not the start of its allocation (%p)", pointer,
                 reinterpret_cast<void*>(inside->start));
        if (gone && gone->start == p)
            fail(call, "%p was released before (double release)", pointer);
        if (gone) fail(call, "%p lies in device memory released before", pointer);
        if (p >= s.arenaBase && p < s.arenaEnd)
            fail(call, "%p lies outside every device allocation", pointer);
        fail(call, "%p is host memory, not device memory", pointer);
    }
    Allocation a = it->second;
    int current = currentDevice();
    if (a.device != current) {
        int device = a.device;
        guard.unlock();
        fail(call, "%p was allocated on device %d, but device %d is current", pointer, device,
             current);
    }
    if (!a.managed) {
        std::uintptr_t bad = checkCanary(a.pageBase, a.start);
        if (!bad) bad = checkCanary(a.start + a.size, a.pageBase + a.pageBytes);
        if (bad) {
            guard.unlock();
            fail(call, "%p (%zu bytes): byte %p outside the allocation was overwritten", pointer,
                 a.size, reinterpret_cast<void*>(bad));
        }
    }
    s.allocations.erase(it);
    Usage& used = s.usage[a.device];
    --used.allocations;
    used.bytes -= a.size;
    void* pages = reinterpret_cast<void*>(a.pageBase);
    if (a.managed) {
        munmap(pages, a.pageBytes);
        return;  // outside the arena: the address may come back
    }
    s.released[a.start] = a;
    // Back to the default key, so that released pages merge with the guard
    // pages into one mapping instead of one per allocation ever made.
    if (s.pkey >= 0) pkey_mprotect(pages, a.pageBytes, PROT_NONE, 0);
    else mprotect(pages, a.pageBytes, PROT_NONE);
    madvise(pages, a.pageBytes, MADV_DONTNEED);
}

void recordPinned(void* p, std::size_t bytes, int device) {
    State& s = state();
    std::uintptr_t start = reinterpret_cast<std::uintptr_t>(p);
    std::lock_guard<std::mutex> guard(s.mutex);
    s.pinned[start] = {start, bytes, device, start, bytes, false};
}

void forgetPinned(void* p, const char* call) {
    State& s = state();
    std::unique_lock<std::mutex> guard(s.mutex);
    auto it = s.pinned.find(reinterpret_cast<std::uintptr_t>(p));
    if (it == s.pinned.end()) {
        guard.unlock();
        fail(call, "%p is not page-locked host memory allocated here", p);
    }
    s.pinned.erase(it);
}

std::size_t liveBytes(int device) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    std::size_t n = 0;
    for (auto& entry : s.usage)
        if (device < 0 || entry.first == device) n += entry.second.bytes;
    return n;
}

std::size_t totalMemory(int device) {
    cudaDeviceProp p;
    return deviceProperties(device, &p) ? p.totalGlobalMem : 0;
}

}  // namespace standin

// ---- control surface ----

using namespace standin;

extern "C" {

void plixStandinSetDevices(const plixStandinDevice* devices, int count) {
    if (count > 0 && !devices) fail("plixStandinSetDevices", "%d devices but no array", count);
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    setDevicesLocked(s, devices, count < 0 ? 0 : count);
}

void plixStandinSetDriverFailure(cudaError_t status) { state().driverFailure.store(status); }

void plixStandinInject(const char* entry, long nth, int status) {
    if (!entry || nth < 1) fail("plixStandinInject", "needs an entry name and nth >= 1");
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    std::string name(entry);
    s.injections.push_back({name, s.totals[name] + nth, status});
}

void plixStandinClearInjections() {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.injections.clear();
}

long plixStandinCallCount(const char* entry) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    auto it = s.calls.find(entry);
    return it == s.calls.end() ? 0 : it->second;
}

void plixStandinResetCallCounts() {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.calls.clear();
    s.sites.clear();
}

void plixStandinRecordCallSites(int on) { state().recordSites.store(on != 0); }

void plixStandinForgetCallSites() {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.siteSeen.clear();
    s.sites.clear();
}

std::size_t plixStandinCallSites(char* buffer, std::size_t size) {
    std::string list;
    {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.mutex);
        for (const auto& site : s.sites)
            list += site.first + " " + std::to_string(site.second) + "\n";
    }
    if (buffer && size > 0) {
        const std::size_t n = std::min(list.size(), size - 1);
        std::memcpy(buffer, list.data(), n);
        buffer[n] = '\0';
    }
    return list.size();
}

long plixStandinLiveAllocations(int device) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    long n = 0;
    for (auto& entry : s.usage)
        if (device < 0 || entry.first == device) n += entry.second.allocations;
    return n;
}

std::size_t plixStandinLiveBytes(int device) { return liveBytes(device); }

void plixStandinEnterKernelScope() { enterScope(); }

void plixStandinLeaveKernelScope() { leaveScope("plixStandinLeaveKernelScope"); }

const char* plixStandinAccessMode() { return state().pkey >= 0 ? "protection keys" : "lock"; }

}  // extern "C"
