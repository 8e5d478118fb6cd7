#include "app/MainFormModel.h"

#include "forms/MainLists.h"
#include "forms/Pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zentrel::app {
namespace {

// Records what the window would be told.
class RecordingView : public TMainFormView {
public:
  void FocusRequested(std::string_view name) override { focus.emplace_back(name); }
  void SettingError(std::string_view name, std::string_view) override { errors.emplace_back(name); }
  void SettingErrors(const std::vector<TSettingProblem>& problems) override {
    batches.push_back(problems);
    TMainFormView::SettingErrors(problems);
  }
  void SettingWarnings(const std::vector<TSettingProblem>& list) override { warnings.push_back(list); }
  void LoadModelFile(const std::filesystem::path& path) override { loaded.push_back(path); }
  void ControlChanged(std::string_view name) override { changed.emplace_back(name); }
  std::vector<std::string> focus;
  std::vector<std::string> changed;
  std::vector<std::string> errors;
  std::vector<std::vector<TSettingProblem>> batches;
  std::vector<std::vector<TSettingProblem>> warnings;
  std::vector<std::filesystem::path> loaded;
};

class MainForm : public ::testing::Test {
protected:
  void SetUp() override { model.SetView(&view); }
  void Start(const TSettingsStore* store = nullptr) { model.StartUp(store); }
  controls::TFloatField& F(std::string_view name) { return *model.FloatField(name); }
  controls::TIntField& I(std::string_view name) { return *model.IntField(name); }

