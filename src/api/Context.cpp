#include "api/Context.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <thread>

#include "backend/Backend.h"
#include "core/Exceptions.h"

namespace Iterative {

const char* const kCallbackUsesItsHandle =
    "a callback must not call the library with the handle that runs it";
const char* const kCallbackUsesItsPlan =
    "a callback must not use the plan of the call that runs it";

namespace {
// The state whose worker this thread is.
thread_local Context::Impl* tlsWorker = nullptr;

// The handles live in the backend, which made them.
struct ReleaseCusparse {
    void operator()(CusparseHandleHolder* h) const { cudaBackend().deleteCusparseHandle(h); }
};
struct ReleaseCublas {
    void operator()(CublasHandleHolder* h) const { cudaBackend().deleteCublasHandle(h); }
};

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

    std::unique_ptr<CusparseHandleHolder, ReleaseCusparse> cusparse;
    std::unique_ptr<CublasHandleHolder, ReleaseCublas> cublas;
    RunLog runs;
    std::string lastStatus;
    std::atomic<bool> interruptFlag{false};
    // The worker whose callback submitted the running job (null: a caller's
    // thread); valid while the job runs.
    Impl* caller = nullptr;
    // A refused call of a callback of the running job.
    const char* callbackFailure = nullptr;

private:
    void workerLoop();

    std::thread worker_;
    // The job slot: the job and the context it runs with, valid while pending.
    const Job* job_ = nullptr;
    Context* jobContext_ = nullptr;
    std::mutex jobMutex_;
    std::condition_variable jobCondition_;
    bool stop_ = false;
    bool pending_ = false;
    std::exception_ptr captured_;

public:
    std::mutex callMutex;
};

Context::Impl::Impl() {
    // Last: everything the worker touches exists before it starts.
    worker_ = std::thread(&Impl::workerLoop, this);
}

Context::Impl::~Impl() {
    // Only reached once shutdown() has joined the worker.
}

void Context::Impl::submit(Context& context, const Job& job) {
    std::unique_lock<std::mutex> lock(jobMutex_);
    if (stop_) throwInternalError("the handle is being destroyed");
    job_ = &job;
    jobContext_ = &context;
    caller = tlsWorker;
    pending_ = true;
    jobCondition_.notify_all();
    jobCondition_.wait(lock, [this] { return !pending_; });
    if (captured_) {
        std::exception_ptr e = std::move(captured_);
        captured_ = nullptr;
        lock.unlock();
        std::rethrow_exception(e);
    }
}

void Context::Impl::workerLoop() {
    tlsWorker = this;
    std::unique_lock<std::mutex> lock(jobMutex_);
    for (;;) {
        if (stop_) break;
        jobCondition_.wait(lock, [this] { return pending_ || stop_; });
        if (stop_) break;  // a stop wins over a pending job
        callbackFailure = nullptr;
        try {
            (*job_)(*jobContext_);
            captured_ = nullptr;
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
        pending_ = false;
        jobCondition_.notify_all();
    }
    if (pending_) {
        // A caller still waits for a job that will not run: tell it so.
        captured_ = std::make_exception_ptr(
            PlixSparseExceptionTemplate<plixSparseInternalError>("the handle is being destroyed"));
        job_ = nullptr;
        jobContext_ = nullptr;
    }
    pending_ = false;
    jobCondition_.notify_all();
}

bool Context::Impl::shutdown() noexcept {
    try {
        if (std::this_thread::get_id() == worker_.get_id()) {
            // Destroyed from inside one of its own jobs: the worker holds the
            // job mutex and still needs this state after the job returns.
            // Let it leave its loop after the job, never join it, keep the state.
            stop_ = true;
            worker_.detach();
            return false;
        }
        {
            std::lock_guard<std::mutex> lock(jobMutex_);
            stop_ = true;
            jobCondition_.notify_all();
        }
        if (worker_.joinable()) worker_.join();
        return true;
    } catch (...) {
        return false;
    }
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

// A refused call of a callback also ends the solve at its next test.
bool Context::takeInterrupt() {
    return impl_->interruptFlag.exchange(false) || impl_->callbackFailure;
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

const char* Context::takeCallbackFailure() {
    const char* text = impl_->callbackFailure;
    impl_->callbackFailure = nullptr;
    return text;
}

}  // namespace Iterative
