/* libplix_sparse: preconditioned Krylov solvers for sparse linear systems. */
#ifndef PLIX_SPARSE_H
#define PLIX_SPARSE_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(PLIX_SPARSE_BUILDING)
#define PLIX_SPARSE_API __attribute__((visibility("default")))
#else
#define PLIX_SPARSE_API
#endif

/* ---------------------------------------------------------------- types */

/* Complex values: two adjacent components, real first. */
typedef struct plixSparseFloatComplex {
    float re;
    float im;
} plixSparseFloatComplex;

typedef struct plixSparseDoubleComplex {
    double re;
    double im;
} plixSparseDoubleComplex;

typedef struct plixSparseHandleOpaque* plixSparseHandle;
typedef struct plixSparsePlanOpaque* plixSparsePlan;

typedef enum plixSparseStatus {
    plixSparseNoError = 0,
    plixSparseNonConvergence = 1,
    plixSparsePreconditionerError = 2,
    plixSparseArgumentError = 3,
    plixSparseDataFormatError = 4,
    plixSparseInsufficientMemory = 5,
    plixSparseFeatureNotImplemented = 6,
    plixSparseRuntimeError = 7,
    plixSparseAlignmentError = 8,
    plixSparseInternalError = 9,
    plixSparseHandleNotInitialized = 10,
    plixSparsePlanError = 11,
    plixSparseUnspecifiedError = 12
} plixSparseStatus;

typedef enum plixSparseFlag {
    plixSparseConvergedRelative = 0,
    plixSparseConvergedAbsolute = 1,
    plixSparseDiverged = 2,
    plixSparseMaxIterationsReached = 3,
    plixSparseMaxRuntimeExceeded = 4,
    plixSparseStagnated = 5,
    plixSparseBrokenDown = 6,
    plixSparseInterrupted = 7,
    plixSparseNoSolverSelected = 8,
    plixSparseUnknownIterationError = 9
} plixSparseFlag;

typedef enum plixSparseReordering {
    plixSparseNoReordering = 0,
    plixSparseAmdReordering = 1,
    plixSparseSymamdReordering = 2
} plixSparseReordering;

/* Operator callbacks: out := op(A) in, op being 'N', 'T' or 'C'. */
typedef void (*plixSparseSApplyFunction)(char op, const float* in, float* out, void* userData);
typedef void (*plixSparseDApplyFunction)(char op, const double* in, double* out, void* userData);
typedef void (*plixSparseCApplyFunction)(char op, const plixSparseFloatComplex* in,
                                         plixSparseFloatComplex* out, void* userData);
typedef void (*plixSparseZApplyFunction)(char op, const plixSparseDoubleComplex* in,
                                         plixSparseDoubleComplex* out, void* userData);

typedef struct plixSparseConfig {
    double relativeTolerance;
    double absoluteTolerance;
    double divergenceTolerance;
    int maxIterations;
    double maxRuntime;
    double* residualVector;
    int useInitialGuess;
    int useBestAnswer;
    int useStagnationCheck;
} plixSparseConfig;

typedef struct plixSparseResult {
    plixSparseConfig config;
    plixSparseFlag flag;
    int iterations;
    double initialResidual;
    double relativeResidual;
    double absoluteResidual;
    double* residualVector;
    double solverTime;
    double preconditionerTime;
    double overheadTime;
    double totalTime;
    int runIndex;
} plixSparseResult;

typedef struct plixSparseHostOptions {
    plixSparseReordering reordering;
    int debug;
} plixSparseHostOptions;

typedef struct plixSparseCudaOptions {
    plixSparseReordering reordering;
    int deviceId;
    int useHybridFormat;
    int debug;
} plixSparseCudaOptions;

typedef struct plixSparseCudaDeviceOptions {
    int deviceId;
    int useHybridFormat;
    int debug;
} plixSparseCudaDeviceOptions;

