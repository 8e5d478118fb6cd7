#include "widgets/ModelTextView.h"

#include "app/ModelFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <array>
#include <climits>
#include <cmath>

namespace zentrel::widgets {

namespace {

constexpr std::size_t kTabColumns = 8;
constexpr int kMargin = 4; // pixels between the frame and the first column
constexpr int kAutoScrollMs = 50;

// The character of every windows-1251 byte (U+FFFD for the one byte the code page leaves free).
const std::array<char16_t, 256>& CodePage() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString ch = QString::fromStdString(app::DecodeWindows1251(std::string_view(&byte, 1)));
      t[b] = ch.size() == 1 ? ch.at(0).unicode() : u'\uFFFD';
    }
    return t;
  }();
  return table;
}

std::size_t Advance(char ch, std::size_t column) {
  return ch == '\t' ? kTabColumns - column % kTabColumns : 1;
}

// The column where byte `bytes` of a line starts, tabs expanded.
std::size_t ColumnOf(std::string_view line, std::size_t bytes) {
  std::size_t column = 0;
  for (std::size_t i = 0; i < bytes && i < line.size(); ++i) {
    column += Advance(line[i], column);
  }
  return column;
}

// The byte whose start lies nearest to the (fractional) column x.
std::size_t ByteAtColumn(std::string_view line, double x) {
  std::size_t column = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::size_t next = column + Advance(line[i], column);
    if (x < (static_cast<double>(column) + static_cast<double>(next)) / 2) {
      return i;
    }
    column = next;
  }
  return line.size();
}

// The characters of a line that cover the columns [from, to), one per column (tabs as blanks);
// start receives the column of the first one.
QString Segment(std::string_view line, std::size_t from, std::size_t to, std::size_t& start) {
  const auto& codePage = CodePage();
  QString out;
  std::size_t column = 0;
  std::size_t i = 0;
  for (; i < line.size(); ++i) {
    const std::size_t next = column + Advance(line[i], column);
    if (next > from) {
      break;
    }
    column = next;
  }
  start = column;
  for (; i < line.size() && column < to; ++i) {
    const char ch = line[i];
    if (ch == '\t') {
      const std::size_t next = column + Advance(ch, column);
      out.append(QString(static_cast<qsizetype>(next - column), QLatin1Char(' ')));
      column = next;
    } else {
      out.append(QChar(codePage[static_cast<unsigned char>(ch)]));
      ++column;
    }
  }
  return out;
}

int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX));
}

} // namespace

TModelTextView::TModelTextView(QWidget* parent)
    : QAbstractScrollArea(parent), text_(std::make_shared<const app::TModelText>()),
      textFont_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  copyAction_ = new QAction(tr("Копировать"), this);
  copyAction_->setObjectName(QStringLiteral("CopyAction"));
  copyAction_->setShortcut(QKeySequence::Copy);
  copyAction_->setShortcutContext(Qt::WidgetShortcut);
  connect(copyAction_, &QAction::triggered, this, [this] { Copy(); });
  selectAllAction_ = new QAction(tr("Выделить всё"), this);
  selectAllAction_->setObjectName(QStringLiteral("SelectAllAction"));
  selectAllAction_->setShortcut(QKeySequence::SelectAll);
  selectAllAction_->setShortcutContext(Qt::WidgetShortcut);
  connect(selectAllAction_, &QAction::triggered, this, [this] { SelectAll(); });

  BuildFindBar();
  UpdateMetrics();
  UpdateScrollBars();
}

TModelTextView::~TModelTextView() = default;

