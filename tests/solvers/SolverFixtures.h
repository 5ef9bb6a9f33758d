#pragma once
// Shared fixtures of the Krylov solver tests: small CSR problems, a run
// helper over the host platform, and an independent residual computed in
// extended precision from the CSR arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/Context.h"
#include "core/Complex.h"
#include "core/Defaults.h"
#include "core/Exceptions.h"
#include "host/HostCsrMatrix.h"
#include "host/HostVector.h"
#include "model/Preconditioner.h"
#include "model/Solver.h"
#include "solvers/Solvers.h"
#include "Grids.h"
#include "Platforms.h"

namespace solvertest {

using Iterative::Real;
using C = plix::Complex<float>;
using Z = plix::Complex<double>;

template <class T>
T fromComplex(std::complex<double> v);
template <>
inline float fromComplex<float>(std::complex<double> v) {
    return float(v.real());
}
template <>
inline double fromComplex<double>(std::complex<double> v) {
    return v.real();
}
template <>
inline C fromComplex<C>(std::complex<double> v) {
    return C(float(v.real()), float(v.imag()));
}
template <>
inline Z fromComplex<Z>(std::complex<double> v) {
    return v;
}

template <class T>
constexpr bool isComplex() {
    return Iterative::IsComplex<T>::value;
}

template <class T>
double eps() {
    return double(std::numeric_limits<Real<T>>::epsilon());
}

// A square CSR matrix assembled from triplets (duplicates summed, columns sorted).
template <class T>
struct Csr {
    int n = 0;
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;

    static Csr fromEntries(int n, const std::map<std::pair<int, int>, std::complex<double>>& e) {
        Csr m;
        m.n = n;
        m.rowPtr.assign(n + 1, 0);
        for (const auto& kv : e) m.rowPtr[kv.first.first + 1]++;
        for (int i = 0; i < n; ++i) m.rowPtr[i + 1] += m.rowPtr[i];
        for (const auto& kv : e) {
            m.colInd.push_back(kv.first.second);
            m.values.push_back(fromComplex<T>(kv.second));
        }
        return m;
    }
    std::shared_ptr<Iterative::HostCsrMatrixRef<T>> matrix() const {
        return std::make_shared<Iterative::HostCsrMatrixRef<T>>(
            n, n, int(values.size()), values.data(), rowPtr.data(), colInd.data(),
            Iterative::IndexBase::zero);
    }
    // y = A x in extended precision
    std::vector<std::complex<long double>> apply(const std::vector<T>& x) const {
        std::vector<std::complex<long double>> y(n);
        for (int i = 0; i < n; ++i)
            for (int k = rowPtr[i]; k < rowPtr[i + 1]; ++k)
                y[i] += std::complex<long double>(std::complex<double>(values[k])) *
                        std::complex<long double>(std::complex<double>(x[colInd[k]]));
        return y;
    }
};

using Entries = std::map<std::pair<int, int>, std::complex<double>>;

// ||b - A x|| / ||b|| computed independently of the library.
template <class T>
double trueRelativeResidual(const Csr<T>& A, const std::vector<T>& x, const std::vector<T>& b) {
    const auto ax = A.apply(x);
    long double num = 0, den = 0;
    for (int i = 0; i < A.n; ++i) {
        const auto bi = std::complex<long double>(std::complex<double>(b[i]));
        num += std::norm(bi - ax[i]);
        den += std::norm(bi);
    }
    return den == 0 ? double(std::sqrt(num)) : double(std::sqrt(num / den));
}

template <class T>
double norm2(const std::vector<T>& v) {
    long double s = 0;
    for (const auto& e : v) s += std::norm(std::complex<long double>(std::complex<double>(e)));
    return double(std::sqrt(s));
}

template <class T>
double relativeError(const std::vector<T>& x, const std::vector<T>& ref) {
    long double num = 0, den = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const auto xi = std::complex<long double>(std::complex<double>(x[i]));
        const auto ri = std::complex<long double>(std::complex<double>(ref[i]));
        num += std::norm(xi - ri);
        den += std::norm(ri);
    }
    return den == 0 ? double(std::sqrt(num)) : double(std::sqrt(num / den));
}

