#include "workflow/Manifest.h"

#include "workflow/Figures.h"

#include <algorithm>
#include <cctype>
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
  // A figure that is not a number says so; a reader of the table takes "nan" and "inf" as numbers.
  if (std::isnan(value)) {
    return "nan";
  }
  if (std::isinf(value)) {
    return value > 0 ? "inf" : "-inf";
  }
  char buffer[48];
  const auto [ptr, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, std::chars_format::general, 6);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

namespace {

// The take-off figures of the working frequency over a ground, beside the figure table's.
constexpr const char* kTakeoffColumns[] = {"takeoff_elevation_deg", "takeoff_gain_dbi",
                                           "takeoff_beamwidth_deg"};

std::string ElevationColumn(double elevation) {
  return "gain_dbi_at_" + ShortestNumber(elevation) + "_deg";
}

std::string TakeoffFields(const analysis::TAnalysisResult* result, std::size_t elevations) {
  const analysis::TFrequencyResult* w = result != nullptr ? &result->Working() : nullptr;
  std::string fields;
  if (w != nullptr && w->takeoff) {
    for (const double value : {w->takeoff->elevation, w->takeoff->gain, w->takeoff->beamwidth}) {
      fields += ',' + ManifestNumber(value);
    }
  } else {
    fields += ",,,";
  }
  for (std::size_t i = 0; i < elevations; ++i) {
    fields += ',';
    if (w != nullptr && i < w->atElevation.size() && w->atElevation[i]) {
      fields += ManifestNumber(*w->atElevation[i]);
    }
  }
  return fields;
}

} // namespace

std::string ManifestHeader(std::span<const TSweepAxis> axes, bool analysed, bool band,
                           std::span<const double> elevations, bool touchstone) {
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
    for (const char* column : kTakeoffColumns) {
      header += ',';
      header += column;
    }
    for (const double elevation : elevations) {
      header += ',' + ElevationColumn(elevation);
    }
    header += touchstone ? ",touchstone" : "";
  }
  return header + ",status,reason";
}

std::string StatusFields(bool ok, std::string_view reason) {
  if (ok) {
    return ",ok,";
  }
  // One line per row, so that line tools (sort, grep, wc) see one point per line.
  std::string line;
  for (std::size_t at = 0; at < reason.size();) {
    std::size_t end = reason.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
      end = reason.size();
    }
    if (end > at) {
      line += (line.empty() ? "" : "; ") + std::string(reason.substr(at, end - at));
    }
    at = end + 1;
  }
  return ",failed," + CsvField(line);
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (ch == '"') {
      quoted = !quoted;
    } else if (ch == ',' && !quoted) {
      fields.emplace_back();
    } else if (ch != '\r' || quoted) {
      fields.back() += ch;
    }
  }
  return fields;
}

std::string FigureFields(const analysis::TAnalysisResult* result, bool band, std::size_t elevations) {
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
  return fields + TakeoffFields(result, elevations);
}

std::string ManifestRow(std::uint64_t n, std::span<const std::string> values, std::string_view file,
                        const app::TModelSummary* summary) {
  std::string row = std::to_string(n);
  for (const std::string& value : values) {
    row += ',' + value;
  }
  row += ',' + CsvField(file);
  if (summary == nullptr) {
    return row + ",,,,";
  }
  row += ',' + std::to_string(summary->wires) + ',' + std::to_string(summary->sources) + ',' +
         std::to_string(summary->loads) + ',' + std::to_string(summary->segments);
  return row;
}

std::string ManifestName(bool sharded, std::uint64_t k, std::uint64_t m) {
  return sharded ? "sweep-" + std::to_string(k) + "-of-" + std::to_string(m) + ".csv" : "sweep.csv";
}

std::string DescriptionName(bool sharded, std::uint64_t k, std::uint64_t m) {
  return sharded ? "sweep-" + std::to_string(k) + "-of-" + std::to_string(m) + ".json" : "sweep.json";
}

bool IsManifestName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
  std::string_view rest = lower;
  if (!rest.starts_with("sweep")) {
    return false;
  }
  rest.remove_prefix(5);
  if (rest.ends_with(".csv") || rest.ends_with(".json")) {
    rest.remove_suffix(rest.ends_with(".csv") ? 4 : 5);
  } else {
    return false;
  }
  if (rest.empty()) {
    return true;
  }
  // "-K-of-M"
  auto digits = [&rest] {
    const std::size_t count = rest.find_first_not_of("0123456789");
    const std::size_t taken = count == std::string_view::npos ? rest.size() : count;
    rest.remove_prefix(taken);
    return taken > 0;
  };
  if (!rest.starts_with('-')) {
    return false;
  }
  rest.remove_prefix(1);
  if (!digits() || !rest.starts_with("-of-")) {
    return false;
  }
  rest.remove_prefix(4);
  return digits() && rest.empty();
}

} // namespace zentrel::workflow
