#!/usr/bin/env python3
"""Side-by-side table of plix_bench and peer_petsc, measured alternately in one run.

  peer_table.py BUILD_DIR [--sizes 17,30,50,100,150] [--rounds 2] [--repeats 3]
                [--busy-size 100] [--no-single] [--no-busy] [--fixed-only]
                [--small-only | --no-small] [--small-rounds 5]

For every size and case the library and the peer run one after the other,
--rounds times; each run times --repeats solves after a warm-up and keeps its
best, and the table keeps the best of all rounds. Both sides are timed around
the call (plixSparseExecutePlan of a set-up plan, KSPSolve after KSPSetUp and
an untimed solve). The library runs on the whole OpenMP team, the peer on one
MPI rank per core; the single rows run the library on one thread against the
peer on one rank. The loaded rows repeat the cases at --busy-size while
plix_busy keeps half the cores computing (one round). The small rows time single calls on
5^3 and 10^3 many times over (bench/README.md); the summary at the end is the
README's table.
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
    fields = dict(item.split("=", 1) for item in line.split()[len(prefix.split()):])
    return fields


def run(command, env):
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True)
    if done.returncode != 0:
        sys.stderr.write(" ".join(command) + " failed:\n" + done.stdout)
        sys.exit(1)
    return done.stdout


def library_env():
    # plix_bench's bandwidth triad is an OpenMP loop; its idle threads would
    # otherwise spin on the cores the library's own team then needs.
    env = dict(os.environ)
    env.setdefault("OMP_WAIT_POLICY", "passive")
    return env


class Bench:
    def __init__(self, build, cores, repeats):
        self.build = build
        self.cores = cores
        self.repeats = repeats

    def library(self, m, case, iterations, tolerance, threads):
        env = library_env()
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
                # The wall time around the execute, as the peer's around KSPSolve.
                seconds, iterations = float(f["wall"]), int(f["iterations"])
                return {"seconds": seconds, "iterations": iterations,
                        "per_iteration": seconds / max(1, iterations),
                        "solver_seconds": float(f["seconds"]), "floor": float(f["floor"]),
                        "flag": int(f["flag"]), "threads": int(f["threads"])}
        sys.exit("no result line from plix_bench")

    def calls(self, m, calls, iterations, tolerance, onecall=False, threads=None):
        """Wall times of single CG + Jacobi executes (and one-call solves)."""
        env = library_env()
        if threads:
            env["OMP_NUM_THREADS"] = str(threads)
        command = [os.path.join(self.build, "bench", "plix_bench"), "-m", str(m),
                   "--calls", str(calls)]
        command += ["-t", repr(tolerance)] if tolerance else ["-i", str(iterations)]
        if onecall:
            command.append("--onecall")
        out = {}
        for line in run(command, env).splitlines():
            f = parse(line, "plix calls")
            if f:
                out[f["kind"]] = {"best": float(f["best"]), "low": float(f["low"]),
                                  "median": float(f["median"]),
                                  "iterations": int(f["iterations"]),
                                  "threads": int(f["threads"]), "flag": int(f["flag"])}
        if "execute" not in out or (onecall and "onecall" not in out):
            sys.exit("no result line from plix_bench --calls")
        return out

    def peer(self, m, method, pc, ranks, iterations, tolerance, options=(), repeats=None,
             warmup=1):
        env = dict(os.environ)
        # One thread per rank: the BLAS under PETSc is the OpenMP build.
        env.update(OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1",
                   OMPI_ALLOW_RUN_AS_ROOT="1", OMPI_ALLOW_RUN_AS_ROOT_CONFIRM="1")
        command = ["mpirun", "-np", str(ranks), "--oversubscribe",
                   os.path.join(self.build, "bench", "peer_petsc"), "-m", str(m),
                   "-method", method, "-pc", pc, "-repeats", str(repeats or self.repeats),
                   "-warmup", str(warmup)]
        command += ["-tol", repr(tolerance)] if tolerance else ["-iterations", str(iterations)]
        command += list(options)
        for line in run(command, env).splitlines():
            f = parse(line, "peer")
            if f:
                return {"seconds": float(f["seconds"]), "iterations": int(f["iterations"]),
                        "per_iteration": float(f["per_iteration"]), "reason": f["reason"],
                        "best": float(f["seconds"]), "low": float(f["low"]),
                        "median": float(f["median"])}
        sys.exit("no result line from peer_petsc")


def best(a, b):
    if a is None:
        return b
    return a if a["seconds"] <= b["seconds"] else b


def fixed_iterations(n, single):
    # Long enough to time and to amortise a call's fixed cost, short enough
    # for the large grids.
    if single:
        return 400 if n < 100_000 else 40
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
        "lib_tol": lib_tol, "peer_tol": peer_tol, "fixed": iterations,
    }
    rows.append(row)
    print_row(row)
    sys.stdout.flush()
    return row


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


# ---- small systems: single calls timed many times over -----------------------

# Calls per run; every run first makes a tenth of them (at least 10) untimed.
SMALL_CALLS = {5: 2000, 10: 1000}
# Fixed counts of the per-iteration rows at 5^3: the difference of the two is
# free of the call's fixed cost. CG's residual on 5^3 underflows to zero after
# about 170 iterations (both sides stop there), so 400 cannot be run.
LONG, SHORT = 160, 10


def warmup(calls):
    return max(10, calls // 10)


def lowest(a, b):
    """Each statistic the lowest of two runs; iterations from the run of the best."""
    if a is None:
        return b
    out = dict(a if a["best"] <= b["best"] else b)
    for key in ("best", "low", "median"):
        out[key] = min(a[key], b[key])
    return out


SMALL_HEADER = ("| row | grid | times | team | library us, best / p10 | peer us, best / p10 "
                "| ratio, best / p10 | iterations (library / peer) |")
SMALL_RULE = "|---|---|---|---|---:|---:|---:|---|"


def print_small(r):
    peer = r.get("peer")
    lib = r["lib"]
    scale = r.get("scale", 1.0)
    p = "%.3f / %.3f" % (lib["best"] * 1e6 / scale, lib["low"] * 1e6 / scale)
    if peer:
        q = "%.3f / %.3f" % (peer["best"] * 1e6 / scale, peer["low"] * 1e6 / scale)
        ratio = "%.2f / %.2f" % (lib["best"] / peer["best"], lib["low"] / peer["low"])
        its = r.get("its") or "%d / %d" % (lib["iterations"], peer["iterations"])
    else:
        q, ratio, its = "-", r["ratio"], "%d" % lib["iterations"]
    print("| %s | %d^3 | %s | %s | %s | %s | %s | %s |" % (
        r["label"], r["m"], r["times"], r["team"], p, q, ratio, its))


def small_rows(bench, rounds):
    """The one-call rows of 5^3 and 10^3, each against the peer on one rank."""
    rows = []
    print()
    print("Small systems, CG + Jacobi, one call timed many times (wall clock; best and tenth "
          "percentile of the calls, lowest of %d rounds):" % rounds)
    print()
    print(SMALL_HEADER)
    print(SMALL_RULE)

    def pair(m, calls, iterations, tolerance, threads=None):
        lib = peer = None
        for _ in range(rounds):
            lib = lowest(lib, bench.calls(m, calls, iterations, tolerance,
                                          threads=threads)["execute"])
            peer = lowest(peer, bench.peer(m, "cg", "jacobi", 1, iterations, tolerance,
                                           repeats=calls, warmup=warmup(calls)))
        return lib, peer

    def show(row):
        rows.append(row)
        print_small(row)

    for m in (5, 10):
        for threads in (None, 1):
            lib, peer = pair(m, SMALL_CALLS[m], 0, TOLERANCE, threads)
            show({"label": "one execute to 1e-8", "m": m, "lib": lib, "peer": peer,
                  "team": "%d thr / 1 rk" % lib["threads"], "single": threads == 1,
                  "times": "plixSparseExecutePlan / KSPSolve, one call",
                  "short": "one execute / one KSPSolve to 1e-8 (%d / %d iterations), best of "
                           "%d calls" % (lib["iterations"], peer["iterations"],
                                         SMALL_CALLS[m])})
    m, calls = 5, 500
    lib_long, peer_long = pair(m, calls, LONG, None)
    lib_short, peer_short = pair(m, calls, SHORT, None)
    for side in (lib_long, peer_long):
        if side["iterations"] != LONG:
            sys.exit("the %d-iteration run stopped after %d" % (LONG, side["iterations"]))
    team = "%d thr / 1 rk" % lib_long["threads"]
    show({"label": "per iteration, %d iterations" % LONG, "m": m, "lib": lib_long,
          "peer": peer_long, "team": team, "scale": LONG,
          "times": "one call of %d iterations / %d" % (LONG, LONG),
          "short": "per iteration: one call of %d iterations / %d" % (LONG, LONG)})

    def difference(a, b):
        out = dict(a)
        for key in ("best", "low", "median"):
            out[key] = a[key] - b[key]
        return out
    show({"label": "per iteration, marginal", "m": m, "team": team, "scale": LONG - SHORT,
          "lib": difference(lib_long, lib_short), "peer": difference(peer_long, peer_short),
          "times": "(call of %d - call of %d iterations) / %d" % (LONG, SHORT, LONG - SHORT),
          "its": "%d - %d / %d - %d" % (LONG, SHORT, LONG, SHORT),
          "short": "per iteration: (call of %d - call of %d iterations) / %d" % (
              LONG, SHORT, LONG - SHORT)})

    m = 5
    one = execute = None
    for _ in range(rounds):
        both = bench.calls(m, SMALL_CALLS[m], 0, TOLERANCE, onecall=True)
        one = lowest(one, both["onecall"])
        execute = lowest(execute, both["execute"])
    show({"label": "one-call solve to 1e-8", "m": m, "lib": one,
          "team": "%d thr" % one["threads"],
          "times": "plixSparseHostDcsrCgJacobi (handle exists) / one execute, same run",
          "short": "one-call solve / one execute, to 1e-8 (the library's own ratio)",
          "ratio": "%.2f / %.2f (execute %.3f / %.3f us)" % (
              one["best"] / execute["best"], one["low"] / execute["low"],
              execute["best"] * 1e6, execute["low"] * 1e6)})
    return rows


def summary(small, rows):
    """The README's short table: the small rows and the main large-grid rows."""
    print()
    print("Summary (the README's table):")
    print()
    print("| case | grid | team | what is timed | library | peer | ratio |")
    print("|---|---|---|---|---:|---:|---:|")
    for r in small:
        if r.get("single"):
            continue
        lib, peer = r["lib"], r.get("peer")
        scale = r.get("scale", 1.0)
        if peer:
            print("| CG + Jacobi | %d^3 | %s | %s | %.2f us | %.2f us | %.2f |" % (
                r["m"], r["team"], r["short"], lib["best"] * 1e6 / scale,
                peer["best"] * 1e6 / scale, lib["best"] / peer["best"]))
        else:
            print("| CG + Jacobi | %d^3 | %s | %s | %.2f us | - | %s |" % (
                r["m"], r["team"], r["short"], lib["best"] * 1e6, r["ratio"].split(" ")[0]))
    # (label, grid, one thread, to 1e-8 or per iteration)
    chosen = [(CASES[0][0], 17, True, False), (CASES[0][0], 30, True, False),
              (CASES[0][0], 100, True, False), (GLOBAL_ILU[0], 100, True, True),
              (CASES[0][0], 50, False, True), (CASES[0][0], 100, False, True),
              (CASES[0][0], 150, False, True), (CASES[1][0], 100, False, True),
              (CASES[1][0], 150, False, True), (MGS_GMRES[0], 100, False, False)]
    for label, m, single, solve in chosen:
        for r in rows:
            if (r["label"] != label or r["m"] != m or r.get("busy")
                    or r["team"].startswith("1 thr") != single):
                continue
            if solve and r["lib_tol"] and r["peer_tol"]:
                print("| %s | %d^3 | %s | solve to 1e-8 (%d / %d iterations) | %.4f s "
                      "| %.4f s | %.2f |" % (
                          label, m, r["team"], r["lib_tol"]["iterations"],
                          r["peer_tol"]["iterations"], r["lib_tol"]["seconds"],
                          r["peer_tol"]["seconds"],
                          r["lib_tol"]["seconds"] / r["peer_tol"]["seconds"]))
            elif not solve:
                print("| %s | %d^3 | %s | per %s (calls of %d) | %.4f ms | %.4f ms "
                      "| %.2f |" % (
                          label, m, r["team"], "step" if "GMRES" in label else "iteration",
                          r["fixed"], r["lib_iter"] * 1e3, r["peer_iter"] * 1e3,
                          r["lib_iter"] / r["peer_iter"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--sizes", default="17,30,50,100,150")
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--busy-size", type=int, default=100)
    parser.add_argument("--no-single", action="store_true")
    parser.add_argument("--no-busy", action="store_true")
    parser.add_argument("--fixed-only", action="store_true",
                        help="time per iteration only, no solves to 1e-8")
    parser.add_argument("--small-rounds", type=int, default=5,
                        help="rounds of the single-call rows (each a few seconds)")
    parser.add_argument("--small-only", action="store_true",
                        help="only the single-call rows of 5^3 and 10^3")
    parser.add_argument("--no-small", action="store_true",
                        help="leave out the single-call rows of 5^3 and 10^3")
    args = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)
    cores = os.cpu_count() or 1
    bench = Bench(args.build, cores, args.repeats)
    sizes = [] if args.small_only else [int(s) for s in args.sizes.split(",") if s]
    solving = not args.fixed_only

    print("cores: %d; library: thread team of %s threads; peer: PETSc KSP on %d MPI ranks"
          % (cores, os.environ.get("OMP_NUM_THREADS", str(cores)), cores))
    print("b = 1, x0 = 0; relative residual ||r|| / ||r0|| of the unpreconditioned residual; "
          "wall time around plixSparseExecutePlan and around KSPSolve")
    small = [] if args.no_small else small_rows(bench, args.small_rounds)
    if args.small_only:
        summary(small, [])
        return
    print()
    print("Best of %d rounds x %d solves:" % (args.rounds, args.repeats))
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
        # One thread against one rank: CG on the small grids, every case on 100^3.
        label, case, method, pc, _ = CASES[0]
        for m in (17, 30):
            measure(bench, rows, label, m, case, method, pc, 1, 1, args.rounds, False)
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
            # One round: the peer's ranks, sharing cores, take many times longer here.
            for label, case, method, pc, ranks in CASES:
                row = measure(bench, rows, label, m, case, method, pc, ranks, None, 1,
                              solving and method != "gmres")
                row["busy"] = True
        finally:
            busy.send_signal(signal.SIGTERM)
            busy.wait()
    summary(small, rows)


if __name__ == "__main__":
    main()
