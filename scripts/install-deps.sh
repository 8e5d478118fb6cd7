#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, and makes the locales
# the tests run under. Run as root or as a user who may use sudo; running it again changes nothing.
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
packages+=(parallel strace)   # the sharded sweep through GNU parallel; the count of folder listings
packages+=(ccache)       # used by the build when present: a second build of the same sources is cheap
packages+=(locales)      # locale-gen, for the locales below

# The widget tests run under a real Russian locale too; tests of other languages use the German one.
locales=(ru_RU.UTF-8 de_DE.UTF-8)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return
  fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# True when `locale -a` lists the locale ("ru_RU.UTF-8" is listed as "ru_RU.utf8").
locale_exists() {
  local wanted=${1,,}
  wanted=${wanted//-/}
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-' | grep -qxF "$wanted"
}

# Prints FILE (a locale.gen) with a line "NAME CHARSET" for each locale NAME: a commented line
# "# NAME CHARSET" is uncommented, a missing one appended, other lines are kept as they are.
enabled_locale_lines() {
  local file=$1 name
  shift
  local text
  text=$(cat "$file")
  for name in "$@"; do
    local charset=${name#*.}
    local line="$name $charset"
    if grep -qxE "[[:space:]]*${line//./\\.}[[:space:]]*" <<<"$text"; then
      continue
    fi
    if grep -qxE "#[[:space:]]*${line//./\\.}[[:space:]]*" <<<"$text"; then
      text=$(sed -E "s/^#[[:space:]]*(${line//./\\.})[[:space:]]*$/\\1/" <<<"$text")
    elif [ -z "$text" ]; then
      text=$line
    else
      text+=$'\n'"$line"
    fi
  done
  printf '%s\n' "$text"
}

make_locales() {
  local missing=() name
  for name in "${locales[@]}"; do
    if ! locale_exists "$name"; then
      missing+=("$name")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return
  fi
  echo "Making locales: ${missing[*]}"
  local gen=/etc/locale.gen new
  new=$(mktemp)
  if [ -f "$gen" ]; then
    enabled_locale_lines "$gen" "${missing[@]}" >"$new"
  else
    enabled_locale_lines /dev/null "${missing[@]}" >"$new"
  fi
  if ! cmp -s "$new" "$gen"; then
    "${sudo_cmd[@]}" cp "$new" "$gen"
    "${sudo_cmd[@]}" chmod 644 "$gen"
  fi
  rm -f "$new"
  "${sudo_cmd[@]}" locale-gen
}

# Sourcing the script (as its test does) only defines the functions.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  install_packages
  make_locales
fi
