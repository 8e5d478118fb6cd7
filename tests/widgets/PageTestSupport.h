#pragma once

#include "forms/Pages.h"

#include <cstddef>
#include <string_view>

namespace zentrel::widgets {

// The index of an antenna page in the window's page stack (the model-file page comes first); -1 for
// a name that is no page.
inline int PageIndex(std::string_view name) {
  const auto pages = forms::AntennaPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].name == name) {
      return static_cast<int>(i) + 1;
    }
  }
  return -1;
}

} // namespace zentrel::widgets
