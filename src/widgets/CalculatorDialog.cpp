#include "widgets/CalculatorDialog.h"

#include "widgets/CalculatorText.h"
#include "widgets/FloatEdit.h"
#include "widgets/IntEdit.h"

#include <QVariant>

#include <cstdint>

namespace zentrel::widgets {

namespace {

// The calculator computes in 80-bit long double. Where long double lives in the x87 unit (x86 and
// x86-64 with GCC or Clang), the unit's precision control decides how many mantissa bits its
// results keep. Linux, macOS and the MinGW runtime start it at the full 64 bits, so there this
// guard finds the precision extended already and does nothing; only a host that lowered it (as the
// Microsoft runtime does for 32-bit programs) gets it raised while the calculator is open and put
// back afterwards. Other targets have no x87 unit to set, and the guard is empty there.
class TExtendedPrecision {
public:
#if (defined(__i386__) || defined(__x86_64__)) && (defined(__GNUC__) || defined(__clang__))
  TExtendedPrecision() {
    __asm__ volatile("fnstcw %0" : "=m"(saved_));
    if ((saved_ & kPrecisionMask) != kExtended) {
      std::uint16_t extended = static_cast<std::uint16_t>((saved_ & ~kPrecisionMask) | kExtended);
      __asm__ volatile("fldcw %0" : : "m"(extended));
      changed_ = true;
    }
  }
  ~TExtendedPrecision() {
    if (changed_) {
      __asm__ volatile("fldcw %0" : : "m"(saved_));
    }
  }

private:
  static constexpr std::uint16_t kPrecisionMask = 0x0300;
  static constexpr std::uint16_t kExtended = 0x0300; // 64-bit mantissa
  std::uint16_t saved_ = 0;
  bool changed_ = false;

public:
#else
  TExtendedPrecision() = default;
#endif
  TExtendedPrecision(const TExtendedPrecision&) = delete;
  TExtendedPrecision& operator=(const TExtendedPrecision&) = delete;
};

} // namespace

TCalculatorDialog::TCalculatorDialog(QObject* parent) : QObject(parent), workAreas_(&ScreenWorkAreas) {}

TCalculatorDialog::~TCalculatorDialog() {
  if (associateWatch_) {
    disconnect(associateWatch_);
  }
}

void TCalculatorDialog::SetAnimationTime(int ms) {
  if (ms > 0) {
    animationTime_ = ms;
  }
}

void TCalculatorDialog::SetWorkAreas(TWorkAreasFunction workAreas) {
  workAreas_ = std::move(workAreas);
}

void TCalculatorDialog::SetAssociate(QWidget* control) {
  if (executing_ || control == associate_) {
    return;
  }
  if (associateWatch_) {
    disconnect(associateWatch_);
    associateWatch_ = {};
  }
  associate_ = control;
  if (control == nullptr) {
    associateKind_ = askNone;
    return;
  }
  associateWatch_ = connect(control, &QObject::destroyed, this, &TCalculatorDialog::AssociateDestroyed);
  associateKind_ = askControl;
  if (qobject_cast<TIntEdit*>(control) != nullptr) {
    associateKind_ = askIntEdit;
  }
  if (qobject_cast<TInt64Edit*>(control) != nullptr) {
    associateKind_ = askInt64Edit;
  }
  if (qobject_cast<TFloatEdit*>(control) != nullptr) {
    associateKind_ = askFloatEdit;
  }
}

void TCalculatorDialog::AssociateDestroyed() {
  // Even while the calculator is open: the result must not go into a field that is gone.
  associate_ = nullptr;
  associateWatch_ = {};
  associateKind_ = askNone;
}

long double TCalculatorDialog::Value() {
  QWidget* control = associate_;
  switch (associateKind_) {
  case askIntEdit:
    value_ = qobject_cast<TIntEdit*>(control)->Value();
    break;
  case askInt64Edit:
    value_ = static_cast<long double>(qobject_cast<TInt64Edit*>(control)->Value());
    break;
  case askFloatEdit:
    value_ = qobject_cast<TFloatEdit*>(control)->Value();
    break;
  case askControl:
    value_ =
        ParseCalculatorNumber(control->property("text").toString(), DecimalSeparatorOf(control->locale()))
            .value_or(0.0L);
    break;
  case askNone:
    break;
  }
  return value_;
}

void TCalculatorDialog::SetValue(long double v) {
  if (!executing_ && associate_ == nullptr && v != value_) {
    value_ = v;
  }
}

void TCalculatorDialog::WriteResult(long double result) {
  QWidget* control = associate_;
  switch (associateKind_) {
  case askIntEdit:
    qobject_cast<TIntEdit*>(control)->SetValue(ResultToInt32(result));
    break;
  case askInt64Edit:
    qobject_cast<TInt64Edit*>(control)->SetValue(ResultToInt64(result));
    break;
  case askFloatEdit:
    qobject_cast<TFloatEdit*>(control)->SetValue(ResultToDouble(result));
    break;
  case askControl:
    control->setProperty("text", GeneralNumberText(result, DecimalSeparatorOf(control->locale())));
    break;
  case askNone:
    break;
  }
}

bool TCalculatorDialog::Execute() {
  if (executing_) {
    return false;
  }
  executing_ = true;
  // Whatever happens, the window goes and the dialog is free again.
  struct Finish {
    TCalculatorDialog& dialog;
    ~Finish() {
      delete dialog.form_;
      dialog.executing_ = false;
    }
  } finish{*this};

  QWidget* owner = qobject_cast<QWidget*>(parent());
  if (associate_ != nullptr && associate_->parentWidget() != nullptr) {
    owner = associate_->window();
  }
  form_ = new TCalculatorForm(owner);
  TCalculatorForm& form = *form_;
  form.SetWorkAreas(workAreas_);
  if (!caption_.isEmpty()) {
    form.setWindowTitle(caption_);
  }
  form.SetSeparateThousands(separateThousands_);
  form.LoadState(savedState_);
  connect(&form, &TCalculatorForm::OnShow, this, &TCalculatorDialog::CalculatorFormShow);
  if (useEditValue_) {
    form.SetValue(Value());
  }
  form.SetViewSwitchEnabled(calculatorStyle_ == cvsCustom);
  switch (calculatorStyle_) {
  case cvsSimple:
    form.SetEngineerView(false);
    break;
  case cvsEngineer:
    form.SetEngineerView(true);
    break;
  case cvsCustom:
    form.SetEngineerView(lastEngineerView_);
    break;
  }
  opensRight_ = false;
  opensDown_ = true;
  if (IsDropDown()) {
    form.MakeBorderless();
    Placement(form);
  } else {
    CentreOnScreen(form);
  }

  int result = QDialog::Rejected;
  {
    const TExtendedPrecision precision;
    emit OnShow(this);
    result = form.exec();
    emit OnClose(this);
  }
  if (form_ == nullptr) {
    return false; // the window went with its owner
  }
  const bool accepted = result == QDialog::Accepted;
  if (accepted) {
    value_ = form.ResultValue();
    WriteResult(value_);
  }
  if (calculatorStyle_ == cvsCustom) {
    lastEngineerView_ = form.EngineerView();
  }
  savedState_ = form.SaveState();
  return accepted;
}

void TCalculatorDialog::DoPositioning(QRect& anchor, bool& isRelative) {
  if (OnPositioning) {
    OnPositioning(*this, anchor, isRelative);
  }
}

void TCalculatorDialog::CentreOnScreen(TCalculatorForm& form) const {
  const QList<QRect> areas = workAreas_ ? workAreas_() : ScreenWorkAreas();
  if (areas.isEmpty()) {
    return;
  }
  const QRect screen = areas.front();
  const QRect bounds = form.Bounds();
  form.SetBounds(QRect(screen.left() + (screen.width() - bounds.width()) / 2,
                       screen.top() + (screen.height() - bounds.height()) / 2, bounds.width(),
                       bounds.height()));
}

void TCalculatorDialog::Placement(TCalculatorForm& form) {
  QRect anchor = associate_->geometry();
  bool isRelative = associate_->parentWidget() != nullptr;
  DoPositioning(anchor, isRelative);
  if (isRelative && associate_->parentWidget() != nullptr) {
    anchor.translate(associate_->parentWidget()->mapToGlobal(QPoint(0, 0)));
  }

  // The last monitor whose work area meets the field.
  const QList<QRect> areas = workAreas_ ? workAreas_() : ScreenWorkAreas();
  QRect area;
  for (qsizetype i = areas.size() - 1; i >= 0; --i) {
    if (areas[i].intersects(anchor)) {
      area = areas[i];
      break;
    }
  }
  if (area.isNull()) {
    CentreOnScreen(form);
    return;
  }
  const QRect common = area & anchor;

  // Edges with the right and bottom ones just outside, as widths add up.
  const int areaLeft = area.left();
  const int areaTop = area.top();
  const int areaRight = area.left() + area.width();
  const int areaBottom = area.top() + area.height();
  const int fieldLeft = common.left();
  const int fieldTop = common.top();
  const int fieldRight = common.left() + common.width();
  const int fieldBottom = common.top() + common.height();
  const int spaceLeft = fieldLeft - areaLeft;
  const int spaceRight = areaRight - fieldRight;
  const int spaceAbove = fieldTop - areaTop;
  const int spaceBelow = areaBottom - fieldBottom;
  const QRect bounds = form.Bounds();
  const int width = bounds.width();
  const int height = bounds.height();

  int left = 0;
  int top = 0;
  if (popupDirection_ == cpdVertical) {
    if (spaceBelow >= height) {
      top = fieldBottom;
    } else if (height <= spaceAbove) {
      top = fieldTop - height;
      opensDown_ = false;
    } else {
      top = areaBottom - height;
    }
    form.SetResizeAnchor(raRight);
    left = fieldRight - areaLeft >= width ? fieldRight - width : areaLeft;
  } else {
    top = areaBottom - fieldTop >= height ? fieldTop : areaBottom - height;
    if (width <= spaceLeft) {
      left = fieldLeft - width;
      form.SetResizeAnchor(raRight);
    } else if (spaceRight >= width) {
      left = fieldRight;
      opensRight_ = true;
      form.SetResizeAnchor(raLeft);
    } else {
      left = areaLeft;
      form.SetResizeAnchor(raLeft);
    }
  }
  form.SetBounds(QRect(left, top, width, height));
}

void TCalculatorDialog::CalculatorFormShow(TCalculatorForm* sender) {
  if (!IsDropDown()) {
    return;
  }
  switch (popupAnimation_) {
  case cpaNone:
    break;
  case cpaSlide: {
    // The window grows out of the field's edge: downward or upward, and with a horizontal
    // drop-down also rightward or leftward.
    const QRect target = sender->geometry();
    QRect start = target;
    if (opensDown_) {
      start.setHeight(1);
    } else {
      start.setTop(target.bottom());
    }
    if (popupDirection_ == cpdHorizontal) {
      if (opensRight_) {
        start.setWidth(1);
      } else {
        start.setLeft(target.right());
      }
    }
    sender->AnimateSlide(start, animationTime_);
    break;
  }
  case cpaFade:
    sender->AnimateFade(animationTime_);
    break;
  }
}

} // namespace zentrel::widgets
