/* Solves the 1-D Poisson equation -u'' = 1 on 100 points with CG and
   Jacobi preconditioning, then prints the result. */
#include <stdio.h>

#include "plix_sparse.h"

#define N 100

int main(void) {
    static double a[3 * N], x[N], b[N];
    static int rowPtr[N + 1], colInd[3 * N];
    plixSparseHandle handle = 0;
    plixSparsePlan plan = 0;
    plixSparseConfig config;
    plixSparseResult result;
    char text[1024];
    int i, nnz = 0;
    plixSparseStatus status;

    for (i = 0; i < N; ++i) {
        rowPtr[i] = nnz;
        if (i > 0) { colInd[nnz] = i - 1; a[nnz++] = -1.0; }
        colInd[nnz] = i; a[nnz++] = 2.0;
        if (i < N - 1) { colInd[nnz] = i + 1; a[nnz++] = -1.0; }
        b[i] = 1.0;
    }
    rowPtr[N] = nnz;

    if (plixSparseCreate(&handle) != plixSparseNoError) return 1;
    plixSparseConfigInit(handle, &config);
    config.relativeTolerance = 1e-10;
    plixSparseCreatePlan(handle, &plan);
    plixSparseSetDcsrData(handle, plan, NULL, N, nnz, a, rowPtr, colInd, x, b);
    plixSparseSetCgSolver(handle, plan, NULL);
    plixSparseSetJacobiPreconditioner(handle, plan, NULL);
    status = plixSparseExecutePlan(handle, plan, &config, &result);

    plixSparseGetLastStatusString(handle, text, (int)sizeof text);
    printf("status %d: %s\n", (int)status, text);
    plixSparseGetResultString(handle, &result, text, (int)sizeof text);
    printf("%s", text);
    printf("x[%d] = %.6f (exact %.6f)\n", N / 2, x[N / 2], 0.5 * (N / 2 + 1) * (N - N / 2));

    plixSparseDestroyPlan(plan);
    plixSparseDestroy(handle);
    return status == plixSparseNoError ? 0 : 1;
}
