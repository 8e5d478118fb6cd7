#include "GeneratorTestUtil.h"

#include "app/ControlText.h"
#include "app/Generate.h"
#include "generators/Generators.h"
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zentrel {
namespace {

using testing::Assignments;
using testing::BuildModel;
using testing::ReadableLines;
using testing::ValuesWith;
using testing::WireLines;

std::string Wire(const char* x1, const char* y1, const char* z1, const char* x2, const char* y2,
                 const char* z2, int segments) {
  return std::string(x1) + ", " + y1 + ", " + z1 + ", " + x2 + ", " + y2 + ", " + z2 + ", 0.0008, " +
         std::to_string(segments);
}

TEST(RhombOnScreen, WorkedExampleHorizontal) {
  auto model = BuildModel("RhombOnScreen", {{"FrequencyEdit", "299.8"}});
  ASSERT_NE(model, nullptr);
  const auto wires = WireLines(*model);
  ASSERT_EQ(wires.size(), 56u);
  const std::vector<std::string> rhombus = {
      Wire("-0.707107", "-0.0035", "0.0", "-0.707107", "0.0035", "0.0", -1),
      Wire("0.707107", "-0.0035", "0.0", "0.707107", "0.0035", "0.0", -1),
      Wire("-0.707107", "-0.0035", "0.0", "0.0", "-0.710607", "0.0", -1),
      Wire("0.0", "-0.710607", "0.0", "0.707107", "-0.0035", "0.0", -1),
      Wire("-0.707107", "0.0035", "0.0", "0.0", "0.710607", "0.0", -1),
      Wire("0.0", "0.710607", "0.0", "0.707107", "0.0035", "0.0", -1),
  };
  EXPECT_EQ(std::vector<std::string>(wires.begin(), wires.begin() + 6), rhombus);
  EXPECT_EQ(wires[6], Wire("-1.207107", "-1.207107", "-0.353553", "-1.207107", "1.207107", "-0.353553", 0));
  EXPECT_EQ(wires[30], Wire("1.192893", "-1.207107", "-0.353553", "1.192893", "1.207107", "-0.353553", 0));
  EXPECT_EQ(wires[31], Wire("-1.207107", "0.0", "-0.353553", "1.207107", "0.0", "-0.353553", 0));
  EXPECT_EQ(wires[54], Wire("-1.207107", "1.2", "-0.353553", "1.207107", "1.2", "-0.353553", 0));
  EXPECT_EQ(wires[55], Wire("-1.207107", "-1.2", "-0.353553", "1.207107", "-1.2", "-0.353553", 0));

  const auto lines = ReadableLines(*model);
  const std::vector<std::string> tail = {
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
  ASSERT_EQ(lines.size(), 5 + 56 + tail.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"", "*", "299.8", "***Wires***", "56"}));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 61, lines.end()), tail);
}

TEST(RhombOnScreen, WorkedExampleCornerReflector) {
  auto model = BuildModel("RhombOnScreen", {{"FrequencyEdit", "299.8"},
                                            {"ROSTypeGroup", "3"},
                                            {"ROSScreenStepEdit", "0.5"},
                                            {"ROSScreenOutEdit", "0.25"}});
  const auto wires = WireLines(*model);
  ASSERT_EQ(wires.size(), 22u);
  EXPECT_EQ(wires[0], Wire("-0.707107", "-0.0035", "0.0", "-0.707107", "0.0035", "0.0", -1));
  EXPECT_EQ(wires[6], Wire("-0.957107", "-0.957107", "0.1", "-0.957107", "0.957107", "0.1", 0));
  EXPECT_EQ(wires[7], Wire("-0.957107", "-0.957107", "-0.1", "-0.957107", "0.957107", "-0.1", 0));
  EXPECT_EQ(wires[8], Wire("-0.495167", "-0.957107", "0.291342", "-0.495167", "0.957107", "0.291342", 0));
  EXPECT_EQ(wires[9], Wire("-0.495167", "-0.957107", "-0.291342", "-0.495167", "0.957107", "-0.291342", 0));
  // Five pairs of cross wires, then the centre lengthwise wires of both grids.
  EXPECT_EQ(wires[16], Wire("-0.957107", "0.0", "0.1", "0.957107", "0.0", "0.892893", 0));
  EXPECT_EQ(wires[17], Wire("-0.957107", "0.0", "-0.1", "0.957107", "0.0", "-0.892893", 0));
  EXPECT_EQ(wires[18], Wire("-0.957107", "0.5", "0.1", "0.957107", "0.5", "0.892893", 0));
  EXPECT_EQ(wires[21], Wire("-0.957107", "-0.5", "-0.1", "0.957107", "-0.5", "-0.892893", 0));
  ASSERT_EQ(model->Sources().size(), 1u);
  EXPECT_EQ(model->Sources()[0].GetText(), "w1c,\t0.0,\t1.0");
  ASSERT_EQ(model->Loads().size(), 1u);
  EXPECT_EQ(model->Loads()[0]->GetText(), "w2c,\t1,\t260.0,\t0.0");
}

