#pragma once

#include "model/MaaFile.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zentrel::app {

// Lines per block as a share of the chunk size: a block of typical wire lines (about 80 bytes) is a
// fifth of a chunk and goes out as one chunk. Blocks that stay in the processor's cache until they
// are written made the whole write about a fifth faster than blocks of a full chunk.
inline constexpr std::size_t kBlockLineBytes = 400;

// Renders the model text of a model file in blocks of lines on the calling thread and, for texts of
// several blocks, on one helper thread as well, and gives the blocks out in order. The helper renders
// ahead while the caller hands out a block; the caller renders too while it waits. Lines end with CR
// LF; the name line is in windows-1251.
class TBlockRenderer {
public:
  TBlockRenderer(const TMAAFile& model, std::size_t blockLines);
  TBlockRenderer(const TBlockRenderer&) = delete;
  TBlockRenderer& operator=(const TBlockRenderer&) = delete;
  ~TBlockRenderer();

  std::size_t TotalLines() const { return total_; }

  // Puts the next block into text (whose old buffer is reused) and the number of lines up to its end
  // into endLine; false after the last block.
  bool Next(std::string& text, std::size_t& endLine);

private:
  bool CanClaim() const;
  // Renders the next unclaimed block with the lock released; called and returning with it held.
  void RenderClaimed(std::unique_lock<std::mutex>& lock);
  void HelperLoop();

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

} // namespace zentrel::app
