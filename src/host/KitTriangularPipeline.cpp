// The solves through the ordered copy of a triangle and the rows of a
// schedule handed to a task: the pipeline of the schedule's team, or one
// thread where that is faster.
#include <algorithm>
#include <atomic>
#include <chrono>

#include "host/KitTriangular.h"

namespace SparseKit {
namespace {

using namespace triangular;
using plix::spinUntil;

// The rows of a schedule solved through the ordered copy of the entries (the
// sums of the in-order solve), each thread reading its own shares one after
// the other. Chunk by chunk on one thread: Poisson 5^3 to 150^3, 2.2x to 2.6x
// over the in-order solve through the CSR arrays (a band of width 5: 1.26x).
template <class T>
struct OrderedRows {
    T alpha;
    const T* x;
    T* y;
    const LevelOrderedTriangle<T>& entries;

    // On one thread through the copy: a team of one's chunk by chunk, level by
    // level within a chunk; a team's from its first position to its last, for
    // every row reads only rows of threads before its own and rows its thread
    // solves before it. The same result. Both ways read the copy the threaded
    // solve reads, which thus stays in cache while either runs. A team's copy
    // is solved so where the timed choice finds one thread faster.
    void alone() const {
        if (entries.team == 1) solveChunks();
        else solveRange<false, true>(0, entries.rows);
    }
    int firstPosition(int t) const { return entries.threadBegin[t]; }
    // The share from .. to - 1 of the schedule's step order, which the thread
    // holds at its positions from `next` on: first the leading rows that read
    // only rows of this thread, then, once waitOthers returned, the rest.
    // Fetching ahead measured faster at every size (4 threads: 17^3 1.4x,
    // 30^3 1.2x; 15 threads: 100^3 1.8x, 150^3 1.3x).
    template <class Wait>
    void share(const int*, int from, int to, int& next, size_t index, Wait waitOthers) const {
        const int first = next, last = next + (to - from);
        const int own = first + entries.ownRows[index];
        solveRange<true, true>(first, own);
        waitOthers();
        solveRange<true, true>(own, last);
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
                    __builtin_prefetch(x + row);
                    __builtin_prefetch(y + row, 1);
                }
                solveRange<false, false>(k, std::min(last, k + kLine));
            }
        }
    }

    // kCarry: the rows mostly read the row before them (the team's order; a
    // team of one's chunks hold rows of a level side by side instead).
    template <bool kFetchAhead, bool kCarry>
    void solveRange(int first, int last) const {
        const int* rowOf = entries.rowOf.data();
        const int* begin = entries.begin.data();
        const int* columns = entries.columns.data();
        const T* values = entries.values.data();
        const T* inverse = entries.inverseDiagonal.data();
        const T* in = x;
        T* out = y;
        const T scale = alpha;
        constexpr int kAhead = 8;
        // The row solved last, kept in a register: where a row's last term
        // is that row's, reading it back from y would add the store's
        // forwarding to every row's wait for the one before.
        int lastRow = -1;
        T lastValue = T(0);
        for (int k = first; k < last; ++k) {
            if (kFetchAhead && k + kAhead < last) {
                const int ahead = k + kAhead;
                __builtin_prefetch(in + rowOf[ahead]);
                __builtin_prefetch(out + rowOf[ahead], 1);
                // The rows it reads, some just written by another thread.
                for (int q = begin[ahead]; q < begin[ahead + 1]; ++q)
                    __builtin_prefetch(out + columns[q]);
            }
            fetchEntriesAhead(values + begin[k], columns + begin[k]);
            const int i = rowOf[k];
            T s = scale * in[i];
            const int from = begin[k], end = begin[k + 1];
            const bool carried = kCarry && end > from && columns[end - 1] == lastRow;
            const int stop = carried ? end - 1 : end;
            for (int q = from; q < stop; ++q) s -= values[q] * out[columns[q]];
            if (carried) s -= values[end - 1] * lastValue;
            const T value = entries.unit ? s : s * inverse[k];
            out[i] = value;
            lastRow = i;
            lastValue = value;
        }
    }
};

// Rows of a schedule handed to a task, share by share. The pipeline factors
// ILU0 (Poisson, 15 threads): 50^3 2.1x, 100^3 2.5x, 150^3 2.9x over in order.
struct TaskRows {
    void (*task)(void*, int);
    void (*ahead)(void*, int);
    void* context;
    int m;
    bool lower;

    void alone() const {
        if (lower)
            for (int i = 0; i < m; ++i) task(context, i);
        else
            for (int i = m - 1; i >= 0; --i) task(context, i);
    }
    int firstPosition(int) const { return 0; }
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

// The rows of a schedule on its team's pipeline, or on the calling thread
// where that is faster or the team is another. The pipeline with the copy
// (15 threads): 50^3 1.5x, 100^3 2.8x, 150^3 3.0x over one thread. Which is
// faster depends on the machine's load (30^3 under load: one thread 100 us,
// the pipeline 150 us), so the recent solves' times choose.
template <class Rows>
void solveByLevels(const TriangularSchedule& schedule, const Rows& rows) {
    const int team = levelTeam();
    if (team < 2 || team > kMaxLevelTeam || schedule.team != team ||
        schedule.progress.size() != static_cast<size_t>(team)) {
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
    // Each thread waits only for the threads whose rows its share reads,
    // which publish the steps they finished, counted on from the previous
    // solves'.
    const int steps = schedule.steps();
    const int* order = schedule.stepOrder.data();
    auto shareBegin = [&](int l, int t) {
        return schedule.shareStart[static_cast<size_t>(l) * (team + 1) + t];
    };
    const long long finished = solve * steps;
    // The upper triangle's pipeline runs from the last row back: member m
    // takes its thread team - 1 - m, so that every kernel of an iteration
    // gives a member about the same rows, which stay in its cache.
    auto member = [&](int me, int members) {
        const int t = schedule.lower ? me : team - 1 - me;
        // A smaller team than asked for cannot run the pipeline: it solves in order.
        if (members != team) {
            rows.alone();
            return;
        }
        int next = rows.firstPosition(t);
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
           const int* pntrb, const int* pntre, const TriangularSchedule* schedule,
           const LevelOrderedTriangle<T>* ordered, const T* x, T* y) {
    const bool lower = upper(matdescra[1]) == 'L';
    const bool unit = upper(matdescra[2]) == 'U';
    const int base = baseOf(matdescra);
    if (!ordered || !schedule || upper(trans) != 'N' || m <= 0 || schedule->rows != m ||
        ordered->rows != m || schedule->lower != lower || schedule->base != base ||
        ordered->lower != lower || ordered->unit != unit ||
        ordered->team != std::max(schedule->team, 1)) {
        csrsv(trans, m, alpha, matdescra, val, indx, pntrb, pntre, x, y);
        return;
    }
    solveByLevels(*schedule, OrderedRows<T>{alpha, x, y, *ordered});
}

void runByLevels(const TriangularSchedule& schedule, void (*task)(void*, int),
                 void (*ahead)(void*, int), void* context) {
    if (schedule.rows <= 0) return;
    solveByLevels(schedule, TaskRows{task, ahead, context, schedule.rows, schedule.lower});
}

#define PLIX_INSTANTIATE_KIT_TRIANGULAR(T)                                                        \
    template void csrsv<T>(char, int, T, const char*, const T*, const int*, const int*,           \
                           const int*, const TriangularSchedule*, const LevelOrderedTriangle<T>*, \
                           const T*, T*);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_KIT_TRIANGULAR)
#undef PLIX_INSTANTIATE_KIT_TRIANGULAR

}  // namespace SparseKit
