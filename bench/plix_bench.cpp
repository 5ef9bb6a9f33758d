// Host benchmark: time per Krylov iteration against the memory-bandwidth floor.
//
//   plix_bench [-m M] [-i ITERATIONS] [-g CYCLES] [-r REPEATS] [-c CASES] [-t TOL] [-q]
//              [--gpu | --setup | --calls N [--onecall]]
//              [matrix.mtx]
//
// Solves a 3-D 7-point Poisson problem of M^3 unknowns (M = 100 by default),
// or the Matrix Market file given, through the C interface for a fixed number
// of iterations, and compares the time per iteration with the bytes that
// iteration must move divided by the triad bandwidth measured in this run.
// With -t the solves stop at a relative residual of TOL instead; -q adds one
// line per case for scripts (starting "plix"). --setup times the approximate
// inverses' set-ups instead, with one thread and with the team; --calls N the
// wall time of single CG + Jacobi executes (and one-call solves) of small
// systems.
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <list>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include <cuda_runtime_api.h>

#include "plix_sparse.h"

// Allocation counting: every heap allocation while counting is on.
#include "CountingAllocator.h"
#include "Grids.h"

namespace {

struct AllocationScope {
    long long count0 = allocationCount.load();
    long long bytes0 = allocationBytes.load();
    AllocationScope() { countingOn = true; }
    ~AllocationScope() { countingOn = false; }
    long long count() const { return allocationCount.load() - count0; }
    long long bytes() const { return allocationBytes.load() - bytes0; }
};

// ------------------------------------------------------------------------
// Test problem

struct Csr {
    int n = 0;
    std::vector<int> rowPtr;
    std::vector<int> colInd;
    std::vector<double> values;
    long long nnz() const { return static_cast<long long>(colInd.size()); }
};

// 7-point Laplacian on an m x m x m grid, Dirichlet boundary, rows in natural
// order with ascending columns.
Csr poisson3d(int m) {
    Csr a;
    long long n = static_cast<long long>(m) * m * m;
    if (m < 1 || n > std::numeric_limits<int>::max()) {
        std::fprintf(stderr, "grid size out of range\n");
        std::exit(2);
    }
    a.n = static_cast<int>(n);
    a.rowPtr.assign(n + 1, 0);
    a.colInd.reserve(7 * n);
    a.values.reserve(7 * n);
    for (long long row = 0; row < n; ++row) {
        plixtest::gridRow(m, row, [&](long long col) {
            a.colInd.push_back(static_cast<int>(col));
            a.values.push_back(col == row ? 6.0 : -1.0);
        });
        a.rowPtr[row + 1] = static_cast<int>(a.colInd.size());
    }
    return a;
}

// Coordinate Matrix Market file (real, integer or pattern; general,
// symmetric or skew-symmetric) to 0-based CSR with sorted rows.
bool readMatrixMarket(const std::string& path, Csr& a, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    std::getline(in, line);
    std::string banner, object, format, field, symmetry;
    std::istringstream head(line);
    head >> banner >> object >> format >> field >> symmetry;
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    format = lower(format);
    field = lower(field);
    symmetry = lower(symmetry);
    if (banner != "%%MatrixMarket" || lower(object) != "matrix" || format != "coordinate" ||
        (field != "real" && field != "integer" && field != "pattern") ||
        (symmetry != "general" && symmetry != "symmetric" && symmetry != "skew-symmetric")) {
        error = "only real, integer or pattern coordinate matrices are read";
        return false;
    }
    while (std::getline(in, line) && (line.empty() || line[0] == '%')) {
    }
    long long rows = 0, cols = 0, entries = 0;
    std::istringstream size(line);
    if (!(size >> rows >> cols >> entries) || rows != cols || rows < 1 ||
        rows > std::numeric_limits<int>::max() || entries < 0) {
        error = "the matrix must be square";
        return false;
    }
    struct Entry {
        int row, col;
        double value;
    };
    std::vector<Entry> list;
    list.reserve(symmetry == "general" ? entries : 2 * entries);
    for (long long e = 0; e < entries; ++e) {
        long long r = 0, c = 0;
        double v = 1.0;
        if (!(in >> r >> c) || (field != "pattern" && !(in >> v)) || r < 1 || r > rows || c < 1 ||
            c > cols) {
            error = "bad entry in " + path;
            return false;
        }
        list.push_back({static_cast<int>(r - 1), static_cast<int>(c - 1), v});
        if (symmetry != "general" && r != c)
            list.push_back({static_cast<int>(c - 1), static_cast<int>(r - 1),
                            symmetry == "symmetric" ? v : -v});
    }
    if (list.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "too many entries";
        return false;
    }
    std::stable_sort(list.begin(), list.end(), [](const Entry& x, const Entry& y) {
        return x.row != y.row ? x.row < y.row : x.col < y.col;
    });
    a.n = static_cast<int>(rows);
    a.rowPtr.assign(rows + 1, 0);
    a.colInd.clear();
    a.values.clear();
    int lastRow = -1, lastCol = -1;
    for (const Entry& e : list) {
        if (e.row == lastRow && e.col == lastCol) {  // duplicates are summed
            a.values.back() += e.value;
            continue;
        }
        a.colInd.push_back(e.col);
        a.values.push_back(e.value);
        a.rowPtr[e.row + 1] = static_cast<int>(a.colInd.size());
        lastRow = e.row;
        lastCol = e.col;
    }
    for (int i = 0; i < a.n; ++i) a.rowPtr[i + 1] = std::max(a.rowPtr[i + 1], a.rowPtr[i]);
    return true;
}

// ------------------------------------------------------------------------
// Triad bandwidth: a = b + s c over three arrays far larger than the caches,
// all threads, static schedule, first touch in parallel. Counted as 3 arrays
// of 8 bytes per element: the write-allocate read of a's lines is not counted
// (the byte counts of the cases below leave it out in the same way).

// Three arrays kept for the whole run, so that the triad can be measured
// again next to every run of a case.
class Triad {
public:
    explicit Triad(long long elements) : elements_(elements) {
        a_ = static_cast<double*>(std::malloc(elements * sizeof(double)));
        b_ = static_cast<double*>(std::malloc(elements * sizeof(double)));
        c_ = static_cast<double*>(std::malloc(elements * sizeof(double)));
        if (!a_ || !b_ || !c_) {
            std::fprintf(stderr, "no memory for the triad arrays\n");
            std::exit(2);
        }
#pragma omp parallel for schedule(static)
        for (long long i = 0; i < elements; ++i) {
            a_[i] = 0.0;
            b_[i] = 1.0;
            c_[i] = 2.0;
        }
    }
    ~Triad() {
        std::free(a_);
        std::free(b_);
        std::free(c_);
    }
    Triad(const Triad&) = delete;
    Triad& operator=(const Triad&) = delete;

