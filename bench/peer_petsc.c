/* Peer of plix_bench: the same 3-D 7-point Poisson problems solved by PETSc's KSP.
 *
 *   mpirun -np P peer_petsc -m M -method cg|bcgs|gmres -pc jacobi|bjacobi|ilu
 *                           [-iterations N] [-tol TOL] [-repeats R] [-warmup W]
 *
 * The matrix, b = 1 and x0 = 0 are those of plix_bench; rows are split into
 * contiguous slabs, one per rank. The stopping test is the relative norm of
 * the unpreconditioned residual, ||r_k|| / ||r_0||. With -tol the solve stops
 * there; without it the solve runs exactly N iterations (GMRES: N steps, restart
 * 20). Each solve is timed around KSPSolve only (slowest rank), after KSPSetUp
 * and W untimed solves (1 by default); the best, the tenth percentile and the
 * median of R are printed as one line starting "peer".
 */
#include <petscksp.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int ascending(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

/* Rows [first, last) of the m^3 Laplacian, columns global and ascending. */
static PetscErrorCode poissonRows(PetscInt m, PetscInt first, PetscInt last, PetscInt** rowPtr,
                                  PetscInt** colInd, PetscScalar** values) {
    const PetscInt rows = last - first, plane = m * m;
    PetscInt* rp;
    PetscInt* ci;
    PetscScalar* v;
    PetscInt count = 0;
    PetscFunctionBeginUser;
    PetscCall(PetscMalloc1(rows + 1, &rp));
    PetscCall(PetscMalloc1(7 * rows, &ci));
    PetscCall(PetscMalloc1(7 * rows, &v));
    rp[0] = 0;
    for (PetscInt row = first; row < last; ++row) {
        const PetscInt k = row / plane, j = (row / m) % m, i = row % m;
#define PUT(col, value) (ci[count] = (col), v[count] = (value), ++count)
        if (k > 0) PUT(row - plane, -1.0);
        if (j > 0) PUT(row - m, -1.0);
        if (i > 0) PUT(row - 1, -1.0);
        PUT(row, 6.0);
        if (i < m - 1) PUT(row + 1, -1.0);
        if (j < m - 1) PUT(row + m, -1.0);
        if (k < m - 1) PUT(row + plane, -1.0);
#undef PUT
        rp[row - first + 1] = count;
    }
    *rowPtr = rp;
    *colInd = ci;
    *values = v;
    PetscFunctionReturn(0);
}

