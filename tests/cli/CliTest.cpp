/*
 * Exercises the command-line front end through RunCli. Each test passes an argument vector,
 * captures standard output and standard error in string streams, and checks the exit status, the
 * model text and the messages. RunWith and RunArgs wrap one call into a CliRun. The CliFiles
 * fixture gives a test its own temporary directory, cleared before and after, so file writes and
 * leftover temporaries can be inspected with Entries. CliContext values let tests choose whether
 * standard error counts as a terminal and whether an interruption flag is already raised.
 */
#include "cli/Cli.h"
#include "app/ModelFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zentrel::cli {
namespace {

namespace fs = std::filesystem;

// Result of one RunCli call: the exit status plus everything written to each of the two streams.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// Builds a vector from the braced list so tests can write arguments inline, runs RunCli with fresh
// streams and returns the status and both texts.
CliRun RunWith(std::initializer_list<std::string> args) {
  const std::vector<std::string> list(args);
  std::ostringstream out, err;
  const int status = RunCli(list, out, err);
  return {status, out.str(), err.str()};
}

// Same as RunWith for a vector that a test has already built or extended, such as kEllipticExample
// with extra options.
CliRun RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

// Binary mode keeps the model's "\r\n" line ends byte for byte. A file that cannot be opened
// yields an empty string because the iterator range is empty, so a missing file shows up as a
// mismatch rather than an exception.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Gives each file test a private directory under the system temporary path, so Entries sees only
// what the command under test created.
class CliFiles : public ::testing::Test {
protected:
  void SetUp() override {
    // The random seed and the test name together keep directories of different tests and runs
    // apart.
    dir_ = fs::temp_directory_path() /
           ("zentrel-cli-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that stopped before TearDown, so Entries starts from
    // an empty directory.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Returns bare file names, not full paths, in directory iteration order. That order is
  // unspecified, so a test expecting more than one entry sorts the result first.
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      entries.push_back(entry.path().filename());
    }
    return entries;
  }

  // Set in SetUp and removed with all its contents in TearDown.
  fs::path dir_;
};

// Base arguments reused by several tests. The later name lines show the N in the model name
// following ECurrencyEdit, here 3.
const std::initializer_list<std::string> kEllipticExample = {
    "generate", "Elliptic",       "-s", "FrequencyEdit=299.8", "-s", "ERadiusAEdit=2",
    "-s",       "ERadiusBEdit=1", "-s", "ECurrencyEdit=3"};

// Each page is printed as its name, a tab and its caption on one line.
TEST(Cli, PagesListsNameAndCaption) {
  const CliRun run = RunWith({"pages"});
  EXPECT_EQ(run.status, kExitOk);
  // The captions as a reader sees them, without the marks of their keyboard letters.
  EXPECT_NE(run.out.find("Rhombic\tРомбическая антенна\n"), std::string::npos);
  EXPECT_NE(run.out.find("Elliptic\tЭллиптическая антенна\n"), std::string::npos);
  EXPECT_NE(run.out.find("CGD\tАнтенна СГД\n"), std::string::npos);
  // Checks the whole output, not only the three rows above, so no caption anywhere keeps a '&'.
  EXPECT_EQ(run.out.find('&'), std::string::npos);
}

TEST(Cli, EveryCommandPrintsItsUsageOnHelp) {
  struct Row {
    std::vector<std::string> args;
    const char* shows;
  };
  // Each row is a command's own help request, including the "help COMMAND" form, and the usage
  // line it must print.
  const Row rows[] = {
      {{"generate", "--help"}, "zentrel-cli generate PAGE"},
      {{"calc", "--help"}, "zentrel-cli calc"},
      {{"analyse", "-h"}, "zentrel-cli analyse PAGE"},
      {{"sweep", "--help"}, "zentrel-cli sweep PAGE"},
      {{"params", "--help"}, "zentrel-cli params PAGE"},
      {{"help", "generate"}, "zentrel-cli generate PAGE"},
      {{"pages", "--help"}, "zentrel-cli pages"},
  };
  for (const Row& row : rows) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(row.args, out, err), kExitOk) << row.shows << err.str();
    // rfind with position 0 is a starts-with check: the output must open with the usage heading.
    EXPECT_EQ(out.str().rfind("Использование:\n", 0), 0U) << out.str();
    EXPECT_NE(out.str().find(row.shows), std::string::npos) << out.str();
    // The "pages" usage line must sit right after the first "  zentrel" indent (offset + 2) for
    // the pages command, and be absent for every other command. This proves each help shows only
    // its own usage.
    EXPECT_EQ(out.str().find("zentrel-cli pages\n"),
              row.args.front() == "pages" ? out.str().find("  zentrel") + 2 : std::string::npos)
        << "only the command's own usage: " << out.str();
  }
  // The full usage names every option of generate.
  std::ostringstream out, err;
  // The top-level --help prints the full usage, which must name each listed option.
  ASSERT_EQ(RunCli(std::vector<std::string>{"--help"}, out, err), kExitOk);
  for (const char* option :
       {"--summary", "--progress", "--format", "--settings", "--locale", "--shard", "--analyse", "--lang"}) {
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
  }
}

