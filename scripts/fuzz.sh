#!/usr/bin/env bash
# Builds the libFuzzer targets of the wire decoders and the world handlers with clang
# (AddressSanitizer and UBSan, every object with the fuzzer's coverage) and runs each for N seconds
# (default 60), or, with --runs, for a fixed number of inputs (what `make test` does, so the
# targets keep building and running). Without --build the targets are built in build-fuzz/;
# `make test` passes its own checking build, whose libraries are the ones its tests ran on.
#   scripts/fuzz.sh [--build DIR] [seconds]
#   scripts/fuzz.sh [--build DIR] --runs N
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
if [[ "${1:-}" == "--build" ]]; then
  build="$(cd "${2:?--build needs a folder}" && pwd)"
  shift 2
fi
limit="-max_total_time=${1:-60}"
label="${1:-60}s"
if [[ "${1:-}" == "--runs" ]]; then
  limit="-runs=${2:?--runs needs a count}"
  label="${2} inputs"
fi
targets=(ServerFrameFuzz PayloadReaderFuzz WorldHandlerFuzz)

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: install clang and libclang-rt-14-dev (scripts/install-deps.sh)" >&2
  exit 1
fi

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  if [[ "$build" != "$root/build-fuzz" ]]; then
    echo "$build is not a configured build folder" >&2
    exit 1
  fi
  bash "$root/scripts/configure.sh" fuzz >/dev/null
fi
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $label"
  if ! (cd "$build" && "./fuzz/$target" "$limit" -rss_limit_mb=2048 -print_final_stats=1 "$corpus"); then
    status=1
  fi
done
exit $status
