// The team's update of p with the product and dot after it gives bit for bit
// what aypx and the product with its dot give one after another, whatever the
// team and the load: a share waits for the updates its rows read, and runs
// those nobody has started.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <vector>

#include "Threads.h"
#include "host/SparseKit.h"

namespace {

using plixtest::allThreads;
using plixtest::withThreads;
using T = std::complex<double>;

struct Pattern {
    int n = 0;
    std::vector<int> rowPtr{0};
    std::vector<int> colInd;
    std::vector<T> values;
    SparseKit::BlockReach reach;

    void add(int col) {
        colInd.push_back(col);
        values.push_back(T(1.0 + 0.01 * (col % 7), -0.5 + 0.1 * (colInd.size() % 5)));
    }
    void endRow() { rowPtr.push_back(static_cast<int>(colInd.size())); }
    void find() {
        SparseKit::findBlockReach(n, "GNNC", colInd.data(), rowPtr.data(), rowPtr.data() + 1,
                                  reach);
    }
};

// A 2-D 5-point grid (neighbouring shares only), or rows that read far away:
// the first rows the last ones, and columns spread over the whole vector.
Pattern makePattern(int side, bool far) {
    Pattern a;
    a.n = side * side;
    for (int i = 0; i < a.n; ++i) {
        if (far) {
            for (int col : {a.n - 1 - i, i, static_cast<int>((i * 7919LL) % a.n)}) a.add(col);
        } else {
            const int x = i % side, y = i / side;
            if (y > 0) a.add(i - side);
            if (x > 0) a.add(i - 1);
            a.add(i);
            if (x + 1 < side) a.add(i + 1);
            if (y + 1 < side) a.add(i + side);
        }
        a.endRow();
    }
    a.find();
    return a;
}

struct Vectors {
    std::vector<T> z, p, q;
    T dot{};
    explicit Vectors(int n) : z(n), p(n), q(n, T(7)) {
        for (int i = 0; i < n; ++i) {
            z[i] = T(std::sin(0.3 * (i + 1)), std::cos(0.7 * i));
            p[i] = T(std::cos(0.11 * i) * (1 + i % 5), 0.25);
        }
    }
    bool operator==(const Vectors& o) const {
        const size_t bytes = p.size() * sizeof(T);
        return std::memcmp(&dot, &o.dot, sizeof dot) == 0 &&
               std::memcmp(p.data(), o.p.data(), bytes) == 0 &&
               std::memcmp(q.data(), o.q.data(), bytes) == 0;
    }
};

const T kBeta(-0.25, 0.5);

void composed(const Pattern& a, Vectors& v) {
    SparseKit::aypx(a.n, kBeta, v.z.data(), 1, v.p.data(), 1);
    v.dot =
        SparseKit::csrmvDot(a.n, T(1), "GNNC", a.values.data(), a.colInd.data(), a.rowPtr.data(),
                            a.rowPtr.data() + 1, v.p.data(), T(0), v.q.data(), v.p.data());
}

void fused(const Pattern& a, Vectors& v) {
    v.dot = SparseKit::aypxCsrmvDot(a.n, kBeta, v.z.data(), v.p.data(), "GNNC", a.values.data(),
                                    a.colInd.data(), a.rowPtr.data(), a.rowPtr.data() + 1,
                                    v.q.data(), v.p.data(), a.reach);
}

TEST(UpdateProduct, EqualsItsKernelsInEveryTeam) {
    // One block, a few blocks, and many.
    for (int side : {30, 80, 400}) {
        for (bool far : {false, true}) {
            const Pattern a = makePattern(side, far);
            Vectors reference(a.n);
            composed(a, reference);
            for (int threads : {1, 2, 3, 5, allThreads()}) {
                Vectors v(a.n);
                withThreads(threads, [&] { fused(a, v); });
                EXPECT_TRUE(v == reference)
                    << "side " << side << " far " << far << " threads " << threads;
            }
        }
    }
}

// Busy threads on every core make members start late and lose their cores
// between their update and their product; two callers compete for the team.
TEST(UpdateProduct, EqualsItsKernelsUnderLoadAndWithTwoCallers) {
    constexpr int kRounds = 60;
    const Pattern grid = makePattern(200, false), far = makePattern(200, true);
    Vectors gridReference(grid.n), farReference(far.n);
    composed(grid, gridReference);
    composed(far, farReference);
    EXPECT_EQ(0, plixtest::roundsWrongUnderLoad(kRounds, [&](int round) {
                  const bool isFar = round % 2 == 1;
                  Vectors v(grid.n);
                  fused(isFar ? far : grid, v);
                  return v == (isFar ? farReference : gridReference);
              }));
}

}  // namespace
