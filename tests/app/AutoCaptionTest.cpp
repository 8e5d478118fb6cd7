#include "app/AutoCaption.h"

#include "GeneratorTestUtil.h"
#include "InstalledLanguage.h"
#include "forms/Pages.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace zentrel {
namespace {

using testing::ValuesWith;

struct NameRow {
  const char* page;
  std::vector<std::pair<std::string_view, std::string_view>> assignments;
  char separator;
  const char* name;
};

void PrintTo(const NameRow& row, std::ostream* os) {
  *os << row.page;
  for (const auto& [name, value] : row.assignments) {
    *os << ' ' << name << ' ' << value;
  }
  *os << (row.separator == ',' ? " comma" : "");
}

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
                "Объемная ромбическая антенна: Phi=45.0 град.; L=0.122367 м"}),
    zentrel_test::RowName{});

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
        NameRow{"CGD", {{"CGDLengthEdit", "0.3"}}, ',', "Антенна СГД: Горизонтальная; L=0,6 wl"}),
    zentrel_test::RowName{});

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

// The English names follow the same grammar with the English words and units.
class EnglishModelNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(EnglishModelNames, Compose) {
  const testing::InstalledLanguage english(text::Language::English);
  const NameRow& row = GetParam();
  const auto name = app::ComposeModelName(
      row.page, ValuesWith(row.assignments.begin(), row.assignments.end()), row.separator);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, row.name);
}

INSTANTIATE_TEST_SUITE_P(
    DesignedValues, EnglishModelNames,
    ::testing::Values(
        NameRow{"SpaceRhombic", {}, '.', "Space rhombic antenna: Phi=45.0 deg; Broadside mode"},
        NameRow{"Rhombic", {}, '.', "Rhombic antenna: Phi=45.0 deg; Endfire mode"},
        NameRow{"CGD", {}, '.', "SGD curtain array: Horizontal; L=0.5 wl"},
        NameRow{"LinearLattice",
                {},
                '.',
                "Yagi-Uda antenna: Horizontal; La=0.5 wl; Reflector Dp=0.25 wl; Lp=0.5 wl"},
        NameRow{"Elliptic", {}, '.', "Elliptic antenna: N=19; Phi=60.0 deg; L=1.0 wl"},
        NameRow{
            "RhombOnScreen",
            {},
            '.',
            "Rhombic antenna with reflector: Horizontal orientation; Phi=45.0 deg; Beta=45.0 deg; h=0.1 wl; "
            "dL=0.5 wl"},
        NameRow{"Zigzag", {}, '.', "Zigzag antenna: K=1; L=0.25 wl; Phi=45.0 deg; W=0.05 wl"},
        NameRow{"Helix",
                {},
                '.',
                "Helical antenna: Na=8; R=0.25 wl; S=0.1 wl; L=1.5 wl; N=1; h=0.1 wl; dL=0.5 wl; Dp=0.25 wl"},
        NameRow{"TWA", {}, '.', "Traveling-wave antenna: TWR N=21; l=0.5 wl; Rc=180.0 Ohm; l1=0.25 wl"}),
    zentrel_test::RowName{});

INSTANTIATE_TEST_SUITE_P(
    SetValues, EnglishModelNames,
    ::testing::Values(
        NameRow{"SpaceRhombic",
                {{"InLambdaBox", "0"}, {"SRALengthGroup", "1"}, {"SRALengthEdit", "0.12236734693877551"}},
                '.',
                "Space rhombic antenna: Phi=45.0 deg; L=0.122367 m"},
        NameRow{"Rhombic",
                {{"RModifiedGroup", "1"}, {"RInvertPowerBox", "1"}},
                '.',
                "Cascaded rhombic antenna with crossed wires: Phi=45.0 deg; Endfire mode; Nc=2; Dl=0.0 wl"},
        NameRow{
            "CGD",
            {{"CGDScreenGroup", "1"}},
            ',',
            "SGD curtain array: Horizontal; L=0,5 wl; Aperiodic reflector; h=0,1 wl; dH=0,5 wl; Dp=0,25 wl"},
        NameRow{
            "LinearLattice",
            {{"LLFoldedDipoleBox", "1"}},
            '.',
            "Yagi-Uda antenna (with a folded driven element): Horizontal; La=0.5 wl; Reflector Dp=0.25 wl; "
            "Lp=0.5 wl"},
        NameRow{"RhombOnScreen",
                {{"ROSTypeGroup", "4"}},
                '.',
                "Backfire rhombic antenna: Phi=45.0 deg; Beta=45.0 deg; h=0.1 wl; dL=0.5 wl"},
        NameRow{"Zigzag",
                {{"ZZOpenEndedBox", "1"}, {"ZZScreenBox", "1"}},
                '.',
                "Zigzag antenna: K=1; L=0.25 wl; Phi=45.0 deg; W=0.05 wl; Open ends; Reflector Dp=0.25 wl; "
                "h=0.1 wl; dL=0.5 wl"},
        NameRow{"Helix",
                {{"HXArrayGroup", "1"}},
                '.',
                "Helical antenna: Na=8; R=0.25 wl; S=0.1 wl; L=1.5 wl; N=1; h=0.1 wl; dL=0.5 wl; Dp=0.25 wl; "
                "Triangular array D=0.5 wl"},
        NameRow{"TWA",
                {{"TWACascadeCountEdit", "3"},
                 {"TWALoadGroup", "1"},
                 {"TWATypeGroup", "1"},
                 {"TWAParallelCountEdit", "2"}},
                '.',
                "Traveling-wave antenna: 3TWCV2 N=21; l=0.5 wl; Cc=10.0 pF; l1=0.25 wl; Dc=7.0 wl; Delta=0.0 "
                "deg; "
                "Dp=1.5 wl"},
        // The inductance is entered in microhenries.
        NameRow{"TWA",
                {{"TWALoadGroup", "2"}},
                '.',
                "Traveling-wave antenna: TWL N=21; l=0.5 wl; Lc=10.0 uH; l1=0.25 wl"}),
    zentrel_test::RowName{});

