#include "app/Generate.h"

#include "design/Catalog.h"
#include "design/Header.h"
#include "generators/Generators.h"
#include "text/Translate.h"

#include <cmath>
#include <limits>
#include <optional>

namespace zentrel::app {

namespace {

bool AllFinite(const TMAAFile& model) {
  for (const TWire& w : model.Wires()) {
    for (double v : {w.X1(), w.Y1(), w.Z1(), w.X2(), w.Y2(), w.Z2(), w.Radius()}) {
      if (!std::isfinite(v)) {
        return false;
      }
    }
  }
  for (const TSource& s : model.Sources()) {
    if (!std::isfinite(s.Amplitude()) || !std::isfinite(s.Phase())) {
      return false;
    }
  }
  const TModelParam& e = model.Environment;
  for (double v : {model.Frequency, e.H(), e.R(), e.Az(), e.El(), e.X}) {
    if (!std::isfinite(v)) {
      return false;
    }
  }
  for (const auto& load : model.Loads()) {
    if (const auto* z = dynamic_cast<const TImpedance*>(load.get())) {
      if (!std::isfinite(z->R()) || !std::isfinite(z->X())) {
        return false;
      }
    } else if (const auto* lc = dynamic_cast<const TLCTank*>(load.get())) {
      if (!std::isfinite(lc->L()) || !std::isfinite(lc->C()) || !std::isfinite(lc->ThirdValue())) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

std::string WireCountText(std::uint64_t wires) {
  // The counts of the generators stop at the largest number they hold rather than overflow: such a
  // count only says that the model is far beyond what can be built.
  if (wires == std::numeric_limits<std::uint64_t>::max()) {
    return text::Arg(text::Tr("ModelFile", "более чем %1"), {std::to_string(kMaxModelWires)});
  }
  return std::to_string(wires);
}

std::optional<std::uint64_t> CountModelWires(std::string_view page, const design::TValues& values) {
  const design::TCatalog& catalog = design::TCatalog::Get();
  const auto index = catalog.FindPage(page);
  if (!index) {
    return std::nullopt;
  }
  return catalog.Type(*index).wireCount(values, catalog.Block(*index));
}

std::unique_ptr<TMAAFile> GenerateModel(std::string_view page, const design::TValues& values,
                                        std::string& error) {
  const design::TCatalog& catalog = design::TCatalog::Get();
  const auto index = catalog.FindPage(page);
  if (!index) {
    error = text::Arg(text::Tr("ModelFile", "Неизвестная страница: %1"), {page});
    return nullptr;
  }
  const forms::AntennaType& type = catalog.Type(*index);
  const std::size_t block = catalog.Block(*index);
  const double frequency = values[design::header::FrequencyEdit];
  if (!(frequency > 0) || !std::isfinite(kLightSpeed / frequency)) {
    error = text::Tr("ModelFile", "Рабочая частота должна быть больше нуля: иначе длина волны не определена");
    return nullptr;
  }
  const std::uint64_t wires = type.wireCount(values, block);
  if (wires > kMaxModelWires) {
    error = text::Arg(
        text::Tr("ModelFile", "Модель из %1 проводов слишком велика: допускается не более %2 проводов"),
        {WireCountText(wires), std::to_string(kMaxModelWires)});
    return nullptr;
  }
  auto model = std::make_unique<TMAAFile>();
  model->ModelName = values[design::header::CaptionEdit];
  model->Frequency = frequency;
  type.generate(*model, values, block);
  if (!AllFinite(*model)) {
    error =
        text::Tr("ModelFile",
                 "Значения параметров дают модель с нечисловыми координатами; проверьте частоту и размеры");
    return nullptr;
  }
  return model;
}

std::unique_ptr<TMAAFile> GenerateModel(const design::TDesign& design, std::string& error) {
  return GenerateModel(design.PageName(), design.Values(), error);
}

std::unique_ptr<TMAAFile> BuildModel(const design::TAssignments& values, char separator, std::string& error,
                                     design::TValues* applied) {
  design::TDesign design(separator);
  design.Restore(values);
  auto model = GenerateModel(design, error);
  if (applied != nullptr) {
    *applied = design.Values();
  }
  return model;
}

bool WriteFieldValue(design::TAssignments& values, std::string_view name, double value) {
  const auto id = design::TCatalog::Get().Find(name);
  if (!id || !std::isfinite(value)) {
    return false;
  }
  switch (design::TCatalog::Get().Control(*id).kind) {
  case forms::ControlKind::Float:
    values.SetNumber(*id, value);
    return true;
  case forms::ControlKind::Int:
    values.SetNumber(*id, static_cast<double>(std::llround(value)));
    return true;
  default:
    return false;
  }
}

namespace {

// The control of a point's field: a number field, or nothing.
std::optional<design::TControlId> PointField(std::string_view name) {
  const auto id = design::TCatalog::Get().Find(name);
  const auto kind = id ? design::TCatalog::Get().Control(*id).kind : forms::ControlKind::Text;
  if (kind != forms::ControlKind::Float && kind != forms::ControlKind::Int) {
    return std::nullopt;
  }
  return id;
}

// A point's value of its field: an integer field takes the nearest integer, as the written value would be.
double PointNumber(design::TControlId id, double value) {
  return design::TCatalog::Get().Control(id).kind == forms::ControlKind::Int
             ? static_cast<double>(std::llround(value))
             : value;
}

std::string NotANumberField(std::string_view name) {
  return text::Arg(text::Tr("Sweep", "Не числовое поле: %1"), {name});
}

} // namespace

std::unique_ptr<TMAAFile> BuildPointModel(const design::TAssignments& values, std::string_view name,
                                          double value, char separator, std::string& error, double* applied) {
  const std::optional<design::TControlId> id = PointField(name);
  if (!id || !std::isfinite(value)) {
    error = NotANumberField(name);
    return nullptr;
  }
  const design::TOverride point{*id, PointNumber(*id, value)};
  design::TDesign design(separator);
  design.Restore(values, {&point, 1});
  if (applied != nullptr) {
    *applied = design.Number(*id);
  }
  return GenerateModel(design, error);
}

std::shared_ptr<const design::TDesignFamily>
PointFamily(const design::TAssignments& values, std::string_view name, char separator, std::string& error) {
  const std::optional<design::TControlId> id = PointField(name);
  if (!id) {
    error = NotANumberField(name);
    return nullptr;
  }
  return std::make_shared<const design::TDesignFamily>(values, *id, separator);
}

std::unique_ptr<TMAAFile> BuildPointModel(const design::TDesignFamily& family, double value,
                                          std::string& error, double* applied) {
  const design::TControlId id = family.Field();
  if (!std::isfinite(value)) {
    error = NotANumberField(design::TCatalog::Get().Control(id).name);
    return nullptr;
  }
  const design::TDesign design = family.Point(PointNumber(id, value));
  if (applied != nullptr) {
    *applied = design.Number(id);
  }
  return GenerateModel(design, error);
}

} // namespace zentrel::app
