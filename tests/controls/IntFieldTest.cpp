/*
 * Tests the integer spin fields at 32 and 64 bits: their defaults, how a value is corrected into
 * Min and Max by clamping or wrapping, how steps stop at the ends of the type, and how text is
 * read and committed. The typed tests run each field case against both TIntField and TInt64Field,
 * so both widths must obey the same rules. Each case builds a fresh field and sets signedness,
 * limits and wrap mode, then reads back GetCorrectedValue, Value or Text. Two free parsers are
 * also checked on their own: ParseIntegerText rejects text that does not fit the type, and
 * ReadIntegerText holds such text to the nearer end.
 */
#include "controls/IntField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zentrel::controls {
namespace {

// Empty fixture whose only job is to let the typed suite bind TypeParam to each type in
// FieldTypes.
template <class F> class IntegerField : public ::testing::Test {};

using FieldTypes = ::testing::Types<TIntField, TInt64Field>;
TYPED_TEST_SUITE(IntegerField, FieldTypes);

// Pins the defaults that other cases start from when they build a plain field, so a change here
// moves their expected values too.
TYPED_TEST(IntegerField, StartsWithTheDesignedDefaults) {
  TypeParam f;
  EXPECT_EQ(f.Value(), 0);
  EXPECT_EQ(f.Min(), 0);
  EXPECT_EQ(f.Max(), 100);
  EXPECT_EQ(f.Increment(), 1);
  EXPECT_EQ(f.PageSize(), 5);
  EXPECT_EQ(f.Text(), u"0");
  EXPECT_FALSE(f.AllowSeparator());
}

// Limited, wrapping rows run for both widths; the integer wrap differs from the float one.
struct IntCorrectRow {
  // When true, a value past one end comes round from the other end; when false, it is clamped.
  bool wrap;
  bool isSigned;
  std::int32_t min;
  std::int32_t max;
  std::int32_t v;
  // Expected GetCorrectedValue result, held as int32 and widened to the field's ValueType when
  // compared.
  std::int32_t corrected;
};

// A wrapped value moves on from the opposite end with a period of Max minus Min, not Max minus Min
// plus one: 25 in 0..10 gives 0 + (25 - 10 - 1) mod 10 = 4, and -15 gives 10 - (0 + 15 - 1) mod 10
// = 6. A one-value range such as 3..3 yields that value for any input. Unwrapped rows clamp, and
// an unsigned field with Min 1 lifts 0 up to 1.
constexpr IntCorrectRow kIntCorrections[] = {
    {true, true, 0, 10, -1, 10},     //
    {true, true, 0, 10, 11, 0},      //
    {true, true, 0, 10, 25, 4},      //
    {true, true, 0, 10, -15, 6},     //
    {true, true, 0, 360, 361, 0},    //
    {true, true, -5, 5, 7, -4},      //
    {true, true, 3, 3, 9, 3},        //
    {true, true, 3, 3, -9, 3},       //
    {false, true, 0, 10, -1, 0},     //
    {false, true, 0, 10, 11, 10},    //
    {false, false, 1, 64, 0, 1},     //
    {false, true, -20, 20, -21, -20} //
};

TYPED_TEST(IntegerField, CorrectsIntoTheLimits) {
  using T = typename TypeParam::ValueType;
  // A fresh field per row keeps one row's settings from leaking into the next.
  for (const IntCorrectRow& row : kIntCorrections) {
    TypeParam f;
    f.SetSigned(row.isSigned);
    f.SetMin(row.min);
    f.SetMax(row.max);
    f.SetWrap(row.wrap);
    f.SetLimited(true);
    // Every expected value assumes limiting is on, so the row stops here if the setters left the
    // field unlimited.
    ASSERT_TRUE(f.Limited());
    EXPECT_EQ(f.GetCorrectedValue(row.v), T{row.corrected}) << row.min << " " << row.max << " " << row.v;
  }
}

// Without limits only the sign rule applies: an unsigned field turns -1 into 0, while a
// non-negative value passes unchanged even far above the default Max of 100.
TYPED_TEST(IntegerField, UnlimitedKeepsAnyValueButTheSignRule) {
  using T = typename TypeParam::ValueType;
  TypeParam f;
  EXPECT_EQ(f.GetCorrectedValue(2450), T{2450});
  EXPECT_EQ(f.GetCorrectedValue(-1), T{0});
  f.SetSigned(true);
  EXPECT_EQ(f.GetCorrectedValue(-300), T{-300});
}

// Wrapping must hold even when the input sits at the type's own ends. With -10..10 and v at int32
// max, (v - 10 - 1) mod 20 = 16, giving -10 + 16 = 6. At int32 min, (-10 - v - 1) mod 20 = 17,
// giving 10 - 17 = -7. Both widths expect the same results because 2^31 and 2^63 leave the same
// remainder, 8, mod 20.
TYPED_TEST(IntegerField, WrapsAcrossTheWholeRangeOfTheType) {
  using T = typename TypeParam::ValueType;
  constexpr T lo = std::numeric_limits<T>::min();
  constexpr T hi = std::numeric_limits<T>::max();
  struct Row {
    T min;
    T max;
    T v;
    T corrected;
  };
  // With 0..1 the period is 1, so a value above the range lands on Min and a value below lands on
  // Max; the first row's only out-of-range value is one below Min, so it wraps to Max.
  const Row rows[] = {
      {lo + 1, hi, lo, hi}, //
      {0, 1, hi, 0},        //
      {0, 1, lo, 1},        //
      {-10, 10, hi, 6},     //
      {-10, 10, lo, -7},    //
  };
  for (const Row& row : rows) {
    TypeParam f;
    f.SetSigned(true);
    f.SetMin(row.min);
    f.SetMax(row.max);
    f.SetWrap(true);
    f.SetLimited(true);
    EXPECT_EQ(f.GetCorrectedValue(row.v), row.corrected) << row.min << " " << row.max << " " << row.v;
  }
}

// Steps saturate at the type's ends: from max - 1, a step of 3 stops at max, and three negative
// pages of size max stop at min. The field is unlimited, so Min and Max never step in, and it is
// signed, so the negative result is kept.
TYPED_TEST(IntegerField, StepsStopAtTheEndsOfTheType) {
  using T = typename TypeParam::ValueType;
  constexpr T lo = std::numeric_limits<T>::min();
  constexpr T hi = std::numeric_limits<T>::max();
  TypeParam f;
  f.SetSigned(true);
  f.SetPageSize(hi);
  f.SetValue(hi - 1);
  f.Increase(3);
  EXPECT_EQ(f.Value(), hi);
  f.Increase(-3, isPageSize);
  EXPECT_EQ(f.Value(), lo);
  // A normal step after saturating shows the field still moves from the end.
  f.Increase(1);
  EXPECT_EQ(f.Value(), lo + 1);
}

// With Max 360 the wrap period is 360, so a step from 360 to 361 gives 0 + (361 - 360 - 1) mod 360
// = 0, and a step back to -1 gives 360. Each step fires OnChangeValue once and rewrites Text.
TYPED_TEST(IntegerField, WrapFromMaxGivesMin) {
  TypeParam f;
  f.SetMax(360);
  f.SetWrap(true);
  f.SetLimited(true);
  f.SetValue(360);
  int changes = 0;
  f.OnChangeValue = [&] { ++changes; };
  f.Increment(icArrowKey, isIncrement, 1);
  EXPECT_EQ(f.Value(), 0);
  EXPECT_EQ(f.Text(), u"0");
  f.Increment(icArrowKey, isIncrement, -1);
  EXPECT_EQ(f.Value(), 360);
  EXPECT_EQ(changes, 2);
}

// An unsigned field turns -5 into 0. SetLimitedValue with a value outside its own new bounds
// leaves Max at 100. Once the field is limited, a Min above Max is refused, while a Max below the
// value pulls the value down to 3.
TYPED_TEST(IntegerField, SettersFollowTheFloatRules) {
  TypeParam f;
  f.SetValue(-5);
  EXPECT_EQ(f.Value(), 0);
  f.SetLimitedValue(2, 0, 1);
  EXPECT_EQ(f.Max(), 100);
  f.SetLimitedValue(5, 1, 9);
  EXPECT_EQ(f.Value(), 5);
  EXPECT_EQ(f.Min(), 1);
  EXPECT_EQ(f.Max(), 9);
  f.SetLimited(true);
  f.SetMin(10);
  EXPECT_EQ(f.Min(), 1);
  f.SetMax(3);
  EXPECT_EQ(f.Value(), 3);

  // With auto format on, a negative value is kept instead of being corrected to 0, the text shows
  // it, and OnChangeType fires once.
  TypeParam a;
  a.SetAutoFormat(true);
  int types = 0;
  a.OnChangeType = [&] { ++types; };
  a.SetValue(-7);
  EXPECT_EQ(a.Value(), -7);
  EXPECT_EQ(a.Text(), u"-7");
  EXPECT_EQ(types, 1);
}

// Expected ParseIntegerText result at each width; an empty optional means the text is rejected.
struct IntTextRow {
  std::u16string_view text;
  // Held as int64 so the int32 expectation can be written in the same row type.
  std::optional<std::int64_t> as32;
  std::optional<std::int64_t> as64;
};

// gtest finds this overload for the parameter and prints the row text in failure messages;
// narrowing each char16_t to char reads correctly because every row text here is ASCII.
void PrintTo(const IntTextRow& row, std::ostream* os) {
  for (char16_t ch : row.text) {
    *os << static_cast<char>(ch);
  }
}

class IntegerTextReading : public ::testing::TestWithParam<IntTextRow> {};

TEST_P(IntegerTextReading, ReadsWithinTheType) {
  const IntTextRow& row = GetParam();
  const auto v32 = ParseIntegerText<std::int32_t>(row.text);
  const auto v64 = ParseIntegerText<std::int64_t>(row.text);
  EXPECT_EQ(v32.has_value(), row.as32.has_value());
  if (v32 && row.as32) {
    EXPECT_EQ(*v32, *row.as32);
  }
  EXPECT_EQ(v64.has_value(), row.as64.has_value());
  if (v64 && row.as64) {
    EXPECT_EQ(*v64, *row.as64);
  }
}

// Empty optional that marks a rejected parse in the rows below.
constexpr std::optional<std::int64_t> kNone;

// Text one past either width's end is rejected, as are the empty string, a lone minus, a decimal,
// a trailing minus and an explicit plus sign; leading zeros and -0 are accepted.
INSTANTIATE_TEST_SUITE_P(Rules, IntegerTextReading,
                         ::testing::Values(IntTextRow{u"42", 42, 42},                                //
                                           IntTextRow{u"-42", -42, -42},                             //
                                           IntTextRow{u"007", 7, 7},                                 //
                                           IntTextRow{u"-0", 0, 0},                                  //
                                           IntTextRow{u"2147483647", 2147483647, 2147483647},        //
                                           IntTextRow{u"-2147483648", -2147483648LL, -2147483648LL}, //
                                           IntTextRow{u"2147483648", kNone, 2147483648LL},           //
                                           IntTextRow{u"99999999999", kNone, 99999999999LL},         //
                                           IntTextRow{u"9223372036854775807", kNone,
                                                      9223372036854775807LL},                //
                                           IntTextRow{u"9223372036854775808", kNone, kNone}, //
                                           IntTextRow{u"", kNone, kNone},                    //
                                           IntTextRow{u"-", kNone, kNone},                   //
                                           IntTextRow{u"1.5", kNone, kNone},                 //
                                           IntTextRow{u"5-", kNone, kNone},                  //
                                           IntTextRow{u"+5", kNone, kNone}));

// Expected ReadIntegerText result per width; text that is not a whole number reads as 0 here, not
// as a rejection.
struct CommitRow {
  std::u16string_view text;
  std::int64_t as32;
  std::int64_t as64;
};

void PrintTo(const CommitRow& row, std::ostream* os) {
  for (char16_t ch : row.text) {
    *os << static_cast<char>(ch);
  }
}

class IntegerTextCommit : public ::testing::TestWithParam<CommitRow> {};

TEST_P(IntegerTextCommit, HoldsANumberBeyondTheTypeToItsNearerEnd) {
  const CommitRow& row = GetParam();
  EXPECT_EQ(ReadIntegerText<std::int32_t>(row.text), row.as32);
  EXPECT_EQ(ReadIntegerText<std::int64_t>(row.text), row.as64);
}

constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Sign decides which end an oversized number is held to, as 2147483648 to int32 max. Twenty-four
// digits that are mostly leading zeros still read as 7, so length alone does not trigger the
// limit. Trailing junk after digits gives 0, not the held value.
INSTANTIATE_TEST_SUITE_P(Rules, IntegerTextCommit,
                         ::testing::Values(CommitRow{u"42", 42, 42},                            //
                                           CommitRow{u"-42", -42, -42},                         //
                                           CommitRow{u"2147483648", kMax32, 2147483648LL},      //
                                           CommitRow{u"-2147483649", kMin32, -2147483649LL},    //
                                           CommitRow{u"99999999999", kMax32, 99999999999LL},    //
                                           CommitRow{u"9223372036854775808", kMax32, kMax64},   //
                                           CommitRow{u"-99999999999999999999", kMin32, kMin64}, //
                                           CommitRow{u"000000000000000000000007", 7, 7},        //
                                           CommitRow{u"", 0, 0},                                //
                                           CommitRow{u"-", 0, 0},                               //
                                           CommitRow{u"99999999999x", 0, 0},                    //
                                           CommitRow{u"1.5", 0, 0}));

// Committing on exit chains two steps: 99999999999 reads as int32 max, then correction into the
// limits brings it to Max 500, and the text is rewritten to match. Only one OnChangeValue fires
// for the whole commit.
TEST(IntField, OverflowingTextCommitsTheNearerLimit) {
  TIntField f;
  f.SetMin(1);
  f.SetMax(500);
  f.SetLimited(true);
  f.SetValue(7);
  int changes = 0;
  f.OnChangeValue = [&changes] { ++changes; };
  f.SetText(u"99999999999");
  f.DoExit();
  EXPECT_EQ(f.Value(), 500); // beyond the type, then corrected to Max
  EXPECT_EQ(f.Text(), u"500");
  EXPECT_EQ(changes, 1);

  // Negative overflow reads as int32 min and is then raised to the new Min of -20.
  f.SetSigned(true);
  f.SetMin(-20);
  f.SetText(u"-99999999999");
  f.DoExit();
  EXPECT_EQ(f.Value(), -20);

  // Unlimited, the value is the end of the type itself.
  TIntField g;
  g.SetText(u"99999999999");
  g.DoExit();
  EXPECT_EQ(g.Value(), std::numeric_limits<std::int32_t>::max());

  // The same text fits in 64 bits and is kept exactly.
  TInt64Field h;
  h.SetText(u"99999999999");
  h.DoExit();
  EXPECT_EQ(h.Value(), 99999999999LL);
}

// A decimal number in an integer field keeps its integer part: never ten times the value.
TEST(IntField, PastedDecimalsAreDropped) {
  TIntField f;
  f.SetText(u"1.5");
  EXPECT_EQ(f.Text(), u"1");
  // The separator key is refused with a beep because an integer field takes no decimals.
  EXPECT_EQ(f.KeyPress(u'.', 2, 0), TKeyVerdict::SwallowedWithBeep);
}

} // namespace
} // namespace zentrel::controls
