/*
 * Tests the sweep subcommand by calling RunCli in-process with argument vectors and captured
 * output and error streams, then reading the files it leaves in a temporary directory made for
 * each test. The SweepCli fixture creates that directory in SetUp and removes it in TearDown.
 * Pattern builds an output pattern with the {n} placeholder under it, and EntryCount lets refusal
 * tests prove that nothing was written. Most tests compare a sweep's point files and its manifest
 * sweep.csv with single generate or analyse runs, with sharded runs merged by --join, or with runs
 * using another --jobs count. Two tests point PATH at a fake or missing nec2c and restore it
 * before asserting.
 */
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace zentrel::cli {
namespace {

namespace fs = std::filesystem;

// The exit status and the whole text that one RunCli call wrote to each stream.
struct SweepRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the CLI in-process with string streams, so a test can compare exact messages and check that
// standard output stayed empty.
SweepRun RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

std::string ReadFile(const fs::path& path) {
  // Binary mode, so files compare byte for byte. A file that cannot be opened gives an empty range
  // and so an empty string.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// getline drops the final newline without adding an empty element, so a header plus six rows gives
// seven lines.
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
    // The random seed and the test name keep different tests and runs out of each other's
    // directories. remove_all first clears anything left by an earlier run with the same seed.
    dir_ = fs::temp_directory_path() /
           ("zentrel-sweep-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // For example, Pattern("whole") gives dir_/whole/r-{n}.maa. The sweep replaces {n} with the
  // point number, so the manifest lists r-1.maa, r-2.maa and so on.
  std::string Pattern(const std::string& sub = "") const { return (dir_ / sub / "r-{n}.maa").string(); }
  std::size_t EntryCount(const fs::path& dir) const {
    // A missing directory counts as zero, so a refusal that never created the output folder passes
    // as having written nothing.
    return fs::exists(dir) ? static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})) : 0;
  }

  fs::path dir_;
};

