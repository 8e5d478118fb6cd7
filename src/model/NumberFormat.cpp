#include "model/NumberFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zentrel {

std::string StripFixedPattern(std::string_view pattern) {
  std::string out;
  for (char ch : pattern) {
    if (ch == '0' || ch == '.' || ch == '#') {
      out += ch;
    }
  }
  return out;
}

NumberPattern ParseNumberPattern(std::string_view pattern) {
  NumberPattern p;
  bool afterPoint = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if ((ch == 'e' || ch == 'E') && i + 1 < pattern.size() &&
        (pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
      p.scientific = true;
      p.exponentPlus = pattern[i + 1] == '+';
      int digits = 0;
      for (std::size_t j = i + 2; j < pattern.size() && pattern[j] == '0'; ++j) {
        ++digits;
      }
      p.minExponentDigits = std::max(digits, 1);
      break;
    }
    if (ch == ',') {
      p.grouping = true;
    } else if (ch == '.') {
      afterPoint = true;
    } else if (ch == '0' && afterPoint) {
      ++p.minDecimals;
      ++p.maxDecimals;
    } else if (ch == '0') {
      ++p.minIntDigits;
    } else if (ch == '#' && afterPoint) {
      ++p.maxDecimals;
    }
  }
  return p;
}

FixedPattern ParseFixedPattern(std::string_view pattern) {
  const NumberPattern n = ParseNumberPattern(pattern);
  FixedPattern p{std::min(n.minIntDigits, kMaxPatternIntDigits), n.minDecimals,
                 std::min(n.maxDecimals, kMaxPatternDecimals)};
  p.minDecimals = std::min(p.minDecimals, p.maxDecimals);
  if (p.minIntDigits == 0 && p.maxDecimals == 0) {
    p.minIntDigits = 1;
  }
  return p;
}

namespace {

constexpr int kSignificant = 18;

std::size_t WriteNonFinite(double v, char* buf) {
  const char* text = std::isnan(v) ? "NAN" : (v < 0 ? "-INF" : "INF");
  const std::size_t n = std::strlen(text);
  std::memcpy(buf, text, n);
  return n;
}

FixedPattern ClampPattern(const FixedPattern& pattern) {
  FixedPattern p = pattern;
  p.minIntDigits = std::clamp(p.minIntDigits, 0, kMaxPatternIntDigits);
  p.maxDecimals = std::clamp(p.maxDecimals, 0, kMaxPatternDecimals);
  p.minDecimals = std::clamp(p.minDecimals, 0, p.maxDecimals);
  return p;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr auto kIntegerPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) {
    powers[i] = powers[i - 1] * 10;
  }
  return powers;
}();

constexpr char kDigitPairs[] = "00010203040506070809"
                               "10111213141516171819"
                               "20212223242526272829"
                               "30313233343536373839"
                               "40414243444546474849"
                               "50515253545556575859"
                               "60616263646566676869"
                               "70717273747576777879"
                               "80818283848586878889"
                               "90919293949596979899";

// Writes the last `count` decimal digits of units backwards, ending just before end, and removes
// them from units; returns where the digits start.
char* WriteDigitsBackward(char* end, std::uint64_t& units, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (units % 100), 2);
    units /= 100;
  }
  if (count == 1) {
    *--end = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  return end;
}

