#include "optimise/Search.h"
#include "optimise/Summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zentrel::optimise {
namespace {

std::vector<TGoal> Goals(std::vector<std::string> texts, bool ground = false) {
  std::vector<TGoal> goals;
  std::string error;
  EXPECT_TRUE(ParseGoals(texts, ground, goals, error)) << error;
  return goals;
}

TEvaluation WithGain(double gain, double agt = 1.0) {
  TEvaluation e;
  e.analysed = true;
  e.figures.gain = gain;
  e.figures.agt = agt;
  return e;
}

TSearchOptions Options(int evaluations, int starts, int jobs = 1) {
  TSearchOptions options;
  options.maxEvaluations = evaluations;
  options.starts = starts;
  options.jobs = jobs;
  options.seed = 7;
  return options;
}

TSearchResult Search(const std::vector<TVariable>& variables, const std::vector<TGoal>& goals,
                     const TEvaluator& evaluator, const TSearchOptions& options,
                     const TSearchHooks& hooks = {}) {
  std::string error;
  EXPECT_TRUE(CheckSearch(variables, options, error)) << error;
  return RunSearch(variables, goals, evaluator, options, hooks);
}

// A smooth bowl of gain around a known point, in three fields of different units.
const std::vector<TVariable> kBowlFields = {
    {"A", 0, 10, false, 1.0}, {"B", -5, 5, false, 4.0}, {"C", 100, 200, false, 190.0}};
const std::vector<double> kBowlCentre = {3.7, -1.2, 161.8};

TEvaluation Bowl(const std::vector<double>& v) {
  double sum = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double d = (v[i] - kBowlCentre[i]) / (kBowlFields[i].to - kBowlFields[i].from);
    sum += d * d;
  }
  return WithGain(20 - 100 * sum);
}

TEST(OptimiseSearch, FindsTheCentreOfASmoothBowl) {
  for (const TLocalAlgorithm local : {TLocalAlgorithm::Bobyqa, TLocalAlgorithm::Sbplx}) {
    TSearchOptions options = Options(600, 2);
    options.local = local;
    const TSearchResult result = Search(kBowlFields, Goals({"gain"}), Bowl, options);
    ASSERT_NE(result.Best(), nullptr);
    for (std::size_t i = 0; i < kBowlCentre.size(); ++i) {
      const double range = kBowlFields[i].to - kBowlFields[i].from;
      EXPECT_NEAR(result.Best()->values[i], kBowlCentre[i], 1e-3 * range) << kBowlFields[i].name;
    }
    EXPECT_LE(result.evaluations, 600);
    EXPECT_NE(result.stopped, TStop::Interrupted);
  }
}

// The reactance of a dipole arm near resonance: zero at kResonant, growing with the length.
constexpr double kResonant = 5.2137;

TEvaluation Dipole(const std::vector<double>& v) {
  const double t = v[0] / kResonant - 1;
  TEvaluation e;
  e.analysed = true;
  e.figures.x = 500 * t + 300 * t * t;
  e.figures.r = 73 * (1 + t) * (1 + t);
  e.figures.agt = 1.0;
  return e;
}

TEST(OptimiseSearch, FindsTheResonantArmLengthWithinAThousandth) {
  const std::vector<TVariable> arm = {{"L", 4.5, 6.0, false, 5.0}};
  for (const TLocalAlgorithm local : {TLocalAlgorithm::Bobyqa, TLocalAlgorithm::Sbplx}) {
    for (const TGlobalAlgorithm global : {TGlobalAlgorithm::Crs2, TGlobalAlgorithm::DirectL}) {
      TSearchOptions options = Options(120, 2);
      options.local = local;
      options.global = global;
      const TSearchResult result = Search(arm, Goals({"x=0"}), Dipole, options);
      ASSERT_NE(result.Best(), nullptr);
      EXPECT_NEAR(result.Best()->values[0] / kResonant, 1, 1e-3);
    }
  }
}

