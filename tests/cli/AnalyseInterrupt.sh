#!/usr/bin/env bash
# The real program interrupted (SIGINT, as Ctrl+C sends it) while nec2c runs: it ends its nec2c
# children, leaves no temporary folder and exits with status 2 without figures.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/temp"
TMPDIR="$work/temp" "$cli" --lang ru analyse RhombOnScreen --json >"$work/out" 2>"$work/err" &
pid=$!
# Wait for the run's folder, that is for nec2c to be started.
for _ in $(seq 1 500); do
  if compgen -G "$work/temp/zentrel-nec-*" >/dev/null; then
    break
  fi
  sleep 0.01
done
if ! compgen -G "$work/temp/zentrel-nec-*" >/dev/null; then
  echo "the analysis never started"
  kill "$pid" 2>/dev/null
  exit 1
fi
sleep 0.3
kill -INT "$pid"
wait "$pid"
status=$?
if [ "$status" -ne 2 ]; then
  echo "expected exit status 2, got $status"
  exit 1
fi
if [ -s "$work/out" ]; then
  echo "figures were printed"
  exit 1
fi
if [ -n "$(ls -A "$work/temp")" ]; then
  echo "left behind: $(ls -A "$work/temp")"
  exit 1
fi
# No nec2c of this run is left: none has a working folder under ours (one find, not a readlink
# per process: starting processes is what costs here).
left=$(find /proc -mindepth 2 -maxdepth 2 -name cwd -lname "$work*" 2>/dev/null)
if [ -n "$left" ]; then
  echo "a child still runs: $left"
  exit 1
fi
grep -q "Расчёт отменён" "$work/err" || { echo "no message: $(cat "$work/err")"; exit 1; }
exit 0
