#include "cli/Cli.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zentrel::cli {
namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun RunArgs(const std::vector<std::string>& args, const CliContext& context = {}) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err, context);
  return {status, out.str(), err.str()};
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

double ToNumber(std::string_view text) {
  double value = std::nan("");
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The number after the first "\"key\": " at or after from in a JSON text.
double JsonNumberAfter(const std::string& json, const std::string& key, std::size_t from = 0) {
  const std::string tag = "\"" + key + "\": ";
  const auto at = json.find(tag, from);
  if (at == std::string::npos) {
    return std::nan("");
  }
  const std::size_t begin = at + tag.size();
  return ToNumber(std::string_view(json).substr(begin, json.find_first_of(",}", begin) - begin));
}

// The log as rows of fields by column name (a reason with a comma is quoted).
std::vector<std::map<std::string, std::string>> LogRows(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') {
        quoted = !quoted; // a doubled quote inside a field does not occur in these logs
      } else if (c == ',' && !quoted) {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    if (header.empty()) {
      header = fields;
      continue;
    }
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < header.size(); ++i) {
      row[header[i]] = i < fields.size() ? fields[i] : "";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class OptimiseCli : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentrel-optimise-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// The reactance of the CGD's single dipole at 2450 MHz for an arm of `arm` wavelengths, by analyse.
double DipoleReactance(double arm) {
  std::ostringstream value;
  value.precision(17);
  value << arm;
  const CliRun run = RunArgs({"analyse", "CGD", "-s", "CGDLengthEdit=" + value.str(), "--json"});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  return JsonNumberAfter(run.out, "x");
}

// The optimiser finds the resonant arm that bisection on the same analysis finds, within 0.1 %.
TEST_F(OptimiseCli, FindsTheResonantArmThatBisectionFinds) {
  double low = 0.2, high = 0.3;
  ASSERT_LT(DipoleReactance(low), 0.0);
  ASSERT_GT(DipoleReactance(high), 0.0);
  while (high - low > 1e-6) {
    const double middle = (low + high) / 2;
    (DipoleReactance(middle) < 0.0 ? low : high) = middle;
  }
  const double resonant = (low + high) / 2;

  const CliRun run = RunArgs({"optimise", "CGD", "--vary", "CGDLengthEdit=0.2:0.3", "--goal", "x=0", "-o",
                              Path("best.maa"), "--json", "--max-evaluations", "80"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const double found = JsonNumberAfter(run.out, "CGDLengthEdit");
  EXPECT_NEAR(found, resonant, resonant * 0.001) << run.out;
  EXPECT_NE(ReadFile(Path("best.maa")).find("2450"), std::string::npos);
  EXPECT_NE(run.out.find("\"goals\": [\"x=0\"]"), std::string::npos) << run.out;
}

// Over a ground the take-off goal reads the fine elevation cut: a horizontal dipole half a wavelength
// over perfect ground (0.0612 m at 2450 MHz) has its main lobe at 30°, and the log says so.
TEST_F(OptimiseCli, TheTakeOffGoalReadsTheElevationCutOverAGround) {
  const CliRun run = RunArgs({"optimise", "CGD", "--vary", "CGDLengthEdit=0.24:0.26", "--goal", "takeoff=30",
                              "--ground", "perfect", "--height", "0.061182", "-o", Path("best.maa"), "--log",
                              Path("log.csv"), "--max-evaluations", "4"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto rows = LogRows(ReadFile(Path("log.csv")));
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    ASSERT_EQ(row.at("status"), "ok") << row.at("reason");
    EXPECT_NEAR(ToNumber(row.at("takeoff")), 30.0, 0.5);
  }
  // The same options without a ground: no take-off angle to aim at.
  const CliRun free = RunArgs({"optimise", "CGD", "--vary", "CGDLengthEdit=0.24:0.26", "--goal", "takeoff=30",
                               "-o", Path("free.maa")});
  EXPECT_EQ(free.status, kExitRefused);
}

// The best point's figures are analyse --json's for that design, over a ground its take-off angle and
// the gains at the elevations asked for included.
TEST_F(OptimiseCli, TheSummarysFiguresAreThoseOfAnalyse) {
  const std::vector<std::string> place{"--ground", "perfect", "--height", "0.061182", "--elevation", "20,35"};
  const CliRun run = RunArgs(Plus({"optimise", "CGD", "--vary", "CGDLengthEdit=0.24:0.26", "--goal", "gain",
                                   "-o", Path("best.maa"), "--json", "--max-evaluations", "4"},
                                  place));
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const std::string tag = "{\"CGDLengthEdit\": ";
  const auto at = run.out.find(tag);
  ASSERT_NE(at, std::string::npos) << run.out;
  const std::string arm = run.out.substr(at + tag.size(), run.out.find('}', at) - at - tag.size());
  const CliRun analyse = RunArgs(Plus({"analyse", "CGD", "-s", "CGDLengthEdit=" + arm, "--json"}, place));
  ASSERT_EQ(analyse.status, kExitOk) << analyse.err;
  ASSERT_NE(analyse.out.find("\"at_elevation\": [{\"elevation\": 20, "), std::string::npos) << analyse.out;
  EXPECT_NE(analyse.out.find("\"takeoff\": {\"elevation\": "), std::string::npos) << analyse.out;
  EXPECT_NE(run.out.find("\"figures\": " + analyse.out.substr(0, analyse.out.size() - 1) + "}, \"stopped\""),
            std::string::npos)
      << run.out << '\n'
      << analyse.out;
}

// Only an arm too short for its radius (one segment, AGT about 0.8) comes near r = 1 Ω; the sound
// designs stay near 0.54 Ω. The search analyses those unsound points, and never calls one the best.
TEST_F(OptimiseCli, AGoalOnlyAnUnsoundModelReachesIsNotReachedByIt) {
  const CliRun run =
      RunArgs({"optimise", "CGD", "-s", "CGDLengthEdit=0.02", "--vary", "RadiusEdit=0.01:2", "--goal", "r=1",
               "-o", Path("best.maa"), "--log", Path("log.csv"), "--json", "--max-evaluations", "40"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  bool rejectedNearGoal = false;
  for (const auto& row : LogRows(ReadFile(Path("log.csv")))) {
    if (row.at("status") == "rejected" && ToNumber(row.at("r")) > 0.9) {
      rejectedNearGoal = true;
      EXPECT_NE(row.at("reason").find("AGT"), std::string::npos) << row.at("reason");
    }
  }
  EXPECT_TRUE(rejectedNearGoal) << "the search never tried an unsound design";
  const std::size_t figures = run.out.find("\"figures\"");
  ASSERT_NE(figures, std::string::npos) << run.out;
  EXPECT_LT(JsonNumberAfter(run.out, "r", figures), 0.6) << run.out;
  const double agt = JsonNumberAfter(run.out, "agt", figures);
  EXPECT_GE(agt, 0.9);
  EXPECT_LE(agt, 1.1);
}

// Two fields, two goals: one job or two, the same seed finds the same point by the same analyses.
TEST_F(OptimiseCli, SameSeedSameBestWithOneJobOrTwo) {
  auto args = [this](const char* jobs, const char* log) {
    return std::vector<std::string>{"optimise",
                                    "CGD",
                                    "--vary",
                                    "CGDLengthEdit=0.2:0.3",
                                    "--vary",
                                    "RadiusEdit=0.1:1",
                                    "--goal",
                                    "swr<=1.3",
                                    "--goal",
                                    "gain",
                                    "--seed",
                                    "7",
                                    "--max-evaluations",
                                    "60",
                                    "--jobs",
                                    jobs,
                                    "-o",
                                    Path("best.maa"),
                                    "--log",
                                    Path(log),
                                    "--json"};
  };
  const CliRun one = RunArgs(args("1", "one.csv"));
  ASSERT_EQ(one.status, kExitOk) << one.err;
  const CliRun two = RunArgs(args("2", "two.csv"));
  ASSERT_EQ(two.status, kExitOk) << two.err;
  EXPECT_EQ(one.out, two.out);
  EXPECT_NE(one.out.find("\"best\": {\"values\": {\"CGDLengthEdit\": "), std::string::npos) << one.out;
  // The log holds every analysis of the run, in some order of the starts.
  EXPECT_EQ(LogRows(ReadFile(Path("one.csv"))).size(), LogRows(ReadFile(Path("two.csv"))).size());
}

// A design the analysis refuses is a failed point with its reason in the log; the run goes on.
TEST_F(OptimiseCli, ARefusedDesignIsLoggedAndTheRunGoesOn) {
  const CliRun run = RunArgs({"optimise", "CGD", "-s", "CGDLengthEdit=0.01", "--vary", "RadiusEdit=0.01:10",
                              "--goal", "x=0", "-o", Path("best.nec"), "--format", "nec", "--log",
                              Path("log.csv"), "--max-evaluations", "30"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  int failed = 0, ok = 0;
  for (const auto& row : LogRows(ReadFile(Path("log.csv")))) {
    if (row.at("status") == "failed") {
      ++failed;
      EXPECT_NE(row.at("reason").find("NEC-2"), std::string::npos) << row.at("reason");
    }
    ok += row.at("status") == "ok" ? 1 : 0;
  }
  EXPECT_GT(failed, 0);
  EXPECT_GT(ok, 0);
  EXPECT_NE(ReadFile(Path("best.nec")).find("\nEN"), std::string::npos);
  EXPECT_NE(run.out.find("RadiusEdit = "), std::string::npos) << run.out;
}

// Ctrl+C during the search: it stops, says so, and the best design so far is written.
TEST_F(OptimiseCli, InterruptKeepsTheBestSoFar) {
  std::atomic<bool> interrupted{false};
  std::thread signal([&] {
    // After a few analyses are in the log.
    for (int i = 0; i < 3000 && LogRows(ReadFile(Path("log.csv"))).size() < 3; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    interrupted = true;
  });
  CliContext context;
  context.interrupted = &interrupted;
  const CliRun run =
      RunArgs({"optimise", "CGD", "--vary", "CGDLengthEdit", "--goal", "x=0", "--max-evaluations", "100000",
               "-o", Path("best.maa"), "--log", Path("log.csv"), "--json"},
              context);
  signal.join();
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_NE(run.out.find("\"stopped\": \"interrupted\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"best\": {"), std::string::npos) << run.out;
  EXPECT_TRUE(fs::exists(Path("best.maa")));
}

// The summaries of three shards, joined, are the summary and the model of the unsharded search.
TEST_F(OptimiseCli, JoinedShardsAreTheWholeSearch) {
  const std::vector<std::string> search{
      "optimise",          "CGD", "--vary", "CGDLengthEdit=0.2:0.3", "--goal", "x=0",
      "--max-evaluations", "40",  "--json"};
  fs::create_directories(dir_ / "shards");
  for (const char* k : {"1", "2", "3"}) {
    const CliRun shard = RunArgs(Plus(search, {"--shard", std::string(k) + "/3", "-o", Path("shard.maa")}));
    ASSERT_EQ(shard.status, kExitOk) << shard.err;
    std::ofstream(dir_ / "shards" / (std::string("part-") + k + ".json"), std::ios::binary) << shard.out;
  }
  const CliRun whole = RunArgs(Plus(search, {"-o", Path("whole.maa")}));
  ASSERT_EQ(whole.status, kExitOk) << whole.err;

  const CliRun joined =
      RunArgs({"optimise", "CGD", "--join", (dir_ / "shards").string(), "-o", Path("joined.maa"), "--json"});
  ASSERT_EQ(joined.status, kExitOk) << joined.err;
  EXPECT_EQ(joined.out, whole.out);
  EXPECT_EQ(ReadFile(Path("joined.maa")), ReadFile(Path("whole.maa")));

  // Named one by one, in any order, without --json: the best values in words.
  const CliRun plain = RunArgs({"optimise", "CGD", "--join", (dir_ / "shards" / "part-3.json").string(),
                                "--join", (dir_ / "shards" / "part-1.json").string(), "--join",
                                (dir_ / "shards" / "part-2.json").string(), "-o", Path("plain.maa")});
  ASSERT_EQ(plain.status, kExitOk) << plain.err;
  EXPECT_NE(plain.out.find("CGDLengthEdit = "), std::string::npos) << plain.out;
  EXPECT_EQ(ReadFile(Path("plain.maa")), ReadFile(Path("whole.maa")));
}

// A join is refused, writing nothing, when its summaries are not the whole of one search of the page.
TEST_F(OptimiseCli, JoinRefusesWhatIsNotOneSearch) {
  const std::string one =
      "{\"page\": \"CGD\", \"goals\": [\"x=0\"], \"evaluations\": 5, \"best\": {\"values\": "
      "{\"CGDLengthEdit\": "
      "0.23}, \"goal\": 0.5, \"figures\": {}}, \"stopped\": \"converged\", \"shard\": \"1/2\"}\n";
  std::ofstream(Path("one.json"), std::ios::binary) << one;
  std::ofstream(Path("other.json"), std::ios::binary) << "{\"points\": 3}";
  struct Row {
    std::vector<std::string> args; // after "optimise"
    const char* message;
  };
  const std::vector<Row> rows = {
      {{"CGD", "--join", Path("one.json")}, "Нет сводки части 2/2"},
      {{"CGD", "--join", Path("other.json")}, "other.json"},
      {{"CGD", "--join", Path("missing.json")}, "missing.json"},
      {{"Rhombic", "--join", Path("one.json"), "--join", Path("one.json")}, "дана дважды"},
      {{"CGD", "--join", Path("one.json"), "--vary", "CGDLengthEdit"}, "--join"},
  };
  for (const Row& row : rows) {
    const CliRun run = RunArgs(Plus(Plus({"optimise"}, row.args), {"-o", Path("best.maa")}));
    EXPECT_EQ(run.status, kExitRefused) << row.message;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(Path("best.maa")));
  }
  std::ofstream(Path("two.json"), std::ios::binary)
      << std::string(one).replace(one.find("1/2"), 3, "2/2").replace(one.find("0.23"), 4, "0.24");
  const CliRun page = RunArgs({"optimise", "Rhombic", "--join", Path("one.json"), "--join", Path("two.json"),
                               "-o", Path("best.maa")});
  EXPECT_EQ(page.status, kExitRefused);
  EXPECT_NE(page.err.find("CGD"), std::string::npos) << page.err;
  EXPECT_FALSE(fs::exists(Path("best.maa")));
}

struct BadInput {
  const char* name;
  std::vector<std::string> args; // after "optimise CGD"
  const char* message;
};

void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.name;
}

class OptimiseBadInput : public ::testing::TestWithParam<BadInput> {};

// Refused before anything runs: status 2, the reason, no model and no log written.
TEST_P(OptimiseBadInput, RefusedBeforeAnythingRuns) {
  const fs::path dir = fs::temp_directory_path() / ("zentrel-optimise-bad-" + std::string(GetParam().name));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<std::string> args{
      "optimise", "CGD", "-o", (dir / "best.maa").string(), "--log", (dir / "log.csv").string()};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliRun run = RunArgs(args);
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir / "best.maa"));
  EXPECT_FALSE(fs::exists(dir / "log.csv"));
  fs::remove_all(dir);
}

const std::vector<std::string> kVary{"--vary", "CGDLengthEdit"};
const std::vector<std::string> kGoal{"--goal", "x=0"};

INSTANTIATE_TEST_SUITE_P(
    Optimise, OptimiseBadInput,
    ::testing::Values(
        BadInput{"UnknownField", Plus({"--vary", "NoSuchEdit"}, kGoal), "NoSuchEdit"},
        BadInput{"FieldOfAnotherPage", Plus({"--vary", "RLengthEdit"}, kGoal), "RLengthEdit"},
        BadInput{"NotANumberField", Plus({"--vary", "CGDTypeGroup"}, kGoal), "не числовое поле"},
        BadInput{"EmptyRange", Plus({"--vary", "CGDLengthEdit=0.3:0.2"}, kGoal), "CGDLengthEdit"},
        BadInput{"RangeNotNumbers", Plus({"--vary", "CGDLengthEdit=a:b"}, kGoal), "NAME=FROM:TO"},
        BadInput{"RangeBeyondTheField", Plus({"--vary", "RadiusEdit=0.001:5"}, kGoal), "за пределы поля"},
        BadInput{"NoVary", kGoal, "--vary"}, BadInput{"NoGoal", kVary, "--goal"},
        BadInput{"UnknownGoal", Plus(kVary, {"--goal", "loudness"}), "loudness"},
        BadInput{"ContradictoryGoals", Plus(kVary, {"--goal", "gain", "--goal", "gain>=5"}),
                 "нельзя задать вместе"},
        BadInput{"TakeOffInFreeSpace", Plus(kVary, {"--goal", "takeoff=20"}), "над землёй"},
        BadInput{"BandWithoutPoints", Plus(Plus(kVary, kGoal), {"--band", "2400:2500:0"}), "2400:2500:0"},
        BadInput{"NoEvaluations", Plus(Plus(kVary, kGoal), {"--max-evaluations", "0"}), "--max-evaluations"},
        BadInput{"NegativeZ0", Plus(Plus(kVary, kGoal), {"--z0", "-50"}), "--z0"},
        BadInput{"ShardBeyondShards", Plus(Plus(kVary, kGoal), {"--shard", "3/2"}), "3/2"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zentrel::cli
