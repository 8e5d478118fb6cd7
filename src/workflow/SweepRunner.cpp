#include "workflow/SweepRunner.h"

#include "analysis/NecRunner.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <thread>

#include <sched.h>

namespace zentrel::workflow {

namespace {

bool Cancelled(const TSweepRun& run) {
  return run.cancel != nullptr && run.cancel->load();
}

// The cost of analysing a point's model: the cube of its segments at the highest analysed frequency;
// 0 for a model that cannot be built.
double AnalysisCost(const TSweepPoint& point, const TPointModel& model,
                    const analysis::TAnalysisOptions& options) {
  std::vector<double> applied;
  std::string quiet;
  const auto built = model(point, applied, quiet);
  if (!built) {
    return 0.0;
  }
  const double highest = options.band ? options.band->to : built->Frequency;
  return std::pow(static_cast<double>(analysis::SegmentModel(*built, highest).total), 3.0);
}

// An impossible or incomplete result fails the point like any other failure: the reason goes to messages.
void Analyse(TPointResult& result, analysis::TAnalysisOptions options, const TSweepRun& run) {
  options.cuts = false; // a point is never drawn as a polar plot
  analysis::TAnalysisPlan plan;
  std::string error;
  if (!analysis::PrepareAnalysis(*result.model, options, plan, error)) {
    result.messages += error + '\n';
    return;
  }
  result.segments = plan.segmentation.total;
  analysis::TRunControl control;
  control.jobs = 1;
  control.cancel = run.cancel;
  control.searchPath = run.searchPath;
  analysis::TAnalysisOutcome outcome = analysis::RunAnalysis(plan, control);
  switch (outcome.status) {
  case analysis::RunStatus::Done:
    result.analysis = std::move(outcome.result);
    if (run.analysed) {
      run.analysed(result, plan);
    }
    break;
  case analysis::RunStatus::Failed:
    result.messages += outcome.message + '\n';
    break;
  case analysis::RunStatus::Cancelled:
    result.cancelled = true;
    break;
  }
}

TPointResult RunPoint(const TSweepPoint& point, std::size_t slot, const TPointModel& model,
                      const TSweepRun& run) {
  TPointResult result;
  result.n = point.n;
  result.slot = slot;
  result.model = model(point, result.applied, result.messages);
  if (!result.model || (run.built && !run.built(result))) {
    return result;
  }
  if (run.analysis) {
    Analyse(result, *run.analysis, run);
  }
  return result;
}

} // namespace

int DefaultJobs() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
    return CPU_COUNT(&allowed);
  }
  return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

std::vector<double> AnalysisCosts(std::span<const TSweepPoint> points, const TPointModel& model,
                                  const analysis::TAnalysisOptions& options, int jobs,
                                  const std::atomic<bool>* cancel) {
  std::vector<double> cost(points.size(), 0.0);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t slot = next++; slot < points.size(); slot = next++) {
      if (cancel != nullptr && cancel->load()) {
        return;
      }
      cost[slot] = AnalysisCost(points[slot], model, options);
    }
  };
  std::vector<std::jthread> helpers;
  for (int j = 1; j < jobs && static_cast<std::size_t>(j) < points.size(); ++j) {
    helpers.emplace_back(work);
  }
  work();
  return cost;
}

std::vector<std::size_t> WorkOrder(std::span<const TSweepPoint> points, const TPointModel& model,
                                   const TSweepRun& run) {
  std::vector<std::size_t> order(points.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (!run.analysis || run.jobs <= 1 || points.size() <= 1) {
    return order;
  }
  const std::vector<double> cost = run.costs.size() == points.size()
                                       ? run.costs
                                       : AnalysisCosts(points, model, *run.analysis, run.jobs, run.cancel);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return cost[a] > cost[b]; });
  return order;
}

void RunSweep(std::span<const TSweepPoint> points, const TPointModel& model, const TSweepRun& run) {
  const std::vector<std::size_t> order = WorkOrder(points, model, run);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t taken = next++; taken < order.size() && !Cancelled(run); taken = next++) {
      const std::size_t slot = order[taken];
      TPointResult result = RunPoint(points[slot], slot, model, run);
      if (run.finished) {
        run.finished(std::move(result));
      }
    }
  };
  const std::size_t workers = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(run.jobs, 1)), 1,
                                                      std::max<std::size_t>(points.size(), 1));
  std::vector<std::jthread> helpers;
  for (std::size_t j = 1; j < workers; ++j) {
    helpers.emplace_back(work);
  }
  work();
}

} // namespace zentrel::workflow
