#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zentrel {

// A fixed-point display pattern such as "#####0.0#####": the count of "0" before the point is the
// minimum number of integer digits, the "0" after the point the minimum number of decimals and all
// "0" and "#" after the point the maximum number of decimals.
struct FixedPattern {
  int minIntDigits = 1;
  int minDecimals = 1;
  int maxDecimals = 6;

  friend bool operator==(const FixedPattern&, const FixedPattern&) = default;
};

// A display pattern read whole; the one reading of the patterns of fields, model numbers and the
// calculator's display:
//   "0"   before the point a digit that is always shown, after it a decimal that is always shown,
//   "#"   after the point a decimal shown only when significant (before it, nothing),
//   "."   the place of the decimal separator,
//   ","   anywhere: the integer digits are grouped in threes,
//   "e+0" scientific notation, the exponent always signed ("e-0": signed when negative) and with at
//         least as many digits as "0"s; nothing after it counts.
// Other characters are ignored.
struct NumberPattern {
  int minIntDigits = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouping = false;
  bool scientific = false;
  bool exponentPlus = false;
  int minExponentDigits = 1;

  friend bool operator==(const NumberPattern&, const NumberPattern&) = default;
};

NumberPattern ParseNumberPattern(std::string_view pattern);

// Keeps only "0", "." and "#" of a pattern, in their order.
std::string StripFixedPattern(std::string_view pattern);

// Reads a (stripped or raw) pattern as fixed-point (ParseNumberPattern, within the caps below). An
// empty pattern gives one integer digit and no decimals.
FixedPattern ParseFixedPattern(std::string_view pattern);

// The pattern of every real in a model file: "######0.0#####".
inline constexpr FixedPattern kModelPattern{1, 1, 6};

// Patterns are capped at 30 decimals and 320 leading integer zeros, so kFixedBufferSize holds every
// finite double (at most 309 integer digits) in every pattern.
inline constexpr int kMaxPatternDecimals = 30;
inline constexpr int kMaxPatternIntDigits = 320;
inline constexpr std::size_t kFixedBufferSize = 360;

// Renders v by the pattern into buf (kFixedBufferSize bytes at least) and returns the length.
// The value is first rounded to 18 significant decimal digits (ties to even), then a 5 or more in
// the first dropped decimal rounds away from zero; a value that rounds to zero has no sign.
// Non-finite values are written "NAN", "INF" and "-INF". A pattern beyond the caps above is
// rendered as if capped. Never allocates.
std::size_t FormatFixed(double v, const FixedPattern& pattern, char decimalSeparator, char* buf);

std::string FormatFixed(double v, const FixedPattern& pattern, char decimalSeparator = '.');

// FormatFixed(v, kModelPattern, '.', buf), specialised for the pattern.
std::size_t FormatModelNumber(double v, char* buf);

// Appends a real as the model file writes it ("." always).
void AppendModelNumber(std::string& out, double v);
std::string ModelNumberText(double v);

// Appends an integer in plain decimal.
void AppendInteger(std::string& out, std::int64_t v);

} // namespace zentrel
