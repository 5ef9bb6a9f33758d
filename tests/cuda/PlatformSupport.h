#pragma once
// Whole solves through the C interface on the host platform and the two GPU
// platforms: small systems built here, the caller's arrays in each format and
// index base (in host memory, or copied to device memory through the
// runtime), a matrix-free operator, and the solver and preconditioner tables.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "GpuTest.h"
#include "core/Complex.h"
#include "plix_sparse.h"

namespace platsolve {

using ValueTypes = ::testing::Types<float, double, plix::Complex<float>, plix::Complex<double>>;

template <class T>
struct CTypeOf {
    using type = T;
};
template <>
struct CTypeOf<plix::Complex<float>> {
    using type = plixSparseFloatComplex;
};
template <>
struct CTypeOf<plix::Complex<double>> {
    using type = plixSparseDoubleComplex;
};
template <class T>
using C = typename CTypeOf<T>::type;
template <class T>
C<T>* cptr(T* p) {
    return reinterpret_cast<C<T>*>(p);
}
template <class T>
const C<T>* cptr(const T* p) {
    return reinterpret_cast<const C<T>*>(p);
}

template <class T>
constexpr bool isComplex() {
    return Iterative::IsComplex<T>::value;
}

// A value of T from a complex number (real types keep the real part).
template <class T>
T valueOf(std::complex<double> v) {
    if constexpr (isComplex<T>()) {
        using R = Iterative::Real<T>;
        return T(R(v.real()), R(v.imag()));
    } else {
        return T(v.real());
    }
}
template <class T>
std::complex<double> wide(const T& v) {
    if constexpr (isComplex<T>()) {
        return {double(v.real()), double(v.imag())};
    } else {
        return {double(v), 0.0};
    }
}

struct Entry {
    int row;
    int col;
    std::complex<double> value;
};

// A square system given by its entries, in an order that is not sorted.
struct System {
    const char* name;
    int n;
    std::vector<Entry> entries;
};

// Diagonally dominant with real diagonal and A(j, i) = conj(A(i, j)):
// Hermitian (symmetric for the real types) positive definite.
inline System hpdSystem(int n) {
    System s{"hpd", n, {}};
    for (int i = 0; i < n; ++i) {
        s.entries.push_back({i, i, {4.0 + 0.05 * i, 0.0}});
        const int far[] = {1, 3};
        const std::complex<double> v[] = {{-1.0, 0.4}, {0.3, -0.2}};
        for (int k = 0; k < 2; ++k)
            if (i + far[k] < n) {
                s.entries.push_back({i, i + far[k], v[k]});
                s.entries.push_back({i + far[k], i, std::conj(v[k])});
            }
    }
    return s;
}

// Diagonally dominant and nonsymmetric.
inline System nonsymmetricSystem(int n) {
    System s{"nonsymmetric", n, {}};
    for (int i = 0; i < n; ++i) {
        s.entries.push_back({i, i, {5.0 + 0.1 * i, 0.5}});
        if (i + 1 < n) s.entries.push_back({i, i + 1, {-2.0, 0.5}});
        if (i > 0) s.entries.push_back({i, i - 1, {-0.5, -0.25}});
        if (i + 4 < n) s.entries.push_back({i, i + 4, {0.7, 0.1}});
        if (i >= 5) s.entries.push_back({i, i - 5, {-0.3, 0.2}});
    }
    return s;
}

enum class Format { coo, csr, csc, matrixFree };
inline const char* formatName(Format f) {
    switch (f) {
        case Format::coo: return "coo";
        case Format::csr: return "csr";
        case Format::csc: return "csc";
        default: return "matrix free";
    }
}

// y := op(A) x for a dense row-major A.
inline std::vector<std::complex<double>> applyDense(const std::vector<std::complex<double>>& a,
                                                    int n, char op,
                                                    const std::vector<std::complex<double>>& x) {
    std::vector<std::complex<double>> y(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (op == 'N') y[i] += a[size_t(i) * n + j] * x[j];
            if (op == 'T') y[i] += a[size_t(j) * n + i] * x[j];
            if (op == 'C') y[i] += std::conj(a[size_t(j) * n + i]) * x[j];
        }
    return y;
}

// The caller's arrays of one system in one format and base, in host memory.
template <class T>
struct HostData {
    Format format;
    int base;
    int n = 0;
    int nnz = 0;
    std::vector<int> first, second;  // in the setters' order
    std::vector<T> a, b, x;
    std::vector<std::complex<double>> dense;  // A as the values of T hold it
    bool onDevice = false;                    // matrix-free callback: where its vectors are

