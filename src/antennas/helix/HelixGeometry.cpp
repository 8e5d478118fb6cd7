#include "antennas/helix/Helix.h"
#include "generators/Generators.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zentrel::antennas::helix {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kTwoPiThirds = 2.0943951023931957;

enum HelixFeed { hfNearReflector = 0, hfFarEnd = 1 };
enum HelixArray { haNone = 0, haTriangle = 1, haSquare = 2 };

// Whole rings of the reflector web: trunc(rr / h) with no tolerance. Saturates instead of
// overflowing, so that an oversized web is counted (and refused) rather than wrapped.
std::uint64_t RingCount(double rr, double h) {
  const double rings = std::trunc(rr / h);
  if (!(rings > 0)) {
    return 0;
  }
  if (rings >= 18446744073709551616.0) { // 2^64
    return std::numeric_limits<std::uint64_t>::max();
  }
  return static_cast<std::uint64_t>(rings);
}

// Everything the generator derives from the page before building, shared with the wire count so
// that both agree to the last ring.
struct HelixParams {
  int points; // Na, points per turn
  int turns;  // N
  int feed;   // HXPowerTypeGroup
  int array;  // HXArrayGroup
  int side;   // M, helices along a side of the square
  bool varyRadius, varyStep;
  double r; // wire radius
  double rh, r2, s, s2, d, dl, h, dp;
  double rt; // corner-to-centre distance of the triangle
  double rr; // reflector radius
  std::uint64_t rings;
  std::uint64_t helices;
};

HelixParams ReadHelix(const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  HelixParams p{};
  p.points = values[HXCurrencyEdit];
  p.rh = ReadLength(values, header, HXRadiusEdit);
  p.s = ReadLength(values, header, HXStepEdit);
  p.varyRadius = values[HXVaryRadiusBox];
  p.r2 = ReadLength(values, header, HXEndRadiusEdit);
  p.varyStep = values[HXVaryStepBox];
  p.s2 = ReadLength(values, header, HXEndStepEdit);
  p.turns = values[HXCountEdit];
  p.h = ReadLength(values, header, HXScreenStepEdit);
  p.dl = ReadLength(values, header, HXScreenOutEdit);
  p.dp = ReadLength(values, header, HXScreenDistanceEdit);
  p.feed = values[HXPowerTypeGroup];
  p.array = values[HXArrayGroup];
  const double tDistance = ReadLength(values, header, HXTDistanceEdit);
  const double sDistance = ReadLength(values, header, HXSDistanceEdit);
  p.side = values[HXSCountEdit];

  p.r = header.radius;
  p.d = p.array == haTriangle ? tDistance : p.array == haSquare ? sDistance : 0.0;
  // The end radius counts even when the radius does not vary.
  p.rr = std::max(p.rh, p.r2) + p.dl;
  switch (p.array) {
  case haNone:
    p.helices = 1;
    break;
  case haTriangle:
    p.helices = 3;
    p.rt = p.d / std::sqrt(3.0);
    p.rr = std::min(p.rr, p.rt);
    break;
  case haSquare: {
    const std::uint64_t m = static_cast<std::uint64_t>(std::max(p.side, 0));
    p.helices = SatMul(m, m);
    p.rr = std::min(p.rr, p.d / 2.0);
    break;
  }
  default:
    p.helices = 0;
    break;
  }
  p.rings = RingCount(p.rr, p.h);
  return p;
}

std::uint64_t ConnectionWires(int feed) {
  return feed == hfNearReflector ? 1 : feed == hfFarEnd ? 2 : 0;
}

std::uint64_t WiresPerHelix(const HelixParams& p) {
  const std::uint64_t na = static_cast<std::uint64_t>(std::max(p.points, 0));
  const std::uint64_t n = static_cast<std::uint64_t>(std::max(p.turns, 0));
  const std::uint64_t helix = SatMul(n, na);
  const std::uint64_t web = SatMul(na, SatAdd(1, p.rings));
  return SatAdd(SatAdd(SatAdd(1, helix), ConnectionWires(p.feed)), web);
}

struct AxisPosition {
  double y, z;
};

