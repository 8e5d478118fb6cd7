#include "workflow/Figures.h"

#include "text/Translate.h"

#include <algorithm>
#include <limits>

namespace zentrel::workflow {

namespace {

using analysis::TAnalysisResult;

// The first source's figures: the one a model with several sources is judged by in a sweep.
const analysis::TSourceResult* FirstSource(const TAnalysisResult& r) {
  const auto& sources = r.Working().sources;
  return sources.empty() ? nullptr : &sources.front();
}

std::optional<double> SourceR(const TAnalysisResult& r) {
  const auto* s = FirstSource(r);
  return s != nullptr ? std::optional(s->r) : std::nullopt;
}

std::optional<double> SourceX(const TAnalysisResult& r) {
  const auto* s = FirstSource(r);
  return s != nullptr ? std::optional(s->x) : std::nullopt;
}

std::optional<double> SourceSwr(const TAnalysisResult& r) {
  const auto* s = FirstSource(r);
  return s != nullptr ? std::optional(s->swr) : std::nullopt;
}

std::optional<double> MaxGain(const TAnalysisResult& r) {
  return r.Working().maxGain;
}

TDirection MaxGainDirection(const TAnalysisResult& r) {
  return {r.Working().maxTheta, r.Working().maxPhi};
}

std::optional<double> FrontToBack(const TAnalysisResult& r) {
  return r.Working().frontToBack;
}

std::optional<double> FrontToRear(const TAnalysisResult& r) {
  return r.Working().frontToRear;
}

std::optional<double> Efficiency(const TAnalysisResult& r) {
  return r.Working().efficiency;
}

std::optional<double> PowerBalance(const TAnalysisResult& r) {
  return r.Working().agt;
}

// The lowest SWR of the first source over the band; infinite when no frequency has a source.
std::optional<double> LowestSwr(const TAnalysisResult& r) {
  double best = std::numeric_limits<double>::infinity();
  for (const analysis::TFrequencyResult& f : r.frequencies) {
    if (!f.sources.empty()) {
      best = std::min(best, f.sources.front().swr);
    }
  }
  return best;
}

constexpr double kSwrCeiling = 20.0;

const TFigure kFigures[] = {
    {.name = "r",
     .column = "r",
     .caption = ZT_NOOP("Figures", "R, Ом"),
     .scope = FigureScope::Working,
     .value = SourceR,
     .plotOrder = 3},
    {.name = "x",
     .column = "x",
     .caption = ZT_NOOP("Figures", "X, Ом"),
     .scope = FigureScope::Working,
     .value = SourceX,
     .plotOrder = 4},
    {.name = "swr",
     .column = "swr",
     .caption = ZT_NOOP("Figures", "КСВ"),
     .scope = FigureScope::Working,
     .value = SourceSwr,
     .plotOrder = 2,
     .plotCeiling = kSwrCeiling},
    {.name = "gain",
     .jsonKey = "gain",
     .column = "gain_dbi",
     .caption = ZT_NOOP("Figures", "Усиление, дБи"),
     .line = ZT_NOOP("Figures", "Усиление: %1 дБи (θ = %2°, φ = %3°)"),
     .decimals = 2,
     .scope = FigureScope::Working,
     .value = MaxGain,
     .direction = MaxGainDirection,
     .jsonValueKey = "dbi",
     .plotOrder = 1,
     .screenLine =
         ZT_NOOP("Figures", "Максимальное усиление: %1 дБи (θ = %2°, φ = %3°; θ от зенита, φ от оси X)")},
    {.name = "front_to_back",
     .jsonKey = "front_to_back",
     .column = "front_to_back_db",
     .caption = ZT_NOOP("Figures", "Отношение вперёд/назад, дБ"),
     .line = ZT_NOOP("Figures", "Отношение вперёд/назад: %1 дБ"),
     .decimals = 2,
     .scope = FigureScope::Working,
     .value = FrontToBack,
     .plotOrder = 5},
    {.name = "front_to_rear",
     .jsonKey = "front_to_rear",
     .column = "front_to_rear_db",
     .caption = ZT_NOOP("Figures", "Отношение вперёд/тыл, дБ"),
     .line = ZT_NOOP("Figures", "Отношение вперёд/тыл: %1 дБ"),
     .decimals = 2,
     .scope = FigureScope::Working,
     .value = FrontToRear,
     .plotOrder = 6},
    {.name = "efficiency",
     .jsonKey = "efficiency",
     .column = "efficiency_percent",
     .line = ZT_NOOP("Figures", "КПД: %1 %"),
     .decimals = 2,
     .scope = FigureScope::Working,
     .value = Efficiency,
     .screenDecimals = 1},
    {.name = "agt",
     .jsonKey = "agt",
     .column = "agt",
     .line = ZT_NOOP("Figures", "Баланс мощности (AGT): %1"),
     .decimals = 2,
     .scope = FigureScope::Working,
     .value = PowerBalance},
    {.name = "min_swr", .column = "min_swr", .scope = FigureScope::Band, .value = LowestSwr},
};

} // namespace

std::span<const TFigure> Figures() {
  return kFigures;
}

const TFigure* FindFigure(std::string_view name) {
  for (const TFigure& figure : kFigures) {
    if (figure.name == name) {
      return &figure;
    }
  }
  return nullptr;
}

std::vector<const TFigure*> PlotFigures() {
  std::vector<const TFigure*> offered;
  for (const TFigure& figure : kFigures) {
    if (figure.plotOrder > 0) {
      offered.push_back(&figure);
    }
  }
  std::stable_sort(offered.begin(), offered.end(),
                   [](const TFigure* a, const TFigure* b) { return a->plotOrder < b->plotOrder; });
  return offered;
}

std::vector<const TFigure*> FiguresOf(bool band) {
  std::vector<const TFigure*> figures;
  for (const TFigure& figure : kFigures) {
    if (figure.scope == FigureScope::Working || band) {
      figures.push_back(&figure);
    }
  }
  return figures;
}

} // namespace zentrel::workflow
