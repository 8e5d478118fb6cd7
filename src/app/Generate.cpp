#include "app/Generate.h"

#include "generators/Generators.h"
#include "text/Translate.h"

#include <cmath>
#include <limits>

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

std::unique_ptr<TMAAFile> GenerateModel(std::string_view page, const forms::TValueSnapshot& values,
                                        std::string& error) {
  const GeneratorEntry* generator = FindGenerator(page);
  if (generator == nullptr) {
    error = text::Arg(text::Tr("ModelFile", "Неизвестная страница: %1"), {page});
    return nullptr;
  }
  const double frequency = values.Float("FrequencyEdit");
  if (!(frequency > 0) || !std::isfinite(kLightSpeed / frequency)) {
    error = text::Tr("ModelFile", "Рабочая частота должна быть больше нуля: иначе длина волны не определена");
    return nullptr;
  }
  const std::uint64_t wires = generator->wireCount(values);
  if (wires > kMaxModelWires) {
    error = text::Arg(
        text::Tr("ModelFile", "Модель из %1 проводов слишком велика: допускается не более %2 проводов"),
        {WireCountText(wires), std::to_string(kMaxModelWires)});
    return nullptr;
  }
  auto model = std::make_unique<TMAAFile>();
  model->ModelName = values.Text("CaptionEdit");
  model->Frequency = frequency;
  generator->generate(*model, values);
  if (!AllFinite(*model)) {
    error =
        text::Tr("ModelFile",
                 "Значения параметров дают модель с нечисловыми координатами; проверьте частоту и размеры");
    return nullptr;
  }
  return model;
}

} // namespace zentrel::app
