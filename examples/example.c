/* Solves the 2-D Poisson problem (5-point Laplacian on an M x M grid) with
   CG and Jacobi preconditioning for a right-hand side made from a known
   solution, then prints the run's result text and the error. */
#include <math.h>
#include <stdio.h>

#include "plix_sparse.h"

#define M 64
#define N (M * M)

static double a[5 * N], x[N], b[N], exact[N];
static int rowPtr[N + 1], colInd[5 * N];

int main(void) {
    plixSparseHandle handle = 0;
    plixSparsePlan plan = 0;
    plixSparseConfig config;
    plixSparseResult result;
    char text[1024];
    int i, j, k, nnz = 0;
    double err = 0.0, norm = 0.0;
    plixSparseStatus status;

    for (j = 0; j < M; ++j)
        for (i = 0; i < M; ++i) exact[j * M + i] = sin(0.1 * i) + cos(0.05 * j) + 0.001 * i * j;

    for (j = 0; j < M; ++j)
        for (i = 0; i < M; ++i) {
            int row = j * M + i;
            rowPtr[row] = nnz;
            if (j > 0) {
                colInd[nnz] = row - M;
                a[nnz++] = -1.0;
            }
            if (i > 0) {
                colInd[nnz] = row - 1;
                a[nnz++] = -1.0;
            }
            colInd[nnz] = row;
            a[nnz++] = 4.0;
            if (i < M - 1) {
                colInd[nnz] = row + 1;
                a[nnz++] = -1.0;
            }
            if (j < M - 1) {
                colInd[nnz] = row + M;
                a[nnz++] = -1.0;
            }
        }
    rowPtr[N] = nnz;

    /* b := A * exact */
    for (i = 0; i < N; ++i) {
        b[i] = 0.0;
        for (k = rowPtr[i]; k < rowPtr[i + 1]; ++k) b[i] += a[k] * exact[colInd[k]];
    }

    if (plixSparseCreate(&handle) != plixSparseNoError) return 1;
    plixSparseConfigInit(handle, &config);
    config.relativeTolerance = 1e-10;
    config.maxIterations = 1000;
    plixSparseCreatePlan(handle, &plan);
    plixSparseSetDcsrData(handle, plan, NULL, N, nnz, a, rowPtr, colInd, x, b);
    plixSparseSetCgSolver(handle, plan, NULL);
    plixSparseSetJacobiPreconditioner(handle, plan, NULL);
    status = plixSparseExecutePlan(handle, plan, &config, &result);

    plixSparseGetLastStatusString(handle, text, (int)sizeof text);
    printf("status %d: %s\n", (int)status, text);
    plixSparseGetResultString(handle, &result, text, (int)sizeof text);
    printf("%s", text);

    for (i = 0; i < N; ++i) {
        err += (x[i] - exact[i]) * (x[i] - exact[i]);
        norm += exact[i] * exact[i];
    }
    printf("relative error of x against the known solution: %.3e\n", sqrt(err / norm));

    plixSparseDestroyPlan(plan);
    plixSparseDestroy(handle);
    return status == plixSparseNoError ? 0 : 1;
}
