// Whole solves on the two GPU platforms through the C interface, against the
// host platform on the same data: every solver and preconditioner, value
// type, format and index base, on a Hermitian positive definite system and a
// nonsymmetric one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GpuTest.h"
#include "PlatformSupport.h"

namespace {

using namespace platsolve;

template <class T>
std::vector<T> sentinel(int n) {
    return std::vector<T>(size_t(n), valueOf<T>({777.0, -7.0}));
}

// A solver and a preconditioner, by their places in solverCases() and
// preconditionerCases().
struct Pair {
    size_t solver;
    size_t preconditioner;
};

// The pairs solved on a data set. Stored data set k (coo, csr, csc, each with
// base 0 and 1) pairs solver i with preconditioner (i + k) mod 6: over the
// six every pair is solved once, and each format and base meets every solver
// and every preconditioner. Matrix-free data, where the preconditioners and
// the explicit transpose take other paths, solves every pair.
std::vector<Pair> pairsOf(Format format, int base) {
    const size_t solvers = solverCases().size(), preconditioners = preconditionerCases().size();
    std::vector<Pair> pairs;
    for (size_t i = 0; i < solvers; ++i) {
        if (format == Format::matrixFree) {
            for (size_t j = 0; j < preconditioners; ++j) pairs.push_back({i, j});
        } else {
            const size_t k = 2 * size_t(format) + size_t(base);
            pairs.push_back({i, (i + k) % preconditioners});
        }
    }
    return pairs;
}

// The given pairs on one data set, loaded once. With repeat, each case runs
// twice: the second run (no initial guess) must repeat the first exactly.
// The caller's x holds a sentinel before each execute, so a failed execute
// shows whether it wrote x.
template <class T>
std::vector<Outcome<T>> runTable(PlatformKind kind, HostData<T>& d, const std::vector<Pair>& pairs,
                                 bool repeat) {
    std::vector<Outcome<T>> outcomes;
    const HostData<T> pristine = d;
    Session s;
    EXPECT_EQ(s.setPlatform(kind), plixSparseNoError) << s.lastStatus();
    const bool device = kind == PlatformKind::cudaDevice;
    DeviceData<T> dev(d);
    d.onDevice = kind != PlatformKind::host;  // both GPU platforms hand device vectors
    const plixSparseStatus set =
        device ? s.setData(d, dev.a.data(), dev.first.data(), dev.second.data(), dev.x.data(),
                           dev.b.data())
               : s.setData(d, d.a.data(), d.first.data(), d.second.data(), d.x.data(), d.b.data());
    EXPECT_EQ(set, plixSparseNoError) << s.lastStatus();
    auto writeX = [&](const std::vector<T>& v) {
        if (device) dev.x.write(v);
        else std::copy(v.begin(), v.end(), d.x.begin());
    };
    auto readX = [&] { return device ? dev.x.read() : d.x; };

    const std::vector<SolverCase> solvers = solverCases();
    const std::vector<PreconditionerCase> preconditioners = preconditionerCases();
    for (const Pair& pair : pairs) {
        const SolverCase& solver = solvers[pair.solver];
        const PreconditionerCase& pc = preconditioners[pair.preconditioner];
        EXPECT_EQ(solver.set(s), plixSparseNoError);
        EXPECT_EQ(pc.set(s), plixSparseNoError);
        Outcome<T> o;
        o.label = std::string(solver.name) + " with " + pc.name;
        writeX(sentinel<T>(d.n));
        plixSparseResult result{};
        o.status = s.execute(toleranceOf<T>(), result);
        o.text = s.lastStatus();
        o.flag = result.flag;
        o.iterations = result.iterations;
        o.x = readX();
        if (repeat) {
            writeX(sentinel<T>(d.n));
            plixSparseResult again{};
            EXPECT_EQ(s.execute(toleranceOf<T>(), again), o.status) << o.label;
            EXPECT_EQ(again.iterations, o.iterations) << o.label;
            EXPECT_TRUE(readX() == o.x) << o.label << ": a repeated execute differs";
        }
        outcomes.push_back(o);
    }
    // The caller's A and b are never written.
    if (device) {
        EXPECT_TRUE(dev.a.read() == pristine.a);
        EXPECT_TRUE(dev.first.read() == pristine.first);
        EXPECT_TRUE(dev.second.read() == pristine.second);
        EXPECT_TRUE(dev.b.read() == pristine.b);
    }
    EXPECT_TRUE(d.a == pristine.a);
    EXPECT_TRUE(d.first == pristine.first);
    EXPECT_TRUE(d.second == pristine.second);
    EXPECT_TRUE(d.b == pristine.b);
    return outcomes;
}

// The GPU outcome against the host's on the same data.
template <class T>
void expectSameAsHost(const HostData<T>& d, const std::vector<Outcome<T>>& host,
                      const std::vector<Outcome<T>>& gpu) {
    ASSERT_EQ(host.size(), gpu.size());
    for (size_t k = 0; k < host.size(); ++k) {
        const Outcome<T>& h = host[k];
        const Outcome<T>& g = gpu[k];
        SCOPED_TRACE(g.label);
        ASSERT_EQ(g.status, h.status) << "gpu: " << g.text << "\nhost: " << h.text;
        if (g.status == plixSparseNoError || g.status == plixSparseNonConvergence) {
            EXPECT_EQ(g.flag, h.flag) << "gpu: " << g.text << "\nhost: " << h.text;
            EXPECT_LE(std::abs(g.iterations - h.iterations), 2)
                << "gpu: " << g.text << "\nhost: " << h.text;
            if (g.status == plixSparseNoError) {
                EXPECT_LE(d.relativeResidual(g.x), toleranceOf<T>()) << g.text;
            }
        } else {
            EXPECT_EQ(g.text, h.text);
            EXPECT_TRUE(g.x == sentinel<T>(d.n)) << "a failed execute wrote x";
        }
    }
}

template <class T>
class PlatformSolveTest : public gputest::DeviceTest {
protected:
    // Both GPU platforms against the host platform on every format and base.
    void compareWithHost(const System& system) {
        for (Format format : {Format::coo, Format::csr, Format::csc, Format::matrixFree}) {
            for (int base : {0, 1}) {
                if (format == Format::matrixFree && base == 1) continue;
                HostData<T> d(system, format, base);
                const std::vector<Pair> pairs = pairsOf(format, base);
                const std::vector<Outcome<T>> host = runTable(PlatformKind::host, d, pairs, false);
                for (PlatformKind kind : {PlatformKind::cuda, PlatformKind::cudaDevice}) {
                    SCOPED_TRACE(std::string(platformName(kind)) + ", " + system.name + ", " +
                                 formatName(format) + ", base " + std::to_string(base));
                    expectSameAsHost(d, host, runTable(kind, d, pairs, true));
                }
            }
        }
    }
};
TYPED_TEST_SUITE(PlatformSolveTest, ValueTypes);

TYPED_TEST(PlatformSolveTest, HermitianPositiveDefiniteSystemSolvesAsOnTheHost) {
    this->compareWithHost(hpdSystem(20));
}

TYPED_TEST(PlatformSolveTest, NonsymmetricSystemSolvesAsOnTheHost) {
    this->compareWithHost(nonsymmetricSystem(24));
}

}  // namespace
