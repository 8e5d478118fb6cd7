#pragma once

#include "analysis/PortMatrix.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::analysis {

// The impedance matrix of the model's sources at one frequency: Z(i, j) is the voltage at source i per
// ampere into source j with the other sources open; one port holds the input impedance.
struct TNetworkPoint {
  double frequency = 0.0; // MHz
  TPortMatrix z;          // Ω
};

enum class TTouchstoneFormat : std::uint8_t { RealImaginary, MagnitudeAngle };

struct TTouchstoneOptions {
  double z0 = 50.0; // Ω, real
  TTouchstoneFormat format = TTouchstoneFormat::RealImaginary;
  std::string program = "Zentrel"; // named in the first comment line
  std::string model;               // the model's name, in a comment line
  std::vector<std::string> ports;  // what each port is (e.g. the source's position "w1c"), optional
};

// S = (Z − Z0)(Z + Z0)⁻¹ for a real reference Z0; S11 = (Z − Z0) / (Z + Z0) for one port.
TPortMatrix ScatteringFromImpedance(const TPortMatrix& z, double z0);

// The Touchstone 1.1 text of the points (all with the same number of ports, in frequency order):
// comment lines, the option line "# MHz S RI R z0" (or MA), then per frequency the matrix: one port
// "f S11", two ports "f S11 S21 S12 S22" on one line, more ports row by row, each row starting a new
// line of at most four values. Numbers in the C locale's form whatever the process locale.
std::string TouchstoneText(std::span<const TNetworkPoint> points, const TTouchstoneOptions& options);

// ".s1p", ".s2p", …
std::string TouchstoneExtension(int ports);

// Why a file of this name cannot take the ports (its extension must be TouchstoneExtension(ports),
// in either case), in the user's language; nullopt when it can.
std::optional<std::string> CheckTouchstoneName(std::string_view fileName, int ports);

} // namespace zentrel::analysis
