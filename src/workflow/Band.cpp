#include "workflow/Band.h"

#include "text/NumberText.h"
#include "text/Translate.h"

namespace zentrel::workflow {

bool ParseBand(std::string_view text, analysis::TBand& band, std::string& error) {
  const auto first = text.find(':');
  const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
  double from = 0, to = 0, count = 0;
  std::int64_t points = 0;
  if (second == std::string_view::npos || !text::ParseDecimal(text.substr(0, first), from) ||
      !text::ParseDecimal(text.substr(first + 1, second - first - 1), to) ||
      !text::ParseDecimal(text.substr(second + 1), count)) {
    error = text::Arg(text::Tr("Analysis", "Диапазон задаётся как ОТ:ДО:ТОЧЕК (МГц, МГц, число точек): %1"),
                      {text});
    return false;
  }
  if (!(from > 0) || to < from) {
    error = text::Arg(
        text::Tr("Analysis", "Диапазон должен начинаться выше нуля и не кончаться ниже начала: %1"), {text});
    return false;
  }
  if (to > kMaxBandFrequency) {
    error = text::Arg(text::Tr("Analysis", "Частоты диапазона не должны превышать %1 МГц: %2"),
                      {std::to_string(static_cast<long long>(kMaxBandFrequency)), text});
    return false;
  }
  if (!text::ParseWhole(text.substr(second + 1), points) || points < 1 || points > kMaxBandPoints) {
    error = text::Arg(text::Tr("Analysis", "Число точек диапазона должно быть целым от 1 до %1: %2"),
                      {std::to_string(kMaxBandPoints), text});
    return false;
  }
  if (points > 1 && to == from) {
    error = text::Arg(text::Tr("Analysis", "Для нескольких точек диапазон должен иметь ширину: %1"), {text});
    return false;
  }
  band = {from, to, static_cast<int>(points)};
  return true;
}

} // namespace zentrel::workflow
