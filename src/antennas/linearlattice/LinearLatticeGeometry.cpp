#include "antennas/linearlattice/LinearLattice.h"
#include "generators/Generators.h"

#include <cmath>

namespace zentrel::antennas::linearlattice {

namespace {

enum LLOrientation { loHorizontal = 0, loVertical = 1 };
enum LLRow { lrPassive = 0, lrActive = 1 };

std::uint64_t Count(int value) {
  return static_cast<std::uint64_t>(value < 0 ? 0 : value);
}

// Wires in the plane X = x, given by their position p along the element and q across it: the
// element runs along Y (horizontal) or Z (vertical), and the loop of a folded dipole lies on the
// other axis of the plane.
class LLBuilder {
public:
  LLBuilder(TMAAFile& model, bool vertical, double r) : model_(model), vertical_(vertical), r_(r) {}

  int Wire(int segments, double x, double p1, double q1, double p2, double q2) {
    return vertical_ ? model_.AddWire(segments, x, q1, p1, x, q2, p2, r_)
                     : model_.AddWire(segments, x, p1, q1, x, p2, q2, r_);
  }

  // A folded dipole of half length h and loop radius rho: the fed wire at q = -2 rho, the second
  // wire at q = 0, and two half-circles of loopPoints intermediate points joining their ends.
  // Returns the fed wire.
  int FoldedDipole(double x, double h, double rho, int loopPoints, double amplitude, double phase) {
    const double a = h - rho;
    const double base = -2.0 * rho;
    const int fed = Wire(kAntennaSegments, x, -a, base, a, base);
    model_.AddSource(fed, plCentre, amplitude, phase, 0);
    Wire(kAntennaSegments, x, -a, 0.0, a, 0.0);
    const double step = kPi / (loopPoints + 1);
    double alpha = 0.0;
    double u = 0.0;
    double v = 0.0;
    for (int k = 1; k <= loopPoints; ++k) {
      alpha += step;
      const double nextU = rho * std::sin(alpha);
      const double nextV = rho * (1.0 - std::cos(alpha));
      Wire(kAntennaSegments, x, -a - u, base + v, -a - nextU, base + nextV);
      Wire(kAntennaSegments, x, a + u, base + v, a + nextU, base + nextV);
      u = nextU;
      v = nextV;
    }
    Wire(kAntennaSegments, x, -a - u, base + v, -a, 0.0);
    Wire(kAntennaSegments, x, a + u, base + v, a, 0.0);
    return fed;
  }

private:
  TMAAFile& model_;
  bool vertical_;
  double r_;
};

} // namespace

std::uint64_t CountWires(const TPageValues& values) {
  const int orientation = values[LLTypeGroup];
  if (orientation != loHorizontal && orientation != loVertical) {
    return 0;
  }
  const std::uint64_t elements = Count(values[LLCountEdit]);
  std::uint64_t folded = 0;
  if (values[LLFoldedDipoleBox]) {
    // In the passive row only the active element is folded.
    folded = values[LLDipoleGroup] == lrActive ? elements : (elements > 0 ? 1 : 0);
  }
  const std::uint64_t foldedWires = SatAdd(SatMul(2, Count(values[LLLoopCountEdit])), 4);
  const int screenCount = values[LLScreenCountEdit];
  const std::uint64_t screen = !values[LLScreenBox] ? 0 : screenCount >= 2 ? Count(screenCount) : 1;
  return SatAdd(SatAdd(elements - folded, SatMul(folded, foldedWires)), screen);
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  const int orientation = values[LLTypeGroup];
  const double activeLength = ReadLength(values, header, LLLengthEdit);
  const bool foldedBox = values[LLFoldedDipoleBox];
  const double loopDiameter = ReadLength(values, header, LLLoopDiameterEdit);
  const int loopPoints = values[LLLoopCountEdit];
  const int rowType = values[LLDipoleGroup];
  const int count = values[LLCountEdit];
  const double directorLength = ReadLength(values, header, LLDirectorLengthEdit);
  const double firstDistance = ReadLength(values, header, LLFirstDistanceEdit);
  const double directorDistance = ReadLength(values, header, LLDirectorDistanceEdit);
  const double elementDistance = ReadLength(values, header, LLDistanceEdit);
  const double phaseStep = values[LLPhaseEdit];
  const bool screen = values[LLScreenBox];
  const double screenDistance = ReadLength(values, header, LLScreenDistanceEdit);
  const int screenCount = values[LLScreenCountEdit];
  const double screenSize = ReadLength(values, header, LLScreenSizeEdit);
  const double screenLength = ReadLength(values, header, LLScreenLengthEdit);

  const double r = header.radius;
  const double ha = 0.5 * activeLength;
  const double hd = 0.5 * directorLength;
  const double hp = 0.5 * screenLength;
  const double rho = 0.5 * loopDiameter;
  const bool active = rowType == lrActive;
  const double spacing = active ? elementDistance : directorDistance;
  // The passive row has one fed element; the active row keeps its own amplitudes and phases.
  model.SetEqualizeSources(!active);
  if (orientation != loHorizontal && orientation != loVertical) {
    return;
  }
  ReserveWires(model, CountWires(values));
  LLBuilder builder(model, orientation == loVertical, r);

  const double amplitude = 1.0 / count;
  double phase = 0.0;
  double x = 0.0;
  double h = ha;
  for (int i = 0; i < count; ++i) {
    const bool fed = active || i == 0;
    const double sourcePhase = std::fmod(phase, 360.0);
    if (foldedBox && fed) {
      builder.FoldedDipole(x, h, rho, loopPoints, amplitude, sourcePhase);
    } else {
      const int wire = builder.Wire(kAntennaSegments, x, -h, 0.0, h, 0.0);
      if (fed) {
        model.AddSource(wire, plCentre, amplitude, sourcePhase, 0);
      }
    }
    if (i == 0 && !active) {
      h = hd;
      x += firstDistance;
    } else {
      x += spacing;
    }
    phase += phaseStep;
  }

  if (screen) {
    if (screenCount >= 2) {
      const double step = screenSize / (screenCount - 1);
      double p = -0.5 * screenSize;
      for (int j = 0; j < screenCount; ++j) {
        builder.Wire(kScreenSegments, -screenDistance, -hp, p, hp, p);
        p += step;
      }
    } else {
      builder.Wire(kScreenSegments, -screenDistance, -hp, 0.0, hp, 0.0);
    }
  }
}

} // namespace zentrel::antennas::linearlattice
