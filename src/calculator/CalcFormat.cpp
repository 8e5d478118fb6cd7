#include "calculator/CalcFormat.h"

#include "model/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace zentrel::calculator {

namespace {

// The digits of value, rounded to `precision` decimals (ties to even). The C library's printf
// would follow the process locale, which the window sets from the user's: under ru_RU it writes
// "12,5", and the point looked for below is not there. std::to_chars never uses a locale.
std::string Digits(long double value, std::chars_format format, int precision) {
  std::string text(64 + static_cast<std::size_t>(precision), '\0');
  for (;;) {
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    if (error == std::errc{}) {
      text.resize(static_cast<std::size_t>(end - text.data()));
      return text;
    }
    // Fixed notation of a value up to 1e4932 needs that many digits.
    text.resize(text.size() * 2);
  }
}

void TrimFraction(std::string& fraction, int minDecimals) {
  while (fraction.size() > static_cast<std::size_t>(minDecimals) && fraction.back() == '0') {
    fraction.pop_back();
  }
}

std::string Group(const std::string& digits, const std::string& separator) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i != 0 && (n - i) % 3 == 0) {
      out += separator;
    }
    out += digits[i];
  }
  return out;
}

bool HasNonZeroDigit(std::string_view text) {
  for (char ch : text) {
    if (ch >= '1' && ch <= '9') {
      return true;
    }
  }
  return false;
}

} // namespace

std::string FormatPattern(std::string_view pattern, long double value, const CalcSeparators& separators) {
  if (std::isnan(value)) {
    return "NAN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-INF" : "INF";
  }
  const NumberPattern p = ParseNumberPattern(pattern);
  const long double magnitude = std::fabs(value);

  std::string intPart;
  std::string fraction;
  std::string exponentText;
  if (p.scientific) {
    // "d.ddde+NN" from the C library, correctly rounded.
    const std::string text = Digits(magnitude, std::chars_format::scientific, p.maxDecimals);
    const std::size_t e = text.find('e');
    const std::size_t point = text.find('.');
    intPart = text.substr(0, point == std::string::npos ? e : point);
    if (point != std::string::npos) {
      fraction = text.substr(point + 1, e - point - 1);
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < static_cast<std::size_t>(p.minExponentDigits)) {
      digits.insert(0, static_cast<std::size_t>(p.minExponentDigits) - digits.size(), '0');
    }
    exponentText.push_back('e');
    if (exponent < 0) {
      exponentText += '-';
    } else if (p.exponentPlus) {
      exponentText += '+';
    }
    exponentText += digits;
  } else {
    const std::string text = Digits(magnitude, std::chars_format::fixed, p.maxDecimals);
    const std::size_t point = text.find('.');
    intPart = text.substr(0, point);
    if (point != std::string::npos) {
      fraction = text.substr(point + 1);
    }
    if (intPart == "0" && p.minIntDigits == 0) {
      intPart.clear();
    }
    if (intPart.size() < static_cast<std::size_t>(p.minIntDigits)) {
      intPart.insert(0, static_cast<std::size_t>(p.minIntDigits) - intPart.size(), '0');
    }
  }
  TrimFraction(fraction, p.minDecimals);

  std::string out;
  if (std::signbit(value) && (HasNonZeroDigit(intPart) || HasNonZeroDigit(fraction))) {
    out += '-';
  }
  out += p.grouping ? Group(intPart, separators.thousands) : intPart;
  if (!fraction.empty()) {
    out += separators.decimal;
    out += fraction;
  }
  out += exponentText;
  return out;
}

std::string FormatWithSeparator(std::string_view pattern, long double value,
                                const CalcSeparators& separators) {
  std::string text = FormatPattern(pattern, value, separators);
  if (text.find(separators.decimal) == std::string::npos) {
    text += separators.decimal;
  }
  return text;
}

} // namespace zentrel::calculator
