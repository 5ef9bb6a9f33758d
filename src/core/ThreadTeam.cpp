#include "core/ThreadTeam.h"

#include <omp.h>
#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>

#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace plix {

namespace {

constexpr int kMaxMembers = 512;

// A worker spins this many pauses after its last share, then yields for
// kTeamYieldTime, then sleeps until a share is posted to it.
constexpr int kWorkerSpins = 2048;

void futexWait(std::atomic<uint32_t>& word, uint32_t value) {
#if defined(__linux__)
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAIT_PRIVATE, value, nullptr,
            nullptr, 0);
#else
    if (word.load() == value) std::this_thread::sleep_for(std::chrono::microseconds(50));
#endif
}

void futexWake(std::atomic<uint32_t>& word) {
#if defined(__linux__)
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr,
            0);
#else
    (void)word;
#endif
}

// Checks of the slots the caller makes after its own share before it takes a
// share nobody has started, so that a worker asleep or without its core
// delays nothing while awake workers keep their claims on lines of their own.
constexpr int kChecksBeforeTaking = 64;

// One member's share of a run on three lines. The caller writes the post and
// the member's thread reads it: one transfer carries the whole of it. The
// member's thread claims the run on a line that nobody else touches unless
// the share is late, and stores its finish on a line that only the caller
// reads.
struct Slot {
    struct alignas(64) Post {
        std::atomic<uint32_t> posted{0};  // futex word: changes with every post
        std::atomic<uint32_t> sleeping{0};
        std::atomic<uint64_t> run{0};  // the run posted last, stored after the task
        // The task of the run; it stays as it is until the share has finished.
        TeamTask task = nullptr;
        void* context = nullptr;
        std::atomic<int> team{0};  // may change under a late reader of a share taken
    } post;
    alignas(64) std::atomic<uint64_t> claimed{0};  // the last run whose share was taken
    alignas(64) std::atomic<uint64_t> done{0};     // the last run whose share finished

    // Takes the share of run r unless a thread has taken it already.
    bool claim(uint64_t r) {
        uint64_t last = claimed.load(std::memory_order_relaxed);
        return last < r && claimed.compare_exchange_strong(last, r, std::memory_order_acq_rel,
                                                           std::memory_order_relaxed);
    }
};

struct Pool {
    std::mutex dispatch;  // held by the caller whose team is running
    std::mutex grow;
    std::atomic<int> workers{0};
    std::atomic<int> looping{0};           // workers that have reached their loop
    std::atomic<bool> startFailed{false};  // the system refused the last start
    std::atomic<bool> closed{false};       // the library is being unloaded: no team any more
    uint64_t run = 0;                      // under dispatch
    Slot slots[kMaxMembers];
    std::thread threads[kMaxMembers];
};

thread_local bool inTeam = false;

// The pool lives in static storage: starting it allocates nothing but the
// threads.
alignas(Pool) unsigned char poolStorage[sizeof(Pool)];
std::atomic<Pool*> currentPool{nullptr};
std::once_flag poolOnce;

// A fork waits until no worker is still starting (a starting thread can hold
// allocator locks that the child would inherit held) and no caller is
// starting one.
void holdWorkersForFork() {
    Pool* p = currentPool.load(std::memory_order_acquire);
    p->grow.lock();
    while (p->looping.load(std::memory_order_acquire) < p->workers.load(std::memory_order_acquire))
        std::this_thread::yield();
}

void releaseWorkersAfterFork() { currentPool.load(std::memory_order_acquire)->grow.unlock(); }

// A child process has none of the parent's workers: it starts over with a
// fresh pool (the parent's threads do not exist in it, nor hold its locks).
void freshPoolInChild() { currentPool.store(new (poolStorage) Pool(), std::memory_order_release); }

Pool& pool() {
    Pool* p = currentPool.load(std::memory_order_acquire);
    if (p) return *p;
    std::call_once(poolOnce, [] {
        currentPool.store(new (poolStorage) Pool(), std::memory_order_release);
        pthread_atfork(holdWorkersForFork, releaseWorkersAfterFork, freshPoolInChild);
    });
    return *currentPool.load(std::memory_order_acquire);
}

