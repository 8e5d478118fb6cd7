#include "app/ModelFile.h"

#include "app/ModelFileName.h"
#include "text/Translate.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentrel::app {

namespace {

// Unicode code points of the bytes 0x80 to 0xFF of windows-1251 (0 where the byte is unassigned).
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Decodes one UTF-8 sequence at text[i]; returns the code point or -1 for a malformed sequence,
// and advances i past what was read.
long NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) {
    return lead;
  }
  int extra = 0;
  long cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return -1;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      return -1;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  static constexpr long kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return -1;
  }
  return cp;
}

void AppendUtf8(std::string& out, long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

} // namespace

std::string EncodeWindows1251(std::string_view utf8, bool* lossless) {
  std::string out;
  out.reserve(utf8.size());
  bool exact = true;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const long cp = NextCodePoint(utf8, i);
    if (cp >= 0 && cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    bool found = false;
    if (cp > 0) {
      for (std::size_t k = 0; k < kUpperHalf.size(); ++k) {
        if (kUpperHalf[k] == cp) {
          mapped = static_cast<char>(0x80 + k);
          found = true;
          break;
        }
      }
    }
    exact = exact && found;
    out += mapped;
  }
  if (lossless != nullptr) {
    *lossless = exact;
  }
  return out;
}

std::string DecodeWindows1251(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else {
      const char16_t cp = kUpperHalf[b - 0x80];
      AppendUtf8(out, cp == 0 ? 0xFFFD : cp);
    }
  }
  return out;
}

namespace {

// The name line, the only one that can hold characters outside ASCII, in windows-1251.
void AppendNameLine(std::string& out, const TMAAFile& model) {
  std::string line;
  model.AppendTextLines(line, 0, 1, "\r\n");
  line.resize(line.size() - 2);
  bool ascii = true;
  for (char ch : line) {
    ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  }
  out += ascii ? line : EncodeWindows1251(line);
  out += "\r\n";
}

bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

} // namespace

std::string ModelFileBytes(const TMAAFile& model) {
  return *RenderModelFile(model, {}, nullptr);
}

std::optional<std::string> RenderModelFile(const TMAAFile& model, const WriteProgress& progress,
                                           const std::atomic<bool>* cancel) {
  std::string text;
  text.reserve(64 + model.Wires().size() * 96);
  const WriteResult result = WriteModelFile(
      model,
      [&text](std::string_view chunk) {
        text.append(chunk);
        return true;
      },
      progress, cancel);
  if (result != WriteResult::Done) {
    return std::nullopt;
  }
  return text;
}

namespace {

// Lines per block as a share of the chunk size: a block of typical wire lines (about 80 bytes) is a
// fifth of a chunk and goes out as one chunk. Blocks that stay in the processor's cache until they
// are written made the whole write about a fifth faster than blocks of a full chunk.
constexpr std::size_t kBlockLineBytes = 400;
// Blocks rendered ahead of the one being handed out; bounds the memory of the text.
constexpr std::size_t kBlocksAhead = 8;

// Renders the model text in blocks of lines on the calling thread and, for texts of several
// blocks, on one helper thread as well, and gives the blocks out in order. The helper renders
// ahead while the caller hands out a block; the caller renders too while it waits.
class TBlockRenderer {
public:
  TBlockRenderer(const TMAAFile& model, std::size_t blockLines)
      : model_(model), total_(model.TextLineCount()), blockLines_(std::max<std::size_t>(blockLines, 1)),
        blocks_((total_ + blockLines_ - 1) / blockLines_), slots_(kBlocksAhead), ready_(kBlocksAhead, false) {
    // Room for a block of ordinary lines up front, so the buffers do not grow while they fill.
    for (std::string& slot : slots_) {
      slot.reserve(std::min(total_, blockLines_) * kBlockLineBytes + 256);
    }
    if (blocks_ > 1) {
      try {
        helper_ = std::thread([this] { HelperLoop(); });
      } catch (const std::system_error&) {
        // Without a thread the caller renders every block itself.
      }
    }
  }
  TBlockRenderer(const TBlockRenderer&) = delete;
  TBlockRenderer& operator=(const TBlockRenderer&) = delete;
  ~TBlockRenderer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    if (helper_.joinable()) {
      helper_.join();
    }
  }

