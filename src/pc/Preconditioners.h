#pragma once
// The built-in preconditioners and the user-defined one.
#include <string>

#include "host/Preconditioner.h"
#include "host/Typed.h"
#include "plix_sparse.h"

namespace Iterative {

#define PLIX_DECLARE_PRECONDITIONER(Class, Options)                                         \
    class Class : public Preconditioner {                                                  \
    public:                                                                                \
        explicit Class(const Options* opts);                                               \
        std::string name() const override;                                                 \
        void validateOptions() override;                                                   \
        const Options& options() const { return options_; }                                \
        PLIX_PRECONDITIONER_FORWARD                                                        \
                                                                                           \
    private:                                                                               \
        template <class T>                                                                 \
        void setupT(Context& context, Platform& platform, Matrix<T>& matrix);              \
        template <class T>                                                                 \
        void applyT(Operation op, const Vector<T>& in, Vector<T>& out);                    \
        Options options_;                                                                  \
        TypedMatrices operators_;                                                          \
        TypedMatrices extra_;  /* second factor or views, where a method needs them */     \
        TypedMatrices extra2_;                                                             \
        TypedVectors work_;                                                                \
    };

PLIX_DECLARE_PRECONDITIONER(Jacobi, plixSparseJacobiOptions)
PLIX_DECLARE_PRECONDITIONER(BlockJacobi, plixSparseBlockjacobiOptions)
PLIX_DECLARE_PRECONDITIONER(Ilu0, plixSparseIlu0Options)
PLIX_DECLARE_PRECONDITIONER(Ainv, plixSparseAinvOptions)
PLIX_DECLARE_PRECONDITIONER(FactorizedAinv, plixSparseFainvOptions)
#undef PLIX_DECLARE_PRECONDITIONER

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
