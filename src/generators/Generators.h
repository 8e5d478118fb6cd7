#pragma once

#include "forms/ValueSnapshot.h"
#include "model/MaaFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentrel {

using forms::TValueSnapshot;

// Shared conventions of the generators.
inline constexpr double kLightSpeed = 299.8;              // wavelength = 299.8 / f (MHz) metres
inline constexpr double kDegToRad = 0.017453292519943295; // pi / 180 as a double
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kMmToMetre = 0.001;     // wire radius in mm
inline constexpr double kGapToHalfGap = 0.0005; // gap in mm -> half gap in metres
inline constexpr int kAntennaSegments = -1;
inline constexpr int kScreenSegments = 0;

// Models above this many wires are refused before anything is allocated.
inline constexpr std::uint64_t kMaxModelWires = 5'000'000;

// 120 * ln(q + sqrt(q^2 - 1)) ohms with q = halfGap / radius; meaningful only when halfGap > radius.
double LineImpedance(double halfGap, double radius);

// The values every generator reads from the header.
struct HeaderValues {
  double radius;     // metres
  double wavelength; // metres
  bool inLambda;     // lengths of the page are in wavelengths
};
HeaderValues ReadHeader(const TValueSnapshot& values);

// A length in metres: the value times the wavelength when it is in wavelengths (by default while
// the page's lengths are, as the header says).
inline double Metres(double value, const HeaderValues& header) {
  return header.inLambda ? value * header.wavelength : value;
}
inline double Metres(double value, const HeaderValues& header, bool inWavelengths) {
  return inWavelengths ? value * header.wavelength : value;
}
// A length field of the page, read in metres (in wavelengths as the header says, or as given).
double ReadLength(const TValueSnapshot& values, const HeaderValues& header, std::string_view field);
double ReadLength(const TValueSnapshot& values, const HeaderValues& header, std::string_view field,
                  bool inWavelengths);

// Sets the environment's reference impedance to the line impedance when the half gap exceeds the
// wire radius (otherwise it stays 50 ohms).
void SetLineImpedance(TMAAFile& model, double halfGap, double radius);

// Reserves room for a model's wires or sources (nothing for a count above the wire ceiling).
void ReserveWires(TMAAFile& model, std::uint64_t count);
void ReserveSources(TMAAFile& model, std::uint64_t count);

using GenerateProc = void (*)(TMAAFile& model, const TValueSnapshot& values);
// Number of wires the values produce, computed without building anything (saturating).
using WireCountProc = std::uint64_t (*)(const TValueSnapshot& values);

struct GeneratorEntry {
  std::string_view page; // tab sheet name
  GenerateProc generate;
  WireCountProc wireCount;
};

// Page name -> generator, in tab order of the pages that have one.
std::span<const GeneratorEntry> PageGenerators();
const GeneratorEntry* FindGenerator(std::string_view page);

void GenerateSpaceRhombic(TMAAFile& model, const TValueSnapshot& values);
void GenerateRhombic(TMAAFile& model, const TValueSnapshot& values);
void GenerateCGD(TMAAFile& model, const TValueSnapshot& values);
void GenerateLinearLattice(TMAAFile& model, const TValueSnapshot& values);
void GenerateElliptic(TMAAFile& model, const TValueSnapshot& values);
void GenerateRhombOnScreen(TMAAFile& model, const TValueSnapshot& values);
void GenerateZigzag(TMAAFile& model, const TValueSnapshot& values);
void GenerateHelix(TMAAFile& model, const TValueSnapshot& values);
void GenerateTWA(TMAAFile& model, const TValueSnapshot& values);

std::uint64_t CountSpaceRhombicWires(const TValueSnapshot& values);
std::uint64_t CountRhombicWires(const TValueSnapshot& values);
std::uint64_t CountCGDWires(const TValueSnapshot& values);
std::uint64_t CountLinearLatticeWires(const TValueSnapshot& values);
std::uint64_t CountEllipticWires(const TValueSnapshot& values);
std::uint64_t CountRhombOnScreenWires(const TValueSnapshot& values);
std::uint64_t CountZigzagWires(const TValueSnapshot& values);
std::uint64_t CountHelixWires(const TValueSnapshot& values);
std::uint64_t CountTWAWires(const TValueSnapshot& values);

// Saturating arithmetic for wire counts.
std::uint64_t SatAdd(std::uint64_t a, std::uint64_t b);
std::uint64_t SatMul(std::uint64_t a, std::uint64_t b);

} // namespace zentrel
