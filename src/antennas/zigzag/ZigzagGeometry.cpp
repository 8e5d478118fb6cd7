#include "antennas/zigzag/Zigzag.h"
#include "generators/Generators.h"

#include <cmath>
#include <limits>

namespace zentrel::antennas::zigzag {

namespace {

enum ZigzagArray { zaInPhase = 0, zaAxial = 1 };

std::uint64_t CountOf(int value) {
  return static_cast<std::uint64_t>(value < 0 ? 0 : value);
}

// trunc(q) + 1 as a count; a quotient no count can hold saturates, so that the model is refused
// instead of the conversion overflowing.
std::uint64_t MeshLines(double q) {
  constexpr double kTwoPow64 = 18446744073709551616.0;
  if (!(q < kTwoPow64)) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return SatAdd(q > 0 ? static_cast<std::uint64_t>(q) : 0, 1);
}

struct Geometry {
  int array;
  int turns;     // K' zigzag passes of one line, counting the first piece
  bool extended; // the last pass replaces the end pieces
  bool openEnded;
  bool screen;
  bool powerLine;
  std::uint64_t stages, elements; // M and N of the in-phase array
  std::uint64_t axialCount;       // Na
  double r, lambda;
  double w, offset, screenDistance, step, spacing, stageDistance;
  double a, b, height;
  double wr, hr;        // reflector extents along Y and Z
  std::uint64_t nV, nH; // reflector wires along Z and along Y
};

Geometry Derive(const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  const int windCount = values[ZZWindCountEdit];
  const double length = ReadLength(values, header, ZZLengthEdit);
  const double phiDegrees = values[ZZPhiEdit];
  const double lineWidth = ReadLength(values, header, ZZLineWidthEdit);
  const double offset = ReadLength(values, header, ZZOffsetEdit);
  const bool openEnded = values[ZZOpenEndedBox];
  const bool extended = values[ZZExtendedBox];
  const bool screen = values[ZZScreenBox];
  const double screenDistance = ReadLength(values, header, ZZScreenDistanceEdit);
  const double step = ReadLength(values, header, ZZScreenStepEdit);
  const double out = ReadLength(values, header, ZZScreenOutEdit);
  const int array = values[ZZArrayGroup];
  const int stages = values[ZZStageCountEdit];
  const double stageDistance = ReadLength(values, header, ZZStageDistanceEdit);
  const int elements = values[ZZElementCountEdit];
  const int axialCount = values[ZZCountEdit];
  const bool powerLine = values[ZZUsePowerLineBox];
  const double spacing =
      ReadLength(values, header, array == zaAxial ? ZZDistanceEdit : ZZElementDistanceEdit);

  Geometry p{};
  p.array = array;
  p.extended = extended;
  p.openEnded = openEnded;
  p.screen = screen;
  p.powerLine = powerLine;
  p.stages = CountOf(stages);
  p.elements = CountOf(elements);
  p.axialCount = CountOf(axialCount);
  p.r = header.radius;
  const double phi = phiDegrees * kDegToRad;
  const double w = 0.5 * lineWidth;
  p.lambda = header.wavelength;
  p.w = w;
  p.offset = offset;
  p.screenDistance = screenDistance;
  p.step = step;
  p.spacing = spacing;
  p.stageDistance = stageDistance;
  p.a = length * std::sin(phi);
  p.b = length * std::cos(phi);
  p.height = 4.0 * windCount * p.a;
  p.turns = windCount;
  if (extended) {
    p.height = 4.0 * windCount * p.a + 2.0 * p.a;
    p.turns = windCount + 1;
  }

  p.wr = 2.0 * out;
  p.hr = 2.0 * out;
  if (screen && (array == zaInPhase || array == zaAxial)) {
    if (array == zaInPhase) {
      p.wr = (2.0 * p.b + spacing) * static_cast<double>(p.elements) - spacing + 2.0 * out;
      p.hr = (p.height + stageDistance) * static_cast<double>(p.stages) - stageDistance + 2.0 * out;
    } else {
      p.wr = 2.0 * p.b + 2.0 * out;
      p.hr = p.height + 2.0 * out;
    }
    p.nV = MeshLines(p.wr / step);
    p.nH = MeshLines(p.hr / step);
  }
  return p;
}

// Wires of one element after its feed: the four first pieces, four per further zigzag pass and
// the four end pieces unless the ends are extended.
std::uint64_t ElementWires(const Geometry& p) {
  const std::uint64_t passes = CountOf(p.turns - 1);
  return SatAdd(SatAdd(4, SatMul(4, passes)), p.extended ? 0 : 4);
}

std::uint64_t WireCount(const Geometry& p) {
  const std::uint64_t fed = SatAdd(ElementWires(p), 1); // with its feed wire
  std::uint64_t count = 0;
  if (p.array == zaInPhase) {
    count = SatMul(SatMul(p.stages, p.elements), fed);
  } else if (p.array == zaAxial) {
    count = SatMul(p.axialCount, fed);
    if (p.powerLine && p.axialCount > 0) {
      count = SatAdd(count, p.axialCount - 1); // two line wires instead of one feed wire
    }
  }
  return SatAdd(count, SatAdd(p.nV, p.nH));
}

class Builder {
public:
  Builder(TMAAFile& model, const Geometry& p) : model_(model), p_(p) {}

