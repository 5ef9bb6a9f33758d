// Preconditioned biconjugate gradient for general square systems.
#include <string>

#include "core/Defaults.h"
#include "solvers/Scalars.h"
#include "solvers/Solvers.h"

namespace Iterative {

Bicg::Bicg(const plixSparseBicgOptions* opts) { options_ = copyOrDefault(opts, initBicgOptions); }

void Bicg::validateOptions() {}

std::string Bicg::name() const { return "bicg"; }

template <class T>
void Bicg::solveT(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b,
                  Vector<T>& x) {
    using scalar::divide;
    using scalar::isUsable;
    const int n = x.size();
    // The shadow products use A^H: an explicit conjugate transpose formed once, or
    // the conjugate-transpose product of A.
    std::shared_ptr<Matrix<T>> At;
    if (options_.useExplicitTranspose) At = A.transpose(true);
    const Matrix<T>& shadowMatrix = At ? *At : A;
    const Operation shadowOp = At ? Operation::nonTranspose : Operation::conjugateTranspose;

    SolverWorkspace<T> work(platform);
    Vector<T>& p = work.allocate(n);
    Vector<T>& r = work.allocate(n);
    Vector<T>& q = work.allocate(n);
    Vector<T>& z = work.allocate(n);
    Vector<T>& ptilde = work.allocate(n);
    Vector<T>& rtilde = work.allocate(n);
    Vector<T>& qtilde = work.allocate(n);
    Vector<T>& ztilde = work.allocate(n);
    int& iterations = result()->iterations;

    if (initialResidual(A, x, b, r)) return;
    // rtilde = r0
    rtilde.copy(r);
    T rhoOld = T(0);
    // p and ptilde start from z and ztilde: in the first pass, and after a
    // refused claim of convergence replaced r by b - A x (rtilde then starts
    // again from r, as at the start)
    bool restart = true;
    // per iteration: A and A^H once each, M^-1 and M^-H once each, 21n values
    // (two applies 4n, one dot 2n, two aypx 6n, two products 4n, three axpys 9n;
    // ptilde^H A p and the residual norm read what the step before them just
    // wrote, but for ptilde; the first pass copies instead of aypx), 2n more
    // for the stagnation norms
    for (;;) {
        // z = M^-1 r, ztilde = M^-H rtilde
        pc.apply(Operation::nonTranspose, r, z);
        pc.apply(Operation::conjugateTranspose, rtilde, ztilde);
        // rho = rtilde^H z
        const T rho = z.dot(rtilde);
        if (!isUsable(rho)) return breakdown(x);
        T pq;
        if (restart) {
            // p = z, ptilde = ztilde; q = A p, pq = ptilde^H A p
            p.copy(z);
            ptilde.copy(ztilde);
            pq = A.multiplyDot(Operation::nonTranspose, T(1), p, T(0), q, ptilde);
        } else {
            // ptilde = ztilde + conj(beta) ptilde, p = z + beta p, beta = rho / rhoOld;
            // q = A p, pq = ptilde^H A p
            const T beta = divide(rho, rhoOld);
            if (!isUsable(beta)) return breakdown(x);
            ptilde.aypx(conjugate(beta), ztilde);
            pq = A.aypxMultiplyDot(beta, z, p, q, ptilde);
        }
        // qtilde = A^H ptilde
        shadowMatrix.multiply(shadowOp, T(1), ptilde, T(0), qtilde);
        if (!isUsable(pq)) return breakdown(x);
        // alpha = rho / pq
        const T alpha = divide(rho, pq);
        updateStagnation(x, alpha, p);
        // x = x + alpha p, r = r - alpha q (and ||r||), rtilde = rtilde - conj(alpha) qtilde
        const double rNorm = static_cast<double>(x.axpyPairNrm2(alpha, p, r, -alpha, q));
        rtilde.axpy(-conjugate(alpha), qtilde);
        ++iterations;
        rhoOld = rho;
        if (updateResidual(x, r, rNorm)) return;
        restart = residualReplaced();
        // rtilde = r
        if (restart) rtilde.copy(r);
    }
}

#define PLIX_INSTANTIATE_BICG(T)                                                            \
    template void Bicg::solveT<T>(Platform&, Preconditioner&, Matrix<T>&, const Vector<T>&, \
                                  Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_BICG)
#undef PLIX_INSTANTIATE_BICG

}  // namespace Iterative
