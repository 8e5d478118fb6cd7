#include "analysis/NecRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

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
    EXPECT_EQ(plan.lists.size(), static_cast<std::size_t>(jobs));
    // Progress counts frequencies, from none to all, never backwards.
    std::size_t lastDone = 0, calls = 0;
    TRunControl control;
    control.progress = [&](std::size_t done, std::size_t total) {
      EXPECT_EQ(total, 5U);
      EXPECT_GE(done, lastDone);
      EXPECT_EQ(calls == 0, done == 0);
      lastDone = done;
      ++calls;
    };
    TAnalysisOutcome outcome = RunAnalysis(plan, control);
    ASSERT_EQ(outcome.status, RunStatus::Done) << outcome.message;
    EXPECT_EQ(lastDone, 5U);
    EXPECT_GE(calls, 2U);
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

// A plan for the half-wave dipole at 14.5 MHz.
TAnalysisPlan DipolePlan() {
  TMAAFile model;
  model.Frequency = 14.5;
  model.AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
  model.AddSource(0, plCentre, 1.0, 0.0, 0);
  TAnalysisPlan plan;
  std::string error;
  EXPECT_TRUE(PrepareAnalysis(model, {}, plan, error)) << error;
  return plan;
}

// An engine that is not nec2c: a shell script named nec2c in a folder of the test's own, given as the
// runner's search path. It gets nec2c's arguments (-i INPUT -o OUTPUT) and does what `body` says.
class FakeEngine : public NecRunner {
protected:
  TRunControl Engine(const std::string& body) {
    const fs::path bin = dir_ / "bin";
    fs::create_directories(bin);
    {
      std::ofstream script(bin / "nec2c");
      script << "#!/bin/sh\n" << body << "\n";
    }
    fs::permissions(bin / "nec2c", fs::perms::owner_all);
    TRunControl control;
    control.searchPath = bin.string();
    return control;
  }
  // Everything but the engine's folder must be gone after the run.
  bool LeftOnlyTheEngine() const {
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename() != "bin") {
        return false;
      }
    }
    return true;
  }
};

