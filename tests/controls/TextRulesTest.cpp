/*
 * Tests the free text rules behind numeric fields: whether a typed key is accepted at a given
 * selection, how pasted text is cleaned and its cursor moved, which separator a typed point or
 * comma becomes, and whether text holds a value at all. Each rule takes a TTextRules, so the same
 * cases cover point and comma locales and integer fields. Every suite is driven by a table, and a
 * row's label or text is printed through PrintTo when it fails.
 */
#include "controls/NumberField.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zentrel::controls {
namespace {

// Makes text printable for failure messages, writing '?' for each code unit outside ASCII so rows
// with other characters still print.
std::string Ascii(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) {
    out += ch < 0x80 ? static_cast<char>(ch) : '?';
  }
  return out;
}

// The fields are signed, decimals allowed and locale separator, as the rows bear out: only the
// signed rules accept a minus, and only the decimal rules accept a separator.
constexpr TTextRules kFloat{false, true, u'.'};
constexpr TTextRules kSignedFloat{true, true, u'.'};
constexpr TTextRules kInt{false, false, u'.'};
constexpr TTextRules kSignedInt{true, false, u'.'};
// A signed decimal field in a locale that writes a comma as its separator.
constexpr TTextRules kCommaFloat{true, true, u','};

struct KeyRow {
  const char* what;
  TTextRules rules;
  std::u16string_view text;
  // Start and length of the selection the key replaces; length 0 is a plain caret, and the last
  // row shows a length running past the text is accepted.
  int selStart;
  int selLength;
  char16_t key;
  bool accepted;
};

void PrintTo(const KeyRow& row, std::ostream* os) {
  *os << row.what;
}

class TypedKey : public ::testing::TestWithParam<KeyRow> {};

TEST_P(TypedKey, IsAcceptedOrSwallowed) {
  const KeyRow& row = GetParam();
  EXPECT_EQ(TextAcceptsKey(row.rules, row.text, row.selStart, row.selLength, row.key), row.accepted)
      << row.what;
}

// A minus is taken only at position 0 of a signed field, and only if no other minus survives the
// replaced selection. A separator is taken once and never in front of the minus. A decimal field
// takes either a point or a comma whatever its locale, but not once the text holds either mark.
// Backspace, code 8, passes. A digit in front of a minus is refused, but one that replaces the
// minus is taken.
INSTANTIATE_TEST_SUITE_P(
    Rules, TypedKey,
    ::testing::Values(
        KeyRow{"digit", kFloat, u"12", 1, 0, u'7', true}, KeyRow{"letter", kFloat, u"12", 2, 0, u'a', false},
        KeyRow{"space", kFloat, u"12", 2, 0, u' ', false}, KeyRow{"backspace", kFloat, u"12", 2, 0, 8, true},
        KeyRow{"minus in unsigned field", kFloat, u"", 0, 0, u'-', false},
        KeyRow{"minus at start of signed field", kSignedFloat, u"12", 0, 0, u'-', true},
        KeyRow{"minus after start", kSignedFloat, u"12", 1, 0, u'-', false},
        KeyRow{"second minus", kSignedFloat, u"-12", 0, 0, u'-', false},
        KeyRow{"minus over a selected minus", kSignedFloat, u"-12", 0, 2, u'-', true},
        KeyRow{"minus over a selection not at start", kSignedFloat, u"12", 1, 1, u'-', false},
        KeyRow{"separator", kFloat, u"12", 1, 0, u'.', true},
        KeyRow{"second separator", kFloat, u"1.2", 3, 0, u'.', false},
        KeyRow{"separator over the selected separator", kFloat, u"1.2", 1, 1, u'.', true},
        KeyRow{"separator in integer field", kInt, u"12", 1, 0, u'.', false},
        KeyRow{"separator in front of the minus", kSignedFloat, u"-12", 0, 0, u'.', false},
        KeyRow{"separator after the minus", kSignedFloat, u"-12", 1, 0, u'.', true},
        KeyRow{"locale comma", kCommaFloat, u"12", 1, 0, u',', true},
        KeyRow{"point in a comma locale", kCommaFloat, u"12", 1, 0, u'.', true},
        KeyRow{"point after the comma", kCommaFloat, u"1,2", 3, 0, u'.', false},
        KeyRow{"point in front of the minus", kCommaFloat, u"-12", 0, 0, u'.', false},
        KeyRow{"comma in a point locale", kFloat, u"12", 1, 0, u',', true},
        KeyRow{"comma after the point", kFloat, u"1.2", 0, 0, u',', false},
        KeyRow{"comma in integer field", kSignedInt, u"12", 1, 0, u',', false},
        KeyRow{"second comma", kCommaFloat, u"1,2", 0, 0, u',', false},
        KeyRow{"minus in signed integer field", kSignedInt, u"5", 0, 0, u'-', true},
        KeyRow{"digit in front of the minus", kSignedFloat, u"-12", 0, 0, u'5', false},
        KeyRow{"digit over a selection holding the minus", kSignedFloat, u"-12", 0, 1, u'5', true},
        KeyRow{"digit after the minus", kSignedFloat, u"-12", 1, 0, u'5', true},
        KeyRow{"selection beyond the text", kFloat, u"12", 1, 99, u'.', true}));

