#include "analysis/Grounds.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace zentrel::analysis {
namespace {

struct GroundRow {
  const char* word;
  TGroundKind kind;
  double permittivity;
  double conductivity;
  const char* cards;
  const char* description;
};

void PrintTo(const GroundRow& row, std::ostream* os) {
  *os << row.word;
}

class NamedGroundTable : public ::testing::TestWithParam<GroundRow> {};

TEST_P(NamedGroundTable, ParsesAndGivesCardsDescriptionAndCode) {
  const GroundRow& row = GetParam();
  std::string error;
  const auto kind = ParseGroundName(row.word, error);
  ASSERT_TRUE(kind.has_value()) << error;
  EXPECT_EQ(*kind, row.kind);
  EXPECT_EQ(NamedGroundCode(*kind), row.word);
  EXPECT_EQ(NamedGround(*kind).permittivity, row.permittivity);
  EXPECT_EQ(NamedGround(*kind).conductivity, row.conductivity);
  EXPECT_EQ(IsRealGround(*kind), row.permittivity > 0);
  EXPECT_EQ(GroundCards(*kind), row.cards);
  EXPECT_EQ(NamedGroundDescription(*kind), row.description);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Grounds, NamedGroundTable, ::testing::Values(
  GroundRow{"free",        TGroundKind::Free,       0,  0,      "GE 0\n",                     "свободное пространство"},
  GroundRow{"perfect",     TGroundKind::Perfect,    0,  0,      "GE 1\nGN 1 0 0 0 0 0\n",     "идеальная земля"},
  GroundRow{"poor",        TGroundKind::Poor,       5,  0.001,  "GE 1\nGN 2 0 0 0 5 0.001\n", "плохая земля (εr = 5, σ = 0.001 См/м)"},
  GroundRow{"average",     TGroundKind::Average,    13, 0.005,  "GE 1\nGN 2 0 0 0 13 0.005\n","средняя земля (εr = 13, σ = 0.005 См/м)"},
  GroundRow{"good",        TGroundKind::Good,       20, 0.0303, "GE 1\nGN 2 0 0 0 20 0.0303\n","хорошая земля (εr = 20, σ = 0.0303 См/м)"},
  GroundRow{"sea",         TGroundKind::Sea,        80, 5,      "GE 1\nGN 2 0 0 0 80 5\n",    "морская вода (εr = 80, σ = 5 См/м)"},
  GroundRow{"fresh-water", TGroundKind::FreshWater, 80, 0.001,  "GE 1\nGN 2 0 0 0 80 0.001\n","пресная вода (εr = 80, σ = 0.001 См/м)"}));
// clang-format on

TEST(Grounds, EveryNamedGroundOnceInTheTable) {
  EXPECT_EQ(NamedGrounds().size(), 7U);
  for (const TNamedGround& g : NamedGrounds()) {
    EXPECT_EQ(&NamedGround(g.kind), &g) << g.code;
  }
}

TEST(Grounds, AnUnknownWordIsRefusedWithTheListOfWords) {
  for (const char* word : {"", "Average", "sand", "fresh water", "perfect "}) {
    std::string error;
    EXPECT_FALSE(ParseGroundName(word, error).has_value()) << word;
    EXPECT_EQ(error, std::string("Неизвестная земля «") + word +
                         "»; можно указать: free, perfect, poor, average, good, sea, fresh-water");
  }
}

TEST(Grounds, TheCardsRunInTheNumbersOfTheCLocaleWhateverTheProcessLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    GTEST_SKIP() << "neither ru_RU.UTF-8 nor de_DE.UTF-8 is installed";
  }
  const std::string cards = GroundCards(TGroundKind::Good);
  const std::string description = NamedGroundDescription(TGroundKind::Good);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(cards, "GE 1\nGN 2 0 0 0 20 0.0303\n");
  EXPECT_EQ(description, "хорошая земля (εr = 20, σ = 0.0303 См/м)");
}

struct HeightRow {
  double lowest;
  double height;
  bool accepted;
  double shift;
  const char* error;
};

void PrintTo(const HeightRow& row, std::ostream* os) {
  *os << "lowest " << row.lowest << ", height " << row.height;
}

class GroundHeight : public ::testing::TestWithParam<HeightRow> {};

TEST_P(GroundHeight, PutsTheLowestPointAtTheHeightOrRefuses) {
  const HeightRow& row = GetParam();
  double shift = -12345.0;
  std::string error;
  EXPECT_EQ(HeightShift(row.lowest, row.height, shift, error), row.accepted);
  if (row.accepted) {
    EXPECT_DOUBLE_EQ(shift, row.shift);
    EXPECT_DOUBLE_EQ(row.lowest + shift, row.height);
  } else {
    EXPECT_EQ(shift, -12345.0);
    EXPECT_EQ(error, row.error);
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Grounds, GroundHeight, ::testing::Values(
  HeightRow{0.0,   20.0,  true,  20.0,  ""},   // a model built at z = 0 is lifted
  HeightRow{15.0,  20.0,  true,  5.0,   ""},   // a model built up high is lifted less
  HeightRow{30.0,  20.0,  true,  -10.0, ""},   // ... or lowered
  HeightRow{-2.5,  0.0,   true,  2.5,   ""},   // its lowest point on the ground (a vertical fed there)
  HeightRow{0.0,   -1.0,  false, 0.0,   "Высота над землёй должна быть числом метров не меньше нуля: -1"},
  HeightRow{0.0,   kNaN,  false, 0.0,   "Высота над землёй должна быть числом метров не меньше нуля: nan"},
  HeightRow{0.0,   kInf,  false, 0.0,   "Высота над землёй должна быть числом метров не меньше нуля: inf"},
  HeightRow{kNaN,  10.0,  false, 0.0,   "В модели есть координата, которая не является числом: поднять её нельзя"}));
// clang-format on

TEST(Grounds, TheHeightOfAModelIsTakenFromItsLowestWireEnd) {
  TMAAFile model;
  double shift = 0.0;
  std::string error;
  EXPECT_FALSE(HeightShift(model, 10.0, shift, error));
  EXPECT_EQ(error, "В модели нет проводов: поднимать нечего");
  EXPECT_FALSE(WireZRange(model).has_value());

  // A sloping wire whose low end is its second one, and a vertical wire.
  model.AddWire(5, 0, 0, 12.0, 10, 0, 4.5, 0.001);
  model.AddWire(5, 0, 0, 12.0, 0, 0, 30.0, 0.001);
  const auto range = WireZRange(model);
  ASSERT_TRUE(range.has_value());
  EXPECT_DOUBLE_EQ(range->lowest, 4.5);
  EXPECT_DOUBLE_EQ(range->highest, 30.0);
  ASSERT_TRUE(HeightShift(model, 20.0, shift, error)) << error;
  EXPECT_DOUBLE_EQ(shift, 15.5);

  model.AddWire(5, 0, 0, kNaN, 1, 0, 1, 0.001);
  EXPECT_FALSE(HeightShift(model, 20.0, shift, error));
  EXPECT_EQ(error, "В модели есть координата, которая не является числом: поднять её нельзя");
}

} // namespace
} // namespace zentrel::analysis