    HostData(const System& s, Format f, int base_) : format(f), base(base_), n(s.n) {
        std::vector<Entry> e = s.entries;
        nnz = static_cast<int>(e.size());
        dense.assign(size_t(n) * n, 0.0);
        for (const Entry& t : e) dense[size_t(t.row) * n + t.col] += wide(valueOf<T>(t.value));
        if (f == Format::csr)
            std::stable_sort(e.begin(), e.end(), [](const Entry& p, const Entry& q) {
                return p.row != q.row ? p.row < q.row : p.col < q.col;
            });
        if (f == Format::csc)
            std::stable_sort(e.begin(), e.end(), [](const Entry& p, const Entry& q) {
                return p.col != q.col ? p.col < q.col : p.row < q.row;
            });
        std::vector<int> offsets(n + 1, 0);
        for (const Entry& t : e) {
            a.push_back(valueOf<T>(t.value));
            if (f == Format::csr) {
                ++offsets[t.row + 1];
                second.push_back(t.col + base);
            } else if (f == Format::csc) {
                ++offsets[t.col + 1];
                first.push_back(t.row + base);
            } else {
                first.push_back(t.row + base);
                second.push_back(t.col + base);
            }
        }
        for (int i = 0; i < n; ++i) offsets[i + 1] += offsets[i];
        for (int& o : offsets) o += base;
        if (f == Format::csr) first = offsets;
        if (f == Format::csc) second = offsets;
        // b from a known solution; a non-zero initial x.
        std::vector<std::complex<double>> solution(n);
        for (int i = 0; i < n; ++i) solution[i] = {1.0 + 0.1 * i, 0.3 - 0.05 * i};
        std::vector<std::complex<double>> rhs = applyDense(dense, n, 'N', solution);
        for (int i = 0; i < n; ++i) {
            b.push_back(valueOf<T>(rhs[i]));
            x.push_back(valueOf<T>({-0.5 * i, 0.25 * i}));
        }
    }

