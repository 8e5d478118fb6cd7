#include "app/ModelFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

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
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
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

// A temporary file beside the target that replaces the target only when committed; otherwise it is
// removed when this goes away.
class TReplacingFile {
public:
  explicit TReplacingFile(std::filesystem::path target) : target_(std::move(target)) {
    static std::atomic<unsigned> counter{0};
    const auto stamp =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    temp_ = target_;
    temp_ += ".tmp-" + std::to_string(stamp) + "-" + std::to_string(counter++);
  }
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;
  ~TReplacingFile() {
    if (opened_ && !committed_) {
      file_.close();
      std::error_code ignored;
      std::filesystem::remove(temp_, ignored);
    }
  }

  bool Open(std::string& error) {
    file_.open(temp_, std::ios::binary | std::ios::trunc);
    opened_ = file_.is_open();
    if (!opened_) {
      error = "cannot create " + temp_.string();
    }
    return opened_;
  }

  bool Write(std::string_view bytes) {
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file_);
  }

  bool Commit(std::string& error) {
    file_.close();
    if (!file_) {
      error = "cannot write " + temp_.string();
      return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
      error = "cannot replace " + target_.string() + ": " + ec.message();
      return false;
    }
    committed_ = true;
    return true;
  }

  std::string WriteError() const { return "cannot write " + temp_.string(); }

private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  std::ofstream file_;
  bool opened_ = false;
  bool committed_ = false;
};

// Runs write into a temporary file beside target and commits it when write is Done and cancel is
// still clear.
template <class Write>
WriteResult SaveThroughTemporary(const std::filesystem::path& target, const std::atomic<bool>* cancel,
                                 std::string& error, Write&& write) {
  if (Cancelled(cancel)) {
    return WriteResult::Cancelled;
  }
  TReplacingFile file(target);
  if (!file.Open(error)) {
    return WriteResult::Failed;
  }
  const WriteResult result = write([&](std::string_view chunk) { return file.Write(chunk); });
  if (result == WriteResult::Failed) {
    error = file.WriteError();
    return result;
  }
  if (result == WriteResult::Cancelled || Cancelled(cancel)) {
    return WriteResult::Cancelled;
  }
  return file.Commit(error) ? WriteResult::Done : WriteResult::Failed;
}

} // namespace

WriteResult SaveModelFile(const std::filesystem::path& target, const TMAAFile& model,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize) {
  return SaveThroughTemporary(target, cancel, error, [&](const ChunkSink& sink) {
    return WriteModelFile(model, sink, progress, cancel, chunkSize);
  });
}

WriteResult SaveBytesFile(const std::filesystem::path& target, std::string_view bytes,
                          const WriteProgress& progress, const std::atomic<bool>* cancel, std::string& error,
                          std::size_t chunkSize) {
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

bool SaveFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
  return SaveBytesFile(target, bytes, {}, nullptr, error) == WriteResult::Done;
}

} // namespace zentrel::app