// The best gain lies where the power balance fails (u > 0.6); short arms (v < 0.1) cannot be analysed.
TEvaluation Treacherous(const std::vector<double>& v) {
  if (v[1] < 0.1) {
    TEvaluation refused;
    refused.reason = "wire too short";
    return refused;
  }
  const double gain = 10 - 20 * ((v[0] - 0.8) * (v[0] - 0.8) + (v[1] - 0.5) * (v[1] - 0.5));
  return WithGain(gain, v[0] > 0.6 ? 0.5 : 1.0);
}

TEST(OptimiseSearch, NeverChoosesAPointThatFailedOrBrokeThePowerBalance) {
  const std::vector<TVariable> fields = {{"U", 0, 1, false, 0.3}, {"V", 0, 1, false, 0.05}};
  const TSearchResult result = Search(fields, Goals({"gain"}), Treacherous, Options(400, 4, 2));
  const TLogEntry* best = result.Best();
  ASSERT_NE(best, nullptr);
  EXPECT_TRUE(best->score.Valid());
  EXPECT_LE(best->values[0], 0.6);
  // The best sound design is at the region's edge, found there as closely as a search along a wall
  // gets in a hundred analyses a start.
  EXPECT_NEAR(best->values[0], 0.6, 0.01);
  EXPECT_NEAR(best->values[1], 0.5, 0.02);
  int rejectedBetter = 0;
  int failed = 0;
  for (const TStartResult& start : result.starts) {
    for (const TLogEntry& entry : start.log) {
      rejectedBetter +=
          entry.score.status == TStatus::Rejected && entry.score.goal < best->score.goal ? 1 : 0;
      if (entry.score.status == TStatus::Failed) {
        ++failed;
        EXPECT_EQ(entry.score.reason, "wire too short");
      }
    }
  }
  EXPECT_GT(rejectedBetter, 0) << "the search looked into the tempting region";
  EXPECT_GT(failed, 0) << "the first start begins on a design that fails";
  EXPECT_GT(result.evaluations, 4 * failed) << "failures do not end the run";
}

TEST(OptimiseSearch, NoValidPointLeavesNoBest) {
  const auto refuse = [](const std::vector<double>&) {
    TEvaluation e;
    e.reason = "no";
    return e;
  };
  const TSearchResult result =
      Search({{"U", 0, 1, false, std::nullopt}}, Goals({"gain"}), refuse, Options(40, 2));
  EXPECT_EQ(result.Best(), nullptr);
  EXPECT_EQ(result.evaluations, 40);
}

// Gain over a length and a whole number of tiers: best at 2.2 m and 5 tiers.
TEvaluation Tiers(const std::vector<double>& v) {
  return WithGain(15 - 10 * (v[0] - 2.2) * (v[0] - 2.2) - (v[1] - 5.4) * (v[1] - 5.4));
}

TEST(OptimiseSearch, WholeNumberFieldsStayWholeAndAreAnalysedOnce) {
  const std::vector<TVariable> fields = {{"L", 1, 3, false, 1.5}, {"Tiers", 1, 8, true, 2}};
  for (const TGlobalAlgorithm global : {TGlobalAlgorithm::Crs2, TGlobalAlgorithm::DirectL}) {
    TSearchOptions options = Options(300, 2);
    options.global = global;
    const TSearchResult result = Search(fields, Goals({"gain"}), Tiers, options);
    ASSERT_NE(result.Best(), nullptr);
    EXPECT_NEAR(result.Best()->values[0], 2.2, 2e-3);
    EXPECT_EQ(result.Best()->values[1], 5);
    for (const TStartResult& start : result.starts) {
      std::set<std::vector<double>> seen;
      for (const TLogEntry& entry : start.log) {
        EXPECT_EQ(entry.values[1], std::round(entry.values[1]));
        EXPECT_TRUE(seen.insert(entry.values).second) << "analysed twice in start " << start.index;
      }
      // With DIRECT-L the second start searches only locally from 3 tiers: it reaches 5 only by
      // stepping whole tiers.
      ASSERT_TRUE(start.best.has_value());
      if (global == TGlobalAlgorithm::Crs2 || start.index > 0) { // DIRECT-L begins in the middle
        EXPECT_EQ(start.log[0].values[1], start.index == 0 ? 2 : 3);
      }
      EXPECT_EQ(start.log[*start.best].values[1], 5) << "start " << start.index;
    }
  }
}

