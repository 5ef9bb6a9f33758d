// The members of the three platforms, each with its C function and its plan
// path, in one table built from the public header's grid.
#include "GpuHarness.h"

#include <stdexcept>

namespace onecall_test {

#define ONECALL_PLATFORM_MEMBER(P, PO, L, T, F, FO, S, SO, SPC, PCS, PCO)                        \
    PlatformMember{                                                                              \
        "plixSparse" #P #L#F #SPC,                                                               \
        #P,                                                                                      \
        #L[0],                                                                                   \
        #F,                                                                                      \
        #S,                                                                                      \
        preconditionerWord(#PCS),                                                                \
        [](GpuHarness& h, const PlatformMember& m, const GpuCall& c) {                           \
            return h.invoke(&plixSparse##P##L##F##SPC, m.format, c);                             \
        },                                                                                       \
        [](GpuHarness& h, const PlatformMember& m, const GpuCall& c) {                           \
            OneCallFunction<plixSparse##PO##Options, plixSparse##FO##Options,                    \
                            plixSparse##SO##Options, plixSparse##PCO##Options, T>                \
                steps = &planPath<plixSparseSet##L##F##Data, plixSparseSet##P##Platform,         \
                                  plixSparseSet##S##Solver, plixSparseSet##PCS##Preconditioner>; \
            return h.invoke(steps, m.format, c);                                                 \
        }},

const std::vector<PlatformMember>& platformMembers() {
    static const std::vector<PlatformMember> members = {
        PLIX_SPARSE_ONECALL_GRID(ONECALL_PLATFORM_MEMBER)};
    return members;
}
#undef ONECALL_PLATFORM_MEMBER

const PlatformMember& platformMember(const std::string& name) {
    for (const PlatformMember& m : platformMembers())
        if (m.name == name) return m;
    throw std::runtime_error("no member " + name);
}

const PlatformMember& hostTwin(const PlatformMember& m) {
    const std::string prefix = "plixSparse" + m.platform;
    return platformMember("plixSparseHost" + m.name.substr(prefix.size()));
}

}  // namespace onecall_test
