#include "cli/Cli.h"
#include "app/ModelFile.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  EXPECT_EQ(run.out.substr(0, 15), "\r\n*\r\n299.8\r\n***");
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
  args.insert(args.end(), {"-s", "CaptionEdit=Эллипс", "-o", target.string()});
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

TEST(ModelFile, Windows1251) {
  bool lossless = false;
  EXPECT_EQ(EncodeWindows1251("Ромб №1 – ёЁ", &lossless), "\xD0\xEE\xEC\xE1 \xB9\x31 \x96 \xB8\xA8");
  EXPECT_TRUE(lossless);
  EXPECT_EQ(EncodeWindows1251("a\xE2\x82\xAC\xF0\x9F\x98\x80z", &lossless), "a\x88?z");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(EncodeWindows1251("\xC3(", &lossless), "?(");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(DecodeWindows1251("\xD0\xEE\xEC\xE1 \xB9"), "Ромб №");
}

} // namespace
} // namespace zentrel::cli
