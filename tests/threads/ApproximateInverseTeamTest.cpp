// The approximate-inverse builders on the thread team: the same bits at every
// team size, and no threads beyond the team while they run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Grids.h"
#include "Threads.h"
#include "core/Exceptions.h"
#include "host/Builders.h"

namespace {

struct Matrix {
    std::string name;
    int n = 0;
    std::vector<int> rowPtr{0};
    std::vector<int> colInd;
    std::vector<double> values;
};

// Symmetric positive definite: rows listed as (column, value) with ascending
// columns, off-diagonal values negative and the diagonal their negated sum
// plus one.
Matrix fromRows(const std::string& name,
                const std::vector<std::vector<std::pair<int, double>>>& offDiagonal) {
    Matrix a;
    a.name = name;
    a.n = static_cast<int>(offDiagonal.size());
    for (int i = 0; i < a.n; ++i) {
        double sum = 0;
        for (const auto& e : offDiagonal[i]) sum -= e.second;
        bool placed = false;
        for (const auto& e : offDiagonal[i]) {
            if (!placed && e.first > i) {
                a.colInd.push_back(i);
                a.values.push_back(sum + 1);
                placed = true;
            }
            a.colInd.push_back(e.first);
            a.values.push_back(e.second);
        }
        if (!placed) {
            a.colInd.push_back(i);
            a.values.push_back(sum + 1);
        }
        a.rowPtr.push_back(static_cast<int>(a.colInd.size()));
    }
    return a;
}

Matrix poisson3d(int m) {
    std::vector<std::vector<std::pair<int, double>>> rows(m * m * m);
    for (int r = 0; r < m * m * m; ++r)
        plixtest::gridRow(m, r, [&](long long c) {
            if (c != r) rows[r].push_back({static_cast<int>(c), -1.0});
        });
    return fromRows("poisson 6^3", rows);
}

// Weights that differ from entry to entry (symmetric in i and j).
double weight(int i, int j) {
    const unsigned h = static_cast<unsigned>(i < j ? i * 7919 + j : j * 7919 + i) * 2654435761u;
    return -(0.25 + (h >> 8) % 1000 / 1000.0);
}

Matrix banded(int n, int halfWidth) {
    std::vector<std::vector<std::pair<int, double>>> rows(n);
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - halfWidth); j <= std::min(n - 1, i + halfWidth); ++j)
            if (j != i) rows[i].push_back({j, weight(i, j)});
    return fromRows("band " + std::to_string(n) + ", half width " + std::to_string(halfWidth),
                    rows);
}

// 5-point grid with weights of its own on every edge.
Matrix weightedGrid(int m) {
    std::vector<std::vector<std::pair<int, double>>> rows(m * m);
    for (int r = 0; r < m * m; ++r) {
        const int x = r % m, y = r / m;
        for (int c : {r - m, r - 1, r + 1, r + m}) {
            if (c < 0 || c >= m * m) continue;
            if ((c == r - 1 && x == 0) || (c == r + 1 && x == m - 1)) continue;
            (void)y;
            rows[r].push_back({c, weight(r, c)});
        }
    }
    return fromRows("weighted grid 14^2", rows);
}

// One build's values, or its error text.
struct Built {
    std::vector<double> values;
    std::string error;
};

Built build(bool factorized, const Matrix& a, int power) {
    const int nnz = static_cast<int>(a.colInd.size());
    const auto pattern =
        factorized ? Iterative::upperPatternPower(power, a.n, nnz, a.rowPtr.data(), a.colInd.data())
                   : Iterative::patternPower(power, a.n, nnz, a.rowPtr.data(), a.colInd.data());
    Built b;
    b.values.assign(pattern.colInd->size(), -7.0);
    try {
        if (factorized)
            Iterative::generateFactorizedSpai(a.n, nnz, 0, a.values.data(), a.rowPtr.data(),
                                              a.colInd.data(), b.values.data(),
                                              pattern.rowPtr->data(), pattern.colInd->data());
        else
            Iterative::generateSpai(a.n, a.n, nnz, 0, a.values.data(), a.rowPtr.data(),
                                    a.colInd.data(), b.values.data(), pattern.rowPtr->data(),
                                    pattern.colInd->data());
    } catch (const Iterative::PlixSparseException& e) {
        b.error = e.message();
    }
    return b;
}

// Counts the process's threads, itself included, until destroyed; one for
// the whole test, since a joined thread can stay listed a moment longer.
class ThreadSampler {
public:
    ThreadSampler()
        : thread_([this] {
              do {
                  const int now = plixtest::threadCount();
                  if (now > most_.load()) most_ = now;
              } while (!stop_.load());
          }) {}
    ~ThreadSampler() {
        stop_ = true;
        thread_.join();
    }
    // The most seen since the last call, and the count now.
    int takeMost() {
        const int now = plixtest::threadCount();
        return std::max(most_.exchange(0), now);
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> most_{0};
    std::thread thread_;
};

}  // namespace

TEST(ApproximateInverseTeam, SameBitsAndNoExtraThreadsAtEveryTeamSize) {
    // The process before any build with the sampler (whose start can start a
    // sanitizer's thread as well), and the team's workers.
    ThreadSampler sampler;
    const int allowed = plixtest::threadCount() + plixtest::allThreads() - 1;
    // Every pattern on three small matrices; blocks of the size where a dense
    // solve itself would start threads on a wide band.
    const std::vector<std::pair<Matrix, int>> fixtures = {
        {poisson3d(6), 4}, {banded(300, 10), 4}, {weightedGrid(14), 4}, {banded(400, 60), 1}};
    const std::vector<int> teams = {1, 2, 4, plixtest::allThreads()};
    for (const auto& [a, maxPower] : fixtures)
        for (bool factorized : {false, true})
            for (int power = 1; power <= maxPower; ++power) {
                const std::string what = a.name + (factorized ? ", fainv" : ", spai") + ", power " +
                                         std::to_string(power);
                Built first;
                for (int team : teams) {
                    Built b;
                    plixtest::withThreads(team, [&] { b = build(factorized, a, power); });
                    EXPECT_LE(sampler.takeMost(), allowed) << what << ", team " << team;
                    EXPECT_EQ(b.error, "") << what << ", team " << team;
                    if (team == teams.front()) {
                        first = b;
                        continue;
                    }
                    ASSERT_EQ(b.values.size(), first.values.size());
                    EXPECT_EQ(std::memcmp(b.values.data(), first.values.data(),
                                          b.values.size() * sizeof(double)),
                              0)
                        << what << ": team " << team << " differs from one thread";
                }
            }
}
