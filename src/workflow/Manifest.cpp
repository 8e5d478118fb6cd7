#include "workflow/Manifest.h"

#include "workflow/Figures.h"

#include <charconv>
#include <cmath>

namespace zentrel::workflow {

std::string ShortestNumber(double value) {
  if (value == 0) {
    return "0"; // also for -0
  }
  char buffer[64];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"') {
      quoted += '"';
    }
    quoted += ch;
  }
  quoted += '"';
  return quoted;
}

std::string ManifestNumber(double value) {
  if (!std::isfinite(value)) {
    return "inf";
  }
  char buffer[48];
  const auto [ptr, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, std::chars_format::general, 6);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

std::string ManifestHeader(std::span<const TSweepAxis> axes, bool analysed, bool band) {
  std::string header = "n";
  for (const TSweepAxis& axis : axes) {
    header += ',' + CsvField(axis.name);
  }
  header += ",file,wires,sources,loads,segments";
  if (analysed) {
    for (const TFigure* figure : FiguresOf(band)) {
      header += ',';
      header += figure->column;
    }
  }
  return header;
}

std::string FigureFields(const analysis::TAnalysisResult* result, bool band) {
  std::string fields;
  for (const TFigure* figure : FiguresOf(band)) {
    fields += ',';
    if (result == nullptr) {
      continue;
    }
    if (const std::optional<double> value = figure->value(*result)) {
      fields += ManifestNumber(*value);
    }
  }
  return fields;
}

std::string ManifestRow(std::uint64_t n, std::span<const std::string> values, std::string_view file,
                        const app::TModelSummary& summary) {
  std::string row = std::to_string(n);
  for (const std::string& value : values) {
    row += ',' + value;
  }
  row += ',' + CsvField(file);
  row += ',' + std::to_string(summary.wires) + ',' + std::to_string(summary.sources) + ',' +
         std::to_string(summary.loads) + ',' + std::to_string(summary.segments);
  return row;
}

std::string ManifestName(bool sharded, std::uint64_t k, std::uint64_t m) {
  return sharded ? "sweep-" + std::to_string(k) + "-of-" + std::to_string(m) + ".csv" : "sweep.csv";
}

} // namespace zentrel::workflow
