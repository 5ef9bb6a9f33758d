/* libplix_sparse: preconditioned Krylov solvers for sparse linear systems.
 *
 * Every entry point returns a plixSparseStatus. The usual sequence: create a handle, create a
 * plan on it, set the data, the platform, the solver and the preconditioner, execute the plan
 * (as often as needed), destroy the plan and the handle. A one-call solve (at the end of this
 * file) runs that sequence for one system. Wherever an options record is taken, a null pointer
 * means the record's defaults (those of its ...OptionsInit), except for the user-defined
 * preconditioner. Option records and the configuration are read only during the call that
 * receives them. */
#ifndef PLIX_SPARSE_H
#define PLIX_SPARSE_H

#include <stddef.h> /* NULL, for the null pointers the entry points take */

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

/* A library handle (see plixSparseCreate) and a plan (see plixSparseCreatePlan). */
typedef struct plixSparseHandleOpaque* plixSparseHandle;
typedef struct plixSparsePlanOpaque* plixSparsePlan;

/* What an entry point returns. plixSparseGetLastStatusString gives the text of the call. */
typedef enum plixSparseStatus {
    plixSparseNoError = 0,               /* success; an execute converged (flag 0 or 1), had no
                                            solver (flag 8) or had no data to run */
    plixSparseNonConvergence = 1,        /* an execute stopped with any other flag; the result
                                            record and x are filled */
    plixSparsePreconditionerError = 2,   /* a preconditioner cannot be built or applied (e.g. a
                                            missing diagonal entry for ILU0) */
    plixSparseArgumentError = 3,         /* an argument is incorrect (bad size, null array,
                                            option out of range) */
    plixSparseDataFormatError = 4,       /* the data is malformed (index arrays checked at load),
                                            not in the memory the platform needs, or cannot be
                                            converted to CSR */
    plixSparseInsufficientMemory = 5,    /* host or device memory ran out */
    plixSparseFeatureNotImplemented = 6, /* the combination is not supported (e.g. a built-in
                                            preconditioner on matrix-free data) */
    plixSparseRuntimeError = 7,          /* a CUDA runtime, cuBLAS or cuSPARSE call failed */
    plixSparseAlignmentError = 8,        /* a device array is not 16-byte aligned */
    plixSparseInternalError = 9,         /* an internal error of the library */
    plixSparseHandleNotInitialized = 10, /* the handle is null */
    plixSparsePlanError = 11,            /* the plan is null */
    plixSparseUnspecifiedError = 12      /* any other failure (e.g. a handle cannot be created,
                                            a null plan given to plixSparseDestroyPlan) */
} plixSparseStatus;

/* Why a solve stopped (plixSparseResult.flag). Flags 0, 1 and 8 give status 0, the others 1.
 * A claim of convergence is checked against b - A x recomputed from the caller's A and b and
 * the iterate x; if that falls short of the tolerance the run goes on from the true residual.
 * So flags 0 and 1 mean that b - A x meets the tolerance (to within the rounding of the check). */
typedef enum plixSparseFlag {
    plixSparseConvergedRelative = 0,    /* relative residual <= relativeTolerance */
    plixSparseConvergedAbsolute = 1,    /* absolute residual <= absoluteTolerance */
    plixSparseDiverged = 2,             /* relative residual >= divergenceTolerance */
    plixSparseMaxIterationsReached = 3, /* iterations reached maxIterations */
    plixSparseMaxRuntimeExceeded = 4,   /* the solve took maxRuntime seconds or more */
    plixSparseStagnated = 5,            /* no more progress (only with useStagnationCheck) */
    plixSparseBrokenDown = 6,           /* a coefficient of the method became zero or not finite */
    plixSparseInterrupted = 7,          /* interrupted; no entry point requests this at present */
    plixSparseNoSolverSelected = 8,     /* the plan has no solver: nothing was solved */
    plixSparseUnknownIterationError = 9 /* a solve ended without a stop reason */
} plixSparseFlag;

/* Fill-reducing symmetric permutation of the matrix at load (platform option reordering).
 * The solver works on the permuted system; x and b are permuted with it and the solution is
 * delivered in the caller's order. CSR data must be 0-based (1-based: status 6); COO and CSC
 * data are converted to 0-based CSR first. Matrix-free data is never reordered. */
