#pragma once
// Every heap allocation of the process is counted while counting is on.
// Under a sanitizer its allocator hook is used; otherwise this program's
// malloc family forwards to glibc's own entry points (operator new ends
// there). It defines the malloc family, so one file of a program includes it;
// other files of that program define PLIX_COUNTERS_ONLY first and share its
// counters. liveHeapBytes() is the usable size of every block in use: unlike
// the allocator's own statistics it does not move with its arenas and caches.
#include <atomic>
#include <cerrno>
#include <cstddef>

#include <malloc.h>

inline std::atomic<bool> countingOn{false};
inline std::atomic<long long> allocationCount{0};
inline std::atomic<long long> allocationBytes{0};

inline void countAllocation(std::size_t bytes) {
    if (countingOn.load(std::memory_order_relaxed)) {
        allocationCount.fetch_add(1, std::memory_order_relaxed);
        allocationBytes.fetch_add(static_cast<long long>(bytes), std::memory_order_relaxed);
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));

inline long long liveHeapBytes() {
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
}

#ifndef PLIX_COUNTERS_ONLY
namespace {
void onMalloc(const volatile void*, std::size_t size) { countAllocation(size); }
void onFree(const volatile void*) {}
const bool hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
}  // namespace
#endif
#else
inline std::atomic<long long> liveBytes{0};
inline long long liveHeapBytes() { return liveBytes.load(); }

#ifndef PLIX_COUNTERS_ONLY
namespace {
void* born(void* p) {
    if (p)
        liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                            std::memory_order_relaxed);
    return p;
}
void dying(void* p) {
    if (p)
        liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                            std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    countAllocation(size);
    return born(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) {
    countAllocation(count * size);
    return born(__libc_calloc(count, size));
}
void* realloc(void* p, std::size_t size) {
    countAllocation(size);
    const long long old = p ? static_cast<long long>(malloc_usable_size(p)) : 0;
    void* q = __libc_realloc(p, size);
    if (q || size == 0) liveBytes.fetch_sub(old, std::memory_order_relaxed);
    return born(q);
}
void* memalign(std::size_t alignment, std::size_t size) {
    countAllocation(size);
    return born(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    countAllocation(size);
    return born(__libc_memalign(alignment, size));
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    countAllocation(size);
    void* p = born(__libc_memalign(alignment, size));
    if (!p && size != 0) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) {
    dying(p);
    __libc_free(p);
}
}
namespace {
const bool hooksInstalled = true;
}  // namespace
#endif
#endif
