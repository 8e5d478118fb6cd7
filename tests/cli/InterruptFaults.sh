#!/usr/bin/env bash
# Signals at awkward moments, with the real program:
#  - one SIGINT ends a save into a pipe that nobody reads (the save waits in opening it);
#  - SIGHUP twice during a big save (a closed terminal) and SIGINT twice during an analysis (an
#    impatient Ctrl+C): the second signal waits for the clean-up of the first, so no temporary file or
#    folder is left and the program exits with its own status and message.
# Each signal is sent once the program has its handlers in place (its caught-signal mask shows
# SIGINT, SIGHUP and SIGTERM), so the outcome does not depend on timing.
set -u
cli=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Waits until process $1 catches SIGHUP, SIGINT and SIGTERM (bits 1, 2 and 15 of SigCgt).
wait_for_handlers() {
  for _ in $(seq 1 1000); do
    local mask
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
    if [ -n "$mask" ] && (((16#$mask & 0x4003) == 0x4003)); then
      return 0
    fi
    sleep 0.01
  done
  return 1
}

# Sends signal $2 to process $1 twice, the second once the first has been taken (no longer pending),
# so that they arrive one after the other as from a closed terminal, not merged into one.
signal_twice() {
  local bit=$3
  kill "-$2" "$1"
  for _ in $(seq 1 1000); do
    local pending
    pending=$(awk '/^ShdPnd:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 0
    if (((16#$pending & bit) == 0)); then
      break
    fi
    sleep 0.01
  done
  kill "-$2" "$1" 2>/dev/null
}

# Waits up to 30 s for process $1 to end; its status in $status, 255 when it did not end.
wait_for_end() {
  for _ in $(seq 1 3000); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      status=$?
      return
    fi
    sleep 0.01
  done
  status=255
}

# 1. A pipe without a reader.
mkfifo "$work/pipe"
"$cli" --lang ru generate Rhombic -o "$work/pipe" 2>"$work/pipe.err" &
pid=$!
wait_for_handlers "$pid" || fail "pipe: no handlers"
kill -INT "$pid"
wait_for_end "$pid"
[ "$status" -eq 2 ] || fail "pipe: one SIGINT gave status $status (255: still running)"
grep -q "Запись прервана" "$work/pipe.err" || fail "pipe: message: $(cat "$work/pipe.err")"
[ "$(ls -A "$work" | grep -v '^pipe')" = "" ] || fail "pipe: left behind: $(ls -A "$work")"
kill -KILL "$pid" 2>/dev/null

# 2. Two signals during a big save (a curtain of a million wires takes a while to build and write).
mkdir "$work/save"
"$cli" --lang ru generate CGD -s CGDDipoleCountEdit=1000 -s CGDStageCountEdit=500 -s CGDScreenGroup=2 \
  -o "$work/save/big.maa" 2>"$work/save.err" &
pid=$!
wait_for_handlers "$pid" || fail "save: no handlers"
signal_twice "$pid" HUP 0x1
wait_for_end "$pid"
# Stopped in time, or finished before the signals were seen: either way with its own status.
if [ "$status" -eq 2 ]; then
  [ ! -e "$work/save/big.maa" ] || fail "save: a stopped save left the model"
elif [ "$status" -ne 0 ]; then
  fail "save: status $status after two signals"
fi
left=$(ls -A "$work/save" | grep -v '^big\.maa$')
[ -z "$left" ] || fail "save: left behind: $left"

# 3. Two signals during an analysis.
mkdir "$work/temp"
TMPDIR="$work/temp" "$cli" --lang ru analyse RhombOnScreen --json >"$work/analyse.out" 2>"$work/analyse.err" &
pid=$!
wait_for_handlers "$pid" || fail "analyse: no handlers"
signal_twice "$pid" INT 0x2
wait_for_end "$pid"
[ "$status" -eq 2 ] || fail "analyse: status $status after two signals"
[ -z "$(ls -A "$work/temp")" ] || fail "analyse: left behind: $(ls -A "$work/temp")"

exit $failed
