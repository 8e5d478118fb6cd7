#include "analysis/Analysis.h"
#include "analysis/NecRunner.h"
#include "cli/ModelRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

constexpr double kWavelength = 299.792458 / 14.2; // m, the dipole's frequency

// The CGD page with one horizontal half-wave dipole and no screen, at 14.2 MHz: a single wire along
// Y at z = 0 in free space.
std::unique_ptr<TMAAFile> Dipole() {
  cli::TModelRequest request;
  std::ostringstream err;
  const std::vector<std::string> args{"CGD"};
  EXPECT_TRUE(cli::ParseModelPage("analyse", args, request, err)) << err.str();
  std::string error;
  EXPECT_TRUE(cli::AssignSetting(request.assignments, "FrequencyEdit", "14.2", error)) << error;
  return cli::BuildRequestedModel(request, err);
}

TEST(GroundPlacement, NamedGroundAndHeightGoIntoTheDeck) {
  const auto model = Dipole();
  ASSERT_NE(model, nullptr);
  TAnalysisOptions options;
  options.ground = TGroundKind::Average;
  options.height = 12.5;
  TAnalysisPlan plan;
  std::string error;
  ASSERT_TRUE(PrepareAnalysis(*model, options, plan, error)) << error;
  EXPECT_NE(plan.structure.find("GE 1\nGN 2 0 0 0 13 0.005\n"), std::string::npos) << plan.structure;
  EXPECT_NE(plan.structure.find(" 0 0 12.5 0 10.55633803 12.5 "), std::string::npos) << plan.structure;
  EXPECT_EQ(plan.groundCode, "real");
  EXPECT_EQ(plan.groundName, "average");
  ASSERT_TRUE(plan.height.has_value());
  EXPECT_DOUBLE_EQ(*plan.height, 12.5);
  EXPECT_TRUE(plan.pattern.ground);
  // The model itself keeps its free space.
  EXPECT_EQ(model->Environment.G, 0);
}

TEST(GroundPlacement, WithoutChoicesTheModelsOwnEnvironmentHolds) {
  const auto model = Dipole();
  ASSERT_NE(model, nullptr);
  TAnalysisPlan plan;
  std::string error;
  ASSERT_TRUE(PrepareAnalysis(*model, {}, plan, error)) << error;
  EXPECT_NE(plan.structure.find("GE 0\n"), std::string::npos);
  EXPECT_EQ(plan.groundName, "free");
  EXPECT_FALSE(plan.height.has_value());
  EXPECT_FALSE(plan.pattern.ground);
}

struct RefusedPlacement {
  const char* name;
  std::optional<TGroundKind> ground;
  std::optional<double> height;
  const char* message;
};

class GroundPlacementRefused : public ::testing::TestWithParam<RefusedPlacement> {};

TEST_P(GroundPlacementRefused, SaysWhy) {
  const auto model = Dipole();
  ASSERT_NE(model, nullptr);
  TAnalysisOptions options;
  options.ground = GetParam().ground;
  options.height = GetParam().height;
  TAnalysisPlan plan;
  std::string error;
  EXPECT_FALSE(PrepareAnalysis(*model, options, plan, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(GroundPlacement, GroundPlacementRefused,
                         ::testing::Values(
                             // A height means nothing in free space.
                             RefusedPlacement{"HeightInFreeSpace", std::nullopt, 10.0, "--ground"},
                             RefusedPlacement{"HeightInNamedFreeSpace", TGroundKind::Free, 10.0, "--ground"},
                             // The dipole lies at z = 0: over a ground without a height it lies on it.
                             RefusedPlacement{"LyingOnTheGround", TGroundKind::Perfect, std::nullopt,
                                              "лежит на земле"},
                             RefusedPlacement{"NegativeHeight", TGroundKind::Good, -1.0, "не меньше нуля"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The take-off angle of the dipole in the real nec2c. Over perfect ground the main lobe is at
// asin(λ / 4h); over average ground (εr 13, σ 0.005 S/m) the lobe moves lower and the gain drops, by
// the amounts read by hand from nec2c's 0.5° elevation cut through the same deck: at λ/2 the peak lies
// between 27.5° and 28° at 7.43 dBi (2.25° lower, 0.99 dB less than over perfect ground), at λ between
// 13.5° and 14° at 7.73 dBi (0.5° lower, 0.51 dB less).
struct TakeoffCase {
  const char* name;
  TGroundKind ground;
  double heightWavelengths;
  double elevation; // degrees
  double gain;      // dBi
};

class DipoleTakeoff : public ::testing::TestWithParam<TakeoffCase> {};

TEST_P(DipoleTakeoff, MainLobeWhereTheGroundPutsIt) {
  ASSERT_TRUE(FindNec2c(SearchPathOfProcess()).has_value()) << MissingEngineMessage();
  const TakeoffCase& c = GetParam();
  const auto model = Dipole();
  ASSERT_NE(model, nullptr);
  TAnalysisOptions options;
  options.ground = c.ground;
  options.height = c.heightWavelengths * kWavelength;
  options.elevations = {c.elevation, 95.0};
  TAnalysisPlan plan;
  std::string error;
  ASSERT_TRUE(PrepareAnalysis(*model, options, plan, error)) << error;
  const TAnalysisOutcome outcome = RunAnalysis(plan, {});
  ASSERT_EQ(outcome.status, RunStatus::Done) << outcome.message;
  const TFrequencyResult& w = outcome.result.Working();
  ASSERT_TRUE(w.takeoff.has_value());
  EXPECT_NEAR(w.takeoff->elevation, c.elevation, 0.5);
  EXPECT_NEAR(w.takeoff->gain, c.gain, 0.02);
  EXPECT_NEAR(w.takeoff->gain, w.maxGain, 0.02);
  EXPECT_GT(w.takeoff->beamwidth, 10.0);
  EXPECT_EQ(w.elevationCut.size(), 181u);
  ASSERT_EQ(w.atElevation.size(), 2u);
  ASSERT_TRUE(w.atElevation[0].has_value());
  EXPECT_NEAR(*w.atElevation[0], c.gain, 0.05);
  EXPECT_FALSE(w.atElevation[1].has_value()); // above the zenith: outside the cut
}

INSTANTIATE_TEST_SUITE_P(
    DipoleTakeoff, DipoleTakeoff,
    ::testing::Values(TakeoffCase{"PerfectHalfWave", TGroundKind::Perfect, 0.5, 30.0, 8.42},
                      TakeoffCase{"PerfectWave", TGroundKind::Perfect, 1.0, 14.48, 8.24},
                      TakeoffCase{"AverageHalfWave", TGroundKind::Average, 0.5, 27.75, 7.43},
                      TakeoffCase{"AverageWave", TGroundKind::Average, 1.0, 13.75, 7.73}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DipoleTakeoff, NoneInFreeSpace) {
  ASSERT_TRUE(FindNec2c(SearchPathOfProcess()).has_value()) << MissingEngineMessage();
  const auto model = Dipole();
  ASSERT_NE(model, nullptr);
  TAnalysisPlan plan;
  std::string error;
  ASSERT_TRUE(PrepareAnalysis(*model, {}, plan, error)) << error;
  const TAnalysisOutcome outcome = RunAnalysis(plan, {});
  ASSERT_EQ(outcome.status, RunStatus::Done) << outcome.message;
  EXPECT_FALSE(outcome.result.Working().takeoff.has_value());
  EXPECT_TRUE(outcome.result.Working().elevationCut.empty());
}

} // namespace
} // namespace zentrel::analysis
