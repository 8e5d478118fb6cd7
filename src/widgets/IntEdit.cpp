#include "widgets/IntEdit.h"

namespace zentrel::widgets {

TIntEdit::TIntEdit(QWidget* parent) : TIntegerEdit(parent) {}

TIntEdit::TIntEdit(controls::TIntField& shared, QWidget* parent) : TIntegerEdit(shared, parent) {}

TInt64Edit::TInt64Edit(QWidget* parent) : TIntegerEdit(parent) {}

} // namespace zentrel::widgets
