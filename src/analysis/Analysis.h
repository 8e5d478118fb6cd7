#pragma once

#include "analysis/NecDeck.h"
#include "analysis/NecResult.h"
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
  std::vector<std::string> decks;    // one nec2c run each; independent, may run at once
  std::vector<TFrequencyList> lists; // the frequencies of each deck
  std::vector<TSourcePlace> sources;
  double referenceR = 50.0;
  double referenceX = 0.0;
  std::string ground;     // GroundDescription
  std::string groundCode; // GroundCode
  int jobs = 1;
};

// Segments the model for the highest analysed frequency, checks it (CheckForAnalysis) and writes the
// decks: the band split over the jobs, plus the working frequency on its own when the band misses
// it. False with the user's message when the model cannot be analysed.
bool PrepareAnalysis(const TMAAFile& model, const TAnalysisOptions& options, TAnalysisPlan& plan,
                     std::string& error);

// The whole answer of an analysis.
struct TAnalysisResult {
  double workingFrequency = 0.0;
  std::size_t segments = 0;
  std::string ground;
  std::string groundCode;
  double referenceR = 50.0;
  double referenceX = 0.0;
  std::vector<TFrequencyResult> frequencies; // in frequency order
  // The entry of the working frequency in `frequencies` (its gain, F/B, efficiency, cuts).
  std::size_t working = 0;

  const TFrequencyResult& Working() const { return frequencies[working]; }
};

// Reads the output files of the plan's decks (same order) into the result: names the sources, adds
// the SWR against the reference impedance, merges in frequency order. False with a message when an
// output holds no result.
bool CollectResults(const TAnalysisPlan& plan, const std::vector<std::string>& outputs,
                    TAnalysisResult& result, std::string& error);

// The deck the export writes: the model at its working frequency with a pattern request, the deck
// the analysis runs, so it runs unchanged in nec2c.
std::string ExportDeckText(const TMAAFile& model);

} // namespace zentrel::analysis
