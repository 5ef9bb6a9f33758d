// Right-preconditioned BiCGSTAB for general square systems.
#include <string>

#include "core/Defaults.h"
#include "solvers/Scalars.h"
#include "solvers/Solvers.h"

namespace Iterative {

Bicgstab::Bicgstab(const plixSparseBicgstabOptions* opts) {
    options_ = copyOrDefault(opts, initBicgstabOptions);
}

void Bicgstab::validateOptions() {}

std::string Bicgstab::name() const { return "bicgstab"; }

template <class T>
void Bicgstab::solveT(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b,
                      Vector<T>& x) {
    using scalar::divide;
    using scalar::isUsable;
    const int n = x.size();
    SolverWorkspace<T> work(platform);
    Vector<T>& r = work.allocate(n);
    Vector<T>& rhat = work.allocate(n);
    Vector<T>& v = work.allocate(n);
    Vector<T>& p = work.allocate(n);
    Vector<T>& phat = work.allocate(n);
    Vector<T>& shat = work.allocate(n);
    Vector<T>& t = work.allocate(n);
    int& iterations = result()->iterations;

    if (initialResidual(A, x, b, r)) return;
    // rhat = r0, fixed from here on
    rhat.copy(r);
    T rhoOld = T(0);
    T alpha = T(0);
    T omega = T(0);
    // per iteration: A and M^-1 twice each, 26n values
    // (rho 2n, t^H s 1n, p update 4n, two applies 4n, two products 4n, s 3n,
    // h 3n, x and r 6n; rhat^H v, t^H t and the residual norm read what the
    // step before them just wrote, but for rhat), 4n more for the stagnation
    // norms.
    // s = r - alpha v is formed in r; x changes only once the pass cannot break down.
    // rho = rhat^H r, formed with each new r but at a start
    T rho = T(0);
    // rho and p start from r: in the first pass, and after a refused claim of
    // convergence replaced r by b - A x
    bool restart = true;
    for (;;) {
        if (restart) rho = r.dot(rhat);
        if (!isUsable(rho)) return breakdown(x);
        if (restart) {
            // p = r
            p.copy(r);
        } else {
            // p = r + beta (p - omega v), beta = (alpha / omega) (rho / rhoOld)
            const T beta = divide(alpha, omega) * divide(rho, rhoOld);
            if (!isUsable(beta)) return breakdown(x);
            p.axpyAypx(-omega, v, beta, r);
        }
        // phat = M^-1 p, v = A phat, alpha = rho / rhat^H v
        pc.apply(Operation::nonTranspose, p, phat);
        const T rv = A.multiplyDot(Operation::nonTranspose, T(1), phat, T(0), v, rhat);
        if (!isUsable(rv)) return breakdown(x);
        alpha = divide(rho, rv);
        updateStagnation(x, alpha, phat);
        // s = r - alpha v
        r.axpy(-alpha, v);
        // shat = M^-1 s
        pc.apply(Operation::nonTranspose, r, shat);
        // t = A shat, tt = t^H t, ts = t^H s; omega = ts / tt. t = 0 means the
        // half step solved the system (or A M^-1 annihilates s): keep it with
        // omega = 0 and let the stopping test decide, the next pass breaking
        // down at beta if it does not stop.
        T tt, ts;
        A.multiplyDotPair(shat, t, r, tt, ts);
        if (!isFinite(tt)) return breakdown(x);
        omega = scalar::isZero(tt) ? T(0) : divide(ts, tt);
        if (!isFinite(omega)) return breakdown(x);
        // h = x + alpha phat
        x.axpy(alpha, phat);
        updateStagnation(x, omega, shat);
        // x = h + omega shat, r = s - omega t, ||r|| and the next rho = rhat^H r
        rhoOld = rho;
        const double rNorm =
            static_cast<double>(x.axpyPairNrm2Dot(omega, shat, r, -omega, t, rhat, rho));
        ++iterations;
        if (updateResidual(x, r, rNorm)) return;
        restart = residualReplaced();
    }
}

#define PLIX_INSTANTIATE_BICGSTAB(T)                                                            \
    template void Bicgstab::solveT<T>(Platform&, Preconditioner&, Matrix<T>&, const Vector<T>&, \
                                      Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_BICGSTAB)
#undef PLIX_INSTANTIATE_BICGSTAB

}  // namespace Iterative
