#pragma once
// Large arrays of the kernels: 64-byte aligned, backed by huge pages where the
// kernel allows it.
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace plix {

// Advises huge pages for the aligned interior of [p, p + bytes). Only advice:
// a kernel without it changes nothing.
void adviseHugePages(void* p, std::size_t bytes);

// Leaves new elements default-initialised (for numbers: not written), so the
// kernel that fills them touches their pages first, in parallel.
template <class T>
struct LargeArrayAllocator {
    using value_type = T;
    LargeArrayAllocator() = default;
    template <class U>
    LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        void* p = ::operator new(bytes, std::align_val_t(64));
        adviseHugePages(p, bytes);
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, std::align_val_t(64)); }
    template <class U>
    void construct(U* p) noexcept(noexcept(U())) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const LargeArrayAllocator<U>&) const noexcept {
        return true;
    }
    template <class U>
    bool operator!=(const LargeArrayAllocator<U>&) const noexcept {
        return false;
    }
};

template <class T>
using LargeArray = std::vector<T, LargeArrayAllocator<T>>;

}  // namespace plix