void TModelTextView::BuildFindBar() {
  findBar_ = new QWidget(this);
  findBar_->setObjectName(QStringLiteral("FindBar"));
  findBar_->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(findBar_);
  layout->setContentsMargins(4, 2, 4, 2);
  auto* label = new QLabel(tr("Найти:"), findBar_);
  findEdit_ = new QLineEdit(findBar_);
  findEdit_->setObjectName(QStringLiteral("FindEdit"));
  findEdit_->setToolTip(tr("Текст для поиска"));
  label->setBuddy(findEdit_);
  findNextBtn_ = new QToolButton(findBar_);
  findNextBtn_->setObjectName(QStringLiteral("FindNextBtn"));
  findNextBtn_->setText(tr("Далее"));
  findNextBtn_->setToolTip(tr("Найти далее (F3)"));
  findPreviousBtn_ = new QToolButton(findBar_);
  findPreviousBtn_->setObjectName(QStringLiteral("FindPreviousBtn"));
  findPreviousBtn_->setText(tr("Назад"));
  findPreviousBtn_->setToolTip(tr("Найти назад (Shift+F3)"));
  findCaseBox_ = new QCheckBox(tr("Учитывать регистр"), findBar_);
  findCaseBox_->setObjectName(QStringLiteral("FindCaseBox"));
  findStatus_ = new QLabel(findBar_);
  findStatus_->setObjectName(QStringLiteral("FindStatusLabel"));
  auto* close = new QToolButton(findBar_);
  close->setObjectName(QStringLiteral("FindCloseBtn"));
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  close->setToolTip(tr("Закрыть (Esc)"));
  // The field keeps room for a few words; the message takes what is left.
  findEdit_->setMinimumWidth(findEdit_->fontMetrics().averageCharWidth() * 16);
  findStatus_->setMinimumWidth(0);
  findStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  layout->addWidget(label);
  layout->addWidget(findEdit_, 2);
  layout->addWidget(findNextBtn_);
  layout->addWidget(findPreviousBtn_);
  layout->addWidget(findCaseBox_);
  layout->addWidget(findStatus_, 1);
  layout->addWidget(close);
  findBar_->hide();

  connect(findNextBtn_, &QToolButton::clicked, this, [this] { FindNext(true); });
  connect(findPreviousBtn_, &QToolButton::clicked, this, [this] { FindNext(false); });
  connect(close, &QToolButton::clicked, this, &TModelTextView::HideFind);
  connect(findEdit_, &QLineEdit::textEdited, this, [this] { SetFindStatus(QString()); });
  connect(findCaseBox_, &QCheckBox::toggled, this, [this] { SetFindStatus(QString()); });
  findEdit_->installEventFilter(this);
}

// ---- Text and selection ----

void TModelTextView::SetText(std::shared_ptr<const app::TModelText> text) {
  text_ = text ? std::move(text) : std::make_shared<const app::TModelText>();
  anchor_ = 0;
  cursor_ = 0;
  selecting_ = false;
  autoScroll_.stop();
  widestColumns_ = text_->LineCount() == 0 ? 0 : ColumnOf(text_->Line(text_->LongestLineNumber()), SIZE_MAX);
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  WidenForVisibleLines();
  copyAction_->setEnabled(false);
  SetFindStatus(QString());
  viewport()->update();
}

QString TModelTextView::Decode(std::size_t start, std::size_t end) const {
  const auto& codePage = CodePage();
  const std::string_view bytes = std::string_view(text_->Bytes()).substr(start, end - start);
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char ch : bytes) {
    if (ch != '\r') { // within the text a CR only comes before LF
      out.append(QChar(codePage[static_cast<unsigned char>(ch)]));
    }
  }
  return out;
}

std::string TModelTextView::PlainText() const {
  const std::size_t size = text_->Bytes().size();
  // Without the line end of the last line.
  return Decode(0, size >= 2 ? size - 2 : size).toStdString();
}

void TModelTextView::SetSelection(std::size_t anchor, std::size_t cursor) {
  const std::size_t size = text_->Bytes().size();
  anchor_ = std::min(anchor, size);
  cursor_ = std::min(cursor, size);
  copyAction_->setEnabled(HasSelection());
  viewport()->update();
}

void TModelTextView::SelectAll() {
  const std::size_t count = text_->LineCount();
  SetSelection(0, count == 0 ? 0 : text_->LineStart(count - 1) + text_->Line(count - 1).size());
}

std::string TModelTextView::SelectedText() const {
  return Decode(SelectionStart(), SelectionEnd()).toStdString();
}

void TModelTextView::Copy() const {
  if (HasSelection()) {
    QApplication::clipboard()->setText(Decode(SelectionStart(), SelectionEnd()));
  }
}

void TModelTextView::SetCursor(std::size_t position, bool keepAnchor) {
  cursor_ = position;
  if (!keepAnchor) {
    anchor_ = position;
  }
  copyAction_->setEnabled(HasSelection());
  viewport()->update();
}

// ---- Find ----

void TModelTextView::ShowFind() {
  // A short selection within one line is what the user is likely to look for.
  if (HasSelection() && SelectionEnd() - SelectionStart() <= 200 &&
      text_->LineAt(SelectionStart()) == text_->LineAt(SelectionEnd())) {
    findEdit_->setText(Decode(SelectionStart(), SelectionEnd()));
  }
  if (!findBar_->isVisible()) {
    findBar_->show();
    setViewportMargins(0, 0, 0, findBar_->sizeHint().height());
    PlaceFindBar();
  }
  findEdit_->setFocus(Qt::ShortcutFocusReason);
  findEdit_->selectAll();
}

