#include "analysis/Analysis.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

TEST(BandPlan, DefaultIsFivePercentEachSideIn21Points) {
  const TBand band = DefaultBand(14.0);
  EXPECT_DOUBLE_EQ(band.from, 13.3);
  EXPECT_DOUBLE_EQ(band.to, 14.7);
  EXPECT_EQ(band.points, 21);
  const TBand narrow = DefaultBand(100.0, 1.0, 5);
  EXPECT_DOUBLE_EQ(narrow.from, 99.0);
  EXPECT_DOUBLE_EQ(narrow.to, 101.0);
  EXPECT_EQ(narrow.points, 5);
}

struct SplitCase {
  int points;
  int parts;
  std::vector<int> counts;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.points << " points in " << c.parts << " parts";
}

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, ContiguousNearlyEqualInOrder) {
  const SplitCase& c = GetParam();
  const TBand band{10.0, 10.0 + (c.points - 1) * 0.5, c.points};
  const auto lists = SplitBand(band, c.parts);
  std::vector<int> counts;
  std::vector<double> frequencies;
  for (const TFrequencyList& list : lists) {
    counts.push_back(list.count);
    for (int i = 0; i < list.count; ++i) {
      frequencies.push_back(list.At(i));
    }
  }
  EXPECT_EQ(counts, c.counts);
  ASSERT_EQ(frequencies.size(), static_cast<std::size_t>(c.points));
  for (int i = 0; i < c.points; ++i) {
    EXPECT_NEAR(frequencies[static_cast<std::size_t>(i)], 10.0 + 0.5 * i, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(BandPlan, Split,
                         ::testing::Values(SplitCase{21, 2, {11, 10}}, SplitCase{21, 1, {21}},
                                           SplitCase{21, 4, {6, 5, 5, 5}}, SplitCase{3, 8, {1, 1, 1}},
                                           SplitCase{1, 2, {1}}, SplitCase{5, 0, {5}}),
                         zentrel_test::RowName{});

TFrequencyResult At(double f, double r) {
  TFrequencyResult result;
  result.frequency = f;
  result.sources.push_back({1, 1, "w1c", r, 0.0, 1.0});
  return result;
}

TEST(BandPlan, MergeOrdersByFrequencyWhateverOrderPartsFinish) {
  std::vector<std::vector<TFrequencyResult>> parts;
  parts.push_back({At(14.6, 3), At(14.7, 4)});
  parts.push_back({At(14.5, 99)}); // the working frequency, run on its own
  parts.push_back({At(14.0, 1), At(14.2, 2)});
  const auto merged = MergeResults(std::move(parts));
  std::vector<double> frequencies;
  for (const auto& f : merged) {
    frequencies.push_back(f.frequency);
  }
  EXPECT_EQ(frequencies, (std::vector<double>{14.0, 14.2, 14.5, 14.6, 14.7}));
  EXPECT_EQ(merged[2].sources[0].r, 99);
}

} // namespace
} // namespace zentrel::analysis
