#include "analysis/NecRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/wait.h>

namespace zentrel::analysis {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(ZENTREL_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Points the temporary folder of the runs at a folder of the test's own, so a test can see that
// nothing is left behind.
class NecRunner : public ::testing::Test {
protected:
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    hadTmp_ = old != nullptr;
    if (hadTmp_) {
      oldTmp_ = old;
    }
    dir_ = fs::temp_directory_path() /
           ("zentrel-runner-test-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (hadTmp_) {
      ::setenv("TMPDIR", oldTmp_.c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    fs::remove_all(dir_);
  }
  bool LeftNothing() const { return fs::is_empty(dir_); }

  fs::path dir_;
  bool hadTmp_ = false;
  std::string oldTmp_;
};

TEST_F(NecRunner, HalfWaveDipoleAsNec2cComputesIt) {
  const std::string deck =
      "CM half-wave dipole\nCE\nGW 1 21 0 -5.1 10 0 5.1 10 0.0008\nGE 0\nEX 0 1 11 0 1 0\n"
      "FR 0 1 0 0 14.5 0\nXQ\nEN\n";
  const TRunOutcome run = RunNecDecks({deck}, {});
  ASSERT_EQ(run.status, RunStatus::Done) << run.message;
  ASSERT_EQ(run.outputs.size(), 1U);
  std::vector<TFrequencyResult> results;
  std::string error;
  ASSERT_TRUE(ParseNecOutput(run.outputs[0], results, error)) << error;
  ASSERT_EQ(results.size(), 1U);
  ASSERT_EQ(results[0].sources.size(), 1U);
  // What Debian's nec2c 1.3 computes for this deck, run by hand (the stored result of the same
  // geometry with a pattern request): 75.529 + j23.794 Ω.
  std::vector<TFrequencyResult> byHand;
  ASSERT_TRUE(ParseNecOutput(Fixture("nec-dipole.out"), byHand, error)) << error;
  EXPECT_EQ(results[0].sources[0].r, byHand[0].sources[0].r);
  EXPECT_EQ(results[0].sources[0].x, byHand[0].sources[0].x);
  EXPECT_NEAR(results[0].sources[0].r, 75.53, 0.01);
  EXPECT_NEAR(results[0].sources[0].x, 23.79, 0.01);
  EXPECT_TRUE(LeftNothing());
}

TEST_F(NecRunner, BandOverTwoProcessesEqualsOneProcess) {
  TMAAFile model;
  model.Frequency = 14.5;
  model.AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
  model.AddSource(0, plCentre, 1.0, 0.0, 0);
  TAnalysisOptions options;
  options.band = TBand{14.0, 15.0, 5};
  options.patternStep = 15;
  TAnalysisResult one, two;
  for (int jobs : {1, 2}) {
    options.jobs = jobs;
    TAnalysisPlan plan;
    std::string error;
    ASSERT_TRUE(PrepareAnalysis(model, options, plan, error)) << error;
    EXPECT_EQ(plan.decks.size(), static_cast<std::size_t>(jobs));
    std::size_t lastDone = 0, calls = 0;
    TRunControl control;
    control.progress = [&](std::size_t done, std::size_t total) {
      EXPECT_EQ(total, plan.decks.size());
      EXPECT_GE(done, lastDone);
      lastDone = done;
      ++calls;
    };
    TAnalysisOutcome outcome = RunAnalysis(plan, control);
    ASSERT_EQ(outcome.status, RunStatus::Done) << outcome.message;
    EXPECT_EQ(lastDone, plan.decks.size());
    EXPECT_EQ(calls, plan.decks.size() + 1);
    (jobs == 1 ? one : two) = std::move(outcome.result);
  }
  ASSERT_EQ(one.frequencies.size(), 5U);
  ASSERT_EQ(two.frequencies.size(), 5U);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(two.frequencies[i].frequency, 14.0 + 0.25 * static_cast<double>(i), 1e-12);
    EXPECT_EQ(two.frequencies[i].frequency, one.frequencies[i].frequency);
    EXPECT_EQ(two.frequencies[i].sources[0].r, one.frequencies[i].sources[0].r);
    EXPECT_EQ(two.frequencies[i].sources[0].position, "w1c");
  }
  // Resonance lies in the band: the reactance changes sign, the SWR against 50 Ω is lowest inside.
  EXPECT_LT(two.frequencies.front().sources[0].x, 0.0);
  EXPECT_GT(two.frequencies.back().sources[0].x, 0.0);
  EXPECT_EQ(two.working, 2U);
  EXPECT_DOUBLE_EQ(two.Working().frequency, 14.5);
  EXPECT_NEAR(two.Working().maxGain, 2.15, 0.05);
  EXPECT_EQ(two.segments, 11U);
  EXPECT_TRUE(LeftNothing());
}

// A deck that keeps nec2c busy for many seconds: 1500 segments over 50 frequencies.
std::string SlowDeck() {
  return "CM slow\nCE\nGW 1 1501 0 -75 10 0 75 10 0.001\nGE 0\nEX 0 1 751 0 1 0\nFR 0 50 0 0 14 "
         "0.01\nXQ\nEN\n";
}

TEST_F(NecRunner, CancelEndsTheChildrenAndLeavesNoFolder) {
  std::atomic<bool> cancel{false};
  std::atomic<bool> started{false};
  TRunControl control;
  control.jobs = 2;
  control.cancel = &cancel;
  control.progress = [&](std::size_t, std::size_t) { started = true; };
  std::thread canceller([&] {
    while (!started) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Let the children get going, then pull the plug from this other thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    cancel = true;
  });
  const TRunOutcome run = RunNecDecks({SlowDeck(), SlowDeck()}, control);
  canceller.join();
  EXPECT_EQ(run.status, RunStatus::Cancelled);
  EXPECT_FALSE(run.message.empty());
  EXPECT_TRUE(run.outputs.empty());
  // Both children were ended and reaped: this process has none left.
  int status = 0;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_TRUE(LeftNothing());
}

TEST_F(NecRunner, CancelledBeforeStartRunsNothing) {
  std::atomic<bool> cancel{true};
  TRunControl control;
  control.cancel = &cancel;
  const TRunOutcome run = RunNecDecks({SlowDeck()}, control);
  EXPECT_EQ(run.status, RunStatus::Cancelled);
  EXPECT_TRUE(LeftNothing());
}

TEST_F(NecRunner, MissingEngineNamesThePackage) {
  for (const std::string& path :
       {std::string(), dir_.string(), std::string("/nonexistent-dir:") + dir_.string()}) {
    TRunControl control;
    control.searchPath = path;
    const TRunOutcome run = RunNecDecks({SlowDeck()}, control);
    EXPECT_EQ(run.status, RunStatus::Failed) << path;
    EXPECT_EQ(run.message, MissingEngineMessage());
    EXPECT_NE(run.message.find("«nec2c»"), std::string::npos);
    EXPECT_TRUE(LeftNothing());
  }
  EXPECT_FALSE(FindNec2c("").has_value());
  ASSERT_TRUE(FindNec2c(std::getenv("PATH")).has_value());
}

TEST_F(NecRunner, Nec2cErrorGivesItsOwnReason) {
  const TRunOutcome run = RunNecDecks({Fixture("nec-error.nec")}, {});
  EXPECT_EQ(run.status, RunStatus::Failed);
  EXPECT_EQ(run.message,
            "Ошибка nec2c: WHERE WIRE ENDS TOUCH GROUND, CURRENT WILL BE INTERPOLATED TO IMAGE IN "
            "GROUND PLANE. GEOMETRY DATA ERROR -- SEGMENT 1 LIES IN GROUND PLANE");
  EXPECT_TRUE(LeftNothing());
}

} // namespace
} // namespace zentrel::analysis
