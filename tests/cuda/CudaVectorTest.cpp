// Device vectors against host vectors on the same data, their edge cases,
// and their failures as the caller sees them.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CudaErrors.h"
#include "GpuTest.h"
#include "api/Context.h"
#include "api/ApiTestSupport.h"
#include "cuda/CudaVector.h"
#include "host/HostVector.h"

namespace {

using Iterative::Context;
using Iterative::CudaVectorAlloc;
using Iterative::CudaVectorRef;
using Iterative::HostVectorAlloc;
using Iterative::Real;
using Iterative::Vector;

template <class T>
T randomValue(std::mt19937& rng) {
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    if constexpr (Iterative::IsComplex<T>::value)
        return T(static_cast<Real<T>>(d(rng)), static_cast<Real<T>>(d(rng)));
    else return static_cast<T>(d(rng));
}

template <class T>
double tolerance() {
    return sizeof(Real<T>) == 4 ? 1e-5 : 1e-13;
}

// A library handle whose context the vectors use, on the test's thread.
class HandleFixture {
public:
    HandleFixture() { EXPECT_EQ(plixSparseCreate(&handle_), plixSparseNoError); }
    ~HandleFixture() { plixSparseDestroy(handle_); }
    Context& context() { return Context::fromHandle(handle_); }
    plixSparseHandle handle() const { return handle_; }

    // Runs job on the handle's worker; the status and the last-status text.
    std::pair<plixSparseStatus, std::string> run(std::function<void(Context&)> job) {
        const plixSparseStatus status = Iterative::dispatchJob(handle_, job);
        return {status, plixtest::lastStatus(handle_)};
    }

private:
    plixSparseHandle handle_ = nullptr;
};

template <class T>
class CudaVectorOps : public gputest::DeviceTest {
protected:
    static constexpr int n = 1000;

    void SetUp() override {
        gputest::DeviceTest::SetUp();
        if (IsSkipped()) return;
        std::mt19937 rng(12345u + sizeof(T));
        v.resize(2 * n);  // room for increment 2
        x.resize(n);
        for (T& e : v) e = randomValue<T>(rng);
        for (T& e : x) e = randomValue<T>(rng);
        alpha = randomValue<T>(rng);
    }

    // Host and device vectors of size n, increment inc, over the same storage.
    std::shared_ptr<HostVectorAlloc<T>> hostVector(const std::vector<T>& data, int inc) {
        auto h = std::make_shared<HostVectorAlloc<T>>(n, inc);
        for (int i = 0; i < n * inc; ++i) h->data()[i] = data[i];
        return h;
    }
    std::shared_ptr<CudaVectorAlloc<T>> deviceVector(const std::vector<T>& data, int inc) {
        auto d = std::make_shared<CudaVectorAlloc<T>>(handle.context(), n, inc);
        gputest::upload(d->data(), std::vector<T>(data.begin(), data.begin() + n * inc));
        return d;
    }

    void expectSame(const Vector<T>& device, const Vector<T>& host) {
        const int count = host.size() * host.increment();
        ASSERT_EQ(device.size(), host.size());
        const std::vector<T> back = gputest::readBack(device.data(), count);
        for (int i = 0; i < count; ++i)
            ASSERT_LE(std::abs(back[i] - host.data()[i]),
                      tolerance<T>() * (1.0 + std::abs(host.data()[i])))
                << "element " << i;
    }

