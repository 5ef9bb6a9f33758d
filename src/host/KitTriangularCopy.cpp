// The ordered copy of a triangle: its entries in the order the threads of the
// schedule's team (or one thread, chunk by chunk) read them.
#include <algorithm>
#include <vector>

#include "host/KitTriangular.h"

namespace SparseKit {
namespace {

using namespace triangular;

// Writes to rowOf the order in which one thread solves the rows: chunks of
// kChunkRows consecutive positions of the substitution order, the rows of a
// chunk by the levels they have among themselves (rows of earlier chunks are
// solved by then), in substitution order within a level. The rows of a level
// of a chunk do not wait for one another, and a chunk's rows stay in cache
// while it is solved.
void chunkedLevelOrder(const TriangularSchedule& schedule, const int* indx, const int* pntrb,
                       const int* pntre, int* rowOf) {
    const int n = schedule.rows, base = schedule.base;
    const bool lower = schedule.lower;
    auto rowAt = [&](int position) { return lower ? position : n - 1 - position; };
    plix::LargeArray<int> level(n);
    std::vector<int> next;
    for (int first = 0; first < n; first += kChunkRows) {
        const int last = std::min(n, first + kChunkRows);
        int levels = 0;
        for (int position = first; position < last; ++position) {
            const int i = rowAt(position);
            int l = 0;
            for (int p = pntrb[i] - base; p < pntre[i] - base; ++p) {
                const int col = indx[p] - base;
                if (col < 0 || col >= n || !(lower ? col < i : col > i)) continue;
                if ((lower ? col : n - 1 - col) >= first) l = std::max(l, level[col] + 1);
            }
            level[i] = l;
            levels = std::max(levels, l + 1);
        }
        next.assign(static_cast<size_t>(levels) + 1, 0);
        for (int position = first; position < last; ++position) ++next[level[rowAt(position)] + 1];
        next[0] = first;
        for (int l = 0; l < levels; ++l) next[l + 1] += next[l];
        for (int position = first; position < last; ++position) {
            const int i = rowAt(position);
            rowOf[next[level[i]]++] = i;
        }
    }
}

}  // namespace

template <class T>
LevelOrderedTriangle<T> orderTriangle(const TriangularSchedule& schedule, const char* matdescra,
                                      const T* val, const int* indx, const int* pntrb,
                                      const int* pntre) {
    LevelOrderedTriangle<T> t;
    const int n = schedule.rows;
    const int base = schedule.base;
    const int team = std::max(schedule.team, 1);
    t.rows = n;
    t.lower = schedule.lower;
    t.unit = upper(matdescra[2]) == 'U';
    t.team = team;
    // The entries the solve reads; like the schedule, an index outside the
    // matrix is not one of them.
    auto inTriangle = [&](int i, int col) {
        return col >= 0 && col < n && (t.lower ? col < i : col > i);
    };
    t.rowOf.resize(n);
    t.threadBegin.assign(static_cast<size_t>(team) + 1, 0);
    if (team == 1) {
        // Read from the first position to the last; no shares.
        t.threadBegin[1] = n;
        chunkedLevelOrder(schedule, indx, pntrb, pntre, t.rowOf.data());
    } else {
        // The thread that solves each row.
        const int* order = schedule.stepOrder.data();
        plix::LargeArray<int> owner(n);
        ownersOfRows(schedule, team, owner.data());
        auto readsOnlyOwn = [&](int i, int th) {
            for (int p = pntrb[i] - base; p < pntre[i] - base; ++p) {
                const int col = indx[p] - base;
                if (inTriangle(i, col) && owner[col] != th) return false;
            }
            return true;
        };
        // Thread by thread, its shares step by step, each in the schedule's
        // order: the rows of a share may read one another.
        const int steps = schedule.steps();
        t.ownRows.resize(static_cast<size_t>(steps) * team);
        forEachShare(schedule, [&](size_t index, int th, int from, int to) {
            int k = from;
            while (k < to && readsOnlyOwn(order[k], th)) ++k;
            t.ownRows[index] = k - from;
        });
        // Thread th's shares hold its positions of the substitution order.
        const int* start = schedule.shareStart.data();
        for (int th = 0; th <= team; ++th) t.threadBegin[th] = plix::splitPoint(n, team, th);
        // One iteration per thread of the team.
        plix::parallelFor(
            team, n >= kParallelThreshold,
            [&](int th) {
                int position = t.threadBegin[th];
                for (int l = 0; l < steps; ++l) {
                    const int* share = start + static_cast<size_t>(l) * (team + 1) + th;
                    for (int k = share[0]; k < share[1]; ++k) t.rowOf[position++] = order[k];
                }
            },
            1);
    }
    t.begin.resize(static_cast<size_t>(n) + 1);
    t.begin[0] = 0;
    plix::parallelFor(n, n >= kParallelThreshold, [&](int k) {
        const int i = t.rowOf[k];
        int count = 0;
        for (int p = pntrb[i] - base; p < pntre[i] - base; ++p)
            if (inTriangle(i, indx[p] - base)) ++count;
        t.begin[k + 1] = count;
    });
    for (int k = 0; k < n; ++k) t.begin[k + 1] += t.begin[k];
    t.columns.resize(t.begin[n]);
    t.values.resize(t.begin[n]);
    if (!t.unit) t.inverseDiagonal.resize(n);
    // Each row's entries in the order of RowSolver's sums: an upper row's
    // reversed.
    plix::parallelFor(n, n >= kParallelThreshold, [&](int k) {
        const int i = t.rowOf[k];
        const int step = t.lower ? 1 : -1;
        int q = t.lower ? t.begin[k] : t.begin[k + 1] - 1;
        T d = T(0);
        for (int p = pntrb[i] - base; p < pntre[i] - base; ++p) {
            const int col = indx[p] - base;
            if (col == i) {
                d += val[p];
            } else if (inTriangle(i, col)) {
                t.columns[q] = col;
                t.values[q] = val[p];
                q += step;
            }
        }
        if (!t.unit) t.inverseDiagonal[k] = Iterative::reciprocal(d);
    });
    return t;
}


#define PLIX_INSTANTIATE_ORDER_TRIANGLE(T)             \
    template LevelOrderedTriangle<T> orderTriangle<T>( \
        const TriangularSchedule&, const char*, const T*, const int*, const int*, const int*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_ORDER_TRIANGLE)
#undef PLIX_INSTANTIATE_ORDER_TRIANGLE

}  // namespace SparseKit
