#!/usr/bin/python3
"""Writes the SciPy reference of the Krylov solver tests (tests/data/scipy_reference.txt).

Run with a Python that has SciPy:  /usr/bin/python3 tests/solvers/scipy_reference.py

Every matrix and right-hand side is built exactly as the C++ fixtures in
SolverFixtures.h build them (poisson1d, poisson2d, convectionDiffusion2d,
reactionDiffusion2d, varied). Each case is solved by scipy.sparse.linalg.cg or
bicgstab from x0 = 0 with tol = rtol and atol = 0, so SciPy stops when
||r|| <= rtol ||b||, the library's relative-residual stop. Iterations are
counted by a callback as the number of distinct iterates.

A case is kept only if it is well posed as a reference: SciPy solves three
symmetrically permuted copies of the system too (the same iterates in exact
arithmetic, other rounding), and their counts must not spread by more than
one; BiCGSTAB on long plateaus does not pass this, so the cases avoid them.

Output: one line per case, "case key=value ...", followed by n lines
"re im" with SciPy's solution.
"""
import math
import os
import sys

# The systems are small: threads in the BLAS only cost time.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")

import numpy as np
import scipy
import scipy.sparse as sp
import scipy.sparse.linalg as sla


# ---------------------------------------------------------------- problems
# Each returns a dict {(row, col): value}, as the fixtures' Entries.

def poisson1d(n, shift=0.0):
    """tridiag(-1, 2, -1) - shift I"""
    e = {}
    for i in range(n):
        e[(i, i)] = 2.0 - shift
        if i > 0:
            e[(i, i - 1)] = -1.0
        if i + 1 < n:
            e[(i, i + 1)] = -1.0
    return e


def poisson2d(m):
    """5-point Laplacian on an m x m grid"""
    e = {}
    for i in range(m):
        for j in range(m):
            k = i * m + j
            e[(k, k)] = 4.0
            if i > 0:
                e[(k, (i - 1) * m + j)] = -1.0
            if i + 1 < m:
                e[(k, (i + 1) * m + j)] = -1.0
            if j > 0:
                e[(k, i * m + j - 1)] = -1.0
            if j + 1 < m:
                e[(k, i * m + j + 1)] = -1.0
    return e


def convection_diffusion2d(m, bx, by):
    """-Laplace(u) + (bx, by) . grad(u), h = 1/(m+1), central differences scaled by h^2"""
    e = {}
    h = 1.0 / (m + 1)
    for i in range(m):
        for j in range(m):
            k = i * m + j
            e[(k, k)] = 4.0
            if j > 0:
                e[(k, i * m + j - 1)] = -1.0 - bx * h / 2
            if j + 1 < m:
                e[(k, i * m + j + 1)] = -1.0 + bx * h / 2
            if i > 0:
                e[(k, (i - 1) * m + j)] = -1.0 - by * h / 2
            if i + 1 < m:
                e[(k, (i + 1) * m + j)] = -1.0 + by * h / 2
    return e


def reaction_diffusion2d(m, c):
    """5-point Laplacian plus the reaction term c ((i + 2 j) mod 5) on the diagonal"""
    e = poisson2d(m)
    for i in range(m):
        for j in range(m):
            k = i * m + j
            e[(k, k)] = 4.0 + c * ((i + 2 * j) % 5)
    return e


def varied(n, complex_values):
    """1 + 0.5 sin(1.3 i) (+ 0.25 cos(0.7 i) i for the complex types)"""
    re = [1.0 + 0.5 * math.sin(1.3 * i) for i in range(n)]
    if not complex_values:
        return np.array(re)
    return np.array([complex(re[i], 0.25 * math.cos(0.7 * i)) for i in range(n)])


PROBLEMS = {
    "poisson1d": lambda p: poisson1d(int(p[0])),
    "poisson2d": lambda p: poisson2d(int(p[0])),
    "convdiff2d": lambda p: convection_diffusion2d(int(p[0]), p[1], p[2]),
    "reaction2d": lambda p: reaction_diffusion2d(int(p[0]), p[1]),
}

# Weighted sums that tell a wrongly built matrix or right-hand side apart.
def matrix_checksum(entries):
    return sum(v * (1 + i % 7 + 3 * (j % 11)) for (i, j), v in entries.items())


