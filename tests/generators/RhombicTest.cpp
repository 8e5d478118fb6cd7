#include "GeneratorTestUtil.h"

#include "generators/Generators.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/NumberFormat.h"

namespace zentrel {
namespace {

using testing::BuildModel;
using testing::ReadableLines;
using testing::ValuesWith;
using testing::WireLines;

TEST(Rhombic, WorkedExamplePlainRhombus) {
  auto model = BuildModel("Rhombic", {{"FrequencyEdit", "299.8"}});
  ASSERT_NE(model, nullptr);
  const std::vector<std::string> expected = {
      "",
      "*",
      "299.8",
      "***Wires***",
      "6",
      "-1.207107, -0.0035, 0.0, -1.207107, 0.0035, 0.0, 0.0008, -1",
      "1.207107, -0.0035, 0.0, 1.207107, 0.0035, 0.0, 0.0008, -1",
      "-1.207107, -0.0035, 0.0, 0.0, -1.210607, 0.0, 0.0008, -1",
      "0.0, -1.210607, 0.0, 1.207107, -0.0035, 0.0, 0.0008, -1",
      "-1.207107, 0.0035, 0.0, 0.0, 1.210607, 0.0, 0.0008, -1",
      "0.0, 1.210607, 0.0, 1.207107, 0.0035, 0.0, 0.0008, -1",
      "*** Source ***",
      "1, 1",
      "w1c, 0.0, 1.0",
      "*** Load ***",
      "1, 1",
      "w2c, 1, 260.0, 0.0",
      "*** Segmentation ***",
      "800, 80, 2.0, 1",
      "*** G/H/M/R/AzEl/X ***",
      "0, 20.0, 0, 258.687467, 120.0, 0.0, 0.0",
  };
  EXPECT_EQ(ReadableLines(*model), expected);
  EXPECT_TRUE(testing::EveryEndMeetsAnother(model->Wires()));
}

TEST(Rhombic, WorkedExampleKinkWithAdditionalStoreys) {
  auto model = BuildModel("Rhombic", {{"FrequencyEdit", "299.8"},
                                      {"RPhiEdit", "60"},
                                      {"RLengthGroup", "2"},
                                      {"RLengthEdit", "1"},
                                      {"RCountEdit", "2"},
                                      {"RDistanceEdit", "2"},
                                      {"RAdditionBox", "1"},
                                      {"RHorOffsetEdit", "0.5"},
                                      {"RVertOffsetEdit", "1"},
                                      {"RModifiedGroup", "2"},
                                      {"RRombDeltaEdit", "0.25"},
                                      {"RHeightDeltaEdit", "0.125"}});
  ASSERT_EQ(model->Wires().size(), 32u);
  const auto wires = WireLines(*model);
  EXPECT_EQ(wires[1], "0.866025, 0.2465, 0.125, 0.866025, 0.2535, 0.125, 0.0008, -1");
  EXPECT_EQ(wires[8], "-0.866025, 0.4965, 1.0, -0.866025, 0.5035, 1.0, 0.0008, -1");
  EXPECT_EQ(model->Wires()[16].Z1(), 2.0);
  ASSERT_EQ(model->Sources().size(), 4u);
  const int expectedWires[] = {0, 8, 16, 24};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(model->Sources()[i].WireIndex(), expectedWires[i]);
    std::string expected = "w";
    expected += std::to_string(expectedWires[i] + 1);
    expected += "c,\t0.0,\t0.25";
    EXPECT_EQ(model->Sources()[i].GetText(), expected);
  }
  EXPECT_EQ(model->Loads().size(), 4u);
  EXPECT_TRUE(model->EqualizeSources());
}

TEST(Rhombic, SideLengthModes) {
  struct Row {
    const char* mode;
    double length; // side in wavelengths at Phi 45
  } rows[] = {
      {"0", 0.5 / (1 - std::sin(45 * kDegToRad))}, {"1", 1.0 / (1 - std::sin(45 * kDegToRad))}, {"2", 1.0}};
  for (const Row& row : rows) {
    auto model = BuildModel("Rhombic", {{"FrequencyEdit", "299.8"}, {"RLengthGroup", row.mode}});
    const TWire& side = model->Wires()[2]; // feed corner to the lower side corner
    EXPECT_NEAR(std::hypot(side.X2() - side.X1(), side.Y2() - side.Y1()), row.length, 1e-12) << row.mode;
  }
  EXPECT_NEAR(0.5 / (1 - std::sin(45 * kDegToRad)), 1.7071068, 1e-7);
}

TEST(Rhombic, AutomaticSideScalesEveryLengthEvenInMetres) {
  // 149.9 MHz: two metres of wavelength.
  auto automatic = BuildModel(
      "Rhombic",
      {{"FrequencyEdit", "149.9"}, {"InLambdaBox", "0"}, {"RCountEdit", "2"}, {"RDistanceEdit", "1"}});
  EXPECT_DOUBLE_EQ(automatic->Wires()[6].Z1(), 2.0);
  auto manual = BuildModel("Rhombic", {{"FrequencyEdit", "149.9"},
                                       {"InLambdaBox", "0"},
                                       {"RLengthGroup", "2"},
                                       {"RLengthEdit", "3"},
                                       {"RCountEdit", "2"},
                                       {"RDistanceEdit", "1"}});
  EXPECT_DOUBLE_EQ(manual->Wires()[6].Z1(), 1.0);
  EXPECT_NEAR(manual->Wires()[0].X1(), -3 * std::sin(45 * kDegToRad), 1e-12);
}

TEST(Rhombic, CascadeWireCounts) {
  struct Row {
    const char* cascades;
    const char* lineLength;
    std::size_t wires;
  } rows[] = {{"1", "0", 2 + 4 * 2},
              {"1", "0.5", 2 + 4 * 2 + 2},
              {"3", "0.25", 2 + 4 * 4 + 6},
              {"3", "0", 2 + 4 * 4}};
  for (const Row& row : rows) {
    for (const char* crossed : {"0", "1"}) {
      const testing::Assignments assignments = {{"FrequencyEdit", "299.8"},
                                                {"RModifiedGroup", "1"},
                                                {"RCascadeCountEdit", row.cascades},
                                                {"RCascadeDistanceEdit", row.lineLength},
                                                {"RInvertPowerBox", crossed}};
      auto model = BuildModel("Rhombic", assignments);
      EXPECT_EQ(model->Wires().size(), row.wires) << row.cascades << " " << row.lineLength << " " << crossed;
      EXPECT_EQ(testing::WireCount("Rhombic", ValuesWith(assignments)), row.wires);
      EXPECT_TRUE(testing::EveryEndMeetsAnother(model->Wires()));
      ASSERT_EQ(model->Loads().size(), 1u);
      EXPECT_EQ(model->Loads()[0]->WireIndex(), static_cast<int>(row.wires) - 1);
    }
  }
}

TEST(Rhombic, CrossedCascadeSwapsConductors) {
  auto model = BuildModel("Rhombic", {{"FrequencyEdit", "299.8"},
                                      {"RModifiedGroup", "1"},
                                      {"RCascadeCountEdit", "1"},
                                      {"RCascadeDistanceEdit", "0"},
                                      {"RInvertPowerBox", "1"}});
  const auto& w = model->Wires();
  const double g = 0.0035;
  // First rhombus: the conductor at -g feeds the -Y half; second rhombus: the one at +g does.
  EXPECT_EQ(w[1].Z1(), -g);
  EXPECT_LT(w[1].Y2(), 0);
  EXPECT_EQ(w[5].Z1(), g);
  EXPECT_LT(w[5].Y2(), 0);
  EXPECT_EQ(w[0].GetText().substr(0, 9), "0.0,\t0.0,");
}

TEST(Rhombic, ReferenceImpedance) {
  auto wide = BuildModel("Rhombic", {});
  EXPECT_EQ(ModelNumberText(wide->Environment.R()), "258.687467");
  auto narrow = BuildModel("Rhombic", {{"RLineWidthEdit", "1.6"}});
  EXPECT_EQ(narrow->Environment.R(), 50.0);
}

} // namespace
} // namespace zentrel
