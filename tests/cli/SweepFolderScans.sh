#!/usr/bin/env bash
# A sweep into a big folder lists the folder a few times in all, not once for every file it saves
# (a listing of a big folder on a shared file system is what costs). Counted with strace.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}
command -v strace >/dev/null || fail "strace is not installed"
mkdir "$work/out"
(cd "$work/out" && seq 1 3000 | sed 's/^/other-/' | xargs touch)
# LeakSanitizer cannot work under ptrace: a sanitized build is traced without it.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -f -e trace=getdents64 -o "$work/trace" "$cli" sweep Rhombic --vary RPhiEdit=40:89:50 \
  -o "$work/out/r-{n}.maa" --jobs 2 >/dev/null || fail "the sweep failed"
[ "$(ls "$work/out" | grep -c '^r-')" -eq 50 ] || fail "not 50 files"
calls=$(grep -c 'getdents64(' "$work/trace")
# One listing of 3,000 names takes a few calls; one per saved file would take hundreds.
[ "$calls" -le 20 ] || fail "$calls getdents64 calls for 52 saves"
exit 0
