#include "workflow/MatchReport.h"

#include "analysis/CardText.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>

namespace zentrel::workflow {

using namespace zentrel::analysis;

namespace {

std::string Short(double v, int digits = 4) {
  return std::isfinite(v) ? card::General(v, digits) : "∞";
}

std::string Impedance(std::complex<double> z) {
  return Short(z.real()) + (z.imag() < 0 ? " − j" : " + j") + Short(std::fabs(z.imag()));
}

std::string Swr(double v) {
  if (!std::isfinite(v)) {
    return "∞";
  }
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
  return {buffer, end.ptr};
}

// "1.02…1.85": the lowest and highest SWR over the band.
std::string SwrRange(const std::vector<double>& swr) {
  if (swr.empty()) {
    return "—";
  }
  const auto [low, high] = std::minmax_element(swr.begin(), swr.end());
  return Swr(*low) + "…" + Swr(*high);
}

std::string NetworkLine(const TLNetwork& n, std::size_t number, const std::vector<double>& swr) {
  using text::Arg;
  using text::Tr;
  if (!n.shunt.present) {
    return Arg(Tr("Match", "Вариант %1: последовательно у антенны %2; КСВ в полосе %3"),
               {std::to_string(number), ElementText(n.series), SwrRange(swr)});
  }
  const char* pattern =
      n.shuntSide == TShuntSide::Load
          ? ZT_NOOP("Match", "Вариант %1: параллельно антенне %2, затем последовательно к фидеру "
                             "%3; КСВ в полосе %4")
          : ZT_NOOP("Match", "Вариант %1: последовательно у антенны %3, затем параллельно фидеру "
                             "%2; КСВ в полосе %4");
  return Arg(Tr("Match", pattern),
             {std::to_string(number), ElementText(n.shunt), ElementText(n.series), SwrRange(swr)});
}

} // namespace

bool MakeMatchReport(const TAnalysisResult& result, double z0, TMatchReport& report, std::string& error) {
  report = {};
  const TFrequencyResult& w = result.Working();
  if (w.sources.empty()) {
    error = text::Tr("Match", "Нет источника: согласовывать нечего");
    return false;
  }
  const std::complex<double> load(w.sources.front().r, w.sources.front().x);
  if (!SuggestMatching(load, z0, w.frequency, report.suggestion, error)) {
    return false;
  }
  std::vector<std::complex<double>> loads;
  for (const TFrequencyResult& f : result.frequencies) {
    if (!f.sources.empty()) {
      report.frequencies.push_back(f.frequency);
      loads.emplace_back(f.sources.front().r, f.sources.front().x);
    }
  }
  for (const TLNetwork& n : report.suggestion.networks) {
    report.swr.push_back(BandSwr(n, report.frequencies, loads, w.frequency, z0));
  }
  // The transformer is a series element (its compensation) then an ideal ratio: the SWR it leaves is
  // that of the compensated load scaled by the ratio.
  const TLNetwork compensation{TShuntSide::Source, report.suggestion.transformer.compensation, {}};
  const double ratio = report.suggestion.transformer.impedanceRatio;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const auto z = NetworkInputImpedance(compensation, loads[i], report.frequencies[i], w.frequency);
    report.transformerSwr.push_back(MatchSwr(z / ratio, z0));
  }
  return true;
}

std::string ElementText(const TMatchElement& element) {
  if (!element.present) {
    return "—";
  }
  return element.IsInductor()
             ? text::Arg(text::Tr("Match", "катушка %1 нГн"), {Short(element.inductance, 5)})
             : text::Arg(text::Tr("Match", "конденсатор %1 пФ"), {Short(element.capacitance, 5)});
}

std::vector<std::string> MatchLines(const TMatchReport& report) {
  using text::Arg;
  using text::Tr;
  const TMatchSuggestion& s = report.suggestion;
  std::vector<std::string> lines;
  lines.push_back(Arg(Tr("Match", "Согласование первого источника (Z = %1 Ом на %2 МГц) с фидером %3 Ом:"),
                      {Impedance(s.load), Short(s.frequency, 8), Short(s.z0, 6)}));
  if (s.matched) {
    lines.push_back(Tr("Match", "Источник уже согласован: цепь не нужна"));
    return lines;
  }
  const TTransformerMatch& t = s.transformer;
  lines.push_back(
      Arg(Tr("Match", "Идеальный трансформатор: сопротивления %1 : 1, витки %2 : 1; КСВ без компенсации "
                      "реактивности %3"),
          {Short(t.impedanceRatio), Short(t.turnsRatio), Swr(t.swrUncompensated)}));
  if (t.compensation.present) {
    lines.push_back(Arg(Tr("Match", "с компенсацией (последовательно у антенны %1) КСВ в полосе %2"),
                        {ElementText(t.compensation), SwrRange(report.transformerSwr)}));
  }
  for (std::size_t i = 0; i < s.networks.size(); ++i) {
    lines.push_back(
        NetworkLine(s.networks[i], i + 1, i < report.swr.size() ? report.swr[i] : std::vector<double>{}));
  }
  return lines;
}

} // namespace zentrel::workflow
