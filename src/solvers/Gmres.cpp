// Restarted GMRES(m) with left preconditioning: Arnoldi by modified
// Gram-Schmidt, Givens rotations on the Hessenberg matrix, one correction of
// x per cycle.
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "core/Defaults.h"
#include "core/Exceptions.h"
#include "host/HostDenseMatrix.h"
#include "host/HostVector.h"
#include "solvers/Scalars.h"
#include "solvers/Solvers.h"

namespace Iterative {

Gmres::Gmres(const plixSparseGmresOptions* opts) {
    options_ = copyOrDefault(opts, initGmresOptions);
}

void Gmres::validateOptions() {
    if (options_.restart < 0) throwArgumentError("solverOpts.restart >= 0");
}

std::string Gmres::name() const { return "gmres(" + std::to_string(options_.restart) + ")"; }

namespace {

// (a, b) := (conj(c) a - conj(s) b, s a + c b)
template <class T>
inline void rotate(const T& c, const T& s, T& a, T& b) {
    const T a1 = conjugate(c) * a - conjugate(s) * b;
    b = s * a + c * b;
    a = a1;
}

}  // namespace

template <class T>
void Gmres::solveT(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b,
                   Vector<T>& x) {
    using R = Real<T>;
    using scalar::magnitude;
    const int n = x.size();
    const int m = std::min(options_.restart, n);
    // The Hessenberg matrix holds (m+1) m entries.
    if ((static_cast<long long>(m) + 1) * m > INT_MAX) throw std::bad_alloc();
    HostDenseMatrixAlloc<T> H(m + 1, m, IndexBase::zero);
    HostVectorAlloc<T> s(m + 1, 1);
    HostVectorAlloc<T> y(m, 1);
    std::vector<T> cs(m + 1), sn(m + 1);
    SolverWorkspace<T> work(platform);
    std::vector<Vector<T>*> V(m + 1);
    std::vector<const Vector<T>*> basis(m + 1);
    for (int i = 0; i <= m; ++i) basis[i] = V[i] = &work.allocate(n);
    // u: the residual b - A x, and inside a cycle the products A V_j
    Vector<T>& u = work.allocate(n);
    const plixSparseConfig& config = *this->config();
    plixSparseResult& result = *this->result();

    if (initialResidual(A, x, b, u)) return;
    // per cycle of k steps: A and M^-1 k + 1 times each, (2k^2 + 10k + 13)n values
    // (orthogonalisation of step j: the first dot 2n, none when the
    // preconditioner's product makes it, j axpys each with the next
    // dot 4n, the last axpy with the norm 3n; k scalings of the basis, the
    // correction in one pass (k + 2)n, the residual and its norm); kn fewer
    // where a diagonal M^-1 comes with the product of each step, whose u it
    // reads back from cache
    for (;;) {
        int k = 0;
        if (m > 0) {
            // V_0 = M^-1 u / beta, s = beta e_1
            pc.apply(Operation::nonTranspose, u, *V[0]);
            const R beta = V[0]->nrm2();
            // u is not yet small enough, so M^-1 u = 0 leaves nothing to build on
            if (!(beta > 0) || !isFinite(beta)) return breakdown(x);
            V[0]->scale(T(R(1) / beta));
            s.fill(T(0));
            *s.element(0) = T(beta);
            // The residual this cycle must reach, in the preconditioned measure:
            // the reduction the true residual still needs, applied to beta.
            const double target = std::max(config.relativeTolerance * result.initialResidual,
                                           config.absoluteTolerance) /
                                  result.absoluteResidual * static_cast<double>(beta);
            for (int j = 0;; ++j) {
                // u = A V_j, w = M^-1 u formed in V_{j+1}; H(0, j) = V_0^H w
                Vector<T>& w = *V[j + 1];
                *H.element(0, j) = pc.multiplyApplyDot(A, *V[j], u, w, *V[0]);
                // for i < j: w = w - H(i, j) V_i, H(i+1, j) = V_{i+1}^H w;
                // then w = w - H(j, j) V_j, h = ||w||, and V_{j+1} = w / h
                // (of use only if the step is kept)
                const R h = w.orthonormalize(j, basis.data(), H.element(0, j));
                double columnSquares = 0.0;
                for (int i = 0; i <= j; ++i) {
                    const double mag = static_cast<double>(magnitude(*H.element(i, j)));
                    columnSquares += mag * mag;
                }
                const double column =
                    std::sqrt(columnSquares + static_cast<double>(h) * static_cast<double>(h));
                for (int i = 0; i < j; ++i) {
                    rotate(cs[i], sn[i], *H.element(i, j), *H.element(i + 1, j));
                }
                T& hjj = *H.element(j, j);
                // A new direction at the rounding level of its column carries no
                // information: the Krylov space is exhausted and the fit is exact.
                if (static_cast<double>(h) <= (j + 1) * scalar::epsilon<T>() * column) {
                    *H.element(j + 1, j) = T(0);
                    // A zero diagonal adds nothing to the fit: drop the step.
                    k = scalar::isZero(hjj) ? j : j + 1;
                    break;
                }
                *H.element(j + 1, j) = T(h);
                // rotation j takes (H(j, j), H(j+1, j)) to (rho, 0)
                const R rho = std::hypot(magnitude(hjj), h);
                cs[j] = hjj / rho;
                sn[j] = T(-h / rho);
                hjj = T(rho);
                *H.element(j + 1, j) = T(0);
                rotate(cs[j], sn[j], *s.element(j), *s.element(j + 1));
                k = j + 1;
                // |s_{j+1}| is the residual of the cycle's first k steps
                if (static_cast<double>(magnitude(*s.element(j + 1))) <= target || k == m) break;
            }
            // A M^-1 annihilates the residual: GMRES cannot go on.
            if (k == 0) return breakdown(x);
            // y = R^-1 s over the leading k x k triangle
            HostVectorRef<T> yk(k, y.data(), 1);
            H.triangularSolve(FillMode::upper, Operation::nonTranspose, DiagonalType::nonUnit, s,
                              yk);
            // x = x + sum y_i V_i
            x.axpyMany(k, y.data(), basis.data());
        }
        // u = b - A x, the true residual of the new x
        A.multiply(Operation::nonTranspose, T(1), x, T(0), u);
        u.aypx(T(-1), b);
        ++result.iterations;
        if (updateResidual(x, u)) return;
    }
}

#define PLIX_INSTANTIATE_GMRES(T)                                                            \
    template void Gmres::solveT<T>(Platform&, Preconditioner&, Matrix<T>&, const Vector<T>&, \
                                   Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_GMRES)
#undef PLIX_INSTANTIATE_GMRES

}  // namespace Iterative
