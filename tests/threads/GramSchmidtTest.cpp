// The team's Gram-Schmidt sweep gives bit for bit what its single kernels
// give one after another, whatever the team, the sizes and the load: members
// that start late or lose their core leave their shares to the others.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Threads.h"
#include "core/ThreadTeam.h"
#include "host/SparseKit.h"

namespace {

using plixtest::allThreads;
using plixtest::withThreads;

template <class T>
T valueAt(int vector, int i) {
    const double re = std::sin(0.37 * (vector + 1) * (i + 1)) * (1 + i % 11);
    if constexpr (std::is_floating_point_v<T>) {
        return T(re);
    } else {
        using R = typename T::value_type;
        return T(R(re), R(std::cos(0.11 * (i + 3 * vector))));
    }
}

// A basis of k + 1 vectors, read only, and the state a sweep changes.
template <class T>
struct Basis {
    std::vector<std::vector<T>> vectors;
    std::vector<const T*> pointers;
    Basis(int n, int k) : vectors(k + 1) {
        for (int v = 0; v <= k; ++v) {
            // Small coefficients keep y of the size of its start.
            for (int i = 0; i < n; ++i) vectors[v].push_back(valueAt<T>(v, i) * T(0.01));
            pointers.push_back(vectors[v].data());
        }
    }
};

template <class T>
struct State {
    std::vector<T> y;
    std::vector<T> h;
    Iterative::Real<T> norm{};
    State(int n, int k) : y(n), h(k + 1) {
        for (int i = 0; i < n; ++i) y[i] = valueAt<T>(k + 7, i);
        h[0] = T(0.5);
    }
    bool operator==(const State& o) const {
        return std::memcmp(&norm, &o.norm, sizeof norm) == 0 &&
               std::memcmp(h.data(), o.h.data(), h.size() * sizeof(T)) == 0 &&
               std::memcmp(y.data(), o.y.data(), y.size() * sizeof(T)) == 0;
    }
};

template <class T>
const T* at(const void* basis, int i) {
    return static_cast<const T* const*>(basis)[i];
}

// The sweep's result as axpyDot k times and axpyNrm2 once (and scal with the
// inverse norm, normalising).
template <class T>
void composed(const Basis<T>& b, State<T>& s, bool normalize) {
    const int n = static_cast<int>(s.y.size()), k = static_cast<int>(s.h.size()) - 1;
    for (int i = 0; i < k; ++i)
        s.h[i + 1] = SparseKit::axpyDot(n, -s.h[i], b.pointers[i], s.y.data(), b.pointers[i + 1]);
    s.norm = SparseKit::axpyNrm2(n, -s.h[k], b.pointers[k], s.y.data());
    if (normalize) SparseKit::scal(n, T(Iterative::Real<T>(1) / s.norm), s.y.data(), 1);
}

template <class T>
void swept(const Basis<T>& b, State<T>& s, bool normalize) {
    s.norm =
        SparseKit::gramSchmidt<T>(static_cast<int>(s.y.size()), static_cast<int>(s.h.size()) - 1,
                                  at<T>, b.pointers.data(), s.h.data(), s.y.data(), normalize);
}

template <class T>
void expectSweepEqualsKernels(const char* type) {
    // Below and at the parallel threshold, the fewest blocks of two shares, a
    // few blocks, and the most blocks.
    for (int n : {100, 2047, 2048, 3072, 5000, 27000, 960 * 512 + 333}) {
        for (int k : {0, 1, 6, 20}) {
            if (n > 100000 && k > 6) continue;
            const Basis<T> basis(n, k);
            for (bool normalize : {false, true}) {
                State<T> reference(n, k);
                composed(basis, reference, normalize);
                for (int threads : {1, 2, 3, allThreads()}) {
                    State<T> s(n, k);
                    withThreads(threads, [&] { swept(basis, s, normalize); });
                    EXPECT_TRUE(s == reference) << type << " n " << n << " k " << k << " threads "
                                                << threads << " normalize " << normalize;
                }
            }
        }
    }
}

TEST(GramSchmidtSweep, EqualsItsKernelsInEveryTypeAndTeam) {
    expectSweepEqualsKernels<float>("float");
    expectSweepEqualsKernels<double>("double");
    expectSweepEqualsKernels<std::complex<float>>("complex float");
    expectSweepEqualsKernels<std::complex<double>>("complex double");
}

// A sweep whose team is in use by another caller runs alone. Where the
// squares' sum falls below the normal range the norm reads y again, and the
// sum is found where the members that ran put the squares: a sweep of the
// whole team ran first at the same place and left its own there.
TEST(GramSchmidtSweep, ATinyVectorNormalisedWhileAnotherCallerHoldsTheTeam) {
    using T = double;
    constexpr int n = 27000, k = 2;
    const Basis<T> basis(n, k);
    Basis<T> tiny(n, k);
    for (auto& v : tiny.vectors)
        for (T& e : v) e *= 1e-150;
    withThreads(allThreads(), [&] {
        State<T> whole(n, k), reference(n, k);
        composed(basis, reference, true);
        swept(basis, whole, true);
        EXPECT_TRUE(whole == reference);

        std::atomic<bool> held{false}, release{false};
        auto hold = [&](int member, int) {
            if (member != 0) return;
            held = true;
            while (!release.load()) std::this_thread::yield();
        };
        std::thread holder([&] { plix::runTeam(2, false, hold); });
        while (!held.load()) std::this_thread::yield();
        State<T> alone(n, k), tinyReference(n, k);
        for (auto* s : {&alone, &tinyReference})
            for (T& e : s->y) e *= 1e-150;
        composed(tiny, tinyReference, true);
        swept(tiny, alone, true);
        release = true;
        holder.join();
        EXPECT_TRUE(alone == tinyReference) << alone.norm << " against " << tinyReference.norm;
    });
}

// Busy threads on every core make the team's members start late and lose
// their cores in the middle of a sweep; two callers compete for the team.
TEST(GramSchmidtSweep, EqualsItsKernelsUnderLoadAndWithTwoCallers) {
    using T = std::complex<double>;
    constexpr int n = 30000, k = 12, kRounds = 60;
    const Basis<T> basis(n, k);
    State<T> reference(n, k), normalized(n, k);
    composed(basis, reference, false);
    composed(basis, normalized, true);
    EXPECT_EQ(0, plixtest::roundsWrongUnderLoad(kRounds, [&](int round) {
                  const bool normalize = round % 2 == 1;
                  State<T> s(n, k);
                  swept(basis, s, normalize);
                  return s == (normalize ? normalized : reference);
              }));
}

}  // namespace
