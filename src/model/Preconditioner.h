#pragma once
// Preconditioner interface: one set-up and one apply per value type.
#include <string>

#include "core/Complex.h"
#include "model/Enums.h"
#include "model/Matrix.h"
#include "model/Vector.h"
#include "plix_sparse.h"

namespace Iterative {

class Context;
class Platform;

class Preconditioner {
public:
    virtual ~Preconditioner() = default;
    virtual std::string name() const = 0;
    virtual void validateOptions() = 0;
    virtual void setup(Context& context, Platform& platform, Matrix<float>& matrix) = 0;
    virtual void setup(Context& context, Platform& platform, Matrix<double>& matrix) = 0;
    virtual void setup(Context& context, Platform& platform,
                       Matrix<plix::Complex<float>>& matrix) = 0;
    virtual void setup(Context& context, Platform& platform,
                       Matrix<plix::Complex<double>>& matrix) = 0;
    // out := op(M^-1) in
    virtual void apply(Operation op, const Vector<float>& in, Vector<float>& out) = 0;
    virtual void apply(Operation op, const Vector<double>& in, Vector<double>& out) = 0;
    virtual void apply(Operation op, const Vector<plix::Complex<float>>& in,
                       Vector<plix::Complex<float>>& out) = 0;
    virtual void apply(Operation op, const Vector<plix::Complex<double>>& in,
                       Vector<plix::Complex<double>>& out) = 0;
    // apply, then out.dot(w), in one pass where the preconditioner can, with
    // the same out and sum (w is not out)
#define PLIX_PRECONDITIONER_APPLY_DOT(T)                                                        \
    virtual T applyDot(Operation op, const Vector<T>& in, Vector<T>& out, const Vector<T>& w) { \
        apply(op, in, out);                                                                     \
        return out.dot(w);                                                                      \
    }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_PRECONDITIONER_APPLY_DOT)
#undef PLIX_PRECONDITIONER_APPLY_DOT
    // y := A x, then rz := applyDot(nonTranspose, y, z, w): one pass where the
    // preconditioner can, with the same results
#define PLIX_PRECONDITIONER_MULTIPLY_APPLY_DOT(T)                                                  \
    virtual T multiplyApplyDot(const Matrix<T>& A, const Vector<T>& x, Vector<T>& y, Vector<T>& z, \
                               const Vector<T>& w) {                                               \
        A.multiply(Operation::nonTranspose, T(1), x, T(0), y);                                     \
        return applyDot(Operation::nonTranspose, y, z, w);                                         \
    }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_PRECONDITIONER_MULTIPLY_APPLY_DOT)
#undef PLIX_PRECONDITIONER_MULTIPLY_APPLY_DOT
    // x := x + alpha p and r := r + beta q, returning ||r||; then
    // rz := applyDot(nonTranspose, r, z, r): one pass where the preconditioner
    // can, with the same results
#define PLIX_PRECONDITIONER_UPDATE_APPLY_DOT(T)                                                   \
    virtual Real<T> axpyPairNrm2ApplyDot(Vector<T>& x, T alpha, const Vector<T>& p, Vector<T>& r, \
                                         T beta, const Vector<T>& q, Vector<T>& z, T& rz) {       \
        const Real<T> norm = x.axpyPairNrm2(alpha, p, r, beta, q);                                \
        rz = applyDot(Operation::nonTranspose, r, z, r);                                          \
        return norm;                                                                              \
    }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_PRECONDITIONER_UPDATE_APPLY_DOT)
#undef PLIX_PRECONDITIONER_UPDATE_APPLY_DOT
    // Whether axpyPairNrm2ApplyDot applies M^-1 inside the update's own pass,
    // no call of its own, so that a method may ask for it before its stopping test.
    virtual bool appliesInUpdatePass() const { return false; }

    bool isReady() const { return ready_; }
    void invalidate() { ready_ = false; }
    template <class T>
    void prepare(Context& context, Platform& platform, Matrix<T>& matrix) {
        setup(context, platform, matrix);
        ready_ = true;
    }

private:
    bool ready_ = false;
};

// Declares the eight typed overrides and forwards them to member templates
// setupT<T>(context, platform, matrix) and applyT<T>(op, in, out).
#define PLIX_PRECONDITIONER_FORWARD_ONE(T)                                         \
    void setup(Context& context, Platform& platform, Matrix<T>& matrix) override { \
        setupT<T>(context, platform, matrix);                                      \
    }                                                                              \
    void apply(Operation op, const Vector<T>& in, Vector<T>& out) override {       \
        applyT<T>(op, in, out);                                                    \
    }
#define PLIX_PRECONDITIONER_FORWARD PLIX_FOR_EACH_VALUE_TYPE(PLIX_PRECONDITIONER_FORWARD_ONE)

// The identity.
class NoPreconditioner : public Preconditioner {
public:
    explicit NoPreconditioner(const plixSparseEmptyOptions* opts);
    std::string name() const override { return "no preconditioner"; }
    void validateOptions() override {}
    PLIX_PRECONDITIONER_FORWARD

private:
    template <class T>
    void setupT(Context&, Platform&, Matrix<T>&) {}
    template <class T>
    void applyT(Operation, const Vector<T>& in, Vector<T>& out) {
        out.copy(in);
    }
    plixSparseEmptyOptions options_;
};

}  // namespace Iterative
