#!/usr/bin/env bash
# The README's GNU parallel recipe on this machine: four shards of an analysed sweep run by parallel,
# joined by the program, give the files and the manifest of one unsharded run.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}
command -v parallel >/dev/null || fail "GNU parallel is not installed (Debian package parallel)"
mkdir "$work/bin"
ln -s "$(realpath "$cli")" "$work/bin/zentrel-cli"
export PATH="$work/bin:$PATH"
sweep=(sweep Rhombic --vary RCountEdit=1:2:2 --vary RPhiEdit=40:44:3 --analyse --band 2400:2500:3)

zentrel-cli "${sweep[@]}" -o "$work/whole/r-{n}.maa" --jobs 2 >/dev/null || fail "the unsharded sweep failed"
parallel --will-cite --env PATH zentrel-cli "${sweep[@]}" -o "$work/out/r-{n}.maa" --jobs 1 --shard {}/4 \
  ::: 1 2 3 4 >/dev/null || fail "a shard failed"
zentrel-cli sweep --join "$work/out" >/dev/null || fail "the join failed"
for file in "$work"/whole/*; do
  cmp -s "$file" "$work/out/$(basename "$file")" || fail "$(basename "$file") differs"
done
[ "$(ls "$work/whole" | wc -l)" -eq 8 ] || fail "unexpected files: $(ls "$work/whole")"
exit 0