// The grid of the tests: an angle of the rhombus (3 values) by the number of storeys (2 values).
std::vector<std::string> SweepArgs(const std::string& pattern, std::vector<std::string> extra = {}) {
  // FROM:TO:POINTS spaces the values evenly: 40:80:3 gives 40, 60 and 80, and 1:2:2 gives 1 and 2,
  // so there are six points. Index 3 holds the -s value, which the join tests overwrite.
  std::vector<std::string> args = {
      "sweep",  "Rhombic",          "-s", "RadiusEdit=1.5", "--vary", "RPhiEdit=40:80:3",
      "--vary", "RCountEdit=1:2:2", "-o", pattern};
  // The extra options go after -o, so index 9 always holds the pattern.
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// A sweep writes regular files and a manifest beside them: standard output ("-", which generate
// takes for it) and a device are refused before anything is written.
TEST_F(SweepCli, StandardOutputAndDevicesAreNoTargets) {
  // Records whether a file named "-" already sits in the working directory, so the final check
  // only proves that the sweep created none.
  const bool dashBefore = fs::exists("-");
  // A FIFO named p2: with the pattern p{n}, point 2 lands on a file that is not regular, while
  // point 1's name is still free.
  ASSERT_EQ(::mkfifo((dir_ / "p2").c_str(), 0600), 0); // a pipe nobody reads
  struct Case {
    std::string pattern;
    std::string vary;
    std::string message;
  };
  for (const Case& c :
       {Case{"-", "RPhiEdit=40:80:2", "Развёртка записывает файлы, а не стандартный вывод: -o -\n"},
        Case{"/dev/null", "RPhiEdit=40:40:1",
             "Файл точки 1 не может быть записан: /dev/null — не обычный файл\n"},
        Case{(dir_ / "p{n}").string(), "RPhiEdit=40:80:2",
             "Файл точки 2 не может быть записан: " + (dir_ / "p2").string() + " — не обычный файл\n"}}) {
    // Each case must be refused with its exact message and nothing on standard output.
    const SweepRun run = RunArgs({"sweep", "Rhombic", "--vary", c.vary, "-o", c.pattern});
    EXPECT_EQ(run.status, kExitRefused) << c.pattern;
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
  // No manifest may appear beside /dev/null, beside the "-" target or in the FIFO's folder.
  EXPECT_FALSE(fs::exists("/dev/sweep.csv"));
  EXPECT_EQ(fs::exists("-"), dashBefore);
  EXPECT_FALSE(fs::exists(dir_ / "sweep.csv"));
}

// A save that fails names its file once.
TEST_F(SweepCli, ASaveErrorNamesTheFileOnce) {
  fs::create_directories(dir_ / "sweep.csv"); // a folder where the manifest goes
  const SweepRun run = RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=40:80:2", "-o", Pattern()});
  EXPECT_EQ(run.status, kExitRefused);
  const std::string manifest = (dir_ / "sweep.csv").string();
  // A prefix check: rfind at position 0 succeeds only when the text starts with the expected words
  // and the manifest path.
  EXPECT_EQ(run.err.rfind("Невозможно сохранить файл! " + manifest + ": ", 0), 0u) << run.err;
  // Searching again after the first occurrence proves that the path is named exactly once.
  EXPECT_EQ(run.err.find(manifest, run.err.find(manifest) + 1), std::string::npos) << run.err;
}

TEST_F(SweepCli, PointsAreNumberedLastVaryFastestAndEqualGenerate) {
  // Two jobs, so the row order below must not depend on which worker finishes first.
  const SweepRun run = RunArgs(SweepArgs(Pattern(), {"--jobs", "2"}));
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto manifest = Lines(ReadFile(dir_ / "sweep.csv"));
  ASSERT_EQ(manifest.size(), 7U);
  EXPECT_EQ(manifest[0], "n,RPhiEdit,RCountEdit,file,wires,sources,loads,segments,status,reason");
  // The last --vary changes fastest: 40/1, 40/2, 60/1, 60/2, 80/1, 80/2.
  const char* expected[][3] = {{"40", "1"}, {"40", "2"}, {"60", "1"}, {"60", "2"}, {"80", "1"}, {"80", "2"}};
  for (int n = 1; n <= 6; ++n) {
    const std::string row = manifest[static_cast<std::size_t>(n)];
    // The row starts with the point number, each varied value in --vary order and the file name
    // relative to the manifest.
    const std::string prefix = std::to_string(n) + "," + expected[n - 1][0] + "," + expected[n - 1][1] +
                               ",r-" + std::to_string(n) + ".maa,";
    EXPECT_EQ(row.rfind(prefix, 0), 0U) << row;
    // The model of a point is the model generate writes with the same -s list.
    const fs::path alone = dir_ / ("alone-" + std::to_string(n) + ".maa");
    const SweepRun gen = RunArgs({"generate", "Rhombic", "-s", "RadiusEdit=1.5", "-s",
                                  std::string("RPhiEdit=") + expected[n - 1][0], "-s",
                                  std::string("RCountEdit=") + expected[n - 1][1], "-o", alone.string()});
    ASSERT_EQ(gen.status, kExitOk) << gen.err;
    // A point's file must equal, byte for byte, the file generate writes with all values passed as
    // -s.
    EXPECT_EQ(ReadFile(dir_ / ("r-" + std::to_string(n) + ".maa")), ReadFile(alone)) << n;
  }
  // Two storeys have twice the wires of one.
  EXPECT_NE(manifest[1], manifest[2]);
}

TEST_F(SweepCli, ValuesAreCorrectedIntoTheFieldLimitsInTheManifest) {
  // Two points, 10 and 45. The manifest records the value after the field's correction, not the
  // value asked for.
  const SweepRun run = RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=10:45:2", "-o", Pattern()});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto manifest = Lines(ReadFile(dir_ / "sweep.csv"));
  ASSERT_EQ(manifest.size(), 3U);
  EXPECT_EQ(manifest[1].rfind("1,30,r-1.maa,", 0), 0U) << manifest[1]; // 10 is below the limit of 30
  EXPECT_EQ(manifest[2].rfind("2,45,r-2.maa,", 0), 0U) << manifest[2];
}

TEST_F(SweepCli, ShardsTogetherGiveTheUnshardedFilesAndRows) {
  // The reference run goes into "whole" with one job. Each shard below writes into "parts".
  ASSERT_EQ(RunArgs(SweepArgs(Pattern("whole"), {"--jobs", "1"})).status, kExitOk);
  std::vector<std::string> rows;
  for (int k = 1; k <= 4; ++k) {
    const std::string shard = std::to_string(k) + "/4";
    const SweepRun run = RunArgs(SweepArgs(Pattern("parts"), {"--shard", shard, "--jobs", "2"}));
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto lines = Lines(ReadFile(dir_ / "parts" / ("sweep-" + std::to_string(k) + "-of-4.csv")));
    ASSERT_FALSE(lines.empty());
    // Skips each shard's header, so that only data rows are gathered.
    rows.insert(rows.end(), lines.begin() + 1, lines.end());
  }
  EXPECT_FALSE(fs::exists(dir_ / "parts" / "sweep.csv"));
  // stoi reads only the leading point number before the first comma, so rows sort into point
  // order.
  std::sort(rows.begin(), rows.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  auto whole = Lines(ReadFile(dir_ / "whole" / "sweep.csv"));
  // Drops the whole run's header, so that both lists hold rows only.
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
  // Each row is one refused command and a fragment of its message. Cases include 101 × 100 =
  // 10,100 points over the limit, a pattern without {n} for several points, a shard of 201 × 100 /
  // 2 = 10,050 points, point names that would overwrite a manifest or description (matched
  // regardless of case), and ground or Touchstone options that are wrong or lack --analyse. All
  // patterns point into dir_/out.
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
      // More shards than points, however large M is.
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:10", "-o", out, "--shard", "5/11"},
       "больше, чем точек"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:10", "-o", out, "--shard", "5/18446744073709551615"},
       "5/18446744073709551615"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:10", "-o", out, "--shard", "5/9223372036854775807"},
       "больше, чем точек"},
      // A shard of more than 10,000 points.
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:201", "--vary", "RCountEdit=1:100:100", "-o", out,
        "--shard", "1/2"},
       "Слишком много точек"},
      // A point's file would replace a manifest or a description.
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:40:1", "-o", (dir_ / "out" / "sweep.csv").string()},
       "sweep.csv"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:40:1", "-o", (dir_ / "out" / "Sweep.JSON").string()},
       "Sweep.JSON"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:41:2", "-o",
        (dir_ / "out" / "sweep-{n}-of-2.csv").string(), "--shard", "1/2"},
       "sweep-1-of-2.csv"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:6", "-o",
        (dir_ / "out" / "sweep-{n}-of-9.json").string(), "--shard", "2/2"},
       "sweep-2-of-9.json"},
      // The ground, the elevations and the Touchstone files belong to the analysis.
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:2", "-o", out, "--ground", "average"}, "--analyse"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:2", "-o", out, "--elevation", "5"}, "--analyse"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:2", "-o", out, "--analyse", "--ground", "clay"},
       "clay"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:2", "-o", out, "--analyse", "--height", "-1"}, "-1"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:2", "-o", out, "--analyse", "--touchstone"}, "--band"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:2", "-o", out, "--analyse", "--band", "2400:2500:3",
        "--touchstone", "--z0", "0"},
       "--z0"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:2", "-o", out, "--analyse", "--band", "2400:2500:3",
        "--z0", "75"},
       "--touchstone"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:45:2", "-o", (dir_ / "out" / "r-{n}.S1P").string(),
        "--analyse", "--band", "2400:2500:3", "--touchstone"},
       "Touchstone"},
  };
  for (const Row& row : rows) {
    const SweepRun run = RunArgs(row.args);
    EXPECT_EQ(run.status, kExitRefused) << row.message;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    // The output folder must not even be created, because every refusal comes before any file is
    // written.
    EXPECT_EQ(EntryCount(dir_ / "out"), 0U) << row.message;
  }
}

