#include "optimise/Score.h"

#include "optimise/Format.h"
#include "text/Translate.h"

#include <cmath>

namespace zentrel::optimise {

const char* StatusName(TStatus status) {
  switch (status) {
  case TStatus::Ok:
    return "ok";
  case TStatus::Rejected:
    return "rejected";
  case TStatus::Failed:
    return "failed";
  }
  return "failed";
}

TScore ScoreEvaluation(std::span<const TGoal> goals, const TEvaluation& evaluation) {
  TScore score;
  if (!evaluation.analysed) {
    score.status = TStatus::Failed;
    score.reason = evaluation.reason.empty() ? text::Tr("Optimise", "Анализ не удался") : evaluation.reason;
    return score;
  }
  const TFigures& figures = evaluation.figures;
  std::string missing;
  double total = 0;
  for (const TGoal& goal : goals) {
    missing = MissingFigure(goal, figures);
    if (!missing.empty()) {
      score.status = TStatus::Rejected;
      score.reason =
          text::Arg(text::Tr("Optimise", "Анализ не дал величины «%1» для цели «%2»"), {missing, goal.text});
      return score;
    }
    total += GoalValue(goal, figures);
  }
  score.goal = total;
  if (figures.agt && !(*figures.agt >= kAgtLow && *figures.agt <= kAgtHigh)) {
    score.status = TStatus::Rejected;
    score.reason =
        text::Arg(text::Tr("Optimise", "AGT = %1, вне %2…%3: модели нельзя верить"),
                  {format::Significant(*figures.agt, 4), format::Number(kAgtLow), format::Number(kAgtHigh)});
    return score;
  }
  score.status = TStatus::Ok;
  return score;
}

bool RanksBefore(const TScore& a, const TScore& b) {
  if (a.Valid() != b.Valid()) {
    return a.Valid();
  }
  return a.Valid() && a.goal < b.goal;
}

} // namespace zentrel::optimise
