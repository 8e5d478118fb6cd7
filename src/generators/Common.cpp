#include "generators/Generators.h"

#include <cmath>
#include <limits>

namespace zentrel {

double LineImpedance(double halfGap, double radius) {
  const double q = halfGap / radius;
  return 120.0 * std::log(q + std::sqrt(q * q - 1.0));
}

HeaderValues ReadHeader(const design::TValues& values) {
  return HeaderValues{.radius = values[design::header::RadiusEdit] * kMmToMetre,
                      .wavelength = kLightSpeed / values[design::header::FrequencyEdit],
                      .inLambda = values[design::header::InLambdaBox]};
}

void SetLineImpedance(TMAAFile& model, double halfGap, double radius) {
  if (halfGap > radius) {
    model.Environment.SetR(LineImpedance(halfGap, radius));
  }
}

void ReserveWires(TMAAFile& model, std::uint64_t count) {
  if (count <= kMaxModelWires) {
    model.ReserveWires(static_cast<std::size_t>(count));
  }
}

void ReserveSources(TMAAFile& model, std::uint64_t count) {
  if (count <= kMaxModelWires) {
    model.ReserveSources(static_cast<std::size_t>(count));
  }
}

std::uint64_t SatAdd(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t sum = a + b;
  return sum < a ? std::numeric_limits<std::uint64_t>::max() : sum;
}

std::uint64_t SatMul(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return a * b;
}

} // namespace zentrel
