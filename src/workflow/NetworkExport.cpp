#include "workflow/NetworkExport.h"

#include "analysis/SourceCoupling.h"
#include "app/AtomicFile.h"

#include <sstream>

namespace zentrel::workflow {

using namespace zentrel::analysis;

std::string CouplingDeck(const TAnalysisPlan& plan, const TAnalysisResult& result) {
  // The coupling cards bring their own EX cards for each source in turn.
  std::istringstream structure(plan.structure);
  std::string deck;
  for (std::string line; std::getline(structure, line);) {
    if (line.rfind("EX ", 0) != 0) {
      deck += line;
      deck += '\n';
    }
  }
  std::vector<TSourceSegment> sources;
  for (const TSegmentPlace& at : plan.segmentation.sources) {
    if (at.tag != 0) {
      sources.push_back({at.tag, at.segment});
    }
  }
  std::vector<double> frequencies;
  for (const TFrequencyResult& f : result.frequencies) {
    frequencies.push_back(f.frequency);
  }
  return deck + "PT -1 0 0 0\n" + CouplingCards(sources, frequencies) + "EN\n";
}

bool BandNetwork(const TAnalysisPlan& plan, const TAnalysisResult& result, const TRunControl& control,
                 std::vector<TNetworkPoint>& points, std::string& error) {
  points.clear();
  if (plan.sources.size() == 1) {
    for (const TFrequencyResult& f : result.frequencies) {
      const TComplex z(f.sources.front().r, f.sources.front().x);
      points.push_back({f.frequency, TPortMatrix::Diagonal({&z, 1})});
    }
    return true;
  }
  const TRunOutcome run = RunNecDecks({CouplingDeck(plan, result)}, control);
  if (run.status != RunStatus::Done) {
    error = run.message;
    return false;
  }
  if (!ReadCouplingMatrices(run.outputs.front(), static_cast<int>(plan.sources.size()), points, error)) {
    return false;
  }
  // nec2c prints five digits of the frequency; the analysis's own are exact.
  for (std::size_t i = 0; i < points.size() && i < result.frequencies.size(); ++i) {
    points[i].frequency = result.frequencies[i].frequency;
  }
  return true;
}

bool WriteTouchstone(const std::string& file, const std::vector<TNetworkPoint>& points, double z0,
                     const std::string& model, const TAnalysisResult& result, std::string& error) {
  const int ports = points.empty() ? 1 : points.front().z.Ports();
  if (const auto refusal = CheckTouchstoneName(file, ports)) {
    error = *refusal;
    return false;
  }
  TTouchstoneOptions options;
  options.z0 = z0;
  options.model = model;
  for (const TSourceResult& s : result.Working().sources) {
    options.ports.push_back(s.position);
  }
  return app::SaveFileAtomically(file, TouchstoneText(points, options), error);
}

} // namespace zentrel::workflow
