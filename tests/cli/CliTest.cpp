#include "cli/Cli.h"
#include "app/ModelFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun RunWith(std::initializer_list<std::string> args) {
  const std::vector<std::string> list(args);
  std::ostringstream out, err;
  const int status = RunCli(list, out, err);
  return {status, out.str(), err.str()};
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class CliFiles : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentrel-cli-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<fs::path> Entries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      entries.push_back(entry.path().filename());
    }
    return entries;
  }

  fs::path dir_;
};

const std::initializer_list<std::string> kEllipticExample = {
    "generate", "Elliptic",       "-s", "FrequencyEdit=299.8", "-s", "ERadiusAEdit=2",
    "-s",       "ERadiusBEdit=1", "-s", "ECurrencyEdit=3"};

TEST(Cli, PagesListsNameAndCaption) {
  const CliRun run = RunWith({"pages"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_NE(run.out.find("Rhombic\t&Ромбическая антенна\n"), std::string::npos);
  EXPECT_NE(run.out.find("Elliptic\t&Эллиптическая антенна\n"), std::string::npos);
}

TEST(Cli, ParamsShowsHeaderAndPageControls) {
  const CliRun run = RunWith({"params", "Rhombic"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_NE(run.out.find("FrequencyEdit\tfloat\t2450.0\t0.0..100.0\tfree\t"), std::string::npos);
  EXPECT_NE(run.out.find(
                "RPhiEdit\tfloat\t45.0\t30.0..85.0\tlimited\tПоловина &тупого угла ромба (градусы):\tPhi\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("  2: Задат&ь вручную:\n"), std::string::npos);
  EXPECT_EQ(run.out.find("ERadiusAEdit"), std::string::npos);
}

TEST(Cli, GenerateWritesModelToStandardOutput) {
  const CliRun run = RunWith(kEllipticExample);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // The automatic name, in the Windows Cyrillic code page.
  const std::string name =
      app::EncodeWindows1251("Эллиптическая антенна: N=3; Phi=63.435 град.; L=2.236068 wl");
  const std::string head = name + "\r\n*\r\n299.8\r\n***Wires***\r\n10\r\n";
  EXPECT_EQ(run.out.substr(0, head.size()), head);
  EXPECT_NE(run.out.find("\r\n0,\t20.0,\t0,\t258.687467,\t120.0,\t0.0,\t0.0\r\n"), std::string::npos);
  EXPECT_TRUE(run.err.empty());
}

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
  };
  for (const Row& row : rows) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(row.args, out, err), kExitRefused) << row.message;
    EXPECT_TRUE(out.str().empty()) << row.message;
    EXPECT_NE(err.str().find(row.message), std::string::npos) << err.str();
  }
}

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
}

TEST_F(CliFiles, GenerateWritesTheExpectedFile) {
  const fs::path target = dir_ / "elliptic.maa";
  std::vector<std::string> args(kEllipticExample);
  args.insert(args.end(), {"-s", "AutoCaptionBox=0", "-s", "CaptionEdit=Эллипс", "-o", target.string()});
  std::ostringstream out, err;
  ASSERT_EQ(RunCli(args, out, err), kExitOk) << err.str();
  EXPECT_TRUE(out.str().empty());
  EXPECT_EQ(ReadFile(target), ReadFile(fs::path(ZENTREL_TEST_DATA) / "elliptic-example.maa"));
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
    EXPECT_NE(run.err.find("Невозможно сохранить файл!"), std::string::npos);
  }
  const CliRun refused = RunWith({"generate", "Elliptic", "-s", "FrequencyEdit=0", "-o", target.string()});
  EXPECT_EQ(refused.status, kExitRefused);
  EXPECT_EQ(ReadFile(target), "earlier model");
  auto entries = Entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<fs::path>{"old.maa", "taken.maa"}));
}

std::string NameLine(const std::string& bytes) {
  return app::DecodeWindows1251(bytes.substr(0, bytes.find("\r\n")));
}

