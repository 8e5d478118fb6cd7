#include "widgets/ParameterFields.h"

#include "forms/Pages.h"

#include <optional>

namespace zentrel::widgets {

namespace {

// The range of a field without limits.
constexpr double kUnlimited = 1e9;

// The field of a control when it is a number field in sight.
std::optional<TParameterField> FieldOf(const app::TMainFormModel& model,
                                       const forms::ControlDesign& control) {
  if ((control.kind != forms::ControlKind::Float && control.kind != forms::ControlKind::Int) ||
      !model.Visible(control.name)) {
    return std::nullopt;
  }
  TParameterField field;
  field.name = std::string(control.name);
  field.caption = QString::fromStdString(forms::CaptionText(control)).remove('&').trimmed();
  if (field.caption.endsWith(':')) {
    field.caption.chop(1);
  }
  const controls::TNumberField* number = nullptr;
  if (const auto* f = model.FloatField(control.name)) {
    field.value = f->Value();
    field.min = f->Min();
    field.max = f->Max();
    number = f;
  } else if (const auto* i = model.IntField(control.name)) {
    field.value = i->Value();
    field.min = i->Min();
    field.max = i->Max();
    field.integer = true;
    number = i;
  } else {
    return std::nullopt;
  }
  if (!number->Limited()) {
    // An unlimited field takes any value of its sign.
    field.min = number->Signed() ? -kUnlimited : 0.0;
    field.max = kUnlimited;
  }
  return field;
}

} // namespace

std::vector<TParameterField> PageParameterFields(const app::TMainFormModel& model) {
  std::vector<TParameterField> fields;
  auto add = [&](const forms::ControlDesign& control) {
    if (auto field = FieldOf(model, control)) {
      fields.push_back(std::move(*field));
    }
  };
  for (const forms::ControlDesign& control : forms::HeaderControls()) {
    // Not the working frequency: each of its values rescales every length given in wavelengths, so
    // each point would be another antenna. The antenna over frequency is the band analysis.
    if (control.name != "FrequencyEdit") {
      add(control);
    }
  }
  if (const forms::PageDesign* page = forms::FindPage(model.ActivePageName())) {
    for (const forms::ControlDesign& control : page->controls) {
      add(control);
    }
  }
  return fields;
}

} // namespace zentrel::widgets