void TModelTextView::HideFind() {
  if (findBar_->isVisible()) {
    findBar_->hide();
    setViewportMargins(0, 0, 0, 0);
  }
  SetFindStatus(QString());
  setFocus(Qt::OtherFocusReason);
}

bool TModelTextView::FindNext(bool forward) {
  const QString needle = findEdit_->text();
  if (needle.isEmpty()) {
    ShowFind();
    return false;
  }
  const std::size_t from = forward ? (HasSelection() ? SelectionEnd() : cursor_) : SelectionStart();
  const auto match = text_->Find(needle.toStdString(), from, forward, findCaseBox_->isChecked());
  if (!match) {
    SetFindStatus(tr("Не найдено"));
    return false;
  }
  SetSelection(match->offset, match->offset + match->length);
  EnsureVisible(match->offset, match->offset + match->length);
  if (match->wrapped) {
    SetFindStatus(forward ? tr("Поиск продолжен с начала") : tr("Поиск продолжен с конца"));
  } else {
    SetFindStatus(QString());
  }
  return true;
}

void TModelTextView::SetFindStatus(const QString& text) {
  findStatus_->setText(text);
}

// ---- Geometry ----

void TModelTextView::UpdateMetrics() {
  const QFontMetricsF metrics(textFont_, viewport());
  const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
  charWidth_ = width > 0 ? width : 8;
  lineHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
  ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
}

std::size_t TModelTextView::FirstVisibleLine() const {
  return static_cast<std::size_t>(verticalScrollBar()->value());
}

int TModelTextView::PageLines() const {
  return std::max(1, viewport()->height() / lineHeight_);
}

void TModelTextView::UpdateScrollBars() {
  const std::size_t count = text_->LineCount();
  const auto page = static_cast<std::size_t>(PageLines());
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, ClampToInt(count > page ? static_cast<long long>(count - page) : 0));
  vertical->setPageStep(static_cast<int>(page));
  vertical->setSingleStep(1);
  // One column more than the widest line, for a selected line end.
  const double width = static_cast<double>(widestColumns_ + 1) * charWidth_ + 2 * kMargin;
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, ClampToInt(static_cast<long long>(std::ceil(width)) - viewport()->width()));
  horizontal->setPageStep(std::max(1, viewport()->width()));
  horizontal->setSingleStep(std::max(1, static_cast<int>(std::lround(charWidth_))));
}

void TModelTextView::WidenForVisibleLines() {
  const std::size_t first = FirstVisibleLine();
  const std::size_t last = std::min(text_->LineCount(), first + static_cast<std::size_t>(PageLines()) + 1);
  std::size_t widest = widestColumns_;
  for (std::size_t line = first; line < last; ++line) {
    widest = std::max(widest, ColumnOf(text_->Line(line), SIZE_MAX));
  }
  if (widest != widestColumns_) {
    widestColumns_ = widest;
    UpdateScrollBars();
  }
}

void TModelTextView::PlaceFindBar() {
  if (findBar_->isVisible()) {
    const QRect area = viewport()->geometry();
    findBar_->setGeometry(area.left(), area.bottom() + 1, area.width(), findBar_->sizeHint().height());
  }
}

void TModelTextView::EnsureVisible(std::size_t start, std::size_t end) {
  if (text_->LineCount() == 0) {
    return;
  }
  const std::size_t line = text_->LineAt(start);
  const std::size_t first = FirstVisibleLine();
  const auto page = static_cast<std::size_t>(PageLines());
  if (line < first || line >= first + page) {
    verticalScrollBar()->setValue(ClampToInt(static_cast<long long>(line - std::min(line, page / 2))));
  }
  const std::string_view bytes = text_->Line(line);
  const std::size_t lineStart = text_->LineStart(line);
  const std::size_t startColumn = ColumnOf(bytes, start - lineStart);
  const std::size_t endColumn =
      text_->LineAt(end) == line ? ColumnOf(bytes, end - lineStart) : ColumnOf(bytes, SIZE_MAX) + 1;
  const double left = static_cast<double>(startColumn) * charWidth_;
  const double right = static_cast<double>(endColumn) * charWidth_ + 2 * kMargin;
  QScrollBar* horizontal = horizontalScrollBar();
  const int width = viewport()->width();
  if (left < horizontal->value()) {
    horizontal->setValue(static_cast<int>(left));
  } else if (right > horizontal->value() + width) {
    horizontal->setValue(static_cast<int>(std::min(left, right - width)));
  }
}

