#include "optimise/Log.h"
#include "optimise/Summary.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace zentrel::optimise {
namespace {

// Numbers in the files keep "." in a locale whose separator is ",".
class OptimiseOutput : public ::testing::Test {
protected:
  void SetUp() override {
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
      std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TLogEntry Entry() {
  TLogEntry entry;
  entry.start = 2;
  entry.number = 17;
  entry.stage = TStage::Local;
  entry.values = {5.25, 3};
  entry.evaluation.analysed = true;
  TFigures& f = entry.evaluation.figures;
  f.swr = {1.5, 1.25};
  f.gain = 7.5;
  f.frontToBack = 12;
  f.efficiency = 98.5;
  f.r = 48.75;
  f.x = -0.5;
  f.agt = 1.003;
  entry.score.status = TStatus::Ok;
  entry.score.goal = 0.125;
  return entry;
}

TEST_F(OptimiseOutput, LogHasAHeaderAndOneLinePerAnalysis) {
  const std::vector<std::string> names = {"RLen", "Tiers, count"};
  const std::vector<double> band = {14, 14.175};
  EXPECT_EQ(LogHeader(names, band),
            "start,evaluation,stage,RLen,\"Tiers, count\",goal,status,reason,agt,gain,fb,fr,"
            "efficiency,takeoff,r,x,swr_max,swr_14,swr_14.175\n");
  EXPECT_EQ(LogLine(Entry(), 2), "2,17,local,5.25,3,0.125,ok,,1.003,7.5,12,,98.5,,48.75,-0.5,1.5,1.5,1.25\n");

  TLogEntry failed;
  failed.start = 0;
  failed.number = 1;
  failed.values = {4, 2};
  failed.score.status = TStatus::Failed;
  failed.score.reason = "nec2c: \"bad\" wire, segment 3";
  EXPECT_EQ(LogLine(failed, 2), "0,1,global,4,2,,failed,\"nec2c: \"\"bad\"\" wire, segment 3\",,,,,,,,,,,\n");

  TLogEntry rejected = Entry();
  rejected.score.status = TStatus::Rejected;
  rejected.score.reason = "AGT";
  rejected.evaluation.figures.swr = {2};
  EXPECT_EQ(LogLine(rejected, 0), "2,17,local,5.25,3,0.125,rejected,AGT,1.003,7.5,12,,98.5,,48.75,-0.5,2\n");
}

TSummary Summary(int shard, int shards, double goal, TStop stopped, int evaluations) {
  TSummary s;
  s.page = "Rhombic";
  s.goals = {"swr<=1.5", "gain"};
  s.evaluations = evaluations;
  s.stopped = stopped;
  s.shard = shard;
  s.shards = shards;
  if (goal >= 0) {
    s.best = TBestPoint{{{"RLen", 120.5}, {"Tiers", 3}}, goal, "{\"shard\": " + std::to_string(shard) + "}"};
  }
  return s;
}

TEST_F(OptimiseOutput, SummaryIsOneLineOfJson) {
  EXPECT_EQ(
      SummaryJson(Summary(0, 0, 0.25, TStop::MaxEvaluations, 400)),
      "{\"page\": \"Rhombic\", \"goals\": [\"swr<=1.5\", \"gain\"], \"evaluations\": 400, "
      "\"best\": {\"values\": {\"RLen\": 120.5, \"Tiers\": 3}, \"goal\": 0.25, \"figures\": {\"shard\": 0}}, "
      "\"stopped\": \"max-evaluations\"}\n");
  EXPECT_EQ(
      SummaryJson(Summary(2, 3, -1, TStop::Interrupted, 0)),
      "{\"page\": \"Rhombic\", \"goals\": [\"swr<=1.5\", \"gain\"], \"evaluations\": 0, \"best\": null, "
      "\"stopped\": \"interrupted\", \"shard\": \"2/3\"}\n");
}

TEST_F(OptimiseOutput, FiguresWithoutTheAnalysisJsonAreWrittenPlainly) {
  TFigures f = Entry().evaluation.figures;
  f.takeOff = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FiguresJson(f),
            "{\"swr\": [1.5, 1.25], \"gain\": 7.5, \"fb\": 12, \"fr\": null, \"efficiency\": 98.5, "
            "\"takeoff\": null, \"r\": 48.75, \"x\": -0.5, \"agt\": 1.003}");
}

TEST_F(OptimiseOutput, JoinTakesTheBestShardAndTiesGoToTheLowerOne) {
  const std::vector<TSummary> parts = {Summary(3, 3, 0.5, TStop::Converged, 10),
                                       Summary(2, 3, 0.25, TStop::MaxEvaluations, 20),
                                       Summary(1, 3, 0.25, TStop::Converged, 30)};
  TSummary joined;
  std::string error;
  ASSERT_TRUE(JoinSummaries(parts, joined, error)) << error;
  EXPECT_EQ(joined.evaluations, 60);
  ASSERT_TRUE(joined.best.has_value());
  EXPECT_EQ(joined.best->figuresJson, "{\"shard\": 1}");
  EXPECT_EQ(joined.stopped, TStop::MaxEvaluations);
  EXPECT_EQ(joined.shards, 0) << "the join is the whole search";

  const std::vector<TSummary> cut = {Summary(1, 2, -1, TStop::Interrupted, 3),
                                     Summary(2, 2, 0.5, TStop::Converged, 9)};
  ASSERT_TRUE(JoinSummaries(cut, joined, error)) << error;
  EXPECT_EQ(joined.stopped, TStop::Interrupted);
  EXPECT_EQ(joined.best->figuresJson, "{\"shard\": 2}");

  const std::vector<TSummary> runs = {Summary(0, 0, 0.5, TStop::Converged, 3),
                                      Summary(0, 0, 0.5, TStop::Converged, 9)};
  ASSERT_TRUE(JoinSummaries(runs, joined, error)) << error;
  EXPECT_EQ(joined.best->figuresJson, "{\"shard\": 0}");
  EXPECT_EQ(joined.evaluations, 12);
}

TEST_F(OptimiseOutput, JoinRefusesSummariesOfDifferentOrIncompleteSearches) {
  TSummary otherPage = Summary(2, 2, 1, TStop::Converged, 1);
  otherPage.page = "CGD";
  TSummary otherGoals = Summary(2, 2, 1, TStop::Converged, 1);
  otherGoals.goals = {"gain"};
  struct Row {
    std::vector<TSummary> parts;
    const char* message;
  };
  const std::vector<Row> rows = {
      {{}, "Нет сводок"},
      {{Summary(1, 2, 1, TStop::Converged, 1), otherPage}, "разным задачам"},
      {{Summary(1, 2, 1, TStop::Converged, 1), otherGoals}, "разным задачам"},
      {{Summary(1, 2, 1, TStop::Converged, 1), Summary(2, 3, 1, TStop::Converged, 1)}, "разное число частей"},
      {{Summary(1, 2, 1, TStop::Converged, 1), Summary(0, 0, 1, TStop::Converged, 1)}, "разное число частей"},
      {{Summary(1, 3, 1, TStop::Converged, 1), Summary(3, 3, 1, TStop::Converged, 1)},
       "Нет сводки части 2/3"},
      {{Summary(1, 2, 1, TStop::Converged, 1), Summary(1, 2, 1, TStop::Converged, 1)},
       "Часть 1/2 дана дважды"},
  };
  for (const Row& row : rows) {
    TSummary joined;
    std::string error;
    EXPECT_FALSE(JoinSummaries(row.parts, joined, error)) << row.message;
    EXPECT_NE(error.find(row.message), std::string::npos) << error;
  }
}

// What SummaryJson writes reads back to the same summary, figures kept as their text.
TEST_F(OptimiseOutput, SummaryReadsBackAsWritten) {
  TSummary shard = Summary(2, 3, 0.25, TStop::MaxEvaluations, 400);
  shard.page = "Ро\"мб\\ic\n";
  shard.best->figuresJson = "{\"results\": [{\"sources\": [{\"position\": \"W1}\"}]}], \"warnings\": []}";
  for (const TSummary& summary :
       {shard, Summary(0, 0, -1, TStop::Interrupted, 0), Summary(0, 0, 1e-300, TStop::Converged, 7)}) {
    const std::string json = SummaryJson(summary);
    TSummary read;
    std::string error;
    ASSERT_TRUE(ReadSummaryJson(json, read, error)) << error << json;
    EXPECT_EQ(SummaryJson(read), json);
    EXPECT_EQ(read.shard, summary.shard);
    EXPECT_EQ(read.shards, summary.shards);
  }
}

// Spaces and line breaks between the parts, another order of members, members it does not know, and
// escapes another writer might use.
TEST_F(OptimiseOutput, SummaryReadsAsAnyJsonWriterLaysItOut) {
  const std::string json =
      "{\n  \"stopped\": \"converged\",\n  \"future\": [1, {\"a\": null}, true],\n"
      "  \"best\": {\"goal\": 5e-1, \"figures\": {}, \"values\": {\"R\\u004cen\": -2.5}},\n"
      "  \"evaluations\": 12, \"page\": \"\\u0420\\ud83d\\ude00\", \"goals\": []\n}\n";
  TSummary read;
  std::string error;
  ASSERT_TRUE(ReadSummaryJson(json, read, error)) << error;
  EXPECT_EQ(read.page, "Р\xF0\x9F\x98\x80");
  EXPECT_EQ(read.evaluations, 12);
  ASSERT_TRUE(read.best.has_value());
  ASSERT_EQ(read.best->values.size(), 1U);
  EXPECT_EQ(read.best->values[0].first, "RLen");
  EXPECT_EQ(read.best->values[0].second, -2.5);
  EXPECT_EQ(read.best->goal, 0.5);
  EXPECT_EQ(read.best->figuresJson, "{}");
  EXPECT_EQ(read.shards, 0);
}

TEST_F(OptimiseOutput, ReadingRefusesWhatIsNoSummary) {
  const std::string good = SummaryJson(Summary(1, 2, 0.5, TStop::Converged, 3));
  const std::vector<std::string> bad = {
      "",
      "{}",
      "[1, 2]",
      good.substr(0, good.size() / 2),
      good + "x",
      "{\"page\": \"A\", \"goals\": [], \"evaluations\": 1, \"stopped\": \"converged\"}", // no best
      "{\"page\": \"A\", \"goals\": [], \"evaluations\": 1, \"best\": null, \"stopped\": \"done\"}",
      "{\"page\": \"A\", \"goals\": [], \"evaluations\": 1.5, \"best\": null, \"stopped\": \"converged\"}",
      "{\"page\": \"A\", \"goals\": [], \"evaluations\": 1, \"best\": null, \"stopped\": \"converged\", "
      "\"shard\": \"3/2\"}",
      "{\"page\": \"A\", \"goals\": [], \"evaluations\": 1, \"best\": {\"values\": {}, \"goal\": 1, "
      "\"figures\": [1]}, \"stopped\": \"converged\"}",
      "{\"page\": \"A\", \"goals\": [], \"evaluations\": 1, \"best\": {\"values\": {}, \"goal\": 1}, "
      "\"stopped\": \"converged\"}",
      "{\"page\": \"A\\ud800\", \"goals\": [], \"evaluations\": 1, \"best\": null, \"stopped\": "
      "\"converged\"}",
      "{\"page\": \"A\nB\", \"goals\": [], \"evaluations\": 1, \"best\": null, \"stopped\": \"converged\"}",
  };
  for (const std::string& text : bad) {
    TSummary read;
    std::string error;
    EXPECT_FALSE(ReadSummaryJson(text, read, error)) << text;
    EXPECT_NE(error.find("не сводка оптимизации"), std::string::npos) << error;
  }
}

} // namespace
} // namespace zentrel::optimise
