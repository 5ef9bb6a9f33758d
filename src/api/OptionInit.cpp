// plixSparseConfigInit and the option initialisers: one body for all.
#include "api/Context.h"
#include "core/Defaults.h"
#include "core/Exceptions.h"

namespace {

template <class Record, void (*Fill)(Record*)>
plixSparseStatus fillDefaults(plixSparseHandle handle, Record* record, const char* nullMessage) {
    return Iterative::dispatchJob(handle, [record, nullMessage](Iterative::Context&) {
        if (!record) Iterative::throwArgumentError(nullMessage);
        Fill(record);
    });
}

}  // namespace

plixSparseStatus plixSparseConfigInit(plixSparseHandle handle, plixSparseConfig* config) {
    return fillDefaults<plixSparseConfig, &Iterative::initConfig>(handle, config, "config != 0");
}

#define PLIX_DEFINE_OPTIONS_INIT(R)                                                             \
    plixSparseStatus plixSparse##R##OptionsInit(plixSparseHandle handle,                        \
                                                plixSparse##R##Options* opts) {                 \
        return fillDefaults<plixSparse##R##Options, &Iterative::init##R##Options>(handle, opts, \
                                                                                  "opts != 0"); \
    }
PLIX_SPARSE_OPTION_RECORDS(PLIX_DEFINE_OPTIONS_INIT)
#undef PLIX_DEFINE_OPTIONS_INIT
