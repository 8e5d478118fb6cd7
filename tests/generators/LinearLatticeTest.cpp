#include "GeneratorTestUtil.h"

#include "generators/Generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
  return testing::BuildFrom("LinearLattice", values);
}

TEST(LinearLattice, WorkedExampleDesignedPage) {
  auto model = Build(At299({}));
  ASSERT_NE(model, nullptr);
  const std::vector<std::string> expected = {
      "",
      "*",
      "299.8",
      "***Wires***",
      "2",
      "0.0, -0.25, 0.0, 0.0, 0.25, 0.0, 0.0008, -1",
      "-0.25, -0.25, 0.0, -0.25, 0.25, 0.0, 0.0008, 0",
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

TEST(LinearLattice, WorkedExampleFoldedActiveElement) {
  auto model = Build(At299({{"LLDipoleGroup", "1"},
                            {"LLFoldedDipoleBox", "1"},
                            {"LLLoopDiameterEdit", "0.1"},
                            {"LLLoopCountEdit", "2"},
                            {"LLScreenBox", "0"}}));
  const std::vector<std::string> expected = {
      "0.0, -0.2, -0.1, 0.0, 0.2, -0.1, 0.0008, -1",
      "0.0, -0.2, 0.0, 0.0, 0.2, 0.0, 0.0008, -1",
      "0.0, -0.2, -0.1, 0.0, -0.243301, -0.075, 0.0008, -1",
      "0.0, 0.2, -0.1, 0.0, 0.243301, -0.075, 0.0008, -1",
      "0.0, -0.243301, -0.075, 0.0, -0.243301, -0.025, 0.0008, -1",
      "0.0, 0.243301, -0.075, 0.0, 0.243301, -0.025, 0.0008, -1",
      "0.0, -0.243301, -0.025, 0.0, -0.2, 0.0, 0.0008, -1",
      "0.0, 0.243301, -0.025, 0.0, 0.2, 0.0, 0.0008, -1",
  };
  EXPECT_EQ(WireLines(*model), expected);
  ASSERT_EQ(model->Sources().size(), 1u);
  EXPECT_EQ(model->Sources()[0].GetText(), "w1c,\t0.0,\t1.0");
  EXPECT_FALSE(model->EqualizeSources());
  EXPECT_TRUE(testing::EveryEndMeetsAnother(model->Wires()));
}

TEST(LinearLattice, WorkedExampleActiveRow) {
  auto model = Build(At299({{"LLDipoleGroup", "1"}, {"LLCountEdit", "3"}}));
  const auto lines = ReadableLines(*model);
  const std::vector<std::string> expected = {
      "***Wires***",
      "4",
      "0.0, -0.25, 0.0, 0.0, 0.25, 0.0, 0.0008, -1",
      "0.25, -0.25, 0.0, 0.25, 0.25, 0.0, 0.0008, -1",
      "0.5, -0.25, 0.0, 0.5, 0.25, 0.0, 0.0008, -1",
      "-0.25, -0.25, 0.0, -0.25, 0.25, 0.0, 0.0008, 0",
      "*** Source ***",
      "3, 0",
      "w1c, 0.0, 0.333333",
      "w2c, -90.0, 0.333333",
      "w3c, -180.0, 0.333333",
      "*** Load ***",
  };
  ASSERT_GE(lines.size(), 3 + expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + expected.size()), expected);
}

TEST(LinearLattice, ActiveRowPhasesKeepTheSignOfTheAccumulatedPhase) {
  struct Row {
    const char* step;
    std::vector<double> phases;
  } rows[] = {
      {"-90", {0, -90, -180, -270, 0, -90}},
      {"240", {0, 240, 120, 0, 240, 120}},
      {"360", {0, 0, 0, 0, 0, 0}},
      {"-135", {0, -135, -270, -45, -180, -315}},
  };
  for (const Row& row : rows) {
    auto model = Build(At299({{"LLDipoleGroup", "1"}, {"LLCountEdit", "6"}, {"LLPhaseEdit", row.step}}));
    ASSERT_EQ(model->Sources().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(model->Sources()[i].Phase(), row.phases[i], 1e-9) << row.step << " " << i;
      EXPECT_DOUBLE_EQ(model->Sources()[i].Amplitude(), 1.0 / 6);
      EXPECT_NEAR(model->Wires()[model->Sources()[i].WireIndex()].X1(), 0.25 * i, 1e-12);
    }
  }
}

TEST(LinearLattice, PassiveRowPositionsAndLengths) {
  auto model = Build(At299({{"LLCountEdit", "4"},
                            {"LLLengthEdit", "0.48"},
                            {"LLDirectorLengthEdit", "0.44"},
                            {"LLFirstDistanceEdit", "0.2"},
                            {"LLDirectorDistanceEdit", "0.3"},
                            {"LLScreenBox", "0"}}));
  const auto& w = model->Wires();
  ASSERT_EQ(w.size(), 4u);
  const double xs[] = {0.0, 0.2, 0.5, 0.8};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(w[i].X1(), xs[i], 1e-12) << i;
    EXPECT_NEAR(w[i].Y2() - w[i].Y1(), i == 0 ? 0.48 : 0.44, 1e-12) << i;
    EXPECT_EQ(w[i].Y1(), -w[i].Y2());
  }
  ASSERT_EQ(model->Sources().size(), 1u);
  EXPECT_EQ(model->Sources()[0].GetText(), "w1c,\t0.0,\t1.0");
  EXPECT_TRUE(model->EqualizeSources());
}

