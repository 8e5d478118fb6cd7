#pragma once

#include <QString>

#include <cstddef>

namespace zentrel::widgets {

// How long nec2c will take, by the cube law of its matrix solution: the time of one frequency grows
// with the cube of the segment count. The constant starts as measured with nec2c on one core for a
// straight wire of 2,400 segments at one frequency (12.1 s; the size where the question is asked), and
// each finished run of a large model calibrates it for the next question.
class TRunEstimate {
public:
  // Seconds per segment³ of one frequency on one core.
  static constexpr double kSecondsPerCubicSegment = 8.8e-10;
  // Smaller runs are ruled by nec2c's start and the pattern, not by the matrix: they calibrate nothing.
  static constexpr std::size_t kCalibrationSegments = 500;

  // Seconds for `runs` analyses of a model of `segments` segments, `jobs` of them at once.
  double Seconds(std::size_t segments, std::size_t runs, int jobs) const;
  // A run that took `seconds` for those figures sets the constant for the next estimates.
  void Calibrate(std::size_t segments, std::size_t runs, int jobs, double seconds);
  double PerCubicSegment() const { return perCube_; }

  // "около 40 с", "около 3 мин", "около 2 ч": a rounded duration for the question before a run.
  static QString Text(double seconds);

private:
  double perCube_ = kSecondsPerCubicSegment;
};

} // namespace zentrel::widgets
