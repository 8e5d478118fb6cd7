#include "controls/FloatField.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zentrel::controls {

std::optional<double> ParseFloatText(std::u16string_view text, char16_t separator) {
  // The text is checked here and handed over as plain ASCII, so the conversion never sees a
  // locale, an exponent, "inf" or "nan".
  std::string ascii;
  ascii.reserve(text.size() + 1);
  bool point = false;
  bool digit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    if (ch >= u'0' && ch <= u'9') {
      ascii += static_cast<char>(ch);
      digit = true;
    } else if (ch == u'-' && i == 0) {
      ascii += '-';
    } else if (ch == separator && !point) {
      ascii += '.';
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) {
    return std::nullopt;
  }
  double v = 0.0;
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  const auto res = std::from_chars(first, last, v, std::chars_format::fixed);
  if (res.ec != std::errc{} || res.ptr != last || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

std::u16string FloatText(double v, const FixedPattern& pattern, char16_t separator) {
  char buf[kFixedBufferSize];
  const std::size_t n = FormatFixed(v, pattern, '.', buf);
  std::u16string out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    out += buf[i] == '.' ? separator : static_cast<char16_t>(buf[i]);
  }
  return out;
}

TFloatField::TFloatField() : TValueField(true) {
  floatFormat_ = StripFixedPattern(kDefaultFloatFormat);
  pattern_ = ParseFixedPattern(floatFormat_);
  RestoreValue();
}

void TFloatField::SetFloatFormat(std::string_view pattern) {
  floatFormat_ = StripFixedPattern(pattern);
  pattern_ = ParseFixedPattern(floatFormat_);
  if (ValueEnterComplete()) {
    RestoreValue();
  }
}

double TFloatField::GetCorrectedValue(double v) const {
  // With equal limits there is nothing to wrap round: the remainder is 0.
  const double min = Min();
  const double max = Max();
  const double range = max - min;
  auto rem = [range](double x) { return range != 0 ? std::fmod(x, range) : 0.0; };
  if (Limited()) {
    if (v < min) {
      v = Wrap() ? max - rem(min - v) : min;
    }
    if (v > max) {
      v = Wrap() ? min + rem(v - max) : max;
    }
  } else if (v < 0 && !Signed()) {
    v = 0;
  }
  return v;
}

std::u16string TFloatField::ValueText(double v) const {
  return FloatText(v, pattern_, DecimalSeparator());
}

double TFloatField::TextValue() const {
  return ParseFloatText(Text(), DecimalSeparator()).value_or(0.0);
}

} // namespace zentrel::controls
