#include "widgets/QtTranslations.h"

#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace zentrel::widgets {

namespace {

// The translator is found again by its name, so a change of language replaces it.
constexpr auto kTranslatorName = "ZentrelQtTranslator";

} // namespace

bool InstallQtTranslations(const QString& language, const QString& directory) {
  if (QCoreApplication::instance() == nullptr) {
    return false;
  }
  if (language == QLatin1String("en")) {
    return i18n::ReplaceTranslator(kTranslatorName, nullptr);
  }
  const QString folder = directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : directory;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + language, folder)) {
    i18n::ReplaceTranslator(kTranslatorName, nullptr);
    return false;
  }
  return i18n::ReplaceTranslator(kTranslatorName, std::move(translator));
}

} // namespace zentrel::widgets
