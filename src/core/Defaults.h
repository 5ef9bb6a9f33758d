#pragma once
// Default values of the public records. Each routine writes every field of
// the record it is given and nothing else; none checks its argument.
#include "plix_sparse.h"

namespace Iterative {

// The caller's record, or the defaults where it passed none.
template <class Options>
Options copyOrDefault(const Options* opts, void (*init)(Options*)) {
    Options o;
    if (opts) o = *opts;
    else init(&o);
    return o;
}

void initConfig(plixSparseConfig* config);

void initHostOptions(plixSparseHostOptions* opts);
void initCudaOptions(plixSparseCudaOptions* opts);
void initCudaDeviceOptions(plixSparseCudaDeviceOptions* opts);

void initCooOptions(plixSparseCooOptions* opts);
void initCsrOptions(plixSparseCsrOptions* opts);
void initCscOptions(plixSparseCscOptions* opts);
void initMatrixFreeOptions(plixSparseMatrixFreeOptions* opts);

void initCgOptions(plixSparseCgOptions* opts);
void initBicgOptions(plixSparseBicgOptions* opts);
void initBicgstabOptions(plixSparseBicgstabOptions* opts);
void initBicgstablOptions(plixSparseBicgstablOptions* opts);
void initGmresOptions(plixSparseGmresOptions* opts);
void initMinresOptions(plixSparseMinresOptions* opts);
void initEmptyOptions(plixSparseEmptyOptions* opts);

void initJacobiOptions(plixSparseJacobiOptions* opts);
void initBlockjacobiOptions(plixSparseBlockjacobiOptions* opts);
void initIlu0Options(plixSparseIlu0Options* opts);
void initAinvOptions(plixSparseAinvOptions* opts);
void initFainvOptions(plixSparseFainvOptions* opts);
void initUserDefinedOptions(plixSparseUserDefinedOptions* opts);

}  // namespace Iterative
