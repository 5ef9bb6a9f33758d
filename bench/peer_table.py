#!/usr/bin/env python3
"""Side-by-side table of plix_bench and peer_petsc, measured alternately in one run.

  peer_table.py BUILD_DIR [--sizes 17,30,50,100,150] [--rounds 3] [--repeats 3]
                [--busy-size 100] [--no-single] [--no-busy]

For every size and case the library and the peer run one after the other,
--rounds times; each run times --repeats solves after a warm-up and keeps its
best, and the table keeps the best of all rounds. The library runs on the
whole OpenMP team, the peer on one MPI rank per core; the single rows run the
library on one thread against the peer on one rank. The loaded rows repeat the
cases at --busy-size while plix_busy keeps half the cores computing.
"""
import argparse
import os
import re
import signal
import subprocess
import sys

TOLERANCE = 1e-8
RESTART = 20

# label, library case number of plix_bench, peer method, peer preconditioner,
# peer ranks ("all" or 1)
CASES = [
    ("CG + Jacobi", 1, "cg", "jacobi", "all"),
    ("BiCGSTAB + ILU0 (peer: block Jacobi/ILU(0) per rank)", 4, "bcgs", "bjacobi", "all"),
    ("GMRES(20) + Jacobi (per step)", 5, "gmres", "jacobi", "all"),
]
GLOBAL_ILU = ("BiCGSTAB + ILU0 (peer: global ILU(0), 1 rank)", 4, "bcgs", "ilu", 1)
# The library's GMRES orthogonalises by modified Gram-Schmidt (one reduction
# per basis vector); the peer's default is classical Gram-Schmidt (one for
# all). This row runs the peer with the library's method.
MGS_GMRES = ("GMRES(20) + Jacobi (per step; peer: modified Gram-Schmidt)", 5, "gmres", "jacobi",
             "all", ["-ksp_gmres_modifiedgramschmidt"])


def parse(line, prefix):
    if not line.startswith(prefix + " "):
        return None
    fields = dict(item.split("=", 1) for item in line.split()[1:])
    return fields


def run(command, env):
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True)
    if done.returncode != 0:
        sys.stderr.write(" ".join(command) + " failed:\n" + done.stdout)
        sys.exit(1)
    return done.stdout


