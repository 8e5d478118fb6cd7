#include "analysis/NecRunner.h"
#include "cli/Cli.h"
#include "cli/CommandArgs.h"
#include "cli/CompareReference.h"
#include "text/Translate.h"
#include "workflow/AnalysisJson.h"
#include "workflow/Band.h"
#include "workflow/Convergence.h"
#include "workflow/Figures.h"
#include "workflow/MatchReport.h"
#include "workflow/NetworkExport.h"
#include "workflow/SweepRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace zentrel::cli {

namespace {

using namespace zentrel::analysis;

std::string Number(double v, int digits = 6) {
  return workflow::AnalysisNumber(v, digits);
}

// The same with a fixed number of decimals, for the table.
std::string Fixed(double v, int decimals) {
  if (!std::isfinite(v)) {
    return "∞";
  }
  if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) {
    v = 0.0;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  return {buffer, result.ptr};
}

std::string JsonNumber(double v) {
  return workflow::AnalysisJsonNumber(v);
}

// Pads text (UTF-8) to width characters.
std::string Pad(const std::string& text, std::size_t width) {
  std::size_t chars = 0;
  for (const char c : text) {
    chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return text + std::string(chars < width ? width - chars : 1, ' ');
}

// The convergence check as a JSON member: the dense run's figures and the changes.
std::string CheckJson(const TConvergence& c) {
  return ", \"check\": {\"segments\": " + std::to_string(c.denseSegments) +
         ", \"r\": " + JsonNumber(c.denseR) + ", \"x\": " + JsonNumber(c.denseX) +
         ", \"gain\": " + JsonNumber(c.denseGain) +
         ", \"agt\": " + (c.denseAgt ? JsonNumber(*c.denseAgt) : "null") +
         ", \"impedance_change_percent\": " + JsonNumber(c.impedanceChange) +
         ", \"gain_change_db\": " + JsonNumber(c.gainChange) +
         ", \"converged\": " + (c.converged ? "true" : "false") + "}";
}

void WriteCheckTable(const TConvergence& c, std::ostream& out) {
  out << '\n';
  const std::vector<std::string> lines = workflow::ConvergenceLines(c);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out << (i > 0 ? "  " : "") << lines[i] << '\n';
  }
}

std::string MatchJson(const workflow::TMatchReport& m);

// What the JSON carries beyond the analysis when it was asked for.
struct TExtras {
  std::optional<workflow::TMatchReport> match;
  std::optional<TComparison> comparison;
};

void WriteJson(const TAnalysisResult& r, std::ostream& out, const std::optional<TConvergence>& check,
               const TExtras& extras) {
  out << workflow::AnalysisJsonMembers(r) << (check ? CheckJson(*check) : std::string())
      << (extras.match ? ", \"match\": " + MatchJson(*extras.match) : std::string())
      << (extras.comparison ? ", \"compare\": " + ComparisonJson(*extras.comparison) : std::string())
      << "}\n";
}

// A figure's line of the table, the value with the figure's decimals.
std::string FigureLine(const workflow::TFigure& figure, const TAnalysisResult& r) {
  const std::string value =
      Fixed(figure.value(r).value_or(std::numeric_limits<double>::quiet_NaN()), figure.decimals);
  if (figure.direction == nullptr) {
    return text::Arg(text::Tr("Figures", figure.line), {value});
  }
  const workflow::TDirection d = figure.direction(r);
  return text::Arg(text::Tr("Figures", figure.line), {value, Number(d.theta), Number(d.phi)});
}

// Under the figures: why a real ground has no power balance, and a warning for each frequency whose
// balance fails.
void WritePowerBalanceNotes(const TAnalysisResult& r, std::ostream& out) {
  using text::Arg;
  using text::Tr;
  const TFrequencyResult& w = r.Working();
  if (!w.agt && r.groundCode == "real") {
    out << "  "
        << Tr("Cli",
              "Баланс мощности (AGT) над реальной землёй не проверяется: часть мощности поглощает земля")
        << '\n';
  }
  if (const auto warning = PowerBalanceWarning(w)) {
    out << '\n' << Arg(Tr("Cli", "Внимание: %1"), {*warning}) << '\n';
  }
  for (std::size_t i = 0; i < r.frequencies.size(); ++i) {
    if (i != r.working && PowerBalanceWarning(r.frequencies[i])) {
      out << '\n'
          << Tr("Cli", "«!» — баланс мощности на этой частоте нарушен: её цифрам доверять нельзя") << '\n';
      break;
    }
  }
}

// Over a ground: the take-off angle of the working frequency and the gains at the elevations asked.
void WriteTakeoff(const TAnalysisResult& r, std::ostream& out) {
  using text::Arg;
  using text::Tr;
  const TFrequencyResult& w = r.Working();
  if (!w.takeoff) {
    return;
  }
  const TTakeoff& t = *w.takeoff;
  out << "  "
      << Arg(Tr("Cli", "Угол излучения: %1° над горизонтом, %2 дБи; ширина по −3 дБ: %3°"),
             {Fixed(t.elevation, 1), Fixed(t.gain, 2), Fixed(t.beamwidth, 1)})
      << '\n';
  if (const std::string note = OpenLobeNote(t); !note.empty()) {
    out << "  " << note << '\n';
  }
  for (std::size_t i = 0; i < r.elevations.size() && i < w.atElevation.size(); ++i) {
    const std::string gain = w.atElevation[i] ? Fixed(*w.atElevation[i], 2) : "—";
    out << "  " << Arg(Tr("Cli", "Усиление под углом места %1°: %2 дБи"), {Number(r.elevations[i]), gain})
        << '\n';
  }
}

// With a band: the pattern's figures at every frequency.
void WriteBandFigures(const TAnalysisResult& r, std::ostream& out) {
  using text::Tr;
  if (r.frequencies.size() < 2) {
    return;
  }
  const bool ground = r.Working().takeoff.has_value();
  out << '\n'
      << Pad(Tr("Cli", "Частота, МГц"), 14) << Pad(Tr("Cli", "Усиление, дБи"), 15) << Pad("θ, °", 8)
      << Pad("φ, °", 8) << Pad(Tr("Cli", "В/Н, дБ"), 10) << Pad(Tr("Cli", "В/Т, дБ"), 10)
      << Pad(Tr("Cli", "КПД, %"), 9) << (ground ? Pad("AGT", 6) + Tr("Cli", "Угол излучения, °") : "AGT")
      << '\n';
  for (const TFrequencyResult& f : r.frequencies) {
    out << Pad(Number(f.frequency, 8), 14) << Pad(Fixed(f.maxGain, 2), 15) << Pad(Number(f.maxTheta, 4), 8)
        << Pad(Number(f.maxPhi, 4), 8) << Pad(Fixed(f.frontToBack, 2), 10) << Pad(Fixed(f.frontToRear, 2), 10)
        << Pad(Fixed(f.efficiency, 1), 9);
    const std::string agt = f.agt ? Fixed(*f.agt, 2) : "—";
    if (ground) {
      out << Pad(agt, 6) << (f.takeoff ? Fixed(f.takeoff->elevation, 1) : "—");
    } else {
      out << agt;
    }
    out << '\n';
  }
}

void WriteTable(const std::string& page, const TAnalysisResult& r, std::ostream& out,
                const std::optional<TConvergence>& check) {
  using text::Arg;
  using text::Tr;
  out << Arg(Tr("Cli", "Расчёт NEC-2 (nec2c): %1, рабочая частота %2 МГц"),
             {page, Number(r.workingFrequency)})
      << '\n';
  out << Arg(Tr("Cli", "Сегментов: %1"), {std::to_string(r.segments)}) << '\n';
  out << Arg(Tr("Cli", "Земля: %1"), {r.ground}) << '\n';
  const std::string impedance =
      Number(r.referenceR) + (r.referenceX < 0 ? " - j" : " + j") + Number(std::fabs(r.referenceX));
  out << Arg(Tr("Cli", "Опорное сопротивление: %1 Ом"), {impedance}) << "\n\n";
  out << Pad(Tr("Cli", "Частота, МГц"), 14) << Pad(Tr("Cli", "Источник"), 10) << Pad(Tr("Cli", "R, Ом"), 12)
      << Pad(Tr("Cli", "X, Ом"), 12) << Pad(Tr("Cli", "КСВ"), 10) << "AGT" << '\n';
  for (const TFrequencyResult& f : r.frequencies) {
    for (const TSourceResult& s : f.sources) {
      out << Pad(Number(f.frequency, 8), 14) << Pad(s.position.empty() ? "?" : s.position, 10)
          << Pad(Fixed(s.r, 2), 12) << Pad(Fixed(s.x, 2), 12) << Pad(Fixed(s.swr, 2), 10)
          << (f.agt ? Fixed(*f.agt, 2) : "—") << (PowerBalanceWarning(f) ? " !" : "") << '\n';
    }
  }
  out << '\n' << Arg(Tr("Cli", "На частоте %1 МГц:"), {Number(r.Working().frequency)}) << '\n';
  for (const workflow::TFigure& figure : workflow::Figures()) {
    if (figure.line != nullptr && figure.scope == workflow::FigureScope::Working && figure.value(r)) {
      out << "  " << FigureLine(figure, r) << '\n';
    }
  }
  out << "  "
      << text::Arg(text::Tr("Cli", "(вперёд/тыл — против сильнейшего направления тылового сектора %1° по "
                                   "азимуту и %2° по углу места)"),
                   {Number(r.rearAzimuth), Number(r.rearElevation)})
      << '\n';
  WriteTakeoff(r, out);
  WritePowerBalanceNotes(r, out);
  WriteBandFigures(r, out);
  if (check) {
    WriteCheckTable(*check, out);
  }
  out << '\n'
      << Tr("Cli", "Это результаты NEC-2; они немного отличаются от собственного метода MMANA, сильнее всего "
                   "вблизи земли.")
      << '\n';
}

// What analyse was asked for beyond the model.
struct TAnalyseOptions {
  TAnalysisOptions analysis;
  bool json = false;
  bool check = false;       // --check: once more at twice the segment density
  std::string touchstone;   // --touchstone FILE
  std::optional<double> z0; // --z0; the model's reference resistance without it
  bool match = false;       // --match
  std::string compare;      // --compare FILE.json
  TReferenceFile reference; // its contents, read before the analysis
};

bool TakeAnalyseOption(const TArgReader& reader, TAnalyseOptions& options, std::ostream& err) {
  const std::string value(reader.Value());
  switch (reader.Entry().id) {
  case OptionId::Band: {
    TBand band;
    std::string error;
    if (!workflow::ParseBand(value, band, error)) {
      err << error << '\n';
      return false;
    }
    options.analysis.band = band;
    return true;
  }
  case OptionId::Jobs:
    return ParseJobs(value, options.analysis.jobs, err);
  case OptionId::Ground:
  case OptionId::Height:
  case OptionId::Elevation:
    return TakeGroundOption(reader.Entry().id, value, options.analysis, err);
  case OptionId::Touchstone:
    options.touchstone = value;
    return true;
  case OptionId::Z0:
    return ParseOhms(value, options.z0, err);
  case OptionId::Match:
    options.match = true;
    return true;
  case OptionId::Compare:
    options.compare = value;
    return true;
  case OptionId::Json:
    options.json = true;
    return true;
  case OptionId::Check:
    options.check = true;
    return true;
  default:
    reader.Refuse(err);
    return false;
  }
}

std::string ElementJson(const TMatchElement& e) {
  if (!e.present) {
    return "null";
  }
  return std::string("{\"kind\": ") +
         (e.IsInductor() ? "\"inductor\", \"nh\": " + JsonNumber(e.inductance)
                         : "\"capacitor\", \"pf\": " + JsonNumber(e.capacitance)) +
         ", \"reactance\": " + JsonNumber(e.reactance) + '}';
}

std::string SwrListJson(const std::vector<double>& swr) {
  std::string out = "[";
  for (std::size_t i = 0; i < swr.size(); ++i) {
    out += (i == 0 ? "" : ", ") + JsonNumber(swr[i]);
  }
  return out + ']';
}

// The "match" member: the load, the transformer and the L-networks, each with its SWR at every frequency
// of "results".
std::string MatchJson(const workflow::TMatchReport& m) {
  const TMatchSuggestion& s = m.suggestion;
  const TTransformerMatch& t = s.transformer;
  std::string out = "{\"z0\": " + JsonNumber(s.z0) + ", \"frequency\": " + JsonNumber(s.frequency) +
                    ", \"load\": {\"r\": " + JsonNumber(s.load.real()) +
                    ", \"x\": " + JsonNumber(s.load.imag()) +
                    "}, \"matched\": " + (s.matched ? "true" : "false") +
                    ", \"transformer\": {\"impedance_ratio\": " + JsonNumber(t.impedanceRatio) +
                    ", \"turns_ratio\": " + JsonNumber(t.turnsRatio) +
                    ", \"swr_uncompensated\": " + JsonNumber(t.swrUncompensated) +
                    ", \"compensation\": " + ElementJson(t.compensation) +
                    ", \"swr\": " + SwrListJson(m.transformerSwr) + "}, \"networks\": [";
  for (std::size_t i = 0; i < s.networks.size(); ++i) {
    const TLNetwork& n = s.networks[i];
    out += (i == 0 ? "" : ", ") + std::string("{\"shunt_side\": ") +
           (n.shuntSide == TShuntSide::Load ? "\"antenna\"" : "\"feeder\"") +
           ", \"series\": " + ElementJson(n.series) + ", \"shunt\": " + ElementJson(n.shunt) +
           ", \"swr\": " + SwrListJson(i < m.swr.size() ? m.swr[i] : std::vector<double>{}) + '}';
  }
  return out + "]}";
}

void WriteMatchTable(const workflow::TMatchReport& m, std::ostream& out) {
  const std::vector<std::string> lines = workflow::MatchLines(m);
  out << '\n';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out << (i > 0 ? "  " : "") << lines[i] << '\n';
  }
  if (m.frequencies.size() < 2 || m.suggestion.networks.empty()) {
    return;
  }
  out << '\n' << Pad(text::Tr("Cli", "Частота, МГц"), 14);
  for (std::size_t k = 0; k < m.suggestion.networks.size(); ++k) {
    out << Pad(text::Arg(text::Tr("Cli", "КСВ, вариант %1"), {std::to_string(k + 1)}), 18);
  }
  out << text::Tr("Cli", "КСВ, трансформатор") << '\n';
  for (std::size_t i = 0; i < m.frequencies.size(); ++i) {
    out << Pad(Number(m.frequencies[i], 8), 14);
    for (const std::vector<double>& swr : m.swr) {
      out << Pad(Fixed(swr[i], 2), 18);
    }
    out << Fixed(m.transformerSwr[i], 2) << '\n';
  }
}

