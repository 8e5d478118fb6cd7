#pragma once

#include "analysis/Analysis.h"
#include "model/MaaFile.h"
#include "optimise/Evaluation.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One point of an optimisation, as both programs analyse it: the design with the varied fields on top,
// analysed as analyse does, its figures read for the goals. The command line and the window's
// "Оптимизация" tab differ only in how they build the model of the values.
namespace zentrel::workflow {

// The model of the varied fields' values (in the order of the variables); nullptr with the user's
// message in error when the design is refused. Called from several threads at once.
using TPointBuild =
    std::function<std::unique_ptr<TMAAFile>(const std::vector<double>& values, std::string& error)>;

struct TOptimisePoint {
  TPointBuild build;
  analysis::TAnalysisOptions analysis;     // the band, the ground, the height, the elevations
  std::optional<double> z0;                // the SWR against this resistance; else the model's own
  std::vector<double> bandFrequencies;     // the SWR columns: the band's, or the working frequency
  const std::atomic<bool>* stop = nullptr; // a stopped search ends the analysis under way
  std::optional<std::string> searchPath;   // where nec2c is looked for; the process's PATH when unset
};

// The frequencies of a band in order (its one frequency for a single point).
std::vector<double> BandFrequencies(const analysis::TBand& band);

// Builds and analyses one point; a design that is refused or an analysis that fails comes back with
// its reason. Safe to call from several threads at once: each call builds its own model.
optimise::TEvaluation EvaluatePoint(const TOptimisePoint& setup, const std::vector<double>& values);

} // namespace zentrel::workflow
