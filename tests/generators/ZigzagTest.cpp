#include "GeneratorTestUtil.h"

#include "app/ControlText.h"
#include "app/Generate.h"
#include "generators/Generators.h"
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(Zigzag, WorkedExampleSingleElement) {
  auto model = BuildModel("Zigzag", {{"FrequencyEdit", "299.8"}});
  ASSERT_NE(model, nullptr);
  const std::vector<std::string> expected = {
      "",
      "*",
      "299.8",
      "***Wires***",
      "9",
      "0.0, -0.025, 0.0, 0.0, 0.025, 0.0, 0.0008, -1",
      "0.0, -0.025, 0.0, 0.0, -0.176777, 0.176777, 0.0008, -1",
      "0.0, -0.025, 0.0, 0.0, -0.176777, -0.176777, 0.0008, -1",
      "0.0, 0.025, 0.0, 0.0, 0.176777, 0.176777, 0.0008, -1",
      "0.0, 0.025, 0.0, 0.0, 0.176777, -0.176777, 0.0008, -1",
      "0.0, -0.176777, 0.176777, 0.0, 0.0, 0.353553, 0.0008, -1",
      "0.0, -0.176777, -0.176777, 0.0, 0.0, -0.353553, 0.0008, -1",
      "0.0, 0.176777, 0.176777, 0.0, 0.0, 0.353553, 0.0008, -1",
      "0.0, 0.176777, -0.176777, 0.0, 0.0, -0.353553, 0.0008, -1",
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
  EXPECT_TRUE(testing::EveryEndMeetsAnother(model->Wires()));
}

double Length(const TWire& w) {
  return std::hypot(w.X2() - w.X1(), w.Y2() - w.Y1(), w.Z2() - w.Z1());
}

bool HasMirrorInZ(const std::vector<TWire>& wires, const TWire& w) {
  for (const TWire& other : wires) {
    if (testing::Near(testing::Start(other), {w.X1(), w.Y1(), -w.Z1()}) &&
        testing::Near(testing::End(other), {w.X2(), w.Y2(), -w.Z2()})) {
      return true;
    }
  }
  return false;
}

// One element (f = 299.8 MHz, L = 0.25, Phi = 45): a = b = 0.25 sin 45.
TEST(Zigzag, SingleElementShapes) {
  const double a = 0.25 * std::sin(45 * kDegToRad);
  struct Row {
    const char* turns;
    const char* open;
    const char* extended;
    const char* offset;
    std::size_t wires;
    double height;
    bool closed; // every wire end meets another
  } rows[] = {
      {"1", "0", "0", "0", 9, 4 * a, true},     // a rhombus
      {"3", "0", "0", "0", 17, 12 * a, true},   //
      {"3", "0", "1", "0", 17, 14 * a, false},  // whole outer pieces, ends open at y = +-b
      {"2", "1", "0", "0", 13, 8 * a, false},   // lines stop short of the centre line
      {"2", "0", "0", "0.1", 13, 8 * a, false}, // half-turn planes apart: ends do not meet
      {"4", "1", "1", "0", 21, 18 * a, false},  // extended ends win over open ones
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.turns) + row.open + row.extended + row.offset);
    const Assignments assignments = {{"FrequencyEdit", "299.8"},
                                     {"ZZWindCountEdit", row.turns},
                                     {"ZZOpenEndedBox", row.open},
                                     {"ZZExtendedBox", row.extended},
                                     {"ZZOffsetEdit", row.offset}};
    auto model = BuildModel("Zigzag", assignments);
    const auto& wires = model->Wires();
    ASSERT_EQ(wires.size(), row.wires);
    EXPECT_EQ(testing::WireCount("Zigzag", ValuesWith(assignments)), row.wires);
    EXPECT_EQ(testing::EveryEndMeetsAnother(wires), row.closed);

    double top = 0, bottom = 0;
    for (const TWire& w : wires) {
      top = std::max({top, w.Z1(), w.Z2()});
      bottom = std::min({bottom, w.Z1(), w.Z2()});
      EXPECT_TRUE(HasMirrorInZ(wires, w));
      EXPECT_EQ(w.Segments(), -1);
    }
    EXPECT_NEAR(top - bottom, row.height, 1e-12);
    const double offset = std::stod(row.offset);
    EXPECT_EQ(wires[0].X2(), offset); // the feed wire joins both half-turn planes
    // Every piece of the zigzag lines after the first ones is whole (2 L) or, at closed or open
    // ends, a half piece towards the centre line.
    for (std::size_t i = 5; i < wires.size(); ++i) {
      const bool end = row.extended[0] == '0' && i + 4 >= wires.size();
      if (!end) {
        EXPECT_NEAR(Length(wires[i]), 0.5, 1e-12) << "wire " << i + 1;
        EXPECT_NEAR(std::fabs(wires[i].Y2()), a, 1e-12) << "wire " << i + 1;
      } else {
        const double endY = row.open[0] == '1' ? 0.05 * a : 0.0;
        EXPECT_NEAR(std::fabs(wires[i].Y2()), endY, 1e-12) << "wire " << i + 1;
      }
    }
    if (row.open[0] == '1' && row.extended[0] == '0') {
      // The two lines of one end stop 0.1 c apart instead of meeting.
      const std::size_t n = wires.size();
      EXPECT_NEAR(std::fabs(wires[n - 4].Y2() - wires[n - 2].Y2()), 0.1 * a, 1e-12);
    }
  }
}