// The limit of 10,000 points is what one run computes: each of 100 shards of 101 × 100 points runs.
TEST_F(SweepCli, TheLimitCountsTheShard) {
  // 101 × 100 = 10,100 points split into 100 shards gives 101 points for shard 100, within the
  // limit.
  const SweepRun run = RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=30:60:101", "--vary",
                                "RCountEdit=1:100:100", "-o", Pattern(), "--shard", "100/100"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // The header plus 101 rows.
  EXPECT_EQ(Lines(ReadFile(dir_ / "sweep-100-of-100.csv")).size(), 102U);
  EXPECT_EQ(EntryCount(dir_), 103U); // the files, the manifest and the description
}

// The join takes the shards of one sweep only when every one is there, complete and of that sweep, and
// then gives the manifest and the description of the unsharded run.
TEST_F(SweepCli, JoinChecksThatEveryShardOfOneSweepIsThere) {
  // The unsharded reference, whose sweep.csv and sweep.json a successful join must reproduce
  // exactly.
  ASSERT_EQ(RunArgs(SweepArgs(Pattern("whole"))).status, kExitOk);
  struct Row {
    const char* name;
    std::function<void(const fs::path& dir)> damage;
    const char* message; // empty: joined
  };
  const Row rows[] = {
      {"complete", [](const fs::path&) {}, ""},
      {"never ran",
       [](const fs::path& dir) {
         // Removing both files of shard 3 looks like a shard that never ran.
         fs::remove(dir / "sweep-3-of-4.csv");
         fs::remove(dir / "sweep-3-of-4.json");
       },
       "Нет частей из 4: 3"},
      {"manifest lost", [](const fs::path& dir) { fs::remove(dir / "sweep-3-of-4.csv"); },
       "Нет частей из 4: 3"},
      {"killed", [](const fs::path& dir) { std::ofstream(dir / "sweep-4-of-4.csv") << "n,RPhiEdit\n"; },
       "не завершены: 4"},
      {"row lost",
       [](const fs::path& dir) {
         // Keeps the header and the first row only, so shard 1 lacks rows it should have.
         const auto lines = Lines(ReadFile(dir / "sweep-1-of-4.csv"));
         std::ofstream(dir / "sweep-1-of-4.csv") << lines[0] << '\n' << lines[1] << '\n';
       },
       "не завершены: 1"},
      {"another sweep's shard copied in",
       [](const fs::path& dir) {
         // A separate sweep with RadiusEdit=2 into the "other" subfolder. Its shard 2 files then
         // overwrite this sweep's.
         auto args = SweepArgs((dir / "other" / "r-{n}.maa").string(), {"--shard", "2/4"});
         args[3] = "RadiusEdit=2";
         ASSERT_EQ(RunArgs(args).status, kExitOk);
         for (const char* name : {"sweep-2-of-4.csv", "sweep-2-of-4.json"}) {
           fs::copy_file(dir / "other" / name, dir / name, fs::copy_options::overwrite_existing);
         }
       },
       "от другой развёртки: 2"},
      // A later sweep of the same file names removes the manifests of the earlier one, whose files it
      // replaces.
      {"a later sweep over it",
       [](const fs::path& dir) {
         // Runs shard 2 of a different sweep into the same folder and file names. That run deletes
         // the other shards' manifests and descriptions, so only shard 2 is left.
         auto args = SweepArgs((dir / "r-{n}.maa").string(), {"--shard", "2/4"});
         args[3] = "RadiusEdit=2";
         ASSERT_EQ(RunArgs(args).status, kExitOk);
         EXPECT_FALSE(fs::exists(dir / "sweep-1-of-4.csv"));
         EXPECT_FALSE(fs::exists(dir / "sweep-4-of-4.json"));
       },
       "Нет частей из 4: 1, 3, 4"},
      {"edited description",
       [](const fs::path& dir) {
         std::string text = ReadFile(dir / "sweep-1-of-4.json");
         // 14 is the length of "RadiusEdit=1.5". A description edited by one digit must no longer
         // count as part of this sweep.
         text.replace(text.find("RadiusEdit=1.5"), 14, "RadiusEdit=1.6");
         std::ofstream(dir / "sweep-1-of-4.json") << text;
       },
       "от другой развёртки: 1"},
  };
  for (const Row& row : rows) {
    const fs::path dir = dir_ / row.name;
    // Every row gets its own folder, named after the row, with all four shards run fresh before
    // the damage.
    for (int k = 1; k <= 4; ++k) {
      const std::string shard = std::to_string(k) + "/4";
      ASSERT_EQ(RunArgs(SweepArgs((dir / "r-{n}.maa").string(), {"--shard", shard})).status, kExitOk);
    }
    row.damage(dir);
    const SweepRun join = RunArgs({"sweep", "--join", dir.string()});
    // An empty message marks the one row that must join.
    if (std::string(row.message).empty()) {
      EXPECT_EQ(join.status, kExitOk) << join.err;
      EXPECT_EQ(ReadFile(dir / "sweep.csv"), ReadFile(dir_ / "whole" / "sweep.csv"));
      EXPECT_EQ(ReadFile(dir / "sweep.json"), ReadFile(dir_ / "whole" / "sweep.json"));
    } else {
      EXPECT_EQ(join.status, kExitRefused) << row.name;
      EXPECT_NE(join.err.find(row.message), std::string::npos) << row.name << ": " << join.err;
      // A refused join must not leave a partial merged manifest.
      EXPECT_FALSE(fs::exists(dir / "sweep.csv")) << row.name;
    }
  }
  // "whole" holds an unsharded sweep.csv but no shard files, so the join finds no parts.
  const SweepRun empty = RunArgs({"sweep", "--join", (dir_ / "whole").string()});
  EXPECT_EQ(empty.status, kExitRefused);
  EXPECT_NE(empty.err.find("нет частей"), std::string::npos) << empty.err;
  // --join takes no sweep options such as --jobs.
  EXPECT_EQ(RunArgs({"sweep", "--join", dir_.string(), "--jobs", "2"}).status, kExitRefused);
  // The --join=DIR form works, but an extra positional argument is refused. The "complete" folder
  // already holds a joined sweep.csv, and joining it again still succeeds.
  EXPECT_EQ(RunArgs({"sweep", "--join=" + (dir_ / "complete").string(), "x"}).status, kExitRefused);
  EXPECT_EQ(RunArgs({"sweep", "--join=" + (dir_ / "complete").string()}).status, kExitOk);
  // Mixing a normal sweep with --join is refused before the sweep writes anything, so "late" must
  // not exist.
  const SweepRun late = RunArgs(
      {"sweep", "Rhombic", "--vary", "RPhiEdit=40:60:2", "-o", Pattern("late"), "--join", dir_.string()});
  EXPECT_EQ(late.status, kExitRefused);
  EXPECT_NE(late.err.find("sweep --join DIR"), std::string::npos) << late.err;
  EXPECT_FALSE(fs::exists(dir_ / "late"));
}

