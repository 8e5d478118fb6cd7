#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it: the window when there is a display,
# otherwise the command line on a worked example (the elliptic antenna at 299.8 MHz, where one
# wavelength is one metre, written as an MMANA model to elliptic.maa).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only the two programs: the tests and benchmarks are not needed to run it.
cmake --build build --parallel "$(nproc)" --target zentrel zentrel-cli

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/window/zentrel
fi

echo "No display: running the command line instead."
./build/src/cli/zentrel-cli generate Elliptic -s FrequencyEdit=299.8 -s ERadiusAEdit=2 -s ERadiusBEdit=1 \
  -s ECurrencyEdit=3 -o elliptic.maa
echo "Written elliptic.maa (shown here in UTF-8; the file itself is in windows-1251, as MMANA reads it):"
iconv -f WINDOWS-1251 -t UTF-8 elliptic.maa | tr -d '\r'
