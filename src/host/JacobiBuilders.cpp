// Jacobi and block Jacobi operators as explicit CSR matrices.
#include <climits>
#include <new>
#include <vector>

#include "core/Exceptions.h"
#include "host/Builders.h"

namespace Iterative {

namespace {

template <class T>
bool isExactlyZero(const T& z) {
    return z == T(0);
}
template <class R>
bool isExactlyZero(const plix::Complex<R>& z) {
    return z.real() == R(0) && z.imag() == R(0);
}

template <class T>
void jacobiCsr(int rows, int base, const T* values, const int* rowPtr, const int* colInd,
               T* outValues, int* outRowPtr, int* outColInd) {
    const int n = rows > 0 ? rows : 0;
    for (int i = 0; i < n; ++i) {
        outRowPtr[i] = base + i;
        outColInd[i] = base + i;
        T d = T(1);
        // The last stored non-zero diagonal entry counts.
        for (int j = rowPtr[i] - base; j < rowPtr[i + 1] - base; ++j)
            if (colInd[j] - base == i && !isExactlyZero(values[j])) d = reciprocal(values[j]);
        outValues[i] = d;
    }
    outRowPtr[n] = base + n;
}

// LU without row interchanges, then the unblocked inversion of U and the
// multiplication by L^-1 from the right; A(r, g) = block[r * ld + g].
template <class T>
void invertBlock(int w, T* block, int ld, T* work) {
    auto A = [block, ld](int r, int g) -> T& { return block[static_cast<long long>(r) * ld + g]; };
    for (int k = 0; k < w; ++k) {
        if (isExactlyZero(A(k, k))) {
            for (int r = 0; r < w; ++r)
                for (int g = 0; g < w; ++g) A(r, g) = r == g ? T(1) : T(0);
            return;
        }
        const T p = reciprocal(A(k, k));
        for (int r = k + 1; r < w; ++r) A(r, k) *= p;
        for (int r = k + 1; r < w; ++r) {
            const T l = A(r, k);
            for (int g = k + 1; g < w; ++g) A(r, g) -= l * A(k, g);
        }
    }
    // U^-1 column by column: x = A(0..j-1, j) := -U^-1(j, j) * Tinv * x
    for (int j = 0; j < w; ++j) {
        A(j, j) = reciprocal(A(j, j));
        const T ajj = -A(j, j);
        for (int k = 0; k < j; ++k) {
            const T t = A(k, j);
            for (int r = 0; r < k; ++r) A(r, j) += t * A(r, k);
            A(k, j) = t * A(k, k);
        }
        for (int r = 0; r < j; ++r) A(r, j) *= ajj;
    }
    // A := U^-1 L^-1, the columns from the right
    for (int j = w - 2; j >= 0; --j) {
        for (int r = j + 1; r < w; ++r) {
            work[r] = A(r, j);
            A(r, j) = T(0);
        }
        for (int r = j + 1; r < w; ++r)
            for (int t = 0; t < w; ++t) A(t, j) -= work[r] * A(t, r);
    }
}

template <class T>
void blockJacobiCsr(int blockSize, int rows, int base, const T* values, const int* rowPtr,
                    const int* colInd, T* outValues, int* outRowPtr, int* outColInd) {
    const int n = rows > 0 ? rows : 0;
    const int total = blockJacobiEntryCount(n, blockSize);
    const long long c = blockSize;
    for (int i = 0; i < n; ++i) {
        const int s = (i / blockSize) * blockSize;
        const int w = n - s < blockSize ? n - s : blockSize;
        const long long o = s * c + static_cast<long long>(i - s) * w;
        for (int g = 0; g < w; ++g) {
            outColInd[o + g] = base + s + g;
            outValues[o + g] = g == i - s ? T(1) : T(0);
        }
        outRowPtr[i] = base + static_cast<int>(o);
        // Later entries overwrite earlier ones, zeros included.
        for (int j = rowPtr[i] - base; j < rowPtr[i + 1] - base; ++j) {
            const int u = colInd[j] - base;
            if (u >= s && u < s + w) outValues[o + (u - s)] = values[j];
        }
    }
    outRowPtr[n] = base + total;
    std::vector<T> work(blockSize < n ? blockSize : n);
    for (int s = 0; s < n; s += blockSize) {
        const int w = n - s < blockSize ? n - s : blockSize;
        invertBlock(w, outValues + s * c, w, work.data());
    }
}

}  // namespace

int blockJacobiEntryCount(int rows, int blockSize) {
    if (blockSize < 1) throwArgumentError("precondOpts.blockSize > 0");
    if (rows <= 0) return 0;
    const long long r = rows % blockSize;
    const long long count = static_cast<long long>(blockSize) * (rows - r) + r * r;
    if (count > INT_MAX) throw std::bad_alloc();
    return static_cast<int>(count);
}

#define PLIX_DEFINE_JACOBI_BUILDERS(T)                                                        \
    void generateJacobiCsr(int rows, int, int, int base, const T* values, const int* rowPtr,  \
                           const int* colInd, T* outValues, int* outRowPtr, int* outColInd) { \
        jacobiCsr(rows, base, values, rowPtr, colInd, outValues, outRowPtr, outColInd);       \
    }                                                                                         \
    void generateBlockJacobiCsr(int blockSize, int rows, int, int, int base, const T* values, \
                                const int* rowPtr, const int* colInd, T* outValues,           \
                                int* outRowPtr, int* outColInd) {                             \
        blockJacobiCsr(blockSize, rows, base, values, rowPtr, colInd, outValues, outRowPtr,   \
                       outColInd);                                                            \
    }                                                                                         \
    void invertDenseBlock(int m, T* block, int ld) {                                          \
        if (m <= 0) return;                                                                   \
        std::vector<T> work(m);                                                               \
        invertBlock(m, block, ld, work.data());                                               \
    }
PLIX_FOR_EACH_VALUE_TYPE(PLIX_DEFINE_JACOBI_BUILDERS)
#undef PLIX_DEFINE_JACOBI_BUILDERS

}  // namespace Iterative