// A point that fails keeps its row: the status "failed" and the reason on the row's one line.
TEST_F(SweepCli, FailedPointsHaveARowWithTheReason) {
  fs::create_directories(dir_ / "r-2.maa"); // point 2 cannot be saved: a folder has its name
  // Three points: 40, 50 and 60.
  const SweepRun run = RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=40:60:3", "-o", Pattern()});
  // One failed point makes the whole run exit as refused, though the other rows are written.
  EXPECT_EQ(run.status, kExitRefused);
  const auto rows = Lines(ReadFile(dir_ / "sweep.csv"));
  ASSERT_EQ(rows.size(), 4U);
  // A failed row keeps its point number, values and file name, leaves the model counts empty and
  // carries a reason naming the file.
  EXPECT_EQ(rows[2].rfind("2,50,r-2.maa,,,,,failed,", 0), 0U) << rows[2];
  EXPECT_NE(rows[2].find("r-2.maa:"), std::string::npos) << rows[2];
  // A row that succeeded ends with status ok and an empty reason.
  EXPECT_TRUE(rows[1].ends_with(",ok,")) << rows[1];
  EXPECT_TRUE(rows[3].ends_with(",ok,")) << rows[3];

  // An engine that fails: every analysed point has its file, and a row that says why.
  const fs::path engine = dir_ / "engine";
  fs::create_directories(engine);
  std::ofstream(engine / "nec2c") << "#!/bin/sh\necho 'the engine broke' >&2\nexit 3\n";
  // owner_all includes the execute bit, so the script can be run through PATH.
  fs::permissions(engine / "nec2c", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string saved = path != nullptr ? path : "";
  // PATH holds only the engine folder, so the sweep finds this script under the name nec2c.
  setenv("PATH", engine.c_str(), 1);
  const SweepRun analysed = RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=40:60:2", "-o",
                                     Pattern("analysed"), "--analyse", "--band", "2400:2500:3"});
  // PATH is restored before any ASSERT, so an early return cannot leave it changed for later
  // tests.
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(analysed.status, kExitRefused);
  const auto analysedRows = Lines(ReadFile(dir_ / "analysed" / "sweep.csv"));
  ASSERT_EQ(analysedRows.size(), 3U);
  for (std::size_t n = 1; n <= 2; ++n) {
    EXPECT_NE(analysedRows[n].find(",failed,"), std::string::npos) << analysedRows[n];
    // The status must be followed by a non-empty reason.
    EXPECT_FALSE(analysedRows[n].ends_with(",failed,")) << "no reason: " << analysedRows[n];
    // The model file is saved even though the engine failed on it.
    EXPECT_TRUE(fs::exists(dir_ / "analysed" / ("r-" + std::to_string(n) + ".maa")));
  }
}

