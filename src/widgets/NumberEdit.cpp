#include "widgets/NumberEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QToolButton>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace zentrel::widgets {

namespace {

TNumberEdit::BeepFunction beepFunction = &QApplication::beep;

// One notch of a standard mouse wheel.
constexpr int kWheelNotch = 120;

char16_t SeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  return point.size() == 1 ? point.front().unicode() : u'.';
}

// Cleans every text that reaches the line edit other than by an accepted keystroke (paste, drop,
// input methods), before the edit takes it, so a change is announced once, with the clean text.
class TTextCleaner final : public QValidator {
public:
  TTextCleaner(const controls::TNumberField& field, QObject* parent) : QValidator(parent), field_(field) {}

  State validate(QString& input, int& pos) const override {
    const std::u16string text = input.toStdU16String();
    const std::u16string cleaned = controls::CleanText(field_.Rules(), text, &pos);
    if (cleaned != text) {
      input = QString::fromStdU16String(cleaned);
    }
    return Acceptable;
  }

private:
  const controls::TNumberField& field_;
};

} // namespace

// The up-down button: two arrow buttons that repeat while held and never take the focus.
class TUpDown final : public QWidget {
public:
  explicit TUpDown(QWidget* parent)
      : QWidget(parent), next_(new QToolButton(this)), prev_(new QToolButton(this)) {
    setCursor(Qt::ArrowCursor);
    next_->setObjectName(QStringLiteral("UpDownNext"));
    prev_->setObjectName(QStringLiteral("UpDownPrev"));
    for (QToolButton* b : {next_, prev_}) {
      b->setFocusPolicy(Qt::NoFocus);
      b->setAutoRepeat(true);
      b->setAutoRaise(false);
    }
  }

  QToolButton* Next() const { return next_; }
  QToolButton* Prev() const { return prev_; }

  void SetOrientation(TUDOrientation orientation) {
    orientation_ = orientation;
    next_->setArrowType(orientation == udVertical ? Qt::UpArrow : Qt::RightArrow);
    prev_->setArrowType(orientation == udVertical ? Qt::DownArrow : Qt::LeftArrow);
    Arrange();
  }

protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Arrange();
  }

private:
  void Arrange() {
    const int w = width();
    const int h = height();
    if (orientation_ == udVertical) {
      next_->setGeometry(0, 0, w, h / 2);
      prev_->setGeometry(0, h / 2, w, h - h / 2);
    } else {
      prev_->setGeometry(0, 0, w / 2, h);
      next_->setGeometry(w / 2, 0, w - w / 2, h);
    }
  }

  QToolButton* next_;
  QToolButton* prev_;
  TUDOrientation orientation_ = udVertical;
};

TNumberEdit::BeepFunction TNumberEdit::SetBeepFunction(BeepFunction beep) {
  const BeepFunction previous = beepFunction;
  beepFunction = beep;
  return previous;
}

TNumberEdit::TNumberEdit(std::unique_ptr<controls::TNumberField> field, QWidget* parent)
    : QLineEdit(parent), owned_(std::move(field)), field_(owned_.get()) {
  Attach();
}

TNumberEdit::TNumberEdit(controls::TNumberField& shared, QWidget* parent)
    : QLineEdit(parent), field_(&shared), sharedChangeValue_(shared.OnChangeValue),
      sharedChangeType_(shared.OnChangeType) {
  const std::u16string text = shared.Text();
  Attach();
  setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void TNumberEdit::Attach() {
  setValidator(new TTextCleaner(*field_, this));
  field_->AttachText(this);
  TakeLocaleSeparator();
  field_->OnChangeValue = [this] {
    if (sharedChangeValue_) {
      sharedChangeValue_();
    }
    emit OnChangeValue(this);
  };
  field_->OnChangeType = [this] {
    if (sharedChangeType_) {
      sharedChangeType_();
    }
    emit OnChangeType(this);
  };
  field_->OnIncrement = [this](TIncrementCode code, int count) { emit OnIncrement(this, code, count); };
}

TNumberEdit::~TNumberEdit() {
  // Signals emitted from here on would reach a half-destroyed object; a shared field gets its own
  // callbacks back.
  field_->OnChangeValue = sharedChangeValue_;
  field_->OnChangeType = sharedChangeType_;
  field_->OnIncrement = nullptr;
  field_->AttachText(nullptr);
}

std::u16string TNumberEdit::HostText() const {
  return text().toStdU16String();
}

void TNumberEdit::SetHostText(std::u16string_view text) {
  setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void TNumberEdit::ClearUndo() {
  // Setting the text empties the undo history; the caret and the selection stay where they were.
  const int cursor = cursorPosition();
  const int selStart = selectionStart();
  const int selLength = selectionLength();
  const QSignalBlocker blocker(this);
  setText(text());
  if (selStart >= 0) {
    setSelection(selStart, selLength);
  } else {
    setCursorPosition(cursor);
  }
}

void TNumberEdit::TakeLocaleSeparator() {
  field_->SetDecimalSeparator(SeparatorOf(locale()));
}

void TNumberEdit::Undo() {
  {
    // The text that comes back was clean when it was there; only the commit that follows shows.
    const QSignalBlocker blocker(this);
    undo();
  }
  field_->ReadValue();
}

void TNumberEdit::Cut() {
  if (!isReadOnly() && hasSelectedText()) {
    copy();
    del();
  }
}

void TNumberEdit::SwallowKey(char16_t key) {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  if (field_->KeyPress(key, start, selectionLength()) == controls::TKeyVerdict::SwallowedWithBeep) {
    beepFunction();
  }
}

void TNumberEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    if (!isReadOnly()) {
      Undo();
    }
    event->accept();
    return;
  }
  if (event->modifiers().testFlag(Qt::ControlModifier)) {
    if (!ClipboardKey(event)) {
      QLineEdit::keyPressEvent(event);
    }
    return;
  }
  if (!StepKey(event) && !TypedKey(event)) {
    QLineEdit::keyPressEvent(event);
  }
}

