#include "model/NumberFormat.h"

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

FixedPattern ParseFixedPattern(std::string_view pattern) {
  FixedPattern p{0, 0, 0};
  bool afterPoint = false;
  for (char ch : pattern) {
    if (ch == '.') {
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
  if (p.maxDecimals > kMaxPatternDecimals) {
    p.maxDecimals = kMaxPatternDecimals;
  }
  if (p.minDecimals > p.maxDecimals) {
    p.minDecimals = p.maxDecimals;
  }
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

} // namespace

std::size_t FormatFixed(double v, const FixedPattern& pattern, char decimalSeparator, char* buf) {
  if (!std::isfinite(v)) {
    return WriteNonFinite(v, buf);
  }
  const bool negative = std::signbit(v);
  const double magnitude = std::fabs(v);

  // digits[0..count) hold the significant digits; the decimal point sits after `pointPos` of them
  // (pointPos may be negative or beyond count).
  char digits[kSignificant + 2];
  int count = 0;
  int pointPos = 0;
  if (magnitude != 0.0) {
    char sci[40];
    auto res = std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific, kSignificant - 1);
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

std::string FormatFixed(double v, const FixedPattern& pattern, char decimalSeparator) {
  char buf[kFixedBufferSize];
  return std::string(buf, FormatFixed(v, pattern, decimalSeparator, buf));
}

void AppendModelNumber(std::string& out, double v) {
  char buf[kFixedBufferSize];
  out.append(buf, FormatFixed(v, kModelPattern, '.', buf));
}

std::string ModelNumberText(double v) {
  return FormatFixed(v, kModelPattern, '.');
}

void AppendInteger(std::string& out, std::int64_t v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

} // namespace zentrel
