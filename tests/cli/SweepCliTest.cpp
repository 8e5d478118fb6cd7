#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zentrel::cli {
namespace {

namespace fs = std::filesystem;

struct SweepRun {
  int status;
  std::string out;
  std::string err;
};

SweepRun RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

class SweepCli : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentrel-sweep-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Pattern(const std::string& sub = "") const { return (dir_ / sub / "r-{n}.maa").string(); }
  std::size_t EntryCount(const fs::path& dir) const {
    return fs::exists(dir) ? static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})) : 0;
  }

  fs::path dir_;
};

// The grid of the tests: an angle of the rhombus (3 values) by the number of storeys (2 values).
std::vector<std::string> SweepArgs(const std::string& pattern, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {
      "sweep",  "Rhombic",          "-s", "RadiusEdit=1.5", "--vary", "RPhiEdit=40:80:3",
      "--vary", "RCountEdit=1:2:2", "-o", pattern};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST_F(SweepCli, PointsAreNumberedLastVaryFastestAndEqualGenerate) {
  const SweepRun run = RunArgs(SweepArgs(Pattern(), {"--jobs", "2"}));
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto manifest = Lines(ReadFile(dir_ / "sweep.csv"));
  ASSERT_EQ(manifest.size(), 7U);
  EXPECT_EQ(manifest[0], "n,RPhiEdit,RCountEdit,file,wires,sources,loads,segments");
  const char* expected[][3] = {{"40", "1"}, {"40", "2"}, {"60", "1"}, {"60", "2"}, {"80", "1"}, {"80", "2"}};
  for (int n = 1; n <= 6; ++n) {
    const std::string row = manifest[static_cast<std::size_t>(n)];
    const std::string prefix = std::to_string(n) + "," + expected[n - 1][0] + "," + expected[n - 1][1] +
                               ",r-" + std::to_string(n) + ".maa,";
    EXPECT_EQ(row.rfind(prefix, 0), 0U) << row;
    // The model of a point is the model generate writes with the same -s list.
    const fs::path alone = dir_ / ("alone-" + std::to_string(n) + ".maa");
    const SweepRun gen = RunArgs({"generate", "Rhombic", "-s", "RadiusEdit=1.5", "-s",
                                  std::string("RPhiEdit=") + expected[n - 1][0], "-s",
                                  std::string("RCountEdit=") + expected[n - 1][1], "-o", alone.string()});
    ASSERT_EQ(gen.status, kExitOk) << gen.err;
    EXPECT_EQ(ReadFile(dir_ / ("r-" + std::to_string(n) + ".maa")), ReadFile(alone)) << n;
  }
  // Two storeys have twice the wires of one.
  EXPECT_NE(manifest[1], manifest[2]);
}

TEST_F(SweepCli, ValuesAreCorrectedIntoTheFieldLimitsInTheManifest) {
  const SweepRun run = RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=10:45:2", "-o", Pattern()});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto manifest = Lines(ReadFile(dir_ / "sweep.csv"));
  ASSERT_EQ(manifest.size(), 3U);
  EXPECT_EQ(manifest[1].rfind("1,30,r-1.maa,", 0), 0U) << manifest[1]; // 10 is below the limit of 30
  EXPECT_EQ(manifest[2].rfind("2,45,r-2.maa,", 0), 0U) << manifest[2];
}

TEST_F(SweepCli, ShardsTogetherGiveTheUnshardedFilesAndRows) {
  ASSERT_EQ(RunArgs(SweepArgs(Pattern("whole"), {"--jobs", "1"})).status, kExitOk);
  std::vector<std::string> rows;
  for (int k = 1; k <= 4; ++k) {
    const std::string shard = std::to_string(k) + "/4";
    const SweepRun run = RunArgs(SweepArgs(Pattern("parts"), {"--shard", shard, "--jobs", "2"}));
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto lines = Lines(ReadFile(dir_ / "parts" / ("sweep-" + std::to_string(k) + "-of-4.csv")));
    ASSERT_FALSE(lines.empty());
    rows.insert(rows.end(), lines.begin() + 1, lines.end());
  }
  EXPECT_FALSE(fs::exists(dir_ / "parts" / "sweep.csv"));
  std::sort(rows.begin(), rows.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  auto whole = Lines(ReadFile(dir_ / "whole" / "sweep.csv"));
  whole.erase(whole.begin());
  EXPECT_EQ(rows, whole);
  for (int n = 1; n <= 6; ++n) {
    const std::string name = "r-" + std::to_string(n) + ".maa";
    EXPECT_EQ(ReadFile(dir_ / "parts" / name), ReadFile(dir_ / "whole" / name)) << name;
  }
}

TEST_F(SweepCli, RefusalsWriteNothing) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  };
  const std::string out = Pattern("out");
  const Row rows[] = {
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:101", "--vary", "RCountEdit=1:100:100", "-o", out},
       "Слишком много точек"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:2", "-o", (dir_ / "out" / "r.maa").string()}, "{n}"},
      {{"sweep", "Rhombic", "--vary", "NoSuchEdit=1:2:2", "-o", out}, "Неизвестный параметр: NoSuchEdit"},
      {{"sweep", "Rhombic", "--vary", "RLengthGroup=0:2:3", "-o", out}, "не числовое поле"},
      {{"sweep", "Rhombic", "--vary", "AutoCaptionBox=0:1:2", "-o", out}, "не числовое поле"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60", "-o", out}, "NAME=FROM:TO:POINTS"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:2", "-o", out, "-o", out}, "дважды"},
      {{"sweep", "Rhombic", "-o", out}, "--vary"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:2", "-o", out, "--shard", "3/2"}, "K/M"},
      {{"sweep", "Nowhere", "--vary", "RPhiEdit=30:60:2", "-o", out}, "Неизвестная страница"},
  };
  for (const Row& row : rows) {
    const SweepRun run = RunArgs(row.args);
    EXPECT_EQ(run.status, kExitRefused) << row.message;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    EXPECT_EQ(EntryCount(dir_ / "out"), 0U) << row.message;
  }
}

