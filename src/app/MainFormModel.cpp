#include "app/MainFormModel.h"

#include "app/AutoCaption.h"
#include "app/ModelFile.h"
#include "app/ModelFileName.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "generators/Generators.h"
#include "text/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

namespace zentrel::app {

using forms::ControlDesign;
using forms::ControlKind;

std::optional<TStoredValue> TMemorySettings::Read(std::string_view name, forms::SettingType) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    return std::nullopt;
  }
  return it->second;
}

void TMemorySettings::Write(std::string_view name, const TStoredValue& value) {
  values_[std::string(name)] = value;
  exists_ = true;
}

TStoredValue StoredInteger(std::int64_t v) {
  TStoredValue s;
  s.type = TStoredValue::Type::Integer;
  s.integer = v;
  return s;
}

TStoredValue StoredString(std::string v) {
  TStoredValue s;
  s.type = TStoredValue::Type::String;
  s.text = std::move(v);
  return s;
}

std::optional<double> StoredToDouble(const TStoredValue& s) {
  if (s.type != TStoredValue::Type::Binary || s.bytes.size() != 8) {
    return std::nullopt;
  }
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    bits |= static_cast<std::uint64_t>(s.bytes[static_cast<std::size_t>(i)]) << (8 * i);
  }
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

TStoredValue StoredDouble(double v) {
  // Eight bytes of IEEE 754, little-endian, whatever the machine's byte order.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  TStoredValue s;
  s.type = TStoredValue::Type::Binary;
  for (int i = 0; i < 8; ++i) {
    s.bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  return s;
}

std::string SettingProblemsText(const std::vector<TSettingProblem>& problems) {
  // A box taller than the screen helps nobody: the first values name the trouble well enough.
  constexpr std::size_t kShown = 20;
  std::string text = problems.size() == 1
                         ? text::Tr("Settings", "Значение настроек не прочитано:")
                         : text::Arg(text::Tr("Settings", "Значения настроек не прочитаны (%1):"),
                                     {std::to_string(problems.size())});
  for (std::size_t i = 0; i < problems.size() && i < kShown; ++i) {
    text += "\n" + problems[i].name + ": " + problems[i].message;
  }
  if (problems.size() > kShown) {
    text += "\n" + text::Arg(text::Tr("Settings", "… и ещё %1"), {std::to_string(problems.size() - kShown)});
  }
  return text;
}

namespace {

std::string_view PageName(int index) {
  if (index == 0) {
    return "MAAFile";
  }
  const auto pages = forms::AntennaPages();
  if (index > 0 && static_cast<std::size_t>(index) <= pages.size()) {
    return pages[static_cast<std::size_t>(index) - 1].name;
  }
  return {};
}

// The lambda factor of the current frequency, or nothing when the frequency leaves it undefined.
std::optional<double> Wavelength(double frequency) {
  const double lambda = kLightSpeed / frequency;
  if (!(frequency > 0) || !std::isfinite(lambda) || lambda == 0) {
    return std::nullopt;
  }
  return lambda;
}

} // namespace

TMainFormModel::TMainFormModel(char decimalSeparator) : separator_(decimalSeparator) {
  view_ = &nullView_;
  CreateControls();
  lastFrequency_ = FloatField("FrequencyEdit")->Value();
}

TMainFormModel::~TMainFormModel() = default;

void TMainFormModel::CreateControls() {
  auto create = [this](const ControlDesign& c) {
    const std::string name(c.name);
    switch (c.kind) {
    case ControlKind::Float: {
      auto field = std::make_unique<controls::TFloatField>();
      field->SetBuilding(true);
      field->SetDecimalSeparator(static_cast<char16_t>(separator_));
      field->SetSigned(c.isSigned);
      field->SetMax(c.max);
      field->SetMin(c.min);
      field->SetMax(c.max);
      field->SetLimited(c.limited);
      field->SetIncrement(c.increment);
      field->SetPageSize(c.pageSize);
      field->SetFloatFormat(c.floatFormat);
      field->SetValue(c.value);
      field->SetBuilding(false);
      field->OnChangeValue = [this, name] {
        Notify(name);
        Fire(name);
      };
      floats_.emplace(name, std::move(field));
      break;
    }
    case ControlKind::Int: {
      auto field = std::make_unique<controls::TIntField>();
      field->SetBuilding(true);
      field->SetSigned(c.isSigned);
      field->SetMax(static_cast<std::int32_t>(c.max));
      field->SetMin(static_cast<std::int32_t>(c.min));
      field->SetMax(static_cast<std::int32_t>(c.max));
      field->SetLimited(c.limited);
      field->SetIncrement(static_cast<std::int32_t>(c.increment));
      field->SetPageSize(static_cast<std::int32_t>(c.pageSize));
      field->SetValue(static_cast<std::int32_t>(c.value));
      field->SetBuilding(false);
      field->OnChangeValue = [this, name] {
        Notify(name);
        Fire(name);
      };
      ints_.emplace(name, std::move(field));
      break;
    }
    case ControlKind::CheckBox:
      boxes_[name] = c.value != 0;
      break;
    case ControlKind::RadioGroup:
      groups_[name] = static_cast<int>(c.value);
      break;
    case ControlKind::Text:
      texts_[name] = std::string(c.text);
      break;
    }
  };
  for (const ControlDesign& c : forms::HeaderControls()) {
    create(c);
  }
  for (const forms::PageDesign& page : forms::AntennaPages()) {
    for (const ControlDesign& c : page.controls) {
      create(c);
    }
  }

  // The event handlers of the controls; every other number field, box and group refreshes the name.
  auto on = [this](std::initializer_list<std::string_view> names, void (TMainFormModel::*handler)()) {
    for (std::string_view n : names) {
      handlers_[std::string(n)] = [this, handler] { (this->*handler)(); };
    }
  };
  on({"InLambdaBox"}, &TMainFormModel::InLambdaBoxClick);
  on({"AutoCaptionBox"}, &TMainFormModel::AutoCaptionBoxClick);
  on({"FrequencyEdit"}, &TMainFormModel::FrequencyEditChangeValue);
  on({"RAdditionBox"}, &TMainFormModel::RAdditionBoxClick);
  on({"RModifiedGroup"}, &TMainFormModel::RModifiedGroupClick);
  on({"CGDScreenGroup"}, &TMainFormModel::CGDScreenGroupClick);
  on({"LLFoldedDipoleBox"}, &TMainFormModel::LLFoldedDipoleBoxClick);
  on({"LLDipoleGroup"}, &TMainFormModel::LLDipoleGroupClick);
  on({"LLScreenBox"}, &TMainFormModel::LLScreenBoxClick);
  on({"ROSTypeGroup"}, &TMainFormModel::ROSTypeGroupClick);
  on({"ZZScreenBox"}, &TMainFormModel::ZZScreenBoxClick);
  on({"ZZArrayGroup"}, &TMainFormModel::ZZArrayGroupClick);
  on({"HXVaryRadiusBox"}, &TMainFormModel::HXVaryRadiusBoxClick);
  on({"HXVaryStepBox"}, &TMainFormModel::HXVaryStepBoxClick);
  on({"HXArrayGroup"}, &TMainFormModel::HXArrayGroupClick);
  on({"TWATypeGroup"}, &TMainFormModel::TWATypeGroupClick);
  on({"TWALoadGroup"}, &TMainFormModel::TWALoadGroupClick);
  on({"ERadiusAEdit", "ERadiusBEdit"}, &TMainFormModel::ERadiusABEditChangeValue);
  on({"EPhiEdit", "ELengthEdit"}, &TMainFormModel::EPhiLengthEditChangeValue);
  on({"HXRadiusEdit", "HXStepEdit"}, &TMainFormModel::HXRadiusEditChangeValue);
  on({"HXLengthEdit"}, &TMainFormModel::HXLengthEditChangeValue);
  on({"TWACountEdit", "TWADistanceEdit"}, &TMainFormModel::TWAFullLengthChanged);
  on({"TWALengthEdit"}, &TMainFormModel::TWAWidthChanged);
  for (const forms::ValuePair& pair : forms::ValuePairs()) {
    const std::string group(pair.group);
    handlers_[group] = [this, group] { ValueGroupClick(group); };
  }
}

const controls::TFloatField* TMainFormModel::FloatField(std::string_view name) const {
  auto it = floats_.find(std::string(name));
  return it == floats_.end() ? nullptr : it->second.get();
}

controls::TFloatField* TMainFormModel::FloatField(std::string_view name) {
  return const_cast<controls::TFloatField*>(std::as_const(*this).FloatField(name));
}

const controls::TIntField* TMainFormModel::IntField(std::string_view name) const {
  auto it = ints_.find(std::string(name));
  return it == ints_.end() ? nullptr : it->second.get();
}

controls::TIntField* TMainFormModel::IntField(std::string_view name) {
  return const_cast<controls::TIntField*>(std::as_const(*this).IntField(name));
}

controls::TNumberField* TMainFormModel::NumberField(std::string_view name) {
  if (auto* f = FloatField(name)) {
    return f;
  }
  return IntField(name);
}

bool TMainFormModel::Checked(std::string_view name) const {
  auto it = boxes_.find(std::string(name));
  return it != boxes_.end() && it->second;
}

void TMainFormModel::SetChecked(std::string_view name, bool checked) {
  auto it = boxes_.find(std::string(name));
  if (it == boxes_.end() || it->second == checked) {
    return;
  }
  it->second = checked;
  Notify(name);
  Fire(name);
}

int TMainFormModel::ItemIndex(std::string_view name) const {
  auto it = groups_.find(std::string(name));
  return it == groups_.end() ? -1 : it->second;
}

void TMainFormModel::SetItemIndex(std::string_view name, int index) {
  auto it = groups_.find(std::string(name));
  if (it == groups_.end() || it->second == index) {
    return;
  }
  it->second = index;
  Notify(name);
  Fire(name);
}

const std::string& TMainFormModel::Text(std::string_view name) const {
  static const std::string kEmpty;
  auto it = texts_.find(std::string(name));
  return it == texts_.end() ? kEmpty : it->second;
}

void TMainFormModel::SetText(std::string_view name, std::string text) {
  auto it = texts_.find(std::string(name));
  if (it == texts_.end() || it->second == text) {
    return;
  }
  it->second = std::move(text);
  Notify(name);
}

bool TMainFormModel::Visible(std::string_view name) const {
  auto it = hidden_.find(std::string(name));
  return it == hidden_.end() || !it->second;
}

std::string_view TMainFormModel::ActivePageName() const {
  return PageName(activePage_);
}

void TMainFormModel::SetActivePage(int index) {
  if (PageName(index).empty()) {
    index = 0;
  }
  if (index != activePage_) {
    activePage_ = index;
    view_->ActivePageChanged(index);
  }
}

void TMainFormModel::PagesChange(int index) {
  SetActivePage(index);
  const bool enabled = activePage_ != 0;
  if (enabled != generateEnabled_) {
    generateEnabled_ = enabled;
    view_->GenerateEnabledChanged(enabled);
  }
  AutoCaptionUpdate();
}

void TMainFormModel::Fire(std::string_view control) {
  auto it = handlers_.find(std::string(control));
  if (it != handlers_.end()) {
    it->second();
  } else {
    AutoCaptionUpdate();
  }
}

void TMainFormModel::Notify(std::string_view name) {
  view_->ControlChanged(name);
}

void TMainFormModel::Show(std::initializer_list<std::string_view> names, bool visible) {
  for (std::string_view n : names) {
    bool& hidden = hidden_[std::string(n)];
    if (hidden == visible) {
      hidden = !visible;
      view_->VisibilityChanged(n, visible);
    }
  }
}

void TMainFormModel::Focus(std::string_view name) {
  if (ready_) {
    view_->FocusRequested(name);
  }
}

// ---- The automatic name ----

void TMainFormModel::AutoCaptionUpdate() {
  if (!Checked("AutoCaptionBox") || !ready_) {
    return;
  }
  const auto name = ComposeModelName(ActivePageName(), Snapshot(), separator_);
  if (name) {
    SetText("CaptionEdit", *name);
  }
}

void TMainFormModel::AutoCaptionBoxClick() {
  const bool readOnly = Checked("AutoCaptionBox");
  if (readOnly != captionReadOnly_) {
    captionReadOnly_ = readOnly;
    view_->CaptionEditStateChanged(readOnly);
  }
  AutoCaptionUpdate();
}

// ---- Value pairs ----

void TMainFormModel::ValueGroupClick(std::string_view group) {
  for (const forms::ValuePair& pair : forms::ValuePairs()) {
    if (pair.group == group) {
      const ControlDesign* design = forms::FindControl(group);
      if (ready_ && design != nullptr &&
          static_cast<std::size_t>(ItemIndex(group)) + 1 == design->items.size()) {
        view_->FocusRequested(pair.field);
      }
    }
  }
  AutoCaptionUpdate();
}

void TMainFormModel::ValueEditEnter(std::string_view field) {
  for (const forms::ValuePair& pair : forms::ValuePairs()) {
    if (pair.field == field) {
      const ControlDesign* design = forms::FindControl(pair.group);
      if (design != nullptr && !design->items.empty()) {
        SetItemIndex(pair.group, static_cast<int>(design->items.size()) - 1);
      }
    }
  }
}

// ---- Wavelengths and metres ----

void TMainFormModel::ScaleLengthEdits(double factor) {
  // Every length changes by the same factor, so the linked values stay consistent by themselves;
  // recomputing them from a mix of converted and not yet converted fields would corrupt them.
  const bool outer = !scaling_;
  scaling_ = true;
  const auto names = forms::LengthEdits();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (controls::TFloatField* f = FloatField(*it)) {
      f->SetLimitedValue(f->Value() * factor, f->Min() * factor, f->Max() * factor);
    }
  }
  if (outer) {
    scaling_ = false;
  }
}

