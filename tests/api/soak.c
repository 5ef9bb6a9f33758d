/* Long runs through the C interface, as a time-stepping code makes them:
 * executes of one plan, then executes alternating two plans, each checked
 * against the resident memory they add. Not part of the suite (./dev.sh soak).
 *   plix_soak [executes]   (default 1000000 of each) */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "plix_sparse.h"

#define N 8

/* Resident bytes of this process. */
static long long residentBytes(void) {
    long long pages = 0, resident = 0;
    FILE* f = fopen("/proc/self/statm", "r");
    if (!f) return -1;
    if (fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = -1;
    fclose(f);
    return resident < 0 ? -1 : resident * (long long)sysconf(_SC_PAGESIZE);
}

static double relativeResidual(const double* x, const double* b) {
    double r = 0.0, nb = 0.0;
    int i;
    for (i = 0; i < N; ++i) {
        double ax = 3.0 * x[i] - (i > 0 ? x[i - 1] : 0.0) - (i + 1 < N ? x[i + 1] : 0.0);
        r += (b[i] - ax) * (b[i] - ax);
        nb += b[i] * b[i];
    }
    return sqrt(r / nb);
}

/* Runs `executes` executes, plan k when (i % period) selects it; returns the
 * resident growth, or -1 after a failed execute. */
static long long soak(plixSparseHandle h, plixSparsePlan* plans, int period, long executes,
                      const double* x, const double* b) {
    plixSparseResult result;
    long long before;
    long i;
    for (i = 0; i < 10000; ++i) /* warm-up: caches, team, allocator pools */
        if (plixSparseExecutePlan(h, plans[i % period], NULL, &result) != plixSparseNoError)
            return -1;
    before = residentBytes();
    for (i = 0; i < executes; ++i) {
        if (plixSparseExecutePlan(h, plans[i % period], NULL, &result) != plixSparseNoError ||
            relativeResidual(x, b) > 1e-6) {
            fprintf(stderr, "execute %ld did not solve the system\n", i);
            return -1;
        }
    }
    return residentBytes() - before;
}

int main(int argc, char** argv) {
    static const int rowPtr[N + 1] = {0, 2, 5, 8, 11, 14, 17, 20, 22};
    static const int colInd[22] = {0, 1, 0, 1, 2, 1, 2, 3, 2, 3, 4,
                                   3, 4, 5, 4, 5, 6, 5, 6, 7, 6, 7};
    double a[22], x[N], b[N];
    long executes = argc > 1 ? atol(argv[1]) : 1000000L;
    plixSparseHandle h;
    plixSparsePlan plans[2];
    long long one, two;
    int i, k, failed = 0;

    for (i = 0; i < N; ++i) { /* tridiag(-1, 3, -1) */
        for (k = rowPtr[i]; k < rowPtr[i + 1]; ++k) a[k] = colInd[k] == i ? 3.0 : -1.0;
        b[i] = 1.0 + i;
        x[i] = 0.0;
    }
    if (plixSparseCreate(&h) != plixSparseNoError) return 1;
    for (k = 0; k < 2; ++k) {
        if (plixSparseCreatePlan(h, &plans[k]) != plixSparseNoError ||
            plixSparseSetDcsrData(h, plans[k], NULL, N, 22, a, rowPtr, colInd, x, b) !=
                plixSparseNoError)
            return 1;
    }
    if (plixSparseSetCgSolver(h, plans[0], NULL) != plixSparseNoError ||
        plixSparseSetJacobiPreconditioner(h, plans[0], NULL) != plixSparseNoError ||
        plixSparseSetBicgstabSolver(h, plans[1], NULL) != plixSparseNoError)
        return 1;

    one = soak(h, plans, 1, executes, x, b);
    printf("%ld executes of one plan: resident memory grew by %lld bytes (limit 1 MB)\n", executes,
           one);
    if (one < 0 || one >= 1000000) failed = 1;
    two = soak(h, plans, 2, executes, x, b);
    printf("%ld executes alternating two plans: resident memory grew by %lld bytes (limit 8 MB)\n",
           executes, two);
    if (two < 0 || two >= 8000000) failed = 1;

    for (k = 0; k < 2; ++k) plixSparseDestroyPlan(plans[k]);
    plixSparseDestroy(h);
    printf(failed ? "soak FAILED\n" : "soak passed\n");
    return failed;
}
