#include "cli/Cli.h"

#include "analysis/Analysis.h"
#include "analysis/NecDeck.h"
#include "analysis/NecRunner.h"
#include "app/ModelFile.h"
#include "app/ModelSummary.h"
#include "cli/CommandArgs.h"
#include "forms/Pages.h"
#include "text/Translate.h"
#include "workflow/Band.h"
#include "workflow/Manifest.h"
#include "workflow/NetworkExport.h"
#include "workflow/SweepDescription.h"
#include "workflow/SweepGrid.h"
#include "workflow/SweepJoin.h"
#include "workflow/SweepRunner.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <ostream>
#include <sstream>

namespace zentrel::cli {

namespace {

namespace fs = std::filesystem;
using workflow::TSweepAxis;

// What sweep was asked for beyond the values its models start from.
struct TSweepOptions {
  std::vector<TSweepAxis> axes;
  std::string pattern;
  bool havePattern = false;
  int jobs = workflow::DefaultJobs();
  std::uint64_t shardK = 1;
  std::uint64_t shardM = 1;
  bool sharded = false;
  bool analyse = false;
  std::string band; // as given, for the description
  // --ground, --height and --elevation as given, for the description; empty when not given.
  std::string ground, height, elevation;
  bool touchstone = false;
  std::optional<double> z0;
  std::string z0Text;
  analysis::TAnalysisOptions analysis;
};

// The Touchstone file of a point: its model's name with .s1p, or .sNp for N sources.
fs::path NetworkFileName(const std::string& target, int sources) {
  return fs::path(target).replace_extension(".s" + std::to_string(std::max(sources, 1)) + "p");
}

// Whether a file name ends like a Touchstone file (.s1p, .s12p, in any letter case).
bool IsNetworkName(const std::string& name) {
  const std::string extension = fs::path(name).extension().string();
  return extension.size() >= 4 && std::tolower(static_cast<unsigned char>(extension[1])) == 's' &&
         std::tolower(static_cast<unsigned char>(extension.back())) == 'p' &&
         std::all_of(extension.begin() + 2, extension.end() - 1,
                     [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; });
}

bool IsNumberField(const forms::ControlDesign& control) {
  return control.kind == forms::ControlKind::Float || control.kind == forms::ControlKind::Int;
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

bool TakeVary(const std::string& value, TSweepOptions& options, std::ostream& err) {
  TSweepAxis axis;
  std::string error;
  if (!workflow::ParseSweepAxis(value, axis, error)) {
    err << error << '\n';
    return false;
  }
  const forms::ControlDesign* control = forms::FindControl(axis.name);
  if (control == nullptr) {
    err << text::Arg(text::Tr("Cli", "Неизвестный параметр: %1"), {axis.name}) << '\n';
    return false;
  }
  if (!IsNumberField(*control)) {
    err << text::Arg(text::Tr("Cli", "Параметр %1 не числовое поле, его нельзя менять по диапазону"),
                     {axis.name})
        << '\n';
    return false;
  }
  if (std::any_of(options.axes.begin(), options.axes.end(),
                  [&](const TSweepAxis& a) { return a.name == axis.name; })) {
    err << text::Arg(text::Tr("Cli", "Параметр %1 указан в --vary дважды"), {axis.name}) << '\n';
    return false;
  }
  options.axes.push_back(std::move(axis));
  return true;
}

bool TakeSweepOption(const TArgReader& reader, TSweepOptions& options, std::ostream& err) {
  const std::string value(reader.Value());
  std::string error;
  switch (reader.Entry().id) {
  case OptionId::Analyse:
    options.analyse = true;
    return true;
  case OptionId::Vary:
    return TakeVary(value, options, err);
  case OptionId::Output:
    if (options.havePattern) {
      err << text::Tr("Cli", "Параметр -o указан дважды") << '\n';
      return false;
    }
    options.pattern = value;
    options.havePattern = true;
    return true;
  case OptionId::Jobs:
    return ParseJobs(value, options.jobs, err);
  case OptionId::Band: {
    analysis::TBand band;
    if (!workflow::ParseBand(value, band, error)) {
      err << error << '\n';
      return false;
    }
    options.analysis.band = band;
    options.band = value;
    return true;
  }
  case OptionId::Ground:
  case OptionId::Height:
  case OptionId::Elevation:
    (reader.Entry().id == OptionId::Ground   ? options.ground
     : reader.Entry().id == OptionId::Height ? options.height
                                             : options.elevation) = value;
    return TakeGroundOption(reader.Entry().id, value, options.analysis, err);
  case OptionId::Touchstone:
    options.touchstone = true;
    return true;
  case OptionId::Z0:
    options.z0Text = value;
    return ParseOhms(value, options.z0, err);
  case OptionId::Shard:
    if (!workflow::ParseShard(value, options.shardK, options.shardM, error)) {
      err << error << '\n';
      return false;
    }
    options.sharded = true;
    return true;
  case OptionId::Join:
    err << text::Tr("Cli", "--join пишется сразу после sweep и без других параметров: sweep --join DIR")
        << '\n';
    return false;
  default:
    reader.Refuse(err);
    return false;
  }
}

// The checks of the whole command before anything is written.
bool CheckSweep(const TSweepOptions& options, std::ostream& err) {
  if (options.analysis.band && !options.analyse) {
    err << text::Tr("Cli", "--band задаёт полосу расчёта и требует --analyse") << '\n';
    return false;
  }
  if (!options.analyse && (options.analysis.ground || options.analysis.height ||
                           !options.analysis.elevations.empty() || options.touchstone || options.z0)) {
    err << text::Tr("Cli", "--ground, --height, --elevation, --touchstone и --z0 относятся к расчёту и "
                           "требуют --analyse")
        << '\n';
    return false;
  }
  if (options.touchstone && !options.analysis.band) {
    err << text::Tr("Cli", "--touchstone записывает полосу и требует --band") << '\n';
    return false;
  }
  if (options.z0 && !options.touchstone) {
    // The SWR of the rows is against the model's own reference: --z0 would change nothing.
    err << text::Tr("Cli", "--z0 задаёт опорное сопротивление файлов Touchstone и требует --touchstone")
        << '\n';
    return false;
  }
  if (options.axes.empty()) {
    err << text::Tr("Cli", "Не задан ни один --vary") << '\n' << CommandUsage("sweep");
    return false;
  }
  if (!options.havePattern || options.pattern.empty()) {
    err << text::Tr("Cli", "Не задан шаблон имён файлов -o") << '\n' << CommandUsage("sweep");
    return false;
  }
  if (options.pattern == "-") {
    // generate writes standard output for "-"; a sweep writes a manifest beside its files.
    err << text::Tr("Cli", "Развёртка записывает файлы, а не стандартный вывод: -o -") << '\n';
    return false;
  }
  const std::uint64_t total = workflow::SweepPointCount(options.axes);
  if (options.sharded && options.shardM > total) {
    err << text::Arg(text::Tr("Cli", "Частей --shard больше, чем точек: %1 > %2"),
                     {std::to_string(options.shardM), std::to_string(total)})
        << '\n';
    return false;
  }
  // The limit is what one run computes: a shard of a bigger sweep is as light as a small sweep.
  if (workflow::LargestShard(total, options.shardM) > workflow::kMaxSweepPoints) {
    err << text::Arg(text::Tr("Cli", "Слишком много точек: больше %1"),
                     {std::to_string(workflow::kMaxSweepPoints)})
        << '\n';
    return false;
  }
  const fs::path patternPath(options.pattern);
  const std::string fileName = patternPath.filename().string();
  if (patternPath.parent_path().string().find("{n}") != std::string::npos) {
    err << text::Arg(text::Tr("Cli", "{n} допускается только в имени файла, не в папке: %1"),
                     {options.pattern})
        << '\n';
    return false;
  }
  if (total > 1 && fileName.find("{n}") == std::string::npos) {
    err << text::Arg(text::Tr("Cli", "В шаблоне %1 нет {n}, а точек %2"),
                     {options.pattern, std::to_string(total)})
        << '\n';
    return false;
  }
  if (options.touchstone && IsNetworkName(fileName)) {
    err << text::Arg(text::Tr("Cli", "Файлы точек %1 названы как файлы Touchstone, которые --touchstone "
                                     "пишет рядом с ними"),
                     {options.pattern})
        << '\n';
    return false;
  }
  if (fileName.empty() || fileName == "." || fileName == "..") {
    err << text::Arg(text::Tr("Cli", "Шаблон не называет файл: %1"), {options.pattern}) << '\n';
    return false;
  }
  return true;
}

bool MakeFolder(const fs::path& folder, std::ostream& err) {
  if (folder.empty()) {
    return true;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    err << text::Arg(text::Tr("Cli", "Невозможно создать папку %1: %2"), {folder.string(), ec.message()})
        << '\n';
    return false;
  }
  return true;
}

// What one point left behind: its manifest row, or the reason it failed.
struct TPointOutput {
  bool done = false;   // written (and analysed when asked)
  bool listed = false; // the file was written
  bool hasRow = false; // a row for the manifest: the file was written, or the point failed
  std::string network; // the name of its Touchstone file, once written
  std::string row;
  std::string messages;
};

// The varied values as the manifest writes them: whole numbers for whole-number fields.
std::vector<std::string> ValueTexts(std::span<const TSweepAxis> axes, std::span<const double> values) {
  std::vector<std::string> texts;
  for (std::size_t a = 0; a < axes.size() && a < values.size(); ++a) {
    const bool whole = forms::FindControl(axes[a].name)->kind == forms::ControlKind::Int;
    texts.push_back(whole ? std::to_string(static_cast<long long>(std::round(values[a])))
                          : workflow::ShortestNumber(values[a]));
  }
  return texts;
}

// One sweep on the workflow's runner: how a point becomes a model (the -s list with the point's values
// on top, by the road of generate), what is written for it, and its row.
class TSweep {
public:
  TSweep(const TModelRequest& request, const TSweepOptions& options, std::span<const std::uint64_t> numbers,
         const CliContext& context)
      : request_(request), options_(options), context_(context), outputs_(numbers.size()),
        total_(workflow::SweepPointCount(options.axes)),
        decks_(EndsWithNoCase(fs::path(options.pattern).filename().string(), ".nec")) {
    for (const std::uint64_t n : numbers) {
      points_.push_back({n, workflow::SweepPointValues(options.axes, n)});
    }
  }

  void Run() {
    workflow::TSweepRun run;
    run.jobs = options_.jobs;
    if (options_.analyse) {
      run.analysis = options_.analysis;
    }
    run.cancel = context_.interrupted;
    run.costs = costs_;
    run.built = [this](workflow::TPointResult& point) { return Write(point); };
    run.finished = [this](workflow::TPointResult point) { Finish(std::move(point)); };
    if (options_.touchstone) {
      run.analysed = [this](workflow::TPointResult& point, const analysis::TAnalysisPlan& plan) {
        WriteNetwork(point, plan);
      };
    }
    workflow::RunSweep(
        points_,
        [this](const auto& point, auto& applied, auto& messages) { return Build(point, applied, messages); },
        run);
  }

  std::span<const TPointOutput> Outputs() const { return outputs_; }
  std::span<const workflow::TSweepPoint> Points() const { return points_; }
  // How a point becomes a model, for sizing the points before the run.
  workflow::TPointModel Model() const {
    return
        [this](const auto& point, auto& applied, auto& messages) { return Build(point, applied, messages); };
  }
  // The analysis costs of the points, when known already; the runner sizes them otherwise.
  void SetCosts(std::vector<double> costs) { costs_ = std::move(costs); }

private:
  std::unique_ptr<TMAAFile> Build(const workflow::TSweepPoint& point, std::vector<double>& applied,
                                  std::string& messages) const {
    design::TAssignments own;
    std::string error;
    for (std::size_t a = 0; a < options_.axes.size(); ++a) {
      const forms::ControlDesign& control = *forms::FindControl(options_.axes[a].name);
      const double value =
          control.kind == forms::ControlKind::Int ? std::round(point.values[a]) : point.values[a];
      if (!AssignSetting(own, options_.axes[a].name, workflow::ShortestNumber(value), error)) {
        messages += error + '\n';
        return nullptr;
      }
    }
    std::ostringstream said;
    design::TValues values;
    auto model = BuildRequestedModel(request_, said, &own, &values);
    messages += said.str();
    for (const TSweepAxis& axis : options_.axes) {
      applied.push_back(forms::FindControl(axis.name)->kind == forms::ControlKind::Int
                            ? values.Int(axis.name)
                            : values.Float(axis.name));
    }
    return model;
  }

  // Writes the point's file; true (and its row begun) when written.
  bool Write(workflow::TPointResult& point) {
    const std::string target = Target(point.n);
    std::string error;
    app::WriteResult written = app::WriteResult::Failed;
    if (decks_) {
      if (app::SaveFileAtomically(target, analysis::ExportDeckText(*point.model), error)) {
        written = app::WriteResult::Done;
      }
    } else {
      written = app::SaveModelFile(target, *point.model, {}, context_.interrupted, error);
    }
    if (written == app::WriteResult::Failed) {
      point.messages += text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1"), {error}) +
                        '\n'; // the error names the file
    }
    if (written != app::WriteResult::Done) {
      return false;
    }
    TPointOutput& output = outputs_[point.slot];
    const app::TModelSummary summary = app::SummariseModel(*point.model);
    output.row = workflow::ManifestRow(point.n, ValueTexts(options_.axes, point.applied),
                                       fs::path(target).filename().string(), &summary);
    output.listed = true;
    return true;
  }

  // The point's Touchstone file beside its model, named like it: one more nec2c run for several sources.
  void WriteNetwork(workflow::TPointResult& point, const analysis::TAnalysisPlan& plan) {
    const std::string target =
        NetworkFileName(Target(point.n), static_cast<int>(plan.sources.size())).string();
    analysis::TRunControl control;
    control.jobs = 1;
    control.cancel = context_.interrupted;
    std::vector<analysis::TNetworkPoint> network;
    std::string error;
    const analysis::TAnalysisResult& result = *point.analysis;
    if (!workflow::BandNetwork(plan, result, control, network, error) ||
        !workflow::WriteTouchstone(target, network, options_.z0.value_or(result.referenceR),
                                   point.model->ModelName, result, error)) {
      point.messages += error + '\n';
      return;
    }
    outputs_[point.slot].network = fs::path(target).filename().string();
  }

  void Finish(workflow::TPointResult point) {
    TPointOutput& output = outputs_[point.slot];
    output.messages = std::move(point.messages);
    if (point.cancelled && output.messages.empty()) {
      output.messages = text::Tr("Cli", "Прервано") + '\n';
    }
    if (!output.listed) {
      if (output.messages.empty()) {
        return; // its save was interrupted: no file, nothing to list
      }
      // A row all the same, so the manifest says which points are missing and why.
      output.row = workflow::ManifestRow(point.n, ValueTexts(options_.axes, points_[point.slot].values),
                                         fs::path(Target(point.n)).filename().string(), nullptr);
    }
    if (options_.analyse) {
      output.row +=
          workflow::FigureFields(point.analysis ? &*point.analysis : nullptr,
                                 options_.analysis.band.has_value(), options_.analysis.elevations.size());
    }
    if (options_.touchstone) {
      output.row += ',' + workflow::CsvField(output.network);
    }
    output.done = output.listed && (!options_.analyse || point.analysis.has_value()) &&
                  (!options_.touchstone || !output.network.empty());
    output.row += workflow::StatusFields(output.done, output.messages);
    output.hasRow = true;
  }

  std::string Target(std::uint64_t n) const {
    return workflow::ExpandPointPattern(options_.pattern, n, total_);
  }

  const TModelRequest& request_;
  const TSweepOptions& options_;
  const CliContext& context_;
  std::vector<workflow::TSweepPoint> points_;
  std::vector<TPointOutput> outputs_;
  std::uint64_t total_;
  bool decks_;
  std::vector<double> costs_;
};

fs::path ManifestPath(const TSweepOptions& options) {
  return fs::path(options.pattern).parent_path() /
         workflow::ManifestName(options.sharded, options.shardK, options.shardM);
}

std::string Header(const TSweepOptions& options) {
  return workflow::ManifestHeader(options.axes, options.analyse, options.analysis.band.has_value(),
                                  options.analysis.elevations, options.touchstone) +
         '\n';
}

bool SaveOrSay(const fs::path& target, std::string_view text, std::ostream& err) {
  std::string error;
  if (!app::SaveFileAtomically(target, text, error)) {
    // The error names the file.
    err << text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1"), {error}) << '\n';
    return false;
  }
  return true;
}

// Reports the points in order, writes the manifest of the files written (an interrupted run too, so it
// lists exactly the files this run has replaced) and says where; the exit status.
int Conclude(const TSweep& sweep, const TSweepOptions& options, std::ostream& out, std::ostream& err,
             const CliContext& context) {
  bool failed = false;
  std::string manifest = Header(options);
  for (std::size_t slot = 0; slot < sweep.Outputs().size(); ++slot) {
    const TPointOutput& output = sweep.Outputs()[slot];
    if (!output.messages.empty()) {
      err << text::Arg(text::Tr("Cli", "Точка %1: %2"),
                       {std::to_string(sweep.Points()[slot].n), output.messages});
    }
    if (output.hasRow) {
      manifest += output.row + '\n';
    }
    failed = failed || !output.done;
  }
  const fs::path target = ManifestPath(options);
  const bool saved = SaveOrSay(target, manifest, err);
  if (context.interrupted != nullptr && context.interrupted->load()) {
    err << text::Tr("Cli", "Прервано") << '\n';
    return kExitRefused;
  }
  if (!saved) {
    return kExitRefused;
  }
  out << text::Arg(failed ? text::Tr("Cli", "Точек: %1 (с ошибками), список: %2")
                          : text::Tr("Cli", "Точек: %1, список: %2"),
                   {std::to_string(sweep.Outputs().size()), target.string()})
      << '\n';
  return failed ? kExitRefused : kExitOk;
}

// The description of the sweep: the -s list, the settings file and the locale as given on the command
// line (the request holds them merged), the rest from the options.
workflow::TSweepDescription Describe(std::span<const std::string> args, const TSweepOptions& options,
                                     std::uint64_t shardPoints) {
  workflow::TSweepDescription d;
  d.program = std::string("zentrel-cli ") + ZENTREL_VERSION;
  d.page = args[0];
  TArgReader reader(*FindCommand("sweep"), args.subspan(1));
  for (auto kind = reader.Next(); kind != TArgReader::Kind::End; kind = reader.Next()) {
    if (kind != TArgReader::Kind::Option) {
      continue;
    }
    const std::string value(reader.Value());
    if (reader.Entry().id == OptionId::Set) {
      d.set.push_back(value);
    } else if (reader.Entry().id == OptionId::Settings) {
      d.settingsFile = value;
      std::ifstream file(value, std::ios::binary);
      d.settingsHash = workflow::HashText(
          std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    } else if (reader.Entry().id == OptionId::Locale) {
      d.locale = value;
    }
  }
  d.axes = options.axes;
  d.files = fs::path(options.pattern).filename().string();
  d.analyse = options.analyse;
  d.band = options.band;
  d.ground = options.ground;
  d.height = options.height;
  d.elevation = options.elevation;
  d.touchstone = options.touchstone;
  d.z0 = options.z0Text;
  d.points = workflow::SweepPointCount(options.axes);
  d.shardK = options.shardK;
  d.shardM = options.shardM;
  d.shardPoints = shardPoints;
  return d;
}

// The points of this run: all, or the shard's. An analysed sweep deals its shards by the cost of the
// points' analyses, so a costly corner of the grid does not fall to one shard; costs then receives
// those of the run's points, so they are not sized twice.
std::vector<std::uint64_t> RunPoints(const TModelRequest& request, const TSweepOptions& options,
                                     const CliContext& context, std::vector<double>& costs) {
  const std::uint64_t total = workflow::SweepPointCount(options.axes);
  if (!options.sharded || !options.analyse || total > workflow::kMaxSizedPoints) {
    return workflow::ShardPoints(total, options.shardK, options.shardM);
  }
  std::vector<std::uint64_t> all(total);
  std::iota(all.begin(), all.end(), std::uint64_t{1});
  const TSweep whole(request, options, all, context);
  const std::vector<double> allCosts = workflow::AnalysisCosts(
      whole.Points(), whole.Model(), options.analysis, options.jobs, context.interrupted);
  std::vector<std::uint64_t> numbers =
      workflow::BalancedShardPoints(allCosts, options.shardK, options.shardM);
  for (const std::uint64_t n : numbers) {
    costs.push_back(allCosts[n - 1]);
  }
  return numbers;
}

// A point's file must not take the name of a manifest or a description, of this run or another shard.
bool CheckPointNames(std::span<const std::uint64_t> numbers, const TSweepOptions& options,
                     std::ostream& err) {
  const std::uint64_t total = workflow::SweepPointCount(options.axes);
  for (const std::uint64_t n : numbers) {
    const std::string name =
        fs::path(workflow::ExpandPointPattern(options.pattern, n, total)).filename().string();
    if (workflow::IsManifestName(name)) {
      err << text::Arg(text::Tr("Cli", "Имя файла точки %1 занято списком развёртки: %2"),
                       {std::to_string(n), name})
          << '\n';
      return false;
    }
    // A device or a pipe would swallow the point, and the manifest would land beside it (in /dev). A
    // folder in a point's place is that point's failure, reported on its row.
    const fs::path path = workflow::ExpandPointPattern(options.pattern, n, total);
    std::error_code ec;
    if (const fs::file_status status = fs::status(path, ec);
        fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status)) {
      err << text::Arg(text::Tr("Cli", "Файл точки %1 не может быть записан: %2 — не обычный файл"),
                       {std::to_string(n), path.string()})
          << '\n';
      return false;
    }
  }
  return true;
}

// Before any point is written, the manifests of other sweeps of the same file names are removed, the
// manifest is replaced by its header alone and the description written beside it: a run that is
// killed outright leaves no row describing a file it has replaced.
bool StartManifest(std::span<const std::string> args, const TSweepOptions& options, std::size_t points,
                   std::ostream& err) {
  const fs::path folder = fs::path(options.pattern).parent_path();
  const workflow::TSweepDescription description = Describe(args, options, points);
  workflow::RemoveOtherSweeps(folder.empty() ? fs::path(".") : folder, description.files,
                              workflow::SweepIdentity(description));
  return SaveOrSay(ManifestPath(options), Header(options), err) &&
         SaveOrSay(folder / workflow::DescriptionName(options.sharded, options.shardK, options.shardM),
                   workflow::DescriptionText(description), err);
}

int RunJoin(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const bool separate = args[0] == "--join" && args.size() == 2;
  if (!separate && !(args.size() == 1 && args[0].starts_with("--join="))) {
    err << text::Tr("Cli", "--join пишется сразу после sweep и без других параметров: sweep --join DIR")
        << '\n';
    return kExitRefused;
  }
  const fs::path folder = separate ? fs::path(args[1]) : fs::path(args[0].substr(7));
  const workflow::TJoinedSweep joined = workflow::JoinShards(folder);
  if (joined.shards == 0) {
    err << text::Arg(text::Tr("Cli", "В папке %1 нет частей развёртки (sweep-K-of-M.json)"),
                     {folder.string()})
        << '\n';
    return kExitRefused;
  }
  auto list = [](const std::vector<std::uint64_t>& shards) {
    std::string text;
    for (const std::uint64_t k : shards) {
      text += (text.empty() ? "" : ", ") + std::to_string(k);
    }
    return text;
  };
  const std::string m = std::to_string(joined.shards);
  if (!joined.missing.empty()) {
    err << text::Arg(text::Tr("Cli", "Нет частей из %1: %2"), {m, list(joined.missing)}) << '\n';
  }
  if (!joined.foreign.empty()) {
    err << text::Arg(text::Tr("Cli", "Части из %1 от другой развёртки: %2"), {m, list(joined.foreign)})
        << '\n';
  }
  if (!joined.incomplete.empty()) {
    err << text::Arg(text::Tr("Cli", "Части из %1 не завершены: %2"), {m, list(joined.incomplete)}) << '\n';
  }
  if (joined.uncovered) {
    err << text::Tr("Cli", "Части не покрывают всех точек развёртки") << '\n';
  }
  if (!joined.Complete() || joined.uncovered) {
    return kExitRefused;
  }
  const fs::path target = folder / workflow::ManifestName(false, 1, 1);
  if (!SaveOrSay(folder / workflow::DescriptionName(false, 1, 1), joined.description, err) ||
      !SaveOrSay(target, joined.manifest, err)) {
    return kExitRefused;
  }
  out << text::Arg(joined.failed > 0 ? text::Tr("Cli", "Точек: %1 (с ошибками), список: %2")
                                     : text::Tr("Cli", "Точек: %1, список: %2"),
                   {std::to_string(joined.points), target.string()})
      << '\n';
  return joined.failed > 0 ? kExitRefused : kExitOk;
}

} // namespace

int RunSweep(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             const CliContext& context) {
  if (!args.empty() && (args[0] == "--join" || args[0].starts_with("--join="))) {
    return RunJoin(args, out, err);
  }
  TModelRequest request;
  TSweepOptions options;
  options.analysis.jobs = 1; // the points run side by side, each nec2c on one core
  if (!ReadModelArguments("sweep", args, request, err,
                          [&](const TArgReader& reader) { return TakeSweepOption(reader, options, err); }) ||
      !CheckSweep(options, err) || !ReadRequestSettings(request, err)) {
    return kExitRefused;
  }
  if (options.analyse && !analysis::FindNec2c(analysis::SearchPathOfProcess())) {
    err << analysis::MissingEngineMessage() << '\n';
    return kExitRefused;
  }
  std::vector<double> costs;
  const std::vector<std::uint64_t> numbers = RunPoints(request, options, context, costs);
  if (context.interrupted != nullptr && context.interrupted->load()) {
    err << text::Tr("Cli", "Прервано") << '\n';
    return kExitRefused;
  }
  if (!CheckPointNames(numbers, options, err) || !MakeFolder(fs::path(options.pattern).parent_path(), err) ||
      !StartManifest(args, options, numbers.size(), err)) {
    return kExitRefused;
  }
  TSweep sweep(request, options, numbers, context);
  sweep.SetCosts(std::move(costs));
  sweep.Run();
  return Conclude(sweep, options, out, err, context);
}

} // namespace zentrel::cli
