#include "antennas/twa/TWA.h"
#include "generators/Generators.h"

#include <algorithm>

namespace zentrel::antennas::twa {

namespace {

enum TWAOrientation { toHorizontal = 0, toVertical = 1 };
enum TWALoad { tlResistance = 0, tlCapacity = 1, tlInductance = 2 };

bool HasArms(int load) {
  return load == tlResistance || load == tlCapacity || load == tlInductance;
}

std::uint64_t WiresPerAntenna(int dipoles, int load) {
  const std::uint64_t n = static_cast<std::uint64_t>(std::max(dipoles, 0));
  // Feed, termination and two final line wires, then per dipole two line wires and two arms.
  return SatAdd(4, SatMul(n, HasArms(load) ? 4 : 2));
}

std::uint64_t AntennaCount(int cascades, int parallel) {
  return SatMul(static_cast<std::uint64_t>(std::max(cascades, 0)),
                static_cast<std::uint64_t>(std::max(parallel, 0)));
}

struct TWAParams {
  int orientation;
  int load;
  double resistance, capacity, inductance;
  int dipoles;
  double l, l1;
  double g, e, r;
  double lineResistance;
  double amplitude;
};

class TWABuilder {
public:
  TWABuilder(TMAAFile& model, const TWAParams& p) : model_(model), p_(p) {}

  // One antenna whose line starts at x0 on the axis y0; its source has the cascade's phase.
  void Build(double x0, double y0, double phase) {
    y0_ = y0;
    model_.AddSource(Across(x0), plCentre, p_.amplitude, phase, 0);
    double x = x0;
    for (int k = 0; k < p_.dipoles; ++k) {
      LineWires(x);
      x = x + p_.l1;
      if (HasArms(p_.load)) {
        Arms(x);
      }
    }
    LineWires(x);
    x = x + p_.l1;
    model_.AddImpedanceLoad(Across(x), plCentre, p_.lineResistance, 0.0, 0);
  }

private:
  bool Horizontal() const { return p_.orientation == toHorizontal; }
  // The two conductors: at y0 -/+ g on the ground plane, or one above the other at 2g and 4g.
  double MinusY() const { return Horizontal() ? y0_ - p_.g : y0_; }
  double PlusY() const { return Horizontal() ? y0_ + p_.g : y0_; }
  double MinusZ() const { return Horizontal() ? 0.0 : 2 * p_.g; }
  double PlusZ() const { return Horizontal() ? 0.0 : 4 * p_.g; }

  int Wire(double x1, double y1, double z1, double x2, double y2, double z2) {
    return model_.AddWire(kAntennaSegments, x1, y1, z1, x2, y2, z2, p_.r);
  }
  // A wire across the line from the minus to the plus conductor.
  int Across(double x) { return Wire(x, MinusY(), MinusZ(), x, PlusY(), PlusZ()); }

  void LineWires(double x) {
    const double next = x + p_.l1;
    Wire(x, MinusY(), MinusZ(), next, MinusY(), MinusZ());
    Wire(x, PlusY(), PlusZ(), next, PlusY(), PlusZ());
  }

  void Arms(double x) {
    if (Horizontal()) {
      Matched(Wire(x, y0_ - p_.g, 0.0, x, y0_ - p_.e, 0.0));
      Matched(Wire(x, y0_ + p_.g, 0.0, x, y0_ + p_.e, 0.0));
    } else {
      // The lower arm always runs down to the ground, whatever the arm length.
      Matched(Wire(x, y0_, 4 * p_.g, x, y0_, 4 * p_.g + p_.l));
      Matched(Wire(x, y0_, 2 * p_.g, x, y0_, 0.0));
    }
  }

  // The matching load sits where the arm leaves the line.
  void Matched(int arm) {
    switch (p_.load) {
    case tlResistance:
      model_.AddImpedanceLoad(arm, plBegin, p_.resistance, 0.0, 0);
      break;
    case tlCapacity:
      model_.AddCapacitorLoad(arm, plBegin, p_.capacity, 0);
      break;
    case tlInductance:
      model_.AddLCTankLoad(arm, plBegin, p_.inductance, 0.0, 0.0, 0);
      break;
    default:
      break;
    }
  }

  TMAAFile& model_;
  const TWAParams& p_;
  double y0_ = 0.0;
};

} // namespace

std::uint64_t CountWires(const TPageValues& values) {
  const int orientation = values[TWATypeGroup];
  if (orientation != toHorizontal && orientation != toVertical) {
    return 0;
  }
  return SatMul(AntennaCount(values[TWACascadeCountEdit], values[TWAParallelCountEdit]),
                WiresPerAntenna(values[TWACountEdit], values[TWALoadGroup]));
}

void Generate(TMAAFile& model, const TPageValues& values) {
  const HeaderValues header = ReadHeader(values);
  TWAParams p{};
  p.orientation = values[TWATypeGroup];
  const double height = ReadLength(values, header, TWAHeightEdit);
  p.load = values[TWALoadGroup];
  p.resistance = values[TWAMatchingResistanceEdit];
  p.capacity = values[TWAMatchingCapacityEdit];
  p.inductance = values[TWAMatchingInductanceEdit];
  p.dipoles = values[TWACountEdit];
  p.l = ReadLength(values, header, TWALengthEdit);
  p.l1 = ReadLength(values, header, TWADistanceEdit);
  const double lineWidth = values[TWALineWidthEdit];
  p.lineResistance = values[TWALineResistanceEdit];
  const int parallel = values[TWAParallelCountEdit];
  const double parallelDistance = ReadLength(values, header, TWAParallelDistanceEdit);
  const int cascades = values[TWACascadeCountEdit];
  const double cascadeDistance = ReadLength(values, header, TWACascadeDistanceEdit);
  const double cascadePhase = values[TWACascadePhaseEdit];

  p.r = header.radius;
  p.g = lineWidth * kGapToHalfGap;
  model.Environment.G = 1;
  SetLineImpedance(model, p.g, p.r);
  p.e = p.g + p.l;
  p.amplitude = 1.0 / (cascades * parallel);
  // Every source keeps its own amplitude and cascade phase.
  model.SetEqualizeSources(false);

  if (p.orientation == toHorizontal) {
    model.Environment.SetH(height);
  } else if (p.orientation == toVertical) {
    model.Environment.SetH(0.0);
  } else {
    return;
  }

  ReserveWires(model, CountWires(values));
  TWABuilder builder(model, p);
  double x0 = 0.0;
  double phase = 0.0;
  for (int c = 0; c < cascades; ++c) {
    double y0 = 0.0;
    for (int k = 0; k < parallel; ++k) {
      builder.Build(x0, y0, phase);
      y0 = y0 + parallelDistance;
    }
    x0 = x0 + cascadeDistance;
    phase = phase + cascadePhase;
  }
}

} // namespace zentrel::antennas::twa
