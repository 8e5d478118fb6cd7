#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// Work that must not hold up a window: one piece of work on a thread of its own, with a cancel flag
// the work reads. The window starts it and hears the result through its own queued calls.
namespace zentrel::workflow {

class TBackgroundWork {
public:
  // The work; cancel is set when Cancel is called (or the owner goes).
  using TWork = std::function<void(const std::atomic<bool>& cancel)>;

  TBackgroundWork() = default;
  TBackgroundWork(const TBackgroundWork&) = delete;
  TBackgroundWork& operator=(const TBackgroundWork&) = delete;
  // Cancels running work and waits for it.
  ~TBackgroundWork();

  // Starts work unless earlier work is still running (false then). Each start has a fresh flag.
  bool Start(TWork work);
  // Asks the running work to stop; it ends when it next looks at the flag.
  void Cancel();
  // Waits until the work has ended (at once when there is none).
  void Wait();
  // Started and not yet waited for.
  bool Started() const { return thread_.joinable(); }

private:
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::thread thread_;
};

} // namespace zentrel::workflow
