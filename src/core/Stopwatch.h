#pragma once
// Elapsed-time stopwatch in seconds, and finiteness tests.
#include <chrono>
#include <cmath>

#include "core/Complex.h"

namespace Iterative {

// Reads the monotonic clock: no allocation, nanosecond ticks.
class Stopwatch {
public:
    Stopwatch() : start_(Clock::now()) {}
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;
    void restart() { start_ = Clock::now(); }
    double elapsedSeconds() const {
        return std::chrono::duration<double>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
};

inline bool isFinite(float v) { return std::fabs(v) <= 3.4028234663852886e38f; }
inline bool isFinite(double v) { return std::fabs(v) <= 1.7976931348623157e308; }
inline bool isFinite(const plix::Complex<float>& v) {
    return isFinite(v.real()) && isFinite(v.imag());
}
inline bool isFinite(const plix::Complex<double>& v) {
    return isFinite(v.real()) && isFinite(v.imag());
}

}  // namespace Iterative
