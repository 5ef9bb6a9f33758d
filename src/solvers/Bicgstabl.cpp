// Right-preconditioned BiCGSTAB(l): l BiCG steps and one minimal-residual
// step over the l new residual directions per cycle.
#include <climits>
#include <new>
#include <string>
#include <vector>

#include "core/Defaults.h"
#include "core/Exceptions.h"
#include "host/HostDenseMatrix.h"
#include "solvers/Scalars.h"
#include "solvers/Solvers.h"

namespace Iterative {

Bicgstabl::Bicgstabl(const plixSparseBicgstablOptions* opts) {
    options_ = copyOrDefault(opts, initBicgstablOptions);
}

void Bicgstabl::validateOptions() {
    if (options_.l < 0) throwArgumentError("solverOpts.l >= 0");
}

std::string Bicgstabl::name() const { return "bicgstabl(" + std::to_string(options_.l) + ")"; }

template <class T>
void Bicgstabl::solveT(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b,
                       Vector<T>& x) {
    using scalar::divide;
    using scalar::isUsable;
    const int n = x.size();
    const int l = options_.l;
    // The coefficient table holds (l+1)^2 entries.
    if ((static_cast<long long>(l) + 1) * (static_cast<long long>(l) + 1) > INT_MAX) {
        throw std::bad_alloc();
    }
    SolverWorkspace<T> work(platform);
    Vector<T>& r = work.allocate(n);
    Vector<T>& u = work.allocate(n);
    Vector<T>& rt = work.allocate(n);
    Vector<T>& d = work.allocate(n);
    Vector<T>& t = work.allocate(n);
    // The cycle's directions U_j and residuals R_j; U_0 is u and R_0 is r themselves.
    std::vector<Vector<T>*> U(l + 1), R(l + 1);
    U[0] = &u;
    R[0] = &r;
    for (int j = 1; j <= l; ++j) {
        U[j] = &work.allocate(n);
        R[j] = &work.allocate(n);
    }
    std::vector<T> sigma(l + 1), gamma(l + 1), gamma1(l + 1), gamma2(l + 1);
    HostDenseMatrixAlloc<T> tau(l + 1, l + 1, IndexBase::zero);
    int& iterations = result()->iterations;

    u.fill(T(0));
    if (initialResidual(A, x, b, r)) return;
    // rt = r0, fixed from here on
    rt.copy(r);
    T rho0 = T(1);
    T alpha = T(0);
    T omega = T(1);

    // A breakdown inside a cycle after `steps` BiCG steps keeps x as the last
    // cycle left it, unless x + M^-1 d has a true residual that meets a
    // tolerance; u serves as the candidate, the cycle being over.
    auto breakdownInCycle = [&](int steps) {
        if (steps > 0) {
            pc.apply(Operation::nonTranspose, d, t);
            u.copy(x);
            u.axpy(T(1), t);
            if (acceptIfSolves(x, u, r)) return;
        }
        breakdown(x);
    };
    // A refused claim at the end of a cycle replaced r by b - A x: the method
    // starts afresh from it.
    auto restart = [&]() {
        u.fill(T(0));
        rt.copy(r);
        rho0 = T(1);
        alpha = T(0);
        omega = T(1);
    };

    // per cycle: A 2l times, M^-1 2l + 1 times, (3l^2 + 19l)n values in the BiCG
    // part (with the norm of R_0 after each step but the last) and
    // (2.5l^2 + 9.5l + 6)n in the minimal-residual part, the update and the
    // residual norm; a claim inside the cycle adds A and M^-1 once and 6n
    for (;;) {
        // d = 0, rho0 = -omega rho0
        d.fill(T(0));
        rho0 = -omega * rho0;
        // Once per cycle, a BiCG step before the last whose ||R_0|| meets a
        // tolerance offers x + M^-1 d; U_l and R_l, not yet written in this
        // cycle, hold it and its residual. Refused, the cycle goes on untouched.
        bool claimed = false;
        for (int j = 0; j < l; ++j) {
            // rho1 = rt^H R_j
            const T rho1 = R[j]->dot(rt);
            if (!isUsable(rho0)) return breakdownInCycle(j);
            // U_i = R_i - beta U_i, beta = alpha rho1 / rho0
            const T beta = divide(rho1, rho0) * alpha;
            for (int i = 0; i <= j; ++i) U[i]->aypx(-beta, *R[i]);
            // U_{j+1} = A M^-1 U_j
            pc.apply(Operation::nonTranspose, *U[j], t);
            A.multiply(Operation::nonTranspose, T(1), t, T(0), *U[j + 1]);
            // alpha = rho1 / rt^H U_{j+1}
            const T delta = U[j + 1]->dot(rt);
            if (!isUsable(delta)) return breakdownInCycle(j);
            alpha = divide(rho1, delta);
            // R_i = R_i - alpha U_{i+1}
            for (int i = 0; i <= j; ++i) R[i]->axpy(-alpha, *U[i + 1]);
            // R_{j+1} = A M^-1 R_j
            pc.apply(Operation::nonTranspose, *R[j], t);
            A.multiply(Operation::nonTranspose, T(1), t, T(0), *R[j + 1]);
            // d = d + alpha U_0
            d.axpy(alpha, u);
            rho0 = rho1;
            if (!claimed && j + 1 < l && meetsTolerance(static_cast<double>(r.nrm2()))) {
                claimed = true;
                // U_l = x + M^-1 d
                pc.apply(Operation::nonTranspose, d, t);
                U[l]->copy(x);
                U[l]->axpy(T(1), t);
                if (acceptIfSolves(x, *U[l], *R[l])) return;
            }
        }
        // Modified Gram-Schmidt on R_1 .. R_l with the minimal-residual coefficients
        for (int j = 1; j <= l; ++j) {
            for (int i = 1; i < j; ++i) {
                // tau(i, j) = R_i^H R_j / sigma_i, R_j = R_j - tau(i, j) R_i
                T& tij = *tau.element(i, j);
                tij = divide(R[j]->dot(*R[i]), sigma[i]);
                R[j]->axpy(-tij, *R[i]);
            }
            // sigma_j = R_j^H R_j, gamma'_j = R_j^H R_0 / sigma_j
            sigma[j] = R[j]->dot(*R[j]);
            if (!isUsable(sigma[j])) return breakdownInCycle(l);
            gamma1[j] = divide(R[0]->dot(*R[j]), sigma[j]);
        }
        if (l > 0) {
            // gamma_l = gamma'_l, gamma_j = gamma'_j - sum_{i>j} tau(j, i) gamma_i
            omega = gamma1[l];
            gamma[l] = gamma1[l];
            for (int j = l - 1; j >= 1; --j) {
                T sum = T(0);
                for (int i = j + 1; i <= l; ++i) sum += *tau.element(j, i) * gamma[i];
                gamma[j] = gamma1[j] - sum;
            }
            // gamma''_j = gamma_{j+1} + sum_{j<i<l} tau(j, i) gamma_{i+1}
            for (int j = 1; j < l; ++j) {
                T sum = T(0);
                for (int i = j + 1; i < l; ++i) sum += *tau.element(j, i) * gamma[i + 1];
                gamma2[j] = gamma[j + 1] + sum;
            }
            // d = d + gamma_1 R_0, R_0 = R_0 - gamma'_l R_l, U_0 = U_0 - gamma_l U_l
            d.axpy(gamma[1], r);
            r.axpy(-gamma1[l], *R[l]);
            u.axpy(-gamma[l], *U[l]);
            for (int j = 1; j < l; ++j) {
                // U_0 = U_0 - gamma_j U_j, d = d + gamma''_j R_j, R_0 = R_0 - gamma'_j R_j
                u.axpy(-gamma[j], *U[j]);
                d.axpy(gamma2[j], *R[j]);
                r.axpy(-gamma1[j], *R[j]);
            }
        } else {
            // Without BiCG steps the cycle changes nothing.
            omega = T(0);
        }
        // x = x + M^-1 d, so that r stays the residual of x
        pc.apply(Operation::nonTranspose, d, t);
        x.axpy(T(1), t);
        ++iterations;
        if (updateResidual(x, r)) return;
        if (residualReplaced()) restart();
    }
}

#define PLIX_INSTANTIATE_BICGSTABL(T)                                                            \
    template void Bicgstabl::solveT<T>(Platform&, Preconditioner&, Matrix<T>&, const Vector<T>&, \
                                       Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_BICGSTABL)
#undef PLIX_INSTANTIATE_BICGSTABL

}  // namespace Iterative
