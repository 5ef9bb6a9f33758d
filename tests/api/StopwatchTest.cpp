// The stopwatch measures wall-clock time; isFinite rejects infinities and NaN.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "core/Stopwatch.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// What a stopwatch reading and the steady clock may differ by: microsecond
// ticks and a wall clock being slewed, far below this. Every bound below
// comes from steady clock readings taken around the stopwatch's own, so no
// delay of this thread can break one.
constexpr double kClockSlack = 1e-4;

TEST(Stopwatch, MeasuresElapsedWallClockTime) {
    const Clock::time_point beforeStart = Clock::now();
    Iterative::Stopwatch watch;
    const Clock::time_point afterStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const Clock::time_point beforeRead = Clock::now();
    const double slept = watch.elapsedSeconds();
    const Clock::time_point afterRead = Clock::now();
    EXPECT_GE(slept, secondsBetween(afterStart, beforeRead) - kClockSlack);
    EXPECT_GE(slept, 0.030 - kClockSlack);
    EXPECT_LE(slept, secondsBetween(beforeStart, afterRead) + kClockSlack);
    // Reading does not restart.
    EXPECT_GE(watch.elapsedSeconds(), slept);

    const Clock::time_point beforeRestart = Clock::now();
    watch.restart();
    const double afterRestart = watch.elapsedSeconds();
    const Clock::time_point afterRestartRead = Clock::now();
    EXPECT_GE(afterRestart, 0.0);
    EXPECT_LE(afterRestart, secondsBetween(beforeRestart, afterRestartRead) + kClockSlack);
}

TEST(Stopwatch, CrossesSecondBoundariesSmoothly) {
    // Sampled over more than one second boundary, elapsed time never goes
    // backwards and never moves further than the steady clock between the
    // readings around two samples.
    const Clock::time_point beforeStart = Clock::now();
    Iterative::Stopwatch watch;
    const Clock::time_point afterStart = Clock::now();
    double previous = 0.0;
    Clock::time_point beforePrevious = beforeStart;
    Clock::time_point before;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(7));
        before = Clock::now();
        const double now = watch.elapsedSeconds();
        const Clock::time_point after = Clock::now();
        EXPECT_GE(now, previous - kClockSlack);
        EXPECT_LE(now - previous, secondsBetween(beforePrevious, after) + kClockSlack);
        previous = now;
        beforePrevious = before;
    } while (secondsBetween(afterStart, before) < 1.1);
    EXPECT_GT(previous, 1.1 - kClockSlack);
}

template <class R>
void checkRealType() {
    const R inf = std::numeric_limits<R>::infinity();
    const R nan = std::numeric_limits<R>::quiet_NaN();
    const R big = std::numeric_limits<R>::max();
    const R tiny = std::numeric_limits<R>::denorm_min();
    struct Case {
        R value;
        bool finite;
    } cases[] = {{R(0), true}, {R(-0.0), true}, {big, true},  {-big, true}, {tiny, true},
                 {inf, false}, {-inf, false},   {nan, false}, {-nan, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Iterative::isFinite(c.value), c.finite);
        for (const Case& d : cases) {
            const plix::Complex<R> z(c.value, d.value);
            EXPECT_EQ(Iterative::isFinite(z), c.finite && d.finite) << d.value;
        }
    }
}

TEST(IsFinite, Float) { checkRealType<float>(); }
TEST(IsFinite, Double) { checkRealType<double>(); }

}  // namespace
