#include "analysis/NecRunner.h"
#include "text/Translate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zentrel::analysis {

namespace fs = std::filesystem;

namespace {

// The private folder of one run: removed with everything in it when the run ends, however it ends.
class TTempFolder {
public:
  TTempFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
      return;
    }
    std::string pattern = (base / "zentrel-nec-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  ~TTempFolder() {
    if (!path_.empty()) {
      std::error_code ec;
      fs::remove_all(path_, ec);
    }
  }
  bool Ok() const { return !path_.empty(); }
  const fs::path& Path() const { return path_; }

private:
  fs::path path_;
};

// The running children; any still running when this goes are killed and reaped.
class TChildren {
public:
  TChildren() = default;
  TChildren(const TChildren&) = delete;
  TChildren& operator=(const TChildren&) = delete;
  ~TChildren() { KillAll(); }

  struct Child {
    pid_t pid;
    std::size_t deck;
    int pidfd; // readable when the child ends; -1 where the kernel has none
  };
  std::vector<Child>& List() { return list_; }

  void KillAll() {
    for (const Child& c : list_) {
      ::kill(c.pid, SIGKILL);
    }
    for (const Child& c : list_) {
      int status = 0;
      while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
      }
      if (c.pidfd >= 0) {
        ::close(c.pidfd);
      }
    }
    list_.clear();
  }

private:
  std::vector<Child> list_;
};

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  return static_cast<bool>(file);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string DeckName(std::size_t i, const char* extension) {
  return "part" + std::to_string(i) + extension;
}

// Starts nec2c on deck i inside folder; the child gets its own process group, no terminal streams
// and the default signal actions.
pid_t Spawn(const std::string& engine, const fs::path& folder, std::size_t i, std::string& error) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::string dir = folder.string();
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string input = DeckName(i, ".nec");
  std::string output = DeckName(i, ".out");
  std::string program = engine;
  std::string in = "-i", out = "-o";
  char* argv[] = {program.data(), in.data(), input.data(), out.data(), output.data(), nullptr};
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, engine.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (rc != 0) {
    error = text::Arg(text::Tr("Analysis", "Не удалось запустить nec2c: %1"), {std::strerror(rc)});
    return -1;
  }
  return pid;
}

// Waits until a child may have ended, or a short while so the cancel flag is seen soon: on the
// children's pidfds when the kernel gives them, else a short sleep.
void WaitForAChild(const std::vector<TChildren::Child>& children) {
  constexpr int kCancelCheckMs = 20;
  std::vector<pollfd> fds;
  for (const auto& c : children) {
    if (c.pidfd < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return;
    }
    fds.push_back({c.pidfd, POLLIN, 0});
  }
  ::poll(fds.data(), fds.size(), kCancelCheckMs);
}

bool Cancelled(const TRunControl& control) {
  return control.cancel != nullptr && control.cancel->load();
}

} // namespace

std::string SearchPathOfProcess() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? std::string(path) : std::string("/usr/local/bin:/usr/bin:/bin");
}

