#include "analysis/Matching.h"

#include "analysis/CardText.h"
#include "text/Translate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zentrel::analysis {

namespace {

using TComplex = std::complex<double>;

// Closer to Z0 than this (relative) counts as Z0: the network would be of no size.
constexpr double kSameImpedance = 1e-9;

TMatchElement Element(double reactance, double frequency) {
  TMatchElement e;
  e.present = reactance != 0.0 && std::isfinite(reactance);
  if (!e.present) {
    return e;
  }
  e.reactance = reactance;
  const double omega = 2 * std::numbers::pi * frequency * 1e6;
  if (reactance > 0) {
    e.inductance = reactance / omega * 1e9;
  } else {
    e.capacitance = -1.0 / (omega * reactance) * 1e12;
  }
  return e;
}

// A shunt element of susceptance b (S).
TMatchElement ShuntElement(double b, double frequency) {
  return b != 0.0 ? Element(-1.0 / b, frequency) : TMatchElement{};
}

// R > Z0: shunt across the load, series toward the feeder.
std::vector<TLNetwork> ShuntAtLoad(TComplex load, double z0, double frequency) {
  const double r = load.real();
  const double x = load.imag();
  const double m = r * r + x * x;
  const double root = std::sqrt(r / z0) * std::sqrt(std::max(m - z0 * r, 0.0));
  std::vector<TLNetwork> networks;
  for (const double sign : {1.0, -1.0}) {
    const double b = (x + sign * root) / m;
    const double series = 1.0 / b + x * z0 / r - z0 / (b * r);
    networks.push_back({TShuntSide::Load, Element(series, frequency), ShuntElement(b, frequency)});
  }
  return networks;
}

// R < Z0: series at the load, shunt across the feeder.
std::vector<TLNetwork> SeriesAtLoad(TComplex load, double z0, double frequency) {
  const double r = load.real();
  const double x = load.imag();
  std::vector<TLNetwork> networks;
  for (const double sign : {1.0, -1.0}) {
    const double series = sign * std::sqrt(r * (z0 - r)) - x;
    const double b = sign * std::sqrt((z0 - r) / r) / z0;
    networks.push_back({TShuntSide::Source, Element(series, frequency), ShuntElement(b, frequency)});
  }
  return networks;
}

TComplex Parallel(TComplex a, TComplex b) {
  return a * b / (a + b);
}

} // namespace

double TMatchElement::ReactanceAt(double frequency, double workingFrequency) const {
  if (!present) {
    return 0.0;
  }
  return IsInductor() ? reactance * frequency / workingFrequency : reactance * workingFrequency / frequency;
}

bool SuggestMatching(TComplex load, double z0, double frequency, TMatchSuggestion& suggestion,
                     std::string& error) {
  const double r = load.real();
  const double x = load.imag();
  if (!std::isfinite(r) || !std::isfinite(x) || !(r > 0)) {
    error = text::Arg(
        text::Tr("Analysis", "Сопротивление антенны R = %1 Ом, X = %2 Ом согласовать нельзя: активная часть "
                             "должна быть больше нуля"),
        {card::General(r, 6), card::General(x, 6)});
    return false;
  }
  if (!std::isfinite(z0) || !(z0 > 0)) {
    error = text::Arg(text::Tr("Analysis", "Волновое сопротивление фидера должно быть больше нуля: %1 Ом"),
                      {card::General(z0, 6)});
    return false;
  }
  if (!std::isfinite(frequency) || !(frequency > 0)) {
    error = text::Arg(text::Tr("Analysis", "Частота согласования должна быть больше нуля: %1 МГц"),
                      {card::General(frequency, 6)});
    return false;
  }
  TMatchSuggestion s;
  s.frequency = frequency;
  s.z0 = z0;
  s.load = load;
  s.transformer.impedanceRatio = r / z0;
  s.transformer.turnsRatio = std::sqrt(r / z0);
  s.transformer.swrUncompensated = MatchSwr(load / s.transformer.impedanceRatio, z0);
  s.transformer.compensation = Element(-x, frequency);

  const bool sameR = std::fabs(r - z0) <= kSameImpedance * z0;
  if (sameR && std::fabs(x) <= kSameImpedance * z0) {
    s.matched = true;
  } else if (sameR) {
    s.networks.push_back({TShuntSide::Source, Element(-x, frequency), {}});
  } else {
    s.networks = r > z0 ? ShuntAtLoad(load, z0, frequency) : SeriesAtLoad(load, z0, frequency);
  }
  suggestion = std::move(s);
  return true;
}

TComplex NetworkInputImpedance(const TLNetwork& network, TComplex load, double frequency,
                               double workingFrequency) {
  const TComplex series(0.0, network.series.ReactanceAt(frequency, workingFrequency));
  if (!network.shunt.present) {
    return load + series;
  }
  const TComplex shunt(0.0, network.shunt.ReactanceAt(frequency, workingFrequency));
  if (network.shuntSide == TShuntSide::Load) {
    return series + Parallel(shunt, load);
  }
  return Parallel(shunt, load + series);
}

double MatchSwr(TComplex z, double z0) {
  const double gamma = std::abs((z - z0) / (z + z0));
  if (!(gamma < 1.0)) {
    return std::numeric_limits<double>::infinity();
  }
  return (1 + gamma) / (1 - gamma);
}

std::vector<double> BandSwr(const TLNetwork& network, std::span<const double> frequencies,
                            std::span<const TComplex> loads, double workingFrequency, double z0) {
  std::vector<double> swr;
  const std::size_t n = std::min(frequencies.size(), loads.size());
  swr.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    swr.push_back(MatchSwr(NetworkInputImpedance(network, loads[i], frequencies[i], workingFrequency), z0));
  }
  return swr;
}

} // namespace zentrel::analysis