// ---------------------------------------------------------------- problems
inline Entries scaledIdentity(int n, std::complex<double> c) {
    Entries e;
    for (int i = 0; i < n; ++i) e[{i, i}] = c;
    return e;
}

// tridiag(-1, 2, -1) - shift I
inline Entries poisson1d(int n, double shift = 0.0) {
    Entries e;
    for (int i = 0; i < n; ++i) {
        e[{i, i}] = 2.0 - shift;
        if (i > 0) e[{i, i - 1}] = -1.0;
        if (i + 1 < n) e[{i, i + 1}] = -1.0;
    }
    return e;
}

// 5-point Laplacian on an m x m grid
inline Entries poisson2d(int m) {
    Entries e;
    auto id = [m](int i, int j) { return i * m + j; };
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            const int k = id(i, j);
            e[{k, k}] = 4.0;
            if (i > 0) e[{k, id(i - 1, j)}] = -1.0;
            if (i + 1 < m) e[{k, id(i + 1, j)}] = -1.0;
            if (j > 0) e[{k, id(i, j - 1)}] = -1.0;
            if (j + 1 < m) e[{k, id(i, j + 1)}] = -1.0;
        }
    return e;
}

// -Laplace(u) + (bx, by) . grad(u) on an m x m grid, h = 1/(m+1), central
// differences scaled by h^2: diagonal 4, west/east -1 -+ bx h/2, south/north -1 -+ by h/2.
inline Entries convectionDiffusion2d(int m, double bx, double by) {
    Entries e;
    const double h = 1.0 / (m + 1);
    auto id = [m](int i, int j) { return i * m + j; };
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            const int k = id(i, j);
            e[{k, k}] = 4.0;
            if (j > 0) e[{k, id(i, j - 1)}] = -1.0 - bx * h / 2;
            if (j + 1 < m) e[{k, id(i, j + 1)}] = -1.0 + bx * h / 2;
            if (i > 0) e[{k, id(i - 1, j)}] = -1.0 - by * h / 2;
            if (i + 1 < m) e[{k, id(i + 1, j)}] = -1.0 + by * h / 2;
        }
    return e;
}

// 5-point Laplacian plus the reaction term c ((i + 2 j) mod 5) on the diagonal.
inline Entries reactionDiffusion2d(int m, double c) {
    Entries e = poisson2d(m);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) e[{i * m + j, i * m + j}] = 4.0 + c * ((i + 2 * j) % 5);
    return e;
}

// Hermitian tridiagonal: diagonal d, superdiagonal a, subdiagonal conj(a).
inline Entries hermitianTridiagonal(int n, double d, std::complex<double> a) {
    Entries e;
    for (int i = 0; i < n; ++i) {
        e[{i, i}] = d + 0.1 * (i % 3);
        if (i + 1 < n) {
            e[{i, i + 1}] = a;
            e[{i + 1, i}] = std::conj(a);
        }
    }
    return e;
}

// A complex non-Hermitian tridiagonal (for the real types only its real part counts).
inline Entries complexTridiagonal(int n) {
    Entries e;
    for (int i = 0; i < n; ++i) {
        e[{i, i}] = std::complex<double>(4.0 + 0.05 * i, 1.0 - 0.03 * i);
        if (i + 1 < n) e[{i, i + 1}] = std::complex<double>(-1.2, 0.7);
        if (i > 0) e[{i, i - 1}] = std::complex<double>(-0.6, -0.4);
    }
    return e;
}

template <class T>
std::vector<T> ones(int n) {
    return std::vector<T>(n, T(1));
}

template <class T>
std::vector<T> unit(int n, int k) {
    std::vector<T> v(n, T(0));
    v[k] = T(1);
    return v;
}

// A right-hand side with varied entries (complex ones for complex types).
template <class T>
std::vector<T> varied(int n) {
    std::vector<T> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = fromComplex<T>(
            std::complex<double>(1.0 + 0.5 * std::sin(1.3 * i), 0.25 * std::cos(0.7 * i)));
    return v;
}

// ---------------------------------------------------------------- solvers
enum class Method { cg, bicg, bicgExplicit, bicgstab, bicgstabl, gmres, minres };

