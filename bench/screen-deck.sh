#!/usr/bin/env bash
# The cost of joining a reflector screen: bare nec2c on the deck the program writes for the default
# rhombic antenna with reflector (wires cut at every crossing, one segment per λ/10 cell) against the
# deck it wrote before the wires were joined (bench/data/rhomb-on-screen-unjoined.nec: the screen's
# wires crossing unconnected, λ/20 segments), alternating, medians of RUNS runs each.
#
#   bench/screen-deck.sh BUILD_DIR [RUNS]
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 BUILD_DIR [RUNS]" >&2
  exit 2
fi
cli="$1/src/cli/zentrel-cli"
runs="${2:-5}"
here="$(cd "$(dirname "$0")" && pwd)"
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
"$cli" generate RhombOnScreen --format nec -o "$work/joined.nec"
cp "$here/data/rhomb-on-screen-unjoined.nec" "$work/unjoined.nec"
count() { sed -n 's/^CM Zentrel: NEC-2, \([0-9]*\) segments$/\1/p' "$1"; }
echo "joined deck: $(count "$work/joined.nec") segments; unjoined deck: $(count "$work/unjoined.nec") segments"
echo "cores: $(nproc), load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }
run() { # deck name: prints the wall time of bare nec2c in microseconds
  local start end
  start=$(now_us)
  (cd "$work" && nec2c -i "$1.nec" -o "$1.out")
  end=$(now_us)
  echo $((end - start))
}
median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

run joined >/dev/null
run unjoined >/dev/null
: >"$work/a" && : >"$work/b"
for _ in $(seq "$runs"); do
  run joined >>"$work/a"
  run unjoined >>"$work/b"
done
a=$(median <"$work/a")
b=$(median <"$work/b")
awk -v a="$a" -v b="$b" 'BEGIN {
  printf "nec2c on the joined deck:   %.0f ms\n", a / 1000
  printf "nec2c on the unjoined deck: %.0f ms\n", b / 1000
  printf "joined / unjoined:          %.2f (target at most 2)\n", a / b
}'
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