typedef enum plixSparseReordering {
    plixSparseNoReordering = 0,    /* the matrix is used as given */
    plixSparseAmdReordering = 1,   /* column approximate minimum degree ordering (COLAMD) */
    plixSparseSymamdReordering = 2 /* symmetric approximate minimum degree ordering (SYMAMD) */
} plixSparseReordering;

/* Operator callbacks: out := op(A) in, op being 'N', 'T' or 'C'. A matrix-free multiply applies
 * A; a user-defined preconditioner applies M^-1. The solvers ask for 'N', and BiCG also for
 * 'C' (conjugate transpose). in and out hold n values (device memory on the CUDA platforms);
 * every entry of out must be written. userData is the caller's pointer, passed on unchanged.
 * A callback runs on the worker thread of the handle that executes, while the execute waits for
 * it. It may use other handles and other plans; a call it makes with its own handle (or with one
 * whose call waits for it), or on the plan being executed, is refused with status 3 and the text
 * "argument error: a callback must not call the library with the handle that runs it" (or
 * "... must not use the plan of the call that runs it"), and the execute that ran the callback
 * then ends with status 3 and that text at its next iteration: x is not delivered, runIndex is 0.
 * plixSparseDestroy of its own handle must not be called from a callback. */
typedef void (*plixSparseSApplyFunction)(char op, const float* in, float* out, void* userData);
typedef void (*plixSparseDApplyFunction)(char op, const double* in, double* out, void* userData);
typedef void (*plixSparseCApplyFunction)(char op, const plixSparseFloatComplex* in,
                                         plixSparseFloatComplex* out, void* userData);
typedef void (*plixSparseZApplyFunction)(char op, const plixSparseDoubleComplex* in,
                                         plixSparseDoubleComplex* out, void* userData);

/* Stopping criteria and run settings of one execute; defaults from plixSparseConfigInit (a null
 * config given to plixSparseExecutePlan means them). The execute checks the ranges (status 3;
 * a NaN fails). Residuals are 2-norms of b - A x, the relative one divided by initialResidual. */
typedef struct plixSparseConfig {
    double relativeTolerance;   /* converged when the relative residual is at most this;
                                   default 1e-6; in (0, 1] */
    double absoluteTolerance;   /* converged when the absolute residual is at most this;
                                   default 1e-50; > 0 */
    double divergenceTolerance; /* diverged when the relative residual reaches this;
                                   default 1e5; >= 1 (infinity allowed) */
    int maxIterations;          /* limit of counted iterations (see plixSparseResult.iterations);
                                   default 10000; >= 0 (0: only the initial residual is tested) */
    double maxRuntime;          /* limit of the solve phase in seconds, tested once per iteration;
                                   default 0 (no limit); >= 0 */
    double* residualVector;     /* default null; else an array of maxIterations + 1 doubles that
                                   receives the relative residual of iteration k at index k
                                   (index 0: the initial residual) */
    int useInitialGuess;        /* non-zero: start from x as given; 0 (default): x is set to 0 */
    int useBestAnswer;          /* non-zero: at the stop x is the iterate of smallest residual
                                   seen, with its iteration and residuals; default 0 */
    int useStagnationCheck;     /* non-zero (default 1): stop with plixSparseStagnated when the
                                   updates become negligible against x (CG, BiCG, BiCGSTAB,
                                   MINRES) or b - A x stops falling between refused claims of
                                   convergence (every solver) */
} plixSparseConfig;

/* What one execute reports. The execute zeroes the record first; times are wall-clock seconds. */
typedef struct plixSparseResult {
    plixSparseConfig config;   /* the configuration used: the caller's or the defaults */
    plixSparseFlag flag;       /* why the solve stopped */
    int iterations;            /* counted iterations. CG, BiCG, BiCGSTAB: one pass of the method;
                                  BiCGSTAB(l): one cycle of up to l BiCG steps and a
                                  minimal-residual step; GMRES: one restart cycle of up to
                                  min(restart, n) steps; MINRES: one Lanczos step (the starting
                                  step is not counted) */
    double initialResidual;    /* ||b - A x0||: x0 the initial guess, or 0 (then ||b||) */
    double relativeResidual;   /* absoluteResidual / initialResidual (0 when that is 0) */
    double absoluteResidual;   /* 2-norm of the last residual computed (not preconditioned);
                                  after convergence that of b - A x for the returned x */
    double* residualVector;    /* config.residualVector */
    double solverTime;         /* the solve phase */
    double preconditionerTime; /* building the preconditioner (when it had to be built) */
    double overheadTime;       /* loading the data (when needed) and delivering the solution */
    double totalTime;          /* the sum of the three times above */
    int runIndex;              /* 1-based number of the run in the handle that executed it,
                                  for plixSparseGetResultString; 0: no run was completed; -1: a
                                  run completed after the handle had numbered INT_MAX runs (its
                                  result text names "Unknown" components). The handle keeps the
                                  names of every numbered run: a run with the components of the
                                  run before it costs no memory, another one a few bytes */
} plixSparseResult;

