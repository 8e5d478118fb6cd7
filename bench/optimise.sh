#!/usr/bin/env bash
# Whole-program benchmark of optimise. Commands to time side by side with any timer (hyperfine,
# /usr/bin/time): the search with one job and with two, and bare nec2c one run after another on
#  - replay: the very cards every analysis of the search sent to nec2c (caught once by a wrapper put
#    first on PATH), the exported deck's requests and the pattern survey's (the true maximum, the rear
#    lobe) alike, each analysis's cards a plain deck read from a file. The search's time beyond these
#    runs is the program's own cost (building each design, writing its cards, reading nec2c's output,
#    the search itself);
#  - nec: the exported deck of every design the search analysed, which lacks the survey's requests.
# MODEL chooses the search:
#   MODEL=cgd (the default)  the CGD page's single dipole (19-21 segments) tuned to resonance (x=0), its
#                            arm between 0.2 and 0.3 wavelengths, 80 analyses: the program's cost at its
#                            largest against the engine's
#   MODEL=rhombic            the README's 20 m rhombic in free space at its working frequency (about 200
#                            segments): SWR at most 1.5 on 600 ohms and the most gain, by the half-angle,
#                            the load and the side length, 40 analyses: a model of realistic size
# Also prints, for the CGD, how many analyses the search needed to come within 0.1 % of the resonant arm
# that bisection finds.
#
#   bench/optimise.sh BUILD_DIR prepare WORK     writes WORK/replay/*.nec (the cards each analysis sent)
#                                                and WORK/decks/*.nec (the exported decks of its points)
#   bench/optimise.sh BUILD_DIR search WORK JOBS  the search itself
#   bench/optimise.sh BUILD_DIR replay WORK       nec2c on each file of WORK/replay, one after another
#   bench/optimise.sh BUILD_DIR nec WORK          nec2c on each deck of WORK/decks, one after another
#   bench/optimise.sh BUILD_DIR own WORK [RUNS]   the program's own processor time against its engines,
#                                                from the search itself (perf stat): the search's own
#                                                process alone (--no-inherit) and with the nec2c it ran,
#                                                runs in turn, medians
#   bench/optimise.sh BUILD_DIR reach WORK        analyses until the arm is within 0.1 % of resonance (cgd)
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 BUILD_DIR prepare|search|replay|nec|own|reach WORK [JOBS|RUNS]" >&2
  exit 2
fi
cli="$1/src/cli/zentrel-cli"
what="$2"
work="$3"
case "${MODEL:-cgd}" in
cgd)
  model=(CGD)
  search=(--vary CGDLengthEdit=0.2:0.3 --goal x=0 --max-evaluations 80 --seed 1)
  ;;
rhombic)
  model=(Rhombic -s FrequencyEdit=14.2 -s RLengthGroup=2 -s RLengthEdit=2)
  search=(--z0 600 --vary RPhiEdit=40:75 --vary RResistanceEdit=300:1200 --vary RLengthEdit=1:4
    --goal 'swr<=1.5@5' --goal gain --max-evaluations 40 --seed 1)
  ;;
*)
  echo "unknown MODEL: $MODEL (cgd or rhombic)" >&2
  exit 2
  ;;
esac
search=(optimise "${model[@]}" "${search[@]}")

case "$what" in
search)
  exec "$cli" "${search[@]}" --jobs "${4:-1}" -o "$work/best.maa" --json
  ;;
own)
  # task-clock in milliseconds: the process alone, then the process with every nec2c it waited for.
  clock() { perf stat -x, -e task-clock "$@" -- "$cli" "${search[@]}" --jobs 1 -o "$work/best.maa" 2>&1 >/dev/null |
    cut -d, -f1; }
  : >"$work/own" && : >"$work/all"
  for _ in $(seq "${4:-7}"); do
    clock --no-inherit >>"$work/own"
    clock >>"$work/all"
  done
  middle() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
  own=$(middle <"$work/own") all=$(middle <"$work/all")
  awk -v o="$own" -v a="$all" 'BEGIN { printf "processor time, medians: the program %.0f ms, with its nec2c %.0f ms; " \
    "the program / the engine %.3f\n", o, a, o / (a - o) }'
  ;;
nec | replay)
  cd "$work/$([[ $what == nec ]] && echo decks || echo replay)"
  for deck in *.nec; do
    nec2c -i "$deck" -o "$work/out.txt"
  done
  ;;
prepare)
  rm -rf "$work/decks" "$work/replay" "$work/catch"
  mkdir -p "$work/decks" "$work/replay" "$work/catch"
  # Every nec2c the search starts reads its cards through tee into a file of its own, numbered in turn.
  cat >"$work/catch/nec2c" <<CATCH
#!/usr/bin/env bash
n=\$(ls "$work/replay" | wc -l)
tee "\$(printf '%s/replay/%05d.nec' "$work" "\$((n + 1))")" | "$(command -v nec2c)" "\$@"
CATCH
  chmod +x "$work/catch/nec2c"
  PATH="$work/catch:$PATH" "$cli" "${search[@]}" --jobs 1 -o "$work/best.maa" --log "$work/log.csv" >/dev/null
  rm -r "$work/catch"
  # The varied values of every analysis (the columns after start, evaluation and stage), as the search
  # asked for them, each row's deck built with the model's own values and those.
  mapfile -t names < <(head -n 1 "$work/log.csv" | tr , '\n' | sed -n '4,/^goal$/p' | sed '$d')
  n=0
  tail -n +2 "$work/log.csv" | while IFS=, read -r -a row; do
    n=$((n + 1))
    set=()
    for i in "${!names[@]}"; do
      set+=(-s "${names[$i]}=${row[$((i + 3))]}")
    done
    "$cli" generate "${model[@]}" "${set[@]}" --format nec -o "$(printf '%s/decks/%04d.nec' "$work" "$n")"
  done
  echo "$(ls "$work/replay" | wc -l) card files in $work/replay, $(ls "$work/decks" | wc -l) decks in $work/decks"
  ;;
reach)
  reactance() { "$cli" analyse CGD -s "CGDLengthEdit=$1" --json | sed 's/.*"x": \([-0-9.e]*\).*/\1/'; }
  low=0.2 high=0.3
  for _ in $(seq 30); do
    middle=$(awk -v a="$low" -v b="$high" 'BEGIN { printf "%.12f", (a + b) / 2 }')
    if awk -v x="$(reactance "$middle")" 'BEGIN { exit !(x < 0) }'; then low=$middle; else high=$middle; fi
  done
  resonant=$(awk -v a="$low" -v b="$high" 'BEGIN { printf "%.12f", (a + b) / 2 }')
  "$cli" "${search[@]}" --jobs 1 -o "$work/best.maa" --log "$work/log.csv" >/dev/null
  # Analyses of the start that found the best, in its order, until one is within 0.1 %.
  awk -F, -v r="$resonant" 'NR > 1 && $6 == "ok" { d = ($4 - r) / r; if (d < 0) d = -d;
      if (d <= 0.001 && (!($1 in first))) first[$1] = $2 }
    END { for (s in first) print "start " s ": within 0.1 % at its analysis " first[s] }' "$work/log.csv" | sort
  echo "resonant arm by bisection: $resonant wavelengths"
  ;;
*)
  echo "unknown: $what" >&2
  exit 2
  ;;
esac
