#include "antennas/spacerhombic/SpaceRhombic.h"
#include "generators/Generators.h"

#include <cmath>

namespace zentrel::antennas::spacerhombic {

namespace {

struct SpaceRhombicParams {
  double r, g;
  double c;      // Y of the side corners
  double xm, zm; // X and Z of the side corners of the upper rhombus
  double xe, ze; // X and Z of the far corner of the upper rhombus
  double d;      // spacing of the elements
  double resistance;
  double amplitude;     // of each source without the feed line (standard construction)
  double halfAmplitude; // the same for the two sources of a modified element
  bool powerLine;
};

class SpaceRhombicBuilder {
public:
  SpaceRhombicBuilder(TMAAFile& model, const SpaceRhombicParams& p) : model_(model), p_(p) {}

  // Two rhombi in planes tilted by +beta and -beta, sharing the feed point at (x, 0, 0).
  void BuildStandard(int k, double x, double phase) {
    const double g = p_.g, d = p_.d;
    if (!p_.powerLine || k == 0) {
      model_.AddSource(Wire(x, -g, 0, x, g, 0), plCentre, p_.amplitude, phase, 0);
    } else {
      Wire(x - d, -g, 0, x, -g, 0);
      Wire(x - d, g, 0, x, g, 0);
    }
    BuildStandardRhombus(x, 1.0);
    BuildStandardRhombus(x, -1.0);
  }

  // The feed wire and the four risers to the outer corners, built once before the first element
  // when the elements hang on one feed line.
  void BuildModifiedFeed() {
    const double g = p_.g, ze = p_.ze;
    model_.AddSource(Wire(0, -g, 0, 0, g, 0), plCentre, 1.0, 0.0, 0);
    Wire(0, -g, 0, 0, -g, ze);
    Wire(0, g, 0, 0, g, ze);
    Wire(0, -g, 0, 0, -g, -ze);
    Wire(0, g, 0, 0, g, -ze);
  }

  // Both rhombi fed at their outer corners, ending at one shared load in the middle plane.
  void BuildModified(int k, double x, double phase) {
    const double g = p_.g, d = p_.d, ze = p_.ze;
    if (!p_.powerLine) {
      model_.AddSource(Wire(x, -g, ze, x, g, ze), plCentre, p_.halfAmplitude, phase, 0);
      model_.AddSource(Wire(x, -g, -ze, x, g, -ze), plCentre, p_.halfAmplitude, phase, 0);
    } else if (k > 0) {
      Wire(x - d, -g, ze, x, -g, ze);
      Wire(x - d, g, ze, x, g, ze);
      Wire(x - d, -g, -ze, x, -g, -ze);
      Wire(x - d, g, -ze, x, g, -ze);
    }
    Load(x + p_.xe, -g, 0, x + p_.xe, g, 0);
    BuildModifiedRhombus(x, 1.0);
    BuildModifiedRhombus(x, -1.0);
  }

private:
  int Wire(double x1, double y1, double z1, double x2, double y2, double z2) {
    return model_.AddWire(kAntennaSegments, x1, y1, z1, x2, y2, z2, p_.r);
  }
  void Load(double x1, double y1, double z1, double x2, double y2, double z2) {
    model_.AddImpedanceLoad(Wire(x1, y1, z1, x2, y2, z2), plCentre, p_.resistance, 0.0, 0);
  }

  // side: +1 for the upper rhombus, -1 for the lower one (every Z negated).
  void BuildStandardRhombus(double x, double side) {
    const double g = p_.g, c = p_.c, xm = x + p_.xm, xe = x + p_.xe;
    const double zm = side * p_.zm, ze = side * p_.ze;
    Load(xe, -g, ze, xe, g, ze);
    Wire(x, -g, 0, xm, -c, zm);
    Wire(xm, -c, zm, xe, -g, ze);
    Wire(x, g, 0, xm, c, zm);
    Wire(xm, c, zm, xe, g, ze);
  }

  void BuildModifiedRhombus(double x, double side) {
    const double g = p_.g, c = p_.c, xm = x + p_.xm, xe = x + p_.xe;
    const double zm = side * p_.zm, ze = side * p_.ze;
    Wire(x, -g, ze, xm, -c, zm);
    Wire(xm, -c, zm, xe, -g, 0);
    Wire(x, g, ze, xm, c, zm);
    Wire(xm, c, zm, xe, g, 0);
  }

