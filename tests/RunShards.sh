#!/usr/bin/env bash
# Runs a GoogleTest program as several shards at once and names the tests that failed. Starting a
# process costs more than most tests, so each shard runs many of them; many widget tests wait for
# timers and child processes, so two shards per core finish sooner than one.
#   RunShards.sh PROGRAM [ARGUMENT...]
# ZENTREL_TEST_SHARDS sets the number of shards (default: twice the number of cores, at least 2).
# A failed shard's output is printed whole: its last "[ RUN ]" line names a test that hung or
# crashed.
set -u
shards=${ZENTREL_TEST_SHARDS:-$((2 * $(nproc)))}
if ! [[ $shards =~ ^[0-9]+$ ]] || ((shards < 2)); then
  shards=2
fi

out=$(mktemp -d)
pids=()
# A stopped run (a ctest timeout, Ctrl+C) takes its shards with it.
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$out"' EXIT
trap 'exit 130' INT TERM

for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i "$@" >"$out/$i" 2>&1 &
  pids+=($!)
done

failed=0
for ((i = 0; i < shards; i++)); do
  shard="shard $((i + 1))/$shards"
  wait "${pids[i]}"
  status=$?
  if ((status == 0)); then
    grep -E '^\[==========\] [0-9]+ tests? from' "$out/$i" | sed "s|^|$shard: |"
    continue
  fi
  failed=1
  echo "---- $shard ended with status $status; its output:"
  cat "$out/$i"
  echo "---- end of $shard"
done
pids=()

if ((failed)); then
  echo "Failed tests:"
  sed -nE 's/^\[  FAILED  \] ([^ ,]+\.[^ ,]+).*/  \1/p' "$out"/* | sort -u
  # A shard that crashed or hung lists nothing above: the test it had started is the one.
  for file in "$out"/*; do
    last=$(grep -E '^\[ RUN      \]' "$file" | tail -n 1 | sed -E 's/^\[ RUN      \] //')
    if [ -n "$last" ] && ! grep -qF -e "[       OK ] $last " -e "[  FAILED  ] $last" -e "[  SKIPPED ] $last " "$file"; then
      echo "  $last (did not finish)"
    fi
  done
  exit 1
fi
