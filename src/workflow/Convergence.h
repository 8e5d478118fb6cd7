#pragma once

#include "analysis/Analysis.h"
#include "analysis/NecRunner.h"
#include "model/MaaFile.h"

#include <optional>
#include <string>
#include <vector>

// An analysis with the convergence check on demand: the model once more at twice the segment density,
// compared at the working frequency. The command line's analyse --check and the window's check box run
// it the same way and say the same.
namespace zentrel::workflow {

struct TCheckedPlan {
  analysis::TAnalysisPlan plan;
  std::optional<analysis::TAnalysisPlan> dense; // only when the check was asked for
};

// Both plans; false with the user's message when the model cannot be analysed at either density.
bool PrepareChecked(const TMAAFile& model, const analysis::TAnalysisOptions& options, bool check,
                    TCheckedPlan& plan, std::string& error);

struct TCheckedOutcome {
  analysis::TAnalysisOutcome outcome; // of the plan; a failed dense run fails it too
  std::optional<analysis::TConvergence> convergence;
};

// Runs the plan, then the dense one when there is one; the dense run's progress is not reported.
TCheckedOutcome RunChecked(const TCheckedPlan& plan, const analysis::TRunControl& control);

// The outcome as lines for the user: the segments, Z, the gain and both AGTs before and after, and the
// verdict.
std::vector<std::string> ConvergenceLines(const analysis::TConvergence& c);

} // namespace zentrel::workflow
