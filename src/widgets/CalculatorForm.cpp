#include "widgets/CalculatorForm.h"

#include "calculator/CalcKeys.h"
#include "controls/NumberField.h"
#include "widgets/CalculatorKeypad.h"
#include "widgets/CalculatorText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace zentrel::widgets {

namespace {

TCalculatorForm::BeepFunction beepFunction = &QApplication::beep;

constexpr int kDisplayMargin = 5;
constexpr int kDisplayHeight = 26;
constexpr int kDisplayFontPixels = 15;
constexpr int kBracketInfoLeft = 105;
constexpr int kBracketInfoTop = 69;
constexpr int kBracketInfoWidth = 76;
constexpr int kBracketInfoHeight = 28;
constexpr int kBracketInfoFontPixels = 19;
constexpr int kFormFontPixels = 11;
constexpr int kOkLeft = 311;
constexpr int kCancelLeft = 231;
constexpr int kDialogButtonTop = 198;
constexpr int kDialogButtonWidth = 75;
constexpr int kDialogButtonHeight = 25;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption or hint of the keypad's table in the window's language.
QString KeypadText(std::string_view text) {
  return QCoreApplication::translate("CalculatorKeypad", std::string(text).c_str());
}

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QColor KeyColour(TKeyColour colour, const QPalette& palette) {
  switch (colour) {
  case TKeyColour::Blue:
    return QColor(0x00, 0x00, 0xFF);
  case TKeyColour::Red:
    return QColor(0xFF, 0x00, 0x00);
  case TKeyColour::Green:
    return QColor(0x00, 0x80, 0x00);
  case TKeyColour::Purple:
    return QColor(0x80, 0x00, 0x80);
  case TKeyColour::WindowText:
    break;
  }
  return palette.color(QPalette::WindowText);
}

bool IsKeypadDigit(const QKeyEvent* event) {
  return event->modifiers().testFlag(Qt::KeypadModifier) && event->key() >= Qt::Key_0 &&
         event->key() <= Qt::Key_9;
}

} // namespace

QList<QRect> ScreenWorkAreas() {
  QList<QRect> areas;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary != nullptr) {
    areas.append(primary->availableGeometry());
  }
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) {
      areas.append(screen->availableGeometry());
    }
  }
  return areas;
}

TCalculatorForm::BeepFunction TCalculatorForm::SetBeepFunction(BeepFunction beep) {
  const BeepFunction previous = beepFunction;
  beepFunction = beep;
  return previous;
}

TCalculatorForm::TCalculatorForm(QWidget* parent)
    : QDialog(parent), engine_(CalculatorSeparatorsOf(QLocale())), workAreas_(&ScreenWorkAreas) {
  setObjectName(QStringLiteral("CalculatorForm"));
  setWindowTitle(tr("Введите число"));
  setFont(PixelFont(QStringLiteral("Tahoma"), kFormFontPixels));
  setFixedSize(kDesignClientWidth, kDesignClientHeight);

  CreateActions();
  CreateControls();

  engine_.SetObserver(this);
  DisplayChanged(engine_.DisplayText(), engine_.ErrorShown());
  BracketInfoChanged(engine_.BracketInfoText());
  SyncSwitches();
  ADecimalSeparatorUpdate();
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TCalculatorForm::UpdateActions);

  LayoutControls();
  UpdateLayout();
}

TCalculatorForm::~TCalculatorForm() {
  engine_.SetObserver(nullptr);
}

// --- Construction ---------------------------------------------------------------------------------

void TCalculatorForm::CreateActions() {
  QList<QKeySequence> taken;
  for (const TCalculatorActionDesign& design : CalculatorActions()) {
    auto* action = new QAction(KeypadText(design.caption), this);
    action->setObjectName(Text(design.name));
    action->setData(design.tag);
    if (!design.hint.empty()) {
      action->setToolTip(KeypadText(design.hint));
      action->setStatusTip(KeypadText(design.hint));
    }
    if (!design.shortcut.empty()) {
      const QKeySequence sequence(Text(design.shortcut), QKeySequence::PortableText);
      if (!taken.contains(sequence)) {
        action->setShortcut(sequence);
        taken.append(sequence);
      }
    }
    action->setCheckable(design.group != TActionGroup::None);
    connect(action, &QAction::triggered, this, [this, command = design.command, group = design.group] {
      if (command.handler != nullptr) {
        (this->*command.handler)();
        return;
      }
      PressKey(command.key);
      if (group != TActionGroup::None) {
        // Qt has already toggled the action; the engine says which switches are on.
        SyncSwitches();
      }
    });
    addAction(action);
    actions_.push_back(action);
  }
  inv_ = Action("AInv");
  hyp_ = Action("AHyp");
  radians_ = Action("ARadians");
  degrees_ = Action("ADegrees");
  copy_ = Action("ACopy");
  paste_ = Action("APaste");
  decimalSeparator_ = Action("ADecimalSeparator");
  simpleToEngineer_ = Action("ASimpleToEngineer");
}

