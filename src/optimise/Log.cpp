#include "optimise/Log.h"

#include "optimise/Format.h"

#include <algorithm>

namespace zentrel::optimise {

std::string LogHeader(std::span<const std::string> variableNames, std::span<const double> bandFrequencies) {
  std::string line = "start,evaluation,stage";
  for (const std::string& name : variableNames) {
    line += ',' + format::CsvField(name);
  }
  line += ",goal,status,reason,agt,gain,fb,fr,efficiency,takeoff,r,x,swr_max";
  for (const double frequency : bandFrequencies) {
    line += ",swr_" + format::Number(frequency);
  }
  return line + '\n';
}

std::string LogLine(const TLogEntry& entry, std::size_t swrColumns) {
  const TFigures& f = entry.evaluation.figures;
  std::string line =
      std::to_string(entry.start) + ',' + std::to_string(entry.number) + ',' + StageName(entry.stage);
  for (const double value : entry.values) {
    line += ',' + format::Number(value);
  }
  line += ',' + format::Number(std::optional<double>(entry.score.goal));
  line += ',' + std::string(StatusName(entry.score.status));
  line += ',' + format::CsvField(entry.score.reason);
  for (const std::optional<double>& figure :
       {f.agt, f.gain, f.frontToBack, f.frontToRear, f.efficiency, f.takeOff, f.r, f.x}) {
    line += ',' + format::Number(figure);
  }
  std::optional<double> worst;
  if (!f.swr.empty()) {
    worst = *std::max_element(f.swr.begin(), f.swr.end());
  }
  line += ',' + format::Number(worst);
  for (std::size_t i = 0; i < swrColumns; ++i) {
    line += ',' + (i < f.swr.size() ? format::Number(std::optional<double>(f.swr[i])) : std::string());
  }
  return line + '\n';
}

} // namespace zentrel::optimise
