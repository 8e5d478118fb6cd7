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

// Formats value by a display pattern ("0", "#", ".", "," and "e+0", read by ParseNumberPattern of
// model/NumberFormat.h) with the given separators, whatever the locale of the process.
// The value is rounded to the digits the pattern allows (ties to even). A value that rounds to zero
// carries no sign. A text without a fraction has no decimal separator.
std::string FormatPattern(std::string_view pattern, long double value, const CalcSeparators& separators);

// FormatPattern, then the decimal separator appended when the text has none, so the display always
// carries one: "0,", "12,", "1e+20,".
std::string FormatWithSeparator(std::string_view pattern, long double value,
                                const CalcSeparators& separators);

} // namespace zentrel::calculator
