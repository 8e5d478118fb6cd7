#include "calculator/CalcFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zentrel::calculator {

namespace {

struct ParsedPattern {
  bool grouping = false;
  int minIntDigits = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool scientific = false;
  bool exponentPlus = false;
  int minExponentDigits = 0;
};

ParsedPattern ParsePattern(std::string_view pattern) {
  ParsedPattern p;
  bool afterPoint = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if ((ch == 'e' || ch == 'E') && i + 1 < pattern.size() &&
        (pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
      p.scientific = true;
      p.exponentPlus = pattern[i + 1] == '+';
      for (std::size_t j = i + 2; j < pattern.size() && pattern[j] == '0'; ++j) {
        ++p.minExponentDigits;
      }
      break;
    }
    if (ch == ',') {
      p.grouping = true;
    } else if (ch == '.') {
      afterPoint = true;
    } else if (ch == '0') {
      if (afterPoint) {
        ++p.minDecimals;
        ++p.maxDecimals;
      } else {
        ++p.minIntDigits;
      }
    } else if (ch == '#' && afterPoint) {
      ++p.maxDecimals;
    }
  }
  if (p.minExponentDigits == 0) {
    p.minExponentDigits = 1;
  }
  return p;
}

std::string Printf(const char* format, int precision, long double value) {
  const int size = std::snprintf(nullptr, 0, format, precision, value);
  std::string text(static_cast<std::size_t>(size), '\0');
  std::snprintf(text.data(), text.size() + 1, format, precision, value);
  return text;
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
  const ParsedPattern p = ParsePattern(pattern);
  const long double magnitude = std::fabs(value);

  std::string intPart;
  std::string fraction;
  std::string exponentText;
  if (p.scientific) {
    // "d.ddde+NN" from the C library, correctly rounded.
    const std::string text = Printf("%.*Le", p.maxDecimals, magnitude);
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
    const std::string text = Printf("%.*Lf", p.maxDecimals, magnitude);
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
