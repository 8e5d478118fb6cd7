#include "cli/Cli.h"

#include "analysis/NecDeck.h"
#include "analysis/NecRunner.h"
#include "app/AtomicFile.h"
#include "app/ModelFile.h"
#include "cli/CommandArgs.h"
#include "cli/OptimiseEvaluator.h"
#include "design/Header.h"
#include "forms/Pages.h"
#include "optimise/Format.h"
#include "optimise/Log.h"
#include "optimise/Summary.h"
#include "text/Translate.h"
#include "workflow/Band.h"
#include "workflow/SweepGrid.h"
#include "workflow/SweepRunner.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <ostream>
#include <sstream>

#include <malloc.h>

namespace zentrel::cli {

namespace {

namespace opt = zentrel::optimise;

// What optimise was asked for beyond the values its models start from.
struct TOptimiseOptions {
  std::vector<std::string> vary; // NAME or NAME=FROM:TO, as given
  std::vector<std::string> goals;
  std::optional<analysis::TBand> band;
  analysis::TAnalysisOptions place; // --ground, --height, --elevation
  std::optional<double> z0;
  opt::TSearchOptions search;
  bool sharded = false;
  std::string output;
  bool deck = false; // --format nec
  std::string log;
  bool json = false;
  std::vector<std::string> join; // --join: summaries of shards, files or folders
};

bool Twice(bool given, std::string_view name, std::ostream& err) {
  if (given) {
    err << text::Arg(text::Tr("Cli", "Параметр %1 указан дважды"), {name}) << '\n';
  }
  return given;
}

// A whole number from 1 to limit; false with a message on err.
bool ParseCount(std::string_view option, const std::string& value, std::uint64_t limit, std::uint64_t& number,
                std::ostream& err) {
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (ec != std::errc() || end != value.data() + value.size() || number < 1 || number > limit) {
    err << text::Arg(text::Tr("Cli", "%1 ожидает целое число от 1 до %2, а не «%3»"),
                     {option, std::to_string(limit), value})
        << '\n';
    return false;
  }
  return true;
}

bool TakeNumberOption(const TArgReader& reader, const std::string& value, TOptimiseOptions& options,
                      std::ostream& err) {
  std::uint64_t number = 0;
  switch (reader.Entry().id) {
  case OptionId::MaxEvaluations:
    if (!ParseCount("--max-evaluations", value, 1000000, number, err)) {
      return false;
    }
    options.search.maxEvaluations = static_cast<int>(number);
    return true;
  case OptionId::Seed:
    if (!ParseCount("--seed", value, UINT64_MAX, number, err)) {
      return false;
    }
    options.search.seed = number;
    return true;
  case OptionId::Z0: {
    double z0 = 0;
    if (!opt::format::ParseNumber(value, z0) || z0 <= 0) {
      err << text::Arg(text::Tr("Cli", "--z0 ожидает сопротивление больше нуля в омах, а не «%1»"), {value})
          << '\n';
      return false;
    }
    options.z0 = z0;
    return true;
  }
  case OptionId::Jobs:
    return ParseJobs(value, options.search.jobs, err);
  default:
    reader.Refuse(err);
    return false;
  }
}

bool TakeOptimiseOption(const TArgReader& reader, TOptimiseOptions& options, std::ostream& err) {
  const std::string value(reader.Value());
  std::string error;
  switch (reader.Entry().id) {
  case OptionId::Vary:
    options.vary.push_back(value);
    return true;
  case OptionId::Goal:
    options.goals.push_back(value);
    return true;
  case OptionId::Band: {
    analysis::TBand band;
    if (!workflow::ParseBand(value, band, error)) {
      err << error << '\n';
      return false;
    }
    options.band = band;
    return true;
  }
  case OptionId::Shard: {
    std::uint64_t k = 1, m = 1;
    if (!workflow::ParseShard(value, k, m, error)) {
      err << error << '\n';
      return false;
    }
    options.search.shard = static_cast<int>(k);
    options.search.shards = static_cast<int>(m);
    options.sharded = true;
    return true;
  }
  case OptionId::Output:
    if (Twice(!options.output.empty(), "-o", err)) {
      return false;
    }
    options.output = value;
    return !value.empty();
  case OptionId::Format:
    if (value != "maa" && value != "nec") {
      err << text::Arg(text::Tr("Cli", "Неизвестный формат: %1 (maa или nec)"), {value}) << '\n';
      return false;
    }
    options.deck = value == "nec";
    return true;
  case OptionId::Log:
    if (Twice(!options.log.empty(), "--log", err)) {
      return false;
    }
    options.log = value;
    return true;
  case OptionId::Json:
    options.json = true;
    return true;
  case OptionId::Join:
    options.join.push_back(value);
    return true;
  case OptionId::Ground:
  case OptionId::Height:
  case OptionId::Elevation:
    return TakeGroundOption(reader.Entry().id, value, options.place, err);
  default:
    return TakeNumberOption(reader, value, options, err);
  }
}

bool OnPage(const forms::ControlDesign& control, std::string_view page) {
  const auto has = [&](std::span<const forms::ControlDesign> controls) {
    return std::any_of(controls.begin(), controls.end(),
                       [&](const forms::ControlDesign& c) { return c.name == control.name; });
  };
  const forms::PageDesign* design = forms::FindPage(page);
  return has(forms::HeaderControls()) || (design != nullptr && has(design->controls));
}

// NAME or NAME=FROM:TO into a variable starting at the design's value; false with a message on err.
bool ReadVariable(const std::string& text, std::string_view page, const design::TValues& start,
                  opt::TVariable& variable, std::ostream& err) {
  const auto eq = text.find('=');
  variable.name = text.substr(0, eq);
  const forms::ControlDesign* control = forms::FindControl(variable.name);
  if (control == nullptr || !OnPage(*control, page)) {
    err << text::Arg(text::Tr("Cli", "Неизвестный параметр: %1"), {variable.name}) << '\n';
    return false;
  }
  if (control->kind != forms::ControlKind::Float && control->kind != forms::ControlKind::Int) {
    err << text::Arg(text::Tr("Cli", "Параметр %1 не числовое поле, его нельзя менять по диапазону"),
                     {variable.name})
        << '\n';
    return false;
  }
  variable.integer = control->kind == forms::ControlKind::Int;
  variable.from = control->min;
  variable.to = control->max;
  if (eq != std::string::npos) {
    const std::string range = text.substr(eq + 1);
    const auto colon = range.find(':');
    if (colon == std::string::npos || !opt::format::ParseNumber(range.substr(0, colon), variable.from) ||
        !opt::format::ParseNumber(range.substr(colon + 1), variable.to)) {
      err << text::Arg(text::Tr("Cli", "Ожидается --vary NAME или NAME=FROM:TO, а не «%1»"), {text}) << '\n';
      return false;
    }
  }
  if (control->limited && (variable.from < control->min || variable.to > control->max)) {
    err << text::Arg(text::Tr("Cli", "Диапазон %1 выходит за пределы поля: от %2 до %3"),
                     {text, opt::format::Number(control->min), opt::format::Number(control->max)})
        << '\n';
    return false;
  }
  variable.start = variable.integer ? start.Int(variable.name) : start.Float(variable.name);
  return true;
}

// What the run needs to know before it starts, each part checked.
struct TPrepared {
  std::vector<opt::TVariable> variables;
  std::vector<opt::TGoal> goals;
  std::vector<std::string> names; // the varied fields, in the order of the values
  workflow::TOptimisePoint analysis;
};

// Everything is checked here, before the first analysis: a refused command has run nothing.
bool Prepare(const TModelRequest& request, const TOptimiseOptions& options, TPrepared& prepared,
             std::ostream& err) {
  if (options.vary.empty() || options.goals.empty() || options.output.empty()) {
    err << text::Tr("Cli", "Нужны --vary, --goal и -o") << '\n' << CommandUsage("optimise");
    return false;
  }
  design::TValues start;
  const auto model = BuildRequestedModel(request, err, nullptr, &start);
  if (!model) {
    return false;
  }
  for (const std::string& text : options.vary) {
    opt::TVariable variable;
    if (!ReadVariable(text, request.page, start, variable, err)) {
      return false;
    }
    prepared.variables.push_back(std::move(variable));
    prepared.names.push_back(prepared.variables.back().name);
  }
  prepared.analysis.analysis.band = options.band;
  prepared.analysis.analysis.ground = options.place.ground;
  prepared.analysis.analysis.height = options.place.height;
  prepared.analysis.analysis.elevations = options.place.elevations;
  prepared.analysis.analysis.cuts = false;
  prepared.analysis.z0 = options.z0;
  // The ground and the working frequency of the design it starts from (a point the analysis refuses
  // only counts as a failed point of the search).
  analysis::TAnalysisPlan plan;
  std::string error;
  const bool planned = PrepareAnalysis(*model, prepared.analysis.analysis, plan, error);
  prepared.analysis.bandFrequencies =
      options.band
          ? workflow::BandFrequencies(*options.band)
          : std::vector<double>{planned ? plan.workingFrequency : start[design::header::FrequencyEdit]};
  if (!opt::ParseGoals(options.goals, planned && plan.groundCode != "free", prepared.goals, error) ||
      !opt::CheckSearch(prepared.variables, options.search, error)) {
    err << error << '\n';
    return false;
  }
  return true;
}

// The terminal's progress line: the analyses done and the best goal so far.
std::string ProgressLine(const opt::TProgress& progress) {
  const std::string best = progress.bestGoal ? opt::format::Significant(*progress.bestGoal, 4) : "—";
  return text::Arg(text::Tr("Cli", "Оптимизация: %1 из %2 расчётов, лучшая цель %3"),
                   {std::to_string(progress.evaluations), std::to_string(progress.budget), best});
}

// Writes the best design of the search to -o: the model file, or its deck.
bool WriteBest(const TModelRequest& request, const TOptimiseOptions& options,
               const std::vector<std::string>& names, const std::vector<double>& values, std::ostream& err) {
  design::TAssignments own;
  std::string error;
  if (!PointAssignments(names, values, own, error)) {
    err << error << '\n';
    return false;
  }
  const auto model = BuildRequestedModel(request, err, &own);
  if (!model) {
    return false;
  }
  const bool saved =
      options.deck ? app::SaveFileAtomically(options.output, analysis::ExportDeckText(*model), error)
                   : app::SaveModelFile(options.output, *model, {}, nullptr, error) == app::WriteResult::Done;
  if (!saved) {
    err << text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1: %2"), {options.output, error}) << '\n';
  }
  return saved;
}

// Without --json: the best values, the goal, the analyses and why the search stopped.
void WritePlainSummary(const opt::TSummary& summary, const std::string& output, std::ostream& out) {
  out << text::Arg(text::Tr("Cli", "Расчётов: %1, остановлено: %2"),
                   {std::to_string(summary.evaluations), opt::StopName(summary.stopped)})
      << '\n';
  if (!summary.best) {
    return;
  }
  for (const auto& [name, value] : summary.best->values) {
    out << "  " << name << " = " << opt::format::Number(value) << '\n';
  }
  out << text::Arg(text::Tr("Cli", "Цель: %1, лучшая модель: %2"),
                   {opt::format::Number(summary.best->goal), output})
      << '\n';
}

// The search itself, with its log file and the terminal's progress line.
opt::TSearchResult Search(const TModelRequest& request, const TOptimiseOptions& options,
                          const TPrepared& prepared, std::ofstream* log, const std::atomic<bool>* stop,
                          std::ostream& err, bool terminal) {
  // Every analysis takes and frees the same few megabytes (nec2c's output, the pattern tables). Freed
  // memory kept for the next one, rather than handed back to the system and asked for again, spares the
  // kernel a fault for each of its pages: a fifth of the program's own processor time on the rhombic.
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
  workflow::TOptimisePoint setup = prepared.analysis;
  setup.build = RequestPointBuild(request, prepared.names);
  setup.stop = stop;
  opt::TSearchHooks hooks;
  hooks.stop = stop;
  if (log != nullptr) {
    const std::size_t columns = setup.bandFrequencies.size();
    hooks.evaluated = [log, columns](const opt::TLogEntry& entry) {
      *log << opt::LogLine(entry, columns) << std::flush;
    };
  }
  if (terminal) {
    hooks.progress = [&err](const opt::TProgress& progress) {
      err << '\r' << ProgressLine(progress) << std::flush;
    };
  }
  opt::TSearchResult result = opt::RunSearch(
      prepared.variables, prepared.goals,
      [&setup](const std::vector<double>& values) { return workflow::EvaluatePoint(setup, values); },
      options.search, hooks);
  if (terminal) {
    err << '\n';
  }
  return result;
}

// The summaries --join names: each file, or every .json file of a folder in name order.
bool ReadSummaries(const std::vector<std::string>& sources, std::vector<opt::TSummary>& parts,
                   std::ostream& err) {
  std::vector<std::filesystem::path> files;
  for (const std::string& source : sources) {
    std::error_code ec;
    if (!std::filesystem::is_directory(source, ec)) {
      files.emplace_back(source);
      continue;
    }
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(source, ec)) {
      if (entry.path().extension() == ".json") {
        found.push_back(entry.path());
      }
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    parts.emplace_back();
    if (!in.good() && !in.eof()) {
      err << text::Arg(text::Tr("Cli", "Невозможно прочитать файл %1"), {file.string()}) << '\n';
      return false;
    }
    if (!opt::ReadSummaryJson(text, parts.back(), error)) {
      err << file.string() << ": " << error << '\n';
      return false;
    }
  }
  return true;
}

// optimise PAGE [-s …] --join SUMMARIES -o BEST.maa: the summaries of a search's shards joined, the
// best sound design of them all written as the unsharded search would have written it.
int RunJoin(const TModelRequest& request, const TOptimiseOptions& options, std::ostream& out,
            std::ostream& err) {
  if (!options.vary.empty() || !options.goals.empty() || options.sharded || !options.log.empty() ||
      options.output.empty()) {
    err << text::Tr("Cli", "--join объединяет сводки частей поиска: с ним нужны только страница, её значения "
                           "(-s, --settings) и -o, без --vary, --goal, --shard и --log")
        << '\n';
    return kExitRefused;
  }
  std::vector<opt::TSummary> parts;
  opt::TSummary joined;
  std::string error;
  if (!ReadSummaries(options.join, parts, err)) {
    return kExitRefused;
  }
  if (!opt::JoinSummaries(parts, joined, error)) {
    err << error << '\n';
    return kExitRefused;
  }
  if (joined.page != request.page) {
    err << text::Arg(text::Tr("Cli", "Сводки относятся к странице %1, а не к %2"),
                     {joined.page, request.page})
        << '\n';
    return kExitRefused;
  }
  bool written = false;
  if (joined.best) {
    std::vector<std::string> names;
    std::vector<double> values;
    for (const auto& [name, value] : joined.best->values) {
      names.push_back(name);
      values.push_back(value);
    }
    written = WriteBest(request, options, names, values, err);
    if (!written) {
      return kExitRefused;
    }
  }
  if (options.json) {
    out << opt::SummaryJson(joined);
  } else {
    WritePlainSummary(joined, options.output, out);
  }
  out.flush();
  if (!joined.best) {
    err << text::Tr("Cli", "Ни одна рассчитанная модель не годится: лучшей модели нет") << '\n';
    return kExitErrorState;
  }
  return out ? kExitOk : kExitRefused;
}

} // namespace

int RunOptimise(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                const CliContext& context) {
  TModelRequest request;
  TOptimiseOptions options;
  options.search.jobs = workflow::DefaultJobs();
  TPrepared prepared;
  if (!ReadModelArguments(
          "optimise", args, request, err,
          [&](const TArgReader& reader) { return TakeOptimiseOption(reader, options, err); }) ||
      !ReadRequestSettings(request, err)) {
    return kExitRefused;
  }
  if (!options.join.empty()) {
    return RunJoin(request, options, out, err);
  }
  if (!Prepare(request, options, prepared, err)) {
    return kExitRefused;
  }
  if (!analysis::FindNec2c(analysis::SearchPathOfProcess())) {
    err << analysis::MissingEngineMessage() << '\n';
    return kExitRefused;
  }
  std::ofstream log;
  if (!options.log.empty()) {
    log.open(options.log, std::ios::binary | std::ios::trunc);
    std::vector<std::string> names = prepared.names;
    if (!(log << opt::LogHeader(names, prepared.analysis.bandFrequencies) << std::flush)) {
      err << text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1: %2"), {options.log, "--log"}) << '\n';
      return kExitRefused;
    }
  }
  std::atomic<bool> never{false};
  const std::atomic<bool>* stop = context.interrupted != nullptr ? context.interrupted : &never;
  opt::TSearchResult result;
  try {
    result =
        Search(request, options, prepared, log.is_open() ? &log : nullptr, stop, err, context.errIsTerminal);
  } catch (const std::exception& e) {
    err << e.what() << '\n';
    return kExitRefused;
  }
  const opt::TSummary summary =
      opt::Summarise(request.page, prepared.goals, prepared.variables, result, options.search);
  const opt::TLogEntry* best = result.Best();
  const bool written = best != nullptr && WriteBest(request, options, prepared.names, best->values, err);
  if (options.json) {
    out << opt::SummaryJson(summary);
  } else {
    WritePlainSummary(summary, options.output, out);
  }
  out.flush();
  if (best == nullptr) {
    err << text::Tr("Cli", "Ни одна рассчитанная модель не годится: лучшей модели нет") << '\n';
  }
  if (result.stopped == opt::TStop::Interrupted) {
    err << text::Tr("Cli", "Прервано") << '\n';
    return kExitRefused;
  }
  return best == nullptr ? kExitErrorState : (written && out ? kExitOk : kExitRefused);
}

} // namespace zentrel::cli
