#include "GeneratorTestUtil.h"

#include "generators/Generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zentrel {
namespace {

using testing::Assignments;
using testing::BuildModel;
using testing::ValuesWith;
using testing::WireLines;

std::string Readable(std::string text) {
  for (char& ch : text) {
    if (ch == '\t') {
      ch = ' ';
    }
  }
  return text;
}

TEST(TWA, WorkedExampleDefaultPage) {
  auto model = BuildModel("TWA", {{"FrequencyEdit", "299.8"}});
  ASSERT_NE(model, nullptr);
  const auto wires = WireLines(*model);
  ASSERT_EQ(wires.size(), 88u);
  const std::pair<std::size_t, const char*> quoted[] = {
      {1, "0.0, -0.011, 0.0, 0.0, 0.011, 0.0, 0.0008, -1"},
      {2, "0.0, -0.011, 0.0, 0.25, -0.011, 0.0, 0.0008, -1"},
      {3, "0.0, 0.011, 0.0, 0.25, 0.011, 0.0, 0.0008, -1"},
      {4, "0.25, -0.011, 0.0, 0.25, -0.511, 0.0, 0.0008, -1"},
      {5, "0.25, 0.011, 0.0, 0.25, 0.511, 0.0, 0.0008, -1"},
      {84, "5.25, -0.011, 0.0, 5.25, -0.511, 0.0, 0.0008, -1"},
      {85, "5.25, 0.011, 0.0, 5.25, 0.511, 0.0, 0.0008, -1"},
      {86, "5.25, -0.011, 0.0, 5.5, -0.011, 0.0, 0.0008, -1"},
      {87, "5.25, 0.011, 0.0, 5.5, 0.011, 0.0, 0.0008, -1"},
      {88, "5.5, -0.011, 0.0, 5.5, 0.011, 0.0, 0.0008, -1"},
  };
  for (const auto& [number, text] : quoted) {
    EXPECT_EQ(wires[number - 1], text) << "w" << number;
  }
  ASSERT_EQ(model->Sources().size(), 1u);
  EXPECT_EQ(Readable(model->Sources()[0].GetText()), "w1c, 0.0, 1.0");
  const auto& loads = model->Loads();
  ASSERT_EQ(loads.size(), 43u);
  EXPECT_EQ(Readable(loads[0]->GetText()), "w4b, 1, 180.0, 0.0");
  EXPECT_EQ(Readable(loads[1]->GetText()), "w5b, 1, 180.0, 0.0");
  EXPECT_EQ(Readable(loads[41]->GetText()), "w85b, 1, 180.0, 0.0");
  EXPECT_EQ(Readable(loads[42]->GetText()), "w88c, 1, 400.0, 0.0");
  std::vector<std::string> lines = testing::ReadableLines(*model);
  EXPECT_EQ(lines[lines.size() - 2], "*** G/H/M/R/AzEl/X ***");
  EXPECT_EQ(lines.back(), "1, 1.0, 0, 397.543327, 120.0, 0.0, 0.0");
  EXPECT_EQ(lines[5 + 88], "*** Source ***");
  EXPECT_EQ(lines[6 + 88], "1, 0");
}

TEST(TWA, CountsOfWiresSourcesAndLoads) {
  struct Row {
    const char* orientation;
    const char* load;
    int dipoles, parallel, cascades;
  } rows[] = {
      {"0", "0", 21, 1, 1}, {"1", "0", 1, 1, 1}, {"0", "1", 3, 2, 1},
      {"1", "2", 4, 3, 2},  {"0", "2", 1, 1, 3}, {"1", "1", 7, 2, 2},
  };
  for (const Row& row : rows) {
    const std::string n = std::to_string(row.dipoles);
    const std::string mp = std::to_string(row.parallel);
    const std::string mc = std::to_string(row.cascades);
    const Assignments assignments = {{"FrequencyEdit", "299.8"},   {"TWATypeGroup", row.orientation},
                                     {"TWALoadGroup", row.load},   {"TWACountEdit", n},
                                     {"TWAParallelCountEdit", mp}, {"TWACascadeCountEdit", mc}};
    SCOPED_TRACE(std::string(row.orientation) + " " + row.load + " N " + n + " Mp " + mp + " Mc " + mc);
    auto model = BuildModel("TWA", assignments);
    ASSERT_NE(model, nullptr);
    const std::size_t antennas = static_cast<std::size_t>(row.parallel * row.cascades);
    const std::size_t perAntenna = static_cast<std::size_t>(4 * row.dipoles + 4);
    EXPECT_EQ(model->Wires().size(), antennas * perAntenna);
    EXPECT_EQ(testing::WireCount("TWA", ValuesWith(assignments)), antennas * perAntenna);
    EXPECT_EQ(model->Sources().size(), antennas);
    EXPECT_EQ(model->Loads().size(), antennas * static_cast<std::size_t>(2 * row.dipoles + 1));
    EXPECT_FALSE(model->EqualizeSources());
    EXPECT_EQ(model->Environment.G, 1);
    // Each antenna's source sits on its first wire and its termination on its last.
    for (std::size_t a = 0; a < antennas; ++a) {
      EXPECT_EQ(model->Sources()[a].WireIndex(), static_cast<int>(a * perAntenna));
      EXPECT_DOUBLE_EQ(model->Sources()[a].Amplitude(), 1.0 / static_cast<double>(antennas));
      const TLoad& termination = *model->Loads()[(a + 1) * static_cast<std::size_t>(2 * row.dipoles + 1) - 1];
      EXPECT_EQ(termination.WireIndex(), static_cast<int>((a + 1) * perAntenna - 1));
      EXPECT_EQ(termination.Place(), plCentre);
      EXPECT_EQ(termination.LoadType(), 1);
    }
  }
}

TEST(TWA, MatchingLoadKinds) {
  struct Row {
    const char* load;
    int loadType;
    const char* firstLoad;
  } rows[] = {
      {"0", 1, "w4b, 1, 220.0, 0.0"},
      {"1", 0, "w4b, 0, 0.0, 33.0, 0.0"},
      {"2", 0, "w4b, 0, 4.7, 0.0, 0.0"},
  };
  for (const Row& row : rows) {
    auto model = BuildModel("TWA", {{"FrequencyEdit", "299.8"},
                                    {"TWALoadGroup", row.load},
                                    {"TWACountEdit", "2"},
                                    {"TWAMatchingResistanceEdit", "220"},
                                    {"TWAMatchingCapacityEdit", "33"},
                                    {"TWAMatchingInductanceEdit", "4.7"},
                                    {"TWALineResistanceEdit", "390"}});
    const auto& loads = model->Loads();
    ASSERT_EQ(loads.size(), 5u) << row.load;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(loads[i]->LoadType(), row.loadType) << row.load;
      EXPECT_EQ(loads[i]->Place(), plBegin);
      // Each arm follows the two line wires of its dipole.
      EXPECT_EQ(loads[i]->WireIndex(), static_cast<int>(3 + (i / 2) * 4 + i % 2));
    }
    EXPECT_EQ(Readable(loads[0]->GetText()), row.firstLoad);
    EXPECT_EQ(Readable(loads[4]->GetText()), "w12c, 1, 390.0, 0.0");
  }
}

