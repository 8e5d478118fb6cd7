#!/usr/bin/env bash
# A sweep interrupted (SIGTERM, as a batch system's cancel or time limit sends it) part way through:
# its manifest lists exactly the files it has written, none of the earlier sweep's files it replaced is
# described as before, and a join of its shards names the interrupted shard until it is run again. The interruption comes
# from a stand-in engine at its third call, so it falls at the same point on every run.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}
nec=$(command -v nec2c) || fail "nec2c is not installed"
mkdir "$work/engine"
cat >"$work/engine/nec2c" <<SCRIPT
#!/bin/sh
calls=\$(( \$(cat "$work/calls" 2>/dev/null || echo 0) + 1 ))
echo \$calls >"$work/calls"
[ \$calls -eq 3 ] && kill -TERM \$PPID
exec "$nec" "\$@"
SCRIPT
chmod +x "$work/engine/nec2c"

sweep=(sweep Rhombic --vary RPhiEdit=40:54:8 --jobs 1)
# The earlier sweep: eight files and their manifest.
"$cli" --lang en "${sweep[@]}" -s RadiusEdit=1.5 -o "$work/out/r-{n}.maa" >/dev/null || fail "the first sweep failed"
cp -r "$work/out" "$work/before"

# The later one, interrupted during its third analysis.
PATH="$work/engine:$PATH" "$cli" --lang en "${sweep[@]}" -s RadiusEdit=2 -o "$work/out/r-{n}.maa" \
  --analyse --band 2400:2500:3 >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "expected exit status 2, got $status: $(cat "$work/err")"
grep -q "Interrupted" "$work/err" || fail "no message: $(cat "$work/err")"
[ "$(cat "$work/calls")" -eq 3 ] || fail "the engine ran $(cat "$work/calls") times"

# The files listed, and the files this run replaced, are the same.
listed=$(tail -n +2 "$work/out/sweep.csv" | cut -d, -f3 | sort)
replaced=$(for file in "$work"/out/r-*.maa; do
  cmp -s "$file" "$work/before/$(basename "$file")" || basename "$file"
done | sort)
[ -n "$listed" ] || fail "nothing listed: $(cat "$work/out/sweep.csv")"
[ "$listed" = "$replaced" ] || fail "listed: $listed; replaced: $replaced"
# Points 1 and 2 were analysed; point 3 has its file but its analysis was cut short.
status_column=$(head -n 1 "$work/out/sweep.csv" | tr ',' '\n' | grep -n -x status | cut -d: -f1)
rows=$(tail -n +2 "$work/out/sweep.csv" | cut -d, -f"1,$status_column" | tr '\n' ' ')
[ "$rows" = "1,ok 2,ok 3,failed " ] || fail "rows: $rows"

# Shards: the second runs to its end, the first is interrupted; the join refuses and names it.
rm -f "$work/calls"
"$cli" --lang en "${sweep[@]}" --analyse --band 2400:2500:3 --shard 2/2 -o "$work/shards/r-{n}.maa" >/dev/null ||
  fail "shard 2 failed"
PATH="$work/engine:$PATH" "$cli" --lang en "${sweep[@]}" --analyse --band 2400:2500:3 --shard 1/2 \
  -o "$work/shards/r-{n}.maa" >/dev/null 2>&1
[ $? -eq 2 ] || fail "the interrupted shard did not say so"
"$cli" --lang en sweep --join "$work/shards" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "the join exited with $status"
grep -q "not complete: 1" "$work/err" || fail "the join did not name shard 1: $(cat "$work/err")"
[ ! -e "$work/shards/sweep.csv" ] || fail "a partial sweep.csv was written"
# The interrupted shard run again, alone, completes the sweep.
"$cli" --lang en "${sweep[@]}" --analyse --band 2400:2500:3 --shard 1/2 -o "$work/shards/r-{n}.maa" >/dev/null ||
  fail "shard 1 failed when run again"
"$cli" --lang en sweep --join "$work/shards" >/dev/null || fail "the join failed after the rerun"
[ "$(wc -l <"$work/shards/sweep.csv")" -eq 9 ] || fail "not 8 rows: $(cat "$work/shards/sweep.csv")"
exit 0
