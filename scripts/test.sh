#!/usr/bin/env bash
# Installs what is missing, builds the programs and their tests, and runs the tests.
#   scripts/test.sh              Release build with warnings as errors; the default suite
#   scripts/test.sh --all        the same, and the slow tests (CTest label "slow")
#   scripts/test.sh --sanitize   under AddressSanitizer + UndefinedBehaviorSanitizer (with --all too)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-test
flags=(-DCMAKE_BUILD_TYPE=Release -DZENTREL_WERROR=ON)
for option in "$@"; do
  case "$option" in
  --all) export ZENTREL_SLOW_TESTS=1 ;;
  --sanitize)
    build=build-sanitize
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTREL_WERROR=ON -DZENTREL_SANITIZE=ON)
    ;;
  *)
    echo "Unknown option: $option (expected --all or --sanitize)" >&2
    exit 2
    ;;
  esac
done

bash scripts/install-deps.sh

# ccache (used when installed) hashes paths relative to the source folder, so a build in a fresh
# clone elsewhere (as CI makes) finds what an earlier one compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

# The benchmarks are not tests: bench/ builds them on its own.
cmake -S . -B "$build" -G Ninja "${flags[@]}" -DZENTREL_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
