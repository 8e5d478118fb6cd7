#include "analysis/PatternFigures.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace zentrel::analysis {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// nec2c prints angles with two decimals: directions this close are one.
constexpr double kSameAngle = 0.006;
// Points within this angle of each other belong to one lobe when the maximum is picked.
constexpr double kLobeRadius = 3.0;
// nec2c prints |E| with five digits: powers closer than this are equal.
constexpr double kPowerNoise = 3e-4;

double NormalPhi(double phi) {
  const double p = std::fmod(phi, 360.0);
  return p < 0 ? p + 360.0 : (p >= 360.0 ? 0.0 : p);
}

// Whether two printed angles of φ are one, around the circle.
bool SamePhi(double a, double b) {
  const double d = std::fabs(NormalPhi(a) - NormalPhi(b));
  return std::min(d, 360.0 - d) < kSameAngle;
}

bool AtPole(double theta) {
  return std::fabs(theta) < kSameAngle || std::fabs(theta - 180.0) < kSameAngle;
}

bool SameDirection(const TPatternPoint& p, TDirection d) {
  return std::fabs(p.theta - d.theta) < kSameAngle && (AtPole(d.theta) || SamePhi(p.phi, d.phi));
}

double CosineBetween(const TPatternPoint& a, const TPatternPoint& b) {
  const double ta = a.theta * kDegree, tb = b.theta * kDegree;
  return std::cos(ta) * std::cos(tb) + std::sin(ta) * std::sin(tb) * std::cos((a.phi - b.phi) * kDegree);
}

long long Hundredths(double gain) {
  return std::llround(gain * 100.0);
}

// The distinct values of one angle of the points, sorted.
template <class Angle> std::vector<double> Distinct(const std::vector<TPatternPoint>& points, Angle angle) {
  std::vector<double> values;
  values.reserve(points.size());
  for (const TPatternPoint& p : points) {
    values.push_back(angle(p));
  }
  std::sort(values.begin(), values.end());
  values.erase(
      std::unique(values.begin(), values.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }),
      values.end());
  return values;
}

// The step between sorted values when they are even, else 0.
double EvenStep(const std::vector<double>& values) {
  const double step = values[1] - values[0];
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (std::fabs(values[i] - values[i - 1] - step) > 1e-6) {
      return 0.0;
    }
  }
  return step;
}

void SortCut(std::vector<TCutPoint>& cut) {
  std::sort(cut.begin(), cut.end(), [](const TCutPoint& a, const TCutPoint& b) { return a.angle < b.angle; });
  cut.erase(
      std::unique(cut.begin(), cut.end(),
                  [](const TCutPoint& a, const TCutPoint& b) { return std::fabs(a.angle - b.angle) < 1e-6; }),
      cut.end());
}

// The conical cut at the maximum's θ and the vertical cut through its φ, from the points on them.
void FillCuts(TFrequencyResult& result, const std::vector<TPatternPoint>& points) {
  result.horizontalCut.clear();
  result.verticalCut.clear();
  const double front = NormalPhi(result.maxPhi);
  for (const TPatternPoint& p : points) {
    if (std::fabs(p.theta - result.maxTheta) < kSameAngle) {
      result.horizontalCut.push_back({NormalPhi(p.phi), p.gain});
    }
    if (SamePhi(p.phi, front)) {
      result.verticalCut.push_back({p.theta, p.gain});
    } else if (SamePhi(p.phi, front + 180.0)) {
      result.verticalCut.push_back({360.0 - p.theta, p.gain});
    }
  }
  SortCut(result.horizontalCut);
  SortCut(result.verticalCut);
}

std::string Fixed(double v, int decimals) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  return {buffer, end.ptr};
}

} // namespace

TDirection OppositeDirection(TDirection front, bool ground) {
  return {ground ? front.theta : 180.0 - front.theta, NormalPhi(front.phi + 180.0)};
}

bool TSector::Contains(double theta, double phi) const {
  if (theta < thetaLow - kSameAngle || theta > thetaHigh + kSameAngle) {
    return false;
  }
  const double from = NormalPhi(phiLow);
  const double d = NormalPhi(phi - from);
  return d <= phiHigh - phiLow + kSameAngle || 360.0 - d < kSameAngle;
}

TSector RearSector(TDirection front, const TPatternRules& rules) {
  const TDirection rear = OppositeDirection(front, rules.ground);
  const double top = rules.ground ? 90.0 : 180.0;
  const double az = std::clamp(rules.rearAzimuth, 0.0, 360.0) / 2.0;
  const double el = std::max(rules.rearElevation, 0.0) / 2.0;
  return {std::max(0.0, rear.theta - el), std::min(top, rear.theta + el), rear.phi - az, rear.phi + az};
}

bool Preferred(const TPatternPoint& a, const TPatternPoint& b) {
  if (Hundredths(a.gain) != Hundredths(b.gain)) {
    return a.gain > b.gain;
  }
  const long long ha = std::llround(std::fabs(a.theta - 90.0) * 2.0);
  const long long hb = std::llround(std::fabs(b.theta - 90.0) * 2.0);
  if (ha != hb) {
    return ha < hb;
  }
  if (std::fabs(a.theta - b.theta) >= kSameAngle) {
    return a.theta < b.theta;
  }
  return NormalPhi(a.phi) < NormalPhi(b.phi) - kSameAngle;
}

