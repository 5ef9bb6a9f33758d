#pragma once
// Our own sparse and vector kernels, following the math kit's calling
// conventions (matdescra descriptors, job arrays, row begin/end arrays).
// Templates over float, double, plix::Complex<float>, plix::Complex<double>,
// instantiated in the Kit*.cpp files.
//
// Parallel kernels split fixed partitions that depend only on the sizes over
// the thread team, so results are identical for every thread count.
#include <atomic>
#include <vector>

#include "core/Complex.h"
#include "core/FasterWay.h"
#include "core/LargeArrays.h"
#include "host/BlockReach.h"
#include "host/KitIsa.h"

namespace SparseKit {

// Rows of one triangle of a square CSR pattern grouped into levels: a row
// depends only on rows of earlier levels, so the rows of a level can be solved
// at the same time. Depends on the pattern only and is read-only once built.
struct TriangularSchedule {
    bool lower = true;
    int base = 0;
    int rows = 0;
    // Every row's columns are non-decreasing.
    bool sorted = false;
    std::vector<int> levelBegin;  // levels + 1 offsets into order
    plix::LargeArray<int> order;  // the rows level by level, ascending within a level
    int levels() const { return static_cast<int>(levelBegin.size()) - 1; }

    // A threaded solve on the team of `team` threads the schedule was built
    // for runs as a pipeline. Thread t solves the rows at substitution
    // positions n t / team .. n (t + 1) / team - 1 (the rows from the first
    // for the lower triangle, from the last for the upper), in blocks of
    // consecutive positions that take steps: a block's step is at least that
    // of the blocks of its own thread it reads and above that of the blocks of
    // other threads it reads. Thread t's share of step s is positions
    // shareStart[s * (team + 1) + t] .. shareStart[s * (team + 1) + t + 1] - 1
    // of stepOrder, in substitution order (its rows may read one another);
    // it reads rows of earlier steps that threads waitFirst[s * team + t] to
    // waitLast[s * team + t] solved (an empty range: only its own), none
    // later than step waitStep[s * team + t], and waits for those alone. Each
    // thread thus runs ahead of the threads it does not read, and solves
    // mostly consecutive rows. A solve on another team runs on one thread.
    int team = 0;
    plix::LargeArray<int> stepOrder;
    std::vector<int> shareStart;
    std::vector<int> waitFirst, waitLast, waitStep;
    int steps() const {
        return team > 0 ? static_cast<int>(shareStart.size() / (static_cast<size_t>(team) + 1)) : 0;
    }
    // The steps each thread of the running solve has finished, one per line.
    struct alignas(64) Progress {
        std::atomic<long long> done{0};
    };
    mutable std::vector<Progress> progress;

