#pragma once

#include "optimise/Evaluation.h"
#include "optimise/Goals.h"

#include <limits>
#include <span>
#include <string>

namespace zentrel::optimise {

enum class TStatus {
  Ok,       // analysed, sound, every figure the goals read is there
  Rejected, // analysed, but not to be trusted (AGT) or missing a figure a goal reads
  Failed,   // the analysis refused the design or failed
};

// "ok", "rejected", "failed": the status column of the log.
const char* StatusName(TStatus status);

// An evaluation judged against the goals.
struct TScore {
  TStatus status = TStatus::Failed;
  // The sum of the goal values; also for a rejected point whose figures allow it (the log shows what
  // it would have scored), NaN when they do not.
  double goal = std::numeric_limits<double>::quiet_NaN();
  std::string reason; // the user's message when not Ok

  bool Valid() const { return status == TStatus::Ok; }
};

// Judges one evaluation: a failed analysis keeps its reason; an AGT outside kAgtLow…kAgtHigh or a
// missing figure rejects the point; otherwise the goal is the sum of GoalValue over the goals.
TScore ScoreEvaluation(std::span<const TGoal> goals, const TEvaluation& evaluation);

// True when a is a better point than b: every valid point before every other one, valid points by
// their goal value. Neither ranks before the other on a tie, so the caller's order decides.
bool RanksBefore(const TScore& a, const TScore& b);

} // namespace zentrel::optimise
