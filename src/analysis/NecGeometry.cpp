#include "analysis/NecGeometry.h"

#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace zentrel::analysis {

namespace {

// Wires whose directions differ by less than this (sine of the angle, squared) are parallel.
constexpr double kParallelSine2 = 1e-12;
// A tenth of the shorter wire at most may separate two points that are joined.
constexpr double kJoinLengthFraction = 0.1;

TPoint3 Sub(const TPoint3& a, const TPoint3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(const TPoint3& a, const TPoint3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
TPoint3 At(const TPoint3& p, const TPoint3& d, double s) {
  return {p.x + d.x * s, p.y + d.y * s, p.z + d.z * s};
}

struct TLine {
  TPoint3 p0, p1, d;
  double length = 0.0;
  double radius = 0.0;
};

class TUnion {
public:
  int Add() {
    parent_.push_back(static_cast<int>(parent_.size()));
    return parent_.back();
  }
  int Find(int i) {
    while (parent_[static_cast<std::size_t>(i)] != i) {
      auto& p = parent_[static_cast<std::size_t>(i)];
      p = parent_[static_cast<std::size_t>(p)];
      i = p;
    }
    return i;
  }
  // The smaller id stays the root, so a cluster is named by its first point.
  void Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a != b) {
      parent_[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }
  }

private:
  std::vector<int> parent_;
};

// A point of a wire where it is to be cut: its parameter along the wire (0 begin, 1 end) and the
// junction point it belongs to.
struct TCut {
  double s = 0.0;
  int point = 0;
};

struct TClosest {
  double s = 0.0;
  double t = 0.0;
  double distance = 0.0;
};

// The closest points of two segments of non-zero length that are not parallel.
TClosest ClosestPoints(const TLine& a, const TLine& b) {
  const TPoint3 r = Sub(a.p0, b.p0);
  const double aa = Dot(a.d, a.d);
  const double ee = Dot(b.d, b.d);
  const double f = Dot(b.d, r);
  const double c = Dot(a.d, r);
  const double bb = Dot(a.d, b.d);
  const double denom = aa * ee - bb * bb;
  double s = std::clamp((bb * f - c * ee) / denom, 0.0, 1.0);
  double t = (bb * s + f) / ee;
  if (t < 0.0) {
    t = 0.0;
    s = std::clamp(-c / aa, 0.0, 1.0);
  } else if (t > 1.0) {
    t = 1.0;
    s = std::clamp((bb - c) / aa, 0.0, 1.0);
  }
  return {s, t, Distance(At(a.p0, a.d, s), At(b.p0, b.d, t))};
}

bool Parallel(const TLine& a, const TLine& b) {
  const double aa = Dot(a.d, a.d);
  const double ee = Dot(b.d, b.d);
  const double bb = Dot(a.d, b.d);
  return aa * ee - bb * bb <= kParallelSine2 * aa * ee;
}

// How far the parallel wire b runs along a, within the tolerance of a's axis; 0 when it does not.
double Overlap(const TLine& a, const TLine& b, double tolerance) {
  const double aa = Dot(a.d, a.d);
  const double u0 = Dot(Sub(b.p0, a.p0), a.d) / aa;
  const double u1 = Dot(Sub(b.p1, a.p0), a.d) / aa;
  const TPoint3 foot = At(a.p0, a.d, u0);
  if (Distance(foot, b.p0) > tolerance) {
    return 0.0;
  }
  const double lo = std::max(0.0, std::min(u0, u1));
  const double hi = std::min(1.0, std::max(u0, u1));
  return hi > lo ? (hi - lo) * a.length : 0.0;
}

std::string AlongEachOther(std::size_t i, std::size_t j) {
  return text::Arg(text::Tr("Analysis", "Провода %1 и %2 лежат друг на друге: NEC-2 не может рассчитать "
                                        "такие провода. Уберите один из них или разведите их"),
                   {std::to_string(i + 1), std::to_string(j + 1)});
}

std::string Number(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 6);
  return {buffer, result.ptr};
}

class TConnector {
public:
  TConnector(const TMAAFile& model, double lift) {
    for (const TWire& w : model.Wires()) {
      TLine line;
      line.p0 = {w.X1(), w.Y1(), w.Z1() + lift};
      line.p1 = {w.X2(), w.Y2(), w.Z2() + lift};
      line.d = Sub(line.p1, line.p0);
      line.length = std::sqrt(Dot(line.d, line.d));
      line.radius = w.Radius();
      lines_.push_back(line);
    }
    cuts_.resize(lines_.size());
  }

