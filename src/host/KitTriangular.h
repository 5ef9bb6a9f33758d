#pragma once
// What the files of the triangular solves share: the team a threaded solve
// runs on, the chunks of a team of one's copy, and the walk over the shares
// of a schedule's pipeline. Included by KitTriangular*.cpp only.
#include <cstddef>

#include "core/ParallelFor.h"
#include "host/KitDetail.h"
#include "host/SparseKit.h"

namespace SparseKit {
namespace triangular {

// Threads of a threaded solve: the whole team. A member of the pipeline that
// another program keeps from its core holds up only the threads downstream of
// it, and a pipeline that loses to one thread gives way to it.
inline int levelTeam() { return plix::maxTeam(); }

// Threads of a pipeline at most; a larger team solves on one thread.
constexpr int kMaxLevelTeam = 512;

// Rows of a chunk of the order a team of one solves in.
constexpr int kChunkRows = 8192;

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
void ownersOfRows(const TriangularSchedule& schedule, int team, int* owner);

}  // namespace triangular
}  // namespace SparseKit
