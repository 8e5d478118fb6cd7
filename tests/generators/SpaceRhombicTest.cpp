#include "GeneratorTestUtil.h"

#include "generators/Generators.h"
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zentrel {
namespace {

using testing::BuildModel;
using testing::ReadableLines;
using testing::ValuesWith;
using testing::WireLines;

using testing::At299;
using testing::Settings;

std::unique_ptr<TMAAFile> Build(const design::TValues& values) {
  return testing::BuildFrom("SpaceRhombic", values);
}

double Length(const TWire& w) {
  return std::sqrt((w.X2() - w.X1()) * (w.X2() - w.X1()) + (w.Y2() - w.Y1()) * (w.Y2() - w.Y1()) +
                   (w.Z2() - w.Z1()) * (w.Z2() - w.Z1()));
}

TEST(SpaceRhombic, WorkedExampleAtOneMetreWavelength) {
  auto model = BuildModel("SpaceRhombic", {{"FrequencyEdit", "299.8"}});
  ASSERT_NE(model, nullptr);
  const std::vector<std::string> expected = {
      "",
      "*",
      "299.8",
      "***Wires***",
      "11",
      "0.0, -0.0035, 0.0, 0.0, 0.0035, 0.0, 0.0008, -1",
      "3.937792, -0.0035, 2.794191, 3.937792, 0.0035, 2.794191, 0.0008, -1",
      "0.0, -0.0035, 0.0, 1.968896, -2.417714, 1.397095, 0.0008, -1",
      "1.968896, -2.417714, 1.397095, 3.937792, -0.0035, 2.794191, 0.0008, -1",
      "0.0, 0.0035, 0.0, 1.968896, 2.417714, 1.397095, 0.0008, -1",
      "1.968896, 2.417714, 1.397095, 3.937792, 0.0035, 2.794191, 0.0008, -1",
      "3.937792, -0.0035, -2.794191, 3.937792, 0.0035, -2.794191, 0.0008, -1",
      "0.0, -0.0035, 0.0, 1.968896, -2.417714, -1.397095, 0.0008, -1",
      "1.968896, -2.417714, -1.397095, 3.937792, -0.0035, -2.794191, 0.0008, -1",
      "0.0, 0.0035, 0.0, 1.968896, 2.417714, -1.397095, 0.0008, -1",
      "1.968896, 2.417714, -1.397095, 3.937792, 0.0035, -2.794191, 0.0008, -1",
      "*** Source ***",
      "1, 0",
      "w1c, 0.0, 1.0",
      "*** Load ***",
      "2, 1",
      "w2c, 1, 260.0, 0.0",
      "w7c, 1, 260.0, 0.0",
      "*** Segmentation ***",
      "800, 80, 2.0, 1",
      "*** G/H/M/R/AzEl/X ***",
      "0, 20.0, 0, 129.343733, 120.0, 0.0, 0.0",
  };
  EXPECT_EQ(ReadableLines(*model), expected);
}

// The derived values of the designed page: side 3.4142136, beta 0.6171286 rad, spacing 0.24 of
// the side and a phase step of 294.988 degrees, read back from the geometry of two elements.
TEST(SpaceRhombic, DerivedValuesOfTheDesignedPage) {
  auto model = BuildModel("SpaceRhombic", {{"FrequencyEdit", "299.8"}, {"SRACountEdit", "2"}});
  const auto& w = model->Wires();
  ASSERT_EQ(w.size(), 22u);
  const double side = 1.0 / (1.0 - std::sin(45 * kDegToRad));
  EXPECT_NEAR(side, 3.4142136, 1e-7);
  EXPECT_NEAR(Length(w[2]), side, 1e-12);
  EXPECT_NEAR(std::atan2(w[2].Z2(), w[2].X2()), 0.6171286, 1e-7);
  EXPECT_NEAR(w[11].X1(), 0.8194113, 1e-7);
  EXPECT_DOUBLE_EQ(w[11].X1(), 0.24 * side);
  ASSERT_EQ(model->Sources().size(), 2u);
  EXPECT_EQ(model->Sources()[1].WireIndex(), 11);
  EXPECT_NEAR(model->Sources()[1].Phase(), -294.988, 1e-3);
  EXPECT_DOUBLE_EQ(model->Sources()[1].Amplitude(), 0.5);
}

TEST(SpaceRhombic, SpacingAndTravellingWavePhases) {
  struct Row {
    const char* name;
    Settings settings;
    double spacing; // metres
    std::vector<double> phases;
  } rows[] = {
      {"quarter wavelength", {{"SRADistanceGroup", "2"}, {"SRADistanceEdit", "0.25"}}, 0.25, {0, -90, -180}},
      {"whole wavelength", {{"SRADistanceGroup", "2"}, {"SRADistanceEdit", "1"}}, 1.0, {0, 0, 0}},
      {"0.7 wavelength", {{"SRADistanceGroup", "2"}, {"SRADistanceEdit", "0.7"}}, 0.7, {0, -252, -144}},
      {"half the side",
       {{"SRALengthGroup", "1"}, {"SRALengthEdit", "0.5"}, {"SRADistanceGroup", "1"}},
       0.25,
       {0, -90, -180}},
      {"quarter means 0.24 of the side",
       {{"SRALengthGroup", "1"}, {"SRALengthEdit", "2.5"}},
       0.6,
       {0, -216, -72}},
  };
  for (const Row& row : rows) {
    Settings settings = row.settings;
    settings.emplace_back("SRACountEdit", "3");
    auto model = Build(At299(settings));
    ASSERT_EQ(model->Sources().size(), 3u) << row.name;
    for (std::size_t k = 0; k < 3; ++k) {
      const TSource& source = model->Sources()[k];
      EXPECT_NEAR(model->Wires()[source.WireIndex()].X1(), row.spacing * k, 1e-12) << row.name;
      EXPECT_NEAR(source.Phase(), row.phases[k], 1e-9) << row.name << " " << k;
      EXPECT_DOUBLE_EQ(source.Amplitude(), 1.0 / 3) << row.name;
    }
  }
}

TEST(SpaceRhombic, ConstructionVariants) {
  const double z0 = LineImpedance(0.0035, 0.0008);
  struct Row {
    const char* modified;
    const char* powerLine;
    const char* count;
    std::size_t wires;
    std::size_t sources;
    double amplitude;
    std::size_t loads;
    double impedance;
  } rows[] = {
      {"0", "0", "1", 11, 1, 1.0, 2, z0 * 0.5}, {"0", "0", "3", 33, 3, 1.0 / 3, 6, z0 * 0.5},
      {"0", "1", "1", 11, 1, 1.0, 2, z0 * 0.5}, {"0", "1", "3", 35, 1, 1.0, 6, z0 * 0.5},
      {"1", "0", "1", 11, 2, 0.5, 1, z0},       {"1", "0", "3", 33, 6, 0.5 / 3, 3, z0},
      {"1", "1", "1", 14, 1, 1.0, 1, z0 * 0.5}, {"1", "1", "3", 5 + 27 + 8, 1, 1.0, 3, z0 * 0.5},
  };
  for (const Row& row : rows) {
    const std::string label =
        std::string("modified ") + row.modified + ", line " + row.powerLine + ", N " + row.count;
    const design::TValues values = At299({{"SRAModifiedBox", row.modified},
                                          {"SRAUsePowerLineBox", row.powerLine},
                                          {"SRACountEdit", row.count}});
    auto model = Build(values);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Wires().size(), row.wires) << label;
    EXPECT_EQ(testing::WireCount("SpaceRhombic", values), row.wires) << label;
    EXPECT_TRUE(testing::EveryEndMeetsAnother(model->Wires())) << label;
    for (const TWire& w : model->Wires()) {
      EXPECT_EQ(w.Segments(), -1) << label;
      EXPECT_EQ(w.Radius(), 0.0008) << label;
    }
    ASSERT_EQ(model->Sources().size(), row.sources) << label;
    EXPECT_EQ(model->EqualizeSources(), row.powerLine[0] == '1') << label;
    for (const TSource& source : model->Sources()) {
      EXPECT_DOUBLE_EQ(source.Amplitude(), row.amplitude) << label;
      EXPECT_EQ(source.Place(), plCentre) << label;
      // Every source sits on a wire across the gap.
      const TWire& fed = model->Wires()[source.WireIndex()];
      EXPECT_NEAR(Length(fed), 0.007, 1e-12) << label;
    }
    if (row.powerLine[0] == '1') {
      EXPECT_EQ(model->Sources()[0].WireIndex(), 0) << label;
    }
    ASSERT_EQ(model->Loads().size(), row.loads) << label;
    for (const auto& load : model->Loads()) {
      EXPECT_EQ(load->GetText().substr(load->GetText().find(',')), ",\t1,\t260.0,\t0.0") << label;
      EXPECT_NEAR(Length(model->Wires()[load->WireIndex()]), 0.007, 1e-12) << label;
    }
    EXPECT_EQ(ModelNumberText(model->Environment.R()), ModelNumberText(row.impedance)) << label;
  }
}

// The two rhombi mirror each other in the plane Z = 0: every wire has its mirror image.
TEST(SpaceRhombic, LowerHalfMirrorsUpperHalf) {
  for (const char* modified : {"0", "1"}) {
    for (const char* line : {"0", "1"}) {
      auto model = Build(At299({{"SRAModifiedBox", modified},
                                {"SRAUsePowerLineBox", line},
                                {"SRACountEdit", "2"},
                                {"SRAPhiEdit", "60"}}));
      const auto& wires = model->Wires();
      for (const TWire& w : wires) {
        const testing::Point a{w.X1(), w.Y1(), -w.Z1()};
        const testing::Point b{w.X2(), w.Y2(), -w.Z2()};
        bool mirrored = false;
        for (const TWire& m : wires) {
          mirrored = mirrored || (testing::Near(testing::Start(m), a) && testing::Near(testing::End(m), b)) ||
                     (testing::Near(testing::Start(m), b) && testing::Near(testing::End(m), a));
        }
        EXPECT_TRUE(mirrored) << modified << line << " " << w.GetText();
      }
    }
  }
}

TEST(SpaceRhombic, TiltOfTheRhombusPlanes) {
  struct Row {
    Settings settings;
    double beta; // radians
  } rows[] = {
      {{}, 0.6171286},
      {{{"SRABetaGroup", "1"}, {"SRABetaEdit", "30"}}, 30 * kDegToRad},
      // So short a side that |u| > 1: both rhombi lie flat on each other.
      {{{"SRALengthGroup", "1"}, {"SRALengthEdit", "0.1"}}, 0.0},
      // t = 0.25 is not above 0.37, so K = 0.37.
      {{{"SRAPhiEdit", "30"}, {"SRALengthGroup", "1"}, {"SRALengthEdit", "0.5"}},
       std::acos(0.52) - kDegToRad},
      // t = 0.5 is above 0.37, so K = 1.47.
      {{{"SRAPhiEdit", "30"}, {"SRALengthGroup", "1"}, {"SRALengthEdit", "1"}}, std::acos(-0.94) - kDegToRad},
  };
  for (const Row& row : rows) {
    auto model = Build(At299(row.settings));
    const auto& w = model->Wires();
    ASSERT_EQ(w.size(), 11u);
    EXPECT_NEAR(std::atan2(w[2].Z2(), w[2].X2()), row.beta, 1e-7) << row.beta;
    if (row.beta == 0.0) {
      for (const TWire& wire : w) {
        EXPECT_EQ(wire.Z1(), 0.0);
        EXPECT_EQ(wire.Z2(), 0.0);
      }
    }
  }
}

TEST(SpaceRhombic, LengthsInMetresOrWavelengths) {
  // 149.9 MHz: two metres of wavelength. The second element's position and phase show the spacing.
  struct Row {
    const char* name;
    Settings settings;
    double side;    // metres
    double spacing; // metres
    double phase;   // of the second element
  } rows[] = {
      {"wavelengths, manual side",
       {{"SRALengthGroup", "1"},
        {"SRALengthEdit", "1"},
        {"SRADistanceGroup", "2"},
        {"SRADistanceEdit", "0.25"}},
       2.0,
       0.5,
       -90},
      {"metres, manual side",
       {{"InLambdaBox", "0"},
        {"SRALengthGroup", "1"},
        {"SRALengthEdit", "1"},
        {"SRADistanceGroup", "2"},
        {"SRADistanceEdit", "0.25"}},
       1.0,
       0.25,
       -45},
      // An automatic side takes the entered spacing in wavelengths even in metres.
      {"metres, automatic side",
       {{"InLambdaBox", "0"}, {"SRADistanceGroup", "2"}, {"SRADistanceEdit", "0.25"}},
       2.0 / (1.0 - std::sin(45 * kDegToRad)),
       0.5,
       -90},
      {"metres, manual side, half the side",
       {{"InLambdaBox", "0"}, {"SRALengthGroup", "1"}, {"SRALengthEdit", "1.5"}, {"SRADistanceGroup", "1"}},
       1.5,
       0.75,
       -135},
  };
  for (const Row& row : rows) {
    design::TValues values = ValuesWith({{"FrequencyEdit", "149.9"}, {"SRACountEdit", "2"}});
    for (const auto& [name, text] : row.settings) {
      std::string error;
      ASSERT_TRUE(app::AssignControlText(values, name, text, error)) << error;
    }
    auto model = Build(values);
    const auto& w = model->Wires();
    ASSERT_EQ(w.size(), 22u) << row.name;
    EXPECT_NEAR(Length(w[2]), row.side, 1e-12) << row.name;
    const TSource& second = model->Sources().at(1);
    EXPECT_NEAR(w[second.WireIndex()].X1(), row.spacing, 1e-12) << row.name;
    EXPECT_NEAR(second.Phase(), row.phase, 1e-9) << row.name;
  }
}

TEST(SpaceRhombic, NoSettingReachesTheWireCeiling) {
  // The largest element count, entered far beyond the field's limit, is corrected to 1000.
  const design::TValues values =
      ValuesWith({{"SRACountEdit", "2000000000"}, {"SRAUsePowerLineBox", "1"}, {"SRAModifiedBox", "1"}});
  EXPECT_EQ(values.Int("SRACountEdit"), 1000);
  const std::uint64_t count = testing::WireCount("SpaceRhombic", values);
  EXPECT_EQ(count, 5u + 9u * 1000u + 4u * 999u);
  EXPECT_LE(count, kMaxModelWires);
  auto model = Build(values);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Wires().size(), count);
}

} // namespace
} // namespace zentrel