std::vector<AxisPosition> AxisPositions(const HelixParams& p) {
  std::vector<AxisPosition> positions(static_cast<std::size_t>(p.helices));
  switch (p.array) {
  case haNone:
    positions[0] = {0.0, 0.0};
    break;
  case haTriangle: {
    // Filled from the last slot to the first while the angle grows by 2pi/3.
    double alpha = 0.0;
    for (std::size_t k = positions.size(); k-- > 0;) {
      positions[k] = {p.rt * std::sin(alpha), p.rt * std::cos(alpha)};
      alpha += kTwoPiThirds;
    }
    break;
  }
  case haSquare: {
    std::size_t i = 0;
    for (int u = p.side; u >= 1; --u) {
      for (int v = p.side; v >= 1; --v) {
        positions[i++] = {v * p.d, u * p.d};
      }
    }
    break;
  }
  default:
    break;
  }
  return positions;
}

class HelixBuilder {
public:
  HelixBuilder(TMAAFile& model, const HelixParams& p)
      : model_(model), p_(p), dTheta_(kTwoPi / p.points), dx_(p.s / p.points),
        dR_(p.varyRadius ? (p.rh - p.r2) / (p.turns * p.points) : 0.0),
        dS_(p.varyStep ? (p.s - p.s2) / (p.turns * p.points * p.points) : 0.0) {}

  void Build(double y, double z) {
    const double dp = p_.dp;
    const int feed = model_.AddWire(kAntennaSegments, -dp, y, z, 0.0, y, z, p_.r);
    model_.AddSource(feed, plCentre, 1.0, 0.0, 0);

    // The helix turns from +Y towards +Z as X grows.
    const double x0 = 0.0, y0 = y + p_.rh, z0 = z;
    double px = x0, py = y0, pz = z0;
    double q = p_.rh, a = dx_, x = 0.0, theta = dTheta_;
    const int total = p_.turns * p_.points;
    for (int k = 1; k <= total; ++k) {
      x = x + a;
      const double ny = y + q * std::cos(theta);
      const double nz = z + q * std::sin(theta);
      model_.AddWire(kAntennaSegments, px, py, pz, x, ny, nz, p_.r);
      px = x;
      py = ny;
      pz = nz;
      theta = theta + dTheta_;
      q = q - dR_;
      a = a - dS_;
    }

    if (p_.feed == hfNearReflector) {
      model_.AddWire(kAntennaSegments, 0.0, y, z, x0, y0, z0, p_.r);
    } else if (p_.feed == hfFarEnd) {
      model_.AddWire(kAntennaSegments, 0.0, y, z, px, y, z, p_.r);
      model_.AddWire(kAntennaSegments, px, y, z, px, py, pz, p_.r);
    }

    BuildReflector(y, z);
  }

private:
  // Spokes and polygonal rings in the plane X = -Dp around the helix axis.
  void BuildReflector(double y, double z) {
    const double dp = p_.dp, rr = p_.rr, h = p_.h;
    double beta = 0.0;
    double cosPrev = std::cos(beta), sinPrev = std::sin(beta);
    for (int j = 1; j <= p_.points; ++j) {
      beta = beta + dTheta_;
      const double cosNext = std::cos(beta), sinNext = std::sin(beta);
      model_.AddWire(kScreenSegments, -dp, y, z, -dp, y + rr * cosPrev, z + rr * sinPrev, p_.r);
      double rho = 0.0;
      for (std::uint64_t i = 1; i <= p_.rings; ++i) {
        rho = rho + h;
        model_.AddWire(kScreenSegments, -dp, y + rho * cosPrev, z + rho * sinPrev, -dp, y + rho * cosNext,
                       z + rho * sinNext, p_.r);
      }
      cosPrev = cosNext;
      sinPrev = sinNext;
    }
  }

  TMAAFile& model_;
  const HelixParams& p_;
  double dTheta_; // angular step per point
  double dx_;     // axial advance of the first point
  double dR_;     // radius decrement per point
  double dS_;     // advance decrement per point
};

} // namespace

std::uint64_t CountWires(const TPageValues& values) {
  const HelixParams p = ReadHelix(values);
  return SatMul(p.helices, WiresPerHelix(p));
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const HelixParams p = ReadHelix(values);
  ReserveWires(model, SatMul(p.helices, WiresPerHelix(p)));
  const std::vector<AxisPosition> positions = AxisPositions(p);
  // Equalising once at the end gives every source 1/C and phase 0, as equalising after each
  // source would, without touching all earlier sources every time.
  model.SetEqualizeSources(false);
  HelixBuilder builder(model, p);
  for (const AxisPosition& at : positions) {
    builder.Build(at.y, at.z);
  }
  model.SetEqualizeSources(true);
}

} // namespace zentrel::antennas::helix