/* Option records. Defaults are those of the record's ...OptionsInit; a value outside the range
 * given is refused with status 3 by the setter (or data setter) that receives it. A "reserved"
 * field is not read; its default is 0. */

/* Platform options (plixSparseSet...Platform). */
typedef struct plixSparseHostOptions {
    plixSparseReordering reordering; /* ordering applied at load; default plixSparseNoReordering;
                                        one of the three enumerators */
    int debug;                       /* 0 (default) or 1; checked and kept, no effect */
} plixSparseHostOptions;

typedef struct plixSparseCudaOptions {
    plixSparseReordering reordering; /* as for the host platform */
    int deviceId;                    /* >= 0, default 0; kept, it does not select the GPU: GPU
                                        work runs on the device current on the handle's worker
                                        thread */
    int useHybridFormat;             /* 0 (default) or 1: non-transposed products use a device
                                        copy of the matrix made at load */
    int debug;                       /* 0 (default) or 1; checked and kept, no effect */
} plixSparseCudaOptions;

typedef struct plixSparseCudaDeviceOptions {
    int deviceId;        /* as in plixSparseCudaOptions */
    int useHybridFormat; /* as in plixSparseCudaOptions (a copy of the caller's matrix or of the
                            converted one) */
    int debug;           /* 0 (default) or 1; checked and kept, no effect */
} plixSparseCudaDeviceOptions;

/* Format options (plixSparseSet...Data): indexing 0 (default) means the index arrays count from
 * 0, 1 that they count from 1; any other value is refused. */
/* clang-format off */
typedef struct plixSparseCooOptions { int indexing; } plixSparseCooOptions;
typedef struct plixSparseCsrOptions { int indexing; } plixSparseCsrOptions;
typedef struct plixSparseCscOptions { int indexing; } plixSparseCscOptions;
/* No initialiser: set reserved to 0 or pass a null pointer. */
typedef struct plixSparseMatrixFreeOptions { int reserved; } plixSparseMatrixFreeOptions;

/* Solver options (plixSparseSet...Solver); plixSparseEmptyOptions also serves
 * plixSparseSetNoPreconditioner. */
typedef struct plixSparseCgOptions { int reserved; } plixSparseCgOptions;
/* useExplicitTranspose: 0 (default): the shadow products use the conjugate-transpose product of
 * A ('C' for matrix-free data); non-zero: A^H is formed once per solve and multiplied plainly
 * (not possible for matrix-free data: status 6). */
typedef struct plixSparseBicgOptions { int useExplicitTranspose; } plixSparseBicgOptions;
typedef struct plixSparseBicgstabOptions { int reserved; } plixSparseBicgstabOptions;
/* l: BiCG steps per cycle; default 2; >= 0 (0 makes no progress). */
typedef struct plixSparseBicgstablOptions { int l; } plixSparseBicgstablOptions;
/* restart: steps per cycle (at most n are made); default 20; >= 0 (0 makes no progress). */
typedef struct plixSparseGmresOptions { int restart; } plixSparseGmresOptions;
typedef struct plixSparseMinresOptions { int reserved; } plixSparseMinresOptions;
typedef struct plixSparseEmptyOptions { int reserved; } plixSparseEmptyOptions;

/* Preconditioner options (plixSparseSet...Preconditioner). */
typedef struct plixSparseJacobiOptions { int reserved; } plixSparseJacobiOptions;
/* blockSize: order of the diagonal blocks (the last block may be smaller); default 5; > 0. */
typedef struct plixSparseBlockjacobiOptions { int blockSize; } plixSparseBlockjacobiOptions;
typedef struct plixSparseIlu0Options { int reserved; } plixSparseIlu0Options;
/* clang-format on */

