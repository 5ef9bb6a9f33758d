// Device failures at every step of a load on the two GPU platforms (stand-in
// fault injection): the status and text of each failure, which members a
// failed load leaves replaced, and no device allocation that no member owns.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>
#include <cusparse.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "GpuTest.h"
#include "PlatformSupport.h"
#include "api/ApiTestSupport.h"
#include "api/Context.h"
#include "api/Execute.h"
#include "cuda/CudaCsrMatrix.h"
#include "cuda/CudaPlatform.h"
#include "cuda/CudaVector.h"

namespace {

using namespace platsolve;
using Iterative::Context;
using T = double;

// The data formats of one system, over host arrays or their device copies.
struct Loadable {
    HostData<T> host;
    std::unique_ptr<DeviceData<T>> device;
    std::unique_ptr<Iterative::DataFormat<T>> format;

    Loadable(const System& s, Format f, bool onDevice) : host(s, f, 0) {
        host.onDevice = true;  // both GPU platforms hand the operator device vectors
        const T* a = host.a.data();
        const int* first = host.first.data();
        const int* second = host.second.data();
        T* x = host.x.data();
        const T* b = host.b.data();
        if (onDevice) {
            device = std::make_unique<DeviceData<T>>(host);
            a = device->a.data();
            first = device->first.data();
            second = device->second.data();
            x = device->x.data();
            b = device->b.data();
        }
        const int n = host.n, nnz = host.nnz;
        switch (f) {
            case Format::coo:
                format = std::make_unique<Iterative::CooDataFormat<T>>(nullptr, n, nnz, a, first,
                                                                       second, x, b);
                break;
            case Format::csr:
                format = std::make_unique<Iterative::CsrDataFormat<T>>(nullptr, n, nnz, a, first,
                                                                       second, x, b);
                break;
            case Format::csc:
                format = std::make_unique<Iterative::CscDataFormat<T>>(nullptr, n, nnz, a, first,
                                                                       second, x, b);
                break;
            default:
                format = std::make_unique<Iterative::MatrixFreeDataFormat<T>>(
                    nullptr, n, &applyOperator<T>, &host, x, b);
        }
    }
};

// Device allocations a member holds.
long owned(const std::shared_ptr<Iterative::Matrix<T>>& m) {
    auto* csr = dynamic_cast<Iterative::CudaCsrMatrix<T>*>(m.get());
    if (!csr) return 0;
    long count = csr->hasHybridMatrix() ? 3 : 0;
    if (dynamic_cast<Iterative::CudaCsrMatrixAlloc<T>*>(m.get())) count += 3;
    return count;
}
long owned(const std::shared_ptr<Iterative::Vector<T>>& v) {
    return dynamic_cast<Iterative::CudaVectorAlloc<T>*>(v.get()) ? 1 : 0;
}

struct Injected {
    const char* entry;
    int status;
};

class PlatformFaultTest : public gputest::StandinTest {
protected:
    void SetUp() override {
        gputest::StandinTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(plixSparseCreate(&handle_), plixSparseNoError);
    }
    void TearDown() override {
        if (handle_) EXPECT_EQ(plixSparseDestroy(handle_), plixSparseNoError);
        gputest::StandinTest::TearDown();
    }

    plixSparseStatus job(const std::function<void(Context&)>& f) {
        return Iterative::dispatchJob(handle_, f);
    }
    // Takes the worker's pending error, as a caller would after a failure.
    void clearPending() {
        job([](Context&) { cudaGetLastError(); });
    }

    std::shared_ptr<Iterative::Platform> makePlatform(bool device, int hybrid) {
        std::shared_ptr<Iterative::Platform> p;
        EXPECT_EQ(job([&](Context& c) {
                      if (device) {
                          const plixSparseCudaDeviceOptions o{0, hybrid, 0};
                          p = std::make_shared<Iterative::CudaDevicePlatform>(&c, &o);
                      } else {
                          const plixSparseCudaOptions o{plixSparseNoReordering, 0, hybrid, 0};
                          p = std::make_shared<Iterative::CudaPlatform>(&c, &o);
                      }
                  }),
                  plixSparseNoError);
        return p;
    }

