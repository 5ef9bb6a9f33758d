/* The core library as a host-only caller sees it, through the C interface only.
 *   loading_check host [KB]   a host solve maps no CUDA library and no backend (and
 *                             leaves at most KB kilobytes resident)
 *   loading_check missing     (the core alone, no backend beside it) host work runs;
 *                             every GPU path answers 7 with the loader's text
 *   loading_check concurrent  several threads need the backend at once: one answer
 * Prints only failed checks; exits non-zero when any failed. */
#define _POSIX_C_SOURCE 200809L
#include <math.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "host_caller.h"
#include "plix_sparse.h"

static int failures = 0;

#define CHECK(cond)                                                                  \
    do {                                                                             \
        if (!(cond)) {                                                               \
            ++failures;                                                              \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
        }                                                                            \
    } while (0)

#define CHECK_STATUS(call, expected)                                                           \
    do {                                                                                       \
        int got_ = (int)(call);                                                                \
        if (got_ != (int)(expected)) {                                                         \
            ++failures;                                                                        \
            fprintf(stderr, "%s:%d: %s returned %d, expected %d\n", __FILE__, __LINE__, #call, \
                    got_, (int)(expected));                                                    \
        }                                                                                      \
    } while (0)

static const char* lastStatus(plixSparseHandle h) {
    static char buf[1024];
    buf[0] = 0;
    if (plixSparseGetLastStatusString(h, buf, (int)sizeof buf) != plixSparseNoError)
        return "<no text>";
    return buf;
}

/* The loader's text: the backend's file and why it could not be opened. */
static void checkLoaderText(plixSparseHandle h, int line) {
    const char* text = lastStatus(h);
    if (!strstr(text, "libplix_sparse_cuda.so.1") ||
        !strstr(text, "cannot open shared object file")) {
        ++failures;
        fprintf(stderr, "%s:%d: not the loader's text: \"%s\"\n", __FILE__, line, text);
    }
}

/* A 5^3 CG + Jacobi solve on the host through a plan; checks the residual. */
static void hostSolve(plixSparseHandle h) {
    Grid g = poisson(5);
    double* x = calloc(g.n, sizeof(double));
    double* b = malloc(sizeof(double) * g.n);
    plixSparsePlan plan;
    plixSparseConfig config;
    plixSparseResult result;
    int i;
    for (i = 0; i < g.n; ++i) b[i] = 1.0 + i % 3;
    CHECK_STATUS(plixSparseConfigInit(h, &config), 0);
    config.relativeTolerance = 1e-10;
    CHECK_STATUS(plixSparseCreatePlan(h, &plan), 0);
    CHECK_STATUS(plixSparseSetDcsrData(h, plan, NULL, g.n, g.nnz, g.a, g.rowPtr, g.colInd, x, b),
                 0);
    CHECK_STATUS(plixSparseSetCgSolver(h, plan, NULL), 0);
    CHECK_STATUS(plixSparseSetJacobiPreconditioner(h, plan, NULL), 0);
    CHECK_STATUS(plixSparseExecutePlan(h, plan, &config, &result), 0);
    CHECK(residual(&g, x, b) < 1e-9);
    CHECK_STATUS(plixSparseDestroyPlan(plan), 0);
    free(x), free(b), freeGrid(&g);
}

/* limitKb > 0: the resident memory after the solve stays below it. */
static void hostOnly(long limitKb) {
    plixSparseHandle h;
    CHECK_STATUS(plixSparseCreate(&h), 0);
    hostSolve(h);
    CHECK(deviceLibrariesMapped(stderr) == 0);
    if (limitKb > 0) {
        const long kb = residentKb();
        if (!(kb > 0 && kb <= limitKb)) {
            ++failures;
            fprintf(stderr, "resident after the solve: %ld kB, limit %ld kB\n", kb, limitKb);
        }
    }
    CHECK_STATUS(plixSparseDestroy(h), 0);
}

