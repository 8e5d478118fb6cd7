#include "app/AtomicFile.h"

#include "text/Translate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace zentrel::app {

namespace {

namespace fs = std::filesystem;

std::string SystemReason(int code) {
  return std::generic_category().message(code);
}

// FNV-1a: a stable hash of a name, the same in every run.
std::uint64_t NameHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char ch : text) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string HostName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) {
    return {};
  }
  return name.data();
}

// A symbolic link is followed (a relative one from its own folder), so that a save replaces the file
// behind it and the link stays. A link to nowhere names the file to create.
bool ResolveTarget(const fs::path& target, fs::path& resolved, int& code) {
  fs::path path = target;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) {
        resolved = path;
        return true;
      }
      code = errno;
      return false;
    }
    if (!S_ISLNK(info.st_mode)) {
      resolved = path;
      return true;
    }
    std::error_code ec;
    const fs::path link = fs::read_symlink(path, ec);
    if (ec) {
      code = ec.value();
      return false;
    }
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  code = ELOOP;
  return false;
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// How a save reaches its target.
enum class TargetWay { Create, Replace, WriteThrough };

// Decides how file (a resolved target) is saved; false with the reason when it is refused.
bool ChooseWay(const fs::path& file, TargetWay& way, struct stat& info, std::string& reason) {
  if (stat(file.c_str(), &info) != 0) {
    if (errno == ENOENT) {
      way = TargetWay::Create;
      return true;
    }
    reason = SystemReason(errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    reason = text::Tr("ModelFile", "это папка, а не файл");
    return false;
  }
  if (S_ISREG(info.st_mode)) {
    // A file marked read-only is kept even from a user the system would let replace it.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      reason = text::Tr("ModelFile", "файл только для чтения");
      return false;
    }
    if (access(file.c_str(), W_OK) != 0) {
      reason = SystemReason(errno);
      return false;
    }
    way = TargetWay::Replace;
    return true;
  }
  // A terminal, /dev/null or a pipe takes the text as it comes; a disk or a socket is no place for it.
  if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
    if (access(file.c_str(), W_OK) != 0) {
      reason = SystemReason(errno);
      return false;
    }
    way = TargetWay::WriteThrough;
    return true;
  }
  reason = text::Tr("ModelFile", "это не обычный файл");
  return false;
}

// The temporary files of earlier saves found in each folder, by the prefix of their target. A folder
// is listed once per run: a sweep saving thousands of files into a big folder (on a shared file system
// above all) would otherwise list the whole folder for every file.
class TStaleTemporaries {
public:
  // Removes the temporary files of the target of prefix that a save left behind when its process was
  // killed, as they were when the folder was first listed.
  void Remove(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> candidates;
    {
      const std::lock_guard lock(mutex_);
      auto [at, added] = folders_.try_emplace(folder.lexically_normal().string());
      if (added) {
        at->second = List(folder);
      }
      const auto found = at->second.find(prefix);
      if (found == at->second.end()) {
        return;
      }
      candidates = std::move(found->second);
      at->second.erase(found);
    }
    for (const std::string& name : candidates) {
      long pid = 0;
      const char* first = name.data() + prefix.size();
      const auto [stop, code] = std::from_chars(first, name.data() + name.size(), pid);
      if (code == std::errc{} && *stop == '-' && ProcessGone(pid)) {
        std::error_code ignored;
        fs::remove(folder / name, ignored);
      }
    }
  }

private:
  using TByPrefix = std::map<std::string, std::vector<std::string>>;

  static TByPrefix List(const fs::path& folder) {
    TByPrefix found;
    const std::size_t prefixSize = TemporaryFilePrefix("x").size();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      if (name.size() > prefixSize && name.starts_with(".zentrel-") && name.ends_with(".tmp")) {
        found[name.substr(0, prefixSize)].push_back(std::move(name));
      }
    }
    return found;
  }

  std::mutex mutex_;
  std::map<std::string, TByPrefix> folders_;
};

