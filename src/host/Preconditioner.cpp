#include "host/Preconditioner.h"

#include "core/Defaults.h"

namespace Iterative {

NoPreconditioner::NoPreconditioner(const plixSparseEmptyOptions* opts) {
    initEmptyOptions(&options_);
    if (opts) options_ = *opts;
}

}  // namespace Iterative
