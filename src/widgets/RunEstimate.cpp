#include "widgets/RunEstimate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zentrel::widgets {

namespace {

// The rounds of work: each job takes one run after another.
double Rounds(std::size_t runs, int jobs) {
  const auto parallel = static_cast<std::size_t>(std::max(jobs, 1));
  return static_cast<double>((std::max<std::size_t>(runs, 1) + parallel - 1) / parallel);
}

double Cube(std::size_t segments) {
  const auto n = static_cast<double>(segments);
  return n * n * n;
}

// Two significant figures at most: an estimate claims no more.
long long Rounded(double value) {
  if (value < 10.0) {
    return std::max(1LL, std::llround(value));
  }
  const double unit = std::pow(10.0, std::floor(std::log10(value)) - 1.0);
  return std::llround(std::round(value / unit) * unit);
}

} // namespace

double TRunEstimate::Seconds(std::size_t segments, std::size_t runs, int jobs) const {
  return perCube_ * Cube(segments) * Rounds(runs, jobs);
}

void TRunEstimate::Calibrate(std::size_t segments, std::size_t runs, int jobs, double seconds) {
  if (segments >= kCalibrationSegments && seconds > 0 && std::isfinite(seconds)) {
    perCube_ = seconds / (Cube(segments) * Rounds(runs, jobs));
  }
}

QString TRunEstimate::Text(double seconds) {
  if (seconds < 90.0) {
    return QCoreApplication::translate("zentrel::widgets::TRunEstimate", "около %1 с").arg(Rounded(seconds));
  }
  if (seconds < 90.0 * 60.0) {
    return QCoreApplication::translate("zentrel::widgets::TRunEstimate", "около %1 мин")
        .arg(Rounded(seconds / 60.0));
  }
  return QCoreApplication::translate("zentrel::widgets::TRunEstimate", "около %1 ч")
      .arg(Rounded(seconds / 3600.0));
}

} // namespace zentrel::widgets
