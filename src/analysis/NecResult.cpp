#include "analysis/NecResult.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace zentrel::analysis {

namespace {

// nec2c prints this gain where a direction has no field at all.
constexpr double kGainFloor = -999.0;

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The blank-separated fields of a line that are numbers, up to the first that is not.
std::vector<double> LeadingNumbers(std::string_view line, std::size_t wanted) {
  std::vector<double> numbers;
  std::size_t i = 0;
  while (numbers.size() < wanted) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
      ++i;
    }
    if (i >= line.size()) {
      break;
    }
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') {
      ++end;
    }
    const char* first = line.data() + i;
    const char* last = line.data() + end;
    if (*first == '+') {
      ++first;
    }
    double v = 0;
    const auto result = std::from_chars(first, last, v);
    if (result.ec != std::errc() || result.ptr != last) {
      break;
    }
    numbers.push_back(v);
    i = end;
  }
  return numbers;
}

// The number after the first '=' or ':' of the line.
std::optional<double> ValueAfter(std::string_view line, char mark) {
  const auto at = line.find(mark);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  const auto numbers = LeadingNumbers(line.substr(at + 1), 1);
  if (numbers.empty()) {
    return std::nullopt;
  }
  return numbers[0];
}

bool Contains(std::string_view line, std::string_view what) {
  return line.find(what) != std::string_view::npos;
}

class TLines {
public:
  explicit TLines(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) {
      return false;
    }
    const auto end = text_.find('\n', pos_);
    const auto stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(pos_, stop - pos_);
    pos_ = stop + 1;
    return true;
  }

private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A row of a pattern table: eleven numbers (θ, φ, three gains, axial ratio, tilt, |Eθ| and its phase,
// |Eφ| and its phase) and the polarisation sense between tilt and |Eθ|, blank where there is no field.
bool ParsePatternRow(std::string_view line, TPatternPoint& point) {
  double n[11];
  std::size_t count = 0;
  int words = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
      ++i;
    }
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') {
      ++end;
    }
    if (end == i) {
      break;
    }
    double v = 0;
    const auto result = std::from_chars(line.data() + i, line.data() + end, v);
    if (result.ec == std::errc() && result.ptr == line.data() + end) {
      if (count == 11) {
        return false;
      }
      n[count++] = v;
    } else if (count != 7 || ++words > 1) {
      return false;
    }
    i = end;
  }
  if (count != 11) {
    return false;
  }
  point = {n[0], n[1], n[4], n[7] * n[7] + n[9] * n[9]};
  return true;
}

bool SameAngle(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d) < 1e-6;
}

} // namespace

bool ParseNecOutput(std::string_view text, std::vector<TFrequencyResult>& results, std::string& error) {
  results.clear();
  TLines lines(text);
  std::string_view line;
  TFrequencyResult* current = nullptr;
  bool haveEfficiency = false;
  const auto finishBlock = [&] {
    if (current == nullptr) {
      return;
    }
    if (!haveEfficiency && current->inputPower > 0) {
      current->efficiency = 100.0 * current->radiatedPower / current->inputPower;
    }
    DerivePatternFigures(*current);
  };
  while (lines.Next(line)) {
    if (Contains(line, "FREQUENCY :") || Contains(line, "FREQUENCY=")) {
      finishBlock();
      const auto f = ValueAfter(line, Contains(line, "FREQUENCY :") ? ':' : '=');
      if (!f) {
        continue;
      }
      results.emplace_back();
      current = &results.back();
      current->frequency = *f;
      haveEfficiency = false;
    } else if (current == nullptr) {
      continue;
    } else if (Contains(line, "ANTENNA INPUT PARAMETERS")) {
      // Two header lines, then one row per source.
      std::string_view skipped;
      lines.Next(skipped);
      lines.Next(skipped);
      while (lines.Next(line) && !IsBlank(line)) {
        const auto n = LeadingNumbers(line, 11);
        if (n.size() < 8) {
          break;
        }
        TSourceResult source;
        source.tag = static_cast<int>(n[0]);
        source.segment = static_cast<int>(n[1]);
        source.r = n[6];
        source.x = n[7];
        current->sources.push_back(source);
      }
    } else if (Contains(line, "INPUT POWER")) {
      current->inputPower = ValueAfter(line, '=').value_or(0.0);
    } else if (Contains(line, "RADIATED POWER")) {
      current->radiatedPower = ValueAfter(line, '=').value_or(0.0);
    } else if (Contains(line, "EFFICIENCY") && Contains(line, "=")) {
      if (const auto e = ValueAfter(line, '=')) {
        current->efficiency = *e;
        haveEfficiency = true;
      }
    } else if (Contains(line, "RADIATION PATTERNS")) {
      bool started = false;
      while (lines.Next(line)) {
        TPatternPoint point;
        if (ParsePatternRow(line, point)) {
          started = true;
          current->pattern.push_back(point);
        } else if (started) {
          break;
        }
      }
    }
  }
  finishBlock();
  std::erase_if(results, [](const TFrequencyResult& r) { return r.sources.empty(); });
  if (results.empty()) {
    error = text::Tr("Analysis", "В выводе nec2c нет результатов расчёта");
    return false;
  }
  return true;
}

