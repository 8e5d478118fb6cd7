#include "analysis/PatternSurvey.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace zentrel::analysis {

namespace {

// nec2c prints angles with two decimals, so every angle asked has two: the direction printed is the
// direction computed.
double Round2(double v) {
  const double r = std::round(v * 100.0) / 100.0;
  return r == 0.0 ? 0.0 : r;
}

double NormalPhi(double phi) {
  const double p = std::fmod(phi, 360.0);
  return p < 0 ? p + 360.0 : (p >= 360.0 ? 0.0 : p);
}

double Top(const TPatternRules& rules) {
  return rules.ground ? 90.0 : 180.0;
}

void AppendNumber(std::string& out, double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v);
  out += ' ';
  out.append(buffer, end.ptr);
}

// The values from `low` to `high` in about `step` (one value for an empty span), as a grid axis.
void EvenAxis(double low, double high, double step, double& first, double& delta, int& count) {
  const double span = high - low;
  count = span > 1e-9 ? static_cast<int>(std::ceil(span / step - 1e-9)) + 1 : 1;
  first = Round2(low);
  delta = count > 1 ? Round2(span / (count - 1)) : 0.0;
}

// The values c − h, c, c + h that lie within low..high, as a grid axis.
void ClimbAxis(double c, double h, double low, double high, double& first, double& delta, int& count) {
  first = c;
  count = 0;
  for (const double v : {c - h, c, c + h}) {
    if (v >= low - 1e-9 && v <= high + 1e-9) {
      first = count == 0 ? v : first;
      ++count;
    }
  }
  first = Round2(first);
  delta = count > 1 ? h : 0.0;
  count = std::max(count, 1);
}

// Solves the augmented 6 × 6 system by elimination with partial pivoting; false when singular.
bool Solve(std::array<std::array<double, 7>, 6>& m, std::array<double, 6>& x) {
  for (int col = 0; col < 6; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 6; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) {
        pivot = row;
      }
    }
    if (std::fabs(m[pivot][col]) < 1e-12) {
      return false;
    }
    std::swap(m[col], m[pivot]);
    for (int row = col + 1; row < 6; ++row) {
      const double f = m[row][col] / m[col][col];
      for (int k = col; k < 7; ++k) {
        m[row][k] -= f * m[col][k];
      }
    }
  }
  for (int row = 5; row >= 0; --row) {
    double v = m[row][6];
    for (int k = row + 1; k < 6; ++k) {
      v -= m[row][k] * x[k];
    }
    x[row] = v / m[row][row];
  }
  return true;
}

} // namespace

std::string PatternCard(const TPatternGrid& grid) {
  std::string out = "RP 0 " + std::to_string(grid.thetaCount) + ' ' + std::to_string(grid.phiCount) + " 1000";
  for (const double v : {grid.theta0, grid.phi0, grid.dTheta, grid.dPhi}) {
    AppendNumber(out, v);
  }
  out += '\n';
  return out;
}

TPatternGrid EvenGrid(const TPatternRules& rules) {
  const double step = rules.step > 0 ? rules.step : 5.0;
  TPatternGrid grid;
  grid.dTheta = step;
  grid.dPhi = step;
  grid.thetaCount = static_cast<int>(std::lround(Top(rules) / step)) + 1;
  grid.phiCount = static_cast<int>(std::lround(360.0 / step));
  return grid;
}

namespace {

// Which ends of the grid's θ range are poles.
std::pair<bool, bool> Poles(const TPatternGrid& even) {
  const double last = even.theta0 + (even.thetaCount - 1) * even.dTheta;
  const bool zenith = std::fabs(even.theta0) < 1e-9;
  const bool nadir = even.thetaCount > 1 && std::fabs(last - 180.0) < 1e-9;
  return {zenith, nadir};
}

} // namespace

std::vector<TPatternGrid> EvenGridRequests(const TPatternGrid& even) {
  const auto [zenith, nadir] = Poles(even);
  if (even.phiCount <= 1 || (!zenith && !nadir)) {
    return {even};
  }
  std::vector<TPatternGrid> requests;
  if (zenith) {
    requests.push_back({0.0, even.phi0, 0.0, 0.0, 1, 1});
  }
  TPatternGrid body = even;
  body.thetaCount -= (zenith ? 1 : 0) + (nadir ? 1 : 0);
  body.theta0 += zenith ? even.dTheta : 0.0;
  if (body.thetaCount > 0) {
    requests.push_back(body);
  }
  if (nadir) {
    requests.push_back({180.0, even.phi0, 0.0, 0.0, 1, 1});
  }
  return requests;
}

