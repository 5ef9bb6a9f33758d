#pragma once
// Threads of this process counted where they start and end: pthread_create
// is wrapped, so a thread counts from before its creator returns until its
// start routine has returned, before anyone can join it. (The kernel lists a
// joined thread for a moment longer, so /proc gives no such bound.) Thread
// creation can also be made to fail.
//
// This defines pthread_create: include it in one source file of a program.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

namespace plixtest {

// Whether pthread_create refuses with EAGAIN.
inline std::atomic<bool> g_failThreadCreation{false};

namespace live {
inline std::mutex mutex;
inline std::condition_variable changed;
inline int count = 0;

inline void add(int delta) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        count += delta;
    }
    changed.notify_all();
}

struct Start {
    void* (*start)(void*);
    void* arg;
};

// Counts the thread out however it ends (a return, pthread_exit's unwinding).
struct Leave {
    ~Leave() { add(-1); }
};

inline void* run(void* p) {
    const Start s = *static_cast<Start*>(p);
    delete static_cast<Start*>(p);
    Leave leave;
    return s.start(s.arg);
}
}  // namespace live

// Threads started through pthread_create and still running their start routine.
inline int liveThreads() {
    std::lock_guard<std::mutex> lock(live::mutex);
    return live::count;
}

// Waits until liveThreads() == expected and returns true; false only when that
// has not happened after a minute, which no load explains (a thread that never
// ends), so that a hang shows as a failure.
inline bool waitForLiveThreads(int expected) {
    std::unique_lock<std::mutex> lock(live::mutex);
    return live::changed.wait_for(lock, std::chrono::minutes(1),
                                  [&] { return live::count == expected; });
}

}  // namespace plixtest

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*),
                              void* arg) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (plixtest::g_failThreadCreation.load()) return EAGAIN;
    auto* s = new (std::nothrow) plixtest::live::Start{start, arg};
    if (!s) return EAGAIN;
    plixtest::live::add(1);
    const int status = real(thread, attr, plixtest::live::run, s);
    if (status != 0) {
        delete s;
        plixtest::live::add(-1);
    }
    return status;
}
