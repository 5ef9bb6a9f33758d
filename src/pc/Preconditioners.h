#pragma once
// The built-in preconditioners and the user-defined one. Each built-in one
// asks the plan's matrix for its operator, so it runs wherever the data lives.
#include <string>

#include "model/Preconditioner.h"
#include "model/Typed.h"
#include "plix_sparse.h"

namespace Iterative {

// Operator classes with one operator per value type, applied by one product
// (with the dot that follows fused into it, and the product or the update
// before it).
#define PLIX_PRECONDITIONER_PRODUCT_DOT(T)                                                        \
    T applyDot(Operation op, const Vector<T>& in, Vector<T>& out, const Vector<T>& w) override {  \
        return operators_.get<T>()->multiplyDot(op, T(1), in, T(0), out, w);                      \
    }                                                                                             \
    T multiplyApplyDot(const Matrix<T>& A, const Vector<T>& x, Vector<T>& y, Vector<T>& z,        \
                       const Vector<T>& w) override {                                             \
        return A.multiplyThenDot(x, y, *operators_.get<T>(), z, w);                               \
    }                                                                                             \
    Real<T> axpyPairNrm2ApplyDot(Vector<T>& x, T alpha, const Vector<T>& p, Vector<T>& r, T beta, \
                                 const Vector<T>& q, Vector<T>& z, T& rz) override {              \
        return operators_.get<T>()->axpyPairNrm2MultiplyDot(x, alpha, p, r, beta, q, z, rz);      \
    }
#define PLIX_DECLARE_PRECONDITIONER(Class, Options)                           \
    class Class : public Preconditioner {                                     \
    public:                                                                   \
        /* A null record gives the defaults. */                               \
        explicit Class(const Options* opts);                                  \
        std::string name() const override;                                    \
        void validateOptions() override;                                      \
        const Options& options() const { return options_; }                   \
        PLIX_PRECONDITIONER_FORWARD                                           \
        PLIX_FOR_EACH_VALUE_TYPE(PLIX_PRECONDITIONER_PRODUCT_DOT)             \
        bool appliesInUpdatePass() const override { return true; }            \
                                                                              \
    private:                                                                  \
        template <class T>                                                    \
        void setupT(Context& context, Platform& platform, Matrix<T>& matrix); \
        template <class T>                                                    \
        void applyT(Operation op, const Vector<T>& in, Vector<T>& out);       \
        Options options_;                                                     \
        TypedMatrices operators_;                                             \
    };

PLIX_DECLARE_PRECONDITIONER(Jacobi, plixSparseJacobiOptions)
PLIX_DECLARE_PRECONDITIONER(BlockJacobi, plixSparseBlockjacobiOptions)
PLIX_DECLARE_PRECONDITIONER(Ainv, plixSparseAinvOptions)
#undef PLIX_DECLARE_PRECONDITIONER
#undef PLIX_PRECONDITIONER_PRODUCT_DOT

// M = L U with both factors in one matrix; applied by two triangular solves.
class Ilu0 : public Preconditioner {
public:
    explicit Ilu0(const plixSparseIlu0Options* opts);
    std::string name() const override;
    void validateOptions() override;
    const plixSparseIlu0Options& options() const { return options_; }
    PLIX_PRECONDITIONER_FORWARD

private:
    template <class T>
    void setupT(Context& context, Platform& platform, Matrix<T>& matrix);
    template <class T>
    void applyT(Operation op, const Vector<T>& in, Vector<T>& out);
    plixSparseIlu0Options options_;
    TypedMatrices factors_;
    TypedMatrices lowerFactors_;  // views of factors_: unit lower triangle
    TypedMatrices upperFactors_;  // views of factors_: upper triangle with diagonal
    TypedVectors workVectors_;
};

// M^-1 = G^H G with G sparse upper triangular; applied by two products.
class FactorizedAinv : public Preconditioner {
public:
    explicit FactorizedAinv(const plixSparseFainvOptions* opts);
    std::string name() const override;
    void validateOptions() override;
    const plixSparseFainvOptions& options() const { return options_; }
    PLIX_PRECONDITIONER_FORWARD

private:
    template <class T>
    void setupT(Context& context, Platform& platform, Matrix<T>& matrix);
    template <class T>
    void applyT(Operation op, const Vector<T>& in, Vector<T>& out);
    plixSparseFainvOptions options_;
    TypedMatrices factors_;
    TypedMatrices adjointFactors_;
    TypedVectors workVectors_;
};

class UserDefinedPreconditioner : public Preconditioner {
public:
    // Throws the argument error "precondOpts != 0" for a null record.
    UserDefinedPreconditioner(const plixSparseUserDefinedOptions* opts, void* userData);
    std::string name() const override { return "user defined"; }
    void validateOptions() override {}
    PLIX_PRECONDITIONER_FORWARD

private:
    template <class T>
    void setupT(Context&, Platform&, Matrix<T>&) {}
    template <class T>
    void applyT(Operation op, const Vector<T>& in, Vector<T>& out);
    plixSparseUserDefinedOptions options_;
    void* userData_;
};

}  // namespace Iterative
