#pragma once

#include "calculator/CalcFormat.h"

#include <functional>
#include <optional>
#include <string_view>

namespace zentrel::calculator {

// The separators of a locale by its name ("ru_RU", "en_US.UTF-8", "C", ...): a small table of the
// locales the program is used in. Null for a name the table does not hold.
std::optional<CalcSeparators> SeparatorsForLocale(std::string_view name);

// Reads the variables that govern number formatting with lookup (LC_ALL, then LC_NUMERIC, then
// LANG; the first that is set and not empty names the locale) and gives that locale's separators;
// "." and "," when the name is missing or unknown.
CalcSeparators SeparatorsFromEnvironment(const std::function<const char*(const char*)>& lookup);

// The same with the process environment.
CalcSeparators SeparatorsFromEnvironment();

} // namespace zentrel::calculator
