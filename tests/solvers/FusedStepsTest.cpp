// The fused vector steps give the solvers' results bit for bit as the
// composed single operations do, with one thread and with the whole team, and
// with the AVX2 kernels as with the baseline ones.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "SolverFixtures.h"
#include "Threads.h"
#include "host/SparseKit.h"
#include "pc/Preconditioners.h"

namespace {

using namespace solvertest;
using Iterative::HostVectorAlloc;
using Iterative::HostVectorRef;

// Takes the composing defaults of the vector interface for every fused step.
template <class Base>
class Unfused : public Base {
public:
    using T = typename std::remove_reference_t<decltype(*std::declval<Base>().data())>;
    using Base::Base;
    void axpyPair(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                  const Vector<T>& y) override {
        Vector<T>::axpyPair(alpha, x, other, beta, y);
    }
    void axpyAypx(T alpha, const Vector<T>& x, T beta, const Vector<T>& y) override {
        Vector<T>::axpyAypx(alpha, x, beta, y);
    }
    void dotPair(const Vector<T>& x, const Vector<T>& other, T& xDot, T& otherDot) const override {
        Vector<T>::dotPair(x, other, xDot, otherDot);
    }
    T axpyDot(T alpha, const Vector<T>& x, const Vector<T>& y) override {
        return Vector<T>::axpyDot(alpha, x, y);
    }
    Real<T> axpyNrm2(T alpha, const Vector<T>& x) override { return Vector<T>::axpyNrm2(alpha, x); }
    Real<T> axpyPairNrm2(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                         const Vector<T>& y) override {
        return Vector<T>::axpyPairNrm2(alpha, x, other, beta, y);
    }
    Real<T> axpyPairNrm2Dot(T alpha, const Vector<T>& x, Vector<T>& other, T beta,
                            const Vector<T>& y, const Vector<T>& w, T& otherDot) override {
        return Vector<T>::axpyPairNrm2Dot(alpha, x, other, beta, y, w, otherDot);
    }
    Real<T> orthogonalize(int k, const Vector<T>* const* basis, T* h) override {
        return Vector<T>::orthogonalize(k, basis, h);
    }
    Real<T> orthonormalize(int k, const Vector<T>* const* basis, T* h) override {
        return Vector<T>::orthonormalize(k, basis, h);
    }
    void axpyMany(int k, const T* alpha, const Vector<T>* const* x) override {
        Vector<T>::axpyMany(k, alpha, x);
    }
};

// A matrix whose product with the following dot is the composition.
template <class T>
class UnfusedMatrix : public Iterative::HostCsrMatrixRef<T> {
public:
    using Iterative::HostCsrMatrixRef<T>::HostCsrMatrixRef;
    T multiplyDot(Iterative::Operation op, T alpha, const Vector<T>& x, T beta, Vector<T>& y,
                  const Vector<T>& w) const override {
        return Iterative::Matrix<T>::multiplyDot(op, alpha, x, beta, y, w);
    }
    T aypxMultiplyDot(T beta, const Vector<T>& z, Vector<T>& p, Vector<T>& q,
                      const Vector<T>& w) const override {
        return Iterative::Matrix<T>::aypxMultiplyDot(beta, z, p, q, w);
    }
    void multiplyDotPair(const Vector<T>& x, Vector<T>& y, const Vector<T>& u, T& yy,
                         T& yu) const override {
        Iterative::Matrix<T>::multiplyDotPair(x, y, u, yy, yu);
    }
};

// A's arrays as a host matrix of kind M: the fused one, or UnfusedMatrix.
template <class M, class T>
M wrapped(const Csr<T>& A) {
    return M(A.n, A.n, A.rowPtr[A.n], A.values.data(), A.rowPtr.data(), A.colInd.data(),
             Iterative::IndexBase::zero);
}

// A preconditioner whose apply with the following dot, and the update before
// them, are the composition.
template <class Base>
class UnfusedPc : public Base {
public:
    using Base::Base;
#define PLIX_UNFUSED_APPLY_DOT(T)                                                                 \
    T applyDot(Iterative::Operation op, const Vector<T>& in, Vector<T>& out, const Vector<T>& w)  \
        override {                                                                                \
        return Iterative::Preconditioner::applyDot(op, in, out, w);                               \
    }                                                                                             \
    T multiplyApplyDot(const Iterative::Matrix<T>& A, const Vector<T>& x, Vector<T>& y,           \
                       Vector<T>& z, const Vector<T>& w) override {                               \
        return Iterative::Preconditioner::multiplyApplyDot(A, x, y, z, w);                        \
    }                                                                                             \
    Real<T> axpyPairNrm2ApplyDot(Vector<T>& x, T alpha, const Vector<T>& p, Vector<T>& r, T beta, \
                                 const Vector<T>& q, Vector<T>& z, T& rz) override {              \
        return Iterative::Preconditioner::axpyPairNrm2ApplyDot(x, alpha, p, r, beta, q, z, rz);   \
    }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_UNFUSED_APPLY_DOT)
#undef PLIX_UNFUSED_APPLY_DOT
};

