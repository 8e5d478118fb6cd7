#include "cli/Options.h"

#include "cli/Cli.h"
#include "text/Translate.h"

#include <optional>
#include <ostream>

namespace zentrel::cli {

namespace {

int Pages(std::span<const std::string> args, std::ostream& out, std::ostream& err, const CliContext&) {
  return RunPages(args, out, err);
}

int Params(std::span<const std::string> args, std::ostream& out, std::ostream& err, const CliContext&) {
  return RunParams(args, out, err);
}

int Calc(std::span<const std::string> args, std::ostream& out, std::ostream& err, const CliContext&) {
  return RunCalc(args, out, err);
}

// The entries of the commands that make a model: the page, then the values it starts from.
constexpr TEntry kPage{"PAGE"};
constexpr TEntry kSet{"[-s NAME=VALUE]...", "-s", OptionId::Set, true};
constexpr TEntry kSettings{"[--settings FILE]", "--settings", OptionId::Settings, true};
constexpr TEntry kLocale{"[--locale NAME]", "--locale", OptionId::Locale, true};
constexpr TEntry kBand{"[--band FROM:TO:POINTS]", "--band", OptionId::Band, true};
constexpr TEntry kJobs{"[--jobs N]", "--jobs", OptionId::Jobs, true};
constexpr TEntry kGround{"[--ground free|perfect|poor|average|good|sea|fresh-water]", "--ground",
                         OptionId::Ground, true};
constexpr TEntry kHeight{"[--height METRES]", "--height", OptionId::Height, true};
constexpr TEntry kElevation{"[--elevation DEG,...]", "--elevation", OptionId::Elevation, true};

constexpr TEntry kParamsEntries[] = {kPage};
constexpr TEntry kGenerateEntries[] = {
    kPage,
    kSet,
    kSettings,
    kLocale,
    {"[--format maa|nec]", "--format", OptionId::Format, true},
    {"[-o FILE|-]", "-o", OptionId::Output, true},
    {"[--summary]", "--summary", OptionId::Summary},
    {"[--progress]", "--progress", OptionId::Progress},
};
constexpr TEntry kAnalyseEntries[] = {
    kPage,
    kSet,
    kSettings,
    kLocale,
    kBand,
    kJobs,
    kGround,
    kHeight,
    kElevation,
    {"[--touchstone FILE.sNp]", "--touchstone", OptionId::Touchstone, true},
    {"[--z0 OHMS]", "--z0", OptionId::Z0, true},
    {"[--match]", "--match", OptionId::Match},
    {"[--compare FILE.json]", "--compare", OptionId::Compare, true},
    {"[--json]", "--json", OptionId::Json},
    {"[--check]", "--check", OptionId::Check},
};
constexpr TEntry kSweepEntries[] = {
    kPage,
    kSet,
    kSettings,
    {"", "--locale", OptionId::Locale, true}, // taken, though the usage does not name it
    {"--vary NAME=FROM:TO:POINTS", "--vary", OptionId::Vary, true},
    {"[--vary ...]"},
    {"-o PATTERN", "-o", OptionId::Output, true},
    {"[--analyse]", "--analyse", OptionId::Analyse},
    kBand,
    kGround,
    kHeight,
    kElevation,
    {"[--touchstone]", "--touchstone", OptionId::Touchstone},
    {"[--z0 OHMS]", "--z0", OptionId::Z0, true},
    kJobs,
    {"[--shard K/M]", "--shard", OptionId::Shard, true},
    {"\n--join DIR", "--join", OptionId::Join, true}, // the other form: joins the shards' manifests
};
constexpr TEntry kOptimiseEntries[] = {
    kPage,
    kSet,
    kSettings,
    {"", "--locale", OptionId::Locale, true}, // taken, though the usage does not name it
    {"--vary NAME[=FROM:TO]", "--vary", OptionId::Vary, true},
    {"[--vary ...]"},
    {"--goal GOAL", "--goal", OptionId::Goal, true},
    {"[--goal ...]"},
    kBand,
    kGround,
    kHeight,
    kElevation,
    {"[--z0 OHMS]", "--z0", OptionId::Z0, true},
    kJobs,
    {"[--max-evaluations N]", "--max-evaluations", OptionId::MaxEvaluations, true},
    {"[--seed S]", "--seed", OptionId::Seed, true},
    {"[--shard K/M]", "--shard", OptionId::Shard, true},
    {"-o BEST.maa", "-o", OptionId::Output, true},
    {"[--format maa|nec]", "--format", OptionId::Format, true},
    {"[--log FILE.csv]", "--log", OptionId::Log, true},
    {"[--json]", "--json", OptionId::Json},
    // The other form: joins the summaries of the shards and writes the best model.
    {"\nPAGE [-s NAME=VALUE]... [--settings FILE]"},
    {"--join SUMMARY.json|DIR", "--join", OptionId::Join, true},
    {"[--join ...]"},
    {"-o BEST.maa"},
    {"[--format maa|nec]"},
    {"[--json]"},
};
constexpr TEntry kCalcEntries[] = {
    {"[--locale NAME]", "--locale", OptionId::Locale, true,
     ZT_NOOP("Cli", "После --locale нужно имя локали")},
    {"[--degrees]", "--degrees", OptionId::Degrees},
    {"KEY..."},
};

const TCommand kCommands[] = {
    {"pages", {}, Pages},
    {"params", kParamsEntries, Params},
    {"generate", kGenerateEntries, RunGenerate},
    {"analyse", kAnalyseEntries, RunAnalyse},
    {"sweep", kSweepEntries, RunSweep},
    {"optimise", kOptimiseEntries, RunOptimise},
    {"calc", kCalcEntries, Calc, true},
};

} // namespace

const TEntry kLanguageEntry{"", "--lang", OptionId::Language, true,
                            ZT_NOOP("Cli", "После --lang ожидается язык: ru или en")};

std::span<const TCommand> Commands() {
  return kCommands;
}

const TCommand* FindCommand(std::string_view name) {
  for (const TCommand& command : kCommands) {
    if (command.name == name) {
      return &command;
    }
  }
  return nullptr;
}

TArgReader::Kind TArgReader::Next() {
  first_ = next_;
  if (next_ >= args_.size()) {
    return Kind::End;
  }
  argument_ = args_[next_++];
  entry_ = nullptr;
  value_ = {};
  // "--name=value" names a long option with its value.
  std::string_view name = argument_;
  std::optional<std::string_view> attached;
  if (const auto eq = argument_.find('='); argument_.starts_with("--") && eq != std::string_view::npos) {
    name = argument_.substr(0, eq);
    attached = argument_.substr(eq + 1);
  }
  const TEntry* entry = name == kLanguageEntry.name ? &kLanguageEntry : nullptr;
  for (const TEntry& candidate : command_.entries) {
    if (entry == nullptr && !positionalsOnly_ && !candidate.name.empty() && candidate.name == name) {
      entry = &candidate;
    }
  }
  if (entry == nullptr || (attached && !entry->takesValue)) {
    if (command_.optionsFirst || positionalsOnly_ || !argument_.starts_with('-') || argument_ == "-") {
      positionalsOnly_ = command_.optionsFirst;
      return Kind::Positional;
    }
    return Kind::Unknown;
  }
  entry_ = entry;
  if (attached) {
    value_ = *attached;
  } else if (entry->takesValue) {
    if (next_ >= args_.size()) {
      return Kind::MissingValue;
    }
    value_ = args_[next_++];
  }
  return Kind::Option;
}

void TArgReader::Refuse(std::ostream& err) const {
  if (entry_ != nullptr) {
    err << (entry_->missing != nullptr
                ? text::Tr("Cli", entry_->missing)
                : text::Arg(text::Tr("Cli", "После %1 ожидается значение"), {entry_->name}))
        << '\n';
    return;
  }
  err << text::Arg(text::Tr("Cli", "Неизвестный аргумент: %1"), {argument_}) << '\n';
}

} // namespace zentrel::cli
