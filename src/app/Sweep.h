#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::app {

// A sweep varies number fields over even grids; its points are the product of the ranges.
inline constexpr std::uint64_t kMaxSweepPoints = 10000;

// One varied field: points values from `from` to `to`, both ends included.
struct TSweepAxis {
  std::string name;
  double from = 0;
  double to = 0;
  int points = 1;
};

// Reads NAME=FROM:TO:POINTS (either "." or "," in the numbers); false with a message in error.
bool ParseSweepAxis(std::string_view text, TSweepAxis& axis, std::string& error);

// The value of step k (from 0) of an axis: the ends are exact, the steps in between even, rounded
// to fifteen significant digits.
double AxisValue(const TSweepAxis& axis, int k);

// The number of points of the product, saturating at UINT64_MAX.
std::uint64_t SweepPointCount(std::span<const TSweepAxis> axes);

// The values of point n (from 1), one per axis, with the last axis changing fastest.
std::vector<double> SweepPointValues(std::span<const TSweepAxis> axes, std::uint64_t n);

// Reads K/M (1 ≤ K ≤ M); false with a message in error.
bool ParseShard(std::string_view text, std::uint64_t& k, std::uint64_t& m, std::string& error);

// The points a shard computes: K, K + M, K + 2M, … up to total.
std::vector<std::uint64_t> ShardPoints(std::uint64_t total, std::uint64_t k, std::uint64_t m);

// The pattern with every "{n}" replaced by n, zero-padded to the width of total.
std::string ExpandPointPattern(std::string_view pattern, std::uint64_t n, std::uint64_t total);

// The shortest text that reads back as the same double, with "." as the separator.
std::string ShortestNumber(double value);

// A field of a comma-separated line: quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

} // namespace zentrel::app
