#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::analysis {

// One source at one frequency.
struct TSourceResult {
  int tag = 0;          // wire number
  int segment = 0;      // counted over the whole structure, as nec2c prints it
  std::string position; // the model's position item, e.g. "w1c"
  double r = 0.0;       // Ω
  double x = 0.0;       // Ω
  double swr = 0.0;     // against the reference impedance; infinity for a total mismatch
};

// A point of the far-field pattern: θ from the zenith, φ from +X, total gain in dBi as nec2c prints
// it (two decimals; -999.99 where there is no field), and |Eθ|² + |Eφ|², which ranks the points of
// one frequency far finer than the printed decibels.
struct TPatternPoint {
  double theta = 0.0;
  double phi = 0.0;
  double gain = 0.0;
  double power = 0.0;
};

// The power balance tolerance: a sound model radiates what it takes in, so its AGT lies within these.
inline constexpr double kAgtLow = 0.9;
inline constexpr double kAgtHigh = 1.1;

// A point of a pattern cut for a polar plot: angle in degrees, gain in dBi.
struct TCutPoint {
  double angle = 0.0;
  double gain = 0.0;
};

// What NEC-2 gives for one frequency.
struct TFrequencyResult {
  double frequency = 0.0; // MHz
  std::vector<TSourceResult> sources;
  double inputPower = 0.0;            // W
  double radiatedPower = 0.0;         // W
  double efficiency = 100.0;          // percent
  std::vector<TPatternPoint> pattern; // empty without a pattern request
  // The pattern's power gain integrated over the sphere (over a ground, over the upper half-space, where
  // all the power goes) and divided by 4π: the fraction of the input power the pattern carries.
  std::optional<double> averageGain;
  // Average gain test: averageGain ÷ efficiency, about 1 for a sound model. Unset without a whole
  // pattern, and over real ground, which absorbs a part of the power.
  std::optional<double> agt;

  // Derived from the pattern (left at 0 without one).
  double maxGain = 0.0; // dBi
  double maxTheta = 0.0;
  double maxPhi = 0.0;
  double frontToBack = 0.0; // dB: the maximum against the opposite azimuth at the same θ
  // The conical cut at the maximum's θ, over φ (angle = φ); and the vertical cut in the plane of the
  // maximum's φ, angle = θ on that side and 360 − θ on the opposite side, so a full circle.
  std::vector<TCutPoint> horizontalCut;
  std::vector<TCutPoint> verticalCut;
};

// Parses a nec2c output file into one entry per frequency block, in file order. False with a reason
// when the text holds no complete result.
bool ParseNecOutput(std::string_view text, std::vector<TFrequencyResult>& results, std::string& error);

// nec2c's own reason for an error (it writes it at the end of the output file): the last non-blank
// lines, trimmed and joined.
std::string NecErrorReason(std::string_view text, int lines = 2);

// The SWR of impedance r + jx against the reference r0 + jx0 (power waves: Γ = (Z − Z0*) ÷ (Z + Z0)).
double StandingWaveRatio(double r, double x, double r0, double x0);

// The average power gain of a whole pattern grid: θ evenly from 0 to 180° (or to 90° over a ground),
// φ evenly over the full circle. Each point weighs the solid angle of its cell; nullopt for any other
// set of points.
std::optional<double> AverageGain(const std::vector<TPatternPoint>& grid);

// The warning for a result whose power balance fails (AGT outside kAgtLow..kAgtHigh), naming the
// value; nullopt when it holds or was not checked.
std::optional<std::string> PowerBalanceWarning(const TFrequencyResult& result);

// Fills maxGain and its direction (of equal gains the first nearest the horizon), frontToBack, the cuts,
// the average gain and the AGT from the pattern.
void DerivePatternFigures(TFrequencyResult& result);

} // namespace zentrel::analysis