class Bench:
    def __init__(self, build, cores, repeats):
        self.build = build
        self.cores = cores
        self.repeats = repeats

    def library(self, m, case, iterations, tolerance, threads):
        env = dict(os.environ)
        if threads:
            env["OMP_NUM_THREADS"] = str(threads)
        command = [os.path.join(self.build, "bench", "plix_bench"), "-m", str(m), "-c", str(case),
                   "-r", str(self.repeats), "-q"]
        if tolerance:
            command += ["-t", repr(tolerance)]
        else:
            command += ["-i", str(iterations), "-g", str(max(1, iterations // RESTART))]
        for line in run(command, env).splitlines():
            f = parse(line, "plix")
            if f:
                return {"seconds": float(f["seconds"]), "iterations": int(f["iterations"]),
                        "per_iteration": float(f["per_iteration"]), "floor": float(f["floor"]),
                        "flag": int(f["flag"]), "threads": int(f["threads"])}
        sys.exit("no result line from plix_bench")

    def peer(self, m, method, pc, ranks, iterations, tolerance, options=()):
        env = dict(os.environ)
        # One thread per rank: the BLAS under PETSc is the OpenMP build.
        env.update(OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1",
                   OMPI_ALLOW_RUN_AS_ROOT="1", OMPI_ALLOW_RUN_AS_ROOT_CONFIRM="1")
        command = ["mpirun", "-np", str(ranks), "--oversubscribe",
                   os.path.join(self.build, "bench", "peer_petsc"), "-m", str(m),
                   "-method", method, "-pc", pc, "-repeats", str(self.repeats)]
        command += ["-tol", repr(tolerance)] if tolerance else ["-iterations", str(iterations)]
        command += list(options)
        for line in run(command, env).splitlines():
            f = parse(line, "peer")
            if f:
                return {"seconds": float(f["seconds"]), "iterations": int(f["iterations"]),
                        "per_iteration": float(f["per_iteration"]), "reason": f["reason"]}
        sys.exit("no result line from peer_petsc")


def best(a, b):
    if a is None:
        return b
    return a if a["seconds"] <= b["seconds"] else b


def fixed_iterations(n, single):
    # Long enough to time, short enough for the large grids.
    if single:
        return 40
    return int(min(500, max(60, 5_000_000 // n)))


def measure(bench, rows, label, m, case, method, pc, ranks, threads, rounds, to_solution,
            peer_options=()):
    n = m ** 3
    iterations = fixed_iterations(n, threads == 1)
    if method == "bcgs":
        iterations = max(20, iterations // 2)
    ranks = bench.cores if ranks == "all" else ranks
    lib_fixed = peer_fixed = lib_tol = peer_tol = None
    for _ in range(rounds):
        lib_fixed = best(lib_fixed, bench.library(m, case, iterations, None, threads))
        peer_fixed = best(peer_fixed, bench.peer(m, method, pc, ranks, iterations, None,
                                                 peer_options))
        if to_solution:
            lib_tol = best(lib_tol, bench.library(m, case, 0, TOLERANCE, threads))
            peer_tol = best(peer_tol, bench.peer(m, method, pc, ranks, 0, TOLERANCE,
                                                 peer_options))
    # One library GMRES iteration is a restart cycle of 20 steps.
    steps = RESTART if method == "gmres" else 1
    row = {
        "label": label, "m": m, "n": n,
        "team": "%d thr / %d rk" % (lib_fixed["threads"], ranks),
        "lib_iter": lib_fixed["per_iteration"] / steps,
        "peer_iter": peer_fixed["per_iteration"],
        "floor": lib_fixed["floor"] / steps,
        "lib_tol": lib_tol, "peer_tol": peer_tol,
    }
    rows.append(row)
    print_row(row)
    sys.stdout.flush()


HEADER = ("| case | grid | n | team | library ms/iter | peer ms/iter | ratio | library s to 1e-8 "
          "| peer s to 1e-8 | ratio | iterations (library / peer) | floor ms/iter |")
RULE = "|---|---|---:|---|---:|---:|---:|---:|---:|---:|---|---:|"


def print_row(r):
    def its(x, gmres):
        if x is None:
            return "-"
        return "%d%s" % (x["iterations"], " cycles" if gmres else "")
    gmres = r["label"].startswith("GMRES")
    if r["lib_tol"] and r["peer_tol"]:
        tol = "%.4f | %.4f | %.2f" % (r["lib_tol"]["seconds"], r["peer_tol"]["seconds"],
                                       r["lib_tol"]["seconds"] / r["peer_tol"]["seconds"])
        iters = "%s / %s" % (its(r["lib_tol"], gmres), its(r["peer_tol"], False))
    else:
        tol, iters = "- | - | -", "-"
    print("| %s | %d^3 | %d | %s | %.4f | %.4f | %.2f | %s | %s | %.4f |" % (
        r["label"], r["m"], r["n"], r["team"], r["lib_iter"] * 1e3, r["peer_iter"] * 1e3,
        r["lib_iter"] / r["peer_iter"], tol, iters, r["floor"] * 1e3))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--sizes", default="17,30,50,100,150")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--busy-size", type=int, default=100)
    parser.add_argument("--no-single", action="store_true")
    parser.add_argument("--no-busy", action="store_true")
    parser.add_argument("--fixed-only", action="store_true",
                        help="time per iteration only, no solves to 1e-8")
    args = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)
    cores = os.cpu_count() or 1
    bench = Bench(args.build, cores, args.repeats)
    sizes = [int(s) for s in args.sizes.split(",") if s]
    solving = not args.fixed_only

    print("cores: %d; library: thread team of %s threads; peer: PETSc KSP on %d MPI ranks"
          % (cores, os.environ.get("OMP_NUM_THREADS", str(cores)), cores))
    print("b = 1, x0 = 0; relative residual ||r|| / ||r0|| of the unpreconditioned residual; "
          "best of %d rounds x %d solves" % (args.rounds, args.repeats))
    print()
    print(HEADER)
    print(RULE)
    rows = []
    for m in sizes:
        # Restarted GMRES needs thousands of steps on the large grids.
        def to_solution(method):
            return solving and (method != "gmres" or m <= 50)
        for label, case, method, pc, ranks in CASES:
            measure(bench, rows, label, m, case, method, pc, ranks, None, args.rounds,
                    to_solution(method))
        label, case, method, pc, ranks, options = MGS_GMRES
        measure(bench, rows, label, m, case, method, pc, ranks, None, args.rounds,
                to_solution(method), options)
        if m == 100:
            label, case, method, pc, ranks = GLOBAL_ILU
            measure(bench, rows, label, m, case, method, pc, ranks, None, args.rounds, solving)
    if not args.no_single:
        m = 100
        for label, case, method, pc, _ in CASES:
            if method == "bcgs":
                label, pc = GLOBAL_ILU[0], "ilu"
            measure(bench, rows, label, m, case, method, pc, 1, 1, max(1, args.rounds - 1),
                    solving and method == "bcgs")
    if not args.no_busy:
        m = args.busy_size
        busy = subprocess.Popen([os.path.join(args.build, "bench", "plix_busy"),
                                 str(max(1, cores // 2)), "100000"])
        try:
            print()
            print("With a busy neighbour (plix_busy: %d threads computing):" % max(1, cores // 2))
            print()
            print(HEADER)
            print(RULE)
            for label, case, method, pc, ranks in CASES:
                measure(bench, rows, label, m, case, method, pc, ranks, None, args.rounds,
                        solving and method != "gmres")
        finally:
            busy.send_signal(signal.SIGTERM)
            busy.wait()


if __name__ == "__main__":
    main()
