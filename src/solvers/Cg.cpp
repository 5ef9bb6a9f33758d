// Preconditioned conjugate gradient for Hermitian positive definite systems.
#include <string>

#include "core/Defaults.h"
#include "solvers/Scalars.h"
#include "solvers/Solvers.h"

namespace Iterative {

Cg::Cg(const plixSparseCgOptions* opts) { options_ = copyOrDefault(opts, initCgOptions); }

void Cg::validateOptions() {}

std::string Cg::name() const { return "cg"; }

template <class T>
void Cg::solveT(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b,
                Vector<T>& x) {
    using scalar::divide;
    using scalar::isUsable;
    const int n = x.size();
    SolverWorkspace<T> work(platform);
    Vector<T>& r = work.allocate(n);
    Vector<T>& p = work.allocate(n);
    Vector<T>& q = work.allocate(n);
    Vector<T>& z = work.allocate(n);
    int& iterations = result()->iterations;

    if (initialResidual(A, x, b, r)) return;
    T rho = T(0), rhoOld = T(0);
    // A preconditioner that applies M^-1 in the pass updating x and r gives z
    // and rho with it; any other is applied at the start of the next pass,
    // after the stopping test.
    const bool applyInUpdate = pc.appliesInUpdatePass();
    // p starts from z: in the first pass, and after a refused claim of
    // convergence replaced r by b - A x
    bool restart = true;
    // per iteration: A and M^-1 once each, 11n values for a diagonal M^-1
    // (p with the product and its dot 4n, x, r and z in one pass 7n; each dot
    // and the residual norm read what the step before them just wrote), else
    // 12n (x and r 6n, the apply 2n); 2n more for the stagnation norms
    for (;;) {
        if (restart || !applyInUpdate) {
            // z = M^-1 r, rho = r^H z
            rho = pc.applyDot(Operation::nonTranspose, r, z, r);
            if (!isUsable(rho)) return breakdown(x);
        }
        T pq;
        if (restart) {
            // p = z; q = A p, pq = p^H q
            p.copy(z);
            pq = A.multiplyDot(Operation::nonTranspose, T(1), p, T(0), q, p);
        } else {
            // p = z + beta p, beta = rho / rhoOld; q = A p, pq = p^H q
            const T beta = divide(rho, rhoOld);
            if (!isUsable(beta)) return breakdown(x);
            pq = A.aypxMultiplyDot(beta, z, p, q, p);
        }
        // pq is positive for a positive definite A
        if (!isFinite(pq) || !(scalar::realPart(pq) > 0)) return breakdown(x);
        // alpha = rho / pq
        const T alpha = divide(rho, pq);
        if (!isFinite(alpha)) return breakdown(x);
        updateStagnation(x, alpha, p);
        // x = x + alpha p, r = r - alpha q, and ||r||; z = M^-1 r and rho = r^H z
        // in the same pass where the preconditioner applies there
        rhoOld = rho;
        const double rNorm = static_cast<double>(
            applyInUpdate ? pc.axpyPairNrm2ApplyDot(x, alpha, p, r, -alpha, q, z, rho)
                          : x.axpyPairNrm2(alpha, p, r, -alpha, q));
        ++iterations;
        if (updateResidual(x, r, rNorm)) return;
        restart = residualReplaced();
        if (applyInUpdate && !restart && !isUsable(rho)) return breakdown(x);
    }
}

#define PLIX_INSTANTIATE_CG(T)                                                            \
    template void Cg::solveT<T>(Platform&, Preconditioner&, Matrix<T>&, const Vector<T>&, \
                                Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_CG)
#undef PLIX_INSTANTIATE_CG

}  // namespace Iterative
