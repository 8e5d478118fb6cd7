#include "optimise/Goals.h"
#include "optimise/Score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zentrel::optimise {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(OptimiseGoals, GoodTextsAreReadAndNormalised) {
  struct Row {
    const char* text;
    TGoalKind kind;
    double target;
    double weight;
    const char* normal;
  };
  const Row rows[] = {
      {"swr<=1.5", TGoalKind::Swr, 1.5, 1, "swr<=1.5"},
      {" SWR <= 1,5 @ 2", TGoalKind::Swr, 1.5, 2, "swr<=1.5@2"},
      {"swr<=1", TGoalKind::Swr, 1, 1, "swr<=1"},
      {"gain", TGoalKind::Gain, 0, 1, "gain"},
      {"Gain@0.5", TGoalKind::Gain, 0, 0.5, "gain@0.5"},
      {"gain>=-3", TGoalKind::GainAtLeast, -3, 1, "gain>=-3"},
      {"fb>=+20", TGoalKind::FrontToBack, 20, 1, "fb>=20"},
      {"fr>=15@3", TGoalKind::FrontToRear, 15, 3, "fr>=15@3"},
      {"efficiency>=100", TGoalKind::Efficiency, 100, 1, "efficiency>=100"},
      {"takeoff=12.5", TGoalKind::TakeOff, 12.5, 1, "takeoff=12.5"},
      {"r=50", TGoalKind::Resistance, 50, 1, "r=50"},
      {"x=0", TGoalKind::Reactance, 0, 1, "x=0"},
      {"x=-2.5e1@1", TGoalKind::Reactance, -25, 1, "x=-25"},
  };
  for (const Row& row : rows) {
    TGoal goal;
    std::string error;
    ASSERT_TRUE(ParseGoal(row.text, goal, error)) << row.text << ": " << error;
    EXPECT_EQ(goal.kind, row.kind) << row.text;
    EXPECT_DOUBLE_EQ(goal.target, row.target) << row.text;
    EXPECT_DOUBLE_EQ(goal.weight, row.weight) << row.text;
    EXPECT_EQ(goal.text, row.normal) << row.text;
  }
}

TEST(OptimiseGoals, BadTextsAreRefusedWithTheirReason) {
  struct Row {
    const char* text;
    const char* message; // a part of the (Russian) message
  };
  const Row rows[] = {
      {"", "Неизвестная цель"},          {"swr", "Неизвестная цель"},     {"swr>=2", "Неизвестная цель"},
      {"gainx", "Неизвестная цель"},     {"vswr<=2", "Неизвестная цель"}, {"swr<=", "Неверное число"},
      {"swr<=abc", "Неверное число"},    {"swr<=inf", "Неверное число"},  {"swr<=nan", "Неверное число"},
      {"gain>=1e400", "Неверное число"}, {"x=0@2@3", "Неверное число"},   {"swr<=1.5@", "Неверный вес"},
      {"swr<=1.5@x", "Неверный вес"},    {"swr<=1.5@0", "Вес в цели"},    {"gain@-1", "Вес в цели"},
      {"swr<=0.9", "КСВ в цели"},        {"efficiency>=0", "КПД в цели"}, {"efficiency>=101", "КПД в цели"},
      {"takeoff=0", "Угол в цели"},      {"takeoff=90", "Угол в цели"},   {"r=0", "Сопротивление в цели"},
      {"r=-50", "Сопротивление в цели"},
  };
  for (const Row& row : rows) {
    TGoal goal;
    goal.text = "untouched";
    std::string error;
    EXPECT_FALSE(ParseGoal(row.text, goal, error)) << row.text;
    EXPECT_NE(error.find(row.message), std::string::npos) << row.text << ": " << error;
    EXPECT_NE(error.find(row.text), std::string::npos) << "the message names the goal: " << error;
    EXPECT_EQ(goal.text, "untouched") << row.text;
  }
}

