#include "Algorithm.h"

#include "Launch.h"
#include "Map.h"

// One store per thread at the thread's flat index in the (x, y) grid.
template <class Map, class T>
struct CudaMemsetTypeKernel {
    T* p;
    T value;
    unsigned n;

    PLIX_DEVICE void operator()(const cudalib::LaunchIndex& at) const {
        const unsigned i =
            (at.gridDim.x * at.blockDim.x) * (at.blockDim.y * at.blockIdx.y + at.threadIdx.y) +
            at.blockDim.x * at.blockIdx.x + at.threadIdx.x;
        if (i < n) p[i] = value;
    }
};

namespace cudalib {

namespace {

template <class T>
cudaError_t fill(T* p, T value, int n) {
    const Map1D map(n);
    const CudaMemsetTypeKernel<Map1D, T> kernel{p, value, static_cast<unsigned>(n)};
    return launchOver("CudaMemsetTypeKernel", map, n, kernel);
}

}  // namespace

cudaError_t memsetDevice(float* p, float value, int n) { return fill(p, value, n); }
cudaError_t memsetDevice(double* p, double value, int n) { return fill(p, value, n); }
cudaError_t memsetDevice(float2* p, float2 value, int n) { return fill(p, value, n); }
cudaError_t memsetDevice(double2* p, double2 value, int n) { return fill(p, value, n); }
cudaError_t memsetDevice(unsigned* p, unsigned value, int n) { return fill(p, value, n); }
cudaError_t memsetDevice(int* p, int value, int n) { return fill(p, value, n); }
cudaError_t memsetDevice(unsigned char* p, unsigned char value, int n) { return fill(p, value, n); }
cudaError_t memsetDevice(char* p, char value, int n) { return fill(p, value, n); }

}  // namespace cudalib
