#include "analysis/NecDeck.h"
#include "analysis/Analysis.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>
#include <string>

namespace zentrel::analysis {
namespace {

// The half-wave dipole: 10.2 m at 14.5 MHz, radius 0.8 mm, 10 m up, fed at its centre.
std::unique_ptr<TMAAFile> Dipole() {
  auto model = std::make_unique<TMAAFile>();
  model->ModelName = "Dipole";
  model->Frequency = 14.5;
  model->AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
  model->AddSource(0, plCentre, 1.0, 0.0, 0);
  return model;
}

std::string DeckOf(const TMAAFile& model, TDeckOptions options = {}) {
  options.frequencies = {model.Frequency, 0.0, 1};
  return NecDeckText(model, SegmentModel(model, model.Frequency), options);
}

TEST(NecDeck, HalfWaveDipoleInFreeSpace) {
  const auto model = Dipole();
  EXPECT_EQ(DeckOf(*model), "CM Dipole\n"
                            "CM Zentrel: NEC-2, 11 segments\n"
                            "CE\n"
                            "GW 1 11 0 -5.1 10 0 5.1 10 8e-04\n"
                            "GE 0\n"
                            "EX 0 1 6 0 1 0\n"
                            "FR 0 1 0 0 14.5 0\n"
                            "RP 0 37 72 1000 0 0 5 5\n"
                            "XQ\n"
                            "EN\n");
}

// Loads at both ends grade the segments there (GC cards), the centre load sits on the centre segment.
TEST(NecDeck, LoadsOfBothTypesMaterialAndPerfectGroundWithHeight) {
  auto model = Dipole();
  model->ModelName = "Loaded";
  model->AddImpedanceLoad(0, plBegin, 50.0, -25.0, 0);
  model->AddLCTankLoad(0, plEnd, 10.0, 0.0, 0.0, 0);
  model->AddLCTankLoad(0, plCentre, 0.0, 100.0, 0.0, 0);
  model->Environment.G = 1;
  model->Environment.SetH(20.0);
  model->Environment.M = 1;
  TDeckOptions options;
  options.patternStep = 10;
  EXPECT_EQ(DeckOf(*model, options), "CM Loaded\n"
                                     "CM Zentrel: NEC-2, 11 segments\n"
                                     "CE\n"
                                     "GW 1 2 0 -5.1 30 0 -3.302076725 30 0\n"
                                     "GC 0 0 1.104131709 8e-04 8e-04\n"
                                     "GW 1 8 0 -3.302076725 30 0 4.245527218 30 8e-04\n"
                                     "GW 1 1 0 4.245527218 30 0 5.1 30 8e-04\n"
                                     "GE 1\n"
                                     "GN 1 0 0 0 0 0\n"
                                     "LD 5 0 0 0 5.8e+07\n"
                                     "EX 0 1 6 0 1 0\n"
                                     "LD 4 1 1 1 50 -25\n"
                                     "LD 0 1 11 11 0 1e-05 0\n"
                                     "LD 0 1 6 6 0 0 1e-10\n"
                                     "FR 0 1 0 0 14.5 0\n"
                                     "RP 0 10 36 1000 0 0 10 10\n"
                                     "XQ\n"
                                     "EN\n");
}

TEST(NecDeck, RealGroundTakesTheSoilAndPhasedSourcesTheirVoltage) {
  auto model = Dipole();
  model->SetEqualizeSources(false);
  model->AddWire(-1, -5.17, -5.1, 10, -5.17, 5.1, 10, 0.0008);
  model->AddSource(1, plCentre, 2.0, -90.0, 0);
  model->Environment.G = 2;
  model->Environment.SetH(0.0);
  TDeckOptions options;
  options.pattern = false;
  options.soil = {5.0, 0.001};
  const std::string deck = DeckOf(*model, options);
  EXPECT_NE(deck.find("GW 2 11 -5.17 -5.1 10 -5.17 5.1 10 8e-04\nGE 1\nGN 2 0 0 0 5 0.001\n"),
            std::string::npos)
      << deck;
  // 2 V at −90°: 2·cos(−90°) is a rounding residue, 2·sin(−90°) = −2.
  EXPECT_NE(deck.find("EX 0 2 6 0 1.2246467991473532e-16 -2\n"), std::string::npos) << deck;
  EXPECT_EQ(deck.find("RP"), std::string::npos);
}

TEST(NecDeck, LongNameIsSplitOverCommentCardsBetweenCharacters) {
  auto model = Dipole();
  model->ModelName = std::string(40, 'a') + std::string(20, ' ') + "Ромбическая антенна";
  const std::string deck = DeckOf(*model);
  const std::string first = "CM " + std::string(40, 'a') + std::string(20, ' ') + "Ромбич\n";
  EXPECT_EQ(deck.substr(0, first.size()), first);
  EXPECT_NE(deck.find("\nCM еская антенна\nCM Zentrel"), std::string::npos) << deck;
}

// A parasitic wire crossing the dipole 2 m off its centre: both wires are cut at the crossing, so
// their GW cards meet there.
TEST(NecDeck, CrossingWiresMeetWhereTheyCross) {
  auto model = Dipole();
  model->AddWire(-1, -3, 2, 10, 3, 2, 10, 0.0008);
  const std::string deck = DeckOf(*model);
  // The source keeps a segment centred on the wire's centre, between its own cuts.
  EXPECT_NE(deck.find("GW 1 5 0 -5.1 10 0 -0.5168835483 10 8e-04\n"
                      "GW 1 1 0 -0.5168835483 10 0 0.5168835483 10 8e-04\n"
                      "GW 1 2 0 0.5168835483 10 0 2 10 8e-04\n"
                      "GW 1 3 0 2 10 0 5.1 10 8e-04\n"
                      "GW 2 3 -3 2 10 0 2 10 8e-04\n"
                      "GW 2 3 0 2 10 3 2 10 8e-04\n"),
            std::string::npos)
      << deck;
  EXPECT_NE(deck.find("EX 0 1 6 0 1 0\n"), std::string::npos) << deck;
}

// The 7 mm gap of the rhombic pages: three segments, with GC tapers on the wire that leaves it.
TEST(NecDeck, FeedGapIsCutEvenlyAndTheWiresTaperFromIt) {
  TMAAFile model;
  model.ModelName = "Gap";
  model.Frequency = 14.2;
  model.AddWire(-1, 0, -0.0035, 10, 0, 0.0035, 10, 0.0008);
  model.AddWire(-1, 0, 0.0035, 10, 0, 5.0035, 10, 0.0008);
  model.AddSource(0, plCentre, 1, 0, 0);
  const std::string deck = DeckOf(model);
  // 2.05, 2.90 and 2.05 mm: the gap takes its part of the taper, its middle segment centred.
  EXPECT_NE(deck.find("\nGW 1 2 0 -0.0035 10 0 0.001452119487 10 0\nGC 0 0 1.418168177 8e-04 8e-04\n"
                      "GW 1 1 0 0.001452119487 10 0 0.0035 10 8e-04\nGW 2 9 0 0.0035 10 "),
            std::string::npos)
      << deck;
  EXPECT_NE(deck.find("\nGC 0 0 1.908180469 8e-04 8e-04\n"), std::string::npos) << deck;
  EXPECT_NE(deck.find("\nEX 0 1 2 0 1 0\n"), std::string::npos) << deck;
}

// A capacitor of 0 pF is an open circuit: a reactance no current passes. An inductor of 0 µH (the same
// numbers in the model text) is a plain connection, and a real capacitor keeps its value.
TEST(NecDeck, ZeroPicofaradCapacitorIsAnOpenCircuit) {
  auto model = Dipole();
  model->AddWire(-1, 5, -5.1, 10, 5, 5.1, 10, 0.0008);
  model->AddWire(-1, 10, -5.1, 10, 10, 5.1, 10, 0.0008);
  model->AddCapacitorLoad(1, plCentre, 0.0, 0);
  model->AddLCTankLoad(2, plCentre, 0.0, 0.0, 0.0, 0);
  model->AddCapacitorLoad(0, plCentre, 10.0, 0);
  const std::string deck = DeckOf(*model);
  EXPECT_NE(deck.find("\nLD 4 2 6 6 0 -1e+12\nLD 0 3 6 6 0 0 0\nLD 0 1 6 6 0 0 1e-11\n"), std::string::npos)
      << deck;
}

// The exported deck of a model NEC-2 cannot take has no geometry and says why.
TEST(NecDeck, RefusedModelExportsItsReasonInstead) {
  auto model = Dipole();
  model->AddWire(-1, 5, 0, 10, 5, 0.000001, 10, 0.0008);
  const std::string deck = ExportDeckText(*model);
  EXPECT_EQ(deck.find("GW"), std::string::npos) << deck;
  // The comment cards after the count, joined, are the reason the analysis gives.
  const std::size_t first = deck.find(" segments\n") + 10;
  std::string said;
  for (std::size_t at = first; deck.compare(at, 3, "CM ") == 0; at = deck.find('\n', at) + 1) {
    said += deck.substr(at + 3, deck.find('\n', at) - at - 3);
  }
  EXPECT_EQ(said, CheckForAnalysis(*model, SegmentModel(*model, model->Frequency)).value_or("")) << deck;
  EXPECT_NE(said.find("Провод 2 длиной 1e-06 м короче двух своих радиусов"), std::string::npos) << said;
}

// Each case is a model that cannot be analysed and a piece of the message it gets.
struct RefusalCase {
  const char* name;
  void (*make)(TMAAFile&);
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhy) {
  const RefusalCase& c = GetParam();
  TMAAFile model;
  model.Frequency = 14.5;
  c.make(model);
  TAnalysisOptions options;
  TAnalysisPlan plan;
  std::string error;
  EXPECT_FALSE(PrepareAnalysis(model, options, plan, error));
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
  EXPECT_TRUE(plan.structure.empty());
}

INSTANTIATE_TEST_SUITE_P(
    NecDeck, Refusal,
    ::testing::Values(RefusalCase{"NoWires", [](TMAAFile&) {}, "нет проводов"},
                      RefusalCase{"NoSource", [](TMAAFile& m) { m.AddWire(-1, 0, -5, 10, 0, 5, 10, 0.001); },
                                  "нет источника"},
                      RefusalCase{"WireInTheGround",
                                  [](TMAAFile& m) {
                                    m.AddWire(-1, 0, -5, 10, 0, 5, 10, 0.001);
                                    m.AddWire(-1, 0, -5, 0, 0, 5, 0, 0.001);
                                    m.AddSource(0, plCentre, 1, 0, 0);
                                    m.Environment.G = 1;
                                    m.Environment.SetH(0.0);
                                  },
                                  "Провод 2 лежит на земле или под ней (с учётом высоты подвеса H = 0 м)"},
                      RefusalCase{"WireBelowTheGroundAfterHeight",
                                  [](TMAAFile& m) {
                                    m.AddWire(-1, 0, 0, -3, 0, 0, 3, 0.001);
                                    m.AddSource(0, plCentre, 1, 0, 0);
                                    m.Environment.G = 2;
                                    m.Environment.SetH(2.5);
                                  },
                                  "Провод 1 лежит на земле или под ней (с учётом высоты подвеса H = 2.5 м)"},
                      // A feed gap of 1 µm: the wire the deck's six decimals used to collapse.
                      RefusalCase{"WireShorterThanTwoRadii",
                                  [](TMAAFile& m) {
                                    m.AddWire(-1, 0, -0.0000005, 10, 0, 0.0000005, 10, 0.0008);
                                    m.AddWire(-1, 0, 0.0000005, 10, 0, 5, 10, 0.0008);
                                    m.AddSource(0, plCentre, 1, 0, 0);
                                  },
                                  "Провод 1 длиной 1e-06 м короче двух своих радиусов (радиус 0.8 мм)"},
                      // 1e308 MHz: a wavelength far below the radius.
                      RefusalCase{"WireTooThickForTheWavelength",
                                  [](TMAAFile& m) {
                                    m.Frequency = 1e308;
                                    m.AddWire(-1, 0, -5, 10, 0, 5, 10, 0.0008);
                                    m.AddSource(0, plCentre, 1, 0, 0);
                                  },
                                  "Провод 1 слишком толст для длины волны 2.99792e-306 м"},
                      RefusalCase{"WiresAlongEachOther",
                                  [](TMAAFile& m) {
                                    m.AddWire(-1, 0, -5, 10, 0, 5, 10, 0.001);
                                    m.AddWire(-1, 0, 0, 10, 0, 8, 10, 0.001);
                                    m.AddSource(0, plCentre, 1, 0, 0);
                                  },
                                  "Провода 1 и 2 лежат друг на друге"},
                      RefusalCase{"CentreSourceOnAJunction",
                                  [](TMAAFile& m) {
                                    m.AddWire(-1, 0, -5, 10, 0, 5, 10, 0.001);
                                    m.AddWire(-1, -3, 0.001, 10, 3, 0.001, 10, 0.001);
                                    m.AddSource(0, plCentre, 1, 0, 0);
                                  },
                                  "Источник или нагрузка в середине провода 1 приходится на место его "
                                  "соединения с другим проводом"},
                      RefusalCase{"TooManySegments",
                                  [](TMAAFile& m) {
                                    m.Frequency = 1000;
                                    m.AddWire(-1, 0, 0, 0, 1000, 0, 0, 0.001);
                                    m.AddSource(0, plCentre, 1, 0, 0);
                                  },
                                  "66713 сегментов, предел — 5000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NecDeck, WireEndingOnTheGroundIsAccepted) {
  TMAAFile model;
  model.AddWire(-1, 0, 0, 0, 0, 0, 5, 0.001);
  model.AddSource(0, plBegin, 1, 0, 0);
  model.Environment.G = 1;
  model.Environment.SetH(0.0);
  TAnalysisPlan plan;
  std::string error;
  EXPECT_TRUE(PrepareAnalysis(model, {}, plan, error)) << error;
  ASSERT_EQ(plan.lists.size(), 1U);
  EXPECT_NE(plan.structure.find("GW 1 "), std::string::npos);
}

TEST(NecDeck, PlanSplitsTheBandAndAddsAMissedWorkingFrequency) {
  const auto model = Dipole();
  TAnalysisOptions options;
  options.band = TBand{14.0, 14.4, 5};
  options.jobs = 2;
  TAnalysisPlan plan;
  std::string error;
  ASSERT_TRUE(PrepareAnalysis(*model, options, plan, error)) << error;
  ASSERT_EQ(plan.lists.size(), 3U);
  const auto same = [](const TFrequencyList& a, const TFrequencyList& b) {
    return std::fabs(a.first - b.first) < 1e-12 && std::fabs(a.step - b.step) < 1e-12 && a.count == b.count;
  };
  EXPECT_TRUE(same(plan.lists[0], {14.0, 0.1, 3}));
  EXPECT_TRUE(same(plan.lists[1], {14.3, 0.1, 2}));
  EXPECT_TRUE(same(plan.lists[2], {14.5, 0.0, 1}));
  // Segmented for the highest frequency of the plan: 14.5 MHz.
  EXPECT_EQ(plan.segmentation.total, 11U);
  ASSERT_EQ(plan.sources.size(), 1U);
  EXPECT_EQ(plan.sources[0].position, "w1c");
  EXPECT_EQ(plan.sources[0].segment, 6);
}

} // namespace
} // namespace zentrel::analysis
