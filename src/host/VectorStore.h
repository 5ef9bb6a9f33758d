#pragma once
// Storage a platform keeps for the vectors it hands its solvers. A solve's work
// vectors come back here when the solve ends, and the next solve of the same
// size takes them again: their pages stay mapped and near the threads that
// touched them, so a solve does not pay a page fault for every page of its
// workspace again. The store frees what it holds when it is destroyed.
#include <cstddef>
#include <mutex>
#include <vector>

namespace Iterative {

// The alignment of the host vectors' storage (operator new with it), and its
// release: the one place that frees that storage, kept or not.
constexpr std::size_t kStorageAlignment = 64;
void releaseStorage(void* p) noexcept;

class VectorStore {
public:
    VectorStore();
    ~VectorStore();
    VectorStore(const VectorStore&) = delete;
    VectorStore& operator=(const VectorStore&) = delete;

    // A block of exactly `bytes` given back before (the latest such), or null.
    void* take(std::size_t bytes);
    // Keeps p, a block of `bytes` from operator new with kStorageAlignment;
    // beyond kMaxBlocks the oldest block kept is freed.
    void give(void* p, std::size_t bytes) noexcept;

    static constexpr std::size_t kMaxBlocks = 64;

private:
    struct Block {
        void* p;
        std::size_t bytes;
    };
    std::mutex mutex_;
    std::vector<Block> blocks_;  // the latest given last
};

}  // namespace Iterative
