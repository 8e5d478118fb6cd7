#include "widgets/CorrectionNote.h"

#include <QLineEdit>

#include <algorithm>

namespace zentrel::widgets {

TCorrectionNote::TCorrectionNote(QWidget* window) : QLabel(window) {
  setObjectName(QStringLiteral("CorrectionNote"));
  // The colours of a tooltip: it reads as a remark on the field, not as part of the page.
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  setMargin(2);
  hide();
}

void TCorrectionNote::ShowBelow(QLineEdit* field, const QString& text) {
  Dismiss();
  field_ = field;
  setText(text);
  adjustSize();
  QWidget* window = parentWidget();
  QPoint at = field->mapTo(window, QPoint(0, field->height()));
  // Kept inside the window, so a field at the right edge shows the whole note.
  at.setX(std::max(0, std::min(at.x(), window->width() - width())));
  if (at.y() + height() > window->height()) {
    at.setY(field->mapTo(window, QPoint(0, 0)).y() - height());
  }
  move(at);
  raise();
  show();
  edited_ = connect(field, &QLineEdit::textEdited, this, &TCorrectionNote::Dismiss);
}

void TCorrectionNote::Dismiss() {
  disconnect(edited_);
  field_ = nullptr;
  hide();
}

} // namespace zentrel::widgets
