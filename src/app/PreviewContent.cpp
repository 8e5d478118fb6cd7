#include "app/PreviewContent.h"

#include "app/Generate.h"
#include "app/ModelSummary.h"
#include "generators/Generators.h"

namespace zentrel::app {

TPreviewContent ComputePreview(std::string_view page, const forms::TValueSnapshot& values,
                               char decimalSeparator, const TCountText& countText) {
  TPreviewContent result;
  const GeneratorEntry* generator = FindGenerator(page);
  if (generator == nullptr) {
    result.note = "Рисунок модели показывается на страницах антенн";
    return result;
  }
  const std::uint64_t wires = generator->wireCount(values);
  if (wires > kPreviewWireLimit) {
    const std::string count = countText(wires);
    result.note = "Модель из " + count + " проводов слишком велика для рисунка";
    result.summary = {"Проводов: " + count};
    result.exceeded = {true}; // far beyond either edition
    return result;
  }
  std::string error;
  const std::unique_ptr<TMAAFile> model = GenerateModel(page, values, error);
  if (!model) {
    result.error = std::move(error);
    return result;
  }
  result.scene = std::make_shared<const TPreviewScene>(BuildPreviewScene(*model));
  TSummaryText text = SummaryText(SummariseModel(*model), decimalSeparator);
  result.summary = std::move(text.lines);
  result.exceeded = std::move(text.exceeded);
  return result;
}

} // namespace zentrel::app
