#pragma once

#include "app/MainFormModel.h"
#include "forms/ValueSnapshot.h"
#include "model/MaaFile.h"

#include <cstdint>
#include <memory>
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

// Starts the main window's rules from stored settings as the window starts up (the active page
// included), composes the automatic name and builds the active page's model. The one road from
// settings to a model: generate, analyse, sweep and the window's parameter plot all take it, so a
// point's model is the model generate writes. nullptr with a message in error when refused; view
// (when given) hears what start-up reports; applied (when given) receives the values the model was
// built from, after every correction.
std::unique_ptr<TMAAFile> BuildModelFromSettings(const TMemorySettings& store, char separator,
                                                 std::string& error, TMainFormView* view = nullptr,
                                                 forms::TValueSnapshot* applied = nullptr);

// Writes a number as the stored setting of a number field (an integer field takes it rounded);
// false when name is not a stored number field.
bool WriteFieldValue(TMemorySettings& store, std::string_view name, double value);

// The model of one point of a parameter sweep: the settings (the window's current ones, as
// TMainFormModel::WriteSettings writes them) with the number field name set to value. applied (when
// given) receives the field's value after correction into its limits.
std::unique_ptr<TMAAFile> BuildPointModel(const TMemorySettings& settings, std::string_view name,
                                          double value, char separator, std::string& error,
                                          double* applied = nullptr);

} // namespace zentrel::app
