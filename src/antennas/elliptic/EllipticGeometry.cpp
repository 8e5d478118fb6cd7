#include "antennas/elliptic/Elliptic.h"
#include "generators/Generators.h"

#include <cmath>

namespace zentrel::antennas::elliptic {

std::uint64_t CountWires(const TPageValues& values) {
  const int n = values[ECurrencyEdit];
  return SatAdd(SatMul(2, static_cast<std::uint64_t>(n < 0 ? 0 : n)), 4);
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  const int n = values[ECurrencyEdit];
  const double delta = values[ELineWidthEdit];
  const double resistance = values[EResistanceEdit];
  const double a = ReadLength(values, header, ERadiusAEdit);
  const double b = ReadLength(values, header, ERadiusBEdit);
  const double r = header.radius;
  const double g = delta * kGapToHalfGap;
  SetLineImpedance(model, g, r);
  ReserveWires(model, CountWires(values));

  const int feed = model.AddWire(kAntennaSegments, -a, -g, 0.0, -a, g, 0.0, r);
  model.AddSource(feed, plCentre, 1.0, 0.0, 0);
  const int load = model.AddWire(kAntennaSegments, a, -g, 0.0, a, g, 0.0, r);
  model.AddImpedanceLoad(load, plCentre, resistance, 0.0, 0);

  const double step = kPi / (n + 1);
  double theta = 0.0;
  double px = a;
  double py = g;
  for (int i = 1; i <= n; ++i) {
    theta += step;
    const double sinT = std::sin(theta);
    const double cosT = std::cos(theta);
    const double rho = a * b / std::sqrt(a * a * (sinT * sinT) + b * b * (cosT * cosT));
    const double x = rho * cosT;
    const double y = g + rho * sinT;
    model.AddWire(kAntennaSegments, px, -py, 0.0, x, -y, 0.0, r);
    model.AddWire(kAntennaSegments, px, py, 0.0, x, y, 0.0, r);
    px = x;
    py = y;
  }
  model.AddWire(kAntennaSegments, px, -py, 0.0, -a, -g, 0.0, r);
  model.AddWire(kAntennaSegments, px, py, 0.0, -a, g, 0.0, r);
}

} // namespace zentrel::antennas::elliptic