  bool Run(TWireGraph& graph, std::string& error) {
    AddEnds();
    if (!FindJunctions(error)) {
      return false;
    }
    MergeCloseCuts();
    return Build(graph, error);
  }

private:
  double Tolerance(std::size_t i, std::size_t j) const {
    return JoinTolerance(lines_[i].radius, lines_[i].length, lines_[j].radius, lines_[j].length);
  }

  int NewPoint(const TPoint3& p, bool junction) {
    positions_.push_back(p);
    isJunction_.push_back(junction);
    return points_.Add();
  }

  // Both ends of every wire, then ends that coincide within the tolerance become one point.
  void AddEnds() {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      cuts_[i].push_back({0.0, NewPoint(lines_[i].p0, false)});
      cuts_[i].push_back({1.0, NewPoint(lines_[i].p1, false)});
    }
    std::vector<std::size_t> order(positions_.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return positions_[a].x < positions_[b].x; });
    double widest = 0.0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      widest = std::max(widest, Tolerance(i, i));
    }
    for (std::size_t a = 0; a < order.size(); ++a) {
      for (std::size_t b = a + 1; b < order.size(); ++b) {
        const std::size_t pa = order[a];
        const std::size_t pb = order[b];
        if (positions_[pb].x - positions_[pa].x > widest) {
          break;
        }
        if (pa / 2 != pb / 2 && Distance(positions_[pa], positions_[pb]) <= Tolerance(pa / 2, pb / 2)) {
          points_.Join(static_cast<int>(pa), static_cast<int>(pb));
        }
      }
    }
  }

  // Crossings and ends lying on other wires; wires lying along each other are refused.
  bool FindJunctions(std::string& error) {
    std::vector<std::size_t> order(lines_.size());
    std::iota(order.begin(), order.end(), 0);
    const auto low = [&](std::size_t i) { return std::min(lines_[i].p0.x, lines_[i].p1.x); };
    const auto high = [&](std::size_t i) { return std::max(lines_[i].p0.x, lines_[i].p1.x); };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return low(a) < low(b); });
    double widest = 0.0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      widest = std::max(widest, Tolerance(i, i));
    }
    for (std::size_t a = 0; a < order.size(); ++a) {
      for (std::size_t b = a + 1; b < order.size(); ++b) {
        if (low(order[b]) > high(order[a]) + widest) {
          break;
        }
        const std::size_t i = std::min(order[a], order[b]);
        const std::size_t j = std::max(order[a], order[b]);
        if (!Pair(i, j, error)) {
          return false;
        }
      }
    }
    return true;
  }

  bool Pair(std::size_t i, std::size_t j, std::string& error) {
    const TLine& a = lines_[i];
    const TLine& b = lines_[j];
    const double tolerance = Tolerance(i, j);
    if (Parallel(a, b)) {
      // Parallel wires meet only end to end (the ends are joined already) or lie along each other.
      if (Overlap(a, b, tolerance) > tolerance) {
        error = AlongEachOther(i, j);
        return false;
      }
      return true;
    }
    const TClosest c = ClosestPoints(a, b);
    if (c.distance > tolerance) {
      return true;
    }
    const TPoint3 pa = At(a.p0, a.d, c.s);
    const TPoint3 pb = At(b.p0, b.d, c.t);
    const bool interior = c.s > 0.0 && c.s < 1.0 && c.t > 0.0 && c.t < 1.0;
    const int point = NewPoint({(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, (pa.z + pb.z) / 2}, interior);
    cuts_[i].push_back({c.s, point});
    cuts_[j].push_back({c.t, point});
    return true;
  }

  // Cuts of one wire closer together than the shortest possible segment are one junction; so are a
  // cut and a wire end that close.
  void MergeCloseCuts() {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      auto& cuts = cuts_[i];
      const double minPiece = kMinSegmentRadii * lines_[i].radius;
      for (TCut& cut : cuts) {
        if (cut.s * lines_[i].length <= minPiece) {
          points_.Join(cut.point, cuts[0].point);
          cut.s = 0.0;
        } else if ((1.0 - cut.s) * lines_[i].length <= minPiece) {
          points_.Join(cut.point, cuts[1].point);
          cut.s = 1.0;
        }
      }
      std::stable_sort(cuts.begin(), cuts.end(), [](const TCut& a, const TCut& b) { return a.s < b.s; });
      for (std::size_t k = 1; k < cuts.size(); ++k) {
        if ((cuts[k].s - cuts[k - 1].s) * lines_[i].length < minPiece) {
          points_.Join(cuts[k].point, cuts[k - 1].point);
        }
      }
    }
  }

  bool Build(TWireGraph& graph, std::string& error);

  std::string TooShortBetweenJunctions(std::size_t i, double length) const {
    return text::Arg(text::Tr("Analysis", "Провод %1 слишком короток между соединениями с другими "
                                          "проводами: отрезок %2 м короче двух его радиусов (радиус "
                                          "%3 мм), NEC-2 не может сделать из него сегмент. Разведите "
                                          "соединения или уменьшите радиус"),
                     {std::to_string(i + 1), Number(length), Number(lines_[i].radius * 1e3)});
  }

  std::vector<TLine> lines_;
  std::vector<std::vector<TCut>> cuts_;
  std::vector<TPoint3> positions_;
  std::vector<bool> isJunction_;
  TUnion points_;
};

