#include "app/ModelFile.h"

#include "GeneratorTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zentrel::app {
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

TEST_F(SaveFiles, FailureNamesTheTargetAndTheReason) {
  fs::create_directories(dir_ / "taken.maa");
  struct Row {
    fs::path target;
    std::string reason;
  } rows[] = {
      {dir_ / "missing" / "x.maa", std::generic_category().message(ENOENT)},
      {dir_ / "taken.maa", "это папка, а не файл"},
  };
  for (const Row& row : rows) {
    for (const auto& [what, save] : Saves()) {
      std::string error;
      ASSERT_EQ(save(row.target, {}, nullptr, error), WriteResult::Failed) << what;
      // The file the user named, never an internal temporary one.
      EXPECT_EQ(error, row.target.string() + ": " + row.reason) << what;
    }
    TSaveError failure;
    EXPECT_EQ(SaveModelFile(row.target, *model_, {}, nullptr, failure), WriteResult::Failed);
    EXPECT_EQ(failure.target, row.target);
    EXPECT_EQ(failure.reason, row.reason);
    // The same answer before anything is written, so a folder is never an overwrite question.
    TSaveError checked;
    // (A missing folder is the window's to create.)
    EXPECT_EQ(CheckSaveTarget(row.target, checked), !row.reason.starts_with("это")) << row.target;
  }
}

TEST_F(SaveFiles, SymbolicLinkIsFollowed) {
  fs::create_directories(dir_ / "real");
  const fs::path file = dir_ / "real" / "model.maa";
  struct Row {
    const char* what;
    fs::path link;
    fs::path pointsTo; // as stored in the link
  } rows[] = {
      {"absolute", dir_ / "absolute.maa", file},
      {"relative", dir_ / "relative.maa", fs::path("real") / "model.maa"},
      {"chain", dir_ / "chain.maa", "relative.maa"},
  };
  for (const Row& row : rows) {
    fs::create_symlink(row.pointsTo, row.link);
  }
  for (const Row& row : rows) {
    for (const auto& [what, save] : Saves()) {
      std::ofstream(file, std::ios::binary) << "earlier model";
      std::string error;
      ASSERT_EQ(save(row.link, {}, nullptr, error), WriteResult::Done) << row.what << what << error;
      EXPECT_TRUE(fs::is_symlink(row.link)) << row.what;
      EXPECT_EQ(fs::read_symlink(row.link), row.pointsTo) << row.what;
      EXPECT_TRUE(SameBytes(ReadFile(file), bytes_)) << row.what << what;
      EXPECT_EQ(fs::directory_entry(dir_ / "real").is_directory(), true);
      EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1)
          << row.what;
    }
  }
  // A link to a file that is not there yet creates that file.
  const fs::path dangling = dir_ / "dangling.maa";
  fs::create_symlink(fs::path("real") / "new.maa", dangling);
  std::string error;
  ASSERT_EQ(SaveBytesFile(dangling, bytes_, {}, nullptr, error), WriteResult::Done) << error;
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_TRUE(SameBytes(ReadFile(dir_ / "real" / "new.maa"), bytes_));
}

TEST_F(SaveFiles, DevicesAndPipesAreWrittenThroughOthersRefused) {
  // A null device takes the text and stays a device. The test makes its own where it may, so that a
  // fault here never costs the system its /dev/null.
  fs::path device = dir_ / "null.maa";
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    device = "/dev/null";
  }
  ASSERT_TRUE(fs::is_character_file(device));
  for (const auto& [what, save] : Saves()) {
    std::string error;
    EXPECT_EQ(save(device, {}, nullptr, error), WriteResult::Done) << what << error;
    ASSERT_TRUE(fs::is_character_file(device)) << what;
  }
  fs::remove(dir_ / "null.maa");
  // A pipe: its reader gets the whole text, and the pipe stays a pipe.
  const fs::path fifo = dir_ / "pipe.maa";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A second name of the pipe, to let a reader go should a save put a file in its place.
  const fs::path pipeItself = dir_ / "pipe-itself";
  fs::create_hard_link(fifo, pipeItself);
  for (const auto& [what, save] : Saves()) {
    std::string received;
    std::thread reader([&] { received = ReadFile(fifo); });
    std::string error;
    const WriteResult result = save(fifo, {}, nullptr, error);
    // Opening a pipe both ways never blocks, and closing it ends the text of a reader still waiting.
    close(open(pipeItself.c_str(), O_RDWR | O_NONBLOCK));
    reader.join();
    EXPECT_EQ(result, WriteResult::Done) << what << error;
    EXPECT_TRUE(SameBytes(received, bytes_)) << what;
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
  fs::remove(pipeItself);
  // A socket is no place for a model: refused, and left as it is.
  const fs::path socketPath = dir_ / "socket.maa";
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  for (const auto& [what, save] : Saves()) {
    std::string error;
    EXPECT_EQ(save(socketPath, {}, nullptr, error), WriteResult::Failed) << what;
    EXPECT_EQ(error, socketPath.string() + ": это не обычный файл");
    EXPECT_TRUE(fs::is_socket(socketPath));
  }
  close(sock);
  EXPECT_EQ(Entries(), (std::vector<fs::path>{"pipe.maa", "socket.maa"}));
}