// TakeLanguageOption strips "--lang VALUE" or "--lang=VALUE" from the vector, keeps every other
// argument in order and reports the last language given. With no option the language stays empty.
TEST(Cli, LanguageOptionIsTakenWhereverItStands) {
  struct Row {
    std::vector<std::string> args;
    std::vector<std::string> rest;
    const char* language;
  } rows[] = {
      {{"--lang", "en", "pages"}, {"pages"}, "en"},
      {{"pages", "--lang", "ru"}, {"pages"}, "ru"},
      {{"generate", "Elliptic", "--lang", "en", "-o", "x.maa"},
       {"generate", "Elliptic", "-o", "x.maa"},
       "en"},
      {{"--lang", "ru", "calc", "2", "--lang", "en"}, {"calc", "2"}, "en"},
      {{"calc", "2", "+", "2"}, {"calc", "2", "+", "2"}, ""},
      // A value that only contains the option's name is no option.
      {{"generate", "Elliptic", "-s", "CaptionEdit=--lang"},
       {"generate", "Elliptic", "-s", "CaptionEdit=--lang"},
       ""},
      // Nor is the value of another option: "-o --lang" names a file.
      {{"generate", "Elliptic", "-o", "--lang", "--lang", "en"},
       {"generate", "Elliptic", "-o", "--lang"},
       "en"},
      {{"sweep", "Elliptic", "--vary", "--lang"}, {"sweep", "Elliptic", "--vary", "--lang"}, ""},
      // The value may be joined to the option, as the window takes it.
      {{"--lang=en", "pages"}, {"pages"}, "en"},
      {{"analyse", "Elliptic", "--lang=ru", "--json"}, {"analyse", "Elliptic", "--json"}, "ru"},
  };
  // language starts empty for each row, so the rows with "" prove nothing was taken.
  for (const Row& row : rows) {
    std::vector<std::string> args = row.args;
    std::string language;
    std::ostringstream err;
    // Accepted rows must return true and write nothing to the error stream.
    EXPECT_TRUE(TakeLanguageOption(args, language, err)) << err.str();
    EXPECT_EQ(args, row.rest);
    EXPECT_EQ(language, row.language);
    EXPECT_TRUE(err.str().empty()) << err.str();
  }
}

// Only "ru" and "en" are accepted, case-sensitively. An empty value and a missing value give
// different messages.
TEST(Cli, BadLanguageIsRefusedWithTheUsage) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  } rows[] = {
      {{"--lang", "de", "pages"}, "Неизвестный язык: de (ru или en)\n"},
      {{"pages", "--lang", "EN"}, "Неизвестный язык: EN (ru или en)\n"},
      {{"pages", "--lang", ""}, "Неизвестный язык:  (ru или en)\n"},
      {{"pages", "--lang"}, "После --lang ожидается язык: ru или en\n"},
      {{"--lang=", "pages"}, "Неизвестный язык:  (ru или en)\n"},
      {{"pages", "--lang=de"}, "Неизвестный язык: de (ru или en)\n"},
  };
  // A refused language stops the command before it runs: nothing reaches standard output.
  for (const Row& row : rows) {
    const CliRun run = RunArgs(row.args);
    EXPECT_EQ(run.status, kExitRefused) << row.message;
    EXPECT_TRUE(run.out.empty()) << run.out;
    // The error text is exactly the message followed by the full usage.
    EXPECT_EQ(run.err, row.message + CommandUsage());
  }
}

// The usage comes from the option table, line for line as it has always read.
TEST(Cli, UsageOfEveryCommand) {
  // The full usage is compared as one string, so any change to the option table shows up here.
  EXPECT_EQ(CommandUsage(),
            "Использование:\n"
            "  zentrel-cli pages\n"
            "  zentrel-cli params PAGE\n"
            "  zentrel-cli generate PAGE [-s NAME=VALUE]... [--settings FILE] [--locale NAME]\n"
            "                       [--format maa|nec] [-o FILE|-] [--summary] [--progress]\n"
            "  zentrel-cli analyse PAGE [-s NAME=VALUE]... [--settings FILE] [--locale NAME]\n"
            "                      [--band FROM:TO:POINTS] [--jobs N]\n"
            "                      [--ground free|perfect|poor|average|good|sea|fresh-water]\n"
            "                      [--height METRES] [--elevation DEG,...] [--touchstone FILE.sNp]\n"
            "                      [--z0 OHMS] [--match] [--compare FILE.json] [--json] [--check]\n"
            "  zentrel-cli sweep PAGE [-s NAME=VALUE]... [--settings FILE] --vary NAME=FROM:TO:POINTS\n"
            "                    [--vary ...] -o PATTERN [--analyse] [--band FROM:TO:POINTS]\n"
            "                    [--ground free|perfect|poor|average|good|sea|fresh-water]\n"
            "                    [--height METRES] [--elevation DEG,...] [--touchstone] [--z0 OHMS]\n"
            "                    [--jobs N] [--shard K/M]\n"
            "  zentrel-cli sweep --join DIR\n"
            "  zentrel-cli optimise PAGE [-s NAME=VALUE]... [--settings FILE] --vary NAME[=FROM:TO]\n"
            "                       [--vary ...] --goal GOAL [--goal ...] [--band FROM:TO:POINTS]\n"
            "                       [--ground free|perfect|poor|average|good|sea|fresh-water]\n"
            "                       [--height METRES] [--elevation DEG,...] [--z0 OHMS] [--jobs N]\n"
            "                       [--max-evaluations N] [--seed S] [--shard K/M] -o BEST.maa\n"
            "                       [--format maa|nec] [--log FILE.csv] [--json]\n"
            "  zentrel-cli optimise PAGE [-s NAME=VALUE]... [--settings FILE] --join SUMMARY.json|DIR\n"
            "                       [--join ...] -o BEST.maa [--format maa|nec] [--json]\n"
            "  zentrel-cli calc [--locale NAME] [--degrees] KEY...\n"
            "Язык сообщений: --lang ru|en перед командой или после неё (по умолчанию язык системы)\n");
  // Given a command name, CommandUsage returns the heading plus only that command's line.
  EXPECT_EQ(CommandUsage("calc"), "Использование:\n  zentrel-cli calc [--locale NAME] [--degrees] KEY...\n");
}

