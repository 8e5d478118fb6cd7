#pragma once

#include "app/SettingsCodec.h"
#include "app/SettingsStore.h"

#include <QSettings>

namespace zentrel::qtsettings {

// The settings store over QSettings: the registry key "Software\Orvana\Zentrel" on Windows, an INI
// file in the user's configuration folder elsewhere, or a given settings file. Floats are 8 bytes of
// little-endian IEEE double, integers and check boxes integers, texts strings.
class TQtSettingsStore final : public app::TSettingsStore {
public:
  explicit TQtSettingsStore(QSettings& settings) : settings_(settings) {}

  // The program's own settings scope.
  static constexpr const char* kOrganisation = "Orvana";
  static constexpr const char* kApplication = "Zentrel";
  // The language chosen in the window. Alone it is not a stored state of the window: the question
  // whether to keep the settings is still asked.
  static constexpr const char* kLanguageKey = "Language";
  // The model files used last, newest first; no stored state of the window either.
  static constexpr const char* kRecentFilesKey = "RecentModelFiles";

  bool Exists() const override;
  std::optional<app::TStoredValue> Read(std::string_view name, forms::SettingType expected) const override;
  void Write(std::string_view name, const app::TStoredValue& value) override;

private:
  QSettings& settings_;
};

// Keeps Qt's own warning about an undecodable stored value ("QVariant::load: unknown user type") off
// the user's terminal: reading the settings reports that value in the program's words. Other
// messages go on as before. Called once by each program at start.
void QuietSettingsWarnings();

} // namespace zentrel::qtsettings