inline const char* methodName(Method m) {
    switch (m) {
        case Method::cg: return "cg";
        case Method::bicg: return "bicg";
        case Method::bicgExplicit: return "bicg-explicit";
        case Method::bicgstab: return "bicgstab";
        case Method::bicgstabl: return "bicgstabl";
        case Method::gmres: return "gmres";
        case Method::minres: return "minres";
    }
    return "?";
}

// param: l for BiCGSTAB(l), restart for GMRES; -1 means the default.
inline std::unique_ptr<Iterative::Solver> makeSolver(Method m, int param = -1) {
    switch (m) {
        case Method::cg: return std::make_unique<Iterative::Cg>(nullptr);
        case Method::bicg: return std::make_unique<Iterative::Bicg>(nullptr);
        case Method::bicgExplicit: {
            plixSparseBicgOptions o{1};
            return std::make_unique<Iterative::Bicg>(&o);
        }
        case Method::bicgstab: return std::make_unique<Iterative::Bicgstab>(nullptr);
        case Method::bicgstabl: {
            if (param < 0) return std::make_unique<Iterative::Bicgstabl>(nullptr);
            plixSparseBicgstablOptions o{param};
            return std::make_unique<Iterative::Bicgstabl>(&o);
        }
        case Method::gmres: {
            if (param < 0) return std::make_unique<Iterative::Gmres>(nullptr);
            plixSparseGmresOptions o{param};
            return std::make_unique<Iterative::Gmres>(&o);
        }
        case Method::minres: return std::make_unique<Iterative::Minres>(nullptr);
    }
    return nullptr;
}

const Method allMethods[] = {Method::cg,       Method::bicg,      Method::bicgExplicit,
                             Method::bicgstab, Method::bicgstabl, Method::gmres,
                             Method::minres};
const Method generalMethods[] = {Method::bicg, Method::bicgExplicit, Method::bicgstab,
                                 Method::bicgstabl, Method::gmres};

inline bool isHermitianOnly(Method m) { return m == Method::cg || m == Method::minres; }

// M^-1 = s I: positive definite, so every method may use it.
using Iterative::Context;
using Iterative::Matrix;
using Iterative::Operation;
using Iterative::Platform;
using Iterative::Vector;
class ScaledIdentity : public Iterative::Preconditioner {
public:
    explicit ScaledIdentity(double s) : s_(s) {}
    std::string name() const override { return "scaled identity"; }
    void validateOptions() override {}
    PLIX_PRECONDITIONER_FORWARD

private:
    template <class T>
    void setupT(Iterative::Context&, Iterative::Platform&, Iterative::Matrix<T>&) {}
    template <class T>
    void applyT(Iterative::Operation, const Iterative::Vector<T>& in, Iterative::Vector<T>& out) {
        out.copy(in);
        out.scale(T(Real<T>(s_)));
    }
    double s_;
};

inline plixSparseConfig defaultConfig() {
    plixSparseConfig c;
    Iterative::initConfig(&c);
    return c;
}

template <class T>
struct Outcome {
    int flag = -1;
    plixSparseResult result{};
    std::vector<T> x;
};

// A handle for the preconditioners that need one to be set up.
inline Iterative::Context& sharedContext() {
    static Iterative::Context* c = Iterative::Context::create();
    return *c;
}

// Runs one solve through the solver interface on the running test's platform,
// as the execute driver does: A, b and x loaded as CSR data, the solution
// delivered back. x0 is the initial guess (used when config.useInitialGuess
// is set); a null preconditioner means the identity, one not yet set up is
// set up on A.
template <class T>
Outcome<T> run(Iterative::Solver& solver, const Csr<T>& A, const std::vector<T>& b,
               const plixSparseConfig& config, std::vector<T> x0 = {},
               Iterative::Preconditioner* pc = nullptr, Iterative::Context* context = nullptr) {
    Outcome<T> out;
    out.x = x0.empty() ? std::vector<T>(A.n, T(0)) : x0;
    out.result.config = config;
    out.result.residualVector = config.residualVector;
    std::unique_ptr<Iterative::Platform> on = plixtest::makePlatform(context);
    Iterative::Platform& platform = *on;
    Iterative::NoPreconditioner identity(nullptr);
    Iterative::Preconditioner& m = pc ? *pc : identity;
    Iterative::CsrDataFormat<T> data(nullptr, A.n, int(A.values.size()), A.values.data(),
                                     A.rowPtr.data(), A.colInd.data(), out.x.data(), b.data());
    platform.loadData(data);
    auto matrix = platform.matrix<T>();
    auto& bv = *platform.rhs<T>();
    auto& xv = *platform.solution<T>();
    if (pc && !pc->isReady()) pc->prepare(context ? *context : sharedContext(), platform, *matrix);
    solver.bind(context, &out.result);
    solver.stopwatch().restart();
    try {
        solver.solve(platform, m, *matrix, bv, xv);
        ADD_FAILURE() << "a solve returned without a stop flag";
    } catch (plixSparseFlag f) {
        out.flag = int(f);
    }
    platform.storeSolution(data);
    out.result.flag = plixSparseFlag(out.flag);
    return out;
}