// Many local optima, so the starts end in different places.
TEvaluation Rugged(const std::vector<double>& v) {
  double gain = 10;
  for (const double x : v) {
    gain -= x * x - 3 * std::cos(2 * 3.14159265358979 * x);
  }
  return WithGain(gain);
}

bool SameLog(const TStartResult& a, const TStartResult& b) {
  if (a.log.size() != b.log.size() || a.best != b.best || a.stopped != b.stopped || a.seed != b.seed) {
    return false;
  }
  for (std::size_t i = 0; i < a.log.size(); ++i) {
    const TLogEntry& x = a.log[i];
    const TLogEntry& y = b.log[i];
    if (x.values != y.values || x.number != y.number || x.stage != y.stage || x.score.goal != y.score.goal) {
      return false;
    }
  }
  return true;
}

TEST(OptimiseSearch, ResultDoesNotDependOnTheNumberOfWorkers) {
  const std::vector<TVariable> fields = {{"P", -4, 4, false, 3.1}, {"Q", -4, 4, false, -2.2}};
  for (const TGlobalAlgorithm global : {TGlobalAlgorithm::Crs2, TGlobalAlgorithm::DirectL}) {
    TSearchOptions options = Options(480, 6);
    options.global = global;
    const TSearchResult one = Search(fields, Goals({"gain"}), Rugged, options);
    ASSERT_EQ(one.starts.size(), 6U);
    ASSERT_NE(one.Best(), nullptr);
    for (const int jobs : {2, 4}) {
      options.jobs = jobs;
      const TSearchResult many = Search(fields, Goals({"gain"}), Rugged, options);
      ASSERT_EQ(many.starts.size(), one.starts.size());
      for (std::size_t s = 0; s < one.starts.size(); ++s) {
        EXPECT_TRUE(SameLog(one.starts[s], many.starts[s])) << "start " << s << ", " << jobs << " jobs";
      }
      ASSERT_NE(many.Best(), nullptr);
      EXPECT_EQ(many.best, one.best);
      EXPECT_EQ(many.Best()->values, one.Best()->values);
      EXPECT_EQ(many.evaluations, one.evaluations);
    }
    std::set<std::vector<double>> ends;
    for (const TStartResult& start : one.starts) {
      ends.insert(start.log[*start.best].values);
    }
    EXPECT_GT(ends.size(), 1U) << "the starts search independently";
  }
}

TEST(OptimiseSearch, AFewDozenAnalysesGiveTheGlobalStageItsShare) {
  const std::vector<TVariable> one(kBowlFields.begin(), kBowlFields.begin() + 1);
  struct Row {
    const std::vector<TVariable>* fields;
    int evaluations;
  };
  for (const Row& row :
       std::vector<Row>{{&kBowlFields, 40}, {&kBowlFields, 25}, {&one, 20}, {&kBowlFields, 90}}) {
    const TSearchOptions options = Options(row.evaluations, 4);
    const TSearchResult result = Search(*row.fields, Goals({"gain"}), Bowl, options);
    const std::vector<TStartPlan> plans = PlanStarts(*row.fields, options);
    ASSERT_EQ(result.starts.size(), plans.size());
    for (std::size_t s = 0; s < plans.size(); ++s) {
      const std::vector<TLogEntry>& log = result.starts[s].log;
      std::size_t global = 0;
      while (global < log.size() && log[global].stage == TStage::Global) {
        ++global;
      }
      // The global stage comes first and runs its share (CRS2 is not stopped early on a bowl) before
      // the local one has the rest.
      EXPECT_EQ(global, static_cast<std::size_t>(plans[s].globalBudget))
          << row.evaluations << " analyses, start " << s;
      EXPECT_TRUE(std::none_of(log.begin() + static_cast<std::ptrdiff_t>(global), log.end(),
                               [](const TLogEntry& e) { return e.stage == TStage::Global; }));
      EXPECT_GT(log.size(), global) << "the local stage follows";
    }
    EXPECT_LE(result.evaluations, row.evaluations);
  }
}