// L and H are scaled when the box is checked or when they are automatic; h, dL and dH only when the
// box is checked. 149.9 MHz gives a wavelength of 2 m.
TEST(RhombOnScreen, WavelengthScaling) {
  const double autoHeight = 0.25 / std::sin(45 * kDegToRad);
  struct Row {
    const char* inLambda;
    const char* lengthMode;
    const char* heightMode;
    double length, height, step, out, shift;
  } rows[] = {
      {"1", "0", "0", 2.0, 2 * autoHeight, 0.2, 1.0, 0.2},
      {"0", "0", "0", 2.0, 2 * autoHeight, 0.1, 0.5, 0.1},
      {"1", "1", "1", 6.0, 0.8, 0.2, 1.0, 0.2},
      {"0", "1", "1", 3.0, 0.4, 0.1, 0.5, 0.1},
      {"0", "1", "0", 3.0, 2 * autoHeight, 0.1, 0.5, 0.1},
      {"0", "0", "1", 2.0, 0.4, 0.1, 0.5, 0.1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.inLambda) + row.lengthMode + row.heightMode);
    auto flat = BuildModel("RhombOnScreen", {{"FrequencyEdit", "149.9"},
                                             {"InLambdaBox", row.inLambda},
                                             {"ROSLengthGroup", row.lengthMode},
                                             {"ROSHeightGroup", row.heightMode},
                                             {"ROSLengthEdit", "3"},
                                             {"ROSHeightEdit", "0.4"}});
    const auto& w = flat->Wires();
    const double s = -w[0].X1();
    EXPECT_NEAR(s, std::sin(45 * kDegToRad) * row.length, 1e-12);
    EXPECT_NEAR(w[6].Z1(), -row.height, 1e-12);
    EXPECT_NEAR(w[7].X1() - w[6].X1(), row.step, 1e-12);
    EXPECT_NEAR(-s - w[6].X1(), row.out, 1e-12);

    auto corner = BuildModel("RhombOnScreen", {{"FrequencyEdit", "149.9"},
                                               {"InLambdaBox", row.inLambda},
                                               {"ROSTypeGroup", "3"},
                                               {"ROSLengthGroup", row.lengthMode},
                                               {"ROSLengthEdit", "3"}});
    EXPECT_NEAR(corner->Wires()[6].Z1(), row.shift, 1e-12);
  }
  // The defaults give a side of one wavelength and a height of 0.3535534 wavelength.
  auto model = BuildModel("RhombOnScreen", {{"FrequencyEdit", "299.8"}});
  EXPECT_NEAR(-model->Wires()[0].X1(), std::sin(45 * kDegToRad) * 1.0, 1e-12);
  EXPECT_EQ(ModelNumberText(-model->Wires()[6].Z1() * 10), "3.535534");
}

struct CountRow {
  const char* variant;
  const char* phi;
  const char* step;
  const char* out;
  std::size_t antennaWires;
  std::size_t wires;
};

// Counts worked out by hand from trunc(Wx' / h) + 1 cross wires and trunc(Wy / h) div 2 lengthwise
// pairs per grid.
const CountRow kCountRows[] = {
    {"0", "45", "0.1", "0.5", 6, 6 + 25 + 25},           // the worked example
    {"1", "45", "0.1", "0.5", 6, 6 + 25 + 25},           //
    {"2", "45", "0.1", "0.5", 11, 11 + 2 * 25 + 2 * 25}, //
    {"3", "45", "0.1", "0.5", 6, 6 + 2 * 27 + 2 * 25},   // Wx' / h = 26.13
    {"4", "45", "0.1", "0.5", 6, 6 + 2 * 64 + 2 * 25},   // Wx' / h = 63.09
    {"0", "45", "0.1", "0.55", 6, 6 + 26 + 25},          // trunc(Wy / h) = 25 still gives m = 12
    {"0", "85", "0.5", "0", 6, 6 + 7 + 1},               // m = 0: only the centre lengthwise wire
    {"2", "85", "0.5", "0", 11, 11 + 2 * 7 + 2 * 1},     //
    {"4", "45", "0.5", "0.25", 6, 6 + 2 * 11 + 2 * 3},   //
};

