#include "app/SettingsStore.h"

#include "text/Translate.h"

namespace zentrel::app {

std::optional<TStoredValue> TMemorySettings::Read(std::string_view name, forms::SettingType) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    return std::nullopt;
  }
  return it->second;
}

void TMemorySettings::Write(std::string_view name, const TStoredValue& value) {
  values_[std::string(name)] = value;
  exists_ = true;
}

namespace {

std::string ProblemLines(std::string text, const std::vector<TSettingProblem>& problems) {
  // A box taller than the screen helps nobody: the first values name the trouble well enough.
  constexpr std::size_t kShown = 20;
  for (std::size_t i = 0; i < problems.size() && i < kShown; ++i) {
    text += "\n" + problems[i].name + ": " + problems[i].message;
  }
  if (problems.size() > kShown) {
    text += "\n" + text::Arg(text::Tr("Settings", "… и ещё %1"), {std::to_string(problems.size() - kShown)});
  }
  return text;
}

} // namespace

std::string SettingProblemsText(const std::vector<TSettingProblem>& problems) {
  return ProblemLines(problems.size() == 1
                          ? text::Tr("Settings", "Значение настроек не прочитано:")
                          : text::Arg(text::Tr("Settings", "Значения настроек не прочитаны (%1):"),
                                      {std::to_string(problems.size())}),
                      problems);
}

std::string SettingWarningsText(const std::vector<TSettingProblem>& warnings) {
  return ProblemLines(warnings.size() == 1
                          ? text::Tr("Settings", "Значение настроек изменено:")
                          : text::Arg(text::Tr("Settings", "Значения настроек изменены (%1):"),
                                      {std::to_string(warnings.size())}),
                      warnings);
}

} // namespace zentrel::app