  void Build() {
    if (p_.array == zaInPhase) {
      BuildInPhase();
    } else if (p_.array == zaAxial) {
      BuildAxial();
    }
    if (p_.screen) {
      BuildReflector();
    }
  }

private:
  int Antenna(double x1, double y1, double z1, double x2, double y2, double z2) {
    return model_.AddWire(kAntennaSegments, x1, y1, z1, x2, y2, z2, p_.r);
  }
  void Screen(double x1, double y1, double z1, double x2, double y2, double z2) {
    model_.AddWire(kScreenSegments, x1, y1, z1, x2, y2, z2, p_.r);
  }

  // One element around its feed points (xA, y0 - w, z0) and (xA + B, y0 + w, z0). The line in the
  // plane xA swings to the opposite side from the line in the plane xB.
  void Element(double xA, double y0, double z0) {
    const double xB = xA + p_.offset;
    const double w = p_.w, a = p_.a, b = p_.b;
    const double twoA = 2.0 * a;
    Antenna(xA, y0 - w, z0, xA, y0 - b, z0 + a);
    Antenna(xA, y0 - w, z0, xA, y0 - b, z0 - a);
    Antenna(xB, y0 + w, z0, xB, y0 + b, z0 + a);
    Antenna(xB, y0 + w, z0, xB, y0 + b, z0 - a);
    double c = b;
    double e = a;
    for (int j = 1; j <= p_.turns - 1; ++j) {
      Antenna(xA, y0 - c, z0 + e, xA, y0 + c, z0 + e + twoA);
      Antenna(xA, y0 - c, z0 - e, xA, y0 + c, z0 - e - twoA);
      Antenna(xB, y0 + c, z0 + e, xB, y0 - c, z0 + e + twoA);
      Antenna(xB, y0 + c, z0 - e, xB, y0 - c, z0 - e - twoA);
      c = -c;
      e = e + twoA;
    }
    if (!p_.extended) {
      // Open ends stop 5 % of the half width short of the centre line.
      const double endA = p_.openEnded ? y0 - 0.05 * c : y0;
      const double endB = p_.openEnded ? y0 + 0.05 * c : y0;
      Antenna(xA, y0 - c, z0 + e, xA, endA, z0 + e + a);
      Antenna(xA, y0 - c, z0 - e, xA, endA, z0 - e - a);
      Antenna(xB, y0 + c, z0 + e, xB, endB, z0 + e + a);
      Antenna(xB, y0 + c, z0 - e, xB, endB, z0 - e - a);
    }
  }

  void BuildInPhase() {
    const double w = p_.w;
    const double pitchY = 2.0 * p_.b + p_.spacing;
    const double pitchZ = p_.height + p_.stageDistance;
    const double firstY = -pitchY * static_cast<double>(p_.elements - 1) * 0.5;
    double z0 = -pitchZ * static_cast<double>(p_.stages - 1) * 0.5;
    for (std::uint64_t s = 0; s < p_.stages; ++s) {
      double y0 = firstY;
      for (std::uint64_t i = 0; i < p_.elements; ++i) {
        const int feed = Antenna(0.0, y0 - w, z0, p_.offset, y0 + w, z0);
        model_.AddSource(feed, plCentre, 1.0, 0.0, 0);
        Element(0.0, y0, z0);
        y0 += pitchY;
      }
      z0 += pitchZ;
    }
  }

  // Elements one behind the other along X; either each has its own source with a progressive
  // phase, or the first one feeds the others through a two-wire line.
  void BuildAxial() {
    const double w = p_.w, d = p_.spacing;
    const double amplitude = p_.powerLine ? 1.0 : 1.0 / static_cast<double>(p_.axialCount);
    const double phaseStep = 360.0 * d / p_.lambda;
    double psi = 0.0;
    double xA = 0.0;
    for (std::uint64_t i = 0; i < p_.axialCount; ++i) {
      const double xB = xA + p_.offset;
      if (p_.powerLine && i > 0) {
        Antenna(xA, -w, 0.0, xA - d, -w, 0.0);
        Antenna(xB, w, 0.0, xB - d, w, 0.0);
      } else {
        const int feed = Antenna(xA, -w, 0.0, xB, w, 0.0);
        model_.AddSource(feed, plCentre, amplitude, -std::fmod(psi, 360.0), 0);
        psi += phaseStep;
      }
      Element(xA, 0.0, 0.0);
      xA += d;
    }
  }

  // A mesh in the plane X = -Dp, centred on the antenna: what whole steps leave of each extent is
  // split equally between both sides.
  void BuildReflector() {
    const double x = -p_.screenDistance;
    const double h = p_.step;
    const double wr = p_.wr, hr = p_.hr;
    if (p_.nH > 0) {
      double z = (hr - static_cast<double>(p_.nH - 1) * h) / 2 - hr / 2;
      for (std::uint64_t j = 0; j < p_.nH; ++j) {
        Screen(x, -wr / 2, z, x, wr / 2, z);
        z += h;
      }
    }
    if (p_.nV > 0) {
      double y = (wr - static_cast<double>(p_.nV - 1) * h) / 2 - wr / 2;
      for (std::uint64_t j = 0; j < p_.nV; ++j) {
        Screen(x, y, -hr / 2, x, y, hr / 2);
        y += h;
      }
    }
  }

  TMAAFile& model_;
  const Geometry& p_;
};

} // namespace

std::uint64_t CountWires(const TPageValues& values) {
  return WireCount(Derive(values));
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const Geometry p = Derive(values);
  ReserveWires(model, WireCount(p));
  model.SetEqualizeSources(false);
  Builder(model, p).Build();
  // Sources of their own amplitude and phase stay as they are; all others are fed alike.
  if (!(p.array == zaAxial && !p.powerLine)) {
    model.SetEqualizeSources(true);
  }
}

} // namespace zentrel::antennas::zigzag
