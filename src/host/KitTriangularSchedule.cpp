// The level schedule of a triangle: its rows by levels, and the pipeline a
// team runs them in.
#include <algorithm>
#include <limits>
#include <vector>

#include "host/KitTriangular.h"

namespace SparseKit {
namespace {

using namespace triangular;

// One thread gains from solving level by level once a level holds a few rows
// that do not wait for one another.
constexpr int kMinOrderedLevelWidth = 8;
constexpr int kMinOrderedRows = 64;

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

void triangular::ownersOfRows(const TriangularSchedule& schedule, int team, int* owner) {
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

bool levelsWorthOrder(const TriangularSchedule& schedule) {
    const int m = schedule.rows;
    return m >= kMinOrderedRows &&
           static_cast<long long>(schedule.levels()) * kMinOrderedLevelWidth <= m;
}

}  // namespace SparseKit