    plixSparseStatus load(Iterative::Platform& p, Loadable& data) {
        return job([&](Context&) { Iterative::loadData<T>(p, *data.format); });
    }

    // Every injected failure of entry, call by call, until the load gets
    // through without reaching it.
    // Returns how many of them failed the load.
    int injectEachCall(bool device, Format format, int hybrid, const Injected& fault) {
        Loadable first(hpdSystem(12), format, device);
        Loadable second(nonsymmetricSystem(16), format, device);
        const bool converts = device && (format == Format::coo || format == Format::csc);
        int failures = 0;
        for (long nth = 1; nth < 200; ++nth) {
            SCOPED_TRACE(std::string(fault.entry) + " call " + std::to_string(nth));
            std::shared_ptr<Iterative::Platform> p = makePlatform(device, hybrid);
            EXPECT_EQ(load(*p, first), plixSparseNoError) << plixtest::lastStatus(handle_);
            if (!p->loaded) return failures;
            // Identities only: a replacement is made while its predecessor
            // still exists, so it never has the predecessor's address.
            const void* oldMatrix = p->matrix<T>().get();
            const void* oldX = p->solution<T>().get();
            const void* oldB = p->rhs<T>().get();
            p->loaded = false;
            const long callerArrays = gputest::liveAllocations(-1) - owned(p->matrix<T>()) -
                                      owned(p->solution<T>()) - owned(p->rhs<T>());

            gputest::resetCalls();
            gputest::inject(fault.entry, nth, fault.status);
            const plixSparseStatus status = load(*p, second);
            const std::string text = plixtest::lastStatus(handle_);
            const bool reached = gputest::calls(fault.entry) >= nth;
            gputest::clearInjections();
            clearPending();
            if (!reached) {
                EXPECT_EQ(status, plixSparseNoError) << text;
                break;
            }
            if (status == plixSparseNoError) {
                // A failure a release ignores, as releases do.
                EXPECT_TRUE(p->loaded);
                EXPECT_EQ(gputest::liveAllocations(-1), callerArrays + owned(p->matrix<T>()) +
                                                            owned(p->solution<T>()) +
                                                            owned(p->rhs<T>()));
                job([&](Context&) { p.reset(); });
                continue;
            }
            ++failures;
            expectFailure(fault, converts, format, status, text);
            EXPECT_FALSE(p->loaded);

            const bool newMatrix = p->matrix<T>().get() != oldMatrix;
            const bool newX = p->solution<T>().get() != oldX;
            const bool newB = p->rhs<T>().get() != oldB;
            if (device) {
                // Nothing is stored before everything is built.
                EXPECT_FALSE(newMatrix || newX || newB);
            } else {
                // Replaced one at a time: the matrix, then x, then b.
                EXPECT_TRUE(newMatrix || !newX);
                EXPECT_TRUE(newX || !newB);
            }
            EXPECT_EQ(
                gputest::liveAllocations(-1),
                callerArrays + owned(p->matrix<T>()) + owned(p->solution<T>()) + owned(p->rhs<T>()))
                << "a device allocation that no member owns";
            // The next load starts again from the beginning and succeeds.
            EXPECT_EQ(load(*p, second), plixSparseNoError) << plixtest::lastStatus(handle_);
            job([&](Context&) { p.reset(); });
            EXPECT_EQ(gputest::liveAllocations(-1), callerArrays);
        }
        return failures;
    }

    void expectFailure(const Injected& fault, bool converts, Format format, plixSparseStatus status,
                       const std::string& text) {
        const std::string entry = fault.entry;
        if (entry.rfind("cusparse", 0) == 0) {
            EXPECT_EQ(status, plixSparseRuntimeError) << text;
            EXPECT_EQ(text, "cusparse runtime error: " + std::to_string(fault.status));
            return;
        }
        const cudaError_t e = static_cast<cudaError_t>(fault.status);
        if (e == cudaErrorMemoryAllocation) {
            EXPECT_EQ(status, plixSparseInsufficientMemory) << text;
            EXPECT_EQ(text, std::string("insufficient memory: ") + cudaGetErrorString(e));
            return;
        }
        const std::string runtime = std::string("cuda runtime error: ") + cudaGetErrorString(e);
        if (converts && status == plixSparseDataFormatError) {
            // Inside the converter: its failure is the conversion failure.
            EXPECT_EQ(text, std::string("error: conversion from ") + formatName(format) +
                                " to csr failed");
            return;
        }
        EXPECT_EQ(status, plixSparseRuntimeError) << text;
        EXPECT_EQ(text, runtime);
    }

