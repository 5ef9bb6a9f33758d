// Triangular solves: in order, and level-scheduled with the schedule, the
// ordered copy of a triangle and the team barrier they use.
#include "host/SparseKit.h"

#include "core/ParallelFor.h"
#include "host/KitDetail.h"


#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <type_traits>
#include <vector>

namespace SparseKit {
namespace {

// Row i of the substitution y := alpha op(T)^-1 x for op 'N'; reads x[i]
// before writing y[i]. The sums run over the row's entries in storage order
// for a lower triangle and in reverse storage order for an upper one, so a
// row's value does not depend on the order in which rows are solved, and in
// sorted rows the row solved just before comes last: only its term waits for
// it.
template <class T>
struct RowSolver {
    T alpha;
    int base;
    bool lower;
    bool unit;
    const T* val;
    const int* indx;
    const int* pntrb;
    const int* pntre;
    const T* x;
    T* y;

    // Any entry order: every entry of the row is looked at.
    void anyOrder(int i) const {
        T s = alpha * x[i];
        T d = T(0);
        const int begin = pntrb[i] - base, end = pntre[i] - base;
        for (int p = begin; p < end; ++p)
            if (!unit && indx[p] - base == i) d += val[p];
        if (lower) {
            for (int p = begin; p < end; ++p) {
                const int col = indx[p] - base;
                if (col < i) s -= val[p] * y[col];
            }
        } else {
            for (int p = end - 1; p >= begin; --p) {
                const int col = indx[p] - base;
                if (col > i) s -= val[p] * y[col];
            }
        }
        y[i] = unit ? s : s * Iterative::reciprocal(d);
    }

    // Non-decreasing columns: the row is read from its start up to the
    // diagonal (lower) or from the diagonal to its end (upper); the same sums
    // as anyOrder.
    void sortedRow(int i) const {
        const int begin = pntrb[i] - base, end = pntre[i] - base;
        T s = alpha * x[i];
        T d = T(0);
        int p = begin;
        if (lower) {
            for (; p < end; ++p) {
                const int col = indx[p] - base;
                if (col >= i) break;
                s -= val[p] * y[col];
            }
            if (!unit)
                for (; p < end && indx[p] - base == i; ++p) d += val[p];
        } else {
            p = end;
            while (p > begin && indx[p - 1] - base >= i) --p;
            for (; p < end && indx[p] - base == i; ++p)
                if (!unit) d += val[p];
            for (int q = end - 1; q >= p; --q) s -= val[q] * y[indx[q] - base];
        }
        y[i] = unit ? s : s * Iterative::reciprocal(d);
    }

    template <bool kSorted>
    void solve(int i) const {
        if (kSorted) sortedRow(i);
        else anyOrder(i);
    }
};

// Rows in substitution order on the calling thread.
template <class T, bool kSorted>
void solveInOrder(int m, const RowSolver<T>& rows) {
    auto entries = [&](int i) { return rows.pntrb[i] - rows.base; };
    if (rows.lower) {
        for (int i = 0; i < m; ++i) {
            fetchEntriesAhead(rows.val + entries(i), rows.indx + entries(i));
            rows.template solve<kSorted>(i);
        }
    } else {
        for (int i = m - 1; i >= 0; --i) {
            fetchEntriesAhead<T, true>(rows.val + entries(i), rows.indx + entries(i));
            rows.template solve<kSorted>(i);
        }
    }
}

// Threads of a threaded solve: the whole team. A member of the pipeline that
// another program keeps from its core holds up only the threads downstream of
// it, and a threaded solve that loses to one thread gives way to it (see
// solveByLevels).
int levelTeam() { return plix::maxTeam(); }

// Threads of a point-to-point solve at most; a larger team meets at barriers.
constexpr int kMaxLevelTeam = 512;

// A threaded solve fetches the rows a few positions ahead from this many rows
// on, where the triangle and its vectors no longer stay in cache.
constexpr int kMinRowsFetchedAhead = 65536;

// Rows of a chunk of the order a team of one solves in.
constexpr int kChunkRows = 8192;

// A level schedule pays for its barriers only when levels are wide.
constexpr int kMinAverageLevelWidth = 256;
// One thread gains from solving level by level once a level holds a few rows
// that do not wait for one another.
constexpr int kMinOrderedLevelWidth = 8;
constexpr int kMinOrderedRows = 64;

using plix::spinUntil;

// Barrier of one team, for the many short levels of a triangular solve.
class LevelBarrier {
public:
    explicit LevelBarrier(int threads) : threads_(threads) {}
    void wait() {
        const int generation = generation_.load(std::memory_order_acquire);
        if (arrived_.fetch_add(1, std::memory_order_acq_rel) == threads_ - 1) {
            arrived_.store(0, std::memory_order_relaxed);
            generation_.store(generation + 1, std::memory_order_release);
            return;
        }
        spinUntil([&] { return generation_.load(std::memory_order_acquire) != generation; });
    }

private:
    const int threads_;
    alignas(64) std::atomic<int> arrived_{0};
    alignas(64) std::atomic<int> generation_{0};
};

// Rows that need no copy laid out for a team: on one thread they are solved
// in natural order, every team fits, and each share starts at its own
// position of the level order.
template <class Rows>
struct UncopiedRows {
    void alone() const { static_cast<const Rows&>(*this).inOrder(); }
    bool threadsFit(int) const { return true; }
    int firstPosition(int) const { return 0; }
};

// The rows of a schedule solved through the CSR arrays, share by share.
template <class T, bool kSorted>
struct ScheduledRows : UncopiedRows<ScheduledRows<T, kSorted>> {
    const RowSolver<T>& rows;
    int m;