    HandleFixture handle;
    std::vector<T> v, x;
    T alpha{};
};

using ValueTypes = testing::Types<float, double, plix::Complex<float>, plix::Complex<double>>;
TYPED_TEST_SUITE(CudaVectorOps, ValueTypes);

TYPED_TEST(CudaVectorOps, EveryOperationAsOnTheHost) {
    using T = TypeParam;
    const int n = this->n;
    for (int inc : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "increment " << inc);
        const auto hx = this->hostVector(this->x, 1);
        const auto dx = this->deviceVector(this->x, 1);
        {
            auto hv = this->hostVector(this->v, inc);
            auto dv = this->deviceVector(this->v, inc);
            hv->fill(this->alpha);
            dv->fill(this->alpha);
            this->expectSame(*dv, *hv);
        }
        {
            auto hv = this->hostVector(this->v, inc);
            auto dv = this->deviceVector(this->v, inc);
            hv->copy(*hx);
            dv->copy(*dx);
            this->expectSame(*dv, *hv);
        }
        {
            auto hv = this->hostVector(this->v, inc);
            auto dv = this->deviceVector(this->v, inc);
            hv->axpy(this->alpha, *hx);
            dv->axpy(this->alpha, *dx);
            this->expectSame(*dv, *hv);
        }
        {
            auto hv = this->hostVector(this->v, inc);
            auto dv = this->deviceVector(this->v, inc);
            hv->aypx(this->alpha, *hx);
            dv->aypx(this->alpha, *dx);
            this->expectSame(*dv, *hv);
        }
        {
            auto hv = this->hostVector(this->v, inc);
            auto dv = this->deviceVector(this->v, inc);
            hv->scale(this->alpha);
            dv->scale(this->alpha);
            this->expectSame(*dv, *hv);
        }
        {
            auto hv = this->hostVector(this->v, inc);
            auto dv = this->deviceVector(this->v, inc);
            const double scale = tolerance<T>() * n;
            EXPECT_LE(std::abs(dv->dot(*dx) - hv->dot(*hx)), scale);
            EXPECT_LE(std::abs(dx->dot(*dv) - hx->dot(*hv)), scale);
            EXPECT_LE(std::abs(dv->nrm2() - hv->nrm2()), tolerance<T>() * hv->nrm2());
            const auto dup = dv->duplicate();
            EXPECT_EQ(dup->size(), n);
            EXPECT_EQ(dup->increment(), 1);
            EXPECT_EQ(dup->location(), Iterative::Location::cuda);
            for (const T& e : gputest::readBack(dup->data(), n)) ASSERT_EQ(e, T(0));
            // The source is untouched by all of this.
            this->expectSame(*dv, *this->hostVector(this->v, inc));
        }
    }
}

TYPED_TEST(CudaVectorOps, SmallCases) {
    using T = TypeParam;
    Context& context = this->handle.context();
    // aypx(2, x) on (1, 2) with x = (10, 20)
    const std::vector<T> one{T(1), T(2)};
    const std::vector<T> ten{T(10), T(20)};
    CudaVectorAlloc<T> v(context, 2, one.data(), 1);
    CudaVectorAlloc<T> x(context, 2, ten.data(), 1);
    v.aypx(T(2), x);
    EXPECT_EQ(gputest::readBack(v.data(), 2), (std::vector<T>{T(12), T(24)}));

    // A vector from three host elements reads them back.
    const std::vector<T> three{T(3), T(-1), T(0.5)};
    CudaVectorAlloc<T> w(context, 3, three.data(), 1);
    EXPECT_EQ(gputest::readBack(w.data(), 3), three);
    EXPECT_EQ(w.name(), "cuda vector");

    // New vectors are zero; so are duplicates, of size 5 and increment 1.
    CudaVectorAlloc<T> five(context, 5, 1);
    five.fill(T(4));
    const auto dup = five.duplicate();
    EXPECT_EQ(dup->size(), 5);
    EXPECT_EQ(dup->increment(), 1);
    EXPECT_EQ(dup->location(), Iterative::Location::cuda);
    EXPECT_EQ(dup->name(), "cuda vector");
    EXPECT_EQ(gputest::readBack(dup->data(), 5), std::vector<T>(5, T(0)));
    EXPECT_EQ(gputest::readBack(CudaVectorAlloc<T>(context, 4, 2).data(), 8),
              std::vector<T>(8, T(0)));

    // A view works on the caller's memory and never frees it.
    {
        CudaVectorRef<T> view(context, 2, v.data(), 1);
        view.scale(T(0.5));
        // cuBLAS accumulates in the working precision: within a few of its ulps.
        const double norm = std::sqrt(6.0 * 6.0 + 12.0 * 12.0);
        EXPECT_NEAR(view.nrm2(), norm, 4 * std::numeric_limits<Real<T>>::epsilon() * norm);
    }
    EXPECT_EQ(gputest::readBack(v.data(), 2), (std::vector<T>{T(6), T(12)}));
}

