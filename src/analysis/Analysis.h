#pragma once

#include "analysis/Grounds.h"
#include "analysis/NecDeck.h"
#include "analysis/NecResult.h"
#include "analysis/PatternFigures.h"
#include "model/MaaFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zentrel::analysis {

// A band of frequencies, MHz: points evenly spaced from `from` to `to` (one point: `from`).
struct TBand {
  double from = 0.0;
  double to = 0.0;
  int points = 1;
};

// The default band around the working frequency: ±5 %, 21 points.
TBand DefaultBand(double frequency, double spanPercent = 5.0, int points = 21);

// Splits the band into at most `parts` contiguous frequency lists of nearly equal size (sizes differ
// by one at most), in frequency order, none empty.
std::vector<TFrequencyList> SplitBand(const TBand& band, int parts);

// Merges the results of several runs into one list in frequency order.
std::vector<TFrequencyResult> MergeResults(std::vector<std::vector<TFrequencyResult>> parts);

struct TAnalysisOptions {
  std::optional<TBand> band; // without one, only the working frequency
  int jobs = 1;              // nec2c processes at once (the band is split into this many ranges)
  double patternStep = 5.0;
  TGroundSoil soil;
  double density = 1.0; // a multiplier of the segment density (2 for a convergence check)
  // The pattern cuts through the maximum at the working frequency, for polar plots (the window draws
  // them; the command line does not ask for them).
  bool cuts = true;
  // The ground the model is analysed over instead of its environment line's (the model is not
  // changed); nullopt keeps the model's own.
  std::optional<TGroundKind> ground;
  // The height of the model's lowest point above the ground, metres; nullopt keeps the model's own.
  std::optional<double> height;
  // Over a ground: the elevations (degrees) whose gains the user asked for, read from each frequency's
  // elevation cut.
  std::vector<double> elevations;
};

// Where a source sits, for naming the rows nec2c prints.
struct TSourcePlace {
  int tag = 0;
  int segment = 0; // counted over the whole structure, as nec2c's listing numbers it
  std::string position;
};

// Everything a run needs, made from the model up front: plain data, so the model may go away and a
// worker thread may take the plan.
struct TAnalysisPlan {
  double workingFrequency = 0.0;
  TSegmentation segmentation;
  // The structure cards of the deck (NecStructureCards), the same for every nec2c process.
  std::string structure;
  // The frequencies of each nec2c process; independent, they may run at once.
  std::vector<TFrequencyList> lists;
  TPatternRules pattern; // how the figures of each frequency's pattern are found
  std::vector<TSourcePlace> sources;
  double referenceR = 50.0;
  double referenceX = 0.0;
  std::string ground;     // GroundDescription
  std::string groundCode; // GroundCode
  std::string groundName; // the word of --ground for the ground used ("average", "free", …)
  TPlacement placement;
  // Over a ground, the height of the model's lowest point, metres.
  std::optional<double> height;
  std::vector<double> elevations;
  int jobs = 1;
};

// Segments the model for the highest analysed frequency, checks it (CheckForAnalysis), writes the
// structure cards and splits the band over the jobs, plus the working frequency on its own when the
// band misses it. False with the user's message when the model cannot be analysed.
bool PrepareAnalysis(const TMAAFile& model, const TAnalysisOptions& options, TAnalysisPlan& plan,
                     std::string& error);

// The whole answer of an analysis.
struct TAnalysisResult {
  double workingFrequency = 0.0;
  std::size_t segments = 0;
  std::string ground;
  std::string groundCode;
  std::string groundName;
  std::optional<double> height;
  std::vector<double> elevations; // as asked, for at_elevation
  double referenceR = 50.0;
  double referenceX = 0.0;
  // The rear sector of the front-to-rear ratio, degrees (the model's Az and El).
  double rearAzimuth = 120.0;
  double rearElevation = 0.0;
  std::vector<TFrequencyResult> frequencies; // in frequency order
  // The entry of the working frequency in `frequencies` (its gain, F/B, efficiency, cuts).
  std::size_t working = 0;

  const TFrequencyResult& Working() const { return frequencies[working]; }
};

// Takes the results of the plan's lists (same order) into one answer, and only a whole and possible
// one: every planned frequency with every source (else the run failed), no impossible figure
// (ImpossibleResult). Names the sources, adds the SWR against the reference impedance, leaves no AGT
// over real ground and merges in frequency order. False with the user's message otherwise.
bool CollectResults(const TAnalysisPlan& plan, std::vector<std::vector<TFrequencyResult>> parts,
                    TAnalysisResult& result, std::string& error);

// The convergence check: the model analysed again at twice the segment density, at the working
// frequency. Converged when no source's impedance moves by more than kConvergedImpedance percent of
// its magnitude and the maximum gain by no more than kConvergedGain dB.
inline constexpr double kConvergedImpedance = 5.0; // percent
inline constexpr double kConvergedGain = 0.3;      // dB

// The options of the second run: double density, the working frequency only, no cuts.
TAnalysisOptions DenseOptions(const TAnalysisOptions& options);

struct TConvergence {
  std::size_t segments = 0;
  std::size_t denseSegments = 0;
  // The first source and the maximum gain, at the working frequency of each run.
  double r = 0.0, x = 0.0, gain = 0.0;
  double denseR = 0.0, denseX = 0.0, denseGain = 0.0;
  std::optional<double> agt, denseAgt;
  double impedanceChange = 0.0; // percent, the largest over the sources
  double gainChange = 0.0;      // dB, dense − normal
  bool converged = false;
};

TConvergence CompareConvergence(const TAnalysisResult& normal, const TAnalysisResult& dense);

// The deck the export writes: the model at its working frequency with a pattern request, the deck
// the analysis runs, so it runs unchanged in nec2c.
std::string ExportDeckText(const TMAAFile& model);

} // namespace zentrel::analysis
