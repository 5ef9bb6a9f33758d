#include "api/Context.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <exception>
#include <sched.h>
#include <thread>

#include "backend/Backend.h"
#include "core/Exceptions.h"
#include "core/ThreadTeam.h"

namespace Iterative {

const char* const kCallbackUsesItsHandle =
    "a callback must not call the library with the handle that runs it";
const char* const kCallbackUsesItsPlan =
    "a callback must not use the plan of the call that runs it";

namespace {
// The state whose worker this thread is.
thread_local Context::Impl* tlsWorker = nullptr;
// The context whose entry points run as steps of the running job.
thread_local const Context* tlsStepCall = nullptr;

// The handles live in the backend, which made them.
struct ReleaseCusparse {
    void operator()(CusparseHandleHolder* h) const { cudaBackend().deleteCusparseHandle(h); }
};
struct ReleaseCublas {
    void operator()(CublasHandleHolder* h) const { cudaBackend().deleteCublasHandle(h); }
};

// Measured: a 10^3 execute (100 us) waited for with 50 us of spin cost 10 us more than with 200.
constexpr std::chrono::nanoseconds kCallerSpin = std::chrono::microseconds(200);
// Measured: 5^3 one-calls and executes back to back post within 1 us; a wake costs 4-10 us.
constexpr std::chrono::nanoseconds kWorkerSpin = std::chrono::microseconds(50);
// Past this the spin yields the processor at each test (at once when the other side shares it).
constexpr std::chrono::nanoseconds kPureSpin = std::chrono::microseconds(4);

}  // namespace

class Context::Impl {
public:
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void submit(Context& context, const Job& job);
    // Stops and joins the worker; false when the worker could not be joined
    // (then it may still use this state, which must stay alive).
    bool shutdown() noexcept;
    void waitUntilWorkerSleeps();

    std::unique_ptr<CusparseHandleHolder, ReleaseCusparse> cusparse;
    std::unique_ptr<CublasHandleHolder, ReleaseCublas> cublas;
    RunLog runs;
    std::string lastStatus;
    Stopwatch executeWatch;
    std::atomic<bool> interruptFlag{false};
    // The worker whose callback submitted the running job (null: a caller's
    // thread); valid while the job runs.
    Impl* caller = nullptr;
    // A refused call of a callback of the running job.
    const char* callbackFailure = nullptr;
    // The status a job ended with when it set its own text; see endJob().
    plixSparseStatus jobStatus = plixSparseNoError;
    bool jobEnded = false;
    // How long each side spins for the other before it sleeps.
    std::atomic<std::int64_t> callerSpin{kCallerSpin.count()};
    std::atomic<std::int64_t> workerSpin{kWorkerSpin.count()};

private:
    void workerLoop();
    // Returns once ready() holds: spins for up to `spin` nanoseconds, then
    // sleeps on `wake` with `sleeping` set (both under jobMutex_).
    template <class Ready, class Flag>
    void await(const Ready& ready, const std::atomic<std::int64_t>& spin, std::atomic<int>& myCpu,
               const std::atomic<int>& otherCpu, std::condition_variable& wake, Flag& sleeping);

