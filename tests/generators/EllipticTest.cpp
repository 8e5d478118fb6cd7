#include "GeneratorTestUtil.h"

#include "generators/Generators.h"

#include <gtest/gtest.h>

namespace zentrel {
namespace {

using testing::BuildModel;
using testing::ReadableLines;
using testing::WireLines;

TEST(Elliptic, WorkedExampleAtOneMetreWavelength) {
  auto model = BuildModel(
      "Elliptic",
      {{"FrequencyEdit", "299.8"}, {"ERadiusAEdit", "2"}, {"ERadiusBEdit", "1"}, {"ECurrencyEdit", "3"}});
  ASSERT_NE(model, nullptr);
  const std::vector<std::string> expected = {
      "",
      "*",
      "299.8",
      "***Wires***",
      "10",
      "-2.0, -0.0035, 0.0, -2.0, 0.0035, 0.0, 0.0008, -1",
      "2.0, -0.0035, 0.0, 2.0, 0.0035, 0.0, 0.0008, -1",
      "2.0, -0.0035, 0.0, 0.894427, -0.897927, 0.0, 0.0008, -1",
      "2.0, 0.0035, 0.0, 0.894427, 0.897927, 0.0, 0.0008, -1",
      "0.894427, -0.897927, 0.0, 0.0, -1.0035, 0.0, 0.0008, -1",
      "0.894427, 0.897927, 0.0, 0.0, 1.0035, 0.0, 0.0008, -1",
      "0.0, -1.0035, 0.0, -0.894427, -0.897927, 0.0, 0.0008, -1",
      "0.0, 1.0035, 0.0, -0.894427, 0.897927, 0.0, 0.0008, -1",
      "-0.894427, -0.897927, 0.0, -2.0, -0.0035, 0.0, 0.0008, -1",
      "-0.894427, 0.897927, 0.0, -2.0, 0.0035, 0.0, 0.0008, -1",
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

TEST(Elliptic, DefaultHeaderAndPage) {
  auto model = BuildModel("Elliptic", {});
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->Wires().size(), 42u);
  EXPECT_EQ(WireLines(*model)[2], "0.244735, -0.0035, 0.0, 0.233309, -0.040453, 0.0, 0.0008, -1");
  EXPECT_EQ(testing::WireCount("Elliptic", testing::ValuesWith({})), 42u);
}

TEST(Elliptic, SinglePointPerHalf) {
  auto model = BuildModel("Elliptic", {{"FrequencyEdit", "299.8"}, {"ECurrencyEdit", "1"}});
  ASSERT_EQ(model->Wires().size(), 6u);
  // At theta = pi/2 the x of the point is about 6e-17 and is written as zero.
  EXPECT_EQ(WireLines(*model)[2], "2.0, -0.0035, 0.0, 0.0, -1.0035, 0.0, 0.0008, -1");
  EXPECT_EQ(WireLines(*model)[5], "0.0, 1.0035, 0.0, -2.0, 0.0035, 0.0, 0.0008, -1");
}

TEST(Elliptic, CircleIsMirroredAndShiftedByHalfGap) {
  auto model = BuildModel("Elliptic", {{"FrequencyEdit", "299.8"},
                                       {"ERadiusAEdit", "1.5"},
                                       {"ERadiusBEdit", "1.5"},
                                       {"ECurrencyEdit", "24"}});
  const auto& wires = model->Wires();
  ASSERT_EQ(wires.size(), 52u);
  const double g = 0.0035;
  for (std::size_t i = 2; i + 2 < wires.size(); i += 2) {
    const TWire& lower = wires[i];
    const TWire& upper = wires[i + 1];
    EXPECT_EQ(lower.X2(), upper.X2());
    EXPECT_EQ(lower.Y2(), -upper.Y2());
    EXPECT_NEAR(std::hypot(upper.X2(), upper.Y2() - g), 1.5, 1e-12);
  }
}

TEST(Elliptic, ReferenceImpedanceNeedsGapWiderThanWire) {
  struct Row {
    const char* gap;
    bool set;
  } rows[] = {{"1.6", false}, {"1.0", false}, {"1.6001", true}, {"7", true}};
  for (const Row& row : rows) {
    auto model = BuildModel("Elliptic", {{"ELineWidthEdit", row.gap}});
    EXPECT_EQ(model->Environment.R() != 50.0, row.set) << row.gap;
    EXPECT_GT(model->Environment.R(), 0.0);
  }
}

TEST(Elliptic, MetresWhenBoxUnchecked) {
  auto model = BuildModel("Elliptic", {{"InLambdaBox", "0"}, {"ERadiusAEdit", "1"}, {"ECurrencyEdit", "1"}});
  EXPECT_EQ(WireLines(*model)[0], "-1.0, -0.0035, 0.0, -1.0, 0.0035, 0.0, 0.0008, -1");
}

} // namespace
} // namespace zentrel
