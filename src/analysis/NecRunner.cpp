#include "analysis/NecRunner.h"
#include "analysis/NecJob.h"
#include "analysis/NecSession.h"
#include "app/AtomicFile.h"
#include "text/Translate.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentrel::analysis {

namespace fs = std::filesystem;

namespace {

const std::string kFolderPrefix = "zentrel-nec-";

// The folders of runs whose process was killed before it could remove them (SIGKILL, a power cut):
// removed once per temporary folder by a later process, as saves do with their temporary files.
void RemoveStaleFolders(const fs::path& base) {
  static std::mutex mutex;
  static std::set<std::string> done;
  {
    const std::lock_guard lock(mutex);
    if (!done.insert(base.lexically_normal().string()).second) {
      return;
    }
  }
  std::error_code ec;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(kFolderPrefix)) {
      continue;
    }
    long pid = 0;
    const char* first = name.data() + kFolderPrefix.size();
    const auto [stop, code] = std::from_chars(first, name.data() + name.size(), pid);
    std::error_code ignored;
    if (code == std::errc{} && *stop == '-' && it->is_directory(ignored) && !it->is_symlink(ignored) &&
        app::ProcessGone(pid)) {
      fs::remove_all(it->path(), ignored);
    }
  }
}

// The private folder of one run: removed with everything in it when the run ends, however it ends.
class TTempFolder {
public:
  TTempFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
      error_ = BaseError(ec);
      return;
    }
    RemoveStaleFolders(base);
    // The process id in the name tells a later run whose folder it is.
    std::string pattern = (base / (kFolderPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    } else {
      error_ = base.string() + ": " + std::strerror(errno);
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
  // Why there is no folder.
  const std::string& Error() const { return error_; }

private:
  // Why the temporary folder named by TMPDIR cannot hold the run's folder.
  static std::string BaseError(const std::error_code& ec) {
    const char* named = std::getenv("TMPDIR");
    std::error_code ignored;
    if (named != nullptr && fs::is_regular_file(named, ignored)) {
      return text::Arg(text::Tr("Analysis", "TMPDIR=%1 — это файл, а не папка"), {named});
    }
    return named != nullptr ? std::string("TMPDIR=") + named + ": " + ec.message() : ec.message();
  }

  fs::path path_;
  std::string error_;
};

bool Cancelled(const TRunControl& control) {
  return control.cancel != nullptr && control.cancel->load();
}

} // namespace

std::string SearchPathOfProcess() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? std::string(path) : std::string("/usr/local/bin:/usr/bin:/bin");
}

namespace {

// Calls what with each entry of the search path and the engine's path there, until it returns true.
template <typename F> void ForEachCandidate(std::string_view searchPath, F what) {
  std::size_t start = 0;
  while (start <= searchPath.size()) {
    auto end = searchPath.find(':', start);
    if (end == std::string_view::npos) {
      end = searchPath.size();
    }
    const std::string_view dir = searchPath.substr(start, end - start);
    if (what(dir, std::string(dir.empty() ? "." : dir) + "/nec2c")) {
      return;
    }
    start = end + 1;
  }
}

// Why an engine found at candidate is not run; empty when it is run.
std::string RefusalOf(std::string_view dir, const std::string& candidate) {
  struct stat info {};
  if (::stat(candidate.c_str(), &info) != 0) {
    return {};
  }
  // An entry relative to the current folder (an empty one means the current folder) is never taken:
  // the engine runs in a folder of its own, and a model's folder is no place to take programs from.
  if (dir.empty() || dir.front() != '/') {
    return text::Tr("Analysis", "папка в PATH задана относительно текущей папки");
  }
  if (!S_ISREG(info.st_mode)) {
    return text::Tr("Analysis", "это не обычный файл");
  }
  if (::access(candidate.c_str(), X_OK) != 0) {
    return text::Tr("Analysis", "нет права на выполнение");
  }
  return {};
}

} // namespace

std::optional<std::string> FindNec2c(std::string_view searchPath) {
  std::optional<std::string> found;
  ForEachCandidate(searchPath, [&](std::string_view dir, const std::string& candidate) {
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && RefusalOf(dir, candidate).empty()) {
      found = candidate;
    }
    return found.has_value();
  });
  return found;
}

std::string MissingEngineMessage() {
  return MissingEngineMessage(SearchPathOfProcess());
}

