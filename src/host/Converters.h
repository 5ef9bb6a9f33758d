#pragma once
// Checks of caller index arrays and the COO/CSC to CSR conversions behind the
// exported host converters.
#include <string>

namespace Iterative {

// Each check reads every index once and writes nothing. It returns an empty
// string for well-formed arrays, otherwise a message naming the array and
// its first defect.

// n + 1 offsets that start at base, never decrease and, unless nnz is
// negative, end at base + nnz.
std::string checkOffsets(const char* name, int n, const int* offsets, int base, int nnz);
// count indices inside [base, base + n).
std::string checkIndices(const char* name, int n, int count, const int* indices, int base);

// Both conversions expect checked input and non-overlapping arrays. Output
// rows list their entries by ascending column; entries with the same row and
// column stay separate, in input order. Values are copied unchanged.

// Throws std::bad_alloc before writing anything when its work arrays
// (nnz + n + 1 ints) cannot be allocated.
template <class V>
void cooToCsr(int n, int nnz, const int* colInd, const int* rowInd, const V* values, int* csrColInd,
              int* csrRowPtr, V* csrValues, int inputBase, int outputBase);
// Allocates nothing.
template <class V>
void cscToCsr(int n, const int* colPtr, const int* rowInd, const V* values, int* csrColInd,
              int* csrRowPtr, V* csrValues, int inputBase, int outputBase);

}  // namespace Iterative
