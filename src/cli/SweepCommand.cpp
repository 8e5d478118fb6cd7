#include "cli/Cli.h"

#include "analysis/Analysis.h"
#include "analysis/NecDeck.h"
#include "analysis/NecRunner.h"
#include "app/ModelFile.h"
#include "app/ModelSummary.h"
#include "app/Sweep.h"
#include "cli/ModelRequest.h"
#include "forms/Pages.h"
#include "text/Translate.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

namespace zentrel::cli {

namespace {

// What one point left behind: its manifest row, or the reason it failed.
struct TPointResult {
  bool done = false;   // written (and analysed when asked)
  bool listed = false; // has a row: the file was written
  std::string row;
  std::string messages;
};

bool IsNumberField(const forms::ControlDesign& control) {
  return control.kind == forms::ControlKind::Float || control.kind == forms::ControlKind::Int;
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// A figure of the manifest: six significant digits in the C locale; "inf" for a total mismatch.
std::string Figure(double value) {
  if (!std::isfinite(value)) {
    return "inf";
  }
  char buffer[48];
  const auto [ptr, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, std::chars_format::general, 6);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

// The analysis columns of one point; empty fields when it could not be analysed (the reason goes to
// messages).
std::string AnalysisFields(const TMAAFile& model, const analysis::TAnalysisOptions& options,
                           const std::atomic<bool>* cancel, std::ostream& messages, bool& analysed) {
  const std::size_t count = options.band ? 7 : 6;
  analysis::TAnalysisPlan plan;
  std::string error;
  analysed = false;
  if (!analysis::PrepareAnalysis(model, options, plan, error)) {
    messages << error << '\n';
    return std::string(count, ',');
  }
  analysis::TRunControl control;
  control.jobs = 1;
  control.cancel = cancel;
  const analysis::TAnalysisOutcome outcome = analysis::RunAnalysis(plan, control);
  if (outcome.status != analysis::RunStatus::Done) {
    if (outcome.status == analysis::RunStatus::Failed) {
      messages << outcome.message << '\n';
    }
    return std::string(count, ',');
  }
  const analysis::TFrequencyResult& working = outcome.result.Working();
  std::string fields;
  if (working.sources.empty()) {
    fields += ",,,";
  } else {
    const analysis::TSourceResult& first = working.sources.front();
    fields += ',' + Figure(first.r) + ',' + Figure(first.x) + ',' + Figure(first.swr);
  }
  fields +=
      ',' + Figure(working.maxGain) + ',' + Figure(working.frontToBack) + ',' + Figure(working.efficiency);
  if (options.band) {
    double best = std::numeric_limits<double>::infinity();
    for (const analysis::TFrequencyResult& f : outcome.result.frequencies) {
      if (!f.sources.empty()) {
        best = std::min(best, f.sources.front().swr);
      }
    }
    fields += ',' + Figure(best);
  }
  analysed = true;
  return fields;
}

} // namespace

int RunSweep(std::span<const std::string> args, std::ostream& out, std::ostream& err,
             const CliContext& context) {
  TModelRequest request;
  if (!ParseModelPage("sweep", args, request, err)) {
    return kExitRefused;
  }
  std::vector<app::TSweepAxis> axes;
  std::string pattern;
  bool havePattern = false;
  int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  std::uint64_t shardK = 1;
  std::uint64_t shardM = 1;
  bool sharded = false;
  bool analyse = false;
  analysis::TAnalysisOptions analysisOptions;
  analysisOptions.jobs = 1; // the points run side by side, each nec2c on one core
  for (std::size_t i = 1; i < args.size(); ++i) {
    switch (ParseModelOption(args, i, request, err)) {
    case OptionResult::Taken:
      continue;
    case OptionResult::Refused:
      return kExitRefused;
    case OptionResult::NotMine:
      break;
    }
    const std::string& arg = args[i];
    if (arg == "--analyse") {
      analyse = true;
      continue;
    }
    const bool takesValue =
        arg == "--vary" || arg == "-o" || arg == "--jobs" || arg == "--shard" || arg == "--band";
    if (!takesValue) {
      err << text::Arg(text::Tr("Cli", "Неизвестный аргумент: %1"), {arg}) << '\n';
      return kExitRefused;
    }
    if (i + 1 >= args.size()) {
      err << text::Arg(text::Tr("Cli", "После %1 ожидается значение"), {arg}) << '\n';
      return kExitRefused;
    }
    const std::string& value = args[++i];
    std::string error;
    if (arg == "--vary") {
      app::TSweepAxis axis;
      if (!app::ParseSweepAxis(value, axis, error)) {
        err << error << '\n';
        return kExitRefused;
      }
      const forms::ControlDesign* control = forms::FindControl(axis.name);
      if (control == nullptr) {
        err << text::Arg(text::Tr("Cli", "Неизвестный параметр: %1"), {axis.name}) << '\n';
        return kExitRefused;
      }
      if (!IsNumberField(*control)) {
        err << text::Arg(text::Tr("Cli", "Параметр %1 не числовое поле, его нельзя менять по диапазону"),
                         {axis.name})
            << '\n';
        return kExitRefused;
      }
      if (std::any_of(axes.begin(), axes.end(),
                      [&](const app::TSweepAxis& a) { return a.name == axis.name; })) {
        err << text::Arg(text::Tr("Cli", "Параметр %1 указан в --vary дважды"), {axis.name}) << '\n';
        return kExitRefused;
      }
      axes.push_back(std::move(axis));
    } else if (arg == "-o") {
      if (havePattern) {
        err << text::Tr("Cli", "Параметр -o указан дважды") << '\n';
        return kExitRefused;
      }
      pattern = value;
      havePattern = true;
    } else if (arg == "--jobs") {
      if (!ParseJobs(value, jobs, err)) {
        return kExitRefused;
      }
    } else if (arg == "--band") {
      analysis::TBand band;
      if (!analysis::ParseBand(value, band, error)) {
        err << error << '\n';
        return kExitRefused;
      }
      analysisOptions.band = band;
    } else {
      if (!app::ParseShard(value, shardK, shardM, error)) {
        err << error << '\n';
        return kExitRefused;
      }
      sharded = true;
    }
  }
  if (analysisOptions.band && !analyse) {
    err << text::Tr("Cli", "--band задаёт полосу расчёта и требует --analyse") << '\n';
    return kExitRefused;
  }
  if (axes.empty()) {
    err << text::Tr("Cli", "Не задан ни один --vary") << '\n' << CommandUsage("sweep");
    return kExitRefused;
  }
  if (!havePattern || pattern.empty()) {
    err << text::Tr("Cli", "Не задан шаблон имён файлов -o") << '\n' << CommandUsage("sweep");
    return kExitRefused;
  }
  const std::uint64_t total = app::SweepPointCount(axes);
  if (total > app::kMaxSweepPoints) {
    err << text::Arg(text::Tr("Cli", "Слишком много точек: больше %1"),
                     {std::to_string(app::kMaxSweepPoints)})
        << '\n';
    return kExitRefused;
  }
  const std::filesystem::path patternPath(pattern);
  const std::string fileName = patternPath.filename().string();
  const bool numbered = fileName.find("{n}") != std::string::npos;
  if (patternPath.parent_path().string().find("{n}") != std::string::npos) {
    err << text::Arg(text::Tr("Cli", "{n} допускается только в имени файла, не в папке: %1"), {pattern})
        << '\n';
    return kExitRefused;
  }
  if (total > 1 && !numbered) {
    err << text::Arg(text::Tr("Cli", "В шаблоне %1 нет {n}, а точек %2"), {pattern, std::to_string(total)})
        << '\n';
    return kExitRefused;
  }
  if (fileName.empty() || fileName == "." || fileName == "..") {
    err << text::Arg(text::Tr("Cli", "Шаблон не называет файл: %1"), {pattern}) << '\n';
    return kExitRefused;
  }

  // The settings file is read once; each point then starts from the same stored values.
  if (!ReadRequestSettings(request, err)) {
    return kExitRefused;
  }

  const bool necDecks = EndsWithNoCase(fileName, ".nec");
  if (analyse && !analysis::FindNec2c(analysis::SearchPathOfProcess())) {
    err << analysis::MissingEngineMessage() << '\n';
    return kExitRefused;
  }

  const std::filesystem::path folder = patternPath.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      err << text::Arg(text::Tr("Cli", "Невозможно создать папку %1: %2"), {folder.string(), ec.message()})
          << '\n';
      return kExitRefused;
    }
  }

