#include "cli/Cli.h"

#include "app/Generate.h"
#include "app/MainFormModel.h"
#include "app/ModelFile.h"
#include "app/ModelSummary.h"
#include "calculator/CalcLocale.h"
#include "forms/MainForm.h"
#include "forms/MainLists.h"
#include "generators/Generators.h"
#include "model/NumberFormat.h"

#include <ostream>
#include <string_view>

namespace zentrel::cli {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

std::string_view KindName(ControlKind kind) {
  switch (kind) {
  case ControlKind::Float:
    return "float";
  case ControlKind::Int:
    return "int";
  case ControlKind::CheckBox:
    return "check";
  case ControlKind::RadioGroup:
    return "radio";
  case ControlKind::Text:
    return "text";
  }
  return "?";
}

std::string NumberText(const ControlDesign& c, double v) {
  if (c.kind == ControlKind::Float) {
    return FormatFixed(v, ParseFixedPattern(c.floatFormat), '.');
  }
  std::string s;
  AppendInteger(s, static_cast<std::int64_t>(v));
  return s;
}

// One line per control: name, kind, designed value, range, flags, caption, short name.
void PrintControl(std::ostream& out, const ControlDesign& c) {
  out << c.name << '\t' << KindName(c.kind) << '\t';
  switch (c.kind) {
  case ControlKind::Float:
  case ControlKind::Int:
    out << NumberText(c, c.value) << '\t' << NumberText(c, c.min) << ".." << NumberText(c, c.max) << '\t'
        << (c.limited ? "limited" : "free") << (c.isSigned ? ",signed" : "");
    break;
  case ControlKind::CheckBox:
    out << (c.value != 0 ? 1 : 0) << "\t0..1\t";
    break;
  case ControlKind::RadioGroup:
    out << static_cast<int>(c.value) << "\t0.." << (c.items.empty() ? 0 : c.items.size() - 1) << '\t';
    break;
  case ControlKind::Text:
    out << '"' << c.text << "\"\t\t";
    break;
  }
  out << '\t' << c.caption << '\t' << forms::HintShortName(c.hint) << '\n';
  if (c.kind == ControlKind::RadioGroup) {
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      out << "  " << i << ": " << c.items[i] << '\n';
    }
  }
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

int RunPages(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (!args.empty()) {
    err << "Команда pages не принимает аргументов\n";
    return kExitRefused;
  }
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    out << page.name << '\t' << page.caption << '\n';
  }
  return kExitOk;
}

int RunParams(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "Использование: zentrel-cli params PAGE\n";
    return kExitRefused;
  }
  const forms::PageDesign* page = forms::FindPage(args[0]);
  if (page == nullptr) {
    err << "Неизвестная страница: " << args[0] << '\n';
    return kExitRefused;
  }
  for (const ControlDesign& c : forms::HeaderControls()) {
    PrintControl(out, c);
  }
  for (const ControlDesign& c : page->controls) {
    PrintControl(out, c);
  }
  return kExitOk;
}

namespace {

// Collects what start-up reports about a settings file.
class CliView final : public app::TMainFormView {
public:
  explicit CliView(std::ostream& err) : err_(err) {}
  void SettingError(std::string_view name, std::string_view message) override {
    err_ << "Значение " << name << " не прочитано: " << message << '\n';
  }

private:
  std::ostream& err_;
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

} // namespace

int RunGenerate(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "Использование: zentrel-cli generate PAGE [-s NAME=VALUE]... [--settings FILE] [--locale NAME] "
           "[-o FILE] [--summary]\n";
    return kExitRefused;
  }
  const std::string& page = args[0];
  int pageIndex = 0;
  const auto pages = forms::AntennaPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].name == page) {
      pageIndex = static_cast<int>(i) + 1;
    }
  }
  if (pageIndex == 0 || FindGenerator(page) == nullptr) {
    err << "Неизвестная страница: " << page << '\n';
    return kExitRefused;
  }

  // The assignments are applied as stored settings are at start-up: in the settings order, firing
  // the same handlers (so InLambdaBox=0 converts the designed lengths to metres first).
  app::TMemorySettings assignments;
  std::string outputFile;
  std::string settingsFile;
  bool haveOutput = false;
  bool haveSettings = false;
  bool summary = false;
  char separator = DecimalSeparatorOf(calculator::SeparatorsFromEnvironment());
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "-s" || arg == "-o" || arg == "--settings" || arg == "--locale";
    if (takesValue && i + 1 >= args.size()) {
      err << "После " << arg << " ожидается значение\n";
      return kExitRefused;
    }
    if (arg == "-s") {
      std::string name, value, error;
      if (!ParseAssignment(args[++i], name, value)) {
        err << "Ожидается NAME=VALUE: " << args[i] << '\n';
        return kExitRefused;
      }
      const ControlDesign* control = forms::FindControl(name);
      const forms::SettingEntry* entry = FindSetting(name);
      if (control == nullptr || entry == nullptr) {
        err << "Неизвестный параметр: " << name << '\n';
        return kExitRefused;
      }
      double number = 0;
      if (!ParseControlText(*control, value, number, error)) {
        err << error << '\n';
        return kExitRefused;
      }
      switch (entry->type) {
      case forms::SettingType::Double:
        assignments.Write(name, app::StoredDouble(number));
        break;
      case forms::SettingType::Integer:
      case forms::SettingType::Bool:
        assignments.Write(name, app::StoredInteger(static_cast<std::int64_t>(number)));
        break;
      case forms::SettingType::String:
        assignments.Write(name, app::StoredString(value));
        break;
      }
    } else if (arg == "-o") {
      outputFile = args[++i];
      haveOutput = true;
      if (outputFile.empty()) {
        err << "Пустое имя файла\n";
        return kExitRefused;
      }
    } else if (arg == "--settings") {
      settingsFile = args[++i];
      haveSettings = true;
    } else if (arg == "--summary") {
      summary = true;
    } else if (arg == "--locale") {
      const auto separators = calculator::SeparatorsForLocale(args[++i]);
      if (!separators) {
        err << "Неизвестная локаль: " << args[i] << '\n';
        return kExitRefused;
      }
      separator = DecimalSeparatorOf(*separators);
    } else {
      err << "Неизвестный аргумент: " << arg << '\n';
      return kExitRefused;
    }
  }

  app::TMemorySettings store;
  store.SetExists(true);
  if (haveSettings) {
    std::string error;
    if (!LoadSettingsFile(settingsFile, store, error)) {
      err << error << '\n';
      return kExitRefused;
    }
  }
  for (const auto& [name, value] : assignments.Values()) {
    store.Write(name, value);
  }
  store.Write("Pages", app::StoredInteger(pageIndex));

  CliView view(err);
  app::TMainFormModel form(separator);
  form.SetView(&view);
  form.StartUp(&store);
  form.AutoCaptionUpdate();

  std::string error;
  const auto model = GenerateModel(page, form.Snapshot(), error);
  if (!model) {
    err << error << '\n';
    return kExitRefused;
  }
  if (summary) {
    for (const std::string& line : app::SummaryLines(app::SummariseModel(*model))) {
      err << line << '\n';
    }
  }
  const std::string bytes = ModelFileBytes(*model);
  if (haveOutput) {
    if (!SaveFileAtomically(outputFile, bytes, error)) {
      err << "Невозможно сохранить файл! " << error << '\n';
      return kExitRefused;
    }
  } else {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      err << "Невозможно записать модель в стандартный вывод\n";
      return kExitRefused;
    }
  }
  return kExitOk;
}

} // namespace zentrel::cli
