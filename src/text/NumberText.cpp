#include "text/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zentrel::text {

namespace {

// A leading plus is a sign; a second sign after it ("+-5") is left for the number to refuse.
void SkipPlus(const char*& first, const char* last) {
  if (last - first >= 2 && *first == '+' && first[1] != '-' && first[1] != '+') {
    ++first;
  }
}

} // namespace

bool ParseDecimal(std::string_view text, double& value) {
  std::string normal(text);
  // Either separator, so a value pasted from a field of any locale reads the same.
  for (char& ch : normal) {
    if (ch == ',') {
      ch = '.';
    }
  }
  const char* first = normal.data();
  const char* last = first + normal.size();
  SkipPlus(first, last);
  double parsed = 0;
  const auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
  if (ec != std::errc{} || ptr != last || !std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

bool ParseWhole(std::string_view text, std::int64_t& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  SkipPlus(first, last);
  std::int64_t parsed = 0;
  const auto [ptr, ec] = std::from_chars(first, last, parsed);
  if (ec != std::errc{} || ptr != last) {
    return false;
  }
  value = parsed;
  return true;
}

} // namespace zentrel::text
