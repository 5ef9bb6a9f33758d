// The identity preconditioner.
#include "HostTestUtil.h"
#include "host/HostVector.h"
#include "model/Preconditioner.h"

namespace {

using namespace Iterative;

TEST(NoPreconditioner, AppliesTheIdentityForEveryOperation) {
    const plixSparseEmptyOptions options{3};
    for (const plixSparseEmptyOptions* opts :
         {&options, static_cast<const plixSparseEmptyOptions*>(nullptr)}) {
        NoPreconditioner p(opts);
        EXPECT_EQ(p.name(), "no preconditioner");
        EXPECT_FALSE(p.isReady());
        p.validateOptions();
        using Z = plix::Complex<double>;
        std::vector<Z> in = {Z(1, -2), Z(3, 4)}, out(2);
        HostVectorRef<Z> x(2, in.data(), 1), y(2, out.data(), 1);
        for (int op = 0; op < 3; ++op) {
            out.assign(2, Z(9, 9));
            p.apply(Operation::fromInt(op), x, y);
            EXPECT_EQ(out, in);
        }
    }
}

}  // namespace
