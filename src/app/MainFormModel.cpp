#include "app/MainFormModel.h"

#include "app/ModelFile.h"
#include "app/ModelFileName.h"
#include "design/NumberFields.h"
#include "forms/MainLists.h"

#include <system_error>
#include <unordered_map>
#include <utility>

namespace zentrel::app {

using design::TCatalog;
using design::TControlId;
using forms::ControlDesign;
using forms::ControlKind;

namespace {

// The label and the calculate button of each field that has them: they are shown and hidden with it.
struct TCompanions {
  std::unordered_map<std::string, TControlId> owner; // label or button name -> field
  std::vector<std::string> label;                    // by control, empty for none
  std::vector<std::string> button;                   // by control, empty for none
};

const TCompanions& Companions() {
  static const TCompanions companions = [] {
    TCompanions out;
    const TCatalog& catalog = TCatalog::Get();
    out.label.resize(catalog.Size());
    out.button.resize(catalog.Size());
    for (std::size_t i = 0; i < catalog.Size(); ++i) {
      const auto id = static_cast<TControlId>(i);
      const ControlDesign& c = catalog.Control(id);
      if (forms::HasLabel(c)) {
        out.label[i] = forms::LabelName(c);
        out.owner.emplace(out.label[i], id);
      }
      if (!c.calculateHint.empty()) {
        out.button[i] = forms::CalculateButtonName(c.name);
        out.owner.emplace(out.button[i], id);
      }
    }
    return out;
  }();
  return companions;
}

} // namespace

TMainFormModel::TMainFormModel(char decimalSeparator) : design_(decimalSeparator) {
  view_ = &nullView_;
  CreateFields();
  design_.SetObserver(this);
}

TMainFormModel::~TMainFormModel() {
  design_.SetObserver(nullptr);
}

int TMainFormModel::PageCount() {
  return static_cast<int>(TCatalog::Get().PageCount()) + 1;
}

void TMainFormModel::CreateFields() {
  const TCatalog& catalog = TCatalog::Get();
  fields_.resize(catalog.Size());
  for (std::size_t i = 0; i < catalog.Size(); ++i) {
    const auto id = static_cast<TControlId>(i);
    const ControlDesign& c = catalog.Control(id);
    if (c.kind == ControlKind::Float) {
      fields_[i] = design::MakeFloatField(c, static_cast<char16_t>(design_.Separator()));
    } else if (c.kind == ControlKind::Int) {
      fields_[i] = design::MakeIntField(c);
    } else {
      continue;
    }
    fields_[i]->OnChangeValue = [this, id] { FieldChanged(id); };
  }
}

std::optional<TControlId> TMainFormModel::Id(std::string_view name) const {
  return TCatalog::Get().Find(name);
}

// ---- The fields ----

void TMainFormModel::FieldChanged(TControlId id) {
  if (syncing_) {
    return;
  }
  // Typed, stepped or pasted into the field: the design takes the value and applies its rules. The
  // field has corrected it into the same limits already.
  if (auto* f = dynamic_cast<controls::TFloatField*>(fields_[id].get())) {
    design_.SetNumber(id, f->Value());
  } else if (auto* i = dynamic_cast<controls::TIntField*>(fields_[id].get())) {
    design_.SetNumber(id, i->Value());
  }
}

void TMainFormModel::SyncField(TControlId id) {
  controls::TNumberField* field = fields_[id].get();
  if (field == nullptr) {
    return;
  }
  const bool outer = !syncing_;
  syncing_ = true;
  field->SetBuilding(true);
  const double min = design_.Min(id);
  const double max = design_.Max(id);
  const double value = design_.Number(id);
  if (auto* f = dynamic_cast<controls::TFloatField*>(field)) {
    // Max first when the limits move up, so that neither limit is refused for crossing the other.
    if (min > f->Max()) {
      f->SetMax(max);
      f->SetMin(min);
    } else {
      f->SetMin(min);
      f->SetMax(max);
    }
    f->SetValue(value);
  } else if (auto* i = dynamic_cast<controls::TIntField*>(field)) {
    i->SetValue(static_cast<std::int32_t>(value));
  }
  field->SetBuilding(false);
  if (outer) {
    syncing_ = false;
  }
}

controls::TFloatField* TMainFormModel::FloatField(std::string_view name) {
  return const_cast<controls::TFloatField*>(std::as_const(*this).FloatField(name));
}

const controls::TFloatField* TMainFormModel::FloatField(std::string_view name) const {
  const auto id = Id(name);
  return id ? dynamic_cast<const controls::TFloatField*>(fields_[*id].get()) : nullptr;
}

controls::TIntField* TMainFormModel::IntField(std::string_view name) {
  return const_cast<controls::TIntField*>(std::as_const(*this).IntField(name));
}

const controls::TIntField* TMainFormModel::IntField(std::string_view name) const {
  const auto id = Id(name);
  return id ? dynamic_cast<const controls::TIntField*>(fields_[*id].get()) : nullptr;
}

controls::TNumberField* TMainFormModel::NumberField(std::string_view name) {
  const auto id = Id(name);
  return id ? fields_[*id].get() : nullptr;
}

// ---- Controls by name ----

bool TMainFormModel::Checked(std::string_view name) const {
  const auto id = Id(name);
  return id && TCatalog::Get().Control(*id).kind == ControlKind::CheckBox && design_.Checked(*id);
}

void TMainFormModel::SetChecked(std::string_view name, bool checked) {
  if (const auto id = Id(name)) {
    design_.SetChecked(*id, checked);
  }
}

int TMainFormModel::ItemIndex(std::string_view name) const {
  const auto id = Id(name);
  return id && TCatalog::Get().Control(*id).kind == ControlKind::RadioGroup ? design_.ItemIndex(*id) : -1;
}

void TMainFormModel::SetItemIndex(std::string_view name, int index) {
  if (const auto id = Id(name)) {
    design_.SetItemIndex(*id, index);
  }
}

const std::string& TMainFormModel::Text(std::string_view name) const {
  static const std::string kEmpty;
  const auto id = Id(name);
  return id && TCatalog::Get().TextSlot(*id) >= 0 ? design_.Text(*id) : kEmpty;
}

void TMainFormModel::SetText(std::string_view name, std::string text) {
  if (const auto id = Id(name)) {
    design_.SetText(*id, std::move(text));
  }
}

bool TMainFormModel::Visible(std::string_view name) const {
  const TCompanions& companions = Companions();
  if (const auto it = companions.owner.find(std::string(name)); it != companions.owner.end()) {
    return design_.Visible(it->second);
  }
  const auto id = Id(name);
  return !id || design_.Visible(*id);
}

void TMainFormModel::ValueEditEnter(std::string_view field) {
  if (const auto id = Id(field)) {
    design_.ValueEditEnter(*id);
  }
}

// ---- What the design tells ----

void TMainFormModel::ValueChanged(TControlId id) {
  SyncField(id);
  view_->ControlChanged(TCatalog::Get().Control(id).name);
}

void TMainFormModel::LimitsChanged(TControlId id) {
  SyncField(id);
}

void TMainFormModel::VisibilityChanged(TControlId id, bool visible) {
  const TCompanions& companions = Companions();
  if (!companions.label[id].empty()) {
    view_->VisibilityChanged(companions.label[id], visible);
  }
  view_->VisibilityChanged(TCatalog::Get().Control(id).name, visible);
  if (!companions.button[id].empty()) {
    view_->VisibilityChanged(companions.button[id], visible);
  }
}

void TMainFormModel::FocusRequested(TControlId id) {
  view_->FocusRequested(TCatalog::Get().Control(id).name);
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
  design_.SetActivePage(1);
  if (store != nullptr) {
    settingsFound_ = store->Exists();
    if (settingsFound_) {
      ReadSettings(*store);
    }
  }
  // The file name is normalised once loading is over, before the pages align their values.
  FileNameEditExit();
  design_.StartUp();
}

void TMainFormModel::ReadSettings(const TSettingsStore& store) {
  TDecodedSettings decoded = DecodeSettings(store);
  if (decoded.calculatorState) {
    calculatorState_ = std::move(*decoded.calculatorState);
  }
  design_.Load(decoded.values);
  if (!decoded.problems.empty()) {
    view_->SettingErrors(decoded.problems);
  }
  if (!decoded.warnings.empty()) {
    view_->SettingWarnings(decoded.warnings);
  }
}

void TMainFormModel::Restore(design::TAssignments state) {
  state.SetText("FileNameEdit", Text("FileNameEdit"));
  design_.Load(state);
  PagesChange(design_.Page());
}

void TMainFormModel::WriteSettings(TSettingsStore& store) const {
  EncodeSettings(design_.Assignments(), calculatorState_, store);
}

} // namespace zentrel::app
