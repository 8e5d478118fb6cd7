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
#include "workflow/SweepGrid.h"
#include "workflow/SweepRunner.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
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
  analysis::TAnalysisOptions analysis;
};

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
    return true;
  }
  case OptionId::Shard:
    if (!workflow::ParseShard(value, options.shardK, options.shardM, error)) {
      err << error << '\n';
      return false;
    }
    options.sharded = true;
    return true;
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
  if (options.axes.empty()) {
    err << text::Tr("Cli", "Не задан ни один --vary") << '\n' << CommandUsage("sweep");
    return false;
  }
  if (!options.havePattern || options.pattern.empty()) {
    err << text::Tr("Cli", "Не задан шаблон имён файлов -o") << '\n' << CommandUsage("sweep");
    return false;
  }
  const std::uint64_t total = workflow::SweepPointCount(options.axes);
  if (total > workflow::kMaxSweepPoints) {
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
  bool listed = false; // has a row: the file was written
  std::string row;
  std::string messages;
};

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
    run.built = [this](workflow::TPointResult& point) { return Write(point); };
    run.finished = [this](workflow::TPointResult point) { Finish(std::move(point)); };
    workflow::RunSweep(
        points_,
        [this](const auto& point, auto& applied, auto& messages) { return Build(point, applied, messages); },
        run);
  }

  std::span<const TPointOutput> Outputs() const { return outputs_; }
  std::span<const workflow::TSweepPoint> Points() const { return points_; }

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
    const std::string target = workflow::ExpandPointPattern(options_.pattern, point.n, total_);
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
      point.messages +=
          text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1: %2"), {target, error}) + '\n';
    }
    if (written != app::WriteResult::Done) {
      return false;
    }
    std::vector<std::string> values;
    for (std::size_t a = 0; a < options_.axes.size(); ++a) {
      const bool whole = forms::FindControl(options_.axes[a].name)->kind == forms::ControlKind::Int;
      values.push_back(whole ? std::to_string(static_cast<long long>(point.applied[a]))
                             : workflow::ShortestNumber(point.applied[a]));
    }
    TPointOutput& output = outputs_[point.slot];
    output.row = workflow::ManifestRow(point.n, values, fs::path(target).filename().string(),
                                       app::SummariseModel(*point.model));
    output.listed = true;
    return true;
  }

  void Finish(workflow::TPointResult point) {
    TPointOutput& output = outputs_[point.slot];
    output.messages = std::move(point.messages);
    if (output.listed && options_.analyse) {
      output.row += workflow::FigureFields(point.analysis ? &*point.analysis : nullptr,
                                           options_.analysis.band.has_value());
    }
    output.done = output.listed && (!options_.analyse || point.analysis.has_value());
  }

  const TModelRequest& request_;
  const TSweepOptions& options_;
  const CliContext& context_;
  std::vector<workflow::TSweepPoint> points_;
  std::vector<TPointOutput> outputs_;
  std::uint64_t total_;
  bool decks_;
};

// Reports the points in order, writes the manifest and says where; the exit status.
int Conclude(const TSweep& sweep, const TSweepOptions& options, std::ostream& out, std::ostream& err,
             const CliContext& context) {
  bool failed = false;
  std::string manifest =
      workflow::ManifestHeader(options.axes, options.analyse, options.analysis.band.has_value());
  manifest += '\n';
  for (std::size_t slot = 0; slot < sweep.Outputs().size(); ++slot) {
    const TPointOutput& output = sweep.Outputs()[slot];
    if (!output.messages.empty()) {
      err << text::Arg(text::Tr("Cli", "Точка %1: %2"),
                       {std::to_string(sweep.Points()[slot].n), output.messages});
    }
    if (output.listed) {
      manifest += output.row + '\n';
    }
    failed = failed || !output.done;
  }
  if (context.interrupted != nullptr && context.interrupted->load()) {
    err << text::Tr("Cli", "Прервано") << '\n';
    return kExitRefused;
  }
  const fs::path target = fs::path(options.pattern).parent_path() /
                          workflow::ManifestName(options.sharded, options.shardK, options.shardM);
  std::string error;
  if (!app::SaveFileAtomically(target, manifest, error)) {
    err << text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1: %2"), {target.string(), error}) << '\n';
    return kExitRefused;
  }
  out << text::Arg(failed ? text::Tr("Cli", "Точек: %1 (с ошибками), список: %2")
                          : text::Tr("Cli", "Точек: %1, список: %2"),
                   {std::to_string(sweep.Outputs().size()), target.string()})
      << '\n';
  return failed ? kExitRefused : kExitOk;
}

} // namespace

int RunSweep(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             const CliContext& context) {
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
  if (!MakeFolder(fs::path(options.pattern).parent_path(), err)) {
    return kExitRefused;
  }
  const std::vector<std::uint64_t> numbers =
      workflow::ShardPoints(workflow::SweepPointCount(options.axes), options.shardK, options.shardM);
  TSweep sweep(request, options, numbers, context);
  sweep.Run();
  return Conclude(sweep, options, out, err, context);
}

} // namespace zentrel::cli