// The host platform whose work vectors are unfused.
class UnfusedPlatform : public Iterative::HostPlatform {
public:
    UnfusedPlatform() : HostPlatform(nullptr, nullptr) {}
#define PLIX_UNFUSED_CREATE(T)                                      \
    std::shared_ptr<Vector<T>> createVector(T*, int n) override {   \
        return std::make_shared<Unfused<HostVectorAlloc<T>>>(n, 1); \
    }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_UNFUSED_CREATE)
#undef PLIX_UNFUSED_CREATE
};

enum class Pc { none, jacobi, blockJacobi, ilu0 };

template <class T>
struct Run {
    int flag = -1;
    int iterations = -1;
    std::vector<T> x;
    std::vector<double> history;
};

constexpr int kMaxIterations = 12;

// One solve of a fixed number of iterations on a grid above the kernels'
// parallel threshold.
template <class T>
Run<T> solve(Method method, Pc pcKind, bool fused, int threads) {
    static const Csr<T> hermitian = shiftedGrid<T>(26, true);
    static const Csr<T> general = shiftedGrid<T>(26, false);
    const Csr<T>& A = isHermitianOnly(method) ? hermitian : general;
    const int n = A.n;
    const std::vector<T> rhs = varied<T>(n);
    Run<T> out;
    out.x.assign(n, T(0));
    out.history.assign(kMaxIterations + 1, -1.0);
    plixtest::withThreads(threads, [&] {
        std::unique_ptr<Iterative::HostPlatform> platform =
            fused ? std::make_unique<Iterative::HostPlatform>(nullptr, nullptr)
                  : std::make_unique<UnfusedPlatform>();
        std::shared_ptr<Iterative::HostCsrMatrixRef<T>> matrix =
            fused ? A.matrix() : std::make_shared<UnfusedMatrix<T>>(wrapped<UnfusedMatrix<T>>(A));
        std::unique_ptr<Vector<T>> x, b;
        if (fused) {
            x = std::make_unique<HostVectorRef<T>>(n, out.x.data(), 1);
            b = std::make_unique<HostVectorRef<T>>(n, rhs.data(), 1);
        } else {
            x = std::make_unique<Unfused<HostVectorRef<T>>>(n, out.x.data(), 1);
            b = std::make_unique<Unfused<HostVectorRef<T>>>(n, rhs.data(), 1);
        }
        std::unique_ptr<Iterative::Preconditioner> pc;
        if (pcKind == Pc::jacobi) {
            if (fused) pc = std::make_unique<Iterative::Jacobi>(nullptr);
            else pc = std::make_unique<UnfusedPc<Iterative::Jacobi>>(nullptr);
        } else if (pcKind == Pc::blockJacobi) {
            plixSparseBlockjacobiOptions options;
            Iterative::initBlockjacobiOptions(&options);
            options.blockSize = 3;
            if (fused) pc = std::make_unique<Iterative::BlockJacobi>(&options);
            else pc = std::make_unique<UnfusedPc<Iterative::BlockJacobi>>(&options);
        } else if (pcKind == Pc::ilu0) {
            pc = std::make_unique<Iterative::Ilu0>(nullptr);
        } else {
            pc = std::make_unique<Iterative::NoPreconditioner>(nullptr);
        }
        pc->prepare(sharedContext(), *platform, *matrix);
        plixSparseConfig config = defaultConfig();
        config.maxIterations = kMaxIterations;
        config.relativeTolerance = 1e-30;
        config.residualVector = out.history.data();
        plixSparseResult result{};
        result.config = config;
        result.residualVector = out.history.data();
        auto solver = makeSolver(method, method == Method::gmres ? 5 : -1);
        solver->bind(nullptr, &result);
        solver->stopwatch().restart();
        try {
            solver->solve(*platform, *pc, *matrix, *b, *x);
            ADD_FAILURE() << "a solve returned without a stop flag";
        } catch (plixSparseFlag f) {
            out.flag = int(f);
        }
        out.iterations = result.iterations;
    });
    return out;
}

