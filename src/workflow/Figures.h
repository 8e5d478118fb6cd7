#pragma once

#include "analysis/Analysis.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The figures of an analysed model, one row each: the only list of them. analyse prints them (its
// table and its JSON), sweep writes them as manifest columns, the window lists them under its results
// and offers them in the parameter plot. A new figure is a new row with its extractor.
namespace zentrel::workflow {

// Where a figure is read: at the working frequency, or over the whole band (only when a band was
// asked for).
enum class FigureScope { Working, Band };

// The direction of a maximum: θ from the zenith, φ from the X axis, degrees.
struct TDirection {
  double theta = 0.0;
  double phi = 0.0;
};

struct TFigure {
  std::string_view name;         // the figure's own name, used by the window and the tests
  std::string_view jsonKey = {}; // its member in analyse --json; empty: analyse lists it per source
  std::string_view column = {};  // its column in the sweep manifest
  // Its name and unit as an axis title and a choice of the parameter plot (a text of the context
  // "Figures"); nullptr where it is never plotted.
  const char* caption = nullptr;
  // Its line under the results, %1 the value (and %2, %3 the direction when it has one), a text of the
  // context "Figures"; nullptr: the results list it per source instead.
  const char* line = nullptr;
  int decimals = 2; // of the value in that line
  FigureScope scope = FigureScope::Working;
  // The value; nullopt when the model gives none (no source to read it at).
  std::optional<double> (*value)(const analysis::TAnalysisResult& result) = nullptr;
  // The direction the value belongs to, for a maximum; nullptr for the others. In the JSON such a
  // figure is an object: {"<jsonValueKey>": value, "theta": θ, "phi": φ}.
  TDirection (*direction)(const analysis::TAnalysisResult& result) = nullptr;
  std::string_view jsonValueKey = {};
  // Its place among the choices of the parameter plot (from 1); 0 where it is not offered.
  int plotOrder = 0;
  // The plot draws a larger value at this ceiling (a total mismatch is infinite); 0 for none.
  double plotCeiling = 0.0;
  // The window's own line and decimals where they differ from `line` and `decimals` (nullptr, -1).
  const char* screenLine = nullptr;
  int screenDecimals = -1;
};

// Every figure, in the order of the manifest's columns and of the result lines.
std::span<const TFigure> Figures();
// The figure of that name; nullptr when there is none.
const TFigure* FindFigure(std::string_view name);
// The figures the parameter plot offers, in its order.
std::vector<const TFigure*> PlotFigures();
// The figures of one analysis: those of the working frequency, and those of the band when there is one.
std::vector<const TFigure*> FiguresOf(bool band);

} // namespace zentrel::workflow
