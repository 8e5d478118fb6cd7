#pragma once

#include "controls/IntField.h"
#include "widgets/NumberEdit.h"

namespace zentrel::widgets {

// What the 32-bit and the 64-bit integer fields share: everything but the type of the value.
template <class F> class TIntegerEdit : public TNumberEdit {
public:
  using ValueType = typename F::ValueType;

  const F& Field() const { return field_; }

  ValueType Value() const { return field_.Value(); }
  void SetValue(ValueType v) { field_.SetValue(v); }
  ValueType Min() const { return field_.Min(); }
  void SetMin(ValueType v) { field_.SetMin(v); }
  ValueType Max() const { return field_.Max(); }
  void SetMax(ValueType v) { field_.SetMax(v); }
  ValueType Increment() const { return field_.Increment(); }
  void SetIncrement(ValueType v) { field_.SetIncrement(v); }
  ValueType PageSize() const { return field_.PageSize(); }
  void SetPageSize(ValueType v) { field_.SetPageSize(v); }
  void SetLimitedValue(ValueType value, ValueType min, ValueType max) {
    field_.SetLimitedValue(value, min, max);
  }

protected:
  explicit TIntegerEdit(QWidget* parent)
      : TNumberEdit(std::make_unique<F>(), parent), field_(static_cast<F&>(BaseField())) {}
  TIntegerEdit(F& shared, QWidget* parent) : TNumberEdit(shared, parent), field_(shared) {}

private:
  F& field_;
};

// A number field holding a 32-bit integer.
class TIntEdit final : public TIntegerEdit<controls::TIntField> {
  Q_OBJECT

public:
  explicit TIntEdit(QWidget* parent = nullptr);
  // Shows a field kept elsewhere.
  TIntEdit(controls::TIntField& shared, QWidget* parent);
};

// A number field holding a 64-bit integer.
class TInt64Edit final : public TIntegerEdit<controls::TInt64Field> {
  Q_OBJECT

public:
  explicit TInt64Edit(QWidget* parent = nullptr);
};

} // namespace zentrel::widgets
