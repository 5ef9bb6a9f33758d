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
// before writing y[i]. The sums run over the row's entries in storage order,
// so a row's value does not depend on the order in which rows are solved.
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
        const int end = pntre[i] - base;
        for (int p = pntrb[i] - base; p < end; ++p) {
            const int col = indx[p] - base;
            if (col == i) {
                if (!unit) d += val[p];
            } else if (lower ? col < i : col > i) {
                s -= val[p] * y[col];
            }
        }
        y[i] = unit ? s : s / d;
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
            for (; p < end; ++p) s -= val[p] * y[indx[p] - base];
        }
        y[i] = unit ? s : s / d;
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

// Threads of a level-by-level solve. Its members wait for one another at every
// level, so one member that another program keeps from its core holds them
// all; a large team leaves one core to the rest of the machine, which costs a
// memory-bound solve next to nothing.
int levelTeam() {
    constexpr int kMinTeamSpared = 8;
    const int team = plix::maxTeam();
    return team >= kMinTeamSpared ? team - 1 : team;
}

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

// First position of thread t's share of level l: from the schedule's split
// for its own team, else the t-th of the level's positions.
inline int shareBegin(const TriangularSchedule& schedule, int l, int t, int team) {
    if (team == schedule.team && !schedule.shareStart.empty())
        return schedule.shareStart[static_cast<size_t>(l) * (team + 1) + t];
    const long long first = schedule.levelBegin[l], size = schedule.levelBegin[l + 1] - first;
    return static_cast<int>(first + size * t / team);
}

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
    const int* order;
    int m;

    void inOrder() const { solveInOrder<T, kSorted>(m, rows); }
    // Positions from .. to - 1 of the level order, once waitOthers returned.
    // The rows of a level lie far apart: fetch the offsets and the entries of
    // the rows a few steps ahead.
    template <class Wait>
    void share(int from, int to, int&, size_t, Wait waitOthers) const {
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
    const TriangularSchedule& schedule;

    // In natural order through the CSR arrays: the same result.
    void inOrder() const { solveInOrder<T, kSorted>(entries.rows, rows); }
    // On one thread, level by level through the copy (chunk by chunk for the
    // copy of a team of one): the rows of a level do not wait for one
    // another, so their sums overlap instead of forming one chain from row to
    // row. The same result again. The rows of a level of the whole triangle
    // lie far apart in x and y, so walking a team's copy pays only while
    // those stay in cache (where fetching ahead would only cost); a larger
    // triangle streams them in natural order.
    void alone() const {
        constexpr int kMaxRowsByLevels = 65536;
        const int team = entries.team;
        // The copy of a team of one is in an order that keeps to the cache.
        if (team == 1) {
            solveChunks();
            return;
        }
        if (entries.rows > kMaxRowsByLevels) {
            inOrder();
            return;
        }
        constexpr int kMaxTeam = 512;
        if (team > kMaxTeam) {
            inOrder();
            return;
        }
        int next[kMaxTeam];
        for (int t = 0; t < team; ++t) next[t] = entries.threadBegin[t];
        const int* count = entries.shareRows.data();
        for (int l = 0; l < schedule.levels(); ++l, count += team) {
            for (int t = 0; t < team; ++t) {
                solveRange<false>(next[t], next[t] + count[t]);
                next[t] += count[t];
            }
        }
    }
    // The copy is laid out for the team of the schedule's set-up.
    bool threadsFit(int team) const { return entries.team == team; }
    int firstPosition(int t) const { return entries.threadBegin[t]; }
    // The share from .. to - 1 of the level order, which the thread holds at
    // its positions from `next` on: first the rows that read only rows of
    // this thread, then, once waitOthers returned, the rest.
    template <class Wait>
    void share(int from, int to, int& next, size_t index, Wait waitOthers) const {
        const int first = next, last = next + (to - from);
        const int own = first + entries.ownRows[index];
        if (entries.rows > kMinRowsFetchedAhead) {
            solveRange<true>(first, own);
            waitOthers();
            solveRange<true>(own, last);
        } else {
            solveRange<false>(first, own);
            waitOthers();
            solveRange<false>(own, last);
        }
        next = last;
    }

private:
    // The copy of a team of one, chunk by chunk: while the rows of a chunk are
    // solved out of order, x and y of the next chunk's rows are fetched at the
    // same pace, which the hardware prefetcher cannot foresee.
    void solveChunks() const {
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
                solveRange<false>(k, std::min(last, k + kLine));
            }
        }
    }

    template <bool kFetchAhead>
    void solveRange(int first, int last) const {
        const int* rowOf = entries.rowOf.data();
        const int* begin = entries.begin.data();
        const int* columns = entries.columns.data();
        const T* values = entries.values.data();
        const T* diagonal = entries.diagonal.data();
        const T* x = rows.x;
        T* y = rows.y;
        const T alpha = rows.alpha;
        constexpr int kAhead = 8;
        for (int k = first; k < last; ++k) {
            if (kFetchAhead && k + kAhead < last) {
                const int ahead = k + kAhead;
                __builtin_prefetch(x + rowOf[ahead]);
                __builtin_prefetch(y + rowOf[ahead], 1);
                // The rows it reads, some just written by another thread.
                for (int q = begin[ahead]; q < begin[ahead + 1]; ++q) __builtin_prefetch(y + columns[q]);
            }
            fetchEntriesAhead(values + begin[k], columns + begin[k]);
            const int i = rowOf[k];
            T s = alpha * x[i];
            const int end = begin[k + 1];
            for (int q = begin[k]; q < end; ++q) s -= values[q] * y[columns[q]];
            y[i] = entries.unit ? s : s / diagonal[k];
        }
    }
};

