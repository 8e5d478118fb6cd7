#include "model/NumberFormat.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <iomanip>

namespace zentrel {
namespace {

struct ModelRow {
  double value;
  const char* text;
};

void PrintTo(const ModelRow& row, std::ostream* os) {
  *os << std::setprecision(16) << row.value;
}

class ModelNumberExamples : public ::testing::TestWithParam<ModelRow> {};

TEST_P(ModelNumberExamples, Renders) {
  EXPECT_EQ(ModelNumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, ModelNumberExamples,
                         ::testing::Values(ModelRow{14.5, "14.5"},                    //
                                           ModelRow{2450, "2450.0"},                  //
                                           ModelRow{0.0008, "0.0008"},                //
                                           ModelRow{-5.1, "-5.1"},                    //
                                           ModelRow{0.12345651, "0.123457"},          //
                                           ModelRow{0.1234565, "0.123456"},           //
                                           ModelRow{258.6874668699982, "258.687467"}, //
                                           ModelRow{0.00000049, "0.0"},               //
                                           ModelRow{-0.0000004, "0.0"},               //
                                           ModelRow{-0.0000006, "-0.000001"},         //
                                           ModelRow{1.0 / 3.0, "0.333333"},           //
                                           ModelRow{20, "20.0"},                      //
                                           ModelRow{-0.0, "0.0"},                     //
                                           ModelRow{-1e-17, "0.0"},                   //
                                           ModelRow{0.9999996, "1.0"},                //
                                           ModelRow{-999999.9999996, "-1000000.0"},   //
                                           ModelRow{1e20, "100000000000000000000.0"}),
                         zentrel_test::RowName{});

struct PatternRow {
  const char* pattern;
  double value;
  char separator;
  const char* text;
};

// The pattern with "x" for "#", so that the name shows it.
void PrintTo(const PatternRow& row, std::ostream* os) {
  *os << std::setprecision(16) << row.value << " by ";
  for (const char* ch = row.pattern; *ch != '\0'; ++ch) {
    *os << (*ch == '#' ? 'x' : *ch);
  }
  *os << (row.separator == ',' ? " comma" : "");
}

class PatternExamples : public ::testing::TestWithParam<PatternRow> {};

TEST_P(PatternExamples, Renders) {
  const PatternRow& row = GetParam();
  EXPECT_EQ(FormatFixed(row.value, ParseFixedPattern(row.pattern), row.separator), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PatternExamples,
    ::testing::Values(PatternRow{"#####0.0#####", 0.25, '.', "0.25"},
                      PatternRow{"#####0.0#####", 7, '.', "7.0"},
                      PatternRow{"#####0.0#####", 1.0 / 3.0, '.', "0.333333"},
                      PatternRow{"###0.0###", 90, '.', "90.0"}, PatternRow{"####0.0#", 180, '.', "180.0"},
                      PatternRow{"####0.0#", 0.125, '.', "0.13"}, PatternRow{"####0.0#", 0.125, ',', "0,13"},
                      PatternRow{"#0.0####", 0.8, ',', "0,8"}, PatternRow{"###0.00", 2, '.', "2.00"},
                      PatternRow{"000.0", 2, '.', "002.0"},
                      PatternRow{"#####0.0#####", 0.1223673, '.', "0.122367"}),
    zentrel_test::RowName{});

TEST(FixedPattern, StripKeepsOnlyPatternCharacters) {
  EXPECT_EQ(StripFixedPattern("#,##0.00;-x"), "###0.00");
  EXPECT_EQ(ParseFixedPattern("######0.0#####"), kModelPattern);
}

TEST(NumberFormat, Integers) {
  std::string s;
  AppendInteger(s, -42);
  s += ' ';
  AppendInteger(s, 0);
  s += ' ';
  AppendInteger(s, 2147483647);
  EXPECT_EQ(s, "-42 0 2147483647");
}

} // namespace
} // namespace zentrel
