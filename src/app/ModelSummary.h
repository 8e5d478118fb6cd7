#pragma once

// The figures shown under the preview and by "generate --summary": counts, size, MMANA's automatic
// segmentation estimate and the limits of the two MMANA-GAL editions.

#include "app/ModelPreview.h"
#include "model/MaaFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::app {

// The segments MMANA makes of one wire of the given length (metres) with its automatic segmentation
// settings: a positive segmentation is taken as it stands; 0 divides the wire uniformly into pieces no
// longer than wavelength/Param2; -1 tapers both ends from wavelength/Param1, each next segment Param3
// times longer, up to wavelength/Param2; -2 tapers only the beginning and -3 only the end.
//
// Tapering lays segments of wavelength/Param1, then Param3 times that, and so on, at each tapered end
// in turn, as long as the next length stays below wavelength/Param2; what is left in the middle is
// divided uniformly as for 0. A wire too short for the whole taper takes tapered segments until it
// is filled. With "800, 80, 2.0, 1" each tapered end gets λ/800, λ/400, λ/200 and λ/100 (15λ/800 in
// all) before the uniform λ/80 pieces.
//
// Every wire makes at least one segment, a wire of zero length too; so does every wire when the
// wavelength or the settings leave the segment length undefined (no frequency, Param2 not positive).
// Other negative segmentations count as 0, as the model stores them. A wire whose length is a whole
// number of segments give or take rounding gets that number; counts beyond 2^64 - 1 saturate.
std::uint64_t EstimateSegments(double length, int segmentation, double wavelength,
                               const TSegmentationParam& param);

struct TModelSummary {
  std::uint64_t wires = 0;
  std::uint64_t sources = 0;
  std::uint64_t loads = 0;
  std::uint64_t segments = 0; // estimate
  double totalLength = 0;     // metres
  TPoint3 low;                // bounding box, metres
  TPoint3 high;
  double wavelength = 0; // metres
};

TModelSummary SummariseModel(const TMAAFile& model);

struct TMmanaLimits {
  std::string_view edition; // "MMANA-GAL basic", "MMANA-GAL PRO"
  std::uint64_t wires;
  std::uint64_t segments;
  std::uint64_t sources;
  std::uint64_t loads;
};

const TMmanaLimits& BasicLimits();
const TMmanaLimits& ProLimits();

struct TLimitExcess {
  std::string_view what; // the counted item, as shown to the user
  std::uint64_t count;
  std::uint64_t limit;
  std::string_view text; // the pattern of ExcessText: %1 the count, %2 the limit (untranslated)
};

// The counts above the given limits; a count equal to its limit fits.
std::vector<TLimitExcess> ExceededLimits(const TModelSummary& summary, const TMmanaLimits& limits);

// A count as the user reads it: its digits grouped in threes by groupSeparator (as the user's locale
// groups them; empty: not grouped).
std::string CountText(std::uint64_t count, std::string_view groupSeparator = {});

// The exceeded limits as the user reads them: "проводов 600 при пределе 512, сегментов ...".
std::string ExcessText(const std::vector<TLimitExcess>& exceeded, std::string_view groupSeparator = {});

// The summary as the user reads it: one line per entry, then the limit check of both editions, one
// line each, marked when that edition's limits are exceeded. Numbers are written with the given
// decimal separator, counts with their digits grouped by groupSeparator.
struct TSummaryText {
  std::vector<std::string> lines;
  std::vector<bool> exceeded; // per line: it reports limits the model exceeds
};
TSummaryText SummaryText(const TModelSummary& summary, char decimalSeparator = '.',
                         std::string_view groupSeparator = {});
// The lines of SummaryText.
std::vector<std::string> SummaryLines(const TModelSummary& summary, char decimalSeparator = '.',
                                      std::string_view groupSeparator = {});

} // namespace zentrel::app
