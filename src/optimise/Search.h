#pragma once

#include "optimise/Evaluation.h"
#include "optimise/Goals.h"
#include "optimise/Score.h"
#include "optimise/Starts.h"
#include "optimise/Variables.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zentrel::optimise {

// Analyses one design: the values of the variables in their order (whole numbers already rounded) in,
// its figures or the reason it failed out. Called from several threads at once (one per job), so it
// must keep no shared state unguarded; it should watch the caller's stop flag and give up early. The
// caller builds the design of the values as any point is built: design::TDesign::Restore of the
// design's values with one design::TOverride per variable (each thread its own design).
using TEvaluator = std::function<TEvaluation(const std::vector<double>& values)>;

enum class TStage { Global, Local };
const char* StageName(TStage stage); // "global", "local"

enum class TStop { Converged, MaxEvaluations, Interrupted };
const char* StopName(TStop stop); // "converged", "max-evaluations", "interrupted"

// One analysis of the search, as the log keeps it.
struct TLogEntry {
  int start = 0;  // the start that asked for it
  int number = 0; // 1, 2, … within that start
  TStage stage = TStage::Global;
  std::vector<double> values;
  TEvaluation evaluation; // without its figuresJson
  TScore score;
};

struct TStartResult {
  int index = 0;
  std::uint64_t seed = 0;
  std::vector<double> startValues;
  std::vector<TLogEntry> log;      // every analysis, in the order the start asked for them
  std::optional<std::size_t> best; // the entry of its best valid point (the first of equals)
  std::string bestFiguresJson;     // the evaluator's JSON of that point
  TStop stopped = TStop::Converged;
};

struct TProgress {
  int evaluations = 0;            // analyses done by this run so far
  int budget = 0;                 // analyses this run may do
  std::optional<double> bestGoal; // the best valid goal value so far (none valid yet: empty)
  std::vector<double> bestValues;
};

struct TSearchHooks {
  // Set from any thread or a signal handler: no analysis starts after it, the best so far is kept.
  const std::atomic<bool>* stop = nullptr;
  // Hears every analysis as it is done (for the log file), under one lock, starts interleaved.
  std::function<void(const TLogEntry&)> evaluated;
  // Hears the run's progress after every analysis, under the same lock (a terminal line, a plot).
  std::function<void(const TProgress&)> progress;
};

struct TSearchResult {
  std::vector<TStartResult> starts; // this shard's starts, in start order
  int evaluations = 0;
  // Interrupted when a start was cut short or never ran for the stop flag; else max-evaluations
  // when a start ran out of analyses; else converged.
  TStop stopped = TStop::Converged;
  // The best valid point over the starts, ties to the lower start: {slot in starts, entry in its log}.
  std::optional<std::pair<std::size_t, std::size_t>> best;

  const TLogEntry* Best() const;
  const std::string& BestFiguresJson() const;
};

// The value NLopt sees for a point that failed or was rejected: far above any goal total a sound
// design reaches, so the search turns away from it. The ranking never compares it: a failed point
// ranks after every valid one whatever the number.
inline constexpr double kInvalidObjective = 1e6;

// Searches this shard's starts (see PlanStarts and ShardStarts) on options.jobs threads. Each start
// runs the global stage on its plan's globalBudget and the local stage from the global stage's best
// point on the rest, NLopt seeded with the start's own seed on its own thread: its log depends on
// nothing but the options, so neither the number of jobs nor the shards change a result. Within a
// start an already analysed design (whole numbers rounded alike) is answered from memory and not
// counted. Expects CheckSearch and ParseGoals to have passed. An exception of the evaluator stops the
// other starts and is thrown again from here.
TSearchResult RunSearch(std::span<const TVariable> variables, std::span<const TGoal> goals,
                        const TEvaluator& evaluator, const TSearchOptions& options,
                        const TSearchHooks& hooks);

} // namespace zentrel::optimise
