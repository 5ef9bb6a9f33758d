#pragma once
// Text tables of the public enumerations and helpers shared by the text outputs.
#include <sstream>
#include <string>

#include "plix_sparse.h"

namespace Iterative {

std::string flagString(const plixSparseFlag& flag);
std::string statusString(const plixSparseStatus& status);
std::string reorderingString(const plixSparseReordering& reordering);

// Argument checks of every text output: "buf != 0", then "bufsize > 0".
void checkTextBuffer(const char* buf, int bufsize);

// A stream that writes numbers in the classic locale whatever the global one is.
class ClassicStream : public std::ostringstream {
public:
    ClassicStream() { imbue(std::locale::classic()); }
};

// The data-format name and the platform name of a plan alone; no entry point
// reaches them.
plixSparseStatus getPlanDataFormatString(plixSparseHandle handle, plixSparsePlan plan, char* buf,
                                         int bufsize);
plixSparseStatus getPlanPlatformString(plixSparseHandle handle, plixSparsePlan plan, char* buf,
                                       int bufsize);

}  // namespace Iterative