TEST(OptimiseSearch, AnotherSeedSearchesOtherwise) {
  const std::vector<TVariable> fields = {{"P", -4, 4, false, 3.1}, {"Q", -4, 4, false, -2.2}};
  TSearchOptions options = Options(200, 1);
  const TSearchResult first = Search(fields, Goals({"gain"}), Rugged, options);
  options.seed = 8;
  const TSearchResult second = Search(fields, Goals({"gain"}), Rugged, options);
  EXPECT_FALSE(SameLog(first.starts[0], second.starts[0]));
  // Both begin at the design.
  EXPECT_EQ(first.starts[0].log[0].values, second.starts[0].log[0].values);
}

TEST(OptimiseSearch, StopsWhenEveryLimitIsMet) {
  const auto matched = [](const std::vector<double>& v) {
    TEvaluation e = WithGain(5);
    e.figures.swr = {1 + 4 * (v[0] - 0.5) * (v[0] - 0.5), 1.2};
    return e;
  };
  const TSearchResult result =
      Search({{"U", 0, 1, false, 0.45}}, Goals({"swr<=1.5"}), matched, Options(200, 2));
  EXPECT_EQ(result.stopped, TStop::Converged);
  ASSERT_NE(result.Best(), nullptr);
  EXPECT_EQ(result.Best()->score.goal, 0);
  EXPECT_EQ(result.starts[0].log.size(), 1U) << "the design met the goal already";
  EXPECT_LT(result.evaluations, 50);
}

TEST(OptimiseSearch, KeepsToItsAnalysesAndSaysSo) {
  for (const int evaluations : {1, 9, 30, 77}) {
    const TSearchResult result = Search(kBowlFields, Goals({"gain"}), Bowl, Options(evaluations, 4, 2));
    EXPECT_EQ(result.evaluations, evaluations);
    EXPECT_EQ(result.stopped, TStop::MaxEvaluations);
    const std::vector<TStartPlan> plans = PlanStarts(kBowlFields, Options(evaluations, 4));
    for (const TStartResult& start : result.starts) {
      EXPECT_LE(static_cast<int>(start.log.size()), plans[static_cast<std::size_t>(start.index)].budget);
    }
  }
}

TEST(OptimiseSearch, HooksHearEveryAnalysisAndTheBestSoFar) {
  int heard = 0;
  int lastCount = 0;
  double lastBest = INFINITY;
  bool monotonic = true;
  TSearchHooks hooks;
  hooks.evaluated = [&heard](const TLogEntry&) { ++heard; };
  hooks.progress = [&](const TProgress& p) {
    monotonic = monotonic && p.evaluations == lastCount + 1 && p.budget == 120 && p.bestGoal &&
                *p.bestGoal <= lastBest;
    lastCount = p.evaluations;
    lastBest = *p.bestGoal;
  };
  const auto withJson = [](const std::vector<double>& v) {
    TEvaluation e = Bowl(v);
    e.figuresJson = "{\"a\": " + std::to_string(v[0]) + "}";
    return e;
  };
  const TSearchResult result = Search(kBowlFields, Goals({"gain"}), withJson, Options(120, 3, 2), hooks);
  EXPECT_EQ(heard, result.evaluations);
  EXPECT_EQ(lastCount, result.evaluations);
  EXPECT_TRUE(monotonic);
  ASSERT_NE(result.Best(), nullptr);
  EXPECT_EQ(lastBest, result.Best()->score.goal);
  EXPECT_EQ(result.BestFiguresJson(), "{\"a\": " + std::to_string(result.Best()->values[0]) + "}");
  EXPECT_TRUE(result.Best()->evaluation.figuresJson.empty()) << "the log keeps no JSON";
}

