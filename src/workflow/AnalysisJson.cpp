#include "workflow/AnalysisJson.h"

#include "analysis/NecRunner.h"
#include "text/Translate.h"
#include "workflow/Figures.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zentrel::workflow {

namespace {

using namespace zentrel::analysis;

std::string Number(double v, int digits = 6) {
  return AnalysisNumber(v, digits);
}

// A figure of the table: a number, or {"<unit>": value, "theta": θ, "phi": φ} for a maximum.
std::string JsonFigure(const TFigure& figure, const TAnalysisResult& r) {
  const std::optional<double> value = figure.value(r);
  const std::string number = AnalysisJsonNumber(value.value_or(std::numeric_limits<double>::quiet_NaN()));
  if (figure.direction == nullptr) {
    return number;
  }
  const TDirection d = figure.direction(r);
  return "{\"" + std::string(figure.jsonValueKey) + "\": " + number +
         ", \"theta\": " + AnalysisJsonNumber(d.theta) + ", \"phi\": " + AnalysisJsonNumber(d.phi) + '}';
}

std::string TakeoffJson(const TTakeoff& t) {
  return "{\"elevation\": " + AnalysisJsonNumber(t.elevation) + ", \"gain\": " + AnalysisJsonNumber(t.gain) +
         ", \"beamwidth\": " + AnalysisJsonNumber(t.beamwidth) + '}';
}

// The figures of one frequency of "results": those the top level gives for the working frequency.
std::string ResultFiguresJson(const TFrequencyResult& f) {
  std::string out = "\"gain\": {\"dbi\": " + AnalysisJsonNumber(f.maxGain) +
                    ", \"theta\": " + AnalysisJsonNumber(f.maxTheta) +
                    ", \"phi\": " + AnalysisJsonNumber(f.maxPhi) +
                    "}, \"front_to_back\": " + AnalysisJsonNumber(f.frontToBack) +
                    ", \"front_to_rear\": " + AnalysisJsonNumber(f.frontToRear) +
                    ", \"efficiency\": " + AnalysisJsonNumber(f.efficiency) +
                    ", \"agt\": " + (f.agt ? AnalysisJsonNumber(*f.agt) : "null");
  if (f.takeoff) {
    out += ", \"takeoff\": " + TakeoffJson(*f.takeoff);
  }
  return out;
}

std::string ResultsJson(const TAnalysisResult& r) {
  std::string out = "\"results\": [";
  for (std::size_t i = 0; i < r.frequencies.size(); ++i) {
    const TFrequencyResult& f = r.frequencies[i];
    out += (i == 0 ? "{\"frequency\": " : ", {\"frequency\": ") + AnalysisJsonNumber(f.frequency) +
           ", \"sources\": [";
    for (std::size_t k = 0; k < f.sources.size(); ++k) {
      const TSourceResult& s = f.sources[k];
      out += (k == 0 ? "{\"position\": " : ", {\"position\": ") + AnalysisJsonString(s.position) +
             ", \"r\": " + AnalysisJsonNumber(s.r) + ", \"x\": " + AnalysisJsonNumber(s.x) +
             ", \"swr\": " + AnalysisJsonNumber(s.swr) + '}';
    }
    out += "], " + ResultFiguresJson(f) + '}';
  }
  return out + ']';
}

} // namespace

std::string AnalysisNumber(double v, int digits) {
  if (!std::isfinite(v)) {
    return "inf";
  }
  if (v == 0.0) {
    v = 0.0;
  }
  char buffer[48];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits);
  return {buffer, result.ptr};
}

std::string AnalysisJsonNumber(double v) {
  return std::isfinite(v) ? Number(v, 10) : "null";
}

std::string AnalysisJsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string AnalysisJsonMembers(const TAnalysisResult& r) {
  std::string out =
      "{\"frequency\": " + AnalysisJsonNumber(r.workingFrequency) +
      ", \"segments\": " + std::to_string(r.segments) + ", \"ground\": " + AnalysisJsonString(r.groundCode) +
      ", \"ground_name\": " + AnalysisJsonString(r.groundName) +
      ", \"height\": " + (r.height ? AnalysisJsonNumber(*r.height) : "null") + ", " + ResultsJson(r);
  const TFrequencyResult& w = r.Working();
  if (w.takeoff) {
    out += ", \"takeoff\": " + TakeoffJson(*w.takeoff) + ", \"at_elevation\": [";
    for (std::size_t i = 0; i < r.elevations.size() && i < w.atElevation.size(); ++i) {
      out += (i == 0 ? "{\"elevation\": " : ", {\"elevation\": ") + AnalysisJsonNumber(r.elevations[i]) +
             ", \"gain\": " + (w.atElevation[i] ? AnalysisJsonNumber(*w.atElevation[i]) : "null") + '}';
    }
    out += ']';
  }
  for (const TFigure& figure : Figures()) {
    if (!figure.jsonKey.empty()) {
      out += ", \"" + std::string(figure.jsonKey) + "\": " + JsonFigure(figure, r);
    }
  }
  out += ", \"warnings\": [";
  bool first = true;
  for (const TFrequencyResult& f : r.frequencies) {
    if (const auto warning = PowerBalanceWarning(f)) {
      out += (first ? "" : ", ") +
             AnalysisJsonString(text::Arg(text::Tr("Cli", "%1 МГц: %2"), {Number(f.frequency), *warning}));
      first = false;
    }
  }
  return out + ']';
}

std::string AnalysisFiguresJson(const TAnalysisResult& r) {
  return AnalysisJsonMembers(r) + '}';
}

} // namespace zentrel::workflow