  std::size_t TotalLines() const { return total_; }

  // Puts the next block into text (whose old buffer is reused) and the number of lines up to its end
  // into endLine; false after the last block.
  bool Next(std::string& text, std::size_t& endLine) {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (failure_) {
        std::rethrow_exception(failure_);
      }
      if (nextOut_ == blocks_) {
        return false;
      }
      const std::size_t slot = nextOut_ % kBlocksAhead;
      if (ready_[slot]) {
        ready_[slot] = false;
        text.swap(slots_[slot]);
        endLine = std::min(total_, (nextOut_ + 1) * blockLines_);
        ++nextOut_;
        lock.unlock();
        changed_.notify_all();
        return true;
      }
      if (CanClaim()) {
        RenderClaimed(lock);
      } else {
        changed_.wait(lock);
      }
    }
  }

private:
  bool CanClaim() const { return nextClaim_ < blocks_ && nextClaim_ < nextOut_ + kBlocksAhead; }

  // Renders the next unclaimed block with the lock released; called and returning with it held.
  void RenderClaimed(std::unique_lock<std::mutex>& lock) {
    const std::size_t block = nextClaim_++;
    std::string text = std::move(slots_[block % kBlocksAhead]);
    lock.unlock();
    text.clear();
    std::size_t first = block * blockLines_;
    const std::size_t last = std::min(total_, first + blockLines_);
    if (first == 0) {
      AppendNameLine(text, model_);
      first = 1;
    }
    model_.AppendTextLines(text, first, last, "\r\n");
    lock.lock();
    slots_[block % kBlocksAhead] = std::move(text);
    ready_[block % kBlocksAhead] = true;
    changed_.notify_all();
  }

  void HelperLoop() {
    std::unique_lock lock(mutex_);
    try {
      for (;;) {
        changed_.wait(lock, [this] { return stop_ || CanClaim() || nextClaim_ == blocks_; });
        if (stop_ || nextClaim_ == blocks_) {
          return;
        }
        RenderClaimed(lock);
      }
    } catch (...) {
      if (!lock.owns_lock()) {
        lock.lock();
      }
      failure_ = std::current_exception();
      changed_.notify_all();
    }
  }

  const TMAAFile& model_;
  const std::size_t total_;
  const std::size_t blockLines_;
  const std::size_t blocks_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> slots_;
  std::vector<bool> ready_;
  std::size_t nextClaim_ = 0;
  std::size_t nextOut_ = 0;
  bool stop_ = false;
  std::exception_ptr failure_;
  std::thread helper_;
};

} // namespace

WriteResult WriteModelFile(const TMAAFile& model, const ChunkSink& sink, const WriteProgress& progress,
                           const std::atomic<bool>* cancel, std::size_t chunkSize) {
  chunkSize = std::max<std::size_t>(chunkSize, 1);
  TBlockRenderer renderer(model, chunkSize / kBlockLineBytes);
  std::string block;
  std::size_t endLine = 0;
  while (!Cancelled(cancel) && renderer.Next(block, endLine)) {
    for (std::size_t done = 0; done < block.size();) {
      if (Cancelled(cancel)) {
        return WriteResult::Cancelled;
      }
      const std::size_t size = std::min(chunkSize, block.size() - done);
      if (!sink(std::string_view(block.data() + done, size))) {
        return WriteResult::Failed;
      }
      done += size;
      if (progress) {
        progress(endLine, renderer.TotalLines());
      }
    }
  }
  return Cancelled(cancel) ? WriteResult::Cancelled : WriteResult::Done;
}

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