void TCalculatorForm::CreateControls() {
  valueEdit_ = new QLineEdit(this);
  valueEdit_->setObjectName(QStringLiteral("ValueEdit"));
  valueEdit_->setReadOnly(true);
  valueEdit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  valueEdit_->setFont(PixelFont(font().family(), kDisplayFontPixels));
  valueEdit_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(valueEdit_, &QWidget::customContextMenuRequested, this, &TCalculatorForm::ShowValueEditPopup);

  bracketInfo_ = new QLineEdit(this);
  bracketInfo_->setObjectName(QStringLiteral("BracketInfo"));
  bracketInfo_->setReadOnly(true);
  bracketInfo_->setFont(PixelFont(font().family(), kBracketInfoFontPixels));
  // No context menu, not even the parent's.
  bracketInfo_->setContextMenuPolicy(Qt::PreventContextMenu);
  QPalette face = bracketInfo_->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  bracketInfo_->setPalette(face);

  okBtn_ = new QPushButton(tr("В&вод"), this);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  cancelBtn_ = new QPushButton(tr("О&тмена"), this);
  cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(okBtn_, cancelBtn_);

  valueEditPopup_ = new QMenu(this);
  valueEditPopup_->setObjectName(QStringLiteral("ValueEditPopup"));
  valueEditPopup_->addAction(copy_);
  valueEditPopup_->addAction(paste_);

  for (const TCalculatorButtonDesign& design : CalculatorButtons()) {
    auto* button = new QToolButton(this);
    button->setObjectName(Text(design.name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(PixelFont(QStringLiteral("Arial"), design.fontPixels, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, KeyColour(design.colour, palette));
    button->setPalette(palette);
    if (design.action.empty()) {
      button->setText(Text(design.caption));
      connect(button, &QToolButton::clicked, this, [this, key = design.key] { PressKey(key); });
    } else {
      BindButton(button, Action(design.action));
    }
    buttons_.push_back(button);
  }
  rightBracketBtn_ = findChild<QToolButton*>(QStringLiteral("RightBracketBtn"));
  resultBtn_ = findChild<QToolButton*>(QStringLiteral("ResultBtn"));
  resetBtn_ = findChild<QToolButton*>(QStringLiteral("ResetBtn"));

  // Keyboard preview: the window sees every key before the control that has the focus.
  for (QWidget* focusable : {static_cast<QWidget*>(valueEdit_), static_cast<QWidget*>(bracketInfo_),
                             static_cast<QWidget*>(okBtn_), static_cast<QWidget*>(cancelBtn_)}) {
    focusable->installEventFilter(this);
  }
}

void TCalculatorForm::BindButton(QToolButton* button, QAction* action) {
  const QString hint = action->statusTip();
  if (!hint.isEmpty()) {
    button->setToolTip(hint);
  }
  auto sync = [button, action] {
    button->setText(action->text());
    button->setCheckable(action->isCheckable());
    button->setChecked(action->isChecked());
    button->setEnabled(action->isEnabled());
    button->setVisible(action->isVisible());
  };
  sync();
  connect(action, &QAction::changed, button, sync);
  connect(button, &QToolButton::clicked, action, [button, action] {
    action->trigger();
    // A switch button shows the state of its action, whatever the click did to the button.
    button->setChecked(action->isChecked());
  });
}

QAction* TCalculatorForm::Action(std::string_view name) const {
  const QString wanted = Text(name);
  for (QAction* action : actions_) {
    if (action->objectName() == wanted) {
      return action;
    }
  }
  return nullptr;
}

// --- Layout -------------------------------------------------------------------------------------

QSize TCalculatorForm::ClientSize() const {
  return size() - QSize(2 * FrameWidth(), 2 * FrameWidth());
}

void TCalculatorForm::LayoutControls() {
  // The keypad keeps its distance to the right and bottom edges; a narrower window pushes the
  // function panel (and then the switch strip) out on the left.
  const int frame = FrameWidth();
  const QSize client = ClientSize();
  const auto x = [&](int designLeft) { return frame + client.width() - (kDesignClientWidth - designLeft); };
  const auto y = [&](int designTop) { return frame + client.height() - (kDesignClientHeight - designTop); };

  valueEdit_->setGeometry(frame + kDisplayMargin, frame + kDisplayMargin, client.width() - 2 * kDisplayMargin,
                          kDisplayHeight);
  bracketInfo_->setGeometry(x(kBracketInfoLeft), y(kBracketInfoTop), kBracketInfoWidth, kBracketInfoHeight);
  okBtn_->setGeometry(x(kOkLeft), y(kDialogButtonTop), kDialogButtonWidth, kDialogButtonHeight);
  cancelBtn_->setGeometry(x(kCancelLeft), y(kDialogButtonTop), kDialogButtonWidth, kDialogButtonHeight);
  const auto designs = CalculatorButtons();
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const TCalculatorButtonDesign& design = designs[i];
    const int left = design.anchoredLeft ? frame + design.left : x(design.left);
    buttons_[i]->setGeometry(left, y(design.top), design.width, design.height);
  }
}

QRect TCalculatorForm::Bounds() const {
  return frameGeometry();
}

void TCalculatorForm::SetBounds(const QRect& bounds) {
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QSize extra = frame.size() - client.size();
  const QSize clientSize = bounds.size() - extra;
  setFixedSize(clientSize);
  move(bounds.topLeft());
}

void TCalculatorForm::SetWorkAreas(TWorkAreasFunction workAreas) {
  workAreas_ = std::move(workAreas);
}

QRect TCalculatorForm::MonitorWorkArea() const {
  const QList<QRect> areas = workAreas_ ? workAreas_() : QList<QRect>();
  if (areas.isEmpty()) {
    return {};
  }
  // The monitor that holds the most of the window, the primary one when none does.
  const QRect bounds = Bounds();
  QRect best = areas.front();
  qint64 bestArea = 0;
  for (const QRect& area : areas) {
    const QRect common = area & bounds;
    const qint64 size = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
    if (size > bestArea) {
      best = area;
      bestArea = size;
    }
  }
  return best;
}

void TCalculatorForm::UpdateLayout() {
  if (animating_) {
    EndAnimation();
  }
  const QRect bounds = Bounds();
  int left = bounds.left();
  int right = bounds.left() + bounds.width();
  int width = bounds.width();

  const bool switchShown = simpleToEngineer_->isVisible();
  if (ViewSwitchEnabled() && !switchShown) {
    width += kSwitchWidthStep;
  } else if (!ViewSwitchEnabled() && switchShown) {
    width -= kSwitchWidthStep;
  }
  simpleToEngineer_->setVisible(ViewSwitchEnabled());
  simpleToEngineer_->setEnabled(ViewSwitchEnabled());
  simpleToEngineer_->setText(EngineerView() ? QStringLiteral(">") : QStringLiteral("<"));

  const bool panelShown = inv_->isVisible();
  if (EngineerView() && !panelShown) {
    width += kEngineeringWidthStep;
  } else if (!EngineerView() && panelShown) {
    width -= kEngineeringWidthStep;
  }
  // A hidden action hides its button and silences its shortcut and its typed character.
  const auto designs = CalculatorActions();
  for (std::size_t i = 0; i < designs.size(); ++i) {
    if (designs[i].category == kEngineeringCategory) {
      actions_[i]->setEnabled(EngineerView());
      actions_[i]->setVisible(EngineerView());
    }
  }
  bracketInfo_->setVisible(EngineerView());

  switch (resizeAnchor_) {
  case raLeft: {
    right = left + width;
    const QRect area = MonitorWorkArea();
    const int areaRight = area.left() + area.width();
    if (!area.isNull() && right > areaRight) {
      right = areaRight;
      left = right - width;
    }
    break;
  }
  case raCenter: {
    const int d = (bounds.width() - width) / 2;
    left += d;
    right -= d;
    break;
  }
  case raRight: {
    left = right - width;
    const QRect area = MonitorWorkArea();
    if (!area.isNull() && left < area.left()) {
      left = area.left();
      right = left + width;
    }
    break;
  }
  }
  SetBounds(QRect(left, bounds.top(), right - left, bounds.height()));
}

void TCalculatorForm::SetEngineerView(bool on) {
  if (on != EngineerView()) {
    engine_.SetEngineerView(on);
    UpdateLayout();
  }
}

void TCalculatorForm::SetViewSwitchEnabled(bool on) {
  if (on != ViewSwitchEnabled()) {
    engine_.SetViewSwitchEnabled(on);
    UpdateLayout();
  }
}

void TCalculatorForm::MakeBorderless() {
  if (borderless_) {
    return;
  }
  const QSize client = ClientSize();
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  borderless_ = true;
  setFixedSize(client + QSize(2 * FrameWidth(), 2 * FrameWidth()));
  LayoutControls();
}

void TCalculatorForm::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (borderless_) {
    // The thin frame a borderless drop-down keeps.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void TCalculatorForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // While the window slides in, the controls stay where the full window puts them.
  if (!animating_) {
    LayoutControls();
  }
}

// --- Animation ----------------------------------------------------------------------------------

void TCalculatorForm::AnimateSlide(const QRect& start, int ms) {
  auto* animation = new QPropertyAnimation(this, "geometry", this);
  animation->setDuration(ms);
  animation->setStartValue(start);
  animation->setEndValue(geometry());
  StartAnimation(animation);
  setGeometry(start);
}

void TCalculatorForm::AnimateFade(int ms) {
  auto* animation = new QPropertyAnimation(this, "windowOpacity", this);
  animation->setDuration(ms);
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  StartAnimation(animation);
  setWindowOpacity(0.0);
}

void TCalculatorForm::StartAnimation(QAbstractAnimation* animation) {
  if (animating_) {
    EndAnimation();
  }
  animating_ = true;
  animationTarget_ = geometry();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  valueEdit_->setEnabled(false);
  bracketInfo_->setEnabled(false);
  animation_ = animation;
  connect(animation, &QAbstractAnimation::finished, this, &TCalculatorForm::EndAnimation);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TCalculatorForm::EndAnimation() {
  if (!animating_) {
    return;
  }
  animating_ = false;
  if (animation_ != nullptr) {
    animation_->disconnect(this);
    animation_->stop();
    animation_ = nullptr;
  }
  setWindowOpacity(1.0);
  setFixedSize(animationTarget_.size());
  setGeometry(animationTarget_);
  LayoutControls();
  valueEdit_->setEnabled(true);
  bracketInfo_->setEnabled(true);
  okBtn_->update();
  cancelBtn_->update();
}

// --- Events -------------------------------------------------------------------------------------

void TCalculatorForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  okBtn_->setFocus(Qt::OtherFocusReason);
  emit OnShow(this);
}

void TCalculatorForm::done(int result) {
  if (animating_) {
    EndAnimation();
  }
  if (result == QDialog::Accepted) {
    // "В&вод" closes every open bracket and completes the expression.
    while (!engine_.BracketStack().empty() && !engine_.ErrorShown()) {
      rightBracketBtn_->click();
    }
    if (engine_.CurrentRegister() != calculator::crgResult) {
      resultBtn_->click();
    }
  }
  if (engine_.ErrorShown() || result != QDialog::Accepted) {
    resetBtn_->click();
  }
  QDialog::done(result);
}

bool TCalculatorForm::event(QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
      PreviewKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::event(event);
}

bool TCalculatorForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::KeyPress:
  case QEvent::ShortcutOverride:
    if (PreviewKey(static_cast<QKeyEvent*>(event))) {
      return true;
    }
    break;
  case QEvent::FocusIn:
    if (watched == valueEdit_ || watched == bracketInfo_) {
      EditWindowEnter(static_cast<QLineEdit*>(watched));
    }
    break;
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
    // The displays stay fully selected: the mouse selects nothing in them.
    if (watched == valueEdit_ || watched == bracketInfo_) {
      return true;
    }
    break;
  default:
    break;
  }
  return QDialog::eventFilter(watched, event);
}

