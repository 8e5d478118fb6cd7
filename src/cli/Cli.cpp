#include "cli/Cli.h"

#include "cli/Options.h"
#include "i18n/Language.h"
#include "text/NumberText.h"
#include "text/Translate.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::cli {

namespace {

// The usage lines are folded before an entry that would take them past this width.
constexpr std::size_t kUsageWidth = 90;

std::string UsageLines(const TCommand& command) {
  std::string head = "  zentrel-cli ";
  head += command.name;
  std::string text = head;
  std::size_t line = head.size();
  for (const TEntry& entry : command.entries) {
    if (entry.usage.empty()) {
      continue;
    }
    if (entry.usage.starts_with('\n')) {
      text += '\n' + head + ' ' + std::string(entry.usage.substr(1));
      line = head.size() + entry.usage.size();
      continue;
    }
    if (line + 1 + entry.usage.size() > kUsageWidth) {
      text += '\n' + std::string(head.size() + 1, ' ');
      line = head.size() + 1;
    } else {
      text += ' ';
      ++line;
    }
    text += entry.usage;
    line += entry.usage.size();
  }
  return text + '\n';
}

} // namespace

std::string CommandUsage(std::string_view command) {
  std::string text = text::Tr("Cli", "Использование:") + "\n";
  for (const TCommand& entry : Commands()) {
    if (command.empty() || entry.name == command) {
      text += UsageLines(entry);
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
  std::int64_t n = 0;
  if (!text::ParseWhole(value, n) || n < 1 || n > 64) {
    err << text::Arg(text::Tr("Cli", "Число процессов --jobs должно быть целым от 1 до 64: %1"), {value})
        << '\n';
    return false;
  }
  jobs = static_cast<int>(n);
  return true;
}

namespace {

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

int Dispatch(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             const CliContext& context) {
  if (args.empty()) {
    err << CommandUsage();
    return kExitRefused;
  }
  const std::string& command = args.front();
  const auto rest = args.subspan(1);
  const TCommand* found = FindCommand(command);
  // "COMMAND --help" and "help COMMAND" print that command's usage.
  if (found != nullptr && !rest.empty() && IsHelp(rest.front())) {
    out << CommandUsage(command);
    return kExitOk;
  }
  if (found != nullptr) {
    return found->run(rest, out, err, context);
  }
  if (IsHelp(command) || command == "help") {
    out << (command == "help" && !rest.empty() && FindCommand(rest.front()) != nullptr
                ? CommandUsage(rest.front())
                : CommandUsage());
    return kExitOk;
  }
  err << text::Arg(text::Tr("Cli", "Неизвестная команда: %1"), {command}) << "\n" << CommandUsage();
  return kExitRefused;
}

// Takes one --lang item; false with the message and the usage on err for a missing or unknown language.
bool TakeLanguage(const TArgReader& reader, TArgReader::Kind kind, std::string& language, std::ostream& err) {
  if (kind == TArgReader::Kind::MissingValue) {
    reader.Refuse(err);
    err << CommandUsage();
    return false;
  }
  if (!i18n::ParseLanguage(std::string(reader.Value()))) {
    err << text::Arg(text::Tr("Cli", "Неизвестный язык: %1 (ru или en)"), {reader.Value()}) << '\n'
        << CommandUsage();
    return false;
  }
  language = reader.Value();
  return true;
}

} // namespace

bool TakeLanguageOption(std::vector<std::string>& args, std::string& language, std::ostream& err) {
  const auto isLanguage = [](const TArgReader& reader, TArgReader::Kind kind) {
    return (kind == TArgReader::Kind::Option || kind == TArgReader::Kind::MissingValue) &&
           &reader.Entry() == &kLanguageEntry;
  };
  std::vector<std::string> rest;
  const std::span<const std::string> all(args);
  // Before the command there is only --lang; the first other argument names the command.
  const TCommand* command = &kNoCommand;
  std::size_t commandEnd = all.size();
  TArgReader head(kNoCommand, all);
  for (TArgReader::Kind kind = head.Next(); kind != TArgReader::Kind::End; kind = head.Next()) {
    if (isLanguage(head, kind)) {
      if (!TakeLanguage(head, kind, language, err)) {
        return false;
      }
      continue;
    }
    rest.emplace_back(head.Argument());
    commandEnd = head.Position();
    if (const TCommand* found = FindCommand(head.Argument())) {
      command = found;
    }
    break;
  }
  // Then the command's own arguments, read by its entries: a value of another option ("-o --lang") is
  // that option's.
  TArgReader reader(*command, all.subspan(commandEnd));
  for (TArgReader::Kind kind = reader.Next(); kind != TArgReader::Kind::End; kind = reader.Next()) {
    if (isLanguage(reader, kind)) {
      if (!TakeLanguage(reader, kind, language, err)) {
        return false;
      }
      continue;
    }
    rest.insert(rest.end(), reader.Read().begin(), reader.Read().end());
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
  const int status = Dispatch(rest, out, err, context);
  // A listing that did not reach its reader (a full disk, a closed pipe) is no success.
  if (!out.flush() && status != kExitRefused) {
    err << text::Tr("Cli", "Невозможно записать в стандартный вывод") << '\n';
    return kExitRefused;
  }
  return status;
}

} // namespace zentrel::cli