// One grammar of numbers and options for every command: what one option refuses no other takes.
TEST(Cli, OneGrammarForEveryCommand) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  } rows[] = {
      {{"generate", "Rhombic", "-s", "RPhiEdit=+-5"}, "\"+-5\" (ожидается число)"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=+-5:50:3", "-o", "r-{n}.maa"}, "RPhiEdit=+-5:50:3"},
      {{"sweep", "Rhombic", "--vary", "RPhiEdit=40:50:3.0", "-o", "r-{n}.maa"}, "RPhiEdit=40:50:3.0"},
      {{"analyse", "Rhombic", "--band", "2400:1e300:2"}, "не должны превышать 1000000 МГц: 2400:1e300:2"},
      {{"analyse", "Rhombic", "--band", "2400:2500:21.0"}, "целым от 1 до 1000"},
      {{"analyse", "Rhombic", "--jobs", "+-2"}, "--jobs"},
      {{"generate", "Rhombic", "--summary=yes"}, "Неизвестный аргумент: --summary=yes"},
      {{"generate", "Rhombic", "-o"}, "После -o ожидается значение"},
      {{"calc", "--locale"}, "После --locale нужно имя локали"},
      // Radials of a triangular helix array laid over each other: no deck rather than one without wires.
      {{"generate", "Helix", "-s", "HXArrayGroup=1", "--format", "nec"}, "Колода NEC-2 не записана: "},
  };
  // Every row must be refused with empty standard output and an error containing its fragment.
  for (const Row& row : rows) {
    const CliRun run = RunArgs(row.args);
    EXPECT_EQ(run.status, kExitRefused) << row.message;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
  }
  // Every long option with a value takes it joined by "=" as well.
  const std::string joined =
      RunWith({"generate", "Rhombic", "--settings=/nonexistent.conf", "--locale=ru_RU", "-s", "RPhiEdit=50"})
          .err;
  EXPECT_EQ(joined, RunWith({"generate", "Rhombic", "--settings", "/nonexistent.conf"}).err);
  // The joined and separate forms of --format and --locale must produce the same deck.
  EXPECT_EQ(RunWith({"generate", "Rhombic", "--format=nec", "--locale=C"}).out,
            RunWith({"generate", "Rhombic", "--format", "nec", "--locale", "C"}).out);
  // Under ru_RU the "," key is the decimal separator: 1,5 + 1 gives 2,5, printed with a comma.
  EXPECT_EQ(RunWith({"calc", "--locale=ru_RU", "1", ",", "5", "+", "1", "="}).out, "2,5\n");
}

// "-o --lang" must write a file literally named "--lang" rather than read a language option.
TEST_F(CliFiles, TheValueOfAnOptionIsNeverTakenForAnotherOption) {
  const fs::path before = fs::current_path();
  // A relative output name lands in the current directory, so the test moves there for the one
  // run.
  fs::current_path(dir_);
  const CliRun run = RunWith({"generate", "Elliptic", "-o", "--lang"});
  // The working directory is restored before any ASSERT, because a failing ASSERT returns at once
  // and would otherwise leave the process inside a directory that TearDown deletes.
  fs::current_path(before);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(Entries(), std::vector<fs::path>{"--lang"});
  // The file holds the same bytes the command prints when no -o is given.
  EXPECT_EQ(ReadFile(dir_ / "--lang"), RunWith({"generate", "Elliptic"}).out);
}

// Each control row is tab-separated: name, type, default, range, a limit mode, caption and short
// name. Rows of the page follow the common header rows.
TEST(Cli, ParamsShowsHeaderAndPageControls) {
  const CliRun run = RunWith({"params", "Rhombic"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_NE(run.out.find("FrequencyEdit\tfloat\t2450.0\t0.0..100.0\tfree\t"), std::string::npos);
  EXPECT_NE(run.out.find(
                "RPhiEdit\tfloat\t45.0\t30.0..85.0\tlimited\tПоловина &тупого угла ромба (градусы):\tPhi\n"),
            std::string::npos);
  // A choice of a group control is listed indented with its index and caption.
  EXPECT_NE(run.out.find("  2: Задат&ь вручную:\n"), std::string::npos);
  // ERadiusAEdit belongs to the Elliptic page, so its absence shows only Rhombic's own controls
  // are listed.
  EXPECT_EQ(run.out.find("ERadiusAEdit"), std::string::npos);
}

// The model starts with the encoded name line, "*", the frequency, the wires heading and the wire
// count, all with "\r\n" line ends.
TEST(Cli, GenerateWritesModelToStandardOutput) {
  const CliRun run = RunWith(kEllipticExample);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // The automatic name, in the Windows Cyrillic code page.
  const std::string name =
      app::EncodeWindows1251("Эллиптическая антенна: N=3; Phi=63.435 град.; L=2.236068 wl");
  const std::string head = name + "\r\n*\r\n299.8\r\n***Wires***\r\n10\r\n";
  EXPECT_EQ(run.out.substr(0, head.size()), head);
  // One wire row, with tab-separated fields, checked exactly as it must be formatted.
  EXPECT_NE(run.out.find("\r\n0,\t20.0,\t0,\t258.687467,\t120.0,\t0.0,\t0.0\r\n"), std::string::npos);
  // A successful generate writes nothing to standard error.
  EXPECT_TRUE(run.err.empty());
}

// Each row must be refused with empty standard output and an error naming the bad argument. Cases
// include a missing or unknown command or page, unknown fields, non-numbers, fractions or overflow
// in integer fields, a choice out of range, a line break in a text, a missing '=' or value, a
// non-positive frequency, doubled signs, "nan" and a repeated -o.
TEST(Cli, RefusedCommands) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  } rows[] = {
      {{}, "zentrel-cli generate"},
      {{"frobnicate"}, "frobnicate"},
      {{"params"}, "params PAGE"},
      {{"params", "Nowhere"}, "Nowhere"},
      {{"generate", "Nowhere"}, "Nowhere"},
      {{"generate", "Elliptic", "-s", "NoSuchEdit=1"}, "NoSuchEdit"},
      {{"generate", "Elliptic", "-s", "ERadiusAEdit=abc"}, "abc"},
      {{"generate", "Elliptic", "-s", "ERadiusAEdit=1e"}, "1e"},
      {{"generate", "Elliptic", "-s", "ECurrencyEdit=2.5"}, "2.5"},
      {{"generate", "Elliptic", "-s", "ECurrencyEdit=99999999999"}, "99999999999"},
      {{"generate", "Elliptic", "-s", "InLambdaBox=2"}, "InLambdaBox"},
      {{"generate", "Rhombic", "-s", "RLengthGroup=3"}, "RLengthGroup"},
      {{"generate", "Elliptic", "-s", "CaptionEdit=a\nb"}, "CaptionEdit"},
      {{"generate", "Elliptic", "-s", "ERadiusAEdit"}, "NAME=VALUE"},
      {{"generate", "Elliptic", "-s"}, "-s"},
      {{"generate", "Elliptic", "--what"}, "--what"},
      {{"generate", "Elliptic", "-s", "FrequencyEdit=0"}, "частота"},
      {{"generate", "Elliptic", "-s", "FrequencyEdit=-5"}, "частота"},
      {{"generate", "Elliptic", "-s", "ERadiusAEdit=+-5"}, "+-5"},
      {{"generate", "Elliptic", "-s", "ECurrencyEdit=+-5"}, "+-5"},
      {{"generate", "Elliptic", "-s", "ERadiusAEdit=++5"}, "++5"},
      {{"generate", "Elliptic", "-s", "ERadiusAEdit=nan"}, "nan"},
      {{"generate", "Elliptic", "-o", "a.maa", "-o", "b.maa"}, "Файл модели задан дважды: a.maa и b.maa"},
      // The counts of this screen go beyond any integer: the message says so in plain numbers.
      {{"generate", "CGD", "-s", "CGDScreenGroup=1", "-s", "CGDScreenOutEdit=1e300", "-s",
        "CGDScreenStepEdit=0.001"},
       "Модель из более чем 5000000 проводов слишком велика: допускается не более 5000000 проводов"},
      {{"generate", "CGD", "-s", "CGDScreenGroup=1", "-s", "CGDScreenStepEdit=0.001", "-s",
        "CGDStageCountEdit=1000", "-s", "CGDScreenOutEdit=10000", "-s", "CGDDipoleCountEdit=1000"},
       "Модель из 21499501 проводов слишком велика: допускается не более 5000000 проводов"},
  };
  // Empty arguments are refused too, and must print the usage, which contains "zentrel-cli
  // generate".
  for (const Row& row : rows) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(row.args, out, err), kExitRefused) << row.message;
    EXPECT_TRUE(out.str().empty()) << row.message;
    EXPECT_NE(err.str().find(row.message), std::string::npos) << err.str();
  }
}

