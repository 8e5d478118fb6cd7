#!/usr/bin/env bash
# Whole-program benchmark of a sharded, analysed sweep: the CPU time (user + system, nec2c included) of
# each of 4 shards of 40 points of the default rhombic, 2 load resistances by 20 angles from 34 to 72
# degrees, the costly axis last. Medians of RUNS runs per shard; the largest over the smallest should
# stay at or below 1.5.
#
#   bench/shards.sh BUILD_DIR [RUNS]
set -euo pipefail

source "$(dirname "$0")/common.sh"
bench_start 3 "$@"

# The CPU seconds of one shard, its children (the nec2c runs) included.
shard_cpu() {
  local TIMEFORMAT='%U %S'
  { time "$cli" sweep Rhombic --vary RResistanceEdit=200:300:2 --vary RPhiEdit=34:72:20 \
    -o "$work/out/r-{n}.maa" --analyse --jobs 1 --shard "$1/4" >/dev/null 2>&1; } 2>&1 |
    awk '{ print $1 + $2 }'
}

echo "CPU seconds of each of 4 shards of 40 analysed points, median of $runs runs:"
for k in 1 2 3 4; do
  for _ in $(seq "$runs"); do
    shard_cpu "$k"
  done | median >"$work/shard-$k"
  printf "  shard %d: %s s\n" "$k" "$(cat "$work/shard-$k")"
done
cat "$work"/shard-* | sort -n | awk '{ v[NR] = $1 } END {
  printf "  largest over smallest: %.2f (target at most 1.5)\n", v[NR] / v[1] }'
