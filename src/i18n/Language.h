#pragma once

#include "text/Translate.h"

#include <QLocale>
#include <QTranslator>

#include <memory>
#include <optional>
#include <string_view>

namespace zentrel::i18n {

// "ru" or "en", as --lang takes them and the window stores them.
std::optional<text::Language> ParseLanguage(std::string_view name);
std::string_view LanguageName(text::Language language);

// Russian for a Russian locale, English otherwise.
text::Language SystemLanguage(const QLocale& locale = QLocale::system());

// The language of a start: --lang first, then a choice stored by the window, then the locale. A value
// that names no language is passed over.
text::Language ChooseLanguage(std::string_view option, std::string_view stored,
                              const QLocale& locale = QLocale::system());

// The program's compiled translation of the language, a resource of the programs.
QString TranslationFile(text::Language language);

// Installs a translator under a name in the running application in place of the one installed under
// that name before; nullptr only removes that one. False without an application.
bool ReplaceTranslator(const char* name, std::unique_ptr<QTranslator> translator);

// Loads the program's translation of the language into the running application and hands it to the
// core's texts; replaces the one installed before. False when the translation is not in the program.
bool InstallLanguage(text::Language language);

} // namespace zentrel::i18n