    long long elements() const { return elements_; }
    // Bytes per second of the best of the repetitions.
    double bandwidth(int repetitions) {
        double* a = a_;
        const double* b = b_;
        const double* c = c_;
        const long long elements = elements_;
        const double s = 3.0;
        double best = std::numeric_limits<double>::infinity();
        for (int rep = 0; rep < repetitions; ++rep) {
            auto t0 = std::chrono::steady_clock::now();
#pragma omp parallel for schedule(static)
            for (long long i = 0; i < elements; ++i) a[i] = b[i] + s * c[i];
            auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
        }
        volatile double sink = a[elements / 2];
        (void)sink;
        // The triad's OpenMP threads spin for a while after it; a case timed
        // next would share the cores with them.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 3.0 * sizeof(double) * static_cast<double>(elements) / best;
    }

private:
    long long elements_;
    double* a_ = nullptr;
    double* b_ = nullptr;
    double* c_ = nullptr;
};

// ------------------------------------------------------------------------
// The cases

enum class Method { cg, bicgstab, gmres };
enum class Pc { none, jacobi, ilu0 };

struct Case {
    const char* label;
    char type;  // S, D or Z
    Method method;
    Pc pc;
};

const Case cases[] = {
    {"CG + Jacobi", 'D', Method::cg, Pc::jacobi},
    {"CG + Jacobi", 'S', Method::cg, Pc::jacobi},
    {"CG", 'Z', Method::cg, Pc::none},
    {"BiCGSTAB + ILU0", 'D', Method::bicgstab, Pc::ilu0},
    {"GMRES(20) + Jacobi", 'D', Method::gmres, Pc::jacobi},
};

const int gmresRestart = 20;

// Bytes one counted iteration moves between memory and the cores.
//
// Each iteration is written down as the kernel calls the solver makes, in
// their order, each with the arrays it reads and writes; every kernel streams
// its operands once, front to back (the upper triangular solve back to front).
// "streamed" adds up those operands. "memory" replays the calls through a
// model of the last-level cache: arrays in chunks, least recently used chunk
// evicted first, a read of a chunk still in the cache free, a written chunk
// paid once when it leaves the cache (a write that reads nothing first pays no
// read, like the triad's). Averaged over repeated iterations.
//
// A triangular solve of an ILU0 factor reads the copy of its triangle that
// the library keeps for the solves: row numbers, entry offsets, the strict
// triangle's values and column indices, and U's diagonal.

struct Operand {
    int array;
    bool read, write;
};

struct Call {
    std::vector<Operand> operands;
    bool backward = false;
};

struct Arrays {
    std::vector<double> bytes;
    int add(double b) {
        bytes.push_back(b);
        return static_cast<int>(bytes.size()) - 1;
    }
};

// Least-recently-used cache over fixed-size chunks of the arrays.
class CacheModel {
public:
    CacheModel(const Arrays& arrays, double capacity, double chunk)
        : arrays_(arrays), capacity_(capacity), chunk_(chunk) {}

    // Plays the calls; returns the bytes moved to and from memory.
    double play(const std::vector<Call>& calls) {
        double moved = 0;
        for (const Call& c : calls) {
            // operands advance together, one chunk-sized step at a time
            double longest = 0;
            for (const Operand& o : c.operands) longest = std::max(longest, chunks(o.array));
            const long long steps = static_cast<long long>(longest);
            std::vector<long long> done(c.operands.size(), 0);
            for (long long s = 1; s <= steps; ++s) {
                for (size_t k = 0; k < c.operands.size(); ++k) {
                    const Operand& o = c.operands[k];
                    const long long count = static_cast<long long>(chunks(o.array));
                    const long long upTo = count * s / steps;
                    for (; done[k] < upTo; ++done[k]) {
                        const long long index = c.backward ? count - 1 - done[k] : done[k];
                        moved += touch(o, index);
                    }
                }
            }
        }
        return moved;
    }

private:
    struct Line {
        double bytes;
        bool dirty;
        std::list<long long>::iterator position;
    };

    double chunks(int array) const {
        return std::max(1.0, std::ceil(arrays_.bytes[array] / chunk_));
    }

    double touch(const Operand& o, long long index) {
        const long long key = (static_cast<long long>(o.array) << 32) | index;
        const double count = chunks(o.array);
        const double bytes = arrays_.bytes[o.array] / count;
        double moved = 0;
        auto it = lines_.find(key);
        if (it == lines_.end()) {
            if (o.read) moved += bytes;
            recent_.push_front(key);
            it = lines_.emplace(key, Line{bytes, false, recent_.begin()}).first;
            held_ += bytes;
        } else {
            recent_.erase(it->second.position);
            recent_.push_front(key);
            it->second.position = recent_.begin();
            if (bytes > it->second.bytes) {
                if (o.read) moved += bytes - it->second.bytes;
                held_ += bytes - it->second.bytes;
                it->second.bytes = bytes;
            }
        }
        if (o.write) it->second.dirty = true;
        while (held_ > capacity_ && recent_.size() > 1) {
            const long long victim = recent_.back();
            recent_.pop_back();
            auto v = lines_.find(victim);
            if (v->second.dirty) moved += v->second.bytes;
            held_ -= v->second.bytes;
            lines_.erase(v);
        }
        return moved;
    }