TEST(TWA, VerticalAntennaStandsOnTheGround) {
  for (const char* arm : {"0.3", "2"}) {
    auto model = BuildModel(
        "TWA",
        {{"FrequencyEdit", "299.8"}, {"TWATypeGroup", "1"}, {"TWACountEdit", "3"}, {"TWALengthEdit", arm}});
    const double g = 0.011;
    const double l = std::stod(arm);
    const auto& w = model->Wires();
    ASSERT_EQ(w.size(), 16u);
    EXPECT_EQ(model->Environment.H(), 0.0);
    for (const TWire* across : {&w[0], &w[15]}) {
      EXPECT_EQ(across->X1(), across->X2());
      EXPECT_EQ(across->Y1(), 0.0);
      EXPECT_EQ(across->Y2(), 0.0);
      EXPECT_DOUBLE_EQ(across->Z1(), 2 * g);
      EXPECT_DOUBLE_EQ(across->Z2(), 4 * g);
    }
    for (std::size_t k = 0; k < 3; ++k) {
      const TWire& upper = w[3 + 4 * k];
      const TWire& lower = w[4 + 4 * k];
      EXPECT_DOUBLE_EQ(upper.Z1(), 4 * g);
      EXPECT_DOUBLE_EQ(upper.Z2(), 4 * g + l);
      EXPECT_DOUBLE_EQ(lower.Z1(), 2 * g);
      EXPECT_EQ(lower.Z2(), 0.0);
      EXPECT_DOUBLE_EQ(upper.X1(), 0.25 * static_cast<double>(k + 1));
    }
  }
}