TEST(Zigzag, InPhaseArrayPlacesElementsByTheirOutlines) {
  const double a = 0.25 * std::sin(45 * kDegToRad);
  const Assignments assignments = {{"FrequencyEdit", "299.8"},       {"ZZWindCountEdit", "2"},
                                   {"ZZElementCountEdit", "3"},      {"ZZStageCountEdit", "2"},
                                   {"ZZElementDistanceEdit", "0.4"}, {"ZZStageDistanceEdit", "0.3"}};
  auto model = BuildModel("Zigzag", assignments);
  const auto& wires = model->Wires();
  ASSERT_EQ(wires.size(), 6u * 13u);
  EXPECT_EQ(testing::WireCount("Zigzag", ValuesWith(assignments)), 6u * 13u);
  EXPECT_TRUE(testing::EveryEndMeetsAnother(wires));

  const double pitchY = 2 * a + 0.4; // the gap between outlines is Dn
  const double pitchZ = 8 * a + 0.3; // and between stages Dm
  ASSERT_EQ(model->Sources().size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    const TSource& source = model->Sources()[k];
    EXPECT_EQ(source.GetText(), "w" + std::to_string(13 * k + 1) + "c,\t0.0,\t0.166667");
    const TWire& feed = wires[13 * k];
    const double y = (static_cast<double>(k % 3) - 1.0) * pitchY;
    const double z = (static_cast<double>(k / 3) - 0.5) * pitchZ;
    EXPECT_NEAR((feed.Y1() + feed.Y2()) / 2, y, 1e-12) << k;
    EXPECT_NEAR(feed.Z1(), z, 1e-12) << k;
  }
  EXPECT_EQ(ReadableLines(*model)[5 + 78 + 1], "6, 1");
}

TEST(Zigzag, AxialArrayPhases) {
  struct Row {
    const char* inLambda;
    const char* frequency;
    const char* distance;
    std::vector<std::string> sources;
  } rows[] = {
      {"1",
       "299.8",
       "0.3",
       {"w1c, 0.0, 0.25", "w10c, -108.0, 0.25", "w19c, -216.0, 0.25", "w28c, -324.0, 0.25"}},
      // Whole turns reduce to zero.
      {"1",
       "299.8",
       "0.5",
       {"w1c, 0.0, 0.25", "w10c, -180.0, 0.25", "w19c, 0.0, 0.25", "w28c, -180.0, 0.25"}},
      // Metres: 0.3 m of a 2 m wavelength is 54 degrees.
      {"0",
       "149.9",
       "0.3",
       {"w1c, 0.0, 0.25", "w10c, -54.0, 0.25", "w19c, -108.0, 0.25", "w28c, -162.0, 0.25"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.inLambda) + " " + row.distance);
    auto model = BuildModel("Zigzag", {{"FrequencyEdit", row.frequency},
                                       {"InLambdaBox", row.inLambda},
                                       {"ZZArrayGroup", "1"},
                                       {"ZZCountEdit", "4"},
                                       {"ZZDistanceEdit", row.distance}});
    ASSERT_EQ(model->Wires().size(), 36u);
    EXPECT_FALSE(model->EqualizeSources());
    const auto lines = ReadableLines(*model);
    EXPECT_EQ(lines[5 + 36 + 1], "4, 0");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5 + 36 + 2, lines.begin() + 5 + 36 + 6), row.sources);
    EXPECT_NEAR(model->Wires()[27].X1(), 3 * std::stod(row.distance), 1e-12);
  }
}

