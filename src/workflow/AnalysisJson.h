#pragma once

#include "analysis/Analysis.h"

#include <string>
#include <string_view>

// The figures of an analysis in JSON, one writer for analyse --json and the optimiser's summary.
namespace zentrel::workflow {

// A number as the analysis's outputs write it: C locale whatever the process locale, `digits`
// significant digits, "inf" when not finite.
std::string AnalysisNumber(double v, int digits = 6);

// A number of that JSON: ten significant digits, "." whatever the locale; null when not finite.
std::string AnalysisJsonNumber(double v);

// A JSON string literal of UTF-8 text.
std::string AnalysisJsonString(std::string_view text);

// The members of analyse --json, "frequency" to "warnings", after an opening "{" and without the
// closing one, so analyse can add its own (the convergence check, the match, the comparison):
//   {"frequency", "segments", "ground", "ground_name", "height", "results": [per frequency: sources,
//    gain, front_to_back, front_to_rear, efficiency, agt, over a ground takeoff], over a ground
//    "takeoff" and "at_elevation", the figure table's members, "warnings"
std::string AnalysisJsonMembers(const analysis::TAnalysisResult& r);

// The same as a whole object.
std::string AnalysisFiguresJson(const analysis::TAnalysisResult& r);

} // namespace zentrel::workflow