TEST(TWA, HorizontalArmsMirrorAcrossTheLineAndTheLineIsContinuous) {
  auto model = BuildModel("TWA", {{"FrequencyEdit", "299.8"},
                                  {"TWACountEdit", "5"},
                                  {"TWAParallelCountEdit", "2"},
                                  {"TWAParallelDistanceEdit", "1.75"},
                                  {"TWALengthEdit", "0.7"}});
  const auto& w = model->Wires();
  const std::size_t perAntenna = 24;
  ASSERT_EQ(w.size(), 2 * perAntenna);
  for (std::size_t a = 0; a < 2; ++a) {
    const double y0 = 1.75 * static_cast<double>(a);
    const std::size_t base = a * perAntenna;
    for (std::size_t k = 0; k < 5; ++k) {
      const TWire& minus = w[base + 3 + 4 * k];
      const TWire& plus = w[base + 4 + 4 * k];
      EXPECT_NEAR(minus.Y2() + plus.Y2(), 2 * y0, 1e-12);
      EXPECT_NEAR(plus.Y2() - plus.Y1(), 0.7, 1e-12);
      EXPECT_EQ(minus.X1(), plus.X1());
    }
    // Both conductors run without a break from the feed to the termination.
    for (std::size_t side = 0; side < 2; ++side) {
      testing::Point at = side == 0 ? testing::Start(w[base]) : testing::End(w[base]);
      for (std::size_t k = 0; k <= 5; ++k) {
        const TWire& line = w[base + 1 + side + 4 * k];
        EXPECT_TRUE(testing::Near(testing::Start(line), at)) << a << " " << side << " " << k;
        at = testing::End(line);
      }
      const TWire& termination = w[base + perAntenna - 1];
      EXPECT_TRUE(testing::Near(side == 0 ? testing::Start(termination) : testing::End(termination), at));
    }
    EXPECT_NEAR(w[base + perAntenna - 1].X1(), 6 * 0.25, 1e-12);
  }
}

TEST(TWA, CascadesShiftAlongXWithAccumulatedPhase) {
  struct Row {
    const char* cascades;
    const char* phase;
    std::vector<double> phases;
  } rows[] = {
      {"2", "-90", {0, -90}},
      {"3", "180", {0, 180, 360}},
      {"3", "45.5", {0, 45.5, 91}},
  };
  for (const Row& row : rows) {
    auto model = BuildModel("TWA", {{"FrequencyEdit", "299.8"},
                                    {"TWACountEdit", "2"},
                                    {"TWACascadeCountEdit", row.cascades},
                                    {"TWAParallelCountEdit", "2"},
                                    {"TWACascadeDistanceEdit", "6.5"},
                                    {"TWACascadePhaseEdit", row.phase}});
    const std::size_t antennas = row.phases.size() * 2;
    ASSERT_EQ(model->Sources().size(), antennas);
    for (std::size_t a = 0; a < antennas; ++a) {
      const TSource& source = model->Sources()[a];
      EXPECT_EQ(source.Phase(), row.phases[a / 2]) << row.phase << " " << a;
      EXPECT_DOUBLE_EQ(source.Amplitude(), 1.0 / static_cast<double>(antennas));
      const TWire& feed = model->Wires()[static_cast<std::size_t>(source.WireIndex())];
      EXPECT_DOUBLE_EQ(feed.X1(), 6.5 * static_cast<double>(a / 2));
      EXPECT_NEAR(feed.Y1() + feed.Y2(), 2 * 1.5 * static_cast<double>(a % 2), 1e-12);
    }
  }
}