TYPED_TEST(CudaVectorOps, EmptyVectors) {
    using T = TypeParam;
    Context& context = this->handle.context();
    CudaVectorAlloc<T> e(context, 0, 1);
    CudaVectorAlloc<T> f(context, 0, static_cast<const T*>(nullptr), 1);
    const long launches = gputest::calls("launch");
    e.fill(T(1));
    EXPECT_EQ(gputest::calls("launch"), launches);
    EXPECT_EQ(e.nrm2(), Real<T>(0));
    EXPECT_EQ(e.dot(f), T(0));
    e.axpy(T(2), f);
    e.copy(f);
    e.scale(T(3));
    e.aypx(T(3), f);
    EXPECT_EQ(e.duplicate()->size(), 0);
}

template <class T>
class CudaComplexDot : public gputest::DeviceTest {};
using ComplexTypes = testing::Types<plix::Complex<float>, plix::Complex<double>>;
TYPED_TEST_SUITE(CudaComplexDot, ComplexTypes);

// v = (i), x = (1): v.dot(x) = conj(1) i = i, x.dot(v) = conj(i) 1 = -i.
TYPED_TEST(CudaComplexDot, TheArgumentIsConjugated) {
    using T = TypeParam;
    HandleFixture handle;
    const T i(0, 1);
    const T one(1, 0);
    CudaVectorAlloc<T> v(handle.context(), 1, &i, 1);
    CudaVectorAlloc<T> x(handle.context(), 1, &one, 1);
    EXPECT_EQ(v.dot(x), T(0, 1));
    EXPECT_EQ(x.dot(v), T(0, -1));
}

class CudaVectorFaults : public gputest::StandinTest {};

std::string cudaText(cudaError_t status) { return cudaGetErrorString(status); }

TEST_F(CudaVectorFaults, DestructionWithAnotherDeviceCurrent) {
    gputest::useDevices(
        {gputest::Device{"A", 7, 5, {0, 0, 0}, 0}, gputest::Device{"B", 7, 5, {0, 0, 0}, 0}});
    HandleFixture handle;
    const std::vector<double> three{1.0, 2.0, 3.0};
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    auto v = std::make_unique<CudaVectorAlloc<double>>(handle.context(), 3, three.data(), 1);
    EXPECT_EQ(v->device(), 1);
    EXPECT_EQ(gputest::liveAllocations(1), 1);
    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
    v.reset();
    EXPECT_EQ(gputest::liveAllocations(1), 0);
    int current = -1;
    ASSERT_EQ(cudaGetDevice(&current), cudaSuccess);
    EXPECT_EQ(current, 0);
}