void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix) {
  static TStaleTemporaries stale;
  stale.Remove(folder, prefix);
}

// Where a save writes: a temporary file beside the target that replaces it only when committed (and
// is removed otherwise), or the target itself when it is a device or a pipe.
class TTargetFile {
public:
  explicit TTargetFile(fs::path target) : target_(std::move(target)) {}
  TTargetFile(const TTargetFile&) = delete;
  TTargetFile& operator=(const TTargetFile&) = delete;
  ~TTargetFile() {
    if (fd_ >= 0) {
      close(fd_);
    }
    if (!temp_.empty() && !committed_) {
      unlink(temp_.c_str());
    }
  }

  // Opening a pipe waits for its reader, for as long as that takes: unless cancelled, which a signal
  // does without ending the wait of a plain open().
  bool OpenPipe(const std::atomic<bool>* cancel, TSaveError& error) {
    while (true) {
      fd_ = open(file_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd_ >= 0) {
        const int flags = fcntl(fd_, F_GETFL);
        return (flags >= 0 && fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) == 0) ||
               Fail(error, SystemReason(errno));
      }
      if (errno != ENXIO && errno != EINTR) {
        return Fail(error, SystemReason(errno));
      }
      if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
        return false;
      }
      const timespec pause{0, 20'000'000}; // no reader yet: look again in 20 ms
      nanosleep(&pause, nullptr);
    }
  }

  bool Open(const std::atomic<bool>* cancel, TSaveError& error) {
    int code = 0;
    if (!ResolveTarget(target_, file_, code)) {
      return Fail(error, SystemReason(code));
    }
    struct stat info {};
    TargetWay way = TargetWay::Create;
    std::string reason;
    if (!ChooseWay(file_, way, info, reason)) {
      return Fail(error, reason);
    }
    if (way == TargetWay::WriteThrough) {
      if (S_ISFIFO(info.st_mode)) {
        return OpenPipe(cancel, error);
      }
      fd_ = open(file_.c_str(), O_WRONLY | O_CLOEXEC);
      return fd_ >= 0 || Fail(error, SystemReason(errno));
    }
    const fs::path folder = FolderOf(file_);
    const std::string prefix = TemporaryFilePrefix(file_);
    RemoveStaleTemporaries(folder, prefix);
    // A file being replaced gets its own mode at once, so its text is never readable by more users
    // than before; a new file takes the usual mode.
    const mode_t mode = way == TargetWay::Replace ? S_IRUSR | S_IWUSR : 0666;
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      temp_ = folder / (prefix + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp");
      fd_ = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ < 0 && errno != EEXIST) {
        break;
      }
    }
    if (fd_ < 0) {
      const int openError = errno;
      temp_.clear();
      return Fail(error, SystemReason(openError));
    }
    if (way == TargetWay::Replace) {
      // The owner first: changing it may clear the set-id bits that the mode then restores.
      if (fchown(fd_, info.st_uid, info.st_gid) != 0) {
        // Only the owner's group, or nothing, is the system's to allow.
        [[maybe_unused]] const int ignored = fchown(fd_, static_cast<uid_t>(-1), info.st_gid);
      }
      [[maybe_unused]] const int ignored = fchmod(fd_, info.st_mode & 07777);
    }
    return true;
  }

  bool Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) {
          continue;
        }
        writeError_ = errno;
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  bool WriteFailed(TSaveError& error) const { return Fail(error, SystemReason(writeError_)); }

  bool Commit(TSaveError& error) {
    if (temp_.empty()) {
      const int result = close(fd_);
      fd_ = -1;
      return result == 0 || Fail(error, SystemReason(errno));
    }
    // The text reaches the disk before the name does, so a crash after the rename never leaves an
    // empty or partial file under the target's name.
    if (fsync(fd_) != 0) {
      return Fail(error, SystemReason(errno));
    }
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) {
      return Fail(error, SystemReason(errno));
    }
    if (rename(temp_.c_str(), file_.c_str()) != 0) {
      return Fail(error, SystemReason(errno));
    }
    committed_ = true;
    // The rename itself reaches the disk with the folder.
    const int folder = open(FolderOf(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      fsync(folder);
      close(folder);
    }
    return true;
  }

