#pragma once

#include <charconv>
#include <string>

// Numbers for NEC-2 cards and data files: the C locale's form whatever the process locale, no "-0".
namespace zentrel::analysis::card {

// Appends v with at most `digits` significant digits in the shortest of fixed and exponent form.
inline void AppendGeneral(std::string& out, double v, int digits = 10) {
  if (v == 0.0) {
    v = 0.0;
  }
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits);
  out.append(buffer, result.ptr);
}

inline std::string General(double v, int digits = 10) {
  std::string out;
  AppendGeneral(out, v, digits);
  return out;
}

} // namespace zentrel::analysis::card
