/*
 * Converts between the calculator's long double values and text, and narrows results to int32,
 * int64 or double. The parser reads optional sign, digits, the locale's decimal separator and an
 * optional exponent, and then lets from_chars do the conversion. The writer produces 15
 * significant digits in general format, with a capital-E exponent and the locale's separator. The
 * ResultTo functions clamp values that do not fit the target type rather than converting them
 * directly.
 */
#include "widgets/CalculatorText.h"

#include "controls/NumberField.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zentrel::widgets {

namespace {

// Significant digits written by GeneralNumberText; for example 1/3 becomes 0.333333333333333.
constexpr int kGeneralDigits = 15;

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// NaN gives 0, values at or beyond a limit give that limit, and everything else is truncated, so
// 3e9 gives 2147483647 for int32 and -2.7 gives -2. Because the comparisons use <= and >=, the
// limits are caught even where converting them to long double rounds them up, as 2^63−1 does with
// a 53-bit mantissa.
template <class I> I Saturate(long double value) {
  constexpr auto lowest = static_cast<long double>(std::numeric_limits<I>::min());
  constexpr auto highest = static_cast<long double>(std::numeric_limits<I>::max());
  if (std::isnan(value)) {
    return 0;
  }
  if (value <= lowest) {
    return std::numeric_limits<I>::min();
  }
  if (value >= highest) {
    return std::numeric_limits<I>::max();
  }
  return static_cast<I>(value); // truncates toward zero
}

} // namespace

QChar DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // Qt returns the decimal point as a string; a separator longer than one character falls back to
  // '.'.
  return point.size() == 1 ? point.front() : QChar(u'.');
}

calculator::CalcSeparators CalculatorSeparatorsOf(const QLocale& locale) {
  calculator::CalcSeparators separators;
  separators.decimal = QString(DecimalSeparatorOf(locale)).toStdString();
  // The group separator is kept as a whole UTF-8 string, so a multi-byte separator such as a
  // no-break space survives intact.
  separators.thousands = locale.groupSeparator().toStdString();
  return separators;
}

// Accepts the trimmed text only when all of it matches: optional sign, digits, an optional
// separator followed by digits, and at least one mantissa digit in total. An exponent, if present,
// needs at least one digit. With ',' as the separator, "+1,5e3" becomes "1.5e3" and gives 1500,
// ".5" gives 0.5, while "e5", "1e" and "1,5x" give nullopt. A value out of range, such as
// "1e99999", makes from_chars report an error and also gives nullopt.
std::optional<long double> ParseCalculatorNumber(QStringView text, QChar separator) {
  text = text.trimmed();
  // The text in the form from_chars reads: no plus sign, a full stop as the separator.
  std::string plain;
  qsizetype i = 0;
  const qsizetype n = text.size();
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') {
      plain += '-';
    }
    ++i;
  }
  int mantissaDigits = 0;
  for (; i < n && IsDigit(text[i]); ++i, ++mantissaDigits) {
    plain += static_cast<char>(text[i].unicode());
  }
  // Which characters count as the separator is decided by controls::IsSeparatorChar; whatever it
  // accepts is written as '.' for from_chars.
  if (i < n && controls::IsSeparatorChar(separator.unicode(), text[i].unicode())) {
    plain += '.';
    for (++i; i < n && IsDigit(text[i]); ++i, ++mantissaDigits) {
      plain += static_cast<char>(text[i].unicode());
    }
  }
  if (mantissaDigits == 0) {
    return std::nullopt;
  }
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    plain += 'e';
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
      plain += static_cast<char>(text[i].unicode());
      ++i;
    }
    int exponentDigits = 0;
    for (; i < n && IsDigit(text[i]); ++i, ++exponentDigits) {
      plain += static_cast<char>(text[i].unicode());
    }
    if (exponentDigits == 0) {
      return std::nullopt;
    }
  }
  if (i != n) {
    return std::nullopt;
  }
  long double value = 0.0L;
  const char* end = plain.data() + plain.size();
  const auto result = std::from_chars(plain.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) {
    return std::nullopt;
  }
  return value;
}

QString GeneralNumberText(long double value, QChar separator) {
  // Comparing equal to zero matches -0 too, and assigning a plain 0 clears the sign bit.
  if (value == 0.0L) {
    value = 0.0L; // no "-0"
  }
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kGeneralDigits);
  std::string text(buffer, result.ptr);
  // The exponent as the platform writes it: "E", a sign only when negative, no leading zeros.
  if (const auto e = text.find('e'); e != std::string::npos) {
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
      if (exponent.front() == '-') {
        sign = "-";
      }
      exponent.erase(0, 1);
    }
    while (exponent.size() > 1 && exponent.front() == '0') {
      exponent.erase(0, 1);
    }
    text = text.substr(0, e) + "E" + sign + exponent;
  }
  QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  out.replace(u'.', separator);
  return out;
}

std::int32_t ResultToInt32(long double value) {
  return Saturate<std::int32_t>(value);
}

std::int64_t ResultToInt64(long double value) {
  return Saturate<std::int64_t>(value);
}

// Clamps to ±DBL_MAX instead of converting out of range, so +inf gives DBL_MAX. NaN and values
// inside the range convert normally, and tiny values may round to zero.
double ResultToDouble(long double value) {
  constexpr auto highest = static_cast<long double>(std::numeric_limits<double>::max());
  if (value > highest) {
    return std::numeric_limits<double>::max();
  }
  if (value < -highest) {
    return -std::numeric_limits<double>::max();
  }
  return static_cast<double>(value);
}

} // namespace zentrel::widgets