std::size_t TModelTextView::PositionAt(const QPoint& point) const {
  const std::size_t count = text_->LineCount();
  if (count == 0) {
    return 0;
  }
  const long long row = static_cast<long long>(FirstVisibleLine()) +
                        static_cast<long long>(std::floor(static_cast<double>(point.y()) / lineHeight_));
  const auto line =
      static_cast<std::size_t>(std::clamp<long long>(row, 0, static_cast<long long>(count) - 1));
  const double column = (point.x() + horizontalScrollBar()->value() - kMargin) / charWidth_;
  return text_->LineStart(line) + ByteAtColumn(text_->Line(line), column);
}

QPointF TModelTextView::PointAt(std::size_t position) const {
  if (text_->LineCount() == 0) {
    return QPointF(kMargin - horizontalScrollBar()->value(), 0);
  }
  const std::size_t line = text_->LineAt(position);
  const double row = static_cast<double>(line) - static_cast<double>(FirstVisibleLine());
  const std::size_t column = ColumnOf(text_->Line(line), position - text_->LineStart(line));
  return QPointF(kMargin - horizontalScrollBar()->value() + static_cast<double>(column) * charWidth_,
                 row * lineHeight_);
}

// ---- Events ----

bool TModelTextView::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // These keys belong to the view while it has the focus, whatever the window binds them to.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key == QKeySequence::Copy || key == QKeySequence::SelectAll || key == QKeySequence::Find ||
        key == QKeySequence::FindNext || key == QKeySequence::FindPrevious ||
        (key->key() == Qt::Key_Escape && findBar_->isVisible())) {
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

bool TModelTextView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) {
    UpdateScrollBars();
    WidenForVisibleLines();
    PlaceFindBar();
  }
  return QAbstractScrollArea::viewportEvent(event);
}

bool TModelTextView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == findEdit_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = (key->modifiers() & Qt::ShiftModifier) != 0;
    const bool handled = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                         key->key() == Qt::Key_Escape || key == QKeySequence::FindNext ||
                         key == QKeySequence::FindPrevious;
    if (handled && event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    if (handled) {
      if (key->key() == Qt::Key_Escape) {
        HideFind();
      } else if (key == QKeySequence::FindPrevious) {
        FindNext(false);
      } else if (key == QKeySequence::FindNext) {
        FindNext(true);
      } else {
        FindNext(!shift);
      }
      return true;
    }
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

void TModelTextView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setFont(textFont_);
  const QPalette& colours = palette();
  const QRect area = event->rect();
  const std::size_t first = FirstVisibleLine();
  const std::size_t last =
      std::min(text_->LineCount(), first + static_cast<std::size_t>(viewport()->height() / lineHeight_) + 1);
  const int scrolled = horizontalScrollBar()->value();
  const double left = kMargin - scrolled; // x of column 0
  const auto fromColumn =
      static_cast<std::size_t>(std::max(0.0, std::floor((scrolled - kMargin) / charWidth_)));
  const auto toColumn =
      fromColumn + static_cast<std::size_t>(std::ceil(viewport()->width() / charWidth_)) + 2;
  const std::size_t selStart = SelectionStart();
  const std::size_t selEnd = SelectionEnd();
  auto x = [&](std::size_t column) { return left + static_cast<double>(column) * charWidth_; };

  for (std::size_t line = first; line < last; ++line) {
    const int top = static_cast<int>(line - first) * lineHeight_;
    if (top > area.bottom() || top + lineHeight_ <= area.top()) {
      continue;
    }
    const std::string_view bytes = text_->Line(line);
    const std::size_t lineStart = text_->LineStart(line);
    std::size_t segmentStart = 0;
    const QString segment = Segment(bytes, fromColumn, toColumn, segmentStart);
    const std::size_t segmentEnd = segmentStart + static_cast<std::size_t>(segment.size());

    // The selected columns of this line; a selection that goes on past the line end covers one more.
    std::size_t selFrom = segmentEnd;
    std::size_t selTo = segmentEnd;
    if (HasSelection() && selStart <= lineStart + bytes.size() && selEnd > lineStart) {
      selFrom = ColumnOf(bytes, std::max(selStart, lineStart) - lineStart);
      selTo = selEnd > lineStart + bytes.size() ? ColumnOf(bytes, bytes.size()) + 1
                                                : ColumnOf(bytes, selEnd - lineStart);
      painter.fillRect(
          QRectF(x(selFrom), top, static_cast<double>(selTo - selFrom) * charWidth_, lineHeight_),
          colours.color(QPalette::Highlight));
    }
    const int baseline = top + ascent_;
    auto draw = [&](std::size_t from, std::size_t to, QPalette::ColorRole role) {
      from = std::clamp(from, segmentStart, segmentEnd);
      to = std::clamp(to, from, segmentEnd);
      if (to > from) {
        painter.setPen(colours.color(role));
        painter.drawText(QPointF(x(from), baseline), segment.mid(static_cast<qsizetype>(from - segmentStart),
                                                                 static_cast<qsizetype>(to - from)));
      }
    };
    draw(segmentStart, selFrom, QPalette::Text);
    draw(selFrom, selTo, QPalette::HighlightedText);
    draw(selTo, segmentEnd, QPalette::Text);
  }
  paintedFirst_ = first;
  paintedLast_ = last;
}

