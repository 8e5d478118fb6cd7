#!/usr/bin/env bash
# The locale step of install-deps.sh on copies of locale.gen: a commented line is uncommented, a
# missing one appended, everything else kept, and a second run changes nothing.
set -u
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME INPUT EXPECTED: the file INPUT with ru_RU.UTF-8 and de_DE.UTF-8 enabled is EXPECTED.
expect() {
  local name=$1
  printf '%s' "$2" >"$work/in"
  enabled_locale_lines "$work/in" ru_RU.UTF-8 de_DE.UTF-8 >"$work/once"
  enabled_locale_lines "$work/once" ru_RU.UTF-8 de_DE.UTF-8 >"$work/twice"
  if [ "$(cat "$work/once")" != "$3" ]; then
    echo "$name: got"
    cat "$work/once"
    echo "expected"
    printf '%s\n' "$3"
    failures=$((failures + 1))
  elif ! cmp -s "$work/once" "$work/twice"; then
    echo "$name: a second run changed the file"
    failures=$((failures + 1))
  fi
}

# Debian's file: every locale commented out.
expect "commented" "# This file lists locales
# de_DE ISO-8859-1
# de_DE.UTF-8 UTF-8
# en_US.UTF-8 UTF-8
# ru_RU.UTF-8 UTF-8
#  ru_RU.KOI8-R KOI8-R
" "# This file lists locales
# de_DE ISO-8859-1
de_DE.UTF-8 UTF-8
# en_US.UTF-8 UTF-8
ru_RU.UTF-8 UTF-8
#  ru_RU.KOI8-R KOI8-R"

expect "one already enabled, one missing" "en_US.UTF-8 UTF-8
ru_RU.UTF-8 UTF-8
" "en_US.UTF-8 UTF-8
ru_RU.UTF-8 UTF-8
de_DE.UTF-8 UTF-8"

expect "comment without a space" "#ru_RU.UTF-8 UTF-8
#de_DE.UTF-8 UTF-8" "ru_RU.UTF-8 UTF-8
de_DE.UTF-8 UTF-8"

expect "empty file" "" "ru_RU.UTF-8 UTF-8
de_DE.UTF-8 UTF-8"

# locale -a spells the name its own way.
if ! locale_exists C; then
  echo "locale_exists C: false"
  failures=$((failures + 1))
fi
if locale_exists xx_XX.UTF-8; then
  echo "locale_exists xx_XX.UTF-8: true"
  failures=$((failures + 1))
fi

echo "$((6 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
