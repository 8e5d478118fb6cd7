#include "analysis/NecResult.h"
#include "analysis/PatternFigures.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace zentrel::analysis {
namespace {

// Result files written by nec2c from the decks beside them in the test data.
std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(ZENTREL_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(NecResult, ReadsTheHalfWaveDipole) {
  std::vector<TFrequencyResult> results;
  std::string error;
  ASSERT_TRUE(ParseNecOutput(Fixture("nec-dipole.out"), results, error)) << error;
  ASSERT_EQ(results.size(), 1U);
  const TFrequencyResult& f = results[0];
  EXPECT_DOUBLE_EQ(f.frequency, 14.5);
  ASSERT_EQ(f.sources.size(), 1U);
  EXPECT_EQ(f.sources[0].tag, 1);
  EXPECT_EQ(f.sources[0].segment, 11);
  EXPECT_DOUBLE_EQ(f.sources[0].r, 75.529);
  EXPECT_DOUBLE_EQ(f.sources[0].x, 23.794);
  // No losses: nec2c prints no efficiency, so it comes from the power budget.
  EXPECT_NEAR(f.efficiency, 100.0, 1e-9);
  // 7 × 12 directions at 30°; the broadside maximum of 2.15 dBi is found first at θ 90°, φ 0°.
  EXPECT_EQ(f.pattern.size(), 84U);
  EXPECT_DOUBLE_EQ(f.maxGain, 2.15);
  EXPECT_DOUBLE_EQ(f.maxTheta, 90.0);
  EXPECT_DOUBLE_EQ(f.maxPhi, 0.0);
  EXPECT_DOUBLE_EQ(f.frontToBack, 0.0);
  // The horizontal cut: 12 azimuths at θ 90°, nulls off the ends of the wire (φ 90°).
  ASSERT_EQ(f.horizontalCut.size(), 12U);
  EXPECT_DOUBLE_EQ(f.horizontalCut[3].angle, 90.0);
  EXPECT_DOUBLE_EQ(f.horizontalCut[3].gain, -999.99);
  // The vertical cut in the plane φ 0°/180°: θ 0..180 on one side, 360 − θ on the other (the pole at
  // θ 180° once).
  ASSERT_EQ(f.verticalCut.size(), 13U);
  EXPECT_DOUBLE_EQ(f.verticalCut.front().angle, 0.0);
  EXPECT_DOUBLE_EQ(f.verticalCut.back().angle, 360.0);
}

TEST(NecResult, ReadsTwoSourcesOverTwoFrequencies) {
  std::vector<TFrequencyResult> results;
  std::string error;
  ASSERT_TRUE(ParseNecOutput(Fixture("nec-two-sources.out"), results, error)) << error;
  ASSERT_EQ(results.size(), 2U);
  EXPECT_DOUBLE_EQ(results[0].frequency, 14.0);
  EXPECT_DOUBLE_EQ(results[1].frequency, 14.5);
  ASSERT_EQ(results[0].sources.size(), 2U);
  // The second wire's centre is segment 32 of the structure.
  EXPECT_EQ(results[0].sources[1].tag, 2);
  EXPECT_EQ(results[0].sources[1].segment, 32);
  EXPECT_DOUBLE_EQ(results[0].sources[0].r, 30.364);
  EXPECT_DOUBLE_EQ(results[0].sources[0].x, -21.955);
  EXPECT_DOUBLE_EQ(results[1].sources[1].r, 45.733);
  EXPECT_DOUBLE_EQ(results[1].sources[1].x, 160.09);
  // Copper wire: nec2c's own efficiency line.
  EXPECT_DOUBLE_EQ(results[0].efficiency, 97.05);
  EXPECT_DOUBLE_EQ(results[1].efficiency, 98.07);
  // The 90° phasing a quarter wave apart beams along −X or +X with a real front-to-back ratio.
  for (const TFrequencyResult& f : results) {
    EXPECT_GT(f.frontToBack, 3.0) << f.frequency;
    EXPECT_EQ(f.horizontalCut.size(), 12U);
    for (const TPatternPoint& p : f.pattern) {
      EXPECT_LE(p.gain, f.maxGain);
    }
  }
}

TEST(NecResult, ErrorResultHasNoFiguresAndItsReasonIsTheLastLine) {
  const std::string text = Fixture("nec-error.out");
  std::vector<TFrequencyResult> results;
  std::string error;
  EXPECT_FALSE(ParseNecOutput(text, results, error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(NecErrorReason(text, 1), "GEOMETRY DATA ERROR -- SEGMENT 1 LIES IN GROUND PLANE");
}

TEST(NecResult, EmptyOrForeignTextIsNoResult) {
  std::vector<TFrequencyResult> results;
  std::string error;
  EXPECT_FALSE(ParseNecOutput("", results, error));
  EXPECT_FALSE(ParseNecOutput("FREQUENCY : 1.4E+01 MHz\nnothing else\n", results, error));
  EXPECT_EQ(NecErrorReason("\n\n"), "");
}

// The average gain test read from stored nec2c outputs: a sound dipole and monopole balance, the dipole
// whose 7 mm feed wire sits between long segments radiates two and a half times what it takes in.
struct AgtCase {
  const char* fixture;
  double agt;
  bool warned;
};

class PowerBalance : public ::testing::TestWithParam<AgtCase> {};

TEST_P(PowerBalance, AgtOfAStoredOutput) {
  const AgtCase& c = GetParam();
  std::vector<TFrequencyResult> results;
  std::string error;
  ASSERT_TRUE(ParseNecOutput(Fixture(c.fixture), results, error)) << error;
  ASSERT_EQ(results.size(), 1U);
  ASSERT_TRUE(results[0].agt.has_value());
  EXPECT_NEAR(*results[0].agt, c.agt, 0.005);
  const auto warning = PowerBalanceWarning(results[0]);
  EXPECT_EQ(warning.has_value(), c.warned);
  if (warning) {
    char value[16];
    std::snprintf(value, sizeof value, "%.2f", c.agt);
    EXPECT_NE(warning->find(value), std::string::npos) << *warning;
  }
}

INSTANTIATE_TEST_SUITE_P(NecResult, PowerBalance,
                         ::testing::Values(AgtCase{"nec-dipole.out", 1.006, false},      // 30° grid
                                           AgtCase{"nec-monopole.out", 0.996, false},    // upper half only
                                           AgtCase{"nec-gap-dipole.out", 2.566, true})); // short feed wire

// An isotropic radiator integrates to exactly 1 on any whole grid: over the sphere at 0 dBi, and over
// the upper half-space (all the power goes there) at 3.01 dBi.
TEST(NecResult, AverageGainWeighsEachPointByItsSolidAngle) {
  for (const double top : {180.0, 90.0}) {
    std::vector<TPatternPoint> grid;
    const double gain = top == 180.0 ? 0.0 : 10.0 * std::log10(2.0);
    for (double phi = 0; phi < 360; phi += 20) {
      for (double theta = 0; theta <= top; theta += 10) {
        grid.push_back({theta, phi, gain, 1.0});
      }
    }
    const auto average = AverageGain(grid);
    ASSERT_TRUE(average.has_value()) << top;
    EXPECT_NEAR(*average, 1.0, 1e-12) << top;
    // Not a whole grid: a missing point, or one cut of it.
    grid.pop_back();
    EXPECT_FALSE(AverageGain(grid).has_value());
    EXPECT_FALSE(AverageGain({{90, 0, 2.15, 1}, {90, 90, 2.15, 1}}).has_value());
  }
}

struct SwrCase {
  double r, x, r0, x0, swr;
};

void PrintTo(const SwrCase& c, std::ostream* os) {
  *os << "R " << c.r << " X " << c.x << " on R " << c.r0 << " X " << c.x0;
}

class Swr : public ::testing::TestWithParam<SwrCase> {};

TEST_P(Swr, AgainstTheReference) {
  const SwrCase& c = GetParam();
  const double swr = StandingWaveRatio(c.r, c.x, c.r0, c.x0);
  if (std::isinf(c.swr)) {
    EXPECT_TRUE(std::isinf(swr));
  } else {
    EXPECT_NEAR(swr, c.swr, 1e-6);
  }
}

const double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(NecResult, Swr,
                         ::testing::Values(
                             //     R      X     R0    X0    SWR
                             SwrCase{50.0, 0.0, 50.0, 0.0, 1.0},           // matched
                             SwrCase{100.0, 0.0, 50.0, 0.0, 2.0},          // twice the reference
                             SwrCase{25.0, 0.0, 50.0, 0.0, 2.0},           // half of it
                             SwrCase{50.0, 50.0, 50.0, 0.0, 2.6180339887}, // (√5 + 1) ÷ (√5 − 1)
                             SwrCase{50.0, 30.0, 50.0, -30.0, 1.0},        // conjugate match
                             SwrCase{0.0, 40.0, 50.0, 0.0, kInfinity}),
                         zentrel_test::RowName{}); // pure reactance

} // namespace
} // namespace zentrel::analysis