    const Arrays& arrays_;
    double capacity_, chunk_;
    double held_ = 0;
    std::list<long long> recent_;
    std::unordered_map<long long, Line> lines_;
};

// Entries of the strict lower (or upper) triangle.
double strictTriangleEntries(const Csr& a, bool lower) {
    double count = 0;
    for (int i = 0; i < a.n; ++i)
        for (int p = a.rowPtr[i]; p < a.rowPtr[i + 1]; ++p)
            if (lower ? a.colInd[p] < i : a.colInd[p] > i) ++count;
    return count;
}

struct Traffic {
    double streamed = 0;  // every kernel's operands once
    double memory = 0;    // through the cache model
};

Traffic iterationTraffic(const Csr& a, Method method, Pc pc, size_t value, double cacheBytes) {
    const double n = a.n, nnz = static_cast<double>(a.nnz());
    Arrays arrays;
    // the system matrix: values, column indices, row offsets, streamed together
    const int A = arrays.add(nnz * (value + 4) + (n + 1) * 4);
    auto vector = [&]() { return arrays.add(n * value); };
    const int b = vector();
    int diagonal = -1, lowerFactor = -1, upperFactor = -1, work = -1;
    if (pc == Pc::jacobi) diagonal = vector();  // the inverse diagonal only
    if (pc == Pc::ilu0) {
        // Each triangle's copy in the threads' order: row numbers, entry
        // offsets, values and column indices of the strict triangle; U also
        // its diagonal.
        lowerFactor =
            arrays.add(n * 4 + (n + 1) * 4 + strictTriangleEntries(a, true) * (value + 4));
        upperFactor = arrays.add(n * 4 + (n + 1) * 4 +
                                 strictTriangleEntries(a, false) * (value + 4) + n * value);
        work = vector();
    }
    auto R = [](int array) { return Operand{array, true, false}; };
    auto W = [](int array) { return Operand{array, false, true}; };
    auto RW = [](int array) { return Operand{array, true, true}; };

    std::vector<Call> calls;
    auto call = [&](std::vector<Operand> operands, bool backward = false) {
        calls.push_back({std::move(operands), backward});
    };
    auto product = [&](int in, int out) { call({R(A), R(in), W(out)}); };
    auto apply = [&](int in, int out) {
        switch (pc) {
            case Pc::none: call({R(in), W(out)}); break;  // copy
            case Pc::jacobi: call({R(diagonal), R(in), W(out)}); break;
            case Pc::ilu0:
                // w = L^-1 in forwards, out = U^-1 w backwards
                call({R(lowerFactor), R(in), W(work)});
                call({R(upperFactor), R(work), W(out)}, true);
                break;
        }
    };
    auto dot = [&](int x, int y) {
        call(x == y ? std::vector<Operand>{R(x)} : std::vector<Operand>{R(x), R(y)});
    };
    auto axpy = [&](int y, int x) { call({RW(y), R(x)}); };  // also aypx
    auto scale = [&](int x) { call({RW(x)}); };

    // The passes over memory the solvers make: a fused step is one call, and
    // a dot fused into a product or an update reads only what that pass does
    // not (Jacobi's product carries the dot after it; ILU0's solves do not).
    const bool fusedApply = pc == Pc::jacobi;
    // out = M^-1 in, then out^H w
    auto applyDot = [&](int in, int out, int w) {
        if (fusedApply) {
            std::vector<Operand> operands = {R(diagonal), R(in), W(out)};
            if (w != in) operands.push_back(R(w));
            call(operands);
        } else {
            apply(in, out);
            dot(out, w);
        }
    };
    // out = A in, then out^H w
    auto productDot = [&](int in, int out, int w) {
        std::vector<Operand> operands = {R(A), R(in), W(out)};
        if (w != in) operands.push_back(R(w));
        call(operands);
    };

    int repeats = 3;
    switch (method) {
        case Method::cg: {
            const int x = vector(), r = vector(), p = vector(), q = vector(), z = vector();
            // a diagonal M^-1 r and its dot come with the update of r
            for (int k = 0; k < repeats; ++k) {
                if (!fusedApply) applyDot(r, z, r);  // z = M^-1 r, rho
                call({RW(p), R(z), R(A), W(q)});     // p = z + beta p, q = A p, pq
                if (fusedApply)                      // x += alpha p, r -= alpha q, ||r||, z, rho
                    call({RW(x), R(p), RW(r), R(q), R(diagonal), W(z)});
                else  // x += alpha p, r -= alpha q, ||r||
                    call({RW(x), R(p), RW(r), R(q)});
            }
            break;
        }
        case Method::bicgstab: {
            const int x = vector(), r = vector(), rhat = vector(), v = vector(), p = vector(),
                      phat = vector(), shat = vector(), t = vector();
            // rho comes with the last step's r (the first one, before the loop, is left out)
            for (int k = 0; k < repeats; ++k) {
                call({RW(p), R(v), R(r)});          // p = r + beta (p - omega v)
                apply(p, phat);                     // phat = M^-1 p
                productDot(phat, v, rhat);          // v = A phat, alpha
                axpy(r, v);                         // s = r - alpha v
                apply(r, shat);                     // shat = M^-1 s
                call({R(A), R(shat), W(t), R(r)});  // t = A shat, t.t and t.s
                axpy(x, phat);                      // x += alpha phat
                // x += omega shat, r = s - omega t, ||r||, the next rho
                call({RW(x), R(shat), RW(r), R(t), R(rhat)});
            }
            break;
        }
        case Method::gmres: {
            // One iteration is one restart cycle of k steps.
            const int steps = gmresRestart;
            const int x = vector(), u = vector();
            std::vector<int> V;
            for (int i = 0; i <= steps; ++i) V.push_back(vector());
            repeats = 2;
            for (int k = 0; k < repeats; ++k) {
                apply(u, V[0]);  // V0 = M^-1 u / beta
                dot(V[0], V[0]);
                scale(V[0]);
                for (int j = 0; j < steps; ++j) {
                    if (fusedApply) {  // u = A Vj, w = M^-1 u, h = V0.w, one pass
                        call({R(A), R(V[j]), W(u), R(diagonal), W(V[j + 1]), R(V[0])});
                    } else {
                        product(V[j], u);             // u = A Vj
                        applyDot(u, V[j + 1], V[0]);  // w = M^-1 u, h = V0.w
                    }
                    for (int i = 0; i < j; ++i)  // w -= h Vi, h = Vi+1.w
                        call({RW(V[j + 1]), R(V[i]), R(V[i + 1])});
                    call({RW(V[j + 1]), R(V[j])});  // w -= h Vj, ||w||
                    scale(V[j + 1]);
                }
                std::vector<Operand> correction{RW(x)};  // x += sum y_i Vi, one pass
                for (int i = 0; i < steps; ++i) correction.push_back(R(V[i]));
                call(correction);
                product(x, u);  // u = b - A x
                axpy(u, b);
                dot(u, u);  // ||u||
            }
            break;
        }
    }

    Traffic t;
    for (const Call& c : calls)
        for (const Operand& o : c.operands)
            t.streamed += arrays.bytes[o.array] * ((o.read ? 1 : 0) + (o.write ? 1 : 0));
    t.streamed /= repeats;
    CacheModel cache(arrays, cacheBytes, 64 * 1024);
    // The last repetition in the steady state, after the first ones filled the cache.
    std::vector<Call> warm(calls.begin(), calls.begin() + calls.size() / repeats * (repeats - 1));
    std::vector<Call> last(calls.begin() + warm.size(), calls.end());
    cache.play(warm);
    t.memory = cache.play(last);
    return t;
}

// The kernel's view of the last-level cache (CPUID-based counts can be a
// virtual machine's invention), else the C library's, else 32 MiB.
double lastLevelCacheBytes() {
    std::ifstream in("/sys/devices/system/cpu/cpu0/cache/index3/size");
    long long size = 0;
    std::string unit;
    if (in >> size && size > 0) {
        in >> unit;
        if (!unit.empty() && (unit[0] == 'K' || unit[0] == 'k')) size <<= 10;
        else if (!unit.empty() && (unit[0] == 'M' || unit[0] == 'm')) size <<= 20;
        return static_cast<double>(size);
    }
    const long fromLibc = sysconf(_SC_LEVEL3_CACHE_SIZE);
    return fromLibc > 0 ? static_cast<double>(fromLibc) : 32.0 * (1 << 20);
}

// ------------------------------------------------------------------------
// Typed plumbing over the C interface

template <class T>
struct Values;
template <>
struct Values<float> {
    static float from(double v) { return static_cast<float>(v); }
    static plixSparseStatus set(plixSparseHandle h, plixSparsePlan p, int n, int nnz,
                                const float* a, const int* rp, const int* ci, float* x,
                                const float* b) {
        return plixSparseSetScsrData(h, p, nullptr, n, nnz, a, rp, ci, x, b);
    }
};
template <>
struct Values<double> {
    static double from(double v) { return v; }
    static plixSparseStatus set(plixSparseHandle h, plixSparsePlan p, int n, int nnz,
                                const double* a, const int* rp, const int* ci, double* x,
                                const double* b) {
        return plixSparseSetDcsrData(h, p, nullptr, n, nnz, a, rp, ci, x, b);
    }
};
template <>
struct Values<plixSparseDoubleComplex> {
    static plixSparseDoubleComplex from(double v) { return {v, 0.0}; }
    static plixSparseStatus set(plixSparseHandle h, plixSparsePlan p, int n, int nnz,
                                const plixSparseDoubleComplex* a, const int* rp, const int* ci,
                                plixSparseDoubleComplex* x, const plixSparseDoubleComplex* b) {
        return plixSparseSetZcsrData(h, p, nullptr, n, nnz, a, rp, ci, x, b);
    }
};

void check(plixSparseStatus status, plixSparseHandle handle, const char* what) {
    if (status == plixSparseNoError || status == plixSparseNonConvergence) return;
    char text[512] = {0};
    plixSparseGetLastStatusString(handle, text, sizeof text);
    std::fprintf(stderr, "%s failed with status %d: %s\n", what, static_cast<int>(status), text);
    std::exit(1);
}

plixSparseConfig fixedIterations(plixSparseHandle handle, int iterations) {
    plixSparseConfig config;
    check(plixSparseConfigInit(handle, &config), handle, "plixSparseConfigInit");
    config.relativeTolerance = 1e-300;
    config.absoluteTolerance = 1e-300;
    config.divergenceTolerance = std::numeric_limits<double>::infinity();
    config.maxIterations = iterations;
    config.maxRuntime = 0.0;
    config.residualVector = nullptr;
    config.useInitialGuess = 0;
    config.useBestAnswer = 0;
    config.useStagnationCheck = 0;
    return config;
}

// Wall-clock seconds of one call of f.
template <class F>
double wallSeconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Outcome {
    double secondsPerIteration = 0;  // best repetition
    double seconds = 0;              // solver time of the best repetition
    double wallSeconds = 0;          // around the best execute (the fewest seconds of them)
    int iterations = 0;
    int flag = 0;
    double relativeResidual = 0;
    double setupSeconds = 0;  // preconditioner set-up of the first execute
    double bandwidth = 0;     // best triad before the first execute and after the last
    // Allocations of one execute with the full count and with a quarter of it,
    // the fewest of the repetitions: the handle's list of runs grows by
    // doubling, an allocation of now and then one execute.
    long long allocationsLong = 0;
    long long allocationsShort = 0;
};

template <class T>
Outcome runCase(const Csr& a, const Case& c, int iterations, double tolerance, int repeats,
                Triad& triad) {
    const int n = a.n;
    const int nnz = static_cast<int>(a.nnz());
    std::vector<T> values(a.values.size()), x(n), b(n);
    for (size_t k = 0; k < values.size(); ++k) values[k] = Values<T>::from(a.values[k]);
    for (int i = 0; i < n; ++i) b[i] = Values<T>::from(1.0);

    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    check(plixSparseCreate(&handle), handle, "plixSparseCreate");
    check(plixSparseCreatePlan(handle, &plan), handle, "plixSparseCreatePlan");
    check(Values<T>::set(handle, plan, n, nnz, values.data(), a.rowPtr.data(), a.colInd.data(),
                         x.data(), b.data()),
          handle, "set data");
    check(plixSparseSetHostPlatform(handle, plan, nullptr), handle, "plixSparseSetHostPlatform");
    switch (c.method) {
        case Method::cg:
            check(plixSparseSetCgSolver(handle, plan, nullptr), handle, "set solver");
            break;
        case Method::bicgstab:
            check(plixSparseSetBicgstabSolver(handle, plan, nullptr), handle, "set solver");
            break;
        case Method::gmres: {
            plixSparseGmresOptions options;
            check(plixSparseGmresOptionsInit(handle, &options), handle, "gmres options");
            options.restart = gmresRestart;
            check(plixSparseSetGmresSolver(handle, plan, &options), handle, "set solver");
            break;
        }
    }
    switch (c.pc) {
        case Pc::none:
            check(plixSparseSetNoPreconditioner(handle, plan, nullptr), handle, "set pc");
            break;
        case Pc::jacobi:
            check(plixSparseSetJacobiPreconditioner(handle, plan, nullptr), handle, "set pc");
            break;
        case Pc::ilu0:
            check(plixSparseSetIlu0Preconditioner(handle, plan, nullptr), handle, "set pc");
            break;
    }

    Outcome out;
    plixSparseResult result;
    // The machine may be shared: the triad is measured before the executes
    // and after the last, and the better taken. It leaves every cache cold
    // and the team's threads asleep, so it runs before the warm-up, not
    // between it and the timed executes, which run back to back as the
    // peer's solves do.
    constexpr int kTriadRepetitions = 3;
    out.bandwidth = triad.bandwidth(kTriadRepetitions);
    // First execute: loads the data, sets the preconditioner up, warms up.
    plixSparseConfig config = fixedIterations(handle, iterations);
    if (tolerance > 0) {
        config.relativeTolerance = tolerance;
        config.maxIterations = std::numeric_limits<int>::max();
    }
    check(plixSparseExecutePlan(handle, plan, &config, &result), handle, "execute");
    out.setupSeconds = result.preconditionerTime;

    double best = std::numeric_limits<double>::infinity();
    out.wallSeconds = best;
    for (int rep = 0; rep < repeats; ++rep) {
        AllocationScope scope;
        out.wallSeconds = std::min(out.wallSeconds, wallSeconds([&]() {
                                       check(plixSparseExecutePlan(handle, plan, &config, &result),
                                             handle, "execute");
                                   }));
        out.allocationsLong =
            rep == 0 ? scope.count() : std::min(out.allocationsLong, scope.count());
        out.iterations = result.iterations;
        out.flag = static_cast<int>(result.flag);
        out.relativeResidual = result.relativeResidual;
        if (result.iterations > 0 && result.solverTime < best) {
            best = result.solverTime;
            out.seconds = best;
            out.secondsPerIteration = best / result.iterations;
        }
    }
    out.bandwidth = std::max(out.bandwidth, triad.bandwidth(kTriadRepetitions));

    plixSparseConfig shortConfig = fixedIterations(handle, std::max(1, iterations / 4));
    for (int rep = 0; rep < repeats; ++rep) {
        AllocationScope scope;
        check(plixSparseExecutePlan(handle, plan, &shortConfig, &result), handle, "execute");
        out.allocationsShort =
            rep == 0 ? scope.count() : std::min(out.allocationsShort, scope.count());
    }
    plixSparseDestroyPlan(plan);
    plixSparseDestroy(handle);
    return out;
}

// What an execute allocates for itself whatever the size (its records and
// texts), less than this; below twice this, a copy cannot be told from it.
constexpr long long kBookkeepingBytes = 16 << 10;

// Loading CSR data in place: an execute with no solver only loads the data
// and delivers x. Returns its load time and what it allocated.
struct LoadCheck {
    double overheadSeconds = 0;
    long long allocatedBytes = 0;
    long long arrayBytes = 0;
    // x or b: a copy of any caller array allocates at least this.
    long long smallestArrayBytes = 0;
    double memcpySeconds = 0;
};

// A handle and a plan with a's values as D csr data, x and b the caller's.
void openDoubleSession(const Csr& a, std::vector<double>& x, const std::vector<double>& b,
                       plixSparseHandle& handle, plixSparsePlan& plan) {
    check(plixSparseCreate(&handle), handle, "plixSparseCreate");
    check(plixSparseCreatePlan(handle, &plan), handle, "plixSparseCreatePlan");
    check(plixSparseSetDcsrData(handle, plan, nullptr, a.n, static_cast<int>(a.nnz()),
                                a.values.data(), a.rowPtr.data(), a.colInd.data(), x.data(),
                                b.data()),
          handle, "set data");
}

LoadCheck checkLoad(const Csr& a) {
    LoadCheck out;
    const int n = a.n;
    std::vector<double> x(n, 0.0), b(n, 1.0);
    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    openDoubleSession(a, x, b, handle, plan);
    plixSparseConfig config = fixedIterations(handle, 1);
    plixSparseResult result;
    {
        AllocationScope scope;
        check(plixSparseExecutePlan(handle, plan, &config, &result), handle, "execute");
        out.allocatedBytes = scope.bytes();
    }
    out.overheadSeconds = result.overheadTime;
    plixSparseDestroyPlan(plan);
    plixSparseDestroy(handle);

    // What one copy of the caller's arrays would cost (into touched memory).
    out.arrayBytes = a.nnz() * static_cast<long long>(sizeof(double) + sizeof(int)) +
                     (static_cast<long long>(n) + 1) * sizeof(int) +
                     2LL * n * static_cast<long long>(sizeof(double));
    out.smallestArrayBytes = static_cast<long long>(n) * sizeof(double);
    std::vector<double> v(a.values.size());
    std::vector<int> ci(a.colInd.size()), rp(a.rowPtr.size());
    std::vector<double> xx(n), bb(n);
    double best = std::numeric_limits<double>::infinity();
    for (int rep = 0; rep < 3; ++rep) {
        auto t0 = std::chrono::steady_clock::now();
        std::memcpy(v.data(), a.values.data(), v.size() * sizeof(double));
        std::memcpy(ci.data(), a.colInd.data(), ci.size() * sizeof(int));
        std::memcpy(rp.data(), a.rowPtr.data(), rp.size() * sizeof(int));
        std::memcpy(xx.data(), x.data(), xx.size() * sizeof(double));
        std::memcpy(bb.data(), b.data(), bb.size() * sizeof(double));
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
    }
    out.memcpySeconds = best;
    return out;
}

// ------------------------------------------------------------------------
// Small systems solved many times: the wall time of one call

// Best, tenth percentile and median of the timed calls.
struct CallTimes {
    double best = 0, low = 0, median = 0;
};

CallTimes summarise(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    CallTimes t;
    t.best = seconds.front();
    t.low = seconds[seconds.size() / 10];
    t.median = seconds[seconds.size() / 2];
    return t;
}

// CG + Jacobi on D csr data: calls executes of one set-up plan, after
// warm-up ones, each timed around plixSparseExecutePlan; with onecall as
// many one-call solves on the same handle, in blocks alternating with the
// executes'. x starts from 0 in every solve (useInitialGuess 0).
int callsBenchmark(const Csr& a, int calls, int iterations, double tolerance, bool onecall) {
    const int n = a.n, nnz = static_cast<int>(a.nnz());
    std::vector<double> x(n), b(n, 1.0);
    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    openDoubleSession(a, x, b, handle, plan);
    check(plixSparseSetHostPlatform(handle, plan, nullptr), handle, "set platform");
    check(plixSparseSetCgSolver(handle, plan, nullptr), handle, "set solver");
    check(plixSparseSetJacobiPreconditioner(handle, plan, nullptr), handle, "set pc");
    // No stagnation test: the peer has none.
    plixSparseConfig config = fixedIterations(handle, iterations);
    if (tolerance > 0) {
        config.relativeTolerance = tolerance;
        config.maxIterations = 100000;
    }
    plixSparseResult result, oneResult;
    auto execute = [&]() {
        check(plixSparseExecutePlan(handle, plan, &config, &result), handle, "execute");
    };
    auto solveOnce = [&]() {
        check(plixSparseHostDcsrCgJacobi(handle, &config, nullptr, nullptr, nullptr, nullptr, n,
                                         nnz, a.values.data(), a.rowPtr.data(), a.colInd.data(),
                                         x.data(), b.data(), &oneResult),
              handle, "one-call solve");
    };
    const int warmup = std::max(10, calls / 10), block = 50;
    for (int k = 0; k < warmup; ++k) {
        execute();
        if (onecall) solveOnce();
    }
    std::vector<double> executes, solves, solverTimes;
    executes.reserve(calls);
    solves.reserve(calls);
    solverTimes.reserve(calls);
    while (static_cast<int>(executes.size()) < calls) {
        for (int k = 0; k < block && static_cast<int>(executes.size()) < calls; ++k) {
            executes.push_back(wallSeconds(execute));
            solverTimes.push_back(result.solverTime);
        }
        for (int k = 0; onecall && k < block && static_cast<int>(solves.size()) < calls; ++k)
            solves.push_back(wallSeconds(solveOnce));
    }
    const CallTimes e = summarise(executes), s = summarise(solverTimes);
    std::printf(
        "plix calls kind=execute threads=%d n=%d calls=%d iterations=%d best=%.9e low=%.9e "
        "median=%.9e solver_best=%.9e relres=%.3e flag=%d pc=%.3e overhead=%.3e\n",
        omp_get_max_threads(), n, calls, result.iterations, e.best, e.low, e.median, s.best,
        result.relativeResidual, static_cast<int>(result.flag), result.preconditionerTime,
        result.overheadTime);
    if (onecall) {
        const CallTimes o = summarise(solves);
        std::printf(
            "plix calls kind=onecall threads=%d n=%d calls=%d iterations=%d best=%.9e low=%.9e "
            "median=%.9e solver_best=%.9e relres=%.3e flag=%d\n",
            omp_get_max_threads(), n, calls, oneResult.iterations, o.best, o.low, o.median,
            oneResult.solverTime, oneResult.relativeResidual, static_cast<int>(oneResult.flag));
    }
    plixSparseDestroyPlan(plan);
    plixSparseDestroy(handle);
    return 0;
}

const char* flagName(int flag) {
    switch (flag) {
        case plixSparseConvergedRelative: return "converged (relative)";
        case plixSparseConvergedAbsolute: return "converged (absolute)";
        case plixSparseDiverged: return "diverged";
        case plixSparseMaxIterationsReached: return "iteration limit";
        case plixSparseMaxRuntimeExceeded: return "runtime limit";
        case plixSparseStagnated: return "stagnated";
        case plixSparseBrokenDown: return "broken down";
        case plixSparseInterrupted: return "interrupted";
        default: return "other";
    }
}

size_t valueSize(char type) { return type == 'S' ? 4 : type == 'D' ? 8 : 16; }

// ------------------------------------------------------------------------
// GPU cases: the same cases on the CUDA platform for host data and the one
// for device data, timed per iteration against the current device's
// memory-bandwidth floor (double data rate x memory clock x bus width).

enum class GpuPlatform { hostData, deviceData };

template <class T>
Outcome runGpuCase(const Csr& a, const Case& c, GpuPlatform platform, int iterations, int repeats) {
    const int n = a.n;
    const int nnz = static_cast<int>(a.nnz());
    std::vector<T> values(a.values.size()), x(n), b(n);
    for (size_t k = 0; k < values.size(); ++k) values[k] = Values<T>::from(a.values[k]);
    for (int i = 0; i < n; ++i) b[i] = Values<T>::from(1.0);

    // The device-data platform takes the caller's arrays in device memory.
    void* device[5] = {};
    auto upload = [&](int k, const void* host, size_t bytes) {
        if (cudaMalloc(&device[k], bytes) != cudaSuccess ||
            cudaMemcpy(device[k], host, bytes, cudaMemcpyHostToDevice) != cudaSuccess) {
            std::fprintf(stderr, "device copy of the data failed: %s\n",
                         cudaGetErrorString(cudaGetLastError()));
            std::exit(1);
        }
        return device[k];
    };
    const T* av = values.data();
    const int* rp = a.rowPtr.data();
    const int* ci = a.colInd.data();
    T* xv = x.data();
    const T* bv = b.data();
    if (platform == GpuPlatform::deviceData) {
        av = static_cast<const T*>(upload(0, values.data(), values.size() * sizeof(T)));
        rp = static_cast<const int*>(upload(1, a.rowPtr.data(), a.rowPtr.size() * sizeof(int)));
        ci = static_cast<const int*>(upload(2, a.colInd.data(), a.colInd.size() * sizeof(int)));
        xv = static_cast<T*>(upload(3, x.data(), x.size() * sizeof(T)));
        bv = static_cast<const T*>(upload(4, b.data(), b.size() * sizeof(T)));
    }

    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    check(plixSparseCreate(&handle), handle, "plixSparseCreate");
    check(plixSparseCreatePlan(handle, &plan), handle, "plixSparseCreatePlan");
    check(Values<T>::set(handle, plan, n, nnz, av, rp, ci, xv, bv), handle, "set data");
    if (platform == GpuPlatform::hostData)
        check(plixSparseSetCudaPlatform(handle, plan, nullptr), handle, "set platform");
    else check(plixSparseSetCudaDevicePlatform(handle, plan, nullptr), handle, "set platform");
    switch (c.method) {
        case Method::cg:
            check(plixSparseSetCgSolver(handle, plan, nullptr), handle, "set solver");
            break;
        case Method::bicgstab:
            check(plixSparseSetBicgstabSolver(handle, plan, nullptr), handle, "set solver");
            break;
        case Method::gmres: {
            plixSparseGmresOptions options;
            check(plixSparseGmresOptionsInit(handle, &options), handle, "gmres options");
            options.restart = gmresRestart;
            check(plixSparseSetGmresSolver(handle, plan, &options), handle, "set solver");
            break;
        }
    }
    switch (c.pc) {
        case Pc::none:
            check(plixSparseSetNoPreconditioner(handle, plan, nullptr), handle, "set pc");
            break;
        case Pc::jacobi:
            check(plixSparseSetJacobiPreconditioner(handle, plan, nullptr), handle, "set pc");
            break;
        case Pc::ilu0:
            check(plixSparseSetIlu0Preconditioner(handle, plan, nullptr), handle, "set pc");
            break;
    }

    Outcome out;
    plixSparseResult result;
    // First execute: loads (uploads) the data, sets the preconditioner up, warms up.
    plixSparseConfig config = fixedIterations(handle, iterations);
    check(plixSparseExecutePlan(handle, plan, &config, &result), handle, "execute");
    out.setupSeconds = result.preconditionerTime;
    double best = std::numeric_limits<double>::infinity();
    for (int rep = 0; rep < repeats; ++rep) {
        check(plixSparseExecutePlan(handle, plan, &config, &result), handle, "execute");
        out.iterations = result.iterations;
        out.flag = static_cast<int>(result.flag);
        out.relativeResidual = result.relativeResidual;
        if (result.iterations > 0) best = std::min(best, result.solverTime / result.iterations);
    }
    out.secondsPerIteration = best;
    plixSparseDestroyPlan(plan);
    plixSparseDestroy(handle);
    for (void* p : device) cudaFree(p);
    return out;
}

int gpuBenchmark(const Csr& a, const std::string& problem, int iterations, int cycles, int repeats,
                 const std::string& selected) {
    int count = 0;
    const cudaError_t found = cudaGetDeviceCount(&count);
    if (found != cudaSuccess || count == 0) {
        std::printf("no CUDA device found (%s): the GPU cases are not run\n",
                    found != cudaSuccess ? cudaGetErrorString(found) : "the runtime counts none");
        return 0;
    }
    int device = 0, clockKHz = 0, busBits = 0;
    cudaDeviceProp properties{};
    if (cudaGetDevice(&device) != cudaSuccess ||
        cudaGetDeviceProperties(&properties, device) != cudaSuccess ||
        cudaDeviceGetAttribute(&clockKHz, cudaDevAttrMemoryClockRate, device) != cudaSuccess ||
        cudaDeviceGetAttribute(&busBits, cudaDevAttrGlobalMemoryBusWidth, device) != cudaSuccess) {
        std::printf("the CUDA device could not be queried (%s)\n",
                    cudaGetErrorString(cudaGetLastError()));
        return 1;
    }
    // Two transfers per memory clock over the whole bus.
    const double bandwidth = 2.0 * clockKHz * 1e3 * (busBits / 8.0);
    std::printf("problem: %s, n = %d, nnz = %lld\n", problem.c_str(), a.n, a.nnz());
    std::printf(
        "device %d: %s, compute capability %d.%d, memory clock %.0f MHz, bus %d bits: "
        "peak %.1f GB/s\n",
        device, properties.name, properties.major, properties.minor, clockKHz / 1e3, busBits,
        bandwidth / 1e9);
    std::printf(
        "floor = streamed MB per iteration (as in the host table) / peak GB/s; "
        "ratio = ms/iter / floor ms\n\n");
    std::printf("%-20s %-4s %-12s %6s %10s %11s %10s %7s  %s\n", "case", "type", "platform",
                "iters", "ms/iter", "streamed MB", "floor ms", "ratio", "stop");
    int caseNumber = 0;
    for (const Case& c : cases) {
        ++caseNumber;
        if (!selected.empty() && selected.find(char('0' + caseNumber)) == std::string::npos)
            continue;
        const int steps = c.method == Method::gmres ? cycles : iterations;
        const double streamed = iterationTraffic(a, c.method, c.pc, valueSize(c.type), 0).streamed;
        for (GpuPlatform p : {GpuPlatform::hostData, GpuPlatform::deviceData}) {
            Outcome o;
            if (c.type == 'S') o = runGpuCase<float>(a, c, p, steps, repeats);
            else if (c.type == 'D') o = runGpuCase<double>(a, c, p, steps, repeats);
            else o = runGpuCase<plixSparseDoubleComplex>(a, c, p, steps, repeats);
            const double floorSeconds = streamed / bandwidth;
            std::printf("%-20s %-4c %-12s %6d %10.3f %11.1f %10.3f %7.3f  %s, rel. residual %.3e\n",
                        c.label, c.type, p == GpuPlatform::hostData ? "cuda" : "cuda device",
                        o.iterations, o.secondsPerIteration * 1e3, streamed / 1e6,
                        floorSeconds * 1e3, o.secondsPerIteration / floorSeconds, flagName(o.flag),
                        o.relativeResidual);
        }
    }
    std::printf("(GMRES: one iteration is one restart cycle of %d steps)\n", gmresRestart);
    return 0;
}
// ------------------------------------------------------------------------ end GPU cases

// ------------------------------------------------------------------------
// Approximate-inverse set-ups: one thread against the team

// Symmetric positive definite band of 2 h + 1 entries per row: -1 beside the
// diagonal, weaker further out, and a dominant diagonal.
Csr band(int n, int h) {
    Csr a;
    a.n = n;
    a.rowPtr.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int j = std::max(0, i - h); j <= std::min(n - 1, i + h); ++j)
            if (j != i) sum += 1.0 / std::abs(i - j);
        for (int j = std::max(0, i - h); j <= std::min(n - 1, i + h); ++j) {
            a.colInd.push_back(j);
            a.values.push_back(j == i ? sum + 1.0 : -1.0 / std::abs(i - j));
        }
        a.rowPtr[i + 1] = static_cast<int>(a.colInd.size());
    }
    return a;
}