std::vector<TPatternPoint> JoinEvenGrid(const TPatternGrid& even,
                                        const std::vector<std::vector<TPatternPoint>>& answers) {
  const auto [zenith, nadir] = Poles(even);
  if (answers.size() == 1) {
    return answers.front();
  }
  const TPatternPoint* top = zenith ? &answers.front().front() : nullptr;
  const TPatternPoint* bottom = nadir ? &answers.back().front() : nullptr;
  const int rows = even.thetaCount - (zenith ? 1 : 0) - (nadir ? 1 : 0);
  const std::vector<TPatternPoint>* body = rows > 0 ? &answers[zenith ? 1 : 0] : nullptr;
  std::vector<TPatternPoint> grid;
  grid.reserve(even.Size());
  for (int i = 0; i < even.phiCount; ++i) {
    // The printed azimuth of the grid's own row, two decimals as nec2c prints it.
    const double phi = std::round((even.phi0 + i * even.dPhi) * 100.0) / 100.0;
    if (top) {
      grid.push_back({top->theta, phi, top->gain, top->power});
    }
    for (int j = 0; j < rows; ++j) {
      grid.push_back((*body)[static_cast<std::size_t>(i * rows + j)]);
    }
    if (bottom) {
      grid.push_back({bottom->theta, phi, bottom->gain, bottom->power});
    }
  }
  return grid;
}

std::optional<TFittedPeak> FittedPeak(const std::vector<TPatternPoint>& points, TDirection around,
                                      double reach) {
  // Local coordinates around the direction; the terms the points can determine.
  std::vector<std::array<double, 3>> samples; // x, y, ln(power)
  for (const TPatternPoint& p : points) {
    if (p.power > 0) {
      samples.push_back(
          {p.theta - around.theta, std::remainder(p.phi - around.phi, 360.0), std::log(p.power)});
    }
  }
  const auto distinct = [&](int axis) {
    std::vector<double> values;
    for (const auto& s : samples) {
      if (std::none_of(values.begin(), values.end(),
                       [&](double v) { return std::fabs(v - s[axis]) < 1e-6; })) {
        values.push_back(s[axis]);
      }
    }
    return values.size();
  };
  const bool curvedX = distinct(0) >= 3;
  const bool curvedY = distinct(1) >= 3;
  if (!curvedX && !curvedY) {
    return std::nullopt;
  }
  // Terms: 1, x, y, x², y², xy (those the points determine).
  const auto terms = [&](double x, double y) {
    return std::array<double, 6>{1.0,
                                 curvedX ? x : 0.0,
                                 curvedY ? y : 0.0,
                                 curvedX ? x * x : 0.0,
                                 curvedY ? y * y : 0.0,
                                 curvedX && curvedY ? x * y : 0.0};
  };
  const std::array<bool, 6> used{true, curvedX, curvedY, curvedX, curvedY, curvedX && curvedY};
  std::array<std::array<double, 7>, 6> m{}; // normal equations, augmented
  for (const auto& s : samples) {
    const auto t = terms(s[0], s[1]);
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        m[i][j] += t[i] * t[j];
      }
      m[i][6] += t[i] * s[2];
    }
  }
  for (int i = 0; i < 6; ++i) {
    if (!used[i]) {
      m[i][i] = 1.0; // the coefficient stays 0
    }
  }
  std::array<double, 6> c{};
  if (!Solve(m, c)) {
    return std::nullopt;
  }
  // The peak: where the gradient vanishes, the curvature being negative.
  double x = 0.0, y = 0.0;
  if (curvedX && curvedY) {
    const double det = 4.0 * c[3] * c[4] - c[5] * c[5];
    if (!(c[3] < 0 && c[4] < 0 && det > 0)) {
      return std::nullopt;
    }
    x = (-2.0 * c[4] * c[1] + c[5] * c[2]) / det;
    y = (-2.0 * c[3] * c[2] + c[5] * c[1]) / det;
  } else if (curvedX) {
    if (!(c[3] < 0)) {
      return std::nullopt;
    }
    x = -c[1] / (2.0 * c[3]);
  } else {
    if (!(c[4] < 0)) {
      return std::nullopt;
    }
    y = -c[2] / (2.0 * c[4]);
  }
  if (std::fabs(x) > reach || std::fabs(y) > reach) {
    return std::nullopt;
  }
  const auto t = terms(x, y);
  double value = 0.0;
  for (int i = 0; i < 6; ++i) {
    value += c[i] * t[i];
  }
  return TFittedPeak{{around.theta + x, NormalPhi(around.phi + y)}, value, 2.0 * c[3], 2.0 * c[4]};
}

