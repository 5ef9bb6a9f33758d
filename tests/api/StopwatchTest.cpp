// The stopwatch measures wall-clock time; isFinite rejects infinities and NaN.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "core/Stopwatch.h"

namespace {

TEST(Stopwatch, MeasuresElapsedWallClockTime) {
    Iterative::Stopwatch watch;
    const double atStart = watch.elapsedSeconds();
    EXPECT_GE(atStart, 0.0);
    EXPECT_LT(atStart, 0.5);

    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double slept = watch.elapsedSeconds();
    const double truth = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GE(slept, 0.029);
    EXPECT_LT(slept, truth + atStart + 0.01);
    // Reading does not restart.
    EXPECT_GE(watch.elapsedSeconds(), slept);

    watch.restart();
    const double afterRestart = watch.elapsedSeconds();
    EXPECT_GE(afterRestart, 0.0);
    EXPECT_LT(afterRestart, slept);
}

TEST(Stopwatch, CrossesSecondBoundariesSmoothly) {
    // Sampled over more than one second boundary, elapsed time never goes
    // backwards and never jumps.
    Iterative::Stopwatch watch;
    double previous = 0.0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1100);
    while (std::chrono::steady_clock::now() < end) {
        const double now = watch.elapsedSeconds();
        EXPECT_GE(now, previous - 1e-6);
        EXPECT_LT(now - previous, 0.2);
        previous = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(7));
    }
    EXPECT_GT(previous, 1.0);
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
    } cases[] = {{R(0), true}, {R(-0.0), true}, {big, true},   {-big, true}, {tiny, true},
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