// The matching suggestion and the comparison, when asked for.
bool MakeExtras(const TAnalyseOptions& options, const TAnalysisResult& result, TExtras& extras,
                std::ostream& err) {
  std::string error;
  if (options.match && !workflow::MakeMatchReport(result, options.z0.value_or(result.referenceR),
                                                  extras.match.emplace(), error)) {
    err << error << '\n';
    return false;
  }
  if (!options.compare.empty()) {
    extras.comparison = Compare(options.reference, result);
  }
  return true;
}

// The band's Touchstone file, after the analysis: the matrices (one more nec2c run for several sources)
// referred to --z0 or the model's reference resistance.
bool WriteNetwork(const TAnalyseOptions& options, const workflow::TCheckedPlan& plan,
                  const TAnalysisResult& result, const std::string& modelName, const TRunControl& control,
                  std::ostream& err) {
  std::vector<TNetworkPoint> points;
  std::string error;
  if (!workflow::BandNetwork(plan.plan, result, control, points, error) ||
      !workflow::WriteTouchstone(options.touchstone, points, options.z0.value_or(result.referenceR),
                                 modelName, result, error)) {
    err << error << '\n';
    return false;
  }
  return true;
}

} // namespace

int RunAnalyse(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const CliContext& context) {
  TModelRequest request;
  TAnalyseOptions options;
  options.analysis.jobs = workflow::DefaultJobs();
  options.analysis.cuts = false; // no plot here
  if (!ReadModelArguments("analyse", args, request, err, [&](const TArgReader& reader) {
        return TakeAnalyseOption(reader, options, err);
      })) {
    return kExitRefused;
  }
  // --check analyses the model once more at twice the segment density (the working frequency only).
  workflow::TCheckedPlan plan;
  std::string modelName;
  {
    const auto model = BuildRequestedModel(request, err);
    if (!model) {
      return kExitRefused;
    }
    std::string error;
    if (!workflow::PrepareChecked(*model, options.analysis, options.check, plan, error)) {
      err << error << '\n';
      return kExitRefused;
    }
    modelName = model->ModelName;
  }
  // A file to compare with that is no earlier result, and a Touchstone name that cannot take the sources,
  // are refused before nec2c starts.
  if (!options.compare.empty()) {
    std::string error;
    if (!LoadReference(options.compare, options.reference, error)) {
      err << error << '\n';
      return kExitRefused;
    }
  }
  if (!options.touchstone.empty()) {
    if (const auto refusal =
            CheckTouchstoneName(options.touchstone, static_cast<int>(plan.plan.sources.size()))) {
      err << *refusal << '\n';
      return kExitRefused;
    }
  }
  TRunControl control;
  control.jobs = options.analysis.jobs;
  control.cancel = context.interrupted;
  const workflow::TCheckedOutcome checked = workflow::RunChecked(plan, control);
  const TAnalysisOutcome& outcome = checked.outcome;
  if (outcome.status != RunStatus::Done) {
    err << outcome.message << '\n';
    return kExitRefused;
  }
  if (!options.touchstone.empty() && !WriteNetwork(options, plan, outcome.result, modelName, control, err)) {
    return kExitRefused;
  }
  TExtras extras;
  if (!MakeExtras(options, outcome.result, extras, err)) {
    return kExitRefused;
  }
  const std::optional<TConvergence>& convergence = checked.convergence;
  if (options.json) {
    WriteJson(outcome.result, out, convergence, extras);
  } else {
    WriteTable(request.page, outcome.result, out, convergence);
    if (extras.match) {
      WriteMatchTable(*extras.match, out);
    }
    if (extras.comparison) {
      WriteComparisonTable(*extras.comparison, out);
    }
  }
  if (!out.flush()) {
    // Figures that did not reach their reader (a full disk, a closed pipe) are no success, and the
    // user hears why.
    err << text::Tr("Cli", "Невозможно записать в стандартный вывод") << '\n';
    return kExitRefused;
  }
  return kExitOk;
}

} // namespace zentrel::cli