std::vector<TPatternGrid> TPatternSurvey::Begin(const std::vector<TPatternPoint>& grid) {
  grid_ = grid;
  probes_.clear();
  level_ = 0;
  stage_ = Stage::Maximum;
  climbs_ = Candidates(grid_, EvenGrid(rules_), {0.0, Top(rules_), 0.0, 360.0}, true, kMaxCandidates);
  if (climbs_.empty()) {
    stage_ = Stage::Rear;
    return AskRear(PatternMaximum(grid_), 0);
  }
  // The first fit goes through the grid's own points around each local maximum; where it finds no peak
  // the fine grid is half a step apart.
  const double step = rules_.step > 0 ? rules_.step : 5.0;
  for (TClimb& climb : climbs_) {
    climb.fineTheta = CoarseStep();
    climb.finePhi = CoarseStep();
    const auto peak = FittedPeak(climb.neighbourhood, climb.centre, 1.5 * step);
    if (peak && climb.bounds.Contains(peak->direction.theta, peak->direction.phi)) {
      climb.aim = peak->direction;
      climb.predicted = climb.best.gain + 10.0 * std::log10(std::exp(peak->lnPower) / climb.best.power);
      climb.fineTheta = Spacing(peak->curvatureTheta);
      climb.finePhi = Spacing(peak->curvaturePhi);
    } else {
      climb.predicted = climb.best.gain;
    }
  }
  // Only the lobes that may still hold the maximum go on.
  double top = kGainFloor;
  for (const TClimb& climb : climbs_) {
    top = std::max(top, climb.predicted);
  }
  std::erase_if(climbs_, [&](const TClimb& climb) { return climb.predicted < top - kKeepMargin; });
  return ClimbGrids(true);
}

std::vector<TPatternGrid> TPatternSurvey::Next(const std::vector<std::vector<TPatternPoint>>& answers) {
  for (const auto& answer : answers) {
    probes_.insert(probes_.end(), answer.begin(), answer.end());
  }
  switch (stage_) {
  case Stage::Maximum: {
    level_ = 1;
    Fit(answers, true);
    // The fitted peaks, and with them already the rear of the likeliest: one exchange fewer.
    std::vector<TPatternGrid> grids = PeakGrids();
    const auto rear = AskRear(Likeliest(), grids.size());
    grids.insert(grids.end(), rear.begin(), rear.end());
    stage_ = Stage::Peaks;
    return grids;
  }
  case Stage::Peaks: {
    std::vector<TPatternPoint> points = grid_;
    points.insert(points.end(), probes_.begin(), probes_.end());
    const TPatternPoint best = PatternMaximum(points);
    if (std::fabs(best.theta - front_.theta) > 1e-6 || std::fabs(NormalPhi(best.phi) - front_.phi) > 1e-6) {
      // Another peak won: its own rear is asked.
      stage_ = Stage::Rear;
      return AskRear(best, 0);
    }
    return ClimbRear(answers);
  }
  case Stage::Rear:
    return ClimbRear(answers);
  case Stage::RearClimb:
    Fit(answers, level_ == 0);
    if (++level_ == 1) {
      return PeakGrids();
    }
    break;
  case Stage::Done:
    break;
  }
  stage_ = Stage::Done;
  return {};
}

double TPatternSurvey::CoarseStep() const {
  return Round2((rules_.step > 0 ? rules_.step : 5.0) / 2.0);
}

double TPatternSurvey::Spacing(double curvature) const {
  // Where ln(power) falls by the fine drop, for a curvature per square degree.
  constexpr double kLnPerDecibel = 0.2302585093; // ln(10) ÷ 10
  return curvature < 0
             ? std::clamp(Round2(std::sqrt(2.0 * kFineDrop * kLnPerDecibel / -curvature)), 0.1, CoarseStep())
             : CoarseStep();
}

