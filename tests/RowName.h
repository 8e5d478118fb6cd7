#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace zentrel_test {

// The Latin spelling of a Russian letter (U+0410 to U+044F), so that names of Russian texts stay
// readable and keep their case.
inline std::string_view LatinOf(char32_t letter) {
  static constexpr std::string_view kLower[] = {"a",  "b",  "v",  "g",    "d", "e", "zh", "z", "i",  "j", "k",
                                                "l",  "m",  "n",  "o",    "p", "r", "s",  "t", "u",  "f", "h",
                                                "ts", "ch", "sh", "shch", "",  "y", "",   "e", "yu", "ya"};
  static constexpr std::string_view kUpper[] = {"A",  "B",  "V",  "G",    "D", "E", "Zh", "Z", "I",  "J", "K",
                                                "L",  "M",  "N",  "O",    "P", "R", "S",  "T", "U",  "F", "H",
                                                "Ts", "Ch", "Sh", "Shch", "",  "Y", "",   "E", "Yu", "Ya"};
  if (letter >= 0x410 && letter < 0x430) {
    return kUpper[letter - 0x410];
  }
  if (letter >= 0x430 && letter < 0x450) {
    return kLower[letter - 0x430];
  }
  return {};
}

// A test name made of a text: ASCII letters and digits kept, Russian letters spelt in Latin ones, a
// minus before a digit spelt "minus", every other run of characters one "_".
inline std::string NameOf(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    std::string_view latin;
    if ((ch & 0xE0) == 0xC0 && i + 1 < text.size()) {
      latin = LatinOf(
          static_cast<char32_t>(((ch & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F)));
      ++i;
    }
    if (!latin.empty()) {
      name += latin;
    } else if (std::isalnum(ch) != 0 && ch < 0x80) {
      name += static_cast<char>(ch);
    } else if (ch == '-' && i + 1 < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0) {
      name += name.empty() || name.back() == '_' ? "minus" : "_minus";
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') {
    name.pop_back();
  }
  return name.empty() ? "Empty" : name;
}

// The name generator of parameterised tests: each row named by what its PrintTo prints. Without
// it GoogleTest numbers the rows, and prints a row that has no PrintTo as its bytes.
struct RowName {
  template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return NameOf(::testing::PrintToString(info.param));
  }
};

} // namespace zentrel_test