TEST_F(SaveFiles, ReadOnlyOrForbiddenFileIsRefused) {
  struct Row {
    const char* what;
    fs::perms mode;
    bool rootMayWrite; // root passes the system's check, but not the file's read-only mark
    std::string reason;
  } rows[] = {
      {"read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false,
       "файл только для чтения"},
      {"others may write, the owner may not", fs::perms::group_all | fs::perms::others_all, true,
       std::generic_category().message(EACCES)},
  };
  for (const Row& row : rows) {
    const fs::path target = dir_ / "kept.maa";
    std::ofstream(target, std::ios::binary) << "earlier model";
    fs::permissions(target, row.mode);
    if (row.rootMayWrite && geteuid() == 0) {
      // The system lets root write any file; this case is checked when the tests run as a user.
      fs::remove(target);
      continue;
    }
    for (const auto& [what, save] : Saves()) {
      std::string error;
      EXPECT_EQ(save(target, {}, nullptr, error), WriteResult::Failed) << row.what << what;
      EXPECT_EQ(error, target.string() + ": " + row.reason) << row.what;
      EXPECT_EQ(ReadFile(target), "earlier model") << row.what;
      EXPECT_EQ(fs::status(target).permissions(), row.mode) << row.what;
      EXPECT_EQ(Entries(), std::vector<fs::path>{"kept.maa"}) << row.what;
    }
    fs::remove(target);
  }
}

TEST_F(SaveFiles, ReplacedFileKeepsModeAndOwner) {
  const fs::path target = dir_ / "private.maa";
  for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
    for (const auto& [what, save] : Saves()) {
      std::ofstream(target, std::ios::binary) << "earlier model";
      fs::permissions(target, mode);
      std::string error;
      ASSERT_EQ(save(target, {}, nullptr, error), WriteResult::Done) << what << error;
      EXPECT_TRUE(SameBytes(ReadFile(target), bytes_));
      EXPECT_EQ(fs::status(target).permissions(), mode) << what;
    }
  }
  if (geteuid() != 0) {
    return; // only root may give a file to another user
  }
  const uid_t owner = 4321;
  const gid_t group = 4322;
  ASSERT_EQ(chown(target.c_str(), owner, group), 0);
  std::string error;
  ASSERT_EQ(SaveBytesFile(target, bytes_, {}, nullptr, error), WriteResult::Done) << error;
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, owner);
  EXPECT_EQ(info.st_gid, group);
}

TEST_F(SaveFiles, LongestNameTheSystemTakes) {
  // 244 bytes: a temporary name made by adding to the target's would pass the limit of 255.
  const fs::path target = dir_ / (std::string(240, 'a') + ".maa");
  for (const auto& [what, save] : Saves()) {
    std::string error;
    ASSERT_EQ(save(target, {}, nullptr, error), WriteResult::Done) << what << error;
    EXPECT_TRUE(SameBytes(ReadFile(target), bytes_));
    EXPECT_EQ(Entries(), std::vector<fs::path>{target.filename()});
  }
  EXPECT_LT(TemporaryFilePrefix(target).size(), 32u);
}

// The id of a process that has ended: a child that exits at once.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) {
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(SaveFiles, TemporariesOfEndedSavesAreRemoved) {
  const fs::path target = dir_ / "model.maa";
  const std::string prefix = TemporaryFilePrefix(target);
  EXPECT_EQ(prefix, TemporaryFilePrefix(dir_ / "elsewhere" / "model.maa"));
  EXPECT_NE(prefix, TemporaryFilePrefix(dir_ / "other.maa"));
  const pid_t ended = EndedProcess();
  const std::string stale = prefix + std::to_string(ended) + "-3.tmp";
  // A save still running in this process, and one of another target, are left alone.
  const std::string running = prefix + std::to_string(getpid()) + "-999.tmp";
  const std::string other = TemporaryFilePrefix(dir_ / "other.maa") + std::to_string(ended) + "-0.tmp";
  for (const auto& [what, save] : Saves()) {
    // A folder of its own for each kind of save: a run lists a folder for them only once.
    const fs::path folder = dir_ / what;
    fs::create_directories(folder);
    for (const std::string& name : {stale, running, other}) {
      std::ofstream(folder / name) << "part of a model";
    }
    std::string error;
    ASSERT_EQ(save(folder / "model.maa", {}, nullptr, error), WriteResult::Done) << what << error;
    std::vector<fs::path> expected = {"model.maa", running, other};
    std::sort(expected.begin(), expected.end());
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
      entries.push_back(entry.path().filename());
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected) << what;
  }
}

TEST(ModelNames, CharactersOutsideWindows1251) {
  struct Row {
    const char* name;
    const char* lost;
  } rows[] = {
      {"Ромб №1 – ёЁ", ""},     {"helix", ""}, {"日本のアンテナ", "日本のアンテナ"},
      {"Ромб 日本 日", "日本"}, {"a€😀z", "😀"}, {"\xC3(", "\xEF\xBF\xBD"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CharactersOutsideWindows1251(row.name), row.lost) << row.name;
    bool lossless = false;
    EncodeWindows1251(row.name, &lossless);
    EXPECT_EQ(lossless, std::string(row.lost).empty()) << row.name;
    const std::string warning = ModelNameEncodingWarning(row.name);
    if (*row.lost == '\0') {
      EXPECT_EQ(warning, "");
    } else {
      EXPECT_TRUE(warning.ends_with(std::string(": ") + row.lost)) << warning;
      EXPECT_NE(warning.find("windows-1251"), std::string::npos);
    }
  }
}

TEST(ModelNames, FileNameNeedsABaseName) {
  struct Row {
    const char* name;
    bool refused;
  } rows[] = {
      {".maa", true},   {"/home/user/.maa", true},  {"/home/user/", true}, {"", true},
      {"a.maa", false}, {"/home/u.v/a.maa", false}, {"helix", false},      {"/x/.profile.maa", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(!ModelFileNameRefusal(row.name).empty(), row.refused) << row.name;
  }
  EXPECT_EQ(ModelSavedMessage("/home/user/helix.maa"), "Модель успешно создана!\nФайл: /home/user/helix.maa");
}

} // namespace
} // namespace zentrel::app
