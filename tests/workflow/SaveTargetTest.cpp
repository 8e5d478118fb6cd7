#include "workflow/SaveTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zentrel::workflow {
namespace {

namespace fs = std::filesystem;

TEST(SaveTarget, OneNameRuleForEveryKind) {
  struct Row {
    const char* chosen;
    SaveKind kind;
    const char* file;
  };
  const Row rows[] = {
      {"/out/a.jpg", SaveKind::Picture, "/out/a.png"}, // PNG bytes under a name that says so
      {"/out/b", SaveKind::Picture, "/out/b.png"},
      {"/out/c.PNG", SaveKind::Picture, "/out/c.png"},
      {"/out/deck", SaveKind::Deck, "/out/deck.nec"},
      {"/out/deck.txt", SaveKind::Deck, "/out/deck.nec"},
      {"/out.v2/model", SaveKind::Model, "/out.v2/model.maa"},
      {"/out/archive.tar.gz", SaveKind::Model, "/out/archive.tar.maa"},
      {"/out/list", SaveKind::Manifest, "/out/list.csv"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SaveFileName(row.chosen, row.kind), row.file) << row.chosen;
  }
  // The model files keep the rule of the model file field.
  EXPECT_EQ(SaveFileName("/a/b.txt", SaveKind::Model), app::ReplaceModelExtension("/a/b.txt"));
}

TEST(SaveTarget, OneQuestionNamingTheFile) {
  EXPECT_EQ(OverwriteQuestion("band.png"), "Файл с именем band.png уже существует!\nПереписать его?");
}

class DecideSaveTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentrel-save-target-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }

  TSaveDecision Decide(const fs::path& chosen, SaveKind kind) {
    return DecideSave(chosen.string(), kind, [this](std::string_view name) {
      asked_.emplace_back(name);
      return answer_;
    });
  }

  fs::path dir_;
  std::vector<std::string> asked_;
  bool answer_ = false;
};

TEST_F(DecideSaveTest, NewFilesAreWrittenWithoutAQuestion) {
  const TSaveDecision decision = Decide(dir_ / "band.jpg", SaveKind::Picture);
  EXPECT_EQ(decision.verdict, SaveVerdict::Write);
  EXPECT_EQ(decision.file, (dir_ / "band.png").string());
  EXPECT_TRUE(asked_.empty());
}

TEST_F(DecideSaveTest, AnExistingFileIsReplacedOnlyAfterYes) {
  std::ofstream(dir_ / "deck.nec") << "old";
  EXPECT_EQ(Decide(dir_ / "deck", SaveKind::Deck).verdict, SaveVerdict::Declined);
  answer_ = true;
  EXPECT_EQ(Decide(dir_ / "deck.txt", SaveKind::Deck).verdict, SaveVerdict::Write);
  // Asked by the name the file is written under, without its folder.
  EXPECT_EQ(asked_, (std::vector<std::string>{"deck.nec", "deck.nec"}));
}

TEST_F(DecideSaveTest, TargetsThatCannotTakeAFileAreRefusedBeforeTheQuestion) {
  fs::create_directories(dir_ / "taken.png");
  std::ofstream(dir_ / "locked.nec") << "old";
  fs::permissions(dir_ / "locked.nec", fs::perms::owner_read);
  struct Row {
    fs::path chosen;
    SaveKind kind;
    const char* reason;
  };
  const Row rows[] = {
      {dir_ / "taken", SaveKind::Picture, "это папка, а не файл"},
      {dir_ / "locked", SaveKind::Deck, "файл только для чтения"},
  };
  answer_ = true;
  for (const Row& row : rows) {
    const TSaveDecision decision = Decide(row.chosen, row.kind);
    EXPECT_EQ(decision.verdict, SaveVerdict::Refused) << row.chosen;
    EXPECT_EQ(decision.error.reason, row.reason);
    EXPECT_TRUE(decision.refusal.empty());
  }
  // A name with nothing before its extension would be a hidden file.
  const TSaveDecision hidden = Decide(dir_ / ".png", SaveKind::Picture);
  EXPECT_EQ(hidden.verdict, SaveVerdict::Refused);
  EXPECT_EQ(hidden.refusal, "Не задано имя файла: укажите имя перед расширением .png");
  EXPECT_EQ(Decide(dir_ / ".maa", SaveKind::Model).refusal,
            "Не задано имя файла модели: укажите имя перед расширением .maa");
  EXPECT_TRUE(asked_.empty());
}

TEST_F(DecideSaveTest, AModelFolderIsMadeOneLevelDeep) {
  EXPECT_EQ(Decide(dir_ / "new" / "model", SaveKind::Model).verdict, SaveVerdict::Write);
  EXPECT_TRUE(fs::is_directory(dir_ / "new"));
  EXPECT_EQ(Decide(dir_ / "two" / "levels" / "model", SaveKind::Model).verdict, SaveVerdict::NoFolder);
  EXPECT_FALSE(fs::exists(dir_ / "two"));
}

} // namespace
} // namespace zentrel::workflow