void TMainFormModel::InLambdaBoxClick() {
  // A frequency of 0 leaves the wavelength undefined; the lengths are then converted with the last
  // valid frequency, the one they refer to, so that they keep their physical size and a later
  // frequency rescales them from there. Keeping their numbers would turn wavelengths into metres.
  auto lambda = Wavelength(FloatField("FrequencyEdit")->Value());
  if (!lambda) {
    lambda = Wavelength(lastFrequency_);
  }
  if (lambda) {
    ScaleLengthEdits(Checked("InLambdaBox") ? 1.0 / *lambda : *lambda);
  }
  AutoCaptionUpdate();
}

void TMainFormModel::FrequencyEditChangeValue() {
  const double f = FloatField("FrequencyEdit")->Value();
  if (f == lastFrequency_) {
    return;
  }
  // Without a valid frequency nothing is rescaled, and the last valid one stays the reference, so
  // that the lengths follow again once a frequency is entered.
  if (!Wavelength(f) || !Wavelength(lastFrequency_)) {
    if (Wavelength(f)) {
      lastFrequency_ = f;
    }
    return;
  }
  if (!Checked("InLambdaBox") && ready_) {
    ScaleLengthEdits(lastFrequency_ / f);
    AutoCaptionUpdate();
  }
  lastFrequency_ = f;
}

