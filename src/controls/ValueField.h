#pragma once

#include "controls/NumberField.h"

#include <cstdint>
#include <string>

namespace zentrel::controls {

// The part every typed number field shares: a value of type T with limits and steps, how a value
// is set, corrected into the limits, shown and announced. How a value is read from the text, shown
// as text, corrected at the limits and stepped belongs to the subclasses.
template <class T> class TValueField : public TNumberField {
public:
  using ValueType = T;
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
  // The value the field keeps for v: within the limits (wrapped round or stopped at the nearer one)
  // when Limited, not negative when unsigned.
  virtual T GetCorrectedValue(T v) const = 0;
  // Shows v (always) and stores it (announcing the change) when it differs from the stored value.
  void ShowValue(T v);
  virtual std::u16string ValueText(T v) const = 0;

  bool IsLimitPositive() const override { return min_ >= 0; }
  void IncreaseValue(TIncrementStep step, int count) override;
  void ReadValue() override;
  void RestoreValue() override { ShowValue(value_); }

protected:
  using TNumberField::TNumberField;

private:
  // The value of the text, 0 when it does not parse.
  virtual T TextValue() const = 0;
  // value + count steps, before correction.
  virtual T Stepped(T value, T step, int count) const = 0;

  T increment_ = 1;
  T pageSize_ = 5;
  T max_ = 100;
  T min_ = 0;
  T value_ = 0;
};

extern template class TValueField<double>;
extern template class TValueField<std::int32_t>;
extern template class TValueField<std::int64_t>;

} // namespace zentrel::controls
