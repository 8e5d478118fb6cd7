#include "InstalledLanguage.h"
#include "app/ControlText.h"
#include "app/Generate.h"
#include "design/Values.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "generators/Generators.h"
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zentrel::forms {
namespace {

std::vector<const ControlDesign*> AllControls() {
  std::vector<const ControlDesign*> all;
  for (const ControlDesign& c : HeaderControls()) {
    all.push_back(&c);
  }
  for (const PageDesign& page : AntennaPages()) {
    for (const ControlDesign& c : page.controls) {
      all.push_back(&c);
    }
  }
  return all;
}

TEST(Forms, HintSplitsAtFirstBar) {
  EXPECT_EQ(HintToolTip("Введите количество этажей|N"), "Введите количество этажей");
  EXPECT_EQ(HintShortName("Введите количество этажей|N"), "N");
  EXPECT_EQ(HintToolTip("a|b|c"), "a");
  EXPECT_EQ(HintShortName("a|b|c"), "b|c");
  EXPECT_EQ(HintToolTip("no bar"), "no bar");
  EXPECT_EQ(HintShortName("no bar"), "");
}

TEST(Forms, ComponentNamesAreUniqueAndFound) {
  std::set<std::string_view> names;
  for (const ControlDesign* c : AllControls()) {
    EXPECT_TRUE(names.insert(c->name).second) << c->name;
    EXPECT_EQ(FindControl(c->name), c);
  }
  EXPECT_EQ(FindControl("NoSuchEdit"), nullptr);
}

TEST(Forms, DesignedValuesAreConsistent) {
  for (const ControlDesign* c : AllControls()) {
    switch (c->kind) {
    case ControlKind::Float:
    case ControlKind::Int:
      EXPECT_LE(c->min, c->max) << c->name;
      EXPECT_EQ(app::CorrectFieldValue(*c, c->value), c->value) << c->name;
      EXPECT_GT(c->increment, 0) << c->name;
      EXPECT_GT(c->pageSize, 0) << c->name;
      if (c->kind == ControlKind::Float) {
        EXPECT_EQ(StripFixedPattern(c->floatFormat), c->floatFormat) << c->name;
        EXPECT_NE(c->floatFormat.find('.'), std::string_view::npos) << c->name;
      }
      break;
    case ControlKind::RadioGroup:
      EXPECT_FALSE(c->items.empty()) << c->name;
      EXPECT_LT(c->value, static_cast<double>(c->items.size())) << c->name;
      EXPECT_GE(c->columns, 1) << c->name;
      break;
    case ControlKind::CheckBox:
      EXPECT_TRUE(c->value == 0 || c->value == 1) << c->name;
      break;
    case ControlKind::Text:
      break;
    }
  }
}

TEST(Forms, HeaderDesign) {
  struct Row {
    const char* name;
    double value, min, max;
    bool limited;
    const char* format;
  } rows[] = {
      {"FrequencyEdit", 2450.0, 0.0, 100.0, false, "#######0.0##"},
      {"RadiusEdit", 0.8, 0.01, 10.0, true, "#0.0####"},
  };
  for (const Row& row : rows) {
    const ControlDesign* c = FindControl(row.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value, row.value);
    EXPECT_EQ(c->min, row.min);
    EXPECT_EQ(c->max, row.max);
    EXPECT_EQ(c->limited, row.limited);
    EXPECT_FALSE(c->isSigned);
    EXPECT_EQ(c->floatFormat, row.format);
  }
  EXPECT_EQ(FindControl("InLambdaBox")->value, 1);
  EXPECT_EQ(FindControl("AutoCaptionBox")->value, 1);
  EXPECT_EQ(FindControl("CaptionEdit")->kind, ControlKind::Text);
}

// The lists the window, the settings and the automatic name use are columns of the control tables.
TEST(Forms, ListsFollowTheControlTables) {
  // The page, the calculator, then every control once.
  EXPECT_EQ(SettingsOrder().size(), 2 + AllControls().size());
  std::set<std::string_view> stored;
  for (const SettingEntry& entry : SettingsOrder()) {
    stored.insert(entry.name);
  }
  EXPECT_EQ(stored.size(), SettingsOrder().size());
  for (const ControlDesign* c : AllControls()) {
    EXPECT_EQ(stored.count(c->name), 1u) << c->name;
    EXPECT_EQ(IsLengthEdit(c->name), c->length) << c->name;
    // Only numbers have lengths and units; only captionless fields stand beside a group's item.
    if (c->length || !c->unit.empty()) {
      EXPECT_EQ(c->kind, ControlKind::Float) << c->name;
    }
    if (!c->besideGroup.empty()) {
      ASSERT_NE(FindControl(c->besideGroup), nullptr) << c->name;
      EXPECT_EQ(FindControl(c->besideGroup)->kind, ControlKind::RadioGroup) << c->name;
      EXPECT_TRUE(c->caption.empty()) << c->name;
    }
  }
  struct Case {
    std::string_view name;
    SettingType type;
  };
  const Case cases[] = {{"Pages", SettingType::Integer},       {"CalculatorDlg", SettingType::String},
                        {"FileNameEdit", SettingType::String}, {"FrequencyEdit", SettingType::Double},
                        {"InLambdaBox", SettingType::Bool},    {"SRALengthGroup", SettingType::Integer},
                        {"SRACountEdit", SettingType::Integer}};
  for (const Case& c : cases) {
    const auto it = std::find_if(SettingsOrder().begin(), SettingsOrder().end(),
                                 [&](const SettingEntry& e) { return e.name == c.name; });
    ASSERT_NE(it, SettingsOrder().end()) << c.name;
    EXPECT_EQ(it->type, c.type) << c.name;
  }
  EXPECT_EQ(SettingsOrder()[0].name, "Pages");
  EXPECT_EQ(EditUnitOf("TWAMatchingCapacityEdit"), "пФ");
  EXPECT_EQ(EditUnitOf("SRACountEdit"), "");
  EXPECT_EQ(ValuePairs().size(), 6u);
}

// The settings files of every earlier version keep their values in this order, so a restore applies
// them as it always did (InLambdaBox before the lengths it converts). A new type's values come after.
TEST(Forms, StoredOrderIsTheOrderOfTheSettingsFiles) {
  const std::vector<std::string_view> known = {"Pages",
                                               "CalculatorDlg",
                                               "FileNameEdit",
                                               "FrequencyEdit",
                                               "RadiusEdit",
                                               "InLambdaBox",
                                               "AutoCaptionBox",
                                               "CaptionEdit",
                                               "SRAPhiEdit",
                                               "SRALengthGroup",
                                               "SRALengthEdit",
                                               "SRABetaGroup",
                                               "SRABetaEdit",
                                               "SRALineWidthEdit",
                                               "SRAResistanceEdit",
                                               "SRACountEdit",
                                               "SRADistanceGroup",
                                               "SRADistanceEdit",
                                               "SRAUsePowerLineBox",
                                               "SRAModifiedBox",
                                               "RPhiEdit",
                                               "RLengthGroup",
                                               "RLengthEdit",
                                               "RLineWidthEdit",
                                               "RResistanceEdit",
                                               "RCountEdit",
                                               "RDistanceEdit",
                                               "RAdditionBox",
                                               "RHorOffsetEdit",
                                               "RVertOffsetEdit",
                                               "RModifiedGroup",
                                               "RCascadeDistanceEdit",
                                               "RCascadeCountEdit",
                                               "RInvertPowerBox",
                                               "RRombDeltaEdit",
                                               "RHeightDeltaEdit",
                                               "CGDTypeGroup",
                                               "CGDLengthEdit",
                                               "CGDDipoleCountEdit",
                                               "CGDDipoleDistanceEdit",
                                               "CGDStageCountEdit",
                                               "CGDStageDistanceEdit",
                                               "CGDScreenGroup",
                                               "CGDScreenStepEdit",
                                               "CGDScreenOutEdit",
                                               "CGDScreenPhaseEdit",
                                               "CGDScreenDistanceEdit",
                                               "LLTypeGroup",
                                               "LLLengthEdit",
                                               "LLCountEdit",
                                               "LLFoldedDipoleBox",
                                               "LLLoopDiameterEdit",
                                               "LLLoopCountEdit",
                                               "LLDipoleGroup",
                                               "LLDirectorLengthEdit",
                                               "LLFirstDistanceEdit",
                                               "LLDirectorDistanceEdit",
                                               "LLDistanceEdit",
                                               "LLPhaseEdit",
                                               "LLScreenBox",
                                               "LLScreenDistanceEdit",
                                               "LLScreenCountEdit",
                                               "LLScreenSizeEdit",
                                               "LLScreenLengthEdit",
                                               "ECurrencyEdit",
                                               "ELineWidthEdit",
                                               "EResistanceEdit",
                                               "ERadiusAEdit",
                                               "ERadiusBEdit",
                                               "EPhiEdit",
                                               "ELengthEdit",
                                               "ROSPhiEdit",
                                               "ROSTypeGroup",
                                               "ROSDeltaEdit",
                                               "ROSLengthGroup",
                                               "ROSLengthEdit",
                                               "ROSHeightGroup",
                                               "ROSHeightEdit",
                                               "ROSLineWidthEdit",
                                               "ROSResistanceEdit",
                                               "ROSScreenStepEdit",
                                               "ROSScreenOutEdit",
                                               "ROSScreenShiftEdit",
                                               "ZZWindCountEdit",
                                               "ZZLengthEdit",
                                               "ZZPhiEdit",
                                               "ZZLineWidthEdit",
                                               "ZZOffsetEdit",
                                               "ZZOpenEndedBox",
                                               "ZZExtendedBox",
                                               "ZZScreenBox",
                                               "ZZScreenDistanceEdit",
                                               "ZZScreenStepEdit",
                                               "ZZScreenOutEdit",
                                               "ZZArrayGroup",
                                               "ZZStageCountEdit",
                                               "ZZStageDistanceEdit",
                                               "ZZElementCountEdit",
                                               "ZZElementDistanceEdit",
                                               "ZZCountEdit",
                                               "ZZDistanceEdit",
                                               "ZZUsePowerLineBox",
                                               "HXCurrencyEdit",
                                               "HXRadiusEdit",
                                               "HXLengthEdit",
                                               "HXStepEdit",
                                               "HXVaryRadiusBox",
                                               "HXEndRadiusEdit",
                                               "HXVaryStepBox",
                                               "HXEndStepEdit",
                                               "HXCountEdit",
                                               "HXScreenStepEdit",
                                               "HXScreenOutEdit",
                                               "HXScreenDistanceEdit",
                                               "HXPowerTypeGroup",
                                               "HXArrayGroup",
                                               "HXTDistanceEdit",
                                               "HXSDistanceEdit",
                                               "HXSCountEdit",
                                               "TWATypeGroup",
                                               "TWAHeightEdit",
                                               "TWALoadGroup",
                                               "TWAMatchingResistanceEdit",
                                               "TWAMatchingCapacityEdit",
                                               "TWAMatchingInductanceEdit",
                                               "TWACountEdit",
                                               "TWALengthEdit",
                                               "TWADistanceEdit",
                                               "TWALineWidthEdit",
                                               "TWALineResistanceEdit",
                                               "TWAParallelCountEdit",
                                               "TWAParallelDistanceEdit",
                                               "TWACascadeCountEdit",
                                               "TWACascadeDistanceEdit",
                                               "TWACascadePhaseEdit"};
  std::vector<std::string_view> stored;
  for (const SettingEntry& entry : SettingsOrder()) {
    if (std::find(known.begin(), known.end(), entry.name) != known.end()) {
      stored.push_back(entry.name);
    }
  }
  EXPECT_EQ(stored, known);
  // The lengths of these pages, which the metre/wavelength switch converts.
  std::size_t lengths = 0;
  for (std::string_view name : LengthEdits()) {
    lengths += std::find(known.begin(), known.end(), name) != known.end() ? 1 : 0;
  }
  EXPECT_EQ(lengths, 56u);
}

TEST(Forms, EveryTypeBringsItsPageInTabOrder) {
  const auto pages = AntennaPages();
  const auto types = AntennaTypes();
  ASSERT_EQ(pages.size(), types.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].name, types[i]->page.name);
    EXPECT_EQ(FindPage(pages[i].name), &pages[i]);
    EXPECT_EQ(FindAntennaType(pages[i].name), types[i]);
    EXPECT_GE(pages[i].helpContext, 301);
    EXPECT_FALSE(types[i]->helpFile.empty()) << pages[i].name;
  }
  for (std::size_t i = 1; i < pages.size(); ++i) {
    EXPECT_LT(pages[i - 1].helpContext, pages[i].helpContext) << "tab order";
  }
}