TEST(OptimiseGoals, GoalsThatDoNotFitTogetherAreRefused) {
  struct Row {
    std::vector<std::string> texts;
    bool ground;
    const char* message; // nullptr: accepted
  };
  const std::vector<Row> rows = {
      {{"swr<=1.5", "gain", "fb>=20", "r=50", "x=0"}, false, nullptr},
      {{"takeoff=10", "gain"}, true, nullptr},
      {{}, false, "Не задано ни одной цели"},
      {{"gain", "gain>=10"}, false, "нельзя задать вместе"},
      {{"gain>=10", "gain@2"}, false, "нельзя задать вместе"},
      {{"r=50", "r=75"}, false, "нельзя задать вместе"},
      {{"swr<=1.5", "swr<=2"}, false, "нельзя задать вместе"},
      {{"takeoff=10"}, false, "над землёй"},
      {{"swr<=2", "bogus"}, false, "Неизвестная цель"},
  };
  for (const Row& row : rows) {
    std::vector<TGoal> goals;
    std::string error;
    const bool ok = ParseGoals(row.texts, row.ground, goals, error);
    if (row.message == nullptr) {
      EXPECT_TRUE(ok) << error;
      EXPECT_EQ(goals.size(), row.texts.size());
    } else {
      EXPECT_FALSE(ok);
      EXPECT_TRUE(goals.empty());
      EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
  }
}

TEST(OptimiseGoals, ReactanceIsMeasuredAgainstTheWantedResistance) {
  std::vector<TGoal> goals;
  std::string error;
  ASSERT_TRUE(ParseGoals(std::vector<std::string>{"x=0", "r=100"}, false, goals, error));
  EXPECT_DOUBLE_EQ(goals[0].scale, 100);
  ASSERT_TRUE(ParseGoals(std::vector<std::string>{"x=0"}, false, goals, error));
  EXPECT_DOUBLE_EQ(goals[0].scale, 0);
}

TEST(OptimiseGoals, SoftIsZeroWhenMetFlatAtTheLimitAndNearlyLinearBeyond) {
  EXPECT_EQ(Soft(-1), 0);
  EXPECT_EQ(Soft(0), 0);
  EXPECT_LT(Soft(1e-4), 1e-6); // flat at the limit: smooth for the local stage
  EXPECT_NEAR(Soft(1), 1 - 0.01, 1e-4);
  EXPECT_NEAR(Soft(10), 10 - 0.01, 1e-5);
  double previous = 0;
  for (double d = 0.001; d < 5; d *= 1.5) {
    EXPECT_GT(Soft(d), previous) << d;
    previous = Soft(d);
  }
}

TGoal Goal(const char* text) {
  TGoal goal;
  std::string error;
  EXPECT_TRUE(ParseGoal(text, goal, error)) << error;
  return goal;
}

TEST(OptimiseGoals, ValuesFollowTheDocumentedScale) {
  struct Row {
    const char* goal;
    TFigures figures;
    double expected;
  };
  const auto swr = [](std::vector<double> values) {
    TFigures f;
    f.swr = std::move(values);
    return f;
  };
  const auto with = [](std::optional<double> TFigures::*member, double value, double reference = 50) {
    TFigures f;
    f.*member = value;
    f.referenceResistance = reference;
    return f;
  };
  const std::vector<Row> rows = {
      {"swr<=1.5", swr({1.2, 1.5, 1.3}), 0},
      {"swr<=1.5", swr({1.2, 3.0, 1.3}), Soft(1)}, // the worst of the band counts
      {"swr<=1.5@2", swr({3.0}), 2 * Soft(1)},
      {"gain>=10", with(&TFigures::gain, 0), Soft(1)},
      {"gain>=10", with(&TFigures::gain, 12), 0},
      {"fb>=20", with(&TFigures::frontToBack, 15), Soft(0.5)},
      {"fr>=20", with(&TFigures::frontToRear, 25), 0},
      {"efficiency>=80", with(&TFigures::efficiency, 40), Soft(0.5)},
      {"efficiency>=80", with(&TFigures::efficiency, 95), 0},
      {"takeoff=10", with(&TFigures::takeOff, 15), Soft(0.5)},
      {"takeoff=10", with(&TFigures::takeOff, 5), Soft(0.5)},
      {"takeoff=10", with(&TFigures::takeOff, 10), 0},
      {"r=50", with(&TFigures::r, 75), Soft(0.5)},
      {"r=50", with(&TFigures::r, 25), Soft(0.5)},
      {"x=0", with(&TFigures::x, 25), Soft(0.5)},
      {"x=0", with(&TFigures::x, -25), Soft(0.5)},
      {"x=0", with(&TFigures::x, -25, 600), Soft(25.0 / 600)}, // a 600 Ω feeder takes more reactance
      {"x=10@3", with(&TFigures::x, 10), 0},
      {"gain", with(&TFigures::gain, 40), std::log(2.0)},
      {"gain", with(&TFigures::gain, 30), std::log(1 + std::exp(1.0))},
      {"gain@2", with(&TFigures::gain, 30), 2 * std::log(1 + std::exp(1.0))},
  };
  for (const Row& row : rows) {
    EXPECT_TRUE(MissingFigure(Goal(row.goal), row.figures).empty()) << row.goal;
    EXPECT_NEAR(GoalValue(Goal(row.goal), row.figures), row.expected, 1e-12) << row.goal;
  }
}

TEST(OptimiseGoals, GainValueFallsTenthPerDecibelAndStaysPositive) {
  const TGoal gain = Goal("gain");
  TFigures f;
  double previous = std::numeric_limits<double>::infinity();
  for (double g = -20; g <= 80; g += 0.5) {
    f.gain = g;
    const double value = GoalValue(gain, f);
    EXPECT_GT(value, 0) << g;
    EXPECT_LT(value, previous) << g;
    previous = value;
  }
  TFigures a;
  TFigures b;
  a.gain = 10;
  b.gain = 11;
  EXPECT_NEAR(GoalValue(gain, a) - GoalValue(gain, b), 0.1, 0.006);
}

TEST(OptimiseGoals, MissingOrNonFiniteFiguresAreNamed) {
  TFigures none;
  none.referenceResistance = 0;
  for (const char* text :
       {"swr<=2", "gain", "gain>=1", "fb>=1", "fr>=1", "efficiency>=50", "takeoff=10", "r=50"}) {
    EXPECT_FALSE(MissingFigure(Goal(text), none).empty()) << text;
  }
  TFigures partial;
  partial.swr = {1.2, kNaN};
  partial.x = 5;
  partial.referenceResistance = 0;
  EXPECT_FALSE(MissingFigure(Goal("swr<=2"), partial).empty());
  EXPECT_FALSE(MissingFigure(Goal("x=0"), partial).empty()) << "no resistance to measure X against";
  TGoal scaled = Goal("x=0");
  scaled.scale = 75;
  EXPECT_TRUE(MissingFigure(scaled, partial).empty());
}

TEvaluation Analysed(double gain, std::optional<double> agt) {
  TEvaluation e;
  e.analysed = true;
  e.figures.gain = gain;
  e.figures.agt = agt;
  return e;
}

TEST(OptimiseScore, AgtOutsideTheBalanceRejectsThePointButShowsItsGoal) {
  const std::vector<TGoal> goals = {Goal("gain>=10")};
  struct Row {
    std::optional<double> agt;
    TStatus status;
  };
  const Row rows[] = {
      {1.0, TStatus::Ok},          {0.9, TStatus::Ok},        {1.1, TStatus::Ok},
      {std::nullopt, TStatus::Ok}, {0.89, TStatus::Rejected}, {1.11, TStatus::Rejected},
      {kNaN, TStatus::Rejected},   {0.0, TStatus::Rejected},
  };
  for (const Row& row : rows) {
    const TScore score = ScoreEvaluation(goals, Analysed(5, row.agt));
    EXPECT_EQ(score.status, row.status) << (row.agt ? *row.agt : -1);
    EXPECT_NEAR(score.goal, Soft(0.5), 1e-12);
    EXPECT_EQ(score.reason.find("AGT") != std::string::npos, row.status == TStatus::Rejected) << score.reason;
  }
}

TEST(OptimiseScore, FailuresKeepTheirReasonAndMissingFiguresReject) {
  const std::vector<TGoal> goals = {Goal("gain"), Goal("fb>=20")};
  TEvaluation failed;
  failed.reason = "nec2c: no output";
  TScore score = ScoreEvaluation(goals, failed);
  EXPECT_EQ(score.status, TStatus::Failed);
  EXPECT_EQ(score.reason, "nec2c: no output");
  EXPECT_TRUE(std::isnan(score.goal));
  failed.reason.clear();
  EXPECT_FALSE(ScoreEvaluation(goals, failed).reason.empty());

  score = ScoreEvaluation(goals, Analysed(5, 1.0));
  EXPECT_EQ(score.status, TStatus::Rejected);
  EXPECT_NE(score.reason.find("fb>=20"), std::string::npos) << score.reason;
  EXPECT_TRUE(std::isnan(score.goal));

  TEvaluation whole = Analysed(5, 1.0);
  whole.figures.frontToBack = 10;
  score = ScoreEvaluation(goals, whole);
  EXPECT_TRUE(score.Valid());
  EXPECT_NEAR(score.goal, GoalValue(goals[0], whole.figures) + GoalValue(goals[1], whole.figures), 1e-15);
}

TEST(OptimiseScore, ValidPointsRankFirstThenByGoal) {
  const auto score = [](TStatus status, double goal) {
    TScore s;
    s.status = status;
    s.goal = goal;
    return s;
  };
  EXPECT_TRUE(RanksBefore(score(TStatus::Ok, 50), score(TStatus::Rejected, 0.1)));
  EXPECT_FALSE(RanksBefore(score(TStatus::Rejected, 0.1), score(TStatus::Ok, 50)));
  EXPECT_TRUE(RanksBefore(score(TStatus::Ok, 1), score(TStatus::Ok, 2)));
  EXPECT_FALSE(RanksBefore(score(TStatus::Ok, 1), score(TStatus::Ok, 1)));
  EXPECT_FALSE(RanksBefore(score(TStatus::Failed, kNaN), score(TStatus::Rejected, 0)));
  EXPECT_FALSE(RanksBefore(score(TStatus::Rejected, 0), score(TStatus::Failed, kNaN)));
}

} // namespace
} // namespace zentrel::optimise