struct CleanRow {
  const char* what;
  TTextRules rules;
  std::u16string_view text;
  std::u16string_view cleaned;
  // Caret before cleaning; CleanText moves it left by the number of characters it removes in front
  // of it, so 12a.3.4 with the caret at 7 loses two characters and ends at 5.
  int cursor;
  int cursorAfter;
};

void PrintTo(const CleanRow& row, std::ostream* os) {
  *os << row.what;
}

class CleanedText : public ::testing::TestWithParam<CleanRow> {};

TEST_P(CleanedText, KeepsOnlyWhatFits) {
  const CleanRow& row = GetParam();
  int cursor = row.cursor;
  // The first call passes the caret to be adjusted; the later check on the cleaned text passes
  // none.
  EXPECT_EQ(CleanText(row.rules, row.text, &cursor), row.cleaned) << row.what;
  EXPECT_EQ(cursor, row.cursorAfter) << row.what;
  // Clean text stays as it is.
  EXPECT_EQ(CleanText(row.rules, row.cleaned), row.cleaned) << row.what;
}

// In a decimal field the first locale separator is kept and later ones are dropped. A lone foreign
// mark becomes the locale's mark, while a foreign mark that repeats, or that sits beside the
// locale mark, is treated as grouping and dropped, so 1,234.5 becomes 1234.5. An integer field
// drops repeated marks as grouping but cuts a lone separator together with the digits after it,
// judged on each side of the caret: in 12.59 with the caret at 4, 12 is kept before it and 9
// after, giving 129 with the caret at 2. Non-ASCII digits are dropped.
INSTANTIATE_TEST_SUITE_P(
    Rules, CleanedText,
    ::testing::Values(CleanRow{"pasted mixture", kFloat, u"12a.3.4", u"12.34", 7, 5},
                      CleanRow{"minus of unsigned field", kFloat, u"-12", u"12", 0, 0},
                      CleanRow{"leading minus kept", kSignedFloat, u"-1-2", u"-12", 2, 2},
                      CleanRow{"minus not at start", kSignedFloat, u"5-3", u"53", 3, 2},
                      CleanRow{"separator of integer field", kInt, u"1.5", u"1", 1, 1},
                      CleanRow{"decimals of integer field", kSignedInt, u"-12.5", u"-12", 5, 3},
                      CleanRow{"comma of integer field", kInt, u"12,75", u"12", 2, 2},
                      CleanRow{"grouping of integer field", kInt, u"1,000,000", u"1000000", 9, 7},
                      CleanRow{"decimals pasted inside integer field", kInt, u"12.59", u"129", 4, 2},
                      CleanRow{"comma locale", kCommaFloat, u"1,5.2,7", u"1,527", 7, 5},
                      CleanRow{"lone point in a comma locale", kCommaFloat, u"12.5", u"12,5", 4, 4},
                      CleanRow{"lone comma in a point locale", kSignedFloat, u"-0,25", u"-0.25", 5, 5},
                      CleanRow{"points grouping digits", kCommaFloat, u"1.234.567", u"1234567", 9, 7},
                      CleanRow{"commas grouping digits", kFloat, u"1,234,567", u"1234567", 5, 4},
                      CleanRow{"grouped with a point", kFloat, u"1,234.5", u"1234.5", 7, 6},
                      CleanRow{"grouped with a comma", kCommaFloat, u"1.234,5", u"1234,5", 7, 6},
                      CleanRow{"point of integer field", kSignedInt, u"12.5", u"12", 4, 2},
                      CleanRow{"non-ASCII digits", kFloat,
                               u"\u0661\u0662"
                               u"3",
                               u"3", 3, 1},
                      CleanRow{"nothing left", kFloat, u"abc", u"", 1, 0},
                      CleanRow{"empty", kFloat, u"", u"", 0, 0}));

