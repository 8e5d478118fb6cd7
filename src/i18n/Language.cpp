#include "i18n/Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace zentrel::i18n {

namespace {

// The translator is found again by its name, so a change of language replaces it.
constexpr auto kTranslatorName = "ZentrelTranslator";

std::string QtTranslate(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

std::optional<text::Language> ParseLanguage(std::string_view name) {
  if (name == "ru") {
    return text::Language::Russian;
  }
  if (name == "en") {
    return text::Language::English;
  }
  return std::nullopt;
}

std::string_view LanguageName(text::Language language) {
  return language == text::Language::English ? "en" : "ru";
}

text::Language SystemLanguage(const QLocale& locale) {
  return locale.language() == QLocale::Russian ? text::Language::Russian : text::Language::English;
}

text::Language ChooseLanguage(std::string_view option, std::string_view stored, const QLocale& locale) {
  if (const auto chosen = ParseLanguage(option)) {
    return *chosen;
  }
  if (const auto chosen = ParseLanguage(stored)) {
    return *chosen;
  }
  return SystemLanguage(locale);
}

QString TranslationFile(text::Language language) {
  const std::string_view name = LanguageName(language);
  return QStringLiteral(":/i18n/zentrel_") + QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

bool ReplaceTranslator(const char* name, std::unique_ptr<QTranslator> translator) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    return false;
  }
  if (auto* previous = app->findChild<QTranslator*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(previous);
    delete previous;
  }
  if (translator != nullptr) {
    translator->setObjectName(QLatin1String(name));
    translator->setParent(app);
    QCoreApplication::installTranslator(translator.release());
  }
  return true;
}

bool InstallLanguage(text::Language language) {
  auto translator = std::make_unique<QTranslator>();
  if (QCoreApplication::instance() == nullptr || !translator->load(TranslationFile(language))) {
    ReplaceTranslator(kTranslatorName, nullptr);
    text::SetTranslator(nullptr, text::Language::Russian);
    return false;
  }
  ReplaceTranslator(kTranslatorName, std::move(translator));
  text::SetTranslator(&QtTranslate, language);
  return true;
}

} // namespace zentrel::i18n