// Out-of-range values are not refused but corrected. Equal outputs against a run given the limits
// show RPhiEdit=100 becomes 85 and RadiusEdit=-3 becomes 0.01.
TEST(Cli, ValuesAreCorrectedIntoTheFieldLimits) {
  // Phi above its maximum becomes 85 degrees; a negative radius becomes the smallest one.
  const CliRun clamped = RunWith({"generate", "Rhombic", "-s", "FrequencyEdit=299.8", "-s", "RPhiEdit=100",
                                  "-s", "RLengthGroup=2", "-s", "RadiusEdit=-3"});
  const CliRun limit = RunWith({"generate", "Rhombic", "-s", "FrequencyEdit=299.8", "-s", "RPhiEdit=85", "-s",
                                "RLengthGroup=2", "-s", "RadiusEdit=0.01"});
  ASSERT_EQ(clamped.status, kExitOk);
  EXPECT_EQ(clamped.out, limit.out);
  // A comma is taken as the decimal separator too.
  EXPECT_EQ(RunWith({"generate", "Rhombic", "-s", "RPhiEdit=50,5"}).out,
            RunWith({"generate", "Rhombic", "-s", "RPhiEdit=50.5"}).out);
  // Numbers with an exponent and a leading plus, as scripts write them.
  const std::string plain =
      RunWith({"generate", "Rhombic", "-s", "RPhiEdit=50", "-s", "FrequencyEdit=14000"}).out;
  // Each spelling is 50 after reading, for example "500e-1" and "+5,0e1". "1.4e4" equals the plain
  // 14000, so the output must match byte for byte.
  for (const char* phi : {"5e1", "5E+1", "+50", "500e-1", "+5,0e1"}) {
    const CliRun run =
        RunWith({"generate", "Rhombic", "-s", std::string("RPhiEdit=") + phi, "-s", "FrequencyEdit=1.4e4"});
    EXPECT_EQ(run.status, kExitOk) << phi << run.err;
    EXPECT_EQ(run.out, plain) << phi;
  }
  // A leading plus is allowed on an integer field too, unlike the doubled signs refused above.
  EXPECT_EQ(RunWith({"generate", "Rhombic", "-s", "RCountEdit=+3"}).status, kExitOk);
}

// A fixed caption replaces the automatic name, so the output can be compared with the stored
// reference model byte for byte.
TEST_F(CliFiles, GenerateWritesTheExpectedFile) {
  const fs::path target = dir_ / "elliptic.maa";
  std::vector<std::string> args(kEllipticExample);
  args.insert(args.end(), {"-s", "AutoCaptionBox=0", "-s", "CaptionEdit=Эллипс", "-o", target.string()});
  std::ostringstream out, err;
  ASSERT_EQ(RunCli(args, out, err), kExitOk) << err.str();
  // With -o the model goes only to the file, and standard output stays empty.
  EXPECT_TRUE(out.str().empty());
  EXPECT_EQ(ReadFile(target), ReadFile(fs::path(ZENTREL_TEST_DATA) / "elliptic-example.maa"));
  // Only the target remains, so no temporary file is left behind after a successful write.
  EXPECT_EQ(Entries(), std::vector<fs::path>{"elliptic.maa"});
}

TEST_F(CliFiles, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  const fs::path target = dir_ / "old.maa";
  std::ofstream(target, std::ios::binary) << "earlier model";
  // A directory in the way of the rename, and a folder that does not exist.
  fs::create_directories(dir_ / "taken.maa" / "inside");
  for (const fs::path& bad : {dir_ / "taken.maa", dir_ / "missing" / "x.maa"}) {
    const CliRun run = RunWith({"generate", "Elliptic", "-o", bad.string()});
    EXPECT_EQ(run.status, kExitRefused) << bad;
    // The message names the requested path and the system's reason after ": ".
    EXPECT_NE(run.err.find("Невозможно сохранить файл! " + bad.string() + ": "), std::string::npos)
        << run.err;
    // The message must not mention a temporary file name.
    EXPECT_EQ(run.err.find(".tmp"), std::string::npos) << run.err;
  }
  // A refused value stops the run before anything touches the target, so the earlier content
  // survives.
  const CliRun refused = RunWith({"generate", "Elliptic", "-s", "FrequencyEdit=0", "-o", target.string()});
  EXPECT_EQ(refused.status, kExitRefused);
  EXPECT_EQ(ReadFile(target), "earlier model");
  auto entries = Entries();
  std::sort(entries.begin(), entries.end());
  // Sorted, because directory order is unspecified. No temporary from any of the three failed runs
  // may remain.
  EXPECT_EQ(entries, (std::vector<fs::path>{"old.maa", "taken.maa"}));
}

