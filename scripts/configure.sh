#!/usr/bin/env bash
# Configures one of the project's build folders, the same way for every command that uses it:
#   scripts/configure.sh run     build/        GCC, RelWithDebInfo (line tables), -Werror, benchmarks
#                                              compiled: what `make run` starts and `make test` checks
#   scripts/configure.sh check   build-check/  clang, Debug at -O1, -Werror, AddressSanitizer and the
#                                              whole UBSan (fatal), libFuzzer coverage and the fuzz targets
#   scripts/configure.sh fuzz    build-fuzz/   clang, RelWithDebInfo, the sanitizers and the fuzz targets only
#   scripts/configure.sh bench   build-bench/  GCC, Release, the benchmarks only
# Extra cmake flags follow the mode (the Makefile passes CMAKE_FLAGS). ccache is used when installed.
#   DEBUG_INFO  the debug information of run and check (default -g1, line tables: -g for a debugger)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:?run, check, fuzz or bench}"
shift
debug_info="${DEBUG_INFO:--g1}"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# mode -> folder, compilers, build type and its flags, and the options that differ.
case "$mode" in
  run)
    folder=build compiler=(gcc g++) type=RelWithDebInfo
    flags=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $debug_info -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 $debug_info -DNDEBUG")
    options=(-DNUVERO_WERROR=ON -DNUVERO_SANITIZE=OFF -DNUVERO_FUZZ=OFF -DNUVERO_BUILD_TESTS=ON -DNUVERO_BUILD_BENCH=ON)
    ;;
  check)
    folder=build-check compiler=(clang clang++) type=Debug
    flags=("-DCMAKE_CXX_FLAGS_DEBUG=-O1 $debug_info" "-DCMAKE_C_FLAGS_DEBUG=-O1 $debug_info")
    options=(-DNUVERO_WERROR=ON -DNUVERO_SANITIZE=ON -DNUVERO_FUZZ=ON -DNUVERO_BUILD_TESTS=ON -DNUVERO_BUILD_BENCH=OFF)
    ;;
  fuzz)
    folder=build-fuzz compiler=(clang clang++) type=RelWithDebInfo flags=()
    options=(-DNUVERO_WERROR=OFF -DNUVERO_SANITIZE=ON -DNUVERO_FUZZ=ON -DNUVERO_BUILD_TESTS=OFF -DNUVERO_BUILD_BENCH=OFF)
    ;;
  bench)
    folder=build-bench compiler=(gcc g++) type=Release flags=()
    options=(-DNUVERO_WERROR=OFF -DNUVERO_SANITIZE=OFF -DNUVERO_FUZZ=OFF -DNUVERO_BUILD_TESTS=OFF -DNUVERO_BUILD_BENCH=ON)
    ;;
  *)
    echo "unknown mode: $mode (run, check, fuzz or bench)" >&2
    exit 2
    ;;
esac

exec cmake -S "$root" -B "$root/$folder" -G Ninja "-DCMAKE_BUILD_TYPE=$type" \
  "-DCMAKE_C_COMPILER=${compiler[0]}" "-DCMAKE_CXX_COMPILER=${compiler[1]}" \
  "${flags[@]}" "${options[@]}" "${launcher[@]}" "$@"