std::string MissingEngineMessage(std::string_view searchPath) {
  std::string message = text::Tr(
      "Analysis",
      "Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)");
  // A user who put an engine on the path deserves to hear why it was passed over.
  ForEachCandidate(searchPath, [&](std::string_view dir, const std::string& candidate) {
    const std::string why = RefusalOf(dir, candidate);
    if (!why.empty()) {
      message += '\n' + text::Arg(text::Tr("Analysis", "Найдена %1, но не запущена: %2"), {candidate, why});
    }
    return !why.empty();
  });
  return message;
}

namespace {

// What a run needs before it starts any engine: the engine, and a private folder.
struct TRunSetUp {
  std::optional<std::string> engine;
  TTempFolder folder;
};

// Finds the engine and makes the folder; false with the outcome's status and message when the run
// cannot start (no engine, cancelled already, no folder).
bool SetUp(const TRunControl& control, TRunSetUp& setUp, RunStatus& status, std::string& message) {
  setUp.engine = FindNec2c(control.searchPath ? *control.searchPath : SearchPathOfProcess());
  status = RunStatus::Failed;
  if (!setUp.engine) {
    message = MissingEngineMessage(control.searchPath ? *control.searchPath : SearchPathOfProcess());
    return false;
  }
  if (Cancelled(control)) {
    status = RunStatus::Cancelled;
    message = text::Tr("Analysis", "Расчёт отменён");
    return false;
  }
  if (!setUp.folder.Ok()) {
    message = text::Arg(text::Tr("Analysis", "Не удалось создать временную папку для расчёта: %1"),
                        {setUp.folder.Error()});
    return false;
  }
  return true;
}

// Waits until one of the sessions may have something, or a short while so the cancel flag is seen soon;
// fds are then what the poll reported.
template <class Sessions> void WaitForSessions(const Sessions& sessions, std::vector<pollfd>& fds) {
  constexpr int kCancelCheckMs = 20;
  fds.clear();
  for (const auto& s : sessions) {
    s->Session().AddPollFds(fds);
  }
  if (::poll(fds.data(), fds.size(), kCancelCheckMs) <= 0) {
    for (pollfd& fd : fds) {
      fd.revents = 0;
    }
  }
}

constexpr std::size_t kStreamingRows = 100;

std::string IdleMessage() {
  return text::Tr("Analysis", "nec2c перестал отвечать: расчёт прерван, цифр нет");
}

// A whole deck sent at once and its whole output collected.
class TDeckRun {
public:
  explicit TDeckRun(std::size_t deck) : deck_(deck) {}
  TNecSession& Session() { return session_; }
  std::size_t Deck() const { return deck_; }
  std::string& Output() { return output_; }

private:
  std::size_t deck_;
  TNecSession session_;
  std::string output_;
};

} // namespace

TRunOutcome RunNecDecks(const std::vector<std::string>& decks, const TRunControl& control) {
  TRunOutcome outcome;
  TRunSetUp setUp;
  if (!SetUp(control, setUp, outcome.status, outcome.message)) {
    return outcome;
  }
  const std::size_t jobs = static_cast<std::size_t>(std::max(control.jobs, 1));
  std::vector<std::unique_ptr<TDeckRun>> running;
  std::vector<pollfd> fds;
  std::size_t next = 0, done = 0;
  outcome.outputs.resize(decks.size());
  if (control.progress) {
    control.progress(0, decks.size());
  }
  while (done < decks.size()) {
    while (next < decks.size() && running.size() < jobs) {
      auto run = std::make_unique<TDeckRun>(next);
      if (!run->Session().Start(*setUp.engine, setUp.folder.Path(), outcome.message)) {
        outcome.outputs.clear();
        return outcome;
      }
      run->Session().Send(decks[next]);
      run->Session().EndInput();
      running.push_back(std::move(run));
      ++next;
    }
    if (Cancelled(control)) {
      outcome.status = RunStatus::Cancelled;
      outcome.message = text::Tr("Analysis", "Расчёт отменён");
      outcome.outputs.clear();
      return outcome; // the sessions end their engines
    }
    WaitForSessions(running, fds);
    for (std::size_t k = 0; k < running.size(); ++k) {
      TDeckRun& run = *running[k];
      run.Session().Service(run.Output(), &fds);
      if (!run.Session().Ended()) {
        continue;
      }
      if (run.Session().Signal() != 0) {
        outcome.message = text::Arg(text::Tr("Analysis", "nec2c прерван сигналом %1"),
                                    {std::to_string(run.Session().Signal())});
      } else if (run.Session().ExitStatus() != 0) {
        const std::string reason = NecErrorReason(run.Output());
        outcome.message = reason.empty() ? text::Tr("Analysis", "Ошибка nec2c")
                                         : text::Arg(text::Tr("Analysis", "Ошибка nec2c: %1"), {reason});
      }
      if (!outcome.message.empty()) {
        outcome.outputs.clear();
        return outcome;
      }
      outcome.outputs[run.Deck()] = std::move(run.Output());
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(k--));
      ++done;
      if (control.progress) {
        control.progress(done, decks.size());
      }
    }
  }
  outcome.status = RunStatus::Done;
  return outcome;
}

