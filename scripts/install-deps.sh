#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

# qt6-charts-dev does not pull in the OpenGL module's CMake files that Qt6Charts needs.
packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev nec2c qt6-charts-dev libqt6opengl6-dev)
# Qt's own texts (message box buttons, file dialogs) in Russian.
packages+=(qt6-translations-l10n)
# The program's own translations: lupdate and lrelease, and their CMake functions.
packages+=(qt6-l10n-tools qt6-tools-dev)
# The optimiser's search: NLopt and its C++ header.
packages+=(libnlopt-cxx-dev)
packages+=(clang-format) # version 14 on bookworm, for the formatting check of .ci/run
packages+=(python3-scikit-rf) # reads the Touchstone files back in the tests

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
