#include "analysis/SourceCoupling.h"

#include "analysis/NecResult.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(ZENTREL_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(SourceCoupling, CardsDriveEachSourceAloneAtEachFrequency) {
  const std::vector<TSourceSegment> sources{{1, 11}, {4, 3}, {7, 1}};
  const std::vector<double> frequencies{7.05, 7.1};
  EXPECT_EQ(CouplingCards(sources, frequencies), "FR 0 1 0 0 7.05 0\n"
                                                 "EX 0 1 11 0 1 0\n"
                                                 "EX 0 4 3 0 1e-12 0\n"
                                                 "EX 0 7 1 0 1e-12 0\n"
                                                 "XQ\n"
                                                 "EX 0 1 11 0 1e-12 0\n"
                                                 "EX 0 4 3 0 1 0\n"
                                                 "EX 0 7 1 0 1e-12 0\n"
                                                 "XQ\n"
                                                 "EX 0 1 11 0 1e-12 0\n"
                                                 "EX 0 4 3 0 1e-12 0\n"
                                                 "EX 0 7 1 0 1 0\n"
                                                 "XQ\n"
                                                 "FR 0 1 0 0 7.1 0\n"
                                                 "EX 0 1 11 0 1 0\n"
                                                 "EX 0 4 3 0 1e-12 0\n"
                                                 "EX 0 7 1 0 1e-12 0\n"
                                                 "XQ\n"
                                                 "EX 0 1 11 0 1e-12 0\n"
                                                 "EX 0 4 3 0 1 0\n"
                                                 "EX 0 7 1 0 1e-12 0\n"
                                                 "XQ\n"
                                                 "EX 0 1 11 0 1e-12 0\n"
                                                 "EX 0 4 3 0 1e-12 0\n"
                                                 "EX 0 7 1 0 1 0\n"
                                                 "XQ\n");
}

// The stored deck: the two dipoles of nec-two-sources.nec (a quarter wave apart, copper) with the
// coupling cards of their sources at 14 and 14.5 MHz, run by nec2c.
const std::vector<TSourceSegment> kPair{{1, 11}, {2, 11}};
const std::vector<double> kPairFrequencies{14.0, 14.5};

TEST(SourceCoupling, TheStoredDeckHoldsTheCards) {
  const std::string deck = Fixture("coupling-two-dipoles.nec");
  EXPECT_NE(deck.find("PT -1 0 0 0\n" + CouplingCards(kPair, kPairFrequencies) + "EN\n"), std::string::npos);
}

// Driving both sources (1 V and −j V) through the matrix gives the input impedances nec2c computed when
// it drove them itself (nec-two-sources.out), to the five digits nec2c prints.
TEST(SourceCoupling, MatrixGivesTheImpedancesOfBothSourcesDriven) {
  std::vector<TNetworkPoint> points;
  std::string error;
  ASSERT_TRUE(ReadCouplingMatrices(Fixture("coupling-two-dipoles.out"), 2, points, error)) << error;
  ASSERT_EQ(points.size(), 2U);

  std::vector<TFrequencyResult> driven;
  ASSERT_TRUE(ParseNecOutput(Fixture("nec-two-sources.out"), driven, error)) << error;
  ASSERT_EQ(driven.size(), 2U);
  const TComplex volts[] = {TComplex(1, 0), TComplex(0, -1)};
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(points[k].frequency, kPairFrequencies[k]);
    const TPortMatrix& z = points[k].z;
    ASSERT_EQ(z.Ports(), 2);
    // Reciprocal: the mutual terms agree.
    EXPECT_LE(std::abs(z(0, 1) - z(1, 0)), 1e-4 * std::abs(z(0, 1)));
    TPortMatrix y;
    ASSERT_TRUE(Invert(z, y));
    for (int i = 0; i < 2; ++i) {
      const TComplex current = y(i, 0) * volts[0] + y(i, 1) * volts[1];
      const TComplex input = volts[i] / current;
      const TComplex expected(driven[k].sources[static_cast<std::size_t>(i)].r,
                              driven[k].sources[static_cast<std::size_t>(i)].x);
      EXPECT_LE(std::abs(input - expected), 2e-4 * std::abs(expected))
          << kPairFrequencies[k] << " MHz, source " << i + 1 << ": " << input << " against " << expected;
    }
  }
}