TAnalysisOutcome RunAnalysis(const TAnalysisPlan& plan, const TRunControl& control) {
  TAnalysisOutcome outcome;
  TRunSetUp setUp;
  if (!SetUp(control, setUp, outcome.status, outcome.message)) {
    return outcome;
  }
  const std::size_t jobs = static_cast<std::size_t>(std::max(control.jobs > 0 ? control.jobs : plan.jobs, 1));
  std::size_t total = 0;
  for (const TFrequencyList& list : plan.lists) {
    total += static_cast<std::size_t>(std::max(list.count, 0));
  }
  if (control.progress) {
    control.progress(0, total);
  }
  std::vector<std::vector<TFrequencyResult>> parts(plan.lists.size());
  std::vector<std::unique_ptr<TNecJob>> running;
  std::vector<std::size_t> lists; // the list of each running job
  std::vector<pollfd> fds;
  std::size_t next = 0, finished = 0, reported = 0;
  const auto idleLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::max(control.idleSeconds, 0.0)));
  auto lastIdleCheck = std::chrono::steady_clock::now();
  const auto fail = [&](std::string message) {
    outcome.status = RunStatus::Failed;
    outcome.message = std::move(message);
    return outcome; // the jobs end their engines as they go
  };
  while (next < plan.lists.size() || !running.empty()) {
    while (next < plan.lists.size() && running.size() < jobs) {
      auto job = std::make_unique<TNecJob>(plan, next);
      std::string error;
      if (!job->Start(*setUp.engine, setUp.folder.Path(), error)) {
        return fail(error);
      }
      running.push_back(std::move(job));
      lists.push_back(next++);
    }
    if (Cancelled(control)) {
      outcome.status = RunStatus::Cancelled;
      outcome.message = text::Tr("Analysis", "Расчёт отменён");
      return outcome;
    }
    // While a long table comes, reading every millisecond takes it in big pieces (a pipe holds 64 KiB,
    // some 500 rows) instead of a call per block of 4 KiB.
    const bool streaming = std::all_of(running.begin(), running.end(),
                                       [](const auto& job) { return job->RowsAwaited() >= kStreamingRows; });
    if (streaming) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    WaitForSessions(running, fds);
    const auto now = std::chrono::steady_clock::now();
    const bool checkIdle = now - lastIdleCheck > std::chrono::milliseconds(250);
    lastIdleCheck = checkIdle ? now : lastIdleCheck;
    for (std::size_t k = 0; k < running.size(); ++k) {
      std::string error;
      if (!running[k]->Advance(error, &fds)) {
        return fail(error);
      }
      if (checkIdle && running[k]->Session().Idle(idleLimit)) {
        return fail(IdleMessage());
      }
      if (running[k]->Finished()) {
        finished += running[k]->FrequenciesDone();
        parts[lists[k]] = std::move(running[k]->Results());
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
        lists.erase(lists.begin() + static_cast<std::ptrdiff_t>(k--));
      }
    }
    std::size_t done = finished;
    for (const auto& job : running) {
      done += job->FrequenciesDone();
    }
    if (control.progress && done != reported) {
      reported = done;
      control.progress(done, total);
    }
  }
  std::string error;
  if (!CollectResults(plan, std::move(parts), outcome.result, error)) {
    outcome.result = {};
    return fail(error);
  }
  outcome.status = RunStatus::Done;
  return outcome;
}

} // namespace zentrel::analysis
