#pragma once

#include "optimise/Variables.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentrel::optimise {

// The global stage: NLopt's controlled random search with local mutation (every start its own
// population from its own seed), or DIRECT-L (deterministic, it ignores the start point, so only the
// first start runs it and the others search locally from their own points).
enum class TGlobalAlgorithm { Crs2, DirectL };
// The local stage from the best point of the global one: Subplex (Nelder–Mead on subspaces) or Powell's
// BOBYQA (quadratic models). Subplex is the default: antenna goals have kinks (the worst SWR of a band
// moves from one frequency to another, a limit is met), walls (designs the analysis refuses or whose
// AGT fails) and the few digits nec2c prints, and a quadratic model suffers from each; BOBYQA is
// quicker on smooth goals such as x=0 or r=X alone.
enum class TLocalAlgorithm { Sbplx, Bobyqa };

struct TSearchOptions {
  TGlobalAlgorithm global = TGlobalAlgorithm::Crs2;
  TLocalAlgorithm local = TLocalAlgorithm::Sbplx;
  int maxEvaluations = 400; // analyses over both stages of every start, all shards together
  int starts = 4;           // independent searches; fewer when the evaluations cannot feed them all
  int jobs = 1;             // starts run at once; the result does not depend on it
  std::uint64_t seed = 1;
  int shard = 1; // this machine's part K of M (--shard K/M)
  int shards = 1;
};

// One independent search: its own seed, start point and share of the evaluations.
struct TStartPlan {
  int index = 0;
  std::uint64_t seed = 0;   // NLopt's seed for this start
  std::vector<double> unit; // the start point on the unit cube
  int budget = 0;           // analyses it may run
  int globalBudget = 0;     // of them the global stage's (GlobalBudget); the local stage has the rest
};

// A start's analyses split between its stages: the global stage takes 60 % of them (rounded down), the
// local one the rest and whatever the global one leaves unused.
int GlobalBudget(int budget);

// The fewest analyses the global stage can use: two generations of CRS2's smallest population
// (n + 2 points).
int MinimumGlobalBudget(std::size_t variables);

// The fewest analyses worth a start: a global stage of MinimumGlobalBudget and a local one of at least
// 2n + 1 (it begins at the global stage's best, answered from memory: BOBYQA's first model of 2n + 1
// points, and a step).
int MinimumStartBudget(std::size_t variables);

// The number of starts the search runs: options.starts, fewer when maxEvaluations cannot give each
// MinimumStartBudget (so a search of a few dozen analyses runs one start with both stages rather than
// several without a global stage), at least one.
int StartCount(std::size_t variables, const TSearchOptions& options);

// The seed of start `index`: the search's seed and the index mixed (SplitMix64), so neighbouring
// seeds or starts share nothing.
std::uint64_t StartSeed(std::uint64_t seed, int index);

// The i-th point (from 1) of the Halton sequence in n dimensions: even, deterministic cover of the
// cube for the starts after the first.
std::vector<double> HaltonPoint(std::size_t dimensions, std::uint64_t i);

// Every start of the whole search, all shards' together: start 0 at the design's values (the middle
// of a range without one), start i at HaltonPoint(i); the evaluations split evenly, the first starts
// taking the remainder, each start's between its stages by GlobalBudget. The same list on every
// machine.
std::vector<TStartPlan> PlanStarts(std::span<const TVariable> variables, const TSearchOptions& options);

// The starts of shard k of m (1 ≤ k ≤ m): a contiguous block [first, last) of the list, blocks of
// nearly equal size in shard order, so the best of the shards with ties going to the lower shard is
// the best of the whole list with ties going to the lower start.
std::pair<int, int> ShardStarts(int starts, int k, int m);

// Checks the variables and the options (evaluations, starts, jobs at least one; 1 ≤ K ≤ M; no more
// shards than starts). False with the user's message.
bool CheckSearch(std::span<const TVariable> variables, const TSearchOptions& options, std::string& error);

} // namespace zentrel::optimise