// Rows of a schedule handed to a task, share by share.
struct TaskRows : UncopiedRows<TaskRows> {
    void (*task)(void*, int);
    void (*ahead)(void*, int);
    void* context;
    const int* order;
    int m;
    bool lower;

    void inOrder() const {
        if (lower)
            for (int i = 0; i < m; ++i) task(context, i);
        else
            for (int i = m - 1; i >= 0; --i) task(context, i);
    }
    template <class Wait>
    void share(int from, int to, int&, size_t, Wait waitOthers) const {
        waitOthers();
        constexpr int kAhead = 8;
        for (int k = from; k < to; ++k) {
            if (k + kAhead < to) ahead(context, order[k + kAhead]);
            task(context, order[k]);
        }
    }
};

// Level by level, the positions of a level split statically over the team;
// each level ends at a barrier.
template <class Rows>
void solveByLevels(const TriangularSchedule& schedule, const Rows& rows) {
    const int levels = schedule.levels();
    const int team = levelTeam();
    if (!levelsWorthThreads(schedule) || team < 2 || !rows.threadsFit(team)) {
        rows.alone();
        return;
    }
    // The faster way of the recent solves. While the threaded solve wins, its
    // own times show a change of the machine's load. While the in-order solve
    // wins, the threaded one is tried again now and then (one slow threaded
    // solve, a worker that lost its core, must not rule it out for long), at
    // gaps that double while the machine stays busy, so that the tries cost
    // little.
    constexpr int kFirstTryGap = 8, kMaxTryGap = 1024;
    TriangularSchedule::Timing& timing = schedule.timing;
    const long long solve = timing.solves++;
    const bool bothKnown = timing.threaded > 0 && timing.inOrder > 0;
    bool threaded = bothKnown ? timing.threaded <= timing.inOrder : timing.threaded <= 0;
    const bool trying = bothKnown && !threaded && solve >= timing.nextTry;
    if (trying) {
        threaded = true;
    } else if (threaded) {
        timing.tryGap = kFirstTryGap;
        timing.nextTry = solve + kFirstTryGap;
    }
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto record = [&](double& average) {
        const double t = seconds();
        average = average > 0 ? 0.75 * average + 0.25 * t : t;
    };
    if (!threaded) {
        rows.alone();
        record(timing.inOrder);
        return;
    }
    // Each thread waits only for the threads whose rows its share reads: they
    // publish the levels they finished, counted on from the previous solves'.
    const bool pointToPoint = schedule.team == team && team <= kMaxLevelTeam &&
                              schedule.progress.size() == static_cast<size_t>(team);
    const long long finished = solve * levels;
    LevelBarrier barrier(team);
    auto member = [&](int t, int members) {
        // A smaller team than asked for cannot meet at the barrier: it solves in order.
        if (members != team) {
            rows.alone();
            return;
        }
        int next = rows.firstPosition(t);
        // The progress last seen of each thread: a thread that is levels
        // ahead is not asked again until this one catches up.
        long long seen[kMaxLevelTeam];
        std::fill_n(seen, std::min(team, kMaxLevelTeam), 0LL);
        for (int l = 0; l < levels; ++l) {
            const size_t index = static_cast<size_t>(l) * team + t;
            auto waitOthers = [&] {
                if (!pointToPoint || l == 0) return;
                const int last = schedule.waitLast[index];
                for (int o = schedule.waitFirst[index]; o <= last; ++o) {
                    if (o == t || seen[o] >= finished + l) continue;
                    const std::atomic<long long>& done = schedule.progress[o].done;
                    spinUntil([&] {
                        seen[o] = done.load(std::memory_order_acquire);
                        return seen[o] >= finished + l;
                    });
                }
            };
            rows.share(shareBegin(schedule, l, t, team), shareBegin(schedule, l, t + 1, team),
                       next, index, waitOthers);
            if (pointToPoint) schedule.progress[t].done.store(finished + l + 1, std::memory_order_release);
            else if (l + 1 < levels) barrier.wait();
        }
    };
    plix::runTeam(team, true, member);
    if (!trying) {
        record(timing.threaded);
        return;
    }
    // A try stands for the machine as it is now.
    timing.threaded = seconds();
    if (timing.threaded > timing.inOrder) timing.tryGap = std::min(2 * timing.tryGap, kMaxTryGap);
    timing.nextTry = solve + timing.tryGap;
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
            y[i] /= conjIf(d, conj);
        }
        const T yi = y[i];
        for (int p = begin; p < end; ++p) {
            const int col = indx[p] - base;
            if (lower ? col < i : col > i) y[col] -= conjIf(val[p], conj) * yi;
        }
    };
    // T^T of a lower triangle is upper: solve from the last row up.
    if (lower) for (int i = m - 1; i >= 0; --i) eliminate(i);
    else for (int i = 0; i < m; ++i) eliminate(i);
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
    const int* order = schedule->order.data();
    if (schedule->sorted) solveByLevels(*schedule, ScheduledRows<T, true>{{}, rows, order, m});
    else solveByLevels(*schedule, ScheduledRows<T, false>{{}, rows, order, m});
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
    if (schedule->sorted) solveByLevels(*schedule, OrderedRows<T, true>{rows, *ordered, *schedule});
    else solveByLevels(*schedule, OrderedRows<T, false>{rows, *ordered, *schedule});
}

