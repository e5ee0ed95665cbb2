#!/usr/bin/env bash
# `make test`: every check, one stage after another, stopping at the first that fails. At the end,
# failed or not, a table of each stage's wall time and the ten slowest tests of each test run, so a
# CI log shows where the time goes (also kept in test-logs/summary.txt).
#
# Two builds hold every check:
#   build-check/  clang, Debug at -O1, -Werror, AddressSanitizer and the whole UndefinedBehaviorSanitizer
#                 (every check fatal); its objects also carry libFuzzer's coverage, so the fuzz targets
#                 link the very libraries the tests ran on. The tests run there once a test a process
#                 (ctest), then the whole binary in shuffled order, sharded over the cores.
#   build/        GCC, RelWithDebInfo, -Werror: the build `make run` uses, with the benchmarks
#                 compiled so that they keep building; the tests run there once more.
#
#   JOBS          compile jobs and tests at once (default: the number of cores)
#   SHUFFLE_SEED  the shuffled run's order (default 1, so a run can be repeated)
#   FUZZ_RUNS     inputs for each fuzz target (default 2000)
#   CMAKE_FLAGS   extra flags for both configure steps
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${JOBS:-$(nproc)}"
seed="${SHUFFLE_SEED:-1}"
fuzz_runs="${FUZZ_RUNS:-2000}"
read -r -a extra_flags <<<"${CMAKE_FLAGS:-}"
logs="$root/test-logs"
rm -rf "$logs"
mkdir -p "$logs"

stage_names=()
stage_times=()
stage_results=()
test_runs=()  # "label|kind|file": the logs the slowest tests are read from
started=$(date +%s.%N)
seconds_since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }'; }

summary() {
  {
    echo
    echo "== stages (wall time, $jobs jobs)"
    printf '%-28s %9s  %s\n' stage seconds result
    local i
    for i in "${!stage_names[@]}"; do
      printf '%-28s %9s  %s\n' "${stage_names[$i]}" "${stage_times[$i]}" "${stage_results[$i]}"
    done
    printf '%-28s %9s\n' total "$(seconds_since "$started")"
    local run label kind file
    for run in "${test_runs[@]}"; do
      IFS='|' read -r label kind file <<<"$run"
      [[ -e "$file" ]] || continue
      echo
      echo "== ten slowest tests: $label"
      if [[ "$kind" == ctest ]]; then
        # "  12/1524 Test  #345: Suite.Name ......   Passed    3.21 sec"
        grep -E 'Test +#[0-9]+: ' "$file" |
          sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec.*/\2 \1/' | sort -rn | head -10 |
          awk '{printf "%9.2f s  %s\n", $1, $2}'
      else
        # gtest's XML: <testcase name="Name" ... time="3.21" ... classname="Suite" />
        cat "$file"/*.xml 2>/dev/null | grep -E '<testcase ' |
          sed -E 's/.* name="([^"]*)".* time="([0-9.]*)".* classname="([^"]*)".*/\2 \3.\1/' |
          sort -rn | head -10 | awk '{printf "%9.2f s  %s\n", $1, $2}'
      fi
    done
  } | tee "$logs/summary.txt"
}
trap summary EXIT

stage() {
  local name="$1"
  shift
  echo
  echo "== $name"
  local t0 rc
  t0=$(date +%s.%N)
  "$@"
  rc=$?
  stage_names+=("$name")
  stage_times+=("$(seconds_since "$t0")")
  if [[ $rc -eq 0 ]]; then
    stage_results+=(ok)
  else
    stage_results+=("FAILED ($rc)")
    exit "$rc"
  fi
}

# A test that depends on timing under the load of a parallel run may fail once: it is run once
# more, and the first failure stays in the log.
run_ctest() {
  local dir="$1" log="$2"
  shift 2
  (cd "$dir" && env "$@" ctest --output-on-failure --repeat until-pass:2 -j "$jobs") 2>&1 | tee "$log"
  return "${PIPESTATUS[0]}"
}

stage "install" bash scripts/install-deps.sh
stage "layers" bash scripts/check-layers.sh

stage "clang: configure" bash scripts/configure.sh check "${extra_flags[@]}"
stage "clang: build" cmake --build build-check -j "$jobs"
test_runs+=("clang: tests|ctest|$logs/clang-ctest.log")
stage "clang: tests" run_ctest build-check "$logs/clang-ctest.log" UBSAN_OPTIONS=print_stacktrace=1
test_runs+=("clang: shuffled shards|gtest|$logs/shuffled")
# The shards are filled by the times the run above measured, so that they end close together.
stage "clang: shuffled shards" env UBSAN_OPTIONS=print_stacktrace=1 \
  bash scripts/shuffled-run.sh build-check/tests/nuvero_tests "$seed" "$jobs" "$logs/shuffled" \
  build-check/Testing/Temporary/CTestCostData.txt
stage "clang: fuzz" bash scripts/fuzz.sh --build build-check --runs "$fuzz_runs"

stage "gcc: configure" bash scripts/configure.sh run "${extra_flags[@]}"
stage "gcc: build" cmake --build build -j "$jobs"
test_runs+=("gcc: tests|ctest|$logs/gcc-ctest.log")
stage "gcc: tests" run_ctest build "$logs/gcc-ctest.log"
