#pragma once

#include "analysis/Touchstone.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::analysis {

// The impedance matrix of several sources, from NEC-2: each source is driven alone (1 V) with the others
// shorted, nec2c lists the currents at every source, which is one column of the admittance matrix Y; Z =
// Y⁻¹. A new set of EX cards after an execution card replaces the excitation, and at one frequency the
// factored matrix is reused, so N sources cost N cheap solutions per frequency, not N factorisations.

// A source as the EX card addresses it: wire tag and segment on that wire.
struct TSourceSegment {
  int tag = 0;
  int segment = 0;
};

// The voltage of the sources that are not driven. NEC-2 takes an EX card of 0 V for 1 V (nec2c below
// 1e-20 V), so they get this instead: as good as a short, and still listed with their current.
inline constexpr double kPassiveSourceVolts = 1e-12;

// The cards for the matrices, for the place where the analysis deck's EX, FR, RP and XQ cards go (after
// the geometry, ground and loads; a "PT -1" before them keeps the current listing out): per frequency
// an FR card of that one frequency, then per source one set of EX cards and an XQ. The deck ends with
// EN after them. Frequencies in MHz.
std::string CouplingCards(std::span<const TSourceSegment> sources, std::span<const double> frequencies);

// Reads nec2c's output of such a deck into one impedance matrix per frequency, in the order run. False
// with the user's message when the output lacks a listing, holds one that does not fit the source
// count, or gives a singular admittance matrix.
bool ReadCouplingMatrices(std::string_view output, int sources, std::vector<TNetworkPoint>& points,
                          std::string& error);

} // namespace zentrel::analysis