// Wire counts of the constructions in both orientations against the count function; the vertical
// model is the horizontal one with Y and Z exchanged.
TEST(LinearLattice, ConstructionVariants) {
  struct Row {
    const char* name;
    Settings settings;
    std::size_t wires;
    std::size_t sources;
  } rows[] = {
      {"passive, one element", {}, 2, 1},
      {"passive, folded, directors, grid reflector",
       {{"LLCountEdit", "4"}, {"LLFoldedDipoleBox", "1"}, {"LLScreenCountEdit", "3"}},
       8 + 3 + 3,
       1},
      {"passive, folded, no reflector",
       {{"LLCountEdit", "3"}, {"LLFoldedDipoleBox", "1"}, {"LLScreenBox", "0"}},
       8 + 2,
       1},
      {"active, every element folded",
       {{"LLDipoleGroup", "1"}, {"LLCountEdit", "3"}, {"LLFoldedDipoleBox", "1"}, {"LLLoopCountEdit", "1"}},
       3 * 6 + 1,
       3},
      {"active, plain, no reflector",
       {{"LLDipoleGroup", "1"}, {"LLCountEdit", "3"}, {"LLScreenBox", "0"}},
       3,
       3},
      {"active, folded, fine loop",
       {{"LLDipoleGroup", "1"},
        {"LLCountEdit", "2"},
        {"LLFoldedDipoleBox", "1"},
        {"LLLoopCountEdit", "7"},
        {"LLScreenCountEdit", "2"}},
       2 * 18 + 2,
       2},
  };
  for (const Row& row : rows) {
    const design::TValues horizontalValues = At299(row.settings);
    Settings vertical = row.settings;
    vertical.emplace_back("LLTypeGroup", "1");
    const design::TValues verticalValues = At299(vertical);
    auto h = Build(horizontalValues);
    auto v = Build(verticalValues);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(h->Wires().size(), row.wires) << row.name;
    EXPECT_EQ(testing::WireCount("LinearLattice", horizontalValues), row.wires) << row.name;
    EXPECT_EQ(testing::WireCount("LinearLattice", verticalValues), row.wires) << row.name;
    ASSERT_EQ(v->Wires().size(), row.wires) << row.name;
    EXPECT_EQ(h->Sources().size(), row.sources) << row.name;
    EXPECT_EQ(h->EqualizeSources(), row.sources == 1) << row.name;
    for (std::size_t i = 0; i < row.wires; ++i) {
      const TWire& a = h->Wires()[i];
      const TWire& b = v->Wires()[i];
      EXPECT_TRUE(testing::Near({a.X1(), a.Z1(), a.Y1()}, testing::Start(b), 0.0)) << row.name << " " << i;
      EXPECT_TRUE(testing::Near({a.X2(), a.Z2(), a.Y2()}, testing::End(b), 0.0)) << row.name << " " << i;
      // Reflector wires (segmentation 0) and only they lie behind the row.
      EXPECT_EQ(a.Segments(), a.X1() < 0 ? 0 : -1) << row.name << " " << i;
      EXPECT_EQ(a.Radius(), 0.0008);
    }
    for (std::size_t k = 0; k < row.sources; ++k) {
      EXPECT_EQ(h->Sources()[k].GetText(), v->Sources()[k].GetText()) << row.name;
    }
  }
}

// The wires of a folded dipole form one closed loop whose arcs lie on half-circles of radius rho
// around the ends of the axis between the two straight wires.
TEST(LinearLattice, FoldedDipoleArcsLieOnHalfCircles) {
  struct Row {
    const char* points;
    const char* diameter;
    const char* length;
  } rows[] = {{"1", "0.1", "0.5"}, {"2", "0.1", "0.5"}, {"5", "0.2", "0.6"}, {"40", "0.05", "1.5"}};
  for (const Row& row : rows) {
    auto model = Build(At299({{"LLDipoleGroup", "1"},
                              {"LLFoldedDipoleBox", "1"},
                              {"LLLoopCountEdit", row.points},
                              {"LLLoopDiameterEdit", row.diameter},
                              {"LLLengthEdit", row.length},
                              {"LLScreenBox", "0"}}));
    const auto& w = model->Wires();
    const int points = std::atoi(row.points);
    ASSERT_EQ(w.size(), static_cast<std::size_t>(2 * points + 4)) << row.points;
    EXPECT_TRUE(testing::EveryEndMeetsAnother(w)) << row.points;
    const double rho = 0.5 * std::atof(row.diameter);
    const double a = 0.5 * std::atof(row.length) - rho;
    for (std::size_t i = 2; i < w.size(); ++i) {
      for (const testing::Point& p : {testing::Start(w[i]), testing::End(w[i])}) {
        const double centre = p.y < 0 ? -a : a;
        EXPECT_NEAR(std::hypot(p.y - centre, p.z + rho), rho, 1e-12) << row.points << " wire " << i + 1;
        EXPECT_GE(std::fabs(p.y), a - 1e-12);
      }
    }
    if (points == 1) {
      // Each half-circle is two wires meeting at its outermost point.
      EXPECT_NEAR(w[2].Y2(), -(a + rho), 1e-12);
      EXPECT_NEAR(w[2].Z2(), -rho, 1e-12);
      EXPECT_NEAR(w[3].Y2(), a + rho, 1e-12);
    }
  }
}

