#!/usr/bin/env bash
# Whole-program benchmarks of the NEC-2 analysis, medians of runs taken side by side:
#  (a) zentrel-cli analyse of a model against bare nec2c on the same deck (the deck that
#      generate --format nec writes): analyse runs that deck too, and on top of it the power
#      balance, the search for the true maximum and the rear sector's strongest lobe (a few
#      hundred more directions from the same solved currents) and the checks of the result;
#  (b) a 21-point band sweep (±5 % around the working frequency) of the same model with --jobs 2
#      against --jobs 1.
#
#   bench/analyse.sh BUILD_DIR [RUNS] [PAGE]
#
# RUNS (5 by default) runs of each, alternating, after one warm-up run of each; PAGE is the
# default space rhombic unless given.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 ]]; then
  echo "usage: $0 BUILD_DIR [RUNS] [PAGE]" >&2
  exit 2
fi
cli="$1/src/cli/zentrel-cli"
runs="${2:-5}"
page="${3:-SpaceRhombic}"
if [[ ! -x "$cli" ]]; then
  echo "no zentrel-cli in $1 (build the target zentrel-cli first)" >&2
  exit 2
fi
if ! command -v nec2c >/dev/null; then
  echo "nec2c is not installed (Debian package nec2c)" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

now_us() {
  local t="${EPOCHREALTIME/[.,]/}"
  echo "$t"
}

# Runs a command once with its output thrown away and prints its wall time in microseconds.
wall() {
  local start end
  start=$(now_us)
  "$@" >/dev/null
  end=$(now_us)
  echo $((end - start))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ms() {
  awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'
}

"$cli" generate "$page" --format nec -o "$work/model.nec"
segments=$(sed -n 's/^CM Zentrel: NEC-2, \([0-9]*\) segments$/\1/p' "$work/model.nec")
frequency=$(awk '$1 == "FR" { print $6 }' "$work/model.nec")
band=$(awk -v f="$frequency" 'BEGIN { printf "%.10g:%.10g:21", f * 0.95, f * 1.05 }')
echo "model: $page at its designed values, $frequency MHz, $segments segments; $runs runs each"
# Other work on the machine takes cores from the second process: say how busy it was.
echo "cores: $(nproc), load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

bare() {
  (cd "$work" && nec2c -i model.nec -o model.out)
}
analyse=("$cli" analyse "$page" --json --jobs 1)

# (a) one analysis against bare nec2c.
wall bare >/dev/null
wall "${analyse[@]}" >/dev/null
: >"$work/bare" && : >"$work/analyse"
for _ in $(seq "$runs"); do
  wall bare >>"$work/bare"
  wall "${analyse[@]}" >>"$work/analyse"
done
b=$(median <"$work/bare")
a=$(median <"$work/analyse")
echo "bare nec2c on the deck:        $(ms "$b")"
echo "zentrel-cli analyse:           $(ms "$a")"
awk -v a="$a" -v b="$b" 'BEGIN { printf "analyse / nec2c:               %.3f (target at most 1.10)\n", a / b }'
# The median of the ratios of the pairs, steadier than the ratio of the medians on a busy machine.
paste "$work/analyse" "$work/bare" | awk '{ print $1 / $2 }' | median |
  awk '{ printf "median ratio of the pairs:     %.3f\n", $1 }'

# (b) the 21-point band over one and two processes.
one=("$cli" analyse "$page" --json --band "$band" --jobs 1)
two=("$cli" analyse "$page" --json --band "$band" --jobs 2)
wall "${one[@]}" >/dev/null
wall "${two[@]}" >/dev/null
: >"$work/one" && : >"$work/two"
for _ in $(seq "$runs"); do
  wall "${one[@]}" >>"$work/one"
  wall "${two[@]}" >>"$work/two"
done
o=$(median <"$work/one")
t=$(median <"$work/two")
echo "band $band, --jobs 1:   $(ms "$o")"
echo "band $band, --jobs 2:   $(ms "$t")"
awk -v o="$o" -v t="$t" 'BEGIN { printf "jobs 1 / jobs 2:               %.2f (target at least 1.7)\n", o / t }'
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
