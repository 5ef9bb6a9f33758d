#pragma once
// Solver interface with the run state every Krylov method shares.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Complex.h"
#include "core/Stopwatch.h"
#include "model/Matrix.h"
#include "model/Platform.h"
#include "model/Preconditioner.h"
#include "model/RunControl.h"
#include "model/Typed.h"
#include "model/Vector.h"
#include "plix_sparse.h"

namespace Iterative {

class Solver {
public:
    Solver();
    virtual ~Solver() = default;
    virtual void validateOptions() = 0;
    virtual std::string name() const = 0;
    // Each run ends with a stop and returns its flag (plixSparseUnknownIterationError
    // when a method returned without one); b is only read.
    virtual plixSparseFlag run(Platform& platform, Preconditioner& pc, Matrix<float>& A,
                               const Vector<float>& b, Vector<float>& x) = 0;
    virtual plixSparseFlag run(Platform& platform, Preconditioner& pc, Matrix<double>& A,
                               const Vector<double>& b, Vector<double>& x) = 0;
    virtual plixSparseFlag run(Platform& platform, Preconditioner& pc,
                               Matrix<plix::Complex<float>>& A,
                               const Vector<plix::Complex<float>>& b,
                               Vector<plix::Complex<float>>& x) = 0;
    virtual plixSparseFlag run(Platform& platform, Preconditioner& pc,
                               Matrix<plix::Complex<double>>& A,
                               const Vector<plix::Complex<double>>& b,
                               Vector<plix::Complex<double>>& x) = 0;
    // run, ending by throwing the flag of its stop (returning without one).
    template <class T>
    void solve(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b,
               Vector<T>& x) {
        const plixSparseFlag flag = run(platform, pc, A, b, x);
        if (stopped_) throw flag;
    }

    RunControl* control() const { return control_; }
    plixSparseConfig* config() const { return config_; }
    plixSparseResult* result() const { return result_; }
    Stopwatch& stopwatch() { return stopwatch_; }
    // Set by the execute driver right before a solve.
    void bind(RunControl* control, plixSparseResult* result) {
        control_ = control;
        result_ = result;
        config_ = result ? &result->config : nullptr;
    }