typedef struct plixSparseAinvOptions {
    int pattern;          /* sparsity pattern of the inverse: 1, 2, 3 that of A^2, A^3, A^4; any
                             other value (default 0) that of A */
    double dropTolerance; /* > 0: entries of the built operator of smaller magnitude are
                             dropped, diagonal entries kept; default 0.0 (nothing dropped) */
} plixSparseAinvOptions;

typedef struct plixSparseFainvOptions {
    int pattern;          /* pattern of the factor: the upper triangle of that of A^2, A^3, A^4
                             for 1, 2, 3, of A for any other value (default 0) */
    double dropTolerance; /* as for plixSparseAinvOptions, applied to the factor; default 0.0 */
} plixSparseFainvOptions;

/* The caller's application of M^-1 per value type of the data; all null by default. A function
 * left null makes the preconditioner fail (status 2) when applied to data of its type. */
typedef struct plixSparseUserDefinedOptions {
    plixSparseSApplyFunction singleApply;        /* float data */
    plixSparseDApplyFunction doubleApply;        /* double data */
    plixSparseCApplyFunction singleComplexApply; /* plixSparseFloatComplex data */
    plixSparseZApplyFunction doubleComplexApply; /* plixSparseDoubleComplex data */
} plixSparseUserDefinedOptions;

/* ------------------------------------------------- value-type table
 * X(letter, C type, apply function type)                               */
#define PLIX_SPARSE_VALUE_TYPES(X)                         \
    X(S, float, plixSparseSApplyFunction)                  \
    X(D, double, plixSparseDApplyFunction)                 \
    X(C, plixSparseFloatComplex, plixSparseCApplyFunction) \
    X(Z, plixSparseDoubleComplex, plixSparseZApplyFunction)

/* ------------------------------------------------------ handle, version */

/* GPU work is done by a second library, libplix_sparse_cuda.so.1, which alone links the CUDA
 * runtime, cuBLAS and cuSPARSE. This library loads it from its own directory the first time a
 * call needs it: setting a Cuda or CudaDevice platform, a GPU converter or one-call solve, the
 * two CUDA version queries and PreinitializeCuda; a process that does none of these maps no CUDA
 * library. One load serves the whole process, whichever thread asks first. When the backend or
 * a CUDA library it needs cannot be loaded, those calls return 7 with a text that names the file
 * and the loader's reason ("cuda runtime error: cannot load the GPU backend ..."), print
 * nothing and leave the handle and all host work as they were. Each such call tries the load
 * again (a failed load leaves nothing mapped); once loaded, the backend stays. A platform set
 * while the load failed keeps its options unchecked and answers every execute with 7 until a
 * platform is set again. */

/* A handle owns one worker thread, on which every call given that handle runs: calls on one
 * handle are serialised, calls on different handles run in parallel. The entry points that take
 * a handle, but for Create and Destroy, return 10 for a null one and otherwise leave a text for
 * plixSparseGetLastStatusString. Create writes the new handle (10 for a null pointer, 12 when it
 * cannot be made); Destroy returns 0 (10 for a null handle) and must not overlap another call
 * on the handle. PreinitializeCuda creates the handle's cuBLAS and cuSPARSE handles now, on the
 * worker's current device, rather than at the first GPU solve. */
PLIX_SPARSE_API plixSparseStatus plixSparseCreate(plixSparseHandle* handle);
PLIX_SPARSE_API plixSparseStatus plixSparseDestroy(plixSparseHandle handle);
PLIX_SPARSE_API plixSparseStatus plixSparsePreinitializeCuda(plixSparseHandle handle);
/* Texts: at most bufsize - 1 characters and a terminating zero are written, a longer text is
 * cut; a null buf or bufsize < 1 gives status 3 and nothing is written. The last-status text is
 * that of the previous call on the handle (an execute leaves its run summary, a failure e.g.
 * "argument error: n >= 0"); when it succeeds it leaves "the operation completed successfully". */
PLIX_SPARSE_API plixSparseStatus plixSparseGetLastStatusString(plixSparseHandle handle, char* buf,
                                                               int bufsize);
/* Version queries (null version: status 3). GetVersion writes 5000, the library's version;
 * GetCudaMinimumVersion the lowest CUDA runtime version the library is built for, and
 * GetCudaRuntimeVersion that of the runtime present (a failing query gives status 7), both in
 * the runtime's numbering (1000 * major + 10 * minor). */
