#include "app/ControlText.h"
#include "app/Generate.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "forms/ValueSnapshot.h"
#include "generators/Generators.h"
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  EXPECT_EQ(LengthEdits().size(), 56u);
  EXPECT_EQ(SettingsOrder().size(), 135u);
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
  EXPECT_EQ(SettingsOrder().back().name, "TWACascadePhaseEdit");
  EXPECT_EQ(EditUnitOf("TWAMatchingCapacityEdit"), "пФ");
  EXPECT_EQ(EditUnitOf("SRACountEdit"), "");
  EXPECT_EQ(ValuePairs().size(), 6u);
}

TEST(Forms, EveryPageHasItsGeneratorInTabOrder) {
  const auto pages = AntennaPages();
  const auto generators = PageGenerators();
  ASSERT_EQ(pages.size(), generators.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].name, generators[i].page);
    EXPECT_EQ(FindPage(pages[i].name), &pages[i]);
    EXPECT_GE(pages[i].helpContext, 301);
    EXPECT_LE(pages[i].helpContext, 309);
  }
  for (std::size_t i = 1; i < pages.size(); ++i) {
    EXPECT_LT(pages[i - 1].helpContext, pages[i].helpContext) << "tab order";
  }
}

TEST(Forms, EveryPageGeneratesWithItsDesignedValues) {
  const TValueSnapshot values = TValueSnapshot::Designed();
  for (const PageDesign& page : AntennaPages()) {
    std::string error;
    auto model = app::GenerateModel(page.name, values, error);
    ASSERT_NE(model, nullptr) << page.name << ": " << error;
    EXPECT_EQ(model->Wires().size(), FindGenerator(page.name)->wireCount(values)) << page.name;
    EXPECT_FALSE(model->Sources().empty()) << page.name;
  }
}

TEST(Forms, SnapshotReadsByName) {
  TValueSnapshot values = TValueSnapshot::Designed();
  EXPECT_EQ(values.Float("FrequencyEdit"), 2450.0);
  EXPECT_TRUE(values.Bool("InLambdaBox"));
  EXPECT_EQ(values.Text("CaptionEdit"), "");
  values.SetNumber("RCountEdit", 7);
  EXPECT_EQ(values.Int("RCountEdit"), 7);
  EXPECT_THROW(values.Float("NoSuchEdit"), std::out_of_range);
  EXPECT_THROW(values.Text("FrequencyEdit"), std::out_of_range);
}

} // namespace
} // namespace zentrel::forms