    // ||b - A x|| / ||b|| in double, from the caller's A and b.
    double relativeResidual(const std::vector<T>& solution) const {
        std::vector<std::complex<double>> xs(n);
        for (int i = 0; i < n; ++i) xs[i] = wide(solution[i]);
        const std::vector<std::complex<double>> ax = applyDense(dense, n, 'N', xs);
        double r2 = 0, b2 = 0;
        for (int i = 0; i < n; ++i) {
            r2 += std::norm(wide(b[i]) - ax[i]);
            b2 += std::norm(wide(b[i]));
        }
        return std::sqrt(r2 / b2);
    }
};

// The matrix-free operator: reads and writes its vectors through the runtime
// when they are device memory.
template <class T>
void applyOperator(char op, const C<T>* in, C<T>* out, void* userData) {
    const HostData<T>& d = *static_cast<const HostData<T>*>(userData);
    const size_t n = size_t(d.n);
    std::vector<T> x(n), y(n);
    if (d.onDevice) cudaMemcpy(x.data(), in, n * sizeof(T), cudaMemcpyDeviceToHost);
    else std::memcpy(static_cast<void*>(x.data()), in, n * sizeof(T));
    std::vector<std::complex<double>> xs(n);
    for (size_t i = 0; i < n; ++i) xs[i] = wide(x[i]);
    const std::vector<std::complex<double>> ys = applyDense(d.dense, d.n, op, xs);
    for (size_t i = 0; i < n; ++i) y[i] = valueOf<T>(ys[i]);
    if (d.onDevice) cudaMemcpy(out, y.data(), n * sizeof(T), cudaMemcpyHostToDevice);
    else std::memcpy(out, y.data(), n * sizeof(T));
}

// One device allocation, filled from host and read back through the runtime.
template <class E>
class DeviceBuffer {
public:
    explicit DeviceBuffer(const std::vector<E>& host) : count_(host.size()) {
        EXPECT_EQ(
            cudaMalloc(reinterpret_cast<void**>(&data_), std::max<size_t>(count_, 1) * sizeof(E)),
            cudaSuccess);
        gputest::upload(data_, host);
    }
    ~DeviceBuffer() { cudaFree(data_); }
    DeviceBuffer(const DeviceBuffer&) = delete;
    DeviceBuffer& operator=(const DeviceBuffer&) = delete;
    E* data() const { return data_; }
    std::vector<E> read() const { return gputest::readBack(data_, count_); }
    void write(const std::vector<E>& host) { gputest::upload(data_, host); }

private:
    size_t count_;
    E* data_ = nullptr;
};

// Device copies of a caller's arrays, as a caller of the device-data platform
// holds them.
template <class T>
struct DeviceData {
    DeviceBuffer<T> a, b, x;
    DeviceBuffer<int> first, second;
    explicit DeviceData(const HostData<T>& h)
        : a(h.a), b(h.b), x(h.x), first(h.first), second(h.second) {}
};

template <class T>
struct Setters;
#define PLATSOLVE_SETTERS(T, L)                                               \
    template <>                                                               \
    struct Setters<T> {                                                       \
        static constexpr auto csr = &plixSparseSet##L##csrData;               \
        static constexpr auto csc = &plixSparseSet##L##cscData;               \
        static constexpr auto coo = &plixSparseSet##L##cooData;               \
        static constexpr auto matrixFree = &plixSparseSet##L##matrixfreeData; \
    };
PLATSOLVE_SETTERS(float, S)
PLATSOLVE_SETTERS(double, D)
PLATSOLVE_SETTERS(plix::Complex<float>, C)
PLATSOLVE_SETTERS(plix::Complex<double>, Z)
#undef PLATSOLVE_SETTERS

enum class PlatformKind { host, cuda, cudaDevice };
inline const char* platformName(PlatformKind p) {
    return p == PlatformKind::host ? "host" : p == PlatformKind::cuda ? "cuda" : "cuda device";
}

class Session {
public:
    Session() {
        EXPECT_EQ(plixSparseCreate(&handle), plixSparseNoError);
        EXPECT_EQ(plixSparseCreatePlan(handle, &plan), plixSparseNoError);
    }
    ~Session() {
        EXPECT_EQ(plixSparseDestroyPlan(plan), plixSparseNoError);
        EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::string lastStatus() {
        char buf[1024];
        EXPECT_EQ(plixSparseGetLastStatusString(handle, buf, sizeof buf), plixSparseNoError);
        return buf;
    }

    plixSparseStatus setPlatform(PlatformKind kind, int reordering = 0, int hybrid = 0) {
        if (kind == PlatformKind::host) {
            const plixSparseHostOptions o{plixSparseReordering(reordering), 0};
            return plixSparseSetHostPlatform(handle, plan, &o);
        }
        if (kind == PlatformKind::cuda) {
            const plixSparseCudaOptions o{plixSparseReordering(reordering), 0, hybrid, 0};
            return plixSparseSetCudaPlatform(handle, plan, &o);
        }
        const plixSparseCudaDeviceOptions o{0, hybrid, 0};
        return plixSparseSetCudaDevicePlatform(handle, plan, &o);
    }

    // The arrays given are the caller's: host memory, or device memory for
    // the device-data platform.
    template <class T>
    plixSparseStatus setData(HostData<T>& d, const T* a, const int* first, const int* second, T* x,
                             const T* b) {
        switch (d.format) {
            case Format::csr: {
                const plixSparseCsrOptions o{d.base};
                return Setters<T>::csr(handle, plan, &o, d.n, d.nnz, cptr(a), first, second,
                                       cptr(x), cptr(b));
            }
            case Format::csc: {
                const plixSparseCscOptions o{d.base};
                return Setters<T>::csc(handle, plan, &o, d.n, d.nnz, cptr(a), first, second,
                                       cptr(x), cptr(b));
            }
            case Format::coo: {
                const plixSparseCooOptions o{d.base};
                return Setters<T>::coo(handle, plan, &o, d.n, d.nnz, cptr(a), first, second,
                                       cptr(x), cptr(b));
            }
            default:
                return Setters<T>::matrixFree(handle, plan, nullptr, d.n, &applyOperator<T>, &d,
                                              cptr(x), cptr(b));
        }
    }

    plixSparseStatus execute(double relativeTolerance, plixSparseResult& result,
                             int useInitialGuess = 0) {
        plixSparseConfig config;
        EXPECT_EQ(plixSparseConfigInit(handle, &config), plixSparseNoError);
        config.relativeTolerance = relativeTolerance;
        config.maxIterations = 300;
        config.useStagnationCheck = 0;
        config.useInitialGuess = useInitialGuess;
        return plixSparseExecutePlan(handle, plan, &config, &result);
    }

    plixSparseHandle handle = nullptr;
    plixSparsePlan plan = nullptr;
};

struct SolverCase {
    const char* name;
    std::function<plixSparseStatus(Session&)> set;
};

inline std::vector<SolverCase> solverCases() {
    return {
        {"cg", [](Session& s) { return plixSparseSetCgSolver(s.handle, s.plan, nullptr); }},
        {"bicg",
         [](Session& s) {
             const plixSparseBicgOptions o{0};
             return plixSparseSetBicgSolver(s.handle, s.plan, &o);
         }},
        {"bicg explicit transpose",
         [](Session& s) {
             const plixSparseBicgOptions o{1};
             return plixSparseSetBicgSolver(s.handle, s.plan, &o);
         }},
        {"bicgstab",
         [](Session& s) { return plixSparseSetBicgstabSolver(s.handle, s.plan, nullptr); }},
        {"bicgstabl",
         [](Session& s) { return plixSparseSetBicgstablSolver(s.handle, s.plan, nullptr); }},
        {"gmres", [](Session& s) { return plixSparseSetGmresSolver(s.handle, s.plan, nullptr); }},
        {"minres", [](Session& s) { return plixSparseSetMinresSolver(s.handle, s.plan, nullptr); }},
    };
}

struct PreconditionerCase {
    const char* name;
    std::function<plixSparseStatus(Session&)> set;
};

inline std::vector<PreconditionerCase> preconditionerCases() {
    return {
        {"none",
         [](Session& s) { return plixSparseSetNoPreconditioner(s.handle, s.plan, nullptr); }},
        {"jacobi",
         [](Session& s) { return plixSparseSetJacobiPreconditioner(s.handle, s.plan, nullptr); }},
        {"block jacobi",
         [](Session& s) {
             const plixSparseBlockjacobiOptions o{4};
             return plixSparseSetBlockJacobiPreconditioner(s.handle, s.plan, &o);
         }},
        {"ilu0",
         [](Session& s) { return plixSparseSetIlu0Preconditioner(s.handle, s.plan, nullptr); }},
        {"ainv",
         [](Session& s) { return plixSparseSetAinvPreconditioner(s.handle, s.plan, nullptr); }},
        {"fainv",
         [](Session& s) { return plixSparseSetFainvPreconditioner(s.handle, s.plan, nullptr); }},
    };
}

template <class T>
double toleranceOf() {
    return sizeof(Iterative::Real<T>) == sizeof(float) ? 1e-4 : 1e-10;
}

// What one solve of a table gave, compared platform against platform.
template <class T>
struct Outcome {
    std::string label;
    plixSparseStatus status;
    std::string text;
    plixSparseFlag flag;
    int iterations;
    std::vector<T> x;
};

}  // namespace platsolve
