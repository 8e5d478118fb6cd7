#pragma once

#include "design/Header.h"
#include "design/Values.h"
#include "design/Wavelength.h"
#include "model/MaaFile.h"

#include <cstdint>

namespace zentrel {

// Shared conventions of the generators.
using design::kLightSpeed;                                // wavelength = 299.8 / f (MHz) metres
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
HeaderValues ReadHeader(const design::TValues& values);
template <class Page> HeaderValues ReadHeader(const design::TPageValues<Page>& values) {
  return ReadHeader(values.All());
}

// A length in metres: the value times the wavelength when it is in wavelengths (by default while
// the page's lengths are, as the header says).
inline double Metres(double value, const HeaderValues& header) {
  return header.inLambda ? value * header.wavelength : value;
}
inline double Metres(double value, const HeaderValues& header, bool inWavelengths) {
  return inWavelengths ? value * header.wavelength : value;
}
// A length field of the page, read in metres (in wavelengths as the header says, or as given).
template <class Page>
double ReadLength(const design::TPageValues<Page>& values, const HeaderValues& header,
                  design::TFloat<Page> field) {
  return Metres(values[field], header);
}
template <class Page>
double ReadLength(const design::TPageValues<Page>& values, const HeaderValues& header,
                  design::TFloat<Page> field, bool inWavelengths) {
  return Metres(values[field], header, inWavelengths);
}

// Sets the environment's reference impedance to the line impedance when the half gap exceeds the
// wire radius (otherwise it stays 50 ohms).
void SetLineImpedance(TMAAFile& model, double halfGap, double radius);

// Reserves room for a model's wires or sources (nothing for a count above the wire ceiling).
void ReserveWires(TMAAFile& model, std::uint64_t count);
void ReserveSources(TMAAFile& model, std::uint64_t count);

// Saturating arithmetic for wire counts.
std::uint64_t SatAdd(std::uint64_t a, std::uint64_t b);
std::uint64_t SatMul(std::uint64_t a, std::uint64_t b);

} // namespace zentrel
