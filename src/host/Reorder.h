#pragma once
// Fill-reducing symmetric reordering of host CSR matrices.
//
// A permutation p of n entries lists the old index placed at each new
// position: new row and column k are old row and column p[k]. The reordered
// matrix is B = P A P^T with B(u, v) = A(p[u], p[v]); B y = c solves A x = b
// for c[k] = b[p[k]] and x[p[k]] = y[k].
#include <memory>
#include <vector>

#include "host/HostCsrMatrix.h"

namespace Iterative {

// kind 1: COLAMD ordering, kind 2: SYMAMD ordering, each followed by the
// symmetric permutation into a new zero-based matrix; any other kind gives a
// plain copy in the source's index base and entry order. When permutation is
// not null it receives the ordering used (left empty for a plain copy).
template <class T>
std::shared_ptr<HostCsrMatrix<T>> reorder(int kind, const HostCsrMatrix<T>& source,
                                          std::vector<int>* permutation = nullptr);

// Orderings of a zero-based square matrix; one-based sources throw
// "feature not implemented".
template <class T>
std::vector<int> colamdOrdering(const CsrMatrix<T>& source);
template <class T>
std::vector<int> symamdOrdering(const CsrMatrix<T>& source);

// inverse[permutation[k]] = k
std::vector<int> inversePermutation(std::vector<int> permutation);

// Fills the zero-based target (same sizes as the zero-based source) with
// B(u, v) = A(permutation[u], permutation[v]), every row in ascending column
// order; entries with the same row and column keep their source order.
template <class T>
void permuteSymmetric(const CsrMatrix<T>& source, CsrMatrix<T>& target,
                      const std::vector<int>& permutation, const std::vector<int>& inverse);

}  // namespace Iterative
