#pragma once

#include "analysis/Analysis.h"

#include <string>
#include <string_view>

// The band of an analysis as both programs take it: the window's band fields and the command line's
// --band FROM:TO:POINTS hold the same limits.
namespace zentrel::workflow {

// The highest frequency of a band, MHz: above it the wires of any model of this program are thicker
// than the wavelength is long, far outside what the thin-wire model of NEC-2 describes.
inline constexpr double kMaxBandFrequency = 1e6;
// The most frequencies of one band.
inline constexpr int kMaxBandPoints = 1000;

// Reads FROM:TO:POINTS (MHz and MHz as decimal numbers, POINTS a whole number): FROM above zero, TO
// not below FROM and at most kMaxBandFrequency, 1 to kMaxBandPoints points, several points only over
// a band of some width. False with the user's message in error.
bool ParseBand(std::string_view text, analysis::TBand& band, std::string& error);

} // namespace zentrel::workflow
