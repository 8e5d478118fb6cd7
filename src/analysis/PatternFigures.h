#pragma once

#include "analysis/NecResult.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zentrel::analysis {

// The power balance tolerance: a sound model radiates what it takes in, so its AGT lies within these.
inline constexpr double kAgtLow = 0.9;
inline constexpr double kAgtHigh = 1.1;

// How the figures of a pattern are taken.
struct TPatternRules {
  bool ground = false; // the pattern covers the upper half-space only
  double step = 5.0;   // degrees between the points of the even grid, in θ and φ
  // The rear sector of the front-to-rear ratio: its width in azimuth and in elevation, degrees,
  // centred on the direction opposite the maximum (the Az and El of the model's environment line).
  double rearAzimuth = 120.0;
  double rearElevation = 0.0;
  bool cuts = false; // ask for the cuts through the maximum, for polar plots
};

struct TDirection {
  double theta = 0.0;
  double phi = 0.0;
};

// The direction a front-to-back ratio compares with: in free space the exact opposite (θ → 180° − θ,
// φ → φ + 180°); over a ground the opposite azimuth at the same elevation. φ in [0, 360).
TDirection OppositeDirection(TDirection front, bool ground);

// The rear sector: φ within rearAzimuth ÷ 2 of the opposite direction's, θ within rearElevation ÷ 2 of
// its θ (kept within 0..180°, or 0..90° over a ground). A φ range may run past 360.
struct TSector {
  double thetaLow = 0.0;
  double thetaHigh = 0.0;
  double phiLow = 0.0;
  double phiHigh = 0.0;

  bool Contains(double theta, double phi) const;
};
TSector RearSector(TDirection front, const TPatternRules& rules);

// Whether a is the better maximum than b: the higher printed gain; of equal gains the one nearer the
// horizon (by whole half degrees, so mirror images tie), then the smaller θ, then the smaller φ.
bool Preferred(const TPatternPoint& a, const TPatternPoint& b);

// The maximum of a set of points: the best of the points at the highest printed gain (several lobes may
// share it) that no point within 3° beats in power, by Preferred. The first point of an empty set is a
// default point.
TPatternPoint PatternMaximum(std::span<const TPatternPoint> points);

// The average power gain of a whole pattern grid: θ evenly from 0 to 180° (or to 90° over a ground),
// φ evenly over the full circle. Each point weighs the solid angle of its cell; nullopt for any other
// set of points.
std::optional<double> AverageGain(const std::vector<TPatternPoint>& grid);

// The warning for a result whose power balance fails (AGT outside kAgtLow..kAgtHigh), naming the
// value; nullopt when it holds or was not checked.
std::optional<std::string> PowerBalanceWarning(const TFrequencyResult& result);

// Fills the figures of result from its even grid (result.pattern) and the points asked around it
// (probes): the maximum and its direction over all points (Preferred), the front-to-back ratio against
// the point at the opposite direction, the front-to-rear ratio against the best point in the rear
// sector, the average gain and AGT from the grid, and the cuts from the points on their lines. A
// direction without a point of its own leaves its figure at 0.
void DerivePatternFigures(TFrequencyResult& result, std::span<const TPatternPoint> probes,
                          const TPatternRules& rules);

} // namespace zentrel::analysis