TEST(Forms, EveryPageGeneratesWithItsDesignedValues) {
  const design::TValues values;
  for (const PageDesign& page : AntennaPages()) {
    std::string error;
    auto model = app::GenerateModel(page.name, values, error);
    ASSERT_NE(model, nullptr) << page.name << ": " << error;
    EXPECT_EQ(model->Wires().size(), app::CountModelWires(page.name, values)) << page.name;
    EXPECT_FALSE(model->Sources().empty()) << page.name;
  }
}

TEST(Forms, ValuesReadByName) {
  design::TValues values;
  EXPECT_EQ(values.Float("FrequencyEdit"), 2450.0);
  EXPECT_TRUE(values.Bool("InLambdaBox"));
  EXPECT_EQ(values.Text("CaptionEdit"), "");
  values.SetNumber("RCountEdit", 7);
  EXPECT_EQ(values.Int("RCountEdit"), 7);
  EXPECT_THROW(values.Float("NoSuchEdit"), std::out_of_range);
  EXPECT_THROW(values.Text("FrequencyEdit"), std::out_of_range);
}

// True when the UTF-8 text holds a letter of the Cyrillic block.
bool HasCyrillic(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) {
      return true;
    }
  }
  return false;
}

// The letter after the first single "&", lower-cased; 0 when there is none.
char Accelerator(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (caption[i + 1] != '&') {
        const char ch = caption[i + 1];
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
      }
      ++i;
    }
  }
  return 0;
}

