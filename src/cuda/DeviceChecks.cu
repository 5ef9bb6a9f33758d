// Device-side checks of CSR index arrays: one launch finds the first
// position that breaks the rule; the message is built on the host from the
// few entries copied back.
#include "cuda/DeviceChecks.h"

#include <climits>
#include <string>

#include "CudaErrors.h"
#include "DeviceArray.h"
#include "Launch.h"
#include "Map.h"
#include "Runtime.h"
#include "cuda/KernelScalars.h"

namespace Iterative {

namespace {

using cudalib::LaunchIndex;

// Emulated launches run their threads one after another, so a plain minimum
// is exact there.
PLIX_DEVICE inline void keepFirst(unsigned long long* first, unsigned long long position) {
#if defined(__CUDACC__)
    atomicMin(first, position);
#else
    if (position < *first) *first = position;
#endif
}

// Positions 1 .. n: offsets[i] < offsets[i - 1].
struct first_decreasing_offset_k {
    const int* offsets;
    long long n;
    unsigned long long* first;

    PLIX_DEVICE void operator()(const LaunchIndex& at) const {
        for (long long i = cudalib::firstThread(at) + 1; i <= n; i += cudalib::gridStride(at))
            if (offsets[i] < offsets[i - 1]) keepFirst(first, static_cast<unsigned long long>(i));
    }
};

// Positions 0 .. count - 1: indices[i] outside [low, high).
struct first_outside_index_k {
    const int* indices;
    long long count;
    long long low;
    long long high;
    unsigned long long* first;

    PLIX_DEVICE void operator()(const LaunchIndex& at) const {
        for (long long i = cudalib::firstThread(at); i < count; i += cudalib::gridStride(at)) {
            const long long v = indices[i];
            if (v < low || v >= high) keepFirst(first, static_cast<unsigned long long>(i));
        }
    }
};

// Runs body over count positions and returns the first one it reports, or
// none when it reports none.
template <class Body>
long long firstReported(const char* name, int count, long long none, Body body) {
    const unsigned long long noneMark = static_cast<unsigned long long>(none);
    cudalib::DeviceArray<unsigned long long> first(1, &noneMark);
    body.first = first.data();
    cudalib::checkCuda(cudalib::launchOver(name, cudalib::MaxBlocksMap1D(count), count, body));
    unsigned long long position = noneMark;
    cudalib::copyDeviceToHost(&position, first.data(), 1);
    return static_cast<long long>(position);
}

int entryAt(const int* array, long long i) {
    int v = 0;
    cudalib::copyDeviceToHost(&v, array + i, 1);
    return v;
}

std::string entry(const char* name, long long i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

}  // namespace

std::string checkDeviceOffsets(const char* name, int n, const int* offsets, int base, int nnz) {
    const int head = entryAt(offsets, 0);
    if (head != base)
        return entry(name, 0) + " = " + std::to_string(head) + " is not the index base " +
               std::to_string(base);
    if (n > 0) {
        const long long i =
            firstReported("first_decreasing_offset_k", n, static_cast<long long>(n) + 1,
                          first_decreasing_offset_k{offsets, static_cast<long long>(n), nullptr});
        if (i <= n) {
            int pair[2] = {0, 0};
            cudalib::copyDeviceToHost(pair, offsets + (i - 1), 2);
            return entry(name, i) + " = " + std::to_string(pair[1]) + " is less than " +
                   entry(name, i - 1) + " = " + std::to_string(pair[0]);
        }
    }
    const int last = n > 0 ? entryAt(offsets, n) : head;
    const long long expected = static_cast<long long>(base) + nnz;
    if (static_cast<long long>(last) != expected)
        return entry(name, n) + " = " + std::to_string(last) +
               " is not the index base plus nnz = " + std::to_string(expected);
    return std::string();
}

std::string checkDeviceIndices(const char* name, int n, int count, const int* indices, int base) {
    if (count <= 0) return std::string();
    const long long low = base;
    const long long high = static_cast<long long>(base) + n;  // exclusive
    const long long i = firstReported("first_outside_index_k", count, count,
                                      first_outside_index_k{indices, count, low, high, nullptr});
    if (i < count)
        return entry(name, i) + " = " + std::to_string(entryAt(indices, i)) + " is outside [" +
               std::to_string(low) + ", " + std::to_string(high) + ")";
    return std::string();
}

}  // namespace Iterative
