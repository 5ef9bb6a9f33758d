#include "Map.h"

#include "DeviceTable.h"

namespace cudalib {

namespace {

// Quotient rounded up in 64 bits: x * blockSize can exceed int for the
// largest counts on devices with a wide first grid dimension.
unsigned long long divideUp(long long numerator, long long denominator) {
    const long long q = numerator / denominator;
    return static_cast<unsigned long long>(numerator % denominator > 0 ? q + 1 : q);
}

}  // namespace

int divideRoundUp(int numerator, int denominator) {
    const int q = numerator / denominator;
    return numerator % denominator > 0 ? q + 1 : q;
}

dim3 Map1D::blockDim() const {
    if (blockSize_ != 0) return dim3(static_cast<unsigned>(blockSize_), 1, 1);
    switch (kind()) {
        case 2: return dim3(64, 1, 1);
        case 3: return dim3(32, 1, 1);
        default: return dim3(256, 1, 1);
    }
}

dim3 Map1D::gridDim() const {
    const long long t = blockDim().x;
    const GridSize g = maxGridSize();
    unsigned long long x = divideUp(count_, t);
    while (x > static_cast<unsigned>(g.x)) x /= 2;
    unsigned long long y = divideUp(count_, static_cast<long long>(x) * t);
    while (y > static_cast<unsigned>(g.y)) y /= 2;
    const unsigned long long z = divideUp(count_, static_cast<long long>(x * y) * t);
    return dim3(static_cast<unsigned>(x), static_cast<unsigned>(y), static_cast<unsigned>(z));
}

dim3 MaxBlocksMap1D::gridDim() const {
    const int blocks = divideRoundUp(count(), static_cast<int>(blockDim().x));
    return dim3(static_cast<unsigned>(blocks < maxBlocks_ ? blocks : maxBlocks_), 1, 1);
}

}  // namespace cudalib
