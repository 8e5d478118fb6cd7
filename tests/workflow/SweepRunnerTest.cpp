#include "workflow/SweepRunner.h"

#include "analysis/NecDeck.h"
#include "analysis/NecRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <sched.h>

namespace zentrel::workflow {
namespace {

// A dipole at 14.5 MHz, 10 m up, as long as the point's one value (metres), fed at its centre; a point
// of a negative length is refused.
std::unique_ptr<TMAAFile> Dipole(const TSweepPoint& point, std::vector<double>& applied,
                                 std::string& messages) {
  const double length = point.values.at(0);
  if (length < 0) {
    messages += "no dipole of length " + std::to_string(point.n) + "\n";
    return nullptr;
  }
  applied.push_back(length);
  auto model = std::make_unique<TMAAFile>();
  model->Frequency = 14.5;
  model->AddWire(-1, 0, -length / 2, 10, 0, length / 2, 10, 0.0008);
  model->AddSource(0, plCentre, 1.0, 0.0, 0);
  return model;
}

std::vector<TSweepPoint> Points(std::initializer_list<double> lengths) {
  std::vector<TSweepPoint> points;
  for (const double length : lengths) {
    points.push_back({points.size() + 1, {length}});
  }
  return points;
}

// Collects what the runner reports, from any worker.
struct TCollected {
  std::mutex mutex;
  std::map<std::uint64_t, TPointResult> results;
  int reports = 0;

