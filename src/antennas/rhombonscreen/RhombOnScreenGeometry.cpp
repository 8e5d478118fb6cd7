#include "antennas/rhombonscreen/RhombOnScreen.h"
#include "generators/Generators.h"

#include <cmath>
#include <limits>

namespace zentrel::antennas::rhombonscreen {

namespace {

enum RhombOnScreenVariant {
  rvHorizontal = 0,
  rvVertical = 1,
  rvSpace = 2,    // two tilted rhombi, each over its own grid
  rvCorner = 3,   // horizontal rhombus between two tilted grids
  rvBackward = 4, // as rvCorner, fed from the other end
};

constexpr std::uint64_t kCountLimit = std::numeric_limits<std::uint64_t>::max();

// trunc(q) as a count. A quotient no count can hold (huge, infinite or not a number) saturates,
// so that the model is refused instead of the conversion overflowing.
std::uint64_t TruncCount(double q) {
  constexpr double kTwoPow64 = 18446744073709551616.0;
  if (!(q < kTwoPow64)) {
    return kCountLimit;
  }
  return q > 0 ? static_cast<std::uint64_t>(q) : 0;
}

struct Geometry {
  int variant;
  double r, g;
  double phi, delta;
  double length, height; // L and H, in metres
  double h, dL, dH;      // grid step, grid overhang, shift of the tilted grids
  double s, c;
  double wx, wy;
  double alpha;  // slope of the tilted grids of rvCorner and rvBackward
  double wxGrid; // length of a grid along the antenna axis (slanted for tilted grids)
  double x0, hx, hy;
  std::uint64_t nx; // cross wires of one grid
  std::uint64_t m;  // lengthwise wires on each side of the axis of one grid
  double resistance;
};

Geometry Derive(const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  const double phiDegrees = values[ROSPhiEdit];
  int variant = values[ROSTypeGroup];
  const double betaDegrees = values[ROSDeltaEdit];
  const int lengthMode = values[ROSLengthGroup];
  const int heightMode = values[ROSHeightGroup];
  const double gap = values[ROSLineWidthEdit];
  const double resistance = values[ROSResistanceEdit];
  const double h = ReadLength(values, header, ROSScreenStepEdit);
  const double dL = ReadLength(values, header, ROSScreenOutEdit);
  const double dH = ReadLength(values, header, ROSScreenShiftEdit);
  const double manualLength = values[ROSLengthEdit];
  const double manualHeight = values[ROSHeightEdit];
  if (variant < rvHorizontal || variant > rvBackward) {
    variant = rvHorizontal;
  }

  Geometry p{};
  p.variant = variant;
  p.r = header.radius;
  p.phi = phiDegrees * kDegToRad;
  p.delta = betaDegrees * kDegToRad;
  const bool autoLength = lengthMode == 0;
  const bool autoHeight = heightMode == 0;
  // An automatic value is in wavelengths whatever the header says, but scales only itself.
  const double length = Metres(autoLength ? 0.5 / (1.0 - std::cos(p.delta) * std::sin(p.phi)) : manualLength,
                               header, header.inLambda || autoLength);
  const double height =
      Metres(autoHeight ? 0.25 / std::sin(p.delta) : manualHeight, header, header.inLambda || autoHeight);
  p.length = length;
  p.height = height;
  p.h = h;
  p.dL = dL;
  p.dH = dH;

  p.g = gap * kGapToHalfGap;
  p.s = std::sin(p.phi) * length;
  p.c = std::cos(p.phi) * length + p.g;
  p.wx = (p.s + dL) * 2.0;
  p.wy = (std::cos(p.phi) * length + dL) * 2.0;
  p.wxGrid = p.wx;
  if (variant == rvCorner || variant == rvBackward) {
    p.alpha = variant == rvCorner ? p.delta / 2 : (kPi - p.delta) / 2;
    p.wxGrid = p.wx / std::cos(p.alpha);
  }
  p.nx = SatAdd(TruncCount(p.wxGrid / h), 1);
  p.m = TruncCount(p.wy / h) / 2;
  p.x0 = -p.s - dL;
  p.hy = 0.5 * p.wy;
  p.hx = 0.5 * p.wxGrid;
  p.resistance = resistance;
  return p;
}

std::uint64_t WireCount(const Geometry& p) {
  const std::uint64_t lengthwise = SatAdd(SatMul(2, p.m), 1); // of one grid
  switch (p.variant) {
  case rvSpace:
    return SatAdd(11, SatAdd(SatMul(2, p.nx), SatMul(2, lengthwise)));
  case rvCorner:
  case rvBackward:
    return SatAdd(6, SatAdd(SatMul(2, p.nx), SatMul(2, lengthwise)));
  default:
    return SatAdd(6, SatAdd(p.nx, lengthwise));
  }
}

class Builder {
public:
  Builder(TMAAFile& model, const Geometry& p) : model_(model), p_(p) {}