typedef struct plixSparseCooOptions { int indexing; } plixSparseCooOptions;
typedef struct plixSparseCsrOptions { int indexing; } plixSparseCsrOptions;
typedef struct plixSparseCscOptions { int indexing; } plixSparseCscOptions;
typedef struct plixSparseMatrixFreeOptions { int reserved; } plixSparseMatrixFreeOptions;

typedef struct plixSparseCgOptions { int reserved; } plixSparseCgOptions;
typedef struct plixSparseBicgOptions { int useExplicitTranspose; } plixSparseBicgOptions;
typedef struct plixSparseBicgstabOptions { int reserved; } plixSparseBicgstabOptions;
typedef struct plixSparseBicgstablOptions { int l; } plixSparseBicgstablOptions;
typedef struct plixSparseGmresOptions { int restart; } plixSparseGmresOptions;
typedef struct plixSparseMinresOptions { int reserved; } plixSparseMinresOptions;
typedef struct plixSparseEmptyOptions { int reserved; } plixSparseEmptyOptions;

typedef struct plixSparseJacobiOptions { int reserved; } plixSparseJacobiOptions;
typedef struct plixSparseBlockjacobiOptions { int blockSize; } plixSparseBlockjacobiOptions;
typedef struct plixSparseIlu0Options { int reserved; } plixSparseIlu0Options;

typedef struct plixSparseAinvOptions {
    int pattern;
    double dropTolerance;
} plixSparseAinvOptions;

typedef struct plixSparseFainvOptions {
    int pattern;
    double dropTolerance;
} plixSparseFainvOptions;

typedef struct plixSparseUserDefinedOptions {
    plixSparseSApplyFunction singleApply;
    plixSparseDApplyFunction doubleApply;
    plixSparseCApplyFunction singleComplexApply;
    plixSparseZApplyFunction doubleComplexApply;
} plixSparseUserDefinedOptions;

/* ------------------------------------------------- value-type table
 * X(letter, C type, apply function type)                               */
#define PLIX_SPARSE_VALUE_TYPES(X)                                   \
    X(S, float, plixSparseSApplyFunction)                            \
    X(D, double, plixSparseDApplyFunction)                           \
    X(C, plixSparseFloatComplex, plixSparseCApplyFunction)           \
    X(Z, plixSparseDoubleComplex, plixSparseZApplyFunction)

/* ------------------------------------------------------ handle, version */

PLIX_SPARSE_API plixSparseStatus plixSparseCreate(plixSparseHandle* handle);
PLIX_SPARSE_API plixSparseStatus plixSparseDestroy(plixSparseHandle handle);
PLIX_SPARSE_API plixSparseStatus plixSparsePreinitializeCuda(plixSparseHandle handle);
PLIX_SPARSE_API plixSparseStatus plixSparseGetLastStatusString(plixSparseHandle handle, char* buf,
                                                               int bufsize);
PLIX_SPARSE_API plixSparseStatus plixSparseGetVersion(plixSparseHandle handle, int* version);
PLIX_SPARSE_API plixSparseStatus plixSparseGetCudaMinimumVersion(plixSparseHandle handle,
                                                                 int* version);
PLIX_SPARSE_API plixSparseStatus plixSparseGetCudaRuntimeVersion(plixSparseHandle handle,
                                                                 int* version);
PLIX_SPARSE_API plixSparseStatus plixSparseGetConfigString(plixSparseHandle handle,
                                                           const plixSparseConfig* config,
                                                           char* buf, int bufsize);
PLIX_SPARSE_API plixSparseStatus plixSparseGetResultString(plixSparseHandle handle,
                                                           const plixSparseResult* result,
                                                           char* buf, int bufsize);

/* ------------------------------------------------------ option defaults */

PLIX_SPARSE_API plixSparseStatus plixSparseConfigInit(plixSparseHandle handle,
                                                      plixSparseConfig* config);

