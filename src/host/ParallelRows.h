#pragma once
// Row loops of the host builders on the library's thread team: a fixed static
// split, every failing unit captured, the first capture rethrown on the caller.
#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>

#include "core/ThreadTeam.h"

namespace Iterative {

// Units [begin, end) of thread t among threads: contiguous blocks, the first
// n mod threads threads taking one unit more, thread 0 the first block.
inline std::pair<int, int> staticSplit(int n, int threads, int t) {
    int q = n / threads;
    int r = n % threads;
    if (t < r) {
        ++q;
        r = 0;
    }
    const int begin = q * t + r;
    return {begin, begin + q};
}

// Holds the first exception captured in a region, with its dynamic type.
class CapturedError {
public:
    // Call from inside a catch block.
    void capture() noexcept {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!error_) error_ = std::current_exception();
    }
    // Only after the region has joined.
    void rethrowIfAny() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::mutex mutex_;
    std::exception_ptr error_;
};

struct NoThreadState {};

// Runs body(state, i) for i in [0, n) in shares of a static split over the
// team (the OpenMP limit, at most n shares). Each share builds its own state
// once with makeState(); a failure there costs that share all its units. A
// failing unit is captured and its share goes on. After the join the first
// captured error is rethrown.
template <class MakeState, class Body>
void parallelRows(int n, MakeState makeState, Body body) {
    CapturedError error;
    auto share = [&](int s, int team) {
        try {
            auto state = makeState();
            const auto range = staticSplit(n, team, s);
            for (int i = range.first; i < range.second; ++i) {
                try {
                    body(state, i);
                } catch (...) {
                    error.capture();
                }
            }
        } catch (...) {
            error.capture();
        }
    };
    const int team = n > 0 ? std::min(plix::maxTeam(), n) : 1;
    plix::runTeam(team, false, share);
    error.rethrowIfAny();
}

template <class Body>
void parallelRows(int n, Body body) {
    parallelRows(
        n, [] { return NoThreadState(); }, [&body](NoThreadState&, int i) { body(i); });
}

}  // namespace Iterative
