#pragma once

#include "analysis/Analysis.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::analysis {

// Told how many frequencies (of a plan; decks, of RunNecDecks) have finished out of all; called on the
// thread that runs them.
using RunProgress = std::function<void(std::size_t done, std::size_t total)>;

struct TRunControl {
  int jobs = 1; // nec2c processes at once
  // Set from any thread (or a signal handler) to stop: the children are killed, the folder removed.
  const std::atomic<bool>* cancel = nullptr;
  RunProgress progress;
  // The directories to look for nec2c in, as PATH lists them; the process's PATH when unset.
  std::optional<std::string> searchPath;
  // An engine that was asked for something and neither prints nor uses the processor for this long
  // has stopped answering: the run fails instead of waiting for ever.
  double idleSeconds = 30.0;
};

enum class RunStatus { Done, Cancelled, Failed };

struct TRunOutcome {
  RunStatus status = RunStatus::Failed;
  std::string message;              // why, when not Done
  std::vector<std::string> outputs; // the output file of each deck, when Done
};

// The directories of the process's PATH (the usual ones when it has none).
std::string SearchPathOfProcess();

// The full path of nec2c in the directories of searchPath; nullopt when none has it.
std::optional<std::string> FindNec2c(std::string_view searchPath);

// The message for a missing engine.
std::string MissingEngineMessage();
// The same, and why an engine found on the search path was not run (a folder given relative to the
// current one, no permission to run it).
std::string MissingEngineMessage(std::string_view searchPath);

// Runs nec2c on each complete deck as it stands (an exported deck, say), at most control.jobs at once,
// each in its own process group (so a Ctrl+C at the terminal reaches only this program, which then ends
// them), in a private temporary folder that is removed in every case before the call returns. The
// outputs are what nec2c printed. Blocks until done.
TRunOutcome RunNecDecks(const std::vector<std::string>& decks, const TRunControl& control);

struct TAnalysisOutcome {
  RunStatus status = RunStatus::Failed;
  std::string message;
  TAnalysisResult result; // valid only when Done
};

// Runs the plan: one nec2c process per frequency list (at most control.jobs at once, or the plan's
// jobs when control.jobs is 0), each asked for the pattern survey of every frequency (TNecJob), in a
// private temporary folder as above; then collects the results (CollectResults). Blocks until done; a
// window calls it on a worker thread.
TAnalysisOutcome RunAnalysis(const TAnalysisPlan& plan, const TRunControl& control);

} // namespace zentrel::analysis