    void inOrder() const { solveInOrder<T, kSorted>(m, rows); }
    // Positions from .. to - 1 of order, once waitOthers returned. The rows
    // can lie far apart: fetch the offsets and the entries of the rows a few
    // positions ahead.
    template <class Wait>
    void share(const int* order, int from, int to, int&, size_t, Wait waitOthers) const {
        waitOthers();
        constexpr int kOffsetsAhead = 16, kEntriesAhead = 8;
        for (int k = from; k < to; ++k) {
            if (k + kOffsetsAhead < to) __builtin_prefetch(rows.pntrb + order[k + kOffsetsAhead]);
            if (k + kEntriesAhead < to) {
                const int ahead = order[k + kEntriesAhead];
                const int p = rows.pntrb[ahead] - rows.base;
                __builtin_prefetch(rows.indx + p);
                __builtin_prefetch(rows.val + p);
                __builtin_prefetch(rows.x + ahead);
            }
            rows.template solve<kSorted>(order[k]);
        }
    }
};

// The rows of a schedule solved through the ordered copy of the entries: the
// sums of RowSolver::anyOrder, each thread reading its own shares one after
// the other.
template <class T, bool kSorted>
struct OrderedRows {
    const RowSolver<T>& rows;
    const LevelOrderedTriangle<T>& entries;

    // On one thread through the copy: a team of one's chunk by chunk, level by
    // level within a chunk; a team's from its first position to its last, for
    // every row reads only rows of threads before its own and rows its thread
    // solves before it. The same result. Both ways read the copy the threaded
    // solve reads, which thus stays in cache while either runs.
    void alone() const {
        if (entries.team == 1) solveChunks();
        else solveRange<false, true>(0, entries.rows);
    }
    // The copy is laid out for the team of the schedule's set-up.
    bool threadsFit(int team) const { return entries.team == team; }
    int firstPosition(int t) const { return entries.threadBegin[t]; }
    // The share from .. to - 1 of the schedule's step order, which the thread
    // holds at its positions from `next` on: first the leading rows that read
    // only rows of this thread, then, once waitOthers returned, the rest.
    template <class Wait>
    void share(const int*, int from, int to, int& next, size_t index, Wait waitOthers) const {
        const int first = next, last = next + (to - from);
        const int own = first + entries.ownRows[index];
        if (entries.rows > kMinRowsFetchedAhead) {
            solveRange<true, true>(first, own);
            waitOthers();
            solveRange<true, true>(own, last);
        } else {
            solveRange<false, false>(first, own);
            waitOthers();
            solveRange<false, false>(own, last);
        }
        next = last;
    }

private:
    // The copy of a team of one, chunk by chunk: while the rows of a chunk are
    // solved out of order, x and y of the next chunk's rows are fetched at the
    // same pace, which the hardware prefetcher cannot foresee. Out of line:
    // inlined into alone() the loop ran a tenth slower.
    __attribute__((noinline)) void solveChunks() const {
        const int n = entries.rows;
        const bool lower = entries.lower;
        constexpr int kLine = 64 / sizeof(T) > 0 ? 64 / sizeof(T) : 1;
        for (int first = 0; first < n; first += kChunkRows) {
            const int last = std::min(n, first + kChunkRows);
            for (int k = first; k < last; k += kLine) {
                const int ahead = k + kChunkRows;
                if (ahead < n) {
                    const int row = lower ? ahead : n - 1 - ahead;
                    __builtin_prefetch(rows.x + row);
                    __builtin_prefetch(rows.y + row, 1);
                }
                solveRange<false, false>(k, std::min(last, k + kLine));
            }
        }
    }

