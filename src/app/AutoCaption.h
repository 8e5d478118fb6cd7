#pragma once

#include "design/Name.h"
#include "design/Values.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentrel::app {

// The automatic model name of a page, composed from the antenna type and the values that
// distinguish the model (each antenna module says which). Number fields appear as they show their
// values, with the given decimal separator. Returns nothing for a page without a name (the
// model-text page, an unknown page).
std::optional<std::string> ComposeModelName(std::string_view page, const design::TValues& values,
                                            char decimalSeparator);

using design::AsciiText;
using design::FormatGeneral;
using design::StripAmpersands;

} // namespace zentrel::app
