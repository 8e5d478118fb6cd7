#include "widgets/FloatEdit.h"

namespace zentrel::widgets {

TFloatEdit::TFloatEdit(QWidget* parent)
    : TNumberEdit(std::make_unique<controls::TFloatField>(), parent),
      field_(static_cast<controls::TFloatField&>(BaseField())) {}

TFloatEdit::TFloatEdit(controls::TFloatField& shared, QWidget* parent)
    : TNumberEdit(shared, parent), field_(shared) {}

} // namespace zentrel::widgets