    // kCarry: the rows mostly read the row before them (the team's order; a
    // team of one's chunks hold rows of a level side by side instead). The
    // threaded shares carry only where the triangle no longer stays in cache:
    // below that the carry measured slower there, while it speeds up the
    // whole order on one thread at every size.
    template <bool kFetchAhead, bool kCarry>
    void solveRange(int first, int last) const {
        const int* rowOf = entries.rowOf.data();
        const int* begin = entries.begin.data();
        const int* columns = entries.columns.data();
        const T* values = entries.values.data();
        const T* inverse = entries.inverseDiagonal.data();
        const T* x = rows.x;
        T* y = rows.y;
        const T alpha = rows.alpha;
        constexpr int kAhead = 8;
        // The row solved last, kept in a register: where a row's last term
        // is that row's, reading it back from y would add the store's
        // forwarding to every row's wait for the one before.
        int lastRow = -1;
        T lastValue = T(0);
        for (int k = first; k < last; ++k) {
            if (kFetchAhead && k + kAhead < last) {
                const int ahead = k + kAhead;
                __builtin_prefetch(x + rowOf[ahead]);
                __builtin_prefetch(y + rowOf[ahead], 1);
                // The rows it reads, some just written by another thread.
                for (int q = begin[ahead]; q < begin[ahead + 1]; ++q)
                    __builtin_prefetch(y + columns[q]);
            }
            fetchEntriesAhead(values + begin[k], columns + begin[k]);
            const int i = rowOf[k];
            T s = alpha * x[i];
            const int from = begin[k], end = begin[k + 1];
            const bool carried = kCarry && end > from && columns[end - 1] == lastRow;
            const int stop = carried ? end - 1 : end;
            for (int q = from; q < stop; ++q) s -= values[q] * y[columns[q]];
            if (carried) s -= values[end - 1] * lastValue;
            const T value = entries.unit ? s : s * inverse[k];
            y[i] = value;
            lastRow = i;
            lastValue = value;
        }
    }
};

// Rows of a schedule handed to a task, share by share.
struct TaskRows : UncopiedRows<TaskRows> {
    void (*task)(void*, int);
    void (*ahead)(void*, int);
    void* context;
    int m;
    bool lower;

