#include "cli/ModelRequest.h"

#include "app/ControlText.h"
#include "app/Sweep.h"
#include "calculator/CalcLocale.h"
#include "cli/Cli.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "generators/Generators.h"
#include "text/Translate.h"

#include <ostream>

namespace zentrel::cli {

namespace {

// Reports what start-up could not take from a settings file, every value on its own line.
class CliView final : public app::TMainFormView {
public:
  explicit CliView(std::ostream& err) : err_(err) {}
  void SettingError(std::string_view name, std::string_view message) override {
    err_ << text::Arg(text::Tr("Cli", "Значение %1 не прочитано: %2"), {name, message}) << '\n';
    refused_ = true;
  }
  bool Refused() const { return refused_; }

private:
  std::ostream& err_;
  bool refused_ = false;
};

char DecimalSeparatorOf(const calculator::CalcSeparators& separators) {
  return separators.decimal.size() == 1 ? separators.decimal[0] : '.';
}

const forms::SettingEntry* FindSetting(std::string_view name) {
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    if (entry.name == name) {
      return &entry;
    }
  }
  return nullptr;
}

bool ParseAssignment(const std::string& text, std::string& name, std::string& value) {
  const auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) {
    return false;
  }
  name = text.substr(0, eq);
  value = text.substr(eq + 1);
  return true;
}

} // namespace

bool ParseModelPage(std::string_view command, std::span<const std::string> args, TModelRequest& request,
                    std::ostream& err) {
  if (args.empty()) {
    err << CommandUsage(command);
    return false;
  }
  request.separator = DecimalSeparatorOf(calculator::SeparatorsFromEnvironment());
  const std::string& page = args[0];
  const auto pages = forms::AntennaPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].name == page) {
      request.pageIndex = static_cast<int>(i) + 1;
    }
  }
  if (request.pageIndex == 0 || FindGenerator(page) == nullptr) {
    err << text::Arg(text::Tr("Cli", "Неизвестная страница: %1"), {page}) << '\n';
    return false;
  }
  request.page = page;
  return true;
}

bool AssignSetting(app::TMemorySettings& store, std::string_view name, std::string_view value,
                   std::string& error) {
  const forms::ControlDesign* control = forms::FindControl(name);
  const forms::SettingEntry* entry = FindSetting(name);
  if (control == nullptr || entry == nullptr) {
    error = text::Arg(text::Tr("Cli", "Неизвестный параметр: %1"), {name});
    return false;
  }
  double number = 0;
  if (!app::ParseControlText(*control, value, number, error)) {
    return false;
  }
  switch (entry->type) {
  case forms::SettingType::Double:
    store.Write(name, app::StoredDouble(number));
    break;
  case forms::SettingType::Integer:
  case forms::SettingType::Bool:
    store.Write(name, app::StoredInteger(static_cast<std::int64_t>(number)));
    break;
  case forms::SettingType::String:
    store.Write(name, app::StoredString(std::string(value)));
    break;
  }
  return true;
}

OptionResult ParseModelOption(std::span<const std::string> args, std::size_t& i, TModelRequest& request,
                              std::ostream& err) {
  const std::string& arg = args[i];
  if (arg != "-s" && arg != "--settings" && arg != "--locale") {
    return OptionResult::NotMine;
  }
  if (i + 1 >= args.size()) {
    err << text::Arg(text::Tr("Cli", "После %1 ожидается значение"), {arg}) << '\n';
    return OptionResult::Refused;
  }
  const std::string& value = args[++i];
  if (arg == "-s") {
    std::string name, text, error;
    if (!ParseAssignment(value, name, text)) {
      err << text::Arg(text::Tr("Cli", "Ожидается NAME=VALUE: %1"), {value}) << '\n';
      return OptionResult::Refused;
    }
    if (!AssignSetting(request.assignments, name, text, error)) {
      err << error << '\n';
      return OptionResult::Refused;
    }
  } else if (arg == "--settings") {
    request.settingsFile = value;
    request.haveSettings = true;
  } else {
    const auto separators = calculator::SeparatorsForLocale(value);
    if (!separators) {
      err << text::Arg(text::Tr("Cli", "Неизвестная локаль: %1"), {value}) << '\n';
      return OptionResult::Refused;
    }
    request.separator = DecimalSeparatorOf(*separators);
  }
  return OptionResult::Taken;
}

std::unique_ptr<TMAAFile> BuildRequestedModel(const TModelRequest& request, std::ostream& err,
                                              const app::TMemorySettings* extra,
                                              forms::TValueSnapshot* applied) {
  // The assignments are applied as stored settings are at start-up: in the settings order, firing
  // the same handlers (so InLambdaBox=0 converts the designed lengths to metres first).
  app::TMemorySettings store;
  store.SetExists(true);
  if (request.haveSettings) {
    std::string error;
    if (!LoadSettingsFile(request.settingsFile, store, error)) {
      err << error << '\n';
      return nullptr;
    }
  }
  for (const auto& [name, value] : request.assignments.Values()) {
    store.Write(name, value);
  }
  if (extra != nullptr) {
    for (const auto& [name, value] : extra->Values()) {
      store.Write(name, value);
    }
  }
  store.Write("Pages", app::StoredInteger(request.pageIndex));

  CliView view(err);
  std::string error;
  auto model = app::BuildModelFromSettings(store, request.separator, error, &view, applied);
  // The window goes on with the designed value; a script asked for a model of these settings, and a
  // model of other values written with success would pass unnoticed.
  if (view.Refused()) {
    err << text::Tr("Cli", "Модель не создана: файл настроек содержит неверные значения") << '\n';
    return nullptr;
  }
  if (!model) {
    err << error << '\n';
  }
  return model;
}

} // namespace zentrel::cli