// The count of decimal digits of u, 0 for 0.
int DigitCount(std::uint64_t u) {
  // bit_width * log10(2), rounded down, is the count or one less.
  const int guess = (std::bit_width(u) * 1233) >> 12;
  return guess + (u >= kIntegerPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The value rounded to `decimals` decimals, in units of 10^-decimals, when one product in double
// arithmetic decides it; false when the exact path must decide.
//
// The defined result is round_half_away(r * P), with x = |v|, P = 10^d (a double exactly for
// d <= 22) and r = x rounded to 18 significant digits. Let y = fl(x * P) < 2^52, n = floor(y) and
// t = n + 0.5; t is a double, and y - n is exact.
// - Rounding to nearest never steps over a double, so y < t implies x * P < t, and y > t implies
//   x * P > t.
// - r differs from x by at most half a unit of the 18th digit, 5e-18 * x. Were r * P at or across
//   t from x * P, then x * P would lie within 5e-18 * t of t, closer than half the gap between t and
//   its neighbouring doubles (at least 2^-54 * t), and y would be t itself.
// So when y != t, r * P lies on the same side of t as x * P, and within (n - 0.5, n + 1.5) since
// |x * P - y| <= ulp(y) / 2 <= 0.25: the result is n, or n + 1 when y > t. Only y == t, a value
// within half an ulp of a tie, needs the exact digits.
bool RoundedUnits(double magnitude, int decimals, std::uint64_t& units) {
  if (decimals > 22) {
    return false;
  }
  const double y = magnitude * kPowersOfTen[decimals];
  if (!(y < 0x1p52)) {
    return false;
  }
  // Truncation is floor here (y >= 0), and cheaper than calling it.
  const auto whole = static_cast<std::uint64_t>(y);
  const double fraction = y - static_cast<double>(whole);
  if (fraction == 0.5) {
    return false;
  }
  units = whole + (fraction > 0.5 ? 1 : 0);
  return true;
}

// Renders a value given as an integer count of 10^-decimals, straight into buf from its end.
std::size_t WriteUnits(bool negative, std::uint64_t units, int decimals, const FixedPattern& pattern,
                       char decimalSeparator, char* buf) {
  // Zeros at the end of the decimals are dropped down to the pattern's minimum.
  int shown = decimals;
  while (shown > pattern.minDecimals && units % 10 == 0) {
    units /= 10;
    --shown;
  }
  char* out = buf;
  if (negative && units != 0) {
    *out++ = '-';
  }
  const int intDigits = std::max(DigitCount(units) - shown, pattern.minIntDigits);
  char* const end = out + intDigits + (shown > 0 ? shown + 1 : 0);
  char* p = end;
  if (shown > 0) {
    p = WriteDigitsBackward(p, units, shown);
    *--p = decimalSeparator;
  }
  WriteDigitsBackward(p, units, intDigits);
  return static_cast<std::size_t>(end - buf);
}

// The exact path for every value: the 18 significant digits from the standard library's correctly
// rounded conversion (ties to even), then the decimal rounding on those digits.
std::size_t FormatFromSignificantDigits(bool negative, double magnitude, const FixedPattern& pattern,
                                        char decimalSeparator, char* buf) {
  // digits[0..count) hold the significant digits; the decimal point sits after `pointPos` of them
  // (pointPos may be negative or beyond count).
  char digits[kSignificant + 2];
  int count = 0;
  int pointPos = 0;
  if (magnitude != 0.0) {
    char sci[40];
    auto res =
        std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific, kSignificant - 1);
    const char* end = res.ptr;
    const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(end - sci)));
    for (const char* p = sci; p != e; ++p) {
      if (*p != '.') {
        digits[count++] = *p;
      }
    }
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    pointPos = exponent + 1;
  }

  // Round half away from zero at the last allowed decimal.
  const int keep = pointPos + pattern.maxDecimals;
  if (keep < count) {
    if (keep < 0) {
      count = 0;
    } else {
      const bool up = digits[keep] >= '5';
      count = keep;
      if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') {
          digits[i] = '0';
          --i;
        }
        if (i >= 0) {
          ++digits[i];
        } else {
          std::memmove(digits + 1, digits, static_cast<std::size_t>(count));
          digits[0] = '1';
          ++count;
          ++pointPos;
        }
      }
    }
  }
  while (count > 0 && digits[count - 1] == '0') {
    --count;
  }
  if (count == 0) {
    pointPos = 0;
  }

  auto digitAt = [&](int pos) { return pos >= 0 && pos < count ? digits[pos] : '0'; };
  char* out = buf;
  if (negative && count > 0) {
    *out++ = '-';
  }
  const int intDigits = pointPos > pattern.minIntDigits ? pointPos : pattern.minIntDigits;
  for (int i = 0; i < intDigits; ++i) {
    *out++ = digitAt(pointPos - intDigits + i);
  }
  int decimals = count - pointPos;
  if (decimals < pattern.minDecimals) {
    decimals = pattern.minDecimals;
  }
  if (decimals > 0) {
    *out++ = decimalSeparator;
    for (int i = 0; i < decimals; ++i) {
      *out++ = digitAt(pointPos + i);
    }
  }
  return static_cast<std::size_t>(out - buf);
}

// The body of FormatFixed, inlined where the pattern is a constant so the model's numbers are
// rendered without the pattern's general cases.
[[gnu::always_inline]] inline std::size_t FormatFixedInline(double v, const FixedPattern& pattern,
                                                            char decimalSeparator, char* buf) {
  if (!std::isfinite(v)) {
    return WriteNonFinite(v, buf);
  }
  const FixedPattern p = ClampPattern(pattern);
  const bool negative = std::signbit(v);
  const double magnitude = std::fabs(v);
  std::uint64_t units = 0;
  if (RoundedUnits(magnitude, p.maxDecimals, units)) {
    return WriteUnits(negative, units, p.maxDecimals, p, decimalSeparator, buf);
  }
  return FormatFromSignificantDigits(negative, magnitude, p, decimalSeparator, buf);
}

} // namespace

std::size_t FormatFixed(double v, const FixedPattern& pattern, char decimalSeparator, char* buf) {
  return FormatFixedInline(v, pattern, decimalSeparator, buf);
}

std::size_t FormatModelNumber(double v, char* buf) {
  return FormatFixedInline(v, kModelPattern, '.', buf);
}

std::string FormatFixed(double v, const FixedPattern& pattern, char decimalSeparator) {
  char buf[kFixedBufferSize];
  return std::string(buf, FormatFixed(v, pattern, decimalSeparator, buf));
}

void AppendModelNumber(std::string& out, double v) {
  char buf[kFixedBufferSize];
  out.append(buf, FormatModelNumber(v, buf));
}

std::string ModelNumberText(double v) {
  char buf[kFixedBufferSize];
  return std::string(buf, FormatModelNumber(v, buf));
}

void AppendInteger(std::string& out, std::int64_t v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

} // namespace zentrel
