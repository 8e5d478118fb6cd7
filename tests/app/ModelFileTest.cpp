#include "app/ModelFile.h"

#include "GeneratorTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zentrel {
namespace {

namespace fs = std::filesystem;
using testing::Assignments;
using testing::BuildModel;

// The file bytes composed independently of the writer: the lines of the text with every wire and
// source line rendered on its own, the name encoded, each line ended by CR LF.
std::string ExpectedBytes(const TMAAFile& model) {
  std::vector<std::string> lines;
  model.SaveToStrings(lines);
  const std::size_t wires = model.Wires().size();
  for (std::size_t i = 0; i < wires; ++i) {
    lines.at(5 + i) = model.Wires()[i].GetText();
  }
  for (std::size_t i = 0; i < model.Sources().size(); ++i) {
    lines.at(7 + wires + i) = model.Sources()[i].GetText();
  }
  std::string bytes = app::EncodeWindows1251(lines.front()) + "\r\n";
  for (std::size_t i = 1; i < lines.size(); ++i) {
    bytes += lines[i];
    bytes += "\r\n";
  }
  return bytes;
}

// Compares texts without printing megabytes: the sizes and the first differing byte.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  const auto diff = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  if (diff.first == actual.end() && diff.second == expected.end()) {
    return ::testing::AssertionSuccess();
  }
  const auto at = static_cast<std::size_t>(diff.first - actual.begin());
  return ::testing::AssertionFailure()
         << "sizes " << actual.size() << " and " << expected.size() << ", first difference at byte " << at
         << ": \"" << actual.substr(at, 20) << "\" instead of \"" << expected.substr(at, 20) << "\"";
}

struct ModelRow {
  const char* page;
  Assignments assignments;
  const char* name;
};

// Real models of several pages: sources, R and L/C loads, a ground; Cyrillic, ASCII and empty names.
const ModelRow kModels[] = {
    {"CGD", {{"CGDScreenGroup", "3"}, {"CGDDipoleCountEdit", "6"}}, "Антенна СГД: L=0.5 wl"},
    {"Rhombic", {{"RModifiedGroup", "1"}, {"RInvertPowerBox", "1"}}, "Ромб"},
    {"TWA", {}, "Антенна бегущей волны №2 – ёЁ"},
    {"Helix", {}, "helix"},
    {"Elliptic", {}, ""},
    {"RhombOnScreen", {{"ROSTypeGroup", "4"}}, "Ромб с рефлектором"},
};

std::unique_ptr<TMAAFile> NamedModel(const ModelRow& row) {
  auto model = BuildModel(row.page, row.assignments);
  if (model) {
    model->ModelName = row.name;
  }
  return model;
}

struct Recorded {
  std::vector<std::string> chunks;
  std::vector<std::pair<std::size_t, std::size_t>> progress;
  std::string Joined() const {
    std::string all;
    for (const auto& chunk : chunks) {
      all += chunk;
    }
    return all;
  }
};

app::WriteResult Record(const TMAAFile& model, std::size_t chunkSize, Recorded& rec,
                        const std::atomic<bool>* cancel = nullptr,
                        const std::function<void(std::size_t, std::size_t)>& onProgress = {}) {
  return app::WriteModelFile(
      model,
      [&](std::string_view chunk) {
        rec.chunks.emplace_back(chunk);
        return true;
      },
      [&](std::size_t done, std::size_t total) {
        rec.progress.emplace_back(done, total);
        if (onProgress) {
          onProgress(done, total);
        }
      },
      cancel, chunkSize);
}

