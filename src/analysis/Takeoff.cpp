#include "analysis/Takeoff.h"

#include "analysis/CardText.h"
#include "analysis/NecResult.h"
#include "analysis/PatternSurvey.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zentrel::analysis {

namespace {

// nec2c's gain where there is no field.
constexpr double kNoField = -999.0;
constexpr double kHalfPowerDb = 3.0;

double Power(double gain) {
  return gain <= kNoField ? 0.0 : std::pow(10.0, gain / 10.0);
}

// The cut sorted by elevation, without points that are not numbers.
std::vector<TElevationSample> Sorted(std::span<const TElevationSample> cut) {
  std::vector<TElevationSample> sorted;
  sorted.reserve(cut.size());
  for (const TElevationSample& s : cut) {
    if (std::isfinite(s.elevation) && std::isfinite(s.gain)) {
      sorted.push_back(s);
    }
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const TElevationSample& a, const TElevationSample& b) {
    return a.elevation < b.elevation;
  });
  return sorted;
}

// A local maximum: a run of equal points [first, last] with lower neighbours (or the cut's end).
struct TLobe {
  std::size_t first = 0;
  std::size_t last = 0;
  double elevation = 0.0;
  double gain = 0.0;
};

// The peak of a single-point maximum from the parabola through it and its neighbours (in dB, on an
// even step); a flat top or a maximum at the end of the cut keeps its points.
void RefinePeak(const std::vector<TElevationSample>& c, TLobe& lobe) {
  lobe.elevation = (c[lobe.first].elevation + c[lobe.last].elevation) / 2;
  lobe.gain = c[lobe.first].gain;
  if (lobe.first != lobe.last || lobe.first == 0 || lobe.last + 1 >= c.size()) {
    return;
  }
  const auto& [e0, y0] = c[lobe.first - 1];
  const auto& [e1, y1] = c[lobe.first];
  const auto& [e2, y2] = c[lobe.first + 1];
  const double curvature = y0 - 2 * y1 + y2;
  if (y0 <= kNoField || y2 <= kNoField || !(curvature < 0) || std::fabs((e1 - e0) - (e2 - e1)) > 1e-9) {
    return;
  }
  const double offset = 0.5 * (y0 - y2) / curvature; // in steps, within ±0.5
  lobe.elevation = e1 + offset * (e2 - e1);
  lobe.gain = y1 - 0.25 * (y0 - y2) * offset;
}

std::vector<TLobe> Lobes(const std::vector<TElevationSample>& c) {
  std::vector<TLobe> lobes;
  for (std::size_t i = 0; i < c.size();) {
    std::size_t last = i;
    while (last + 1 < c.size() && c[last + 1].gain == c[i].gain) {
      ++last;
    }
    const bool risesInto = i == 0 || c[i - 1].gain < c[i].gain;
    const bool fallsAfter = last + 1 == c.size() || c[last + 1].gain < c[i].gain;
    if (risesInto && fallsAfter && c[i].gain > kNoField) {
      TLobe lobe{i, last};
      RefinePeak(c, lobe);
      lobes.push_back(lobe);
    }
    i = last + 1;
  }
  return lobes;
}

// Where the power falls to `level` between points a (above) and b (below), by linear power.
double Crossing(const TElevationSample& a, const TElevationSample& b, double level) {
  const double pa = Power(a.gain);
  const double pb = Power(b.gain);
  const double t = pa > pb ? (pa - level) / (pa - pb) : 0.0;
  return a.elevation + std::clamp(t, 0.0, 1.0) * (b.elevation - a.elevation);
}

// Walks from the lobe's point `from` in `direction` (+1 up, −1 down) to the half-power level.
double HalfPowerEdge(const std::vector<TElevationSample>& c, std::size_t from, int direction, double level,
                     bool& open) {
  std::size_t i = from;
  while (true) {
    const bool atEnd = direction > 0 ? i + 1 >= c.size() : i == 0;
    if (atEnd) {
      open = true;
      return c[i].elevation;
    }
    const std::size_t next = direction > 0 ? i + 1 : i - 1;
    if (Power(c[next].gain) < level) {
      open = false;
      return Crossing(c[i], c[next], level);
    }
    i = next;
  }
}

bool ParseNumber(std::string_view text, double& v) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(text.data(), last, v);
  return !text.empty() && result.ec == std::errc() && result.ptr == last && std::isfinite(v);
}

} // namespace