private:
  bool Fail(TSaveError& error, std::string reason) const {
    error.target = target_;
    error.reason = std::move(reason);
    return false;
  }

  fs::path target_; // as the user named it
  fs::path file_;   // with symbolic links followed
  fs::path temp_;   // empty when the target is written through
  int fd_ = -1;
  int writeError_ = 0;
  bool committed_ = false;
};

bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

} // namespace

std::string TSaveError::Message() const {
  return target.string() + ": " + reason;
}

WriteResult SaveStreamed(const fs::path& target, const std::atomic<bool>* cancel, TSaveError& error,
                         const std::function<WriteResult(const ChunkSink& sink)>& write) {
  if (Cancelled(cancel)) {
    return WriteResult::Cancelled;
  }
  TTargetFile file(target);
  if (!file.Open(cancel, error)) {
    return Cancelled(cancel) ? WriteResult::Cancelled : WriteResult::Failed;
  }
  const WriteResult result = write([&](std::string_view chunk) { return file.Write(chunk); });
  if (result == WriteResult::Failed) {
    file.WriteFailed(error);
    return result;
  }
  if (result == WriteResult::Cancelled || Cancelled(cancel)) {
    return WriteResult::Cancelled;
  }
  return file.Commit(error) ? WriteResult::Done : WriteResult::Failed;
}

bool CheckSaveTarget(const fs::path& target, TSaveError& error) {
  fs::path file;
  int code = 0;
  std::string reason;
  struct stat info {};
  TargetWay way = TargetWay::Create;
  if (!ResolveTarget(target, file, code)) {
    reason = SystemReason(code);
  } else if (ChooseWay(file, way, info, reason)) {
    return true;
  }
  error.target = target;
  error.reason = reason;
  return false;
}

std::string TemporaryFilePrefix(const fs::path& target) {
  const std::uint64_t hash = NameHash(HostName() + '\0' + target.filename().string());
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), ".zentrel-%016llx-", static_cast<unsigned long long>(hash));
  return text.data();
}

WriteResult SaveBytesFile(const fs::path& target, std::string_view bytes, const WriteProgress& progress,
                          const std::atomic<bool>* cancel, TSaveError& error, std::size_t chunkSize) {
  chunkSize = std::max<std::size_t>(chunkSize, 1);
  return SaveStreamed(target, cancel, error, [&](const ChunkSink& sink) {
    for (std::size_t done = 0; done < bytes.size();) {
      if (Cancelled(cancel)) {
        return WriteResult::Cancelled;
      }
      const std::size_t size = std::min(chunkSize, bytes.size() - done);
      if (!sink(bytes.substr(done, size))) {
        return WriteResult::Failed;
      }
      done += size;
      if (progress) {
        progress(done, bytes.size());
      }
    }
    return WriteResult::Done;
  });
}

WriteResult SaveBytesFile(const fs::path& target, std::string_view bytes, const WriteProgress& progress,
                          const std::atomic<bool>* cancel, std::string& error, std::size_t chunkSize) {
  TSaveError failure;
  const WriteResult result = SaveBytesFile(target, bytes, progress, cancel, failure, chunkSize);
  if (result == WriteResult::Failed) {
    error = failure.Message();
  }
  return result;
}

bool SaveFileAtomically(const fs::path& target, std::string_view bytes, std::string& error) {
  return SaveBytesFile(target, bytes, {}, nullptr, error) == WriteResult::Done;
}

bool ProcessGone(long pid) {
  return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace zentrel::app
