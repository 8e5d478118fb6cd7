# Shared by the benchmark scripts, sourced after `set -euo pipefail`.

# bench_start DEFAULT_RUNS "$@": reads BUILD_DIR [RUNS] into cli and runs, checks that zentrel-cli is
# built and nec2c installed, and makes the scratch folder work, removed on exit.
bench_start() {
  local default_runs=$1
  shift
  if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD_DIR [RUNS]" >&2
    exit 2
  fi
  cli="$1/src/cli/zentrel-cli"
  runs="${2:-$default_runs}"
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
}

# The median of the numbers on standard input, one a line.
median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs a command with its output thrown away and prints its wall time in microseconds.
wall() {
  local start end
  start="${EPOCHREALTIME/[.,]/}"
  "$@" >/dev/null
  end="${EPOCHREALTIME/[.,]/}"
  echo $((end - start))
}