bool TCalculatorForm::PreviewKey(QKeyEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // The digit shortcuts belong to the main keyboard row; Qt would also give them the keypad's
    // digits, which the calculator leaves unbound.
    if (IsKeypadDigit(event)) {
      event->accept();
      return true;
    }
    return false;
  }
  if (FormKeyPress(event->text())) {
    event->accept();
    return true;
  }
  return false;
}

bool TCalculatorForm::FormKeyPress(const QString& text) {
  if (text.size() != 1) {
    return false;
  }
  const QChar typed = text.front();
  QAction* action = nullptr;
  // Either decimal mark types the separator, so 12.5 is not taken as 125 in a comma locale.
  if (controls::IsSeparatorChar(DecimalSeparatorOf(locale()).unicode(), typed.unicode())) {
    action = decimalSeparator_;
  } else {
    for (const TCalculatorCharDesign& design : CalculatorChars()) {
      if (typed == QChar(design.character)) {
        action = Action(design.action);
        break;
      }
    }
  }
  if (action == nullptr) {
    return false;
  }
  // A hidden engineering action keeps its character silent.
  if (action->isEnabled()) {
    action->trigger();
  }
  return true;
}

void TCalculatorForm::EditWindowEnter(QLineEdit* edit) {
  // The displays never keep the focus, so Enter always means "В&вод". A line edit drops its
  // selection when it loses the focus, so the text is selected once the focus has moved on.
  okBtn_->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

void TCalculatorForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) {
    engine_.SetSeparators(CalculatorSeparatorsOf(locale()));
    ADecimalSeparatorUpdate();
  }
}

