#include "Stream.h"

#include <utility>

#include "CudaErrors.h"
#include "DeviceTable.h"
#include "Runtime.h"

namespace cudalib {

namespace {

bool notReady(cudaError_t status) {
    if (status == cudaSuccess) return false;
    if (status == cudaErrorNotReady) return true;
    checkCuda(status);
    return false;
}

}  // namespace

Stream::Stream() {
    const int device = getDevice();
    int overlap = 0;
    checkCuda(cudaDeviceGetAttribute(&overlap, cudaDevAttrGpuOverlap, device));
    if (!overlap) return;
    checkCudaLastError();
    device_ = device;
    checkCuda(cudaStreamCreate(&handle_));
}

Stream::~Stream() {
    if (!handle_) return;
    cudaStream_t handle = handle_;
    onOwnDevice(device_, [handle] { succeeded(cudaStreamDestroy(handle)); });
}

void Stream::synchronize() {
    if (!handle_) return;
    checkCudaLastError();
    checkCuda(cudaStreamSynchronize(handle_));
}

bool Stream::query() {
    if (!handle_) return true;
    return !notReady(cudaStreamQuery(handle_));
}

Event::Event() {
    device_ = currentDevice();
    checkCuda(cudaEventCreate(&handle_));
}

Event::~Event() {
    cudaEvent_t handle = handle_;
    onOwnDevice(device_, [handle] { succeeded(cudaEventDestroy(handle)); });
}

void Event::record() { checkCuda(cudaEventRecord(handle_, nullptr)); }

void Event::record(const Stream& stream) { checkCuda(cudaEventRecord(handle_, stream.handle())); }

void Event::synchronize() { checkCuda(cudaEventSynchronize(handle_)); }

bool Event::query() { return !notReady(cudaEventQuery(handle_)); }

GpuTimer::GpuTimer(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}

void GpuTimer::start() {
    if (stream_) start_.record(*stream_);
    else start_.record();
}

void GpuTimer::stop() {
    if (stream_) stop_.record(*stream_);
    else stop_.record();
    synchronized_ = false;
}

void GpuTimer::synchronize() {
    stop_.synchronize();
    synchronized_ = true;
}

float GpuTimer::elapsedMilliseconds() {
    if (!synchronized_) synchronize();
    float ms = 0.0f;
    checkCuda(cudaEventElapsedTime(&ms, start_.handle(), stop_.handle()));
    return ms;
}

}  // namespace cudalib
