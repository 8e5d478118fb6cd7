#pragma once

#include <string>
#include <string_view>

namespace zentrel::calculator {

// The separators of the user's locale, as UTF-8 texts (a thousands separator may be a no-break
// space).
struct CalcSeparators {
  std::string decimal = ".";
  std::string thousands = ",";

  friend bool operator==(const CalcSeparators&, const CalcSeparators&) = default;
};

// Formats value by a display pattern:
//   "0"   a digit that is always shown,
//   "#"   a fraction digit shown only when significant (trailing zeros are dropped),
//   "."   the place of the decimal separator,
//   ","   anywhere: the integer digits are grouped in threes with the thousands separator,
//   "e+0" scientific notation, the exponent always signed and with at least as many digits as "0"s.
// The value is rounded to the digits the pattern allows (ties to even). A value that rounds to zero
// carries no sign. A text without a fraction has no decimal separator.
std::string FormatPattern(std::string_view pattern, long double value, const CalcSeparators& separators);

// FormatPattern, then the decimal separator appended when the text has none, so the display always
// carries one: "0,", "12,", "1e+20,".
std::string FormatWithSeparator(std::string_view pattern, long double value,
                                const CalcSeparators& separators);

} // namespace zentrel::calculator
