#include "calculator/CalcFormat.h"
#include "calculator/CalcKeys.h"
#include "calculator/CalcLocale.h"
#include "calculator/CalcMath.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <clocale>

#include <ostream>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace zentrel::calculator {
namespace {

struct ExponentRow {
  long double value;
  int exponent;
};

void PrintTo(const ExponentRow& row, std::ostream* os) {
  *os << row.value;
}

class DecimalExponentTest : public ::testing::TestWithParam<ExponentRow> {};

TEST_P(DecimalExponentTest, IsFloorOfLog10) {
  EXPECT_EQ(DecimalExponent(GetParam().value), GetParam().exponent) << static_cast<double>(GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalExponentTest,
                         ::testing::Values(ExponentRow{0.0L, 0}, ExponentRow{1.0L, 0}, ExponentRow{-1.0L, 0},
                                           ExponentRow{9.5L, 0}, ExponentRow{10.0L, 1},
                                           ExponentRow{-99.0L, 1}, ExponentRow{100.0L, 2},
                                           ExponentRow{0.5L, -1}, ExponentRow{0.1L, -1},
                                           ExponentRow{0.099L, -2}, ExponentRow{1e16L, 16},
                                           ExponentRow{1.5e-15L, -15}, ExponentRow{2e300L, 300},
                                           ExponentRow{3e4931L, 4931}, ExponentRow{5e-4000L, -4000}),
                         zentrel_test::RowName{});

struct PowerRow {
  long double base;
  long double exponent;
  long double expected;
};

void PrintTo(const PowerRow& row, std::ostream* os) {
  *os << row.base << " to " << row.exponent;
}

class PowerTest : public ::testing::TestWithParam<PowerRow> {};

TEST_P(PowerTest, KeepsSignsOfNegativeBases) {
  const PowerRow& row = GetParam();
  EXPECT_EQ(Power(row.base, row.exponent), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, PowerTest,
                         ::testing::Values(PowerRow{-2.0L, 3.0L, -8.0L}, PowerRow{-2.0L, 4.0L, 16.0L},
                                           PowerRow{-2.0L, -3.0L, -0.125L},
                                           PowerRow{-1.0L, 2147483647.0L, -1.0L},
                                           PowerRow{-1.0L, -2147483648.0L, 1.0L}, PowerRow{3.0L, 0.0L, 1.0L},
                                           PowerRow{0.0L, 0.0L, 1.0L}, PowerRow{0.0L, 2.5L, 0.0L},
                                           PowerRow{4.0L, 0.5L, 2.0L},
                                           PowerRow{2.0L, 16383.0L, std::ldexp(1.0L, 16383)},
                                           PowerRow{0.5L, 16000.0L, std::ldexp(1.0L, -16000)}),
                         zentrel_test::RowName{});

TEST(CalcMath, ScalesByPowersOfTenBeyondTheRangeOfThePower) {
  // 10^4932 alone overflows, 10^-4932 alone is subnormal; the products are ordinary numbers.
  EXPECT_NEAR(static_cast<double>(ScaleByPowerOfTen(1e-3L, 4932) / 1e4929L), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(ScaleByPowerOfTen(1e3L, -4932) / 1e-4929L), 1.0, 1e-15);
  EXPECT_EQ(ScaleByPowerOfTen(1.5L, 3), 1500.0L);
}

struct RoundRow {
  long double value;
  int decimals;
  long double expected;
};

void PrintTo(const RoundRow& row, std::ostream* os) {
  *os << row.value << " to " << row.decimals << " decimals";
}

class RoundToDecimalsTest : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RoundToDecimalsTest, ClearsResidues) {
  const RoundRow& row = GetParam();
  const long double rounded = RoundToDecimals(row.value, row.decimals);
  EXPECT_EQ(rounded, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToDecimalsTest,
                         ::testing::Values(RoundRow{std::sin(3.141592653589793238L), 16, 0.0L},
                                           RoundRow{-1e-19L, 16, 0.0L}, RoundRow{0.5L + 1e-19L, 16, 0.5L},
                                           RoundRow{-1.0L, 16, -1.0L}, RoundRow{0.123456L, 3, 0.123},
                                           RoundRow{0.98765L, 2, 0.99}),
                         zentrel_test::RowName{});

struct PatternRow {
  const char* pattern;
  long double value;
  const char* text;
};

void PrintTo(const PatternRow& row, std::ostream* os) {
  *os << row.value << " by " << row.pattern;
}

class FormatWithSeparatorTest : public ::testing::TestWithParam<PatternRow> {};

TEST_P(FormatWithSeparatorTest, Formats) {
  const PatternRow& row = GetParam();
  EXPECT_EQ(FormatWithSeparator(row.pattern, row.value, CalcSeparators{",", " "}), row.text);
}

// The window sets the C library's locale from the user's, and under ru_RU.UTF-8 the C library writes
// a decimal comma; the text must not change with it.
TEST_P(FormatWithSeparatorTest, FormatsTheSameUnderARussianProcessLocale) {
  const PatternRow& row = GetParam();
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
    GTEST_SKIP() << "the locale ru_RU.UTF-8 is missing (scripts/install-deps.sh makes it)";
  }
  const std::string text = FormatWithSeparator(row.pattern, row.value, CalcSeparators{",", " "});
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatWithSeparatorTest,
    ::testing::Values(PatternRow{"0.", 0.0L, "0,"}, PatternRow{",0.", -0.0L, "0,"},
                      PatternRow{",00.", 12.0L, "12,"}, PatternRow{",0000.0", 1234.5L, "1 234,5"},
                      PatternRow{",0000000.", -1234567.0L, "-1 234 567,"}, PatternRow{",000.", 7.0L, "007,"},
                      PatternRow{"0.00", 1.5L, "1,50"}, PatternRow{"0.##", 1.5L, "1,5"},
                      PatternRow{"0.##", 9.996L, "10,"}, PatternRow{"0.##", -0.001L, "0,"},
                      PatternRow{"0.##", 0.125L, "0,12"}, PatternRow{"0.##", 0.375L, "0,38"},
                      PatternRow{"0.###############e+0", 1e20L, "1e+20,"},
                      PatternRow{",0.###############e+0", -1.5e-20L, "-1,5e-20"},
                      PatternRow{"0.###e+0", 9.9996e20L, "1e+21,"},
                      PatternRow{"0.#e+000", 1.25e5L, "1,2e+005"}, PatternRow{"0.#e-0", 1.5e5L, "1,5e5"},
                      PatternRow{"0.#e-0", 1.5e-5L, "1,5e-5"}),
    zentrel_test::RowName{});

TEST(CalcFormat, UsesMultiByteSeparators) {
  const CalcSeparators russian{",", "\u00A0"};
  EXPECT_EQ(FormatWithSeparator(",0000.0", 1234.5L, russian), "1\u00A0234,5");
  EXPECT_EQ(FormatWithSeparator(",0000.", 1234.0L, CalcSeparators{",", "."}), "1.234,");
}

TEST(CalcKeys, EveryKeypadCaptionIsAKey) {
  std::map<std::string, int> seen;
  for (const CalcKey& key : CalculatorKeys()) {
    ++seen[std::string(key.caption)];
    EXPECT_NE(key.press, nullptr) << key.caption;
  }
  for (const char* caption :
       {"0",   "1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",  ".",   "+/-", "Back", "Exp",
        "/",   "x",   "-",   "+",   "div", "mod", "x^y", "=",   "CE",  "C",  "rnd", "pi",  "(",    ")",
        "Inv", "Hyp", "Rad", "Deg", "sin", "cos", "tg",  "x^2", "x^3", "n!", "1/x", "ln",  "log"}) {
    EXPECT_EQ(seen[caption], 1) << caption;
    EXPECT_NE(FindCalcKey(caption), nullptr) << caption;
  }
  for (const char* caption : {"", ",", "exp", " Exp ", "sqrt", "tan", "10"}) {
    EXPECT_EQ(FindCalcKey(caption), nullptr) << caption;
  }
}

struct LocaleRow {
  const char* name;
  std::optional<CalcSeparators> separators;
};

void PrintTo(const LocaleRow& row, std::ostream* os) {
  *os << row.name;
}

class LocaleTest : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(LocaleTest, MapsName) {
  EXPECT_EQ(SeparatorsForLocale(GetParam().name), GetParam().separators);
}

const CalcSeparators kFullStop{".", ","};
const CalcSeparators kRussian{",", "\u00A0"};
const CalcSeparators kGerman{",", "."};

INSTANTIATE_TEST_SUITE_P(Names, LocaleTest,
                         ::testing::Values(LocaleRow{"ru_RU", kRussian}, LocaleRow{"ru_RU.UTF-8", kRussian},
                                           LocaleRow{"ru_RU.CP1251", kRussian}, LocaleRow{"en_US", kFullStop},
                                           LocaleRow{"en_US.UTF-8", kFullStop}, LocaleRow{"C", kFullStop},
                                           LocaleRow{"C.UTF-8", kFullStop}, LocaleRow{"POSIX", kFullStop},
                                           LocaleRow{"de_DE", kGerman}, LocaleRow{"de_DE@euro", kGerman},
                                           LocaleRow{"xx_YY", std::nullopt}, LocaleRow{"", std::nullopt},
                                           LocaleRow{"ru", std::nullopt}),
                         zentrel_test::RowName{});

struct EnvironmentRow {
  std::map<std::string, std::string> variables;
  CalcSeparators separators;
};

void PrintTo(const EnvironmentRow& row, std::ostream* os) {
  *os << (row.variables.empty() ? "none" : "");
  for (const auto& [name, value] : row.variables) {
    *os << name << ' ' << (value.empty() ? "empty" : value) << ' ';
  }
}

class EnvironmentLocaleTest : public ::testing::TestWithParam<EnvironmentRow> {};

TEST_P(EnvironmentLocaleTest, FollowsPrecedence) {
  const auto& variables = GetParam().variables;
  const auto lookup = [&variables](const char* name) -> const char* {
    const auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(SeparatorsFromEnvironment(lookup), GetParam().separators);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, EnvironmentLocaleTest,
    ::testing::Values(EnvironmentRow{{}, kFullStop}, EnvironmentRow{{{"LANG", "ru_RU.UTF-8"}}, kRussian},
                      EnvironmentRow{{{"LANG", "ru_RU.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, kGerman},
                      EnvironmentRow{{{"LC_ALL", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE"}, {"LANG", "ru_RU"}},
                                     kFullStop},
                      EnvironmentRow{{{"LC_ALL", ""}, {"LANG", "de_DE"}}, kGerman},
                      EnvironmentRow{{{"LANG", "fr_FR.UTF-8"}}, kFullStop}),
    zentrel_test::RowName{});

} // namespace
} // namespace zentrel::calculator
