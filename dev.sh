#!/usr/bin/env bash
# Set-up, build and run: ./dev.sh example | ./dev.sh test | ./dev.sh bench | ./dev.sh soak
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config libopenblas-openmp-dev liblapacke-dev
          libsuitesparse-dev libgtest-dev python3)

# The benchmark's peer (PETSc's KSP) and the MPI launcher it runs under.
BENCH_PACKAGES=(petsc-dev openmpi-bin)

install_deps() {  # extra packages...
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "missing packages: ${missing[*]} (run as root to install them)" >&2
            exit 1
        fi
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    fi
}

JOBS=$(nproc)

configure() {  # dir, extra cmake args...
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DPLIX_WERROR=ON "$@" >/dev/null
}

configure_build() {  # dir, extra cmake args...
    configure "$@"
    cmake --build "$1" -j "$JOBS"
}

case "${1:-}" in
    example)
        install_deps
        # Only the library and the example: no test suite, no benchmark.
        configure build
        cmake --build build -j "$JOBS" --target plix_example
        ./build/plix_example
        ;;
    test)
        install_deps
        # The product build: device code by nvcc; without a GPU the GPU tests skip.
        configure_build build
        (cd build && ctest --output-on-failure -j "$JOBS")
        # The emulated GPU build: the same sources on the device stand-in, every
        # GPU test run.
        configure_build build-emu -DPLIX_GPU=emulated
        (cd build-emu && ctest --output-on-failure -j "$JOBS")
        # The emulated build with address and undefined-behaviour sanitizers.
        configure_build build-emu-asan -DPLIX_GPU=emulated -DPLIX_SANITIZE=address,undefined \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo
        (cd build-emu-asan && ASAN_OPTIONS=detect_leaks=1:protect_shadow_gap=0 \
            ctest --output-on-failure -j "$JOBS")
        # The handle and worker tests again under the thread sanitizer.
        # Only the programs with tests of that label are built.
        cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLIX_SANITIZE=thread >/dev/null
        cmake --build build-tsan -j "$JOBS" --target test_threads
        (cd build-tsan && ctest --output-on-failure -j "$JOBS" -L threads)
        ;;
    bench)
        # Library and peer side by side (bench/README.md); BENCH_ARGS passes options
        # to the table script, e.g. BENCH_ARGS="--small-only" or "--sizes 30,100 --no-busy".
        install_deps "${BENCH_PACKAGES[@]}"
        configure build
        # The benchmark's programs only, not the test suite.
        targets=(plix_bench plix_startup)
        [ -d build/bench/CMakeFiles/peer_petsc.dir ] && targets+=(peer_petsc plix_busy)
        cmake --build build -j "$JOBS" --target "${targets[@]}"
        if [ ! -x build/bench/peer_petsc ]; then
            echo "PETSc or MPI not found by CMake: build/bench/peer_petsc is missing" >&2
            exit 1
        fi
        python3 bench/peer_table.py build ${BENCH_ARGS:-}
        bench/startup.sh build
        ;;
    soak)
        # Long runs through the C interface and the memory they add; not in CI.
        install_deps
        configure build
        cmake --build build -j "$JOBS" --target plix_soak
        ./build/tests/plix_soak ${SOAK_EXECUTES:-}
        ;;
    *)
        echo "usage: $0 example|test|bench|soak" >&2
        exit 2
        ;;
esac