TEST_F(CudaVectorFaults, AllocationFailuresAreOutOfMemory) {
    HandleFixture handle;
    const std::string outOfMemory = "insufficient memory: " + cudaText(cudaErrorMemoryAllocation);
    struct Case {
        const char* label;
        std::function<void()> arrange;
        std::function<void(Context&)> job;
        std::string text;
        long mallocs;
    } cases[] = {
        {"injected allocation failure",
         [] { gputest::inject("cudaMalloc", 1, cudaErrorMemoryAllocation); },
         [](Context& c) { CudaVectorAlloc<float> v(c, 100, 1); }, outOfMemory, 1},
        {"more than the device holds",
         [] {
             gputest::useDevices({gputest::Device{"Small", 7, 5, {0, 0, 0}, 1 << 20}});
         },
         [](Context& c) { CudaVectorAlloc<plix::Complex<double>> v(c, 1 << 20, 1); }, outOfMemory,
         1},
        {"a duplicate that does not fit",
         [] { gputest::inject("cudaMalloc", 2, cudaErrorMemoryAllocation); },
         [](Context& c) { CudaVectorAlloc<double>(c, 10, 1).duplicate(); }, outOfMemory, 2},
        {"size times increment past the int range", [] {},
         [](Context& c) { CudaVectorAlloc<double> v(c, 1 << 20, 1 << 12); },
         "insufficient memory: cuda vector of size 1048576 and increment 4096 exceeds the int "
         "range",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.arrange();
        gputest::resetCalls();
        const auto result = handle.run(c.job);
        EXPECT_EQ(result.first, plixSparseInsufficientMemory);
        EXPECT_EQ(result.second, c.text);
        EXPECT_EQ(gputest::calls("cudaMalloc"), c.mallocs);
        EXPECT_EQ(gputest::liveAllocations(-1), 0);
        gputest::clearInjections();
        // Reported once: the handle's next allocation succeeds.
        EXPECT_EQ(handle.run([](Context& c) { CudaVectorAlloc<float> v(c, 1, 1); }).first,
                  plixSparseNoError);
    }
}

TEST_F(CudaVectorFaults, AFailedHostCopyFreesTheStorage) {
    HandleFixture handle;
    const std::vector<float> data(100, 1.0f);
    gputest::inject("cudaMemcpy", 1, cudaErrorInvalidValue);
    const auto result =
        handle.run([&data](Context& c) { CudaVectorAlloc<float> v(c, 100, data.data(), 1); });
    EXPECT_EQ(result.first, plixSparseRuntimeError);
    EXPECT_EQ(result.second, "cuda runtime error: " + cudaText(cudaErrorInvalidValue));
    EXPECT_EQ(gputest::calls("cudaMalloc"), 1);
    EXPECT_EQ(gputest::liveAllocations(-1), 0);
}

TEST_F(CudaVectorFaults, APendingLaunchErrorIsRaisedAtTheNextAllocation) {
    HandleFixture handle;
    const auto result = handle.run([](Context& c) {
        gputest::leavePendingLaunchError();
        CudaVectorAlloc<double> v(c, 10, 1);
    });
    EXPECT_EQ(result.first, plixSparseRuntimeError);
    EXPECT_EQ(result.second, "cuda runtime error: " + cudaText(cudaErrorInvalidConfiguration));
    EXPECT_EQ(gputest::calls("cudaMalloc"), 0);
    // Raised once: the next allocation succeeds.
    EXPECT_EQ(handle.run([](Context& c) { CudaVectorAlloc<double> v(c, 10, 1); }).first,
              plixSparseNoError);
}

TEST_F(CudaVectorFaults, FillAndCublasFailures) {
    HandleFixture handle;
    struct Case {
        const char* label;
        const char* entry;
        int status;
        std::function<void(Context&)> job;
        plixSparseStatus expected;
        std::string text;
    } cases[] = {
        {"failed fill launch", "launch", cudaErrorLaunchOutOfResources,
         [](Context& c) { CudaVectorAlloc<float>(c, 10, 1).fill(1.0f); }, plixSparseRuntimeError,
         "cuda runtime error: " + cudaText(cudaErrorLaunchOutOfResources)},
        {"zero fill at creation", "launch", cudaErrorLaunchOutOfResources,
         [](Context& c) { CudaVectorAlloc<float> v(c, 10, 1); }, plixSparseRuntimeError,
         "cuda runtime error: " + cudaText(cudaErrorLaunchOutOfResources)},
        {"cuBLAS failure", "cublasDaxpy_v2", CUBLAS_STATUS_EXECUTION_FAILED,
         [](Context& c) {
             CudaVectorAlloc<double> v(c, 10, 1);
             v.axpy(2.0, v);
         },
         plixSparseRuntimeError, "cublas runtime error: 13"},
        {"cuBLAS out of memory", "cublasZdotc_v2", CUBLAS_STATUS_ALLOC_FAILED,
         [](Context& c) {
             CudaVectorAlloc<plix::Complex<double>> v(c, 10, 1);
             v.dot(v);
         },
         plixSparseInsufficientMemory, "insufficient memory: CUBLAS Allocation Failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        gputest::inject(c.entry, 1, c.status);
        const auto result = handle.run(c.job);
        EXPECT_EQ(result.first, c.expected);
        EXPECT_EQ(result.second, c.text);
        EXPECT_EQ(gputest::liveAllocations(-1), 0);
        gputest::clearInjections();
    }
}

}  // namespace