TEST(Cli, AssignmentsActAsStoredSettings) {
  // Unchecking the box converts the designed lengths to metres before the given lengths apply.
  const CliRun metres = RunWith({"generate", "Elliptic", "-s", "InLambdaBox=0", "-s", "ECurrencyEdit=1"});
  ASSERT_EQ(metres.status, kExitOk) << metres.err;
  EXPECT_EQ(NameLine(metres.out), "Эллиптическая антенна: N=1; Phi=63.435 град.; L=0.273622 м");
  const CliRun given = RunWith(
      {"generate", "Elliptic", "-s", "ERadiusAEdit=2", "-s", "InLambdaBox=0", "-s", "ECurrencyEdit=1"});
  EXPECT_NE(given.out.find("\r\n-2.0,\t-0.0035,\t0.0,\t-2.0,"), std::string::npos);
  // The locale gives the separator of the numbers in the name, never of the model's numbers.
  const CliRun comma = RunWith({"generate", "Elliptic", "--locale", "ru_RU", "-s", "FrequencyEdit=299.8"});
  EXPECT_EQ(NameLine(comma.out), "Эллиптическая антенна: N=19; Phi=63,435 град.; L=2,236068 wl");
  EXPECT_EQ(comma.out.substr(comma.out.find("\r\n")),
            RunWith({"generate", "Elliptic", "--locale", "C", "-s", "FrequencyEdit=299.8"})
                .out.substr(comma.out.find("\r\n")));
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
  for (Row& row : rows) {
    row.args.insert(row.args.end(), {"--locale", "C"});
    std::ostringstream out, err;
    ASSERT_EQ(RunCli(row.args, out, err), kExitOk) << err.str();
    EXPECT_EQ(NameLine(out.str()), row.name);
  }
}

TEST_F(CliFiles, SettingsFileOfTheWindow) {
  const fs::path ini = dir_ / "Zentrel.conf";
  {
    std::ofstream file(ini);
    file << "[General]\nFrequencyEdit=@ByteArray(\\0\\0\\0\\0\\0\\xc0r@)\nECurrencyEdit=2\nInLambdaBox=1\n"
            "RPhiEdit=oops\n";
  }
  const CliRun run = RunWith({"generate", "Elliptic", "--settings", ini.string()});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(NameLine(run.out), "Эллиптическая антенна: N=2; Phi=63.435 град.; L=2.236068 wl");
  EXPECT_NE(run.out.find("\r\n300.0\r\n"), std::string::npos);
  EXPECT_NE(run.err.find("RPhiEdit"), std::string::npos);
  // Assignments win over the file.
  const CliRun over = RunWith({"generate", "Elliptic", "--settings", ini.string(), "-s", "ECurrencyEdit=4"});
  EXPECT_EQ(NameLine(over.out).rfind("Эллиптическая антенна: N=4;", 0), 0u);
  EXPECT_EQ(RunWith({"generate", "Elliptic", "--settings", (dir_ / "none.conf").string()}).status,
            kExitRefused);
}

CliRun RunArgs(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

// The count that follows a section header of the model text, e.g. "*** Source ***\r\n3,\t1".
std::string CountAfter(const std::string& text, const std::string& header) {
  const auto at = text.find(header + "\r\n");
  if (at == std::string::npos) {
    return "?";
  }
  const auto begin = at + header.size() + 2;
  return text.substr(begin, text.find_first_of(",\r", begin) - begin);
}

TEST_F(CliFiles, SummaryGoesToStandardErrorBesideTheModel) {
  struct Row {
    std::vector<std::string> args;
    const char* basic;
  } rows[] = {
      {std::vector<std::string>(kEllipticExample), "MMANA-GAL basic: модель укладывается в ограничения\n"},
      // The designed screen of this page has more segments than the basic edition takes.
      {{"generate", "RhombOnScreen"}, "MMANA-GAL basic: превышены ограничения — сегментов "},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.args[1]);
    const CliRun plain = RunArgs(row.args);
    row.args.push_back("--summary");
    const CliRun summary = RunArgs(row.args);
    ASSERT_EQ(plain.status, kExitOk) << plain.err;
    ASSERT_EQ(summary.status, kExitOk) << summary.err;
    EXPECT_TRUE(plain.err.empty());
    EXPECT_EQ(summary.out, plain.out);
    const std::string& err = summary.err;
    EXPECT_EQ(err.rfind("Проводов: " + CountAfter(plain.out, "***Wires***") + "\n", 0), 0u) << err;
    EXPECT_NE(err.find("\nИсточников: " + CountAfter(plain.out, "*** Source ***") + "\n"), std::string::npos);
    EXPECT_NE(err.find("\nНагрузок: " + CountAfter(plain.out, "*** Load ***") + "\n"), std::string::npos);
    EXPECT_NE(err.find("\nСегментов (оценка): "), std::string::npos);
    EXPECT_NE(err.find(row.basic), std::string::npos) << err;
    EXPECT_NE(err.find("\nMMANA-GAL PRO: модель укладывается в ограничения\n"), std::string::npos);

    // Written to a file, the model is the same and the summary still goes to standard error.
    const fs::path target = dir_ / "model.maa";
    row.args.insert(row.args.end(), {"-o", target.string()});
    const CliRun saved = RunArgs(row.args);
    ASSERT_EQ(saved.status, kExitOk) << saved.err;
    EXPECT_TRUE(saved.out.empty());
    EXPECT_EQ(saved.err, summary.err);
    EXPECT_EQ(ReadFile(target), plain.out);
  }
}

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
    EXPECT_EQ(ProgressBarText(row.done, row.total, row.width), row.text) << row.done << "/" << row.total;
  }
  EXPECT_EQ(ProgressBarText(1, 2).size(), 47u);
}