    std::thread worker_;
    // The job slot, on a cache line of its own: what the spins read. The job
    // and the context it runs with are valid while pending. Set under
    // jobMutex_ by the caller, cleared without it by the worker.
    alignas(64) std::atomic<bool> pending_{false};
    std::atomic<bool> stop_{false};
    std::atomic<bool> callerSleeping_{false};
    const Job* job_ = nullptr;
    Context* jobContext_ = nullptr;
    std::exception_ptr captured_;
    // Where each side waits (-1: not yet); a spin for the other on one
    // processor would keep it from running.
    alignas(64) std::atomic<int> callerCpu_{-1};
    alignas(64) std::atomic<int> workerCpu_{-1};
    // The sleeps.
    alignas(64) std::mutex jobMutex_;
    std::condition_variable workerWake_;
    std::condition_variable callerWake_;
    std::condition_variable workerAsleep_;
    bool workerSleeping_ = false;
    int idleWaiters_ = 0;  // in waitUntilWorkerSleeps()

public:
    alignas(64) std::mutex callMutex;
};

Context::Impl::Impl() {
    // Last: everything the worker touches exists before it starts.
    worker_ = std::thread(&Impl::workerLoop, this);
}

Context::Impl::~Impl() {
    // Only reached once shutdown() has joined the worker.
}

template <class Ready, class Flag>
void Context::Impl::await(const Ready& ready, const std::atomic<std::int64_t>& spin,
                          std::atomic<int>& myCpu, const std::atomic<int>& otherCpu,
                          std::condition_variable& wake, Flag& sleeping) {
    const auto limit = std::chrono::nanoseconds(spin.load(std::memory_order_relaxed));
    const auto start = std::chrono::steady_clock::now();
    const int cpu = sched_getcpu();
    myCpu.store(cpu, std::memory_order_relaxed);
    for (unsigned spins = 1;; ++spins) {
        if (ready()) return;
        plix::cpuRelax();
        if (spins % 64 != 0) continue;
        const auto spun = std::chrono::steady_clock::now() - start;
        if (spun >= limit) break;
        // The other side on this processor (a wake puts it there often) or
        // any thread waiting for it gets it.
        if (spun >= kPureSpin || otherCpu.load(std::memory_order_relaxed) == cpu)
            std::this_thread::yield();
    }
    std::unique_lock<std::mutex> lock(jobMutex_);
    if (ready()) return;
    sleeping = true;
    if (&wake == &workerWake_ && idleWaiters_ > 0) workerAsleep_.notify_all();
    wake.wait(lock, ready);
    sleeping = false;
}

void Context::Impl::submit(Context& context, const Job& job) {
    {
        std::lock_guard<std::mutex> lock(jobMutex_);
        if (stop_.load(std::memory_order_relaxed))
            throwInternalError("the handle is being destroyed");
        job_ = &job;
        jobContext_ = &context;
        caller = tlsWorker;
        pending_.store(true, std::memory_order_release);
        if (workerSleeping_) workerWake_.notify_one();
    }
    await([this] { return !pending_.load(std::memory_order_seq_cst); }, callerSpin, callerCpu_,
          workerCpu_, callerWake_, callerSleeping_);
    if (captured_) {
        std::exception_ptr e = std::move(captured_);
        captured_ = nullptr;
        std::rethrow_exception(e);
    }
}

void Context::Impl::workerLoop() {
    tlsWorker = this;
    const auto posted = [this] {
        return pending_.load(std::memory_order_acquire) || stop_.load(std::memory_order_acquire);
    };
    for (;;) {
        await(posted, workerSpin, workerCpu_, callerCpu_, workerWake_, workerSleeping_);
        if (stop_.load(std::memory_order_acquire)) break;  // a stop wins over a pending job
        callbackFailure = nullptr;
        jobEnded = false;
        try {
            (*job_)(*jobContext_);
        } catch (const PlixSparseException&) {
            captured_ = std::current_exception();
        } catch (const std::exception&) {
            captured_ = std::current_exception();
        } catch (...) {
            // A foreign exception is kept as a plain standard exception.
            captured_ = std::make_exception_ptr(std::exception());
        }
        job_ = nullptr;
        jobContext_ = nullptr;
        // Either the caller sees the job done or the worker sees it asleep.
        pending_.store(false, std::memory_order_seq_cst);
        if (callerSleeping_.load(std::memory_order_seq_cst)) {
            std::lock_guard<std::mutex> lock(jobMutex_);
            callerWake_.notify_one();
        }
    }
    std::lock_guard<std::mutex> lock(jobMutex_);
    if (pending_.load(std::memory_order_relaxed)) {
        // A caller still waits for a job that will not run: tell it so.
        captured_ = std::make_exception_ptr(
            PlixSparseExceptionTemplate<plixSparseInternalError>("the handle is being destroyed"));
        job_ = nullptr;
        jobContext_ = nullptr;
        pending_.store(false, std::memory_order_release);
        if (callerSleeping_.load()) callerWake_.notify_one();
    }
}

bool Context::Impl::shutdown() noexcept {
    try {
        if (std::this_thread::get_id() == worker_.get_id()) {
            // Destroyed from inside one of its own jobs: the worker still
            // needs this state after the job returns. Let it leave its loop
            // after the job, never join it, keep the state.
            stop_.store(true, std::memory_order_release);
            worker_.detach();
            return false;
        }
        {
            std::lock_guard<std::mutex> lock(jobMutex_);
            stop_.store(true, std::memory_order_release);
            workerWake_.notify_all();
        }
        if (worker_.joinable()) worker_.join();
        return true;
    } catch (...) {
        return false;
    }
}

void Context::Impl::waitUntilWorkerSleeps() {
    std::unique_lock<std::mutex> lock(jobMutex_);
    ++idleWaiters_;
    workerAsleep_.wait(lock, [this] { return workerSleeping_; });
    --idleWaiters_;
}

Context::Context() = default;
Context::~Context() = default;

Context* Context::create() {
    Context* context = new Context();
    try {
        context->impl_ = std::make_shared<Impl>();
    } catch (...) {
        delete context;
        throw;
    }
    return context;
}

void Context::destroy(plixSparseHandle handle) {
    Context& context = fromHandle(handle);
    // A worker that cannot be joined may still use the state: keep it then.
    if (context.impl_->shutdown()) delete &context;
}

Context& Context::fromHandle(plixSparseHandle handle) {
    if (!handle) throwNullHandle("null handle");
    return *reinterpret_cast<Context*>(handle);
}

void Context::run(const Job& job) { impl_->submit(*this, job); }

void Context::endJob(plixSparseStatus status, const std::string& text) {
    impl_->lastStatus.assign(text);
    endJob(status);
}

void Context::endJob(plixSparseStatus status) {
    impl_->jobStatus = status;
    impl_->jobEnded = true;
}

bool Context::takeJobEnd(plixSparseStatus& status) {
    if (!impl_->jobEnded) return false;
    impl_->jobEnded = false;
    status = impl_->jobStatus;
    return true;
}

void Context::setHandOverSpin(std::chrono::nanoseconds spin) {
    impl_->callerSpin.store(spin.count(), std::memory_order_relaxed);
    impl_->workerSpin.store(spin.count(), std::memory_order_relaxed);
}

void Context::waitUntilWorkerSleeps() { impl_->waitUntilWorkerSleeps(); }

std::mutex& Context::apiMutex() { return impl_->callMutex; }

void Context::setLastStatus(const std::string& text) { impl_->lastStatus.assign(text); }

void Context::setLastStatusOutOfMemory() noexcept {
    try {
        impl_->lastStatus.assign("insufficient memory: std::bad_alloc");
    } catch (...) {
        impl_->lastStatus.clear();
    }
}

std::string Context::lastStatus() const { return impl_->lastStatus; }

std::string& Context::lastStatusText() { return impl_->lastStatus; }

Stopwatch& Context::executeStopwatch() { return impl_->executeWatch; }

// A refused call of a callback also ends the solve at its next test.
bool Context::takeInterrupt() {
    // Read first: the exchange's write is paid only when a request is there.
    return (impl_->interruptFlag.load(std::memory_order_relaxed) &&
            impl_->interruptFlag.exchange(false)) ||
           impl_->callbackFailure;
}

void Context::interrupt() { impl_->interruptFlag.store(true); }

CusparseHandleHolder& Context::cusparseHandle() {
    if (!impl_->cusparse) impl_->cusparse.reset(cudaBackend().newCusparseHandle());
    return *impl_->cusparse;
}

CublasHandleHolder& Context::cublasHandle() {
    if (!impl_->cublas) impl_->cublas.reset(cudaBackend().newCublasHandle());
    return *impl_->cublas;
}

int Context::addResultNames(const ResultNames& names) { return impl_->runs.add(names); }

ResultNames Context::resultNames(int token) const {
    try {
        return impl_->runs.find(token);
    } catch (...) {
        return ResultNames{"Unknown", "Unknown", "Unknown", "Unknown"};
    }
}

bool Context::isBehindThisThread(const void* worker) {
    if (!worker) return false;
    for (const Impl* w = tlsWorker; w; w = w->caller)
        if (w == worker) return true;
    return false;
}

bool Context::isBehindThisThread() const { return tlsWorker && isBehindThisThread(impl_.get()); }

const void* Context::currentWorker() { return tlsWorker; }

void Context::failCallingJob(const char* text) {
    if (tlsWorker) tlsWorker->callbackFailure = text;
}

void Context::failCallerOfThisJob(const char* text) {
    if (tlsWorker && tlsWorker->caller) tlsWorker->caller->callbackFailure = text;
}

Context::StepCalls::StepCalls(const Context* context) noexcept : previous_(tlsStepCall) {
    tlsStepCall = context;
}

Context::StepCalls::~StepCalls() { tlsStepCall = previous_; }

bool Context::isStepCall() const noexcept { return tlsStepCall == this; }

const char* Context::takeCallbackFailure() {
    const char* text = impl_->callbackFailure;
    impl_->callbackFailure = nullptr;
    return text;
}

}  // namespace Iterative
