#include "app/PreviewContent.h"

#include "app/Generate.h"
#include "app/ModelSummary.h"
#include "text/Translate.h"

namespace zentrel::app {

TPreviewContent ComputePreview(std::string_view page, const design::TValues& values, char decimalSeparator,
                               std::string_view groupSeparator) {
  TPreviewContent result;
  const std::optional<std::uint64_t> counted = CountModelWires(page, values);
  if (!counted) {
    result.note = text::Tr("Preview", "Рисунок модели показывается на страницах антенн");
    return result;
  }
  const std::uint64_t wires = *counted;
  if (wires > kPreviewWireLimit) {
    const std::string count = CountText(wires, groupSeparator);
    result.note = text::Arg(text::Tr("Preview", "Модель из %1 проводов слишком велика для рисунка"), {count});
    result.summary = {text::Arg(text::Tr("Summary", "Проводов: %1"), {count})};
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
  TSummaryText text = SummaryText(SummariseModel(*model), decimalSeparator, groupSeparator);
  result.summary = std::move(text.lines);
  result.exceeded = std::move(text.exceeded);
  return result;
}

} // namespace zentrel::app