// A model of 60,000 wires: a text of several chunks, so the bar moves.
const std::initializer_list<std::string> kBigModel = {
    "generate",        "CGD", "-s", "CGDDipoleCountEdit=300", "-s", "CGDStageCountEdit=100", "-s",
    "CGDScreenGroup=2"};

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
    CliContext context;
    context.errIsTerminal = row.terminal;
    ASSERT_EQ(RunCli(args, out, err, context), kExitOk) << err.str();
    if (plain.empty()) {
      plain = out.str();
    }
    // The bar never changes the model.
    EXPECT_EQ(out.str(), plain);
    if (!(row.option && row.terminal)) {
      EXPECT_EQ(err.str(), "") << row.option << row.terminal;
      continue;
    }
    // Frames drawn over each other, from the first chunk to the end, then a line break.
    const std::string bar = err.str();
    EXPECT_EQ(bar.front(), '\r');
    EXPECT_GT(std::count(bar.begin(), bar.end(), '\r'), 2);
    EXPECT_EQ(bar.substr(bar.size() - 7), "] 100%\n");
    EXPECT_EQ(std::count(bar.begin(), bar.end(), '\n'), 1);
  }
  EXPECT_GT(plain.size(), 3 * app::kModelChunkSize);
}

TEST_F(CliFiles, InterruptLeavesTheEarlierFile) {
  const fs::path target = dir_ / "model.maa";
  std::ofstream(target, std::ios::binary) << "earlier model";
  const std::atomic<bool> interrupted{true};
  CliContext context;
  context.interrupted = &interrupted;
  std::vector<std::string> args(kBigModel);
  args.insert(args.end(), {"-o", target.string()});
  std::ostringstream out, err;
  EXPECT_EQ(RunCli(args, out, err, context), kExitRefused);
  EXPECT_NE(err.str().find("прервана"), std::string::npos);
  EXPECT_EQ(ReadFile(target), "earlier model");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"model.maa"});
}

TEST_F(CliFiles, StreamedFileEqualsStandardOutput) {
  const fs::path target = dir_ / "big.maa";
  std::vector<std::string> args(kBigModel);
  args.insert(args.end(), {"-s", "AutoCaptionBox=0", "-s", "CaptionEdit=Решётка", "-o", target.string()});
  std::ostringstream out, err;
  ASSERT_EQ(RunCli(args, out, err), kExitOk) << err.str();
  args.resize(args.size() - 2);
  const CliRun toStdout = [&] {
    std::ostringstream o, e;
    const int status = RunCli(args, o, e);
    return CliRun{status, o.str(), e.str()};
  }();
  ASSERT_EQ(toStdout.status, kExitOk);
  const std::string file = ReadFile(target);
  EXPECT_TRUE(file == toStdout.out) << "sizes " << file.size() << " and " << toStdout.out.size();
  EXPECT_EQ(file.rfind(app::EncodeWindows1251("Решётка") + "\r\n*\r\n", 0), 0u);
  EXPECT_EQ(Entries(), std::vector<fs::path>{"big.maa"});
}

TEST(ModelFile, Windows1251) {
  bool lossless = false;
  EXPECT_EQ(app::EncodeWindows1251("Ромб №1 – ёЁ", &lossless), "\xD0\xEE\xEC\xE1 \xB9\x31 \x96 \xB8\xA8");
  EXPECT_TRUE(lossless);
  EXPECT_EQ(app::EncodeWindows1251("a\xE2\x82\xAC\xF0\x9F\x98\x80z", &lossless), "a\x88?z");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(app::EncodeWindows1251("\xC3(", &lossless), "?(");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(app::DecodeWindows1251("\xD0\xEE\xEC\xE1 \xB9"), "Ромб №");
}

} // namespace
} // namespace zentrel::cli
