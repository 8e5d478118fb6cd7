#include "analysis/Matching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

using TComplex = std::complex<double>;

// The impedance of an element from its part value alone (nH or pF), as a builder would measure it.
TComplex PartImpedance(const TMatchElement& e, double frequencyMHz) {
  const double omega = 2 * std::numbers::pi * frequencyMHz * 1e6;
  if (e.inductance > 0) {
    return {0.0, omega * e.inductance * 1e-9};
  }
  return {0.0, -1.0 / (omega * e.capacitance * 1e-12)};
}

// What the feeder sees through the network built from its part values.
TComplex BuiltInput(const TLNetwork& n, TComplex load, double f) {
  const TComplex series = n.series.present ? PartImpedance(n.series, f) : TComplex(0, 0);
  if (!n.shunt.present) {
    return load + series;
  }
  const TComplex shunt = PartImpedance(n.shunt, f);
  const auto parallel = [](TComplex a, TComplex b) { return a * b / (a + b); };
  return n.shuntSide == TShuntSide::Load ? series + parallel(shunt, load) : parallel(shunt, load + series);
}

struct MatchRow {
  const char* name;
  TComplex load;
  double z0;
  double frequency;
  std::size_t networks;
  TShuntSide side;
};

void PrintTo(const MatchRow& row, std::ostream* os) {
  *os << row.name;
}

class LNetwork : public ::testing::TestWithParam<MatchRow> {};

