#include "app/ModelSummary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zentrel::app {
namespace {

constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();
const TSegmentationParam kAuto; // "800, 80, 2.0, 1"

struct SegmentCase {
  const char* name;
  double length;
  int segmentation;
  double wavelength;
  std::uint64_t expected;
};

// A half-wave dipole at a wavelength of 1 m, worked by hand:
//   segmentation 0: 0.5 m in pieces of λ/80 = 0.0125 m: 0.5 / 0.0125 = 40.
//   segmentation -1: each end takes λ/800 + λ/400 + λ/200 + λ/100 = 15/800 = 0.01875 m in 4 segments
//     (the next, λ/50, is longer than λ/80); both ends 0.0375 m in 8; the middle 0.4625 m / 0.0125 m
//     = 37 uniform pieces; 8 + 37 = 45.
//   segmentation -2 or -3: one end 0.01875 m in 4; the rest 0.48125 m / 0.0125 m = 38.5, so 39;
//     4 + 39 = 43.
// A 2 cm wire at -1 is too short for the whole taper: 1.25, 1.25, 2.5, 2.5, 5 and 5 mm leave 2.5 mm,
// which the next segment (10 mm) covers: 7. At -2: 1.25 + 2.5 + 5 + 10 mm leave 1.25 mm, one
// uniform piece: 5.
const SegmentCase kSegmentCases[] = {
    {"dipole uniform", 0.5, 0, 1, 40},
    {"dipole tapered at both ends", 0.5, -1, 1, 45},
    {"dipole tapered at the beginning", 0.5, -2, 1, 43},
    {"dipole tapered at the end", 0.5, -3, 1, 43},
    {"dipole at 14.5 MHz", 299.8 / 14.5 / 2, -1, 299.8 / 14.5, 45},
    {"positive taken as it stands", 0.5, 7, 1, 7},
    {"positive on a zero wire", 0, 3, 1, 3},
    {"other negatives as 0", 0.5, -4, 1, 40},
    {"rounding of a whole count", 0.1 * 3, 0, 1, 24},
    {"a little over a whole count", 0.3 + 1e-6, 0, 1, 25},
    {"short wire, both ends", 0.02, -1, 1, 7},
    {"short wire, one end", 0.02, -2, 1, 5},
    {"short wire, uniform", 0.02, 0, 1, 2},
    {"shorter than the first segment", 0.0001, -1, 1, 1},
    {"zero length", 0, -1, 1, 1},
    {"zero length uniform", 0, 0, 1, 1},
    {"negative length", -2, 0, 1, 1},
    {"no wavelength", 0.5, -1, 0, 1},
    {"infinite wavelength", 0.5, 0, std::numeric_limits<double>::infinity(), 1},
    {"wavelength not a number", 0.5, 0, std::nan(""), 1},
    {"length not a number", std::nan(""), -1, 1, 1},
    {"a long wire divides exactly", 1e17, 0, 1, 8'000'000'000'000'000'000u},
    {"too many to count", 1e30, 0, 1, kSaturated},
    {"too many to count, tapered", 1e30, -1, 1, kSaturated},
    {"infinite length", std::numeric_limits<double>::infinity(), -1, 1, kSaturated},
    {"tiny wavelength", 1, -1, 1e-300, kSaturated},
};

TEST(ModelSummary, EstimateSegments) {
  for (const SegmentCase& c : kSegmentCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EstimateSegments(c.length, c.segmentation, c.wavelength, kAuto), c.expected);
  }
}

TEST(ModelSummary, EstimateSegmentsFollowsTheSettings) {
  TSegmentationParam coarse = kAuto;
  coarse.Param2 = 40; // λ/40 pieces: 0.5 m at -1 tapers λ/800 ... λ/50 (31/800 per end)
  EXPECT_EQ(EstimateSegments(0.5, 0, 1, coarse), 20u);
  // 0.5 - 2 * 0.03875 = 0.4225 m in pieces of 0.025 m: 16.9, so 17; 10 + 17 = 27.
  EXPECT_EQ(EstimateSegments(0.5, -1, 1, coarse), 27u);
  TSegmentationParam flat = kAuto;
  flat.Param3 = 1; // no growth, so no taper
  EXPECT_EQ(EstimateSegments(0.5, -1, 1, flat), 40u);
  TSegmentationParam broken = kAuto;
  broken.Param2 = 0;
  EXPECT_EQ(EstimateSegments(0.5, 0, 1, broken), 1u);
}

