#include "optimise/Search.h"

#include <nlopt.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

namespace zentrel::optimise {

namespace {

// The local stage stops when its steps fall below a ten-millionth of each range. The global stage has
// no such test: CRS2 would stop on its first small improvement, so it runs its share.
constexpr double kLocalTolerance = 1e-7;
// The local stage's first step: a twentieth of a range, and at least one whole value, so the local
// stage looks at the neighbouring counts of a whole-number variable and does not take the flat
// inside of one value's share for an optimum.
constexpr double kLocalStep = 0.05;
// NLopt counts the answers from memory too; a stage that keeps asking only for known designs (a
// whole-number variable on its plateau) ends after this many calls per analysis it may still run.
constexpr int kCallsPerAnalysis = 20;

// What the starts share: the stop flags and the progress, under one lock.
class TShared {
public:
  TShared(const TSearchHooks& hooks, int budget) : hooks_(hooks), budget_(budget) {}

  bool Stopping() const { return abort_.load() || (hooks_.stop != nullptr && hooks_.stop->load()); }
  void Abort() { abort_.store(true); }

  void Report(const TLogEntry& entry) {
    const std::lock_guard lock(mutex_);
    ++progress_.evaluations;
    progress_.budget = budget_;
    if (entry.score.Valid() && (!progress_.bestGoal || entry.score.goal < *progress_.bestGoal)) {
      progress_.bestGoal = entry.score.goal;
      progress_.bestValues = entry.values;
    }
    if (hooks_.evaluated) {
      hooks_.evaluated(entry);
    }
    if (hooks_.progress) {
      hooks_.progress(progress_);
    }
  }

private:
  const TSearchHooks& hooks_;
  const int budget_;
  std::atomic<bool> abort_{false};
  std::mutex mutex_;
  TProgress progress_;
};

// One start: its NLopt runs, its log, its memory of analysed designs. Lives on one thread.
class TStartRun {
public:
  TStartRun(std::span<const TVariable> variables, std::span<const TGoal> goals, const TEvaluator& evaluator,
            const TStartPlan& plan, TShared& shared)
      : variables_(variables), goals_(goals), evaluator_(evaluator), plan_(plan), shared_(shared) {}

  TStartResult Run(const TSearchOptions& options);

private:
  enum class TEnd { Done, Budget, Stopped };

  static double Thunk(const std::vector<double>& x, std::vector<double>& grad, void* data) {
    (void)grad; // derivative-free algorithms only
    return static_cast<TStartRun*>(data)->Objective(x);
  }
  double Objective(const std::vector<double>& unit);
  double Analyse(std::vector<double> values);
  TEnd Stage(nlopt::opt& opt, std::vector<double>& x, TStage stage, int limit);
  void RunGlobal(const TSearchOptions& options, std::vector<double>& x, TEnd& end);
  std::vector<double> LocalSteps() const;

