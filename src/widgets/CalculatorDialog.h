#pragma once

#include "widgets/CalculatorForm.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace zentrel::widgets {

enum TCalculatorViewStyle : std::uint8_t {
  cvsSimple = 0,   // always the simple view
  cvsEngineer = 1, // always the engineering view
  cvsCustom = 2,   // the user switches; the last choice is remembered
};

enum TCalculatorPopupAnimation : std::uint8_t {
  cpaNone = 0,
  cpaSlide = 1,
  cpaFade = 2,
};

enum TCalculatorPopupDirection : std::uint8_t {
  cpdVertical = 0,   // below or above the field
  cpdHorizontal = 1, // to its left or right
};

enum TAssociateKind : std::uint8_t {
  askNone = 0,
  askIntEdit = 1,
  askInt64Edit = 2,
  askFloatEdit = 3,
  askControl = 4,
};

// Runs the calculator window for one field: takes the field's value as the start value, shows the
// calculator as a borderless drop-down beside the field (or as a centred dialog), and on "В&вод"
// writes the result back into the field through its value setter.
//
//   dialog.SetAssociate(field);
//   if (dialog.Execute()) { field->setFocus(); }
//   dialog.SetAssociate(nullptr);
class TCalculatorDialog : public QObject {
  Q_OBJECT

public:
  // Lets the owner move the anchor rectangle (and say whether it is in the coordinates of the
  // associate's parent) before the drop-down is placed.
  using PositioningEvent = std::function<void(TCalculatorDialog& sender, QRect& anchor, bool& isRelative)>;

  explicit TCalculatorDialog(QObject* parent = nullptr);
  ~TCalculatorDialog() override;

  // Runs the calculator modally; true when the user accepted with "В&вод".
  bool Execute();

  int AnimationTime() const { return animationTime_; }
  // Taken only when positive.
  void SetAnimationTime(int ms);
  QWidget* Associate() const { return associate_; }
  // Ignored while the calculator is open. A destroyed associate is dropped.
  void SetAssociate(QWidget* control);
  TAssociateKind AssociateKind() const { return associateKind_; }
  TCalculatorViewStyle CalculatorStyle() const { return calculatorStyle_; }
  void SetCalculatorStyle(TCalculatorViewStyle style) { calculatorStyle_ = style; }
  // The window caption; empty keeps "Введите число".
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }
  bool DropDownDialog() const { return dropDownDialog_; }
  void SetDropDownDialog(bool on) { dropDownDialog_ = on; }
  TCalculatorPopupAnimation PopupAnimation() const { return popupAnimation_; }
  void SetPopupAnimation(TCalculatorPopupAnimation animation) { popupAnimation_ = animation; }
  TCalculatorPopupDirection PopupDirection() const { return popupDirection_; }
  void SetPopupDirection(TCalculatorPopupDirection direction) { popupDirection_ = direction; }
  bool SeparateThousands() const { return separateThousands_; }
  void SetSeparateThousands(bool on) { separateThousands_ = on; }
  bool UseEditValue() const { return useEditValue_; }
  void SetUseEditValue(bool on) { useEditValue_ = on; }

  // The associate's value (a text that is empty or no number counts as 0), or the stored value
  // when there is no associate. The value read is also stored.
  long double Value();
  // Taken only while the calculator is closed and there is no associate.
  void SetValue(long double v);

  // The calculator's angle unit between runs (one character: code 0 radians, 1 degrees).
  const QString& SavedState() const { return savedState_; }
  void SetSavedState(const QString& state) { savedState_ = state; }

  bool IsDropDown() const { return dropDownDialog_ && associate_ != nullptr; }
  bool Executing() const { return executing_; }
  bool OpensRight() const { return opensRight_; }
  bool OpensDown() const { return opensDown_; }

  // The calculator window while Execute runs, else null.
  TCalculatorForm* Form() const { return form_; }

  // Where the monitors are; the screens of the application unless replaced.
  void SetWorkAreas(TWorkAreasFunction workAreas);

  PositioningEvent OnPositioning;

signals:
  // Just before the calculator window is shown, and just after it has closed.
  void OnShow(zentrel::widgets::TCalculatorDialog* sender);
  void OnClose(zentrel::widgets::TCalculatorDialog* sender);

protected:
  virtual void DoPositioning(QRect& anchor, bool& isRelative);

private:
  void CalculatorFormShow(TCalculatorForm* sender);
  void Placement(TCalculatorForm& form);
  void CentreOnScreen(TCalculatorForm& form) const;
  void WriteResult(long double result);
  void AssociateDestroyed();

  int animationTime_ = 50;
  QPointer<QWidget> associate_;
  QMetaObject::Connection associateWatch_;
  TAssociateKind associateKind_ = askNone;
  TCalculatorViewStyle calculatorStyle_ = cvsCustom;
  QString caption_;
  bool dropDownDialog_ = true;
  TCalculatorPopupAnimation popupAnimation_ = cpaSlide;
  TCalculatorPopupDirection popupDirection_ = cpdVertical;
  bool separateThousands_ = true;
  bool useEditValue_ = false;
  long double value_ = 0.0L;
  QString savedState_;
  bool lastEngineerView_ = false;
  bool executing_ = false;
  bool opensRight_ = false;
  bool opensDown_ = true;
  QPointer<TCalculatorForm> form_;
  TWorkAreasFunction workAreas_;
};

} // namespace zentrel::widgets
