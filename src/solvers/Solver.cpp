// Run bookkeeping shared by the Krylov methods, and the empty solver.
#include "model/Solver.h"

#include <cfloat>

#include "core/Defaults.h"
#include "solvers/Scalars.h"

namespace Iterative {

Solver::Solver() : bestResidual_(DBL_MAX) {}

NoSolver::NoSolver(const plixSparseEmptyOptions* opts) {
    options_ = copyOrDefault(opts, initEmptyOptions);
}

template <class T>
bool Solver::initialResidual(const Matrix<T>& A, Vector<T>& x, const Vector<T>& b, Vector<T>& r) {
    stagnationCounter_ = 0;
    bestIteration_ = 0;
    bestResidual_ = DBL_MAX;
    best_.get<T>().reset();
    runMatrix_ = &A;
    runRhs_ = &b;
    runResidual_ = &r;
    refusedResidual_ = DBL_MAX;

    if (config_->useInitialGuess) {
        // r = b - A x
        A.multiply(Operation::nonTranspose, T(1), x, T(0), r);
        r.aypx(T(-1), b);
    } else {
        x.fill(T(0));
        r.copy(b);
    }
    return takeResidual(x, true, static_cast<double>(r.nrm2()));
}

template <class T>
bool Solver::updateResidual(Vector<T>& x, Vector<T>& r) {
    return takeResidual(x, false, static_cast<double>(r.nrm2()));
}

template <class T>
bool Solver::updateResidual(Vector<T>& x, [[maybe_unused]] Vector<T>& r, double norm) {
    return takeResidual(x, false, norm);
}

// known: r is b - A x itself, not a recurrence for it. A recurrence
// residual that meets a tolerance is replaced by the true one, and only that
// one can end the run as converged.
template <class T>
bool Solver::takeResidual(Vector<T>& x, bool known, double norm) {
    result_->absoluteResidual = norm;
    if (result_->iterations == 0) result_->initialResidual = result_->absoluteResidual;
    updateRelativeResidual();
    residualKnown_ = known;
    if (!known && meetsTolerance(result_->absoluteResidual) && confirmConvergence(x)) return true;
    if (config_->residualVector) recordResidual();
    if (config_->useBestAnswer) trackBest(x);
    return checkStop(x);
}

// A recurrence residual that meets a tolerance is checked against b - A x.
// When the true one falls short, the run goes on from it (left in r by
// trueResidual); when it no longer falls between two such checks, the
// precision is exhausted.
template <class T>
bool Solver::confirmConvergence(Vector<T>& x) {
    const double actual = trueResidual(x);
    setResidual(actual);
    residualKnown_ = true;
    if (meetsTolerance(actual)) return false;
    const bool falling = actual < refusedResidual_;
    refusedResidual_ = actual;
    if (falling || !config_->useStagnationCheck) return false;
    if (config_->residualVector) recordResidual();
    stop(x, plixSparseStagnated);
    return true;
}

template <class T>
double Solver::trueResidual(const Vector<T>& x) {
    // The run's residual vector takes it: at a claimed stop it is replaced by
    // b - A x, and at the end of a run it is no longer needed.
    return trueResidual(x, *static_cast<Vector<T>*>(runResidual_));
}

template <class T>
double Solver::trueResidual(const Vector<T>& x, Vector<T>& t) {
    const Matrix<T>& A = *static_cast<const Matrix<T>*>(runMatrix_);
    const Vector<T>& b = *static_cast<const Vector<T>*>(runRhs_);
    // t = b - A x
    A.multiply(Operation::nonTranspose, T(1), x, T(0), t);
    t.aypx(T(-1), b);
    return static_cast<double>(t.nrm2());
}

template <class T>
bool Solver::acceptIfSolves(Vector<T>& x, const Vector<T>& candidate, Vector<T>& t) {
    const double actual = trueResidual(candidate, t);
    if (!meetsTolerance(actual)) return false;
    x.copy(candidate);
    ++result_->iterations;
    return takeResidual(x, true, actual);
}

bool Solver::meetsTolerance(double absoluteResidual) const {
    const double initial = result_->initialResidual;
    const double relative = initial == 0.0 ? 0.0 : absoluteResidual / initial;
    return relative <= config_->relativeTolerance || absoluteResidual <= config_->absoluteTolerance;
}

void Solver::setResidual(double absolute) {
    result_->absoluteResidual = absolute;
    updateRelativeResidual();
}

// Only an exactly zero initial residual makes the relative residual 0: a
// small right-hand side is still a system to solve.
void Solver::updateRelativeResidual() {
    if (result_->initialResidual == 0.0) {
        result_->relativeResidual = 0.0;
    } else {
        result_->relativeResidual = result_->absoluteResidual / result_->initialResidual;
    }
}

// The caller's array holds maxIterations + 1 entries; nothing is written past it.
void Solver::recordResidual() {
    if (result_->residualVector && result_->iterations >= 0 &&
        result_->iterations <= config_->maxIterations) {
        result_->residualVector[result_->iterations] = result_->relativeResidual;
    }
}

template <class T>
void Solver::trackBest(const Vector<T>& x) {
    if (!(result_->absoluteResidual < bestResidual_)) return;
    std::shared_ptr<Vector<T>>& best = best_.get<T>();
    if (!best) best = x.duplicate();
    bestResidual_ = result_->absoluteResidual;
    bestIteration_ = result_->iterations;
    best->copy(x);
}

template <class T>
bool Solver::checkStop(Vector<T>& x) {
    const plixSparseConfig& c = *config_;
    const plixSparseResult& r = *result_;
    plixSparseFlag flag;
    if (r.relativeResidual <= c.relativeTolerance) flag = plixSparseConvergedRelative;
    else if (r.absoluteResidual <= c.absoluteTolerance) flag = plixSparseConvergedAbsolute;
    else if (r.relativeResidual >= c.divergenceTolerance) flag = plixSparseDiverged;
    else if (r.iterations >= c.maxIterations) flag = plixSparseMaxIterationsReached;
    else if (stagnationCounter_ > 4) flag = plixSparseStagnated;
    else if (c.maxRuntime != 0.0 && stopwatch_.elapsedSeconds() >= c.maxRuntime)
        flag = plixSparseMaxRuntimeExceeded;
    // Without a handle (a solver driven directly) nobody can interrupt.
    else if (control_ && control_->takeInterrupt()) flag = plixSparseInterrupted;
    else return false;
    stop(x, flag);
    return true;
}

template <class T>
void Solver::stop(Vector<T>& x, plixSparseFlag flag) {
    const std::shared_ptr<Vector<T>>& best = best_.get<T>();
    bool restored = false;
    if (config_->useBestAnswer && best) {
        result_->absoluteResidual = bestResidual_;
        updateRelativeResidual();
        result_->iterations = bestIteration_;
        x.copy(*best);
        restored = true;
    }
    // A solver driven without a run (no initial residual) has nothing to check.
    if (runMatrix_) reportTrueResidual(x, restored);
    runMatrix_ = nullptr;
    runRhs_ = nullptr;
    runResidual_ = nullptr;
    stopped_ = true;
    flag_ = flag;
}

// The x handed back is finite, and the residual reported is its own.
template <class T>
void Solver::reportTrueResidual(Vector<T>& x, bool restored) {
    if (residualKnown_ && !restored) return;
    if (!isFinite(x.nrm2())) {
        // Without a finite iterate kept, the zero vector is the one known to be finite.
        const std::shared_ptr<Vector<T>>& best = best_.get<T>();
        if (best && isFinite(best->nrm2())) {
            x.copy(*best);
        } else {
            x.fill(T(0));
        }
        restored = false;
    }
    setResidual(trueResidual(x));
    residualKnown_ = true;
    // A restored best iterate leaves the history as it was.
    if (config_->residualVector && !restored) recordResidual();
}

// Counts the step x := x + step d as stagnating when it is negligible against x.
template <class T>
void Solver::updateStagnation(const Vector<T>& x, T step, const Vector<T>& d) {
    if (!config_->useStagnationCheck) return;
    const double xNorm = static_cast<double>(x.nrm2());
    const double stepNorm =
        static_cast<double>(scalar::magnitude(step)) * static_cast<double>(d.nrm2());
    if (xNorm * scalar::epsilon<T>() > stepNorm) {
        ++stagnationCounter_;
    } else {
        stagnationCounter_ = 0;
    }
}

#define PLIX_INSTANTIATE_BOOKKEEPING(T)                                                      \
    template bool Solver::initialResidual<T>(const Matrix<T>&, Vector<T>&, const Vector<T>&, \
                                             Vector<T>&);                                    \
    template bool Solver::updateResidual<T>(Vector<T>&, Vector<T>&);                         \
    template bool Solver::updateResidual<T>(Vector<T>&, Vector<T>&, double);                 \
    template double Solver::trueResidual<T>(const Vector<T>&);                               \
    template double Solver::trueResidual<T>(const Vector<T>&, Vector<T>&);                   \
    template bool Solver::acceptIfSolves<T>(Vector<T>&, const Vector<T>&, Vector<T>&);       \
    template bool Solver::takeResidual<T>(Vector<T>&, bool, double);                         \
    template void Solver::trackBest<T>(const Vector<T>&);                                    \
    template bool Solver::checkStop<T>(Vector<T>&);                                          \
    template void Solver::stop<T>(Vector<T>&, plixSparseFlag);                               \
    template void Solver::updateStagnation<T>(const Vector<T>&, T, const Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_BOOKKEEPING)
#undef PLIX_INSTANTIATE_BOOKKEEPING

}  // namespace Iterative
