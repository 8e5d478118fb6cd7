#include "optimise/Starts.h"

#include "text/Translate.h"

#include <algorithm>
#include <cmath>

namespace zentrel::optimise {

namespace {

constexpr unsigned kPrimes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29,  31,  37,  41,  43,  47,  53,
                                59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131};

// The radical inverse of i in base b: i's digits mirrored behind the point.
double RadicalInverse(std::uint64_t i, unsigned base) {
  double inverse = 0;
  double place = 1.0 / base;
  for (; i > 0; i /= base, place /= base) {
    inverse += static_cast<double>(i % base) * place;
  }
  return inverse;
}

std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// The global stage's share of a start's analyses.
constexpr double kGlobalShare = 0.6;

} // namespace

int GlobalBudget(int budget) {
  return static_cast<int>(std::floor(budget * kGlobalShare));
}

int MinimumGlobalBudget(std::size_t variables) {
  return static_cast<int>(2 * (variables + 2));
}

int MinimumStartBudget(std::size_t variables) {
  const int local = static_cast<int>(2 * variables + 1);
  // The smallest budget whose split leaves both stages their least (both shares grow with the budget).
  int budget = MinimumGlobalBudget(variables) + local;
  while (GlobalBudget(budget) < MinimumGlobalBudget(variables) || budget - GlobalBudget(budget) < local) {
    ++budget;
  }
  return budget;
}

int StartCount(std::size_t variables, const TSearchOptions& options) {
  const int affordable = options.maxEvaluations / MinimumStartBudget(variables);
  return std::max(1, std::min(options.starts, affordable));
}

std::uint64_t StartSeed(std::uint64_t seed, int index) {
  return SplitMix64(SplitMix64(seed) ^ static_cast<std::uint64_t>(index));
}

std::vector<double> HaltonPoint(std::size_t dimensions, std::uint64_t i) {
  std::vector<double> point(dimensions);
  constexpr std::size_t kBases = sizeof kPrimes / sizeof kPrimes[0];
  for (std::size_t d = 0; d < dimensions; ++d) {
    // Beyond the table the bases repeat with the index shifted, which keeps the points apart.
    point[d] = RadicalInverse(i + d / kBases, kPrimes[d % kBases]);
  }
  return point;
}

std::vector<TStartPlan> PlanStarts(std::span<const TVariable> variables, const TSearchOptions& options) {
  const int count = StartCount(variables.size(), options);
  std::vector<TStartPlan> plans(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    TStartPlan& plan = plans[static_cast<std::size_t>(i)];
    plan.index = i;
    plan.seed = StartSeed(options.seed, i);
    plan.budget = options.maxEvaluations / count + (i < options.maxEvaluations % count ? 1 : 0);
    plan.globalBudget = GlobalBudget(plan.budget);
    if (i == 0) {
      plan.unit.resize(variables.size());
      for (std::size_t d = 0; d < variables.size(); ++d) {
        const TVariable& v = variables[d];
        plan.unit[d] =
            v.start ? ToUnit(v, std::clamp(*v.start, v.from, v.to)) : ToUnit(v, (v.from + v.to) / 2);
      }
    } else {
      plan.unit = ToUnits(variables,
                          ToValues(variables, HaltonPoint(variables.size(), static_cast<std::uint64_t>(i))));
    }
  }
  return plans;
}

std::pair<int, int> ShardStarts(int starts, int k, int m) {
  const auto edge = [starts, m](int part) {
    return static_cast<int>(static_cast<std::int64_t>(starts) * part / m);
  };
  return {edge(k - 1), edge(k)};
}

bool CheckSearch(std::span<const TVariable> variables, const TSearchOptions& options, std::string& error) {
  if (!CheckVariables(variables, error)) {
    return false;
  }
  if (options.maxEvaluations < 1 || options.starts < 1 || options.jobs < 1) {
    error = text::Tr("Optimise", "Число вычислений, запусков и потоков должно быть не меньше 1");
    return false;
  }
  if (options.shards < 1 || options.shard < 1 || options.shard > options.shards) {
    error = text::Arg(text::Tr("Optimise", "Часть %1/%2: нужно 1 ≤ K ≤ M"),
                      {std::to_string(options.shard), std::to_string(options.shards)});
    return false;
  }
  const int starts = StartCount(variables.size(), options);
  if (options.shards > starts) {
    error = text::Arg(text::Tr("Optimise", "Частей (%1) больше, чем запусков поиска (%2): на лишних машинах "
                                           "нечего делать; увеличьте число запусков или вычислений"),
                      {std::to_string(options.shards), std::to_string(starts)});
    return false;
  }
  return true;
}

} // namespace zentrel::optimise
