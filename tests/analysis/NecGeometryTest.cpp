#include "analysis/NecGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

using TWireEnds = std::array<double, 6>;

// Each case is a few wires of radius 1 mm and what joining them gives: the node count, the pieces
// of each wire and the point where the first two wires meet (none when they must not).
struct JoinCase {
  const char* name;
  std::vector<TWireEnds> wires;
  int nodes;
  std::vector<std::size_t> pieces;
  std::vector<double> meeting; // x, y, z; empty when the first two wires stay apart
};

void PrintTo(const JoinCase& c, std::ostream* os) {
  *os << c.name;
}

class Join : public ::testing::TestWithParam<JoinCase> {};

// The node where pieces of both wires end, if any.
std::vector<double> MeetingPoint(const TWireGraph& graph) {
  for (std::size_t a = graph.firstPiece[0]; a < graph.firstPiece[1]; ++a) {
    for (std::size_t b = graph.firstPiece[1]; b < graph.firstPiece[2]; ++b) {
      for (const int n : {graph.pieces[a].from, graph.pieces[a].to}) {
        if (n == graph.pieces[b].from || n == graph.pieces[b].to) {
          const TPoint3 p = graph.nodes[static_cast<std::size_t>(n)];
          return {p.x, p.y, p.z};
        }
      }
    }
  }
  return {};
}

TEST_P(Join, SplitsAndMerges) {
  const JoinCase& c = GetParam();
  TMAAFile model;
  for (const TWireEnds& w : c.wires) {
    model.AddWire(-1, w[0], w[1], w[2], w[3], w[4], w[5], 0.001);
  }
  TWireGraph graph;
  std::string error;
  ASSERT_TRUE(ConnectWires(model, 0.0, graph, error)) << error;
  EXPECT_EQ(static_cast<int>(graph.nodes.size()), c.nodes);
  for (std::size_t w = 0; w < c.pieces.size(); ++w) {
    EXPECT_EQ(graph.PiecesOf(static_cast<int>(w)), c.pieces[w]) << "wire " << w + 1;
  }
  const std::vector<double> meeting = MeetingPoint(graph);
  ASSERT_EQ(meeting.size(), c.meeting.size());
  for (std::size_t i = 0; i < meeting.size(); ++i) {
    EXPECT_NEAR(meeting[i], c.meeting[i], 1e-12);
  }
  // Pieces follow their wire from its begin to its end without a break.
  for (std::size_t w = 0; w < c.wires.size(); ++w) {
    for (std::size_t p = graph.firstPiece[w] + 1; p < graph.firstPiece[w + 1]; ++p) {
      EXPECT_EQ(graph.pieces[p].from, graph.pieces[p - 1].to);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    NecGeometry, Join,
    ::testing::Values(
        // Two wires crossing at their middles: both are cut there.
        JoinCase{"CrossingWires", {{-1, 0, 0, 1, 0, 0}, {0, -1, 0, 0, 1, 0}}, 5, {2, 2}, {0, 0, 0}},
        // A wire ending on the middle of another: the other is cut there.
        JoinCase{"TJunction", {{-1, 0, 0, 1, 0, 0}, {0.3, 0, 0, 0.3, 1, 0}}, 4, {2, 1}, {0.3, 0, 0}},
        // Crossing within the sum of the radii (1.5 mm apart): they touch and are joined.
        JoinCase{"CrossingAlmostTouching",
                 {{-1, 0, 0, 1, 0, 0}, {0, -1, 0.0015, 0, 1, 0.0015}},
                 5,
                 {2, 2},
                 {0, 0, 0.00075}},
        // Passing 3 mm apart: two separate wires.
        JoinCase{"CrossingApart", {{-1, 0, 0, 1, 0, 0}, {0, -1, 0.003, 0, 1, 0.003}}, 4, {1, 1}, {}},
        // Ends 0.5 mm apart (within the tolerance) become one node at the first end.
        JoinCase{"EndsWithinTolerance", {{0, 0, 0, 1, 0, 0}, {1.0005, 0, 0, 2, 1, 0}}, 3, {1, 1}, {1, 0, 0}},
        // Ends 5 mm apart stay apart.
        JoinCase{"EndsOutsideTolerance", {{0, 0, 0, 1, 0, 0}, {1.005, 0, 0, 2, 1, 0}}, 4, {1, 1}, {}},
        // A 7 mm feed gap between two wires keeps both its ends: its own length bounds the tolerance.
        JoinCase{"FeedGapKeepsItsEnds",
                 {{0, -0.0035, 0, 0, 0.0035, 0}, {0, 0.0035, 0, 0, 5, 0}, {0, -0.0035, 0, 0, -5, 0}},
                 4,
                 {1, 1, 1},
                 {0, 0.0035, 0}},
        // A crossing 1 mm from a wire's end (less than two radii): that wire is not cut; it ends on the
        // other, which is.
        JoinCase{"CrossingNearAnEnd", {{-1, 0, 0, 1, 0, 0}, {0, -0.001, 0, 0, 1, 0}}, 4, {2, 1}, {0, 0, 0}},
        // A grid of two by two wires: every wire is cut at both crossings.
        JoinCase{"Grid",
                 {{0, -1, 0, 0, 2, 0}, {1, -1, 0, 1, 2, 0}, {-1, 0, 0, 2, 0, 0}, {-1, 1, 0, 2, 1, 0}},
                 12,
                 {3, 3, 3, 3},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NecGeometry, HeightLiftsTheNodes) {
  TMAAFile model;
  model.AddWire(-1, 0, 0, 0, 0, 0, 5, 0.001);
  TWireGraph graph;
  std::string error;
  ASSERT_TRUE(ConnectWires(model, 2.5, graph, error)) << error;
  ASSERT_EQ(graph.nodes.size(), 2U);
  EXPECT_EQ(graph.nodes[0].z, 2.5);
  EXPECT_EQ(graph.nodes[1].z, 7.5);
}

// Wires NEC-2 cannot take as they are joined: the message names them.
struct JoinRefusalCase {
  const char* name;
  std::vector<TWireEnds> wires;
  const char* message;
};

void PrintTo(const JoinRefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class JoinRefusal : public ::testing::TestWithParam<JoinRefusalCase> {};

TEST_P(JoinRefusal, NamesTheWires) {
  const JoinRefusalCase& c = GetParam();
  TMAAFile model;
  for (const TWireEnds& w : c.wires) {
    model.AddWire(-1, w[0], w[1], w[2], w[3], w[4], w[5], 0.001);
  }
  TWireGraph graph;
  std::string error;
  EXPECT_FALSE(ConnectWires(model, 0.0, graph, error));
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    NecGeometry, JoinRefusal,
    ::testing::Values(JoinRefusalCase{"LyingAlongEachOther",
                                      {{0, 0, 0, 1, 0, 0}, {0.5, 0, 0, 2, 0, 0}},
                                      "Провода 1 и 2 лежат друг на друге"},
                      JoinRefusalCase{"SameWireTwice",
                                      {{0, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 0, 0}},
                                      "Провода 1 и 2 лежат друг на друге"},
                      // A 3 mm wire crossed at its middle: 1.5 mm either side, less than two radii.
                      JoinRefusalCase{"TooShortBetweenJunctions",
                                      {{-1, 0, 0, 1, 0, 0}, {0, -0.0015, 0, 0, 0.0015, 0}},
                                      "Провод 2 слишком короток между соединениями с другими "
                                      "проводами: отрезок 0.0015 м короче двух его радиусов (радиус 1 мм)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zentrel::analysis
