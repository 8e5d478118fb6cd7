#include "analysis/NecSegments.h"

#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>

namespace zentrel::analysis {

namespace {

// A screen is a grid of at least this many closed meshes without a source or load on it.
constexpr int kScreenMeshes = 4;
constexpr double kStubFraction = 0.25;
// A source or load at a wire's centre sits on the middle one of at least this many segments of that
// piece: NEC-2's voltage source wants segments of its own length and line on both sides, not the
// bends of a junction.
constexpr int kCentreSegments = 3;
// A piece asking for this little more than a whole number of segments keeps that number: a grid
// whose cell is the limit (to the rounding of the model's numbers) keeps one segment per cell.
constexpr double kSlack = 0.05;

// A piece of a wire while it is being cut: between two nodes, with its longest segment.
struct TPiece {
  int from = 0;
  int to = 0;
  double length = 0.0;
  double limit = 0.0;   // longest segment
  bool centred = false; // carries a centre element: odd count, mirrored about its middle
  bool single = false;  // exactly one segment (the segment of a centre element)
};

// The size field along a piece: the segment length wanted at x is
// min(limit, ha + g·x, hb + g·(L − x)), where g = ln(taper), so that cutting the piece into equal
// parts of ∫dx/h gives segments that grow by at most `taper` from one to the next.
class TSizeField {
public:
  TSizeField(double length, double ha, double hb, double limit, double g)
      : length_(length), ha_(std::min(ha, limit)), hb_(std::min(hb, limit)), limit_(limit), g_(g) {
    xa_ = std::clamp((limit_ - ha_) / g_, 0.0, length_);
    xc_ = std::clamp(length_ - (limit_ - hb_) / g_, 0.0, length_);
    if (xa_ > xc_) {
      xa_ = xc_ = std::clamp((hb_ - ha_ + g_ * length_) / (2 * g_), 0.0, length_);
    }
    ia_ = std::log((ha_ + g_ * xa_) / ha_) / g_;
    ib_ = (xc_ - xa_) / limit_;
    ic_ = std::log((hb_ + g_ * (length_ - xc_)) / hb_) / g_;
  }

  // ∫dx/h over the piece: the count of segments the field asks for.
  double Integral() const { return ia_ + ib_ + ic_; }

  // Where ∫dx/h from the piece's start reaches f.
  double Position(double f) const {
    if (f <= ia_) {
      return ha_ * std::expm1(g_ * f) / g_;
    }
    if (f <= ia_ + ib_) {
      return xa_ + (f - ia_) * limit_;
    }
    const double rest = std::max(Integral() - f, 0.0);
    return length_ - hb_ * std::expm1(g_ * rest) / g_;
  }

private:
  double length_, ha_, hb_, limit_, g_;
  double xa_ = 0, xc_ = 0, ia_ = 0, ib_ = 0, ic_ = 0;
};

TPoint3 Between(const TPoint3& a, const TPoint3& b, double u) {
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
}

std::string Number(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 6);
  return {buffer, result.ptr};
}

class TGrader {
public:
  TGrader(const TMAAFile& model, const TWireGraph& graph, const TSegmentRules& rules)
      : model_(model), rules_(rules), nodes_(graph.nodes) {
    const auto& wires = model.Wires();
    pieces_.resize(wires.size());
    for (std::size_t w = 0; w < wires.size(); ++w) {
      for (std::size_t p = graph.firstPiece[w]; p < graph.firstPiece[w + 1]; ++p) {
        const TWirePiece& piece = graph.pieces[p];
        pieces_[w].push_back({piece.from, piece.to, piece.length, 0.0, false, false});
      }
    }
    const double density = rules.density > 0 ? rules.density : 1.0;
    antennaLimit_ = rules.wavelength / (rules.perWavelength * density);
    screenLimit_ = rules.wavelength / (rules.meshPerWavelength * density);
    density_ = density;
    // Twice the density halves the segments in the tapers too: each grows by √taper.
    g_ = std::log(rules.taper) / density;
  }

