#pragma once

#include "qtsettings/QtSettingsStore.h"
#include "text/Translate.h"

#include <QComboBox>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace zentrel::widgets {

// The language chosen in the window is kept beside the window's other stored values, under
// qtsettings::TQtSettingsStore::kLanguageKey. It is written only when the user chooses a language, so a
// window that was never told one keeps following the system.

// The language stored by the window ("ru" or "en"); empty when none is.
QString StoredLanguage(const QSettings& settings);

// The value of --lang among the program's arguments ("--lang en" or "--lang=en"), nullopt without the
// option; an empty value when the option stands last without one.
std::optional<QString> LanguageOption(const QStringList& arguments);

// The language of a start of the window: --lang first, then the stored choice, then the locale.
text::Language StartLanguage(const QStringList& arguments, const QSettings& settings,
                             const QLocale& locale = QLocale::system());

// The program's texts and Qt's own (buttons of questions, file dialogs) in the language. False when Qt's
// translation of it is missing: Qt's texts then stay English.
bool InstallWindowLanguage(text::Language language);

// The window's choice of language. The language of the running window stays; the choice is stored at
// once and takes effect at the next start, which Told says in the chosen language.
class TLanguageBox final : public QComboBox {
  Q_OBJECT

public:
  // settings: where the choice is kept (nullptr: nowhere).
  explicit TLanguageBox(QSettings* settings, QWidget* parent = nullptr);

  // Chooses a language as the user does.
  void Choose(text::Language language);
  text::Language Chosen() const;

signals:
  // A message for the user about the choice just made.
  void Told(bool success, const QString& text);

protected:
  // The wheel passes over the box: a window scrolled with the mouse does not change its language.
  void wheelEvent(QWheelEvent* event) override;

private:
  void Store(text::Language language);

  QSettings* settings_;
};

} // namespace zentrel::widgets
