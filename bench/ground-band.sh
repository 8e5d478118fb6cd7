#!/usr/bin/env bash
# A 21-point band of the default rhombic raised to 20 m over average ground, medians of runs taken side
# by side:
#  (a) --jobs 2 against --jobs 1 (target: at least 1.7 times faster);
#  (b) the whole run over one process against bare nec2c on the decks it consists of (target: at most
#      1.10 times as long):
#      - the hand deck: the same structure over the same ground and, for every frequency of the band,
#        its own FR card, the 5° grid of the upper half-space and the 0.5° elevation cut. One FR card
#        of 21 frequencies would not do: nec2c runs the frequency loop for the first RP card only and
#        answers the RP cards after it at the last frequency alone;
#      - the replay: the very cards the analysis sent to nec2c (caught once by a wrapper on PATH), which
#        add the survey's few dozen directions per frequency for the true maximum and the rear, run as
#        a plain deck from a file.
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
# The model's lowest point is at z = 0: 20 m up, average ground, every frequency with its requests.
awk '/^GW/ { $6 += 20; $9 += 20; print; next }
     /^GE/ { print "GE 1"; next }
     /^EX/ && !gn { print "GN 2 0 0 0 13 0.005"; gn = 1 }
     /^FR/ { print "PT -1 0 0 0"
             for (i = 0; i < 21; i++) {
               printf "FR 0 1 0 0 %.10g 0\n", 2327.5 + 6.125 * i
               print "RP 0 19 72 1000 0 0 5 5"; print "RP 0 181 1 1000 0 0 0.5 0"
             }
             next }
     /^RP/ || /^XQ/ { next }
     { print }' "$work/free.nec" >"$work/bare.nec"

one=("$cli" analyse Rhombic --ground average --height 20 --band "$band" --json --jobs 1)
two=("$cli" analyse Rhombic --ground average --height 20 --band "$band" --json --jobs 2)

# The cards of one run over one process, as nec2c read them.
mkdir "$work/catch"
cat >"$work/catch/nec2c" <<CATCH
#!/usr/bin/env bash
tee "$work/replay.nec" | "$(command -v nec2c)" "\$@"
CATCH
chmod +x "$work/catch/nec2c"
PATH="$work/catch:$PATH" "${one[@]}" >/dev/null

bare() { (cd "$work" && nec2c -i bare.nec -o bare.out); }
replay() { (cd "$work" && nec2c -i replay.nec -o replay.out); }
echo "cores: $(nproc), load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

wall "${one[@]}" >/dev/null
wall "${two[@]}" >/dev/null
wall bare >/dev/null
wall replay >/dev/null
: >"$work/one" && : >"$work/two" && : >"$work/bare" && : >"$work/replay"
for _ in $(seq "$runs"); do
  wall "${one[@]}" >>"$work/one"
  wall "${two[@]}" >>"$work/two"
  wall bare >>"$work/bare"
  wall replay >>"$work/replay"
done
o=$(median <"$work/one")
t=$(median <"$work/two")
b=$(median <"$work/bare")
r=$(median <"$work/replay")
echo "band $band over average ground at 20 m, --jobs 1: $(ms "$o")"
echo "the same, --jobs 2:                               $(ms "$t")"
awk -v o="$o" -v t="$t" 'BEGIN { printf "jobs 1 / jobs 2: %.2f (target at least 1.7)\n", o / t }'
echo "bare nec2c on the hand deck (grid and cut):       $(ms "$b")"
echo "bare nec2c on the replayed cards:                 $(ms "$r")"
awk -v o="$o" -v b="$b" 'BEGIN { printf "analyse --jobs 1 / hand deck: %.3f (target at most 1.10)\n", o / b }'
awk -v o="$o" -v r="$r" 'BEGIN { printf "analyse --jobs 1 / replay:    %.3f\n", o / r }'
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