  void Build() {
    switch (p_.variant) {
    case rvVertical:
      BuildFlat(true);
      break;
    case rvSpace:
      BuildSpace();
      break;
    case rvCorner:
    case rvBackward:
      BuildCorner();
      break;
    default:
      BuildFlat(false);
      break;
    }
  }

private:
  int Antenna(double x1, double y1, double z1, double x2, double y2, double z2) {
    return Add(kAntennaSegments, x1, y1, z1, x2, y2, z2);
  }
  void Grid(double x1, double y1, double z1, double x2, double y2, double z2) {
    Add(kScreenSegments, x1, y1, z1, x2, y2, z2);
  }
  // The vertical variant is the horizontal one with X and Z exchanged in every point.
  int Add(int segments, double x1, double y1, double z1, double x2, double y2, double z2) {
    if (swapXZ_) {
      return model_.AddWire(segments, z1, y1, x1, z2, y2, x2, p_.r);
    }
    return model_.AddWire(segments, x1, y1, z1, x2, y2, z2, p_.r);
  }
  void Source(int wire) { model_.AddSource(wire, plCentre, 1.0, 0.0, 0); }
  void Load(int wire) { model_.AddImpedanceLoad(wire, plCentre, p_.resistance, 0.0, 0); }

  // The rhombus in the plane Z = 0; backward radiation swaps the feed and the terminating load.
  void BuildRhombus(bool backward) {
    const double s = p_.s, c = p_.c, g = p_.g;
    const int rear = Antenna(-s, -g, 0, -s, g, 0);
    if (backward) {
      Load(rear);
    } else {
      Source(rear);
    }
    const int front = Antenna(s, -g, 0, s, g, 0);
    if (backward) {
      Source(front);
    } else {
      Load(front);
    }
    Antenna(-s, -g, 0, 0, -c, 0);
    Antenna(0, -c, 0, s, -g, 0);
    Antenna(-s, g, 0, 0, c, 0);
    Antenna(0, c, 0, s, g, 0);
  }

  void BuildFlat(bool vertical) {
    swapXZ_ = vertical;
    BuildRhombus(false);
    const double z = -p_.height;
    double x = p_.x0;
    for (std::uint64_t k = 0; k < p_.nx; ++k) {
      Grid(x, -p_.hy, z, x, p_.hy, z);
      x += p_.h;
    }
    Grid(-p_.hx, 0, z, p_.hx, 0, z);
    double y = 0.0;
    for (std::uint64_t j = 1; j <= p_.m; ++j) {
      y += p_.h;
      Grid(-p_.hx, y, z, p_.hx, y, z);
      Grid(-p_.hx, -y, z, p_.hx, -y, z);
    }
  }

  // Two grids mirrored in the plane Z = 0: the cross wires start at (x, z) and advance by
  // (dx, dz); every lengthwise wire runs from (xa, za) to (xb, zb) of the upper grid.
  void BuildTwinGrids(double x, double z, double dx, double dz, double xa, double za, double xb, double zb) {
    const double hy = p_.hy;
    for (std::uint64_t k = 0; k < p_.nx; ++k) {
      Grid(x, -hy, z, x, hy, z);
      Grid(x, -hy, -z, x, hy, -z);
      x += dx;
      z += dz;
    }
    Grid(xa, 0, za, xb, 0, zb);
    Grid(xa, 0, -za, xb, 0, -zb);
    double y = 0.0;
    for (std::uint64_t j = 1; j <= p_.m; ++j) {
      y += p_.h;
      Grid(xa, y, za, xb, y, zb);
      Grid(xa, -y, za, xb, -y, zb);
      Grid(xa, y, -za, xb, y, -zb);
      Grid(xa, -y, -za, xb, -y, -zb);
    }
  }

  void BuildSpace() {
    const double s = p_.s, c = p_.c, g = p_.g;
    const double cosD = std::cos(p_.delta);
    const double sinD = std::sin(p_.delta);
    const double xm = cosD * s;
    const double zm = sinD * s;
    const double ze = 2.0 * zm;
    Source(Antenna(-xm, -g, 0, -xm, g, 0));
    Load(Antenna(xm, -g, ze, xm, g, ze));
    Load(Antenna(xm, -g, -ze, xm, g, -ze));
    for (const double sign : {1.0, -1.0}) {
      const double zmS = sign * zm;
      const double zeS = sign * ze;
      Antenna(-xm, -g, 0, 0, -c, zmS);
      Antenna(0, -c, zmS, xm, -g, zeS);
      Antenna(-xm, g, 0, 0, c, zmS);
      Antenna(0, c, zmS, xm, g, zeS);
    }
    // Each grid lies parallel to its rhombus, at the distance H on its outer side.
    const double xs = cosD * p_.x0 - sinD * p_.height;
    const double zs = cosD * p_.height - sinD * p_.dL;
    BuildTwinGrids(xs, zs, cosD * p_.h, sinD * p_.h, xs, zs, xs + cosD * p_.wx, zs + sinD * p_.wx);
  }

  void BuildCorner() {
    BuildRhombus(p_.variant == rvBackward);
    const double cosA = std::cos(p_.alpha);
    const double sinA = std::sin(p_.alpha);
    const double hx = p_.hx;
    BuildTwinGrids(p_.x0, p_.dH, cosA * p_.h, sinA * p_.h, -cosA * hx, p_.dH, cosA * hx,
                   p_.dH + sinA * (2.0 * hx));
  }

  TMAAFile& model_;
  const Geometry& p_;
  bool swapXZ_ = false;
};

} // namespace

std::uint64_t CountWires(const TPageValues& values) {
  return WireCount(Derive(values));
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const Geometry p = Derive(values);
  if (p.g > p.r) {
    // The space variant feeds its two rhombi in parallel.
    const double z0 = LineImpedance(p.g, p.r);
    model.Environment.SetR(p.variant == rvSpace ? z0 * 0.5 : z0);
  }
  ReserveWires(model, WireCount(p));
  Builder(model, p).Build();
}

} // namespace zentrel::antennas::rhombonscreen
