#include "host/VectorStore.h"

#include <new>

namespace Iterative {

void releaseStorage(void* p) noexcept {
    if (p) ::operator delete(p, std::align_val_t(kStorageAlignment));
}

// Room for every block up front: giving back allocates nothing.
VectorStore::VectorStore() { blocks_.reserve(kMaxBlocks); }

VectorStore::~VectorStore() {
    for (const Block& b : blocks_) releaseStorage(b.p);
}

void* VectorStore::take(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = blocks_.size(); i-- > 0;) {
        if (blocks_[i].bytes != bytes) continue;
        void* p = blocks_[i].p;
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(i));
        return p;
    }
    return nullptr;
}

void VectorStore::give(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (blocks_.size() == kMaxBlocks) {
        releaseStorage(blocks_.front().p);
        blocks_.erase(blocks_.begin());
    }
    blocks_.push_back({p, bytes});
}

}  // namespace Iterative
