/* Start-up cost of the library for a host-only caller.
 *   plix_startup handle   creates and destroys a handle
 *   plix_startup solve    solves the 5^3 7-point Poisson system with CG and Jacobi
 * Either way it prints the process's resident memory (VmRSS, kB) at the end and
 * whether any CUDA library is mapped; time it from outside (bench/startup.sh). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "host_caller.h"
#include "plix_sparse.h"

static int solvePoisson(plixSparseHandle handle, int m) {
    Grid g = poisson(m);
    double* x = calloc(g.n, sizeof(double));
    double* b = malloc(sizeof(double) * g.n);
    plixSparsePlan plan;
    plixSparseResult result;
    int i, status;
    for (i = 0; i < g.n; ++i) b[i] = 1.0;
    status = plixSparseCreatePlan(handle, &plan);
    if (status == 0)
        status =
            plixSparseSetDcsrData(handle, plan, NULL, g.n, g.nnz, g.a, g.rowPtr, g.colInd, x, b);
    if (status == 0) status = plixSparseSetCgSolver(handle, plan, NULL);
    if (status == 0) status = plixSparseSetJacobiPreconditioner(handle, plan, NULL);
    if (status == 0) status = plixSparseExecutePlan(handle, plan, NULL, &result);
    plixSparseDestroyPlan(plan);
    free(x), free(b), freeGrid(&g);
    return status;
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "handle";
    plixSparseHandle handle;
    int status = plixSparseCreate(&handle);
    if (status == 0 && strcmp(mode, "solve") == 0) status = solvePoisson(handle, 5);
    if (status == 0) status = plixSparseDestroy(handle);
    printf("%s: status %d, resident %ld kB, CUDA libraries mapped: %s\n", mode, status,
           residentKb(), deviceLibrariesMapped(NULL) ? "yes" : "no");
    return status;
}
