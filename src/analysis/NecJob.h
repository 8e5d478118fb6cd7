#pragma once

#include "analysis/Analysis.h"
#include "analysis/NecSession.h"
#include "analysis/PatternSurvey.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zentrel::analysis {

// One nec2c process working through one frequency list of a plan: the structure cards, then for each
// frequency an FR card and the even pattern grid (its poles asked once), then the directions the pattern
// survey asks for around it, answered from the same solved currents; then EN. A frequency counts only when
// its block came back whole: every source and every row of every grid asked. Each batch of requests is
// followed by cards that push its answer out of nec2c's output buffer.
class TNecJob {
public:
  TNecJob(const TAnalysisPlan& plan, std::size_t list);

  bool Start(const std::string& engine, const std::filesystem::path& folder, std::string& error);

  TNecSession& Session() { return session_; }

  // Reads what the engine printed and moves the conversation on. False with the user's message when
  // the engine answered wrongly, ended before it answered everything, or failed.
  // With the descriptors as the runner's poll returned them (see TNecSession::Service).
  bool Advance(std::string& error, const std::vector<pollfd>* fds = nullptr);

  bool Finished() const { return finished_; }
  // The pattern rows still to come for the grids asked last.
  std::size_t RowsAwaited() const;
  std::size_t FrequenciesDone() const { return results_.size(); }
  std::vector<TFrequencyResult>& Results() { return results_; }

private:
  void AskFrequency();
  void Ask(const std::vector<TPatternGrid>& grids);
  // 1 when the grids asked last have all answered, 0 while they are coming, -1 when one is wrong.
  int Answered() const;
  bool StepFrequency(std::string& error);
  // The frequency's figures are whole: keep them and go on to the next frequency (or the end).
  void FinishFrequency(TFrequencyResult result);
  std::string EndedMessage() const;

  const TAnalysisPlan& plan_;
  TFrequencyList list_;
  TNecSession session_;
  TNecOutputReader reader_;
  std::string output_;
  int index_ = 0;       // the frequency being worked on
  TPatternRules rules_; // of the frequency being worked on
  TPatternGrid even_;   // its even grid
  std::optional<TPatternSurvey> survey_;
  std::vector<std::size_t> asked_; // the sizes of the grids asked last, in order
  std::size_t firstAsked_ = 0;     // the table of the block that answers the first of them
  std::size_t tablesSent_ = 0;     // pattern requests sent for the frequency
  std::vector<TFrequencyResult> results_;
  // Over a ground, the figures waiting for the elevation cut through their maximum.
  std::optional<TFrequencyResult> pending_;
  bool endSent_ = false;
  bool finished_ = false;
};

} // namespace zentrel::analysis
