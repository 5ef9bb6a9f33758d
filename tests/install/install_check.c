/* Checks the installed library from a plain C99 caller: handle life and the
   last-status texts, status 10 for a null handle from every entry point that
   takes one, and the defaults written by the record initialisers. Prints each
   failed check and exits non-zero when any failed. */
#include <stdio.h>
#include <string.h>

#include <plix_sparse.h>

static int failures = 0;
static int checks = 0;

#define CHECK(cond)                                                                  \
    do {                                                                             \
        ++checks;                                                                    \
        if (!(cond)) {                                                               \
            ++failures;                                                              \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
        }                                                                            \
    } while (0)

#define CHECK_STATUS(call, expected)                                                           \
    do {                                                                                       \
        plixSparseStatus got_ = (call);                                                        \
        ++checks;                                                                              \
        if (got_ != (expected)) {                                                              \
            ++failures;                                                                        \
            fprintf(stderr, "%s:%d: %s returned %d, expected %d\n", __FILE__, __LINE__, #call, \
                    (int)got_, (int)(expected));                                               \
        }                                                                                      \
    } while (0)

/* The handle's last-status text, read through the library. */
static const char* lastStatus(plixSparseHandle handle) {
    static char buf[512];
    memset(buf, 0, sizeof buf);
    if (plixSparseGetLastStatusString(handle, buf, (int)sizeof buf) != plixSparseNoError)
        return "<plixSparseGetLastStatusString failed>";
    return buf;
}

static void checkText(plixSparseHandle handle, const char* expected, int line) {
    const char* got = lastStatus(handle);
    ++checks;
    if (strcmp(got, expected) != 0) {
        ++failures;
        fprintf(stderr, "%s:%d: last status \"%s\", expected \"%s\"\n", __FILE__, line, got,
                expected);
    }
}
#define CHECK_TEXT(handle, expected) checkText((handle), (expected), __LINE__)

static void noApply(char op, const double* in, double* out, void* userData) {
    (void)op;
    (void)in;
    (void)out;
    (void)userData;
}

/* ----------------------------------------------------- handle and texts */

static void handleAndTexts(void) {
    plixSparseHandle h = NULL, other = NULL;
    char buf[16];
    plixSparseConfig config;

    CHECK_STATUS(plixSparseCreate(NULL), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseDestroy(NULL), plixSparseHandleNotInitialized);

    CHECK_STATUS(plixSparseCreate(&h), plixSparseNoError);
    CHECK(h != NULL);
    if (!h) return;
    CHECK_TEXT(h, "successfully created library handle");
    /* The read itself succeeded, so the next read reports that. */
    CHECK_TEXT(h, "the operation completed successfully");
    CHECK_TEXT(h, "the operation completed successfully");

    /* Cut to the buffer: bufsize 5 leaves four characters. */
    memset(buf, 'x', sizeof buf);
    CHECK_STATUS(plixSparseGetLastStatusString(h, buf, 5), plixSparseNoError);
    CHECK(strcmp(buf, "the ") == 0);
    memset(buf, 'x', sizeof buf);
    CHECK_STATUS(plixSparseGetLastStatusString(h, buf, 1), plixSparseNoError);
    CHECK(buf[0] == '\0' && buf[1] == 'x');

    /* Bad buffers: status 3, buffer untouched, the text names the check. */
    CHECK_STATUS(plixSparseGetLastStatusString(h, NULL, 16), plixSparseArgumentError);
    CHECK_TEXT(h, "argument error: buf != 0");
    memset(buf, 'x', sizeof buf);
    CHECK_STATUS(plixSparseGetLastStatusString(h, buf, 0), plixSparseArgumentError);
    CHECK(buf[0] == 'x');
    CHECK_TEXT(h, "argument error: bufsize > 0");
    CHECK_STATUS(plixSparseGetLastStatusString(h, buf, -3), plixSparseArgumentError);
    CHECK_TEXT(h, "argument error: bufsize > 0");

    /* A successful initialiser, then a failing one, then the read after it. */
    CHECK_STATUS(plixSparseConfigInit(h, &config), plixSparseNoError);
    CHECK_TEXT(h, "the operation completed successfully");
    CHECK_STATUS(plixSparseConfigInit(h, NULL), plixSparseArgumentError);
    CHECK_TEXT(h, "argument error: config != 0");
    CHECK_TEXT(h, "the operation completed successfully");

    /* Handles are independent: a second one starts with its own text. */
    CHECK_STATUS(plixSparseCreate(&other), plixSparseNoError);
    if (other) {
        CHECK(other != h);
        CHECK_STATUS(plixSparseConfigInit(h, NULL), plixSparseArgumentError);
        CHECK_TEXT(other, "successfully created library handle");
        CHECK_TEXT(h, "argument error: config != 0");
        CHECK_STATUS(plixSparseDestroy(other), plixSparseNoError);
    }
    CHECK_STATUS(plixSparseDestroy(h), plixSparseNoError);

    /* Create and destroy in a row: every handle goes cleanly. */
    {
        int k;
        for (k = 0; k < 8; ++k) {
            plixSparseHandle t = NULL;
            CHECK_STATUS(plixSparseCreate(&t), plixSparseNoError);
            CHECK_STATUS(plixSparseDestroy(t), plixSparseNoError);
        }
    }
}