// Decodes the model's first line, the name. Without a "\r\n", find gives npos and substr takes the
// whole text.
std::string NameLine(const std::string& bytes) {
  return app::DecodeWindows1251(bytes.substr(0, bytes.find("\r\n")));
}

TEST(Cli, AssignmentsActAsStoredSettings) {
  // Unchecking the box converts the designed lengths to metres before the given lengths apply.
  const CliRun metres = RunWith({"generate", "Elliptic", "-s", "InLambdaBox=0", "-s", "ECurrencyEdit=1"});
  ASSERT_EQ(metres.status, kExitOk) << metres.err;
  // With lengths in metres the name ends in "м" instead of "wl".
  EXPECT_EQ(NameLine(metres.out), "Эллиптическая антенна: N=1; Phi=63.435 град.; L=0.273622 м");
  const CliRun given = RunWith(
      {"generate", "Elliptic", "-s", "ERadiusAEdit=2", "-s", "InLambdaBox=0", "-s", "ECurrencyEdit=1"});
  // The given ERadiusAEdit=2 shows up as -2.0 in a wire row, so it is applied after the switch to
  // metres.
  EXPECT_NE(given.out.find("\r\n-2.0,\t-0.0035,\t0.0,\t-2.0,"), std::string::npos);
  // The locale gives the separator of the numbers in the name, never of the model's numbers.
  const CliRun comma = RunWith({"generate", "Elliptic", "--locale", "ru_RU", "-s", "FrequencyEdit=299.8"});
  EXPECT_EQ(NameLine(comma.out), "Эллиптическая антенна: N=19; Phi=63,435 град.; L=2,236068 wl");
  // Both substr calls use the offset from comma.out. This is valid because "63,435" and "63.435"
  // have the same length, so both name lines end at the same place.
  EXPECT_EQ(comma.out.substr(comma.out.find("\r\n")),
            RunWith({"generate", "Elliptic", "--locale", "C", "-s", "FrequencyEdit=299.8"})
                .out.substr(comma.out.find("\r\n")));
  // An unknown locale name is refused.
  EXPECT_EQ(RunWith({"generate", "Elliptic", "--locale", "xx_YY"}).status, kExitRefused);
}

TEST(Cli, WorkedModelNames) {
  struct Row {
    std::vector<std::string> args;
    const char* name;
  } rows[] = {
      {{"generate", "SpaceRhombic"},
       "Объемная ромбическая антенна: Phi=45.0 град.; Режим бокового излучения"},
      {{"generate", "TWA"}, "Антенна бегущей волны: БС N=21; l=0.5 wl; Rсв=180.0 Ом; l1=0.25 wl"},
      {{"generate", "CGD"}, "Антенна СГД: Горизонтальная; L=0.5 wl"},
      {{"generate", "LinearLattice"},
       "Антенна \"Волновой канал\": Горизонтальная; La=0.5 wl; Рефлектор Dp=0.25 wl; Lp=0.5 wl"},
      {{"generate", "Rhombic", "-s", "RModifiedGroup=1", "-s", "RInvertPowerBox=1"},
       "Многокаскадная ромбическая антенна с перекрещиванием проводов: Phi=45.0 град.; Режим осевого "
       "излучения; Nc=2; Dl=0.0 wl"},
      {{"generate", "SpaceRhombic", "-s", "InLambdaBox=0", "-s", "SRALengthGroup=1"},
       "Объемная ромбическая антенна: Phi=45.0 град.; L=0.122367 м"},
  };
  // The rows are taken by non-const reference because each one gets extra arguments.
  for (Row& row : rows) {
    // The C locale fixes '.' as the separator in names, whatever the environment's locale is.
    row.args.insert(row.args.end(), {"--locale", "C"});
    std::ostringstream out, err;
    ASSERT_EQ(RunCli(row.args, out, err), kExitOk) << err.str();
    EXPECT_EQ(NameLine(out.str()), row.name);
  }
}

// Reads a settings file in the window's INI form, with a [General] section and one control per
// line.
TEST_F(CliFiles, SettingsFileOfTheWindow) {
  const fs::path ini = dir_ / "Zentrel.conf";
  {
    std::ofstream file(ini);
    // The frequency is given in its stored binary form, and RPhiEdit holds text that cannot be
    // read as a number.
    file << "[General]\nFrequencyEdit=@ByteArray(\\0\\0\\0\\0\\0\\xc0r@)\nECurrencyEdit=2\nInLambdaBox=1\n"
            "RPhiEdit=oops\n";
  }
  // A value that does not read is reported, and no model is written: neither to standard output nor
  // to a file.
  const fs::path target = dir_ / "model.maa";
  // Both destinations are tried: one unreadable value must stop the run before any model is
  // written.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"generate", "Elliptic", "--settings", ini.string()},
        std::vector<std::string>{"generate", "Elliptic", "--settings", ini.string(), "-o",
                                 target.string()}}) {
    const CliRun run = RunArgs(args);
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_EQ(run.out, "");
    // The message names the control whose value failed to read.
    EXPECT_NE(run.err.find("Значение RPhiEdit не прочитано: "), std::string::npos) << run.err;
    // target is never created, even though the second run names it with -o.
    EXPECT_FALSE(fs::exists(target));
  }
  {
    // Rewritten without the bad line, so the same file now reads cleanly.
    std::ofstream file(ini);
    file << "[General]\nFrequencyEdit=@ByteArray(\\0\\0\\0\\0\\0\\xc0r@)\nECurrencyEdit=2\nInLambdaBox=1\n";
  }
  const CliRun run = RunWith({"generate", "Elliptic", "--settings", ini.string()});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // N=2 comes from the file's ECurrencyEdit.
  EXPECT_EQ(NameLine(run.out), "Эллиптическая антенна: N=2; Phi=63.435 град.; L=2.236068 wl");
  EXPECT_NE(run.out.find("\r\n300.0\r\n"), std::string::npos);
  // Clean settings produce no warning on standard error.
  EXPECT_EQ(run.err, "");
  // Assignments win over the file.
  const CliRun over = RunWith({"generate", "Elliptic", "--settings", ini.string(), "-s", "ECurrencyEdit=4"});
  // The assignment's ECurrencyEdit=4 overrides the file's value of 2.
  EXPECT_EQ(NameLine(over.out).rfind("Эллиптическая антенна: N=4;", 0), 0u);
  // A settings file that does not exist is refused, not ignored.
  EXPECT_EQ(RunWith({"generate", "Elliptic", "--settings", (dir_ / "none.conf").string()}).status,
            kExitRefused);
}

