#include "cli/Cli.h"

#include <ostream>

namespace zentrel::cli {

namespace {

constexpr const char* kUsage =
    "Использование:\n"
    "  zentrel-cli pages\n"
    "  zentrel-cli params PAGE\n"
    "  zentrel-cli generate PAGE [-s NAME=VALUE]... [--settings FILE] [--locale NAME]\n"
    "                       [--format maa|nec] [-o FILE] [--progress]\n"
    "  zentrel-cli analyse PAGE [-s NAME=VALUE]... [--settings FILE] [--locale NAME]\n"
    "                      [--band FROM:TO:POINTS] [--jobs N] [--json]\n"
    "  zentrel-cli sweep PAGE [-s NAME=VALUE]... [--settings FILE] --vary NAME=FROM:TO:POINTS\n"
    "                    [--vary ...] -o PATTERN [--jobs N] [--shard K/M]\n"
    "  zentrel-cli calc [--locale NAME] [--degrees] KEY...\n";

} // namespace

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const CliContext& context) {
  if (args.empty()) {
    err << kUsage;
    return kExitRefused;
  }
  const std::string& command = args.front();
  const auto rest = args.subspan(1);
  if (command == "pages") {
    return RunPages(rest, out, err);
  }
  if (command == "params") {
    return RunParams(rest, out, err);
  }
  if (command == "generate") {
    return RunGenerate(rest, out, err, context);
  }
  if (command == "analyse") {
    return RunAnalyse(rest, out, err, context);
  }
  if (command == "sweep") {
    return RunSweep(rest, out, err, context);
  }
  if (command == "calc") {
    return RunCalc(rest, out, err);
  }
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return kExitOk;
  }
  err << "Неизвестная команда: " << command << "\n" << kUsage;
  return kExitRefused;
}

} // namespace zentrel::cli
