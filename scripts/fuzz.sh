#!/usr/bin/env bash
# Builds the libFuzzer targets of the wire decoders and the world handlers with clang (AddressSanitizer
# and UBSan) in build-fuzz/ and runs each for N seconds (default 60), or, with --runs, for a
# fixed number of inputs (what `make test` does, so the targets keep building and running).
#   scripts/fuzz.sh [seconds]
#   scripts/fuzz.sh --runs N
set -euo pipefail

limit="-max_total_time=${1:-60}"
label="${1:-60}s"
if [[ "${1:-}" == "--runs" ]]; then
  limit="-runs=${2:?--runs needs a count}"
  label="${2} inputs"
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: install clang and libclang-rt-14-dev (scripts/install-deps.sh)" >&2
  exit 1
fi

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-6}"

status=0
for target in ServerFrameFuzz PayloadReaderFuzz WorldHandlerFuzz; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $label"
  if ! (cd "$build" && "./$target" "$limit" -rss_limit_mb=2048 -print_final_stats=1 "$corpus"); then
    status=1
  fi
done
exit $status