// A model name is one line however it arrives: a settings file's control characters become spaces with
// a word on standard error, typed ones are refused.
TEST(CliSettings, AModelNameIsOneLine) {
  // The test data file holds a caption with control characters.
  const std::string conf = std::string(ZENTREL_TEST_DATA) + "/hostile-name.conf";
  const CliRun run = RunWith({"generate", "Rhombic", "--settings", conf});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // Each control character of the stored caption comes out as a space, so the name stays on the
  // first line.
  EXPECT_EQ(run.out.substr(0, run.out.find("\r\n*\r\n")), "evil EN GW 1 1 0 0 0 1 1 1 0.001        end");
  // Exactly one warning line tells the user the name was changed.
  EXPECT_EQ(run.err, "Значение CaptionEdit изменено: управляющие символы заменены пробелами\n");
  // The literals are split after the hex escapes because \x takes every following hex digit, and
  // 'b' is one. Each name has one control character between 'a' and 'b'.
  for (const char* name : {"a\nb", "a\rb", "a\vb", "a\fb",
                           "a\x1b"
                           "b",
                           "a\x1a"
                           "b",
                           "a\x7f"
                           "b",
                           "a\tb"}) {
    const CliRun typed = RunWith({"generate", "Rhombic", "-s", std::string("CaptionEdit=") + name});
    // A typed name with a control character is refused outright instead of being changed.
    EXPECT_EQ(typed.status, kExitRefused) << name;
    EXPECT_EQ(typed.out, "");
    EXPECT_NE(typed.err.find("CaptionEdit"), std::string::npos) << typed.err;
  }
}

// The count that follows a section header of the model text, e.g. "*** Source ***\r\n3,\t1".
std::string CountAfter(const std::string& text, const std::string& header) {
  // The header must be followed by "\r\n". Otherwise "?" is returned, which no count matches, so
  // the comparison fails visibly.
  const auto at = text.find(header + "\r\n");
  if (at == std::string::npos) {
    return "?";
  }
  const auto begin = at + header.size() + 2;
  // The count ends at the first ',' or '\r'. For "***Wires***\r\n10\r\n" this gives "10".
  return text.substr(begin, text.find_first_of(",\r", begin) - begin);
}

// --summary adds counts and limit checks on standard error and must leave the model unchanged.
TEST_F(CliFiles, SummaryGoesToStandardErrorBesideTheModel) {
  struct Row {
    std::vector<std::string> args;
    const char* basic;
  } rows[] = {
      {std::vector<std::string>(kEllipticExample), "MMANA-GAL basic: модель укладывается в ограничения\n"},
      // The designed screen of this page has more segments than the basic edition takes.
      {{"generate", "RhombOnScreen"}, "MMANA-GAL basic: превышены ограничения — сегментов "},
  };
  // The rows are taken by reference because their arguments are extended twice, first by --summary
  // and then by -o.
  for (Row& row : rows) {
    SCOPED_TRACE(row.args[1]);
    const CliRun plain = RunArgs(row.args);
    row.args.push_back("--summary");
    const CliRun summary = RunArgs(row.args);
    ASSERT_EQ(plain.status, kExitOk) << plain.err;
    ASSERT_EQ(summary.status, kExitOk) << summary.err;
    // Without --summary standard error stays empty.
    EXPECT_TRUE(plain.err.empty());
    EXPECT_EQ(summary.out, plain.out);
    const std::string& err = summary.err;
    // The summary opens with the wire count, which must equal the count written in the model
    // itself.
    EXPECT_EQ(err.rfind("Проводов: " + CountAfter(plain.out, "***Wires***") + "\n", 0), 0u) << err;
    EXPECT_NE(err.find("\nИсточников: " + CountAfter(plain.out, "*** Source ***") + "\n"), std::string::npos);
    EXPECT_NE(err.find("\nНагрузок: " + CountAfter(plain.out, "*** Load ***") + "\n"), std::string::npos);
    EXPECT_NE(err.find("\nСегментов (оценка): "), std::string::npos);
    EXPECT_NE(err.find(row.basic), std::string::npos) << err;
    // The second edition's check must pass for both rows, even where the first edition's limits
    // are exceeded.
    EXPECT_NE(err.find("\nMMANA-GAL PRO: модель укладывается в ограничения\n"), std::string::npos);

    // Written to a file, the model is the same and the summary still goes to standard error.
    const fs::path target = dir_ / "model.maa";
    // Appended after --summary, so this run both summarises and writes to the file.
    row.args.insert(row.args.end(), {"-o", target.string()});
    const CliRun saved = RunArgs(row.args);
    ASSERT_EQ(saved.status, kExitOk) << saved.err;
    EXPECT_TRUE(saved.out.empty());
    // The summary does not depend on where the model goes.
    EXPECT_EQ(saved.err, summary.err);
    EXPECT_EQ(ReadFile(target), plain.out);
  }
}

