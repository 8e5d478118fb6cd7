#!/usr/bin/env bash
# Checks that every C++ file is formatted as .clang-format says, with clang-format 14 (Debian
# bookworm's clang-format; other versions format some constructs differently).
set -euo pipefail
cd "$(dirname "$0")/.."

version="$(clang-format --version | grep -o '[0-9][0-9]*\.[0-9.]*' | head -n 1)"
if [ "${version%%.*}" != "14" ]; then
  echo "clang-format 14 is needed for the formatting check, found ${version:-none}" >&2
  exit 2
fi
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "Formatting: all files as .clang-format says."
