#pragma once

#include "analysis/NecSegments.h"
#include "model/MaaFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zentrel::analysis {

// A linear frequency list, as the FR card takes it: count points from first, step apart (MHz).
struct TFrequencyList {
  double first = 14.5;
  double step = 0.0;
  int count = 1;

  double At(int i) const { return first + step * i; }
  double Last() const { return At(count - 1); }
};

// The soil of a real ground (environment G = 2); the model file stores none, so it is an option of
// the analysis. The default is average ground.
struct TGroundSoil {
  double permittivity = 13.0;
  double conductivity = 0.005; // S/m
};

// Where the analysis puts the model: the ground under it and the lift added to every z. The model's
// own environment line gives one (EnvironmentPlacement); the analysis may choose another without
// touching the model.
struct TPlacement {
  std::int8_t g = 0; // 0 free space, 1 perfect ground, 2 real ground (Sommerfeld–Norton with `soil`)
  double lift = 0.0; // metres added to every z over a ground; may be negative (a model drawn high)
  TGroundSoil soil;

  bool Ground() const { return g == 1 || g == 2; }
};

TPlacement EnvironmentPlacement(const TModelParam& environment, const TGroundSoil& soil = {});

// The deck's geometry: the wires joined where they cross or touch and cut into graded segments (see
// ConnectWires and SegmentWires), for the highest analysed frequency. `density` multiplies every
// segment count (2 for a convergence check). The result says why when the model cannot be analysed:
// a wire shorter than two radii or too thick for the wavelength, wires lying along each other, a
// centre source on a junction.
TSegmentation SegmentModel(const TMAAFile& model, double highestFrequency, double density = 1.0);
TSegmentation SegmentModel(const TMAAFile& model, double highestFrequency, double density,
                           const TPlacement& placement);

// The window asks before analysing a model above this count (about 8 s per frequency).
inline constexpr std::size_t kAskSegments = 2000;

// Conductivity (S/m) of the environment's wire material M; nullopt for a lossless wire. Iron is
// given its conductivity only: the LD 5 card has no permeability.
std::optional<double> MaterialConductivity(int material);

struct TDeckOptions {
  TFrequencyList frequencies;
  bool pattern = true;
  double patternStep = 5.0; // degrees, for θ and φ
  TGroundSoil soil;
  // Another place than the model's environment line (with `soil` ignored then).
  std::optional<TPlacement> placement;
};

// The structure part of the deck: CM/CE, GW per wire in file order (tag = wire number, the
// environment's height H added to every z over a ground), GE, GN, LD 5 for a lossy material, EX per
// source, LD per load.
std::string NecStructureCards(const TMAAFile& model, const TSegmentation& segmentation,
                              const TDeckOptions& options);
// The commands that follow it: FR, RP (the even grid), XQ, EN. No PT card: other programs (xnec2c)
// stop on it, and without one nec2c lists the currents, which the analysis does not read.
std::string NecCommandCards(const TMAAFile& model, const TDeckOptions& options);

// A complete NEC-2 input deck for the model: the structure cards, then the command cards. Numbers are
// written in the C locale whatever the process locale.
std::string NecDeckText(const TMAAFile& model, const TSegmentation& segmentation,
                        const TDeckOptions& options);

// Why the model cannot be analysed, in the user's words; nullopt when it can.
std::optional<std::string> CheckForAnalysis(const TMAAFile& model, const TSegmentation& segmentation);
std::optional<std::string> CheckForAnalysis(const TMAAFile& model, const TSegmentation& segmentation,
                                            const TPlacement& placement);

// A short Russian description of the ground of the environment line.
std::string GroundDescription(const TModelParam& environment, const TGroundSoil& soil);
// The same as a code for machine-readable output: "free", "perfect" or "real".
std::string GroundCode(const TModelParam& environment);

} // namespace zentrel::analysis
