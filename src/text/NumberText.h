#pragma once

#include <cstdint>
#include <string_view>

// Numbers as people and scripts type them: one grammar for every number the programs read from text
// (field values, ranges, bands, counts), so a text that one option takes another never refuses.
namespace zentrel::text {

// A decimal number: an optional sign ("+" or "-", one of them), digits with "." or "," as the decimal
// separator, an optional exponent ("1e5", "2,5E-3"). Nothing else around it; infinities and NaN are no
// numbers. False (value unchanged) for any other text.
bool ParseDecimal(std::string_view text, double& value);

// A whole number in the range of a 64-bit integer: an optional sign and decimal digits only.
bool ParseWhole(std::string_view text, std::int64_t& value);

} // namespace zentrel::text
