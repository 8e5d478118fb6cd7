#pragma once

#include "analysis/Takeoff.h"

#include <cstddef>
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

// nec2c prints this gain (-999.99) where a direction has no field at all.
inline constexpr double kGainFloor = -999.0;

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
  std::vector<TPatternPoint> pattern; // the even grid over the sphere; empty without a pattern request

  // Derived from the pattern and the directions asked around it (left at 0 without a pattern); see
  // DerivePatternFigures.
  double maxGain = 0.0; // dBi
  double maxTheta = 0.0;
  double maxPhi = 0.0;
  double frontToBack = 0.0; // dB; infinity when the opposite direction has no field
  double frontToRear = 0.0; // dB
  // The pattern's power gain integrated over the sphere (over a ground, over the upper half-space, where
  // all the power goes) and divided by 4π: the fraction of the input power the pattern carries.
  std::optional<double> averageGain;
  // Average gain test: averageGain ÷ efficiency, about 1 for a sound model. Unset without a whole
  // pattern, and over real ground, which absorbs a part of the power.
  std::optional<double> agt;
  // The conical cut at the maximum's θ, over φ (angle = φ); and the vertical cut in the plane of the
  // maximum's φ, angle = θ on that side and 360 − θ on the opposite side, so a full circle.
  std::vector<TCutPoint> horizontalCut;
  std::vector<TCutPoint> verticalCut;
  // Over a ground: the elevation cut through the maximum's azimuth at kTakeoffStep, its main lobe, and
  // the gains at the elevations the user asked for (in that order; nullopt outside the cut).
  std::vector<TElevationSample> elevationCut;
  std::optional<TTakeoff> takeoff;
  std::vector<std::optional<double>> atElevation;
};

// One frequency block of nec2c's output as it is read: the figures, and every pattern table printed
// for it in order (the first is the even grid; more follow when more directions were asked).
struct TNecBlock {
  TFrequencyResult result;
  std::vector<std::vector<TPatternPoint>> tables;
  bool efficiencyPrinted = false; // else the efficiency comes from the power budget
};

// Reads nec2c's output as it comes, in pieces of any size: the frequency blocks with their input
// parameters, power budget and pattern tables. Keeps the last lines that are neither blank nor pattern
// rows, for nec2c's own reason of a failure.
class TNecOutputReader {
public:
  void Feed(std::string_view text);
  // The last line when the text did not end with a line break.
  void Finish();

  std::vector<TNecBlock>& Blocks() { return blocks_; }
  const std::vector<TNecBlock>& Blocks() const { return blocks_; }

  // The last `lines` kept lines, trimmed, as printable text (other bytes become '?'), joined by blanks.
  std::string Reason(int lines = 2) const;

private:
  void Line(std::string_view line);
  void Keep(std::string_view line);

  std::vector<TNecBlock> blocks_;
  std::string partial_;
  std::vector<std::string> kept_;
  // Where in a block the lines are.
  enum class State { Free, SourceHeader, Sources, PatternHeader, Pattern } state_ = State::Free;
  int headerLines_ = 0;
};

// The efficiency of a block: nec2c's own line, else radiated ÷ input power.
void SettleEfficiency(TNecBlock& block);

// Parses a whole nec2c output file into one entry per frequency block, in file order, with the pattern
// figures derived under the default rules (free space or a ground by the grid, rear sector 120°). False
// with a reason when the text holds no complete result.
bool ParseNecOutput(std::string_view text, std::vector<TFrequencyResult>& results, std::string& error);

// nec2c's own reason for an error (it writes it at the end of the output file): the last lines that are
// neither blank nor pattern rows, trimmed, printable and joined.
std::string NecErrorReason(std::string_view text, int lines = 2);

// The SWR of impedance r + jx against the reference r0 + jx0 (power waves: Γ = (Z − Z0*) ÷ (Z + Z0)).
double StandingWaveRatio(double r, double x, double r0, double x0);

// Why a result cannot be physical, in the user's words: a negative input resistance, an efficiency
// below 0 or above 100 %, a pattern with no field in any direction. nullopt when none of these.
std::optional<std::string> ImpossibleResult(const TFrequencyResult& result);

} // namespace zentrel::analysis