TEST(Zigzag, AxialArrayWithFeedLine) {
  const Assignments assignments = {{"FrequencyEdit", "299.8"}, {"ZZArrayGroup", "1"},
                                   {"ZZCountEdit", "3"},       {"ZZDistanceEdit", "0.35"},
                                   {"ZZUsePowerLineBox", "1"}, {"ZZWindCountEdit", "2"}};
  auto model = BuildModel("Zigzag", assignments);
  const auto& wires = model->Wires();
  ASSERT_EQ(wires.size(), 13u + 14u + 14u);
  EXPECT_EQ(testing::WireCount("Zigzag", ValuesWith(assignments)), wires.size());
  ASSERT_EQ(model->Sources().size(), 1u);
  EXPECT_EQ(model->Sources()[0].GetText(), "w1c,\t0.0,\t1.0");
  EXPECT_TRUE(model->EqualizeSources());
  // The line joins each element's feed points to those of the element in front of it.
  for (std::size_t first : {13u, 27u}) {
    EXPECT_NEAR(Length(wires[first]), 0.35, 1e-12);
    EXPECT_NEAR(Length(wires[first + 1]), 0.35, 1e-12);
    EXPECT_LT(wires[first].X2(), wires[first].X1());
  }
  EXPECT_TRUE(testing::EveryEndMeetsAnother(wires));
}

TEST(Zigzag, ReflectorIsACentredMesh) {
  const double a = 0.25 * std::sin(45 * kDegToRad);
  struct Row {
    const char* array;
    const char* count;
    const char* extended;
    double width, height; // extents Wr and Hr
    std::size_t antennaWires;
  } rows[] = {
      {"0", "2", "0", (2 * a + 1.0) * 2 - 1.0 + 1.0, 4 * a + 1.0, 18}, // N = 2, Dn = 1, dL = 0.5
      {"0", "1", "1", 2 * a + 1.0, 6 * a + 1.0, 9},                    // extended ends: H = 6 a
      {"1", "2", "0", 2 * a + 1.0, 4 * a + 1.0, 18},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.array) + row.count + row.extended);
    const Assignments assignments = {{"FrequencyEdit", "299.8"},        {"ZZScreenBox", "1"},
                                     {"ZZExtendedBox", row.extended},   {"ZZArrayGroup", row.array},
                                     {"ZZElementCountEdit", row.count}, {"ZZCountEdit", row.count}};
    auto model = BuildModel("Zigzag", assignments);
    const auto& wires = model->Wires();
    const std::size_t nH = static_cast<std::size_t>(std::trunc(row.height / 0.1)) + 1;
    const std::size_t nV = static_cast<std::size_t>(std::trunc(row.width / 0.1)) + 1;
    ASSERT_EQ(wires.size(), row.antennaWires + nH + nV);
    EXPECT_EQ(testing::WireCount("Zigzag", ValuesWith(assignments)), wires.size());
    for (std::size_t i = row.antennaWires; i < wires.size(); ++i) {
      EXPECT_EQ(wires[i].Segments(), 0);
      EXPECT_EQ(wires[i].X1(), -0.25);
      EXPECT_EQ(wires[i].X2(), -0.25);
    }
    const TWire& firstH = wires[row.antennaWires];
    const TWire& lastH = wires[row.antennaWires + nH - 1];
    const TWire& firstV = wires[row.antennaWires + nH];
    const TWire& lastV = wires.back();
    EXPECT_NEAR(firstH.Y2() - firstH.Y1(), row.width, 1e-12);
    EXPECT_NEAR(firstV.Z2() - firstV.Z1(), row.height, 1e-12);
    EXPECT_NEAR(firstH.Z1() + lastH.Z1(), 0.0, 1e-9);
    EXPECT_NEAR(firstV.Y1() + lastV.Y1(), 0.0, 1e-9);
    EXPECT_NEAR(lastH.Z1() - firstH.Z1(), static_cast<double>(nH - 1) * 0.1, 1e-9);
    EXPECT_GE(firstH.Z1(), -row.height / 2);
  }
}

TEST(Zigzag, HugeArrayIsRefusedWithItsCount) {
  const std::string enormous = "1" + std::string(300, '0'); // the overhang has no upper limit
  struct Row {
    std::vector<std::pair<std::string, std::string>> assignments;
    const char* count;
  } rows[] = {
      {{{"ZZWindCountEdit", "1000"}, {"ZZElementCountEdit", "1000"}, {"ZZStageCountEdit", "1000"}},
       "4005000000"},
      {{{"ZZScreenBox", "1"}, {"ZZScreenOutEdit", enormous}}, "18446744073709551615"},
  };
  for (const Row& row : rows) {
    auto values = ValuesWith({});
    for (const auto& [name, text] : row.assignments) {
      std::string error;
      ASSERT_TRUE(app::AssignControlText(values, name, text, error)) << error;
    }
    const std::uint64_t count = testing::WireCount("Zigzag", values);
    EXPECT_EQ(std::to_string(count), row.count);
    std::string error;
    EXPECT_EQ(app::GenerateModel("Zigzag", values, error), nullptr);
    EXPECT_NE(error.find(app::WireCountText(count)), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(kMaxModelWires)), std::string::npos) << error;
  }
}

} // namespace
} // namespace zentrel
