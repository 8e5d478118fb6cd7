#!/usr/bin/env bash
# Figures that cannot reach their reader: standard output on a full disk, and a pipe whose reader has
# gone while SIGPIPE is ignored. The program says so on standard error and exits with status 2.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--lang ru analyse Elliptic -s ECurrencyEdit=1)
fail=0
check() { # name status errors
  if [ "$2" -ne 2 ]; then
    echo "$1: expected exit status 2, got $2"
    fail=1
  fi
  if ! grep -q "Невозможно записать в стандартный вывод" <<<"$3"; then
    echo "$1: no message: $3"
    fail=1
  fi
}
"$cli" "${args[@]}" >/dev/full 2>"$work/err"
check "full disk" $? "$(cat "$work/err")"
# The pipe's reading end is closed before the program starts: no race with a reader that leaves.
/usr/bin/python3 - "$cli" "${args[@]}" >"$work/closed" 2>&1 <<'PY'
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
run = subprocess.run(sys.argv[1:], stdout=write, stderr=subprocess.PIPE, restore_signals=False)
print(run.returncode)
sys.stdout.write(run.stderr.decode())
PY
check "closed pipe" "$(head -n 1 "$work/closed")" "$(tail -n +2 "$work/closed")"
exit $fail
