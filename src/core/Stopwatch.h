#pragma once
// Wall-clock stopwatch in seconds, and finiteness tests.
#include <memory>

#include "core/Complex.h"

namespace Iterative {

class Stopwatch {
public:
    Stopwatch();
    ~Stopwatch();
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;
    void restart();
    double elapsedSeconds() const;

    struct Start;

private:
    std::unique_ptr<Start> start_;
};

bool isFinite(float v);
bool isFinite(double v);
bool isFinite(const plix::Complex<float>& v);
bool isFinite(const plix::Complex<double>& v);

}  // namespace Iterative