PLIX_SPARSE_API plixSparseStatus plixSparseGetVersion(plixSparseHandle handle, int* version);
PLIX_SPARSE_API plixSparseStatus plixSparseGetCudaMinimumVersion(plixSparseHandle handle,
                                                                 int* version);
PLIX_SPARSE_API plixSparseStatus plixSparseGetCudaRuntimeVersion(plixSparseHandle handle,
                                                                 int* version);
/* Describe a record as text, one labelled line per item. The configuration text shows the
 * tolerances, the limits and whether a residual history is set; the result text the run's data
 * format, platform, preconditioner, solver, flag, iterations, residuals and times. Give the
 * result to the handle that executed it (the names are looked up by runIndex); with runIndex 0
 * the text is "error: solver did not successfully execute". A null record gives status 3. */
PLIX_SPARSE_API plixSparseStatus plixSparseGetConfigString(plixSparseHandle handle,
                                                           const plixSparseConfig* config,
                                                           char* buf, int bufsize);
PLIX_SPARSE_API plixSparseStatus plixSparseGetResultString(plixSparseHandle handle,
                                                           const plixSparseResult* result,
                                                           char* buf, int bufsize);

/* ------------------------------------------------------ option defaults */

/* Fill a record with its defaults (given with each field above) and nothing else. They need a
 * valid handle (status 10 otherwise); a null record gives status 3. */
PLIX_SPARSE_API plixSparseStatus plixSparseConfigInit(plixSparseHandle handle,
                                                      plixSparseConfig* config);

/* X(record name) for every option record with an exported initialiser */
/* clang-format off */
#define PLIX_SPARSE_OPTION_RECORDS(X)                                                       \
    X(Host) X(Cuda) X(CudaDevice) X(Coo) X(Csr) X(Csc) X(Cg) X(Bicg) X(Bicgstab) X(Bicgstabl) \
    X(Gmres) X(Minres) X(Empty) X(Jacobi) X(Blockjacobi) X(Ilu0) X(Ainv) X(Fainv) X(UserDefined)
/* clang-format on */

#define PLIX_SPARSE_DECLARE_OPTIONS_INIT(R)                                              \
    PLIX_SPARSE_API plixSparseStatus plixSparse##R##OptionsInit(plixSparseHandle handle, \
                                                                plixSparse##R##Options* opts);
PLIX_SPARSE_OPTION_RECORDS(PLIX_SPARSE_DECLARE_OPTIONS_INIT)
#undef PLIX_SPARSE_DECLARE_OPTIONS_INIT

/* ---------------------------------------------------------------- plans */

/* A plan holds the data, a platform (new plans: host), a solver (none) and a preconditioner
 * (none); each setter replaces one of them only when its arguments pass the checks. Every
 * setter with a null plan returns 11. CreatePlan writes the new plan (null pointer: status 3).
 * DestroyPlan takes no handle and returns 0, or 12 for a null plan. A plan may be used with
 * any handle, but a CUDA platform uses the handle it was set with, which must outlive that use.
 * Calls that use one plan run one at a time, whatever handles they come through: a call waits
 * until the plan's current call has ended (executes, setters and plan texts alike). DestroyPlan
 * also waits for the current call; a call still waiting for the plan then returns 11 ("plan
 * error: the plan is being destroyed"). No call may begin on a plan once DestroyPlan has been
 * called. */
PLIX_SPARSE_API plixSparseStatus plixSparseCreatePlan(plixSparseHandle handle,
                                                      plixSparsePlan* plan);
PLIX_SPARSE_API plixSparseStatus plixSparseDestroyPlan(plixSparsePlan plan);
/* Runs the plan: loads the data unless loaded, builds the preconditioner unless built, solves,
 * delivers the solution to x and fills result (required; config may be null for the defaults).
 * Returns 0 for flags 0, 1 and 8 and 1 for the others, the run summary being the last-status
 * text; a failed step returns its own status. Without data it returns 0 and touches nothing.
 * A repeated execute reloads the data only after data or platform were set, and rebuilds the
 * preconditioner only after data, platform or preconditioner were set. */
PLIX_SPARSE_API plixSparseStatus plixSparseExecutePlan(plixSparseHandle handle, plixSparsePlan plan,
                                                       const plixSparseConfig* config,
                                                       plixSparseResult* result);