void TPatternSurvey::Fit(const std::vector<std::vector<TPatternPoint>>& answers, bool fit) {
  for (std::size_t k = 0; k < climbs_.size() && k < answers.size(); ++k) {
    TClimb& climb = climbs_[k];
    for (const TPatternPoint& p : answers[k]) {
      if (p.power > climb.best.power && climb.bounds.Contains(p.theta, p.phi)) {
        climb.best = p;
      }
    }
    climb.aim = {climb.best.theta, climb.best.phi};
    climb.predicted = climb.best.gain;
    if (!fit) {
      continue;
    }
    // The fit through the grid just answered, centred where that grid was.
    const double reach = 1.5 * (level_ == 0 ? CoarseStep() : std::max(climb.fineTheta, climb.finePhi));
    const auto peak = FittedPeak(answers[k], climb.centre, reach);
    if (peak && climb.bounds.Contains(peak->direction.theta, peak->direction.phi)) {
      climb.aim = peak->direction;
      climb.predicted = climb.best.gain + 10.0 * std::log10(std::exp(peak->lnPower) / climb.best.power);
    }
  }
}

std::vector<TPatternGrid> TPatternSurvey::PeakGrids() {
  std::vector<TPatternGrid> grids;
  for (TClimb& climb : climbs_) {
    climb.centre = {Round2(climb.aim.theta), Round2(climb.aim.phi)};
    grids.push_back({climb.centre.theta, climb.centre.phi, 0.0, 0.0, 1, 1});
  }
  return grids;
}

TPatternPoint TPatternSurvey::Likeliest() const {
  // The fitted peaks as points of their predicted gain, chosen among as PatternMaximum will choose.
  TPatternPoint likeliest;
  for (std::size_t k = 0; k < climbs_.size(); ++k) {
    const TPatternPoint peak{Round2(climbs_[k].aim.theta), Round2(climbs_[k].aim.phi),
                             Round2(climbs_[k].predicted), 1.0};
    if (k == 0 || Preferred(peak, likeliest)) {
      likeliest = peak;
    }
  }
  return likeliest;
}

std::vector<TPatternGrid> TPatternSurvey::ClimbRear(const std::vector<std::vector<TPatternPoint>>& answers) {
  if (rearGridAnswer_ >= answers.size()) {
    stage_ = Stage::Done;
    return {};
  }
  climbs_ = Candidates(answers[rearGridAnswer_], rearGrid_, rearSector_, false, kMaxRearCandidates);
  level_ = 0;
  stage_ = climbs_.empty() ? Stage::Done : Stage::RearClimb;
  return climbs_.empty() ? std::vector<TPatternGrid>{} : ClimbGrids(false);
}

std::vector<TPatternGrid> TPatternSurvey::ClimbGrids(bool fine) {
  std::vector<TPatternGrid> grids;
  for (TClimb& climb : climbs_) {
    TPatternGrid grid;
    const TDirection at{Round2(climb.aim.theta), Round2(climb.aim.phi)};
    const double hTheta = fine ? climb.fineTheta : CoarseStep();
    const double hPhi = fine ? climb.finePhi : CoarseStep();
    ClimbAxis(at.theta, hTheta, climb.bounds.thetaLow, climb.bounds.thetaHigh, grid.theta0, grid.dTheta,
              grid.thetaCount);
    if (climb.wholeCircle) {
      grid.phi0 = Round2(at.phi - hPhi);
      grid.dPhi = hPhi;
      grid.phiCount = 3;
    } else {
      // φ in the sector's own frame, which may run past 360°.
      const double phi = climb.bounds.phiLow + NormalPhi(at.phi - climb.bounds.phiLow);
      ClimbAxis(phi, hPhi, climb.bounds.phiLow, climb.bounds.phiHigh, grid.phi0, grid.dPhi, grid.phiCount);
    }
    climb.centre = at;
    grids.push_back(grid);
  }
  return grids;
}

