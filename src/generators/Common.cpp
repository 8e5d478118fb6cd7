#include "generators/Generators.h"

#include <cmath>
#include <limits>

namespace zentrel {

double LineImpedance(double halfGap, double radius) {
  const double q = halfGap / radius;
  return 120.0 * std::log(q + std::sqrt(q * q - 1.0));
}

HeaderValues ReadHeader(const TValueSnapshot& values) {
  return HeaderValues{.radius = values.Float("RadiusEdit") * kMmToMetre,
                      .wavelength = kLightSpeed / values.Float("FrequencyEdit"),
                      .inLambda = values.Bool("InLambdaBox")};
}

double ReadLength(const TValueSnapshot& values, const HeaderValues& header, std::string_view field) {
  return Metres(values.Float(field), header);
}

double ReadLength(const TValueSnapshot& values, const HeaderValues& header, std::string_view field,
                  bool inWavelengths) {
  return Metres(values.Float(field), header, inWavelengths);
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

namespace {

// In tab order of the pages; a page joins when its generator exists.
const GeneratorEntry kGenerators[] = {
    {"SpaceRhombic", &GenerateSpaceRhombic, &CountSpaceRhombicWires},
    {"Rhombic", &GenerateRhombic, &CountRhombicWires},
    {"CGD", &GenerateCGD, &CountCGDWires},
    {"LinearLattice", &GenerateLinearLattice, &CountLinearLatticeWires},
    {"Elliptic", &GenerateElliptic, &CountEllipticWires},
    {"RhombOnScreen", &GenerateRhombOnScreen, &CountRhombOnScreenWires},
    {"Zigzag", &GenerateZigzag, &CountZigzagWires},
    {"Helix", &GenerateHelix, &CountHelixWires},
    {"TWA", &GenerateTWA, &CountTWAWires},
};

} // namespace

std::span<const GeneratorEntry> PageGenerators() {
  return kGenerators;
}

const GeneratorEntry* FindGenerator(std::string_view page) {
  for (const GeneratorEntry& entry : kGenerators) {
    if (entry.page == page) {
      return &entry;
    }
  }
  return nullptr;
}

} // namespace zentrel