/* Data setters, per value type and format. The plan borrows the arrays (nothing is copied here):
 * they must stay valid until its data is replaced or the plan is destroyed. n is the order of
 * the square matrix, nnz the number of stored entries: csr rowPtr (n + 1 offsets) and colInd,
 * csc rowInd and colPtr (n + 1 offsets), coo rowInd and colInd; a and the index arrays other
 * than offsets hold nnz entries. Indices count from formatOpts->indexing (null: 0). x (n
 * values) is in/out: the initial guess when config.useInitialGuess, the solution after an
 * execute; b (n values) is only read. On the CUDA device platform all are device addresses.
 * Checked here (status 3): indexing, n >= 0, nnz >= 0, no null pointer, and x sharing no byte
 * with b, a or an index array (e.g. "x and b must not overlap"); a refused setter changes
 * nothing and writes nothing. Checked when an execute
 * loads them (status 4): offsets start at the base, never decrease and end at base + nnz,
 * indices lie within the matrix. matrixfreeData takes the multiply ax and its userData instead
 * of a matrix. Setting data makes the next execute load it and rebuild the preconditioner. */

#define PLIX_SPARSE_DECLARE_DATA_SETTERS(L, T, F)                                             \
    PLIX_SPARSE_API plixSparseStatus plixSparseSet##L##csrData(                               \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCsrOptions* formatOpts, \
        int n, int nnz, const T* a, const int* rowPtr, const int* colInd, T* x, const T* b);  \
    PLIX_SPARSE_API plixSparseStatus plixSparseSet##L##cscData(                               \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCscOptions* formatOpts, \
        int n, int nnz, const T* a, const int* rowInd, const int* colPtr, T* x, const T* b);  \
    PLIX_SPARSE_API plixSparseStatus plixSparseSet##L##cooData(                               \
        plixSparseHandle handle, plixSparsePlan plan, const plixSparseCooOptions* formatOpts, \
        int n, int nnz, const T* a, const int* rowInd, const int* colInd, T* x, const T* b);  \
    PLIX_SPARSE_API plixSparseStatus plixSparseSet##L##matrixfreeData(                        \
        plixSparseHandle handle, plixSparsePlan plan,                                         \
        const plixSparseMatrixFreeOptions* formatOpts, int n, F ax, void* userData, T* x,     \
        const T* b);
PLIX_SPARSE_VALUE_TYPES(PLIX_SPARSE_DECLARE_DATA_SETTERS)
#undef PLIX_SPARSE_DECLARE_DATA_SETTERS

/* Platform setters; setting a platform makes the next execute load the data and rebuild the
 * preconditioner. Host (the default): without a reordering CSR arrays, x and b are used in
 * place; COO and CSC data are converted to a 0-based CSR copy at load.
 * The host platform's kernels run on one team of worker threads shared by
 * the process, of up to the OpenMP limit (OMP_NUM_THREADS or
 * omp_set_num_threads of the calling thread); called from inside an OpenMP
 * parallel region, or while another thread's solve holds the team, a kernel
 * runs on the calling thread alone. The split of the work never changes a
 * result: a solve gives the same bits on one thread and on all. The
 * level-by-level triangular solves of ILU0, whose threads wait for one
 * another, leave one core free from 8 threads on. Idle workers sleep after
 * about a millisecond. */
PLIX_SPARSE_API plixSparseStatus plixSparseSetHostPlatform(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseHostOptions* platformOpts);
/* Cuda: host data solved on the GPU. At load the matrix (converted to CSR and reordered on the
 * host where needed), x and b are copied to the device; x is copied back at the end of every
 * execute that returns 0 or 1. Later executes reuse the device copies until data or platform
 * are set again, so an initial guess is then the previous solution. */
PLIX_SPARSE_API plixSparseStatus plixSparseSetCudaPlatform(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseCudaOptions* platformOpts);
/* CudaDevice: every array is device memory of the current device (otherwise status 4), 16-byte
 * aligned (otherwise status 8). CSR arrays, x and b are used in place and the solver writes x;
 * COO and CSC data are converted on the device. No reordering. */
PLIX_SPARSE_API plixSparseStatus plixSparseSetCudaDevicePlatform(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseCudaDeviceOptions* platformOpts);

