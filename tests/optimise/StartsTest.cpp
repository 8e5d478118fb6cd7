#include "optimise/Starts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace zentrel::optimise {
namespace {

TEST(OptimiseVariables, WholeNumbersShareTheUnitRangeEvenly) {
  const TVariable tiers{"Tiers", 1, 4, true, std::nullopt};
  ASSERT_EQ(WholeValues(tiers), 4);
  struct Row {
    double u;
    double value;
  };
  const Row rows[] = {{-0.5, 1}, {0, 1},    {0.24, 1}, {0.25, 2}, {0.5, 3},
                      {0.74, 3}, {0.75, 4}, {1, 4},    {2, 4}};
  for (const Row& row : rows) {
    EXPECT_EQ(ToValue(tiers, row.u), row.value) << row.u;
  }
  EXPECT_DOUBLE_EQ(ToUnit(tiers, 3), 0.625); // the middle of its share
  EXPECT_DOUBLE_EQ(ToUnit(tiers, 3.4), 0.625);
  EXPECT_DOUBLE_EQ(ToUnit(tiers, 99), 0.875);
  for (double value = 1; value <= 4; ++value) {
    EXPECT_EQ(ToValue(tiers, ToUnit(tiers, value)), value);
  }
  const TVariable uneven{"N", 0.5, 3.7, true, std::nullopt}; // 1, 2 and 3
  EXPECT_EQ(WholeValues(uneven), 3);
  EXPECT_EQ(ToValue(uneven, 0), 1);
  EXPECT_EQ(ToValue(uneven, 1), 3);
}

TEST(OptimiseVariables, ContinuousValuesMapLinearlyWithExactEnds) {
  const TVariable length{"L", 0.1, 0.7, false, std::nullopt};
  EXPECT_EQ(ToValue(length, 0), 0.1);
  EXPECT_EQ(ToValue(length, 1), 0.7);
  EXPECT_DOUBLE_EQ(ToValue(length, 0.5), 0.4);
  EXPECT_DOUBLE_EQ(ToUnit(length, 0.4), 0.5);
  EXPECT_EQ(ToUnit(length, -3), 0);
  EXPECT_EQ(ToUnit(length, 3), 1);
}

TEST(OptimiseStarts, HaltonPointsAreTheRadicalInverses) {
  EXPECT_EQ(HaltonPoint(2, 1), (std::vector<double>{0.5, 1.0 / 3}));
  EXPECT_EQ(HaltonPoint(2, 2), (std::vector<double>{0.25, 2.0 / 3}));
  const std::vector<double> third = HaltonPoint(3, 3);
  ASSERT_EQ(third.size(), 3U);
  EXPECT_DOUBLE_EQ(third[0], 0.75);
  EXPECT_DOUBLE_EQ(third[1], 1.0 / 9);
  EXPECT_DOUBLE_EQ(third[2], 0.6);
}

TEST(OptimiseStarts, ShardsAreContiguousBlocksThatCoverEveryStartOnce) {
  for (int starts : {1, 4, 5, 8, 13}) {
    for (int m = 1; m <= starts; ++m) {
      int expected = 0;
      for (int k = 1; k <= m; ++k) {
        const auto [first, last] = ShardStarts(starts, k, m);
        EXPECT_EQ(first, expected) << starts << " " << k << "/" << m;
        EXPECT_GE(last - first, starts / m);
        EXPECT_LE(last - first, starts / m + 1);
        expected = last;
      }
      EXPECT_EQ(expected, starts);
    }
  }
}

TEST(OptimiseStarts, PlanSplitsTheEvaluationsAndStartsAtTheDesign) {
  const std::vector<TVariable> variables = {{"L", 1, 3, false, 2.5}, {"N", 1, 8, true, 12}};
  TSearchOptions options;
  options.maxEvaluations = 103;
  options.starts = 4;
  const std::vector<TStartPlan> plans = PlanStarts(variables, options);
  ASSERT_EQ(plans.size(), 4U);
  EXPECT_EQ(plans[0].budget, 26);
  EXPECT_EQ(plans[3].budget, 25);
  int total = 0;
  std::set<std::uint64_t> seeds;
  for (const TStartPlan& plan : plans) {
    total += plan.budget;
    seeds.insert(plan.seed);
    EXPECT_EQ(plan.seed, StartSeed(options.seed, plan.index));
  }
  EXPECT_EQ(total, 103);
  EXPECT_EQ(seeds.size(), 4U);
  // Start 0 at the design (the count taken into its range), the others on Halton points.
  EXPECT_EQ(ToValues(variables, plans[0].unit), (std::vector<double>{2.5, 8}));
  EXPECT_DOUBLE_EQ(plans[1].unit[0], 0.5);
  EXPECT_EQ(ToValue(variables[1], plans[1].unit[1]), 3); // 1/3 of eight values: the third
  EXPECT_NE(StartSeed(1, 0), StartSeed(2, 0));
}

TEST(OptimiseStarts, FewEvaluationsFeedFewerStarts) {
  // Each start needs 14 analyses with two variables (a global stage of 8, a local one of 5 at least),
  // 17 with three: a few dozen feed one or two starts that run both stages, not four too small for a
  // global one.
  struct Row {
    std::size_t variables;
    int evaluations, starts;
  };
  for (const Row& row : std::vector<Row>{{2, 20, 1},
                                         {2, 28, 2},
                                         {2, 3, 1},
                                         {2, 1000, 8},
                                         {3, 33, 1},
                                         {3, 40, 2},
                                         {3, 200, 8},
                                         {1, 70, 7}}) {
    TSearchOptions options;
    options.starts = 8;
    options.maxEvaluations = row.evaluations;
    EXPECT_EQ(StartCount(row.variables, options), row.starts)
        << row.variables << " variables, " << row.evaluations << " analyses";
  }
}

TEST(OptimiseStarts, EveryStartLeavesBothStagesTheirLeast) {
  for (const std::size_t n : {1U, 2U, 3U, 5U, 10U}) {
    const int least = MinimumStartBudget(n);
    EXPECT_GE(GlobalBudget(least), MinimumGlobalBudget(n)) << n;
    EXPECT_GE(least - GlobalBudget(least), static_cast<int>(2 * n + 1)) << n;
    EXPECT_TRUE(GlobalBudget(least - 1) < MinimumGlobalBudget(n) ||
                least - 1 - GlobalBudget(least - 1) < static_cast<int>(2 * n + 1))
        << n << ": the least, not more";
    TSearchOptions options;
    options.maxEvaluations = 4 * least + 3;
    options.starts = 4;
    std::vector<TVariable> variables(n, TVariable{"V", 0, 1, false, std::nullopt});
    for (const TStartPlan& plan : PlanStarts(variables, options)) {
      EXPECT_EQ(plan.globalBudget, GlobalBudget(plan.budget));
      EXPECT_GE(plan.globalBudget, MinimumGlobalBudget(n));
    }
  }
}

TEST(OptimiseStarts, BadVariablesAndOptionsAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TVariable good{"L", 1, 2, false, std::nullopt};
  struct Row {
    std::vector<TVariable> variables;
    int evaluations, starts, jobs, shard, shards;
    const char* message; // nullptr: accepted
  };
  const std::vector<Row> rows = {
      {{good}, 100, 4, 1, 1, 1, nullptr},
      {{good}, 100, 4, 1, 4, 4, nullptr},
      {{}, 100, 4, 1, 1, 1, "ни одной изменяемой"},
      {{{"L", 2, 2, false, std::nullopt}}, 100, 4, 1, 1, 1, "Пустой диапазон"},
      {{{"L", 3, 2, false, std::nullopt}}, 100, 4, 1, 1, 1, "Пустой диапазон"},
      {{{"L", nan, 2, false, std::nullopt}}, 100, 4, 1, 1, 1, "Пустой диапазон"},
      {{{"N", 1.2, 1.9, true, std::nullopt}}, 100, 4, 1, 1, 1, "меньше двух целых"},
      {{{"N", 1, 1.5, true, std::nullopt}}, 100, 4, 1, 1, 1, "меньше двух целых"},
      {{good, good}, 100, 4, 1, 1, 1, "задана дважды"},
      {{good}, 0, 4, 1, 1, 1, "не меньше 1"},
      {{good}, 100, 0, 1, 1, 1, "не меньше 1"},
      {{good}, 100, 4, 0, 1, 1, "не меньше 1"},
      {{good}, 100, 4, 1, 0, 2, "1 ≤ K ≤ M"},
      {{good}, 100, 4, 1, 3, 2, "1 ≤ K ≤ M"},
      {{good}, 100, 4, 1, 1, 5, "больше, чем запусков"},
      {{good}, 10, 4, 1, 1, 3, "больше, чем запусков"}, // 10 analyses feed two starts only
  };
  for (const Row& row : rows) {
    TSearchOptions options;
    options.maxEvaluations = row.evaluations;
    options.starts = row.starts;
    options.jobs = row.jobs;
    options.shard = row.shard;
    options.shards = row.shards;
    std::string error;
    const bool ok = CheckSearch(row.variables, options, error);
    EXPECT_EQ(ok, row.message == nullptr) << error;
    if (row.message != nullptr) {
      EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
  }
}

} // namespace
} // namespace zentrel::optimise