template <class T>
void expectIdentical(const Run<T>& a, const Run<T>& b, const char* what) {
    EXPECT_EQ(a.flag, b.flag) << what;
    EXPECT_EQ(a.iterations, b.iterations) << what;
    ASSERT_EQ(a.x.size(), b.x.size());
    EXPECT_EQ(0, std::memcmp(a.x.data(), b.x.data(), a.x.size() * sizeof(T))) << what << ": x";
    EXPECT_EQ(0, std::memcmp(a.history.data(), b.history.data(), a.history.size() * sizeof(double)))
        << what << ": residual history";
}

template <class T>
class FusedSteps : public ::testing::Test {};
TYPED_TEST_SUITE(FusedSteps, plixtest::ValueTypes);

TYPED_TEST(FusedSteps, EqualTheComposedOperationsOnOneThreadAndOnAll) {
    using T = TypeParam;
    const Pc pcs[] = {Pc::none, Pc::jacobi, Pc::blockJacobi, Pc::ilu0};
    for (Method method : allMethods) {
        for (Pc pc : pcs) {
            SCOPED_TRACE(std::string(methodName(method)) + " pc " + std::to_string(int(pc)));
            // The reference runs the baseline kernels, the fused runs the AVX2
            // ones where the processor has them.
            SparseKit::useWideKernels(false);
            const Run<T> reference = solve<T>(method, pc, false, 1);
            SparseKit::useWideKernels(true);
            ASSERT_GT(reference.iterations, 0);
            for (int threads : {1, plixtest::allThreads()}) {
                SCOPED_TRACE("threads " + std::to_string(threads));
                expectIdentical(reference, solve<T>(method, pc, true, threads), "fused");
            }
        }
    }
}

}  // namespace

