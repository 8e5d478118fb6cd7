#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::analysis {

struct TFrequencyResult;
struct TPatternPoint;

// One point of an elevation cut: degrees above the horizon (90 − θ of NEC-2), total gain in dBi.
// nec2c writes -999.99 where there is no field; such a point counts as no power.
struct TElevationSample {
  double elevation = 0.0;
  double gain = 0.0;
};

// The main lobe of an elevation cut.
struct TTakeoff {
  double elevation = 0.0; // of the lobe's peak, interpolated between the points
  double gain = 0.0;      // dBi at the peak
  // The −3 dB edges and the width between them. An edge the lobe does not fall to before the end of
  // the cut (the horizon or the top) is open: it is put at that end, and the width is a lower bound.
  double lower = 0.0;
  double upper = 0.0;
  double beamwidth = 0.0;
  bool openBelow = false;
  bool openAbove = false;
};

// The step of the cut the take-off angle is read from: the peak, interpolated, lands well within
// half a degree.
inline constexpr double kTakeoffStep = 0.5;
// Lobes whose peaks differ by less than this are taken as equal (nec2c prints gains to 0.01 dB) and
// the lowest of them is the main lobe: over perfect ground a horizontal wire at one wavelength has
// lobes of equal gain at 14.5° and 48.6°, and the low one is the one that carries long paths.
inline constexpr double kEqualLobesDb = 0.05;

// The main lobe of the cut (in any order; points with a gain that is not a number are left out):
// the lowest of the strongest lobes. Nullopt for a cut without power.
std::optional<TTakeoff> FindTakeoff(std::span<const TElevationSample> cut);

// The gain at an elevation, interpolated (in power) between the two nearest points of the cut;
// nullopt outside the cut.
std::optional<double> GainAtElevation(std::span<const TElevationSample> cut, double elevation);

// What the user should know about an open edge of the lobe, in the user's language; empty when both
// edges are inside the cut.
std::string OpenLobeNote(const TTakeoff& takeoff);

// Reads the list of --elevation: degrees from 0 to 90 separated by commas, "." as the decimal point
// ("5,10,17.5"). False with the user's message otherwise.
bool ParseElevationList(std::string_view text, std::vector<double>& elevations, std::string& error);

// The far-field request of the elevation cut through azimuth φ: θ from the zenith to the horizon at
// kTakeoffStep (over a ground nec2c gives nothing below it).
struct TPatternGrid;
TPatternGrid ElevationCutGrid(double phi);

// Takes the answer to ElevationCutGrid into the result: the cut, its main lobe and the gains at the
// elevations asked.
void TakeElevationCut(TFrequencyResult& result, std::span<const TPatternPoint> points,
                      std::span<const double> elevations);

// The RP card that asks nec2c for the elevation cut at azimuth φ (degrees from +X): θ from 90 − top to
// 90 (the horizon) in `step`, one φ. A step that does not divide the span is shortened so that it
// does; the step is kept from 0.01° to 10°.
std::string ElevationCutCard(double phi, double step = kTakeoffStep, double top = 90.0);

} // namespace zentrel::analysis
