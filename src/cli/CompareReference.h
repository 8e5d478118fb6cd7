#pragma once

#include "analysis/Analysis.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// analyse --compare: the figures of this analysis beside those of an earlier analyse --json.
namespace zentrel::cli {

// One compared figure: its name in the figure table (or "takeoff"), a label for the table, and the two
// values (nullopt where one side has none).
struct TComparedFigure {
  std::string name;
  std::string label;
  std::optional<double> current;
  std::optional<double> reference;
};

struct TComparison {
  std::string file;
  double referenceFrequency = 0.0;
  std::vector<TComparedFigure> figures;
};

// An earlier analyse --json, read before the analysis runs.
struct TReferenceFile {
  std::string file;
  std::string text;
};

// False with the user's message when the file cannot be read or is no analyse --json.
bool LoadReference(const std::string& file, TReferenceFile& reference, std::string& error);

// Pairs the reference's working-frequency figures with the result's, figure by figure of the table.
TComparison Compare(const TReferenceFile& reference, const analysis::TAnalysisResult& result);

void WriteComparisonTable(const TComparison& comparison, std::ostream& out);
// The "compare" member of the JSON: {"file", "frequency", "figures": {name: {"current", "reference",
// "difference"}}}.
std::string ComparisonJson(const TComparison& comparison);

} // namespace zentrel::cli