  TMainFormModel model;
  RecordingView view;
};

TEST_F(MainForm, DesignedStateAfterStartUp) {
  Start();
  EXPECT_FALSE(model.Loading());
  EXPECT_TRUE(model.Ready());
  EXPECT_FALSE(model.SettingsFound());
  EXPECT_EQ(model.ActivePage(), 1);
  EXPECT_EQ(model.Text("FileNameEdit"), ".maa");
  EXPECT_EQ(model.Text("CaptionEdit"),
            "Объемная ромбическая антенна: Phi=45.0 град.; Режим бокового излучения");
  EXPECT_TRUE(model.CaptionReadOnly());
  EXPECT_TRUE(view.focus.empty());
  // Dependent controls follow the designed state.
  EXPECT_FALSE(model.Visible("RHorOffsetEdit"));
  EXPECT_FALSE(model.Visible("RCascadeCountEdit"));
  EXPECT_TRUE(model.Visible("LLScreenDistanceEdit"));
  EXPECT_TRUE(model.Visible("TWAMatchingResistanceEdit"));
  EXPECT_FALSE(model.Visible("TWAMatchingCapacityEdit"));
}

TEST_F(MainForm, NumberFieldChangesAreReported) {
  Start();
  auto reported = [this](std::string_view name) {
    return std::count(view.changed.begin(), view.changed.end(), std::string(name));
  };
  view.changed.clear();
  F("RPhiEdit").SetValue(50);
  I("ECurrencyEdit").SetValue(5);
  EXPECT_EQ(reported("RPhiEdit"), 1);
  EXPECT_EQ(reported("ECurrencyEdit"), 1);
  // The same value again changes nothing, and says nothing.
  F("RPhiEdit").SetValue(50);
  I("ECurrencyEdit").SetValue(5);
  EXPECT_EQ(reported("RPhiEdit"), 1);
  EXPECT_EQ(reported("ECurrencyEdit"), 1);
  // Values a handler sets are reported too: the wavelength switch converts the lengths.
  model.SetChecked("InLambdaBox", false);
  EXPECT_EQ(reported("SRALengthEdit"), 1);
}

TEST_F(MainForm, WavelengthSwitchConvertsValuesAndLimits) {
  Start();
  auto& length = F("SRALengthEdit");
  model.SetChecked("InLambdaBox", false);
  const double lambda = 299.8 / 2450.0;
  EXPECT_DOUBLE_EQ(length.Value(), lambda);
  EXPECT_EQ(length.Text(), u"0.122367");
  EXPECT_DOUBLE_EQ(length.Min(), 0.1 * lambda);
  EXPECT_DOUBLE_EQ(length.Max(), 100.0 * lambda);
  model.SetChecked("InLambdaBox", true);
  EXPECT_NEAR(length.Value(), 1.0, 1e-15);
  EXPECT_NEAR(length.Min(), 0.1, 1e-15);
  EXPECT_NEAR(length.Max(), 100.0, 1e-13);
  // Degrees and millimetres keep their numbers.
  EXPECT_EQ(F("SRAPhiEdit").Value(), 45.0);
}

TEST_F(MainForm, SwitchingUnitsKeepsEveryLengthAndLinkedValue) {
  Start();
  F("HXStepEdit").SetValue(0.1);
  F("HXRadiusEdit").SetValue(0.25);
  F("ERadiusAEdit").SetValue(3);
  std::vector<double> before;
  for (std::string_view name : forms::LengthEdits()) {
    before.push_back(F(name).Value());
  }
  model.SetChecked("InLambdaBox", false);
  const double lambda = 299.8 / 2450.0;
  std::size_t i = 0;
  for (std::string_view name : forms::LengthEdits()) {
    EXPECT_NEAR(F(name).Value(), before[i++] * lambda, 1e-12) << name;
  }
  model.SetChecked("InLambdaBox", true);
  i = 0;
  for (std::string_view name : forms::LengthEdits()) {
    EXPECT_NEAR(F(name).Value(), before[i++], 1e-12) << name;
  }
}

TEST(MainFormSettings, OnlyTheBoxStoredConvertsDesignedLengths) {
  TMemorySettings store;
  store.Write("InLambdaBox", StoredInteger(0));
  TMainFormModel model;
  model.StartUp(&store);
  const double lambda = 299.8 / 2450.0;
  EXPECT_DOUBLE_EQ(model.FloatField("ERadiusAEdit")->Value(), 2 * lambda);
  EXPECT_DOUBLE_EQ(model.FloatField("ERadiusBEdit")->Value(), lambda);
  EXPECT_NEAR(model.FloatField("EPhiEdit")->Value(), 63.43494882292201, 1e-12);
}

TEST_F(MainForm, FrequencyChangeRescalesOnlyInMetres) {
  Start();
  model.SetChecked("InLambdaBox", false);
  const double before = F("RDistanceEdit").Value();
  const double maxBefore = F("RDistanceEdit").Max();
  F("FrequencyEdit").SetValue(1225);
  EXPECT_DOUBLE_EQ(F("RDistanceEdit").Value(), 2 * before);
  EXPECT_DOUBLE_EQ(F("RDistanceEdit").Max(), 2 * maxBefore);
  EXPECT_EQ(model.LastFrequency(), 1225);

  model.SetChecked("InLambdaBox", true);
  const double inLambda = F("RDistanceEdit").Value();
  F("FrequencyEdit").SetValue(2450);
  EXPECT_EQ(F("RDistanceEdit").Value(), inLambda);
  EXPECT_EQ(model.LastFrequency(), 2450);
}

// Every length field of every page with its limits.
struct Lengths {
  std::vector<double> values, mins, maxes;
};

Lengths LengthsOf(TMainFormModel& model) {
  Lengths l;
  for (std::string_view name : forms::LengthEdits()) {
    const controls::TFloatField* f = model.FloatField(name);
    l.values.push_back(f->Value());
    l.mins.push_back(f->Min());
    l.maxes.push_back(f->Max());
  }
  return l;
}

// The lengths of every page are those of expected times factor.
::testing::AssertionResult ScaledLengths(TMainFormModel& model, const Lengths& expected, double factor) {
  const Lengths now = LengthsOf(model);
  const auto names = forms::LengthEdits();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const double rows[][2] = {{now.values[i], expected.values[i] * factor},
                              {now.mins[i], expected.mins[i] * factor},
                              {now.maxes[i], expected.maxes[i] * factor}};
    for (const auto& [is, want] : rows) {
      if (std::fabs(is - want) > 1e-9 * std::max(1.0, std::fabs(want))) {
        return ::testing::AssertionFailure() << names[i] << " is " << is << " instead of " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(MainForm, ZeroFrequencyKeepsThePhysicalLengthsOfEveryPage) {
  Start();
  F("HXStepEdit").SetValue(0.1);
  F("ERadiusAEdit").SetValue(3);
  const Lengths wavelengths = LengthsOf(model);
  const double lambda = 299.8 / 2450.0;
  // The reported path: 0, untick, a frequency again, tick. The lengths are converted with the last
  // valid frequency and come back as they were, limits included.
  F("FrequencyEdit").SetValue(0);
  model.SetChecked("InLambdaBox", false);
  EXPECT_TRUE(ScaledLengths(model, wavelengths, lambda));
  F("FrequencyEdit").SetValue(1225);
  EXPECT_TRUE(ScaledLengths(model, wavelengths, 2 * lambda));
  model.SetChecked("InLambdaBox", true);
  EXPECT_TRUE(ScaledLengths(model, wavelengths, 1.0));

  // The same back to the frequency it had, and ticking while the frequency is 0.
  F("FrequencyEdit").SetValue(0);
  model.SetChecked("InLambdaBox", false);
  F("FrequencyEdit").SetValue(1225);
  model.SetChecked("InLambdaBox", true);
  EXPECT_TRUE(ScaledLengths(model, wavelengths, 1.0));
  model.SetChecked("InLambdaBox", false);
  F("FrequencyEdit").SetValue(0);
  model.SetChecked("InLambdaBox", true);
  EXPECT_TRUE(ScaledLengths(model, wavelengths, 1.0));
  EXPECT_EQ(model.LastFrequency(), 1225);
}

TEST_F(MainForm, ValuePairs) {
  Start();
  model.ValueEditEnter("RLengthEdit");
  EXPECT_EQ(model.ItemIndex("RLengthGroup"), 2);
  EXPECT_EQ(view.focus, std::vector<std::string>{"RLengthEdit"}); // the group's click moves the focus back
  view.focus.clear();
  model.SetItemIndex("ROSHeightGroup", 1);
  EXPECT_EQ(view.focus, std::vector<std::string>{"ROSHeightEdit"});
  view.focus.clear();
  model.SetItemIndex("ROSHeightGroup", 0);
  EXPECT_TRUE(view.focus.empty());
}

TEST_F(MainForm, ShowHideAndFocus) {
  Start();
  model.SetItemIndex("ROSTypeGroup", 3);
  EXPECT_FALSE(model.Visible("ROSHeightGroup"));
  EXPECT_FALSE(model.Visible("ROSHeightEdit"));
  EXPECT_FALSE(model.Visible("ROSHeightCalculateBtn"));
  EXPECT_TRUE(model.Visible("ROSScreenShiftEdit"));
  model.SetItemIndex("TWATypeGroup", 1);
  EXPECT_FALSE(model.Visible("TWAHeightLabel"));
  EXPECT_FALSE(model.Visible("TWAHeightEdit"));
  EXPECT_FALSE(model.Visible("TWAHeightCalculateBtn"));

  view.focus.clear();
  model.SetChecked("RAdditionBox", true);
  model.SetChecked("RAdditionBox", false); // hiding never moves the focus
  model.SetItemIndex("CGDScreenGroup", 2);
  model.SetItemIndex("CGDScreenGroup", 0); // item 0 has no target
  model.SetItemIndex("ZZArrayGroup", 1);
  model.SetItemIndex("ZZArrayGroup", 0);
  EXPECT_EQ(view.focus, (std::vector<std::string>{"RHorOffsetEdit", "CGDScreenDistanceEdit", "ZZCountEdit",
                                                  "ZZStageCountEdit"}));
}

// The show/hide handlers, one row per item or state: what shows, what hides, and where the focus goes
// (set only when something is shown for entry).
struct ShowHideRow {
  std::string_view control;
  int value; // the item of a group, 0 or 1 for a box
  std::vector<std::string_view> shown;
  std::vector<std::string_view> hidden;
  std::string_view focus;
};

void PrintTo(const ShowHideRow& row, std::ostream* os) {
  *os << row.control << '=' << row.value;
}

class ShowHide : public ::testing::TestWithParam<ShowHideRow> {};

TEST_P(ShowHide, ShowsHidesAndFocuses) {
  const ShowHideRow& row = GetParam();
  TMainFormModel model;
  RecordingView view;
  model.SetView(&view);
  model.StartUp(nullptr);
  const forms::ControlDesign* control = forms::FindControl(row.control);
  ASSERT_NE(control, nullptr);
  const bool box = control->kind == forms::ControlKind::CheckBox;
  auto set = [&](int value) {
    if (box) {
      model.SetChecked(row.control, value != 0);
    } else {
      model.SetItemIndex(row.control, value);
    }
  };
  // From another state, so the handler runs whatever the designed state is.
  set(row.value == 0 ? 1 : 0);
  view.focus.clear();
  set(row.value);
  for (std::string_view name : row.shown) {
    EXPECT_TRUE(model.Visible(name)) << name;
  }
  for (std::string_view name : row.hidden) {
    EXPECT_FALSE(model.Visible(name)) << name;
  }
  const std::vector<std::string> focus =
      row.focus.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.focus)};
  EXPECT_EQ(view.focus, focus);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllHandlers, ShowHide, ::testing::Values(
    ShowHideRow{"RAdditionBox", 1, {"RHorOffsetLabel", "RHorOffsetEdit", "RVertOffsetLabel", "RVertOffsetEdit"}, {}, "RHorOffsetEdit"},
    ShowHideRow{"RAdditionBox", 0, {}, {"RHorOffsetLabel", "RHorOffsetEdit", "RVertOffsetLabel", "RVertOffsetEdit"}, ""},
    ShowHideRow{"RModifiedGroup", 0, {}, {"RCascadeDistanceEdit", "RInvertPowerBox", "RRombDeltaEdit", "RHeightDeltaLabel"}, ""},
    ShowHideRow{"RModifiedGroup", 1, {"RCascadeDistanceLabel", "RCascadeDistanceEdit", "RCascadeCountLabel", "RCascadeCountEdit", "RInvertPowerBox"}, {"RRombDeltaLabel", "RRombDeltaEdit", "RHeightDeltaLabel", "RHeightDeltaEdit"}, "RCascadeDistanceEdit"},
    ShowHideRow{"RModifiedGroup", 2, {"RRombDeltaLabel", "RRombDeltaEdit", "RHeightDeltaLabel", "RHeightDeltaEdit"}, {"RCascadeDistanceLabel", "RCascadeDistanceEdit", "RCascadeCountLabel", "RCascadeCountEdit", "RInvertPowerBox"}, "RRombDeltaEdit"},
    ShowHideRow{"CGDScreenGroup", 0, {}, {"CGDScreenStepEdit", "CGDScreenOutLabel", "CGDScreenDistanceEdit", "CGDScreenPhaseEdit", "CGDScreenPhaseCalculateBtn"}, ""},
    ShowHideRow{"CGDScreenGroup", 1, {"CGDScreenStepLabel", "CGDScreenStepEdit", "CGDScreenOutLabel", "CGDScreenOutEdit", "CGDScreenDistanceLabel", "CGDScreenDistanceEdit"}, {"CGDScreenPhaseLabel", "CGDScreenPhaseEdit", "CGDScreenPhaseCalculateBtn"}, "CGDScreenStepEdit"},
    ShowHideRow{"CGDScreenGroup", 2, {"CGDScreenDistanceLabel", "CGDScreenDistanceEdit"}, {"CGDScreenStepEdit", "CGDScreenOutEdit", "CGDScreenPhaseEdit"}, "CGDScreenDistanceEdit"},
    ShowHideRow{"CGDScreenGroup", 3, {"CGDScreenDistanceEdit", "CGDScreenPhaseLabel", "CGDScreenPhaseEdit", "CGDScreenPhaseCalculateBtn"}, {"CGDScreenStepLabel", "CGDScreenOutEdit"}, "CGDScreenPhaseEdit"},
    ShowHideRow{"LLFoldedDipoleBox", 1, {"LLLoopDiameterLabel", "LLLoopDiameterEdit", "LLLoopCountLabel", "LLLoopCountEdit"}, {}, "LLLoopDiameterEdit"},
    ShowHideRow{"LLFoldedDipoleBox", 0, {}, {"LLLoopDiameterLabel", "LLLoopDiameterEdit", "LLLoopCountLabel", "LLLoopCountEdit"}, ""},
    ShowHideRow{"LLDipoleGroup", 0, {"LLDirectorLengthLabel", "LLDirectorLengthEdit", "LLFirstDistanceEdit", "LLDirectorDistanceEdit"}, {"LLDistanceLabel", "LLDistanceEdit", "LLPhaseLabel", "LLPhaseEdit"}, "LLDirectorLengthEdit"},
    ShowHideRow{"LLDipoleGroup", 1, {"LLDistanceLabel", "LLDistanceEdit", "LLPhaseLabel", "LLPhaseEdit"}, {"LLDirectorLengthEdit", "LLFirstDistanceLabel", "LLDirectorDistanceEdit"}, "LLDistanceEdit"},
    ShowHideRow{"LLScreenBox", 1, {"LLScreenDistanceEdit", "LLScreenCountEdit", "LLScreenSizeLabel", "LLScreenLengthEdit"}, {}, "LLScreenDistanceEdit"},
    ShowHideRow{"LLScreenBox", 0, {}, {"LLScreenDistanceLabel", "LLScreenDistanceEdit", "LLScreenCountEdit", "LLScreenSizeEdit", "LLScreenLengthLabel"}, ""},
    ShowHideRow{"ROSTypeGroup", 0, {"ROSHeightGroup", "ROSHeightEdit", "ROSHeightCalculateBtn"}, {"ROSScreenShiftLabel", "ROSScreenShiftEdit"}, ""},
    ShowHideRow{"ROSTypeGroup", 2, {"ROSHeightGroup", "ROSHeightEdit"}, {"ROSScreenShiftEdit"}, ""},
    ShowHideRow{"ROSTypeGroup", 3, {"ROSScreenShiftLabel", "ROSScreenShiftEdit"}, {"ROSHeightGroup", "ROSHeightEdit", "ROSHeightCalculateBtn"}, ""},
    ShowHideRow{"ROSTypeGroup", 4, {"ROSScreenShiftEdit"}, {"ROSHeightGroup"}, ""},
    ShowHideRow{"ZZScreenBox", 1, {"ZZScreenDistanceLabel", "ZZScreenDistanceEdit", "ZZScreenStepEdit", "ZZScreenOutEdit"}, {}, "ZZScreenDistanceEdit"},
    ShowHideRow{"ZZScreenBox", 0, {}, {"ZZScreenDistanceEdit", "ZZScreenStepLabel", "ZZScreenOutEdit"}, ""},
    ShowHideRow{"ZZArrayGroup", 0, {"ZZStageCountEdit", "ZZStageDistanceEdit", "ZZElementCountLabel", "ZZElementDistanceEdit"}, {"ZZCountEdit", "ZZDistanceLabel", "ZZUsePowerLineBox"}, "ZZStageCountEdit"},
    ShowHideRow{"ZZArrayGroup", 1, {"ZZCountLabel", "ZZCountEdit", "ZZDistanceEdit", "ZZUsePowerLineBox"}, {"ZZStageCountLabel", "ZZStageDistanceEdit", "ZZElementCountEdit"}, "ZZCountEdit"},
    ShowHideRow{"HXVaryRadiusBox", 1, {"HXEndRadiusLabel", "HXEndRadiusEdit"}, {}, "HXEndRadiusEdit"},
    ShowHideRow{"HXVaryRadiusBox", 0, {}, {"HXEndRadiusLabel", "HXEndRadiusEdit"}, ""},
    ShowHideRow{"HXVaryStepBox", 1, {"HXEndStepLabel", "HXEndStepEdit"}, {}, "HXEndStepEdit"},
    ShowHideRow{"HXVaryStepBox", 0, {}, {"HXEndStepLabel", "HXEndStepEdit"}, ""},
    ShowHideRow{"HXArrayGroup", 0, {}, {"HXTDistanceEdit", "HXSDistanceLabel", "HXSDistanceEdit", "HXSCountEdit"}, ""},
    ShowHideRow{"HXArrayGroup", 1, {"HXTDistanceLabel", "HXTDistanceEdit"}, {"HXSDistanceEdit", "HXSCountLabel"}, "HXTDistanceEdit"},
    ShowHideRow{"HXArrayGroup", 2, {"HXSDistanceLabel", "HXSDistanceEdit", "HXSCountLabel", "HXSCountEdit"}, {"HXTDistanceEdit"}, "HXSDistanceEdit"},
    ShowHideRow{"TWATypeGroup", 0, {"TWAHeightLabel", "TWAHeightEdit", "TWAHeightCalculateBtn"}, {}, "TWAHeightEdit"},
    ShowHideRow{"TWATypeGroup", 1, {}, {"TWAHeightLabel", "TWAHeightEdit", "TWAHeightCalculateBtn"}, ""},
    ShowHideRow{"TWALoadGroup", 0, {"TWAMatchingResistanceEdit"}, {"TWAMatchingCapacityEdit", "TWAMatchingInductanceEdit"}, "TWAMatchingResistanceEdit"},
    ShowHideRow{"TWALoadGroup", 1, {"TWAMatchingCapacityEdit"}, {"TWAMatchingResistanceEdit", "TWAMatchingInductanceEdit"}, "TWAMatchingCapacityEdit"},
    ShowHideRow{"TWALoadGroup", 2, {"TWAMatchingInductanceEdit"}, {"TWAMatchingResistanceEdit", "TWAMatchingCapacityEdit"}, "TWAMatchingInductanceEdit"}));
// clang-format on

TEST_F(MainForm, EllipseRadiiSetInscribedRhombus) {
  Start();
  F("ERadiusAEdit").SetValue(1.0);
  EXPECT_NEAR(F("EPhiEdit").Value(), 45.0, 1e-12);
  EXPECT_NEAR(F("ELengthEdit").Value(), std::sqrt(2.0), 1e-12);
  F("EPhiEdit").SetValue(30);
  EXPECT_EQ(F("ERadiusAEdit").Value(), 1.0);
  EXPECT_EQ(F("ERadiusBEdit").Value(), 1.0);
}

TEST_F(MainForm, HelixTurnLength) {
  Start();
  F("HXStepEdit").SetValue(0.1);
  F("HXRadiusEdit").SetValue(0.25);
  EXPECT_NEAR(F("HXLengthEdit").Value(), std::sqrt(std::pow(3.141592653589793 / 2, 2) + 0.01), 1e-12);
  EXPECT_EQ(F("HXTDistanceEdit").Min(), 0.5);
  F("HXLengthEdit").SetValue(0.05);
  const double side = 0.05 / std::sqrt(2.0);
  EXPECT_NEAR(F("HXRadiusEdit").Value(), side, 1e-15);
  EXPECT_NEAR(F("HXStepEdit").Value(), side, 1e-15);
  EXPECT_NEAR(F("HXLengthEdit").Value(), std::hypot(2 * 3.141592653589793 * side, side), 1e-12);
  EXPECT_NEAR(F("HXLengthEdit").Value(), 0.22494, 1e-5);
}

TEST_F(MainForm, HelixPairSettlesAtOnce) {
  Start();
  F("HXStepEdit").SetValue(0.1);
  F("HXLengthEdit").SetValue(16.00084329808032);
  const double r = F("HXRadiusEdit").Value();
  EXPECT_NEAR(r, std::sqrt(16.00084329808032 * 16.00084329808032 - 0.01) / (2 * 3.141592653589793), 1e-12);
  EXPECT_NEAR(F("HXLengthEdit").Value(), 16.00084329808032, 1e-12);
}

TEST_F(MainForm, TravellingWaveCascadeLimit) {
  Start();
  F("TWADistanceEdit").SetValue(0.25);
  I("TWACountEdit").SetValue(21);
  EXPECT_DOUBLE_EQ(F("TWACascadeDistanceEdit").Min(), 5.0);
  F("TWACascadeDistanceEdit").SetValue(6);
  I("TWACountEdit").SetValue(30);
  EXPECT_DOUBLE_EQ(F("TWACascadeDistanceEdit").Min(), 7.25);
  if (F("TWACascadeDistanceEdit").Limited()) {
    EXPECT_DOUBLE_EQ(F("TWACascadeDistanceEdit").Value(), 7.25);
  }
}

TEST_F(MainForm, AutomaticName) {
  Start();
  model.PagesChange(9);
  EXPECT_EQ(model.Text("CaptionEdit"), "Антенна бегущей волны: БС N=21; l=0.5 wl; Rсв=180.0 Ом; l1=0.25 wl");
  EXPECT_TRUE(model.GenerateEnabled());
  model.PagesChange(0);
  EXPECT_FALSE(model.GenerateEnabled());
  EXPECT_EQ(model.Text("CaptionEdit"), "Антенна бегущей волны: БС N=21; l=0.5 wl; Rсв=180.0 Ом; l1=0.25 wl");
  model.PagesChange(1);
  model.SetChecked("AutoCaptionBox", false);
  EXPECT_FALSE(model.CaptionReadOnly());
  model.SetText("CaptionEdit", "Моя антенна");
  F("SRAPhiEdit").SetValue(50);
  EXPECT_EQ(model.Text("CaptionEdit"), "Моя антенна");
  model.SetChecked("AutoCaptionBox", true);
  EXPECT_EQ(model.Text("CaptionEdit"),
            "Объемная ромбическая антенна: Phi=50.0 град.; Режим бокового излучения");
  // Metres replace wavelengths in the name.
  model.SetItemIndex("SRALengthGroup", 1);
  model.SetChecked("InLambdaBox", false);
  F("SRAPhiEdit").SetValue(45);
  EXPECT_EQ(model.Text("CaptionEdit"), "Объемная ромбическая антенна: Phi=45.0 град.; L=0.122367 м");
}

TEST(MainFormSeparator, CommaLocale) {
  TMainFormModel model(',');
  model.StartUp(nullptr);
  EXPECT_EQ(model.Text("CaptionEdit"),
            "Объемная ромбическая антенна: Phi=45,0 град.; Режим бокового излучения");
  EXPECT_EQ(model.FloatField("RadiusEdit")->Text(), u"0,8");
}

double DoubleOf(const TStoredValue& v) {
  return StoredToDouble(v).value_or(std::nan(""));
}

TEST(MainFormSettings, RoundTripOfEveryValue) {
  TMainFormModel first;
  first.StartUp(nullptr);
  first.SetChecked("InLambdaBox", false);
  first.FloatField("FrequencyEdit")->SetValue(14.2);
  first.PagesChange(3);
  first.SetItemIndex("CGDScreenGroup", 1);
  first.IntField("CGDDipoleCountEdit")->SetValue(4);
  first.SetText("FileNameEdit", "/tmp/x.maa");
  first.SetCalculatorState("deg");
  TMemorySettings store;
  first.WriteSettings(store);
  EXPECT_EQ(store.Size(), forms::SettingsOrder().size());

  TMainFormModel second;
  second.StartUp(&store);
  EXPECT_TRUE(second.SettingsFound());
  TMemorySettings again;
  second.WriteSettings(again);
  for (const auto& [name, value] : store.Values()) {
    const auto other = again.Read(name);
    ASSERT_TRUE(other.has_value()) << name;
    EXPECT_EQ(other->type, value.type) << name;
    EXPECT_EQ(other->integer, value.integer) << name;
    EXPECT_EQ(other->text, value.text) << name;
    if (value.type == TStoredValue::Type::Binary) {
      // Linked fields (ellipse, helix, travelling-wave limits) are recomputed from each other while
      // they are restored, and a limit change re-reads the shown text: they agree to the digits shown.
      static const std::set<std::string> kLinked = {"ERadiusAEdit",
                                                    "ERadiusBEdit",
                                                    "EPhiEdit",
                                                    "ELengthEdit",
                                                    "HXLengthEdit",
                                                    "HXRadiusEdit",
                                                    "TWACascadeDistanceEdit",
                                                    "TWAParallelDistanceEdit"};
      const double a = DoubleOf(value);
      if (kLinked.count(name) != 0) {
        EXPECT_NEAR(DoubleOf(*other), a, 1e-6 * std::max(1.0, std::fabs(a))) << name;
      } else {
        EXPECT_EQ(other->bytes, value.bytes) << name;
      }
    }
  }
  EXPECT_EQ(second.ActivePage(), 3);
  EXPECT_EQ(second.CalculatorState(), "deg");
}

TEST(MainFormSettings, OutOfRangeAndWrongTypes) {
  TMemorySettings store;
  store.Write("Pages", StoredInteger(12));
  store.Write("RLengthGroup", StoredInteger(7));
  store.Write("RModifiedGroup", StoredInteger(-1));
  store.Write("RCountEdit", StoredInteger(5000));
  store.Write("RPhiEdit", StoredString("45"));
  store.Write("RDistanceEdit", StoredDouble(2.5));
  RecordingView view;
  TMainFormModel model;
  model.SetView(&view);
  model.StartUp(&store);
  EXPECT_EQ(model.ActivePage(), 0);
  EXPECT_EQ(model.ItemIndex("RLengthGroup"), 2);
  EXPECT_EQ(model.ItemIndex("RModifiedGroup"), 0);
  EXPECT_EQ(model.IntField("RCountEdit")->Value(), 1000);
  EXPECT_EQ(model.FloatField("RPhiEdit")->Value(), 45.0);
  EXPECT_EQ(model.FloatField("RDistanceEdit")->Value(), 2.5);
  EXPECT_EQ(view.errors, std::vector<std::string>{"RPhiEdit"});
}

TEST(MainFormSettings, IntegersBeyond32BitsAreCorrectedIntoTheLimits) {
  struct Row {
    const char* name;
    std::int64_t stored;
    int expected;
  } rows[] = {
      {"RCountEdit", 4294967298, 1000},        // wrapped, it was 2
      {"ZZCountEdit", 2147483648, 1000},       // wrapped, it was the minimum
      {"ECurrencyEdit", -4294967295, 1},       // wrapped, it was 1 by chance
      {"CGDDipoleCountEdit", INT64_MAX, 1000}, //
      {"RLengthGroup", 4294967296, 2},         // a radio group: its last item
      {"Pages", 4294967299, 0},                // no such page: the model text
  };
  TMemorySettings store;
  for (const Row& row : rows) {
    store.Write(row.name, StoredInteger(row.stored));
  }
  RecordingView view;
  TMainFormModel model;
  model.SetView(&view);
  model.StartUp(&store);
  for (const Row& row : rows) {
    const std::string_view name = row.name;
    const int value = name == "Pages"                   ? model.ActivePage()
                      : model.IntField(name) != nullptr ? model.IntField(name)->Value()
                                                        : model.ItemIndex(name);
    EXPECT_EQ(value, row.expected) << name;
  }
  EXPECT_TRUE(view.errors.empty());
}

TEST(MainFormSettings, NonFiniteNumbersAreRefused) {
  TMemorySettings store;
  store.Write("RPhiEdit", StoredDouble(std::nan("")));
  store.Write("FrequencyEdit", StoredDouble(INFINITY));
  store.Write("RDistanceEdit", StoredDouble(-INFINITY));
  store.Write("RadiusEdit", StoredDouble(2.5));
  RecordingView view;
  TMainFormModel model;
  model.SetView(&view);
  model.StartUp(&store);
  EXPECT_EQ(model.FloatField("RPhiEdit")->Value(), 45.0);
  EXPECT_EQ(model.FloatField("FrequencyEdit")->Value(), 2450.0);
  EXPECT_EQ(model.FloatField("RadiusEdit")->Value(), 2.5);
  EXPECT_TRUE(std::isfinite(model.FloatField("RDistanceEdit")->Value()));
  EXPECT_EQ(view.errors, (std::vector<std::string>{"FrequencyEdit", "RPhiEdit", "RDistanceEdit"}));
  model.PagesChange(2);
  EXPECT_EQ(model.Text("CaptionEdit").find("NAN"), std::string::npos) << model.Text("CaptionEdit");
}

TEST(MainFormSettings, EveryProblemOfARead) {
  // A file where every value is wrong: one report that holds them all.
  TMemorySettings store;
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    store.Write(entry.name, entry.type == forms::SettingType::String ? StoredInteger(1) : StoredString("x"));
  }
  store.Write("CaptionEdit", [] {
    TStoredValue list;
    list.type = TStoredValue::Type::List;
    list.text = "Ромб, 20 м";
    return list;
  }());
  RecordingView view;
  TMainFormModel model;
  model.SetView(&view);
  model.StartUp(&store);
  ASSERT_EQ(view.batches.size(), 1u);
  const auto& problems = view.batches.front();
  ASSERT_EQ(problems.size(), forms::SettingsOrder().size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(problems[i].name, forms::SettingsOrder()[i].name);
  }
  const auto caption = std::find_if(problems.begin(), problems.end(),
                                    [](const TSettingProblem& p) { return p.name == "CaptionEdit"; });
  EXPECT_EQ(caption->message, "текст с запятой должен быть в кавычках: Ромб, 20 м");
  // The view that does not take them at once still hears of each.
  EXPECT_EQ(view.errors.size(), problems.size());

  const std::string text = SettingProblemsText(problems);
  EXPECT_EQ(text.rfind("Значения настроек не прочитаны (" + std::to_string(problems.size()) + "):\n", 0), 0u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 21);
  EXPECT_TRUE(text.ends_with("\n… и ещё " + std::to_string(problems.size() - 20))) << text;
  EXPECT_EQ(SettingProblemsText({{"RPhiEdit", "значение не является числом"}}),
            "Значение настроек не прочитано:\nRPhiEdit: значение не является числом");

  // A clean read reports nothing at all.
  RecordingView quiet;
  TMainFormModel clean;
  clean.SetView(&quiet);
  TMemorySettings good;
  good.Write("RPhiEdit", StoredDouble(50));
  clean.StartUp(&good);
  EXPECT_TRUE(quiet.batches.empty());
}

// The model name is one line however it arrives: a stored one with control characters is taken with
// spaces in their place and a warning, a typed or pasted one is made one line as well.
TEST(MainFormSettings, ControlCharactersOfANameBecomeSpaces) {
  using namespace std::string_literals;
  const std::vector<std::string> controls = {"\n"s,   "\r"s,   "\r\n"s, "\0"s, "\v"s,   "\f"s,
                                             "\x1b"s, "\x1a"s, "\x7f"s, "\t"s, "\x01"s, "\x1f"s};
  for (const std::string& control : controls) {
    TMemorySettings store;
    store.Write("AutoCaptionBox", StoredInteger(0));
    store.Write("CaptionEdit", StoredString("Ромб" + control + "GW 1"));
    RecordingView view;
    TMainFormModel model;
    model.SetView(&view);
    model.StartUp(&store);
    EXPECT_EQ(model.Text("CaptionEdit"), "Ромб" + std::string(control.size(), ' ') + "GW 1");
    EXPECT_TRUE(view.batches.empty());
    ASSERT_EQ(view.warnings.size(), 1u);
    ASSERT_EQ(view.warnings[0].size(), 1u);
    EXPECT_EQ(SettingWarningsText(view.warnings[0]),
              "Значение настроек изменено:\nCaptionEdit: управляющие символы заменены пробелами");
    model.SetText("CaptionEdit", "a" + control + "b");
    EXPECT_EQ(model.Text("CaptionEdit"), "a" + std::string(control.size(), ' ') + "b");
  }
  // A name of one line is kept as it stands, without a word.
  TMemorySettings store;
  store.Write("AutoCaptionBox", StoredInteger(0));
  store.Write("CaptionEdit", StoredString("Ромб «20 м» ~ a\\b"));
  RecordingView view;
  TMainFormModel model;
  model.SetView(&view);
  model.StartUp(&store);
  EXPECT_EQ(model.Text("CaptionEdit"), "Ромб «20 м» ~ a\\b");
  EXPECT_TRUE(view.warnings.empty());
}

TEST(MainFormSettings, MetreLengthsAreRestoredAfterConversion) {
  TMemorySettings store;
  store.Write("FrequencyEdit", StoredDouble(14.99));
  store.Write("InLambdaBox", StoredInteger(0));
  store.Write("RDistanceEdit", StoredDouble(7.5));
  TMainFormModel model;
  model.StartUp(&store);
  const double lambda = 299.8 / 14.99;
  EXPECT_EQ(model.FloatField("RDistanceEdit")->Value(), 7.5);
  EXPECT_DOUBLE_EQ(model.FloatField("RDistanceEdit")->Max(), 100.0 * lambda);
  // A length without a stored value shows its designed wavelength value in metres.
  EXPECT_DOUBLE_EQ(model.FloatField("SRALengthEdit")->Value(), lambda);
}

} // namespace
} // namespace zentrel::app
