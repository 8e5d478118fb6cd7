#pragma once

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

// The one table of the command line: every command with its options and positional arguments, in the
// order of its usage line. It drives the reading of the arguments, the usage texts and the taking of
// --lang, so an option is read alike by every command that has it: "--name value" or "--name=value"
// for a long option with a value, "-x value" for a short one, and a flag alone.
namespace zentrel::cli {

struct CliContext;

enum class OptionId {
  None,
  Language, // --lang, which every command takes
  Set,
  Settings,
  Locale,
  Output,
  Format,
  Summary,
  Progress,
  Band,
  Jobs,
  Json,
  Check,
  Vary,
  Analyse,
  Shard,
  Degrees,
  Join,
  Goal,
  Z0,
  MaxEvaluations,
  Seed,
  Log,
  Ground,
  Height,
  Elevation,
  Touchstone,
  Match,
  Compare,
};

// One entry of a command: an option (with a name), or a text of the usage line only (a positional
// argument such as "PAGE", or "[--vary ...]").
struct TEntry {
  // Its text in the usage line; empty: not shown there. A text that starts with a line break starts a
  // second usage line of the command (another form of it).
  std::string_view usage;
  std::string_view name = {}; // "-s", "--band"; empty for a text of the usage line only
  OptionId id = OptionId::None;
  bool takesValue = false;
  // The message when the value is missing (a text of the context "Cli"); nullptr: the common one.
  const char* missing = nullptr;
};

using TRunCommand = int (*)(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                            const CliContext& context);

struct TCommand {
  std::string_view name;
  std::span<const TEntry> entries;
  TRunCommand run = nullptr;
  // The options come before the first positional argument, which starts a list taken as it stands
  // (the calculator's keys, of which "-" is one).
  bool optionsFirst = false;
};

// "--lang NAME", the language of the messages: an option of every command, read wherever an option may
// stand (and before the command).
extern const TEntry kLanguageEntry;

// Every command, in the order the full usage lists them.
std::span<const TCommand> Commands();
const TCommand* FindCommand(std::string_view name);

// Reads the arguments of one command by its entries, one item at a time.
class TArgReader {
public:
  enum class Kind {
    Option,       // Entry() with Value() (empty for a flag)
    Positional,   // Argument()
    Unknown,      // Argument() is no option of the command
    MissingValue, // Entry() takes a value and none follows
    End,
  };

  TArgReader(const TCommand& command, std::span<const std::string> args) : command_(command), args_(args) {}

  Kind Next();
  const TEntry& Entry() const { return *entry_; }
  std::string_view Value() const { return value_; }
  std::string_view Argument() const { return argument_; }
  // The arguments the last item was read from (an option and its value are two).
  std::span<const std::string> Read() const { return args_.subspan(first_, next_ - first_); }
  // How many arguments have been read.
  std::size_t Position() const { return next_; }

  // Writes the message of an Unknown or MissingValue item to err.
  void Refuse(std::ostream& err) const;

private:
  const TCommand& command_;
  std::span<const std::string> args_;
  std::size_t first_ = 0;
  std::size_t next_ = 0;
  bool positionalsOnly_ = false;
  const TEntry* entry_ = nullptr;
  std::string_view value_;
  std::string_view argument_;
};

// The entries of no command: arguments read by the option grammar alone (the arguments of the help).
inline constexpr TCommand kNoCommand{};

} // namespace zentrel::cli
