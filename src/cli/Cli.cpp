#include "cli/Cli.h"

#include "i18n/Language.h"
#include "text/Translate.h"

#include <charconv>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::cli {

namespace {

// The usage lines of each command, in the order the full usage lists them.
struct UsageLines {
  std::string_view command;
  std::string_view lines;
};
constexpr UsageLines kUsages[] = {
    {"pages", "  zentrel-cli pages\n"},
    {"params", "  zentrel-cli params PAGE\n"},
    {"generate", "  zentrel-cli generate PAGE [-s NAME=VALUE]... [--settings FILE] [--locale NAME]\n"
                 "                       [--format maa|nec] [-o FILE|-] [--summary] [--progress]\n"},
    {"analyse", "  zentrel-cli analyse PAGE [-s NAME=VALUE]... [--settings FILE] [--locale NAME]\n"
                "                      [--band FROM:TO:POINTS] [--jobs N] [--json]\n"},
    {"sweep", "  zentrel-cli sweep PAGE [-s NAME=VALUE]... [--settings FILE] --vary NAME=FROM:TO:POINTS\n"
              "                    [--vary ...] -o PATTERN [--analyse] [--band FROM:TO:POINTS] [--jobs N]\n"
              "                    [--shard K/M]\n"},
    {"calc", "  zentrel-cli calc [--locale NAME] [--degrees] KEY...\n"},
};

} // namespace

std::string CommandUsage(std::string_view command) {
  std::string text = text::Tr("Cli", "Использование:") + "\n";
  for (const UsageLines& usage : kUsages) {
    if (command.empty() || usage.command == command) {
      text += usage.lines;
    }
  }
  if (command.empty()) {
    text += text::Tr("Cli", "Язык сообщений: --lang ru|en перед командой или после неё (по умолчанию язык "
                            "системы)") +
            "\n";
  }
  return text;
}

bool ParseJobs(const std::string& value, int& jobs, std::ostream& err) {
  int n = 0;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), n);
  if (result.ec != std::errc() || result.ptr != value.data() + value.size() || n < 1 || n > 64) {
    err << text::Arg(text::Tr("Cli", "Число процессов --jobs должно быть целым от 1 до 64: %1"), {value})
        << '\n';
    return false;
  }
  jobs = n;
  return true;
}

namespace {

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

bool IsCommand(std::string_view name) {
  for (const UsageLines& usage : kUsages) {
    if (usage.command == name) {
      return true;
    }
  }
  return false;
}

int RunCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const CliContext& context) {
  if (args.empty()) {
    err << CommandUsage();
    return kExitRefused;
  }
  const std::string& command = args.front();
  const auto rest = args.subspan(1);
  // "COMMAND --help" and "help COMMAND" print that command's usage.
  if (IsCommand(command) && !rest.empty() && IsHelp(rest.front())) {
    out << CommandUsage(command);
    return kExitOk;
  }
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
  if (IsHelp(command) || command == "help") {
    out << (command == "help" && !rest.empty() && IsCommand(rest.front()) ? CommandUsage(rest.front())
                                                                          : CommandUsage());
    return kExitOk;
  }
  err << text::Arg(text::Tr("Cli", "Неизвестная команда: %1"), {command}) << "\n" << CommandUsage();
  return kExitRefused;
}

} // namespace

bool TakeLanguageOption(std::vector<std::string>& args, std::string& language, std::ostream& err) {
  std::vector<std::string> rest;
  rest.reserve(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--lang") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size() || !i18n::ParseLanguage(args[i + 1])) {
      err << (i + 1 >= args.size()
                  ? text::Tr("Cli", "После --lang ожидается язык: ru или en")
                  : text::Arg(text::Tr("Cli", "Неизвестный язык: %1 (ru или en)"), {args[i + 1]}))
          << '\n'
          << CommandUsage();
      return false;
    }
    language = args[++i];
  }
  args = std::move(rest);
  return true;
}

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const CliContext& context) {
  std::vector<std::string> rest(args.begin(), args.end());
  std::string language;
  if (!TakeLanguageOption(rest, language, err)) {
    return kExitRefused;
  }
  if (!language.empty()) {
    i18n::InstallLanguage(*i18n::ParseLanguage(language));
  }
  const int status = RunCommand(rest, out, err, context);
  // A listing that did not reach its reader (a full disk, a closed pipe) is no success.
  if (!out.flush() && status != kExitRefused) {
    err << text::Tr("Cli", "Невозможно записать в стандартный вывод") << '\n';
    return kExitRefused;
  }
  return status;
}

} // namespace zentrel::cli