// As the rows show, filled cells are done*width/total rounded down and the percentage is rounded
// down. Work done beyond the total is capped at a full bar and 100%, a total of zero counts as
// complete, and a width of zero still draws one cell.
TEST(Cli, ProgressBarText) {
  struct Row {
    std::size_t done, total;
    int width;
    const char* text;
  } rows[] = {
      {0, 200, 10, "[----------]   0%"},
      {1, 200, 10, "[----------]   0%"},
      {100, 200, 10, "[#####-----]  50%"},
      {199, 200, 10, "[#########-]  99%"},
      {200, 200, 10, "[##########] 100%"},
      {300, 200, 4, "[####] 100%"},
      {0, 0, 3, "[###] 100%"},
      {1, 3, 0, "[-]  33%"},
  };
  for (const Row& row : rows) {
    // For example, 199 of 200 at width 10 gives 9 filled cells (9.95 rounded down) and 99%.
    EXPECT_EQ(ProgressBarText(row.done, row.total, row.width), row.text) << row.done << "/" << row.total;
  }
  // The text is width + 7 characters long, as in the 17 of the width-10 rows, so 47 means the
  // default width is 40.
  EXPECT_EQ(ProgressBarText(1, 2).size(), 47u);
}

// A model of 60,000 wires: a text of several chunks, so the bar moves.
const std::initializer_list<std::string> kBigModel = {
    "generate",        "CGD", "-s", "CGDDipoleCountEdit=300", "-s", "CGDStageCountEdit=100", "-s",
    "CGDScreenGroup=2"};

// The bar is drawn only when --progress is given and the context marks standard error as a
// terminal. All four combinations are tried.
TEST(Cli, ProgressBarOnlyWhenAskedForAndStandardErrorIsATerminal) {
  struct Row {
    bool option;
    bool terminal;
  } rows[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  std::string plain;
  for (const Row& row : rows) {
    std::vector<std::string> args(kBigModel);
    if (row.option) {
      args.emplace_back("--progress");
    }
    std::ostringstream out, err;
    // A default context, with only the terminal flag changed per row.
    CliContext context;
    context.errIsTerminal = row.terminal;
    ASSERT_EQ(RunCli(args, out, err, context), kExitOk) << err.str();
    // The first run's model becomes the reference for the other three.
    if (plain.empty()) {
      plain = out.str();
    }
    // The bar never changes the model.
    EXPECT_EQ(out.str(), plain);
    // In the three other cases standard error must stay empty.
    if (!(row.option && row.terminal)) {
      EXPECT_EQ(err.str(), "") << row.option << row.terminal;
      continue;
    }
    // Frames drawn over each other, from the first chunk to the end, then a line break.
    const std::string bar = err.str();
    // Each frame starts with '\r' so it overwrites the previous one. More than two frames must be
    // drawn, and the line ends once with the 100% frame.
    EXPECT_EQ(bar.front(), '\r');
    EXPECT_GT(std::count(bar.begin(), bar.end(), '\r'), 2);
    EXPECT_EQ(bar.substr(bar.size() - 7), "] 100%\n");
    EXPECT_EQ(std::count(bar.begin(), bar.end(), '\n'), 1);
  }
  // Checks the test's own premise: the model spans more than three chunks, so the bar has several
  // frames to draw.
  EXPECT_GT(plain.size(), 3 * app::kModelChunkSize);
}

// The flag is already raised when the run starts, so the write is stopped. The earlier file must
// be kept and no temporary left.
TEST_F(CliFiles, InterruptLeavesTheEarlierFile) {
  const fs::path target = dir_ / "model.maa";
  std::ofstream(target, std::ios::binary) << "earlier model";
  // The context holds a pointer to this flag, so the flag must outlive the RunCli call.
  const std::atomic<bool> interrupted{true};
  CliContext context;
  context.interrupted = &interrupted;
  std::vector<std::string> args(kBigModel);
  args.insert(args.end(), {"-o", target.string()});
  std::ostringstream out, err;
  EXPECT_EQ(RunCli(args, out, err, context), kExitRefused);
  // The message contains the word for interrupted.
  EXPECT_NE(err.str().find("прервана"), std::string::npos);
  EXPECT_EQ(ReadFile(target), "earlier model");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"model.maa"});
}

// A large model written to a file must match what standard output receives, chunk boundaries
// included.
TEST_F(CliFiles, StreamedFileEqualsStandardOutput) {
  const fs::path target = dir_ / "big.maa";
  std::vector<std::string> args(kBigModel);
  args.insert(args.end(), {"-s", "AutoCaptionBox=0", "-s", "CaptionEdit=Решётка", "-o", target.string()});
  std::ostringstream out, err;
  ASSERT_EQ(RunCli(args, out, err), kExitOk) << err.str();
  // Drops the trailing "-o" and its path, so the second run prints to standard output instead.
  args.resize(args.size() - 2);
  const CliRun toStdout = [&] {
    std::ostringstream o, e;
    const int status = RunCli(args, o, e);
    return CliRun{status, o.str(), e.str()};
  }();
  ASSERT_EQ(toStdout.status, kExitOk);
  const std::string file = ReadFile(target);
  // Only the sizes are printed on failure, so two very large texts are not dumped.
  EXPECT_TRUE(file == toStdout.out) << "sizes " << file.size() << " and " << toStdout.out.size();
  // The file opens with the fixed caption in the Windows code page.
  EXPECT_EQ(file.rfind(app::EncodeWindows1251("Решётка") + "\r\n*\r\n", 0), 0u);
  EXPECT_EQ(Entries(), std::vector<fs::path>{"big.maa"});
}

