// Host benchmark: time per Krylov iteration against the memory-bandwidth floor.
//
//   plix_bench [-m M] [-i ITERATIONS] [-g CYCLES] [-r REPEATS] [-c CASES] [matrix.mtx]
//
// Solves a 3-D 7-point Poisson problem of M^3 unknowns (M = 100 by default),
// or the Matrix Market file given, through the C interface for a fixed number
// of iterations, and compares the time per iteration with the bytes that
// iteration must move divided by the triad bandwidth measured in this run.
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "plix_sparse.h"

// ------------------------------------------------------------------------
// Allocation counting. The malloc family of this program forwards to glibc's
// own entry points and counts the calls made while counting is switched on;
// the library's operator new ends here too.

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<bool> countingOn{false};
std::atomic<long long> allocationCount{0};
std::atomic<long long> allocationBytes{0};

inline void countAllocation(size_t bytes) {
    if (countingOn.load(std::memory_order_relaxed)) {
        allocationCount.fetch_add(1, std::memory_order_relaxed);
        allocationBytes.fetch_add(static_cast<long long>(bytes), std::memory_order_relaxed);
    }
}
}  // namespace

extern "C" {
void* malloc(size_t size) {
    countAllocation(size);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    countAllocation(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    countAllocation(size);
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    countAllocation(size);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    countAllocation(size);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    countAllocation(size);
    void* p = __libc_memalign(alignment, size);
    if (!p && size != 0) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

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
    const long long plane = static_cast<long long>(m) * m;
    for (int k = 0; k < m; ++k)
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i) {
                long long row = k * plane + static_cast<long long>(j) * m + i;
                auto put = [&](long long col, double v) {
                    a.colInd.push_back(static_cast<int>(col));
                    a.values.push_back(v);
                };
                if (k > 0) put(row - plane, -1.0);
                if (j > 0) put(row - m, -1.0);
                if (i > 0) put(row - 1, -1.0);
                put(row, 6.0);
                if (i < m - 1) put(row + 1, -1.0);
                if (j < m - 1) put(row + m, -1.0);
                if (k < m - 1) put(row + plane, -1.0);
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

struct Triad {
    double bandwidth = 0;  // bytes per second, best repetition
    long long elements = 0;
};

Triad measureTriad(long long elements, int repetitions) {
    Triad result;
    result.elements = elements;
    double* a = static_cast<double*>(std::malloc(elements * sizeof(double)));
    double* b = static_cast<double*>(std::malloc(elements * sizeof(double)));
    double* c = static_cast<double*>(std::malloc(elements * sizeof(double)));
    if (!a || !b || !c) {
        std::fprintf(stderr, "no memory for the triad arrays\n");
        std::exit(2);
    }
#pragma omp parallel for schedule(static)
    for (long long i = 0; i < elements; ++i) {
        a[i] = 0.0;
        b[i] = 1.0;
        c[i] = 2.0;
    }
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
    std::free(a);
    std::free(b);
    std::free(c);
    result.bandwidth = 3.0 * sizeof(double) * static_cast<double>(elements) / best;
    return result;
}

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

// Bytes one counted iteration must move. Each matrix or operator is read once
// per use: values + column indices + row offsets. Each vector operation
// moves every operand vector it reads or writes once (n values each); a
// write is counted once, without the write-allocate read, like the triad.
// dot(x, x) reads one vector.
struct Traffic {
    double n, nnz, value;  // sizes and the value size in bytes

    double vectors(double count) const { return count * n * value; }
    // values + column indices + row offsets of a CSR matrix
    double csr(double entries) const { return entries * (value + 4) + (n + 1) * 4; }
    // A p with beta = 0: the matrix, reading p, writing the product
    double product() const { return csr(nnz) + vectors(2); }

    // out := M^-1 in
    double apply(Pc pc) const {
        switch (pc) {
            case Pc::none:  // out.copy(in)
                return vectors(2);
            case Pc::jacobi:  // product with the diagonal CSR operator D^-1
                return csr(n) + vectors(2);
            case Pc::ilu0:  // w := L^-1 in, out := U^-1 w, one CSR matrix holding both
                           // factors: its entries once, its offsets in both solves
                return nnz * (value + 4) + 2 * (n + 1) * 4 + vectors(4);
        }
        return 0;
    }

    double iteration(Method method, Pc pc) const {
        switch (method) {
            case Method::cg:
                // z := M^-1 r                     apply
                // rho := z.r                      2
                // p := beta p + z                 3
                // q := A p                        product
                // pq := q.p                       2
                // x += alpha p, r -= alpha q      3 + 3
                // ||r||                           1
                return apply(pc) + product() + vectors(2 + 3 + 2 + 3 + 3 + 1);
            case Method::bicgstab:
                // rho := r.rhat                   2
                // p -= omega v; p := beta p + r   3 + 3
                // phat := M^-1 p                  apply
                // v := A phat                     product
                // rv := v.rhat                    2
                // h := x; h += alpha phat         2 + 3
                // s := r; s -= alpha v            2 + 3
                // shat := M^-1 s                  apply
                // t := A shat                     product
                // tt := t.t; s.t                  1 + 2
                // x := h; x += omega shat         2 + 3
                // r := s; r -= omega t            2 + 3
                // ||r||                           1
                return 2 * apply(pc) + 2 * product() +
                       vectors(2 + 6 + 2 + 5 + 5 + 3 + 5 + 5 + 1);
            case Method::gmres: {
                // One iteration is one restart cycle of k steps.
                const double k = gmresRestart;
                // cycle start: ||r||; V0 := r; V0 *= 1/beta           1 + 2 + 2
                // step j: t := A Vj; w := M^-1 t                       product + apply
                //         j+1 times h := Vi.w, w -= h Vi               (2 + 3)(j+1)
                //         ||w||; V(j+1) := w; V(j+1) *= 1/h            1 + 2 + 2
                // x += y_i V_i, k times                                3k
                // u := b; t := A x; u -= t                             2 + product + 3
                // r := M^-1 u; ||r||                                   apply + 1
                const double orthogonalisation = 5 * k * (k + 1) / 2;
                return (k + 1) * (product() + apply(pc)) +
                       vectors(5 + 5 * k + orthogonalisation + 3 * k + 2 + 3 + 1);
            }
        }
        return 0;
    }
};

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

struct Outcome {
    double secondsPerIteration = 0;  // best repetition
    int iterations = 0;
    int flag = 0;
    double relativeResidual = 0;
    double setupSeconds = 0;         // preconditioner set-up of the first execute
    long long allocationsLong = 0;   // allocations of one execute with the full count
    long long allocationsShort = 0;  // and with a quarter of it
};

template <class T>
Outcome runCase(const Csr& a, const Case& c, int iterations, int repeats) {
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
    // First execute: loads the data, sets the preconditioner up, warms up.
    plixSparseConfig config = fixedIterations(handle, iterations);
    check(plixSparseExecutePlan(handle, plan, &config, &result), handle, "execute");
    out.setupSeconds = result.preconditionerTime;

    double best = std::numeric_limits<double>::infinity();
    for (int rep = 0; rep < repeats; ++rep) {
        AllocationScope scope;
        check(plixSparseExecutePlan(handle, plan, &config, &result), handle, "execute");
        out.allocationsLong = scope.count();
        out.iterations = result.iterations;
        out.flag = static_cast<int>(result.flag);
        out.relativeResidual = result.relativeResidual;
        if (result.iterations > 0) best = std::min(best, result.solverTime / result.iterations);
    }
    out.secondsPerIteration = best;

    plixSparseConfig shortConfig = fixedIterations(handle, std::max(1, iterations / 4));
    {
        AllocationScope scope;
        check(plixSparseExecutePlan(handle, plan, &shortConfig, &result), handle, "execute");
        out.allocationsShort = scope.count();
    }
    plixSparseDestroyPlan(plan);
    plixSparseDestroy(handle);
    return out;
}

// Loading CSR data in place: an execute with no solver only loads the data
// and delivers x. Returns its load time and what it allocated.
struct LoadCheck {
    double overheadSeconds = 0;
    long long allocatedBytes = 0;
    long long arrayBytes = 0;
    double memcpySeconds = 0;
};

LoadCheck checkLoad(const Csr& a) {
    LoadCheck out;
    const int n = a.n;
    std::vector<double> x(n, 0.0), b(n, 1.0);
    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
    check(plixSparseCreate(&handle), handle, "plixSparseCreate");
    check(plixSparseCreatePlan(handle, &plan), handle, "plixSparseCreatePlan");
    check(plixSparseSetDcsrData(handle, plan, nullptr, n, static_cast<int>(a.nnz()),
                                a.values.data(), a.rowPtr.data(), a.colInd.data(), x.data(),
                                b.data()),
          handle, "set data");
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

void usage() {
    std::fprintf(stderr,
                 "usage: plix_bench [-m M] [-i ITERATIONS] [-g GMRES_CYCLES] [-r REPEATS] "
                 "[-c CASES] [matrix.mtx]\n"
                 "  -c CASES  the case numbers to run, e.g. 14 for the first and the fourth "
                 "(all by default)\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    int m = 100;
    int iterations = 100;
    int cycles = 10;
    int repeats = 5;
    std::string selected;
    std::string file;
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
        else if (arg == "-c") {
            if (k + 1 >= argc) usage();
            selected = argv[++k];
        }
        else if (!arg.empty() && arg[0] == '-') usage();
        else file = arg;
    }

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

    const int threads = omp_get_max_threads();
    std::printf("problem: %s, n = %d, nnz = %lld\n", problem.c_str(), a.n, a.nnz());
    std::printf("threads: %d (OpenMP default team)\n", threads);

    // 3 x 256 MiB, far beyond the last-level cache.
    const long long triadElements = 32LL << 20;
    Triad before = measureTriad(triadElements, 10);

    struct Row {
        const Case* c;
        Outcome o;
        double bytes;
    };
    std::vector<Row> rows;
    int caseNumber = 0;
    for (const Case& c : cases) {
        ++caseNumber;
        if (!selected.empty() && selected.find(char('0' + caseNumber)) == std::string::npos)
            continue;
        int count = c.method == Method::gmres ? cycles : iterations;
        Outcome o;
        if (c.type == 'S') o = runCase<float>(a, c, count, repeats);
        else if (c.type == 'D') o = runCase<double>(a, c, count, repeats);
        else o = runCase<plixSparseDoubleComplex>(a, c, count, repeats);
        Traffic traffic{static_cast<double>(a.n), static_cast<double>(a.nnz()),
                        static_cast<double>(valueSize(c.type))};
        rows.push_back({&c, o, traffic.iteration(c.method, c.pc)});
    }
    Triad after = measureTriad(triadElements, 10);
    // The higher of the two measurements gives the stricter floor.
    const double bandwidth = std::max(before.bandwidth, after.bandwidth);

    std::printf("triad a = b + s*c, 3 x %lld doubles (%.0f MiB each), best of 10: "
                "%.1f GB/s before, %.1f GB/s after the cases\n",
                triadElements, triadElements * 8.0 / (1 << 20), before.bandwidth / 1e9,
                after.bandwidth / 1e9);
    std::printf("bytes: 24 per triad element (2 reads + 1 write); the write-allocate read of\n"
                "the written line is counted neither in the triad nor in the cases' bytes\n");
    std::printf("floor = bytes per iteration / %.1f GB/s\n\n", bandwidth / 1e9);

    std::printf("%-20s %-4s %6s %12s %12s %12s %7s  %s\n", "case", "type", "iters", "ms/iter",
                "MB/iter", "floor ms", "ratio", "stop");
    for (const Row& r : rows) {
        const double floorSeconds = r.bytes / bandwidth;
        std::printf("%-20s %-4c %6d %12.3f %12.1f %12.3f %7.3f  %s, rel. residual %.3e\n",
                    r.c->label, r.c->type, r.o.iterations, r.o.secondsPerIteration * 1e3,
                    r.bytes / 1e6, floorSeconds * 1e3, r.o.secondsPerIteration / floorSeconds,
                    flagName(r.o.flag), r.o.relativeResidual);
    }
    std::printf("(GMRES: one iteration is one restart cycle of %d steps)\n\n", gmresRestart);

    for (const Row& r : rows) {
        if (r.c->pc == Pc::ilu0) {
            std::printf("ILU0 set-up: %.3f ms; 20 iterations of %s: %.3f ms (%s)\n",
                        r.o.setupSeconds * 1e3, r.c->label, 20 * r.o.secondsPerIteration * 1e3,
                        r.o.setupSeconds < 20 * r.o.secondsPerIteration ? "less" : "MORE");
        }
    }

    LoadCheck load = checkLoad(a);
    std::printf("loading D csr data in place: load phase %.3f ms, %lld bytes allocated by the "
                "execute; a copy of the caller's arrays (%.1f MB) would take %.3f ms (memcpy) "
                "-> %s\n",
                load.overheadSeconds * 1e3, load.allocatedBytes, load.arrayBytes / 1e6,
                load.memcpySeconds * 1e3,
                load.allocatedBytes < load.arrayBytes / 100 ? "no copy" : "COPIES");

    std::printf("\nallocations per execute (full / quarter iteration count):\n");
    bool steady = true;
    for (const Row& r : rows) {
        std::printf("  %-20s %c  %lld / %lld\n", r.c->label, r.c->type, r.o.allocationsLong,
                    r.o.allocationsShort);
        steady = steady && r.o.allocationsLong == r.o.allocationsShort;
    }
    std::printf("  -> %s\n", steady ? "no allocation inside the iteration loops"
                                    : "ALLOCATIONS GROW WITH THE ITERATION COUNT");
    return 0;
}
