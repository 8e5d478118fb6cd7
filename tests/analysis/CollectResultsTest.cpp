#include "analysis/Analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

// Two sources, three frequencies in one list, working at 14.25 MHz.
TAnalysisPlan Plan() {
  TAnalysisPlan plan;
  plan.workingFrequency = 14.25;
  plan.lists = {{14.0, 0.25, 3}};
  plan.sources = {{1, 6, "w1c"}, {2, 17, "w2c"}};
  plan.referenceR = 50.0;
  plan.groundCode = "free";
  return plan;
}

TFrequencyResult At(double frequency, double r = 50.0) {
  TFrequencyResult f;
  f.frequency = frequency;
  f.sources = {{1, 6, {}, r, 10.0, 0.0}, {2, 17, {}, 60.0, -5.0, 0.0}};
  f.efficiency = 98.5;
  f.pattern = {{90, 0, 7.5, 1.0}};
  f.maxGain = 7.5;
  f.agt = 1.02;
  return f;
}

std::vector<std::vector<TFrequencyResult>> Parts() {
  // nec2c prints the frequencies with five digits.
  return {{At(14.0), At(14.25), At(14.5)}};
}

TEST(CollectResults, TakesAWholeResult) {
  TAnalysisResult result;
  std::string error;
  auto parts = Parts();
  parts[0][1].frequency = 14.250001;
  ASSERT_TRUE(CollectResults(Plan(), parts, result, error)) << error;
  ASSERT_EQ(result.frequencies.size(), 3U);
  EXPECT_EQ(result.frequencies[1].frequency, 14.25);
  EXPECT_EQ(result.working, 1U);
  EXPECT_EQ(result.frequencies[0].sources[1].position, "w2c");
  EXPECT_NEAR(result.frequencies[0].sources[0].swr, 1.22, 0.01);
  EXPECT_EQ(result.frequencies[2].agt, 1.02);
}

struct FaultCase {
  const char* name;
  std::function<void(std::vector<std::vector<TFrequencyResult>>&, TAnalysisPlan&)> spoil;
  const char* message;
};

class Faults : public ::testing::TestWithParam<FaultCase> {};

