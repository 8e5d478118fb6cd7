#!/usr/bin/env bash
# Whole-program benchmark of optimise: the CGD page's single dipole tuned to resonance (x=0), its arm
# between 0.2 and 0.3 wavelengths, 80 analyses. Three commands to time side by side with any timer
# (hyperfine, /usr/bin/time): the search with one job and with two, and bare nec2c on the very decks the
# search analysed, one after another. Also prints how many analyses the search needed to come within
# 0.1 % of the resonant arm that bisection finds.
#
#   bench/optimise.sh BUILD_DIR prepare WORK     writes WORK/decks/*.nec (the decks of the search's points)
#   bench/optimise.sh BUILD_DIR search WORK JOBS  the search itself
#   bench/optimise.sh BUILD_DIR nec WORK          nec2c on each deck of WORK/decks, one after another
#   bench/optimise.sh BUILD_DIR reach WORK        analyses until the arm is within 0.1 % of resonance
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 BUILD_DIR prepare|search|nec|reach WORK [JOBS]" >&2
  exit 2
fi
cli="$1/src/cli/zentrel-cli"
what="$2"
work="$3"
search=(optimise CGD --vary CGDLengthEdit=0.2:0.3 --goal x=0 --max-evaluations 80 --seed 1)

case "$what" in
search)
  exec "$cli" "${search[@]}" --jobs "${4:-1}" -o "$work/best.maa" --json
  ;;
nec)
  cd "$work/decks"
  for deck in *.nec; do
    nec2c -i "$deck" -o "$work/out.txt"
  done
  ;;
prepare)
  rm -rf "$work/decks"
  mkdir -p "$work/decks"
  "$cli" "${search[@]}" --jobs 1 -o "$work/best.maa" --log "$work/log.csv" >/dev/null
  # The arm of every analysis (column 4), as the search asked for it.
  n=0
  tail -n +2 "$work/log.csv" | cut -d, -f4 | while read -r arm; do
    n=$((n + 1))
    "$cli" generate CGD -s "CGDLengthEdit=$arm" --format nec -o "$(printf '%s/decks/%04d.nec' "$work" "$n")"
  done
  echo "$(ls "$work/decks" | wc -l) decks in $work/decks"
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
