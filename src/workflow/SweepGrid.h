#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The points of a sweep: number fields varied over even grids, the points the product of the ranges,
// numbered from 1 with the last axis changing fastest, and the shards that split them over machines.
namespace zentrel::workflow {

// The most points one run computes: the whole sweep, or one shard of it.
inline constexpr std::uint64_t kMaxSweepPoints = 10000;

// Up to this many points in all, the shards of an analysed sweep are dealt by the cost of their
// analyses (every shard sizes every point's model, which takes well under a millisecond each); beyond
// it they are dealt in turn.
inline constexpr std::uint64_t kMaxSizedPoints = 100000;

// One varied field: points values from `from` to `to`, both ends included.
struct TSweepAxis {
  std::string name;
  double from = 0;
  double to = 0;
  int points = 1;
};

// Reads NAME=FROM:TO:POINTS (FROM and TO decimal numbers, POINTS a whole number); false with a message
// in error.
bool ParseSweepAxis(std::string_view text, TSweepAxis& axis, std::string& error);

// The value of step k (from 0) of an axis: the ends are exact, the steps in between even, rounded
// to fifteen significant digits.
double AxisValue(const TSweepAxis& axis, int k);

// The number of points of the product, saturating at UINT64_MAX.
std::uint64_t SweepPointCount(std::span<const TSweepAxis> axes);

// The values of point n (from 1), one per axis, with the last axis changing fastest.
std::vector<double> SweepPointValues(std::span<const TSweepAxis> axes, std::uint64_t n);

// Reads K/M (whole numbers, 1 ≤ K ≤ M); false with a message in error.
bool ParseShard(std::string_view text, std::uint64_t& k, std::uint64_t& m, std::string& error);

// The points a shard computes: K, K + M, K + 2M, … up to total.
std::vector<std::uint64_t> ShardPoints(std::uint64_t total, std::uint64_t k, std::uint64_t m);

// The number of points the largest shard of M computes.
std::uint64_t LargestShard(std::uint64_t total, std::uint64_t m);

// The points (numbers from 1, ascending) shard K of M computes when point n costs costs[n - 1]: the
// costliest points first, each to the shard with the least cost so far (the lowest number on a tie).
// The same costs give every shard the same split; the shards hold every point once.
std::vector<std::uint64_t> BalancedShardPoints(std::span<const double> costs, std::uint64_t k,
                                               std::uint64_t m);

// The pattern with every "{n}" replaced by n, zero-padded to the width of total.
std::string ExpandPointPattern(std::string_view pattern, std::uint64_t n, std::uint64_t total);

} // namespace zentrel::workflow
