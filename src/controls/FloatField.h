#pragma once

#include "controls/NumberField.h"
#include "model/NumberFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentrel::controls {

// Reads a field's text as a double: an optional leading minus, digits and at most one separator,
// with at least one digit. Anything else, or a number beyond the range of a double, gives nothing.
std::optional<double> ParseFloatText(std::u16string_view text, char16_t separator);

// Renders a value by a fixed-point pattern with the given decimal separator.
std::u16string FloatText(double v, const FixedPattern& pattern, char16_t separator);

// A double value with limits, steps and a display pattern.
class TFloatField final : public TNumberField {
public:
  static constexpr std::string_view kDefaultFloatFormat = "###0.0####";

  TFloatField();

  using TNumberField::Increment;

  double Value() const { return value_; }
  void SetValue(double v);
  double Min() const { return min_; }
  // Ignored when above Max.
  void SetMin(double v);
  double Max() const { return max_; }
  // Ignored when below Min.
  void SetMax(double v);
  double Increment() const { return increment_; }
  void SetIncrement(double v) { increment_ = v; }
  double PageSize() const { return pageSize_; }
  void SetPageSize(double v) { pageSize_ = v; }
  // The pattern as stored: only its "0", "." and "#".
  const std::string& FloatFormat() const { return floatFormat_; }
  void SetFloatFormat(std::string_view pattern);

  // Value and limits together, without correction; ignored unless min <= value <= max.
  void SetLimitedValue(double value, double min, double max);

  // A negative value for an unsigned field: makes the field signed with AutoFormat, else becomes 0.
  void CheckFormat(double& v);
  double GetCorrectedValue(double v) const;
  // Shows v (always) and stores it (announcing the change) when it differs from the stored value.
  void ShowValue(double v);
  std::u16string ValueText(double v) const;

  bool IsLimitPositive() const override { return min_ >= 0; }
  void IncreaseValue(TIncrementStep step, int count) override;
  void ReadValue() override;
  void RestoreValue() override { ShowValue(value_); }

private:
  double increment_ = 1.0;
  double pageSize_ = 5.0;
  double max_ = 100.0;
  double min_ = 0.0;
  double value_ = 0.0;
  std::string floatFormat_;
  FixedPattern pattern_;
};

} // namespace zentrel::controls
