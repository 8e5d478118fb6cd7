#include "GeneratorTestUtil.h"

#include "generators/Generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zentrel {
namespace {

using testing::Assignments;
using testing::BuildModel;
using testing::ReadableLines;
using testing::ValuesWith;

double AxisDistance(double y, double z, double axisY, double axisZ) {
  return std::hypot(y - axisY, z - axisZ);
}

TEST(Helix, WorkedExampleOneTurnOfFourPoints) {
  auto model = BuildModel("Helix", {{"FrequencyEdit", "299.8"},
                                    {"HXCurrencyEdit", "4"},
                                    {"HXCountEdit", "1"},
                                    {"HXRadiusEdit", "0.25"},
                                    {"HXStepEdit", "0.1"},
                                    {"HXScreenDistanceEdit", "0.25"},
                                    {"HXScreenOutEdit", "0.5"},
                                    {"HXScreenStepEdit", "0.25"}});
  ASSERT_NE(model, nullptr);
  const std::vector<std::string> expected = {
      "",
      "*",
      "299.8",
      "***Wires***",
      "22",
      "-0.25, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0008, -1",
      "0.0, 0.25, 0.0, 0.025, 0.0, 0.25, 0.0008, -1",
      "0.025, 0.0, 0.25, 0.05, -0.25, 0.0, 0.0008, -1",
      "0.05, -0.25, 0.0, 0.075, 0.0, -0.25, 0.0008, -1",
      "0.075, 0.0, -0.25, 0.1, 0.25, 0.0, 0.0008, -1",
      "0.0, 0.0, 0.0, 0.0, 0.25, 0.0, 0.0008, -1",
      "-0.25, 0.0, 0.0, -0.25, 0.75, 0.0, 0.0008, 0",
      "-0.25, 0.25, 0.0, -0.25, 0.0, 0.25, 0.0008, 0",
      "-0.25, 0.5, 0.0, -0.25, 0.0, 0.5, 0.0008, 0",
      "-0.25, 0.75, 0.0, -0.25, 0.0, 0.75, 0.0008, 0",
      "-0.25, 0.0, 0.0, -0.25, 0.0, 0.75, 0.0008, 0",
      "-0.25, 0.0, 0.25, -0.25, -0.25, 0.0, 0.0008, 0",
      "-0.25, 0.0, 0.5, -0.25, -0.5, 0.0, 0.0008, 0",
      "-0.25, 0.0, 0.75, -0.25, -0.75, 0.0, 0.0008, 0",
      "-0.25, 0.0, 0.0, -0.25, -0.75, 0.0, 0.0008, 0",
      "-0.25, -0.25, 0.0, -0.25, 0.0, -0.25, 0.0008, 0",
      "-0.25, -0.5, 0.0, -0.25, 0.0, -0.5, 0.0008, 0",
      "-0.25, -0.75, 0.0, -0.25, 0.0, -0.75, 0.0008, 0",
      "-0.25, 0.0, 0.0, -0.25, 0.0, -0.75, 0.0008, 0",
      "-0.25, 0.0, -0.25, -0.25, 0.25, 0.0, 0.0008, 0",
      "-0.25, 0.0, -0.5, -0.25, 0.5, 0.0, 0.0008, 0",
      "-0.25, 0.0, -0.75, -0.25, 0.75, 0.0, 0.0008, 0",
      "*** Source ***",
      "1, 1",
      "w1c, 0.0, 1.0",
      "*** Load ***",
      "0, 1",
      "*** Segmentation ***",
      "800, 80, 2.0, 1",
      "*** G/H/M/R/AzEl/X ***",
      "0, 20.0, 0, 50.0, 120.0, 0.0, 0.0",
  };
  EXPECT_EQ(ReadableLines(*model), expected);
}

// Wires per helix: feed + N*Na helix wires + 1 or 2 connection wires + Na spokes with nR chords each.
TEST(Helix, WireCountsOfTheVariants) {
  struct Row {
    const char* array;
    const char* feed;
    const char* points;
    const char* turns;
    const char* screenOut;
    const char* screenStep;
    const char* side; // M of the square array
    int helices, na, n, connection, rings;
  } rows[] = {
      // Rr = 0.25 + 0.5 = 0.75 over h = 0.25: three rings.
      {"0", "0", "4", "1", "0.5", "0.25", "2", 1, 4, 1, 1, 3},
      {"0", "1", "4", "1", "0.5", "0.25", "2", 1, 4, 1, 2, 3},
      // Rr = 0.3 over h = 0.1 is 2.9999999999999996 in doubles: two rings, no tolerance.
      {"0", "0", "6", "3", "0.05", "0.1", "2", 1, 6, 3, 1, 2},
      // Rr below h: the web is the spokes alone.
      {"0", "1", "2", "2", "0", "0.5", "2", 1, 2, 2, 2, 0},
      // Triangle with D = 0.5: Rr = 0.5 / sqrt 3 = 0.2887 over h = 0.1.
      {"1", "0", "8", "1", "0.5", "0.1", "2", 3, 8, 1, 1, 2},
      // Square with D = 0.5: Rr = 0.25 over h = 0.1.
      {"2", "1", "5", "2", "0.5", "0.1", "3", 9, 5, 2, 2, 2},
      {"2", "0", "3", "1", "0.5", "0.1", "2", 4, 3, 1, 1, 2},
  };
  for (const Row& row : rows) {
    const Assignments assignments = {{"FrequencyEdit", "299.8"},           {"HXArrayGroup", row.array},
                                     {"HXPowerTypeGroup", row.feed},       {"HXCurrencyEdit", row.points},
                                     {"HXCountEdit", row.turns},           {"HXScreenOutEdit", row.screenOut},
                                     {"HXScreenStepEdit", row.screenStep}, {"HXSCountEdit", row.side}};
    const std::size_t perHelix =
        static_cast<std::size_t>(1 + row.n * row.na + row.connection + row.na * (1 + row.rings));
    const std::size_t expected = perHelix * static_cast<std::size_t>(row.helices);
    auto model = BuildModel("Helix", assignments);
    ASSERT_NE(model, nullptr);
    SCOPED_TRACE(std::string("array ") + row.array + " feed " + row.feed + " Na " + row.points);
    EXPECT_EQ(model->Wires().size(), expected);
    EXPECT_EQ(testing::WireCount("Helix", ValuesWith(assignments)), expected);
    // One source per helix, on its feed wire, equalised at the end.
    ASSERT_EQ(model->Sources().size(), static_cast<std::size_t>(row.helices));
    EXPECT_TRUE(model->EqualizeSources());
    for (std::size_t c = 0; c < model->Sources().size(); ++c) {
      const TSource& source = model->Sources()[c];
      EXPECT_EQ(source.WireIndex(), static_cast<int>(c * perHelix));
      EXPECT_EQ(source.Place(), plCentre);
      EXPECT_DOUBLE_EQ(source.Amplitude(), 1.0 / row.helices);
      EXPECT_EQ(source.Phase(), 0.0);
    }
    EXPECT_TRUE(model->Loads().empty());
  }
}

// The helix is one chain from the feed point; the connection reaches its first point when fed at the
// reflector and its last point (along the axis) when fed at the far end.
TEST(Helix, HelixIsAChainJoinedToTheFeed) {
  for (const char* feed : {"0", "1"}) {
    auto model = BuildModel("Helix", {{"FrequencyEdit", "299.8"},
                                      {"HXPowerTypeGroup", feed},
                                      {"HXCurrencyEdit", "7"},
                                      {"HXCountEdit", "3"},
                                      {"HXVaryRadiusBox", "1"},
                                      {"HXEndRadiusEdit", "0.1"},
                                      {"HXVaryStepBox", "1"},
                                      {"HXEndStepEdit", "0.05"}});
    const auto& w = model->Wires();
    const std::size_t total = 21;
    // The feed wire runs from the reflector to the origin.
    EXPECT_TRUE(testing::Near(testing::Start(w[0]), {-0.25, 0, 0}));
    EXPECT_TRUE(testing::Near(testing::End(w[0]), {0, 0, 0}));
    EXPECT_TRUE(testing::Near(testing::Start(w[1]), {0, 0.25, 0}));
    for (std::size_t k = 1; k < total; ++k) {
      EXPECT_TRUE(testing::Near(testing::End(w[k]), testing::Start(w[k + 1]))) << k;
      EXPECT_GT(w[k].X2(), w[k].X1());
    }
    const TWire& last = w[total];
    if (std::string(feed) == "0") {
      EXPECT_TRUE(testing::Near(testing::Start(w[total + 1]), {0, 0, 0}));
      EXPECT_TRUE(testing::Near(testing::End(w[total + 1]), testing::Start(w[1])));
      EXPECT_EQ(w[total + 2].Segments(), kScreenSegments);
    } else {
      EXPECT_TRUE(testing::Near(testing::End(w[total + 1]), {last.X2(), 0, 0}));
      EXPECT_TRUE(testing::Near(testing::Start(w[total + 2]), {last.X2(), 0, 0}));
      EXPECT_TRUE(testing::Near(testing::End(w[total + 2]), testing::End(last)));
      // Nothing else touches the first point.
      int touching = 0;
      for (const TWire& wire : w) {
        touching += testing::Near(testing::Start(wire), testing::Start(w[1])) +
                    testing::Near(testing::End(wire), testing::Start(w[1]));
      }
      EXPECT_EQ(touching, 1);
    }
  }
}

TEST(Helix, RadiusAndPitchVaryLinearly) {
  // Na = 5, N = 4: 20 points; radius 0.3 -> 0.1, advance from 0.2/5 falling by (0.2-0.04)/(4*5*5).
  auto model = BuildModel("Helix", {{"FrequencyEdit", "299.8"},
                                    {"HXCurrencyEdit", "5"},
                                    {"HXCountEdit", "4"},
                                    {"HXRadiusEdit", "0.3"},
                                    {"HXStepEdit", "0.2"},
                                    {"HXVaryRadiusBox", "1"},
                                    {"HXEndRadiusEdit", "0.1"},
                                    {"HXVaryStepBox", "1"},
                                    {"HXEndStepEdit", "0.04"}});
  const auto& w = model->Wires();
  const double dR = (0.3 - 0.1) / 20;
  const double dS = (0.2 - 0.04) / 100;
  for (int k = 1; k <= 20; ++k) {
    const TWire& wire = w[static_cast<std::size_t>(k)];
    EXPECT_NEAR(AxisDistance(wire.Y2(), wire.Z2(), 0, 0), 0.3 - (k - 1) * dR, 1e-12) << k;
    EXPECT_NEAR(wire.X2() - wire.X1(), 0.2 / 5 - (k - 1) * dS, 1e-12) << k;
  }
  EXPECT_NEAR(AxisDistance(w[20].Y2(), w[20].Z2(), 0, 0), 0.1 + dR, 1e-12);
  // The end radius is larger than the start one here: the reflector follows max(R, R2) + dL.
  auto growing = BuildModel("Helix", {{"FrequencyEdit", "299.8"},
                                      {"HXScreenStepEdit", "0.5"},
                                      {"HXScreenOutEdit", "0.2"},
                                      {"HXEndRadiusEdit", "0.6"}});
  const TWire& spoke = growing->Wires()[10]; // feed, 8 helix wires, connection, first spoke
  EXPECT_EQ(spoke.Segments(), kScreenSegments);
  EXPECT_NEAR(AxisDistance(spoke.Y2(), spoke.Z2(), 0, 0), 0.8, 1e-12);
}

TEST(Helix, ReflectorWebLiesInItsPlaneWithSpokesAndRings) {
  auto model = BuildModel("Helix", {{"FrequencyEdit", "299.8"},
                                    {"HXCurrencyEdit", "6"},
                                    {"HXScreenDistanceEdit", "0.3"},
                                    {"HXScreenOutEdit", "0.35"},
                                    {"HXScreenStepEdit", "0.2"}});
  // Rr = 0.6, nR = trunc(0.6 / 0.2) = 2 (0.6 / 0.2 is just below 3 in doubles).
  const auto& w = model->Wires();
  ASSERT_EQ(w.size(), 1u + 6 + 1 + 6 * 3);
  const double step = 2 * kPi / 6;
  for (int j = 0; j < 6; ++j) {
    const std::size_t first = 8 + static_cast<std::size_t>(j) * 3;
    const TWire& spoke = w[first];
    EXPECT_TRUE(testing::Near(testing::Start(spoke), {-0.3, 0, 0}));
    EXPECT_TRUE(
        testing::Near(testing::End(spoke), {-0.3, 0.6 * std::cos(j * step), 0.6 * std::sin(j * step)}));
    for (int i = 1; i <= 2; ++i) {
      const TWire& chord = w[first + static_cast<std::size_t>(i)];
      EXPECT_EQ(chord.Segments(), kScreenSegments);
      EXPECT_TRUE(testing::Near(testing::Start(chord),
                                {-0.3, 0.2 * i * std::cos(j * step), 0.2 * i * std::sin(j * step)}));
      EXPECT_TRUE(testing::Near(testing::End(chord), {-0.3, 0.2 * i * std::cos((j + 1) * step),
                                                      0.2 * i * std::sin((j + 1) * step)}));
    }
  }
}

TEST(Helix, ArrayPositionsAndReflectorLimits) {
  const double d = 0.6;
  {
    auto model =
        BuildModel("Helix", {{"FrequencyEdit", "299.8"}, {"HXArrayGroup", "1"}, {"HXTDistanceEdit", "0.6"}});
    const std::size_t perHelix = model->Wires().size() / 3;
    const double rt = d / std::sqrt(3.0);
    const testing::Point corners[] = {{0, -d / 2, -rt / 2}, {0, d / 2, -rt / 2}, {0, 0, rt}};
    for (std::size_t c = 0; c < 3; ++c) {
      const TWire& feed = model->Wires()[c * perHelix];
      EXPECT_TRUE(testing::Near(testing::End(feed), corners[c], 1e-12)) << c;
      // The first spoke is cut to the distance from a corner to the centre.
      const TWire& spoke = model->Wires()[c * perHelix + 10];
      EXPECT_NEAR(AxisDistance(spoke.Y2(), spoke.Z2(), feed.Y2(), feed.Z2()), rt, 1e-12);
    }
  }
  {
    auto model = BuildModel("Helix", {{"FrequencyEdit", "299.8"},
                                      {"HXArrayGroup", "2"},
                                      {"HXSDistanceEdit", "0.6"},
                                      {"HXSCountEdit", "3"}});
    const std::size_t perHelix = model->Wires().size() / 9;
    std::size_t c = 0;
    for (int u = 3; u >= 1; --u) {
      for (int v = 3; v >= 1; --v, ++c) {
        const TWire& feed = model->Wires()[c * perHelix];
        EXPECT_TRUE(testing::Near(testing::End(feed), {0, v * d, u * d}, 1e-12)) << c;
        const TWire& spoke = model->Wires()[c * perHelix + 10];
        EXPECT_NEAR(AxisDistance(spoke.Y2(), spoke.Z2(), feed.Y2(), feed.Z2()), d / 2, 1e-12);
      }
    }
  }
}

TEST(Helix, LengthsInMetresAreNotScaled) {
  // 149.9 MHz: two metres of wavelength; with the box unchecked the values stay metres.
  auto metres = BuildModel("Helix", {{"FrequencyEdit", "149.9"}, {"InLambdaBox", "0"}});
  auto waves = BuildModel("Helix", {{"FrequencyEdit", "149.9"}});
  EXPECT_DOUBLE_EQ(metres->Wires()[0].X1(), -0.25);
  EXPECT_DOUBLE_EQ(metres->Wires()[1].Y1(), 0.25);
  EXPECT_DOUBLE_EQ(waves->Wires()[0].X1(), -0.5);
  EXPECT_DOUBLE_EQ(waves->Wires()[1].Y1(), 0.5);
  EXPECT_EQ(metres->Wires().size(), waves->Wires().size());
  EXPECT_EQ(metres->Wires()[1].Radius(), 0.0008);
}

TEST(Helix, OversizedModelsAreRefusedWithTheirCount) {
  const std::string hugeOverhang = "1" + std::string(300, '0');
  struct Row {
    Assignments assignments;
  } rows[] = {
      // 100 x 100 helices of 100 turns of 1000 points.
      {{{"HXArrayGroup", "2"}, {"HXSCountEdit", "100"}, {"HXCountEdit", "100"}, {"HXCurrencyEdit", "1000"}}},
      // The reflector overhang has no upper limit: a web of astronomically many rings.
      {{{"HXScreenOutEdit", hugeOverhang}, {"HXScreenStepEdit", "0.001"}}},
  };
  for (const Row& row : rows) {
    const design::TValues values = ValuesWith(row.assignments);
    const std::uint64_t count = testing::WireCount("Helix", values);
    EXPECT_GT(count, kMaxModelWires);
    std::string error;
    EXPECT_EQ(app::GenerateModel("Helix", values, error), nullptr);
    EXPECT_NE(error.find(app::WireCountText(count)), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(kMaxModelWires)), std::string::npos) << error;
  }
  // 10^4 helices of 1 + 10^5 + 1 + 1000 * (1 + 2) wires: Rr = 0.25 (half of D) over h = 0.1.
  EXPECT_EQ(testing::WireCount("Helix", ValuesWith(rows[0].assignments)),
            10000ull * (1 + 100000 + 1 + 1000 * 3));
}

} // namespace
} // namespace zentrel
