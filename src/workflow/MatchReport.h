#pragma once

#include "analysis/Analysis.h"
#include "analysis/Matching.h"

#include <string>
#include <vector>

// The matching suggestion of an analysis: the first source at the working frequency matched to a feeder,
// and the SWR across the analysed band with each network's elements held.
namespace zentrel::workflow {

struct TMatchReport {
  analysis::TMatchSuggestion suggestion;
  std::vector<double> frequencies;      // MHz, of the analysis
  std::vector<std::vector<double>> swr; // per network of the suggestion, per frequency
  std::vector<double> transformerSwr;   // the ideal transformer with its compensating element, per frequency
};

// False with the user's message when the first source cannot be matched (R ≤ 0, Z0 ≤ 0).
bool MakeMatchReport(const analysis::TAnalysisResult& result, double z0, TMatchReport& report,
                     std::string& error);

// "катушка 123.4 нГн" / "конденсатор 56.7 пФ" in the user's language.
std::string ElementText(const analysis::TMatchElement& element);

// The report as lines for the user, the first a heading.
std::vector<std::string> MatchLines(const TMatchReport& report);

} // namespace zentrel::workflow