void TModelTextView::scrollContentsBy(int /*dx*/, int dy) {
  if (dy != 0) {
    WidenForVisibleLines();
  }
  viewport()->update();
}

void TModelTextView::keyPressEvent(QKeyEvent* event) {
  QScrollBar* vertical = verticalScrollBar();
  QScrollBar* horizontal = horizontalScrollBar();
  const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
  if (event == QKeySequence::Copy) {
    Copy();
  } else if (event == QKeySequence::SelectAll) {
    SelectAll();
  } else if (event == QKeySequence::Find) {
    ShowFind();
  } else if (event == QKeySequence::FindNext) {
    FindNext(true);
  } else if (event == QKeySequence::FindPrevious) {
    FindNext(false);
  } else if (event->key() == Qt::Key_Escape && findBar_->isVisible()) {
    HideFind();
  } else if (event->key() == Qt::Key_Up) {
    vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
  } else if (event->key() == Qt::Key_Down) {
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  } else if (event->key() == Qt::Key_PageUp) {
    vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
  } else if (event->key() == Qt::Key_PageDown) {
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
  } else if (event->key() == Qt::Key_Left) {
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
  } else if (event->key() == Qt::Key_Right) {
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  } else if (event->key() == Qt::Key_Home) {
    if (control) {
      vertical->setValue(0);
    }
    horizontal->setValue(0);
  } else if (event->key() == Qt::Key_End) {
    if (control) {
      vertical->setValue(vertical->maximum());
      horizontal->setValue(0);
    } else {
      horizontal->setValue(horizontal->maximum());
    }
  } else {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  event->accept();
}

void TModelTextView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  SetCursor(PositionAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
  selecting_ = true;
  event->accept();
}

void TModelTextView::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || (event->buttons() & Qt::LeftButton) == 0) {
    QAbstractScrollArea::mouseMoveEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  SetCursor(PositionAt(point), true);
  // Dragging past an edge keeps scrolling while the mouse stays there.
  if (viewport()->rect().contains(point)) {
    autoScroll_.stop();
  } else if (!autoScroll_.isActive()) {
    autoScroll_.start(kAutoScrollMs, this);
  }
  event->accept();
}

void TModelTextView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    selecting_ = false;
    autoScroll_.stop();
    event->accept();
    return;
  }
  QAbstractScrollArea::mouseReleaseEvent(event);
}

void TModelTextView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || text_->LineCount() == 0) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  // The whole line with its line end, so copying it gives a line.
  const std::size_t line = text_->LineAt(PositionAt(event->position().toPoint()));
  const std::size_t end = line + 1 < text_->LineCount() ? text_->LineStart(line + 1)
                                                        : text_->LineStart(line) + text_->Line(line).size();
  SetSelection(text_->LineStart(line), end);
  selecting_ = false;
  event->accept();
}

void TModelTextView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != autoScroll_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
  const QRect area = viewport()->rect();
  if (point.y() < area.top()) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  } else if (point.y() > area.bottom()) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  if (point.x() < area.left()) {
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  } else if (point.x() > area.right()) {
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  SetCursor(PositionAt(point), true);
}

void TModelTextView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("ModelTextMenu"));
  copyAction_->setEnabled(HasSelection());
  selectAllAction_->setEnabled(text_->LineCount() > 0);
  menu.addAction(copyAction_);
  menu.addAction(selectAllAction_);
  menu.exec(event->globalPos());
}

} // namespace zentrel::widgets