  TSegmentation Run() {
    TSegmentation result;
    SetLimits();
    PruneStubs();
    nodeSize_.assign(nodes_.size(), std::numeric_limits<double>::infinity());
    if (!PlaceElements(result.refusal)) {
      return result;
    }
    SpreadSizes();
    Cut(result);
    return result;
  }

private:
  // A centred piece holds at least kCentreSegments segments (times the density, odd) where its
  // radius allows.
  int MinCount(int wire, const TPiece& piece) const {
    if (!piece.centred) {
      return 1;
    }
    const int cap = static_cast<int>(std::max(1.0, std::floor(piece.length / MinSegment(wire) + 1e-9)));
    const int n = std::min(static_cast<int>(std::ceil(kCentreSegments * density_)), cap);
    return n % 2 == 0 ? n - 1 : n;
  }
  double MinSegment(int wire) const {
    return kMinSegmentRadii * model_.Wires()[static_cast<std::size_t>(wire)].Radius();
  }

  // A wire too thick for the standard kernel at the usual limit gets half of it: with the extended
  // kernel its currents converge only there.
  double AntennaLimit(int wire) const {
    const double radius = model_.Wires()[static_cast<std::size_t>(wire)].Radius();
    return antennaLimit_ * density_ >= kStandardKernelRadii * radius ? antennaLimit_ : antennaLimit_ / 2;
  }
  double NearestOther(int node) const;
  void SetLimits();
  void PruneStubs();
  bool PlaceElements(std::string& refusal);
  bool PlaceCentre(int wire, std::string& refusal);
  void SpreadSizes();
  void Cut(TSegmentation& result);
  int Count(int wire, const TPiece& piece) const;
  TSizeField Field(const TPiece& piece) const;
  std::vector<double> Boundaries(int wire, const TPiece& piece, int n) const;
  void AddRuns(int wire, const TPiece& piece, const std::vector<double>& x, TSegmentation& result) const;
  TSegmentPlace Place(const TPointElement& element, const std::vector<std::size_t>& firstSegment,
                      const TSegmentation& result) const;

  const TMAAFile& model_;
  const TSegmentRules& rules_;
  std::vector<TPoint3> nodes_;
  std::vector<std::vector<TPiece>> pieces_; // per wire, from its begin
  std::vector<double> nodeSize_;
  std::vector<int> centreSegment_; // per wire: the segment (0-based) of its centre elements
  std::vector<int> centrePiece_;   // per wire: the piece holding that segment
  double g_ = 0.0;
  double antennaLimit_ = 0.0;
  double screenLimit_ = 0.0;
  double density_ = 1.0;
};

// How far the node lies from the nearest wire that does not meet there.
double TGrader::NearestOther(int node) const {
  const TPoint3 p = nodes_[static_cast<std::size_t>(node)];
  std::vector<char> joined(pieces_.size(), 0);
  for (std::size_t w = 0; w < pieces_.size(); ++w) {
    for (const TPiece& piece : pieces_[w]) {
      joined[w] = joined[w] || piece.from == node || piece.to == node;
    }
  }
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t w = 0; w < pieces_.size(); ++w) {
    if (joined[w]) {
      continue;
    }
    for (const TPiece& piece : pieces_[w]) {
      const TPoint3 a = nodes_[static_cast<std::size_t>(piece.from)];
      const TPoint3 b = nodes_[static_cast<std::size_t>(piece.to)];
      const TPoint3 d{b.x - a.x, b.y - a.y, b.z - a.z};
      const double dd = d.x * d.x + d.y * d.y + d.z * d.z;
      const double u = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y + (p.z - a.z) * d.z) / dd, 0.0, 1.0);
      nearest = std::min(nearest, Distance(p, Between(a, b, u)));
    }
  }
  return nearest;
}