/* X(record name) for every option record with an exported initialiser */
#define PLIX_SPARSE_OPTION_RECORDS(X)                                                       \
    X(Host) X(Cuda) X(CudaDevice) X(Coo) X(Csr) X(Csc) X(Cg) X(Bicg) X(Bicgstab) X(Bicgstabl) \
    X(Gmres) X(Minres) X(Empty) X(Jacobi) X(Blockjacobi) X(Ilu0) X(Ainv) X(Fainv) X(UserDefined)

#define PLIX_SPARSE_DECLARE_OPTIONS_INIT(R) \
    PLIX_SPARSE_API plixSparseStatus plixSparse##R##OptionsInit(plixSparseHandle handle, \
                                                                plixSparse##R##Options* opts);
PLIX_SPARSE_OPTION_RECORDS(PLIX_SPARSE_DECLARE_OPTIONS_INIT)
#undef PLIX_SPARSE_DECLARE_OPTIONS_INIT

/* ---------------------------------------------------------------- plans */

PLIX_SPARSE_API plixSparseStatus plixSparseCreatePlan(plixSparseHandle handle, plixSparsePlan* plan);
PLIX_SPARSE_API plixSparseStatus plixSparseDestroyPlan(plixSparsePlan plan);
PLIX_SPARSE_API plixSparseStatus plixSparseExecutePlan(plixSparseHandle handle, plixSparsePlan plan,
                                                       const plixSparseConfig* config,
                                                       plixSparseResult* result);

#define PLIX_SPARSE_DECLARE_DATA_SETTERS(L, T, F)                                                 \
    PLIX_SPARSE_API plixSparseStatus plixSparseSet##L##csrData(                                   \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCsrOptions* formatOpts,      \
        int n, int nnz, const T* a, const int* rowPtr, const int* colInd, T* x, const T* b);      \
    PLIX_SPARSE_API plixSparseStatus plixSparseSet##L##cscData(                                   \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCscOptions* formatOpts,      \
        int n, int nnz, const T* a, const int* rowInd, const int* colPtr, T* x, const T* b);      \
    PLIX_SPARSE_API plixSparseStatus plixSparseSet##L##cooData(                                   \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCooOptions* formatOpts,      \
        int n, int nnz, const T* a, const int* rowInd, const int* colInd, T* x, const T* b);      \
    PLIX_SPARSE_API plixSparseStatus plixSparseSet##L##matrixfreeData(                            \
        plixSparseHandle handle, plixSparsePlan plan,                                              \
        const plixSparseMatrixFreeOptions* formatOpts, int n, F ax, void* userData, T* x,          \
        const T* b);
PLIX_SPARSE_VALUE_TYPES(PLIX_SPARSE_DECLARE_DATA_SETTERS)
#undef PLIX_SPARSE_DECLARE_DATA_SETTERS

/* The host platform's kernels run on one team of worker threads shared by
 * the process, of up to the OpenMP limit (OMP_NUM_THREADS or
 * omp_set_num_threads of the calling thread); called from inside an OpenMP
 * parallel region, or while another thread's solve holds the team, a kernel
 * runs on the calling thread alone. The split of the work never changes a
 * result: a solve gives the same bits on one thread and on all. The
 * level-by-level triangular solves of ILU0, whose threads wait for one
 * another, leave one core free from 8 threads on. Idle workers sleep after
 * about a millisecond. */
