#include "analysis/PatternFigures.h"
#include "analysis/NecResult.h"
#include "analysis/PatternSurvey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

double Between(TDirection a, TDirection b) {
  const double c =
      std::cos(a.theta * kDegree) * std::cos(b.theta * kDegree) +
      std::sin(a.theta * kDegree) * std::sin(b.theta * kDegree) * std::cos((a.phi - b.phi) * kDegree);
  return std::acos(std::clamp(c, -1.0, 1.0)) / kDegree;
}

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(ZENTREL_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Two dipoles a quarter wave apart along θ 45°, φ 0°, fed 90° apart: a beam up and forward, as nec2c
// computes it on a 15° grid. Its front-to-back ratio compares the beam with θ 135°, φ 180°; the same θ
// at the opposite azimuth (45°, 180°) is another direction and gives another figure (4.83 dB).
TEST(PatternFigures, FrontToBackOfABeamOffTheHorizonIsAgainstTheExactOpposite) {
  std::vector<TFrequencyResult> results;
  std::string error;
  ASSERT_TRUE(ParseNecOutput(Fixture("nec-tilted-pair.out"), results, error)) << error;
  ASSERT_EQ(results.size(), 1U);
  const TFrequencyResult& f = results[0];
  EXPECT_DOUBLE_EQ(f.maxGain, 5.20);
  EXPECT_DOUBLE_EQ(f.maxTheta, 45.0);
  EXPECT_DOUBLE_EQ(f.maxPhi, 0.0);
  EXPECT_NEAR(f.frontToBack, 5.20 - 1.33, 1e-9);
  // The rear sector 120° wide around φ 180° at θ 135°: its strongest point is the opposite one.
  EXPECT_NEAR(f.frontToRear, 5.20 - 1.33, 1e-9);
  ASSERT_EQ(f.horizontalCut.size(), 24U); // θ 45° all round
  ASSERT_EQ(f.verticalCut.size(), 25U);   // φ 0° and 180°, θ 0..180° each, the pole θ 180° once
  EXPECT_DOUBLE_EQ(f.verticalCut[3].angle, 45.0);
  EXPECT_DOUBLE_EQ(f.verticalCut[3].gain, 5.20);
}

// A small grid at 30° steps with the gains given, -30 dBi elsewhere; the power follows the gain.
std::vector<TPatternPoint> Grid(double top, const std::vector<TPatternPoint>& set) {
  std::vector<TPatternPoint> grid;
  for (double phi = 0; phi < 360; phi += 30) {
    for (double theta = 0; theta <= top; theta += 30) {
      double gain = -30.0;
      for (const TPatternPoint& p : set) {
        if (p.theta == theta && p.phi == phi) {
          gain = p.gain;
        }
      }
      grid.push_back({theta, phi, gain, std::pow(10.0, gain / 10.0)});
    }
  }
  return grid;
}

struct RatioCase {
  const char* name;
  bool ground;
  double rearAzimuth, rearElevation;
  std::vector<TPatternPoint> set;
  double frontToBack, frontToRear;
};

class Ratios : public ::testing::TestWithParam<RatioCase> {};

TEST_P(Ratios, AsAntennaPracticeDefinesThem) {
  const RatioCase& c = GetParam();
  TFrequencyResult f;
  f.pattern = Grid(c.ground ? 90.0 : 180.0, c.set);
  TPatternRules rules;
  rules.ground = c.ground;
  rules.rearAzimuth = c.rearAzimuth;
  rules.rearElevation = c.rearElevation;
  DerivePatternFigures(f, {}, rules);
  EXPECT_DOUBLE_EQ(f.maxGain, 10.0);
  EXPECT_NEAR(f.frontToBack, c.frontToBack, 1e-9);
  EXPECT_NEAR(f.frontToRear, c.frontToRear, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    PatternFigures, Ratios,
    ::testing::Values(
        // Free space, beam at θ 60°: the back is θ 120°, φ 180°, not θ 60°, φ 180°.
        RatioCase{
            "FreeSpaceOppositeDirection", false, 120, 0, {{60, 0, 10}, {120, 180, -5}, {60, 180, 2}}, 15, 15},
        // The exact back falls into a null; a rear lobe 30° aside is what the rear sector sees.
        RatioCase{"RearLobeBesideANull",
                  false,
                  120,
                  0,
                  {{90, 0, 10}, {90, 180, -25}, {90, 150, 1}, {90, 240, -1}},
                  35,
                  9},
        // A sector 40° wide does not reach the lobe 30° aside.
        RatioCase{"NarrowSector", false, 40, 0, {{90, 0, 10}, {90, 180, -25}, {90, 150, 1}}, 35, 35},
        // Over a ground the back is the opposite azimuth at the same elevation.
        RatioCase{"GroundSameElevation", true, 120, 0, {{60, 0, 10}, {60, 180, -2}, {30, 180, 4}}, 12, 12},
        // With an elevation width the sector takes in the rows above and below.
        RatioCase{"ElevationWidth", true, 120, 60, {{60, 0, 10}, {60, 180, -2}, {30, 180, 4}}, 12, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the grid's best point lies in one lobe and the maximum in another, between the points (the
// space rhombic's case): the points printed alike decide by their power within a lobe, and between
// lobes of one printed gain, the nearest the horizon, then the smaller θ, then the smaller φ.
TEST(PatternFigures, MaximumOfEqualLobesIsTheNearestTheHorizonThenTheFirst) {
  const std::vector<TPatternPoint> points{{137.20, 319.6, 9.17, 8.2601}, {42.80, 40.4, 9.17, 8.2598},
                                          {137.20, 40.4, 9.17, 8.2600},  {42.80, 319.6, 9.17, 8.2599},
                                          {42.70, 40.3, 9.17, 8.2599},   {90.00, 0.0, 8.99, 7.9250}};
  const TPatternPoint best = PatternMaximum(points);
  EXPECT_DOUBLE_EQ(best.theta, 42.80);
  EXPECT_DOUBLE_EQ(best.phi, 40.4);
  // Within one lobe a point of more power wins over one nearer the horizon.
  const TPatternPoint lobe =
      PatternMaximum(std::vector<TPatternPoint>{{88.0, 0, 5.0, 3.1700}, {89.0, 0, 5.0, 3.1650}});
  EXPECT_DOUBLE_EQ(lobe.theta, 88.0);
  EXPECT_TRUE(Preferred({90, 10, 5.01, 1}, {90, 0, 5.0, 1}));
  EXPECT_TRUE(Preferred({80, 10, 5.0, 1}, {100.5, 0, 5.0, 1}));
  EXPECT_TRUE(Preferred({80, 10, 5.0, 1}, {100, 0, 5.0, 1}));
  EXPECT_TRUE(Preferred({80, 0, 5.0, 1}, {80, 10, 5.0, 1}));
}

// A pattern of Gaussian lobes, sampled as nec2c prints it: gains to 0.01 dB, the field to five digits.
struct TLobe {
  TDirection at;
  double power; // linear
  double width; // degrees
};

class FakePattern {
public:
  explicit FakePattern(std::vector<TLobe> lobes) : lobes_(std::move(lobes)) {}

  double Power(TDirection d) const {
    double p = 1e-6;
    for (const TLobe& lobe : lobes_) {
      const double a = Between(d, lobe.at) / lobe.width;
      p += lobe.power * std::exp(-a * a);
    }
    return p;
  }
  TPatternPoint Point(double theta, double phi) const {
    const double p = Power({theta, phi});
    const double field = std::sqrt(p);
    const double scale = std::pow(10.0, 4 - std::floor(std::log10(field)));
    const double printed = std::round(field * scale) / scale;
    return {std::round(theta * 100) / 100, std::round(phi * 100) / 100,
            std::round(1000 * std::log10(p)) / 100, printed * printed};
  }
  std::vector<TPatternPoint> Answer(const TPatternGrid& grid) {
    std::vector<TPatternPoint> points;
    for (int i = 0; i < grid.phiCount; ++i) {
      for (int j = 0; j < grid.thetaCount; ++j) {
        points.push_back(Point(grid.theta0 + j * grid.dTheta, grid.phi0 + i * grid.dPhi));
      }
    }
    asked_ += points.size();
    return points;
  }
  std::size_t Asked() const { return asked_; }

private:
  std::vector<TLobe> lobes_;
  std::size_t asked_ = 0;
};

struct SurveyCase {
  const char* name;
  bool ground;
  std::vector<TLobe> lobes;
  TDirection maximum; // the true maximum
  double frontToRear; // dB, the true ratio
};

class Survey : public ::testing::TestWithParam<SurveyCase> {};

// The survey finds the maximum between the grid's points, in the right lobe, to well within 0.5°, and
// the rear sector's strongest point the same way; the grid alone misses it by more than a degree.
TEST_P(Survey, FindsTheTrueMaximumAndRearLobe) {
  const SurveyCase& c = GetParam();
  FakePattern pattern(c.lobes);
  TPatternRules rules;
  rules.ground = c.ground;
  rules.cuts = true;
  TFrequencyResult coarse;
  coarse.pattern = pattern.Answer(EvenGrid(rules));
  TFrequencyResult found = coarse;
  DerivePatternFigures(coarse, {}, rules);
  EXPECT_GT(Between({coarse.maxTheta, coarse.maxPhi}, c.maximum), 1.0);

  TPatternSurvey survey(rules);
  auto grids = survey.Begin(found.pattern);
  int rounds = 0;
  while (!grids.empty()) {
    std::vector<std::vector<TPatternPoint>> answers;
    for (const TPatternGrid& grid : grids) {
      answers.push_back(pattern.Answer(grid));
    }
    grids = survey.Next(answers);
    ASSERT_LT(++rounds, 12);
  }
  EXPECT_TRUE(survey.Done());
  DerivePatternFigures(found, survey.Probes(), rules);
  EXPECT_LT(Between({found.maxTheta, found.maxPhi}, c.maximum), 0.1) << found.maxTheta << ' ' << found.maxPhi;
  EXPECT_NEAR(found.maxGain, 10.0 * std::log10(pattern.Power(c.maximum)), 0.011);
  EXPECT_NEAR(found.frontToRear, c.frontToRear, 0.02);
  // The cuts pass through the maximum.
  EXPECT_TRUE(std::any_of(found.horizontalCut.begin(), found.horizontalCut.end(),
                          [&](const TCutPoint& p) { return p.gain == found.maxGain; }));
  EXPECT_TRUE(std::any_of(found.verticalCut.begin(), found.verticalCut.end(),
                          [&](const TCutPoint& p) { return p.angle == found.maxTheta; }));
  // A few hundred directions beside the grid's thousands.
  EXPECT_LT(pattern.Asked() - found.pattern.size(), 600U);
}

INSTANTIATE_TEST_SUITE_P(
    PatternFigures, Survey,
    ::testing::Values(
        // A narrow lobe between the points, beside a broad weaker one on a point of the grid; the rear
        // lobe lies between the points of the rear sector (θ 137.3°, φ 180..280°).
        SurveyCase{"FreeSpace",
                   false,
                   {{{42.7, 40.3}, 8.3, 6.0}, {{90, 0}, 7.9, 15.0}, {{137.3, 202.4}, 0.5, 3.0}},
                   {42.7, 40.3},
                   10.0 * std::log10(8.3 / 0.5)},
        // Over a ground, a lobe just above the horizon.
        SurveyCase{"Ground",
                   true,
                   {{{81.3, 17.2}, 20.0, 8.0}, {{81.3, 197.2}, 1.0, 20.0}},
                   {81.3, 17.2},
                   10.0 * std::log10(20.0 / 1.0)},
        // A broad lobe: the printed gain hardly changes near its peak.
        SurveyCase{"BroadLobe",
                   false,
                   {{{118.9, 352.6}, 4.8, 40.0}, {{61.1, 172.6}, 1.5, 40.0}},
                   {118.9, 352.6},
                   10.0 * std::log10(4.8 / 1.5)}),
    [](const auto& info) { return std::string(info.param.name); });

// A pole is one direction whatever φ: the grid asks it once and repeats its answer at every azimuth,
// so the grid put together is the grid nec2c would have printed.
TEST(PatternFigures, TheGridAsksEachPoleOnce) {
  FakePattern pattern({{{0, 0}, 3.0, 20.0}, {{150, 40}, 2.0, 10.0}});
  for (const bool ground : {true, false}) {
    for (const double step : {5.0, 10.0}) {
      TPatternRules rules;
      rules.ground = ground;
      rules.step = step;
      const TPatternGrid even = EvenGrid(rules);
      const std::vector<TPatternGrid> requests = EvenGridRequests(even);
      std::vector<std::vector<TPatternPoint>> answers;
      std::size_t asked = 0;
      for (const TPatternGrid& grid : requests) {
        answers.push_back(pattern.Answer(grid));
        asked += grid.Size();
      }
      const std::size_t poles = ground ? 1 : 2;
      EXPECT_EQ(asked, even.Size() - poles * static_cast<std::size_t>(even.phiCount - 1));
      const std::vector<TPatternPoint> joined = JoinEvenGrid(even, answers);
      const std::vector<TPatternPoint> whole = pattern.Answer(even);
      ASSERT_EQ(joined.size(), whole.size());
      for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(joined[i].theta, whole[i].theta) << i;
        EXPECT_EQ(joined[i].phi, whole[i].phi) << i;
        EXPECT_EQ(joined[i].gain, whole[i].gain) << i;
        EXPECT_EQ(joined[i].power, whole[i].power) << i;
      }
    }
  }
  // A grid that reaches no pole is asked as it is.
  const TPatternGrid band{40.0, 10.0, 5.0, 5.0, 5, 3};
  ASSERT_EQ(EvenGridRequests(band).size(), 1U);
  EXPECT_EQ(EvenGridRequests(band)[0].Size(), band.Size());
}

TEST(PatternFigures, QuadraticPeakOfNinePoints) {
  // ln(power) = 1 − (θ − 41.3)²/8 − (φ − 12.6)²/18 + (θ − 41.3)(φ − 12.6)/40, sampled around (40, 10).
  std::vector<TPatternPoint> points;
  for (const double theta : {37.5, 40.0, 42.5}) {
    for (const double phi : {7.5, 10.0, 12.5}) {
      const double x = theta - 41.3, y = phi - 12.6;
      points.push_back({theta, phi, 0.0, std::exp(1 - x * x / 8 - y * y / 18 + x * y / 40)});
    }
  }
  const auto peak = FittedPeak(points, {40.0, 10.0}, 3.75);
  ASSERT_TRUE(peak.has_value());
  EXPECT_NEAR(peak->direction.theta, 41.3, 1e-9);
  EXPECT_NEAR(peak->direction.phi, 12.6, 1e-9);
  EXPECT_NEAR(peak->lnPower, 1.0, 1e-9);
  // Too far from the points, or no peak at all (a valley): none.
  EXPECT_FALSE(FittedPeak(points, {40.0, 10.0}, 1.0).has_value());
  for (TPatternPoint& p : points) {
    p.power = 1.0 / p.power;
  }
  EXPECT_FALSE(FittedPeak(points, {40.0, 10.0}, 3.75).has_value());
}

} // namespace
} // namespace zentrel::analysis