// Printable text only: no control byte, nothing beyond ASCII but the program's own Russian words.
bool Printable(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

struct IncompleteCase {
  const char* name;
  std::string body;
  const char* message; // a part of the failure's message
};

class IncompleteOutput : public FakeEngine, public ::testing::WithParamInterface<IncompleteCase> {};

// An engine that exits 0 without writing all it was asked for (nec2c does so when it cannot write its
// output) gives a failure with its last words, never a figure.
TEST_P(IncompleteOutput, IsAFailureWithPrintableReason) {
  const IncompleteCase& c = GetParam();
  TRunControl control = Engine(c.body);
  const TAnalysisOutcome outcome = RunAnalysis(DipolePlan(), control);
  EXPECT_EQ(outcome.status, RunStatus::Failed);
  EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
  EXPECT_TRUE(Printable(outcome.message)) << outcome.message;
  EXPECT_EQ(outcome.message.find("-999.99"), std::string::npos) << outcome.message;
  EXPECT_LT(outcome.message.size(), 600U) << outcome.message;
  EXPECT_TRUE(outcome.result.frequencies.empty());
  EXPECT_TRUE(LeftOnlyTheEngine());
}

const std::string kDipoleOutput = std::string(ZENTREL_TEST_DATA) + "/nec-dipole.out";

INSTANTIATE_TEST_SUITE_P(
    NecRunner, IncompleteOutput,
    ::testing::Values(
        // Cut in the middle of the pattern table, after the impedance and the power budget.
        IncompleteCase{"CutInThePattern", "head -n 130 '" + kDipoleOutput + "' > \"$4\"; exit 0",
                       "не выдал результат целиком"},
        // Cut before any result: the banner only.
        IncompleteCase{"CutBeforeTheResult", "head -n 20 '" + kDipoleOutput + "' > \"$4\"; exit 0",
                       "не выдал результат целиком"},
        // A whole result, but of another request (a 30° grid where 5° was asked).
        IncompleteCase{"AnotherRequest", "cat '" + kDipoleOutput + "' > \"$4\"; exit 0",
                       "не выдал результат целиком"},
        // Raw bytes and pattern rows, then a failure of its own.
        IncompleteCase{"BinaryAndAnError",
                       "printf 'FILE ERROR \\001\\033[2J\\377\\376 NO SPACE\\n"
                       "   90.00      0.00   -999.99     2.15     2.15      0.0000     90.00 LINEAR  "
                       "0.0000E+00      0.00  7.6971E-01    -109.41\\n' > \"$4\"; exit 1",
                       "Ошибка nec2c: FILE ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

// An engine that stops answering (and does not end) is given up on; the run does not wait for ever.
TEST_F(FakeEngine, SilentEngineIsGivenUp) {
  TRunControl control = Engine("head -n 60 '" + kDipoleOutput + "' > \"$4\"; exec sleep 600");
  control.idleSeconds = 0.5;
  const auto start = std::chrono::steady_clock::now();
  const TAnalysisOutcome outcome = RunAnalysis(DipolePlan(), control);
  EXPECT_EQ(outcome.status, RunStatus::Failed);
  EXPECT_NE(outcome.message.find("перестал отвечать"), std::string::npos) << outcome.message;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  // The engine was ended and reaped.
  int status = 0;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_TRUE(LeftOnlyTheEngine());
}

// Whether a process is gone: no longer there, or ended and not yet reaped by whoever inherited it.
bool Gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  return text.empty() || (close != std::string::npos && text.compare(close, 3, ") Z") == 0);
}

// An engine behind a wrapper script that starts a helper: whether the run is cancelled while the
// wrapper waits, or the engine ends and leaves the helper running, the helper goes with the engine.
struct HelperCase {
  const char* name;
  const char* body; // HELPER is the helper's process id file
  bool cancel;
};

class EngineHelpers : public FakeEngine, public ::testing::WithParamInterface<HelperCase> {};

TEST_P(EngineHelpers, GoWithTheEngine) {
  const fs::path pidFile = dir_ / "helper.pid";
  std::string body = GetParam().body;
  body.replace(body.find("HELPER"), 6, "'" + pidFile.string() + "'");
  TRunControl control = Engine(body);
  std::atomic<bool> cancel{false};
  control.cancel = &cancel;
  std::thread canceller;
  if (GetParam().cancel) {
    canceller = std::thread([&] {
      // Cancelled once the helper runs: the trigger is the helper's file, not a delay.
      while (!fs::exists(pidFile) || fs::file_size(pidFile) == 0) {
        std::this_thread::yield();
      }
      cancel = true;
    });
  }
  const TAnalysisOutcome outcome = RunAnalysis(DipolePlan(), control);
  if (canceller.joinable()) {
    canceller.join();
  }
  EXPECT_EQ(outcome.status, GetParam().cancel ? RunStatus::Cancelled : RunStatus::Done) << outcome.message;
  std::ifstream file(pidFile);
  pid_t helper = 0;
  ASSERT_TRUE(file >> helper);
  // A killed process ends at once, but its parent's reaping is not ours to wait for.
  for (int i = 0; i < 1000 && !Gone(helper); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(Gone(helper)) << "helper " << helper << " still runs";
  if (!Gone(helper)) {
    ::kill(helper, SIGKILL);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wrapper, EngineHelpers,
    ::testing::Values(
        HelperCase{"CancelledWhileTheWrapperWaits",
                   "sleep 600 </dev/null >/dev/null 2>&1 & echo $! > HELPER; wait", true},
        HelperCase{"EngineEndsBeforeItsHelper",
                   "sleep 600 </dev/null >/dev/null 2>&1 & echo $! > HELPER; /usr/bin/nec2c \"$@\"", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A run's folder carries its process id; a later run removes the folders of processes that are gone
// (killed before they could clean up) and keeps those of live ones.
TEST_F(FakeEngine, StaleFoldersOfGoneProcessesAreRemoved) {
  const pid_t dead = ::fork();
  if (dead == 0) {
    ::_exit(0);
  }
  ASSERT_GT(dead, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(dead, &status, 0), dead);
  const fs::path stale = dir_ / ("zentrel-nec-" + std::to_string(dead) + "-AbC123");
  const fs::path live = dir_ / ("zentrel-nec-" + std::to_string(::getppid()) + "-AbC123");
  const fs::path other = dir_ / "zentrel-nec-Q1w2e3"; // no process id: whose it is cannot be told
  for (const fs::path& folder : {stale, live, other}) {
    fs::create_directories(folder);
    std::ofstream(folder / "NEC.out") << "left";
  }
  const fs::path seen = dir_ / "seen";
  const TAnalysisOutcome outcome =
      RunAnalysis(DipolePlan(), Engine("basename \"$PWD\" > '" + seen.string() + "'; /usr/bin/nec2c \"$@\""));
  EXPECT_EQ(outcome.status, RunStatus::Done) << outcome.message;
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live / "NEC.out"));
  EXPECT_TRUE(fs::exists(other / "NEC.out"));
  std::ifstream file(seen);
  std::string name;
  ASSERT_TRUE(file >> name);
  EXPECT_EQ(name.rfind("zentrel-nec-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
}

// An engine found on the search path but not run is named with the reason; the search goes on past
// it to a usable one.
TEST_F(FakeEngine, AnEngineFoundButNotRunIsExplained) {
  TRunControl control = Engine("exit 0");
  const fs::path bin = dir_ / "bin";
  fs::permissions(bin / "nec2c", fs::perms::owner_read | fs::perms::owner_write);
  const std::string relative = fs::relative(bin).string();
  ASSERT_NE(relative.front(), '/');
  struct Case {
    std::string path;
    std::string reason; // empty: the engine of the second entry is run
  };
  const std::string base =
      "Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)";
  for (const Case& c :
       {Case{bin.string(), "\nНайдена " + bin.string() + "/nec2c, но не запущена: нет права на выполнение"},
        Case{relative, "\nНайдена " + relative +
                           "/nec2c, но не запущена: папка в PATH задана относительно "
                           "текущей папки"},
        Case{(dir_ / "none").string(), ""}}) {
    EXPECT_EQ(MissingEngineMessage(c.path), base + c.reason) << c.path;
    control.searchPath = c.path;
    const TAnalysisOutcome outcome = RunAnalysis(DipolePlan(), control);
    EXPECT_EQ(outcome.status, RunStatus::Failed);
    EXPECT_EQ(outcome.message, base + c.reason);
  }
  EXPECT_EQ(FindNec2c(bin.string() + ":/usr/bin"), std::optional<std::string>("/usr/bin/nec2c"));
  EXPECT_FALSE(FindNec2c(relative));
}

// A TMPDIR that names a file is reported as such, not as a folder that does not exist.
TEST_F(NecRunner, ATemporaryFolderThatIsAFileIsNamed) {
  const fs::path file = dir_ / "tmp";
  std::ofstream(file) << "a file";
  ::setenv("TMPDIR", file.c_str(), 1);
  const TAnalysisOutcome outcome = RunAnalysis(DipolePlan(), {});
  EXPECT_EQ(outcome.status, RunStatus::Failed);
  EXPECT_EQ(outcome.message, "Не удалось создать временную папку для расчёта: TMPDIR=" + file.string() +
                                 " — это файл, а не папка");
}

// A long analysis is cancelled from another thread: its engines end, its folder goes.
TEST_F(NecRunner, CancelEndsAnAnalysis) {
  TMAAFile model;
  model.Frequency = 14.0;
  model.AddWire(-1, 0, -53.5, 10, 0, 53.5, 10, 0.001); // 1001 segments of λ/20
  model.AddSource(0, plCentre, 1.0, 0.0, 0);
  TAnalysisOptions options;
  options.band = TBand{13.0, 14.0, 40};
  options.jobs = 2;
  TAnalysisPlan plan;
  std::string error;
  ASSERT_TRUE(PrepareAnalysis(model, options, plan, error)) << error;
  std::atomic<bool> cancel{false};
  TRunControl control;
  control.cancel = &cancel;
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    cancel = true;
  });
  const TAnalysisOutcome outcome = RunAnalysis(plan, control);
  canceller.join();
  EXPECT_EQ(outcome.status, RunStatus::Cancelled);
  EXPECT_TRUE(outcome.result.frequencies.empty());
  int status = 0;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_TRUE(LeftNothing());
}

} // namespace
} // namespace zentrel::analysis