/* Solver setters. Setting a solver keeps the loaded data and the built preconditioner. CG is for
 * Hermitian positive definite A and M, MINRES for Hermitian A and Hermitian positive definite M;
 * BiCG (which also multiplies by A^H and M^-H), BiCGSTAB, BiCGSTAB(l) and GMRES(restart) take
 * general square A. With no solver an execute loads the data and builds the preconditioner,
 * leaves x as it was and reports flag 8 (status 0). */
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
PLIX_SPARSE_API plixSparseStatus plixSparseSetMinresSolver(
    plixSparseHandle handle, plixSparsePlan plan, const plixSparseMinresOptions* solverOpts);

/* Preconditioner setters. The operator is built from the loaded matrix at the next execute
 * and kept until data, platform or preconditioner are set again. The built-in ones need a
 * matrix (matrix-free data: status 6). Jacobi: the inverted diagonal (1 where a row has no
 * non-zero diagonal entry). BlockJacobi: the inverted diagonal blocks (a block with a zero pivot
 * is used as the identity). Ilu0: incomplete LU without fill; status 2 when a row lacks its
 * diagonal entry or its column indices are not strictly ascending, or on a zero pivot. Ainv:
 * sparse approximate inverse by least squares; Fainv: factorized approximate inverse G^H G,
 * for Hermitian positive definite A; both need 0-based indices (1-based CSR: status 6).
 * UserDefined needs no matrix; its record is required (null: status 3), and userData is handed
 * to every apply call. */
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

/* Plan texts, written as the other texts: PlanString has four lines, "Data Format    : ",
 * "Platform       : ", "Preconditioner : " and "Solver         : " each followed by the
 * component's name; PlanSolverString and PlanPreconditionerString give one name alone (e.g.
 * "gmres(20)", "block jacobi (n=5)"). */
PLIX_SPARSE_API plixSparseStatus plixSparseGetPlanString(plixSparseHandle handle,
                                                         plixSparsePlan plan, char* buf,
                                                         int bufsize);
PLIX_SPARSE_API plixSparseStatus plixSparseGetPlanSolverString(plixSparseHandle handle,
                                                               plixSparsePlan plan, char* buf,
                                                               int bufsize);
PLIX_SPARSE_API plixSparseStatus plixSparseGetPlanPreconditionerString(plixSparseHandle handle,
                                                                       plixSparsePlan plan,
                                                                       char* buf, int bufsize);

/* ----------------------------------------------------- host converters
 * COO (colInd, rowInd) or CSC (colPtr, rowInd) arrays of a square matrix of order n to the
 * caller's CSR arrays: csrColInd and csrValues of nnz entries, csrRowPtr of n + 1. inputBase
 * (0 or 1) is the index base of the input, outputBase that of the output. Each output row lists
 * its entries by ascending column; repeated entries are kept, in input order. The inputs are
 * checked: indices within [inputBase, inputBase + n), CSC offsets starting at inputBase, never
 * decreasing and ending at inputBase + nnz. Return 0, 3 (bad argument or malformed indices) or
 * 5 (out of memory), writing nothing on failure. No handle; inputs and outputs must not overlap. */

#define PLIX_SPARSE_DECLARE_HOST_CONVERTERS(L, T, F)                                           \
    PLIX_SPARSE_API plixSparseStatus plixSparseHost##L##coo2csr(                               \
        int n, int nnz, const int* colInd, const int* rowInd, const T* values, int* csrColInd, \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase);                          \
    PLIX_SPARSE_API plixSparseStatus plixSparseHost##L##csc2csr(                               \
        int n, int nnz, const int* colPtr, const int* rowInd, const T* values, int* csrColInd, \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase);
PLIX_SPARSE_VALUE_TYPES(PLIX_SPARSE_DECLARE_HOST_CONVERTERS)
#undef PLIX_SPARSE_DECLARE_HOST_CONVERTERS

/* ------------------------------------------------------ GPU converters
 * The same arguments as the host converters, every array device or managed
 * memory of the calling thread's current device. Return 0, 3 (bad argument,
 * an array elsewhere, or malformed indices; nothing written), 5 (out of
 * memory) or 7 (a device failure); on 5 and 7 the outputs may be partly
 * written.                                                                */

