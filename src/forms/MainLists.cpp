#include "forms/MainLists.h"

namespace zentrel::forms {

namespace {

constexpr std::string_view kLengthEdits[] = {
    "SRALengthEdit",
    "SRADistanceEdit",
    "RLengthEdit",
    "RDistanceEdit",
    "RHorOffsetEdit",
    "RVertOffsetEdit",
    "RCascadeDistanceEdit",
    "RRombDeltaEdit",
    "RHeightDeltaEdit",
    "CGDLengthEdit",
    "CGDDipoleDistanceEdit",
    "CGDStageDistanceEdit",
    "CGDScreenStepEdit",
    "CGDScreenOutEdit",
    "CGDScreenDistanceEdit",
    "LLLengthEdit",
    "LLLoopDiameterEdit",
    "LLDirectorLengthEdit",
    "LLFirstDistanceEdit",
    "LLDirectorDistanceEdit",
    "LLDistanceEdit",
    "LLScreenDistanceEdit",
    "LLScreenSizeEdit",
    "LLScreenLengthEdit",
    "ERadiusAEdit",
    "ERadiusBEdit",
    "ELengthEdit",
    "ROSLengthEdit",
    "ROSHeightEdit",
    "ROSScreenStepEdit",
    "ROSScreenOutEdit",
    "ROSScreenShiftEdit",
    "ZZLengthEdit",
    "ZZLineWidthEdit",
    "ZZOffsetEdit",
    "ZZScreenDistanceEdit",
    "ZZScreenStepEdit",
    "ZZScreenOutEdit",
    "ZZStageDistanceEdit",
    "ZZElementDistanceEdit",
    "ZZDistanceEdit",
    "HXRadiusEdit",
    "HXStepEdit",
    "HXLengthEdit",
    "HXEndRadiusEdit",
    "HXEndStepEdit",
    "HXScreenStepEdit",
    "HXScreenOutEdit",
    "HXScreenDistanceEdit",
    "HXTDistanceEdit",
    "HXSDistanceEdit",
    "TWAHeightEdit",
    "TWALengthEdit",
    "TWADistanceEdit",
    "TWACascadeDistanceEdit",
    "TWAParallelDistanceEdit",
};

constexpr EditUnit kEditUnits[] = {
    {"FrequencyEdit", "МГц"},
    {"RadiusEdit", "мм"},
    {"SRAPhiEdit", "град."},
    {"SRABetaEdit", "град."},
    {"SRALineWidthEdit", "мм"},
    {"SRAResistanceEdit", "Ом"},
    {"RPhiEdit", "град."},
    {"RLineWidthEdit", "мм"},
    {"RResistanceEdit", "Ом"},
    {"CGDScreenPhaseEdit", "град."},
    {"LLPhaseEdit", "град."},
    {"ELineWidthEdit", "мм"},
    {"EResistanceEdit", "Ом"},
    {"EPhiEdit", "град."},
    {"ROSPhiEdit", "град."},
    {"ROSDeltaEdit", "град."},
    {"ROSLineWidthEdit", "мм"},
    {"ROSResistanceEdit", "Ом"},
    {"ZZPhiEdit", "град."},
    {"TWAMatchingResistanceEdit", "Ом"},
    {"TWAMatchingCapacityEdit", "пФ"},
    {"TWAMatchingInductanceEdit", "мГн"},
    {"TWALineWidthEdit", "мм"},
    {"TWALineResistanceEdit", "Ом"},
    {"TWACascadePhaseEdit", "град."},
};

constexpr ValuePair kValuePairs[] = {
    {"SRALengthGroup", "SRALengthEdit"},     {"SRABetaGroup", "SRABetaEdit"},
    {"SRADistanceGroup", "SRADistanceEdit"}, {"RLengthGroup", "RLengthEdit"},
    {"ROSLengthGroup", "ROSLengthEdit"},     {"ROSHeightGroup", "ROSHeightEdit"},
};

constexpr CalculateButton kCalculateButtons[] = {
    {"SRALengthCalculateBtn", "Вычислить длину стороны ромба", "SRALengthEdit"},
    {"SRABetaCalculateBtn", "Вычислить угол между плоскостями ромбов", "SRABetaEdit"},
    {"SRALineWidthCalculateBtn", "Вычислить зазор между полуромбами", "SRALineWidthEdit"},
    {"RLengthCalculateBtn", "Вычислить длину стороны ромба", "RLengthEdit"},
    {"RLineWidthCalculateBtn", "Вычислить зазор между полуромбами", "RLineWidthEdit"},
    {"CGDScreenPhaseCalculateBtn", "Вычислить фазу излучателей", "CGDScreenPhaseEdit"},
    {"ELineWidthCalculateBtn", "Вычислить зазор между полуромбами", "ELineWidthEdit"},
    {"ROSDeltaCalculateBtn", "Вычислить угол отклонения максимума ДН", "ROSDeltaEdit"},
    {"ROSLengthCalculateBtn", "Вычислить длину стороны ромба", "ROSLengthEdit"},
    {"ROSHeightCalculateBtn", "Вычислить высоту элемента над рефлектором", "ROSHeightEdit"},
    {"ROSLineWidthCalculateBtn", "Вычислить зазор между полуромбами", "ROSLineWidthEdit"},
    {"TWAHeightCalculateBtn", "Вычислить высоту подвеса антенны над землей", "TWAHeightEdit"},
    {"TWADistanceCalculateBtn", "Вычислить расстояние между соседними вибраторами", "TWADistanceEdit"},
    {"TWALineWidthCalculateBtn", "Вычислить ширину линии питания", "TWALineWidthEdit"},
};

constexpr SettingEntry kSettings[] = {
    {"Pages", SettingType::Integer},
    {"CalculatorDlg", SettingType::String},
    {"FileNameEdit", SettingType::String},
    {"FrequencyEdit", SettingType::Double},
    {"RadiusEdit", SettingType::Double},
    {"InLambdaBox", SettingType::Bool},
    {"AutoCaptionBox", SettingType::Bool},
    {"CaptionEdit", SettingType::String},
    {"SRAPhiEdit", SettingType::Double},
    {"SRALengthGroup", SettingType::Integer},
    {"SRALengthEdit", SettingType::Double},
    {"SRABetaGroup", SettingType::Integer},
    {"SRABetaEdit", SettingType::Double},
    {"SRALineWidthEdit", SettingType::Double},
    {"SRAResistanceEdit", SettingType::Double},
    {"SRACountEdit", SettingType::Integer},
    {"SRADistanceGroup", SettingType::Integer},
    {"SRADistanceEdit", SettingType::Double},
    {"SRAUsePowerLineBox", SettingType::Bool},
    {"SRAModifiedBox", SettingType::Bool},
    {"RPhiEdit", SettingType::Double},
    {"RLengthGroup", SettingType::Integer},
    {"RLengthEdit", SettingType::Double},
    {"RLineWidthEdit", SettingType::Double},
    {"RResistanceEdit", SettingType::Double},
    {"RCountEdit", SettingType::Integer},
    {"RDistanceEdit", SettingType::Double},
    {"RAdditionBox", SettingType::Bool},
    {"RHorOffsetEdit", SettingType::Double},
    {"RVertOffsetEdit", SettingType::Double},
    {"RModifiedGroup", SettingType::Integer},
    {"RCascadeDistanceEdit", SettingType::Double},
    {"RCascadeCountEdit", SettingType::Integer},
    {"RInvertPowerBox", SettingType::Bool},
    {"RRombDeltaEdit", SettingType::Double},
    {"RHeightDeltaEdit", SettingType::Double},
    {"CGDTypeGroup", SettingType::Integer},
    {"CGDLengthEdit", SettingType::Double},
    {"CGDDipoleCountEdit", SettingType::Integer},
    {"CGDDipoleDistanceEdit", SettingType::Double},
    {"CGDStageCountEdit", SettingType::Integer},
    {"CGDStageDistanceEdit", SettingType::Double},
    {"CGDScreenGroup", SettingType::Integer},
    {"CGDScreenStepEdit", SettingType::Double},
    {"CGDScreenOutEdit", SettingType::Double},
    {"CGDScreenPhaseEdit", SettingType::Double},
    {"CGDScreenDistanceEdit", SettingType::Double},
    {"LLTypeGroup", SettingType::Integer},
    {"LLLengthEdit", SettingType::Double},
    {"LLCountEdit", SettingType::Integer},
    {"LLFoldedDipoleBox", SettingType::Bool},
    {"LLLoopDiameterEdit", SettingType::Double},
    {"LLLoopCountEdit", SettingType::Integer},
    {"LLDipoleGroup", SettingType::Integer},
    {"LLDirectorLengthEdit", SettingType::Double},
    {"LLFirstDistanceEdit", SettingType::Double},
    {"LLDirectorDistanceEdit", SettingType::Double},
    {"LLDistanceEdit", SettingType::Double},
    {"LLPhaseEdit", SettingType::Double},
    {"LLScreenBox", SettingType::Bool},
    {"LLScreenDistanceEdit", SettingType::Double},
    {"LLScreenCountEdit", SettingType::Integer},
    {"LLScreenSizeEdit", SettingType::Double},
    {"LLScreenLengthEdit", SettingType::Double},
    {"ECurrencyEdit", SettingType::Integer},
    {"ELineWidthEdit", SettingType::Double},
    {"EResistanceEdit", SettingType::Double},
    {"ERadiusAEdit", SettingType::Double},
    {"ERadiusBEdit", SettingType::Double},
    {"EPhiEdit", SettingType::Double},
    {"ELengthEdit", SettingType::Double},
    {"ROSPhiEdit", SettingType::Double},
    {"ROSTypeGroup", SettingType::Integer},
    {"ROSDeltaEdit", SettingType::Double},
    {"ROSLengthGroup", SettingType::Integer},
    {"ROSLengthEdit", SettingType::Double},
    {"ROSHeightGroup", SettingType::Integer},
    {"ROSHeightEdit", SettingType::Double},
    {"ROSLineWidthEdit", SettingType::Double},
    {"ROSResistanceEdit", SettingType::Double},
    {"ROSScreenStepEdit", SettingType::Double},
    {"ROSScreenOutEdit", SettingType::Double},
    {"ROSScreenShiftEdit", SettingType::Double},
    {"ZZWindCountEdit", SettingType::Integer},
    {"ZZLengthEdit", SettingType::Double},
    {"ZZPhiEdit", SettingType::Double},
    {"ZZLineWidthEdit", SettingType::Double},
    {"ZZOffsetEdit", SettingType::Double},
    {"ZZOpenEndedBox", SettingType::Bool},
    {"ZZExtendedBox", SettingType::Bool},
    {"ZZScreenBox", SettingType::Bool},
    {"ZZScreenDistanceEdit", SettingType::Double},
    {"ZZScreenStepEdit", SettingType::Double},
    {"ZZScreenOutEdit", SettingType::Double},
    {"ZZArrayGroup", SettingType::Integer},
    {"ZZStageCountEdit", SettingType::Integer},
    {"ZZStageDistanceEdit", SettingType::Double},
    {"ZZElementCountEdit", SettingType::Integer},
    {"ZZElementDistanceEdit", SettingType::Double},
    {"ZZCountEdit", SettingType::Integer},
    {"ZZDistanceEdit", SettingType::Double},
    {"ZZUsePowerLineBox", SettingType::Bool},
    {"HXCurrencyEdit", SettingType::Integer},
    {"HXRadiusEdit", SettingType::Double},
    {"HXLengthEdit", SettingType::Double},
    {"HXStepEdit", SettingType::Double},
    {"HXVaryRadiusBox", SettingType::Bool},
    {"HXEndRadiusEdit", SettingType::Double},
    {"HXVaryStepBox", SettingType::Bool},
    {"HXEndStepEdit", SettingType::Double},
    {"HXCountEdit", SettingType::Integer},
    {"HXScreenStepEdit", SettingType::Double},
    {"HXScreenOutEdit", SettingType::Double},
    {"HXScreenDistanceEdit", SettingType::Double},
    {"HXPowerTypeGroup", SettingType::Integer},
    {"HXArrayGroup", SettingType::Integer},
    {"HXTDistanceEdit", SettingType::Double},
    {"HXSDistanceEdit", SettingType::Double},
    {"HXSCountEdit", SettingType::Integer},
    {"TWATypeGroup", SettingType::Integer},
    {"TWAHeightEdit", SettingType::Double},
    {"TWALoadGroup", SettingType::Integer},
    {"TWAMatchingResistanceEdit", SettingType::Double},
    {"TWAMatchingCapacityEdit", SettingType::Double},
    {"TWAMatchingInductanceEdit", SettingType::Double},
    {"TWACountEdit", SettingType::Integer},
    {"TWALengthEdit", SettingType::Double},
    {"TWADistanceEdit", SettingType::Double},
    {"TWALineWidthEdit", SettingType::Double},
    {"TWALineResistanceEdit", SettingType::Double},
    {"TWAParallelCountEdit", SettingType::Integer},
    {"TWAParallelDistanceEdit", SettingType::Double},
    {"TWACascadeCountEdit", SettingType::Integer},
    {"TWACascadeDistanceEdit", SettingType::Double},
    {"TWACascadePhaseEdit", SettingType::Double},
};

constexpr std::string_view kPlacement[] = {
    "WindowState",        "Flags",
    "MinPositionX",       "MinPositionY",
    "MaxPositionX",       "MaxPositionY",
    "NormalPositionLeft", "NormalPositionRight",
    "NormalPositionTop",  "NormalPositionBottom",
};

} // namespace

std::span<const std::string_view> LengthEdits() {
  return kLengthEdits;
}

bool IsLengthEdit(std::string_view name) {
  for (std::string_view field : kLengthEdits) {
    if (field == name) {
      return true;
    }
  }
  return false;
}

std::span<const EditUnit> EditUnits() {
  return kEditUnits;
}

std::string_view EditUnitOf(std::string_view field) {
  for (const EditUnit& entry : kEditUnits) {
    if (entry.field == field) {
      return entry.unit;
    }
  }
  return {};
}

std::span<const ValuePair> ValuePairs() {
  return kValuePairs;
}

std::span<const CalculateButton> CalculateButtons() {
  return kCalculateButtons;
}

std::span<const SettingEntry> SettingsOrder() {
  return kSettings;
}

std::span<const std::string_view> PlacementValueNames() {
  return kPlacement;
}

} // namespace zentrel::forms
