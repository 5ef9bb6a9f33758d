// CSR to CSC (Csr2cscEx2) by a stable counting sort on the column index.
#include "CusparseCommon.h"

#include <vector>

using namespace standin;
using namespace standin::sparse;

namespace {

cusparseStatus_t conversionArguments(int m, int n, int nnz, cudaDataType valType,
                                     cusparseAction_t copyValues, cusparseIndexBase_t idxBase,
                                     cusparseCsr2CscAlg_t alg) {
    if (m < 0 || n < 0 || nnz < 0) return CUSPARSE_STATUS_INVALID_VALUE;
    if (copyValues != CUSPARSE_ACTION_SYMBOLIC && copyValues != CUSPARSE_ACTION_NUMERIC)
        return CUSPARSE_STATUS_INVALID_VALUE;
    if (idxBase != CUSPARSE_INDEX_BASE_ZERO && idxBase != CUSPARSE_INDEX_BASE_ONE)
        return CUSPARSE_STATUS_INVALID_VALUE;
    if (alg != CUSPARSE_CSR2CSC_ALG1) return CUSPARSE_STATUS_INVALID_VALUE;
    if (copyValues == CUSPARSE_ACTION_NUMERIC && elementBytes(valType) == 0)
        return CUSPARSE_STATUS_NOT_SUPPORTED;
    return CUSPARSE_STATUS_SUCCESS;
}

// Contract (cusparseCsr2cscEx2_bufferSize): the workspace size is the
// library's to choose, 0 included; small conversions here need none, so that
// a caller's zero-size path runs, larger ones need a device buffer.
std::size_t conversionBufferBytes(int m, int n, int nnz) {
    return nnz <= 64 ? 0 : csr2cscBufferBytes(m, n);
}

// Contract (cusparseCsr2cscEx2): the order of entries with equal row and
// column is not documented; strictest reading: not their storage order, so
// runs of equal keys come out reversed.
void reverseEqualKeys(int n, int base, std::size_t valueBytes, char* cscVal, const int* cscColPtr,
                      int* cscRowInd) {
    std::vector<char> swap(valueBytes);
    for (int j = 0; j < n; ++j) {
        int p = cscColPtr[j] - base;
        const int end = cscColPtr[j + 1] - base;
        while (p < end) {
            int q = p + 1;
            while (q < end && cscRowInd[q] == cscRowInd[p]) ++q;
            for (int a = p, b = q - 1; a < b; ++a, --b) {
                if (!cscVal) continue;
                std::memcpy(swap.data(), cscVal + a * valueBytes, valueBytes);
                std::memcpy(cscVal + a * valueBytes, cscVal + b * valueBytes, valueBytes);
                std::memcpy(cscVal + b * valueBytes, swap.data(), valueBytes);
            }
            p = q;
        }
    }
}

// Entries of a column in row order.
void convert(int m, int n, int base, std::size_t valueBytes, const char* csrVal,
             const int* csrRowPtr, const int* csrColInd, char* cscVal, int* cscColPtr,
             int* cscRowInd) {
    std::vector<int> next(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 0; i < m; ++i)
        for (int p = csrRowPtr[i] - base; p < csrRowPtr[i + 1] - base; ++p)
            ++next[csrColInd[p] - base + 1];
    for (int j = 0; j < n; ++j) next[j + 1] += next[j];
    for (int j = 0; j <= n; ++j) cscColPtr[j] = next[j] + base;
    for (int i = 0; i < m; ++i)
        for (int p = csrRowPtr[i] - base; p < csrRowPtr[i + 1] - base; ++p) {
            const int q = next[csrColInd[p] - base]++;
            cscRowInd[q] = i + base;
            if (cscVal) std::memcpy(cscVal + q * valueBytes, csrVal + p * valueBytes, valueBytes);
        }
    reverseEqualKeys(n, base, valueBytes, cscVal, cscColPtr, cscRowInd);
}

}  // namespace

extern "C" {

cusparseStatus_t cusparseCsr2cscEx2_bufferSize(cusparseHandle_t handle, int m, int n, int nnz,
                                               const void* csrVal, const int* csrRowPtr,
                                               const int* csrColInd, void* cscVal, int* cscColPtr,
                                               int* cscRowInd, cudaDataType valType,
                                               cusparseAction_t copyValues,
                                               cusparseIndexBase_t idxBase,
                                               cusparseCsr2CscAlg_t alg, size_t* bufferSize) {
    static const char* call = "cusparseCsr2cscEx2_bufferSize";
    CallScope scope(call);
    if (cusparseStatus_t s = checkHandle(handle, call)) return s;
    if (scope.injected()) return injectedStatus(scope.injected());
    if (cusparseStatus_t s = conversionArguments(m, n, nnz, valType, copyValues, idxBase, alg))
        return s;
    (void)csrVal;
    (void)csrRowPtr;
    (void)csrColInd;
    (void)cscVal;
    (void)cscColPtr;
    (void)cscRowInd;
    requireHost(bufferSize, sizeof *bufferSize, call, "bufferSize");
    *bufferSize = conversionBufferBytes(m, n, nnz);
    return CUSPARSE_STATUS_SUCCESS;
}

cusparseStatus_t cusparseCsr2cscEx2(cusparseHandle_t handle, int m, int n, int nnz,
                                    const void* csrVal, const int* csrRowPtr, const int* csrColInd,
                                    void* cscVal, int* cscColPtr, int* cscRowInd,
                                    cudaDataType valType, cusparseAction_t copyValues,
                                    cusparseIndexBase_t idxBase, cusparseCsr2CscAlg_t alg,
                                    void* buffer) {
    static const char* call = "cusparseCsr2cscEx2";
    CallScope scope(call);
    if (cusparseStatus_t s = checkHandle(handle, call)) return s;
    if (scope.injected()) return injectedStatus(scope.injected());
    if (cusparseStatus_t s = conversionArguments(m, n, nnz, valType, copyValues, idxBase, alg))
        return s;
    const bool numeric = copyValues == CUSPARSE_ACTION_NUMERIC;
    const std::size_t valueBytes = numeric ? elementBytes(valType) : 0;
    const std::size_t entries = static_cast<std::size_t>(nnz);
    requireArray(csrRowPtr, sizeof(int) * (static_cast<std::size_t>(m) + 1), call, "csrRowPtr");
    requireArray(csrColInd, sizeof(int) * entries, call, "csrColInd");
    requireArray(cscColPtr, sizeof(int) * (static_cast<std::size_t>(n) + 1), call, "cscColPtr");
    requireArray(cscRowInd, sizeof(int) * entries, call, "cscRowInd");
    if (numeric) {
        requireArray(csrVal, valueBytes * entries, call, "csrVal");
        requireArray(cscVal, valueBytes * entries, call, "cscVal");
    }
    // A zero-size workspace is not read: any pointer, null included, serves.
    const std::size_t bufferBytes = conversionBufferBytes(m, n, nnz);
    if (bufferBytes > 0) requireDevice(buffer, bufferBytes, call, "buffer");
    requireCsr(csrRowPtr, csrColInd, m, n, nnz, idxBase, call);
    convert(m, n, idxBase, valueBytes, static_cast<const char*>(csrVal), csrRowPtr, csrColInd,
            numeric ? static_cast<char*>(cscVal) : nullptr, cscColPtr, cscRowInd);
    return CUSPARSE_STATUS_SUCCESS;
}

}  // extern "C"
