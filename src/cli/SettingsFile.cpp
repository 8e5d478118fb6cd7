#include "cli/Cli.h"
#include "forms/MainLists.h"
#include "qtsettings/QtSettingsStore.h"
#include "text/Translate.h"

#include <QFileInfo>
#include <QSettings>

namespace zentrel::cli {

bool LoadSettingsFile(const std::string& path, app::TMemorySettings& store, std::string& error) {
  const QString file = QString::fromStdString(path);
  const QFileInfo info(file);
  if (!info.isFile() || !info.isReadable()) {
    error = text::Arg(text::Tr("Cli", "Невозможно прочитать файл настроек: %1"), {path});
    return false;
  }
  QSettings settings(file, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    error = text::Arg(text::Tr("Cli", "Неверный формат файла настроек: %1"), {path});
    return false;
  }
  const qtsettings::TQtSettingsStore source(settings);
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    if (auto value = source.Read(entry.name, entry.type)) {
      store.Write(entry.name, *value);
    }
  }
  return true;
}

} // namespace zentrel::cli
