#pragma once
// The library's own thread team for the kernels of an iteration.
//
// One set of worker threads serves the whole process. A kernel hands each
// member of a team one share of its work; the caller is member 0. Joining
// costs about a microsecond while the workers are awake: they spin briefly
// after a share, then yield the processor, then sleep until the next share
// is posted, so an idle library keeps no core busy and a busy neighbour gets
// the cores it needs.
// Unloading the library (or the process's exit) stops and joins the workers
// before the library's code goes; kernels from then on run on their callers.
//
// A share that no thread has started shortly after the caller finishes its
// own is run by the caller, so a worker asleep or without its core (another
// program took it) delays nothing. Teams whose members wait for one
// another (level barriers) ask for every share on its own thread instead.
//
// The team's size is the OpenMP limit (OMP_NUM_THREADS, omp_set_num_threads)
// outside any parallel region; a kernel called from inside one, or from a
// member of a team, runs on its calling thread alone. When another caller's
// kernel holds the workers, a kernel runs on its calling thread alone too.

#include <atomic>
#include <chrono>
#include <thread>

namespace plix {

// Threads a kernel called here may use: 1 inside an OpenMP parallel region or
// a team of this library, the OpenMP limit otherwise.
int maxTeam();

// Starts the workers a team of `threads` needs, so that no thread is started
// (and nothing allocated) inside a solver's iteration. Where the system
// refuses a thread, kernels run on the workers there are, and only this tries
// again.
void prepareTeam(int threads);

// Share `member` of `team` shares of a task.
using TeamTask = void (*)(void* context, int member, int team);

// Runs task(context, s, team) once for every share s in [0, team) and returns
// when all have finished. With `together`, every share runs on a thread of its
// own at the same time (the shares may wait for one another); when the
// workers are busy, team is then 1. Without it, any member may run any share
// nobody has started. The first exception of the caller's own shares is
// rethrown after the join; a worker's share must not throw.
void runTeamTask(int team, bool together, TeamTask task, void* context);

template <class Body>
void runTeam(int team, bool together, Body& body) {
    runTeamTask(
        team, together,
        [](void* context, int member, int size) { (*static_cast<Body*>(context))(member, size); },
        &body);
}

// One pause of a spinning wait.
inline void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// How long a waiting thread yields the processor before it sleeps.
constexpr auto kTeamYieldTime = std::chrono::microseconds(1000);

// Waits until done() holds: spins, then yields the processor for up to about
// a millisecond, then sleeps for growing intervals. A thread still waiting
// after the yields waits for one that lost its core, and spinning on would
// keep that core from it; a sleep (tens of microseconds at the least) comes
// only then, since it would cost a short wait far more than its length.
template <class Done>
inline void spinUntil(Done done) {
    constexpr int kSpins = 4096;
    constexpr int kMaxSleepMicroseconds = 128;
    for (int spins = 0; spins < kSpins; ++spins) {
        if (done()) return;
        cpuRelax();
    }
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < kTeamYieldTime) {
        if (done()) return;
        std::this_thread::yield();
    }
    for (int sleep = 1; !done();) {
        std::this_thread::sleep_for(std::chrono::microseconds(sleep));
        sleep = sleep < kMaxSleepMicroseconds ? 2 * sleep : kMaxSleepMicroseconds;
    }
}

}  // namespace plix