// A result counts only when whole and possible; otherwise the run fails with the reason.
TEST_P(Faults, FailTheRun) {
  auto parts = Parts();
  TAnalysisPlan plan = Plan();
  GetParam().spoil(parts, plan);
  TAnalysisResult result;
  std::string error;
  EXPECT_FALSE(CollectResults(plan, parts, result, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    CollectResults, Faults,
    ::testing::Values(
        FaultCase{"AFrequencyMissing", [](auto& parts, auto&) { parts[0].pop_back(); }, "не все частоты"},
        FaultCase{"AnotherFrequency", [](auto& parts, auto&) { parts[0][2].frequency = 14.6; },
                  "не все частоты"},
        FaultCase{"AListMissing",
                  [](auto&, auto& plan) {
                    plan.lists.push_back({15.0, 0.0, 1});
                  },
                  "не все частоты"},
        FaultCase{"ASourceMissing", [](auto& parts, auto&) { parts[0][1].sources.pop_back(); },
                  "не все источники"},
        // The examples: a travelling-wave antenna of 10 mm wire (efficiency −118.5 %), a rhombic
        // at 100 GHz (R −1498 Ω, efficiency 256 %, gain at nec2c's floor).
        FaultCase{"NegativeEfficiency", [](auto& parts, auto&) { parts[0][0].efficiency = -118.5; },
                  "КПД -118.5 %"},
        FaultCase{"NegativeResistance", [](auto& parts, auto&) { parts[0][2].sources[0].r = -1498.0; },
                  "R = -1498 Ом (источник w1c)"},
        FaultCase{"EfficiencyOver100", [](auto& parts, auto&) { parts[0][1].efficiency = 256.0; },
                  "КПД 256 %"},
        FaultCase{"NoFieldAnywhere", [](auto& parts, auto&) { parts[0][1].maxGain = -999.99; },
                  "ни в одном направлении нет излучения"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollectResults, ImpossibleResultsAndTheirLimits) {
  TFrequencyResult f = At(14.0);
  EXPECT_FALSE(ImpossibleResult(f).has_value());
  f.efficiency = 100.0; // a lossless model
  f.sources[0].r = 0.0;
  EXPECT_FALSE(ImpossibleResult(f).has_value());
  f.efficiency = 100.02;
  EXPECT_TRUE(ImpossibleResult(f).has_value());
}

// Real ground takes a part of the power: the balance is not checked there.
TEST(CollectResults, NoPowerBalanceOverRealGround) {
  TAnalysisPlan plan = Plan();
  plan.groundCode = "real";
  TAnalysisResult result;
  std::string error;
  ASSERT_TRUE(CollectResults(plan, Parts(), result, error)) << error;
  EXPECT_FALSE(result.frequencies[0].agt.has_value());
}

struct ConvergenceCase {
  double r, x, gain; // of the dense run; the normal one has 100 + j50 Ω and 10 dBi
  bool converged;
};

class Convergence : public ::testing::TestWithParam<ConvergenceCase> {};

TEST_P(Convergence, WithinFivePercentAndThreeTenthsOfADecibel) {
  const ConvergenceCase& c = GetParam();
  TAnalysisResult normal, dense;
  normal.segments = 100;
  dense.segments = 200;
  normal.frequencies = {At(14.0)};
  dense.frequencies = {At(14.0)};
  normal.frequencies[0].sources = {{1, 6, "w1c", 100.0, 50.0, 1.0}};
  dense.frequencies[0].sources = {{1, 12, "w1c", c.r, c.x, 1.0}};
  normal.frequencies[0].maxGain = 10.0;
  dense.frequencies[0].maxGain = c.gain;
  const TConvergence check = CompareConvergence(normal, dense);
  EXPECT_EQ(check.converged, c.converged);
  EXPECT_EQ(check.denseSegments, 200U);
  EXPECT_NEAR(check.impedanceChange, 100.0 * std::hypot(c.r - 100.0, c.x - 50.0) / std::hypot(100.0, 50.0),
              1e-9);
  EXPECT_NEAR(check.gainChange, c.gain - 10.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(CollectResults, Convergence,
                         ::testing::Values(ConvergenceCase{103.0, 52.0, 10.2, true},   // 3.2 %, 0.2 dB
                                           ConvergenceCase{100.0, 56.0, 10.0, false},  // 5.4 %
                                           ConvergenceCase{104.0, 51.0, 10.31, false}, // the gain moves
                                           ConvergenceCase{96.0, 47.0, 9.71, true}));

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(ZENTREL_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// nec2c's output read as it comes, in pieces of any size, gives what the whole text gives.
TEST(NecOutputReader, PiecesOfAnySize) {
  const std::string text = Fixture("nec-two-sources.out");
  TNecOutputReader whole;
  whole.Feed(text);
  whole.Finish();
  ASSERT_EQ(whole.Blocks().size(), 2U);
  for (const std::size_t piece : {1U, 7U, 4096U}) {
    TNecOutputReader reader;
    for (std::size_t i = 0; i < text.size(); i += piece) {
      reader.Feed(std::string_view(text).substr(i, piece));
    }
    reader.Finish();
    ASSERT_EQ(reader.Blocks().size(), 2U) << piece;
    for (std::size_t b = 0; b < 2; ++b) {
      const TNecBlock& x = reader.Blocks()[b];
      const TNecBlock& y = whole.Blocks()[b];
      EXPECT_EQ(x.result.frequency, y.result.frequency);
      ASSERT_EQ(x.result.sources.size(), 2U);
      EXPECT_EQ(x.result.sources[1].x, y.result.sources[1].x);
      EXPECT_EQ(x.result.efficiency, y.result.efficiency);
      ASSERT_EQ(x.tables.size(), 1U);
      ASSERT_EQ(x.tables[0].size(), y.tables[0].size());
      EXPECT_EQ(x.tables[0].back().power, y.tables[0].back().power);
    }
  }
}

} // namespace
} // namespace zentrel::analysis
