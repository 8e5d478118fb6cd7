#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zentrel::optimise {

// The figures of one analysed design that the goals read. A figure the analysis did not compute stays
// empty; a goal that needs it then rejects the point.
struct TFigures {
  std::vector<double> swr;           // one per band frequency in band order; the working one alone
  std::optional<double> gain;        // dBi: the maximum, or at the elevation the caller asked for
  std::optional<double> frontToBack; // dB
  std::optional<double> frontToRear; // dB
  std::optional<double> efficiency;  // percent
  std::optional<double> takeOff;     // degrees above the horizon, of the main lobe
  std::optional<double> r;           // ohms, at the working frequency
  std::optional<double> x;           // ohms, at the working frequency
  std::optional<double> agt;         // the average gain test, 1 for a sound model
  double referenceResistance = 50.0; // the resistance the SWR is taken against
};

// What one evaluation of a design gives back: its figures, or the reason the analysis refused or
// failed. The evaluator fills figuresJson with the figures as the analysis writes them in JSON when
// it has them; the search keeps it only for the best points.
struct TEvaluation {
  bool analysed = false;
  std::string reason; // the user's message when not analysed
  TFigures figures;
  std::string figuresJson;
};

// AGT outside this range marks a model whose power balance is wrong (thin wires, bad segmentation):
// its figures are not to be trusted, however good they look.
inline constexpr double kAgtLow = 0.9;
inline constexpr double kAgtHigh = 1.1;

} // namespace zentrel::optimise
