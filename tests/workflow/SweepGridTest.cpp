#include "workflow/SweepGrid.h"
#include "workflow/Manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace zentrel::workflow {
namespace {

TEST(Sweep, AxisTextIsReadWithEitherSeparator) {
  struct Row {
    const char* text;
    bool ok;
    double from, to;
    int points;
  };
  const Row rows[] = {
      {"RPhiEdit=30:60:4", true, 30, 60, 4},
      {"RPhiEdit=30,5:60.5:2", true, 30.5, 60.5, 2},
      {"X=-1:1e2:1", true, -1, 100, 1},
      {"X=1:2", false, 0, 0, 0},
      {"=1:2:3", false, 0, 0, 0},
      {"X=1:2:0", false, 0, 0, 0},
      {"X=1:2:10001", false, 0, 0, 0},
      {"X=a:2:3", false, 0, 0, 0},
      {"X=1:2:3:4", false, 0, 0, 0},
      {"X=1:nan:3", false, 0, 0, 0},
      // One grammar with the values of -s: a sign is one sign, a count a whole number.
      {"X=+-5:50:3", false, 0, 0, 0},
      {"X=++5:50:3", false, 0, 0, 0},
      {"X=+5:-5e1:3", true, 5, -50, 3},
      {"X=1:2:3.0", false, 0, 0, 0},
      {"X=1:2:+3", true, 1, 2, 3},
  };
  for (const Row& row : rows) {
    TSweepAxis axis;
    std::string error;
    EXPECT_EQ(ParseSweepAxis(row.text, axis, error), row.ok) << row.text;
    if (row.ok) {
      EXPECT_DOUBLE_EQ(axis.from, row.from) << row.text;
      EXPECT_DOUBLE_EQ(axis.to, row.to) << row.text;
      EXPECT_EQ(axis.points, row.points) << row.text;
    } else {
      EXPECT_FALSE(error.empty()) << row.text;
    }
  }
}

TEST(Sweep, PointsRunWithTheLastAxisFastestAndExactEnds) {
  const std::vector<TSweepAxis> axes = {{"A", 1, 2, 2}, {"B", 0, 0.3, 4}};
  ASSERT_EQ(SweepPointCount(axes), 8U);
  std::vector<std::vector<double>> seen;
  for (std::uint64_t n = 1; n <= 8; ++n) {
    seen.push_back(SweepPointValues(axes, n));
  }
  EXPECT_EQ(seen[0], (std::vector<double>{1, 0}));
  EXPECT_EQ(seen[1], (std::vector<double>{1, 0.1}));
  EXPECT_EQ(seen[3], (std::vector<double>{1, 0.3})); // the end is exact, not 0 + 3 * 0.1
  EXPECT_EQ(seen[4], (std::vector<double>{2, 0}));
  EXPECT_EQ(seen[7], (std::vector<double>{2, 0.3}));
}

TEST(Sweep, CountSaturatesInsteadOfWrapping) {
  const std::vector<TSweepAxis> axes(8, TSweepAxis{"A", 0, 1, 10000});
  EXPECT_EQ(SweepPointCount(axes), UINT64_MAX);
}

TEST(Sweep, ShardsTogetherCoverEveryPointOnce) {
  for (std::uint64_t m : {1U, 2U, 3U, 7U, 12U}) {
    std::vector<std::uint64_t> all;
    for (std::uint64_t k = 1; k <= m; ++k) {
      const auto part = ShardPoints(10, k, m);
      all.insert(all.end(), part.begin(), part.end());
    }
    std::sort(all.begin(), all.end());
    std::vector<std::uint64_t> expected(10);
    for (std::uint64_t n = 0; n < 10; ++n) {
      expected[n] = n + 1;
    }
    EXPECT_EQ(all, expected) << m;
  }
  EXPECT_EQ(ShardPoints(10, 2, 4), (std::vector<std::uint64_t>{2, 6, 10}));
  // A step past the largest number does not wrap around to the small ones.
  EXPECT_EQ(ShardPoints(10, 5, UINT64_MAX), (std::vector<std::uint64_t>{5}));
  EXPECT_EQ(ShardPoints(UINT64_MAX, UINT64_MAX - 1, UINT64_MAX / 2),
            (std::vector<std::uint64_t>{UINT64_MAX - 1}));
  EXPECT_EQ(LargestShard(10100, 100), 101U);
  EXPECT_EQ(LargestShard(10, 3), 4U);
}

// Shards dealt by cost: every point once, the same split for every shard, and the costs even where the
// points' own order piles the costly ones into one shard.
TEST(Sweep, ShardsDealtByCostBalanceAndCoverEveryPointOnce) {
  struct Row {
    const char* name;
    std::vector<double> costs;
    std::uint64_t m;
    double largestOverSmallest; // at most
  };
  std::vector<double> growing; // 2 × 20 points, the cost the cube of a size growing along the last axis
  for (int a = 0; a < 2; ++a) {
    for (int k = 0; k < 20; ++k) {
      growing.push_back(std::pow(114.0 + 108.0 * k, 3.0));
    }
  }
  const Row rows[] = {
      {"growing, 4 shards", growing, 4, 1.1},
      {"even", std::vector<double>(12, 1.0), 5, 1.5},
      {"nothing to size", std::vector<double>(7, 0.0), 3, 0.0},
      {"one costly point", {1, 1, 1, 100}, 2, 0.0},
  };
  for (const Row& row : rows) {
    std::vector<std::uint64_t> all;
    std::vector<double> loads;
    for (std::uint64_t k = 1; k <= row.m; ++k) {
      const auto part = BalancedShardPoints(row.costs, k, row.m);
      EXPECT_TRUE(std::is_sorted(part.begin(), part.end())) << row.name;
      EXPECT_EQ(part, BalancedShardPoints(row.costs, k, row.m)) << row.name;
      all.insert(all.end(), part.begin(), part.end());
      double load = 0;
      for (const std::uint64_t n : part) {
        load += row.costs[n - 1];
      }
      loads.push_back(load);
    }
    std::sort(all.begin(), all.end());
    std::vector<std::uint64_t> expected(row.costs.size());
    std::iota(expected.begin(), expected.end(), std::uint64_t{1});
    EXPECT_EQ(all, expected) << row.name;
    if (row.largestOverSmallest > 0) {
      const auto [low, high] = std::minmax_element(loads.begin(), loads.end());
      EXPECT_LE(*high / *low, row.largestOverSmallest) << row.name;
    }
  }
  // The costliest point goes alone to the first shard, the cheap ones share the second.
  EXPECT_EQ(BalancedShardPoints(std::vector<double>{1, 1, 100}, 1, 2), (std::vector<std::uint64_t>{3}));
}

TEST(Sweep, ShardTextIsChecked) {
  std::uint64_t k = 0, m = 0;
  std::string error;
  EXPECT_TRUE(ParseShard("2/3", k, m, error));
  EXPECT_EQ(k, 2U);
  EXPECT_EQ(m, 3U);
  for (const char* bad :
       {"0/3", "4/3", "1", "a/b", "1/0", "-1/2", "1/2/3", "1/99999999999999999999", "1.0/2"}) {
    EXPECT_FALSE(ParseShard(bad, k, m, error)) << bad;
  }
}

TEST(Sweep, PatternNumbersArePaddedToTheLargest) {
  EXPECT_EQ(ExpandPointPattern("out/r-{n}.maa", 7, 120), "out/r-007.maa");
  EXPECT_EQ(ExpandPointPattern("r-{n}-{n}.nec", 12, 12), "r-12-12.nec");
  EXPECT_EQ(ExpandPointPattern("one.maa", 1, 1), "one.maa");
}

TEST(Sweep, NumbersAndFieldsOfTheManifest) {
  EXPECT_EQ(ShortestNumber(0.1), "0.1");
  EXPECT_EQ(ShortestNumber(-0.0), "0");
  EXPECT_EQ(ShortestNumber(45), "45");
  EXPECT_EQ(CsvField("r-1.maa"), "r-1.maa");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"x\""), "\"say \"\"x\"\"\"");
}

} // namespace
} // namespace zentrel::workflow
