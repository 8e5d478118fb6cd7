#include "cli/Cli.h"

#include <csignal>

namespace zentrel::cli {

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

// The first signal stops a model being written, so its temporary file is removed; a second one
// ends the program at once.
extern "C" void OnInterrupt(int signal) {
  interrupted.store(true);
  std::signal(signal, SIG_DFL);
}

} // namespace

std::atomic<bool>& InstallInterruptHandlers() {
  // Ctrl+C, a closed terminal and a polite kill all mean: stop, and leave nothing half-written.
  for (int signal : {SIGINT, SIGHUP, SIGTERM}) {
    std::signal(signal, OnInterrupt);
  }
  return interrupted;
}

} // namespace zentrel::cli
