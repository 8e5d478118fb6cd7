#pragma once

#include "model/MaaFile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zentrel::analysis {

struct TPoint3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

double Distance(const TPoint3& a, const TPoint3& b);

// A straight stretch of one model wire between two junction points (nodes).
struct TWirePiece {
  int wire = 0; // index of the model wire
  int from = 0; // node at the end nearer the wire's begin
  int to = 0;   // node at the end nearer the wire's end
  double length = 0.0;
};

// The model's wires joined the way NEC-2 joins them: only where segment ends coincide. Every wire is
// cut where another wire crosses it or ends on it, and ends that coincide become one node, so each
// junction is a node shared by the pieces that meet there.
struct TWireGraph {
  std::vector<TPoint3> nodes;
  std::vector<TWirePiece> pieces;      // wire by wire in file order, each wire's pieces from its begin
  std::vector<std::size_t> firstPiece; // per wire, and one past the last piece at the end

  std::size_t PiecesOf(int wire) const {
    return firstPiece[static_cast<std::size_t>(wire) + 1] - firstPiece[static_cast<std::size_t>(wire)];
  }
};

// How near two wires must come to be joined: where their axes come within the sum of their radii
// they touch, but never more than a tenth of the shorter wire, so a short wire (a feed gap) keeps its
// two ends apart.
double JoinTolerance(double radiusA, double lengthA, double radiusB, double lengthB);

// Segments shorter than this many radii are beyond even the extended thin-wire kernel: points of one
// wire closer than that along it are one junction.
inline constexpr double kMinSegmentRadii = 2.0;

// Joins the wires (lifted by `lift` in z). Fails with the user's message, naming the wires, when two
// wires lie along each other or a stretch of a wire between its junctions is shorter than
// kMinSegmentRadii radii. Wires are joined pair by pair, sorted along x, so a few thousand take well
// under a second.
bool ConnectWires(const TMAAFile& model, double lift, TWireGraph& graph, std::string& error);

} // namespace zentrel::analysis
