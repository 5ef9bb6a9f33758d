// CG's pass order: z = M^-1 r opens a pass, after the stopping test of the
// one before, so that a run of k passes applies a preconditioner of its own
// k times.
#include "SolverFixtures.h"

namespace solvertest {
namespace {

// The scaled identity, counting its applies.
class CountingPc : public ScaledIdentity {
public:
    CountingPc() : ScaledIdentity(0.5) {}
#define PLIX_COUNTING_APPLY(T)                                                          \
    void apply(Iterative::Operation op, const Vector<T>& in, Vector<T>& out) override { \
        ++applies;                                                                      \
        ScaledIdentity::apply(op, in, out);                                             \
    }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_COUNTING_APPLY)
#undef PLIX_COUNTING_APPLY
    int applies = 0;
};

TEST(CgPassOrder, EachPassAppliesThePreconditionerOnce) {
    const int n = 40;
    const auto A = Csr<double>::fromEntries(n, poisson1d(n));
    const auto b = varied<double>(n);
    struct Case {
        int maxIterations;
        int flag;
    };
    // converged, and stopped by the iteration limit
    for (const Case& k :
         {Case{1000, plixSparseConvergedRelative}, Case{7, plixSparseMaxIterationsReached}}) {
        SCOPED_TRACE(k.maxIterations);
        plixSparseConfig c = defaultConfig();
        c.relativeTolerance = 1e-10;
        c.maxIterations = k.maxIterations;
        CountingPc pc;
        Iterative::Cg cg(nullptr);
        const auto out = run<double>(cg, A, b, c, {}, &pc);
        EXPECT_EQ(out.flag, k.flag);
        EXPECT_GT(out.result.iterations, 1);
        EXPECT_EQ(pc.applies, out.result.iterations);
        if (k.flag == plixSparseConvergedRelative) {
            EXPECT_LE(trueRelativeResidual(A, out.x, b), 1e-10);
        }
    }
}

}  // namespace
}  // namespace solvertest
