#pragma once

#include "controls/NumberField.h"

#include <QLineEdit>

#include <functional>
#include <memory>

namespace zentrel::widgets {

using controls::TIncrementCode;
using controls::TIncrementStep;

// Orientation of the up-down button.
enum TUDOrientation : int {
  udHorizontal = 0,
  udVertical = 1,
};

class TUpDown;

// The single-line number field: a typing filter, cleaning of inserted text, commit on leaving,
// stepping by keys, wheel and an optional up-down button. The rules live in the field's value
// object (controls::TNumberField); this class turns Qt events into its calls.
class TNumberEdit : public QLineEdit, private controls::TTextHost {
  Q_OBJECT

public:
  using BeepFunction = void (*)();
  // The sound of a rejected key (QApplication::beep unless replaced). Returns the previous one.
  static BeepFunction SetBeepFunction(BeepFunction beep);

  ~TNumberEdit() override;

  bool AllowEmpty() const { return field_->AllowEmpty(); }
  void SetAllowEmpty(bool value) { field_->SetAllowEmpty(value); }
  bool AllowIncrement() const { return field_->AllowIncrement(); }
  void SetAllowIncrement(bool value) { field_->SetAllowIncrement(value); }
  bool AutoFormat() const { return field_->AutoFormat(); }
  void SetAutoFormat(bool value) { field_->SetAutoFormat(value); }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  bool ButtonEnabled() const { return upDown_ != nullptr; }
  void SetButtonEnabled(bool value);
  void SetButtonOrientation(TUDOrientation value);
  bool Limited() const { return field_->Limited(); }
  void SetLimited(bool value) { field_->SetLimited(value); }
  bool Signed() const { return field_->Signed(); }
  void SetSigned(bool value) { field_->SetSigned(value); }
  bool Wrap() const { return field_->Wrap(); }
  void SetWrap(bool value) { field_->SetWrap(value); }
  // While the window sets the designed properties, OnChangeValue stays silent.
  bool Building() const { return field_->Building(); }
  void SetBuilding(bool value) { field_->SetBuilding(value); }

  bool ValueEnterComplete() const { return field_->ValueEnterComplete(); }
  bool Empty() const { return field_->Empty(); }
  void Increase(int count, TIncrementStep step = controls::isIncrement) { field_->Increase(count, step); }
  // Empty text with AllowEmpty, the stored value again otherwise.
  void Clear() { field_->Clear(); }
  // Undoes the last edit and commits the text that comes back.
  void Undo();
  // The width below which the field with its button does not go: twice its height.
  int GetMinWidth() const { return 2 * height(); }

signals:
  void OnChangeValue(zentrel::widgets::TNumberEdit* sender);
  void OnChangeType(zentrel::widgets::TNumberEdit* sender);
  void OnIncrement(zentrel::widgets::TNumberEdit* sender, zentrel::controls::TIncrementCode code, int delta);
  // Leaving the field committed a text other than the one typed (corrected or reformatted).
  void OnCommitted(zentrel::widgets::TNumberEdit* sender, const QString& typed);

protected:
  TNumberEdit(std::unique_ptr<controls::TNumberField> field, QWidget* parent);
  // Shows a field that lives elsewhere (the main window's state): its own change callbacks keep
  // running, and the signals follow them.
  TNumberEdit(controls::TNumberField& shared, QWidget* parent);

  controls::TNumberField& BaseField() const { return *field_; }

  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  std::u16string HostText() const override;
  void SetHostText(std::u16string_view text) override;
  void ClearUndo() override;

  void Cut();
  // The control character of Ctrl+C/V/X, swallowed like any rejected key.
  void SwallowKey(char16_t key);
  // The parts of keyPressEvent: each true when it took the key.
  bool ClipboardKey(QKeyEvent* event);
  bool StepKey(QKeyEvent* event);
  bool TypedKey(QKeyEvent* event);
  void UpDownClick(bool next);
  void ResizeControl();
  void TakeLocaleSeparator();

  void Attach();

  std::unique_ptr<controls::TNumberField> owned_;
  controls::TNumberField* field_;
  std::function<void()> sharedChangeValue_;
  std::function<void()> sharedChangeType_;
  TUpDown* upDown_ = nullptr;
  TUDOrientation orientation_ = udVertical;
  bool autoSelect_ = true;
  int plainMinimumWidth_ = 0;
};

} // namespace zentrel::widgets
