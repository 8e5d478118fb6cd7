/*
 * Turns a model into the figures of its summary and then into the lines the user reads.
 * SummariseModel gathers counts, total length, bounding box and wavelength, and calls
 * EstimateSegments once per wire, adding the results with SatAdd so the total cannot wrap.
 * SummaryText formats that summary through CountText and the fixed patterns, then calls
 * ExceededLimits and ExcessText for the basic and the PRO limits in turn. Its exceeded vector
 * stays the same length as its lines, one flag per line.
 */
#include "app/ModelSummary.h"

#include "generators/Generators.h"
#include "model/NumberFormat.h"
#include "text/Translate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentrel::app {

namespace {

constexpr std::uint64_t kMaxCount = std::numeric_limits<std::uint64_t>::max();

constexpr TMmanaLimits kBasic{"MMANA-GAL basic", 512, 8192, 64, 100};
constexpr TMmanaLimits kPro{"MMANA-GAL PRO", 3000, 32000, 200, 300};

// The whole pieces needed for `pieces` (at least 1), forgiving the rounding of the few operations
// that computed it, so that 37.000000000000007 counts as 37 and not 38.
std::uint64_t WholePieces(double pieces) {
  // The negated comparison also catches NaN, so NaN and anything at or above 2^64 saturate instead
  // of reaching an undefined cast.
  if (!(pieces < 0x1p64)) {
    return kMaxCount;
  }
  const double nearest = std::nearbyint(pieces);
  // The tolerance is absolute 1e-9 plus relative 1e-14: 37.000000000000007 lies about 7e-15 from
  // 37, well inside, so it gives 37; 37.2 lies outside and is rounded up to 38.
  const double whole = std::abs(pieces - nearest) <= 1e-9 + pieces * 1e-14 ? nearest : std::ceil(pieces);
  // A fraction such as 0.3 rounds up to 1, and a zero or negative value is lifted to 1, so a wire
  // never gets zero pieces here.
  return whole < 1 ? 1 : static_cast<std::uint64_t>(whole);
}

// The number of wire ends that taper: two for -1, one for -2 and -3. Zero and every other value
// give 0 and are divided uniformly only.
int TaperedEnds(int segmentation) {
  switch (segmentation) {
  case -1:
    return 2;
  case -2:
  case -3:
    return 1;
  default:
    return 0;
  }
}

// Only grows the box, so the caller must seed low and high from a real point first, or the origin
// would stay inside the box.
void Widen(TPoint3& low, TPoint3& high, double x, double y, double z) {
  low.x = std::min(low.x, x);
  low.y = std::min(low.y, y);
  low.z = std::min(low.z, z);
  high.x = std::max(high.x, x);
  high.y = std::max(high.y, y);
  high.z = std::max(high.z, z);
}

} // namespace

std::uint64_t EstimateSegments(double length, int segmentation, double wavelength,
                               const TSegmentationParam& param) {
  if (segmentation > 0) {
    return static_cast<std::uint64_t>(segmentation);
  }
  // The negated comparisons reject NaN lengths and wavelengths as well as zero and negative ones.
  if (!(length > 0) || !(wavelength > 0) || !std::isfinite(wavelength) || param.Param2 <= 0) {
    return 1;
  }
  const double longest = wavelength / param.Param2;
  const int ends = TaperedEnds(segmentation);
  std::uint64_t count = 0;
  double rest = length;
  // A taper that does not grow never reaches the uniform length; such settings taper nothing.
  if (ends > 0 && param.Param1 > 0 && param.Param3 > 1) {
    // The loop stops slightly short of longest, so a taper piece that equals the uniform length up
    // to rounding is left to the uniform part. With Param1 800, Param2 80 and Param3 2 the pieces
    // are λ/800, λ/400, λ/200 and λ/100, and λ/50 ends the loop. The inner loop lays each piece
    // length at every tapered end before moving on to the next length.
    for (double piece = wavelength / param.Param1; piece < longest * (1 - 1e-12); piece *= param.Param3) {
      for (int end = 0; end < ends; ++end) {
        // The taper has used up the wire. A wire shorter than even the first piece still counts as
        // one segment.
        if (rest <= piece * 1e-9) {
          return std::max<std::uint64_t>(count, 1);
        }
        ++count;
        rest -= piece;
      }
    }
  }
  // After the taper, a negligible rest adds no uniform pieces. Otherwise the rest is divided into
  // pieces no longer than wavelength/Param2, with the count added by SatAdd.
  if (rest <= longest * 1e-9) {
    return std::max<std::uint64_t>(count, 1);
  }
  // A division, not a loop: a wire may be kilometres long at a metre's wavelength.
  return SatAdd(count, WholePieces(rest * param.Param2 / wavelength));
}

TModelSummary SummariseModel(const TMAAFile& model) {
  TModelSummary summary;
  const auto& wires = model.Wires();
  summary.wires = wires.size();
  summary.sources = model.Sources().size();
  summary.loads = model.Loads().size();
  summary.wavelength = ModelWavelength(model);
  if (!wires.empty()) {
    // Seeding from the first wire's start keeps a model that lies away from the origin from having
    // its box stretched to 0. A model without wires keeps both corners at the origin.
    summary.low = summary.high = {wires.front().X1(), wires.front().Y1(), wires.front().Z1()};
  }
  for (const TWire& w : wires) {
    Widen(summary.low, summary.high, w.X1(), w.Y1(), w.Z1());
    Widen(summary.low, summary.high, w.X2(), w.Y2(), w.Z2());
    const double length = std::hypot(w.X2() - w.X1(), w.Y2() - w.Y1(), w.Z2() - w.Z1());
    summary.totalLength += length;
    summary.segments = SatAdd(summary.segments,
                              EstimateSegments(length, w.Segments(), summary.wavelength, model.Segmentation));
  }
  return summary;
}

