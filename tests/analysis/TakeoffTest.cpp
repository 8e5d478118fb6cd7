#include "analysis/Takeoff.h"

#include "analysis/Grounds.h"
#include "analysis/NecResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// A cut from 0° to 90° in `step` of the gain function (dBi of the elevation in degrees).
std::vector<TElevationSample> Cut(const std::function<double(double)>& gain, double step = 0.5) {
  std::vector<TElevationSample> cut;
  for (int i = 0; i * step <= 90.0 + 1e-9; ++i) {
    cut.push_back({i * step, gain(i * step)});
  }
  return cut;
}

// dBi of a relative power, nec2c's -999.99 for none.
double Db(double power, double peak = 0.0) {
  return power > 1e-30 ? peak + 10.0 * std::log10(power) : -999.99;
}

// A horizontal wire h wavelengths over perfect ground, in the plane broadside to it: the ground's image
// gives the power 4 sin²(2πh sin e), lobes at sin e = (2k + 1) / 4h.
double OverPerfectGround(double e, double h) {
  const double s = std::sin(2 * std::numbers::pi * h * std::sin(e * kDegree));
  return Db(s * s, 8.0);
}

struct SyntheticRow {
  const char* name;
  std::function<double(double)> gain;
  double step;
  double elevation, gain0, lower, upper;
  bool openBelow, openAbove;
};

void PrintTo(const SyntheticRow& row, std::ostream* os) {
  *os << row.name;
}

class SyntheticCut : public ::testing::TestWithParam<SyntheticRow> {};

TEST_P(SyntheticCut, FindsTheMainLobeAndItsHalfPowerEdges) {
  const SyntheticRow& row = GetParam();
  const auto takeoff = FindTakeoff(Cut(row.gain, row.step));
  ASSERT_TRUE(takeoff.has_value());
  EXPECT_NEAR(takeoff->elevation, row.elevation, 0.1);
  EXPECT_NEAR(takeoff->gain, row.gain0, 0.02);
  EXPECT_NEAR(takeoff->lower, row.lower, 0.1);
  EXPECT_NEAR(takeoff->upper, row.upper, 0.1);
  EXPECT_DOUBLE_EQ(takeoff->beamwidth, takeoff->upper - takeoff->lower);
  EXPECT_EQ(takeoff->openBelow, row.openBelow);
  EXPECT_EQ(takeoff->openAbove, row.openAbove);
}

const double kAsin14 = std::asin(0.25) / kDegree; // 14.4775°
const double kAsin48 = std::asin(0.75) / kDegree; // 48.5904°