  std::function<void(TPointResult)> Finished() {
    return [this](TPointResult point) {
      const std::lock_guard lock(mutex);
      ++reports;
      results[point.n] = std::move(point);
    };
  }
};

TEST(SweepRunner, EveryPointIsBuiltAndReportedOnceOnAnyNumberOfWorkers) {
  const auto points = Points({10.2, 9.8, -1, 10.4, 10.0, 10.6, 9.6});
  for (int jobs : {1, 3}) {
    SCOPED_TRACE(jobs);
    TCollected collected;
    std::atomic<int> built{0};
    TSweepRun run;
    run.jobs = jobs;
    run.built = [&](TPointResult& point) {
      ++built;
      return point.model != nullptr;
    };
    run.finished = collected.Finished();
    RunSweep(points, Dipole, run);
    ASSERT_EQ(collected.reports, 7);
    EXPECT_EQ(built, 6); // not for the point without a model
    for (const TSweepPoint& point : points) {
      const TPointResult& result = collected.results.at(point.n);
      EXPECT_EQ(&points[result.slot], &point);
      EXPECT_FALSE(result.analysis);
      if (point.values[0] < 0) {
        EXPECT_EQ(result.model, nullptr);
        EXPECT_EQ(result.messages, "no dipole of length 3\n");
        continue;
      }
      ASSERT_NE(result.model, nullptr);
      EXPECT_EQ(result.applied, point.values);
      const auto& wire = result.model->Wires().at(0);
      EXPECT_DOUBLE_EQ(wire.Y2() - wire.Y1(), point.values[0]);
      EXPECT_TRUE(result.messages.empty());
    }
  }
}

TEST(SweepRunner, ACancelStopsTakingPoints) {
  const auto points = Points({10, 10.1, 10.2, 10.3, 10.4});
  std::atomic<bool> cancel{false};
  TCollected collected;
  TSweepRun run;
  run.cancel = &cancel;
  run.finished = [&](TPointResult point) {
    collected.Finished()(std::move(point));
    if (collected.reports == 2) {
      cancel = true;
    }
  };
  RunSweep(points, Dipole, run);
  EXPECT_EQ(collected.reports, 2);
  EXPECT_EQ(collected.results.count(3), 0U);
}

TEST(SweepRunner, TheLargestModelsGoFirstWhenAnalysedOnSeveralWorkers) {
  // The segment count grows with the length, so the cost does.
  const auto points = Points({10, 40, 20, -1, 30});
  TSweepRun run;
  run.jobs = 2;
  EXPECT_EQ(WorkOrder(points, Dipole, run), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
  run.analysis = analysis::TAnalysisOptions{};
  EXPECT_EQ(WorkOrder(points, Dipole, run), (std::vector<std::size_t>{1, 4, 2, 0, 3}));
  run.jobs = 1;
  EXPECT_EQ(WorkOrder(points, Dipole, run), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(SweepRunner, CostsAreTheSameOnAnyNumberOfWorkers) {
  const auto points = Points({10, 40, 20, -1, 30});
  const std::vector<double> one = AnalysisCosts(points, Dipole, {}, 1, nullptr);
  ASSERT_EQ(one.size(), points.size());
  EXPECT_EQ(one[3], 0.0); // a point without a model costs nothing
  EXPECT_GT(one[1], one[4]);
  EXPECT_GT(one[4], one[2]);
  EXPECT_GT(one[2], one[0]);
  EXPECT_EQ(AnalysisCosts(points, Dipole, {}, 3, nullptr), one);
  const std::atomic<bool> cancelled{true};
  EXPECT_EQ(AnalysisCosts(points, Dipole, {}, 2, &cancelled), std::vector<double>(points.size(), 0.0));
}

// The default number of workers is the number of CPUs the process may use (a batch system's share),
// not the machine's.
TEST(SweepRunner, DefaultJobsFollowTheCpuAffinity) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  int first = -1;
  for (int cpu = 0; cpu < CPU_SETSIZE && first < 0; ++cpu) {
    if (CPU_ISSET(cpu, &saved)) {
      first = cpu;
    }
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int pinned = DefaultJobs();
  ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(pinned, 1);
  EXPECT_EQ(DefaultJobs(), CPU_COUNT(&saved));
}

TEST(SweepRunner, AnalysedPointsCarryTheEnginesFigures) {
  const auto points = Points({10.2, 9.8});
  TCollected collected;
  TSweepRun run;
  run.jobs = 2;
  run.analysis = analysis::TAnalysisOptions{};
  run.finished = collected.Finished();
  RunSweep(points, Dipole, run);
  ASSERT_EQ(collected.reports, 2);
  for (const TSweepPoint& point : points) {
    const TPointResult& result = collected.results.at(point.n);
    ASSERT_TRUE(result.analysis) << result.messages;
    // The figures of the same model analysed on its own.
    std::vector<double> applied;
    std::string messages;
    const auto model = Dipole(point, applied, messages);
    analysis::TAnalysisPlan plan;
    std::string error;
    ASSERT_TRUE(analysis::PrepareAnalysis(*model, {}, plan, error)) << error;
    const auto alone = analysis::RunAnalysis(plan, {});
    ASSERT_EQ(alone.status, analysis::RunStatus::Done) << alone.message;
    EXPECT_EQ(result.segments, plan.segmentation.total);
    EXPECT_EQ(result.analysis->Working().sources.at(0).r, alone.result.Working().sources.at(0).r);
    EXPECT_EQ(result.analysis->Working().maxGain, alone.result.Working().maxGain);
  }
  // The half-wave dipole is the one nearer 75 Ω.
  EXPECT_NEAR(collected.results.at(1).analysis->Working().sources.at(0).r, 75.5, 5.0);
}

TEST(SweepRunner, AMissingEngineIsThePointsMessage) {
  const auto points = Points({10.2});
  TCollected collected;
  TSweepRun run;
  run.analysis = analysis::TAnalysisOptions{};
  run.searchPath = (std::filesystem::temp_directory_path() / "zentrel-no-engine-here").string();
  run.finished = collected.Finished();
  RunSweep(points, Dipole, run);
  ASSERT_EQ(collected.reports, 1);
  EXPECT_FALSE(collected.results.at(1).analysis);
  EXPECT_NE(collected.results.at(1).messages.find("nec2c"), std::string::npos)
      << collected.results.at(1).messages;
}

// An engine that exits 0 with its output cut short (nec2c does so on a full disk): the point has no
// figures, and the reason is its message, as for any failed point. The engine is a shell script named
// nec2c in a folder of the test's own.
TEST(SweepRunner, AnIncompleteResultIsThePointsReason) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::temp_directory_path() / "zentrel-sweep-fake-engine";
  fs::remove_all(bin);
  fs::create_directories(bin);
  {
    std::ofstream script(bin / "nec2c");
    script << "#!/bin/sh\nhead -n 130 '" << ZENTREL_TEST_DATA << "/nec-dipole.out' > \"$4\"; exit 0\n";
  }
  fs::permissions(bin / "nec2c", fs::perms::owner_all);
  const auto points = Points({10.2});
  TCollected collected;
  TSweepRun run;
  run.analysis = analysis::TAnalysisOptions{};
  run.searchPath = bin.string();
  run.finished = collected.Finished();
  RunSweep(points, Dipole, run);
  fs::remove_all(bin);
  ASSERT_EQ(collected.reports, 1);
  const TPointResult& result = collected.results.at(1);
  EXPECT_TRUE(result.model);
  EXPECT_FALSE(result.analysis);
  EXPECT_FALSE(result.cancelled);
  EXPECT_NE(result.messages.find("не выдал результат целиком"), std::string::npos) << result.messages;
}

} // namespace
} // namespace zentrel::workflow