// Every name a page can compose: each item of each group in turn, every box checked and counts above
// one, so each optional part appears.
std::vector<std::vector<std::pair<std::string_view, std::string_view>>>
NameVariants(const forms::PageDesign& page) {
  std::vector<std::pair<std::string_view, std::string_view>> all;
  for (const forms::ControlDesign& c : page.controls) {
    if (c.kind == forms::ControlKind::CheckBox) {
      all.emplace_back(c.name, "1");
    } else if (c.kind == forms::ControlKind::Int) {
      all.emplace_back(c.name, "3");
    }
  }
  std::vector<std::vector<std::pair<std::string_view, std::string_view>>> variants = {{}, all};
  static constexpr std::string_view kIndex[] = {"0", "1", "2", "3", "4"};
  for (const forms::ControlDesign& c : page.controls) {
    for (std::size_t i = 0; c.kind == forms::ControlKind::RadioGroup && i < c.items.size(); ++i) {
      auto variant = all;
      variant.emplace_back(c.name, kIndex[i]);
      variants.push_back(variant);
      variants.push_back({{c.name, kIndex[i]}, {"InLambdaBox", "0"}});
    }
  }
  return variants;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

TEST(EnglishModelNames, EveryNameIsPlainAscii) {
  const testing::InstalledLanguage english(text::Language::English);
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    for (const auto& variant : NameVariants(page)) {
      const auto name = app::ComposeModelName(page.name, ValuesWith(variant.begin(), variant.end()), '.');
      ASSERT_TRUE(name.has_value()) << page.name;
      EXPECT_TRUE(IsAscii(*name)) << *name;
    }
  }
}

// With Russian installed the translation changes nothing: every name is the one the tables spell.
TEST(ModelNames, RussianTranslationKeepsTheNames) {
  std::vector<std::string> plain;
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    for (const auto& variant : NameVariants(page)) {
      plain.push_back(*app::ComposeModelName(page.name, ValuesWith(variant.begin(), variant.end()), ','));
    }
  }
  const testing::InstalledLanguage russian(text::Language::Russian);
  std::size_t i = 0;
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    for (const auto& variant : NameVariants(page)) {
      EXPECT_EQ(*app::ComposeModelName(page.name, ValuesWith(variant.begin(), variant.end()), ','),
                plain[i++]);
    }
  }
}

// English without its translation (a text the translation files lack) still gives an ASCII name: the
// Russian words spelled in Latin letters.
TEST(EnglishModelNames, MissingTranslationSpelledInLatin) {
  text::SetTranslator(nullptr, text::Language::English);
  const auto name = app::ComposeModelName("TWA", ValuesWith({}), '.');
  text::SetTranslator(nullptr, text::Language::Russian);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, "Antenna begushchey volny: BS N=21; l=0.5 wl; Rsv=180.0 Om; l1=0.25 wl");
}

TEST(AsciiText, Table) {
  struct Row {
    std::string_view text;
    std::string_view ascii;
  } rows[] = {
      {"plain text; L=0.5 wl", "plain text; L=0.5 wl"},
      {"Ёлка Щука Объём", "Yolka Shchuka Obyom"},
      {"λ/2, 45°, 50 Ω, «x» — y", "wl/2, 45deg, 50 Ohm, \"x\" - y"},
      {"\xE2\x88\x9E", "?"}, // a sign without a spelling
      {"a\xD0", "a?"},       // a sequence cut short
      {"\x80z", "?z"},       // a stray continuation byte
  };
  for (const Row& row : rows) {
    EXPECT_EQ(app::AsciiText(row.text), row.ascii) << row.text;
  }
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
