#!/usr/bin/env bash
# Whole-program benchmark of the command line on a model of 1,000,000 wires (a curtain of 1000 x 500
# dipoles with a passive reflector), side by side with cp of the file it writes. generate -o puts the
# file on the disk (fsync) before it replaces the target, so it is compared with cp followed by a sync
# of the copy; generate to standard output, redirected into a file, is compared with a plain cp.
#
#   bench/cli-generate.sh BUILD_DIR [RUNS]
#
# Runs generate and cp alternately RUNS times (9 by default) after one warm-up run of each, and
# prints the medians, their ratio, the wire lines written per second and the peak memory per wire
# (GNU time's %M when /usr/bin/time exists, otherwise the VmHWM of the process read from /proc).
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 BUILD_DIR [RUNS]" >&2
  exit 2
fi
cli="$1/src/cli/zentrel-cli"
runs="${2:-9}"
if [[ ! -x "$cli" ]]; then
  echo "no zentrel-cli in $1 (build the target zentrel-cli first)" >&2
  exit 2
fi

wires=1000000
work="$(mktemp -d "${TMPDIR:-/tmp}/zentrel-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
model="$work/model.maa"
copy="$work/copy.maa"
generate=("$cli" generate CGD -s CGDDipoleCountEdit=1000 -s CGDStageCountEdit=500 -s CGDScreenGroup=2
  -o "$model")
streamed="$work/streamed.maa"
generate_out=(sh -c '"$@" > "$0"' "$streamed" "$cli" generate CGD -s CGDDipoleCountEdit=1000 -s CGDStageCountEdit=500
  -s CGDScreenGroup=2)
cp_sync=(sh -c 'cp "$0" "$1" && sync "$1"' "$model" "$copy")

now_us() {
  if [[ -n "${EPOCHREALTIME:-}" ]]; then
    local t="${EPOCHREALTIME/[.,]/}"
    echo "$t"
  else
    echo $(($(date +%s%N) / 1000))
  fi
}

# Peak resident memory (KB) of a command, from /proc while it runs; used without GNU time.
peak_by_proc() {
  "$@" &
  local pid=$! peak=0 hwm
  while kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n "$hwm" && "$hwm" -gt "$peak" ]] && peak=$hwm
    sleep 0.005
  done
  wait "$pid"
  echo "$peak"
}

# Runs a command once; appends its wall time (microseconds) to the file $1 and, with GNU time, its
# peak memory (KB) to $2.
timed() {
  local times="$1" memory="$2"
  shift 2
  local start end
  if [[ -x /usr/bin/time ]]; then
    start=$(now_us)
    /usr/bin/time -f %M -o "$work/mem" "$@"
    end=$(now_us)
    cat "$work/mem" >>"$memory"
  else
    start=$(now_us)
    "$@"
    end=$(now_us)
  fi
  echo $((end - start)) >>"$times"
}

median() {
  sort -n "$1" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Warm-up: the program and the file in the page cache.
"${generate[@]}"
cp "$model" "$copy"

: >"$work/gen.times"
: >"$work/cp.times"
: >"$work/out.times"
: >"$work/cpsync.times"
: >"$work/gen.mem"
: >"$work/cp.mem"
for ((i = 1; i <= runs; i++)); do
  rm -f "$model" "$copy" "$streamed"
  timed "$work/gen.times" "$work/gen.mem" "${generate[@]}"
  timed "$work/cpsync.times" "$work/cp.mem" "${cp_sync[@]}"
  rm -f "$copy"
  timed "$work/out.times" "$work/cp.mem" "${generate_out[@]}"
  timed "$work/cp.times" "$work/cp.mem" cp "$model" "$copy"
done
if [[ ! -x /usr/bin/time ]]; then
  peak_by_proc "${generate[@]}" >>"$work/gen.mem"
fi

bytes=$(stat -c %s "$model")
gen_us=$(median "$work/gen.times")
cp_us=$(median "$work/cp.times")
out_us=$(median "$work/out.times")
cpsync_us=$(median "$work/cpsync.times")
gen_kb=$(median "$work/gen.mem")

awk -v runs="$runs" -v wires="$wires" -v bytes="$bytes" -v gen="$gen_us" -v cp="$cp_us" -v kb="$gen_kb" \
  -v out="$out_us" -v cpsync="$cpsync_us" '
function verdict(ok) { return ok ? "met" : "missed" }
BEGIN {
  ratio = out / cp
  durable = gen / cpsync
  rate = wires / (out / 1e6)
  perWire = kb * 1024 / wires
  printf "model: %d wires, %.1f MB; medians of %d runs, alternating\n", wires, bytes / 1e6, runs
  printf "generate > file       %8.1f ms\n", out / 1000
  printf "cp of the same file   %8.1f ms\n", cp / 1000
  printf "ratio                 %8.2f   (target <= 4: %s)\n", ratio, verdict(ratio <= 4)
  printf "generate -o (synced)  %8.1f ms\n", gen / 1000
  printf "cp, then sync of copy %8.1f ms\n", cpsync / 1000
  printf "ratio                 %8.2f   (target <= 4: %s)\n", durable, verdict(durable <= 4)
  printf "wire lines per second %8.0f   (target >= 2,000,000: %s)\n", rate, verdict(rate >= 2e6)
  printf "peak memory per wire  %8.1f B (%.1f MB; target <= 250 B: %s)\n", perWire, kb / 1024, verdict(perWire <= 250)
}'
