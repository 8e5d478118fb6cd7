#pragma once

#include "analysis/NecGeometry.h"
#include "model/MaaFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zentrel::analysis {

// One GW card: a straight run of segments of one model wire (tag = wire number). With a ratio other
// than 1 the card is followed by a GC card: each segment is `ratio` times as long as the one before.
struct TNecRun {
  int tag = 0;
  TPoint3 from;
  TPoint3 to;
  int segments = 1;
  double ratio = 1.0;
  double radius = 0.0;
};

// The segment of a source or load: its tag, its number among the segments of that tag, and its
// number over the whole structure (as nec2c's listing counts). Zero when its wire does not exist.
struct TSegmentPlace {
  int tag = 0;
  int segment = 0;
  std::size_t absolute = 0;
};

// Segments per wavelength at least on an antenna's wires.
inline constexpr double kSegmentsPerWavelength = 20.0;

// How the wires are cut into segments; see SegmentWires.
struct TSegmentRules {
  double wavelength = 0.0; // metres, of the highest analysed frequency
  double perWavelength = kSegmentsPerWavelength;
  double meshPerWavelength = 10.0; // ... on the wires of a screen (a grid without source or load)
  double endSpacing = 0.0625;      // a source or load at a wire's end: its segment against the
                                   // distance to the nearest wire not joined there
  double taper = 2.0;              // neighbouring segments differ by this factor at most
  double density = 1.0;            // a multiplier of all the counts above
};

struct TSegmentation {
  std::vector<TNecRun> runs;          // wire by wire in file order
  std::vector<TSegmentPlace> sources; // one per model source, in the model's order
  std::vector<TSegmentPlace> loads;   // one per model load
  std::vector<int> wireSegments;      // per model wire
  std::size_t total = 0;
  double shortestRadii = 0.0;  // the shortest segment over its wire's radius
  bool extendedKernel = false; // segments shorter than kStandardKernelRadii radii
  std::string refusal;         // why the model cannot be analysed; empty when it can
};

// Models above this many segments are refused: the solve time grows with the cube of the count
// (about 2.6 s per frequency for 1370 segments on one core here, so 5000 segments take about
// 2 minutes per frequency and the matrix alone 400 MB per process). Such a segmentation has its
// total but no cards.
inline constexpr std::size_t kMaxSegments = 5000;

// The standard thin-wire kernel wants segments of at least this many radii; shorter ones need the
// extended kernel (EK card), which holds down to kMinSegmentRadii.
inline constexpr double kStandardKernelRadii = 8.0;

// Cuts the joined wires into segments:
//  - no segment longer than the wavelength over perWavelength (meshPerWavelength on a screen);
//  - neighbouring segments, along a wire and across every junction, differ by at most `taper`, so
//    the segments grow geometrically away from short wires (feed gaps, loads) and from sources and
//    loads at wire ends, whose segment is endSpacing times the distance to the nearest wire not joined
//    there (a load at the foot of an arm beside a two-wire line sits at its junction, not a segment
//    away);
//  - a source or load at a wire's centre sits on a segment centred exactly there;
//  - no segment shorter than kMinSegmentRadii radii.
TSegmentation SegmentWires(const TMAAFile& model, const TWireGraph& graph, const TSegmentRules& rules);

} // namespace zentrel::analysis