struct TypedCharRow {
  const char* what;
  TTextRules rules;
  char16_t key;
  char16_t typed;
};

void PrintTo(const TypedCharRow& row, std::ostream* os) {
  *os << row.what;
}

class TypedCharacter : public ::testing::TestWithParam<TypedCharRow> {};

TEST_P(TypedCharacter, TakesEitherMarkAsTheSeparator) {
  const TypedCharRow& row = GetParam();
  EXPECT_EQ(TypedChar(row.rules, row.key), row.typed) << row.what;
}

// In a decimal field a typed point or comma becomes the locale separator. When the locale mark is
// neither a point nor a comma, only the point maps to it and a comma stays a comma. Integer fields
// and digits pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rules, TypedCharacter,
    ::testing::Values(TypedCharRow{"point, point locale", kFloat, u'.', u'.'},
                      TypedCharRow{"comma, point locale", kFloat, u',', u'.'},
                      TypedCharRow{"comma, comma locale", kCommaFloat, u',', u','},
                      TypedCharRow{"point, comma locale", kCommaFloat, u'.', u','},
                      TypedCharRow{"point, other mark", {false, true, u'\u066B'}, u'.', u'\u066B'},
                      TypedCharRow{"comma, other mark", {false, true, u'\u066B'}, u',', u','},
                      TypedCharRow{"digit", kCommaFloat, u'7', u'7'},
                      TypedCharRow{"point, integer field", kInt, u'.', u'.'},
                      TypedCharRow{"comma, integer field", kInt, u',', u','}));

struct HoldsRow {
  TTextRules rules;
  std::u16string_view text;
  bool holds;
};

void PrintTo(const HoldsRow& row, std::ostream* os) {
  *os << '"' << Ascii(row.text) << '"';
}

class TextHolding : public ::testing::TestWithParam<HoldsRow> {};

// Text holds a value only if it has at least one digit: a minus, a separator, or both together do
// not, while -.5, -,0 and -0 do.
TEST_P(TextHolding, NeedsADigit) {
  EXPECT_EQ(TextHoldsValue(GetParam().rules, GetParam().text), GetParam().holds) << Ascii(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rules, TextHolding,
                         ::testing::Values(HoldsRow{kSignedFloat, u"", false},   //
                                           HoldsRow{kSignedFloat, u"-", false},  //
                                           HoldsRow{kSignedFloat, u".", false},  //
                                           HoldsRow{kSignedFloat, u"-.", false}, //
                                           HoldsRow{kSignedFloat, u"-.5", true}, //
                                           HoldsRow{kSignedFloat, u"5", true},   //
                                           HoldsRow{kCommaFloat, u",", false},   //
                                           HoldsRow{kCommaFloat, u"-,0", true},  //
                                           HoldsRow{kSignedInt, u"-", false},    //
                                           HoldsRow{kSignedInt, u"-0", true}));

} // namespace
} // namespace zentrel::controls