TEST(OptimiseSearch, InterruptKeepsTheBestSoFar) {
  std::atomic<bool> stop{false};
  std::atomic<int> count{0};
  const auto evaluator = [&](const std::vector<double>& v) {
    if (++count == 25) {
      stop = true;
    }
    return Rugged(v);
  };
  TSearchHooks hooks;
  hooks.stop = &stop;
  const std::vector<TVariable> fields = {{"P", -4, 4, false, 3.1}, {"Q", -4, 4, false, -2.2}};
  const TSearchResult result = Search(fields, Goals({"gain"}), evaluator, Options(1000, 4, 2), hooks);
  EXPECT_EQ(result.stopped, TStop::Interrupted);
  EXPECT_GE(result.evaluations, 25);
  EXPECT_LE(result.evaluations, 26); // the other worker may have been analysing
  ASSERT_NE(result.Best(), nullptr);
  double best = INFINITY;
  for (const TStartResult& start : result.starts) {
    for (const TLogEntry& entry : start.log) {
      best = std::min(best, entry.score.goal);
    }
  }
  EXPECT_EQ(result.Best()->score.goal, best);
  EXPECT_TRUE(result.starts.back().log.empty()) << "no start begins after the stop";
  EXPECT_EQ(result.starts.back().stopped, TStop::Interrupted);

  const TSearchResult none = Search(fields, Goals({"gain"}), Rugged, Options(100, 2), hooks);
  EXPECT_EQ(none.evaluations, 0);
  EXPECT_EQ(none.Best(), nullptr);
  EXPECT_EQ(none.stopped, TStop::Interrupted);
}

TEST(OptimiseSearch, AnEvaluatorExceptionStopsTheRunAndIsThrownAgain) {
  const std::vector<TVariable> fields = {{"P", -4, 4, false, 3.1}, {"Q", -4, 4, false, -2.2}};
  for (const int jobs : {1, 2}) {
    std::atomic<int> count{0};
    const auto evaluator = [&](const std::vector<double>& v) {
      if (++count == 7) {
        throw std::runtime_error("disk full");
      }
      return Rugged(v);
    };
    try {
      Search(fields, Goals({"gain"}), evaluator, Options(1000, 4, jobs));
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "disk full");
    }
    if (jobs == 1) {
      EXPECT_EQ(count.load(), 7) << "nothing analysed after it";
    }
  }
}

TEST(OptimiseSearch, ShardsTogetherAreTheWholeSearch) {
  const std::vector<TVariable> fields = {{"P", -4, 4, false, 3.1}, {"Q", -4, 4, false, -2.2}};
  const std::vector<TGoal> goals = Goals({"gain"});
  const TSearchOptions whole = Options(500, 5, 2);
  const TSearchResult all = Search(fields, goals, Rugged, whole);
  std::vector<TSummary> parts;
  std::vector<const TStartResult*> union_;
  std::vector<TSearchResult> results;
  for (int k = 1; k <= 3; ++k) {
    TSearchOptions options = whole;
    options.shard = k;
    options.shards = 3;
    results.push_back(Search(fields, goals, Rugged, options));
  }
  for (int k = 1; k <= 3; ++k) {
    TSearchOptions options = whole;
    options.shard = k;
    options.shards = 3;
    for (const TStartResult& start : results[static_cast<std::size_t>(k - 1)].starts) {
      union_.push_back(&start);
    }
    parts.push_back(Summarise("CGD", goals, fields, results[static_cast<std::size_t>(k - 1)], options));
  }
  ASSERT_EQ(union_.size(), all.starts.size());
  for (std::size_t i = 0; i < union_.size(); ++i) {
    EXPECT_EQ(union_[i]->index, static_cast<int>(i));
    EXPECT_TRUE(SameLog(*union_[i], all.starts[i])) << "start " << i;
  }
  std::swap(parts[0], parts[2]); // the join does not rely on the order it is given
  TSummary joined;
  std::string error;
  ASSERT_TRUE(JoinSummaries(parts, joined, error)) << error;
  EXPECT_EQ(SummaryJson(joined), SummaryJson(Summarise("CGD", goals, fields, all, whole)));
}

} // namespace
} // namespace zentrel::optimise
