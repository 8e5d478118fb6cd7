#include "app/QtSettingsStore.h"
#include "cli/Cli.h"

#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv) {
  zentrel::app::QuietSettingsWarnings();
  std::ios::sync_with_stdio(false);
  const std::atomic<bool>& interrupted = zentrel::cli::InstallInterruptHandlers();
  const std::vector<std::string> args(argv + 1, argv + argc);
  zentrel::cli::CliContext context;
  context.errIsTerminal = isatty(STDERR_FILENO) != 0;
  context.interrupted = &interrupted;
  return zentrel::cli::RunCli(args, std::cout, std::cerr, context);
}
