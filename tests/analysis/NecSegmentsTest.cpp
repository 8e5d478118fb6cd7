#include "analysis/NecDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zentrel::analysis {
namespace {

struct TSegment {
  int tag = 0;
  TPoint3 a;
  TPoint3 b;
  double radius = 0.0;
  double Length() const { return Distance(a, b); }
  TPoint3 Centre() const { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
};

// The segments the GW and GC cards describe, as NEC-2 builds them: a tapered run's first segment is
// L·(1 − r)/(1 − rⁿ) and each next one r times longer.
std::vector<TSegment> Expand(const TSegmentation& s) {
  std::vector<TSegment> out;
  for (const TNecRun& run : s.runs) {
    const double total =
        run.ratio == 1.0 ? run.segments : (1 - std::pow(run.ratio, run.segments)) / (1 - run.ratio);
    double at = 0.0;
    for (int k = 0; k < run.segments; ++k) {
      const double next = at + std::pow(run.ratio, k) / total;
      const auto point = [&](double u) {
        return TPoint3{run.from.x + (run.to.x - run.from.x) * u, run.from.y + (run.to.y - run.from.y) * u,
                       run.from.z + (run.to.z - run.from.z) * u};
      };
      out.push_back({run.tag, point(at), point(next), run.radius});
      at = next;
    }
  }
  return out;
}

// The largest ratio of two segments that share an end, along a wire or across a junction.
double WorstNeighbourRatio(const std::vector<TSegment>& segments) {
  std::map<std::tuple<double, double, double>, std::vector<double>> ends;
  for (const TSegment& s : segments) {
    // Ends of joined segments are printed alike, so they compare equal after rounding to 1e-9.
    for (const TPoint3& p : {s.a, s.b}) {
      ends[{std::round(p.x * 1e9), std::round(p.y * 1e9), std::round(p.z * 1e9)}].push_back(s.Length());
    }
  }
  double worst = 1.0;
  for (const auto& [point, lengths] : ends) {
    const auto [lo, hi] = std::minmax_element(lengths.begin(), lengths.end());
    worst = std::max(worst, *hi / *lo);
  }
  return worst;
}

double Longest(const std::vector<TSegment>& segments) {
  double longest = 0.0;
  for (const TSegment& s : segments) {
    longest = std::max(longest, s.Length());
  }
  return longest;
}

constexpr double kSpeedOfLight = 299.792458;

// Each case is a small model and what its segmentation must hold: the neighbour ratio of at most
// about 2 everywhere (the floor of two radii may steepen a taper's first step a little), no segment
// over the limit (λ over segmentsPerWavelength, 5 % slack), none under two radii, and the count.
struct GradeCase {
  const char* name;
  void (*make)(TMAAFile&);
  double segmentsPerWavelength;
  std::size_t total;
};

void PrintTo(const GradeCase& c, std::ostream* os) {
  *os << c.name;
}

class Grading : public ::testing::TestWithParam<GradeCase> {};

TEST_P(Grading, KeepsNeighboursAlikeAndWithinTheLimits) {
  const GradeCase& c = GetParam();
  TMAAFile model;
  model.Frequency = 14.2;
  c.make(model);
  const TSegmentation s = SegmentModel(model, model.Frequency);
  ASSERT_EQ(s.refusal, "");
  const std::vector<TSegment> segments = Expand(s);
  ASSERT_EQ(segments.size(), s.total);
  EXPECT_EQ(s.total, c.total);
  EXPECT_LE(WorstNeighbourRatio(segments), 2.05);
  EXPECT_LE(Longest(segments), kSpeedOfLight / model.Frequency / c.segmentsPerWavelength * 1.05);
  for (const TSegment& seg : segments) {
    EXPECT_GE(seg.Length(), 2 * seg.radius * (1 - 1e-9));
  }
}

// A dipole of two 5 m wires fed across a 7 mm gap at its centre, the way the rhombic pages feed.
void GapDipole(TMAAFile& m) {
  m.AddWire(-1, 0, -0.0035, 10, 0, 0.0035, 10, 0.0008);
  m.AddWire(-1, 0, 0.0035, 10, 0, 5.0035, 10, 0.0008);
  m.AddWire(-1, 0, -0.0035, 10, 0, -5.0035, 10, 0.0008);
  m.AddSource(0, plCentre, 1, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(
    NecSegments, Grading,
    ::testing::Values(
        // λ/20 on a plain dipole, odd for its centre source.
        GradeCase{"Dipole",
                  [](TMAAFile& m) {
                    m.AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
                    m.AddSource(0, plCentre, 1, 0, 0);
                  },
                  20, 11},
        // The 7 mm gap in three segments and the 5 m wires tapering from 3.4 mm up to λ/20.
        GradeCase{"SevenMillimetreGap", GapDipole, 20, 29},
        // A wire crossing a dipole off its centre: both are cut there and graded alike.
        GradeCase{"CrossedDipole",
                  [](TMAAFile& m) {
                    GapDipole(m);
                    m.AddWire(-1, -3, 2, 10, 3, 2, 10, 0.0008);
                  },
                  20, 35},
        // A load at the foot of an arm 22 mm from a parallel wire: graded from 1.6 mm (two radii).
        GradeCase{"LoadBesideATwoWireLine",
                  [](TMAAFile& m) {
                    m.AddWire(-1, 0, -0.011, 10, 0, 0.011, 10, 0.0008);
                    m.AddWire(-1, 0, -0.011, 10, 5, -0.011, 10, 0.0008);
                    m.AddWire(-1, 0, 0.011, 10, 5, 0.011, 10, 0.0008);
                    m.AddWire(-1, 5, -0.011, 10, 5, -5, 10, 0.0008);
                    m.AddSource(0, plCentre, 1, 0, 0);
                    m.AddImpedanceLoad(3, plBegin, 180, 0, 0);
                  },
                  20, 47},
        // A screen of 6 × 6 wires a tenth of a wavelength apart, without source: one segment per
        // cell (λ/10), while the dipole in front keeps λ/20. The wires reach 2 % of a cell beyond the
        // edge: those free ends are cut off at the last crossing.
        GradeCase{"Screen",
                  [](TMAAFile& m) {
                    const double cell = kSpeedOfLight / 14.2 / 10;
                    for (int i = 0; i < 6; ++i) {
                      m.AddWire(-1, i * cell, -0.02 * cell, 0, i * cell, 5 * cell, 0, 0.0008);
                      m.AddWire(-1, 0, i * cell, 0, 5.02 * cell, i * cell, 0, 0.0008);
                    }
                    m.AddWire(-1, 0, 2.5 * cell - 5.1, 5, 0, 2.5 * cell + 5.1, 5, 0.0008);
                    m.AddSource(12, plCentre, 1, 0, 0);
                  },
                  10, 71}),
    [](const auto& info) { return std::string(info.param.name); });

// Today's decks put the 7 mm gap as one segment beside segments of λ/20, 150 times longer.
TEST(NecSegments, GapSegmentsAndTheirNeighbours) {
  TMAAFile model;
  GapDipole(model);
  const TSegmentation s = SegmentModel(model, 14.2);
  const std::vector<TSegment> segments = Expand(s);
  ASSERT_EQ(s.wireSegments.size(), 3U);
  EXPECT_EQ(s.wireSegments[0], 3);
  ASSERT_EQ(s.sources.size(), 1U);
  EXPECT_EQ(s.sources[0].tag, 1);
  EXPECT_EQ(s.sources[0].segment, 2);
  EXPECT_EQ(s.sources[0].absolute, 2U);
  // The middle one of the gap's three, exactly at its centre, between neighbours of the same length.
  const TSegment& feed = segments[s.sources[0].absolute - 1];
  EXPECT_NEAR(feed.Centre().y, 0.0, 1e-15);
  EXPECT_NEAR(segments[0].Length(), segments[2].Length(), 1e-15);
  EXPECT_NEAR(segments[0].Length() + feed.Length() + segments[2].Length(), 0.007, 1e-15);
}

// A centre source stays at its wire's centre when a crossing cuts the wire elsewhere, and a load at
// a wire's end sits on the segment at that end.
TEST(NecSegments, ElementsLandOnTheirSegmentsOfACutWire) {
  TMAAFile model;
  model.AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
  model.AddWire(-1, -3, 2, 10, 3, 2, 10, 0.0008);
  model.AddSource(0, plCentre, 1, 0, 0);
  model.AddImpedanceLoad(1, plEnd, 50, 0, 0);
  model.AddImpedanceLoad(0, plBegin, 50, 0, 0);
  const TSegmentation s = SegmentModel(model, 14.2);
  ASSERT_EQ(s.refusal, "");
  const std::vector<TSegment> segments = Expand(s);
  ASSERT_EQ(s.sources.size(), 1U);
  const TSegment& feed = segments[s.sources[0].absolute - 1];
  EXPECT_EQ(feed.tag, 1);
  EXPECT_NEAR(feed.Centre().y, 0.0, 1e-12);
  ASSERT_EQ(s.loads.size(), 2U);
  const TSegment& end = segments[s.loads[0].absolute - 1];
  EXPECT_EQ(end.tag, 2);
  EXPECT_EQ(s.loads[0].segment, s.wireSegments[1]);
  EXPECT_NEAR(end.b.x, 3.0, 1e-12);
  const TSegment& begin = segments[s.loads[1].absolute - 1];
  EXPECT_EQ(s.loads[1].segment, 1);
  EXPECT_NEAR(begin.a.y, -5.1, 1e-12);
}

// Segments of λ/20 would be shorter than eight radii: the extended kernel, and λ/40 to converge.
TEST(NecSegments, ThickWiresGetTheExtendedKernelAndFinerSegments) {
  TMAAFile model;
  model.AddWire(-1, 0, -0.0612, 0, 0, 0.0612, 0, 0.0008);
  model.AddSource(0, plCentre, 1, 0, 0);
  const TSegmentation thick = SegmentModel(model, 2450);
  EXPECT_TRUE(thick.extendedKernel);
  EXPECT_EQ(thick.total, 41U);
  EXPECT_LT(thick.shortestRadii, kStandardKernelRadii);
  const TSegmentation thin = SegmentModel(model, 500);
  EXPECT_FALSE(thin.extendedKernel);
  EXPECT_EQ(thin.total, 5U);
}

TEST(NecSegments, DensityDoublesTheCounts) {
  TMAAFile model;
  GapDipole(model);
  const TSegmentation once = SegmentModel(model, 14.2);
  const TSegmentation twice = SegmentModel(model, 14.2, 2.0);
  EXPECT_LE(Longest(Expand(twice)), kSpeedOfLight / 14.2 / 40 * 1.05);
  EXPECT_GT(twice.total, once.total * 3 / 2);
}

} // namespace
} // namespace zentrel::analysis
