#pragma once

#include "controls/FloatField.h"
#include "widgets/NumberEdit.h"

#include <QString>

namespace zentrel::widgets {

// A number field holding a double, shown by a fixed-point pattern with the locale's separator.
class TFloatEdit final : public TNumberEdit {
  Q_OBJECT

public:
  explicit TFloatEdit(QWidget* parent = nullptr);
  // Shows a field kept elsewhere.
  TFloatEdit(controls::TFloatField& shared, QWidget* parent);

  const controls::TFloatField& Field() const { return field_; }

  double Value() const { return field_.Value(); }
  void SetValue(double v) { field_.SetValue(v); }
  double Min() const { return field_.Min(); }
  void SetMin(double v) { field_.SetMin(v); }
  double Max() const { return field_.Max(); }
  void SetMax(double v) { field_.SetMax(v); }
  double Increment() const { return field_.Increment(); }
  void SetIncrement(double v) { field_.SetIncrement(v); }
  double PageSize() const { return field_.PageSize(); }
  void SetPageSize(double v) { field_.SetPageSize(v); }
  QString FloatFormat() const { return QString::fromStdString(field_.FloatFormat()); }
  void SetFloatFormat(const QString& pattern) { field_.SetFloatFormat(pattern.toStdString()); }
  void SetLimitedValue(double value, double min, double max) { field_.SetLimitedValue(value, min, max); }

private:
  controls::TFloatField& field_;
};

} // namespace zentrel::widgets
