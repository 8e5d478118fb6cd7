#pragma once

#include <QString>

namespace zentrel::widgets {

// Qt's own texts (the buttons of questions and messages, the file dialogs) in the window's language.
// "ru" loads Qt's Russian translation from `directory` (Qt's own translations folder when empty) and
// installs it in the application; "en" needs none, Qt's texts being English. A later call replaces
// the translation of an earlier one. Returns false when the translation is not found: Qt's texts
// then stay English and the program goes on.
bool InstallQtTranslations(const QString& language, const QString& directory = {});

} // namespace zentrel::widgets