// Each text of the tables checked against its English translation: translated, free of Russian,
// with a keyboard letter where the source has one and with the short name kept apart by "|".
void ExpectEnglish(std::string_view source, const std::string& english, const std::string& where) {
  if (source.empty()) {
    EXPECT_EQ(english, "") << where;
    return;
  }
  EXPECT_NE(english, source) << where;
  EXPECT_FALSE(HasCyrillic(english)) << where << ": " << english;
  EXPECT_EQ(english.find('&') != std::string::npos, source.find('&') != std::string_view::npos)
      << where << ": " << english;
  EXPECT_EQ(english.find('|') != std::string::npos, source.find('|') != std::string_view::npos)
      << where << ": " << english;
}

TEST(PageTexts, EveryTextHasAnEnglishTranslation) {
  const testing::InstalledLanguage english(text::Language::English);
  for (const ControlDesign* c : AllControls()) {
    const std::string name(c->name);
    ExpectEnglish(c->caption, CaptionText(*c), name + " caption");
    ExpectEnglish(c->hint, HintText(*c), name + " hint");
    EXPECT_EQ(ToolTipText(*c), HintToolTip(HintText(*c))) << name;
    EXPECT_EQ(ShortNameText(*c).empty(), HintShortName(c->hint).empty()) << name;
    for (std::size_t i = 0; i < c->items.size(); ++i) {
      ExpectEnglish(c->items[i], ItemText(*c, i), name + " item " + std::to_string(i));
    }
    EXPECT_EQ(ItemText(*c, c->items.size()), "") << name;
  }
  for (const PageDesign& page : AntennaPages()) {
    ExpectEnglish(page.caption, PageCaptionText(page), std::string(page.name));
  }
  for (const CalculateButton& b : CalculateButtons()) {
    ExpectEnglish(b.hint, CalculateHintText(b), std::string(b.button));
  }
}

