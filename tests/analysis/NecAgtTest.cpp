#include "analysis/Analysis.h"
#include "analysis/NecRunner.h"
#include "cli/ModelRequest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zentrel::analysis {
namespace {

// A page with its designed values except the assignments, analysed at its working frequency in the
// real nec2c; the power balance of a sound deck holds: AGT within kAgtLow..kAgtHigh.
struct AgtCase {
  const char* name;
  const char* page;
  std::vector<std::pair<std::string, std::string>> settings;
};

void PrintTo(const AgtCase& c, std::ostream* os) {
  *os << c.name;
}

class NecAgt : public ::testing::TestWithParam<AgtCase> {};

TEST_P(NecAgt, PowerBalanceHolds) {
  const AgtCase& c = GetParam();
  ASSERT_TRUE(FindNec2c(SearchPathOfProcess()).has_value()) << MissingEngineMessage();
  cli::TModelRequest request;
  std::ostringstream err;
  const std::vector<std::string> args{c.page};
  ASSERT_TRUE(cli::ParseModelPage("analyse", args, request, err)) << err.str();
  for (const auto& [name, value] : c.settings) {
    std::string error;
    ASSERT_TRUE(cli::AssignSetting(request.assignments, name, value, error)) << error;
  }
  const auto model = cli::BuildRequestedModel(request, err);
  ASSERT_NE(model, nullptr) << err.str();
  TAnalysisPlan plan;
  std::string error;
  ASSERT_TRUE(PrepareAnalysis(*model, {}, plan, error)) << error;
  const TAnalysisOutcome outcome = RunAnalysis(plan, {});
  ASSERT_EQ(outcome.status, RunStatus::Done) << outcome.message;
  const TFrequencyResult& working = outcome.result.Working();
  ASSERT_TRUE(working.agt.has_value());
  EXPECT_GE(*working.agt, kAgtLow) << plan.segmentation.total << " segments";
  EXPECT_LE(*working.agt, kAgtHigh) << plan.segmentation.total << " segments";
}

using TSettings = std::vector<std::pair<std::string, std::string>>;

const TSettings kAt144{{"FrequencyEdit", "144"}};
const TSettings kAt14{{"FrequencyEdit", "14.2"}};

TSettings With(TSettings settings, std::string name, std::string value) {
  settings.emplace_back(std::move(name), std::move(value));
  return settings;
}

// The designed values (2450 MHz) and the same antennas at 144 and 14.2 MHz, every length in
// wavelengths: feed gaps of 7 and 22 mm then lie between segments up to 150 times longer. The
// largest models run as smaller variants of the same build (a narrower screen, fewer dipoles), so
// that each case takes a few seconds.
INSTANTIATE_TEST_SUITE_P(
    NecAgt, NecAgt,
    ::testing::Values(
        AgtCase{"SpaceRhombic", "SpaceRhombic", {}}, AgtCase{"SpaceRhombic144", "SpaceRhombic", kAt144},
        AgtCase{"SpaceRhombic14", "SpaceRhombic", kAt14}, AgtCase{"Rhombic", "Rhombic", {}},
        AgtCase{"Rhombic144", "Rhombic", kAt144}, AgtCase{"Rhombic14", "Rhombic", kAt14},
        AgtCase{"CGD", "CGD", {}}, AgtCase{"CGD144", "CGD", kAt144}, AgtCase{"CGD14", "CGD", kAt14},
        AgtCase{"LinearLattice", "LinearLattice", {}}, AgtCase{"LinearLattice144", "LinearLattice", kAt144},
        AgtCase{"LinearLattice14", "LinearLattice", kAt14}, AgtCase{"Elliptic", "Elliptic", {}},
        AgtCase{"Elliptic144", "Elliptic", kAt144}, AgtCase{"Elliptic14", "Elliptic", kAt14},
        AgtCase{"RhombOnScreen", "RhombOnScreen", {}},
        AgtCase{"RhombOnScreen144", "RhombOnScreen", With(kAt144, "ROSScreenOutEdit", "0.2")},
        AgtCase{"RhombOnScreen14", "RhombOnScreen", With(kAt14, "ROSScreenOutEdit", "0.2")},
        AgtCase{"ZigzagScreen", "Zigzag", {{"ZZScreenBox", "1"}}},
        AgtCase{"ZigzagScreen144", "Zigzag", With(kAt144, "ZZScreenBox", "1")},
        AgtCase{"ZigzagScreen14", "Zigzag", With(kAt14, "ZZScreenBox", "1")}, AgtCase{"Helix", "Helix", {}},
        AgtCase{"Helix144", "Helix", kAt144}, AgtCase{"Helix14", "Helix", kAt14},
        AgtCase{"TWA144", "TWA", With(kAt144, "TWACountEdit", "7")},
        AgtCase{"TWA14", "TWA", With(kAt14, "TWACountEdit", "7")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zentrel::analysis