bool TNumberEdit::ClipboardKey(QKeyEvent* event) {
  // The clipboard keys disarm the beep: the control character the keystroke stands for is swallowed
  // silently.
  char16_t control = 0;
  switch (event->key()) {
  case Qt::Key_C:
    copy();
    control = 0x03;
    break;
  case Qt::Key_V:
    if (!isReadOnly()) {
      paste();
    }
    control = 0x16;
    break;
  case Qt::Key_X:
    Cut();
    control = 0x18;
    break;
  default:
    return false;
  }
  field_->DisarmBeep();
  SwallowKey(control);
  event->accept();
  return true;
}

bool TNumberEdit::StepKey(QKeyEvent* event) {
  TIncrementCode code = controls::icArrowKey;
  TIncrementStep step = controls::isIncrement;
  int count = 0;
  switch (event->key()) {
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
    code = controls::icPageKey;
    step = controls::isPageSize;
    count = event->key() == Qt::Key_PageUp ? 1 : -1;
    break;
  case Qt::Key_Up:
  case Qt::Key_Down:
    count = event->key() == Qt::Key_Up ? 1 : -1;
    break;
  default:
    return false;
  }
  if (!field_->IncrementByKey(code, step, count)) {
    return false;
  }
  event->accept();
  return true;
}

bool TNumberEdit::TypedKey(QKeyEvent* event) {
  // One printable character: the typing filter. Editing and navigation keys (Backspace, Delete,
  // Enter, Escape) go to the line edit; text of several characters at once is cleaned on arrival.
  const QString text = event->text();
  if (text.size() != 1 || !text.front().isPrint()) {
    return false;
  }
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const char16_t key = text.front().unicode();
  const auto verdict = field_->KeyPress(key, start, selectionLength());
  if (verdict != controls::TKeyVerdict::Accepted) {
    if (verdict == controls::TKeyVerdict::SwallowedWithBeep) {
      beepFunction();
    }
    event->accept();
    return true;
  }
  // The other decimal separator goes in as the locale's, as one edit.
  const char16_t typed = controls::TypedChar(field_->Rules(), key);
  if (typed != key && !isReadOnly()) {
    insert(QString(QChar(typed)));
    event->accept();
    return true;
  }
  return false;
}

void TNumberEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Coming back from a popup menu or another window is no entry into the field.
  const Qt::FocusReason reason = event->reason();
  if (autoSelect_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
      !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
    selectAll();
  }
}

void TNumberEdit::focusOutEvent(QFocusEvent* event) {
  // A popup menu or another window does not leave the field: the text stays uncommitted.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
    const QString typed = text();
    field_->DoExit();
    if (text() != typed) {
      emit OnCommitted(this, typed);
    }
  }
  QLineEdit::focusOutEvent(event);
}

void TNumberEdit::wheelEvent(QWheelEvent* event) {
  // The wheel steps the field that has the focus; over any other field it scrolls the page.
  const int delta = event->angleDelta().y();
  if (hasFocus() && field_->AllowIncrement() && std::abs(delta) >= kWheelNotch) {
    const int lines = QGuiApplication::styleHints()->wheelScrollLines();
    field_->Increment(controls::icWheel, controls::isIncrement, delta > 0 ? lines : -lines);
    event->accept();
    return;
  }
  QLineEdit::wheelEvent(event);
}

void TNumberEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  ResizeControl();
}

void TNumberEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("edit-undo")) {
      action->disconnect(this);
      connect(action, &QAction::triggered, this, &TNumberEdit::Undo);
    } else if (action->objectName() == QLatin1String("edit-cut")) {
      action->disconnect(this);
      connect(action, &QAction::triggered, this, &TNumberEdit::Cut);
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

void TNumberEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) {
    TakeLocaleSeparator();
  }
}

void TNumberEdit::SetButtonEnabled(bool value) {
  if (value == ButtonEnabled()) {
    return;
  }
  if (value) {
    plainMinimumWidth_ = minimumWidth();
    upDown_ = new TUpDown(this);
    upDown_->SetOrientation(orientation_);
    connect(upDown_->Next(), &QToolButton::clicked, this, [this] { UpDownClick(true); });
    connect(upDown_->Prev(), &QToolButton::clicked, this, [this] { UpDownClick(false); });
    upDown_->show();
    ResizeControl();
  } else {
    // The button may be the sender of the click that switched it off: delete it later.
    upDown_->hide();
    upDown_->deleteLater();
    upDown_ = nullptr;
    setTextMargins(0, 0, 0, 0);
    setMinimumWidth(plainMinimumWidth_);
  }
}

void TNumberEdit::SetButtonOrientation(TUDOrientation value) {
  orientation_ = value;
  if (upDown_ != nullptr) {
    upDown_->SetOrientation(value);
  }
}

void TNumberEdit::UpDownClick(bool next) {
  field_->Increment(controls::icButton, controls::isIncrement, next ? 1 : -1);
}

void TNumberEdit::ResizeControl() {
  if (upDown_ == nullptr) {
    return;
  }
  // Raising the minimum may resize the field, which comes back here with the new width.
  setMinimumWidth(std::max(plainMinimumWidth_, GetMinWidth()));
  const int inset = hasFrame() ? 1 : 0;
  const int side = std::max(0, height() - 2 * inset);
  upDown_->setGeometry(width() - inset - side, (height() - side) / 2, side, side);
  setTextMargins(0, 0, side, 0);
}

} // namespace zentrel::widgets