struct SetupTime {
    double seconds = 0;
    unsigned long long xHash = 0;  // of x after the timed solve: the same bits or not
};

// Best of three set-ups of one approximate inverse (pattern: the options'
// value) with five CG iterations after each.
SetupTime timeSetup(const Csr& a, bool factorized, int pattern) {
    const int n = a.n;
    std::vector<double> x(n), b(n, 1.0);
    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    openDoubleSession(a, x, b, handle, plan);
    check(plixSparseSetCgSolver(handle, plan, nullptr), handle, "set solver");
    SetupTime out;
    out.seconds = std::numeric_limits<double>::infinity();
    for (int rep = 0; rep < 3; ++rep) {
        if (factorized) {
            const plixSparseFainvOptions o{pattern, 0.0};
            check(plixSparseSetFainvPreconditioner(handle, plan, &o), handle, "set pc");
        } else {
            const plixSparseAinvOptions o{pattern, 0.0};
            check(plixSparseSetAinvPreconditioner(handle, plan, &o), handle, "set pc");
        }
        plixSparseConfig config = fixedIterations(handle, 5);
        plixSparseResult result;
        check(plixSparseExecutePlan(handle, plan, &config, &result), handle, "execute");
        out.seconds = std::min(out.seconds, result.preconditionerTime);
    }
    out.xHash = 1469598103934665603ULL;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(x.data());
    for (size_t k = 0; k < x.size() * sizeof(double); ++k)
        out.xHash = (out.xHash ^ bytes[k]) * 1099511628211ULL;
    plixSparseDestroyPlan(plan);
    plixSparseDestroy(handle);
    return out;
}