TEST(LinearLattice, ReflectorWires) {
  struct Row {
    const char* count;
    std::vector<double> positions; // across the elements, Hp = 0.6
  } rows[] = {
      {"1", {0.0}},
      {"2", {-0.3, 0.3}},
      {"5", {-0.3, -0.15, 0.0, 0.15, 0.3}},
  };
  for (const Row& row : rows) {
    for (const char* orientation : {"0", "1"}) {
      auto model = Build(At299({{"LLTypeGroup", orientation},
                                {"LLScreenCountEdit", row.count},
                                {"LLScreenSizeEdit", "0.6"},
                                {"LLScreenLengthEdit", "0.8"},
                                {"LLScreenDistanceEdit", "0.2"}}));
      const auto& w = model->Wires();
      ASSERT_EQ(w.size(), 1 + row.positions.size()) << row.count;
      const bool vertical = orientation[0] == '1';
      for (std::size_t j = 0; j < row.positions.size(); ++j) {
        const TWire& wire = w[1 + j];
        EXPECT_EQ(wire.Segments(), 0);
        EXPECT_EQ(wire.X1(), -0.2);
        EXPECT_EQ(wire.X2(), -0.2);
        const double across1 = vertical ? wire.Y1() : wire.Z1();
        const double across2 = vertical ? wire.Y2() : wire.Z2();
        const double along1 = vertical ? wire.Z1() : wire.Y1();
        const double along2 = vertical ? wire.Z2() : wire.Y2();
        EXPECT_NEAR(across1, row.positions[j], 1e-12) << row.count << " " << j;
        EXPECT_EQ(across1, across2);
        EXPECT_EQ(along1, -0.4);
        EXPECT_EQ(along2, 0.4);
      }
    }
  }
}

TEST(LinearLattice, LengthsInMetresOrWavelengths) {
  // 149.9 MHz: two metres of wavelength.
  struct Row {
    const char* inLambda;
    double scale;
  } rows[] = {{"1", 2.0}, {"0", 1.0}};
  for (const Row& row : rows) {
    auto model = Build(ValuesWith({{"FrequencyEdit", "149.9"},
                                   {"InLambdaBox", row.inLambda},
                                   {"LLCountEdit", "3"},
                                   {"LLFoldedDipoleBox", "1"},
                                   {"LLLoopCountEdit", "1"},
                                   {"LLPhaseEdit", "90"}}));
    const auto& w = model->Wires();
    ASSERT_EQ(w.size(), 6u + 2u + 1u);
    // Folded element: La 0.5, loop 0.1; then directors of 0.4 at 0.1 and 0.25.
    EXPECT_DOUBLE_EQ(w[0].Y2(), 0.2 * row.scale);
    EXPECT_DOUBLE_EQ(w[0].Z1(), -0.1 * row.scale);
    EXPECT_DOUBLE_EQ(w[6].X1(), 0.1 * row.scale);
    EXPECT_DOUBLE_EQ(w[6].Y2(), 0.2 * row.scale);
    EXPECT_DOUBLE_EQ(w[7].X1(), 0.25 * row.scale);
    EXPECT_DOUBLE_EQ(w[8].X1(), -0.25 * row.scale);
    EXPECT_DOUBLE_EQ(w[8].Y2(), 0.25 * row.scale);
    // The phase step and the radius are never scaled; the passive row has one source anyway.
    EXPECT_EQ(model->Sources().size(), 1u);
    EXPECT_EQ(w[0].Radius(), 0.0008);
  }
}

TEST(LinearLattice, LargestSettingsStayBelowTheWireCeiling) {
  // Every field corrected to its largest value: 1000 folded elements of 1000 loop points and a
  // reflector of 1000 wires.
  const design::TValues values = ValuesWith({{"LLDipoleGroup", "1"},
                                             {"LLFoldedDipoleBox", "1"},
                                             {"LLCountEdit", "99999"},
                                             {"LLLoopCountEdit", "99999"},
                                             {"LLScreenCountEdit", "99999"}});
  EXPECT_EQ(values.Int("LLCountEdit"), 1000);
  EXPECT_EQ(testing::WireCount("LinearLattice", values), 1000u * (2u * 1000u + 4u) + 1000u);
  EXPECT_LE(testing::WireCount("LinearLattice", values), kMaxModelWires);
}

} // namespace
} // namespace zentrel