TEST(RhombOnScreen, WireCountsMatchTheModel) {
  for (const CountRow& row : kCountRows) {
    SCOPED_TRACE(std::string(row.variant) + " " + row.phi + " " + row.step + " " + row.out);
    const Assignments assignments = {{"FrequencyEdit", "299.8"},
                                     {"ROSTypeGroup", row.variant},
                                     {"ROSPhiEdit", row.phi},
                                     {"ROSScreenStepEdit", row.step},
                                     {"ROSScreenOutEdit", row.out}};
    auto model = BuildModel("RhombOnScreen", assignments);
    EXPECT_EQ(model->Wires().size(), row.wires);
    EXPECT_EQ(testing::WireCount("RhombOnScreen", ValuesWith(assignments)), row.wires);
    for (std::size_t i = 0; i < model->Wires().size(); ++i) {
      EXPECT_EQ(model->Wires()[i].Segments(), i < row.antennaWires ? -1 : 0) << "wire " << i + 1;
    }
    const std::vector<TWire> antenna(model->Wires().begin(), model->Wires().begin() + row.antennaWires);
    EXPECT_TRUE(testing::EveryEndMeetsAnother(antenna));
  }
}

bool HasMirrorInZ(const std::vector<TWire>& wires, const TWire& w) {
  const testing::Point a{w.X1(), w.Y1(), -w.Z1()};
  const testing::Point b{w.X2(), w.Y2(), -w.Z2()};
  for (const TWire& other : wires) {
    if (testing::Near(testing::Start(other), a) && testing::Near(testing::End(other), b)) {
      return true;
    }
  }
  return false;
}

// The tilted grids: the lower mirrors the upper, and every point of the upper grid lies in one plane
// at the designed place (at H beside the upper rhombus, or rising from dH at the slope alpha).
TEST(RhombOnScreen, TiltedGridsMirrorAndLieInTheirPlanes) {
  struct Row {
    const char* variant;
    std::size_t antennaWires;
  } rows[] = {{"2", 11}, {"3", 6}, {"4", 6}};
  const double delta = 30 * kDegToRad;
  const double height = 0.3;
  const double shift = 0.15;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.variant);
    auto model = BuildModel("RhombOnScreen", {{"FrequencyEdit", "299.8"},
                                              {"ROSTypeGroup", row.variant},
                                              {"ROSDeltaEdit", "30"},
                                              {"ROSPhiEdit", "60"},
                                              {"ROSHeightGroup", "1"},
                                              {"ROSHeightEdit", "0.3"},
                                              {"ROSScreenShiftEdit", "0.15"},
                                              {"ROSScreenStepEdit", "0.2"}});
    const auto& wires = model->Wires();
    const std::vector<TWire> grid(wires.begin() + row.antennaWires, wires.end());
    const double x0 = grid[0].X1();
    std::size_t upper = 0;
    for (const TWire& w : grid) {
      EXPECT_TRUE(HasMirrorInZ(grid, w));
      if (w.Z1() <= 0) {
        continue;
      }
      ++upper;
      for (const testing::Point& p : {testing::Start(w), testing::End(w)}) {
        if (row.variant[0] == '2') {
          // Distance from the line of the upper rhombus through the feed point at angle delta.
          const double xm = -wires[0].X1();
          EXPECT_NEAR(-std::sin(delta) * (p.x + xm) + std::cos(delta) * p.z, height, 1e-12);
        } else {
          const double alpha = row.variant[0] == '3' ? delta / 2 : (kPi - delta) / 2;
          EXPECT_NEAR((p.z - shift) * std::cos(alpha) - (p.x - x0) * std::sin(alpha), 0.0, 1e-12);
        }
      }
    }
    EXPECT_EQ(upper * 2, grid.size());
  }
}

