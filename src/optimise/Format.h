#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number and text forms the optimiser's files use: the same in every locale.
namespace zentrel::optimise::format {

// The shortest text that reads back as the same double, "." as the separator; "0" for -0.
std::string Number(double value);

// value rounded to digits significant digits, for messages ("0.712").
std::string Significant(double value, int digits);

// Number(value), or an empty text without a value or for a non-finite one.
std::string Number(const std::optional<double>& value);

// Reads a decimal number with "." or "," as the separator and an optional "+"; false for anything
// else, including an infinity or NaN.
bool ParseNumber(std::string_view text, double& value);

// A field of a comma-separated line: quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view text);

// A JSON number, or null for a non-finite value.
std::string JsonNumber(double value);

} // namespace zentrel::optimise::format