bool ProcessGone(long pid) {
  return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the temporary files of the same target that a save left behind when its process was killed.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        !name.ends_with(".tmp")) {
      continue;
    }
    long pid = 0;
    const char* first = name.data() + prefix.size();
    const auto [stop, code] = std::from_chars(first, name.data() + name.size(), pid);
    if (code == std::errc{} && *stop == '-' && ProcessGone(pid)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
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

  bool Open(TSaveError& error) {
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

// Runs write into target's file and commits it when write is Done and cancel is still clear.
template <class Write>
WriteResult SaveThroughTemporary(const fs::path& target, const std::atomic<bool>* cancel, TSaveError& error,
                                 Write&& write) {
  if (Cancelled(cancel)) {
    return WriteResult::Cancelled;
  }
  TTargetFile file(target);
  if (!file.Open(error)) {
    return WriteResult::Failed;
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

WriteResult WithMessage(WriteResult result, const TSaveError& failure, std::string& error) {
  if (result == WriteResult::Failed) {
    error = failure.Message();
  }
  return result;
}

} // namespace

std::string TSaveError::Message() const {
  return target.string() + ": " + reason;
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

WriteResult SaveModelFile(const fs::path& target, const TMAAFile& model, const WriteProgress& progress,
                          const std::atomic<bool>* cancel, TSaveError& error, std::size_t chunkSize) {
  return SaveThroughTemporary(target, cancel, error, [&](const ChunkSink& sink) {
    return WriteModelFile(model, sink, progress, cancel, chunkSize);
  });
}

WriteResult SaveModelFile(const fs::path& target, const TMAAFile& model, const WriteProgress& progress,
                          const std::atomic<bool>* cancel, std::string& error, std::size_t chunkSize) {
  TSaveError failure;
  return WithMessage(SaveModelFile(target, model, progress, cancel, failure, chunkSize), failure, error);
}

WriteResult SaveBytesFile(const fs::path& target, std::string_view bytes, const WriteProgress& progress,
                          const std::atomic<bool>* cancel, TSaveError& error, std::size_t chunkSize) {
  chunkSize = std::max<std::size_t>(chunkSize, 1);
  return SaveThroughTemporary(target, cancel, error, [&](const ChunkSink& sink) {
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
  return WithMessage(SaveBytesFile(target, bytes, progress, cancel, failure, chunkSize), failure, error);
}

bool SaveFileAtomically(const fs::path& target, std::string_view bytes, std::string& error) {
  return SaveBytesFile(target, bytes, {}, nullptr, error) == WriteResult::Done;
}

// ---- Names ----

std::string CharactersOutsideWindows1251(std::string_view utf8) {
  std::string found;
  std::vector<long> seen;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const long cp = NextCodePoint(utf8, i);
    if (cp >= 0 && cp < 0x80) {
      continue;
    }
    const bool mapped =
        cp > 0 && cp <= 0xFFFF &&
        std::find(kUpperHalf.begin(), kUpperHalf.end(), static_cast<char16_t>(cp)) != kUpperHalf.end();
    const long shown = cp < 0 ? 0xFFFD : cp;
    if (!mapped && std::find(seen.begin(), seen.end(), shown) == seen.end()) {
      seen.push_back(shown);
      AppendUtf8(found, shown);
    }
  }
  return found;
}

std::string ModelNameEncodingWarning(std::string_view modelName) {
  const std::string lost = CharactersOutsideWindows1251(modelName);
  if (lost.empty()) {
    return {};
  }
  return text::Arg(text::Tr("ModelFile",
                            "В названии модели есть символы, которых нет в кодировке windows-1251; в "
                            "файле они будут записаны как \"?\": %1"),
                   {lost});
}

std::string ModelFileNameRefusal(std::string_view fileName) {
  const std::string_view name = FileNamePart(fileName);
  const auto dot = name.find_last_of('.');
  if ((dot == std::string_view::npos ? name : name.substr(0, dot)).empty()) {
    return text::Tr("ModelFile", "Не задано имя файла модели: укажите имя перед расширением .maa");
  }
  return {};
}

std::string ModelSavedMessage(const fs::path& file) {
  return text::Arg(text::Tr("ModelFile", "Модель успешно создана!\nФайл: %1"), {file.string()});
}

} // namespace zentrel::app
