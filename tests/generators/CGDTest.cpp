#include "GeneratorTestUtil.h"

#include "generators/Generators.h"
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zentrel {
namespace {

using testing::ReadableLines;
using testing::ValuesWith;
using testing::WireLines;

using testing::At299;
using testing::Settings;

std::unique_ptr<TMAAFile> Build(const design::TValues& values) {
  return testing::BuildFrom("CGD", values);
}

TEST(CGD, WorkedExamplePassiveReflector) {
  auto model =
      Build(At299({{"CGDDipoleCountEdit", "2"}, {"CGDStageCountEdit", "2"}, {"CGDScreenGroup", "2"}}));
  ASSERT_NE(model, nullptr);
  const std::vector<std::string> expected = {
      "",
      "*",
      "299.8",
      "***Wires***",
      "8",
      "0.0, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0008, -1",
      "-0.25, 0.0, 0.0, -0.25, 0.5, 0.0, 0.0008, -1",
      "0.0, 0.75, 0.0, 0.0, 1.25, 0.0, 0.0008, -1",
      "-0.25, 0.75, 0.0, -0.25, 1.25, 0.0, 0.0008, -1",
      "0.0, 0.0, 0.5, 0.0, 0.5, 0.5, 0.0008, -1",
      "-0.25, 0.0, 0.5, -0.25, 0.5, 0.5, 0.0008, -1",
      "0.0, 0.75, 0.5, 0.0, 1.25, 0.5, 0.0008, -1",
      "-0.25, 0.75, 0.5, -0.25, 1.25, 0.5, 0.0008, -1",
      "*** Source ***",
      "4, 1",
      "w1c, 0.0, 0.25",
      "w3c, 0.0, 0.25",
      "w5c, 0.0, 0.25",
      "w7c, 0.0, 0.25",
      "*** Load ***",
      "0, 1",
      "*** Segmentation ***",
      "800, 80, 2.0, 1",
      "*** G/H/M/R/AzEl/X ***",
      "0, 20.0, 0, 50.0, 120.0, 0.0, 0.0",
  };
  EXPECT_EQ(ReadableLines(*model), expected);
}

TEST(CGD, WorkedExampleAperiodicGrid) {
  auto model =
      Build(At299({{"CGDDipoleCountEdit", "2"}, {"CGDStageCountEdit", "2"}, {"CGDScreenGroup", "1"}}));
  const auto wires = WireLines(*model);
  ASSERT_EQ(wires.size(), 4u + 16u);
  const std::vector<std::string> dipoles = {
      "0.0, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0008, -1",
      "0.0, 0.75, 0.0, 0.0, 1.25, 0.0, 0.0008, -1",
      "0.0, 0.0, 0.5, 0.0, 0.5, 0.5, 0.0008, -1",
      "0.0, 0.75, 0.5, 0.0, 1.25, 0.5, 0.0008, -1",
  };
  EXPECT_EQ(std::vector<std::string>(wires.begin(), wires.begin() + 4), dipoles);
  const char* heights[] = {"-0.5", "-0.4", "-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2",
                           "0.3",  "0.4",  "0.5",  "0.6",  "0.7",  "0.8", "0.9", "1.0"};
  for (std::size_t j = 0; j < 16; ++j) {
    const std::string z = heights[j];
    EXPECT_EQ(wires[4 + j], "-0.25, -0.5, " + z + ", -0.25, 1.75, " + z + ", 0.0008, 0") << j;
  }
  ASSERT_EQ(model->Sources().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(model->Sources()[i].WireIndex(), static_cast<int>(i));
    EXPECT_EQ(model->Sources()[i].GetText(), "w" + std::to_string(i + 1) + "c,\t0.0,\t0.25");
  }
  EXPECT_TRUE(model->EqualizeSources());
}

TEST(CGD, DesignedPageIsOneDipole) {
  auto model = Build(ValuesWith({{"FrequencyEdit", "299.8"}}));
  EXPECT_EQ(WireLines(*model), std::vector<std::string>{"0.0, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0008, -1"});
  ASSERT_EQ(model->Sources().size(), 1u);
  EXPECT_EQ(model->Sources()[0].GetText(), "w1c,\t0.0,\t1.0");
}

// Wire and source counts of every reflector in both orientations, against the count function.
TEST(CGD, ReflectorVariants) {
  struct Row {
    const char* screen;
    std::size_t wires;   // with N = 3, M = 2 and the designed grid
    std::size_t sources; // 0 = none, 1 = aperiodic, 2 = passive, 3 = active
    bool equalized;
    std::size_t stride; // dipole wires are every stride-th wire
  } rows[] = {
      {"0", 6, 6, true, 1},
      // K = trunc((0.5 + 1.0 + 0.00001) / 0.1) + 1 = 16.
      {"1", 6 + 16, 6, true, 1},
      {"2", 12, 6, true, 2},
      {"3", 12, 12, false, 2},
  };
  for (const Row& row : rows) {
    for (const char* orientation : {"0", "1"}) {
      const design::TValues values = At299({{"CGDTypeGroup", orientation},
                                            {"CGDDipoleCountEdit", "3"},
                                            {"CGDStageCountEdit", "2"},
                                            {"CGDScreenGroup", row.screen},
                                            {"CGDScreenPhaseEdit", "-270"}});
      const std::string label = std::string("screen ") + row.screen + ", orientation " + orientation;
      auto model = Build(values);
      ASSERT_NE(model, nullptr);
      const auto& wires = model->Wires();
      EXPECT_EQ(wires.size(), row.wires) << label;
      EXPECT_EQ(testing::WireCount("CGD", values), row.wires) << label;
      EXPECT_EQ(model->EqualizeSources(), row.equalized) << label;
      ASSERT_EQ(model->Sources().size(), row.sources) << label;
      const double amplitude = row.sources == 12 ? 0.5 / 6 : 1.0 / 6;
      for (std::size_t k = 0; k < row.sources; ++k) {
        const TSource& source = model->Sources()[k];
        const std::size_t wire = static_cast<std::size_t>(source.WireIndex());
        // Sources follow their wires: dipoles on every stride-th wire, active reflectors after them.
        EXPECT_EQ(wire, row.sources == 12 ? k : k * row.stride) << label;
        EXPECT_DOUBLE_EQ(source.Amplitude(), amplitude) << label;
        EXPECT_EQ(source.Phase(), wires[wire].X1() < 0 ? -270.0 : 0.0) << label;
        EXPECT_EQ(source.Place(), plCentre) << label;
      }
      for (std::size_t w = 0; w < wires.size(); ++w) {
        const bool grid = w >= 6 && row.screen[0] == '1';
        EXPECT_EQ(wires[w].Segments(), grid ? 0 : -1) << label << " wire " << w + 1;
        EXPECT_EQ(wires[w].X1(), wires[w].X2()) << label;
        EXPECT_EQ(wires[w].X1(), (w % row.stride == 0 && !grid) ? 0.0 : -0.25) << label << " wire " << w + 1;
      }
    }
  }
}

// A vertical curtain is the horizontal one with Y and Z exchanged, wire by wire.
TEST(CGD, VerticalCurtainExchangesYAndZ) {
  for (const char* screen : {"0", "1", "2", "3"}) {
    const Settings common = {{"CGDDipoleCountEdit", "4"},     {"CGDStageCountEdit", "3"},
                             {"CGDScreenGroup", screen},      {"CGDLengthEdit", "0.3"},
                             {"CGDScreenOutEdit", "0.2"},     {"CGDScreenStepEdit", "0.15"},
                             {"CGDDipoleDistanceEdit", "0.1"}};
    Settings vertical = common;
    vertical.emplace_back("CGDTypeGroup", "1");
    auto h = Build(At299(common));
    auto v = Build(At299(vertical));
    ASSERT_EQ(h->Wires().size(), v->Wires().size()) << screen;
    for (std::size_t i = 0; i < h->Wires().size(); ++i) {
      const TWire& a = h->Wires()[i];
      const TWire& b = v->Wires()[i];
      EXPECT_TRUE(testing::Near({a.X1(), a.Z1(), a.Y1()}, testing::Start(b), 0.0)) << screen << " " << i;
      EXPECT_TRUE(testing::Near({a.X2(), a.Z2(), a.Y2()}, testing::End(b), 0.0)) << screen << " " << i;
    }
    // Vertical dipoles start at Z = 0 and reach upwards.
    EXPECT_EQ(v->Wires()[0].Z1(), 0.0);
    EXPECT_DOUBLE_EQ(v->Wires()[0].Z2(), 0.6);
  }
}

TEST(CGD, GridSpansTheCurtainWithItsOverhang) {
  struct Row {
    const char* name;
    Settings settings;
    std::size_t grid; // number of grid wires
    double top;       // Z of the last grid wire, metres
    double spanEnd;   // Y where the grid wires end, metres
  } rows[] = {
      // (0.5 + 1.0) / 0.1 = 15.
      {"worked example", {{"CGDStageCountEdit", "2"}}, 16, 1.0, 0.5 + 0.5},
      // 3 * 0.7 = 2.0999999999999996; the tolerance keeps the wire at the top stage.
      {"whole quotient below the tolerance",
       {{"CGDStageCountEdit", "4"},
        {"CGDStageDistanceEdit", "0.7"},
        {"CGDScreenOutEdit", "0"},
        {"CGDScreenStepEdit", "0.35"}},
       7,
       2.1,
       0.5},
      {"no overhang, one stage",
       {{"CGDScreenOutEdit", "0"}, {"CGDDipoleCountEdit", "3"}},
       1,
       0.0,
       0.75 * 3 - 0.25},
      {"step not dividing the height",
       {{"CGDStageCountEdit", "3"}, {"CGDScreenStepEdit", "0.3"}},
       7,
       1.3,
       1.0},
  };
  for (const Row& row : rows) {
    Settings settings = row.settings;
    settings.emplace_back("CGDScreenGroup", "1");
    const design::TValues values = At299(settings);
    auto model = Build(values);
    const auto& wires = model->Wires();
    const std::size_t dipoles =
        static_cast<std::size_t>(values.Int("CGDDipoleCountEdit") * values.Int("CGDStageCountEdit"));
    ASSERT_EQ(wires.size(), dipoles + row.grid) << row.name;
    const double out = values.Float("CGDScreenOutEdit");
    for (std::size_t j = dipoles; j < wires.size(); ++j) {
      EXPECT_EQ(wires[j].Y1(), -out) << row.name;
      EXPECT_NEAR(wires[j].Y2(), row.spanEnd, 1e-12) << row.name;
      EXPECT_EQ(wires[j].Z1(), wires[j].Z2()) << row.name;
    }
    EXPECT_EQ(wires[dipoles].Z1(), -out) << row.name;
    EXPECT_NEAR(wires.back().Z1(), row.top, 1e-9) << row.name;
  }
}

TEST(CGD, LengthsInMetresOrWavelengths) {
  // 149.9 MHz: two metres of wavelength. The grid count comes from the values as entered.
  struct Row {
    const char* inLambda;
    double scale;
  } rows[] = {{"1", 2.0}, {"0", 1.0}};
  for (const Row& row : rows) {
    auto model = Build(ValuesWith({{"FrequencyEdit", "149.9"},
                                   {"InLambdaBox", row.inLambda},
                                   {"CGDLengthEdit", "0.25"},
                                   {"CGDDipoleCountEdit", "2"},
                                   {"CGDDipoleDistanceEdit", "0.25"},
                                   {"CGDStageCountEdit", "2"},
                                   {"CGDStageDistanceEdit", "0.5"},
                                   {"CGDScreenGroup", "1"},
                                   {"CGDScreenStepEdit", "0.1"},
                                   {"CGDScreenOutEdit", "0.5"},
                                   {"CGDScreenDistanceEdit", "0.25"},
                                   {"RadiusEdit", "1"}}));
    const auto& w = model->Wires();
    ASSERT_EQ(w.size(), 20u) << row.inLambda;
    EXPECT_DOUBLE_EQ(w[1].Y1(), 0.75 * row.scale);
    EXPECT_DOUBLE_EQ(w[1].Y2(), 1.25 * row.scale);
    EXPECT_DOUBLE_EQ(w[2].Z1(), 0.5 * row.scale);
    EXPECT_DOUBLE_EQ(w[4].X1(), -0.25 * row.scale);
    EXPECT_DOUBLE_EQ(w[4].Y2(), 1.75 * row.scale);
    EXPECT_NEAR(w.back().Z1(), 1.0 * row.scale, 1e-12);
    EXPECT_EQ(w[0].Radius(), 0.001);
  }
}

TEST(CGD, HugeGridIsRefusedWithItsWireCount) {
  // 1000 stages 100 apart with a 1 mm grid: 100100001 grid wires behind 1000 dipoles.
  const design::TValues values = ValuesWith({{"CGDStageCountEdit", "1000"},
                                             {"CGDStageDistanceEdit", "100"},
                                             {"CGDScreenGroup", "1"},
                                             {"CGDScreenStepEdit", "0.001"},
                                             {"CGDScreenOutEdit", "100"}});
  const std::uint64_t count = testing::WireCount("CGD", values);
  EXPECT_EQ(count, 1000u + 100100001u);
  std::string error;
  EXPECT_EQ(app::GenerateModel("CGD", values, error), nullptr);
  EXPECT_NE(error.find(app::WireCountText(count)), std::string::npos) << error;
  EXPECT_NE(error.find(std::to_string(kMaxModelWires)), std::string::npos) << error;

  // The overhang has no upper limit; a count beyond every integer saturates and is refused too.
  const design::TValues endless =
      ValuesWith({{"CGDScreenGroup", "1"}, {"CGDScreenOutEdit", "1" + std::string(300, '0')}});
  EXPECT_EQ(testing::WireCount("CGD", endless), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(app::GenerateModel("CGD", endless, error), nullptr);
  // Without the grid the same overhang is not used and the model is one dipole.
  const design::TValues unused = ValuesWith({{"CGDScreenOutEdit", "1" + std::string(300, '0')}});
  EXPECT_EQ(testing::WireCount("CGD", unused), 1u);
}

} // namespace
} // namespace zentrel
