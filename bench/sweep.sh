#!/usr/bin/env bash
# Whole-program benchmark of an analysed sweep, medians of runs taken side by side: 40 points of
# the default rhombic (the angle from 40 to 79 degrees), each generated and analysed with nec2c at
# its working frequency, with --jobs 2 against --jobs 1.
#
#   bench/sweep.sh BUILD_DIR [RUNS]
set -euo pipefail

source "$(dirname "$0")/common.sh"
bench_start 5 "$@"

sweep() {
  rm -rf "$work/out"
  "$cli" sweep Rhombic --vary RPhiEdit=40:79:40 -o "$work/out/r-{n}.maa" --analyse --jobs "$1"
}

sweep 1 >/dev/null
sweep 2 >/dev/null
: >"$work/one"
: >"$work/two"
for _ in $(seq "$runs"); do
  wall sweep 1 >>"$work/one"
  wall sweep 2 >>"$work/two"
done
one=$(median <"$work/one")
two=$(median <"$work/two")
echo "40 analysed points of Rhombic, $runs runs each:"
awk -v a="$one" -v b="$two" 'BEGIN {
  printf "  --jobs 1: %.1f ms\n  --jobs 2: %.1f ms\n  speed-up: %.2f (target at least 1.8)\n", a / 1000, b / 1000, a / b }'
