#pragma once

#include <QLabel>
#include <QPointer>

class QLineEdit;

namespace zentrel::widgets {

// A short note just below a field, on top of the window: it says that the value left in the field was
// corrected into its limits. It goes once the field is edited again, another note takes its place,
// or the page changes.
class TCorrectionNote final : public QLabel {
  Q_OBJECT

public:
  explicit TCorrectionNote(QWidget* window);

  void ShowBelow(QLineEdit* field, const QString& text);
  // The field the note is shown for, nullptr when none.
  QLineEdit* Field() const { return field_; }
  void Dismiss();

private:
  QPointer<QLineEdit> field_;
  QMetaObject::Connection edited_;
};

} // namespace zentrel::widgets
