#include "core/Defaults.h"

namespace Iterative {

void initConfig(plixSparseConfig* config) {
    config->relativeTolerance = 1e-6;
    config->absoluteTolerance = 1e-50;
    config->divergenceTolerance = 1e5;
    config->maxIterations = 10000;
    config->maxRuntime = 0.0;
    config->residualVector = nullptr;
    config->useInitialGuess = 0;
    config->useBestAnswer = 0;
    config->useStagnationCheck = 1;
}

void initHostOptions(plixSparseHostOptions* opts) {
    opts->reordering = plixSparseNoReordering;
    opts->debug = 0;
}

void initCudaOptions(plixSparseCudaOptions* opts) {
    opts->reordering = plixSparseNoReordering;
    opts->deviceId = 0;
    opts->useHybridFormat = 0;
    opts->debug = 0;
}

void initCudaDeviceOptions(plixSparseCudaDeviceOptions* opts) {
    opts->deviceId = 0;
    opts->useHybridFormat = 0;
    opts->debug = 0;
}

void initCooOptions(plixSparseCooOptions* opts) { opts->indexing = 0; }
void initCsrOptions(plixSparseCsrOptions* opts) { opts->indexing = 0; }
void initCscOptions(plixSparseCscOptions* opts) { opts->indexing = 0; }
void initMatrixFreeOptions(plixSparseMatrixFreeOptions* opts) { opts->reserved = 0; }

void initCgOptions(plixSparseCgOptions* opts) { opts->reserved = 0; }
void initBicgOptions(plixSparseBicgOptions* opts) { opts->useExplicitTranspose = 0; }
void initBicgstabOptions(plixSparseBicgstabOptions* opts) { opts->reserved = 0; }
void initBicgstablOptions(plixSparseBicgstablOptions* opts) { opts->l = 2; }
void initGmresOptions(plixSparseGmresOptions* opts) { opts->restart = 20; }
void initMinresOptions(plixSparseMinresOptions* opts) { opts->reserved = 0; }
void initEmptyOptions(plixSparseEmptyOptions* opts) { opts->reserved = 0; }

void initJacobiOptions(plixSparseJacobiOptions* opts) { opts->reserved = 0; }
void initBlockjacobiOptions(plixSparseBlockjacobiOptions* opts) { opts->blockSize = 5; }
void initIlu0Options(plixSparseIlu0Options* opts) { opts->reserved = 0; }

void initAinvOptions(plixSparseAinvOptions* opts) {
    opts->pattern = 0;
    opts->dropTolerance = 0.0;
}

void initFainvOptions(plixSparseFainvOptions* opts) {
    opts->pattern = 0;
    opts->dropTolerance = 0.0;
}

void initUserDefinedOptions(plixSparseUserDefinedOptions* opts) {
    opts->singleApply = nullptr;
    opts->doubleApply = nullptr;
    opts->singleComplexApply = nullptr;
    opts->doubleComplexApply = nullptr;
}

}  // namespace Iterative
