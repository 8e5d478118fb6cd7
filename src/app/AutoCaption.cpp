#include "app/AutoCaption.h"

#include "design/Catalog.h"

namespace zentrel::app {

std::optional<std::string> ComposeModelName(std::string_view page, const design::TValues& values,
                                            char decimalSeparator) {
  const auto index = design::TCatalog::Get().FindPage(page);
  if (!index) {
    return std::nullopt;
  }
  return design::ComposeModelName(*index, values, decimalSeparator);
}

} // namespace zentrel::app