TEST_F(SweepCli, OutputDoesNotDependOnTheNumberOfJobs) {
  ASSERT_EQ(RunArgs(SweepArgs(Pattern("one"), {"--jobs", "1"})).status, kExitOk);
  ASSERT_EQ(RunArgs(SweepArgs(Pattern("three"), {"--jobs", "3"})).status, kExitOk);
  // The manifest and files from the start, middle and end of the grid must be identical for one
  // and three jobs.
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
                         "front_to_rear_db,efficiency_percent,agt,min_swr,takeoff_elevation_deg,"
                         "takeoff_gain_dbi,takeoff_beamwidth_deg,status,reason");
  for (int n = 1; n <= 2; ++n) {
    const std::string phi = n == 1 ? "RPhiEdit=40" : "RPhiEdit=60";
    const SweepRun deck = RunArgs({"generate", "Rhombic", "-s", phi, "--format", "nec"});
    ASSERT_EQ(deck.status, kExitOk) << deck.err;
    // Each point's deck must equal what generate prints with --format nec for the same value.
    EXPECT_EQ(ReadFile(dir_ / ("r-" + std::to_string(n) + ".nec")), deck.out);
    const SweepRun alone = RunArgs({"analyse", "Rhombic", "-s", phi, "--band", "2400:2500:3", "--json"});
    ASSERT_EQ(alone.status, kExitOk) << alone.err;
    // The first source's resistance of the row is the one analyse reports at the working frequency.
    std::vector<std::string> fields;
    std::stringstream row(manifest[static_cast<std::size_t>(n)]);
    for (std::string field; std::getline(row, field, ',');) {
      fields.push_back(field);
    }
    ASSERT_EQ(fields.size(), 20U); // the empty reason after the last comma is no field to getline
    EXPECT_EQ(fields[19], "ok");
    // In free space there is no take-off angle.
    EXPECT_EQ(fields[16] + fields[17] + fields[18], "");
    // The figures of the row are those analyse reports at the working frequency.
    const auto figure = [&](const std::string& key, std::size_t from = 0) {
      // Finds "key": at or after from and parses the number after it. key.size() + 4 skips the two
      // quotes, the colon and the space, and stod stops at the first character that is not part of
      // a number.
      const auto at = alone.out.find("\"" + key + "\": ", from);
      EXPECT_NE(at, std::string::npos) << key;
      return std::stod(alone.out.substr(at + key.size() + 4));
    };
    // The band 2400:2500:3 has 2400, 2450 and 2500, and 2450 is taken as the working frequency.
    const auto working = alone.out.find("{\"frequency\": 2450, \"sources\"");
    // A relative tolerance of one thousandth of the row's resistance.
    EXPECT_NEAR(std::stod(fields[7]), figure("r", working), 1e-3 * std::abs(std::stod(fields[7])));
    // The top-level figures follow the band's "results", whose entries carry their own.
    const auto top = alone.out.rfind("\"front_to_back\": ");
    EXPECT_NEAR(std::stod(fields[11]), figure("front_to_back", top), 1e-9);
    EXPECT_NEAR(std::stod(fields[12]), figure("front_to_rear", top), 1e-9);
    EXPECT_NEAR(std::stod(fields[14]), figure("agt", working), 1e-4);
    // min_swr is the least SWR over the band, which includes the working frequency.
    EXPECT_LE(std::stod(fields[15]),
              std::stod(fields[9]) + 1e-9); // the band's minimum is at most the working SWR
  }
}