bool TConnector::Build(TWireGraph& graph, std::string& error) {
  graph = {};
  // A node sits where a crossing of its points lies, so crossing wires stay straight; a node of
  // ends only where its first end lies.
  std::vector<int> nodeOf(positions_.size(), -1);
  std::vector<int> placedBy(positions_.size(), -1);
  for (std::size_t p = 0; p < positions_.size(); ++p) {
    const auto root = static_cast<std::size_t>(points_.Find(static_cast<int>(p)));
    if (placedBy[root] < 0 || (isJunction_[p] && !isJunction_[static_cast<std::size_t>(placedBy[root])])) {
      placedBy[root] = static_cast<int>(p);
    }
  }
  graph.firstPiece.push_back(0);
  std::map<std::pair<int, int>, std::size_t> seen; // the wire of each piece, by its nodes
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::vector<int> nodes;
    for (const TCut& cut : cuts_[i]) {
      const auto root = static_cast<std::size_t>(points_.Find(cut.point));
      if (nodeOf[root] < 0) {
        nodeOf[root] = static_cast<int>(graph.nodes.size());
        graph.nodes.push_back(positions_[static_cast<std::size_t>(placedBy[root])]);
      }
      if (nodes.empty() || nodes.back() != nodeOf[root]) {
        nodes.push_back(nodeOf[root]);
      }
    }
    if (nodes.size() < 2 || nodes.front() == nodes.back()) {
      error = TooShortBetweenJunctions(i, 0.0);
      return false;
    }
    for (std::size_t k = 1; k < nodes.size(); ++k) {
      const int from = nodes[k - 1];
      const int to = nodes[k];
      const auto [at, fresh] = seen.emplace(std::pair{std::min(from, to), std::max(from, to)}, i);
      if (!fresh) {
        error = AlongEachOther(at->second, i);
        return false;
      }
      const double length =
          Distance(graph.nodes[static_cast<std::size_t>(from)], graph.nodes[static_cast<std::size_t>(to)]);
      // A junction moved onto a crossing may leave less than a segment of the wire.
      if (length < kMinSegmentRadii * lines_[i].radius * (1.0 - 1e-9)) {
        error = TooShortBetweenJunctions(i, length);
        return false;
      }
      graph.pieces.push_back({static_cast<int>(i), from, to, length});
    }
    graph.firstPiece.push_back(graph.pieces.size());
  }
  return true;
}

} // namespace

double Distance(const TPoint3& a, const TPoint3& b) {
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

double JoinTolerance(double radiusA, double lengthA, double radiusB, double lengthB) {
  return std::min(radiusA + radiusB, kJoinLengthFraction * std::min(lengthA, lengthB));
}

bool ConnectWires(const TMAAFile& model, double lift, TWireGraph& graph, std::string& error) {
  TConnector connector(model, lift);
  return connector.Run(graph, error);
}

} // namespace zentrel::analysis
