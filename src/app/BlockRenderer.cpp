#include "app/BlockRenderer.h"

#include "app/Windows1251.h"

#include <algorithm>
#include <system_error>

namespace zentrel::app {

namespace {

// Blocks rendered ahead of the one being handed out; bounds the memory of the text.
constexpr std::size_t kBlocksAhead = 8;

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

} // namespace

TBlockRenderer::TBlockRenderer(const TMAAFile& model, std::size_t blockLines)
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

TBlockRenderer::~TBlockRenderer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (helper_.joinable()) {
    helper_.join();
  }
}

bool TBlockRenderer::Next(std::string& text, std::size_t& endLine) {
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

bool TBlockRenderer::CanClaim() const {
  return nextClaim_ < blocks_ && nextClaim_ < nextOut_ + kBlocksAhead;
}

void TBlockRenderer::RenderClaimed(std::unique_lock<std::mutex>& lock) {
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

void TBlockRenderer::HelperLoop() {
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

} // namespace zentrel::app