// The mutual impedance of these two dipoles at 14 MHz, from the currents nec2c listed: the driven one
// draws 20.346 + j2.6088 mA, its shorted neighbour −13.029 + j1.2815 mA.
TEST(SourceCoupling, SelfAndMutualTermsFromTheListedCurrents) {
  std::vector<TNetworkPoint> points;
  std::string error;
  ASSERT_TRUE(ReadCouplingMatrices(Fixture("coupling-two-dipoles.out"), 2, points, error)) << error;
  TPortMatrix y(2);
  y(0, 0) = y(1, 1) = TComplex(2.0346e-2, 2.6088e-3);
  y(0, 1) = y(1, 0) = TComplex(-1.3029e-2, 1.2815e-3);
  TPortMatrix z;
  ASSERT_TRUE(Invert(y, z));
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      EXPECT_LE(std::abs(points[0].z(i, j) - z(i, j)), 1e-9 * std::abs(z(i, j)));
    }
  }
}

// nec2c lists the sources in its own order: the driven one tells which row is which source.
TEST(SourceCoupling, RowsAreMatchedToSourcesByTheDrivenOne) {
  const std::string header = "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
                             "  TAG   SEG       VOLTAGE (VOLTS)  ...\n"
                             "  No:   No:     REAL   ...\n";
  // Source 1 (driven first) is listed second.
  const std::string text = "                               FREQUENCY : 7.0000E+00 MHz\n" + header +
                           "    2    30  1.0000E-12  0.0000E+00  2.0000E-03  0.0000E+00  1 0 1 0 0\n"
                           "    1    11  1.0000E+00  0.0000E+00  1.0000E-02  0.0000E+00  1 0 1 0 0\n"
                           "\n" +
                           header +
                           "    2    30  1.0000E+00  0.0000E+00  2.0000E-02  0.0000E+00  1 0 1 0 0\n"
                           "    1    11  1.0000E-12  0.0000E+00  2.0000E-03  0.0000E+00  1 0 1 0 0\n"
                           "\n";
  std::vector<TNetworkPoint> points;
  std::string error;
  ASSERT_TRUE(ReadCouplingMatrices(text, 2, points, error)) << error;
  ASSERT_EQ(points.size(), 1U);
  TPortMatrix y;
  ASSERT_TRUE(Invert(points[0].z, y));
  EXPECT_NEAR(y(0, 0).real(), 1e-2, 1e-12);
  EXPECT_NEAR(y(1, 1).real(), 2e-2, 1e-12);
  EXPECT_NEAR(y(0, 1).real(), 2e-3, 1e-12);
  EXPECT_NEAR(y(1, 0).real(), 2e-3, 1e-12);
  EXPECT_DOUBLE_EQ(points[0].frequency, 7.0);
}

TEST(SourceCoupling, AnOutputThatDoesNotFitIsRefused) {
  const std::string whole = Fixture("coupling-two-dipoles.out");
  std::vector<TNetworkPoint> points{{1.0, TPortMatrix(1)}};
  std::string error;
  // The listing of the last excitation cut off (nec2c stopped, or the disk was full).
  const std::string cut = whole.substr(0, whole.rfind("ANTENNA INPUT PARAMETERS"));
  EXPECT_FALSE(ReadCouplingMatrices(cut, 2, points, error));
  EXPECT_EQ(error, "В выводе nec2c нет полного списка токов источников (источников: 2, списков: 3): взаимные "
                   "сопротивления прочесть нельзя");
  EXPECT_FALSE(ReadCouplingMatrices(whole, 3, points, error));
  EXPECT_EQ(error, "В выводе nec2c нет полного списка токов источников (источников: 3, списков: 4): взаимные "
                   "сопротивления прочесть нельзя");
  EXPECT_FALSE(ReadCouplingMatrices(Fixture("nec-error.out"), 2, points, error));
  EXPECT_EQ(error, "В выводе nec2c нет полного списка токов источников (источников: 2, списков: 0): взаимные "
                   "сопротивления прочесть нельзя");
  // An output of all sources driven at once (the analysis deck) is not a coupling listing: its two
  // listings are of two frequencies.
  EXPECT_FALSE(ReadCouplingMatrices(Fixture("nec-two-sources.out"), 2, points, error));
  EXPECT_EQ(error, "В выводе nec2c нет полного списка токов источников (источников: 2, списков: 2): взаимные "
                   "сопротивления прочесть нельзя");
  EXPECT_EQ(points.size(), 1U); // untouched
}

} // namespace
} // namespace zentrel::analysis