TEST(ModelSummary, SummariseModelCountsAndMeasures) {
  TMAAFile model;
  model.Frequency = 299.8 / 2;                             // λ = 2 m
  model.AddWire(-1, 0, -0.25, 10, 0, 0.25, 10, 0.001);     // 0.5 m: 8 + 17 = 25 segments
  model.AddWire(0, -0.5, -0.5, 9, -0.5, 0.5, 10, 0.001);   // √2 m: 56.57 / 1 -> 57
  model.AddWire(3, -0.5, 0.5, 10, -0.5, 0.5, 10.5, 0.001); // 0.5 m, 3 given
  model.AddSource(0, plCentre, 1, 0, 0);
  model.AddImpedanceLoad(1, plBegin, 50, 0, 0);
  model.AddLCTankLoad(2, plEnd, 1, 2, 0, 0);

  const TModelSummary summary = SummariseModel(model);
  EXPECT_EQ(summary.wires, 3u);
  EXPECT_EQ(summary.sources, 1u);
  EXPECT_EQ(summary.loads, 2u);
  EXPECT_EQ(summary.segments, 25u + 57u + 3u);
  EXPECT_NEAR(summary.totalLength, 1 + std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(summary.wavelength, 2, 1e-12);
  EXPECT_EQ(summary.low.x, -0.5);
  EXPECT_EQ(summary.low.y, -0.5);
  EXPECT_EQ(summary.low.z, 9);
  EXPECT_EQ(summary.high.x, 0);
  EXPECT_EQ(summary.high.y, 0.5);
  EXPECT_EQ(summary.high.z, 10.5);

  const TModelSummary empty = SummariseModel(TMAAFile());
  EXPECT_EQ(empty.wires, 0u);
  EXPECT_EQ(empty.segments, 0u);
  EXPECT_EQ(empty.totalLength, 0);
  EXPECT_EQ(empty.low.x, 0);
  EXPECT_EQ(empty.high.z, 0);
}

// A model of the given counts: every wire one segment except the first, which takes the rest; the
// sources and loads sit on the first wire.
std::unique_ptr<TMAAFile> ModelOf(int wires, int segments, int sources, int loads) {
  auto model = std::make_unique<TMAAFile>();
  for (int i = 0; i < wires; ++i) {
    model->AddWire(i == 0 ? segments - (wires - 1) : 1, i, 0, 0, i, 1, 0, 0.001);
  }
  for (int i = 0; i < sources; ++i) {
    model->AddSource(0, plCentre, 1, 0, 0);
  }
  for (int i = 0; i < loads; ++i) {
    model->AddImpedanceLoad(0, plBegin, 50, 0, 0);
  }
  return model;
}

struct Excess {
  std::string what;
  std::uint64_t count;
  std::uint64_t limit;
  friend bool operator==(const Excess&, const Excess&) = default;
};

std::vector<Excess> Plain(const std::vector<TLimitExcess>& list) {
  std::vector<Excess> plain;
  for (const TLimitExcess& e : list) {
    plain.push_back({std::string(e.what), e.count, e.limit});
  }
  return plain;
}

void PrintTo(const Excess& e, std::ostream* os) {
  *os << e.what << " " << e.count << "/" << e.limit;
}

struct LimitCase {
  const char* name;
  int wires, segments, sources, loads;
  std::vector<Excess> basic;
  std::vector<Excess> pro;
};

TEST(ModelSummary, LimitsAtAndOneOver) {
  const Excess allBasic[] = {
      {"проводов", 3000, 512}, {"сегментов", 32000, 8192}, {"источников", 200, 64}, {"нагрузок", 300, 100}};
  const LimitCase cases[] = {
      {"at the basic limits", 512, 8192, 64, 100, {}, {}},
      {"wires over basic", 513, 8192, 64, 100, {{"проводов", 513, 512}}, {}},
      {"segments over basic", 512, 8193, 64, 100, {{"сегментов", 8193, 8192}}, {}},
      {"sources over basic", 512, 8192, 65, 100, {{"источников", 65, 64}}, {}},
      {"loads over basic", 512, 8192, 64, 101, {{"нагрузок", 101, 100}}, {}},
      {"at the PRO limits", 3000, 32000, 200, 300, {std::begin(allBasic), std::end(allBasic)}, {}},
      {"wires over PRO",
       3001,
       32000,
       0,
       0,
       {{"проводов", 3001, 512}, {"сегментов", 32000, 8192}},
       {{"проводов", 3001, 3000}}},
      {"segments over PRO", 1, 32001, 0, 0, {{"сегментов", 32001, 8192}}, {{"сегментов", 32001, 32000}}},
      {"sources over PRO", 1, 1, 201, 0, {{"источников", 201, 64}}, {{"источников", 201, 200}}},
      {"loads over PRO", 1, 1, 0, 301, {{"нагрузок", 301, 100}}, {{"нагрузок", 301, 300}}},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TModelSummary summary = SummariseModel(*ModelOf(c.wires, c.segments, c.sources, c.loads));
    ASSERT_EQ(summary.segments, static_cast<std::uint64_t>(c.segments));
    EXPECT_EQ(Plain(ExceededLimits(summary, BasicLimits())), c.basic);
    EXPECT_EQ(Plain(ExceededLimits(summary, ProLimits())), c.pro);
  }
  EXPECT_EQ(BasicLimits().edition, "MMANA-GAL basic");
  EXPECT_EQ(ProLimits().edition, "MMANA-GAL PRO");
}

TEST(ModelSummary, SummaryLinesAsTheUserReadsThem) {
  TMAAFile model;
  model.Frequency = 299.8 / 2; // λ = 2 m
  model.AddWire(-1, 0, -0.25, 10, 0, 0.25, 10, 0.001);
  model.AddWire(0, -0.5, -0.5, 9, -0.5, 0.5, 9, 0.001);
  model.AddSource(0, plCentre, 1, 0, 0);
  model.AddImpedanceLoad(1, plBegin, 50, 0, 0);
  const TModelSummary summary = SummariseModel(model);
  const std::vector<std::string> expected = {
      "Проводов: 2",
      "Источников: 1",
      "Нагрузок: 1",
      "Общая длина проводов: 1.5 м",
      "Габариты (X × Y × Z): 0.5 × 1.0 × 1.0 м",
      "Габариты в длинах волн: 0.25 × 0.5 × 0.5 λ",
      "Длина волны: 2.0 м",
      "Сегментов (оценка): 65",
      "MMANA-GAL basic: модель укладывается в ограничения",
      "MMANA-GAL PRO: модель укладывается в ограничения",
  };
  EXPECT_EQ(SummaryLines(summary), expected);
  EXPECT_EQ(SummaryLines(summary, ',')[3], "Общая длина проводов: 1,5 м");

  TModelSummary big = summary;
  big.wires = 3001;
  big.sources = 65;
  big.totalLength = 12.34567;
  big.wavelength = 0; // no frequency: no sizes in wavelengths
  const std::vector<std::string> lines = SummaryLines(big);
  const std::vector<std::string> tail = {
      "Общая длина проводов: 12.3457 м",
      "Габариты (X × Y × Z): 0.5 × 1.0 × 1.0 м",
      "Сегментов (оценка): 65",
      "MMANA-GAL basic: превышены ограничения — проводов 3001 при пределе 512, источников 65 при пределе 64",
      "MMANA-GAL PRO: превышены ограничения — проводов 3001 при пределе 3000",
  };
  ASSERT_EQ(lines.size(), 3 + tail.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), tail);

  // Every count, in the lines and in the limit check alike, is grouped the one way it is given.
  big.wires = 1025026;
  big.segments = 1234;
  const std::vector<std::string> grouped = SummaryLines(big, ',', " ");
  EXPECT_EQ(grouped.front(), "Проводов: 1 025 026");
  EXPECT_EQ(grouped[5], "Сегментов (оценка): 1 234");
  EXPECT_EQ(grouped[6], "MMANA-GAL basic: превышены ограничения — проводов 1 025 026 при пределе 512, "
                        "источников 65 при пределе 64");
  EXPECT_EQ(grouped[7], "MMANA-GAL PRO: превышены ограничения — проводов 1 025 026 при пределе 3 000");
}

TEST(ModelSummary, CountsAreGroupedInThreesByTheGivenSeparator) {
  struct Row {
    std::uint64_t count;
    std::string_view separator;
    std::string_view text;
  };
  const Row rows[] = {
      {0, ",", "0"},
      {999, ",", "999"},
      {1000, ",", "1,000"},
      {1025026, ",", "1,025,026"},
      {1025026, "", "1025026"},
      {1025026, "\u00a0", "1\u00a0025\u00a0026"},
      {18446744073709551615ULL, ".", "18.446.744.073.709.551.615"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CountText(row.count, row.separator), row.text) << row.count << " '" << row.separator << "'";
  }
}

} // namespace
} // namespace zentrel::app
