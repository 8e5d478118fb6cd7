#include "antennas/cgd/CGD.h"
#include "generators/Generators.h"

#include <cmath>
#include <limits>

namespace zentrel::antennas::cgd {

namespace {

enum CGDOrientation { coHorizontal = 0, coVertical = 1 };
enum CGDScreen { csNone = 0, csAperiodic = 1, csPassive = 2, csActive = 3 };

std::uint64_t Count(int value) {
  return static_cast<std::uint64_t>(value < 0 ? 0 : value);
}

// Number of grid wires of the aperiodic reflector, from the values as entered (before any
// wavelength scaling). The reach dH has no upper limit, so the quotient may exceed any integer: it
// saturates instead of overflowing the conversion.
std::uint64_t GridWireCount(int stages, double stageDistance, double out, double step) {
  const double q = ((stages - 1) * stageDistance + 2.0 * out + 0.00001) / step;
  if (!(q < 9.2e18)) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  const double k = std::trunc(q) + 1.0;
  return k < 1.0 ? 0 : static_cast<std::uint64_t>(k);
}

} // namespace

std::uint64_t CountWires(const TPageValues& values) {
  const int orientation = values[CGDTypeGroup];
  if (orientation != coHorizontal && orientation != coVertical) {
    return 0;
  }
  const int screen = values[CGDScreenGroup];
  const int stages = values[CGDStageCountEdit];
  const std::uint64_t dipoles = SatMul(Count(values[CGDDipoleCountEdit]), Count(stages));
  switch (screen) {
  case csAperiodic:
    return SatAdd(dipoles, GridWireCount(stages, values[CGDStageDistanceEdit], values[CGDScreenOutEdit],
                                         values[CGDScreenStepEdit]));
  case csPassive:
  case csActive:
    return SatMul(2, dipoles);
  default:
    return dipoles;
  }
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  const int orientation = values[CGDTypeGroup];
  const double arm = ReadLength(values, header, CGDLengthEdit);
  const int dipoleCount = values[CGDDipoleCountEdit];
  const double dipoleGap = ReadLength(values, header, CGDDipoleDistanceEdit);
  const int stageCount = values[CGDStageCountEdit];
  const double stageSpacing = values[CGDStageDistanceEdit];
  const int screen = values[CGDScreenGroup];
  const double gridSpacing = values[CGDScreenStepEdit];
  const double gridOut = values[CGDScreenOutEdit];
  const double screenPhase = values[CGDScreenPhaseEdit];
  const double screenDistance = ReadLength(values, header, CGDScreenDistanceEdit);

  const double r = header.radius;
  const double dipole = 2.0 * arm;
  // The grid is counted in the page's own units, as CountCGDWires counts it.
  const std::uint64_t gridWires = GridWireCount(stageCount, stageSpacing, gridOut, gridSpacing);
  const double stageDistance = Metres(stageSpacing, header);
  const double gridStep = Metres(gridSpacing, header);
  const double out = Metres(gridOut, header);
  model.SetEqualizeSources(false);
  const bool active = screen == csActive;
  const bool reflectorDipoles = screen == csPassive || active;
  const double amplitude = (active ? 0.5 : 1.0) / (static_cast<double>(dipoleCount) * stageCount);
  const double phase = screenPhase;

  if (orientation == coHorizontal || orientation == coVertical) {
    ReserveWires(model, CountWires(values));
    // One source per dipole, and one per reflector dipole of an active reflector.
    ReserveSources(model, SatMul(active ? 2 : 1, SatMul(Count(dipoleCount), Count(stageCount))));
    const bool vertical = orientation == coVertical;
    // (u, v): position along the dipole and across the stages; horizontal u = Y and v = Z.
    auto wire = [&](int segments, double x, double u1, double v1, double u2, double v2) {
      return vertical ? model.AddWire(segments, x, v1, u1, x, v2, u2, r)
                      : model.AddWire(segments, x, u1, v1, x, u2, v2, r);
    };
    const double pitch = dipole + dipoleGap;
    double v = 0.0;
    for (int s = 0; s < stageCount; ++s) {
      double u = 0.0;
      for (int i = 0; i < dipoleCount; ++i) {
        model.AddSource(wire(kAntennaSegments, 0.0, u, v, u + dipole, v), plCentre, amplitude, 0.0, 0);
        if (reflectorDipoles) {
          const int reflector = wire(kAntennaSegments, -screenDistance, u, v, u + dipole, v);
          if (active) {
            model.AddSource(reflector, plCentre, amplitude, phase, 0);
          }
        }
        u += pitch;
      }
      v += stageDistance;
    }
    if (screen == csAperiodic) {
      const double top = pitch * dipoleCount - dipoleGap + out;
      double position = -out;
      for (std::uint64_t j = 0; j < gridWires; ++j) {
        wire(kScreenSegments, -screenDistance, -out, position, top, position);
        position += gridStep;
      }
    }
  }

  if (!active) {
    model.SetEqualizeSources(true);
  }
}

} // namespace zentrel::antennas::cgd
