#!/usr/bin/env bash
# Runs the whole test binary once in one process, in shuffled order (a fixed seed, so a run can
# be repeated). A test that depends on timing under load may fail once: a second run with the
# same order must then pass, and the first run's failures stay in the log.
set -uo pipefail
binary="$1"
seed="${2:-1}"
if "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1; then
  exit 0
fi
echo "shuffled run (seed $seed) failed; running it once more"
exec "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