std::string NecErrorReason(std::string_view text, int count) {
  std::vector<std::string_view> kept;
  TLines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (!IsBlank(line)) {
      kept.push_back(line);
    }
  }
  std::string reason;
  const std::size_t from = kept.size() > static_cast<std::size_t>(count) ? kept.size() - count : 0;
  for (std::size_t i = from; i < kept.size(); ++i) {
    std::string_view l = kept[i];
    l.remove_prefix(std::min(l.find_first_not_of(" \t"), l.size()));
    while (!l.empty() && (l.back() == ' ' || l.back() == '\r' || l.back() == '\t')) {
      l.remove_suffix(1);
    }
    if (!reason.empty()) {
      reason += ' ';
    }
    reason += l;
  }
  return reason;
}

double StandingWaveRatio(double r, double x, double r0, double x0) {
  const std::complex<double> z(r, x);
  const std::complex<double> z0(r0, x0);
  const std::complex<double> denominator = z + z0;
  if (std::abs(denominator) == 0.0) {
    return std::numeric_limits<double>::infinity();
  }
  const double gamma = std::abs((z - std::conj(z0)) / denominator);
  if (!(gamma < 1.0)) {
    return std::numeric_limits<double>::infinity();
  }
  return (1.0 + gamma) / (1.0 - gamma);
}

std::optional<double> AverageGain(const std::vector<TPatternPoint>& grid) {
  // The distinct angles of the grid, which must be even steps over the sphere or the upper half.
  const auto distinct = [&](auto angle) {
    std::vector<double> values;
    for (const TPatternPoint& p : grid) {
      values.push_back(angle(p));
    }
    std::sort(values.begin(), values.end());
    values.erase(
        std::unique(values.begin(), values.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }),
        values.end());
    return values;
  };
  const auto even = [](const std::vector<double>& values) {
    const double step = values[1] - values[0];
    for (std::size_t i = 1; i < values.size(); ++i) {
      if (std::fabs(values[i] - values[i - 1] - step) > 1e-6) {
        return 0.0;
      }
    }
    return step;
  };
  const auto thetas = distinct([](const TPatternPoint& p) { return p.theta; });
  const auto phis =
      distinct([](const TPatternPoint& p) { return std::fmod(std::fmod(p.phi, 360.0) + 360.0, 360.0); });
  if (thetas.size() < 2 || phis.size() < 2 || thetas.size() * phis.size() != grid.size()) {
    return std::nullopt;
  }
  const double top = thetas.back();
  const double dTheta = even(thetas);
  const double dPhi = even(phis);
  if (std::fabs(thetas.front()) > 1e-6 || (std::fabs(top - 180.0) > 1e-6 && std::fabs(top - 90.0) > 1e-6) ||
      dTheta <= 0 || dPhi <= 0 || std::fabs(dPhi * static_cast<double>(phis.size()) - 360.0) > 1e-6) {
    return std::nullopt;
  }
  // Each point stands for its cell: half a step either side in θ, cut at the pole and at the top.
  constexpr double kDegree = std::numbers::pi / 180.0;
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
  char value[32];
  const auto end = std::to_chars(value, value + sizeof value, *result.agt, std::chars_format::fixed, 2);
  char low[16], high[16];
  const auto lowEnd = std::to_chars(low, low + sizeof low, kAgtLow, std::chars_format::fixed, 1);
  const auto highEnd = std::to_chars(high, high + sizeof high, kAgtHigh, std::chars_format::fixed, 1);
  return text::Arg(
      text::Tr("Analysis", "Баланс мощности нарушен: AGT = %1 (норма %2–%3), модель нарушает "
                           "правила NEC-2, и её цифрам доверять нельзя"),
      {std::string(value, end.ptr), std::string(low, lowEnd.ptr), std::string(high, highEnd.ptr)});
}

void DerivePatternFigures(TFrequencyResult& result) {
  const auto& pattern = result.pattern;
  if (pattern.empty()) {
    return;
  }
  result.averageGain = AverageGain(pattern);
  result.agt.reset();
  if (result.averageGain && result.efficiency > 0) {
    result.agt = *result.averageGain / (result.efficiency / 100.0);
  }
  // Of equal gains the one nearest the horizon: the direction a user looks for.
  const auto best =
      std::max_element(pattern.begin(), pattern.end(), [](const TPatternPoint& a, const TPatternPoint& b) {
        if (a.gain != b.gain) {
          return a.gain < b.gain;
        }
        return std::fabs(a.theta - 90.0) > std::fabs(b.theta - 90.0);
      });
  result.maxGain = best->gain;
  result.maxTheta = best->theta;
  result.maxPhi = best->phi;
  result.frontToBack = 0.0;
  for (const TPatternPoint& p : pattern) {
    if (std::fabs(p.theta - best->theta) < 1e-6 && SameAngle(p.phi, best->phi + 180.0)) {
      result.frontToBack = best->gain - p.gain;
      break;
    }
  }
  result.horizontalCut.clear();
  result.verticalCut.clear();
  for (const TPatternPoint& p : pattern) {
    if (std::fabs(p.theta - best->theta) < 1e-6) {
      result.horizontalCut.push_back({p.phi, p.gain});
    }
    if (SameAngle(p.phi, best->phi)) {
      result.verticalCut.push_back({p.theta, p.gain});
    } else if (SameAngle(p.phi, best->phi + 180.0)) {
      result.verticalCut.push_back({360.0 - p.theta, p.gain});
    }
  }
  const auto byAngle = [](const TCutPoint& a, const TCutPoint& b) { return a.angle < b.angle; };
  std::sort(result.horizontalCut.begin(), result.horizontalCut.end(), byAngle);
  std::sort(result.verticalCut.begin(), result.verticalCut.end(), byAngle);
}

} // namespace zentrel::analysis