TEST(TWA, EnvironmentValues) {
  struct Row {
    Assignments assignments;
    double height;
    bool lineImpedance;
  } rows[] = {
      {{{"FrequencyEdit", "299.8"}, {"TWAHeightEdit", "3.5"}}, 3.5, true},
      // 149.9 MHz: the height in wavelengths is doubled into metres.
      {{{"FrequencyEdit", "149.9"}, {"TWAHeightEdit", "3.5"}}, 7.0, true},
      {{{"FrequencyEdit", "149.9"}, {"InLambdaBox", "0"}, {"TWAHeightEdit", "3.5"}}, 3.5, true},
      {{{"TWATypeGroup", "1"}, {"TWAHeightEdit", "3.5"}}, 0.0, true},
      // A line no wider than the wire diameter has no impedance of its own.
      {{{"FrequencyEdit", "299.8"}, {"TWALineWidthEdit", "1.6"}}, 1.0, false},
      {{{"FrequencyEdit", "299.8"}, {"TWALineWidthEdit", "1.7"}}, 1.0, true},
  };
  for (const Row& row : rows) {
    auto model = BuildModel("TWA", row.assignments);
    EXPECT_EQ(model->Environment.G, 1);
    EXPECT_DOUBLE_EQ(model->Environment.H(), row.height);
    EXPECT_EQ(model->Environment.R() != 50.0, row.lineImpedance) << model->Environment.R();
    EXPECT_GT(model->Environment.R(), 0.0);
  }
}

TEST(TWA, LengthsInMetresAreNotScaled) {
  auto model = BuildModel("TWA", {{"FrequencyEdit", "149.9"},
                                  {"InLambdaBox", "0"},
                                  {"TWACountEdit", "1"},
                                  {"TWACascadeCountEdit", "2"},
                                  {"TWACascadeDistanceEdit", "5"}});
  const auto wires = WireLines(*model);
  ASSERT_EQ(wires.size(), 16u);
  EXPECT_EQ(wires[3], "0.25, -0.011, 0.0, 0.25, -0.511, 0.0, 0.0008, -1");
  EXPECT_EQ(wires[7], "0.5, -0.011, 0.0, 0.5, 0.011, 0.0, 0.0008, -1");
  EXPECT_EQ(wires[8], "5.0, -0.011, 0.0, 5.0, 0.011, 0.0, 0.0008, -1");
}

TEST(TWA, WireCountIsExactAndOverflowSafe) {
  // The page limits stop at 20 x 20 antennas of 100 dipoles, far below the ceiling.
  const auto largest =
      ValuesWith({{"TWACountEdit", "100"}, {"TWAParallelCountEdit", "20"}, {"TWACascadeCountEdit", "20"}});
  EXPECT_EQ(testing::WireCount("TWA", largest), 400u * 404u);
  // Values from beyond the limits (as a damaged settings store could hold) are counted, not wrapped,
  // and refused before anything is built.
  design::TValues beyond = largest;
  beyond.SetNumber("TWACountEdit", 2'000'000'000.0);
  beyond.SetNumber("TWAParallelCountEdit", 2'000'000'000.0);
  beyond.SetNumber("TWACascadeCountEdit", 2'000'000'000.0);
  const std::uint64_t count = testing::WireCount("TWA", beyond);
  EXPECT_GT(count, kMaxModelWires);
  std::string error;
  EXPECT_EQ(app::GenerateModel("TWA", beyond, error), nullptr);
  EXPECT_NE(error.find(app::WireCountText(count)), std::string::npos) << error;
  EXPECT_NE(error.find(std::to_string(kMaxModelWires)), std::string::npos) << error;
}

} // namespace
} // namespace zentrel
