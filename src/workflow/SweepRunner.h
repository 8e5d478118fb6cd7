#pragma once

#include "analysis/Analysis.h"
#include "model/MaaFile.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Runs a family of models: a point in, its model and its figures out, the points shared among N
// workers, the costliest first, with a cancel. The command line's sweep and the window's parameter
// plot both run through it; the caller says how a point becomes a model.
namespace zentrel::workflow {

// Workers by default: one per core the process may run on. Its CPU affinity is what a batch system
// (Slurm's --cpus-per-task), taskset or a container gives it, which may be fewer than the machine has.
int DefaultJobs();

// One point: its number (from 1) and the values of the varied fields, in the order of the axes.
struct TSweepPoint {
  std::uint64_t n = 0;
  std::vector<double> values;
};

// What became of a point.
struct TPointResult {
  std::uint64_t n = 0;
  std::size_t slot = 0;                  // its place in the list of points given to the runner
  std::shared_ptr<const TMAAFile> model; // nullptr when it was not built
  std::vector<double> applied;           // the varied values the model was built from, after correction
  std::size_t segments = 0;              // of the analysed model
  // The figures, when the point was analysed to the end.
  std::optional<analysis::TAnalysisResult> analysis;
  bool cancelled = false; // its analysis was cancelled
  std::string messages;   // why it went wrong, a line each
};

// Builds the model of a point; called on the workers, several at once. nullptr with the reason (lines
// ended by line breaks) appended to messages; applied receives the varied values after correction.
using TPointModel = std::function<std::unique_ptr<TMAAFile>(
    const TSweepPoint& point, std::vector<double>& applied, std::string& messages)>;

struct TSweepRun {
  int jobs = 1; // workers, the calling thread among them
  // When set, every built model is analysed with these options, one nec2c process per worker.
  std::optional<analysis::TAnalysisOptions> analysis;
  const std::atomic<bool>* cancel = nullptr; // checked before each point, and stops a running analysis
  std::optional<std::string> searchPath;     // where nec2c is looked for (PATH when unset)
  // The points' AnalysisCosts when the caller has them already (one per point); sized again otherwise.
  std::vector<double> costs;
  // On a worker, once the point's model is built and before its analysis (never for a point without
  // a model); false ends the point there, unanalysed. The sweep writes its file here.
  std::function<bool(TPointResult& point)> built;
  // On a worker, once the point's analysis is done, with the plan it ran (for more runs of the same
  // structure, as a Touchstone file of several sources needs); what goes wrong goes to its messages.
  std::function<void(TPointResult& point, const analysis::TAnalysisPlan& plan)> analysed;
  // On a worker, when a point is finished, whatever became of it. A point never taken up (after a
  // cancel) is not reported.
  std::function<void(TPointResult point)> finished;
};

// The order the workers take the points in. An analysis costs the cube of the segment count, so a
// sweep of a growing antenna ends with its largest points, which would run alone at the end: when
// analysing on several workers the largest go first (the models are cheap next to their analysis).
// Otherwise the points' own order.
std::vector<std::size_t> WorkOrder(std::span<const TSweepPoint> points, const TPointModel& model,
                                   const TSweepRun& run);

// The cost of analysing each point's model with options (the cube of its segment count at the highest
// analysed frequency; 0 for a model that cannot be built), sized on jobs workers. Stops early, with the
// rest 0, when cancel is set.
std::vector<double> AnalysisCosts(std::span<const TSweepPoint> points, const TPointModel& model,
                                  const analysis::TAnalysisOptions& options, int jobs,
                                  const std::atomic<bool>* cancel);

// Runs every point and returns when all are finished or the cancel was seen.
void RunSweep(std::span<const TSweepPoint> points, const TPointModel& model, const TSweepRun& run);

} // namespace zentrel::workflow
