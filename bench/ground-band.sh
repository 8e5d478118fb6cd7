#!/usr/bin/env bash
# A 21-point band of the default rhombic raised to 20 m over average ground, medians of runs taken side
# by side:
#  (a) --jobs 2 against --jobs 1 (target: at least 1.7 times faster);
#  (b) the whole run over one process against bare nec2c on the deck it consists of: the same structure
#      over the same ground, every frequency of the band with the 5° grid of the upper half-space and
#      the 0.5° elevation cut (target: at most 1.10 times as long). The analysis asks, from the same
#      solved currents, a few hundred directions more per frequency for the true maximum and the rear.
# The band ends at the working frequency, so the analysis segments the model exactly as the exported
# deck does.
#
#   bench/ground-band.sh BUILD_DIR [RUNS]
set -euo pipefail

source "$(dirname "$0")/common.sh"
bench_start 5 "$@"

ms() {
  awk -v us="$1" 'BEGIN { printf "%.0f ms", us / 1000 }'
}

band=2327.5:2450:21
"$cli" generate Rhombic --format nec -o "$work/free.nec"
# The model's lowest point is at z = 0: 20 m up, average ground, the band and the requests of the analysis.
awk '/^GW/ { $6 += 20; $9 += 20; print; next }
     /^GE/ { print "GE 1"; next }
     /^EX/ && !gn { print "GN 2 0 0 0 13 0.005"; gn = 1 }
     /^FR/ { print "PT -1 0 0 0"; print "FR 0 21 0 0 2327.5 6.125"; print "RP 0 19 72 1000 0 0 5 5";
             print "RP 0 181 1 1000 0 0 0.5 0"; next }
     /^RP/ { next }
     { print }' "$work/free.nec" >"$work/bare.nec"
bare() { (cd "$work" && nec2c -i bare.nec -o bare.out); }
one=("$cli" analyse Rhombic --ground average --height 20 --band "$band" --json --jobs 1)
two=("$cli" analyse Rhombic --ground average --height 20 --band "$band" --json --jobs 2)
echo "cores: $(nproc), load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

wall "${one[@]}" >/dev/null
wall "${two[@]}" >/dev/null
wall bare >/dev/null
: >"$work/one" && : >"$work/two" && : >"$work/bare"
for _ in $(seq "$runs"); do
  wall "${one[@]}" >>"$work/one"
  wall "${two[@]}" >>"$work/two"
  wall bare >>"$work/bare"
done
o=$(median <"$work/one")
t=$(median <"$work/two")
b=$(median <"$work/bare")
echo "band $band over average ground at 20 m, --jobs 1: $(ms "$o")"
echo "the same, --jobs 2:                               $(ms "$t")"
awk -v o="$o" -v t="$t" 'BEGIN { printf "jobs 1 / jobs 2: %.2f (target at least 1.7)\n", o / t }'
echo "bare nec2c on the deck it consists of:            $(ms "$b")"
awk -v o="$o" -v b="$b" 'BEGIN { printf "analyse --jobs 1 / nec2c: %.3f (target at most 1.10)\n", o / b }'
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