std::optional<std::string> FindNec2c(std::string_view searchPath) {
  std::size_t start = 0;
  while (start <= searchPath.size()) {
    auto end = searchPath.find(':', start);
    if (end == std::string_view::npos) {
      end = searchPath.size();
    }
    const std::string_view dir = searchPath.substr(start, end - start);
    // An empty entry would mean the current folder; the engine is never taken from there.
    if (!dir.empty()) {
      const std::string candidate = std::string(dir) + "/nec2c";
      struct stat info {};
      if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
          ::access(candidate.c_str(), X_OK) == 0) {
        return candidate;
      }
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::string MissingEngineMessage() {
  return text::Tr(
      "Analysis",
      "Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)");
}

TRunOutcome RunNecDecks(const std::vector<std::string>& decks, const TRunControl& control) {
  TRunOutcome outcome;
  const auto engine = FindNec2c(control.searchPath ? *control.searchPath : SearchPathOfProcess());
  if (!engine) {
    outcome.message = MissingEngineMessage();
    return outcome;
  }
  if (Cancelled(control)) {
    outcome.status = RunStatus::Cancelled;
    outcome.message = text::Tr("Analysis", "Расчёт отменён");
    return outcome;
  }

  TTempFolder folder;
  if (!folder.Ok()) {
    outcome.message = text::Arg(text::Tr("Analysis", "Не удалось создать временную папку для расчёта: %1"),
                                {std::strerror(errno)});
    return outcome;
  }
  for (std::size_t i = 0; i < decks.size(); ++i) {
    if (!WriteFile(folder.Path() / DeckName(i, ".nec"), decks[i])) {
      outcome.message = text::Tr("Analysis", "Не удалось записать входной файл nec2c во временную папку");
      return outcome;
    }
  }

  // Declared after the folder, so the children are ended before the folder is removed.
  TChildren children;
  const std::size_t jobs = static_cast<std::size_t>(std::max(control.jobs, 1));
  std::size_t next = 0;
  std::size_t done = 0;
  outcome.outputs.resize(decks.size());
  if (control.progress) {
    control.progress(0, decks.size());
  }
  while (done < decks.size()) {
    while (next < decks.size() && children.List().size() < jobs) {
      std::string error;
      const pid_t pid = Spawn(*engine, folder.Path(), next, error);
      if (pid < 0) {
        outcome.message = error;
        outcome.outputs.clear();
        return outcome;
      }
      children.List().push_back({pid, next, static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))});
      ++next;
    }
    if (Cancelled(control)) {
      children.KillAll();
      outcome.status = RunStatus::Cancelled;
      outcome.message = text::Tr("Analysis", "Расчёт отменён");
      outcome.outputs.clear();
      return outcome;
    }
    bool reaped = false;
    auto& list = children.List();
    for (std::size_t k = 0; k < list.size(); ++k) {
      int status = 0;
      const pid_t r = ::waitpid(list[k].pid, &status, WNOHANG);
      if (r == 0 || (r < 0 && errno == EINTR)) {
        continue;
      }
      const std::size_t deck = list[k].deck;
      if (list[k].pidfd >= 0) {
        ::close(list[k].pidfd);
      }
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
      --k;
      reaped = true;
      std::string text = ReadFile(folder.Path() / DeckName(deck, ".out"));
      if (r < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (r > 0 && WIFSIGNALED(status)) {
          outcome.message = text::Arg(text::Tr("Analysis", "nec2c прерван сигналом %1"),
                                      {std::to_string(WTERMSIG(status))});
        } else {
          const std::string reason = NecErrorReason(text);
          outcome.message = reason.empty() ? text::Tr("Analysis", "Ошибка nec2c")
                                           : text::Arg(text::Tr("Analysis", "Ошибка nec2c: %1"), {reason});
        }
        outcome.outputs.clear();
        return outcome; // the others are ended by children's destructor
      }
      outcome.outputs[deck] = std::move(text);
      ++done;
      if (control.progress) {
        control.progress(done, decks.size());
      }
    }
    if (!reaped) {
      WaitForAChild(list);
    }
  }
  outcome.status = RunStatus::Done;
  return outcome;
}

TAnalysisOutcome RunAnalysis(const TAnalysisPlan& plan, const TRunControl& control) {
  TAnalysisOutcome outcome;
  TRunControl run = control;
  run.jobs = control.jobs > 0 ? control.jobs : plan.jobs;
  TRunOutcome engine = RunNecDecks(plan.decks, run);
  outcome.status = engine.status;
  outcome.message = std::move(engine.message);
  if (engine.status != RunStatus::Done) {
    return outcome;
  }
  std::string error;
  if (!CollectResults(plan, engine.outputs, outcome.result, error)) {
    outcome.status = RunStatus::Failed;
    outcome.message = error;
    outcome.result = {};
  }
  return outcome;
}

} // namespace zentrel::analysis