// Every chunk holds something and no more than the chunk size.
::testing::AssertionResult ChunksWithin(const Recorded& rec, std::size_t size) {
  for (std::size_t i = 0; i < rec.chunks.size(); ++i) {
    if (rec.chunks[i].empty() || rec.chunks[i].size() > size) {
      return ::testing::AssertionFailure() << "chunk " << i << " has " << rec.chunks[i].size() << " bytes";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ModelFileWriter, ChunksJoinToTheFileBytes) {
  // Sizes that cut lines everywhere, between CR and LF and inside numbers, and the real size.
  const std::size_t sizes[] = {1, 2, 3, 7, 61, 64, 127, 128, 129, 250, 4096, app::kModelChunkSize};
  for (const ModelRow& row : kModels) {
    const auto model = NamedModel(row);
    ASSERT_NE(model, nullptr);
    const std::string expected = ExpectedBytes(*model);
    ASSERT_TRUE(SameBytes(app::ModelFileBytes(*model), expected)) << row.page;
    const std::size_t lines = model->TextLineCount();
    for (std::size_t size : sizes) {
      SCOPED_TRACE(std::string(row.page) + " chunk " + std::to_string(size));
      Recorded rec;
      ASSERT_EQ(Record(*model, size, rec), app::WriteResult::Done);
      ASSERT_TRUE(SameBytes(rec.Joined(), expected));
      EXPECT_TRUE(ChunksWithin(rec, size));
      // One progress call per chunk, never going back, ending at all lines.
      ASSERT_EQ(rec.progress.size(), rec.chunks.size());
      EXPECT_TRUE(std::is_sorted(rec.progress.begin(), rec.progress.end()));
      EXPECT_EQ(rec.progress.back(), std::make_pair(lines, lines));
    }
  }
}

TEST(ModelFileWriter, BigModelInRealChunks) {
  // 30,000 wires and 15,000 sources: a text of a few chunks.
  const auto model = BuildModel("CGD", {{"CGDDipoleCountEdit", "300"},
                                        {"CGDStageCountEdit", "50"},
                                        {"CGDScreenGroup", "2"},
                                        {"AutoCaptionBox", "0"},
                                        {"CaptionEdit", "Антенна СГД"}});
  ASSERT_NE(model, nullptr);
  const std::string expected = ExpectedBytes(*model);
  ASSERT_GT(expected.size(), 2 * app::kModelChunkSize);
  for (std::size_t size : {app::kModelChunkSize, std::size_t{1'000'003}, std::size_t{300'007}}) {
    Recorded rec;
    ASSERT_EQ(Record(*model, size, rec), app::WriteResult::Done);
    EXPECT_TRUE(SameBytes(rec.Joined(), expected)) << size;
    EXPECT_TRUE(ChunksWithin(rec, size));
    // The writes stay large: each chunk holds many lines.
    EXPECT_GT(expected.size() / rec.chunks.size(), size / 16) << rec.chunks.size();
    EXPECT_EQ(rec.progress.size(), rec.chunks.size());
    EXPECT_LT(rec.progress.front().first, rec.progress.front().second);
  }
  EXPECT_TRUE(SameBytes(app::ModelFileBytes(*model), expected));
}

TEST(ModelFileWriter, CancelStopsBeforeTheNextChunk) {
  const auto model = NamedModel(kModels[0]);
  const std::string expected = ExpectedBytes(*model);
  const std::size_t size = 100;
  Recorded whole;
  ASSERT_EQ(Record(*model, size, whole), app::WriteResult::Done);
  const std::size_t allChunks = whole.chunks.size();
  ASSERT_GT(allChunks, 6u);
  struct Row {
    const char* what;
    std::size_t cancelAtCall; // 0: set before the write starts
  } rows[] = {
      {"before start", 0},
      {"first progress call", 1},
      {"midway", allChunks / 2},
      {"last progress call", allChunks},
  };
  for (const Row& row : rows) {
    std::atomic<bool> cancel{row.cancelAtCall == 0};
    Recorded rec;
    const app::WriteResult result = Record(*model, size, rec, &cancel, [&](std::size_t, std::size_t) {
      if (rec.progress.size() == row.cancelAtCall) {
        cancel = true;
      }
    });
    EXPECT_EQ(result, app::WriteResult::Cancelled) << row.what;
    EXPECT_EQ(rec.chunks.size(), row.cancelAtCall) << row.what;
    EXPECT_TRUE(SameBytes(rec.Joined(), expected.substr(0, rec.Joined().size()))) << row.what;
  }
}

TEST(ModelFileWriter, RefusedChunkFailsTheWrite) {
  const auto model = NamedModel(kModels[1]);
  int calls = 0;
  const app::WriteResult result = app::WriteModelFile(
      *model, [&](std::string_view) { return ++calls < 3; }, {}, nullptr, 50);
  EXPECT_EQ(result, app::WriteResult::Failed);
  EXPECT_EQ(calls, 3);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class SaveFiles : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zentrel-save-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    model_ = BuildModel("CGD", {{"CGDDipoleCountEdit", "40"},
                                {"CGDStageCountEdit", "10"},
                                {"AutoCaptionBox", "0"},
                                {"CaptionEdit", "Сохранение"}});
    bytes_ = app::ModelFileBytes(*model_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<fs::path> Entries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      entries.push_back(entry.path().filename());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  // The two ways to save, over the same bytes; chunks of 1000 bytes make a handful of them.
  using Save = std::function<app::WriteResult(const fs::path&, const app::WriteProgress&,
                                              const std::atomic<bool>*, std::string&)>;
  std::vector<std::pair<const char*, Save>> Saves() const {
    return {
        {"model",
         [this](const fs::path& target, const app::WriteProgress& progress, const std::atomic<bool>* cancel,
                std::string& error) {
           return app::SaveModelFile(target, *model_, progress, cancel, error, 1000);
         }},
        {"bytes",
         [this](const fs::path& target, const app::WriteProgress& progress, const std::atomic<bool>* cancel,
                std::string& error) {
           return app::SaveBytesFile(target, bytes_, progress, cancel, error, 1000);
         }},
    };
  }

  fs::path dir_;
  std::unique_ptr<TMAAFile> model_;
  std::string bytes_;
};

TEST_F(SaveFiles, SavedFileReplacesTheEarlierOne) {
  const fs::path target = dir_ / "model.maa";
  for (const auto& [what, save] : Saves()) {
    std::ofstream(target, std::ios::binary) << "earlier model";
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    std::string error;
    EXPECT_EQ(save(
                  target, [&](std::size_t done, std::size_t total) { calls.emplace_back(done, total); },
                  nullptr, error),
              app::WriteResult::Done)
        << what << error;
    EXPECT_TRUE(SameBytes(ReadFile(target), bytes_)) << what;
    EXPECT_EQ(Entries(), std::vector<fs::path>{"model.maa"}) << what;
    ASSERT_GT(calls.size(), 5u) << what;
    EXPECT_EQ(calls.back().first, calls.back().second) << what;
  }
  std::string error;
  EXPECT_TRUE(app::SaveFileAtomically(target, "plain", error));
  EXPECT_EQ(ReadFile(target), "plain");
}

TEST_F(SaveFiles, CancelKeepsTheEarlierFileAndLeavesNoTemporary) {
  const fs::path target = dir_ / "model.maa";
  std::ofstream(target, std::ios::binary) << "earlier model";
  for (const auto& [what, save] : Saves()) {
    for (int cancelAt : {0, 1, 4}) {
      std::atomic<bool> cancel{cancelAt == 0};
      int calls = 0;
      std::vector<fs::path> during;
      std::string error;
      const app::WriteResult result = save(
          target,
          [&](std::size_t, std::size_t) {
            if (++calls == cancelAt) {
              during = Entries();
              cancel = true;
            }
          },
          &cancel, error);
      EXPECT_EQ(result, app::WriteResult::Cancelled) << what << cancelAt;
      EXPECT_EQ(calls, cancelAt) << what;
      EXPECT_EQ(ReadFile(target), "earlier model") << what << cancelAt;
      EXPECT_EQ(Entries(), std::vector<fs::path>{"model.maa"}) << what << cancelAt;
      if (cancelAt > 0) {
        // The text went to a temporary file beside the target, not into it.
        EXPECT_EQ(during.size(), 2u) << what;
      }
    }
  }
}

TEST_F(SaveFiles, FailingTargetKeepsEverythingAsItWas) {
  fs::create_directories(dir_ / "taken.maa" / "inside");
  for (const auto& [what, save] : Saves()) {
    // A folder that does not exist, and a folder in the way of the rename.
    for (const fs::path& target : {dir_ / "missing" / "x.maa", dir_ / "taken.maa"}) {
      std::string error;
      EXPECT_EQ(save(target, {}, nullptr, error), app::WriteResult::Failed) << what << target;
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(Entries(), std::vector<fs::path>{"taken.maa"}) << what << target;
      EXPECT_TRUE(fs::is_directory(dir_ / "taken.maa" / "inside"));
    }
  }
}

} // namespace
} // namespace zentrel
