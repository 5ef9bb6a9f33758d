// Preconditioned MINRES for Hermitian systems: Lanczos with a running QR
// factorisation by Givens rotations.
#include <cmath>
#include <complex>
#include <string>
#include <utility>

#include "core/Defaults.h"
#include "solvers/Scalars.h"
#include "solvers/Solvers.h"

namespace Iterative {

Minres::Minres(const plixSparseMinresOptions* opts) {
    options_ = copyOrDefault(opts, initMinresOptions);
}

void Minres::validateOptions() {}

std::string Minres::name() const { return "minres"; }

namespace {

// sqrt(a^2 + b^2): scaled for real values; the plain square (not the squared
// modulus) for complex ones, whose imaginary parts are rounding noise here.
inline float pythag(float a, float b) { return std::hypot(a, b); }
inline double pythag(double a, double b) { return std::hypot(a, b); }
template <class R>
inline std::complex<R> pythag(const std::complex<R>& a, const std::complex<R>& b) {
    return std::sqrt(a * a + b * b);
}

// The M^-1-weighted square of a Lanczos vector: positive to go on, exactly zero
// when the Krylov space is exhausted, anything else a breakdown.
enum class LanczosNorm { positive, exhausted, broken };
template <class T>
inline LanczosNorm classify(const T& betasq) {
    if (!isFinite(betasq)) return LanczosNorm::broken;
    if (scalar::isZero(betasq)) return LanczosNorm::exhausted;
    return scalar::realPart(betasq) > 0 ? LanczosNorm::positive : LanczosNorm::broken;
}

}  // namespace

template <class T>
void Minres::solveT(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b,
                    Vector<T>& x) {
    using scalar::divide;
    const int n = x.size();
    SolverWorkspace<T> work(platform);
    Vector<T>& r = work.allocate(n);
    Vector<T>* y = &work.allocate(n);
    Vector<T>* v = &work.allocate(n);
    Vector<T>* r2 = &work.allocate(n);
    Vector<T>* r1 = &work.allocate(n);
    Vector<T>& z = work.allocate(n);
    Vector<T>* w = &work.allocate(n);
    Vector<T>* w2 = &work.allocate(n);
    Vector<T>* w1 = &work.allocate(n);
    Vector<T>* aw = &work.allocate(n);
    Vector<T>* aw2 = &work.allocate(n);
    Vector<T>* aw1 = &work.allocate(n);
    int& iterations = result()->iterations;

    if (initialResidual(A, x, b, r)) return;

    // The Lanczos process runs from r: from the initial residual, and again
    // from the true residual after a refused claim of convergence.
    for (;;) {
        // First Lanczos step, not counted unless it already exhausts the Krylov space.
        // r2 = r, y = M^-1 r2, beta1 = sqrt(r2^H y)
        r2->copy(r);
        pc.apply(Operation::nonTranspose, *r2, *y);
        const T beta1sq = y->dot(*r2);
        if (classify(beta1sq) != LanczosNorm::positive) return breakdown(x);
        const T beta1 = std::sqrt(beta1sq);
        // v = y / beta1, y = A v, z = y
        v->copy(*y);
        v->scale(divide(T(1), beta1));
        A.multiply(Operation::nonTranspose, T(1), *v, T(0), *y);
        z.copy(*y);
        // alfa = v^H y, y = y - (alfa / beta1) r2, reorthogonalised against v once
        T alfa = y->dot(*v);
        y->axpy(-divide(alfa, beta1), *r2);
        y->axpy(-divide(y->dot(*v), v->dot(*v)), *v);
        // r1 = r2, r2 = y, y = M^-1 r2, beta = sqrt(r2^H y)
        std::swap(r1, r2);
        r2->copy(*y);
        pc.apply(Operation::nonTranspose, *r2, *y);
        const T betasq1 = y->dot(*r2);
        const LanczosNorm first = classify(betasq1);
        if (first == LanczosNorm::broken) return breakdown(x);
        T beta = first == LanczosNorm::exhausted ? T(0) : std::sqrt(betasq1);
        // first rotation
        T gamma = pythag(alfa, beta);
        if (!scalar::isUsable(gamma)) return breakdown(x);
        T dbar = beta;
        T epsln = T(0);
        // w2 = 0, aw2 = 0, w = v / gamma, aw = z / gamma
        w2->fill(T(0));
        aw2->fill(T(0));
        w->copy(*v);
        w->scale(divide(T(1), gamma));
        aw->copy(z);
        aw->scale(divide(T(1), gamma));
        // x = x + phi w, r = r - phi aw
        T cs = divide(alfa, gamma);
        T sn = divide(beta, gamma);
        T phi = cs * beta1;
        x.axpy(phi, *w);
        T phibar = sn * beta1;
        r.axpy(-phi, *aw);
        residualOutdated();
        if (first == LanczosNorm::exhausted) {
            // The step solved the system within an invariant space: report it.
            ++iterations;
            if (updateResidual(x, r)) return;
            return breakdown(x);
        }
        T oldb = beta1;

        // per iteration: A and M^-1 once each, 43n values
        // (scalings 6n, product 2n, copies 4n, axpys 21n, dots 4n, apply 2n,
        // residual norm 1n; the other copies are pointer rotations), 2n more for the
        // stagnation norms
        for (;;) {
            // v = y / beta
            std::swap(v, y);
            v->scale(divide(T(1), beta));
            // y = A v
            A.multiply(Operation::nonTranspose, T(1), *v, T(0), *y);
            // aw1 = aw2, aw2 = aw, aw = y
            std::swap(aw1, aw2);
            std::swap(aw2, aw);
            aw->copy(*y);
            // y = y - (beta / oldb) r1
            y->axpy(-divide(beta, oldb), *r1);
            // alfa = v^H y, y = y - (alfa / beta) r2
            alfa = y->dot(*v);
            y->axpy(-divide(alfa, beta), *r2);
            // r1 = r2, r2 = y, y = M^-1 r2
            std::swap(r1, r2);
            std::swap(r2, y);
            pc.apply(Operation::nonTranspose, *r2, *y);
            // betaNew = sqrt(r2^H y); zero: the space is exhausted and this is the last step
            const T betasq = y->dot(*r2);
            const LanczosNorm norm = classify(betasq);
            if (norm == LanczosNorm::broken) return breakdown(x);
            const T betaNew = norm == LanczosNorm::exhausted ? T(0) : std::sqrt(betasq);
            // delta = cs dbar + sn alfa
            const T delta = cs * dbar + sn * alfa;
            // w1 = w2, w2 = w, w = v - delta w2 - epsln w1; the same for aw
            std::swap(w1, w2);
            std::swap(w2, w);
            w->copy(*v);
            w->axpy(-delta, *w2);
            w->axpy(-epsln, *w1);
            aw->axpy(-delta, *aw2);
            aw->axpy(-epsln, *aw1);
            // gbar = sn dbar - cs alfa, epsln = sn betaNew, dbar = -cs betaNew
            const T gbar = sn * dbar - cs * alfa;
            epsln = sn * betaNew;
            dbar = -cs * betaNew;
            // gamma = sqrt(gbar^2 + betaNew^2), w = w / gamma, aw = aw / gamma
            gamma = pythag(gbar, betaNew);
            // a complex gamma may vanish or overflow: x must stay finite
            if (!scalar::isUsable(gamma)) return breakdown(x);
            w->scale(divide(T(1), gamma));
            aw->scale(divide(T(1), gamma));
            // cs = gbar / gamma, sn = betaNew / gamma, phi = cs phibar
            cs = divide(gbar, gamma);
            sn = divide(betaNew, gamma);
            phi = cs * phibar;
            if (!isFinite(phi)) return breakdown(x);
            updateStagnation(x, phi, *w);
            // x = x + phi w, phibar = sn phibar, r = r - phi aw
            x.axpy(phi, *w);
            phibar = phibar * sn;
            r.axpy(-phi, *aw);
            ++iterations;
            if (updateResidual(x, r)) return;
            if (norm == LanczosNorm::exhausted) return breakdown(x);
            // a refused claim of convergence replaced r by b - A x: Lanczos starts again from it
            if (residualReplaced()) break;
            oldb = beta;
            beta = betaNew;
        }
    }
}

#define PLIX_INSTANTIATE_MINRES(T)                                                            \
    template void Minres::solveT<T>(Platform&, Preconditioner&, Matrix<T>&, const Vector<T>&, \
                                    Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_MINRES)
#undef PLIX_INSTANTIATE_MINRES

}  // namespace Iterative
