#include "app/AutoCaption.h"

#include "GeneratorTestUtil.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

using testing::ValuesWith;

struct NameRow {
  const char* page;
  std::vector<std::pair<std::string_view, std::string_view>> assignments;
  char separator;
  const char* name;
};

class ModelNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(ModelNames, Compose) {
  const NameRow& row = GetParam();
  const auto name = app::ComposeModelName(
      row.page, ValuesWith(row.assignments.begin(), row.assignments.end()), row.separator);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, row.name);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ModelNames,
    ::testing::Values(
        NameRow{"SpaceRhombic",
                {},
                '.',
                "Объемная ромбическая антенна: Phi=45.0 град.; Режим бокового излучения"},
        NameRow{"TWA", {}, '.', "Антенна бегущей волны: БС N=21; l=0.5 wl; Rсв=180.0 Ом; l1=0.25 wl"},
        NameRow{"CGD", {}, '.', "Антенна СГД: Горизонтальная; L=0.5 wl"},
        NameRow{"LinearLattice",
                {},
                '.',
                "Антенна \"Волновой канал\": Горизонтальная; La=0.5 wl; Рефлектор Dp=0.25 wl; Lp=0.5 wl"},
        NameRow{
            "Rhombic",
            {{"RModifiedGroup", "1"}, {"RInvertPowerBox", "1"}},
            '.',
            "Многокаскадная ромбическая антенна с перекрещиванием проводов: Phi=45.0 град.; Режим осевого "
            "излучения; Nc=2; Dl=0.0 wl"},
        // The field already holds the designed wavelength converted to metres at 2450 MHz.
        NameRow{"SpaceRhombic",
                {{"InLambdaBox", "0"}, {"SRALengthGroup", "1"}, {"SRALengthEdit", "0.12236734693877551"}},
                '.',
                "Объемная ромбическая антенна: Phi=45.0 град.; L=0.122367 м"}));

INSTANTIATE_TEST_SUITE_P(
    Grammar, ModelNames,
    ::testing::Values(
        NameRow{"SpaceRhombic",
                {},
                ',',
                "Объемная ромбическая антенна: Phi=45,0 град.; Режим бокового излучения"},
        NameRow{"Elliptic", {}, '.', "Эллиптическая антенна: N=19; Phi=60.0 град.; L=1.0 wl"},
        NameRow{
            "Rhombic",
            {{"RModifiedGroup", "2"}, {"RCountEdit", "3"}, {"RAdditionBox", "1"}, {"RLengthGroup", "2"}},
            '.',
            "Ромбическая антенна с изломом: Phi=45.0 град.; L=1.0 wl; Hy=0.25 wl; Hz=0.25 wl; N=3; D=1.0 wl; "
            "Дополнительные этажи Dy=0.5 wl; Dz=0.5 wl"},
        NameRow{
            "Rhombic",
            {{"RModifiedGroup", "1"}, {"RCascadeCountEdit", "4"}, {"InLambdaBox", "0"}},
            '.',
            "Многокаскадная ромбическая антенна: Phi=45.0 град.; Режим осевого излучения; Nc=5; Dl=0.0 м"},
        NameRow{"CGD", {{"CGDLengthEdit", "0.3"}}, ',', "Антенна СГД: Горизонтальная; L=0,6 wl"}));

TEST(ModelNames, NoNameForModelTextPage) {
  EXPECT_FALSE(app::ComposeModelName("MAAFile", ValuesWith({}), '.').has_value());
  EXPECT_FALSE(app::ComposeModelName("Nowhere", ValuesWith({}), '.').has_value());
}

TEST(ModelNames, ZigzagArrayGrammar) {
  const auto one =
      app::ComposeModelName("Zigzag", ValuesWith({{"ZZArrayGroup", "0"}, {"ZZStageCountEdit", "3"}}), '.');
  ASSERT_TRUE(one.has_value());
  EXPECT_NE(one->find("; Синфазная решетка M=3; Dm="), std::string::npos) << *one;
  const auto two = app::ComposeModelName(
      "Zigzag", ValuesWith({{"ZZArrayGroup", "0"}, {"ZZStageCountEdit", "3"}, {"ZZElementCountEdit", "2"}}),
      '.');
  ASSERT_TRUE(two.has_value());
  EXPECT_NE(two->find("; Синфазная решетка N=2; Dn="), std::string::npos) << *two;
  EXPECT_NE(two->find("; M=3; Dm="), std::string::npos) << *two;
}

TEST(ModelNames, RhombOnScreenTypes) {
  const auto back = app::ComposeModelName("RhombOnScreen", ValuesWith({{"ROSTypeGroup", "4"}}), '.');
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->rfind("Ромбическая антенна обратного излучения: Phi=", 0), 0u) << *back;
  EXPECT_EQ(back->find("dH="), std::string::npos);
  const auto shifted = app::ComposeModelName(
      "RhombOnScreen", ValuesWith({{"ROSTypeGroup", "3"}, {"ROSHeightGroup", "1"}}), '.');
  ASSERT_TRUE(shifted.has_value());
  EXPECT_NE(shifted->find("; dH="), std::string::npos) << *shifted;
  EXPECT_EQ(shifted->find("; H="), std::string::npos) << *shifted;
}

TEST(ModelNames, TravellingWaveLetters) {
  const auto name = app::ComposeModelName("TWA",
                                          ValuesWith({{"TWACascadeCountEdit", "3"},
                                                      {"TWALoadGroup", "1"},
                                                      {"TWATypeGroup", "1"},
                                                      {"TWAParallelCountEdit", "2"}}),
                                          '.');
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(name->rfind("Антенна бегущей волны: 3БЕВН2 N=", 0), 0u) << *name;
  EXPECT_NE(name->find("; Delta="), std::string::npos) << *name;
  EXPECT_NE(name->find("Cсв="), std::string::npos) << *name;
}

TEST(FormatGeneral, Table) {
  struct Row {
    double value;
    char separator;
    const char* text;
  } rows[] = {{0.5, '.', "0.5"},
              {1, '.', "1"},
              {2450, '.', "2450"},
              {0.6, ',', "0,6"},
              {1.0 / 3, '.', "0.333333333333333"},
              {-2.5, '.', "-2.5"},
              {0.0001, '.', "0.0001"},
              {1e-6, '.', "1E-6"},
              {1e15, '.', "1E15"},
              {123456789012345.0, '.', "123456789012345"},
              {0, '.', "0"}};
  for (const Row& row : rows) {
    EXPECT_EQ(app::FormatGeneral(row.value, row.separator), row.text) << row.value;
  }
}

} // namespace
} // namespace zentrel
