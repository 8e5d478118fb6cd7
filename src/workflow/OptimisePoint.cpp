#include "workflow/OptimisePoint.h"

#include "analysis/Matching.h"
#include "analysis/NecRunner.h"
#include "optimise/Format.h"
#include "text/Translate.h"
#include "workflow/AnalysisJson.h"

#include <cmath>
#include <complex>
#include <limits>

namespace zentrel::workflow {

namespace {

using namespace zentrel::analysis;

// The result of the frequency nearest to f (the band's frequencies are among the analysed ones).
const TFrequencyResult* ResultAt(const TAnalysisResult& r, double f) {
  const TFrequencyResult* best = nullptr;
  for (const TFrequencyResult& result : r.frequencies) {
    if (best == nullptr || std::fabs(result.frequency - f) < std::fabs(best->frequency - f)) {
      best = &result;
    }
  }
  return best;
}

double SourceSwr(const TSourceResult& s, const std::optional<double>& z0) {
  return z0 ? MatchSwr({s.r, s.x}, *z0) : s.swr;
}

optimise::TFigures FiguresOf(const TOptimisePoint& setup, const TAnalysisResult& r) {
  optimise::TFigures figures;
  const TFrequencyResult& w = r.Working();
  // With --elevation the gain goals read the gain at the first elevation asked, in the main azimuth.
  figures.gain = w.maxGain;
  if (!w.atElevation.empty()) {
    figures.gain = w.atElevation.front();
  }
  figures.frontToBack = w.frontToBack;
  figures.frontToRear = w.frontToRear;
  figures.efficiency = w.efficiency;
  figures.agt = w.agt;
  if (w.takeoff) {
    figures.takeOff = w.takeoff->elevation; // from the fine elevation cut through the main azimuth
  } else if (r.groundCode != "free") {
    figures.takeOff = 90.0 - w.maxTheta; // θ from the zenith: the lobe's elevation above the horizon
  }
  figures.referenceResistance = setup.z0.value_or(r.referenceR);
  if (!w.sources.empty()) {
    figures.r = w.sources.front().r;
    figures.x = w.sources.front().x;
  }
  for (const double f : setup.bandFrequencies) {
    const TFrequencyResult* at = ResultAt(r, f);
    figures.swr.push_back(at != nullptr && !at->sources.empty() ? SourceSwr(at->sources.front(), setup.z0)
                                                                : std::numeric_limits<double>::infinity());
  }
  return figures;
}

optimise::TEvaluation Failed(std::string reason) {
  optimise::TEvaluation evaluation;
  while (!reason.empty() && reason.back() == '\n') {
    reason.pop_back();
  }
  evaluation.reason = std::move(reason);
  return evaluation;
}

} // namespace

std::vector<double> BandFrequencies(const TBand& band) {
  std::vector<double> frequencies;
  for (int i = 0; i < band.points; ++i) {
    frequencies.push_back(band.points == 1 ? band.from
                                           : band.from + (band.to - band.from) * i / (band.points - 1));
  }
  return frequencies;
}

optimise::TEvaluation EvaluatePoint(const TOptimisePoint& setup, const std::vector<double>& values) {
  std::string error;
  const auto model = setup.build(values, error);
  if (!model) {
    return Failed(error);
  }
  TAnalysisPlan plan;
  if (!PrepareAnalysis(*model, setup.analysis, plan, error)) {
    return Failed(error);
  }
  TRunControl control;
  control.jobs = 1; // the search runs its starts side by side, each analysis on one core
  control.cancel = setup.stop;
  control.searchPath = setup.searchPath;
  const TAnalysisOutcome outcome = RunAnalysis(plan, control);
  if (outcome.status != RunStatus::Done) {
    return Failed(outcome.status == RunStatus::Cancelled ? text::Tr("Cli", "Прервано") : outcome.message);
  }
  optimise::TEvaluation evaluation;
  evaluation.analysed = true;
  evaluation.figures = FiguresOf(setup, outcome.result);
  evaluation.figuresJson = AnalysisFiguresJson(outcome.result);
  return evaluation;
}

} // namespace zentrel::workflow
