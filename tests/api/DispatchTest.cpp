// The C boundary: translation of what a job throws into a status and text,
// the runner without handle, and the bounded text copy.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "CudaErrors.h"
#include "api/Context.h"
#include "core/Exceptions.h"

using Iterative::Context;
using Iterative::PlixSparseExceptionTemplate;

namespace {

struct ForeignException {
    int code;
};

struct Row {
    const char* name;
    std::function<void()> raise;
    plixSparseStatus status;
    std::string text;
};

std::string cudaText(int status) { return cudaGetErrorString(static_cast<cudaError_t>(status)); }

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError); }
    void TearDown() override { EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError); }
    plixSparseHandle handle = nullptr;
};

TEST_F(DispatchTest, EveryKindOfFailureBecomesItsStatusAndText) {
    const std::vector<Row> rows = {
        {"no error with a summary",
         [] {
             throw PlixSparseExceptionTemplate<plixSparseNoError>("converged after 3 iterations");
         },
         plixSparseNoError, "converged after 3 iterations"},
        {"not converged",
         [] { throw PlixSparseExceptionTemplate<plixSparseNonConvergence>("gave up"); },
         plixSparseNonConvergence, "gave up"},
        {"preconditioner", [] { Iterative::throwPreconditionerError("missing diagonal"); },
         plixSparsePreconditionerError, "preconditioner error: missing diagonal"},
        {"not implemented", [] { Iterative::throwNotImplemented("matrix vector multiply"); },
         plixSparseFeatureNotImplemented, "feature not implemented: matrix vector multiply"},
        {"argument", [] { Iterative::throwArgumentError("n >= 0"); }, plixSparseArgumentError,
         "argument error: n >= 0"},
        {"plan", [] { Iterative::throwNullPlan("null plan"); }, plixSparsePlanError,
         "plan error: null plan"},
        {"data format",
         [] { Iterative::throwDataFormatError("conversion from coo to csr failed"); },
         plixSparseDataFormatError, "error: conversion from coo to csr failed"},
        {"alignment", [] { Iterative::throwAlignmentError("x"); }, plixSparseAlignmentError,
         "error: x"},
        {"internal, empty message", [] { Iterative::throwInternalError(""); },
         plixSparseInternalError, "error: "},
        {"null handle thrown by a job", [] { Iterative::throwNullHandle("null handle"); },
         plixSparseHandleNotInitialized, "error: null handle"},
        {"cuda runtime", [] { throw cudalib::CudaRuntimeException(cudaErrorInvalidValue); },
         plixSparseRuntimeError, "cuda runtime error: " + cudaText(cudaErrorInvalidValue)},
        {"cublas", [] { throw cudalib::CublasException(13); }, plixSparseRuntimeError,
         "cublas runtime error: 13"},
        {"cusparse", [] { throw cudalib::CusparseException(9, "ignored"); }, plixSparseRuntimeError,
         "cusparse runtime error: 9"},
        {"out of memory", [] { throw std::bad_alloc(); }, plixSparseInsufficientMemory,
         "insufficient memory: std::bad_alloc"},
        {"device memory", [] { throw cudalib::CudaMemoryException("CUBLAS Allocation Failure"); },
         plixSparseInsufficientMemory, "insufficient memory: CUBLAS Allocation Failure"},
        {"standard container error", [] { std::vector<int>().at(3); }, plixSparseInternalError,
         std::string("internal error: ") +
             [] {
                 try {
                     std::vector<int>().at(3);
                 } catch (const std::out_of_range& e) {
                     return std::string(e.what());
                 }
                 return std::string();
             }()},
        {"standard runtime error", [] { throw std::runtime_error("boom"); },
         plixSparseInternalError, "internal error: boom"},
        {"foreign class", [] { throw ForeignException{7}; }, plixSparseInternalError,
         "internal error: std::exception"},
        {"foreign int", [] { throw 42; }, plixSparseInternalError,
         "internal error: std::exception"},
        {"bare stop flag", [] { throw plixSparseStagnated; }, plixSparseInternalError,
         "internal error: std::exception"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto raise = row.raise;
        EXPECT_EQ(Iterative::dispatchJob(handle, [raise](Context&) { raise(); }), row.status);
        EXPECT_EQ(plixtest::lastStatus(handle), row.text);
    }
}

TEST_F(DispatchTest, NormalJobGivesSuccessAndNoStaleException) {
    ASSERT_EQ(Iterative::dispatchJob(handle, [](Context&) { Iterative::throwArgumentError("x"); }),
              plixSparseArgumentError);
    int runs = 0;
    EXPECT_EQ(Iterative::dispatchJob(handle, [&runs](Context&) { ++runs; }), plixSparseNoError);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(plixtest::lastStatus(handle), "the operation completed successfully");
}

TEST_F(DispatchTest, LastStatusTextSequence) {
    plixSparseHandle fresh = nullptr;
    ASSERT_EQ(plixSparseCreate(&fresh), plixSparseNoError);
    EXPECT_EQ(plixtest::lastStatus(fresh), "successfully created library handle");
    // The second read sees the success of the first read.
    EXPECT_EQ(plixtest::lastStatus(fresh), "the operation completed successfully");
    EXPECT_EQ(plixSparseDestroy(fresh), plixSparseNoError);
}

TEST_F(DispatchTest, NullHandleTouchesNoText) {
    int runs = 0;
    EXPECT_EQ(Iterative::dispatchJob(nullptr, [&runs](Context&) { ++runs; }),
              plixSparseHandleNotInitialized);
    EXPECT_EQ(runs, 0);
    char buf[8] = "canary";
    EXPECT_EQ(plixSparseGetLastStatusString(nullptr, buf, sizeof buf),
              plixSparseHandleNotInitialized);
    EXPECT_STREQ(buf, "canary");
    ASSERT_EQ(
        Iterative::dispatchJob(handle, [](Context&) { Iterative::throwNullPlan("null plan"); }),
        plixSparsePlanError);
    EXPECT_EQ(Iterative::dispatchJob(nullptr, [](Context&) {}), plixSparseHandleNotInitialized);
    EXPECT_EQ(plixtest::lastStatus(handle), "plan error: null plan");
}

TEST(RunJobWithoutHandle, StatusByKind) {
    struct Case {
        const char* name;
        std::function<void()> job;
        plixSparseStatus status;
    } cases[] = {
        {"returns", [] {}, plixSparseNoError},
        {"null handle", [] { Iterative::throwNullHandle("null handle"); },
         plixSparseHandleNotInitialized},
        {"null plan", [] { Iterative::throwNullPlan("null plan"); }, plixSparseUnspecifiedError},
        {"argument", [] { Iterative::throwArgumentError("x"); }, plixSparseUnspecifiedError},
        {"out of memory", [] { throw std::bad_alloc(); }, plixSparseInsufficientMemory},
        {"standard", [] { throw std::logic_error("x"); }, plixSparseUnspecifiedError},
        {"foreign", [] { throw 1; }, plixSparseUnspecifiedError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Iterative::runJobWithoutHandle(c.job), c.status);
    }
}

TEST(CopyText, BoundedCopyAlwaysEndsWithZero) {
    const std::string text = "the operation completed successfully";
    struct Case {
        int bufsize;
        std::string expected;
    } cases[] = {
        {1, ""},
        {5, "the "},
        {static_cast<int>(text.size()), text.substr(0, text.size() - 1)},
        {static_cast<int>(text.size()) + 1, text},
        {64, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bufsize);
        std::vector<char> buf(c.bufsize + 8, '#');
        Iterative::copyText(text, buf.data(), c.bufsize);
        EXPECT_EQ(std::string(buf.data()), c.expected);
        for (int i = static_cast<int>(c.expected.size()); i < c.bufsize; ++i)
            EXPECT_EQ(buf[i], '\0') << "at " << i;
        for (int i = c.bufsize; i < c.bufsize + 8; ++i) EXPECT_EQ(buf[i], '#') << "past end " << i;
    }
}

TEST_F(DispatchTest, LastStatusStringRejectsBadBuffersAndLeavesThemAlone) {
    struct Case {
        bool nullBuffer;
        int bufsize;
        std::string text;
    } cases[] = {
        {true, 16, "argument error: buf != 0"},
        {true, 0, "argument error: buf != 0"},
        {false, 0, "argument error: bufsize > 0"},
        {false, -3, "argument error: bufsize > 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buf[16];
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(plixSparseGetLastStatusString(handle, c.nullBuffer ? nullptr : buf, c.bufsize),
                  plixSparseArgumentError);
        for (char ch : buf) EXPECT_EQ(ch, '#');
        EXPECT_EQ(plixtest::lastStatus(handle), c.text);
    }
}

TEST_F(DispatchTest, ShortBufferCutsTheText) {
    char buf[5];
    ASSERT_EQ(plixSparseGetLastStatusString(handle, buf, 5), plixSparseNoError);  // creation text
    ASSERT_EQ(plixSparseGetLastStatusString(handle, buf, 5), plixSparseNoError);
    EXPECT_EQ(std::memcmp(buf, "the \0", 5), 0);
}

}  // namespace
