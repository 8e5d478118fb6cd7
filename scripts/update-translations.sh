#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts of the sources: a new text is added (unfinished in
# the English file until someone translates it), a text gone from the sources is dropped, and the Russian
# file, the language of the sources, translates each text by itself.
#
#   scripts/update-translations.sh            updates the files of the repository
#   scripts/update-translations.sh --check    fails when the files are not up to date with the sources
#                                             or the English file has a text without translation
#
# LUPDATE names lupdate when it is not in Qt's usual place.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in lupdate6 lupdate-qt6 /usr/lib/qt6/bin/lupdate lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then
      lupdate=$(command -v "$candidate")
      break
    fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "lupdate not found (Debian package qt6-l10n-tools)" >&2
  exit 2
fi

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
fi

# The same options as ZENTREL_LUPDATE_OPTIONS in CMakeLists.txt.
options=(-locations none -no-obsolete -source-language ru_RU -tr-function-alias
         translate+=Tr,QT_TRANSLATE_NOOP+=ZT_NOOP -silent)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/zentrel_ru.ts "$root"/translations/zentrel_en.ts "$work"/

(cd "$root" && "$lupdate" "${options[@]}" src -target-language ru_RU -ts "$work"/zentrel_ru.ts)
(cd "$root" && "$lupdate" "${options[@]}" src -target-language en_US -ts "$work"/zentrel_en.ts)
# Russian is the source language: each text is its own translation. A text holds no "<" (lupdate writes
# it as &lt;) other than its <byte/> marks of control characters, so a match never reaches from a
# message already translated into the next one.
perl -0pi -e 's{<source>((?:[^<]|<byte value="[^"]*"/>)*)</source>(\s*(?:<comment>[^<]*</comment>\s*)?)<translation type="unfinished">(?:[^<]|<byte value="[^"]*"/>)*</translation>}{<source>$1</source>$2<translation>$1</translation>}g' \
  "$work"/zentrel_ru.ts

if [ "$check" -eq 0 ]; then
  cp "$work"/zentrel_ru.ts "$work"/zentrel_en.ts "$root"/translations/
  untranslated=$(grep -c 'type="unfinished"' "$root"/translations/zentrel_en.ts || true)
  echo "translations/zentrel_en.ts: $untranslated text(s) to translate"
  exit 0
fi

status=0
for ts in zentrel_ru.ts zentrel_en.ts; do
  if ! diff -u "$root/translations/$ts" "$work/$ts" >"$work/$ts.diff"; then
    echo "translations/$ts is not up to date with the sources; run scripts/update-translations.sh:" >&2
    head -40 "$work/$ts.diff" >&2
    status=1
  fi
  if grep -n -E 'type="(unfinished|obsolete|vanished)"' "$work/$ts" >"$work/$ts.open"; then
    echo "translations/$ts has texts without translation:" >&2
    grep -n -B2 -E 'type="(unfinished|obsolete|vanished)"' "$work/$ts" | head -40 >&2
    status=1
  fi
done
exit $status
