#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zentrel::optimise {

// A field the search varies, between its bounds. The search works on a unit cube, each variable
// mapped onto [0, 1], so a length in metres and a count of tiers move alike.
struct TVariable {
  std::string name;
  double from = 0; // the bounds, from < to
  double to = 0;
  bool integer = false;        // whole numbers only (a count of tiers, of turns)
  std::optional<double> start; // the design's value: the first start begins there (taken into the bounds)
};

// The number of whole values between the bounds of a variable.
std::int64_t WholeValues(const TVariable& variable);

// The design value at u in [0, 1] (u outside is taken at the nearer end). A whole-number variable
// gives each of its values an equal share of the unit range, its ends included, so the search finds
// every value equally easily and the same value wherever u falls in that share.
double ToValue(const TVariable& variable, double u);

// The u of a design value: its place in the range, for a whole number the middle of its share.
double ToUnit(const TVariable& variable, double value);

// The design values of a unit point.
std::vector<double> ToValues(std::span<const TVariable> variables, std::span<const double> unit);

// The unit point of design values.
std::vector<double> ToUnits(std::span<const TVariable> variables, std::span<const double> values);

// Checks the variables: at least one, names given and different, finite bounds with from < to, two
// whole values at least for a whole-number variable. False with the user's message.
bool CheckVariables(std::span<const TVariable> variables, std::string& error);

} // namespace zentrel::optimise