// The 7-point Laplacian of an m^3 grid with a varied diagonal shift, whose
// diagonal gets an imaginary part (for complex types) unless it is to stay
// Hermitian.
template <class T>
Csr<T> shiftedGrid(int m, bool hermitian) {
    const int n = m * m * m;
    Csr<T> a;
    a.n = n;
    a.rowPtr.push_back(0);
    for (int r = 0; r < n; ++r) {
        plixtest::gridRow(m, r, [&](long long c) {
            a.colInd.push_back(int(c));
            a.values.push_back(c == r
                                   ? fromComplex<T>({6.0 + 0.01 * (r % 7), hermitian ? 0.0 : 0.3})
                                   : fromComplex<T>({-1.0, 0.0}));
        });
        a.rowPtr.push_back(int(a.colInd.size()));
    }
    return a;
}

template <class T>
std::vector<T> scaled(const std::vector<T>& v, double s) {
    std::vector<T> w(v);
    for (auto& e : w) e = e * T(Real<T>(s));
    return w;
}

// A matrix whose products are off by a relative 1e-4 once, at product number
// `wrong` (counting from 0), so that a recurrence residual leaves b - A x.
template <class T>
class WrongOnce : public Iterative::HostCsrMatrixRef<T> {
public:
    WrongOnce(const Csr<T>& a, int wrong)
        : Iterative::HostCsrMatrixRef<T>(a.n, a.n, int(a.values.size()), a.values.data(),
                                         a.rowPtr.data(), a.colInd.data(),
                                         Iterative::IndexBase::zero),
          wrong_(wrong) {}
    void multiply(Iterative::Operation op, T alpha, const Vector<T>& x, T beta,
                  Vector<T>& y) const override {
        Iterative::HostCsrMatrixRef<T>::multiply(op, skew(alpha), x, beta, y);
    }
    T multiplyDot(Iterative::Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y,
                  const Vector<T>& w) const override {
        return Iterative::HostCsrMatrixRef<T>::multiplyDot(op, skew(alpha), x, beta, y, w);
    }

    // products made so far
    int products() const { return products_; }

private:
    T skew(T alpha) const { return products_++ == wrong_ ? alpha * T(1 + 1e-4) : alpha; }
    int wrong_;
    mutable int products_ = 0;
};

// Runs one solve of the matrix object A on a host platform of its own,
// without a preconditioner; x starts at 0.
template <class T>
Outcome<T> solveOnHost(Iterative::Solver& solver, const Iterative::Matrix<T>& A,
                       const std::vector<T>& b, const plixSparseConfig& config) {
    Outcome<T> out;
    out.x.assign(b.size(), T(0));
    Iterative::HostPlatform platform(nullptr, nullptr);
    Iterative::HostVectorRef<T> xv(int(b.size()), out.x.data(), 1), bv(int(b.size()), b.data(), 1);
    Iterative::NoPreconditioner pc(nullptr);
    out.result.config = config;
    out.result.residualVector = config.residualVector;
    solver.bind(nullptr, &out.result);
    solver.stopwatch().restart();
    try {
        solver.solve(platform, pc, const_cast<Iterative::Matrix<T>&>(A), bv, xv);
        ADD_FAILURE() << "a solve returned without a stop flag";
    } catch (plixSparseFlag f) {
        out.flag = int(f);
    }
    out.result.flag = plixSparseFlag(out.flag);
    return out;
}

}  // namespace solvertest
