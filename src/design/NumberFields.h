#pragma once

#include "controls/FloatField.h"
#include "controls/IntField.h"
#include "forms/Design.h"

#include <memory>

namespace zentrel::design {

// The number fields of the window as a table row describes them: sign, limits, steps, display pattern
// and the designed value, set while the field is being built, so nothing is announced. The window's
// fields are made here, and so is the designed state of every design.
std::unique_ptr<controls::TFloatField> MakeFloatField(const forms::ControlDesign& c, char16_t separator);
std::unique_ptr<controls::TIntField> MakeIntField(const forms::ControlDesign& c);

} // namespace zentrel::design