void TCalculatorForm::ShowValueEditPopup(const QPoint& at) {
  UpdateActions();
  valueEditPopup_->popup(valueEdit_->mapToGlobal(at));
}

// --- What the engine shows ----------------------------------------------------------------------

void TCalculatorForm::Beep() {
  beepFunction();
}

void TCalculatorForm::SwitchChanged(calculator::CalcSwitch /*which*/, bool /*on*/) {
  SyncSwitches();
}

void TCalculatorForm::DisplayChanged(const std::string& text, bool error) {
  valueEdit_->setText(QString::fromStdString(text));
  QPalette palette = valueEdit_->palette();
  palette.setColor(QPalette::Text, error ? QColor(0xFF, 0x00, 0x00) : palette.color(QPalette::WindowText));
  valueEdit_->setPalette(palette);
  valueEdit_->selectAll();
  UpdateActions();
}

void TCalculatorForm::BracketInfoChanged(const std::string& text) {
  bracketInfo_->setText(QString::fromStdString(text));
  bracketInfo_->selectAll();
}

void TCalculatorForm::SyncSwitches() {
  inv_->setChecked(engine_.InvOn());
  hyp_->setChecked(engine_.HypOn());
  radians_->setChecked(engine_.RadiansOn());
  degrees_->setChecked(engine_.DegreesOn());
}

