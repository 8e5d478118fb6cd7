#include "antennas/rhombic/Rhombic.h"
#include "generators/Generators.h"

#include <cmath>

namespace zentrel::antennas::rhombic {

namespace {

enum RhombicConstruction { rcPlain = 0, rcCascade = 1, rcKink = 2 };

struct RhombicParams {
  int construction;
  bool invertPower;
  int cascades; // Nc, the additional cascades
  double s, c, cPrime, g, r;
  double dl, hy, hz;
  double resistance;
};

std::uint64_t WiresPerCopy(int construction, int cascades, double dl) {
  switch (construction) {
  case rcCascade: {
    const std::uint64_t nc = static_cast<std::uint64_t>(cascades < 0 ? 0 : cascades);
    const std::uint64_t base = SatAdd(2, SatMul(4, nc + 1));
    return dl > 0 ? SatAdd(base, SatMul(2, nc)) : base;
  }
  case rcKink:
    return 8;
  default:
    return 6;
  }
}

class RhombicBuilder {
public:
  RhombicBuilder(TMAAFile& model, const RhombicParams& p) : model_(model), p_(p) {}

  // Builds one storey copy with its source and load; (y0, z0) is the copy's offset.
  void BuildCopy(double y0, double z0) {
    y0_ = y0;
    z0_ = z0;
    switch (p_.construction) {
    case rcCascade:
      if (p_.invertPower) {
        BuildCrossedCascade();
      } else {
        BuildCascade();
      }
      break;
    case rcKink:
      BuildKink();
      break;
    default:
      BuildPlain();
      break;
    }
  }

private:
  int Wire(double x1, double y1, double z1, double x2, double y2, double z2) {
    return model_.AddWire(kAntennaSegments, x1, y0_ + y1, z0_ + z1, x2, y0_ + y2, z0_ + z2, p_.r);
  }
  void Feed(double x1, double y1, double z1, double x2, double y2, double z2) {
    model_.AddSource(Wire(x1, y1, z1, x2, y2, z2), plCentre, 1.0, 0.0, 0);
  }
  void Load(double x1, double y1, double z1, double x2, double y2, double z2) {
    model_.AddImpedanceLoad(Wire(x1, y1, z1, x2, y2, z2), plCentre, p_.resistance, 0.0, 0);
  }

  void BuildPlain() {
    const double s = p_.s, c = p_.c, g = p_.g;
    Feed(-s, -g, 0, -s, g, 0);
    Load(s, -g, 0, s, g, 0);
    Wire(-s, -g, 0, 0, -c, 0);
    Wire(0, -c, 0, s, -g, 0);
    Wire(-s, g, 0, 0, c, 0);
    Wire(0, c, 0, s, g, 0);
  }

  void BuildCascade() {
    const double s = p_.s, c = p_.c, g = p_.g, dl = p_.dl;
    Feed(0, -g, 0, 0, g, 0);
    double x = 0.0;
    for (int j = 0; j <= p_.cascades; ++j) {
      if (j > 0 && dl > 0) {
        Wire(x, -g, 0, x + dl, -g, 0);
        Wire(x, g, 0, x + dl, g, 0);
        x += dl;
      }
      const double mid = x + s;
      const double end = mid + s;
      Wire(x, -g, 0, mid, -c, 0);
      Wire(x, g, 0, mid, c, 0);
      Wire(mid, -c, 0, end, -g, 0);
      Wire(mid, c, 0, end, g, 0);
      x = end;
    }
    Load(x, -g, 0, x, g, 0);
  }

  // The line's gap lies along Z, so that every second rhombus swaps the conductors.
  void BuildCrossedCascade() {
    const double s = p_.s, c = p_.cPrime, g = p_.g, dl = p_.dl;
    Feed(0, 0, -g, 0, 0, g);
    double x = 0.0;
    for (int j = 0; j <= p_.cascades; ++j) {
      if (j > 0 && dl > 0) {
        Wire(x, 0, -g, x + dl, 0, -g);
        Wire(x, 0, g, x + dl, 0, g);
        x += dl;
      }
      const double sg = (j % 2 == 0) ? g : -g; // sigma * g
      const double mid = x + s;
      const double end = mid + s;
      Wire(x, 0, -sg, mid, -c, -sg);
      Wire(x, 0, sg, mid, c, sg);
      Wire(mid, -c, -sg, end, 0, -sg);
      Wire(mid, c, sg, end, 0, sg);
      x = end;
    }
    Load(x, 0, -g, x, 0, g);
  }