TEST_F(CliFiles, SettingsFileWithDamagedValues) {
  const fs::path ini = dir_ / "Zentrel.conf";
  // Numbers beyond 32 and 64 bits are corrected into the limits, as a typed number would be.
  {
    std::ofstream file(ini);
    file << "[General]\nRCountEdit=4294967298\nRLengthGroup=99999999999999999999999\n";
  }
  const CliRun big = RunWith({"generate", "Rhombic", "--settings", ini.string(), "--locale", "C"});
  ASSERT_EQ(big.status, kExitOk) << big.err;
  // Matching RCountEdit=1000 shows 4294967298 was clamped to the field's maximum. A group value
  // far beyond 64 bits ends as choice 2.
  EXPECT_EQ(
      big.out,
      RunWith({"generate", "Rhombic", "-s", "RCountEdit=1000", "-s", "RLengthGroup=2", "--locale", "C"}).out);
  // 4294967298 is 2^32 + 2, so a value cut to 32 bits would read as 2. A differing output shows it
  // was not wrapped that way.
  EXPECT_NE(big.out, RunWith({"generate", "Rhombic", "-s", "RCountEdit=2", "--locale", "C"}).out);
  // An unquoted comma splits a text into parts: reported, nothing written.
  {
    std::ofstream file(ini);
    // An unquoted comma makes the INI value a list, which cannot serve as a caption, so the run is
    // refused.
    file << "[General]\nAutoCaptionBox=0\nCaptionEdit=Ромб, 20 м\n";
  }
  const CliRun comma = RunWith({"generate", "Elliptic", "--settings", ini.string()});
  EXPECT_EQ(comma.status, kExitRefused);
  EXPECT_EQ(comma.out, "");
  EXPECT_NE(comma.err.find("CaptionEdit не прочитано: текст с запятой должен быть в кавычках: Ромб, 20 м"),
            std::string::npos)
      << comma.err;
  {
    std::ofstream file(ini);
    // Quoted, the same text reads as one value, comma included.
    file << "[General]\nAutoCaptionBox=0\nCaptionEdit=\"Ромб, 20 м\"\n";
  }
  const CliRun quoted = RunWith({"generate", "Elliptic", "--settings", ini.string()});
  ASSERT_EQ(quoted.status, kExitOk) << quoted.err;
  EXPECT_EQ(NameLine(quoted.out), "Ромб, 20 м");
}

// "-o -" means standard output. The model must match a plain run, and no file named "-" may appear
// in the working directory.
TEST_F(CliFiles, DashIsStandardOutput) {
  const fs::path dash = fs::current_path() / "-";
  ASSERT_FALSE(fs::exists(dash));
  std::vector<std::string> args(kEllipticExample);
  const std::string plain = RunArgs(args).out;
  args.insert(args.end(), {"-o", "-"});
  const CliRun run = RunArgs(args);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out, plain);
  EXPECT_FALSE(fs::exists(dash));
}

// A caption with characters outside the Windows Cyrillic code page is written anyway, with one
// warning that lists the characters lost.
TEST(Cli, NameOutsideTheCodePageIsWarnedOf) {
  const CliRun run =
      RunWith({"generate", "Helix", "-s", "AutoCaptionBox=0", "-s", "CaptionEdit=Спираль 日本 €"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.err, app::ModelNameEncodingWarning("Спираль 日本 €") + "\n");
  EXPECT_NE(run.err.find(": 日本\n"), std::string::npos) << run.err;
  // Each unmappable character becomes one '?'. "€" has a form in the code page and is kept.
  EXPECT_EQ(NameLine(run.out), "Спираль ?? €");
}

// A stream that takes nothing, as standard output on a full disk or a closed pipe.
class RefusingBuffer final : public std::streambuf {
protected:
  // overflow returning eof and xsputn returning 0 make every write fail, so the stream sets its
  // bad state as a full disk would.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Each command must turn a failed standard output into a refusal, including help, calc and a model
// write.
TEST(Cli, UnwrittenOutputIsAFailure) {
  const std::vector<std::vector<std::string>> commands = {{"pages"},
                                                          {"params", "Rhombic"},
                                                          {"calc", "2", "+", "2", "="},
                                                          {"--help"},
                                                          std::vector<std::string>(kEllipticExample)};
  for (const auto& args : commands) {
    RefusingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(RunCli(args, out, err), kExitRefused) << args.front();
    // One message, whoever noticed.
    const std::string said = err.str();
    // Exactly one line is written, whichever part of the program first saw the failure.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("стандартный вывод"), std::string::npos) << said;
  }
}

TEST(Cli, HangUpAndTerminationInterruptLikeCtrlC) {
  // The handlers are installed again on each pass, and the same flag is returned by reference.
  for (int signal : {SIGINT, SIGHUP, SIGTERM}) {
    std::atomic<bool>& interrupted = InstallInterruptHandlers();
    interrupted = false;
    // std::raise returns only after the handler has run, so the flag can be checked at once in the
    // same thread.
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(interrupted.load()) << signal;
    // A second one waits for the clean-up like the first: the handler stays.
    interrupted = false;
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(interrupted.load()) << signal;
    // Passing nullptr as the new action only reads the handler currently installed.
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    EXPECT_NE(now.sa_handler, SIG_DFL) << signal;
  }
  // Default handlers are restored so later tests, and the process itself, react to these signals
  // normally.
  for (int signal : {SIGINT, SIGHUP, SIGTERM}) {
    std::signal(signal, SIG_DFL);
  }
}

TEST(ModelFile, Windows1251) {
  // lossless reports whether every character had a form in the code page.
  bool lossless = false;
  EXPECT_EQ(app::EncodeWindows1251("Ромб №1 – ёЁ", &lossless), "\xD0\xEE\xEC\xE1 \xB9\x31 \x96 \xB8\xA8");
  EXPECT_TRUE(lossless);
  // Of the two multi-byte characters, one maps to a single byte and the other becomes one '?',
  // which clears lossless.
  EXPECT_EQ(app::EncodeWindows1251("a\xE2\x82\xAC\xF0\x9F\x98\x80z", &lossless), "a\x88?z");
  EXPECT_FALSE(lossless);
  // An incomplete UTF-8 sequence also becomes '?', and the next character is kept.
  EXPECT_EQ(app::EncodeWindows1251("\xC3(", &lossless), "?(");
  EXPECT_FALSE(lossless);
  // Decoding turns the same bytes back into the characters they were encoded from.
  EXPECT_EQ(app::DecodeWindows1251("\xD0\xEE\xEC\xE1 \xB9"), "Ромб №");
}

} // namespace
} // namespace zentrel::cli
