#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every text the user reads is written here in Russian, the program's own language, and passes through
// the translator of the chosen language. The core has no Qt: the programs install a translator that asks
// Qt's translation files (translations/*.ts, compiled into the programs).

// Marks a text of a table for the translation files without translating it; the table's reader passes
// it to Tr with the same context.
#define ZT_NOOP(context, source) source

namespace zentrel::text {

enum class Language { Russian, English };

// The translation of the Russian source text in its context, in UTF-8; the source itself while no
// translator is installed or the translation files lack it.
std::string Tr(const char* context, const char* source);
std::string Tr(const char* context, std::string_view source);

using Translator = std::string (*)(const char* context, const char* source);
// Installs the translator of a language (nullptr: the Russian source texts).
void SetTranslator(Translator translator, Language language);
Language CurrentLanguage();

// Replaces the markers %1 to %9 of a translated pattern by the arguments, in one pass, so an argument
// that holds a marker stays as it is.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace zentrel::text
