#!/usr/bin/env bash
# The update script on a small tree whose translation files already hold a text: a new text that lands
# after it is added, and every Russian text stays its own translation.
set -euo pipefail

script=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/scripts" "$root/src" "$root/translations"
cp "$script" "$root/scripts/"
cat >"$root/src/texts.cpp" <<'CPP'
#include <QCoreApplication>
void Texts() {
  QCoreApplication::translate("Alpha", "Первый текст");
  QCoreApplication::translate("Beta", "Второй текст");
  QCoreApplication::translate("Beta", "Третий текст");
}
CPP
for language in ru en; do
  if [ "$language" = ru ]; then translation="Первый текст"; else translation="First text"; fi
  cat >"$root/translations/zentrel_$language.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="$([ "$language" = ru ] && echo ru_RU || echo en_US)" sourcelanguage="ru_RU">
<context>
    <name>Alpha</name>
    <message>
        <source>Первый текст</source>
        <translation>$translation</translation>
    </message>
</context>
</TS>
TS
done

bash "$root/scripts/update-translations.sh" >/dev/null

# Each message of the Russian file translates its text by itself.
perl -0ne '
  my @messages = /<message>(.*?)<\/message>/gs;
  die "expected 3 messages, found " . scalar(@messages) . "\n" unless @messages == 3;
  for (@messages) {
    my ($source) = /<source>(.*?)<\/source>/s;
    my ($translation) = /<translation>(.*?)<\/translation>/s;
    die "the Russian text \"$source\" is translated as \"" . ($translation // "nothing") . "\"\n"
      unless defined $translation && $translation eq $source;
  }' "$root/translations/zentrel_ru.ts"
grep -q '<translation>First text</translation>' "$root/translations/zentrel_en.ts" ||
  { echo "the English translation was lost" >&2; exit 1; }
[ "$(grep -c 'type="unfinished"' "$root/translations/zentrel_en.ts")" = 2 ] ||
  { echo "the new English texts are not waiting for their translation" >&2; exit 1; }
echo "ok"