  const std::vector<std::uint64_t> points = app::ShardPoints(total, shardK, shardM);
  // The settings of point n on top of the -s values; false with the reason in error.
  auto pointSettings = [&](std::uint64_t n, design::TAssignments& own, std::string& error) {
    const std::vector<double> values = app::SweepPointValues(axes, n);
    for (std::size_t a = 0; a < axes.size(); ++a) {
      const forms::ControlDesign& control = *forms::FindControl(axes[a].name);
      const double value = control.kind == forms::ControlKind::Int ? std::round(values[a]) : values[a];
      if (!AssignSetting(own, axes[a].name, app::ShortestNumber(value), error)) {
        return false;
      }
    }
    return true;
  };
  // The order the workers take the points in. An analysis costs the cube of the segment count, so a
  // sweep of a growing antenna ends with its largest points: started last, they would run alone at
  // the end. The largest go first instead (the models are cheap to build next to their analysis).
  std::vector<std::size_t> order(points.size());
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    order[slot] = slot;
  }
  if (analyse && jobs > 1 && points.size() > 1) {
    std::vector<double> cost(points.size(), 0.0);
    for (std::size_t slot = 0; slot < points.size(); ++slot) {
      design::TAssignments own;
      std::string error;
      std::ostringstream quiet;
      if (pointSettings(points[slot], own, error)) {
        if (const auto model = BuildRequestedModel(request, quiet, &own)) {
          const double highest = analysisOptions.band ? analysisOptions.band->to : model->Frequency;
          cost[slot] = std::pow(static_cast<double>(analysis::SegmentModel(*model, highest).total), 3.0);
        }
      }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cost[a] > cost[b]; });
  }
  std::vector<TPointResult> results(points.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t taken = next++; taken < points.size(); taken = next++) {
      if (context.interrupted != nullptr && context.interrupted->load()) {
        return;
      }
      const std::size_t slot = order[taken];
      const std::uint64_t n = points[slot];
      TPointResult& result = results[slot];
      std::ostringstream messages;
      design::TAssignments own;
      std::string error;
      const bool assigned = pointSettings(n, own, error);
      design::TValues applied;
      const auto model = assigned ? BuildRequestedModel(request, messages, &own, &applied) : nullptr;
      if (!assigned) {
        messages << error << '\n';
      }
      const std::string target = app::ExpandPointPattern(pattern, n, total);
      if (model) {
        app::WriteResult written = app::WriteResult::Failed;
        if (necDecks) {
          if (app::SaveFileAtomically(target, analysis::ExportDeckText(*model), error)) {
            written = app::WriteResult::Done;
          }
        } else {
          written = app::SaveModelFile(target, *model, {}, context.interrupted, error);
        }
        if (written == app::WriteResult::Done) {
          const app::TModelSummary summary = app::SummariseModel(*model);
          std::string row = std::to_string(n);
          for (const app::TSweepAxis& axis : axes) {
            const forms::ControlDesign& control = *forms::FindControl(axis.name);
            row += ',';
            row += control.kind == forms::ControlKind::Int ? std::to_string(applied.Int(axis.name))
                                                           : app::ShortestNumber(applied.Float(axis.name));
          }
          row += ',' + app::CsvField(std::filesystem::path(target).filename().string());
          row += ',' + std::to_string(summary.wires) + ',' + std::to_string(summary.sources) + ',' +
                 std::to_string(summary.loads) + ',' + std::to_string(summary.segments);
          bool analysed = true;
          if (analyse) {
            row += AnalysisFields(*model, analysisOptions, context.interrupted, messages, analysed);
          }
          result.row = std::move(row);
          result.done = analysed;
          result.listed = true;
        } else if (written == app::WriteResult::Failed) {
          messages << text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1: %2"), {target, error})
                   << '\n';
        }
      }
      result.messages = messages.str();
    }
  };
  {
    std::vector<std::jthread> workers;
    const unsigned count = std::min<unsigned>(static_cast<unsigned>(jobs),
                                              static_cast<unsigned>(std::max<std::size_t>(points.size(), 1)));
    for (unsigned j = 1; j < count; ++j) {
      workers.emplace_back(work);
    }
    work();
  }

  bool failed = false;
  std::string manifest = "n";
  for (const app::TSweepAxis& axis : axes) {
    manifest += ',' + app::CsvField(axis.name);
  }
  manifest += ",file,wires,sources,loads,segments";
  if (analyse) {
    manifest += ",r,x,swr,gain_dbi,front_to_back_db,efficiency_percent";
    if (analysisOptions.band) {
      manifest += ",min_swr";
    }
  }
  manifest += '\n';
  for (std::size_t slot = 0; slot < points.size(); ++slot) {
    const TPointResult& result = results[slot];
    if (!result.messages.empty()) {
      err << text::Arg(text::Tr("Cli", "Точка %1: %2"), {std::to_string(points[slot]), result.messages});
    }
    if (result.listed) {
      manifest += result.row + '\n';
    }
    failed = failed || !result.done;
  }
  if (context.interrupted != nullptr && context.interrupted->load()) {
    err << text::Tr("Cli", "Прервано") << '\n';
    return kExitRefused;
  }
  const std::string manifestName =
      sharded ? "sweep-" + std::to_string(shardK) + "-of-" + std::to_string(shardM) + ".csv" : "sweep.csv";
  std::string error;
  if (!app::SaveFileAtomically(folder / manifestName, manifest, error)) {
    err << text::Arg(text::Tr("Cli", "Невозможно сохранить файл! %1: %2"),
                     {(folder / manifestName).string(), error})
        << '\n';
    return kExitRefused;
  }
  out << text::Arg(failed ? text::Tr("Cli", "Точек: %1 (с ошибками), список: %2")
                          : text::Tr("Cli", "Точек: %1, список: %2"),
                   {std::to_string(points.size()), (folder / manifestName).string()})
      << '\n';
  return failed ? kExitRefused : kExitOk;
}

} // namespace zentrel::cli