TEST_F(SweepCli, OutputDoesNotDependOnTheNumberOfJobs) {
  ASSERT_EQ(RunArgs(SweepArgs(Pattern("one"), {"--jobs", "1"})).status, kExitOk);
  ASSERT_EQ(RunArgs(SweepArgs(Pattern("three"), {"--jobs", "3"})).status, kExitOk);
  for (const char* name : {"sweep.csv", "r-1.maa", "r-4.maa", "r-6.maa"}) {
    EXPECT_EQ(ReadFile(dir_ / "one" / name), ReadFile(dir_ / "three" / name)) << name;
  }
}

TEST_F(SweepCli, AnalysedPointsCarryTheFiguresOfAnalyseAndDecksEqualTheExport) {
  const SweepRun run =
      RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=40:60:2", "-o", (dir_ / "r-{n}.nec").string(),
               "--analyse", "--band", "2400:2500:3", "--jobs", "2"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto manifest = Lines(ReadFile(dir_ / "sweep.csv"));
  ASSERT_EQ(manifest.size(), 3U);
  EXPECT_EQ(manifest[0], "n,RPhiEdit,file,wires,sources,loads,segments,r,x,swr,gain_dbi,front_to_back_db,"
                         "front_to_rear_db,efficiency_percent,agt,min_swr");
  for (int n = 1; n <= 2; ++n) {
    const std::string phi = n == 1 ? "RPhiEdit=40" : "RPhiEdit=60";
    const SweepRun deck = RunArgs({"generate", "Rhombic", "-s", phi, "--format", "nec"});
    ASSERT_EQ(deck.status, kExitOk) << deck.err;
    EXPECT_EQ(ReadFile(dir_ / ("r-" + std::to_string(n) + ".nec")), deck.out);
    const SweepRun alone = RunArgs({"analyse", "Rhombic", "-s", phi, "--band", "2400:2500:3", "--json"});
    ASSERT_EQ(alone.status, kExitOk) << alone.err;
    // The first source's resistance of the row is the one analyse reports at the working frequency.
    std::vector<std::string> fields;
    std::stringstream row(manifest[static_cast<std::size_t>(n)]);
    for (std::string field; std::getline(row, field, ',');) {
      fields.push_back(field);
    }
    ASSERT_EQ(fields.size(), 16U);
    // The figures of the row are those analyse reports at the working frequency.
    const auto figure = [&](const std::string& key, std::size_t from = 0) {
      const auto at = alone.out.find("\"" + key + "\": ", from);
      EXPECT_NE(at, std::string::npos) << key;
      return std::stod(alone.out.substr(at + key.size() + 4));
    };
    const auto working = alone.out.find("{\"frequency\": 2450, \"sources\"");
    EXPECT_NEAR(std::stod(fields[7]), figure("r", working), 1e-3 * std::abs(std::stod(fields[7])));
    // The top-level figures follow the band's "results", whose entries carry their own.
    const auto top = alone.out.rfind("\"front_to_back\": ");
    EXPECT_NEAR(std::stod(fields[11]), figure("front_to_back", top), 1e-9);
    EXPECT_NEAR(std::stod(fields[12]), figure("front_to_rear", top), 1e-9);
    EXPECT_NEAR(std::stod(fields[14]), figure("agt", working), 1e-4);
    EXPECT_LE(std::stod(fields[15]),
              std::stod(fields[9]) + 1e-9); // the band's minimum is at most the working SWR
  }
}

TEST_F(SweepCli, AnalysisWithoutTheEngineIsRefusedBeforeAnythingIsWritten) {
  const char* path = std::getenv("PATH");
  const std::string saved = path != nullptr ? path : "";
  setenv("PATH", (dir_ / "nowhere").c_str(), 1);
  const SweepRun run =
      RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=40:60:2", "-o", Pattern("out"), "--analyse"});
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_NE(run.err.find("nec2c"), std::string::npos) << run.err;
  EXPECT_EQ(EntryCount(dir_ / "out"), 0U);
}

} // namespace
} // namespace zentrel::cli
