#include "forms/Design.h"

#include "text/Translate.h"

namespace zentrel::forms {

std::string_view HintToolTip(std::string_view hint) {
  const auto bar = hint.find('|');
  return bar == std::string_view::npos ? hint : hint.substr(0, bar);
}

std::string_view HintShortName(std::string_view hint) {
  const auto bar = hint.find('|');
  return bar == std::string_view::npos ? std::string_view{} : hint.substr(bar + 1);
}

namespace {

// The texts of the tables are marked for translation in the context "Pages".
std::string PagesText(std::string_view source) {
  return source.empty() ? std::string() : text::Tr("Pages", source);
}

} // namespace

std::string CaptionText(const ControlDesign& control) {
  return PagesText(control.caption);
}

std::string HintText(const ControlDesign& control) {
  return PagesText(control.hint);
}

std::string ToolTipText(const ControlDesign& control) {
  return std::string(HintToolTip(HintText(control)));
}

std::string ShortNameText(const ControlDesign& control) {
  const std::string hint = HintText(control);
  const std::string_view shortName = HintShortName(hint);
  return std::string(shortName.empty() ? HintShortName(control.hint) : shortName);
}

std::string ItemText(const ControlDesign& control, std::size_t item) {
  return item < control.items.size() ? PagesText(control.items[item]) : std::string();
}

std::string PageCaptionText(const PageDesign& page) {
  return PagesText(page.caption);
}

bool HasLabel(const ControlDesign& control) {
  return (control.kind == ControlKind::Float || control.kind == ControlKind::Int) &&
         !control.caption.empty() && control.besideGroup.empty();
}

std::string LabelName(const ControlDesign& control) {
  if (!control.label.empty()) {
    return std::string(control.label);
  }
  std::string name(control.name);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, "Edit") == 0) {
    name.replace(name.size() - 4, 4, "Label");
  }
  return name;
}

} // namespace zentrel::forms
