#pragma once

#include "model/MaaFile.h"

#include <cstddef>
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

// Segmentation for NEC-2. MMANA's own segmentation line is a density for its method and is not used.
// The rule, per wire, for the highest analysed frequency:
//  - uniform segments no longer than λ/kSegmentsPerWavelength, at least one;
//  - no shorter than kMinSegmentRadii wire radii where the wire is long enough (the thin-wire kernel
//    of NEC-2 loses accuracy below that), which may leave fewer segments than the first rule asks;
//  - an odd count on a wire fed or loaded at its centre, so a segment's centre (where NEC-2 applies
//    a source or load) is the wire's centre.
inline constexpr double kSegmentsPerWavelength = 20.0;
inline constexpr double kMinSegmentRadii = 4.0;

struct TSegmentation {
  std::vector<int> counts; // per wire, in file order
  std::size_t total = 0;
};

TSegmentation SegmentModel(const TMAAFile& model, double highestFrequency);

// The NEC-2 segment of a source or load (1-based) on a wire of the given count.
int SegmentOf(const TPointElement& element, int count);

// Models above this many segments are refused: the solve time grows with the cube of the count
// (about 2.6 s per frequency for 1370 segments on one core here, so 5000 segments take about
// 2 minutes per frequency and the matrix alone 400 MB per process).
inline constexpr std::size_t kMaxSegments = 5000;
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
};

// The structure part of the deck: CM/CE, GW per wire in file order (tag = wire number, the
// environment's height H added to every z over a ground), GE, GN, LD 5 for a lossy material, EX per
// source, LD per load.
std::string NecStructureCards(const TMAAFile& model, const TSegmentation& segmentation,
                              const TDeckOptions& options);
// The commands that follow it: PT (no current listing), FR, RP, XQ, EN.
std::string NecCommandCards(const TMAAFile& model, const TDeckOptions& options);

// A complete NEC-2 input deck for the model: the structure cards, then the command cards. Numbers are
// written in the C locale whatever the process locale.
std::string NecDeckText(const TMAAFile& model, const TSegmentation& segmentation,
                        const TDeckOptions& options);

// Why the model cannot be analysed, in the user's words; nullopt when it can.
std::optional<std::string> CheckForAnalysis(const TMAAFile& model, const TSegmentation& segmentation);

// A short Russian description of the ground of the environment line.
std::string GroundDescription(const TModelParam& environment, const TGroundSoil& soil);
// The same as a code for machine-readable output: "free", "perfect" or "real".
std::string GroundCode(const TModelParam& environment);

} // namespace zentrel::analysis
