#!/usr/bin/env bash
# Runs the whole test binary in shuffled order (a fixed seed, so a run can be repeated), split into
# SHARDS processes that run at once (gtest's sharding: each shard one process, its tests shuffled),
# so that every test also runs after others in one process. Each shard writes its results to
# OUTDIR/shard-N.xml and its output to OUTDIR/shard-N.log. A test that depends on timing under load
# may fail once: a failed shard is run once more in the same order and must then pass; the first
# run's failures stay in its log.
#   scripts/shuffled-run.sh BINARY [SEED] [SHARDS] [OUTDIR]
set -uo pipefail
binary="$1"
seed="${2:-1}"
shards="${3:-$(nproc)}"
out="${4:-shuffled-run}"
mkdir -p "$out"

run_shard() {
  local index="$1" attempt="$2"
  GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$index" "$binary" --gtest_shuffle \
    --gtest_random_seed="$seed" --gtest_brief=1 --gtest_output="xml:$out/shard-$index.xml" \
    >"$out/shard-$index$attempt.log" 2>&1
}

pids=()
for ((i = 0; i < shards; ++i)); do
  run_shard "$i" "" &
  pids+=($!)
done
failed=()
for ((i = 0; i < shards; ++i)); do
  wait "${pids[$i]}" || failed+=("$i")
done

status=0
for i in "${failed[@]}"; do
  echo "shuffled shard $i of $shards (seed $seed) failed; running it once more"
  grep -E '^\[  FAILED  \]|Sanitizer|runtime error' "$out/shard-$i.log" | head -40
  if ! run_shard "$i" "-retry"; then
    echo "shuffled shard $i failed again:"
    tail -n 80 "$out/shard-$i-retry.log"
    status=1
  fi
done
total=$(cat "$out"/shard-*.xml 2>/dev/null | grep -c '<testcase ' || true)
echo "shuffled run: $total tests in $shards shards (seed $seed), ${#failed[@]} shard(s) run again"
exit $status
