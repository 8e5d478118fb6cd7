#include "cli/Cli.h"
#include "cli/Options.h"

#include "app/AutoCaption.h"
#include "forms/Pages.h"
#include "model/NumberFormat.h"
#include "text/Translate.h"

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
  out << '\t' << forms::CaptionText(c) << '\t' << forms::ShortNameText(c) << '\n';
  if (c.kind == ControlKind::RadioGroup) {
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      out << "  " << i << ": " << forms::ItemText(c, i) << '\n';
    }
  }
}

} // namespace

int RunPages(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (TArgReader reader(*FindCommand("pages"), args); reader.Next() != TArgReader::Kind::End) {
    err << text::Tr("Cli", "Команда pages не принимает аргументов") << '\n';
    return kExitRefused;
  }
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    // The caption as the tab shows it, without the marks of its keyboard letter.
    out << page.name << '\t' << app::StripAmpersands(forms::PageCaptionText(page)) << '\n';
  }
  return kExitOk;
}

int RunParams(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  TArgReader reader(*FindCommand("params"), args);
  // The one argument names the page, as the model commands take their first argument.
  const TArgReader::Kind first = reader.Next();
  const bool named = first == TArgReader::Kind::Positional || first == TArgReader::Kind::Unknown;
  if (!named || reader.Next() != TArgReader::Kind::End) {
    err << text::Arg(text::Tr("Cli", "Использование: %1"), {"zentrel-cli params PAGE"}) << '\n';
    return kExitRefused;
  }
  const forms::PageDesign* page = forms::FindPage(args[0]);
  if (page == nullptr) {
    err << text::Arg(text::Tr("Cli", "Неизвестная страница: %1"), {args[0]}) << '\n';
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

} // namespace zentrel::cli