std::vector<TPatternSurvey::TClimb> TPatternSurvey::Candidates(const std::vector<TPatternPoint>& points,
                                                               const TPatternGrid& grid,
                                                               const TSector& bounds, bool wholeCircle,
                                                               std::size_t cap) const {
  // The points by their place in the grid.
  const auto rows = static_cast<std::size_t>(grid.thetaCount);
  const auto columns = static_cast<std::size_t>(grid.phiCount);
  std::vector<const TPatternPoint*> at(rows * columns, nullptr);
  double best = kGainFloor;
  for (const TPatternPoint& p : points) {
    const long i = grid.dTheta > 0 ? std::lround((p.theta - grid.theta0) / grid.dTheta) : 0;
    const long j = grid.dPhi > 0 ? std::lround(NormalPhi(p.phi - grid.phi0) / grid.dPhi) : 0;
    if (i >= 0 && j >= 0 && static_cast<std::size_t>(i) < rows && static_cast<std::size_t>(j) < columns) {
      at[static_cast<std::size_t>(i) * columns + static_cast<std::size_t>(j)] = &p;
      best = std::max(best, p.gain);
    }
  }
  std::vector<TClimb> climbs;
  for (std::size_t i = 0; i < rows; ++i) {
    for (std::size_t j = 0; j < columns; ++j) {
      const TPatternPoint* p = at[i * columns + j];
      // A pole is one direction however many values of φ name it.
      const bool pole = p != nullptr && (std::fabs(p->theta) < 1e-6 || std::fabs(p->theta - 180.0) < 1e-6);
      if (p == nullptr || p->gain <= kGainFloor || p->gain < best - kCandidateMargin || (pole && j > 0)) {
        continue;
      }
      bool peak = true;
      std::vector<TPatternPoint> neighbourhood{*p};
      for (int di = -1; di <= 1 && peak; ++di) {
        for (int dj = -1; dj <= 1 && peak; ++dj) {
          const long ni = static_cast<long>(i) + di;
          long nj = static_cast<long>(j) + dj;
          if (wholeCircle) {
            nj = (nj + static_cast<long>(columns)) % static_cast<long>(columns);
          }
          if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || static_cast<std::size_t>(ni) >= rows ||
              static_cast<std::size_t>(nj) >= columns) {
            continue;
          }
          const TPatternPoint* q = at[static_cast<std::size_t>(ni) * columns + static_cast<std::size_t>(nj)];
          peak = q == nullptr || q->power <= p->power;
          if (q != nullptr) {
            neighbourhood.push_back(*q);
          }
        }
      }
      if (peak) {
        TClimb climb;
        climb.best = *p;
        climb.bounds = bounds;
        climb.wholeCircle = wholeCircle;
        climb.aim = {p->theta, p->phi};
        climb.centre = climb.aim;
        climb.neighbourhood = std::move(neighbourhood);
        climbs.push_back(climb);
      }
    }
  }
  std::stable_sort(climbs.begin(), climbs.end(),
                   [](const TClimb& a, const TClimb& b) { return a.best.power > b.best.power; });
  if (climbs.size() > cap) {
    climbs.resize(cap);
  }
  return climbs;
}

std::vector<TPatternGrid> TPatternSurvey::AskRear(const TPatternPoint& front, std::size_t offset) {
  front_ = {front.theta, NormalPhi(front.phi)};
  const TDirection back = OppositeDirection(front_, rules_.ground);
  rearSector_ = RearSector(front_, rules_);
  const double step = rules_.step > 0 ? rules_.step : 5.0;

  std::vector<TPatternGrid> grids;
  grids.push_back({Round2(back.theta), Round2(back.phi), 0.0, 0.0, 1, 1});
  EvenAxis(rearSector_.thetaLow, rearSector_.thetaHigh, step, rearGrid_.theta0, rearGrid_.dTheta,
           rearGrid_.thetaCount);
  EvenAxis(rearSector_.phiLow, rearSector_.phiHigh, step, rearGrid_.phi0, rearGrid_.dPhi, rearGrid_.phiCount);
  rearGridAnswer_ = offset + grids.size();
  grids.push_back(rearGrid_);
  if (rules_.cuts) {
    const TPatternGrid even = EvenGrid(rules_);
    grids.push_back({front_.theta, front_.phi, 0.0, even.dPhi, 1, even.phiCount});
    for (const double phi : {front_.phi, NormalPhi(front_.phi + 180.0)}) {
      grids.push_back({0.0, Round2(phi), even.dTheta, 0.0, even.thetaCount, 1});
    }
  }
  return grids;
}

} // namespace zentrel::analysis