void TCalculatorForm::UpdateActions() {
  ACopyUpdate();
  APasteUpdate();
}

void TCalculatorForm::ACopyUpdate() {
  copy_->setEnabled(!engine_.ErrorShown());
}

void TCalculatorForm::APasteUpdate() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  paste_->setEnabled(!engine_.ErrorShown() && data != nullptr && data->hasText());
}

void TCalculatorForm::ADecimalSeparatorUpdate() {
  decimalSeparator_->setText(QString(DecimalSeparatorOf(locale())));
}

QString TCalculatorForm::SaveState() const {
  const std::string state = engine_.SaveState();
  return QString::fromLatin1(state.data(), static_cast<qsizetype>(state.size()));
}

void TCalculatorForm::LoadState(const QString& state) {
  const QByteArray bytes = state.toLatin1();
  engine_.LoadState(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// --- Action handlers ----------------------------------------------------------------------------

void TCalculatorForm::PressKey(std::string_view key) {
  if (const calculator::CalcKey* k = calculator::FindCalcKey(key)) {
    k->press(engine_);
  }
}

void TCalculatorForm::ACopyExecute() {
  QGuiApplication::clipboard()->setText(valueEdit_->selectedText());
}

void TCalculatorForm::APasteExecute() {
  const QString text = QGuiApplication::clipboard()->text();
  engine_.SetFunctionResult(ParseCalculatorNumber(text, DecimalSeparatorOf(locale())).value_or(0.0L));
}

void TCalculatorForm::ASimpleToEngineerExecute() {
  if (ViewSwitchEnabled()) {
    SetEngineerView(!EngineerView());
  }
}

} // namespace zentrel::widgets
