#include "forms/Design.h"

namespace zentrel::forms {

std::string_view HintToolTip(std::string_view hint) {
  const auto bar = hint.find('|');
  return bar == std::string_view::npos ? hint : hint.substr(0, bar);
}

std::string_view HintShortName(std::string_view hint) {
  const auto bar = hint.find('|');
  return bar == std::string_view::npos ? std::string_view{} : hint.substr(bar + 1);
}

} // namespace zentrel::forms
