#pragma once

#include "analysis/Analysis.h"
#include "analysis/NecRunner.h"
#include "analysis/Touchstone.h"

#include <string>
#include <vector>

// The band's impedances as a network of the model's sources, for a Touchstone file.
namespace zentrel::workflow {

// The deck that drives each source of the plan alone at every frequency of the result (the plan's
// structure without its own excitation, then SourceCoupling's cards).
std::string CouplingDeck(const analysis::TAnalysisPlan& plan, const analysis::TAnalysisResult& result);

// The impedance matrix of the sources at every frequency of the result: with one source its input
// impedance as the analysis found it; with several, from one more nec2c run of CouplingDeck (the
// analysis gives only the impedances with every source driven). False with the user's message.
bool BandNetwork(const analysis::TAnalysisPlan& plan, const analysis::TAnalysisResult& result,
                 const analysis::TRunControl& control, std::vector<analysis::TNetworkPoint>& points,
                 std::string& error);

// Writes the Touchstone file of the points, referred to z0, naming the model and the ports. False with
// the user's message (a name whose extension does not fit the ports, a file that cannot be written).
bool WriteTouchstone(const std::string& file, const std::vector<analysis::TNetworkPoint>& points, double z0,
                     const std::string& model, const analysis::TAnalysisResult& result, std::string& error);

} // namespace zentrel::workflow