// clang-format off
INSTANTIATE_TEST_SUITE_P(Takeoff, SyntheticCut, ::testing::Values(
  // Half a wavelength up: one lobe at 30°, half power where sin(π sin e) = 1/√2.
  SyntheticRow{"HalfWave",     [](double e) { return OverPerfectGround(e, 0.5); },  0.5,  30.0,    8.0, kAsin14, kAsin48, false, false},
  SyntheticRow{"HalfWaveFine", [](double e) { return OverPerfectGround(e, 0.5); },  0.25, 30.0,    8.0, kAsin14, kAsin48, false, false},
  // One wavelength up: equal lobes at 14.48° and 48.59°; the low one is the main lobe.
  SyntheticRow{"OneWave",      [](double e) { return OverPerfectGround(e, 1.0); },  0.5,  kAsin14, 8.0, std::asin(0.125) / kDegree, std::asin(0.375) / kDegree, false, false},
  // The high lobe 0.2 dB stronger: it is the main lobe.
  SyntheticRow{"HigherWins",   [](double e) { return OverPerfectGround(e, 1.0) + (e > 30 ? 0.2 : 0.0); }, 0.5, kAsin48, 8.2, 38.68, 61.04, false, false},
  // Strongest at the horizon (cos² e): open below, half power at 45°.
  SyntheticRow{"AtTheHorizon", [](double e) { return Db(std::pow(std::cos(e * kDegree), 2), 5.0); }, 0.5, 0.0, 5.0, 0.0, 45.0, true, false},
  // Strongest straight up (sin² e): open above, half power at 45°.
  SyntheticRow{"AtTheZenith",  [](double e) { return Db(std::pow(std::sin(e * kDegree), 2), 6.0); }, 0.5, 90.0, 6.0, 45.0, 90.0, false, true},
  // A lobe too broad to fall by 3 dB on either side within the cut.
  SyntheticRow{"Flat",         [](double e) { return 2.0 - 0.02 * std::fabs(e - 40.0); }, 0.5, 40.0, 2.0, 0.0, 90.0, true, true}),
  [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Takeoff, TakesTheCutInAnyOrderAndLeavesOutWhatIsNotANumber) {
  auto cut = Cut([](double e) { return OverPerfectGround(e, 0.5); });
  const auto inOrder = FindTakeoff(cut);
  std::reverse(cut.begin(), cut.end()); // θ ascending, as nec2c lists it
  cut.push_back({std::numeric_limits<double>::quiet_NaN(), 50.0});
  cut.push_back({45.25, std::numeric_limits<double>::quiet_NaN()});
  const auto reversed = FindTakeoff(cut);
  ASSERT_TRUE(inOrder && reversed);
  EXPECT_DOUBLE_EQ(reversed->elevation, inOrder->elevation);
  EXPECT_DOUBLE_EQ(reversed->gain, inOrder->gain);
  EXPECT_DOUBLE_EQ(reversed->beamwidth, inOrder->beamwidth);
}

TEST(Takeoff, ACutWithoutPowerHasNoMainLobe) {
  EXPECT_FALSE(FindTakeoff({}).has_value());
  EXPECT_FALSE(FindTakeoff(Cut([](double) { return -999.99; })).has_value());
}

TEST(Takeoff, SaysWhichEdgeOfTheLobeIsOpen) {
  TTakeoff t;
  EXPECT_EQ(OpenLobeNote(t), "");
  t.openBelow = true;
  EXPECT_EQ(OpenLobeNote(t), "лепесток доходит до горизонта, не спадая на 3 дБ: ширина не меньше этой");
  t.openAbove = true;
  EXPECT_EQ(OpenLobeNote(t), "лепесток не спадает на 3 дБ ни к горизонту, ни вверх: ширина не меньше этой");
  t.openBelow = false;
  EXPECT_EQ(OpenLobeNote(t), "лепесток доходит до верха среза, не спадая на 3 дБ: ширина не меньше этой");
}

TEST(Takeoff, GainAtAnElevationIsInterpolatedInPower) {
  const std::vector<TElevationSample> cut{{0, -999.99}, {1, 0.0}, {2, 10 * std::log10(2.0)}, {3, 5.0}};
  EXPECT_DOUBLE_EQ(*GainAtElevation(cut, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(*GainAtElevation(cut, 3.0), 5.0);
  EXPECT_NEAR(*GainAtElevation(cut, 1.5), 10 * std::log10(1.5), 1e-12);
  // Half way from no field to 0 dBi: half the power.
  EXPECT_NEAR(*GainAtElevation(cut, 0.5), 10 * std::log10(0.5), 1e-12);
  EXPECT_DOUBLE_EQ(*GainAtElevation(cut, 0.0), -999.99);
  EXPECT_FALSE(GainAtElevation(cut, -0.5).has_value());
  EXPECT_FALSE(GainAtElevation(cut, 3.5).has_value());
  EXPECT_FALSE(GainAtElevation(cut, std::numeric_limits<double>::quiet_NaN()).has_value());
  EXPECT_FALSE(GainAtElevation({}, 1.0).has_value());
}

struct ListRow {
  const char* text;
  std::vector<double> elevations;
  const char* error;
};

void PrintTo(const ListRow& row, std::ostream* os) {
  *os << '"' << row.text << '"';
}

class ElevationList : public ::testing::TestWithParam<ListRow> {};

TEST_P(ElevationList, ParsesOrRefuses) {
  const ListRow& row = GetParam();
  std::vector<double> elevations{42.0};
  std::string error;
  const bool ok = ParseElevationList(row.text, elevations, error);
  EXPECT_EQ(ok, row.error[0] == '\0') << error;
  if (ok) {
    EXPECT_EQ(elevations, row.elevations);
  } else {
    EXPECT_EQ(elevations, std::vector<double>{42.0});
    EXPECT_EQ(error, row.error);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Takeoff, ElevationList, ::testing::Values(
  ListRow{"5,10,15",      {5, 10, 15}, ""},
  ListRow{" 5 , 17.5 ",   {5, 17.5},   ""},
  ListRow{"0,90",         {0, 90},     ""},
  ListRow{"",             {}, "Углы места задаются числами градусов через запятую (например, 5,10,15): «» не число"},
  ListRow{"5,,10",        {}, "Углы места задаются числами градусов через запятую (например, 5,10,15): «» не число"},
  ListRow{"5,",           {}, "Углы места задаются числами градусов через запятую (например, 5,10,15): «» не число"},
  ListRow{"5;10",         {}, "Углы места задаются числами градусов через запятую (например, 5,10,15): «5;10» не число"},
  ListRow{"7.5.1",        {}, "Углы места задаются числами градусов через запятую (например, 5,10,15): «7.5.1» не число"},
  ListRow{"nan",          {}, "Углы места задаются числами градусов через запятую (например, 5,10,15): «nan» не число"},
  ListRow{"10,91",        {}, "Угол места должен быть от 0 до 90°: 91"},
  ListRow{"-1",           {}, "Угол места должен быть от 0 до 90°: -1"}));
// clang-format on

TEST(Takeoff, TheCutCardGoesFromTheTopDownToTheHorizonAtOneAzimuth) {
  EXPECT_EQ(ElevationCutCard(0.0), "RP 0 181 1 1000 0 0 0.5 0\n");
  EXPECT_EQ(ElevationCutCard(45.0, 0.25), "RP 0 361 1 1000 0 45 0.25 0\n");
  EXPECT_EQ(ElevationCutCard(270.0, 0.5, 30.0), "RP 0 61 1 1000 60 270 0.5 0\n");
  // A step that does not divide the span is shortened so that the cut ends at the horizon.
  EXPECT_EQ(ElevationCutCard(0.0, 0.7), "RP 0 130 1 1000 0 0 0.6976744186 0\n");
}

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(ZENTREL_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The elevation cut nec2c computed for the stored deck (one azimuth, φ 0°, broadside to the dipole).
std::vector<TElevationSample> StoredCut(const std::string& name) {
  std::vector<TFrequencyResult> results;
  std::string error;
  EXPECT_TRUE(ParseNecOutput(Fixture(name + ".out"), results, error)) << error;
  std::vector<TElevationSample> cut;
  if (results.size() == 1) {
    for (const TPatternPoint& p : results[0].pattern) {
      cut.push_back({90.0 - p.theta, p.gain});
    }
  }
  EXPECT_EQ(cut.size(), 181U) << name;
  return cut;
}

// The stored decks hold the cards this program writes for the ground and the cut.
TEST(Takeoff, TheStoredDecksAreMadeOfTheCardsOfTheAnalysis) {
  for (const auto& [name, ground] : {std::pair{"takeoff-perfect-h05", TGroundKind::Perfect},
                                     std::pair{"takeoff-perfect-h1", TGroundKind::Perfect},
                                     std::pair{"takeoff-average-h05", TGroundKind::Average},
                                     std::pair{"takeoff-average-h1", TGroundKind::Average}}) {
    const std::string deck = Fixture(std::string(name) + ".nec");
    EXPECT_NE(deck.find("0.0008\n" + GroundCards(ground) + "EX "), std::string::npos) << name;
    EXPECT_NE(deck.find("\n" + ElevationCutCard(0.0) + "XQ\n"), std::string::npos) << name;
  }
}

// A horizontal half-wave dipole at 14.5 MHz (λ = 20.675 m) half a wavelength and one wavelength up:
// over perfect ground the main lobe is at asin(λ / 4h), 30° and 14.48°.
TEST(Takeoff, HalfWaveDipoleOverPerfectGround) {
  const auto half = FindTakeoff(StoredCut("takeoff-perfect-h05"));
  ASSERT_TRUE(half.has_value());
  EXPECT_NEAR(half->elevation, 30.0, 0.5);
  EXPECT_NEAR(half->gain, 8.41, 0.01);
  EXPECT_NEAR(half->lower, kAsin14, 0.5);
  EXPECT_NEAR(half->upper, kAsin48, 0.5);
  EXPECT_FALSE(half->openBelow || half->openAbove);

  // Two lobes of 8.23 dBi, at 14.48° and 48.59°: the low one.
  const auto one = FindTakeoff(StoredCut("takeoff-perfect-h1"));
  ASSERT_TRUE(one.has_value());
  EXPECT_NEAR(one->elevation, kAsin14, 0.5);
  EXPECT_NEAR(one->gain, 8.23, 0.01);
}

// Over average ground (εr 13, σ 0.005 S/m) the same dipole radiates lower and loses gain in the soil.
// nec2c (Sommerfeld–Norton) on the stored decks: half a wavelength up the lobe moves from 30.0° to
// 28.0° and loses 0.99 dB (8.41 → 7.42 dBi); one wavelength up from 14.5° to 14.0°, 0.51 dB
// (8.23 → 7.72 dBi).
TEST(Takeoff, HalfWaveDipoleOverAverageGroundIsLowerAndWeaker) {
  const auto perfectHalf = FindTakeoff(StoredCut("takeoff-perfect-h05"));
  const auto averageHalf = FindTakeoff(StoredCut("takeoff-average-h05"));
  const auto perfectOne = FindTakeoff(StoredCut("takeoff-perfect-h1"));
  const auto averageOne = FindTakeoff(StoredCut("takeoff-average-h1"));
  ASSERT_TRUE(perfectHalf && averageHalf && perfectOne && averageOne);

  EXPECT_NEAR(averageHalf->elevation, 28.0, 0.5);
  EXPECT_NEAR(perfectHalf->elevation - averageHalf->elevation, 2.0, 0.3);
  EXPECT_NEAR(perfectHalf->gain - averageHalf->gain, 0.99, 0.03);

  EXPECT_NEAR(averageOne->elevation, 14.0, 0.5);
  EXPECT_NEAR(perfectOne->elevation - averageOne->elevation, 0.5, 0.3);
  EXPECT_NEAR(perfectOne->gain - averageOne->gain, 0.51, 0.03);

  // No field along the real ground: the horizon is -999.99 and the lobe closes above it.
  EXPECT_FALSE(averageOne->openBelow);
  EXPECT_GT(averageOne->lower, 0.0);
  const auto atFive = GainAtElevation(StoredCut("takeoff-average-h1"), 5.0);
  ASSERT_TRUE(atFive.has_value());
  EXPECT_LT(*atFive, averageOne->gain - 3.0);
}

} // namespace
} // namespace zentrel::analysis
