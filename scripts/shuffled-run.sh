#!/usr/bin/env bash
# Runs the whole test binary in shuffled order (a fixed seed, so a run can be repeated), split into
# SHARDS processes that run at once (gtest's sharding: each shard one process, its tests shuffled),
# so that every test also runs after others in one process. Each shard writes its results to
# OUTDIR/shard-N.xml and its output to OUTDIR/shard-N.log. A test that depends on timing under load
# may fail once: a failed shard is run once more in the same order and must then pass; the first
# run's failures stay in its log.
#
# The run lasts as long as its slowest shard. gtest's own sharding deals the tests out in turn,
# whatever they cost, and a few whole-client tests of a minute each can fall on the same shard.
# Given COSTS, the CTestCostData.txt that ctest wrote after a run of the same tests, the shards are
# filled by those times instead: the slowest test first, each to the shard with the least time so
# far (a test missing there, a new one, counts the average). Each shard then runs its own list
# (OUTDIR/shard-N.filter), still shuffled.
#   scripts/shuffled-run.sh BINARY [SEED] [SHARDS] [OUTDIR] [COSTS]
set -uo pipefail
binary="$1"
seed="${2:-1}"
shards="${3:-$(nproc)}"
out="${4:-shuffled-run}"
costs="${5:-}"
mkdir -p "$out"
rm -f "$out"/shard-*.filter

# Writes OUTDIR/shard-N.filter for every shard from the binary's test list and the costs.
plan_shards() {
  local list
  list="$("$binary" --gtest_list_tests)" || return 1
  # "Suite." lines, then "  Name  # GetParam() = ..." lines: one "cost name" line a test.
  awk 'FNR == NR { if ($0 == "---") done = 1; if (!done && NF >= 3) cost[$1] = $3; next }
       /^[^ ]/ { suite = $1; next }
       /^  / { name = suite $1; names[++n] = name; if (name in cost) { known[name] = cost[name]; sum += cost[name]; ++k } }
       END { average = k > 0 ? sum / k : 1
             for (i = 1; i <= n; ++i) print ((names[i] in known) ? known[names[i]] : average), names[i] }' \
    "$costs" - <<<"$list" |
    sort -k1,1 -g -r -s |
    awk -v shards="$shards" -v out="$out" '
       { best = 0
         for (i = 1; i < shards; ++i) if (load[i] < load[best]) best = i
         load[best] += $1
         filter[best] = (filter[best] == "" ? "" : filter[best] ":") $2 }
       END { for (i = 0; i < shards; ++i) print filter[i] > (out "/shard-" i ".filter") }'
}

if [[ -n "$costs" && -s "$costs" ]]; then
  plan_shards || { echo "no shard plan from $costs: gtest's own sharding" >&2; rm -f "$out"/shard-*.filter; }
fi

run_shard() {
  local index="$1" attempt="$2"
  local filter="$out/shard-$index.filter"
  if [[ -e "$filter" ]]; then
    local tests
    tests="$(cat "$filter")"
    # A shard left without a test (more shards than tests) runs none.
    "$binary" --gtest_filter="${tests:--*}" --gtest_shuffle \
      --gtest_random_seed="$seed" --gtest_brief=1 --gtest_output="xml:$out/shard-$index.xml" \
      >"$out/shard-$index$attempt.log" 2>&1
    return
  fi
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