struct SetupCase {
    const char* problem;
    const char* builder;
    bool factorized;
    int pattern;
};

// The set-ups at this process's team, each also in a process of one thread
// (OMP_NUM_THREADS=1, the team's size is read when the library starts).
int setupBenchmark(int m, bool child, bool lines) {
    const Csr poisson = poisson3d(m);
    const Csr banded = band(3000, 60);
    const std::string poissonName = "poisson " + std::to_string(m) + "^3";
    const SetupCase setupCases[] = {
        {"poisson", "spai, pattern A", false, 0},
        {"poisson", "fainv, pattern A^2", true, 1},
        {"band", "spai, pattern A", false, 0},
        {"band", "fainv, pattern A^2", true, 1},
    };
    std::vector<SetupTime> team;
    for (const SetupCase& c : setupCases)
        team.push_back(timeSetup(std::strcmp(c.problem, "poisson") == 0 ? poisson : banded,
                                 c.factorized, c.pattern));
    if (child) {
        for (const SetupTime& t : team) std::printf("setup %.9e %llu\n", t.seconds, t.xHash);
        return 0;
    }
    // The same cases in a process of one thread.
    std::vector<SetupTime> one;
    char self[4096] = {0};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
    const std::string command =
        "OMP_NUM_THREADS=1 '" + std::string(self) + "' --setup-child -m " + std::to_string(m);
    if (FILE* pipe = popen(command.c_str(), "r")) {
        SetupTime t;
        while (std::fscanf(pipe, "setup %lf %llu\n", &t.seconds, &t.xHash) == 2) one.push_back(t);
        pclose(pipe);
    }
    if (one.size() != team.size()) {
        std::fprintf(stderr, "the one-thread run gave no times\n");
        return 1;
    }
    std::printf(
        "approximate-inverse set-ups, best of 3, each followed by 5 CG iterations; "
        "%s (n = %d) and a band of n = 3000, 121 entries per row\n",
        poissonName.c_str(), poisson.n);
    std::printf("%-10s %-20s %12s %12s %8s  %s\n", "problem", "set-up", "1 thread ms",
                ("team " + std::to_string(omp_get_max_threads()) + " ms").c_str(), "speed-up",
                "x the same bits");
    for (size_t k = 0; k < team.size(); ++k) {
        const SetupCase& c = setupCases[k];
        std::printf("%-10s %-20s %12.1f %12.1f %8.2f  %s\n", c.problem, c.builder,
                    one[k].seconds * 1e3, team[k].seconds * 1e3, one[k].seconds / team[k].seconds,
                    one[k].xHash == team[k].xHash ? "yes" : "NO");
        if (lines)
            std::printf("plix setup problem=%s builder=%d one=%.9e team=%.9e threads=%d\n",
                        c.problem, static_cast<int>(k), one[k].seconds, team[k].seconds,
                        omp_get_max_threads());
    }
    return 0;
}


