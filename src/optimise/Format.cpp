#include "optimise/Format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace zentrel::optimise::format {

std::string Number(double value) {
  if (value == 0) {
    return "0";
  }
  char buffer[64];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

std::string Significant(double value, int digits) {
  char buffer[64];
  const auto [ptr, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

std::string Number(const std::optional<double>& value) {
  return value && std::isfinite(*value) ? Number(*value) : std::string();
}

bool ParseNumber(std::string_view text, double& value) {
  std::string normal(text);
  for (char& ch : normal) {
    if (ch == ',') {
      ch = '.';
    }
  }
  const char* begin = normal.data();
  const char* end = begin + normal.size();
  if (begin != end && *begin == '+') {
    ++begin;
  }
  if (begin == end) {
    return false;
  }
  double parsed = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, parsed);
  if (ec != std::errc() || ptr != end || !std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char ch : text) {
    if (ch == '"') {
      quoted += '"';
    }
    quoted += ch;
  }
  quoted += '"';
  return quoted;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(ch >> 4) & 0xF];
      out += kHex[ch & 0xF];
    } else {
      out += ch;
    }
  }
  out += '"';
  return out;
}

std::string JsonNumber(double value) {
  return std::isfinite(value) ? Number(value) : std::string("null");
}

} // namespace zentrel::optimise::format