    // Run bookkeeping shared by every method. Each step that can end the run
    // returns whether it did: the method then returns at once.
    template <class T>
    [[nodiscard]] bool initialResidual(const Matrix<T>& A, Vector<T>& x, const Vector<T>& b,
                                       Vector<T>& r);
    template <class T>
    [[nodiscard]] bool updateResidual(Vector<T>& x, Vector<T>& r);
    // The same with ||r|| already computed (by a fused step).
    template <class T>
    [[nodiscard]] bool updateResidual(Vector<T>& x, Vector<T>& r, double norm);
    void updateRelativeResidual();
    void recordResidual();
    template <class T>
    void trackBest(const Vector<T>& x);
    // Stops at the first stopping test that holds.
    template <class T>
    [[nodiscard]] bool checkStop(Vector<T>& x);
    // Ends the run with flag: x and the record get their final state; the
    // method returns at once.
    template <class T>
    void stop(Vector<T>& x, plixSparseFlag flag);
    template <class T>
    void breakdown(Vector<T>& x) {
        stop(x, plixSparseBrokenDown);
    }
    bool stopped() const { return stopped_; }
    // The flag of the run's stop.
    plixSparseFlag flag() const { return flag_; }
    template <class T>
    void updateStagnation(const Vector<T>& x, T step, const Vector<T>& d);
    // ||b - A x|| of the run's A and b; b - A x is left in the run's residual vector.
    template <class T>
    double trueResidual(const Vector<T>& x);
    // The same with b - A x left in t.
    template <class T>
    double trueResidual(const Vector<T>& x, Vector<T>& t);
    // When the true residual of candidate (computed in t) meets a tolerance,
    // x := candidate as one more counted iteration, which ends the run;
    // otherwise nothing of the run changes.
    template <class T>
    [[nodiscard]] bool acceptIfSolves(Vector<T>& x, const Vector<T>& candidate, Vector<T>& t);
    // Whether the last residual update replaced a recurrence residual that met
    // a tolerance by the true b - A x, which fell short of it.
    bool residualReplaced() const { return residualKnown_; }
    // x changed without a residual update: a stop before the next one
    // reports the residual of x recomputed.
    void residualOutdated() { residualKnown_ = false; }
    // Whether an absolute residual norm meets the relative or the absolute tolerance.
    bool meetsTolerance(double absoluteResidual) const;

protected:
    int stagnationCounter_ = 0;
    int bestIteration_ = 0;
    double bestResidual_;
    Stopwatch stopwatch_;
    RunControl* control_ = nullptr;
    plixSparseConfig* config_ = nullptr;
    plixSparseResult* result_ = nullptr;
    TypedVectors best_;

private:
    template <class T>
    bool takeResidual(Vector<T>& x, bool known, double norm);
    template <class T>
    bool confirmConvergence(Vector<T>& x);
    template <class T>
    void reportTrueResidual(Vector<T>& x, bool restored);
    void setResidual(double absolute);
    // The run's A, b and residual vector, of the run's value type.
    const void* runMatrix_ = nullptr;
    const void* runRhs_ = nullptr;
    void* runResidual_ = nullptr;
    // The true residual at the last refused claim of convergence.
    double refusedResidual_ = 0.0;
    // The reported residual is the true one of the current x.
    bool residualKnown_ = false;
    bool stopped_ = false;
    plixSparseFlag flag_ = plixSparseUnknownIterationError;

protected:
    // Starts a run: no stop taken yet.
    void beginRun() {
        stopped_ = false;
        flag_ = plixSparseUnknownIterationError;
    }
    // Ends a run that has nothing to hand back (no solver).
    void endRun(plixSparseFlag flag) {
        stopped_ = true;
        flag_ = flag;
    }
};

// Work vectors of one solve, zero-filled, given back to the platform however
// the solve ends.
template <class T>
class SolverWorkspace {
public:
    explicit SolverWorkspace(Platform& platform) : platform_(platform) {}
    SolverWorkspace(const SolverWorkspace&) = delete;
    SolverWorkspace& operator=(const SolverWorkspace&) = delete;
    ~SolverWorkspace() {
        for (int i = 0; i < count_; ++i) platform_.giveWorkVector(std::move(held_[i]));
        for (std::shared_ptr<Vector<T>>& v : more_) platform_.giveWorkVector(std::move(v));
    }
    Vector<T>& allocate(int n) {
        std::shared_ptr<Vector<T>> v = platform_.takeWorkVector(static_cast<T*>(nullptr), n);
        Vector<T>& out = *v;
        if (count_ < kHeld) held_[count_++] = std::move(v);
        else more_.push_back(std::move(v));
        return out;
    }

private:
    // Enough for every method's own vectors, without an allocation.
    static constexpr int kHeld = 16;
    Platform& platform_;
    std::array<std::shared_ptr<Vector<T>>, kHeld> held_;
    int count_ = 0;
    std::vector<std::shared_ptr<Vector<T>>> more_;
};

// Declares the four typed runs and forwards them to solveT<T>.
#define PLIX_SOLVER_FORWARD_ONE(T)                                                               \
    plixSparseFlag run(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b, \
                       Vector<T>& x) override {                                                  \
        beginRun();                                                                              \
        solveT<T>(platform, pc, A, b, x);                                                        \
        return flag();                                                                           \
    }
#define PLIX_SOLVER_FORWARD PLIX_FOR_EACH_VALUE_TYPE(PLIX_SOLVER_FORWARD_ONE)

class NoSolver : public Solver {
public:
    explicit NoSolver(const plixSparseEmptyOptions* opts);
    void validateOptions() override {}
    std::string name() const override { return "no solver"; }
    PLIX_SOLVER_FORWARD

private:
    template <class T>
    void solveT(Platform&, Preconditioner&, Matrix<T>&, const Vector<T>&, Vector<T>&) {
        endRun(plixSparseNoSolverSelected);
    }
    plixSparseEmptyOptions options_;
};

}  // namespace Iterative