// ---- Show/hide rules ----

void TMainFormModel::RAdditionBoxClick() {
  const bool on = Checked("RAdditionBox");
  Show({"RHorOffsetLabel", "RHorOffsetEdit", "RVertOffsetLabel", "RVertOffsetEdit"}, on);
  if (on) {
    Focus("RHorOffsetEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::RModifiedGroupClick() {
  const int item = ItemIndex("RModifiedGroup");
  Show({"RCascadeDistanceLabel", "RCascadeDistanceEdit", "RCascadeCountLabel", "RCascadeCountEdit",
        "RInvertPowerBox"},
       item == 1);
  Show({"RRombDeltaLabel", "RRombDeltaEdit", "RHeightDeltaLabel", "RHeightDeltaEdit"}, item == 2);
  if (item == 1) {
    Focus("RCascadeDistanceEdit");
  } else if (item == 2) {
    Focus("RRombDeltaEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::CGDScreenGroupClick() {
  const int item = ItemIndex("CGDScreenGroup");
  Show({"CGDScreenStepLabel", "CGDScreenStepEdit", "CGDScreenOutLabel", "CGDScreenOutEdit"}, item == 1);
  Show({"CGDScreenDistanceLabel", "CGDScreenDistanceEdit"}, item != 0);
  Show({"CGDScreenPhaseLabel", "CGDScreenPhaseEdit", "CGDScreenPhaseCalculateBtn"}, item == 3);
  if (item == 1) {
    Focus("CGDScreenStepEdit");
  } else if (item == 2) {
    Focus("CGDScreenDistanceEdit");
  } else if (item == 3) {
    Focus("CGDScreenPhaseEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::LLFoldedDipoleBoxClick() {
  const bool on = Checked("LLFoldedDipoleBox");
  Show({"LLLoopDiameterLabel", "LLLoopDiameterEdit", "LLLoopCountLabel", "LLLoopCountEdit"}, on);
  if (on) {
    Focus("LLLoopDiameterEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::LLDipoleGroupClick() {
  const int item = ItemIndex("LLDipoleGroup");
  Show({"LLDirectorLengthLabel", "LLDirectorLengthEdit", "LLFirstDistanceLabel", "LLFirstDistanceEdit",
        "LLDirectorDistanceLabel", "LLDirectorDistanceEdit"},
       item == 0);
  Show({"LLDistanceLabel", "LLDistanceEdit", "LLPhaseLabel", "LLPhaseEdit"}, item == 1);
  if (item == 0) {
    Focus("LLDirectorLengthEdit");
  } else if (item == 1) {
    Focus("LLDistanceEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::LLScreenBoxClick() {
  const bool on = Checked("LLScreenBox");
  Show({"LLScreenDistanceLabel", "LLScreenDistanceEdit", "LLScreenCountLabel", "LLScreenCountEdit",
        "LLScreenSizeLabel", "LLScreenSizeEdit", "LLScreenLengthLabel", "LLScreenLengthEdit"},
       on);
  if (on) {
    Focus("LLScreenDistanceEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::ROSTypeGroupClick() {
  const int item = ItemIndex("ROSTypeGroup");
  Show({"ROSHeightGroup", "ROSHeightEdit", "ROSHeightCalculateBtn"}, item >= 0 && item <= 2);
  Show({"ROSScreenShiftLabel", "ROSScreenShiftEdit"}, item == 3 || item == 4);
  AutoCaptionUpdate();
}

void TMainFormModel::ZZScreenBoxClick() {
  const bool on = Checked("ZZScreenBox");
  Show({"ZZScreenDistanceLabel", "ZZScreenDistanceEdit", "ZZScreenStepLabel", "ZZScreenStepEdit",
        "ZZScreenOutLabel", "ZZScreenOutEdit"},
       on);
  if (on) {
    Focus("ZZScreenDistanceEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::ZZArrayGroupClick() {
  const int item = ItemIndex("ZZArrayGroup");
  Show({"ZZStageCountLabel", "ZZStageCountEdit", "ZZStageDistanceLabel", "ZZStageDistanceEdit",
        "ZZElementCountLabel", "ZZElementCountEdit", "ZZElementDistanceLabel", "ZZElementDistanceEdit"},
       item == 0);
  Show({"ZZCountLabel", "ZZCountEdit", "ZZDistanceLabel", "ZZDistanceEdit", "ZZUsePowerLineBox"}, item == 1);
  if (item == 0) {
    Focus("ZZStageCountEdit");
  } else if (item == 1) {
    Focus("ZZCountEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::HXVaryRadiusBoxClick() {
  const bool on = Checked("HXVaryRadiusBox");
  Show({"HXEndRadiusLabel", "HXEndRadiusEdit"}, on);
  if (on) {
    Focus("HXEndRadiusEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::HXVaryStepBoxClick() {
  const bool on = Checked("HXVaryStepBox");
  Show({"HXEndStepLabel", "HXEndStepEdit"}, on);
  if (on) {
    Focus("HXEndStepEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::HXArrayGroupClick() {
  const int item = ItemIndex("HXArrayGroup");
  Show({"HXTDistanceLabel", "HXTDistanceEdit"}, item == 1);
  Show({"HXSDistanceLabel", "HXSDistanceEdit", "HXSCountLabel", "HXSCountEdit"}, item == 2);
  if (item == 1) {
    Focus("HXTDistanceEdit");
  } else if (item == 2) {
    Focus("HXSDistanceEdit");
  }
  AutoCaptionUpdate();
}

void TMainFormModel::TWATypeGroupClick() {
  const int item = ItemIndex("TWATypeGroup");
  Show({"TWAHeightLabel", "TWAHeightEdit", "TWAHeightCalculateBtn"}, item == 0);
  if (item == 0) {
    Focus("TWAHeightEdit");
  }
  TWAWidthChanged();
  AutoCaptionUpdate();
}

void TMainFormModel::TWALoadGroupClick() {
  static constexpr std::string_view kFields[] = {"TWAMatchingResistanceEdit", "TWAMatchingCapacityEdit",
                                                 "TWAMatchingInductanceEdit"};
  const int item = ItemIndex("TWALoadGroup");
  for (int i = 0; i < 3; ++i) {
    Show({kFields[i]}, item == i);
  }
  if (item >= 0 && item < 3) {
    Focus(kFields[item]);
  }
  AutoCaptionUpdate();
}

// ---- Linked values ----

void TMainFormModel::ERadiusABEditChangeValue() {
  if (!loading_ && !scaling_) {
    const double rx = FloatField("ERadiusAEdit")->Value();
    const double ry = FloatField("ERadiusBEdit")->Value();
    const double phi = std::atan(rx / ry);
    FloatField("EPhiEdit")->SetValue(phi * 57.29577951308232);
    FloatField("ELengthEdit")->SetValue(rx / std::sin(phi));
  }
  AutoCaptionUpdate();
}

void TMainFormModel::EPhiLengthEditChangeValue() {
  if (loading_ && !scaling_) {
    const double phi = FloatField("EPhiEdit")->Value() * kDegToRad;
    const double length = FloatField("ELengthEdit")->Value();
    FloatField("ERadiusAEdit")->SetValue(length * std::sin(phi));
    FloatField("ERadiusBEdit")->SetValue(length * std::cos(phi));
  }
  AutoCaptionUpdate();
}

void TMainFormModel::HXRadiusEditChangeValue() {
  if (!loading_ && !scaling_) {
    const double r = FloatField("HXRadiusEdit")->Value();
    const double s = FloatField("HXStepEdit")->Value();
    const double turn = 6.283185307179586 * r;
    // The turn length set here must not start the pair again: in doubles the two formulas are not
    // exact inverses, and the pair would otherwise go on changing the last bit for many rounds.
    const bool outer = !helixPairBusy_;
    helixPairBusy_ = true;
    FloatField("HXLengthEdit")->SetValue(std::sqrt(turn * turn + s * s));
    if (outer) {
      helixPairBusy_ = false;
    }
    FloatField("HXTDistanceEdit")->SetMin(2 * r);
    FloatField("HXSDistanceEdit")->SetMin(2 * r);
  }
  AutoCaptionUpdate();
}

void TMainFormModel::HXLengthEditChangeValue() {
  if (helixPairBusy_) {
    return;
  }
  if (!loading_ && !scaling_) {
    const double length = FloatField("HXLengthEdit")->Value();
    const double s = FloatField("HXStepEdit")->Value();
    if (s < length) {
      FloatField("HXRadiusEdit")->SetValue(std::sqrt(length * length - s * s) * 0.15915494309189535);
    } else {
      const double side = length / std::sqrt(2.0);
      FloatField("HXRadiusEdit")->SetValue(side);
      FloatField("HXStepEdit")->SetValue(side);
    }
  }
  HXRadiusEditChangeValue();
}

void TMainFormModel::TWAFullLengthChanged() {
  if (!loading_ && !scaling_) {
    const int n = IntField("TWACountEdit")->Value();
    const double l1 = FloatField("TWADistanceEdit")->Value();
    FloatField("TWACascadeDistanceEdit")->SetMin((n - 1) * l1);
  }
  AutoCaptionUpdate();
}

void TMainFormModel::TWAWidthChanged() {
  if (!loading_ && !scaling_) {
    const int type = ItemIndex("TWATypeGroup");
    if (type == 0) {
      FloatField("TWAParallelDistanceEdit")->SetMin(2 * FloatField("TWALengthEdit")->Value());
    } else if (type == 1) {
      FloatField("TWAParallelDistanceEdit")->SetMin(FloatField("TWADistanceEdit")->Min());
    }
  }
  AutoCaptionUpdate();
}

// ---- File name ----

void TMainFormModel::FileNameEditExit() {
  const std::string& text = Text("FileNameEdit");
  std::string absolute = text;
  // A name without a base name (the first start's ".maa") stays as typed rather than becoming a
  // hidden file in the working folder; the generate command refuses it with a message.
  if (!text.empty() && ModelFileNameRefusal(ReplaceModelExtension(text)).empty()) {
    std::error_code ec;
    absolute = std::filesystem::absolute(std::filesystem::path(text), ec).lexically_normal().string();
    if (ec) {
      absolute = text;
    }
  }
  const std::string normalised = ReplaceModelExtension(absolute);
  SetText("FileNameEdit", normalised);
  std::error_code ec;
  if (std::filesystem::is_regular_file(normalised, ec)) {
    view_->LoadModelFile(normalised);
  }
}

// ---- Start-up and settings ----

void TMainFormModel::StartUp(const TSettingsStore* store) {
  SetActivePage(1);
  if (store != nullptr) {
    settingsFound_ = store->Exists();
    if (settingsFound_) {
      ReadSettings(*store);
    }
  }
  loading_ = false;
  FileNameEditExit();
  RAdditionBoxClick();
  RModifiedGroupClick();
  CGDScreenGroupClick();
  LLFoldedDipoleBoxClick();
  LLDipoleGroupClick();
  LLScreenBoxClick();
  ERadiusABEditChangeValue();
  ROSTypeGroupClick();
  ZZScreenBoxClick();
  ZZArrayGroupClick();
  HXRadiusEditChangeValue();
  HXVaryRadiusBoxClick();
  HXVaryStepBoxClick();
  HXArrayGroupClick();
  TWATypeGroupClick();
  TWALoadGroupClick();
  TWAFullLengthChanged();
  TWAWidthChanged();
  AutoCaptionBoxClick();
  ready_ = true;
  if (Checked("AutoCaptionBox")) {
    AutoCaptionUpdate();
  }
}

void TMainFormModel::ReadSettings(const TSettingsStore& store) {
  std::vector<TSettingProblem> problems;
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    const auto stored = store.Read(entry.name, entry.type);
    if (!stored) {
      continue;
    }
    auto problem = [&](std::string message) {
      problems.push_back({std::string(entry.name), std::move(message)});
    };
    auto wrongType = [&](std::string_view expected) {
      problem(text::Arg(text::Tr("Settings", "неверный тип значения (ожидается %1)"), {expected}));
    };
    if (stored->type == TStoredValue::Type::Unreadable) {
      problem(text::Tr("Settings", "значение повреждено и не может быть прочитано"));
      continue;
    }
    switch (entry.type) {
    case forms::SettingType::String:
      if (stored->type == TStoredValue::Type::List) {
        problem(
            text::Arg(text::Tr("Settings", "текст с запятой должен быть в кавычках: %1"), {stored->text}));
      } else if (stored->type != TStoredValue::Type::String) {
        wrongType(text::Tr("Settings", "строка"));
      } else if (entry.name == "CalculatorDlg") {
        calculatorState_ = stored->text;
      } else {
        SetText(entry.name, stored->text);
      }
      break;
    case forms::SettingType::Double: {
      const auto v = StoredToDouble(*stored);
      if (!v) {
        wrongType(text::Tr("Settings", "8 байт числа с плавающей точкой"));
      } else if (!std::isfinite(*v)) {
        problem(text::Tr("Settings", "значение не является числом"));
      } else if (controls::TFloatField* f = FloatField(entry.name)) {
        f->SetValue(*v);
      }
      break;
    }
    case forms::SettingType::Bool:
      if (stored->type != TStoredValue::Type::Integer) {
        wrongType(text::Tr("Settings", "целое"));
      } else {
        SetChecked(entry.name, stored->integer != 0);
      }
      break;
    case forms::SettingType::Integer: {
      if (stored->type != TStoredValue::Type::Integer) {
        wrongType(text::Tr("Settings", "целое"));
        break;
      }
      // A number beyond 32 bits is taken as the nearest one that fits, which the field's limits
      // then correct; cutting its bits would turn 2^32 + 2 into 2.
      const auto v = static_cast<std::int32_t>(
          std::clamp<std::int64_t>(stored->integer, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()));
      if (entry.name == "Pages") {
        SetActivePage(v < 0 || v >= kPageCount ? 0 : v);
      } else if (controls::TIntField* f = IntField(entry.name)) {
        f->SetValue(v);
      } else if (const ControlDesign* group = forms::FindControl(entry.name)) {
        const int last = static_cast<int>(group->items.size()) - 1;
        SetItemIndex(entry.name, v > last ? last : (v < 0 ? 0 : v));
      }
      break;
    }
    }
  }
  if (!problems.empty()) {
    view_->SettingErrors(problems);
  }
}

void TMainFormModel::WriteSettings(TSettingsStore& store) const {
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    switch (entry.type) {
    case forms::SettingType::String:
      store.Write(entry.name,
                  StoredString(entry.name == "CalculatorDlg" ? calculatorState_ : Text(entry.name)));
      break;
    case forms::SettingType::Double:
      store.Write(entry.name, StoredDouble(FloatField(entry.name)->Value()));
      break;
    case forms::SettingType::Bool:
      store.Write(entry.name, StoredInteger(Checked(entry.name) ? 1 : 0));
      break;
    case forms::SettingType::Integer:
      if (entry.name == "Pages") {
        store.Write(entry.name, StoredInteger(activePage_));
      } else if (const controls::TIntField* f = IntField(entry.name)) {
        store.Write(entry.name, StoredInteger(f->Value()));
      } else {
        store.Write(entry.name, StoredInteger(ItemIndex(entry.name)));
      }
      break;
    }
  }
}

forms::TValueSnapshot TMainFormModel::Snapshot() const {
  forms::TValueSnapshot values;
  for (const auto& [name, field] : floats_) {
    values.SetNumber(name, field->Value());
  }
  for (const auto& [name, field] : ints_) {
    values.SetNumber(name, field->Value());
  }
  for (const auto& [name, checked] : boxes_) {
    values.SetNumber(name, checked ? 1 : 0);
  }
  for (const auto& [name, index] : groups_) {
    values.SetNumber(name, index);
  }
  for (const auto& [name, text] : texts_) {
    values.SetText(name, text);
  }
  return values;
}

} // namespace zentrel::app