  std::span<const TVariable> variables_;
  std::span<const TGoal> goals_;
  const TEvaluator& evaluator_;
  const TStartPlan& plan_;
  TShared& shared_;
  TStartResult result_;
  std::map<std::vector<double>, double> memory_; // design values → what NLopt was told
  std::vector<double> bestUnit_;
  int used_ = 0;
  int limit_ = 0;
  TStage stage_ = TStage::Global;
  TEnd end_ = TEnd::Done;
  std::exception_ptr error_;
};

double TStartRun::Objective(const std::vector<double>& unit) {
  try {
    std::vector<double> values = ToValues(variables_, unit);
    if (const auto known = memory_.find(values); known != memory_.end()) {
      return known->second;
    }
    if (shared_.Stopping()) {
      end_ = TEnd::Stopped;
      throw nlopt::forced_stop();
    }
    if (used_ >= limit_) {
      end_ = TEnd::Budget;
      throw nlopt::forced_stop();
    }
    return Analyse(std::move(values));
  } catch (const nlopt::forced_stop&) {
    throw;
  } catch (...) {
    // NLopt would turn it into a bare failure: keep it, stop everything, throw it again later.
    error_ = std::current_exception();
    shared_.Abort();
    end_ = TEnd::Stopped;
    throw nlopt::forced_stop();
  }
}

double TStartRun::Analyse(std::vector<double> values) {
  TLogEntry entry;
  entry.evaluation = evaluator_(values);
  entry.start = plan_.index;
  entry.number = ++used_;
  entry.stage = stage_;
  entry.score = ScoreEvaluation(goals_, entry.evaluation);
  std::string json = std::move(entry.evaluation.figuresJson);
  entry.evaluation.figuresJson.clear();
  entry.values = values;
  const double objective = entry.score.Valid() ? entry.score.goal : kInvalidObjective;
  memory_.emplace(std::move(values), objective);

  const bool better =
      entry.score.Valid() && (!result_.best || RanksBefore(entry.score, result_.log[*result_.best].score));
  result_.log.push_back(std::move(entry));
  const TLogEntry& kept = result_.log.back();
  if (better) {
    result_.best = result_.log.size() - 1;
    result_.bestFiguresJson = std::move(json);
    bestUnit_ = ToUnits(variables_, kept.values);
  }
  shared_.Report(kept);
  return objective;
}

TStartRun::TEnd TStartRun::Stage(nlopt::opt& opt, std::vector<double>& x, TStage stage, int limit) {
  stage_ = stage;
  limit_ = limit;
  end_ = TEnd::Done;
  if (used_ >= limit_) {
    return TEnd::Budget;
  }
  opt.set_lower_bounds(0.0);
  opt.set_upper_bounds(1.0);
  opt.set_min_objective(&TStartRun::Thunk, this);
  opt.set_maxeval((limit_ - used_) * kCallsPerAnalysis + 100);
  // Goals that are all limits reach 0 when every one is met: nothing better exists. (NLopt stops below
  // stopval, so the smallest number above 0.)
  opt.set_stopval(std::nextafter(0.0, 1.0));
  double value = 0;
  try {
    opt.optimize(x, value);
  } catch (const nlopt::forced_stop&) {
  } catch (const nlopt::roundoff_limited&) {
    // NLopt can no longer tell points apart: as far as this stage can go.
  }
  if (error_) {
    std::rethrow_exception(error_);
  }
  return end_;
}

void TStartRun::RunGlobal(const TSearchOptions& options, std::vector<double>& x, TEnd& end) {
  const auto n = static_cast<unsigned>(variables_.size());
  const int limit = plan_.globalBudget;
  // Two generations at least (MinimumGlobalBudget is two of the smallest), ten points a variable at most.
  const int population = std::clamp(limit / 2, static_cast<int>(n) + 2, 10 * (static_cast<int>(n) + 1));
  const bool crs = options.global == TGlobalAlgorithm::Crs2;
  // A population needs room to evolve (a start below MinimumStartBudget, when the whole search has fewer
  // analyses, has none); DIRECT-L ignores the start point and would repeat itself.
  if ((crs && limit < 2 * population) || (!crs && (plan_.index > 0 || limit < 2 * static_cast<int>(n) + 3))) {
    return;
  }
  nlopt::opt opt(crs ? nlopt::GN_CRS2_LM : nlopt::GN_DIRECT_L, n);
  if (crs) {
    opt.set_population(static_cast<unsigned>(population));
  }
  end = Stage(opt, x, TStage::Global, limit);
}

std::vector<double> TStartRun::LocalSteps() const {
  std::vector<double> steps(variables_.size(), kLocalStep);
  for (std::size_t i = 0; i < variables_.size(); ++i) {
    if (variables_[i].integer) {
      steps[i] = std::max(kLocalStep, 1.0 / static_cast<double>(WholeValues(variables_[i])));
    }
  }
  return steps;
}

TStartResult TStartRun::Run(const TSearchOptions& options) {
  // NLopt's random numbers are the thread's own: seeding here makes this start's run its own.
  nlopt::srand(static_cast<unsigned long>(plan_.seed));
  result_.index = plan_.index;
  result_.seed = plan_.seed;
  result_.startValues = ToValues(variables_, plan_.unit);
  std::vector<double> x = plan_.unit;
  TEnd end = TEnd::Done;
  RunGlobal(options, x, end);
  const bool met = result_.best && result_.log[*result_.best].score.goal <= 0;
  if (end != TEnd::Stopped && !met) {
    x = result_.best ? bestUnit_ : plan_.unit;
    nlopt::opt opt(options.local == TLocalAlgorithm::Bobyqa ? nlopt::LN_BOBYQA : nlopt::LN_SBPLX,
                   static_cast<unsigned>(variables_.size()));
    opt.set_initial_step(LocalSteps());
    opt.set_xtol_abs(kLocalTolerance);
    end = Stage(opt, x, TStage::Local, plan_.budget);
  }
  result_.stopped = end == TEnd::Stopped  ? TStop::Interrupted
                    : end == TEnd::Budget ? TStop::MaxEvaluations
                                          : TStop::Converged;
  return std::move(result_);
}

TStartResult NotRun(std::span<const TVariable> variables, const TStartPlan& plan) {
  TStartResult result;
  result.index = plan.index;
  result.seed = plan.seed;
  result.startValues = ToValues(variables, plan.unit);
  result.stopped = TStop::Interrupted;
  return result;
}

void Combine(TSearchResult& result) {
  bool interrupted = false;
  bool exhausted = false;
  for (std::size_t slot = 0; slot < result.starts.size(); ++slot) {
    const TStartResult& start = result.starts[slot];
    result.evaluations += static_cast<int>(start.log.size());
    interrupted = interrupted || start.stopped == TStop::Interrupted;
    exhausted = exhausted || start.stopped == TStop::MaxEvaluations;
    if (start.best && (!result.best || RanksBefore(start.log[*start.best].score, result.Best()->score))) {
      result.best = {slot, *start.best};
    }
  }
  result.stopped = interrupted ? TStop::Interrupted : exhausted ? TStop::MaxEvaluations : TStop::Converged;
}

} // namespace

const char* StageName(TStage stage) {
  return stage == TStage::Global ? "global" : "local";
}

const char* StopName(TStop stop) {
  switch (stop) {
  case TStop::Converged:
    return "converged";
  case TStop::MaxEvaluations:
    return "max-evaluations";
  case TStop::Interrupted:
    return "interrupted";
  }
  return "converged";
}

const TLogEntry* TSearchResult::Best() const {
  return best ? &starts[best->first].log[best->second] : nullptr;
}

const std::string& TSearchResult::BestFiguresJson() const {
  static const std::string kNone;
  return best ? starts[best->first].bestFiguresJson : kNone;
}

TSearchResult RunSearch(std::span<const TVariable> variables, std::span<const TGoal> goals,
                        const TEvaluator& evaluator, const TSearchOptions& options,
                        const TSearchHooks& hooks) {
  const std::vector<TStartPlan> plans = PlanStarts(variables, options);
  const auto [first, last] = ShardStarts(static_cast<int>(plans.size()), options.shard, options.shards);
  int budget = 0;
  for (int i = first; i < last; ++i) {
    budget += plans[static_cast<std::size_t>(i)].budget;
  }
  TShared shared(hooks, budget);
  TSearchResult result;
  result.starts.resize(static_cast<std::size_t>(last - first));
  std::atomic<int> next{first};
  std::mutex errorMutex;
  std::exception_ptr error;
  const auto work = [&] {
    for (int i = next++; i < last; i = next++) {
      const TStartPlan& plan = plans[static_cast<std::size_t>(i)];
      TStartResult& slot = result.starts[static_cast<std::size_t>(i - first)];
      if (shared.Stopping()) {
        slot = NotRun(variables, plan);
        continue;
      }
      try {
        slot = TStartRun(variables, goals, evaluator, plan, shared).Run(options);
      } catch (...) {
        const std::lock_guard lock(errorMutex);
        if (!error) {
          error = std::current_exception();
        }
        shared.Abort();
      }
    }
  };
  {
    std::vector<std::jthread> workers;
    const int threads = std::min(options.jobs, last - first);
    for (int j = 1; j < threads; ++j) {
      workers.emplace_back(work);
    }
    work();
  }
  if (error) {
    std::rethrow_exception(error);
  }
  Combine(result);
  return result;
}

} // namespace zentrel::optimise