std::optional<TTakeoff> FindTakeoff(std::span<const TElevationSample> cut) {
  const std::vector<TElevationSample> c = Sorted(cut);
  const std::vector<TLobe> lobes = Lobes(c);
  if (lobes.empty()) {
    return std::nullopt;
  }
  double strongest = lobes.front().gain;
  for (const TLobe& lobe : lobes) {
    strongest = std::max(strongest, lobe.gain);
  }
  // Lobes are in elevation order: the first one close enough to the strongest is the main lobe.
  const TLobe& main = *std::find_if(lobes.begin(), lobes.end(), [strongest](const TLobe& lobe) {
    return lobe.gain >= strongest - kEqualLobesDb;
  });

  TTakeoff t;
  t.elevation = main.elevation;
  t.gain = main.gain;
  const double level = Power(main.gain - kHalfPowerDb);
  t.lower = HalfPowerEdge(c, main.first, -1, level, t.openBelow);
  t.upper = HalfPowerEdge(c, main.last, +1, level, t.openAbove);
  t.beamwidth = t.upper - t.lower;
  return t;
}

std::optional<double> GainAtElevation(std::span<const TElevationSample> cut, double elevation) {
  const std::vector<TElevationSample> c = Sorted(cut);
  if (c.empty() || !(elevation >= c.front().elevation) || !(elevation <= c.back().elevation)) {
    return std::nullopt;
  }
  const auto above = std::lower_bound(c.begin(), c.end(), elevation,
                                      [](const TElevationSample& s, double e) { return s.elevation < e; });
  if (above->elevation == elevation) {
    return above->gain;
  }
  const TElevationSample& a = *(above - 1);
  const TElevationSample& b = *above;
  const double t = (elevation - a.elevation) / (b.elevation - a.elevation);
  const double p = Power(a.gain) + t * (Power(b.gain) - Power(a.gain));
  return p > 0 ? 10.0 * std::log10(p) : std::min(a.gain, b.gain);
}

std::string OpenLobeNote(const TTakeoff& takeoff) {
  if (takeoff.openBelow && takeoff.openAbove) {
    return text::Tr("Analysis",
                    "лепесток не спадает на 3 дБ ни к горизонту, ни вверх: ширина не меньше этой");
  }
  if (takeoff.openBelow) {
    return text::Tr("Analysis", "лепесток доходит до горизонта, не спадая на 3 дБ: ширина не меньше этой");
  }
  if (takeoff.openAbove) {
    return text::Tr("Analysis", "лепесток доходит до верха среза, не спадая на 3 дБ: ширина не меньше этой");
  }
  return {};
}

bool ParseElevationList(std::string_view text, std::vector<double>& elevations, std::string& error) {
  std::vector<double> parsed;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view item =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    double v = 0.0;
    if (!ParseNumber(item, v)) {
      error = text::Arg(text::Tr("Analysis", "Углы места задаются числами градусов через запятую "
                                             "(например, 5,10,15): «%1» не число"),
                        {item});
      return false;
    }
    if (v < 0 || v > 90) {
      error = text::Arg(text::Tr("Analysis", "Угол места должен быть от 0 до 90°: %1"), {item});
      return false;
    }
    parsed.push_back(v);
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  elevations = std::move(parsed);
  return true;
}

std::string ElevationCutCard(double phi, double step, double top) {
  if (!(top > 0) || top > 90) {
    top = 90.0;
  }
  step = std::isfinite(step) ? std::clamp(step, 0.01, 10.0) : kTakeoffStep;
  const long long intervals = std::max(1LL, std::llround(std::ceil(top / step - 1e-9)));
  std::string out = "RP 0 ";
  out += std::to_string(intervals + 1);
  out += " 1 1000 ";
  card::AppendGeneral(out, 90.0 - top);
  out += ' ';
  card::AppendGeneral(out, std::isfinite(phi) ? phi : 0.0);
  out += ' ';
  card::AppendGeneral(out, top / static_cast<double>(intervals));
  out += " 0\n";
  return out;
}

TPatternGrid ElevationCutGrid(double phi) {
  TPatternGrid grid;
  grid.theta0 = 0.0;
  grid.dTheta = kTakeoffStep;
  grid.thetaCount = static_cast<int>(std::lround(90.0 / kTakeoffStep)) + 1;
  grid.phi0 = phi;
  grid.phiCount = 1;
  return grid;
}

void TakeElevationCut(TFrequencyResult& result, std::span<const TPatternPoint> points,
                      std::span<const double> elevations) {
  result.elevationCut.clear();
  result.elevationCut.reserve(points.size());
  for (const TPatternPoint& p : points) {
    result.elevationCut.push_back({90.0 - p.theta, p.gain});
  }
  result.takeoff = FindTakeoff(result.elevationCut);
  result.atElevation.clear();
  for (const double e : elevations) {
    result.atElevation.push_back(GainAtElevation(result.elevationCut, e));
  }
}

} // namespace zentrel::analysis