    plixSparseHandle handle_ = nullptr;
};

const Injected kFaults[] = {
    {"cudaMalloc", cudaErrorMemoryAllocation},
    {"cudaMemcpy", cudaErrorInvalidValue},
    {"launch", cudaErrorInvalidValue},
    {"cudaGetDevice", cudaErrorInvalidValue},
    {"cudaPointerGetAttributes", cudaErrorInvalidValue},
    {"cusparseCreateCsr", CUSPARSE_STATUS_INTERNAL_ERROR},
};

TEST_F(PlatformFaultTest, EveryDeviceFailureOfALoadIsReportedAndLeavesNothingBehind) {
    for (bool device : {false, true})
        for (Format format : {Format::coo, Format::csr, Format::csc, Format::matrixFree})
            for (int hybrid : {0, 1}) {
                int failures = 0;
                for (const Injected& fault : kFaults) {
                    const std::string entry = fault.entry;
                    // Calls a load of this kind never makes.
                    if (entry == "cudaPointerGetAttributes" && !device) continue;
                    if (entry == "cusparseCreateCsr" && (format == Format::matrixFree || !hybrid))
                        continue;
                    SCOPED_TRACE(std::string(device ? "cuda device, " : "cuda, ") +
                                 formatName(format) + (hybrid ? ", hybrid" : ""));
                    failures += injectEachCall(device, format, hybrid, fault);
                }
                EXPECT_GT(failures, 0) << (device ? "cuda device, " : "cuda, ")
                                       << formatName(format) << (hybrid ? ", hybrid" : "");
            }
}

// The host-data platform reorders the matrix and keeps the ordering beside
// it: COLAMD permutes the nonsymmetric band, SYMAMD moves the arrow's full
// row and column away from the front.
TEST_F(PlatformFaultTest, ReorderingKeepsTheOrderingBesideTheDeviceMatrix) {
    System arrow{"arrow", 16, {}};
    for (int i = 0; i < 16; ++i) {
        arrow.entries.push_back({i, i, {6.0, 0.0}});
        if (i > 0) {
            arrow.entries.push_back({0, i, {0.2, 0.0}});
            arrow.entries.push_back({i, 0, {0.2, 0.0}});
        }
    }
    const struct {
        int reordering;
        System system;
    } cases[] = {{plixSparseAmdReordering, nonsymmetricSystem(16)},
                 {plixSparseSymamdReordering, arrow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reordering);
        Loadable data(c.system, Format::csr, false);
        std::shared_ptr<Iterative::CudaPlatform> p;
        ASSERT_EQ(job([&](Context& ctx) {
                      const plixSparseCudaOptions o{plixSparseReordering(c.reordering), 0, 0, 0};
                      p = std::make_shared<Iterative::CudaPlatform>(&ctx, &o);
                  }),
                  plixSparseNoError);
        ASSERT_EQ(load(*p, data), plixSparseNoError) << plixtest::lastStatus(handle_);
        const std::vector<int>* perm = p->permutation<T>();
        ASSERT_NE(perm, nullptr);
        ASSERT_EQ(perm->size(), 16u);
        std::vector<int> identity(16);
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_NE(*perm, identity);
        std::vector<int> sorted = *perm;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, identity) << "not a permutation";
        // The device matrix is the permuted one; its host copy is the library's.
        auto* device = dynamic_cast<Iterative::CudaCsrMatrixAlloc<T>*>(p->matrix<T>().get());
        ASSERT_NE(device, nullptr);
        EXPECT_NE(device->hostMirror().values(), data.host.a.data());
        job([&](Context&) { p.reset(); });
    }
}

}  // namespace