void usage() {
    std::fprintf(stderr,
                 "usage: plix_bench [-m M] [-i ITERATIONS] [-g GMRES_CYCLES] [-r REPEATS] "
                 "[-c CASES] [-t TOL] [-q]\n"
                 "                  [--gpu | --setup | --calls N [--onecall]] [matrix.mtx]\n"
                 "  --setup   the approximate inverses' set-up times with one thread and "
                 "the team\n            instead (M^3 Poisson and a band of 121 per row)\n"
                 "  --gpu     the cases on the two CUDA platforms instead, against the "
                 "device's\n            memory-bandwidth floor\n"
                 "  -c CASES  the case numbers to run, e.g. 14 for the first and the fourth "
                 "(all by default)\n"
                 "  -t TOL    solve to a relative residual of TOL instead of a fixed count\n"
                 "  --calls N CG + Jacobi only: the wall time of N executes of one set-up "
                 "plan\n            (best, tenth percentile, median; one line for scripts)\n"
                 "  --onecall with --calls, as many plixSparseHostDcsrCgJacobi solves on the "
                 "handle\n"
                 "  -q        one more line per case for scripts\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    int m = 100;
    int iterations = 100;
    int cycles = 10;
    int repeats = 5;
    double tolerance = 0;
    bool lines = false;
    std::string selected;
    std::string file;
    bool gpu = false;
    int setup = 0;
    int calls = 0;
    bool onecall = false;
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        auto value = [&]() {
            if (k + 1 >= argc) usage();
            int v = std::atoi(argv[++k]);
            if (v < 1) usage();
            return v;
        };
        if (arg == "-m") m = value();
        else if (arg == "-i") iterations = value();
        else if (arg == "-g") cycles = value();
        else if (arg == "-r") repeats = value();
        else if (arg == "-t") {
            if (k + 1 >= argc) usage();
            tolerance = std::atof(argv[++k]);
            if (!(tolerance > 0 && tolerance < 1)) usage();
        } else if (arg == "-q") lines = true;
        else if (arg == "-c") {
            if (k + 1 >= argc) usage();
            selected = argv[++k];
        } else if (arg == "--gpu") gpu = true;
        else if (arg == "--setup") setup = 1;
        else if (arg == "--calls") calls = value();
        else if (arg == "--onecall") onecall = true;
        else if (arg == "--setup-child") setup = 2;
        else if (!arg.empty() && arg[0] == '-') usage();
        else file = arg;
    }

    if (setup) return setupBenchmark(m, setup == 2, lines);

    Csr a;
    std::string problem;
    if (file.empty()) {
        a = poisson3d(m);
        problem = "3-D 7-point Poisson, " + std::to_string(m) + "^3";
    } else {
        std::string error;
        if (!readMatrixMarket(file, a, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        problem = file;
    }

    if (gpu) return gpuBenchmark(a, problem, iterations, cycles, repeats, selected);
    if (calls) return callsBenchmark(a, calls, iterations, tolerance, onecall);

    const int threads = omp_get_max_threads();
    std::printf("problem: %s, n = %d, nnz = %lld\n", problem.c_str(), a.n, a.nnz());
    std::printf("threads: %d (the OpenMP limit, OMP_NUM_THREADS)\n", threads);

    // 3 x 256 MiB, far beyond the last-level cache.
    Triad triad(32LL << 20);
    // Printed only: a script (-q) takes each case's own triad, and fewer passes here.
    const int triadPasses = lines ? 2 : 10;
    const double before = triad.bandwidth(triadPasses);

    struct Row {
        const Case* c;
        Outcome o;
        Traffic bytes;
    };
    const double cacheBytes = lastLevelCacheBytes();
    std::vector<Row> rows;
    int caseNumber = 0;
    for (const Case& c : cases) {
        ++caseNumber;
        if (!selected.empty() && selected.find(char('0' + caseNumber)) == std::string::npos)
            continue;
        int count = c.method == Method::gmres ? cycles : iterations;
        Outcome o;
        if (c.type == 'S') o = runCase<float>(a, c, count, tolerance, repeats, triad);
        else if (c.type == 'D') o = runCase<double>(a, c, count, tolerance, repeats, triad);
        else o = runCase<plixSparseDoubleComplex>(a, c, count, tolerance, repeats, triad);
        rows.push_back({&c, o, iterationTraffic(a, c.method, c.pc, valueSize(c.type), cacheBytes)});
    }
    const double after = triad.bandwidth(triadPasses);

    std::printf(
        "triad a = b + s*c, 3 x %lld doubles (%.0f MiB each), best of %d: %.1f GB/s "
        "before,\n  %.1f GB/s after the cases; best of 3 before a case's untimed first "
        "execute and after\n  its last timed one: the higher is the case's GB/s\n",
        triad.elements(), triad.elements() * 8.0 / (1 << 20), triadPasses, before / 1e9,
        after / 1e9);
    std::printf(
        "bytes: 24 per triad element (2 reads + 1 write); the write-allocate read of the\n"
        "written line is counted neither in the triad nor in the cases' bytes.\n"
        "streamed MB: every array each kernel call of an iteration reads or writes, once\n"
        "  per call (a read-modify-write twice), in the solver's order of calls; CSR\n"
        "  matrix = values + column indices + row offsets; Jacobi = the inverse diagonal;\n"
        "  a triangular solve = its triangle's copy in the order the threads read it (row\n"
        "  numbers, entry offsets, strict-triangle values and column indices; U's diagonal).\n"
        "memory MB: the same calls through a %.0f MiB least-recently-used cache of 64 KiB\n"
        "  chunks (the last-level cache): a read of a chunk still cached is free, a\n"
        "  written chunk is paid once when evicted; steady state of repeated iterations.\n"
        "floor = streamed MB per iteration / the case's GB/s; ratio = ms/iter / floor ms;\n"
        "  cached ratio: the same against the memory MB (what even a perfect cache must move)\n\n",
        cacheBytes / (1 << 20));

    std::printf("%-20s %-4s %6s %10s %11s %10s %6s %10s %7s %7s  %s\n", "case", "type", "iters",
                "ms/iter", "streamed MB", "memory MB", "GB/s", "floor ms", "ratio", "cached",
                "stop");
    for (const Row& r : rows) {
        const double bandwidth = r.o.bandwidth;
        const double floorSeconds = r.bytes.streamed / bandwidth;
        const double cachedFloorSeconds = r.bytes.memory / bandwidth;
        std::printf(
            "%-20s %-4c %6d %10.3f %11.1f %10.1f %6.1f %10.3f %7.3f %7.3f  %s, rel. residual %.3e\n",
            r.c->label, r.c->type, r.o.iterations, r.o.secondsPerIteration * 1e3,
            r.bytes.streamed / 1e6, r.bytes.memory / 1e6, bandwidth / 1e9, floorSeconds * 1e3,
            r.o.secondsPerIteration / floorSeconds, r.o.secondsPerIteration / cachedFloorSeconds,
            flagName(r.o.flag), r.o.relativeResidual);
    }
    std::printf("(GMRES: one iteration is one restart cycle of %d steps)\n\n", gmresRestart);
    if (lines) {
        for (const Row& r : rows) {
            std::printf(
                "plix case=%d type=%c threads=%d n=%d iterations=%d seconds=%.9e "
                "per_iteration=%.9e floor=%.9e relres=%.3e flag=%d wall=%.9e\n",
                static_cast<int>(r.c - cases) + 1, r.c->type, threads, a.n, r.o.iterations,
                r.o.seconds, r.o.secondsPerIteration, r.bytes.streamed / r.o.bandwidth,
                r.o.relativeResidual, r.o.flag, r.o.wallSeconds);
        }
        std::printf("\n");
    }

    for (const Row& r : rows) {
        if (r.c->pc == Pc::ilu0) {
            std::printf("ILU0 set-up: %.3f ms; 20 iterations of %s: %.3f ms (%s)\n",
                        r.o.setupSeconds * 1e3, r.c->label, 20 * r.o.secondsPerIteration * 1e3,
                        r.o.setupSeconds < 20 * r.o.secondsPerIteration ? "less" : "MORE");
        }
    }

    LoadCheck load = checkLoad(a);
    std::printf(
        "loading D csr data in place: load phase %.3f ms, %lld bytes allocated by the "
        "execute; a copy of the caller's arrays (%.1f MB) would take %.3f ms (memcpy) "
        "-> %s\n",
        load.overheadSeconds * 1e3, load.allocatedBytes, load.arrayBytes / 1e6,
        load.memcpySeconds * 1e3,
        load.smallestArrayBytes < 2 * kBookkeepingBytes     ? "too small to tell"
        : load.allocatedBytes < load.smallestArrayBytes / 2 ? "no copy"
                                                            : "COPIES");

    std::printf("\nallocations per execute (full / quarter iteration count):\n");
    bool steady = true;
    for (const Row& r : rows) {
        std::printf("  %-20s %c  %lld / %lld\n", r.c->label, r.c->type, r.o.allocationsLong,
                    r.o.allocationsShort);
        // The result texts (printed residuals and times) and the handle's run
        // list can take one or two more in an execute; an allocation per
        // iteration would add hundreds.
        steady = steady && r.o.allocationsLong <= r.o.allocationsShort + 2;
    }
    std::printf("  -> %s\n", steady ? "no allocation inside the iteration loops"
                                    : "ALLOCATIONS GROW WITH THE ITERATION COUNT");
    return 0;
}