// Over a ground the rows carry the take-off angle and the gains at the elevations asked, as analyse
// reports them for the same point; the description names the ground, and the shards joined keep it all.
// The half-wave dipole of the CGD page λ/2 over perfect ground: its lobe at 30°.
TEST_F(SweepCli, OverAGroundTheRowsCarryTheTakeoffAngle) {
  // Perfect ground at a height of 10.556 with gains asked at 10° and 30°. Two jobs, as elsewhere,
  // must not change the result.
  const std::vector<std::string> ground = {"--analyse",   "--ground", "perfect", "--height", "10.556",
                                           "--elevation", "10,30",    "--jobs",  "2"};
  std::vector<std::string> args = {
      "sweep", "CGD",           "-s", "FrequencyEdit=14.2", "--vary", "CGDLengthEdit=0.24:0.25:2",
      "-o",    Pattern("whole")};
  args.insert(args.end(), ground.begin(), ground.end());
  const SweepRun run = RunArgs(args);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const auto manifest = Lines(ReadFile(dir_ / "whole" / "sweep.csv"));
  ASSERT_EQ(manifest.size(), 3U);
  // Over a ground the header drops min_swr and adds one gain column for each elevation asked, in
  // the order given.
  EXPECT_EQ(manifest[0],
            "n,CGDLengthEdit,file,wires,sources,loads,segments,r,x,swr,gain_dbi,front_to_back_db,"
            "front_to_rear_db,efficiency_percent,agt,takeoff_elevation_deg,takeoff_gain_dbi,"
            "takeoff_beamwidth_deg,gain_dbi_at_10_deg,gain_dbi_at_30_deg,status,reason");
  for (std::size_t n = 1; n <= 2; ++n) {
    // Commas become newlines so that Lines can split the row. The trailing empty reason adds no
    // element, which leaves 21 fields with the status at index 20.
    const auto fields = Lines(std::regex_replace(manifest[n], std::regex(","), "\n"));
    ASSERT_EQ(fields.size(), 21U) << manifest[n];
    EXPECT_EQ(fields[20], "ok");
    const SweepRun alone = RunArgs({"analyse", "CGD", "-s", "FrequencyEdit=14.2", "-s",
                                    n == 1 ? "CGDLengthEdit=0.24" : "CGDLengthEdit=0.25", "--ground",
                                    "perfect", "--height", "10.556", "--elevation", "10,30", "--json"});
    ASSERT_EQ(alone.status, kExitOk) << alone.err;
    const auto member = [&](const std::string& key, std::size_t from) {
      const auto at = alone.out.find("\"" + key + "\": ", from);
      EXPECT_NE(at, std::string::npos) << key;
      return std::stod(alone.out.substr(at + key.size() + 4));
    };
    // The last takeoff object. Elevation, gain and beamwidth are read after it.
    const auto takeoff = alone.out.rfind("\"takeoff\": ");
    EXPECT_NEAR(std::stod(fields[15]), 30.0, 0.5);
    EXPECT_NEAR(std::stod(fields[15]), member("elevation", takeoff), 1e-4);
    EXPECT_NEAR(std::stod(fields[16]), member("gain", takeoff), 1e-4);
    EXPECT_NEAR(std::stod(fields[17]), member("beamwidth", takeoff), 1e-4);
    const auto at = alone.out.find("\"at_elevation\": ", takeoff);
    EXPECT_NEAR(std::stod(fields[18]), member("gain", at), 1e-4);
    // The second elevation's gain is the first one found after the closing brace of the first
    // at_elevation entry.
    EXPECT_NEAR(std::stod(fields[19]), member("gain", alone.out.find("}", at)), 1e-4);
  }
  const std::string description = ReadFile(dir_ / "whole" / "sweep.json");
  for (const char* line :
       {"\"ground\": \"perfect\",", "\"height\": \"10.556\",", "\"elevation\": \"10,30\","}) {
    EXPECT_NE(description.find(line), std::string::npos) << description;
  }
  for (const char* shard : {"1/2", "2/2"}) {
    std::vector<std::string> part = args;
    // Index 7 is the -o pattern. Only the output folder changes for the shards.
    part[7] = Pattern("parts");
    part.insert(part.end(), {"--shard", shard});
    ASSERT_EQ(RunArgs(part).status, kExitOk);
  }
  ASSERT_EQ(RunArgs({"sweep", "--join", (dir_ / "parts").string()}).status, kExitOk);
  EXPECT_EQ(ReadFile(dir_ / "parts" / "sweep.csv"), ReadFile(dir_ / "whole" / "sweep.csv"));
  // The joined description must equal the unsharded one, ground settings included.
  EXPECT_EQ(ReadFile(dir_ / "parts" / "sweep.json"), description);
}

TEST_F(SweepCli, AnalysisWithoutTheEngineIsRefusedBeforeAnythingIsWritten) {
  const char* path = std::getenv("PATH");
  const std::string saved = path != nullptr ? path : "";
  // A PATH that names a missing folder, so no nec2c can be found.
  setenv("PATH", (dir_ / "nowhere").c_str(), 1);
  const SweepRun run =
      RunArgs({"sweep", "Rhombic", "--vary", "RPhiEdit=40:60:2", "-o", Pattern("out"), "--analyse"});
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_NE(run.err.find("nec2c"), std::string::npos) << run.err;
  // The missing engine is found before any point is written, so the output folder is never
  // created.
  EXPECT_EQ(EntryCount(dir_ / "out"), 0U);
}

} // namespace
} // namespace zentrel::cli
