#pragma once

#include <complex>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentrel::analysis {

// Matching an antenna impedance to a feeder of real impedance Z0 at the working frequency.

// One reactive element, sized at the working frequency.
struct TMatchElement {
  bool present = false;
  double reactance = 0.0;   // Ω at the working frequency: > 0 an inductor, < 0 a capacitor
  double inductance = 0.0;  // nH, for an inductor
  double capacitance = 0.0; // pF, for a capacitor

  bool IsInductor() const { return reactance > 0; }
  // Its reactance at another frequency: an inductor's grows with it, a capacitor's falls.
  double ReactanceAt(double frequency, double workingFrequency) const;
};

// Where the shunt element of an L-network sits: across the antenna (the series element then runs to
// the feeder) or across the feeder (the series element then sits at the antenna).
enum class TShuntSide : std::uint8_t { Load, Source };

struct TLNetwork {
  TShuntSide shuntSide = TShuntSide::Load;
  TMatchElement series;
  TMatchElement shunt; // absent when the series element alone matches (R = Z0)
};

// An ideal transformer R : Z0 (the antenna's side to the feeder's).
struct TTransformerMatch {
  double impedanceRatio = 1.0;
  double turnsRatio = 1.0;
  double swrUncompensated = 1.0; // with the antenna's reactance left as it is
  TMatchElement compensation;    // a series element at the antenna that cancels that reactance
};

struct TMatchSuggestion {
  double frequency = 0.0; // MHz
  double z0 = 50.0;       // Ω
  std::complex<double> load;
  bool matched = false; // the load is Z0 already: no network
  TTransformerMatch transformer;
  // The two L-networks (one when R = Z0, none when matched): for R > Z0 the shunt element across the
  // antenna, for R < Z0 the series element at the antenna and the shunt element across the feeder.
  std::vector<TLNetwork> networks;
};

// The matching of the load R + jX to Z0 at `frequency` (MHz). False with the user's message for
// R ≤ 0, a value that is not a number, Z0 ≤ 0 or a frequency ≤ 0.
bool SuggestMatching(std::complex<double> load, double z0, double frequency, TMatchSuggestion& suggestion,
                     std::string& error);

// What the feeder sees: the network, its elements sized at workingFrequency, in front of the load at
// `frequency`.
std::complex<double> NetworkInputImpedance(const TLNetwork& network, std::complex<double> load,
                                           double frequency, double workingFrequency);

// SWR of an impedance against a real Z0; infinity where nothing is taken in.
double MatchSwr(std::complex<double> z, double z0);

// The SWR on the feeder across a band (the loads at the band's frequencies) with the network's element
// values held at those of the working frequency.
std::vector<double> BandSwr(const TLNetwork& network, std::span<const double> frequencies,
                            std::span<const std::complex<double>> loads, double workingFrequency, double z0);

} // namespace zentrel::analysis
