#!/usr/bin/env bash
# Builds the libFuzzer targets of the wire decoders with clang (AddressSanitizer
# and UBSan) in build-fuzz/ and runs each for N seconds (default 60).
#   scripts/fuzz.sh [seconds]
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: install clang and libclang-rt-14-dev (scripts/install-deps.sh)" >&2
  exit 1
fi

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j 6

status=0
for target in ServerFrameFuzz PayloadReaderFuzz; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: ${seconds}s"
  if ! (cd "$build" && "./$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus"); then
    status=1
  fi
done
exit $status