  // The rear V is moved by Hy along Y and Hz along Z; short wires join it to the front V.
  void BuildKink() {
    const double s = p_.s, c = p_.c, g = p_.g, hy = p_.hy, hz = p_.hz;
    Feed(-s, -g, 0, -s, g, 0);
    Load(s, hy - g, hz, s, hy + g, hz);
    Wire(-s, -g, 0, 0, -c, 0);
    Wire(0, -c, 0, 0, hy - c, hz);
    Wire(0, hy - c, hz, s, hy - g, hz);
    Wire(-s, g, 0, 0, c, 0);
    Wire(0, c, 0, 0, hy + c, hz);
    Wire(0, hy + c, hz, s, hy + g, hz);
  }

  TMAAFile& model_;
  const RhombicParams& p_;
  double y0_ = 0.0;
  double z0_ = 0.0;
};

} // namespace

std::uint64_t CountWires(const TPageValues& values) {
  const int storeys = values[RCountEdit];
  const std::uint64_t copies =
      SatMul(static_cast<std::uint64_t>(storeys < 0 ? 0 : storeys), values[RAdditionBox] ? 2 : 1);
  return SatMul(
      copies, WiresPerCopy(values[RModifiedGroup], values[RCascadeCountEdit], values[RCascadeDistanceEdit]));
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  const double phiDegrees = values[RPhiEdit];
  const int lengthMode = values[RLengthGroup];
  // An automatic side is a wavelength value, and then every length of the page is one too.
  const bool inWavelengths = header.inLambda || lengthMode == 0 || lengthMode == 1;
  const double delta = values[RLineWidthEdit];
  const double resistance = values[RResistanceEdit];
  const int storeys = values[RCountEdit];
  const double d = ReadLength(values, header, RDistanceEdit, inWavelengths);
  const bool addition = values[RAdditionBox];
  const double dy = ReadLength(values, header, RHorOffsetEdit, inWavelengths);
  const double dz = ReadLength(values, header, RVertOffsetEdit, inWavelengths);
  const int construction = values[RModifiedGroup];
  const double dl = ReadLength(values, header, RCascadeDistanceEdit, inWavelengths);
  const int cascades = values[RCascadeCountEdit];
  const bool invertPower = values[RInvertPowerBox];
  const double hy = ReadLength(values, header, RRombDeltaEdit, inWavelengths);
  const double hz = ReadLength(values, header, RHeightDeltaEdit, inWavelengths);
  const double manualLength = values[RLengthEdit];

  const double phi = phiDegrees * kDegToRad;
  const double length = Metres(lengthMode == 0   ? 0.5 / (1.0 - std::sin(phi))
                               : lengthMode == 1 ? 1.0 / (1.0 - std::sin(phi))
                                                 : manualLength,
                               header, inWavelengths);

  RhombicParams p{};
  p.construction = construction;
  p.invertPower = invertPower;
  p.cascades = cascades;
  p.r = header.radius;
  p.g = delta * kGapToHalfGap;
  SetLineImpedance(model, p.g, p.r);
  p.s = std::sin(phi) * length;
  p.c = std::cos(phi) * length + p.g;
  p.cPrime = p.c - p.g;
  p.dl = dl;
  p.hy = hy;
  p.hz = hz;
  p.resistance = resistance;

  ReserveWires(model, CountWires(values));
  model.SetEqualizeSources(false);
  RhombicBuilder builder(model, p);
  double z = 0.0;
  for (int k = 0; k < storeys; ++k) {
    builder.BuildCopy(0.0, z);
    if (addition) {
      builder.BuildCopy(dy, z + dz);
    }
    z += d;
  }
  model.SetEqualizeSources(true);
}

} // namespace zentrel::antennas::rhombic
