#include "cli/Cli.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

// The first interrupt stops a model being written, so its temporary file is removed; a second one
// ends the program at once.
extern "C" void OnInterrupt(int signal) {
  interrupted.store(true);
  std::signal(signal, SIG_DFL);
}

} // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  const std::vector<std::string> args(argv + 1, argv + argc);
  zentrel::cli::CliContext context;
  context.errIsTerminal = isatty(STDERR_FILENO) != 0;
  context.interrupted = &interrupted;
  return zentrel::cli::RunCli(args, std::cout, std::cerr, context);
}
