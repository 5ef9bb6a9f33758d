#include "core/Exceptions.h"

namespace Iterative {

void throwNoError(const std::string& m) { throw PlixSparseExceptionTemplate<plixSparseNoError>(m); }
void throwNotConverged(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparseNonConvergence>(m);
}
void throwPreconditionerError(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparsePreconditionerError>(m);
}
void throwArgumentError(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparseArgumentError>(m);
}
void throwDataFormatError(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparseDataFormatError>(m);
}
void throwNotImplemented(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparseFeatureNotImplemented>(m);
}
void throwAlignmentError(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparseAlignmentError>(m);
}
void throwInternalError(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparseInternalError>(m);
}
void throwNullHandle(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparseHandleNotInitialized>(m);
}
void throwNullPlan(const std::string& m) {
    throw PlixSparseExceptionTemplate<plixSparsePlanError>(m);
}

void throwOnStatus(const plixSparseStatus& status) {
    if (status != plixSparseNoError) throw status;
}

std::string switchMessage(const std::string& field, std::initializer_list<const char*> values) {
    std::string m = field + " != {";
    bool first = true;
    for (const char* v : values) {
        if (!first) m += ", ";
        m += v;
        first = false;
    }
    return m + "}";
}

}  // namespace Iterative
