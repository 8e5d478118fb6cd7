#include "app/ModelText.h"

#include "app/ModelFile.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <vector>

namespace zentrel::app {
namespace {

std::vector<std::string> Lines(const TModelText& text) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < text.LineCount(); ++i) {
    lines.emplace_back(text.Line(i));
  }
  return lines;
}

struct SplitRow {
  std::string bytes;
  std::vector<std::string> lines;
  std::string saved;
  std::size_t longest;
  std::size_t longestNumber;
};

// The bytes with their line ends spelt out.
void PrintTo(const SplitRow& row, std::ostream* os) {
  *os << (row.bytes.empty() ? "empty" : "");
  for (const char ch : row.bytes) {
    if (ch == '\r') {
      *os << " CR ";
    } else if (ch == '\n') {
      *os << " LF ";
    } else {
      *os << ch;
    }
  }
}

class ModelTextSplit : public ::testing::TestWithParam<SplitRow> {};

TEST_P(ModelTextSplit, LinesAndSavedBytes) {
  const SplitRow& row = GetParam();
  const TModelText text(row.bytes);
  EXPECT_EQ(Lines(text), row.lines);
  EXPECT_EQ(text.Bytes(), row.saved);
  EXPECT_EQ(text.LongestLine(), row.longest);
  EXPECT_EQ(text.LongestLineNumber(), row.longestNumber);
  // The saved form reads back as the same lines and the same bytes.
  const TModelText again(text.Bytes());
  EXPECT_EQ(Lines(again), row.lines);
  EXPECT_EQ(again.Bytes(), row.saved);
  // Every line starts right after the CR LF of the one before.
  for (std::size_t i = 0; i < text.LineCount(); ++i) {
    EXPECT_EQ(text.LineStart(i + 1), text.LineStart(i) + text.Line(i).size() + 2);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(LineEnds, ModelTextSplit, ::testing::Values(
    //       bytes                            lines                          saved                            longest
    SplitRow{"",                              {},                            "",                              0, 0},
    SplitRow{"\r\n",                          {""},                          "\r\n",                          0, 0},
    SplitRow{"\n",                            {""},                          "\r\n",                          0, 0},
    SplitRow{"\r",                            {""},                          "\r\n",                          0, 0},
    SplitRow{"a\r\nbc\r\n",                   {"a", "bc"},                   "a\r\nbc\r\n",                   2, 1},
    SplitRow{"ab\nc\n",                       {"ab", "c"},                   "ab\r\nc\r\n",                   2, 0},
    SplitRow{"a\rbcd\r",                      {"a", "bcd"},                  "a\r\nbcd\r\n",                  3, 1},
    SplitRow{"a\r\nb",                        {"a", "b"},                    "a\r\nb\r\n",                    1, 0},
    SplitRow{"abc",                           {"abc"},                       "abc\r\n",                       3, 0},
    SplitRow{"a\n\nb",                        {"a", "", "b"},                "a\r\n\r\nb\r\n",                1, 0},
    SplitRow{"a\r\r\nb",                      {"a", "", "b"},                "a\r\n\r\nb\r\n",                1, 0},
    SplitRow{"a\n\r",                         {"a", ""},                     "a\r\n\r\n",                     1, 0},
    SplitRow{"a\r\n\r\n",                     {"a", ""},                     "a\r\n\r\n",                     1, 0},
    SplitRow{"x\r\ny\nzz\rw\r\n",             {"x", "y", "zz", "w"},         "x\r\ny\r\nzz\r\nw\r\n",         2, 2},
    // A lone CR inside a line that ends in CR LF.
    SplitRow{"ab\rc\r\nd\r\n",                {"ab", "c", "d"},              "ab\r\nc\r\nd\r\n",              2, 0},
    // Bytes of the code page stay as they are, the unassigned 0x98 too.
    SplitRow{"\xD0\xEE\xEC\xE1\x98\r\n*\r\n", {"\xD0\xEE\xEC\xE1\x98", "*"}, "\xD0\xEE\xEC\xE1\x98\r\n*\r\n", 5, 0},
    SplitRow{"w1c,\t0.0,\t1.0\r\n\t\r\n",     {"w1c,\t0.0,\t1.0", "\t"},     "w1c,\t0.0,\t1.0\r\n\t\r\n",     13, 0}),
                         zentrel_test::RowName{});
// clang-format on

TEST(ModelText, SavedFormIsKeptWithoutACopy) {
  std::string bytes;
  for (int i = 0; i < 100; ++i) {
    bytes += "0.0,\t-5.1,\t10.0,\t0.0,\t5.1,\t10.0,\t0.0008,\t-1\r\n";
  }
  const char* buffer = bytes.data();
  const TModelText text(std::move(bytes));
  EXPECT_EQ(text.Bytes().data(), buffer);
  EXPECT_EQ(text.LineCount(), 100U);
}

TEST(ModelText, LineAtAnOffset) {
  const TModelText text("ab\r\n\r\ncde\r\n");
  const std::vector<std::size_t> expected = {0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2};
  ASSERT_EQ(text.Bytes().size() + 1, expected.size());
  for (std::size_t offset = 0; offset < expected.size(); ++offset) {
    EXPECT_EQ(text.LineAt(offset), expected[offset]) << "offset " << offset;
  }
  EXPECT_EQ(text.LineStart(2), 6U);
  EXPECT_EQ(text.LineStart(3), text.Bytes().size());
  EXPECT_EQ(TModelText().LineAt(5), 0U);
}

TEST(ModelText, ModelFileBytesAreShownLineByLine) {
  TMAAFile model;
  model.ModelName = "Диполь";
  const TModelText text(app::ModelFileBytes(model));
  ASSERT_EQ(text.LineCount(), 13U);
  EXPECT_EQ(app::DecodeWindows1251(text.Line(0)), "Диполь");
  EXPECT_EQ(text.Line(12), "0,\t20.0,\t0,\t50.0,\t120.0,\t0.0,\t0.0");
  EXPECT_EQ(text.Bytes(), app::ModelFileBytes(model));
}

// "abc ABC abc a?" CR LF "Ромб РОМБ" CR LF, in windows-1251: the second line starts at 16, "РОМБ" at 21.
const std::string kFindText = app::EncodeWindows1251("abc ABC abc a?\r\nРомб РОМБ\r\n");

struct FindRow {
  const char* needle;
  std::size_t from;
  bool forward;
  bool caseSensitive;
  std::optional<TTextMatch> match;
};

void PrintTo(const FindRow& row, std::ostream* os) {
  for (const char* ch = row.needle; *ch != '\0'; ++ch) {
    *os << (*ch == '?'    ? " question mark "
            : *ch == '\r' ? " CR "
            : *ch == '\n' ? " LF "
                          : std::string(1, *ch));
  }
  *os << " from " << row.from << (row.forward ? " next" : " previous")
      << (row.caseSensitive ? " case" : " any case");
}

class ModelTextFind : public ::testing::TestWithParam<FindRow> {};

TEST_P(ModelTextFind, Finds) {
  const FindRow& row = GetParam();
  const TModelText text(kFindText);
  EXPECT_EQ(text.Find(row.needle, row.from, row.forward, row.caseSensitive), row.match);
}

constexpr bool kNext = true;
constexpr bool kPrevious = false;
constexpr bool kCase = true;
constexpr bool kAnyCase = false;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ModelTextFind, ::testing::Values(
    //      needle                              from direction  case      match (offset, length, wrapped)
    FindRow{"abc",                              0,   kNext,     kCase,    TTextMatch{0, 3, false}},
    FindRow{"abc",                              1,   kNext,     kCase,    TTextMatch{8, 3, false}},
    FindRow{"abc",                              9,   kNext,     kCase,    TTextMatch{0, 3, true}},
    FindRow{"abc",                              1,   kNext,     kAnyCase, TTextMatch{4, 3, false}},
    FindRow{"ABC",                              0,   kNext,     kCase,    TTextMatch{4, 3, false}},
    FindRow{"abc",                              100, kNext,     kCase,    TTextMatch{0, 3, true}},
    FindRow{"abc",                              8,   kPrevious, kCase,    TTextMatch{0, 3, false}},
    FindRow{"abc",                              0,   kPrevious, kCase,    TTextMatch{8, 3, true}},
    FindRow{"abc",                              8,   kPrevious, kAnyCase, TTextMatch{4, 3, false}},
    FindRow{"aBc",                              4,   kPrevious, kAnyCase, TTextMatch{0, 3, false}},
    FindRow{"ромб",                             0,   kNext,     kAnyCase, TTextMatch{16, 4, false}},
    FindRow{"ромб",                             17,  kNext,     kAnyCase, TTextMatch{21, 4, false}},
    FindRow{"ромб",                             22,  kNext,     kAnyCase, TTextMatch{16, 4, true}},
    FindRow{"РоМб",                             27,  kPrevious, kAnyCase, TTextMatch{21, 4, false}},
    FindRow{"ромб",                             0,   kNext,     kCase,    std::nullopt},
    // The only match starts just before from: found after going round.
    FindRow{"РОМБ",                             22,  kNext,     kCase,    TTextMatch{21, 4, true}},
    FindRow{"Ромб",                             17,  kNext,     kCase,    TTextMatch{16, 4, true}},
    FindRow{"РОМБ\r\n",                         0,   kNext,     kCase,    TTextMatch{21, 6, false}},
    FindRow{"\r\n",                             27,  kPrevious, kCase,    TTextMatch{25, 2, false}},
    FindRow{"a?",                               0,   kNext,     kCase,    TTextMatch{12, 2, false}},
    // A character the code page lacks would become "?": it is never found.
    FindRow{"a日",                               0,   kNext,     kCase,    std::nullopt},
    FindRow{"xyz",                              5,   kNext,     kAnyCase, std::nullopt},
    FindRow{"xyz",                              5,   kPrevious, kAnyCase, std::nullopt},
    FindRow{"",                                 0,   kNext,     kCase,    std::nullopt},
    FindRow{"abc ABC abc a?\r\nРомб РОМБ\r\n!", 0,   kNext,     kAnyCase, std::nullopt}),
                         zentrel_test::RowName{});
// clang-format on

TEST(ModelText, CaseFoldingCoversTheCyrillicLettersOfTheCodePage) {
  const std::string lower = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяђѓљњќћџўјґєїіѕ";
  const std::string upper = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЂЃЉЊЌЋЏЎЈҐЄЇІЅ";
  const TModelText text(app::EncodeWindows1251(lower + "\r\n"));
  EXPECT_EQ(text.Find(upper, 0, true, false), (TTextMatch{0, 47, false}));
  EXPECT_EQ(text.Find(upper, 0, true, true), std::nullopt);
  // Е and Ё are different letters, not the same letter in two cases.
  EXPECT_EQ(TModelText(app::EncodeWindows1251("елка\r\n")).Find("Ёлка", 0, true, false), std::nullopt);
}

} // namespace
} // namespace zentrel::app
