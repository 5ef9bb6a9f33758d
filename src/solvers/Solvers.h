#pragma once
// The six Krylov methods. Each solveT is one template over the value type,
// defined in the method's own file.
#include <string>

#include "model/Solver.h"
#include "plix_sparse.h"

namespace Iterative {

#define PLIX_DECLARE_SOLVER(Class, Options)                                                   \
    class Class : public Solver {                                                             \
    public:                                                                                   \
        explicit Class(const Options* opts);                                                  \
        void validateOptions() override;                                                      \
        std::string name() const override;                                                    \
        const Options& options() const { return options_; }                                   \
        PLIX_SOLVER_FORWARD                                                                   \
                                                                                              \
    private:                                                                                  \
        template <class T>                                                                    \
        void solveT(Platform& platform, Preconditioner& pc, Matrix<T>& A, const Vector<T>& b, \
                    Vector<T>& x);                                                            \
        Options options_;                                                                     \
    };

PLIX_DECLARE_SOLVER(Cg, plixSparseCgOptions)
PLIX_DECLARE_SOLVER(Bicg, plixSparseBicgOptions)
PLIX_DECLARE_SOLVER(Bicgstab, plixSparseBicgstabOptions)
PLIX_DECLARE_SOLVER(Bicgstabl, plixSparseBicgstablOptions)
PLIX_DECLARE_SOLVER(Gmres, plixSparseGmresOptions)
PLIX_DECLARE_SOLVER(Minres, plixSparseMinresOptions)
#undef PLIX_DECLARE_SOLVER

}  // namespace Iterative
