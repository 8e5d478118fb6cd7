#pragma once

#include "analysis/Analysis.h"
#include "cli/ModelRequest.h"
#include "optimise/Search.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace zentrel::cli {

// How optimise analyses one point of its search: the request's design with the varied fields on top,
// analysed as analyse does, at the working frequency or over the band.
struct TPointAnalysis {
  const TModelRequest* request = nullptr;
  std::vector<std::string> names; // the varied fields, in the order of the values
  analysis::TAnalysisOptions analysis;
  std::optional<double> z0;                // the SWR against this resistance; else the model's own
  std::vector<double> bandFrequencies;     // the SWR columns: the band's, or the working frequency
  const std::atomic<bool>* stop = nullptr; // an interrupted search ends the analysis under way
};

// The frequencies of a band in order (its one frequency for a single point).
std::vector<double> BandFrequencies(const analysis::TBand& band);

// Builds and analyses one point; a design that is refused or an analysis that fails comes back with
// its reason. Safe to call from several threads at once: each call builds its own design.
optimise::TEvaluation EvaluatePoint(const TPointAnalysis& setup, const std::vector<double>& values);

// The varied values as assignments, as later -s values; false with the user's message.
bool PointAssignments(const std::vector<std::string>& names, const std::vector<double>& values,
                      design::TAssignments& assignments, std::string& error);

// The figures of an analysis as analyse --json writes them (without the convergence check).
std::string AnalysisFiguresJson(const analysis::TAnalysisResult& r);

} // namespace zentrel::cli