#define PLIX_SPARSE_DECLARE_DEVICE_CONVERTERS(L, T, F)                                         \
    /* COO to CSR by a stable sort on the device: rows, then columns, then input order. */     \
    PLIX_SPARSE_API plixSparseStatus plixSparseCudaDevice##L##coo2csr(                         \
        int n, int nnz, const int* colInd, const int* rowInd, const T* values, int* csrColInd, \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase);                          \
    /* CSC to CSR through cuSPARSE; nnz must equal colPtr[n] - inputBase. Repeated entries */  \
    /* are kept, but in an order cuSPARSE leaves open (not necessarily the input order).   */  \
    PLIX_SPARSE_API plixSparseStatus plixSparseCudaDevice##L##csc2csr(                         \
        int n, int nnz, const int* colPtr, const int* rowInd, const T* values, int* csrColInd, \
        int* csrRowPtr, T* csrValues, int inputBase, int outputBase);
PLIX_SPARSE_VALUE_TYPES(PLIX_SPARSE_DECLARE_DEVICE_CONVERTERS)
#undef PLIX_SPARSE_DECLARE_DEVICE_CONVERTERS


/* ------------------------------------------------- one-call solves
 * One function per platform, value type, format, solver and preconditioner (null option
 * records mean their defaults, a null config the default configuration):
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
 *   solver, solver options, solver and preconditioner words (the end of the
 *   name), preconditioner setter word, preconditioner options).
 * No argument is empty, so the table also expands in C89.                   */
#define PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, S, SO)  \
    X(P, PO, L, T, F, FO, S, SO, S, No, Empty)                             \
    X(P, PO, L, T, F, FO, S, SO, S##Jacobi, Jacobi, Jacobi)                \
    X(P, PO, L, T, F, FO, S, SO, S##BlockJacobi, BlockJacobi, Blockjacobi) \
    X(P, PO, L, T, F, FO, S, SO, S##Ilu0, Ilu0, Ilu0)                      \
    X(P, PO, L, T, F, FO, S, SO, S##Ainv, Ainv, Ainv)                      \
    X(P, PO, L, T, F, FO, S, SO, S##Fainv, Fainv, Fainv)
#define PLIX_SPARSE_ONECALL_SOLVERS(X, P, PO, L, T, F, FO)                           \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Cg, Cg)               \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Bicg, Bicg)           \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Bicgstab, Bicgstab)   \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Bicgstabl, Bicgstabl) \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Gmres, Gmres)         \
    PLIX_SPARSE_ONECALL_PRECONDITIONERS(X, P, PO, L, T, F, FO, Minres, Minres)
#define PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, L, T)       \
    PLIX_SPARSE_ONECALL_SOLVERS(X, P, PO, L, T, coo, Coo) \
    PLIX_SPARSE_ONECALL_SOLVERS(X, P, PO, L, T, csr, Csr) \
    PLIX_SPARSE_ONECALL_SOLVERS(X, P, PO, L, T, csc, Csc)
#define PLIX_SPARSE_ONECALL_TYPES(X, P, PO)                          \
    PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, S, float)                  \
    PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, D, double)                 \
    PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, C, plixSparseFloatComplex) \
    PLIX_SPARSE_ONECALL_FORMATS(X, P, PO, Z, plixSparseDoubleComplex)
/* The platforms with one-call families. */
#define PLIX_SPARSE_ONECALL_GRID(X)          \
    PLIX_SPARSE_ONECALL_TYPES(X, Host, Host) \
    PLIX_SPARSE_ONECALL_TYPES(X, Cuda, Cuda) \
    PLIX_SPARSE_ONECALL_TYPES(X, CudaDevice, CudaDevice)

/* index arrays: coo (rowInd, colInd), csr (rowPtr, colInd), csc (rowInd, colPtr) */
#define PLIX_SPARSE_DECLARE_ONECALL(P, PO, L, T, F, FO, S, SO, SPC, PCS, PCO)                   \
    PLIX_SPARSE_API plixSparseStatus plixSparse##P##L##F##SPC(                                  \
        plixSparseHandle handle, const plixSparseConfig* config,                                \
        const plixSparse##PO##Options* platformOpts, const plixSparse##FO##Options* formatOpts, \
        const plixSparse##SO##Options* solverOpts, const plixSparse##PCO##Options* precondOpts, \
        int n, int nnz, const T* a, const int* firstIndex, const int* secondIndex, T* x,        \
        const T* b, plixSparseResult* result);
PLIX_SPARSE_ONECALL_GRID(PLIX_SPARSE_DECLARE_ONECALL)
#undef PLIX_SPARSE_DECLARE_ONECALL

#ifdef __cplusplus
}
#endif

#endif /* PLIX_SPARSE_H */