def rhs_checksum(b):
    return sum(complex(v) * (1 + i % 13) for i, v in enumerate(b))


# ---------------------------------------------------------------- cases
# (method, problem, parameters (three numbers), rtol, preconditioner, value type)
SPD = [("poisson1d", (100, 0, 0)), ("poisson2d", (20, 0, 0)), ("reaction2d", (20, 5.0, 0))]
GENERAL = [("poisson1d", (40, 0, 0)), ("poisson2d", (20, 0, 0)), ("reaction2d", (20, 5.0, 0)),
           ("convdiff2d", (20, 40.0, -20.0))]
CASES = []
for vtype in ("D", "Z"):
    for pc in ("none", "jacobi"):
        for problem, params in SPD:
            CASES.append(("cg", problem, params, 1e-8, pc, vtype))
        for problem, params in GENERAL:
            CASES.append(("bicgstab", problem, params, 1e-6, pc, vtype))
MAX_SPREAD = 1


def solve(method, entries, n, b, rtol, pc, dtype, perm=None):
    rows = np.array([i for (i, _) in entries])
    cols = np.array([j for (_, j) in entries])
    vals = np.array([entries[k] for k in entries], dtype=dtype)
    if perm is not None:
        # row and column k of the copy are row and column perm[k] of A
        inverse = np.empty(n, dtype=int)
        inverse[perm] = np.arange(n)
        rows, cols, b = inverse[rows], inverse[cols], b[perm]
    A = sp.csr_matrix((vals, (rows, cols)), shape=(n, n))
    M = None
    if pc == "jacobi":
        d = A.diagonal()
        M = sla.LinearOperator((n, n), matvec=lambda v: v / d, dtype=dtype)
    iterates = []

    def count(xk):
        if not iterates or not np.array_equal(xk, iterates[-1]):
            iterates.append(xk.copy())

    solver = {"cg": sla.cg, "bicgstab": sla.bicgstab}[method]
    x, info = solver(A, b, x0=np.zeros(n, dtype=dtype), tol=rtol, atol=0.0, maxiter=100000,
                     M=M, callback=count)
    if info != 0:
        sys.exit("%s did not converge (info %d)" % (method, info))
    residual = np.linalg.norm(b - A @ x) / np.linalg.norm(b)
    condition = np.linalg.cond(A.toarray())
    return x, len(iterates), residual, condition


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_path = os.path.join(here, "..", "data", "scipy_reference.txt")
    lines = ["# SciPy reference of the Krylov solver tests; written by "
             "tests/solvers/scipy_reference.py, do not edit",
             "# scipy %s, numpy %s" % (scipy.__version__, np.__version__)]
    rng = np.random.default_rng(20240601)
    for method, problem, params, rtol, pc, vtype in CASES:
        entries = PROBLEMS[problem](params)
        n = 1 + max(i for (i, _) in entries)
        dtype = np.complex128 if vtype == "Z" else np.float64
        b = varied(n, vtype == "Z").astype(dtype)
        x, iterations, residual, condition = solve(method, entries, n, b, rtol, pc, dtype)
        counts = [iterations]
        for perm in (np.arange(n)[::-1], rng.permutation(n), rng.permutation(n)):
            counts.append(solve(method, entries, n, b, rtol, pc, dtype, perm)[1])
        if max(counts) - min(counts) > MAX_SPREAD:
            sys.exit("%s %s %s %s: rounding alone moves the count (%s)"
                     % (method, problem, pc, vtype, counts))
        bsum = rhs_checksum(b)
        lines.append(
            "case method=%s problem=%s p1=%r p2=%r p3=%r pc=%s type=%s n=%d rtol=%r "
            "iterations=%d residual=%r condition=%r matrixChecksum=%r rhsRe=%r rhsIm=%r"
            % (method, problem, float(params[0]), float(params[1]), float(params[2]), pc,
               vtype, n, rtol, iterations, float(residual), float(condition),
               float(matrix_checksum(entries)), bsum.real, bsum.imag))
        for v in x:
            v = complex(v)
            lines.append("%r %r" % (v.real, v.imag))
    with open(out_path, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %d cases to %s" % (len(CASES), os.path.normpath(out_path)))


if __name__ == "__main__":
    main()
