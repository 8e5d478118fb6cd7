#pragma once

#include "controls/NumberField.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentrel::controls {

// Reads a field's text as an integer of type T: an optional leading minus and digits only. Anything
// else, or a number beyond the range of T, gives nothing.
template <class T> std::optional<T> ParseIntegerText(std::u16string_view text);

// The value a field commits from its text: a number beyond the range of T gives the nearer end of
// the range (too many digits mean as much as the field takes, not 0), and any other text that does
// not parse gives 0.
template <class T> T ReadIntegerText(std::u16string_view text);

// Plain decimal with a leading "-" when negative.
template <class T> std::u16string IntegerText(T v);

// An integer value with limits and steps. Integers wrap differently from doubles: with limits
// 0 ... 10, -1 wraps to 10 and 11 to 0.
template <class T> class TIntegerField final : public TNumberField {
public:
  using ValueType = T;

  TIntegerField();

  using TNumberField::Increment;

  T Value() const { return value_; }
  void SetValue(T v);
  T Min() const { return min_; }
  // Ignored when above Max.
  void SetMin(T v);
  T Max() const { return max_; }
  // Ignored when below Min.
  void SetMax(T v);
  T Increment() const { return increment_; }
  void SetIncrement(T v) { increment_ = v; }
  T PageSize() const { return pageSize_; }
  void SetPageSize(T v) { pageSize_ = v; }

  // Value and limits together, without correction; ignored unless min <= value <= max.
  void SetLimitedValue(T value, T min, T max);

  // A negative value for an unsigned field: makes the field signed with AutoFormat, else becomes 0.
  void CheckFormat(T& v);
  T GetCorrectedValue(T v) const;
  // Shows v (always) and stores it (announcing the change) when it differs from the stored value.
  void ShowValue(T v);

  bool IsLimitPositive() const override { return min_ >= 0; }
  void IncreaseValue(TIncrementStep step, int count) override;
  void ReadValue() override;
  void RestoreValue() override { ShowValue(value_); }

private:
  T increment_ = 1;
  T pageSize_ = 5;
  T max_ = 100;
  T min_ = 0;
  T value_ = 0;
};

using TIntField = TIntegerField<std::int32_t>;
using TInt64Field = TIntegerField<std::int64_t>;

extern template class TIntegerField<std::int32_t>;
extern template class TIntegerField<std::int64_t>;

} // namespace zentrel::controls
