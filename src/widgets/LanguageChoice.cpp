#include "widgets/LanguageChoice.h"

#include "i18n/Language.h"
#include "widgets/QtTranslations.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>
#include <QWheelEvent>

namespace zentrel::widgets {

namespace {

constexpr auto kContext = "zentrel::widgets::TLanguageBox";

QString Name(text::Language language) {
  const std::string_view name = i18n::LanguageName(language);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A text of this box in the given language rather than the running one: the message about a choice
// speaks the language just chosen.
QString InLanguage(text::Language language, const char* source) {
  if (language != text::Language::Russian) {
    QTranslator translator;
    if (translator.load(i18n::TranslationFile(language))) {
      const QString translated = translator.translate(kContext, source);
      if (!translated.isEmpty()) {
        return translated;
      }
    }
  }
  return QString::fromUtf8(source);
}

} // namespace

QString StoredLanguage(const QSettings& settings) {
  const QVariant value = settings.value(QLatin1String(qtsettings::TQtSettingsStore::kLanguageKey));
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

std::optional<QString> LanguageOption(const QStringList& arguments) {
  const QString option = QStringLiteral("--lang");
  // The last one counts, as with most programs.
  std::optional<QString> value;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument == option) {
      value = i + 1 < arguments.size() ? arguments.at(++i) : QString();
    } else if (argument.startsWith(option + u'=')) {
      value = argument.mid(option.size() + 1);
    }
  }
  return value;
}

text::Language StartLanguage(const QStringList& arguments, const QSettings& settings, const QLocale& locale) {
  const QString option = LanguageOption(arguments).value_or(QString());
  return i18n::ChooseLanguage(option.toStdString(), StoredLanguage(settings).toStdString(), locale);
}

bool InstallWindowLanguage(text::Language language) {
  i18n::InstallLanguage(language);
  return InstallQtTranslations(Name(language));
}

TLanguageBox::TLanguageBox(QSettings* settings, QWidget* parent) : QComboBox(parent), settings_(settings) {
  setObjectName("LanguageBox");
  // Each language is named in itself, so it can be found whatever the window speaks.
  addItem(QStringLiteral("Русский"), Name(text::Language::Russian));
  addItem(QStringLiteral("English"), Name(text::Language::English));
  setToolTip(tr("Язык программы; новый язык действует со следующего запуска"));
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  setCurrentIndex(text::CurrentLanguage() == text::Language::English ? 1 : 0);
  connect(this, &QComboBox::activated, this, [this] { Store(Chosen()); });
}

void TLanguageBox::Choose(text::Language language) {
  const int index = findData(Name(language));
  if (index >= 0 && index != currentIndex()) {
    setCurrentIndex(index);
    Store(language);
  }
}

text::Language TLanguageBox::Chosen() const {
  return i18n::ParseLanguage(currentData().toString().toStdString()).value_or(text::Language::Russian);
}

void TLanguageBox::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

void TLanguageBox::Store(text::Language language) {
  if (settings_ != nullptr) {
    settings_->setValue(QLatin1String(qtsettings::TQtSettingsStore::kLanguageKey), Name(language));
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
      emit Told(false, InLanguage(language, QT_TRANSLATE_NOOP("zentrel::widgets::TLanguageBox",
                                                              "Невозможно сохранить выбор языка в файле %1."))
                           .arg(settings_->fileName()));
      return;
    }
  }
  if (language != text::CurrentLanguage()) {
    emit Told(true, InLanguage(language, QT_TRANSLATE_NOOP("zentrel::widgets::TLanguageBox",
                                                           "Новый язык будет включён при следующем запуске "
                                                           "программы.")));
  }
}

} // namespace zentrel::widgets