TPatternPoint PatternMaximum(std::span<const TPatternPoint> points) {
  if (points.empty()) {
    return {};
  }
  long long top = std::numeric_limits<long long>::min();
  for (const TPatternPoint& p : points) {
    top = std::max(top, Hundredths(p.gain));
  }
  std::vector<const TPatternPoint*> tied;
  for (const TPatternPoint& p : points) {
    if (Hundredths(p.gain) == top) {
      tied.push_back(&p);
    }
  }
  // Within a lobe the power decides, far finer than the printed gain; between lobes, Preferred.
  const double lobe = std::cos(kLobeRadius * kDegree);
  const TPatternPoint* best = nullptr;
  for (const TPatternPoint* p : tied) {
    const bool beaten = std::any_of(tied.begin(), tied.end(), [&](const TPatternPoint* q) {
      return q->power > p->power * (1.0 + kPowerNoise) && CosineBetween(*p, *q) > lobe;
    });
    if (!beaten && (best == nullptr || Preferred(*p, *best))) {
      best = p;
    }
  }
  return best != nullptr ? *best : *tied.front();
}

std::optional<double> AverageGain(const std::vector<TPatternPoint>& grid) {
  const auto thetas = Distinct(grid, [](const TPatternPoint& p) { return p.theta; });
  const auto phis = Distinct(grid, [](const TPatternPoint& p) { return NormalPhi(p.phi); });
  if (thetas.size() < 2 || phis.size() < 2 || thetas.size() * phis.size() != grid.size()) {
    return std::nullopt;
  }
  const double top = thetas.back();
  const double dTheta = EvenStep(thetas);
  const double dPhi = EvenStep(phis);
  if (std::fabs(thetas.front()) > 1e-6 || (std::fabs(top - 180.0) > 1e-6 && std::fabs(top - 90.0) > 1e-6) ||
      dTheta <= 0 || dPhi <= 0 || std::fabs(dPhi * static_cast<double>(phis.size()) - 360.0) > 1e-6) {
    return std::nullopt;
  }
  // Each point stands for its cell: half a step either side in θ, cut at the pole and at the top.
  double sum = 0.0;
  for (const TPatternPoint& p : grid) {
    if (p.gain <= kGainFloor) {
      continue;
    }
    const double low = std::max(0.0, p.theta - dTheta / 2) * kDegree;
    const double high = std::min(top, p.theta + dTheta / 2) * kDegree;
    sum += dPhi * kDegree * (std::cos(low) - std::cos(high)) * std::pow(10.0, p.gain / 10.0);
  }
  return sum / (4.0 * std::numbers::pi);
}

std::optional<std::string> PowerBalanceWarning(const TFrequencyResult& result) {
  if (!result.agt || (*result.agt >= kAgtLow && *result.agt <= kAgtHigh)) {
    return std::nullopt;
  }
  return text::Arg(text::Tr("Analysis", "Баланс мощности нарушен: AGT = %1 (норма %2–%3), модель нарушает "
                                        "правила NEC-2, и её цифрам доверять нельзя"),
                   {Fixed(*result.agt, 2), Fixed(kAgtLow, 1), Fixed(kAgtHigh, 1)});
}

void DerivePatternFigures(TFrequencyResult& result, std::span<const TPatternPoint> probes,
                          const TPatternRules& rules) {
  if (result.pattern.empty()) {
    return;
  }
  std::vector<TPatternPoint> points = result.pattern;
  points.insert(points.end(), probes.begin(), probes.end());
  const TPatternPoint best = PatternMaximum(points);
  result.maxGain = best.gain;
  result.maxTheta = best.theta;
  result.maxPhi = NormalPhi(best.phi);
  const TDirection front{best.theta, result.maxPhi};

  result.frontToBack = 0.0;
  const TDirection back = OppositeDirection(front, rules.ground);
  for (const TPatternPoint& p : points) {
    if (SameDirection(p, back)) {
      result.frontToBack =
          p.gain <= kGainFloor ? std::numeric_limits<double>::infinity() : best.gain - p.gain;
      break;
    }
  }
  result.frontToRear = 0.0;
  const TSector sector = RearSector(front, rules);
  const TPatternPoint* rear = nullptr;
  for (const TPatternPoint& p : points) {
    if (sector.Contains(p.theta, p.phi) && (rear == nullptr || p.power > rear->power)) {
      rear = &p;
    }
  }
  if (rear != nullptr) {
    result.frontToRear =
        rear->gain <= kGainFloor ? std::numeric_limits<double>::infinity() : best.gain - rear->gain;
  }

  result.averageGain = AverageGain(result.pattern);
  result.agt.reset();
  if (result.averageGain && result.efficiency > 0) {
    result.agt = *result.averageGain / (result.efficiency / 100.0);
  }
  FillCuts(result, points);
}

} // namespace zentrel::analysis