    // Whether the threaded or the in-order solve is faster: on a busy machine
    // the threads' waits can cost more than they save, and the solve then
    // runs in order (the same result). Updated by the solves, which must not
    // run concurrently on one schedule; solves counts them all.
    mutable plix::FasterWay timing;
    mutable long long solves = 0;
};

// The entries a threaded solve of one triangle reads, copied so that each
// thread of the schedule's team reads its shares of the steps one after the
// other: thread t holds positions threadBegin[t] .. threadBegin[t + 1] - 1, its
// share of every step in step order, each share in the schedule's order. Each
// share starts with its ownRows[s * team + t] rows that read only rows of the
// same thread, which need no waiting; the others follow. A team of one has no
// shares (its ownRows is empty): it holds the rows in chunks of consecutive
// rows, each chunk by the levels its rows have among themselves, so that one
// thread's solve keeps to the cache. Position k (row rowOf[k]) holds that
// row's entries of the strict triangle (zero-based columns) in storage order,
// reversed for an upper triangle, and, unless the diagonal is unit, the
// reciprocal of the sum of its diagonal entries in storage order. A copy:
// later changes to the matrix are not seen.
template <class T>
struct LevelOrderedTriangle {
    int rows = 0;
    bool lower = true;
    bool unit = false;
    int team = 1;
    std::vector<int> threadBegin;  // team + 1
    std::vector<int> ownRows;  // per share (step, thread): leading rows that read only the thread's
    plix::LargeArray<int> rowOf;
    plix::LargeArray<int> begin;  // rows + 1 offsets into columns and values
    plix::LargeArray<int> columns;
    plix::LargeArray<T> values;
    plix::LargeArray<T> inverseDiagonal;  // per position; empty when unit
};

// The schedule of the triangle matdescra[1] names ('L' or 'U') for the m x m
// CSR pattern (indx, pntrb, pntre) in the base of matdescra[3]. May throw
// std::bad_alloc.
TriangularSchedule scheduleTriangle(int m, const char* matdescra, const int* indx, const int* pntrb,
                                    const int* pntre);

// The entries of the triangle and diagonal kind matdescra names (matdescra[1],
// matdescra[2]) of the CSR pattern schedule was built for, in its order.
// May throw std::bad_alloc.
template <class T>
LevelOrderedTriangle<T> orderTriangle(const TriangularSchedule& schedule, const char* matdescra,
                                      const T* val, const int* indx, const int* pntrb,
                                      const int* pntre);
// Whether the levels of the schedule let a few rows at a time go side by side.
bool levelsWorthOrder(const TriangularSchedule& schedule);

// Runs task(context, i) for every row i of the schedule, each after the rows
// it depends on: on the pipeline of the schedule's team, or all rows in
// substitution order on the calling thread. A thread calls ahead(context, j) for the row j it takes a few rows
// later (to prefetch what that row reads). Neither may throw.
void runByLevels(const TriangularSchedule& schedule, void (*task)(void* context, int row),
                 void (*ahead)(void* context, int row), void* context);
// The same with a row object: row(i) runs row i, row.ahead(j) prefetches for row j.
template <class Row>
void forEachRowByLevels(const TriangularSchedule& schedule, Row& row) {
    runByLevels(
        schedule, [](void* context, int i) { (*static_cast<Row*>(context))(i); },
        [](void* context, int i) { static_cast<Row*>(context)->ahead(i); }, &row);
}

// y := alpha op(T)^-1 x for the triangle named by matdescra[1] ('L' or 'U')
// with the diagonal kind of matdescra[2] ('U' unit: the stored diagonal is
// never read; 'N': duplicates on the diagonal add up, and a row's value is
// its sum times the sum's reciprocal, which keeps the division off the
// chain from one row to the next). Entries outside the named triangle are
// never read, so one array holding strict L, U and a diagonal serves both
// views. x and y may be the same array.
template <class T>
void csrsv(char trans, int m, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const T* x, T* y);
// The same with the schedule of this pattern and triangle, which alone does not
// change how the solve runs.
template <class T>
void csrsv(char trans, int m, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const TriangularSchedule* schedule, const T* x,
           T* y);
// The same reading the ordered copy of the triangle's entries where it was
// made from this schedule, triangle and diagonal kind: trans 'N' on the
// schedule's pipeline where the team has its size, else on the calling thread.
// The result is the same as without them, for every thread count. A schedule
// of another triangle, base or size is not used.
template <class T>
void csrsv(char trans, int m, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const TriangularSchedule* schedule,
           const LevelOrderedTriangle<T>* ordered, const T* x, T* y);

// CSR <-> CSC of an n x n matrix. job[0]: 0 CSR to CSC, 1 CSC to CSR;
// job[1]: base of the CSR arrays; job[2]: base of the CSC arrays;
// job[5]: 0 converts the pattern only, otherwise the values too.
// The CSR arrays are (acsr, ja, ia), the CSC arrays (acsc, ja1 row indices,
// ia1 column offsets); the side being read is only read.
// Output entries of each row (column) are in ascending column (row) order,
// entries with the same position in input order. Malformed input (offsets not
// starting at the base or decreasing, an index outside the matrix, n < 0, an
// unknown job) sets info to 1 and writes nothing; otherwise info is 0.
template <class T>
void csrcsc(const int* job, int n, T* acsr, int* ja, int* ia, T* acsc, int* ja1, int* ia1,
            int* info);

// COO -> CSR of an n x n matrix with *nnz entries. job[0]: 1 groups the entries
// by row keeping their input order, 2 also sorts each row by column (stable:
// equal positions keep their input order); job[1]: base of the CSR arrays;
// job[2]: base of the COO arrays. Nothing is summed or dropped. Malformed input
// (n < 0, *nnz < 0, an index outside the matrix, another job) sets info to 1
// and writes nothing; otherwise info is 0. job 2 needs nnz ints of work
// memory and may throw std::bad_alloc.
template <class T>
void csrcoo(const int* job, int n, T* acsr, int* ja, int* ia, const int* nnz, T* acoo, int* rowind,
            int* colind, int* info);

// Which blocks of the reductions' fixed partition each block's rows read.
void findBlockReach(int m, const char* matdescra, const int* indx, const int* pntrb,
                    const int* pntre, BlockReach& reach);

// Basis vector i of a Gram-Schmidt sweep, n contiguous elements.
template <class T>
using BasisAt = const T* (*)(const void* basis, int i);

// The level-1 and product kernels, and their wide twins (host/KitIsa.h).
#include "host/KitEntries.h"

}  // namespace SparseKit

#if defined(PLIX_KIT_HAS_WIDE) || defined(PLIX_KIT_WIDE)
namespace SparseKit {
namespace wide {
#include "host/KitEntries.h"
}  // namespace wide
}  // namespace SparseKit
#endif
