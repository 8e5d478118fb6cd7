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

// Told how many nec2c runs have finished out of all; called on the thread that runs them.
using RunProgress = std::function<void(std::size_t done, std::size_t total)>;

struct TRunControl {
  int jobs = 1; // nec2c processes at once
  // Set from any thread (or a signal handler) to stop: the children are killed, the folder removed.
  const std::atomic<bool>* cancel = nullptr;
  RunProgress progress;
  // The directories to look for nec2c in, as PATH lists them; the process's PATH when unset.
  std::optional<std::string> searchPath;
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

// Runs nec2c on each deck, at most control.jobs at once, each in its own process group (so a Ctrl+C
// at the terminal reaches only this program, which then ends them). Everything happens in a private
// temporary folder that is removed in every case, before the call returns. Blocks until done; a
// window calls it on a worker thread.
TRunOutcome RunNecDecks(const std::vector<std::string>& decks, const TRunControl& control);

struct TAnalysisOutcome {
  RunStatus status = RunStatus::Failed;
  std::string message;
  TAnalysisResult result; // valid only when Done
};

// Runs the plan's decks and collects the results.
TAnalysisOutcome RunAnalysis(const TAnalysisPlan& plan, const TRunControl& control);

} // namespace zentrel::analysis
