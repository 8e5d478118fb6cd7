#include "text/NumberText.h"

#include "app/ControlText.h"
#include "forms/Pages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zentrel::text {
namespace {

struct NumberRow {
  const char* text;
  std::optional<double> decimal;
  std::optional<std::int64_t> whole;
};

const NumberRow kNumbers[] = {
    {"45", 45, 45},
    {"+45", 45, 45},
    {"-45", -45, -45},
    {"50,5", 50.5, std::nullopt},
    {"50.5", 50.5, std::nullopt},
    {"+5,0e1", 50, std::nullopt},
    {"5E+1", 50, std::nullopt},
    {".5", 0.5, std::nullopt},
    {"1e300", 1e300, std::nullopt},
    {"9223372036854775807", 9223372036854775807.0, INT64_MAX},
    {"9223372036854775808", 9223372036854775808.0, std::nullopt},
    // One sign only, and nothing around the number.
    {"+-5", std::nullopt, std::nullopt},
    {"-+5", std::nullopt, std::nullopt},
    {"++5", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {" 5", std::nullopt, std::nullopt},
    {"5 ", std::nullopt, std::nullopt},
    {"1,2,3", std::nullopt, std::nullopt},
    {"1e", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"1e999", std::nullopt, std::nullopt},
};

TEST(NumberText, OneGrammarForDecimalAndWholeNumbers) {
  for (const NumberRow& row : kNumbers) {
    double decimal = -1;
    EXPECT_EQ(ParseDecimal(row.text, decimal), row.decimal.has_value()) << row.text;
    EXPECT_EQ(decimal, row.decimal.value_or(-1)) << row.text;
    std::int64_t whole = -1;
    EXPECT_EQ(ParseWhole(row.text, whole), row.whole.has_value()) << row.text;
    EXPECT_EQ(whole, row.whole.value_or(-1)) << row.text;
  }
}

// The values of -s are read by the field rules; a number there is a number of this grammar.
TEST(NumberText, FieldValuesFollowTheSameGrammar) {
  const forms::ControlDesign* real = forms::FindControl("RPhiEdit");
  ASSERT_NE(real, nullptr);
  for (const NumberRow& row : kNumbers) {
    double number = 0;
    std::string error;
    EXPECT_EQ(app::ParseControlText(*real, row.text, number, error), row.decimal.has_value()) << row.text;
  }
}

} // namespace
} // namespace zentrel::text