std::string CountText(std::uint64_t count, std::string_view groupSeparator) {
  const std::string digits = std::to_string(count);
  if (groupSeparator.empty()) {
    return digits;
  }
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit whose count of remaining digits is a multiple of three,
    // so 1234567 becomes 1, 234, 567 joined by the separator.
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      text.append(groupSeparator);
    }
    text += digits[i];
  }
  return text;
}

const TMmanaLimits& BasicLimits() {
  return kBasic;
}

const TMmanaLimits& ProLimits() {
  return kPro;
}

std::vector<TLimitExcess> ExceededLimits(const TModelSummary& summary, const TMmanaLimits& limits) {
  const TLimitExcess checks[] = {
      {"проводов", summary.wires, limits.wires, ZT_NOOP("Summary", "проводов %1 при пределе %2")},
      {"сегментов", summary.segments, limits.segments, ZT_NOOP("Summary", "сегментов %1 при пределе %2")},
      {"источников", summary.sources, limits.sources, ZT_NOOP("Summary", "источников %1 при пределе %2")},
      {"нагрузок", summary.loads, limits.loads, ZT_NOOP("Summary", "нагрузок %1 при пределе %2")},
  };
  std::vector<TLimitExcess> exceeded;
  for (const TLimitExcess& check : checks) {
    // Only a count strictly above its limit is reported.
    if (check.count > check.limit) {
      exceeded.push_back(check);
    }
  }
  return exceeded;
}

std::string ExcessText(const std::vector<TLimitExcess>& exceeded, std::string_view groupSeparator) {
  std::string text;
  for (std::size_t i = 0; i < exceeded.size(); ++i) {
    text += (i == 0 ? "" : ", ");
    text += text::Arg(text::Tr("Summary", exceeded[i].text), {CountText(exceeded[i].count, groupSeparator),
                                                              CountText(exceeded[i].limit, groupSeparator)});
  }
  return text;
}

TSummaryText SummaryText(const TModelSummary& summary, char decimalSeparator,
                         std::string_view groupSeparator) {
  // Parsed once and kept across calls, since the pattern never changes.
  static const FixedPattern kMetres = ParseFixedPattern("0.0###");
  static const FixedPattern kWavelengths = ParseFixedPattern("0.0###");
  const auto number = [&](double value, const FixedPattern& pattern) {
    return FormatFixed(value, pattern, decimalSeparator);
  };
  const auto count = [&](std::uint64_t n) { return CountText(n, groupSeparator); };
  const auto sizes = [&](const char* pattern, double scale, const FixedPattern& format) {
    return text::Arg(text::Tr("Summary", pattern),
                     {number((summary.high.x - summary.low.x) * scale, format),
                      number((summary.high.y - summary.low.y) * scale, format),
                      number((summary.high.z - summary.low.z) * scale, format)});
  };

  std::vector<std::string> lines;
  lines.push_back(text::Arg(text::Tr("Summary", "Проводов: %1"), {count(summary.wires)}));
  lines.push_back(text::Arg(text::Tr("Summary", "Источников: %1"), {count(summary.sources)}));
  lines.push_back(text::Arg(text::Tr("Summary", "Нагрузок: %1"), {count(summary.loads)}));
  lines.push_back(
      text::Arg(text::Tr("Summary", "Общая длина проводов: %1 м"), {number(summary.totalLength, kMetres)}));
  lines.push_back(sizes(ZT_NOOP("Summary", "Габариты (X × Y × Z): %1 × %2 × %3 м"), 1, kMetres));
  // Without a positive wavelength there is nothing to divide by, so both wavelength lines are left
  // out.
  if (summary.wavelength > 0) {
    lines.push_back(sizes(ZT_NOOP("Summary", "Габариты в длинах волн: %1 × %2 × %3 λ"),
                          1 / summary.wavelength, kWavelengths));
    lines.push_back(
        text::Arg(text::Tr("Summary", "Длина волны: %1 м"), {number(summary.wavelength, kMetres)}));
  }
  lines.push_back(text::Arg(text::Tr("Summary", "Сегментов (оценка): %1"), {count(summary.segments)}));
  // Every line so far is unmarked; each edition line pushed below adds its own flag, keeping marks
  // aligned with lines.
  std::vector<bool> marks(lines.size(), false);
  for (const TMmanaLimits* limits : {&kBasic, &kPro}) {
    const std::vector<TLimitExcess> exceeded = ExceededLimits(summary, *limits);
    lines.push_back(exceeded.empty() ? text::Arg(text::Tr("Summary", "%1: модель укладывается в ограничения"),
                                                 {limits->edition})
                                     : text::Arg(text::Tr("Summary", "%1: превышены ограничения — %2"),
                                                 {limits->edition, ExcessText(exceeded, groupSeparator)}));
    marks.push_back(!exceeded.empty());
  }
  return {std::move(lines), std::move(marks)};
}

std::vector<std::string> SummaryLines(const TModelSummary& summary, char decimalSeparator,
                                      std::string_view groupSeparator) {
  return SummaryText(summary, decimalSeparator, groupSeparator).lines;
}

} // namespace zentrel::app
