#pragma once
// Copies of pitched rows (and slices of rows): one copy where the pitches are
// contiguous, otherwise row by row or through the runtime's 2-D copy.
#include <cuda_runtime_api.h>

#include <cstddef>

namespace cudalib {

// Host memory only: width * rows bytes.
void copyStridedHost(void* destination, std::size_t destinationPitch, const void* source,
                     std::size_t sourcePitch, std::size_t width, std::size_t rows);

// Returns the first failing status, else cudaSuccess; nothing is thrown
// (except by loading the device table for the pitch limit).
cudaError_t copy2D(void* destination, std::size_t destinationPitch, const void* source,
                   std::size_t sourcePitch, std::size_t width, std::size_t rows,
                   cudaMemcpyKind kind, bool asynchronous, cudaStream_t stream);

// Slices of rows, each slice a 2-D copy unless every pitch is contiguous.
void copyStridedHost3D(void* destination, std::size_t destinationPitch,
                       std::size_t destinationSlicePitch, const void* source,
                       std::size_t sourcePitch, std::size_t sourceSlicePitch, std::size_t width,
                       std::size_t rows, std::size_t slices);
cudaError_t copy3D(void* destination, std::size_t destinationPitch,
                   std::size_t destinationSlicePitch, const void* source, std::size_t sourcePitch,
                   std::size_t sourceSlicePitch, std::size_t width, std::size_t rows,
                   std::size_t slices, cudaMemcpyKind kind, bool asynchronous, cudaStream_t stream);

}  // namespace cudalib
