#include <cstring>
#include <new>
#include <string>

#include "api/Context.h"
#include "api/OneJob.h"
#include "core/Exceptions.h"

namespace Iterative {

namespace {

const std::string& successText() {
    static const std::string text = "the operation completed successfully";
    return text;
}

template <plixSparseStatus S>
using Ex = PlixSparseExceptionTemplate<S>;

// Whoever waits behind this thread has its worker stopped: the text is written
// without its call mutex.
plixSparseStatus refuseCallback(Context& context) {
    Context::failCallingJob(kCallbackUsesItsHandle);
    try {
        context.setLastStatus(std::string("argument error: ") + kCallbackUsesItsHandle);
    } catch (...) {
        context.setLastStatusOutOfMemory();
    }
    return plixSparseArgumentError;
}

// Runs body and turns its outcome into a status and the last-status text.
template <class Body>
plixSparseStatus settle(Context& context, const Body& body) {
    try {
        plixSparseStatus status = plixSparseNoError;
        std::string text;
        bool done = false;
        try {
            body();
            done = true;
        } catch (const Ex<plixSparseNoError>& e) {
            status = e.status();
            text = e.message();
        } catch (const Ex<plixSparseNonConvergence>& e) {
            status = e.status();
            text = e.message();
        } catch (const Ex<plixSparsePreconditionerError>& e) {
            status = e.status();
            text = "preconditioner error: " + e.message();
        } catch (const Ex<plixSparseFeatureNotImplemented>& e) {
            status = e.status();
            text = "feature not implemented: " + e.message();
        } catch (const Ex<plixSparseArgumentError>& e) {
            status = e.status();
            text = "argument error: " + e.message();
        } catch (const Ex<plixSparsePlanError>& e) {
            status = e.status();
            text = "plan error: " + e.message();
        } catch (const PlixSparseException& e) {
            status = e.status();
            text = "error: " + e.message();
        } catch (const DeviceFailure& e) {
            status = plixSparseRuntimeError;
            text = e.report();
        } catch (const std::bad_alloc& e) {
            status = plixSparseInsufficientMemory;
            text = std::string("insufficient memory: ") + e.what();
        } catch (const std::exception& e) {
            status = plixSparseInternalError;
            text = std::string("internal error: ") + e.what();
        } catch (...) {
            return plixSparseUnspecifiedError;  // the previous text stays
        }
        if (done) {
            // The job set its own text.
            if (context.takeJobEnd(status)) return status;
            try {
                context.setLastStatus(successText());
            } catch (...) {
                // The job's work is done; only its text could not be stored.
                context.setLastStatusOutOfMemory();
            }
            return plixSparseNoError;
        }
        context.setLastStatus(text);
        return status;
    } catch (const std::bad_alloc&) {
        // No memory left to build or store the text: a text that needs none.
        context.setLastStatusOutOfMemory();
        return plixSparseInsufficientMemory;
    } catch (...) {
        return plixSparseUnspecifiedError;
    }
}

}  // namespace

plixSparseStatus dispatchJob(plixSparseHandle handle, const Context::Job& job) {
    if (!handle) return plixSparseHandleNotInitialized;
    Context& context = Context::fromHandle(handle);
    if (context.isStepCall()) {
        // Calls made within the step are jobs again.
        const Context::StepCalls within(nullptr);
        return runStep(context, job);
    }
    // From a callback whose call waits for this handle: its call mutex would
    // never come free.
    if (context.isBehindThisThread()) return refuseCallback(context);

    std::unique_lock<std::mutex> lock(context.apiMutex(), std::defer_lock);
    try {
        lock.lock();
    } catch (...) {
        return plixSparseUnspecifiedError;
    }
    return settle(context, [&] { context.run(job); });
}

plixSparseStatus runStep(Context& context, const Context::Job& step) {
    context.takeCallbackFailure();
    return settle(context, [&] {
        // What the worker would pass on from a job of its own.
        try {
            step(context);
        } catch (const PlixSparseException&) {
            throw;
        } catch (const std::exception&) {
            throw;
        } catch (...) {
            throw std::exception();
        }
    });
}

plixSparseStatus runAsOneJob(plixSparseHandle handle, plixSparseStatus (*body)(const void*),
                             const void* data) noexcept {
    return dispatchJob(handle, [=](Context& context) {
        const Context::StepCalls steps(&context);
        context.endJob(body(data));
    });
}

plixSparseStatus runJobWithoutHandle(const std::function<void()>& job) {
    try {
        job();
        return plixSparseNoError;
    } catch (const Ex<plixSparseHandleNotInitialized>&) {
        return plixSparseHandleNotInitialized;
    } catch (const std::bad_alloc&) {
        return plixSparseInsufficientMemory;
    } catch (...) {
        return plixSparseUnspecifiedError;
    }
}

void copyText(const std::string& text, char* buf, int bufsize) {
    if (!buf) throwArgumentError("buf != 0");
    if (bufsize <= 0) throwArgumentError("bufsize > 0");
    const std::size_t size = static_cast<std::size_t>(bufsize);
    const std::size_t n = text.size() < size ? text.size() : size;
    std::memcpy(buf, text.data(), n);
    std::memset(buf + n, 0, size - n);
    buf[size - 1] = '\0';
}

}  // namespace Iterative
