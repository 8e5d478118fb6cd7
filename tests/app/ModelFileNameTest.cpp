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

// The save decision of the generate command, with the overwrite question answered by the test.
class PermitModelSaveTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentrel-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  bool Permit(const fs::path& path) {
    return PermitModelSave(path.string(), [this](std::string_view name) {
      questions_.emplace_back(name);
      return answer_;
    });
  }

  fs::path dir_;
  std::vector<std::string> questions_;
  bool answer_ = false;
};

TEST_F(PermitModelSaveTest, NewFileInAnExistingFolder) {
  EXPECT_TRUE(Permit(dir_ / "new.maa"));
  EXPECT_TRUE(questions_.empty());
}

TEST_F(PermitModelSaveTest, AnExistingFileIsOverwrittenOnlyAfterYes) {
  std::ofstream(dir_ / "old.maa") << "earlier";
  answer_ = false;
  EXPECT_FALSE(Permit(dir_ / "old.maa"));
  answer_ = true;
  EXPECT_TRUE(Permit(dir_ / "old.maa"));
  // The question names the file, not its folder.
  EXPECT_EQ(questions_, (std::vector<std::string>{"old.maa", "old.maa"}));
}

TEST_F(PermitModelSaveTest, OneMissingFolderLevelIsCreated) {
  EXPECT_TRUE(Permit(dir_ / "one" / "model.maa"));
  EXPECT_TRUE(fs::is_directory(dir_ / "one"));
  EXPECT_FALSE(Permit(dir_ / "two" / "levels" / "model.maa"));
  EXPECT_FALSE(fs::exists(dir_ / "two"));
  EXPECT_TRUE(questions_.empty());
}

// Any file (a picture too): a new name needs no question, an existing one the answer yes.
TEST_F(PermitModelSaveTest, OverwriteIsAskedOnlyForAnExistingFile) {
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

TEST_F(PermitModelSaveTest, ANameWithoutFolderIsRefused) {
  EXPECT_FALSE(PermitModelSave("bare-name.maa", [](std::string_view) { return true; }));
}

} // namespace
} // namespace zentrel::app