TEST(PageTexts, RussianShowsTheTablesAsWritten) {
  const testing::InstalledLanguage russian(text::Language::Russian);
  for (const ControlDesign* c : AllControls()) {
    EXPECT_EQ(CaptionText(*c), c->caption) << c->name;
    EXPECT_EQ(HintText(*c), c->hint) << c->name;
    EXPECT_EQ(ShortNameText(*c), HintShortName(c->hint)) << c->name;
    for (std::size_t i = 0; i < c->items.size(); ++i) {
      EXPECT_EQ(ItemText(*c, i), c->items[i]) << c->name;
    }
  }
  for (const PageDesign& page : AntennaPages()) {
    EXPECT_EQ(PageCaptionText(page), page.caption) << page.name;
  }
}

// Within a page two different captions or items never share a keyboard letter in English; the same
// text on two fields (shown one at a time) may.
TEST(PageTexts, EnglishKeyboardLettersDifferWithinAPage) {
  const testing::InstalledLanguage english(text::Language::English);
  for (const PageDesign& page : AntennaPages()) {
    std::map<char, std::string> seen;
    auto check = [&](const std::string& caption) {
      const char letter = Accelerator(caption);
      if (letter == 0) {
        return;
      }
      const auto [it, fresh] = seen.emplace(letter, caption);
      EXPECT_TRUE(fresh || it->second == caption)
          << page.name << ": \"" << caption << "\" and \"" << it->second << "\" share " << letter;
    };
    for (const ControlDesign& c : page.controls) {
      check(CaptionText(c));
      for (std::size_t i = 0; i < c.items.size(); ++i) {
        check(ItemText(c, i));
      }
    }
  }
}

} // namespace
} // namespace zentrel::forms
