#!/usr/bin/env bash
# Start-up of the main window against an empty Qt window, as whole processes, side by side; then the
# 1,000,000-wire CGD model generated in the window (button press to text painted, longest event-loop gap).
#   bench/window-bench.sh [BUILD_DIR] [RUNS]
# Uses the display if there is one, else Xvfb when xvfb-run is installed, else the offscreen platform.
set -euo pipefail
build=${1:-build-rel}
runs=${2:-15}
bin="$build/bench/zentrel_window_bench"
[ -x "$bin" ] || { echo "build $bin first (cmake --build $build --target zentrel_window_bench)" >&2; exit 2; }

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${ZENTREL_BENCH_XVFB:-}" ] && command -v xvfb-run >/dev/null; then
  ZENTREL_BENCH_XVFB=1 exec xvfb-run -a "$0" "$build" "$runs"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo "no display: offscreen platform"
else
  echo "display: ${DISPLAY:-$WAYLAND_DISPLAY}"
fi

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi

now_ms() { date +%s.%N | awk '{ printf "%.3f", $1 * 1000 }'; }
median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

empty_times=()
window_times=()
"$bin" empty && "$bin" window # warm the file cache
for ((i = 0; i < runs; ++i)); do
  # Interleaved, so a change in the machine's load hits both alike.
  t0=$(now_ms); "$bin" empty; t1=$(now_ms)
  empty_times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')")
  t0=$(now_ms); "$bin" window; t1=$(now_ms)
  window_times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')")
done
empty_median=$(printf '%s\n' "${empty_times[@]}" | median)
window_median=$(printf '%s\n' "${window_times[@]}" | median)
printf 'runs: %d\nempty Qt window, start to first paint: median %.1f ms\n' "$runs" "$empty_median"
printf 'main window, start to first paint:    median %.1f ms\n' "$window_median"
awk -v w="$window_median" -v e="$empty_median" 'BEGIN { printf "ratio main/empty: %.2f (target: at most 2)\n", w / e }'

# The CGD curtain of 1,000,000 wires generated in the window.
gen_runs=$(( runs < 5 ? runs : 5 ))
visible=(); saved=(); gaps=()
for ((i = 0; i < gen_runs; ++i)); do
  read -r _ v _ s _ g _ lines < <("$bin" generate)
  visible+=("$v"); saved+=("$s"); gaps+=("$g")
done
printf '\nwindow, 1,000,000-wire CGD model (%s text lines), %d runs:\n' "$lines" "$gen_runs"
printf '  button press to text painted: median %s ms (target: within 2000 ms)\n' "$(printf '%s\n' "${visible[@]}" | median)"
printf '  button press to saved file:   median %s ms\n' "$(printf '%s\n' "${saved[@]}" | median)"
printf '  longest event-loop gap:       median %s ms, worst %s ms (target: at most 100 ms)\n' \
  "$(printf '%s\n' "${gaps[@]}" | median)" "$(printf '%s\n' "${gaps[@]}" | sort -g | tail -1)"
