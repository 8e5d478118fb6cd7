#include "cli/Cli.h"

#include <csignal>

namespace zentrel::cli {

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

// Every signal only raises the flag: the program stops what it does, removes its temporary files and
// folders, ends its nec2c children and returns. The handler stays, so a second signal (a closed
// terminal sends SIGHUP more than once, an impatient user presses Ctrl+C again) waits for that
// clean-up instead of cutting it short; SIGKILL remains for a program that does not stop.
extern "C" void OnInterrupt(int) {
  interrupted.store(true);
}

} // namespace

std::atomic<bool>& InstallInterruptHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls resume: the places that can block long (opening a pipe, waiting for
  // nec2c) look at the flag themselves.
  action.sa_flags = SA_RESTART;
  // Ctrl+C, a closed terminal and a polite kill all mean: stop, and leave nothing half-written.
  for (int signal : {SIGINT, SIGHUP, SIGTERM}) {
    sigaction(signal, &action, nullptr);
  }
  return interrupted;
}

} // namespace zentrel::cli