void runByLevels(const TriangularSchedule& schedule, void (*task)(void*, int),
                 void (*ahead)(void*, int), void* context) {
    if (schedule.rows <= 0) return;
    solveByLevels(schedule, TaskRows{{}, task, ahead, context, schedule.order.data(), schedule.rows,
                                     schedule.lower});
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

// Calls body(index, thread, from, to) for every share of a team of `team`
// threads: the positions from .. to - 1 of level l that the thread solves,
// index = l * team + thread. The levels run in parallel.
template <class Body>
void forEachShare(const TriangularSchedule& schedule, int team, Body body) {
    plix::parallelForDynamic(schedule.levels(), schedule.rows >= kParallelThreshold, [&](int l) {
        for (int t = 0; t < team; ++t)
            body(static_cast<size_t>(l) * team + t, t, shareBegin(schedule, l, t, team),
                 shareBegin(schedule, l, t + 1, team));
    });
}

// Writes the thread of the team that solves each row to owner (rows entries).
void ownersOfRows(const TriangularSchedule& schedule, int team, int* owner) {
    const int* order = schedule.order.data();
    forEachShare(schedule, team, [&](size_t, int t, int from, int to) {
        for (int k = from; k < to; ++k) owner[order[k]] = t;
    });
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

}  // namespace

TriangularSchedule scheduleTriangle(int m, const char* matdescra, const int* indx,
                                    const int* pntrb, const int* pntre) {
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
    if (team < 2 || !levelsWorthThreads(schedule)) return schedule;
    // Thread t solves rows n t / team .. n (t + 1) / team - 1: in each level,
    // whose rows ascend, the positions of those rows.
    schedule.shareStart.resize(static_cast<size_t>(levels) * (team + 1));
    plix::parallelFor(levels, n >= kParallelThreshold, [&](int l) {
        const int* first = schedule.order.data() + schedule.levelBegin[l];
        const int* last = schedule.order.data() + schedule.levelBegin[l + 1];
        int* start = schedule.shareStart.data() + static_cast<size_t>(l) * (team + 1);
        for (int t = 0; t <= team; ++t) {
            const int bound = plix::splitPoint(n, team, t);
            start[t] = static_cast<int>(std::lower_bound(first, last, bound) -
                                        schedule.order.data());
        }
    }, 1);
    schedule.team = team;
    // The thread of the team that solves each row (in the levels' array).
    plix::LargeArray<int>& owner = level;
    ownersOfRows(schedule, team, owner.data());
    const int* order = schedule.order.data();
    const size_t shares = static_cast<size_t>(levels) * team;
    schedule.waitFirst.resize(shares);
    schedule.waitLast.resize(shares);
    forEachShare(schedule, team, [&](size_t index, int t, int from, int to) {
        int firstThread = team, lastThread = -1;
        for (int k = from; k < to; ++k) {
            const int i = order[k];
            for (int p = pntrb[i] - base; p < pntre[i] - base; ++p) {
                const int col = indx[p] - base;
                if (col < 0 || col >= n || !(lower ? col < i : col > i) || owner[col] == t) continue;
                firstThread = std::min(firstThread, owner[col]);
                lastThread = std::max(lastThread, owner[col]);
            }
        }
        schedule.waitFirst[index] = firstThread;
        schedule.waitLast[index] = lastThread;
    });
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
    const int levels = schedule.levels();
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
        const int* order = schedule.order.data();
        plix::LargeArray<int> owner(n);
        ownersOfRows(schedule, team, owner.data());
        auto readsOnlyOwn = [&](int i, int th) {
            for (int p = pntrb[i] - base; p < pntre[i] - base; ++p) {
                const int col = indx[p] - base;
                if (inTriangle(i, col) && owner[col] != th) return false;
            }
            return true;
        };
        // Thread by thread, its shares of the levels in level order; in each
        // share the rows that read only this thread's rows first.
        t.shareRows.resize(static_cast<size_t>(levels) * team);
        t.ownRows.resize(static_cast<size_t>(levels) * team);
        forEachShare(schedule, team, [&](size_t index, int th, int from, int to) {
            t.shareRows[index] = to - from;
            int own = 0;
            for (int k = from; k < to; ++k) own += readsOnlyOwn(order[k], th) ? 1 : 0;
            t.ownRows[index] = own;
        });
        for (int th = 0; th < team; ++th) {
            long long count = 0;
            for (int l = 0; l < levels; ++l) count += t.shareRows[static_cast<size_t>(l) * team + th];
            t.threadBegin[th + 1] = t.threadBegin[th] + static_cast<int>(count);
        }
        // One iteration per thread of the team.
        plix::parallelFor(team, n >= kParallelThreshold, [&](int th) {
            int position = t.threadBegin[th];
            for (int l = 0; l < levels; ++l) {
                const int from = shareBegin(schedule, l, th, team);
                const int to = shareBegin(schedule, l, th + 1, team);
                int own = position, other = position + t.ownRows[static_cast<size_t>(l) * team + th];
                for (int k = from; k < to; ++k)
                    t.rowOf[readsOnlyOwn(order[k], th) ? own++ : other++] = order[k];
                position = other;
            }
        }, 1);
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
    if (!t.unit) t.diagonal.resize(n);
    plix::parallelFor(n, n >= kParallelThreshold, [&](int k) {
        const int i = t.rowOf[k];
        int q = t.begin[k];
        T d = T(0);
        for (int p = pntrb[i] - base; p < pntre[i] - base; ++p) {
            const int col = indx[p] - base;
            if (col == i) {
                d += val[p];
            } else if (inTriangle(i, col)) {
                t.columns[q] = col;
                t.values[q] = val[p];
                ++q;
            }
        }
        if (!t.unit) t.diagonal[k] = d;
    });
    return t;
}


#define PLIX_INSTANTIATE_KIT_TRIANGULAR(T)                                                     \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*,        \
                           const int*, const T*, T*);                                          \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*,        \
                           const int*, const TriangularSchedule*, const T*, T*);               \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*,        \
                           const int*, const TriangularSchedule*,                              \
                           const LevelOrderedTriangle<T>*, const T*, T*);                      \
    template LevelOrderedTriangle<T> orderTriangle<T>(const TriangularSchedule&, const char*,  \
                                                      const T*, const int*, const int*,        \
                                                      const int*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_KIT_TRIANGULAR)
#undef PLIX_INSTANTIATE_KIT_TRIANGULAR

}  // namespace SparseKit
