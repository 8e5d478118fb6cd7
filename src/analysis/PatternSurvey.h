#pragma once

#include "analysis/PatternFigures.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zentrel::analysis {

// A far-field request as the RP card takes it: thetaCount values of θ from theta0, dTheta apart, for
// each of phiCount values of φ from phi0, dPhi apart. Angles in degrees.
struct TPatternGrid {
  double theta0 = 0.0;
  double phi0 = 0.0;
  double dTheta = 0.0;
  double dPhi = 0.0;
  int thetaCount = 1;
  int phiCount = 1;

  std::size_t Size() const {
    return static_cast<std::size_t>(thetaCount) * static_cast<std::size_t>(phiCount);
  }
};

// The RP card of a grid (power gains in dBi, no average), C locale.
std::string PatternCard(const TPatternGrid& grid);

// The even grid over the sphere (over a ground, the upper half-space) at the rules' step.
TPatternGrid EvenGrid(const TPatternRules& rules);

// The even grid as the engine is asked for it: a pole (θ 0°, and 180° in free space) is one direction
// whatever φ, so it is asked once instead of once per azimuth (71 directions of the 5° grid each, a
// twentieth of the pattern's cost); the rest of the grid as one request.
std::vector<TPatternGrid> EvenGridRequests(const TPatternGrid& even);
// The answers to EvenGridRequests, in their order, put together as the answer to the whole grid: φ by
// φ with θ running fastest, as nec2c prints it, each pole's point at every azimuth.
std::vector<TPatternPoint> JoinEvenGrid(const TPatternGrid& even,
                                        const std::vector<std::vector<TPatternPoint>>& answers);

// The peak of ln(power) fitted by a quadratic in θ and φ through points around a direction: where it
// lies and the ln(power) there, when the fit has a peak within `reach` degrees of `around` in both
// angles. An angle the points give fewer than three values of keeps its value.
struct TFittedPeak {
  TDirection direction;
  double lnPower = 0.0;
  // The second derivatives of ln(power) along θ and φ per square degree (0 along an angle not fitted).
  double curvatureTheta = 0.0;
  double curvaturePhi = 0.0;
};
std::optional<TFittedPeak> FittedPeak(const std::vector<TPatternPoint>& points, TDirection around,
                                      double reach);

// The search for the true figures of a pattern, one frequency at a time, as a conversation with the
// engine, which computes the directions asked from the currents it has already solved for (no new
// solve, so each direction costs little):
//  1. every local maximum of the even grid within kCandidateMargin dB of its best is climbed: a
//     quadratic fitted through the grid's points around it (FittedPeak), and for the lobes still within
//     kKeepMargin dB of the best a 3 × 3 grid around the fitted peak, the points as far apart as the
//     lobe's curvature makes them differ by kFineDrop (a narrow lobe is probed closely, a broad one wide
//     enough that the five printed digits of the field still tell the points apart; half a step apart
//     where the first fit finds no peak), and a quadratic fitted through that;
//  2. then the fitted peaks themselves, and with them, for the likeliest peak, the exactly opposite
//     direction (the front-to-back ratio), an even grid over the rear sector and the cuts through it
//     when the rules ask for them (asked again for the peak that wins, should another win);
//  3. then the local maxima of the rear sector are climbed within it: half a step apart, and the
//     fitted peak.
// Four exchanges with the engine after the even grid, five when the likeliest peak does not win.
// Plain logic over the points the engine returns: the runner sends the grids and feeds the answers.
class TPatternSurvey {
public:
  static constexpr double kCandidateMargin = 2.0; // dB
  static constexpr double kKeepMargin = 0.5;      // dB
  static constexpr double kFineDrop = 0.05;       // dB
  static constexpr std::size_t kMaxCandidates = 6;
  static constexpr std::size_t kMaxRearCandidates = 4;

  explicit TPatternSurvey(const TPatternRules& rules) : rules_(rules) {}

  // The even grid has answered: the grids to ask next.
  std::vector<TPatternGrid> Begin(const std::vector<TPatternPoint>& grid);
  // The answers to the grids of the last call, in the same order: the grids to ask next; none when the
  // survey is done.
  std::vector<TPatternGrid> Next(const std::vector<std::vector<TPatternPoint>>& answers);

  bool Done() const { return stage_ == Stage::Done; }
  // Every point answered after the even grid, for DerivePatternFigures.
  const std::vector<TPatternPoint>& Probes() const { return probes_; }

private:
  // One climb towards a local maximum, kept within its bounds.
  struct TClimb {
    TPatternPoint best;
    TSector bounds;
    bool wholeCircle = true;
    TDirection aim;         // where the peak is thought to be
    TDirection centre;      // where the last grid asked for it was centred
    double predicted = 0.0; // the fitted peak's gain, dBi
    double fineTheta = 0.0; // the spacing of the fine grid
    double finePhi = 0.0;
    std::vector<TPatternPoint> neighbourhood; // the grid's points around where it started
  };
  // Maximum: the climbs to the lobes' peaks; Peaks: their fitted peaks and the rear of the likeliest
  // are asked; Rear: the rear of another peak, which won; RearClimb: the climbs in the rear sector.
  enum class Stage { Maximum, Peaks, Rear, RearClimb, Done };

  double CoarseStep() const;
  double Spacing(double curvature) const;
  // Takes the answers to the climbs' grids: the best point of each, and where fitted its peak.
  void Fit(const std::vector<std::vector<TPatternPoint>>& answers, bool fit);
  std::vector<TPatternGrid> ClimbGrids(bool fine);
  // The fitted peak of each climb, one direction each.
  std::vector<TPatternGrid> PeakGrids();
  TPatternPoint Likeliest() const;
  std::vector<TClimb> Candidates(const std::vector<TPatternPoint>& points, const TPatternGrid& grid,
                                 const TSector& bounds, bool wholeCircle, std::size_t cap) const;
  // The opposite direction, the rear sector's grid and the cuts for a front; `offset` is the number of
  // grids asked before them in the same exchange.
  std::vector<TPatternGrid> AskRear(const TPatternPoint& front, std::size_t offset);
  std::vector<TPatternGrid> ClimbRear(const std::vector<std::vector<TPatternPoint>>& answers);

  TPatternRules rules_;
  Stage stage_ = Stage::Maximum;
  int level_ = 0;    // of the climbs: 0 half a step apart, 1 fine
  TDirection front_; // the maximum the rear was asked for
  std::vector<TPatternPoint> grid_;
  std::vector<TPatternPoint> probes_;
  std::vector<TClimb> climbs_;
  TPatternGrid rearGrid_;
  TSector rearSector_;
  std::size_t rearGridAnswer_ = 0; // which answer of the rear stage is the sector grid
};

} // namespace zentrel::analysis