int main(int argc, char** argv) {
    PetscInt m = 100, iterations = 100, repeats = 3, warmup = 1;
    PetscReal tol = 0;
    PetscBool toTolerance = PETSC_FALSE;
    char method[32] = "cg", pcName[32] = "jacobi";
    PetscMPIInt ranks, rank;

    PetscCall(PetscInitialize(&argc, &argv, NULL, NULL));
    PetscCallMPI(MPI_Comm_size(PETSC_COMM_WORLD, &ranks));
    PetscCallMPI(MPI_Comm_rank(PETSC_COMM_WORLD, &rank));
    PetscCall(PetscOptionsGetInt(NULL, NULL, "-m", &m, NULL));
    PetscCall(PetscOptionsGetInt(NULL, NULL, "-iterations", &iterations, NULL));
    PetscCall(PetscOptionsGetInt(NULL, NULL, "-repeats", &repeats, NULL));
    PetscCall(PetscOptionsGetInt(NULL, NULL, "-warmup", &warmup, NULL));
    PetscCall(PetscOptionsGetReal(NULL, NULL, "-tol", &tol, &toTolerance));
    PetscCall(PetscOptionsGetString(NULL, NULL, "-method", method, sizeof method, NULL));
    PetscCall(PetscOptionsGetString(NULL, NULL, "-pc", pcName, sizeof pcName, NULL));
    if (m < 1 || iterations < 1 || repeats < 1 || warmup < 0)
        SETERRQ(PETSC_COMM_WORLD, PETSC_ERR_ARG_OUTOFRANGE,
                "bad -m, -iterations, -repeats or -warmup");

    /* The default split of PETSc: contiguous rows, the first n % ranks one longer. */
    PetscInt n = m * m * m, local = PETSC_DECIDE, first, last;
    PetscCall(PetscSplitOwnership(PETSC_COMM_WORLD, &local, &n));
    PetscCallMPI(MPI_Scan(&local, &last, 1, MPIU_INT, MPI_SUM, PETSC_COMM_WORLD));
    first = last - local;

    PetscInt *rowPtr, *colInd;
    PetscScalar* values;
    PetscCall(poissonRows(m, first, last, &rowPtr, &colInd, &values));
    Mat A;
    PetscCall(MatCreate(PETSC_COMM_WORLD, &A));
    PetscCall(MatSetSizes(A, local, local, n, n));
    PetscCall(MatSetType(A, MATAIJ));
    PetscCall(MatSeqAIJSetPreallocationCSR(A, rowPtr, colInd, values));
    PetscCall(MatMPIAIJSetPreallocationCSR(A, rowPtr, colInd, values));
    PetscCall(PetscFree(rowPtr));
    PetscCall(PetscFree(colInd));
    PetscCall(PetscFree(values));

    Vec x, b, r;
    PetscCall(MatCreateVecs(A, &x, &b));
    PetscCall(VecDuplicate(b, &r));
    PetscCall(VecSet(b, 1.0));

    KSP ksp;
    PC pc;
    PetscCall(KSPCreate(PETSC_COMM_WORLD, &ksp));
    PetscCall(KSPSetOperators(ksp, A, A));
    PetscCall(KSPGetPC(ksp, &pc));
    if (!strcmp(method, "cg")) {
        PetscCall(KSPSetType(ksp, KSPCG));
    } else if (!strcmp(method, "bcgs")) {
        PetscCall(KSPSetType(ksp, KSPBCGS));
        PetscCall(KSPSetPCSide(ksp, PC_RIGHT));
    } else if (!strcmp(method, "gmres")) {
        PetscCall(KSPSetType(ksp, KSPGMRES));
        PetscCall(KSPGMRESSetRestart(ksp, 20));
        PetscCall(KSPSetPCSide(ksp, PC_RIGHT));
    } else {
        SETERRQ(PETSC_COMM_WORLD, PETSC_ERR_ARG_WRONG, "-method is cg, bcgs or gmres");
    }
    if (!strcmp(pcName, "jacobi")) PetscCall(PCSetType(pc, PCJACOBI));
    else if (!strcmp(pcName, "bjacobi")) PetscCall(PCSetType(pc, PCBJACOBI)); /* ILU(0) per rank */
    else if (!strcmp(pcName, "ilu")) PetscCall(PCSetType(pc, PCILU));
    else SETERRQ(PETSC_COMM_WORLD, PETSC_ERR_ARG_WRONG, "-pc is jacobi, bjacobi or ilu");
    PetscCall(KSPSetNormType(ksp, KSP_NORM_UNPRECONDITIONED));
    if (toTolerance) PetscCall(KSPSetTolerances(ksp, tol, 0.0, 1e300, 1000000));
    else PetscCall(KSPSetTolerances(ksp, 0.0, 0.0, 1e300, iterations));
    PetscCall(KSPSetFromOptions(ksp));
    PetscCall(KSPSetUp(ksp));

    double* times;
    PetscCall(PetscMalloc1(repeats, &times));
    PetscInt its = 0;
    KSPConvergedReason reason = KSP_CONVERGED_ITERATING;
    for (PetscInt rep = 0; rep < warmup + repeats; ++rep) {
        PetscCall(VecSet(x, 0.0));
        PetscCallMPI(MPI_Barrier(PETSC_COMM_WORLD));
        const double t0 = MPI_Wtime();
        PetscCall(KSPSolve(ksp, b, x));
        double seconds = MPI_Wtime() - t0, slowest;
        PetscCallMPI(MPI_Allreduce(&seconds, &slowest, 1, MPI_DOUBLE, MPI_MAX, PETSC_COMM_WORLD));
        PetscCall(KSPGetIterationNumber(ksp, &its));
        PetscCall(KSPGetConvergedReason(ksp, &reason));
        if (rep >= warmup) times[rep - warmup] = slowest;
    }
    qsort(times, (size_t)repeats, sizeof *times, ascending);
    const double best = times[0], low = times[repeats / 10], median = times[repeats / 2];
    PetscCall(PetscFree(times));
    /* ||b - A x|| / ||b|| recomputed from the last solve */
    PetscReal bNorm, rNorm;
    PetscCall(MatMult(A, x, r));
    PetscCall(VecAYPX(r, -1.0, b));
    PetscCall(VecNorm(r, NORM_2, &rNorm));
    PetscCall(VecNorm(b, NORM_2, &bNorm));
    PetscCall(PetscPrintf(PETSC_COMM_WORLD,
                          "peer method=%s pc=%s ranks=%d m=%" PetscInt_FMT " n=%" PetscInt_FMT
                          " iterations=%" PetscInt_FMT " seconds=%.9e per_iteration=%.9e"
                          " low=%.9e median=%.9e relres=%.3e reason=%s\n",
                          method, pcName, (int)ranks, m, n, its, best,
                          its > 0 ? best / (double)its : 0.0, low, median, (double)(rNorm / bNorm),
                          KSPConvergedReasons[reason]));

    PetscCall(KSPDestroy(&ksp));
    PetscCall(VecDestroy(&x));
    PetscCall(VecDestroy(&b));
    PetscCall(VecDestroy(&r));
    PetscCall(MatDestroy(&A));
    PetscCall(PetscFinalize());
    return 0;
}