TEST_P(LNetwork, EachSolutionPresentsZ0AtTheWorkingFrequency) {
  const MatchRow& row = GetParam();
  TMatchSuggestion s;
  std::string error;
  ASSERT_TRUE(SuggestMatching(row.load, row.z0, row.frequency, s, error)) << error;
  EXPECT_FALSE(s.matched);
  ASSERT_EQ(s.networks.size(), row.networks);
  for (const TLNetwork& n : s.networks) {
    EXPECT_EQ(n.shuntSide, row.side);
    for (const TMatchElement* e : {&n.series, &n.shunt}) {
      if (e->present) {
        // Exactly one of the part values, matching the sign of the reactance.
        EXPECT_EQ(e->inductance > 0, e->reactance > 0);
        EXPECT_EQ(e->capacitance > 0, e->reactance < 0);
        EXPECT_NEAR(PartImpedance(*e, row.frequency).imag(), e->reactance, 1e-9 * std::fabs(e->reactance));
      }
    }
    const TComplex built = BuiltInput(n, row.load, row.frequency);
    EXPECT_LE(std::abs(built - row.z0), 1e-3 * row.z0) << built;
    EXPECT_LE(std::abs(NetworkInputImpedance(n, row.load, row.frequency, row.frequency) - row.z0),
              1e-9 * row.z0);
  }
  if (row.networks == 2) {
    EXPECT_NE(s.networks[0].series.reactance, s.networks[1].series.reactance);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Matching, LNetwork, ::testing::Values(
  MatchRow{"LowRInductive",     {20.0, 30.0},    50.0, 14.2, 2, TShuntSide::Source},
  MatchRow{"LowRCapacitive",    {12.5, -40.0},   50.0, 7.1,  2, TShuntSide::Source},
  MatchRow{"LowRResistive",     {25.0, 0.0},     50.0, 3.6,  2, TShuntSide::Source},
  MatchRow{"HighRInductive",    {200.0, 75.0},   50.0, 14.2, 2, TShuntSide::Load},
  MatchRow{"HighRCapacitive",   {600.0, -250.0}, 50.0, 3.6,  2, TShuntSide::Load},
  MatchRow{"HighRResistive",    {300.0, 0.0},    75.0, 21.2, 2, TShuntSide::Load},
  MatchRow{"RhombicOn600Ohm",   {650.0, 40.0},   600.0, 14.2, 2, TShuntSide::Load},
  // R = Z0: the series element alone cancels X.
  MatchRow{"RightRInductive",   {50.0, 25.0},    50.0, 14.2, 1, TShuntSide::Source}),
  [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Matching, RightRNeedsOnlyASeriesCapacitorOfTheRightSize) {
  TMatchSuggestion s;
  std::string error;
  ASSERT_TRUE(SuggestMatching({50.0, 25.0}, 50.0, 14.2, s, error)) << error;
  ASSERT_EQ(s.networks.size(), 1U);
  EXPECT_FALSE(s.networks[0].shunt.present);
  EXPECT_DOUBLE_EQ(s.networks[0].series.reactance, -25.0);
  // 1 / (2π · 14.2 MHz · 25 Ω) = 448.3 pF.
  EXPECT_NEAR(s.networks[0].series.capacitance, 448.33, 0.01);
  EXPECT_EQ(s.networks[0].series.inductance, 0.0);
}

TEST(Matching, TheFeederImpedanceItselfNeedsNoNetwork) {
  TMatchSuggestion s;
  std::string error;
  ASSERT_TRUE(SuggestMatching({75.0, 0.0}, 75.0, 7.1, s, error)) << error;
  EXPECT_TRUE(s.matched);
  EXPECT_TRUE(s.networks.empty());
  EXPECT_DOUBLE_EQ(s.transformer.impedanceRatio, 1.0);
  EXPECT_DOUBLE_EQ(s.transformer.swrUncompensated, 1.0);
  EXPECT_FALSE(s.transformer.compensation.present);
}

TEST(Matching, TransformerRatioAndWhatTheReactanceLeaves) {
  TMatchSuggestion s;
  std::string error;
  ASSERT_TRUE(SuggestMatching({200.0, 0.0}, 50.0, 14.2, s, error)) << error;
  EXPECT_DOUBLE_EQ(s.transformer.impedanceRatio, 4.0);
  EXPECT_DOUBLE_EQ(s.transformer.turnsRatio, 2.0);
  EXPECT_NEAR(s.transformer.swrUncompensated, 1.0, 1e-12);
  EXPECT_FALSE(s.transformer.compensation.present);

  // 200 + j100 through 4:1 is 50 + j25: SWR 1.64 until a series capacitor of −100 Ω (112.1 pF at
  // 14.2 MHz) cancels the reactance.
  ASSERT_TRUE(SuggestMatching({200.0, 100.0}, 50.0, 14.2, s, error)) << error;
  EXPECT_DOUBLE_EQ(s.transformer.impedanceRatio, 4.0);
  const double gamma = std::abs(TComplex(0, 25) / TComplex(100, 25));
  EXPECT_NEAR(s.transformer.swrUncompensated, (1 + gamma) / (1 - gamma), 1e-12);
  EXPECT_NEAR(s.transformer.swrUncompensated, 1.64, 0.01);
  ASSERT_TRUE(s.transformer.compensation.present);
  EXPECT_DOUBLE_EQ(s.transformer.compensation.reactance, -100.0);
  EXPECT_NEAR(s.transformer.compensation.capacitance, 112.08, 0.01);

  // 12.5 − j40 on 50 Ω: 1 : 4 down, an inductor of 40 Ω (448.4 nH at 14.2 MHz) to cancel.
  ASSERT_TRUE(SuggestMatching({12.5, -40.0}, 50.0, 14.2, s, error)) << error;
  EXPECT_DOUBLE_EQ(s.transformer.impedanceRatio, 0.25);
  EXPECT_DOUBLE_EQ(s.transformer.turnsRatio, 0.5);
  EXPECT_NEAR(s.transformer.compensation.inductance, 448.3, 0.1);
}

// Across a band the element values stay those of the working frequency: matched there, mismatched
// away from it, as the built network would be.
TEST(Matching, SwrAcrossTheBandWithTheElementsHeld) {
  const double f0 = 14.2;
  const std::vector<double> band{13.9, 14.05, 14.2, 14.35, 14.5};
  // An antenna whose reactance grows through the band.
  std::vector<TComplex> loads;
  for (const double f : band) {
    loads.emplace_back(180.0 + 40.0 * (f - f0), 60.0 + 300.0 * (f - f0));
  }
  TMatchSuggestion s;
  std::string error;
  ASSERT_TRUE(SuggestMatching(loads[2], 50.0, f0, s, error)) << error;
  ASSERT_EQ(s.networks.size(), 2U);
  for (const TLNetwork& n : s.networks) {
    const std::vector<double> swr = BandSwr(n, band, loads, f0, 50.0);
    ASSERT_EQ(swr.size(), band.size());
    EXPECT_NEAR(swr[2], 1.0, 1e-6);
    for (std::size_t i = 0; i < band.size(); ++i) {
      const TComplex z = BuiltInput(n, loads[i], band[i]);
      const double gamma = std::abs((z - 50.0) / (z + 50.0));
      EXPECT_NEAR(swr[i], (1 + gamma) / (1 - gamma), 1e-9) << band[i] << " MHz";
      if (i != 2) {
        EXPECT_GT(swr[i], 1.05) << band[i] << " MHz";
      }
    }
  }
  // Fewer loads than frequencies: as many figures as pairs.
  EXPECT_EQ(BandSwr(s.networks[0], band, std::span(loads).first(3), f0, 50.0).size(), 3U);
}

TEST(Matching, SwrOfWhatTakesNoPowerIsInfinite) {
  EXPECT_EQ(MatchSwr({0.0, 40.0}, 50.0), std::numeric_limits<double>::infinity());
  EXPECT_NEAR(MatchSwr({100.0, 0.0}, 50.0), 2.0, 1e-12);
}

struct RefusalRow {
  TComplex load;
  double z0;
  double frequency;
  const char* error;
};

void PrintTo(const RefusalRow& row, std::ostream* os) {
  *os << row.load << " on " << row.z0 << " at " << row.frequency;
}

class MatchRefusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(MatchRefusal, SaysWhy) {
  const RefusalRow& row = GetParam();
  TMatchSuggestion s;
  s.frequency = 99.0;
  std::string error;
  EXPECT_FALSE(SuggestMatching(row.load, row.z0, row.frequency, s, error));
  EXPECT_EQ(error, row.error);
  EXPECT_EQ(s.frequency, 99.0);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Matching, MatchRefusal, ::testing::Values(
  RefusalRow{{0.0, 30.0},   50.0, 14.2, "Сопротивление антенны R = 0 Ом, X = 30 Ом согласовать нельзя: активная часть должна быть больше нуля"},
  RefusalRow{{-5.0, -2.5},  50.0, 14.2, "Сопротивление антенны R = -5 Ом, X = -2.5 Ом согласовать нельзя: активная часть должна быть больше нуля"},
  RefusalRow{{kNaN, 0.0},   50.0, 14.2, "Сопротивление антенны R = nan Ом, X = 0 Ом согласовать нельзя: активная часть должна быть больше нуля"},
  RefusalRow{{50.0, kInf},  50.0, 14.2, "Сопротивление антенны R = 50 Ом, X = inf Ом согласовать нельзя: активная часть должна быть больше нуля"},
  RefusalRow{{50.0, 0.0},   0.0,  14.2, "Волновое сопротивление фидера должно быть больше нуля: 0 Ом"},
  RefusalRow{{50.0, 0.0},   50.0, 0.0,  "Частота согласования должна быть больше нуля: 0 МГц"}));
// clang-format on

} // namespace
} // namespace zentrel::analysis
