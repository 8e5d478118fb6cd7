#include "app/ModelFileName.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zentrel::app {
namespace {

namespace fs = std::filesystem;

struct NameCase {
  std::string_view text;
  std::string_view directory;
  std::string_view fixed;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.text;
}

class ModelFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ModelFileNames, FolderPartAndExtension) {
  const NameCase& c = GetParam();
  EXPECT_EQ(DirectoryPart(c.text), c.directory);
  EXPECT_EQ(FileNamePart(c.text), c.text.substr(c.directory.size()));
  EXPECT_EQ(ReplaceModelExtension(c.text), c.fixed);
}

const NameCase kNameCases[] = {
    {"", "", ".maa"},
    {"model", "", "model.maa"},
    {"/home/op/model.txt", "/home/op/", "/home/op/model.maa"},
    {"/home/op.v2/model", "/home/op.v2/", "/home/op.v2/model.maa"},
    {"/a/b/archive.tar.gz", "/a/b/", "/a/b/archive.tar.maa"},
    {"/a/b/", "/a/b/", "/a/b/.maa"},
#ifdef _WIN32
    {"C:model.txt", "C:", "C:model.maa"},
    {"C:\\ant\\model.txt", "C:\\ant\\", "C:\\ant\\model.maa"},
#else
    // A backslash is an ordinary character of a file name here.
    {"/a/b\\c.txt", "/a/", "/a/b\\c.maa"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Names, ModelFileNames, ::testing::ValuesIn(kNameCases), zentrel_test::RowName{});

// The model file's folder and the overwrite question, in a folder of the test's own.
class ModelSaveRulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentrel-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::vector<std::string> questions_;
  bool answer_ = false;
};

TEST_F(ModelSaveRulesTest, AnExistingFolderIsKept) {
  EXPECT_TRUE(MakeModelFolder((dir_ / "new.maa").string()));
  EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(ModelSaveRulesTest, OneMissingFolderLevelIsCreated) {
  EXPECT_TRUE(MakeModelFolder((dir_ / "one" / "model.maa").string()));
  EXPECT_TRUE(fs::is_directory(dir_ / "one"));
  EXPECT_FALSE(MakeModelFolder((dir_ / "two" / "levels" / "model.maa").string()));
  EXPECT_FALSE(fs::exists(dir_ / "two"));
}

// Any file (a picture too): a new name needs no question, an existing one the answer yes; the question
// names the file, not its folder.
TEST_F(ModelSaveRulesTest, OverwriteIsAskedOnlyForAnExistingFile) {
  std::ofstream(dir_ / "old.png") << "earlier";
  const auto ask = [this](std::string_view name) {
    questions_.emplace_back(name);
    return answer_;
  };
  EXPECT_TRUE(PermitOverwrite((dir_ / "new.png").string(), ask));
  EXPECT_FALSE(PermitOverwrite((dir_ / "old.png").string(), ask));
  answer_ = true;
  EXPECT_TRUE(PermitOverwrite((dir_ / "old.png").string(), ask));
  EXPECT_EQ(questions_, (std::vector<std::string>{"old.png", "old.png"}));
}

TEST_F(ModelSaveRulesTest, ANameWithoutFolderHasNone) {
  EXPECT_FALSE(MakeModelFolder("bare-name.maa"));
}

// A first start's name: antenna.maa in the documents folder, else in the home folder.
TEST(FirstModelFile, InTheDocumentsFolderElseAtHome) {
  EXPECT_EQ(FirstModelFile("/home/u/Документы", "/home/u"), fs::path("/home/u/Документы/antenna.maa"));
  EXPECT_EQ(FirstModelFile("", "/home/u"), fs::path("/home/u/antenna.maa"));
}

} // namespace
} // namespace zentrel::app
