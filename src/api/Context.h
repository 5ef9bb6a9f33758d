#pragma once
// Library handle: one worker thread per handle runs every call as a job.
#include <chrono>
#include <functional>
#include <type_traits>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "api/RunLog.h"
#include "core/Stopwatch.h"
#include "model/DeviceHandles.h"
#include "model/RunControl.h"
#include "plix_sparse.h"

namespace Iterative {

// Why a call made by a caller's callback cannot run.
extern const char* const kCallbackUsesItsHandle;
extern const char* const kCallbackUsesItsPlan;

class Context;

// A job names the caller's callable, which outlives the call that runs it:
// handing it over copies and allocates nothing.
class JobRef {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, JobRef>>>
    JobRef(const F& f) noexcept  // NOLINT: made from any callable
        : object_(static_cast<const void*>(std::addressof(f))), call_(&invoke<F>) {}
    void operator()(Context& context) const { call_(object_, context); }

private:
    template <class F>
    static void invoke(const void* object, Context& context) {
        (*static_cast<const F*>(object))(context);
    }
    const void* object_;
    void (*call_)(const void*, Context&);
};

class Context final : public RunControl, public DeviceHandles {
public:
    using Job = JobRef;

    static Context* create();
    static void destroy(plixSparseHandle handle);
    static Context& fromHandle(plixSparseHandle handle);
    plixSparseHandle handle() { return reinterpret_cast<plixSparseHandle>(this); }

    // Runs the job on the worker and waits; rethrows what the job threw.
    void run(const Job& job);
    // From inside a job: the call ends with `status` and `text` as its last
    // status, without an exception to carry them.
    void endJob(plixSparseStatus status, const std::string& text);
    // The same with the last status as it stands.
    void endJob(plixSparseStatus status);
    // After run(): the status endJob() gave, cleared; false when none.
    bool takeJobEnd(plixSparseStatus& status);
    // How long the caller and the worker spin for each other before they
    // sleep (tests use 0 and very long spins).
    void setHandOverSpin(std::chrono::nanoseconds spin);
    // Returns once the worker sleeps waiting for its next job.
    void waitUntilWorkerSleeps();
    std::mutex& apiMutex();
    void setLastStatus(const std::string& text);
    // A text that needs no memory: "insufficient memory", or none at all.
    void setLastStatusOutOfMemory() noexcept;
    std::string lastStatus() const;
    // The last-status text itself, to be written in place (under the call mutex).
    std::string& lastStatusText();
    // The stopwatch of this handle's executes.
    Stopwatch& executeStopwatch();
    bool takeInterrupt() override;
    void interrupt();
    CusparseHandleHolder& cusparseHandle() override;
    CublasHandleHolder& cublasHandle() override;
    int addResultNames(const ResultNames& names);
    ResultNames resultNames(int token) const;

    // Callbacks run on a worker while the call that runs them waits. A worker
    // is "behind" this thread when it is this thread's own or one whose
    // callback is waiting, directly or through other handles, for this thread.
    bool isBehindThisThread() const;
    // The same for a worker as noted by currentWorker().
    static bool isBehindThisThread(const void* worker);
    // This thread's worker, or null on a caller's thread.
    static const void* currentWorker();
    // A call from a callback was refused: the call that runs the callback
    // ends with `text`. From the callback's thread, or from inside the job
    // that the callback called.
    static void failCallingJob(const char* text);
    static void failCallerOfThisJob(const char* text);
    // The refusal noted for the job running on this handle, cleared.
    const char* takeCallbackFailure();

    // While one lives on a worker, the entry points called there with the
    // handle of `context` run as steps of the running job (runStep), not as
    // jobs of their own; null: they are jobs again (within a step).
    class StepCalls {
    public:
        explicit StepCalls(const Context* context) noexcept;
        ~StepCalls();
        StepCalls(const StepCalls&) = delete;
        StepCalls& operator=(const StepCalls&) = delete;

    private:
        const Context* previous_;
    };
    bool isStepCall() const noexcept;

    class Impl;

private:
    Context();
    ~Context();
    std::shared_ptr<Impl> impl_;
};

// Runs a job on the handle's worker under its call mutex and turns its
// outcome into a status and the last-status text.
plixSparseStatus dispatchJob(plixSparseHandle handle, const Context::Job& job);
// Inside a job: runs one step of it as dispatchJob would run it as a job of
// its own, and gives the status that would give.
plixSparseStatus runStep(Context& context, const Context::Job& step);
// For the few entry points that run on the calling thread.
plixSparseStatus runJobWithoutHandle(const std::function<void()>& job);

// Bounded copy of a text into a caller buffer; checks "buf != 0" and "bufsize > 0".
void copyText(const std::string& text, char* buf, int bufsize);

}  // namespace Iterative