PLIX_SPARSE_API plixSparseStatus plixSparseSetHostPlatform(plixSparseHandle handle,
                                                           plixSparsePlan plan,
                                                           const plixSparseHostOptions* platformOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetCudaPlatform(plixSparseHandle handle,
                                                           plixSparsePlan plan,
                                                           const plixSparseCudaOptions* platformOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetCudaDevicePlatform(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseCudaDeviceOptions* platformOpts);

PLIX_SPARSE_API plixSparseStatus plixSparseSetNoSolver(plixSparseHandle handle, plixSparsePlan plan,
                                                       const plixSparseEmptyOptions* solverOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetCgSolver(plixSparseHandle handle, plixSparsePlan plan,
                                                       const plixSparseCgOptions* solverOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetBicgSolver(plixSparseHandle handle,
                                                         plixSparsePlan plan,
                                                         const plixSparseBicgOptions* solverOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetBicgstabSolver(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseBicgstabOptions* solverOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetBicgstablSolver(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseBicgstablOptions* solverOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetGmresSolver(plixSparseHandle handle,
                                                          plixSparsePlan plan,
                                                          const plixSparseGmresOptions* solverOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetMinresSolver(plixSparseHandle handle,
                                                           plixSparsePlan plan,
                                                           const plixSparseMinresOptions* solverOpts);

PLIX_SPARSE_API plixSparseStatus plixSparseSetNoPreconditioner(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseEmptyOptions* precondOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetJacobiPreconditioner(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseJacobiOptions* precondOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetBlockJacobiPreconditioner(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseBlockjacobiOptions* precondOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetIlu0Preconditioner(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseIlu0Options* precondOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetAinvPreconditioner(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseAinvOptions* precondOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetFainvPreconditioner(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseFainvOptions* precondOpts);
PLIX_SPARSE_API plixSparseStatus plixSparseSetUserDefinedPreconditioner(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseUserDefinedOptions* precondOpts,
    void* userData);

PLIX_SPARSE_API plixSparseStatus plixSparseGetPlanString(plixSparseHandle handle,
                                                         plixSparsePlan plan, char* buf,
                                                         int bufsize);
PLIX_SPARSE_API plixSparseStatus plixSparseGetPlanSolverString(plixSparseHandle handle,
                                                               plixSparsePlan plan, char* buf,
                                                               int bufsize);
PLIX_SPARSE_API plixSparseStatus plixSparseGetPlanPreconditionerString(plixSparseHandle handle,
                                                                       plixSparsePlan plan,
                                                                       char* buf, int bufsize);

/* ----------------------------------------------------- host converters */

#define PLIX_SPARSE_DECLARE_HOST_CONVERTERS(L, T, F)                                             \
    PLIX_SPARSE_API plixSparseStatus plixSparseHost##L##coo2csr(                                 \
        int n, int nnz, const int* colInd, const int* rowInd, const T* values, int* csrColInd,    \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase);                             \
    PLIX_SPARSE_API plixSparseStatus plixSparseHost##L##csc2csr(                                 \
        int n, int nnz, const int* colPtr, const int* rowInd, const T* values, int* csrColInd,    \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase);
PLIX_SPARSE_VALUE_TYPES(PLIX_SPARSE_DECLARE_HOST_CONVERTERS)
#undef PLIX_SPARSE_DECLARE_HOST_CONVERTERS

/* ------------------------------------------------------ GPU converters
 * The same arguments as the host converters, every array in device memory
 * of the calling thread's current device. Return 0, 3 (bad argument or
 * malformed indices; nothing written), 5 (out of memory) or 7 (a device
 * failure); on 5 and 7 the outputs may be partly written.                */

#define PLIX_SPARSE_DECLARE_DEVICE_CONVERTERS(L, T, F)                                           \
    /* COO to CSR by a stable sort on the device: rows, then columns, then input order. */    \
    PLIX_SPARSE_API plixSparseStatus plixSparseCudaDevice##L##coo2csr(                           \
        int n, int nnz, const int* colInd, const int* rowInd, const T* values, int* csrColInd,    \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase);                             \
    /* CSC to CSR through cuSPARSE; nnz must equal colPtr[n] - inputBase. */                  \
    PLIX_SPARSE_API plixSparseStatus plixSparseCudaDevice##L##csc2csr(                           \
        int n, int nnz, const int* colPtr, const int* rowInd, const T* values, int* csrColInd,    \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase);
PLIX_SPARSE_VALUE_TYPES(PLIX_SPARSE_DECLARE_DEVICE_CONVERTERS)
#undef PLIX_SPARSE_DECLARE_DEVICE_CONVERTERS


/* ------------------------------------------------- one-call solves
 * One function per platform, value type, format, solver and preconditioner:
 * plixSparse<Platform><L><format><Solver><Preconditioner>, e.g.
 * plixSparseHostDcsrCgJacobi. Each makes a private plan, sets data,
 * platform, solver and preconditioner, executes, destroys the plan, and
 * returns the first non-zero status of these steps (its text stays the
 * handle's last status) or 0.
 *   Host:       arrays in host memory, solved on the host.
 *   Cuda:       arrays in host memory, solved on the current device of the
 *               handle's worker; x is written only when the solve returns 0 or 1.
 *   CudaDevice: a, both index arrays, x and b in device memory, each 16-byte
 *               aligned (otherwise 8), used in place; the solver writes x.
 * The grid is one table; a row is
 * X(platform, platform options, L, T, format, format options,
 *   solver, solver options, preconditioner word, preconditioner setter word,
 *   preconditioner options).                                               */
#define PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, S, SO)  \
    X(P, PO, L, T, F, FO, S, SO, , No, Empty)                              \
    X(P, PO, L, T, F, FO, S, SO, Jacobi, Jacobi, Jacobi)                   \
    X(P, PO, L, T, F, FO, S, SO, BlockJacobi, BlockJacobi, Blockjacobi)    \
    X(P, PO, L, T, F, FO, S, SO, Ilu0, Ilu0, Ilu0)                         \
    X(P, PO, L, T, F, FO, S, SO, Ainv, Ainv, Ainv)                         \
    X(P, PO, L, T, F, FO, S, SO, Fainv, Fainv, Fainv)
#define PLIX_SPARSE_ONECALL_SOLVERS(X, P, PO, L, T, F, FO)                        \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Cg, Cg)             \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Bicg, Bicg)         \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Bicgstab, Bicgstab) \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Bicgstabl, Bicgstabl) \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Gmres, Gmres)       \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Minres, Minres)
#define PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, L, T)        \
    PLIX_SPARSE_ONECALL_SOLVERS(X, P, PO, L, T, coo, Coo)  \
    PLIX_SPARSE_ONECALL_SOLVERS(X, P, PO, L, T, csr, Csr)  \
    PLIX_SPARSE_ONECALL_SOLVERS(X, P, PO, L, T, csc, Csc)
#define PLIX_SPARSE_ONECALL_TYPES(X, P, PO)                           \
    PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, S, float)                   \
    PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, D, double)                  \
    PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, C, plixSparseFloatComplex)  \
    PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, Z, plixSparseDoubleComplex)
/* The platforms with one-call families. */
#define PLIX_SPARSE_ONECALL_GRID(X)              \
    PLIX_SPARSE_ONECALL_TYPES(X, Host, Host)     \
    PLIX_SPARSE_ONECALL_TYPES(X, Cuda, Cuda)     \
    PLIX_SPARSE_ONECALL_TYPES(X, CudaDevice, CudaDevice)

/* index arrays: coo (rowInd, colInd), csr (rowPtr, colInd), csc (rowInd, colPtr) */
#define PLIX_SPARSE_DECLARE_ONECALL(P, PO, L, T, F, FO, S, SO, PC, PCS, PCO)                  \
    PLIX_SPARSE_API plixSparseStatus plixSparse##P##L##F##S##PC(                                \
        plixSparseHandle handle, const plixSparseConfig* config,                                \
        const plixSparse##PO##Options* platformOpts, const plixSparse##FO##Options* formatOpts, \
        const plixSparse##SO##Options* solverOpts, const plixSparse##PCO##Options* precondOpts,  \
        int n, int nnz, const T* a, const int* firstIndex, const int* secondIndex, T* x,        \
        const T* b, plixSparseResult* result);
PLIX_SPARSE_ONECALL_GRID(PLIX_SPARSE_DECLARE_ONECALL)
#undef PLIX_SPARSE_DECLARE_ONECALL

#ifdef __cplusplus
}
#endif

#endif /* PLIX_SPARSE_H */
