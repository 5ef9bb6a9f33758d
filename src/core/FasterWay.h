// The faster of two ways to run a repeated kernel, on the team or on the
// calling thread, chosen from the times of its recent runs.
#pragma once

#include <algorithm>

namespace plix {

// While the team wins, its own times show a change of the machine's load; one
// slow run (a worker that lost its core, or one woken from sleep) counts as
// twice the average at most, so that only a lasting change turns the choice.
// While the calling thread wins, the team is tried again now and then, at
// gaps that double while it keeps losing, so that the tries cost little. A
// try is two team runs, the second timed: the first wakes the team and brings
// the kernel's data back to its caches. The first run is the team's, the
// second the calling thread's. Not for concurrent use.
class FasterWay {
public:
    struct Run {
        bool team;
        bool trying;
        long long index;
    };

    Run next() {
        const long long index = runs_++;
        const bool bothKnown = team_ > 0 && alone_ > 0;
        bool team = bothKnown ? team_ <= alone_ : team_ <= 0;
        const bool trying = bothKnown && !team && index >= nextTry_;
        if (trying) {
            team = true;
        } else if (team) {
            tryGap_ = kFirstTryGap;
            nextTry_ = index + kFirstTryGap;
        }
        return {team, trying, index};
    }

    // seconds: the run's time, or its time per unit of work where the runs
    // differ in size.
    void record(const Run& run, double seconds) {
        if (!run.trying) {
            average(run.team ? team_ : alone_, seconds);
            return;
        }
        if (!warmedUp_) {
            warmedUp_ = true;
            return;
        }
        // A try stands for the machine as it is now.
        warmedUp_ = false;
        team_ = seconds;
        if (team_ > alone_) tryGap_ = std::min(2 * tryGap_, kMaxTryGap);
        nextTry_ = run.index + tryGap_;
    }

private:
    static constexpr int kFirstTryGap = 8, kMaxTryGap = 1024;

    static void average(double& mean, double seconds) {
        mean = mean > 0 ? 0.75 * mean + 0.25 * std::min(seconds, 2 * mean) : seconds;
    }

    double team_ = 0, alone_ = 0;  // moving averages; 0 not yet known
    long long runs_ = 0;
    long long nextTry_ = 0;
    int tryGap_ = kFirstTryGap;
    bool warmedUp_ = false;
};

}  // namespace plix