  TMAAFile& model_;
  const SpaceRhombicParams& p_;
};

} // namespace

std::uint64_t CountWires(const TPageValues& values) {
  const int count = values[SRACountEdit];
  const std::uint64_t n = static_cast<std::uint64_t>(count < 0 ? 0 : count);
  if (n == 0) {
    return 0;
  }
  const bool powerLine = values[SRAUsePowerLineBox];
  if (!values[SRAModifiedBox]) {
    // 11 wires per element; with the feed line the later elements have two line wires instead of
    // their feed wire.
    return SatAdd(SatMul(11, n), powerLine ? n - 1 : 0);
  }
  if (!powerLine) {
    return SatMul(11, n);
  }
  // The feed with its risers, 9 wires per element and 4 line wires before every later element.
  return SatAdd(SatAdd(5, SatMul(9, n)), SatMul(4, n - 1));
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  const double phiDegrees = values[SRAPhiEdit];
  const int lengthMode = values[SRALengthGroup];
  const int betaMode = values[SRABetaGroup];
  const double delta = values[SRALineWidthEdit];
  const double resistance = values[SRAResistanceEdit];
  const int count = values[SRACountEdit];
  const int distanceMode = values[SRADistanceGroup];
  const bool powerLine = values[SRAUsePowerLineBox];
  const bool modified = values[SRAModifiedBox];
  const double manualLength = values[SRALengthEdit];
  const double betaDegrees = values[SRABetaEdit];
  const double manualDistance = values[SRADistanceEdit];

  const double phi = phiDegrees * kDegToRad;
  const double sinPhi = std::sin(phi);
  const bool automaticLength = lengthMode == 0;
  double length = automaticLength ? 1.0 / (1.0 - sinPhi) : manualLength;

  double beta = 0.0;
  if (betaMode == 1) {
    beta = betaDegrees * kDegToRad;
  } else {
    const double t = (1.0 - sinPhi) * length;
    const double k = t > 0.37 ? 1.47 : 0.37;
    const double u = (1.0 - k / length) / sinPhi;
    beta = (u > 1.0 || u < -1.0) ? 0.0 : std::acos(u) - kDegToRad;
  }

  double distance = distanceMode == 0 ? 0.24 * length : distanceMode == 1 ? 0.5 * length : manualDistance;
  double phaseStep = distance * 360.0;
  // An automatic side is a wavelength value, and so is the spacing then; otherwise the phase step
  // stays 360 degrees per wavelength of spacing in metres.
  if (header.inLambda || automaticLength) {
    length *= header.wavelength;
    distance *= header.wavelength;
  } else {
    phaseStep /= header.wavelength;
  }

  SpaceRhombicParams p{};
  p.r = header.radius;
  p.g = delta * kGapToHalfGap;
  if (p.g > p.r) {
    const double z0 = LineImpedance(p.g, p.r);
    model.Environment.SetR(modified && !powerLine ? z0 : z0 * 0.5);
  }
  model.SetEqualizeSources(powerLine);

  p.c = std::cos(phi) * length + p.g;
  p.xm = sinPhi * length * std::cos(beta);
  p.zm = sinPhi * length * std::sin(beta);
  p.xe = 2.0 * p.xm;
  p.ze = 2.0 * p.zm;
  p.d = distance;
  p.resistance = resistance;
  p.amplitude = 1.0 / count;
  p.halfAmplitude = 0.5 / count;
  p.powerLine = powerLine;

  ReserveWires(model, CountWires(values));
  SpaceRhombicBuilder builder(model, p);
  if (modified && powerLine && count > 0) {
    builder.BuildModifiedFeed();
  }
  double x = 0.0;
  double elementPhase = 0.0;
  for (int k = 0; k < count; ++k) {
    const double phase = -std::fmod(elementPhase, 360.0);
    if (modified) {
      builder.BuildModified(k, x, phase);
    } else {
      builder.BuildStandard(k, x, phase);
    }
    x += distance;
    elementPhase += phaseStep;
  }
}

} // namespace zentrel::antennas::spacerhombic
