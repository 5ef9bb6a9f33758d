/* What the host-only callers (tests/loading, bench/plix_startup.c) share: the
 * 7-point Laplacian of a grid, the residual recomputed from A, x and b, and what
 * the process maps and holds resident. */
#ifndef PLIX_HOST_CALLER_H
#define PLIX_HOST_CALLER_H
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The 7-point Laplacian of an m^3 grid in CSR form. */
typedef struct {
    int n, nnz;
    int* rowPtr;
    int* colInd;
    double* a;
} Grid;

static inline Grid poisson(int m) {
    Grid g;
    int nnz = 0, i, j, k;
    g.n = m * m * m;
    g.rowPtr = malloc(sizeof(int) * (g.n + 1));
    g.colInd = malloc(sizeof(int) * 7 * g.n);
    g.a = malloc(sizeof(double) * 7 * g.n);
    for (k = 0; k < m; ++k)
        for (j = 0; j < m; ++j)
            for (i = 0; i < m; ++i) {
                const int row = (k * m + j) * m + i;
                g.rowPtr[row] = nnz;
                if (k > 0) g.colInd[nnz] = row - m * m, g.a[nnz++] = -1.0;
                if (j > 0) g.colInd[nnz] = row - m, g.a[nnz++] = -1.0;
                if (i > 0) g.colInd[nnz] = row - 1, g.a[nnz++] = -1.0;
                g.colInd[nnz] = row, g.a[nnz++] = 6.0;
                if (i < m - 1) g.colInd[nnz] = row + 1, g.a[nnz++] = -1.0;
                if (j < m - 1) g.colInd[nnz] = row + m, g.a[nnz++] = -1.0;
                if (k < m - 1) g.colInd[nnz] = row + m * m, g.a[nnz++] = -1.0;
            }
    g.rowPtr[g.n] = nnz;
    g.nnz = nnz;
    return g;
}

static inline void freeGrid(Grid* g) { free(g->rowPtr), free(g->colInd), free(g->a); }

/* ||b - A x|| / ||b||, recomputed here. */
static inline double residual(const Grid* g, const double* x, const double* b) {
    double r2 = 0, b2 = 0;
    int i, k;
    for (i = 0; i < g->n; ++i) {
        double r = b[i];
        for (k = g->rowPtr[i]; k < g->rowPtr[i + 1]; ++k) r -= g->a[k] * x[g->colInd[k]];
        r2 += r * r;
        b2 += b[i] * b[i];
    }
    return sqrt(r2 / b2);
}

/* Lines of /proc/self/maps that name a CUDA library, the stand-in or the backend
 * (-1: no maps), each written to report unless it is null. */
static inline int deviceLibrariesMapped(FILE* report) {
    static const char* names[] = {"libcudart",    "libcublas",       "libcusparse",
                                  "libnvJitLink", "libplix_standin", "libplix_sparse_cuda"};
    FILE* f = fopen("/proc/self/maps", "r");
    char line[4096];
    int found = 0;
    size_t k;
    if (!f) return -1;
    while (fgets(line, sizeof line, f))
        for (k = 0; k < sizeof names / sizeof names[0]; ++k)
            if (strstr(line, names[k])) {
                if (report) fprintf(report, "mapped: %s", line);
                ++found;
            }
    fclose(f);
    return found;
}

/* VmRSS in kB, -1 when unknown. */
static inline long residentKb(void) {
    FILE* f = fopen("/proc/self/status", "r");
    char line[256];
    long kb = -1;
    if (!f) return -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) kb = strtol(line + 6, NULL, 10);
    fclose(f);
    return kb;
}

#endif
