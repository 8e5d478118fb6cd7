#include "forms/MainLists.h"

#include "forms/Pages.h"
#include "text/Translate.h"

#include <vector>

namespace zentrel::forms {

namespace {

constexpr CalculateButton kCalculateButtons[] = {
    {"SRALengthCalculateBtn", ZT_NOOP("Pages", "Вычислить длину стороны ромба"), "SRALengthEdit"},
    {"SRABetaCalculateBtn", ZT_NOOP("Pages", "Вычислить угол между плоскостями ромбов"), "SRABetaEdit"},
    {"SRALineWidthCalculateBtn", ZT_NOOP("Pages", "Вычислить зазор между полуромбами"), "SRALineWidthEdit"},
    {"RLengthCalculateBtn", ZT_NOOP("Pages", "Вычислить длину стороны ромба"), "RLengthEdit"},
    {"RLineWidthCalculateBtn", ZT_NOOP("Pages", "Вычислить зазор между полуромбами"), "RLineWidthEdit"},
    {"CGDScreenPhaseCalculateBtn", ZT_NOOP("Pages", "Вычислить фазу излучателей"), "CGDScreenPhaseEdit"},
    {"ELineWidthCalculateBtn", ZT_NOOP("Pages", "Вычислить зазор между полуромбами"), "ELineWidthEdit"},
    {"ROSDeltaCalculateBtn", ZT_NOOP("Pages", "Вычислить угол отклонения максимума ДН"), "ROSDeltaEdit"},
    {"ROSLengthCalculateBtn", ZT_NOOP("Pages", "Вычислить длину стороны ромба"), "ROSLengthEdit"},
    {"ROSHeightCalculateBtn", ZT_NOOP("Pages", "Вычислить высоту элемента над рефлектором"), "ROSHeightEdit"},
    {"ROSLineWidthCalculateBtn", ZT_NOOP("Pages", "Вычислить зазор между полуромбами"), "ROSLineWidthEdit"},
    {"TWAHeightCalculateBtn", ZT_NOOP("Pages", "Вычислить высоту подвеса антенны над землей"),
     "TWAHeightEdit"},
    {"TWADistanceCalculateBtn", ZT_NOOP("Pages", "Вычислить расстояние между соседними вибраторами"),
     "TWADistanceEdit"},
    {"TWALineWidthCalculateBtn", ZT_NOOP("Pages", "Вычислить ширину линии питания"), "TWALineWidthEdit"},
};

// The stored control values in the order they are read and written; their types follow from the
// controls' kinds.
constexpr std::string_view kSettings[] = {
    "Pages",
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
    "TWACascadePhaseEdit",
};

SettingType TypeOf(std::string_view name) {
  const ControlDesign* c = FindControl(name);
  if (c == nullptr) {
    // Not a control: the active page and the calculator's angle unit.
    return name == "Pages" ? SettingType::Integer : SettingType::String;
  }
  switch (c->kind) {
  case ControlKind::Float:
    return SettingType::Double;
  case ControlKind::Int:
  case ControlKind::RadioGroup:
    return SettingType::Integer;
  case ControlKind::CheckBox:
    return SettingType::Bool;
  case ControlKind::Text:
    return SettingType::String;
  }
  return SettingType::String;
}

// Every control of the header and the pages, in tab order.
template <class F> void ForEachControl(F f) {
  for (const ControlDesign& c : HeaderControls()) {
    f(c);
  }
  for (const PageDesign& page : AntennaPages()) {
    for (const ControlDesign& c : page.controls) {
      f(c);
    }
  }
}

} // namespace

std::span<const std::string_view> LengthEdits() {
  static const std::vector<std::string_view> lengths = [] {
    std::vector<std::string_view> out;
    ForEachControl([&](const ControlDesign& c) {
      if (c.length) {
        out.push_back(c.name);
      }
    });
    return out;
  }();
  return lengths;
}

bool IsLengthEdit(std::string_view name) {
  const ControlDesign* c = FindControl(name);
  return c != nullptr && c->length;
}

std::string_view EditUnitOf(std::string_view field) {
  const ControlDesign* c = FindControl(field);
  return c == nullptr ? std::string_view() : c->unit;
}

std::span<const ValuePair> ValuePairs() {
  static const std::vector<ValuePair> pairs = [] {
    std::vector<ValuePair> out;
    ForEachControl([&](const ControlDesign& c) {
      if (!c.besideGroup.empty() && c.besideItem < 0) {
        out.push_back({c.besideGroup, c.name});
      }
    });
    return out;
  }();
  return pairs;
}

std::span<const CalculateButton> CalculateButtons() {
  return kCalculateButtons;
}

std::string CalculateHintText(const CalculateButton& button) {
  return text::Tr("Pages", button.hint);
}

std::span<const SettingEntry> SettingsOrder() {
  static const std::vector<SettingEntry> order = [] {
    std::vector<SettingEntry> out;
    for (std::string_view name : kSettings) {
      out.push_back({name, TypeOf(name)});
    }
    return out;
  }();
  return order;
}

} // namespace zentrel::forms
