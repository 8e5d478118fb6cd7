#pragma once

#include "forms/ValueSnapshot.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentrel::app {

// The automatic model name of a page, composed from the antenna type and the values that
// distinguish the model. Number fields appear as they show their values, with the given decimal
// separator. Returns nothing for a page without a name (the model-text page, an unknown page).
std::optional<std::string> ComposeModelName(std::string_view page, const forms::TValueSnapshot& values,
                                            char decimalSeparator);

// The text with every "&" removed.
std::string StripAmpersands(std::string_view text);

// The text in ASCII: Russian letters in their usual Latin spelling, a few signs as words, any other
// character beyond ASCII as "?".
std::string AsciiText(std::string_view text);

// A number in the general format with up to 15 significant digits.
std::string FormatGeneral(double value, char decimalSeparator);

} // namespace zentrel::app