// Returns whether the thread slept; calls beforeSleep() once before it does.
template <class BeforeSleep>
bool waitForPost(Slot::Post& slot, uint32_t seen, BeforeSleep beforeSleep) {
    for (int spin = 0; spin < kWorkerSpins; ++spin) {
        if (slot.posted.load(std::memory_order_acquire) != seen) return false;
        cpuRelax();
    }
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < kTeamYieldTime) {
        if (slot.posted.load(std::memory_order_acquire) != seen) return false;
        std::this_thread::yield();
    }
    bool slept = false;
    if (slot.posted.load(std::memory_order_acquire) == seen) beforeSleep();
    while (slot.posted.load(std::memory_order_acquire) == seen) {
        slot.sleeping.store(1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (slot.posted.load(std::memory_order_relaxed) == seen) futexWait(slot.posted, seen);
        slept = true;
        slot.sleeping.store(0, std::memory_order_relaxed);
    }
    return slept;
}

// Sleeping members are woken along a tree: member s wakes members 2s and
// 2s + 1 when it was asleep itself, and the caller wakes only those whose
// parent is awake. A wake is a system call of about ten microseconds on a
// virtual machine: made by the caller alone, they would add up to hundreds
// before the first kernel of a solve.
bool wokenByParent(const Pool& p, int member) {
    return member >= 2 && p.slots[member / 2].post.sleeping.load(std::memory_order_relaxed);
}

void workerLoop(Pool* p, int member) {
    inTeam = true;
    p->looping.fetch_add(1, std::memory_order_release);
    Slot& slot = p->slots[member];
    uint32_t seen = 0;
    // Whether the caller may count on this member to wake its children: from
    // its sleep until it claims a share. The first post it reads after a
    // sleep can be one whose share the caller took already, while the caller
    // of the run after it saw this member still asleep and left its children
    // to it.
    bool owesWakes = false;
    // The team of the post read last.
    int team = 0;
    auto wakeChildren = [&] {
        for (int child = 2 * member; child <= 2 * member + 1 && child < team; ++child) {
            Slot::Post& post = p->slots[child].post;
            if (post.sleeping.load(std::memory_order_relaxed)) futexWake(post.posted);
        }
    };
    // A caller held up in its wakes (its core taken) can see this member
    // asleep again after the run it read last, and leave this member's
    // children of that run to it: before it sleeps, it wakes them.
    auto beforeSleep = [&] {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        wakeChildren();
    };
    for (;;) {
        owesWakes |= waitForPost(slot.post, seen, beforeSleep);
        seen = slot.post.posted.load(std::memory_order_acquire);
        // After seen: the post that closes comes after the flag.
        if (p->closed.load(std::memory_order_acquire)) return;
        const uint64_t r = slot.post.run.load(std::memory_order_acquire);
        team = slot.post.team.load(std::memory_order_relaxed);
        if (owesWakes) wakeChildren();
        // A share the caller, free first, took already is left.
        if (!slot.claim(r)) continue;
        owesWakes = false;
        try {
            slot.post.task(slot.post.context, member,
                           slot.post.team.load(std::memory_order_relaxed));
        } catch (...) {
            std::terminate();
        }
        slot.done.store(r, std::memory_order_release);
    }
}

