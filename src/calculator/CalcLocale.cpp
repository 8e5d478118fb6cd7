#include "calculator/CalcLocale.h"

#include <array>
#include <cstdlib>

namespace zentrel::calculator {

namespace {

struct LocaleRow {
  std::string_view name;
  std::string_view decimal;
  std::string_view thousands;
};

// The separators as the common locale data gives them; Russian, Ukrainian and Belarusian group
// with a no-break space.
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::array kLocales{
    LocaleRow{"C", ".", ","},
    LocaleRow{"POSIX", ".", ","},
    LocaleRow{"en_US", ".", ","},
    LocaleRow{"en_GB", ".", ","},
    LocaleRow{"ru_RU", ",", kNoBreakSpace},
    LocaleRow{"uk_UA", ",", kNoBreakSpace},
    LocaleRow{"be_BY", ",", kNoBreakSpace},
    LocaleRow{"de_DE", ",", "."},
};

} // namespace

std::optional<CalcSeparators> SeparatorsForLocale(std::string_view name) {
  // "ru_RU.UTF-8" and "de_DE@euro" name the same separators as "ru_RU" and "de_DE".
  const std::size_t end = name.find_first_of(".@");
  if (end != std::string_view::npos) {
    name = name.substr(0, end);
  }
  for (const LocaleRow& row : kLocales) {
    if (row.name == name) {
      return CalcSeparators{std::string(row.decimal), std::string(row.thousands)};
    }
  }
  return std::nullopt;
}

CalcSeparators SeparatorsFromEnvironment(const std::function<const char*(const char*)>& lookup) {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = lookup(variable);
    if (value != nullptr && *value != '\0') {
      return SeparatorsForLocale(value).value_or(CalcSeparators{});
    }
  }
  return CalcSeparators{};
}

CalcSeparators SeparatorsFromEnvironment() {
  return SeparatorsFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

} // namespace zentrel::calculator
