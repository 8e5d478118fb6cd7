#include "design/NumberFields.h"

#include <cstdint>

namespace zentrel::design {

std::unique_ptr<controls::TFloatField> MakeFloatField(const forms::ControlDesign& c, char16_t separator) {
  auto field = std::make_unique<controls::TFloatField>();
  field->SetBuilding(true);
  field->SetDecimalSeparator(separator);
  field->SetSigned(c.isSigned);
  // Max before and after Min, so the limits take whatever order they come in.
  field->SetMax(c.max);
  field->SetMin(c.min);
  field->SetMax(c.max);
  field->SetLimited(c.limited);
  field->SetIncrement(c.increment);
  field->SetPageSize(c.pageSize);
  field->SetFloatFormat(c.floatFormat);
  field->SetValue(c.value);
  field->SetBuilding(false);
  return field;
}

std::unique_ptr<controls::TIntField> MakeIntField(const forms::ControlDesign& c) {
  auto field = std::make_unique<controls::TIntField>();
  field->SetBuilding(true);
  field->SetSigned(c.isSigned);
  field->SetMax(static_cast<std::int32_t>(c.max));
  field->SetMin(static_cast<std::int32_t>(c.min));
  field->SetMax(static_cast<std::int32_t>(c.max));
  field->SetLimited(c.limited);
  field->SetIncrement(static_cast<std::int32_t>(c.increment));
  field->SetPageSize(static_cast<std::int32_t>(c.pageSize));
  field->SetValue(static_cast<std::int32_t>(c.value));
  field->SetBuilding(false);
  return field;
}

} // namespace zentrel::design
