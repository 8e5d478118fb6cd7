#include "generators/Generators.h"

#include <cmath>

namespace zentrel {

std::uint64_t CountEllipticWires(const TValueSnapshot& values) {
  const int n = values.Int("ECurrencyEdit");
  return SatAdd(SatMul(2, static_cast<std::uint64_t>(n < 0 ? 0 : n)), 4);
}

void GenerateElliptic(TMAAFile& model, const TValueSnapshot& values) {
  const HeaderValues header = ReadHeader(values);
  const int n = values.Int("ECurrencyEdit");
  const double delta = values.Float("ELineWidthEdit");
  const double resistance = values.Float("EResistanceEdit");
  const double a = ReadLength(values, header, "ERadiusAEdit");
  const double b = ReadLength(values, header, "ERadiusBEdit");
  const double r = header.radius;
  const double g = delta * kGapToHalfGap;
  SetLineImpedance(model, g, r);
  ReserveWires(model, CountEllipticWires(values));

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

} // namespace zentrel
