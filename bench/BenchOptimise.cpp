#include "optimise/Search.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zentrel::optimise;

const std::vector<TVariable> kFields = {
    {"A", 0, 10, false, 1.0}, {"B", -5, 5, false, 4.0}, {"C", 100, 200, false, 190.0}};

std::vector<TGoal> GainGoal() {
  std::vector<TGoal> goals;
  std::string error;
  ParseGoals(std::vector<std::string>{"gain"}, false, goals, error);
  return goals;
}

TEvaluation Bowl(const std::vector<double>& v) {
  TEvaluation e;
  e.analysed = true;
  e.figures.gain = 20 - std::pow((v[0] - 3.7) / 10, 2) - std::pow((v[1] + 1.2) / 10, 2) -
                   std::pow((v[2] - 161.8) / 100, 2) + 0.5 * std::cos(v[0] * 3);
  e.figures.agt = 1;
  return e;
}

// The optimiser's own cost per analysis: an evaluator that costs nothing, so the time is NLopt's and
// the search's bookkeeping (memory of designs, log, ranking, progress).
void OptimiserCostPerAnalysis(benchmark::State& state) {
  const std::vector<TGoal> goals = GainGoal();
  TSearchOptions options;
  options.maxEvaluations = 4000;
  options.starts = 4;
  std::int64_t analyses = 0;
  for (auto _ : state) {
    const TSearchResult result = RunSearch(kFields, goals, Bowl, options, {});
    analyses += result.evaluations;
    benchmark::DoNotOptimize(result.best);
  }
  state.SetItemsProcessed(analyses);
}
BENCHMARK(OptimiserCostPerAnalysis)->Unit(benchmark::kMillisecond);

// The starts running at once: an evaluator that waits 5 ms, as a worker waits for its nec2c child (the
// engine's own use of the cores is nec2c's affair), 200 analyses over 4 starts, with 1, 2 and 4 jobs.
void OptimiserJobs(benchmark::State& state) {
  const std::vector<TGoal> goals = GainGoal();
  TSearchOptions options;
  options.maxEvaluations = 200;
  options.starts = 4;
  options.jobs = static_cast<int>(state.range(0));
  const auto busy = [](const std::vector<double>& v) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Bowl(v);
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunSearch(kFields, goals, busy, options, {}).best);
  }
}
BENCHMARK(OptimiserJobs)->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
