#include "cli/ModelRequest.h"

#include "app/ControlText.h"
#include "app/Generate.h"
#include "app/SettingsCodec.h"
#include "calculator/CalcLocale.h"
#include "cli/Cli.h"
#include "design/Design.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "text/Translate.h"

#include <algorithm>
#include <ostream>

namespace zentrel::cli {

namespace {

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
  if (request.pageIndex == 0 || forms::FindAntennaType(page) == nullptr) {
    err << text::Arg(text::Tr("Cli", "Неизвестная страница: %1"), {page}) << '\n';
    return false;
  }
  request.page = page;
  return true;
}

bool AssignSetting(design::TAssignments& values, std::string_view name, std::string_view value,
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
  if (entry->type == forms::SettingType::String) {
    values.SetText(name, std::string(value));
  } else {
    values.SetNumber(name, number);
  }
  return true;
}

bool TakeAssignment(std::string_view text, TModelRequest& request, std::ostream& err) {
  const auto eq = text.find('=');
  std::string error;
  if (eq == std::string_view::npos || eq == 0) {
    err << text::Arg(text::Tr("Cli", "Ожидается NAME=VALUE: %1"), {text}) << '\n';
    return false;
  }
  if (!AssignSetting(request.assignments, text.substr(0, eq), text.substr(eq + 1), error)) {
    err << error << '\n';
    return false;
  }
  return true;
}

bool TakeLocale(std::string_view name, TModelRequest& request, std::ostream& err) {
  const auto separators = calculator::SeparatorsForLocale(name);
  if (!separators) {
    err << text::Arg(text::Tr("Cli", "Неизвестная локаль: %1"), {name}) << '\n';
    return false;
  }
  request.separator = DecimalSeparatorOf(*separators);
  return true;
}

bool ReadRequestSettings(TModelRequest& request, std::ostream& err) {
  if (!request.haveSettings) {
    return true;
  }
  app::TMemorySettings store;
  std::string error;
  if (!LoadSettingsFile(request.settingsFile, store, error)) {
    err << error << '\n';
    return false;
  }
  app::TDecodedSettings decoded = app::DecodeSettings(store);
  request.settings = std::move(decoded.values);
  request.settingProblems = std::move(decoded.problems);
  for (const app::TSettingProblem& warning : decoded.warnings) {
    err << text::Arg(text::Tr("Cli", "Значение %1 изменено: %2"), {warning.name, warning.message}) << '\n';
  }
  request.haveSettings = false;
  return true;
}

std::unique_ptr<TMAAFile> BuildRequestedModel(const TModelRequest& request, std::ostream& err,
                                              const design::TAssignments* extra, design::TValues* applied) {
  TModelRequest read;
  const TModelRequest* source = &request;
  if (request.haveSettings) {
    read.settingsFile = request.settingsFile;
    read.haveSettings = true;
    if (!ReadRequestSettings(read, err)) {
      return nullptr;
    }
    source = &read;
  }
  // The file's values, then the assignments, then extra; the page last of all.
  design::TAssignments values = source->settings;
  values.Merge(request.assignments);
  if (extra != nullptr) {
    values.Merge(*extra);
  }
  values.SetPage(request.pageIndex);
  // A value given later replaces one the file could not give. The window would go on with the designed
  // value of the others; a script asked for a model of these settings, and a model of other values
  // written with success would pass unnoticed.
  bool refused = false;
  for (const app::TSettingProblem& problem : source->settingProblems) {
    if (problem.name != "Pages" && !values.IsSet(problem.name)) {
      err << text::Arg(text::Tr("Cli", "Значение %1 не прочитано: %2"), {problem.name, problem.message})
          << '\n';
      refused = true;
    }
  }
  if (refused) {
    err << text::Tr("Cli", "Модель не создана: файл настроек содержит неверные значения") << '\n';
    return nullptr;
  }
  // Applied as stored settings are at start-up: in the settings order, firing the same rules (so
  // InLambdaBox=0 converts the designed lengths to metres first).
  design::TDesign design(request.separator);
  design.Restore(values);
  std::string error;
  auto model = app::GenerateModel(design, error);
  if (applied != nullptr) {
    *applied = design.Values();
  }
  if (!model) {
    err << error << '\n';
  }
  return model;
}

} // namespace zentrel::cli