namespace {

// Each fused step against its composition, on vectors above the parallel threshold.
TEST(FusedKernels, EachStepEqualsItsComposition) {
    using T = double;
    const int n = 20000;
    auto fill = [&](HostVectorAlloc<T>& v, double s) {
        for (int i = 0; i < n; ++i) *v.element(i) = std::sin(s * (i + 1)) * (1 + i % 13);
    };
    HostVectorAlloc<T> a(n, 1), b(n, 1), c(n, 1), d(n, 1);
    Unfused<HostVectorAlloc<T>> ua(n, 1), ub(n, 1), uc(n, 1), ud(n, 1);
    auto reset = [&] {
        fill(a, 0.7);
        fill(b, 1.3);
        fill(c, 2.1);
        fill(d, 0.37);
        fill(ua, 0.7);
        fill(ub, 1.3);
        fill(uc, 2.1);
        fill(ud, 0.37);
    };
    auto same = [&](const char* what) {
        EXPECT_EQ(0, std::memcmp(a.data(), ua.data(), n * sizeof(T))) << what;
        EXPECT_EQ(0, std::memcmp(c.data(), uc.data(), n * sizeof(T))) << what;
    };
    reset();
    a.axpyPair(0.3, b, c, -0.7, d);
    ua.axpyPair(0.3, ub, uc, -0.7, ud);
    same("axpyPair");
    reset();
    a.axpyAypx(0.3, b, -0.7, d);
    ua.axpyAypx(0.3, ub, -0.7, ud);
    same("axpyAypx");
    reset();
    T x1, x2, y1, y2;
    a.dotPair(b, c, x1, x2);
    ua.dotPair(ub, uc, y1, y2);
    EXPECT_EQ(x1, y1) << "dotPair";
    EXPECT_EQ(x2, y2) << "dotPair";
    EXPECT_EQ(a.axpyDot(0.3, b, c), ua.axpyDot(0.3, ub, uc)) << "axpyDot";
    same("axpyDot");
    EXPECT_EQ(a.axpyNrm2(0.3, b), ua.axpyNrm2(0.3, ub)) << "axpyNrm2";
    same("axpyNrm2");
    EXPECT_EQ(a.axpyPairNrm2(0.3, b, c, -0.7, d), ua.axpyPairNrm2(0.3, ub, uc, -0.7, ud))
        << "axpyPairNrm2";
    same("axpyPairNrm2");
    reset();
    T dot1, dot2;
    EXPECT_EQ(a.axpyPairNrm2Dot(0.3, b, c, -0.7, d, b, dot1),
              ua.axpyPairNrm2Dot(0.3, ub, uc, -0.7, ud, ub, dot2))
        << "axpyPairNrm2Dot";
    EXPECT_EQ(dot1, dot2) << "axpyPairNrm2Dot";
    same("axpyPairNrm2Dot");
    reset();
    const Vector<T>* const basis[] = {&b, &c, &d};
    const Vector<T>* const ubasis[] = {&ub, &uc, &ud};
    const T alphas[] = {0.3, -0.7, 1.1};
    a.axpyMany(3, alphas, basis);
    ua.axpyMany(3, alphas, ubasis);
    same("axpyMany");
    T h[3] = {0.02}, uh[3] = {0.02};
    EXPECT_EQ(a.orthogonalize(2, basis, h), ua.orthogonalize(2, ubasis, uh)) << "orthogonalize";
    EXPECT_EQ(0, std::memcmp(h, uh, sizeof h)) << "orthogonalize";
    same("orthogonalize");
    T g[3] = {-0.3}, ug[3] = {-0.3};
    const double norm = a.orthonormalize(2, basis, g);
    EXPECT_EQ(norm, ua.orthonormalize(2, ubasis, ug)) << "orthonormalize";
    EXPECT_EQ(0, std::memcmp(g, ug, sizeof g)) << "orthonormalize";
    same("orthonormalize");
    EXPECT_NEAR(a.nrm2(), 1.0, 1e-14) << "orthonormalize";
    // a vector whose squares fall below the normal range: its norm reads it again
    reset();
    a.scale(1e-160);
    ua.scale(1e-160);
    T t[3] = {0}, ut[3] = {0};
    const double tiny = a.orthonormalize(2, basis, t);
    EXPECT_EQ(tiny, ua.orthonormalize(2, ubasis, ut)) << "orthonormalize, tiny";
    EXPECT_GT(tiny, 0.0);
    EXPECT_LT(tiny, 1e-150);
    same("orthonormalize, tiny");
    EXPECT_NEAR(a.nrm2(), 1.0, 1e-14) << "orthonormalize, tiny";
}

// The product with its dot, and with a pair of dots, against the
// composition: a general matrix (both beta cases) and a diagonal one.
TEST(FusedKernels, ProductsWithTheirDotEqualTheComposition) {
    using T = std::complex<double>;
    const int n = 20000;
    Csr<T> general = shiftedGrid<T>(27, false), diagonal;
    general.n = n;  // the leading rows only
    general.rowPtr.resize(n + 1);
    diagonal.n = n;
    for (int i = 0; i <= n; ++i) diagonal.rowPtr.push_back(i);
    for (int i = 0; i < n; ++i) {
        diagonal.colInd.push_back(i);
        diagonal.values.push_back(T(1.0 + 0.001 * i, -0.5));
    }
    const std::vector<T> xs = varied<T>(n), ws = varied<T>(n + 7);
    for (const Csr<T>* A : {&general, &diagonal}) {
        auto fused = wrapped<Iterative::HostCsrMatrixRef<T>>(*A);
        auto composed = wrapped<UnfusedMatrix<T>>(*A);
        for (T beta : {T(0), T(-0.25, 0.5)}) {
            HostVectorRef<T> x(n, xs.data(), 1), w(n, ws.data() + 7, 1);
            HostVectorAlloc<T> y(n, 1), uy(n, 1);
            for (int i = 0; i < n; ++i) *y.element(i) = *uy.element(i) = T(0.1 * (i % 5), 1.0);
            const T alpha(0.5, -1.0);
            const T d1 =
                fused.multiplyDot(Iterative::Operation::nonTranspose, alpha, x, beta, y, w);
            const T d2 =
                composed.multiplyDot(Iterative::Operation::nonTranspose, alpha, x, beta, uy, w);
            EXPECT_EQ(d1, d2);
            EXPECT_EQ(0, std::memcmp(y.data(), uy.data(), n * sizeof(T)));
        }
        // the product with the pair of dots t^H t, t^H w
        HostVectorRef<T> x(n, xs.data(), 1), w(n, ws.data() + 7, 1);
        HostVectorAlloc<T> y(n, 1), uy(n, 1);
        T yy1, yw1, yy2, yw2;
        fused.multiplyDotPair(x, y, w, yy1, yw1);
        composed.Iterative::Matrix<T>::multiplyDotPair(x, uy, w, yy2, yw2);
        EXPECT_EQ(yy1, yy2);
        EXPECT_EQ(yw1, yw2);
        EXPECT_EQ(0, std::memcmp(y.data(), uy.data(), n * sizeof(T)));
        T squares(0), dot(0);
        for (int i = 0; i < n; ++i) {
            T ax(0);
            for (int q = A->rowPtr[i]; q < A->rowPtr[i + 1]; ++q)
                ax += A->values[q] * xs[A->colInd[q]];
            squares += std::conj(ax) * ax;
            dot += std::conj(ax) * ws[i + 7];
        }
        EXPECT_NEAR(std::abs(yy1 - squares), 0.0, 1e-12 * std::abs(squares));
        EXPECT_NEAR(std::abs(yw1 - dot), 0.0, 1e-12 * std::abs(dot));
    }
}

// The update of p with the product and its dot after it, against the
// composition, on every team from one thread to all: a grid, whose rows read
// the neighbouring shares only, and a pattern whose rows read far away (the
// first rows the last ones), so that a share waits for others' updates.
TEST(FusedKernels, UpdateThenProductWithItsDotEqualsTheComposition) {
    using T = std::complex<double>;
    Csr<T> grid = shiftedGrid<T>(27, false), far;
    const int n = grid.n;
    far.n = n;
    far.rowPtr.push_back(0);
    for (int i = 0; i < n; ++i) {
        for (int col : {n - 1 - i, i, static_cast<int>((i * 7919LL) % n), (i + n / 2) % n}) {
            far.colInd.push_back(col);
            far.values.push_back(T(1.0 + 0.001 * (i % 17), 0.25 * (col % 3)));
        }
        far.rowPtr.push_back(static_cast<int>(far.colInd.size()));
    }
    const std::vector<T> zs = varied<T>(n + 3), ps = varied<T>(n + 1), ws = varied<T>(n + 5);
    std::vector<int> teams{1, 2, 3};
    if (plixtest::allThreads() > 3) teams.push_back(plixtest::allThreads());
    for (const Csr<T>* A : {&grid, &far}) {
        auto fused = wrapped<Iterative::HostCsrMatrixRef<T>>(*A);
        auto composed = wrapped<UnfusedMatrix<T>>(*A);
        for (int threads : teams) {
            for (bool dotWithP : {true, false}) {
                SCOPED_TRACE("pattern " + std::to_string(A == &far) + ", threads " +
                             std::to_string(threads) + ", dot with p " + std::to_string(dotWithP));
                HostVectorRef<T> z(n, zs.data() + 3, 1), w(n, ws.data() + 5, 1);
                HostVectorAlloc<T> p(n, 1), up(n, 1), q(n, 1), uq(n, 1);
                for (int i = 0; i < n; ++i) *p.element(i) = *up.element(i) = ps[i + 1];
                const Vector<T>& dotWith = dotWithP ? static_cast<const Vector<T>&>(p) : w;
                const Vector<T>& uDotWith = dotWithP ? static_cast<const Vector<T>&>(up) : w;
                const T beta(-0.25, 0.5);
                T d1, d2;
                plixtest::withThreads(threads,
                                      [&] { d1 = fused.aypxMultiplyDot(beta, z, p, q, dotWith); });
                d2 = composed.aypxMultiplyDot(beta, z, up, uq, uDotWith);
                EXPECT_EQ(d1, d2);
                EXPECT_EQ(0, std::memcmp(p.data(), up.data(), n * sizeof(T)));
                EXPECT_EQ(0, std::memcmp(q.data(), uq.data(), n * sizeof(T)));
                // p = z + beta p and q = A p, recomputed here
                int wrong = 0;
                for (int i = 0; i < n; ++i) {
                    const T pi = beta * ps[i + 1] + zs[i + 3];
                    wrong += std::abs(*p.element(i) - pi) > 1e-14 * std::abs(pi);
                }
                for (int i = 0; i < n; ++i) {
                    T ap(0);
                    for (int k = A->rowPtr[i]; k < A->rowPtr[i + 1]; ++k)
                        ap += A->values[k] * (beta * ps[A->colInd[k] + 1] + zs[A->colInd[k] + 3]);
                    wrong += std::abs(*q.element(i) - ap) > 1e-12 * (1 + std::abs(ap));
                }
                EXPECT_EQ(wrong, 0);
            }
        }
    }
}

// A grid matrix and its Jacobi operator, for the passes fused with a diagonal product.
class FusedJacobiKernels : public ::testing::Test {
protected:
    using T = std::complex<double>;
    const Csr<T> A = shiftedGrid<T>(27, false);
    const int n = A.n;
    Iterative::HostCsrMatrixRef<T> matrix{n,
                                          n,
                                          int(A.values.size()),
                                          A.values.data(),
                                          A.rowPtr.data(),
                                          A.colInd.data(),
                                          Iterative::IndexBase::zero};
    const std::shared_ptr<Iterative::Matrix<T>> jacobi = matrix.jacobiPreconditioner();
};

// The product followed by the Jacobi product and its dot, in one pass against
// the composition: the input also the dot's vector, as in the first step of
// a GMRES cycle, and apart from it.
TEST_F(FusedJacobiKernels, ProductThenDiagonalProductEqualsTheComposition) {
    const std::vector<T> xs = varied<T>(n), ws = varied<T>(n + 5);
    HostVectorRef<T> x(n, xs.data(), 1), w(n, ws.data() + 5, 1);
    const Vector<T>* const dotVectors[] = {&x, &w};
    for (const Vector<T>* dotWith : dotVectors) {
        HostVectorAlloc<T> y(n, 1), z(n, 1), uy(n, 1), uz(n, 1);
        const T d1 = matrix.multiplyThenDot(x, y, *jacobi, z, *dotWith);
        const T d2 = matrix.Iterative::Matrix<T>::multiplyThenDot(x, uy, *jacobi, uz, *dotWith);
        EXPECT_EQ(d1, d2);
        EXPECT_EQ(0, std::memcmp(y.data(), uy.data(), n * sizeof(T)));
        EXPECT_EQ(0, std::memcmp(z.data(), uz.data(), n * sizeof(T)));
        // y = A x, z = diag(A)^-1 y and the dot of the vectors handed back
        T dot(0);
        int wrong = 0;
        for (int i = 0; i < n; ++i) {
            T ax(0), diagonal(0);
            for (int q = A.rowPtr[i]; q < A.rowPtr[i + 1]; ++q) {
                ax += A.values[q] * xs[A.colInd[q]];
                if (A.colInd[q] == i) diagonal = A.values[q];
            }
            wrong += std::abs(*y.element(i) - ax) > 1e-12 * std::abs(ax) ||
                     std::abs(*z.element(i) - ax / diagonal) > 1e-12 * std::abs(ax / diagonal);
            dot += std::conj(dotWith->data()[i]) * *z.element(i);
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_NEAR(std::abs(d1 - dot), 0.0, 1e-12 * std::abs(dot));
    }
}

// The update of x and r with the Jacobi product and dot after it, in one pass
// against the composition, for a matrix with zero rows in r.
TEST_F(FusedJacobiKernels, UpdateWithDiagonalProductEqualsTheComposition) {
    const std::vector<T> ps = varied<T>(n), qs = varied<T>(n + 3);
    HostVectorRef<T> p(n, ps.data(), 1), q(n, qs.data() + 3, 1);
    HostVectorAlloc<T> x(n, 1), r(n, 1), z(n, 1);
    Unfused<HostVectorAlloc<T>> ux(n, 1), ur(n, 1), uz(n, 1);
    const T alpha(0.75, -0.5);
    for (int i = 0; i < n; ++i) {
        *x.element(i) = *ux.element(i) = T(0.01 * (i % 11), -1.0);
        // r - alpha q is exactly zero in every seventh row
        *r.element(i) = *ur.element(i) = i % 7 == 0 ? alpha * qs[i + 3] : T(1.0, 0.1 * (i % 3));
    }
    T rz1, rz2;
    const double norm1 = jacobi->axpyPairNrm2MultiplyDot(x, alpha, p, r, -alpha, q, z, rz1);
    const double norm2 =
        jacobi->Iterative::Matrix<T>::axpyPairNrm2MultiplyDot(ux, alpha, p, ur, -alpha, q, uz, rz2);
    EXPECT_EQ(norm1, norm2);
    EXPECT_EQ(rz1, rz2);
    EXPECT_EQ(0, std::memcmp(x.data(), ux.data(), n * sizeof(T)));
    EXPECT_EQ(0, std::memcmp(r.data(), ur.data(), n * sizeof(T)));
    EXPECT_EQ(0, std::memcmp(z.data(), uz.data(), n * sizeof(T)));
    // a norm and a dot that are those of the vectors handed back
    double squares = 0;
    T dot(0);
    for (int i = 0; i < n; ++i) {
        squares += std::norm(*r.element(i));
        dot += std::conj(*r.element(i)) * *z.element(i);
    }
    EXPECT_NEAR(norm1, std::sqrt(squares), 1e-12 * norm1);
    EXPECT_NEAR(std::abs(rz1 - dot), 0.0, 1e-12 * std::abs(dot));
}

}  // namespace