/* --------------------------------------------------------- null handle */

#define NULL_HANDLE_INIT(R)                                                                   \
    {                                                                                         \
        plixSparse##R##Options rec;                                                           \
        unsigned char before[sizeof rec];                                                     \
        memset(&rec, 0xA5, sizeof rec);                                                       \
        memcpy(before, &rec, sizeof rec);                                                     \
        CHECK_STATUS(plixSparse##R##OptionsInit(NULL, &rec), plixSparseHandleNotInitialized); \
        CHECK(memcmp(before, &rec, sizeof rec) == 0);                                         \
        CHECK_STATUS(plixSparse##R##OptionsInit(NULL, NULL), plixSparseHandleNotInitialized); \
    }

#define NULL_HANDLE_DATA_SETTERS(L, T, F)                                                        \
    {                                                                                            \
        T a[2], x[2], b[2];                                                                      \
        memset(a, 0, sizeof a);                                                                  \
        memset(x, 0, sizeof x);                                                                  \
        memset(b, 0, sizeof b);                                                                  \
        CHECK_STATUS(plixSparseSet##L##csrData(NULL, plan, &csr, 2, 2, a, rowPtr, colInd, x, b), \
                     plixSparseHandleNotInitialized);                                            \
        CHECK_STATUS(plixSparseSet##L##cscData(NULL, plan, &csc, 2, 2, a, colInd, rowPtr, x, b), \
                     plixSparseHandleNotInitialized);                                            \
        CHECK_STATUS(plixSparseSet##L##cooData(NULL, plan, &coo, 2, 2, a, colInd, colInd, x, b), \
                     plixSparseHandleNotInitialized);                                            \
        CHECK_STATUS(plixSparseSet##L##matrixfreeData(NULL, plan, &mf, 2, (F)0, NULL, x, b),     \
                     plixSparseHandleNotInitialized);                                            \
    }

/* Every one-call member: the plan it would create needs the handle. */
#define NULL_HANDLE_ONECALL(P, PO, L, T, F, FO, S, SO, SPC, PCS, PCO)                         \
    {                                                                                         \
        plixSparseResult res;                                                                 \
        memset(&res, 0x5A, sizeof res);                                                       \
        CHECK_STATUS(plixSparse##P##L##F##SPC(NULL, NULL, NULL, NULL, NULL, NULL, 2, 2, NULL, \
                                              NULL, NULL, NULL, NULL, &res),                  \
                     plixSparseHandleNotInitialized);                                         \
        CHECK(((unsigned char*)&res)[0] == 0x5A);                                             \
        ++onecalls;                                                                           \
    }

static void nullHandle(void) {
    plixSparseHandle h = NULL;
    plixSparsePlan plan = NULL, none = (plixSparsePlan)0;
    plixSparseConfig config;
    plixSparseResult result;
    plixSparseHostOptions host;
    plixSparseCudaOptions cuda;
    plixSparseCudaDeviceOptions cudaDevice;
    plixSparseCsrOptions csr;
    plixSparseCscOptions csc;
    plixSparseCooOptions coo;
    plixSparseMatrixFreeOptions mf;
    plixSparseEmptyOptions empty;
    plixSparseCgOptions cg;
    plixSparseBicgOptions bicg;
    plixSparseBicgstabOptions bicgstab;
    plixSparseBicgstablOptions bicgstabl;
    plixSparseGmresOptions gmres;
    plixSparseMinresOptions minres;
    plixSparseJacobiOptions jacobi;
    plixSparseBlockjacobiOptions blockjacobi;
    plixSparseIlu0Options ilu0;
    plixSparseAinvOptions ainv;
    plixSparseFainvOptions fainv;
    plixSparseUserDefinedOptions user;
    int rowPtr[3] = {0, 1, 2}, colInd[2] = {0, 1};
    int version = -7;
    int onecalls = 0;
    char buf[64];

    /* A real handle and plan, so only the missing handle can be at fault. */
    CHECK_STATUS(plixSparseCreate(&h), plixSparseNoError);
    if (!h) return;
    CHECK_STATUS(plixSparseCreatePlan(h, &plan), plixSparseNoError);
    CHECK_STATUS(plixSparseConfigInit(h, &config), plixSparseNoError);
    CHECK_STATUS(plixSparseHostOptionsInit(h, &host), plixSparseNoError);
    CHECK_STATUS(plixSparseCudaOptionsInit(h, &cuda), plixSparseNoError);
    CHECK_STATUS(plixSparseCudaDeviceOptionsInit(h, &cudaDevice), plixSparseNoError);
    CHECK_STATUS(plixSparseCsrOptionsInit(h, &csr), plixSparseNoError);
    CHECK_STATUS(plixSparseCscOptionsInit(h, &csc), plixSparseNoError);
    CHECK_STATUS(plixSparseCooOptionsInit(h, &coo), plixSparseNoError);
    mf.reserved = 0;
    CHECK_STATUS(plixSparseEmptyOptionsInit(h, &empty), plixSparseNoError);
    CHECK_STATUS(plixSparseCgOptionsInit(h, &cg), plixSparseNoError);
    CHECK_STATUS(plixSparseBicgOptionsInit(h, &bicg), plixSparseNoError);
    CHECK_STATUS(plixSparseBicgstabOptionsInit(h, &bicgstab), plixSparseNoError);
    CHECK_STATUS(plixSparseBicgstablOptionsInit(h, &bicgstabl), plixSparseNoError);
    CHECK_STATUS(plixSparseGmresOptionsInit(h, &gmres), plixSparseNoError);
    CHECK_STATUS(plixSparseMinresOptionsInit(h, &minres), plixSparseNoError);
    CHECK_STATUS(plixSparseJacobiOptionsInit(h, &jacobi), plixSparseNoError);
    CHECK_STATUS(plixSparseBlockjacobiOptionsInit(h, &blockjacobi), plixSparseNoError);
    CHECK_STATUS(plixSparseIlu0OptionsInit(h, &ilu0), plixSparseNoError);
    CHECK_STATUS(plixSparseAinvOptionsInit(h, &ainv), plixSparseNoError);
    CHECK_STATUS(plixSparseFainvOptionsInit(h, &fainv), plixSparseNoError);
    CHECK_STATUS(plixSparseUserDefinedOptionsInit(h, &user), plixSparseNoError);
    user.doubleApply = noApply;
    CHECK_STATUS(plixSparseGetResultString(h, NULL, buf, (int)sizeof buf), plixSparseArgumentError);
    memset(&result, 0, sizeof result);

    /* Handle, texts and versions. */
    CHECK_STATUS(plixSparseDestroy(NULL), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparsePreinitializeCuda(NULL), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseGetLastStatusString(NULL, buf, (int)sizeof buf),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseGetVersion(NULL, &version), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseGetCudaMinimumVersion(NULL, &version), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseGetCudaRuntimeVersion(NULL, &version), plixSparseHandleNotInitialized);
    CHECK(version == -7);
    CHECK_STATUS(plixSparseGetConfigString(NULL, &config, buf, (int)sizeof buf),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseGetResultString(NULL, &result, buf, (int)sizeof buf),
                 plixSparseHandleNotInitialized);

    /* Initialisers: nothing is written. */
    {
        plixSparseConfig rec;
        unsigned char before[sizeof rec];
        memset(&rec, 0xA5, sizeof rec);
        memcpy(before, &rec, sizeof rec);
        CHECK_STATUS(plixSparseConfigInit(NULL, &rec), plixSparseHandleNotInitialized);
        CHECK(memcmp(before, &rec, sizeof rec) == 0);
    }
    PLIX_SPARSE_OPTION_RECORDS(NULL_HANDLE_INIT)

    /* Plans and execute. */
    {
        plixSparsePlan unset = (plixSparsePlan)&version;
        CHECK_STATUS(plixSparseCreatePlan(NULL, &unset), plixSparseHandleNotInitialized);
        CHECK(unset == (plixSparsePlan)&version);
    }
    CHECK_STATUS(plixSparseExecutePlan(NULL, plan, &config, &result),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseExecutePlan(NULL, none, NULL, NULL), plixSparseHandleNotInitialized);

    /* Data setters of the four value types. */
    PLIX_SPARSE_VALUE_TYPES(NULL_HANDLE_DATA_SETTERS)

    /* Component setters. */
    CHECK_STATUS(plixSparseSetHostPlatform(NULL, plan, &host), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetCudaPlatform(NULL, plan, &cuda), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetCudaDevicePlatform(NULL, plan, &cudaDevice),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetNoSolver(NULL, plan, &empty), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetCgSolver(NULL, plan, &cg), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetBicgSolver(NULL, plan, &bicg), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetBicgstabSolver(NULL, plan, &bicgstab),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetBicgstablSolver(NULL, plan, &bicgstabl),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetGmresSolver(NULL, plan, &gmres), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetMinresSolver(NULL, plan, &minres), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetNoPreconditioner(NULL, plan, &empty), plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetJacobiPreconditioner(NULL, plan, &jacobi),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetBlockJacobiPreconditioner(NULL, plan, &blockjacobi),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetIlu0Preconditioner(NULL, plan, &ilu0),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetAinvPreconditioner(NULL, plan, &ainv),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetFainvPreconditioner(NULL, plan, &fainv),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseSetUserDefinedPreconditioner(NULL, plan, &user, NULL),
                 plixSparseHandleNotInitialized);

    /* Plan texts. */
    CHECK_STATUS(plixSparseGetPlanString(NULL, plan, buf, (int)sizeof buf),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseGetPlanSolverString(NULL, plan, buf, (int)sizeof buf),
                 plixSparseHandleNotInitialized);
    CHECK_STATUS(plixSparseGetPlanPreconditionerString(NULL, plan, buf, (int)sizeof buf),
                 plixSparseHandleNotInitialized);

    /* The three one-call families (host, CUDA, CUDA device), 432 members each. */
    PLIX_SPARSE_ONECALL_GRID(NULL_HANDLE_ONECALL)
    CHECK(onecalls == 3 * 432);

    /* None of those calls reached the handle or the plan: the real handle
       still holds the text of its last own call, and the plan has no data. */
    CHECK_TEXT(h, "argument error: result != 0");
    CHECK_STATUS(plixSparseExecutePlan(h, plan, NULL, &result), plixSparseNoError);
    CHECK_TEXT(h, "nothing to run as data has not yet been set");

    CHECK_STATUS(plixSparseDestroyPlan(plan), plixSparseNoError);
    CHECK_STATUS(plixSparseDestroy(h), plixSparseNoError);
}

/* ------------------------------------------------------------ defaults */

#define FILL(rec) memset(&(rec), 0xA5, sizeof(rec))

static void defaults(void) {
    plixSparseHandle h = NULL;
    CHECK_STATUS(plixSparseCreate(&h), plixSparseNoError);
    if (!h) return;

    {
        plixSparseConfig c;
        FILL(c);
        CHECK_STATUS(plixSparseConfigInit(h, &c), plixSparseNoError);
        CHECK(c.relativeTolerance == 1e-6);
        CHECK(c.absoluteTolerance == 1e-50);
        CHECK(c.divergenceTolerance == 100000.0);
        CHECK(c.maxIterations == 10000);
        CHECK(c.maxRuntime == 0.0);
        CHECK(c.residualVector == NULL);
        CHECK(c.useInitialGuess == 0);
        CHECK(c.useBestAnswer == 0);
        CHECK(c.useStagnationCheck == 1);
        CHECK_TEXT(h, "the operation completed successfully");
    }
    {
        plixSparseHostOptions o;
        FILL(o);
        CHECK_STATUS(plixSparseHostOptionsInit(h, &o), plixSparseNoError);
        CHECK(o.reordering == plixSparseNoReordering);
        CHECK(o.debug == 0);
    }
    {
        plixSparseCudaOptions o;
        FILL(o);
        CHECK_STATUS(plixSparseCudaOptionsInit(h, &o), plixSparseNoError);
        CHECK(o.reordering == plixSparseNoReordering);
        CHECK(o.deviceId == 0);
        CHECK(o.useHybridFormat == 0);
        CHECK(o.debug == 0);
    }
    {
        plixSparseCudaDeviceOptions o;
        FILL(o);
        CHECK_STATUS(plixSparseCudaDeviceOptionsInit(h, &o), plixSparseNoError);
        CHECK(o.deviceId == 0);
        CHECK(o.useHybridFormat == 0);
        CHECK(o.debug == 0);
    }
    {
        plixSparseCooOptions coo;
        plixSparseCsrOptions csr;
        plixSparseCscOptions csc;
        FILL(coo);
        FILL(csr);
        FILL(csc);
        CHECK_STATUS(plixSparseCooOptionsInit(h, &coo), plixSparseNoError);
        CHECK_STATUS(plixSparseCsrOptionsInit(h, &csr), plixSparseNoError);
        CHECK_STATUS(plixSparseCscOptionsInit(h, &csc), plixSparseNoError);
        CHECK(coo.indexing == 0);
        CHECK(csr.indexing == 0);
        CHECK(csc.indexing == 0);
    }
    {
        plixSparseCgOptions cg;
        plixSparseBicgOptions bicg;
        plixSparseBicgstabOptions bicgstab;
        plixSparseBicgstablOptions bicgstabl;
        plixSparseGmresOptions gmres;
        plixSparseMinresOptions minres;
        plixSparseEmptyOptions empty;
        FILL(cg);
        FILL(bicg);
        FILL(bicgstab);
        FILL(bicgstabl);
        FILL(gmres);
        FILL(minres);
        FILL(empty);
        CHECK_STATUS(plixSparseCgOptionsInit(h, &cg), plixSparseNoError);
        CHECK_STATUS(plixSparseBicgOptionsInit(h, &bicg), plixSparseNoError);
        CHECK_STATUS(plixSparseBicgstabOptionsInit(h, &bicgstab), plixSparseNoError);
        CHECK_STATUS(plixSparseBicgstablOptionsInit(h, &bicgstabl), plixSparseNoError);
        CHECK_STATUS(plixSparseGmresOptionsInit(h, &gmres), plixSparseNoError);
        CHECK_STATUS(plixSparseMinresOptionsInit(h, &minres), plixSparseNoError);
        CHECK_STATUS(plixSparseEmptyOptionsInit(h, &empty), plixSparseNoError);
        CHECK(cg.reserved == 0);
        CHECK(bicg.useExplicitTranspose == 0);
        CHECK(bicgstab.reserved == 0);
        CHECK(bicgstabl.l == 2);
        CHECK(gmres.restart == 20);
        CHECK(minres.reserved == 0);
        CHECK(empty.reserved == 0);
    }
    {
        plixSparseJacobiOptions jacobi;
        plixSparseBlockjacobiOptions blockjacobi;
        plixSparseIlu0Options ilu0;
        plixSparseAinvOptions ainv;
        plixSparseFainvOptions fainv;
        plixSparseUserDefinedOptions user;
        FILL(jacobi);
        FILL(blockjacobi);
        FILL(ilu0);
        FILL(ainv);
        FILL(fainv);
        FILL(user);
        CHECK_STATUS(plixSparseJacobiOptionsInit(h, &jacobi), plixSparseNoError);
        CHECK_STATUS(plixSparseBlockjacobiOptionsInit(h, &blockjacobi), plixSparseNoError);
        CHECK_STATUS(plixSparseIlu0OptionsInit(h, &ilu0), plixSparseNoError);
        CHECK_STATUS(plixSparseAinvOptionsInit(h, &ainv), plixSparseNoError);
        CHECK_STATUS(plixSparseFainvOptionsInit(h, &fainv), plixSparseNoError);
        CHECK_STATUS(plixSparseUserDefinedOptionsInit(h, &user), plixSparseNoError);
        CHECK(jacobi.reserved == 0);
        CHECK(blockjacobi.blockSize == 5);
        CHECK(ilu0.reserved == 0);
        CHECK(ainv.pattern == 0);
        CHECK(ainv.dropTolerance == 0.0);
        CHECK(fainv.pattern == 0);
        CHECK(fainv.dropTolerance == 0.0);
        CHECK(user.singleApply == NULL);
        CHECK(user.doubleApply == NULL);
        CHECK(user.singleComplexApply == NULL);
        CHECK(user.doubleComplexApply == NULL);
        CHECK_TEXT(h, "the operation completed successfully");
    }

    /* A null record: status 3, the text names the pointer. */
#define NULL_RECORD(R)                                                          \
    CHECK_STATUS(plixSparse##R##OptionsInit(h, NULL), plixSparseArgumentError); \
    CHECK_TEXT(h, "argument error: opts != 0");
    PLIX_SPARSE_OPTION_RECORDS(NULL_RECORD)
#undef NULL_RECORD

    CHECK_STATUS(plixSparseDestroy(h), plixSparseNoError);
}

/* ------------------------------------------------------- a small solve */

/* 1-D Laplacian with a known solution, CG with Jacobi: the installed
   library links its math kit and solves. */
static void smallSolve(void) {
    enum { N = 50 };
    double a[3 * N], x[N], b[N], exact[N], err = 0.0;
    int rowPtr[N + 1], colInd[3 * N], i, k, nnz = 0;
    plixSparseHandle h = NULL;
    plixSparseConfig config;
    plixSparseResult result;

    for (i = 0; i < N; ++i) {
        rowPtr[i] = nnz;
        if (i > 0) {
            colInd[nnz] = i - 1;
            a[nnz++] = -1.0;
        }
        colInd[nnz] = i;
        a[nnz++] = 2.0;
        if (i < N - 1) {
            colInd[nnz] = i + 1;
            a[nnz++] = -1.0;
        }
        exact[i] = 1.0 + 0.01 * i * i;
        x[i] = 0.0;
    }
    rowPtr[N] = nnz;
    for (i = 0; i < N; ++i) {
        b[i] = 0.0;
        for (k = rowPtr[i]; k < rowPtr[i + 1]; ++k) b[i] += a[k] * exact[colInd[k]];
    }

    CHECK_STATUS(plixSparseCreate(&h), plixSparseNoError);
    if (!h) return;
    CHECK_STATUS(plixSparseConfigInit(h, &config), plixSparseNoError);
    config.relativeTolerance = 1e-12;
    CHECK_STATUS(plixSparseHostDcsrCgJacobi(h, &config, NULL, NULL, NULL, NULL, N, nnz, a, rowPtr,
                                            colInd, x, b, &result),
                 plixSparseNoError);
    CHECK(result.flag == plixSparseConvergedRelative);
    CHECK(result.iterations <= N);
    for (i = 0; i < N; ++i) {
        double d = x[i] - exact[i];
        if (d < 0) d = -d;
        if (d > err) err = d;
    }
    CHECK(err < 1e-8);
    CHECK_STATUS(plixSparseDestroy(h), plixSparseNoError);
}

int main(void) {
    handleAndTexts();
    nullHandle();
    defaults();
    smallSolve();
    if (failures) {
        fprintf(stderr, "%d of %d checks failed\n", failures, checks);
        return 1;
    }
    printf("all %d checks passed\n", checks);
    return 0;
}