static void missingBackend(void) {
    plixSparseHandle h;
    plixSparsePlan plan;
    plixSparseResult result;
    int version = -1, i;
    Grid g = poisson(3);
    double* x = calloc(g.n, sizeof(double));
    double* b = malloc(sizeof(double) * g.n);
    int* devCol = (int*)16; /* never read: the backend is missing */
    for (i = 0; i < g.n; ++i) b[i] = 1.0;

    CHECK_STATUS(plixSparseCreate(&h), 0);
    hostSolve(h);

    /* A CUDA platform is set; its execute answers the load failure. */
    CHECK_STATUS(plixSparseCreatePlan(h, &plan), 0);
    CHECK_STATUS(plixSparseSetDcsrData(h, plan, NULL, g.n, g.nnz, g.a, g.rowPtr, g.colInd, x, b),
                 0);
    CHECK_STATUS(plixSparseSetCudaPlatform(h, plan, NULL), 0);
    CHECK_STATUS(plixSparseSetCgSolver(h, plan, NULL), 0);
    CHECK_STATUS(plixSparseExecutePlan(h, plan, NULL, &result), plixSparseRuntimeError);
    checkLoaderText(h, __LINE__);
    CHECK_STATUS(plixSparseSetCudaDevicePlatform(h, plan, NULL), 0);
    CHECK_STATUS(plixSparseExecutePlan(h, plan, NULL, &result), plixSparseRuntimeError);
    checkLoaderText(h, __LINE__);
    /* Back on the host the same plan solves. */
    CHECK_STATUS(plixSparseSetHostPlatform(h, plan, NULL), 0);
    CHECK_STATUS(plixSparseExecutePlan(h, plan, NULL, &result), 0);
    CHECK(residual(&g, x, b) < 1e-6);
    CHECK_STATUS(plixSparseDestroyPlan(plan), 0);

    /* A GPU one-call, the version queries and the preinitialisation. */
    for (i = 0; i < g.n; ++i) x[i] = 0.0;
    CHECK_STATUS(plixSparseCudaDcsrCgJacobi(h, NULL, NULL, NULL, NULL, NULL, g.n, g.nnz, g.a,
                                            g.rowPtr, g.colInd, x, b, &result),
                 plixSparseRuntimeError);
    checkLoaderText(h, __LINE__);
    CHECK(x[0] == 0.0);
    CHECK_STATUS(plixSparseGetCudaMinimumVersion(h, &version), plixSparseRuntimeError);
    checkLoaderText(h, __LINE__);
    CHECK_STATUS(plixSparseGetCudaRuntimeVersion(h, &version), plixSparseRuntimeError);
    checkLoaderText(h, __LINE__);
    CHECK(version == -1);
    CHECK_STATUS(plixSparsePreinitializeCuda(h), plixSparseRuntimeError);
    checkLoaderText(h, __LINE__);

    /* A GPU converter (no handle, so no text) writes nothing. */
    CHECK_STATUS(plixSparseCudaDeviceDcoo2csr(1, 1, devCol, devCol, (const double*)devCol, devCol,
                                              devCol, (double*)devCol, 0, 0),
                 plixSparseRuntimeError);
    CHECK_STATUS(
        plixSparseCudaDeviceZcsc2csr(1, 1, devCol, devCol, (const plixSparseDoubleComplex*)devCol,
                                     devCol, devCol, (plixSparseDoubleComplex*)devCol, 0, 0),
        plixSparseRuntimeError);

    /* The handle still works. */
    hostSolve(h);
    CHECK(deviceLibrariesMapped(stderr) == 0);
    CHECK_STATUS(plixSparseDestroy(h), 0);
    free(x), free(b), freeGrid(&g);
}

/* Threads that all need the backend first at the same time. */
enum { kThreads = 8 };
static pthread_barrier_t barrier;
typedef struct {
    plixSparseHandle handle;
    int status;
    int version;
} Query;

static void* firstUse(void* arg) {
    Query* q = arg;
    pthread_barrier_wait(&barrier);
    q->status = plixSparseGetCudaMinimumVersion(q->handle, &q->version);
    return NULL;
}

static void concurrent(void) {
    pthread_t threads[kThreads];
    Query queries[kThreads];
    int i;
    pthread_barrier_init(&barrier, NULL, kThreads);
    for (i = 0; i < kThreads; ++i) {
        queries[i].version = -1;
        CHECK_STATUS(plixSparseCreate(&queries[i].handle), 0);
    }
    for (i = 0; i < kThreads; ++i) pthread_create(&threads[i], NULL, firstUse, &queries[i]);
    for (i = 0; i < kThreads; ++i) pthread_join(threads[i], NULL);
    for (i = 0; i < kThreads; ++i) {
        CHECK_STATUS(queries[i].status, 0);
        CHECK(queries[i].version >= 12000 && queries[i].version % 1000 == 0);
        CHECK(queries[i].version == queries[0].version);
        CHECK_STATUS(plixSparseDestroy(queries[i].handle), 0);
    }
    pthread_barrier_destroy(&barrier);
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (strcmp(mode, "host") == 0) hostOnly(argc > 2 ? atol(argv[2]) : 0);
    else if (strcmp(mode, "missing") == 0) missingBackend();
    else if (strcmp(mode, "concurrent") == 0) concurrent();
    else {
        fprintf(stderr, "usage: loading_check host|missing|concurrent\n");
        return 2;
    }
    return failures ? 1 : 0;
}
