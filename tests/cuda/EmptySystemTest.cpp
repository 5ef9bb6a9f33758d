// Systems without entries (n = 0, or n > 0 and nnz = 0) on the two GPU
// platforms give the host platform's outcome: the same status, flag,
// iteration count, last-status text and solution, for every format, index
// base, value type and preconditioner.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <string>
#include <vector>

#include "GpuTest.h"
#include "PlatformSupport.h"

namespace {

using namespace platsolve;

struct EmptyCase {
    const char* name;
    int n;
    bool zeroRhs;
};

// b = 0 converges at once; b != 0 against A = 0 is a breakdown or a failure
// of the preconditioner's build, whichever the host meets first.
const EmptyCase kCases[] = {
    {"n = 0", 0, true},
    {"n = 3, nnz = 0, b = 0", 3, true},
    {"n = 3, nnz = 0, b != 0", 3, false},
};

// The caller's arrays of an empty matrix in one format: no entries, and
// n + 1 offsets equal to the base where the format has offsets. Every array
// has one spare element past its end, since the setters refuse null arrays.
template <class T>
struct EmptyData {
    Format format;
    int base;
    int n;
    std::vector<int> first{-1}, second{-1};
    std::vector<T> a{valueOf<T>({-9.0, 9.0})}, x, b;

    EmptyData(const EmptyCase& c, Format f, int base_) : format(f), base(base_), n(c.n) {
        const std::vector<int> offsets(size_t(n) + 1, base);
        if (f == Format::csr) first = offsets;
        if (f == Format::csc) second = offsets;
        for (int i = 0; i <= n; ++i) {
            x.push_back(valueOf<T>({1.0 + i, -0.5}));
            b.push_back(c.zeroRhs ? T() : valueOf<T>({2.0 - i, 1.0}));
        }
    }
};


template <class T>
plixSparseStatus setData(Session& s, EmptyData<T>& d, const T* a, const int* first,
                         const int* second, T* x, const T* b) {
    const int nnz = 0;
    switch (d.format) {
        case Format::csr: {
            const plixSparseCsrOptions o{d.base};
            return Setters<T>::csr(s.handle, s.plan, &o, d.n, nnz, cptr(a), first, second, cptr(x),
                                   cptr(b));
        }
        case Format::csc: {
            const plixSparseCscOptions o{d.base};
            return Setters<T>::csc(s.handle, s.plan, &o, d.n, nnz, cptr(a), first, second, cptr(x),
                                   cptr(b));
        }
        default: {
            const plixSparseCooOptions o{d.base};
            return Setters<T>::coo(s.handle, s.plan, &o, d.n, nnz, cptr(a), first, second, cptr(x),
                                   cptr(b));
        }
    }
}

// One execute of a fresh plan over the data, on one platform.
template <class T>
Outcome<T> run(PlatformKind kind, EmptyData<T> d, const SolverCase& solver,
               const PreconditionerCase& pc) {
    Session s;
    EXPECT_EQ(s.setPlatform(kind), plixSparseNoError);
    const bool device = kind == PlatformKind::cudaDevice;
    DeviceBuffer<T> a(d.a), x(d.x), b(d.b);
    DeviceBuffer<int> first(d.first), second(d.second);
    const plixSparseStatus set =
        device ? setData(s, d, a.data(), first.data(), second.data(), x.data(), b.data())
               : setData(s, d, d.a.data(), d.first.data(), d.second.data(), d.x.data(), d.b.data());
    EXPECT_EQ(set, plixSparseNoError) << s.lastStatus();
    EXPECT_EQ(solver.set(s), plixSparseNoError);
    EXPECT_EQ(pc.set(s), plixSparseNoError);
    plixSparseResult result{};
    Outcome<T> o;
    o.status = s.execute(toleranceOf<T>(), result, 1);
    o.text = s.lastStatus();
    o.flag = result.flag;
    o.iterations = result.iterations;
    o.x = device ? x.read() : d.x;
    o.x.pop_back();
    return o;
}

template <class T>
class EmptySystemTest : public gputest::DeviceTest {};
TYPED_TEST_SUITE(EmptySystemTest, ValueTypes);

TYPED_TEST(EmptySystemTest, BothGpuPlatformsAnswerAsTheHost) {
    using T = TypeParam;
    const std::vector<SolverCase> solvers = solverCases();
    const std::vector<PreconditionerCase> pcs = preconditionerCases();
    for (const EmptyCase& c : kCases)
        for (Format format : {Format::coo, Format::csr, Format::csc})
            for (int base : {0, 1})
                for (const SolverCase& solver : solvers) {
                    // BiCG also applies the transposed operator and preconditioner.
                    if (std::string(solver.name) != "bicg") continue;
                    for (const PreconditionerCase& pc : pcs) {
                        const EmptyData<T> d(c, format, base);
                        const Outcome<T> host = run(PlatformKind::host, d, solver, pc);
                        for (PlatformKind kind : {PlatformKind::cuda, PlatformKind::cudaDevice}) {
                            SCOPED_TRACE(std::string(c.name) + ", " + formatName(format) +
                                         ", base " + std::to_string(base) + ", " + solver.name +
                                         " with " + pc.name + ", " + platformName(kind));
                            const Outcome<T> gpu = run(kind, d, solver, pc);
                            EXPECT_EQ(gpu.status, host.status);
                            EXPECT_EQ(gpu.text, host.text);
                            EXPECT_EQ(gpu.flag, host.flag);
                            EXPECT_EQ(gpu.iterations, host.iterations);
                            EXPECT_TRUE(gpu.x == host.x) << "the solutions differ";
                        }
                    }
                }
}

}  // namespace
