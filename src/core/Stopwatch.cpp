#include "core/Stopwatch.h"

#include <sys/time.h>

#include <cmath>

namespace Iterative {

struct Stopwatch::Start {
    struct timeval tv;
};

Stopwatch::Stopwatch() : start_(new Start) { restart(); }
Stopwatch::~Stopwatch() = default;

void Stopwatch::restart() { gettimeofday(&start_->tv, nullptr); }

double Stopwatch::elapsedSeconds() const {
    struct timeval now;
    gettimeofday(&now, nullptr);
    long sec = static_cast<long>(now.tv_sec) - static_cast<long>(start_->tv.tv_sec);
    long usec = static_cast<long>(now.tv_usec) - static_cast<long>(start_->tv.tv_usec);
    return static_cast<double>(sec) + static_cast<double>(usec) / 1000000.0;
}

bool isFinite(float v) { return std::fabs(v) <= 3.4028234663852886e38f; }
bool isFinite(double v) { return std::fabs(v) <= 1.7976931348623157e308; }
bool isFinite(const plix::Complex<float>& v) { return isFinite(v.real()) && isFinite(v.imag()); }
bool isFinite(const plix::Complex<double>& v) { return isFinite(v.real()) && isFinite(v.imag()); }

}  // namespace Iterative
