#include "Copy.h"

#include <cstring>

#include "Devices.h"

namespace cudalib {

namespace {

char* bytes(void* p) { return static_cast<char*>(p); }
const char* bytes(const void* p) { return static_cast<const char*>(p); }

cudaError_t copyOnce(void* destination, const void* source, std::size_t size, cudaMemcpyKind kind,
                     bool asynchronous, cudaStream_t stream) {
    return asynchronous ? cudaMemcpyAsync(destination, source, size, kind, stream)
                        : cudaMemcpy(destination, source, size, kind);
}

bool contiguous3D(std::size_t destinationPitch, std::size_t destinationSlicePitch,
                  std::size_t sourcePitch, std::size_t sourceSlicePitch, std::size_t width,
                  std::size_t rows) {
    return destinationPitch == width && sourcePitch == width &&
           destinationSlicePitch == width * rows && sourceSlicePitch == width * rows;
}

}  // namespace

void copyStridedHost(void* destination, std::size_t destinationPitch, const void* source,
                     std::size_t sourcePitch, std::size_t width, std::size_t rows) {
    if (destinationPitch == width && sourcePitch == width) {
        if (width != 0 && rows != 0) std::memcpy(destination, source, width * rows);
        return;
    }
    for (std::size_t r = 0; r < rows; ++r)
        std::memcpy(bytes(destination) + r * destinationPitch, bytes(source) + r * sourcePitch,
                    width);
}

cudaError_t copy2D(void* destination, std::size_t destinationPitch, const void* source,
                   std::size_t sourcePitch, std::size_t width, std::size_t rows,
                   cudaMemcpyKind kind, bool asynchronous, cudaStream_t stream) {
    if (destinationPitch == width && sourcePitch == width)
        return copyOnce(destination, source, width * rows, kind, asynchronous, stream);
    const std::size_t limit = maxCopyPitch();
    if (destinationPitch < limit && sourcePitch < limit) {
        return asynchronous ? cudaMemcpy2DAsync(destination, destinationPitch, source, sourcePitch,
                                                width, rows, kind, stream)
                            : cudaMemcpy2D(destination, destinationPitch, source, sourcePitch,
                                           width, rows, kind);
    }
    for (std::size_t r = 0; r < rows; ++r) {
        const cudaError_t status =
            copyOnce(bytes(destination) + r * destinationPitch, bytes(source) + r * sourcePitch,
                     width, kind, asynchronous, stream);
        if (status != cudaSuccess) return status;
    }
    return cudaSuccess;
}

void copyStridedHost3D(void* destination, std::size_t destinationPitch,
                       std::size_t destinationSlicePitch, const void* source,
                       std::size_t sourcePitch, std::size_t sourceSlicePitch, std::size_t width,
                       std::size_t rows, std::size_t slices) {
    if (contiguous3D(destinationPitch, destinationSlicePitch, sourcePitch, sourceSlicePitch, width,
                     rows)) {
        if (width != 0 && rows != 0 && slices != 0)
            std::memcpy(destination, source, width * rows * slices);
        return;
    }
    for (std::size_t s = 0; s < slices; ++s)
        copyStridedHost(bytes(destination) + s * destinationSlicePitch, destinationPitch,
                        bytes(source) + s * sourceSlicePitch, sourcePitch, width, rows);
}

cudaError_t copy3D(void* destination, std::size_t destinationPitch,
                   std::size_t destinationSlicePitch, const void* source, std::size_t sourcePitch,
                   std::size_t sourceSlicePitch, std::size_t width, std::size_t rows,
                   std::size_t slices, cudaMemcpyKind kind, bool asynchronous,
                   cudaStream_t stream) {
    if (contiguous3D(destinationPitch, destinationSlicePitch, sourcePitch, sourceSlicePitch, width,
                     rows))
        return copyOnce(destination, source, width * rows * slices, kind, asynchronous, stream);
    for (std::size_t s = 0; s < slices; ++s) {
        const cudaError_t status = copy2D(bytes(destination) + s * destinationSlicePitch,
                                          destinationPitch, bytes(source) + s * sourceSlicePitch,
                                          sourcePitch, width, rows, kind, asynchronous, stream);
        if (status != cudaSuccess) return status;
    }
    return cudaSuccess;
}

}  // namespace cudalib
