#pragma once

#include "optimise/Evaluation.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::optimise {

// What the designer asks for, one goal per --goal text.
enum class TGoalKind {
  Swr,         // swr<=X: the worst SWR over the band (or at the working frequency) at most X
  Gain,        // gain: as much gain as possible
  GainAtLeast, // gain>=X, dBi
  FrontToBack, // fb>=X, dB
  FrontToRear, // fr>=X, dB
  Efficiency,  // efficiency>=X, percent
  TakeOff,     // takeoff=E: the main lobe at E degrees above the horizon
  Resistance,  // r=X, ohms at the working frequency
  Reactance,   // x=X, ohms at the working frequency
};

struct TGoal {
  TGoalKind kind = TGoalKind::Gain;
  double target = 0; // the X of the text (unused by Gain)
  double weight = 1; // the W of "@W"
  // x=X only: the resistance its miss is measured against (the r= target, set by ParseGoals); 0 for
  // the reference resistance of the figures.
  double scale = 0;
  std::string text; // the designer's text, spaces dropped and names in lower case
};

// Reads one goal text ("swr<=1.5", "gain", "x=0@3"; spaces and either decimal separator allowed).
// False with the user's message when the goal is unknown or a number is bad or out of its range.
bool ParseGoal(std::string_view text, TGoal& goal, std::string& error);

// Reads every goal and checks that they fit together: at least one, no kind twice, not "gain" with
// "gain>=X", "takeoff" only over a ground (groundSet: the caller's model has one).
bool ParseGoals(std::span<const std::string> texts, bool groundSet, std::vector<TGoal>& goals,
                std::string& error);

// The scale of the goal values. Every goal turns its miss into a dimensionless shortfall d, chosen so
// that d = 1 is a plain failure of that goal whatever its unit:
//   swr<=X         (worst SWR − X) / X               SWR 3 against 1.5 is 1
//   gain>=X, fb>=X, fr>=X   (X − figure) / 10 dB     10 dB short is 1
//   efficiency>=X  (X − efficiency) / X              half the wanted efficiency is 0.5
//   takeoff=E      |angle − E| / E                   a lobe at 2E or at the horizon is 1
//   r=X            |R − X| / X
//   x=X            |X − target| / R₀, R₀ the r= target when there is one, else the reference
//                  resistance of the SWR: a reactance as large as the wanted resistance is 1
// and its value is Soft(d) (0 when met), times its weight. "gain" has no target: its value is
// Softplus((40 dBi − gain) / 10 dB), which falls by 0.1 per dB of gain like a gain>= goal's shortfall,
// stays positive, and keeps falling (ever more slowly) beyond 40 dBi. So one dB of gain weighs as much
// as one dB missing from a gain>=, fb>= or fr>= goal, or as an SWR 7 % over its limit.

// The shortfall of a threshold or target goal (negative or zero when a threshold is met with margin;
// the distance from the target for takeoff, r and x). Reads only the figures the goal needs, which
// must be present (see MissingFigure).
double Shortfall(const TGoal& goal, const TFigures& figures);

// 0 for d ≤ 0; √(d² + δ²) − δ beyond (δ = 0.01): smooth at the limit, where it starts flat, and
// nearly d itself past a one-percent miss, so a met goal costs nothing and a missed one pushes back
// with the same force however close it is.
double Soft(double shortfall);

// ln(1 + eᶻ), without overflow.
double Softplus(double z);

// The value of one goal for the figures, its weight included: 0 when met, growing with the miss.
double GoalValue(const TGoal& goal, const TFigures& figures);

// The name of the figure a goal needs but the evaluation lacks (or holds as a non-finite number);
// empty when all are there.
std::string MissingFigure(const TGoal& goal, const TFigures& figures);

} // namespace zentrel::optimise