TEST(RhombOnScreen, VerticalIsHorizontalWithXAndZExchanged) {
  const Assignments common = {
      {"FrequencyEdit", "299.8"}, {"ROSPhiEdit", "55"}, {"ROSScreenStepEdit", "0.15"}};
  auto horizontal = BuildModel("RhombOnScreen", common);
  auto values = ValuesWith(common);
  values.SetNumber("ROSTypeGroup", 1);
  std::string error;
  auto vertical = app::GenerateModel("RhombOnScreen", values, error);
  ASSERT_NE(vertical, nullptr) << error;
  ASSERT_EQ(vertical->Wires().size(), horizontal->Wires().size());
  for (std::size_t i = 0; i < horizontal->Wires().size(); ++i) {
    const TWire& h = horizontal->Wires()[i];
    const TWire& v = vertical->Wires()[i];
    EXPECT_TRUE(testing::Near(testing::Start(v), {h.Z1(), h.Y1(), h.X1()}, 0) &&
                testing::Near(testing::End(v), {h.Z2(), h.Y2(), h.X2()}, 0))
        << "wire " << i + 1;
  }
}

TEST(RhombOnScreen, FeedLoadsAndReferenceImpedance) {
  struct Row {
    const char* variant;
    const char* gap;
    int sourceWire;
    std::vector<int> loadWires;
    const char* r;
  } rows[] = {
      {"0", "7", 1, {2}, "258.687467"},    {"1", "7", 1, {2}, "258.687467"},
      {"2", "7", 1, {2, 3}, "129.343733"},                                   // two rhombi fed in parallel
      {"3", "7", 1, {2}, "258.687467"},    {"4", "7", 2, {1}, "258.687467"}, // backward: swapped
      {"2", "1.6", 1, {2, 3}, "50.0"}, // a gap of twice the radius leaves R alone
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.variant) + " " + row.gap);
    auto model = BuildModel(
        "RhombOnScreen",
        {{"ROSTypeGroup", row.variant}, {"ROSLineWidthEdit", row.gap}, {"ROSResistanceEdit", "600"}});
    ASSERT_EQ(model->Sources().size(), 1u);
    EXPECT_EQ(model->Sources()[0].GetText(), "w" + std::to_string(row.sourceWire) + "c,\t0.0,\t1.0");
    ASSERT_EQ(model->Loads().size(), row.loadWires.size());
    for (std::size_t i = 0; i < row.loadWires.size(); ++i) {
      EXPECT_EQ(model->Loads()[i]->GetText(), "w" + std::to_string(row.loadWires[i]) + "c,\t1,\t600.0,\t0.0");
    }
    EXPECT_EQ(ModelNumberText(model->Environment.R()), row.r);
    EXPECT_TRUE(model->EqualizeSources());
  }
}

TEST(RhombOnScreen, HugeGridIsRefusedWithItsCount) {
  const std::string enormous = "1" + std::string(300, '0'); // the overhang has no upper limit
  struct Row {
    std::vector<std::pair<std::string, std::string>> assignments;
    const char* count; // nullptr: whatever the count function says, above the ceiling
  } rows[] = {
      {{{"FrequencyEdit", "299.8"}, {"ROSScreenStepEdit", "0.001"}, {"ROSScreenOutEdit", "10000"}},
       "40002836"},
      {{{"ROSTypeGroup", "2"}, {"ROSScreenOutEdit", enormous}}, "18446744073709551615"},
      // Metres with an automatic side: the side grows with the wavelength, the grid step does not.
      {{{"FrequencyEdit", "0.0000000001"}, {"InLambdaBox", "0"}, {"ROSScreenStepEdit", "0.001"}}, nullptr},
  };
  for (const Row& row : rows) {
    auto values = ValuesWith({});
    for (const auto& [name, text] : row.assignments) {
      std::string error;
      ASSERT_TRUE(app::AssignControlText(values, name, text, error)) << error;
    }
    const std::uint64_t count = testing::WireCount("RhombOnScreen", values);
    EXPECT_GT(count, kMaxModelWires);
    if (row.count != nullptr) {
      EXPECT_EQ(std::to_string(count), row.count);
    }
    std::string error;
    EXPECT_EQ(app::GenerateModel("RhombOnScreen", values, error), nullptr);
    EXPECT_NE(error.find(app::WireCountText(count)), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(kMaxModelWires)), std::string::npos) << error;
  }
}

} // namespace
} // namespace zentrel
