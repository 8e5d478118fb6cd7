#pragma once

#include "controls/ValueField.h"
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
class TFloatField final : public TValueField<double> {
public:
  static constexpr std::string_view kDefaultFloatFormat = "###0.0####";

  TFloatField();

  // The pattern as stored: only its "0", "." and "#".
  const std::string& FloatFormat() const { return floatFormat_; }
  void SetFloatFormat(std::string_view pattern);

  // Stopped at the nearer limit, or wrapped round by the range (doubles have no "one past").
  double GetCorrectedValue(double v) const override;
  std::u16string ValueText(double v) const override;

private:
  double TextValue() const override;
  double Stepped(double value, double step, int count) const override { return count * step + value; }

  std::string floatFormat_;
  FixedPattern pattern_;
};

} // namespace zentrel::controls
