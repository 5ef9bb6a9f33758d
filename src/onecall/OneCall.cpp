// The exported one-call solves, one per row of the one-call grid.
#include "onecall/OneCall.h"

#define PLIX_ONECALL_DEFINE(P, PO, L, T, F, FO, S, SO, SPC, PCS, PCO)                           \
    plixSparseStatus plixSparse##P##L##F##SPC(                                                  \
        plixSparseHandle handle, const plixSparseConfig* config,                                \
        const plixSparse##PO##Options* platformOpts, const plixSparse##FO##Options* formatOpts, \
        const plixSparse##SO##Options* solverOpts, const plixSparse##PCO##Options* precondOpts, \
        int n, int nnz, const T* a, const int* firstIndex, const int* secondIndex, T* x,        \
        const T* b, plixSparseResult* result) {                                                 \
        return Iterative::oneCallSolve<plixSparseSet##L##F##Data, plixSparseSet##P##Platform,   \
                                       plixSparseSet##S##Solver,                                \
                                       plixSparseSet##PCS##Preconditioner>(                     \
            handle, config, platformOpts, formatOpts, solverOpts, precondOpts, n, nnz, a,       \
            firstIndex, secondIndex, x, b, result);                                             \
    }
PLIX_SPARSE_ONECALL_GRID(PLIX_ONECALL_DEFINE)
#undef PLIX_ONECALL_DEFINE