// Workers for members 1 .. threads - 1, as many as can be started. Once the
// system has refused one, only a call with `retry` (before the iterations)
// tries again: every try allocates, and a kernel would try at every call.
int ensureWorkers(Pool& p, int threads, bool retry) {
    const int wanted = std::min(threads, kMaxMembers) - 1;
    if (p.workers.load(std::memory_order_acquire) >= wanted) return wanted;
    if (!retry && p.startFailed.load(std::memory_order_acquire)) return p.workers.load();
    std::lock_guard<std::mutex> lock(p.grow);
    if (p.closed.load(std::memory_order_acquire)) return 0;
    bool failed = false;
    try {
        for (int w = p.workers.load(); w < wanted; ++w) {
            p.threads[w + 1] = std::thread(workerLoop, &p, w + 1);
            p.workers.store(w + 1, std::memory_order_release);
        }
    } catch (const std::system_error&) {
        failed = true;
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    p.startFailed.store(failed, std::memory_order_release);
    return p.workers.load();
}

// Unloading the library unmaps the workers' code: before it does, they
// leave their loops and are joined, and kernels from then on run on their
// callers alone. At exit the same happens.
void closeTeam() {
    Pool* p = currentPool.load(std::memory_order_acquire);
    if (!p) return;
    std::lock_guard<std::mutex> growLock(p->grow);
    std::lock_guard<std::mutex> runLock(p->dispatch);
    p->startFailed.store(true, std::memory_order_release);
    p->closed.store(true, std::memory_order_release);
    const int workers = p->workers.load(std::memory_order_acquire);
    for (int s = 1; s <= workers; ++s) {
        Slot::Post& post = p->slots[s].post;
        post.posted.fetch_add(1, std::memory_order_release);
        futexWake(post.posted);
    }
    for (int s = 1; s <= workers; ++s)
        if (p->threads[s].joinable()) p->threads[s].join();
    p->workers.store(0, std::memory_order_release);
}

struct CloseAtUnload {
    ~CloseAtUnload() { closeTeam(); }
} closeAtUnload;

}  // namespace

int maxTeam() {
    if (inTeam || omp_in_parallel()) return 1;
    return std::max(1, omp_get_max_threads());
}

void prepareTeam(int threads) {
    if (threads > 1 && !inTeam) ensureWorkers(pool(), threads, true);
}

void runTeamTask(int team, bool together, TeamTask task, void* context) {
    if (team <= 1 || inTeam) {
        task(context, 0, 1);
        return;
    }
    Pool& p = pool();
    team = std::min(team, ensureWorkers(p, team, false) + 1);
    std::unique_lock<std::mutex> lock(p.dispatch, std::try_to_lock);
    if (team <= 1 || !lock.owns_lock()) {
        task(context, 0, 1);
        return;
    }
    const uint64_t r = ++p.run;
    for (int s = 1; s < team; ++s) {
        Slot::Post& post = p.slots[s].post;
        post.task = task;
        post.context = context;
        post.team.store(team, std::memory_order_relaxed);
        post.run.store(r, std::memory_order_release);
        post.posted.store(static_cast<uint32_t>(r), std::memory_order_release);
    }
    // Pairs with the fence of a worker going to sleep: either it sees the
    // post, or this sees it asleep.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    for (int s = 1; s < team; ++s) {
        Slot::Post& post = p.slots[s].post;
        if (post.sleeping.load(std::memory_order_relaxed) && !wokenByParent(p, s))
            futexWake(post.posted);
    }
    inTeam = true;
    std::exception_ptr error;
    auto runMine = [&](int s) {
        try {
            task(context, s, team);
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    };
    runMine(0);
    // The join; a share that no worker has started after a while is run
    // here. Every check reads all the slots at once: their lines sit in other
    // cores' caches, and misses issued together overlap where one after
    // another they would add up.
    int checks = 0;
    spinUntil([&] {
        bool all = true;
        for (int s = 1; s < team; ++s) all &= p.slots[s].done.load(std::memory_order_acquire) == r;
        if (all || together || ++checks <= kChecksBeforeTaking) return all;
        for (int s = 1; s < team; ++s) {
            Slot& slot = p.slots[s];
            if (slot.done.load(std::memory_order_acquire) == r || !slot.claim(r)) continue;
            runMine(s);
            slot.done.store(r, std::memory_order_relaxed);
        }
        return false;
    });
    inTeam = false;
    lock.unlock();
    if (error) std::rethrow_exception(error);
}

}  // namespace plix
