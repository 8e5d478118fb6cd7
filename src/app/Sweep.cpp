#include "app/Sweep.h"

#include "app/Generate.h"
#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "text/Translate.h"

#include <cmath>

namespace zentrel::app {

std::unique_ptr<TMAAFile> BuildModelFromSettings(const TMemorySettings& store, char separator,
                                                 std::string& error, TMainFormView* view,
                                                 forms::TValueSnapshot* applied) {
  TMainFormModel form(separator);
  form.SetView(view);
  form.StartUp(&store);
  form.AutoCaptionUpdate();
  forms::TValueSnapshot values = form.Snapshot();
  auto model = GenerateModel(form.ActivePageName(), values, error);
  if (applied != nullptr) {
    *applied = std::move(values);
  }
  return model;
}

bool WriteFieldValue(TMemorySettings& store, std::string_view name, double value) {
  const forms::ControlDesign* control = forms::FindControl(name);
  if (control == nullptr || !std::isfinite(value)) {
    return false;
  }
  for (const forms::SettingEntry& entry : forms::SettingsOrder()) {
    if (entry.name != name) {
      continue;
    }
    if (control->kind == forms::ControlKind::Float && entry.type == forms::SettingType::Double) {
      store.Write(name, StoredDouble(value));
      return true;
    }
    if (control->kind == forms::ControlKind::Int && entry.type == forms::SettingType::Integer) {
      store.Write(name, StoredInteger(static_cast<std::int64_t>(std::llround(value))));
      return true;
    }
    return false;
  }
  return false;
}

std::unique_ptr<TMAAFile> BuildPointModel(const TMemorySettings& settings, std::string_view name,
                                          double value, char separator, std::string& error, double* applied) {
  TMemorySettings store = settings;
  store.SetExists(true);
  if (!WriteFieldValue(store, name, value)) {
    error = text::Arg(text::Tr("Sweep", "Не числовое поле: %1"), {name});
    return nullptr;
  }
  forms::TValueSnapshot values;
  auto model = BuildModelFromSettings(store, separator, error, nullptr, &values);
  if (applied != nullptr && values.Has(name)) {
    *applied = values.Float(name);
  }
  return model;
}

} // namespace zentrel::app