    void inOrder() const {
        if (lower)
            for (int i = 0; i < m; ++i) task(context, i);
        else
            for (int i = m - 1; i >= 0; --i) task(context, i);
    }
    template <class Wait>
    void share(const int* order, int from, int to, int&, size_t, Wait waitOthers) const {
        waitOthers();
        constexpr int kAhead = 8;
        for (int k = from; k < to; ++k) {
            if (k + kAhead < to) ahead(context, order[k + kAhead]);
            task(context, order[k]);
        }
    }
};

// The rows of a schedule on the team, or on the calling thread where that is
// faster.
template <class Rows>
void solveByLevels(const TriangularSchedule& schedule, const Rows& rows) {
    const int team = levelTeam();
    const bool pipelined = schedule.team == team && team <= kMaxLevelTeam &&
                           schedule.progress.size() == static_cast<size_t>(team);
    if (team < 2 || !rows.threadsFit(team) || !(pipelined || levelsWorthThreads(schedule))) {
        rows.alone();
        return;
    }
    // The faster way of the recent solves (the same result either way).
    const plix::FasterWay::Run way = schedule.timing.next();
    const long long solve = schedule.solves++;
    const auto start = std::chrono::steady_clock::now();
    auto record = [&] {
        schedule.timing.record(
            way, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    if (!way.team) {
        rows.alone();
        record();
        return;
    }
    // On the schedule's own team the threads run its pipeline: each waits
    // only for the threads whose rows its share reads, which publish the
    // steps they finished, counted on from the previous solves'. Another team
    // splits every level into equal parts and meets at a barrier after it.
    const int steps = pipelined ? schedule.steps() : schedule.levels();
    const int* order = pipelined ? schedule.stepOrder.data() : schedule.order.data();
    auto shareBegin = [&](int l, int t) {
        if (pipelined) return schedule.shareStart[static_cast<size_t>(l) * (team + 1) + t];
        const long long first = schedule.levelBegin[l], size = schedule.levelBegin[l + 1] - first;
        return static_cast<int>(first + size * t / team);
    };
    const long long finished = solve * steps;
    LevelBarrier barrier(team);
    // The upper triangle's pipeline runs from the last row back: member m
    // takes its thread team - 1 - m, so that every kernel of an iteration
    // gives a member about the same rows, which stay in its cache.
    auto member = [&](int me, int members) {
        const int t = schedule.lower ? me : team - 1 - me;
        // A smaller team than asked for cannot meet at the barrier: it solves in order.
        if (members != team) {
            rows.alone();
            return;
        }
        int next = rows.firstPosition(t);
        if (!pipelined) {
            for (int l = 0; l < steps; ++l) {
                rows.share(order, shareBegin(l, t), shareBegin(l, t + 1), next, 0, [] {});
                if (l + 1 < steps) barrier.wait();
            }
            return;
        }
        // The progress last seen of each thread: a thread that is steps
        // ahead is not asked again until this one catches up.
        long long seen[kMaxLevelTeam];
        std::fill_n(seen, team, 0LL);
        // A thread publishes after each share it solved the steps before its
        // next share (all of them after its last one): its empty shares cost nothing.
        auto nextShare = [&](int l) {
            while (l < steps && shareBegin(l, t) == shareBegin(l, t + 1)) ++l;
            return l;
        };
        for (int l = nextShare(0); l < steps;) {
            const size_t index = static_cast<size_t>(l) * team + t;
            auto waitOthers = [&] {
                const int last = schedule.waitLast[index];
                const long long needed = finished + schedule.waitStep[index] + 1;
                for (int o = schedule.waitFirst[index]; o <= last; ++o) {
                    if (o == t || seen[o] >= needed) continue;
                    const std::atomic<long long>& done = schedule.progress[o].done;
                    spinUntil([&] {
                        seen[o] = done.load(std::memory_order_acquire);
                        return seen[o] >= needed;
                    });
                }
            };
            rows.share(order, shareBegin(l, t), shareBegin(l, t + 1), next, index, waitOthers);
            l = nextShare(l + 1);
            schedule.progress[t].done.store(finished + l, std::memory_order_release);
        }
    };
    plix::runTeam(team, true, member);
    record();
}

}  // namespace

template <class T>
void csrsv(char trans, int m, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const T* x, T* y) {
    if (m <= 0) return;
    const int base = baseOf(matdescra);
    const bool lower = upper(matdescra[1]) == 'L';
    const bool unit = upper(matdescra[2]) == 'U';
    const char op = upper(trans);
    if (op == 'N') {
        const RowSolver<T> rows{alpha, base, lower, unit, val, indx, pntrb, pntre, x, y};
        solveInOrder<T, false>(m, rows);
        return;
    }
    if (op != 'T' && op != 'C') return;
    // op(T) = T^T or T^H: column-oriented substitution over the rows of T.
    const bool conj = op == 'C';
    if (x != y)
        for (int i = 0; i < m; ++i) y[i] = alpha * x[i];
    else
        for (int i = 0; i < m; ++i) y[i] *= alpha;
    auto eliminate = [&](int i) {
        const int begin = pntrb[i] - base, end = pntre[i] - base;
        if (!unit) {
            T d = T(0);
            for (int p = begin; p < end; ++p)
                if (indx[p] - base == i) d += val[p];
            y[i] *= Iterative::reciprocal(conjIf(d, conj));
        }
        const T yi = y[i];
        for (int p = begin; p < end; ++p) {
            const int col = indx[p] - base;
            if (lower ? col < i : col > i) y[col] -= conjIf(val[p], conj) * yi;
        }
    };
    // T^T of a lower triangle is upper: solve from the last row up.
    if (lower)
        for (int i = m - 1; i >= 0; --i) eliminate(i);
    else
        for (int i = 0; i < m; ++i) eliminate(i);
}

template <class T>
void csrsv(char trans, int m, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const TriangularSchedule* schedule, const T* x,
           T* y) {
    const bool lower = upper(matdescra[1]) == 'L';
    const int base = baseOf(matdescra);
    if (!schedule || upper(trans) != 'N' || m <= 0 || schedule->rows != m ||
        schedule->lower != lower || schedule->base != base) {
        csrsv(trans, m, alpha, matdescra, val, indx, pntrb, pntre, x, y);
        return;
    }
    const bool unit = upper(matdescra[2]) == 'U';
    const RowSolver<T> rows{alpha, base, lower, unit, val, indx, pntrb, pntre, x, y};
    if (schedule->sorted) solveByLevels(*schedule, ScheduledRows<T, true>{{}, rows, m});
    else solveByLevels(*schedule, ScheduledRows<T, false>{{}, rows, m});
}

template <class T>
void csrsv(char trans, int m, T alpha, const char* matdescra, const T* val, const int* indx,
           const int* pntrb, const int* pntre, const TriangularSchedule* schedule,
           const LevelOrderedTriangle<T>* ordered, const T* x, T* y) {
    const bool lower = upper(matdescra[1]) == 'L';
    const bool unit = upper(matdescra[2]) == 'U';
    const int base = baseOf(matdescra);
    if (!ordered || !schedule || upper(trans) != 'N' || m <= 0 || schedule->rows != m ||
        ordered->rows != m || schedule->lower != lower || schedule->base != base ||
        ordered->lower != lower || ordered->unit != unit ||
        ordered->team != std::max(schedule->team, 1)) {
        csrsv(trans, m, alpha, matdescra, val, indx, pntrb, pntre, schedule, x, y);
        return;
    }
    const RowSolver<T> rows{alpha, base, lower, unit, val, indx, pntrb, pntre, x, y};
    if (schedule->sorted) solveByLevels(*schedule, OrderedRows<T, true>{rows, *ordered});
    else solveByLevels(*schedule, OrderedRows<T, false>{rows, *ordered});
}

void runByLevels(const TriangularSchedule& schedule, void (*task)(void*, int),
                 void (*ahead)(void*, int), void* context) {
    if (schedule.rows <= 0) return;
    solveByLevels(schedule, TaskRows{{}, task, ahead, context, schedule.rows, schedule.lower});
}

bool levelsWorthOrder(const TriangularSchedule& schedule) {
    const int m = schedule.rows;
    return m >= kMinOrderedRows &&
           static_cast<long long>(schedule.levels()) * kMinOrderedLevelWidth <= m;
}

bool levelsWorthThreads(const TriangularSchedule& schedule) {
    const int m = schedule.rows;
    return m >= kParallelThreshold / 8 &&
           static_cast<long long>(schedule.levels()) * kMinAverageLevelWidth <= m;
}

namespace {

// Calls body(index, thread, from, to) for every share of the schedule's
// pipeline: the positions from .. to - 1 of the step order that the thread
// solves in step s, index = s * team + thread. The steps run in parallel.
template <class Body>
void forEachShare(const TriangularSchedule& schedule, Body body) {
    const int team = schedule.team;
    plix::parallelForDynamic(schedule.steps(), schedule.rows >= kParallelThreshold, [&](int l) {
        const int* start = schedule.shareStart.data() + static_cast<size_t>(l) * (team + 1);
        for (int t = 0; t < team; ++t)
            body(static_cast<size_t>(l) * team + t, t, start[t], start[t + 1]);
    });
}

// The thread of a pipeline of `team` threads that solves each row: thread t
// solves the substitution positions n t / team .. n (t + 1) / team - 1.
// Writes owner (rows entries).
void ownersOfRows(const TriangularSchedule& schedule, int team, int* owner) {
    const int n = schedule.rows;
    const bool lower = schedule.lower;
    plix::parallelFor(
        team, n >= kParallelThreshold,
        [&](int t) {
            const int end = plix::splitPoint(n, team, t + 1);
            for (int p = plix::splitPoint(n, team, t); p < end; ++p)
                owner[lower ? p : n - 1 - p] = t;
        },
        1);
}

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

// Rows of a block of a pipeline at most: the rows that take their step
// together, one after the other.
constexpr int kStepBlockRows = 64;

// Lays out the pipeline of a team of `team` threads in schedule (see
// TriangularSchedule). Thread t holds the substitution positions
// n t / team .. n (t + 1) / team - 1, in blocks of consecutive positions that
// each read the one before (a grid line, say). The blocks that other threads
// read are needed first where their level in the graph of blocks is lowest;
// every block starts from the lowest such level among the blocks of its
// thread that it leads to (0 where it leads to none), so that a thread solves
// first what its readers wait for: on a grid, line by line across its planes.
// A block's step is then raised to that of the blocks of its thread it reads
// and above that of the blocks of other threads it reads. Returns false, and
// leaves schedule as it was, where there would be more than two shares (a
// step of a thread) per row: so many short steps would mostly hand over, and
// their arrays would outgrow the triangle.
bool splitPipeline(TriangularSchedule& schedule, int team, const int* indx, const int* pntrb,
                   const int* pntre) {
    const int n = schedule.rows, base = schedule.base;
    const bool lower = schedule.lower;
    // Position p of the substitution order holds row rowAt(p), and row i sits
    // at position rowAt(i).
    auto rowAt = [&](int p) { return lower ? p : n - 1 - p; };
    const int blockRows = kStepBlockRows;
    auto slab = [&](int t) { return plix::splitPoint(n, team, t); };
    // A run of positions ends where the next position does not read the one
    // before it or where its thread's positions end; a run of more than
    // blockRows positions is cut into equal blocks of at most blockRows.
    plix::LargeArray<int> blockAt(n);
    std::vector<int> firstBlock(static_cast<size_t>(team) + 1, 0);
    plix::parallelFor(
        team, n >= kParallelThreshold,
        [&](int t) {
            auto readsBefore = [&](int p) {
                const int i = rowAt(p), before = rowAt(p - 1);
                for (int q = pntrb[i] - base; q < pntre[i] - base; ++q)
                    if (indx[q] - base == before) return true;
                return false;
            };
            int blocks = 0;
            for (int first = slab(t), end = slab(t + 1); first < end;) {
                int last = first + 1;
                while (last < end && readsBefore(last)) ++last;
                const int length = last - first;
                const int cuts = (length + blockRows - 1) / blockRows;
                for (int c = 0; c < cuts; ++c) {
                    const int to = first + plix::splitPoint(length, cuts, c + 1);
                    for (int p = first + plix::splitPoint(length, cuts, c); p < to; ++p)
                        blockAt[p] = blocks;
                    ++blocks;
                }
                first = last;
            }
            firstBlock[t + 1] = blocks;
        },
        1);
    for (int t = 0; t < team; ++t) firstBlock[t + 1] += firstBlock[t];
    const int blocks = firstBlock[team];
    std::vector<int> threadOf(blocks), blockFirst(static_cast<size_t>(blocks) + 1);
    plix::parallelFor(
        team, n >= kParallelThreshold,
        [&](int t) {
            for (int b = firstBlock[t]; b < firstBlock[t + 1]; ++b) threadOf[b] = t;
            for (int p = slab(t); p < slab(t + 1); ++p) {
                blockAt[p] += firstBlock[t];
                if (p == slab(t) || blockAt[p - 1] != blockAt[p]) blockFirst[blockAt[p]] = p;
            }
        },
        1);
    blockFirst[blocks] = n;
    // Calls read(c) for the block c of every row that position p reads.
    auto forEachRead = [&](int p, auto read) {
        const int i = rowAt(p);
        for (int q = pntrb[i] - base; q < pntre[i] - base; ++q) {
            const int col = indx[q] - base;
            if (col >= 0 && col < n && (lower ? col < i : col > i)) read(blockAt[rowAt(col)]);
        }
    };
    // The blocks' levels, and the blocks other threads read.
    std::vector<int> level(blocks, 0);
    std::vector<char> read(blocks, 0);
    for (int p = 0; p < n; ++p) {
        const int b = blockAt[p];
        forEachRead(p, [&](int c) {
            if (c == b) return;
            level[b] = std::max(level[b], level[c] + 1);
            if (threadOf[c] != threadOf[b]) read[c] = 1;
        });
    }
    // The lowest level of the read blocks each block leads to in its thread.
    constexpr int kNone = std::numeric_limits<int>::max();
    std::vector<int> need(blocks, kNone);
    plix::parallelFor(
        team, n >= kParallelThreshold,
        [&](int t) {
            for (int p = slab(t + 1) - 1; p >= slab(t); --p) {
                const int b = blockAt[p];
                if (read[b] && (p + 1 == slab(t + 1) || blockAt[p + 1] != b))
                    need[b] = std::min(need[b], level[b]);
                forEachRead(p, [&](int c) {
                    if (c != b && threadOf[c] == t) need[c] = std::min(need[c], need[b]);
                });
            }
        },
        1);
    std::vector<int>& step = level;
    for (int p = 0; p < n; ++p) {
        const int b = blockAt[p];
        if (p == 0 || blockAt[p - 1] != b) step[b] = need[b] == kNone ? 0 : need[b];
        forEachRead(p, [&](int c) {
            if (c != b) step[b] = std::max(step[b], step[c] + (threadOf[c] != threadOf[b] ? 1 : 0));
        });
    }
    // Steps without blocks dropped.
    std::vector<int>& stepOf = need;
    stepOf.assign(static_cast<size_t>(*std::max_element(step.begin(), step.end())) + 1, 0);
    for (int b = 0; b < blocks; ++b) stepOf[step[b]] = 1;
    int steps = 0;
    for (int& s : stepOf) {
        const int used = s;
        s = steps;
        steps += used;
    }
    for (int& s : step) s = stepOf[s];
    constexpr long long kMaxSharesPerRow = 2;
    if (static_cast<long long>(steps) * team > kMaxSharesPerRow * n) return false;

    // The shares, step by step and thread by thread, in substitution order.
    std::vector<int> cursor(static_cast<size_t>(steps) * team, 0);
    for (int b = 0; b < blocks; ++b)
        cursor[static_cast<size_t>(step[b]) * team + threadOf[b]] +=
            blockFirst[b + 1] - blockFirst[b];
    schedule.shareStart.resize(static_cast<size_t>(steps) * (team + 1));
    int offset = 0;
    for (int l = 0; l < steps; ++l) {
        int* start = schedule.shareStart.data() + static_cast<size_t>(l) * (team + 1);
        for (int t = 0; t < team; ++t) {
            start[t] = offset;
            offset += cursor[static_cast<size_t>(l) * team + t];
            cursor[static_cast<size_t>(l) * team + t] = start[t];
        }
        start[team] = offset;
    }
    schedule.stepOrder.resize(n);
    plix::parallelFor(
        team, n >= kParallelThreshold,
        [&](int t) {
            for (int b = firstBlock[t]; b < firstBlock[t + 1]; ++b) {
                int& next = cursor[static_cast<size_t>(step[b]) * team + t];
                for (int p = blockFirst[b]; p < blockFirst[b + 1]; ++p)
                    schedule.stepOrder[next++] = rowAt(p);
            }
        },
        1);
    schedule.team = team;
    return true;
}

// The threads each share of the schedule's pipeline waits for, and the last
// of their steps it reads.
void findWaits(TriangularSchedule& schedule, const int* indx, const int* pntrb, const int* pntre) {
    const int n = schedule.rows, base = schedule.base, team = schedule.team;
    const bool lower = schedule.lower;
    plix::LargeArray<int> owner(n);
    ownersOfRows(schedule, team, owner.data());
    const int* order = schedule.stepOrder.data();
    const size_t shares = static_cast<size_t>(schedule.steps()) * team;
    schedule.waitFirst.resize(shares);
    schedule.waitLast.resize(shares);
    schedule.waitStep.resize(shares);
    plix::LargeArray<int> stepOf(n);
    plix::parallelForDynamic(schedule.steps(), n >= kParallelThreshold, [&](int l) {
        const int* start = schedule.shareStart.data() + static_cast<size_t>(l) * (team + 1);
        for (int k = start[0]; k < start[team]; ++k) stepOf[order[k]] = l;
    });
    forEachShare(schedule, [&](size_t index, int t, int from, int to) {
        int firstThread = team, lastThread = -1, step = -1;
        for (int k = from; k < to; ++k) {
            const int i = order[k];
            for (int p = pntrb[i] - base; p < pntre[i] - base; ++p) {
                const int col = indx[p] - base;
                if (col < 0 || col >= n || !(lower ? col < i : col > i) || owner[col] == t)
                    continue;
                firstThread = std::min(firstThread, owner[col]);
                lastThread = std::max(lastThread, owner[col]);
                step = std::max(step, stepOf[col]);
            }
        }
        schedule.waitFirst[index] = firstThread;
        schedule.waitLast[index] = lastThread;
        schedule.waitStep[index] = step;
    });
}

}  // namespace

TriangularSchedule scheduleTriangle(int m, const char* matdescra, const int* indx, const int* pntrb,
                                    const int* pntre) {
    TriangularSchedule schedule;
    schedule.lower = upper(matdescra[1]) == 'L';
    schedule.base = baseOf(matdescra);
    const int n = std::max(m, 0);
    const int base = schedule.base;
    const bool lower = schedule.lower;
    schedule.rows = n;

    // level(i) = 1 + the highest level of the rows that row i reads, 0 for none
    plix::LargeArray<int> level(n);
    bool sorted = true;
    int levels = n > 0 ? 1 : 0;
    auto visit = [&](int i) {
        int l = 0;
        const int begin = pntrb[i] - base, end = pntre[i] - base;
        for (int p = begin; p < end; ++p) {
            const int col = indx[p] - base;
            if (p > begin && indx[p] < indx[p - 1]) sorted = false;
            if (col < 0 || col >= n || !(lower ? col < i : col > i)) continue;
            l = std::max(l, level[col] + 1);
        }
        level[i] = l;
        levels = std::max(levels, l + 1);
    };
    if (lower)
        for (int i = 0; i < n; ++i) visit(i);
    else
        for (int i = n - 1; i >= 0; --i) visit(i);
    schedule.sorted = sorted;

    // Rows bucketed by level, ascending within a level.
    schedule.levelBegin.assign(static_cast<size_t>(levels) + 1, 0);
    for (int i = 0; i < n; ++i) ++schedule.levelBegin[level[i] + 1];
    for (int l = 0; l < levels; ++l) schedule.levelBegin[l + 1] += schedule.levelBegin[l];
    std::vector<int> next(schedule.levelBegin.begin(), schedule.levelBegin.end() - 1);
    schedule.order.resize(n);
    for (int i = 0; i < n; ++i) schedule.order[next[level[i]]++] = i;

    const int team = levelTeam();
    // A pipeline pays once each thread holds a few hundred rows, and the
    // levels let a few rows at a time go side by side.
    constexpr long long kMinPipelineRows = 640;
    if (team < 2 || team > kMaxLevelTeam || n < kMinPipelineRows * team ||
        !levelsWorthOrder(schedule))
        return schedule;
    if (!splitPipeline(schedule, team, indx, pntrb, pntre)) return schedule;
    findWaits(schedule, indx, pntrb, pntre);
    schedule.progress = std::vector<TriangularSchedule::Progress>(team);
    return schedule;
}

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


#define PLIX_INSTANTIATE_KIT_TRIANGULAR(T)                                                        \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*,           \
                           const int*, const T*, T*);                                             \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*,           \
                           const int*, const TriangularSchedule*, const T*, T*);                  \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*,           \
                           const int*, const TriangularSchedule*, const LevelOrderedTriangle<T>*, \
                           const T*, T*);                                                         \
    template LevelOrderedTriangle<T> orderTriangle<T>(                                            \
        const TriangularSchedule&, const char*, const T*, const int*, const int*, const int*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_KIT_TRIANGULAR)
#undef PLIX_INSTANTIATE_KIT_TRIANGULAR

}  // namespace SparseKit
