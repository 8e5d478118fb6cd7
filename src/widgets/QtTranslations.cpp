#include "widgets/QtTranslations.h"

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
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    return false;
  }
  if (auto* previous =
          app->findChild<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(previous);
    delete previous;
  }
  if (language == QLatin1String("en")) {
    return true;
  }
  const QString folder = directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : directory;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + language, folder)) {
    return false;
  }
  translator->setObjectName(QLatin1String(kTranslatorName));
  translator->setParent(app);
  QCoreApplication::installTranslator(translator.release());
  return true;
}

} // namespace zentrel::widgets