// Wires of a grid that carries no source or load (a reflector screen) take the coarser limit.
void TGrader::SetLimits() {
  std::vector<int> parent(nodes_.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto find = [&parent](int i) {
    while (parent[static_cast<std::size_t>(i)] != i) {
      i = parent[static_cast<std::size_t>(i)] =
          parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
    }
    return static_cast<std::size_t>(i);
  };
  for (const auto& wire : pieces_) {
    for (const TPiece& p : wire) {
      parent[find(p.from)] = static_cast<int>(find(p.to));
    }
  }
  // Per group of joined wires: pieces, nodes, and whether a source or load sits on it.
  std::vector<int> pieceCount(nodes_.size(), 0);
  std::vector<int> nodeCount(nodes_.size(), 0);
  std::vector<char> driven(nodes_.size(), 0);
  for (std::size_t n = 0; n < nodes_.size(); ++n) {
    ++nodeCount[find(static_cast<int>(n))];
  }
  for (const auto& wire : pieces_) {
    for (const TPiece& p : wire) {
      ++pieceCount[find(p.from)];
    }
  }
  const auto drive = [&](const TPointElement& e) {
    if (model_.IsValidWireIndex(e.WireIndex())) {
      driven[find(pieces_[static_cast<std::size_t>(e.WireIndex())][0].from)] = 1;
    }
  };
  for (const TSource& s : model_.Sources()) {
    drive(s);
  }
  for (const auto& load : model_.Loads()) {
    drive(*load);
  }
  for (int w = 0; w < static_cast<int>(pieces_.size()); ++w) {
    for (TPiece& p : pieces_[static_cast<std::size_t>(w)]) {
      const std::size_t root = find(p.from);
      const int meshes = pieceCount[root] - nodeCount[root] + 1;
      p.limit = !driven[root] && meshes >= kScreenMeshes ? screenLimit_ : AntennaLimit(w);
    }
  }
}

// A screen wire reaching less than kStubFraction of a segment beyond its last crossing ends there:
// its free end carries next to no current, and kept it would force tapers onto every wire of that
// crossing.
void TGrader::PruneStubs() {
  std::vector<int> count(nodes_.size(), 0);
  for (const auto& wire : pieces_) {
    for (const TPiece& p : wire) {
      ++count[static_cast<std::size_t>(p.from)];
      ++count[static_cast<std::size_t>(p.to)];
    }
  }
  const auto stub = [&](const TPiece& p, int end) {
    return p.limit == screenLimit_ && count[static_cast<std::size_t>(end)] == 1 &&
           p.length < kStubFraction * p.limit;
  };
  for (auto& wire : pieces_) {
    if (wire.size() > 1 && stub(wire.front(), wire.front().from)) {
      wire.erase(wire.begin());
    }
    if (wire.size() > 1 && stub(wire.back(), wire.back().to)) {
      wire.pop_back();
    }
  }
}

// Sources and loads at wire ends ask for a short segment there; those at a wire's centre get a
// segment centred exactly on it.
bool TGrader::PlaceElements(std::string& refusal) {
  centreSegment_.assign(pieces_.size(), -1);
  centrePiece_.assign(pieces_.size(), -1);
  const auto place = [&](const TPointElement& e) {
    if (!model_.IsValidWireIndex(e.WireIndex())) {
      return true;
    }
    const int w = e.WireIndex();
    auto& wire = pieces_[static_cast<std::size_t>(w)];
    if (e.Place() == plCentre) {
      return centrePiece_[static_cast<std::size_t>(w)] >= 0 || PlaceCentre(w, refusal);
    }
    const int node = e.Place() == plBegin ? wire.front().from : wire.back().to;
    const TPiece& piece = e.Place() == plBegin ? wire.front() : wire.back();
    const double radius = model_.Wires()[static_cast<std::size_t>(w)].Radius();
    const double segment =
        std::clamp(NearestOther(node) * rules_.endSpacing / density_, kMinSegmentRadii * radius, piece.limit);
    // A node of size h starts its pieces with segments of h·(e^g − 1)/g.
    double& size = nodeSize_[static_cast<std::size_t>(node)];
    size = std::min(size, segment * g_ / std::expm1(g_));
    return true;
  };
  for (const TSource& s : model_.Sources()) {
    if (!place(s)) {
      return false;
    }
  }
  for (const auto& load : model_.Loads()) {
    if (!place(*load)) {
      return false;
    }
  }
  return true;
}

bool TGrader::PlaceCentre(int w, std::string& refusal) {
  auto& wire = pieces_[static_cast<std::size_t>(w)];
  double total = 0.0;
  for (const TPiece& p : wire) {
    total += p.length;
  }
  double start = 0.0;
  std::size_t k = 0;
  while (k + 1 < wire.size() && start + wire[k].length < total / 2) {
    start += wire[k].length;
    ++k;
  }
  TPiece piece = wire[k];
  const double da = std::clamp(total / 2 - start, 0.0, piece.length);
  const double db = piece.length - da;
  centrePiece_[static_cast<std::size_t>(w)] = static_cast<int>(k);
  if (std::fabs(da - db) <= 1e-9 * piece.length) {
    wire[k].centred = true; // the piece itself is symmetric about the centre
    return true;
  }
  // The centre segment and what is left on each side must each hold a segment of two radii.
  const double minSegment = MinSegment(w);
  const double room = std::min(da, db);
  if (room < 1.5 * minSegment) {
    refusal = text::Arg(text::Tr("Analysis", "Источник или нагрузка в середине провода %1 приходится на "
                                             "место его соединения с другим проводом: NEC-2 ставит их "
                                             "только в середину сегмента. Перенесите соединение дальше "
                                             "чем на %2 м от середины провода"),
                        {std::to_string(w + 1), Number(1.5 * minSegment)});
    return false;
  }
  // The centre segment, and on each side what is left of the piece, at least half as long.
  const double s = std::max(minSegment, std::min({piece.limit, room, 2 * (room - minSegment)}));
  const TPoint3 a = nodes_[static_cast<std::size_t>(piece.from)];
  const TPoint3 b = nodes_[static_cast<std::size_t>(piece.to)];
  const int n1 = static_cast<int>(nodes_.size());
  nodes_.push_back(Between(a, b, (da - s / 2) / piece.length));
  nodes_.push_back(Between(a, b, (da + s / 2) / piece.length));
  nodeSize_.resize(nodes_.size(), std::numeric_limits<double>::infinity());
  const int n2 = n1 + 1;
  const auto length = [&](int from, int to) {
    return Distance(nodes_[static_cast<std::size_t>(from)], nodes_[static_cast<std::size_t>(to)]);
  };
  const TPiece left{piece.from, n1, length(piece.from, n1), piece.limit, false, false};
  const TPiece middle{n1, n2, length(n1, n2), piece.limit, false, true};
  const TPiece right{n2, piece.to, length(n2, piece.to), piece.limit, false, false};
  wire[k] = left;
  wire.insert(wire.begin() + static_cast<std::ptrdiff_t>(k) + 1, {middle, right});
  centrePiece_[static_cast<std::size_t>(w)] = static_cast<int>(k) + 1;
  return true;
}

// Each node's size: the shortest segment any of its pieces asks for there, grown by at most
// ln(taper) per unit of length along the wires from every node that asks for less.
void TGrader::SpreadSizes() {
  std::vector<std::vector<std::pair<int, double>>> next(nodes_.size());
  for (int w = 0; w < static_cast<int>(pieces_.size()); ++w) {
    for (const TPiece& p : pieces_[static_cast<std::size_t>(w)]) {
      // A piece shorter than the limit is one segment at density 1 (a centred one MinCount): its own
      // length sets the size at its ends.
      const double own = std::min(p.limit, p.length / (p.centred ? MinCount(w, p) : density_));
      for (const int n : {p.from, p.to}) {
        nodeSize_[static_cast<std::size_t>(n)] = std::min(nodeSize_[static_cast<std::size_t>(n)], own);
      }
      next[static_cast<std::size_t>(p.from)].emplace_back(p.to, p.length);
      next[static_cast<std::size_t>(p.to)].emplace_back(p.from, p.length);
    }
  }
  using TEntry = std::pair<double, int>;
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> queue;
  for (std::size_t n = 0; n < nodes_.size(); ++n) {
    queue.emplace(nodeSize_[n], static_cast<int>(n));
  }
  while (!queue.empty()) {
    const auto [size, n] = queue.top();
    queue.pop();
    if (size > nodeSize_[static_cast<std::size_t>(n)]) {
      continue;
    }
    for (const auto& [m, length] : next[static_cast<std::size_t>(n)]) {
      const double grown = size + g_ * length;
      if (grown < nodeSize_[static_cast<std::size_t>(m)]) {
        nodeSize_[static_cast<std::size_t>(m)] = grown;
        queue.emplace(grown, m);
      }
    }
  }
}

// How many segments a piece gets: what its size field asks for, at least MinCount, no shorter than
// kMinSegmentRadii radii, odd when it carries a centre element.
int TGrader::Count(int wire, const TPiece& piece) const {
  if (piece.single) {
    return 1;
  }
  const double wanted = Field(piece).Integral();
  const double cap = std::max(1.0, std::floor(piece.length / MinSegment(wire) + 1e-9));
  const int least = MinCount(wire, piece);
  int n = static_cast<int>(std::min(std::max(1.0, std::ceil(wanted - kSlack)), cap));
  n = std::max(n, least);
  if (piece.centred && n % 2 == 0) {
    n = n + 1 <= cap ? n + 1 : n - 1;
  }
  return n;
}

TSizeField TGrader::Field(const TPiece& piece) const {
  double ha = nodeSize_[static_cast<std::size_t>(piece.from)];
  double hb = nodeSize_[static_cast<std::size_t>(piece.to)];
  if (piece.centred) {
    ha = hb = std::min(ha, hb);
  }
  return {piece.length, ha, hb, piece.limit, g_};
}

// The segment ends along a piece, from 0 to its length, n segments.
std::vector<double> TGrader::Boundaries(int wire, const TPiece& piece, int n) const {
  const double length = piece.length;
  if (piece.single) {
    return {0.0, length};
  }
  std::vector<double> x(static_cast<std::size_t>(n) + 1);
  const TSizeField field = Field(piece);
  const double wanted = field.Integral();
  for (int j = 0; j <= n; ++j) {
    x[static_cast<std::size_t>(j)] = field.Position(wanted * j / n);
  }
  x.front() = 0.0;
  x.back() = length;
  // The field may end a piece with a segment a little shorter than its node asks for: never below
  // kMinSegmentRadii radii.
  const double least = MinSegment(wire);
  if (n >= 2 && x[1] < least) {
    x[1] = std::min(least, (x[0] + x[2]) / 2);
  }
  if (n >= 2 && length - x[static_cast<std::size_t>(n) - 1] < least) {
    x[static_cast<std::size_t>(n) - 1] =
        std::max(length - least, (x[static_cast<std::size_t>(n) - 2] + length) / 2);
  }
  if (piece.centred) {
    for (int j = n / 2 + 1; j <= n; ++j) {
      x[static_cast<std::size_t>(j)] = length - x[static_cast<std::size_t>(n - j)];
    }
  }
  return x;
}

// Groups the segments of a piece into GW cards: runs of equal segments, and runs that grow by one
// ratio (GC cards).
void TGrader::AddRuns(int wire, const TPiece& piece, const std::vector<double>& x,
                      TSegmentation& result) const {
  const TPoint3 a = nodes_[static_cast<std::size_t>(piece.from)];
  const TPoint3 b = nodes_[static_cast<std::size_t>(piece.to)];
  const std::size_t n = x.size() - 1;
  const auto point = [&](std::size_t j) {
    return j == 0 ? a : j == n ? b : Between(a, b, x[j] / piece.length);
  };
  const auto len = [&](std::size_t j) { return x[j + 1] - x[j]; };
  const double radius = model_.Wires()[static_cast<std::size_t>(wire)].Radius();
  std::size_t k = 0;
  while (k < n) {
    std::size_t m = k;
    double ratio = 1.0;
    if (k + 1 < n) {
      ratio = len(k + 1) / len(k);
      m = k + 1;
      while (m + 1 < n && std::fabs(len(m + 1) / len(m) - ratio) <= 1e-7 * ratio) {
        ++m;
      }
    }
    if (std::fabs(ratio - 1.0) <= 1e-9) {
      ratio = 1.0;
    }
    result.runs.push_back({wire + 1, point(k), point(m + 1), static_cast<int>(m - k + 1), ratio, radius});
    k = m + 1;
  }
}

void TGrader::Cut(TSegmentation& result) {
  const auto& wires = model_.Wires();
  std::vector<std::vector<int>> counts(wires.size());
  result.wireSegments.assign(wires.size(), 0);
  for (std::size_t w = 0; w < wires.size(); ++w) {
    for (const TPiece& piece : pieces_[w]) {
      counts[w].push_back(Count(static_cast<int>(w), piece));
      result.wireSegments[w] += counts[w].back();
    }
    result.total += static_cast<std::size_t>(result.wireSegments[w]);
  }
  // A model above the limit is refused by its count: no cards for it.
  if (result.total > kMaxSegments) {
    return;
  }
  std::vector<std::size_t> firstSegment(wires.size(), 0);
  result.shortestRadii = std::numeric_limits<double>::infinity();
  std::size_t start = 0;
  for (std::size_t w = 0; w < wires.size(); ++w) {
    firstSegment[w] = start;
    int done = 0;
    for (std::size_t k = 0; k < pieces_[w].size(); ++k) {
      const int n = counts[w][k];
      const std::vector<double> x = Boundaries(static_cast<int>(w), pieces_[w][k], n);
      if (static_cast<int>(k) == centrePiece_[w]) {
        centreSegment_[w] = done + (n - 1) / 2;
      }
      for (int j = 0; j < n; ++j) {
        const double len = x[static_cast<std::size_t>(j) + 1] - x[static_cast<std::size_t>(j)];
        result.shortestRadii = std::min(result.shortestRadii, len / wires[w].Radius());
      }
      AddRuns(static_cast<int>(w), pieces_[w][k], x, result);
      done += n;
    }
    start += static_cast<std::size_t>(done);
  }
  result.extendedKernel = result.shortestRadii < kStandardKernelRadii;
  for (const TSource& s : model_.Sources()) {
    result.sources.push_back(Place(s, firstSegment, result));
  }
  for (const auto& load : model_.Loads()) {
    result.loads.push_back(Place(*load, firstSegment, result));
  }
}

TSegmentPlace TGrader::Place(const TPointElement& element, const std::vector<std::size_t>& firstSegment,
                             const TSegmentation& result) const {
  if (!model_.IsValidWireIndex(element.WireIndex())) {
    return {};
  }
  const auto w = static_cast<std::size_t>(element.WireIndex());
  const int count = result.wireSegments[w];
  int index = 0;
  switch (element.Place()) {
  case plBegin:
    index = element.Offset();
    break;
  case plEnd:
    index = count - 1 - element.Offset();
    break;
  default:
    index = centreSegment_[w] + element.Offset();
    break;
  }
  index = std::clamp(index, 0, count - 1);
  return {static_cast<int>(w) + 1, index + 1, firstSegment[w] + static_cast<std::size_t>(index) + 1};
}

} // namespace

TSegmentation SegmentWires(const TMAAFile& model, const TWireGraph& graph, const TSegmentRules& rules) {
  TGrader grader(model, graph, rules);
  return grader.Run();
}

} // namespace zentrel::analysis
