#pragma once

#include "app/ModelText.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QFont>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zentrel::widgets {

// The model-text page: a read-only view of a model file's bytes. It keeps no text of its own; it
// decodes and lays out only the lines it paints, so a text of millions of lines opens as fast as a
// short one. Positions (selection, matches) are byte offsets into the text's Bytes() that lie
// within a line or at its end, never inside a line end.
class TModelTextView final : public QAbstractScrollArea {
  Q_OBJECT

public:
  explicit TModelTextView(QWidget* parent = nullptr);
  ~TModelTextView() override;

  // Shows another text (nullptr: an empty one), from the top, with nothing selected.
  void SetText(std::shared_ptr<const app::TModelText> text);
  const std::shared_ptr<const app::TModelText>& Text() const { return text_; }
  // The bytes a save writes.
  const std::string& Bytes() const { return text_->Bytes(); }
  // The text as UTF-8 with "\n" between lines: for tests and short texts.
  std::string PlainText() const;

  bool HasSelection() const { return anchor_ != cursor_; }
  std::size_t SelectionStart() const { return std::min(anchor_, cursor_); }
  std::size_t SelectionEnd() const { return std::max(anchor_, cursor_); }
  void SetSelection(std::size_t anchor, std::size_t cursor);
  void SelectAll();
  // The selection as UTF-8 with "\n" between lines.
  std::string SelectedText() const;
  // Puts the selection on the clipboard; nothing happens without a selection.
  void Copy() const;

  // Opens the find bar and puts the focus into its field.
  void ShowFind();
  void HideFind();
  QWidget* FindBar() const { return findBar_; }
  // Looks for the find field's text from the selection on and selects the match, scrolled into
  // view. Returns false and says "Не найдено" when there is none.
  bool FindNext(bool forward);

  // The first line at the top of the view and the number of lines that fit into it.
  std::size_t FirstVisibleLine() const;
  int PageLines() const;
  // The lines the last paint decoded and drew, [first, last); both 0 before the first paint.
  std::size_t PaintedFirst() const { return paintedFirst_; }
  std::size_t PaintedLast() const { return paintedLast_; }
  // The top left corner of the character at a position, in viewport coordinates.
  QPointF PointAt(std::size_t position) const;
  int LineHeight() const { return lineHeight_; }
  // Scrolls so that the bytes [start, end) are in view.
  void EnsureVisible(std::size_t start, std::size_t end);

protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildFindBar();
  void PlaceFindBar();
  void UpdateMetrics();
  void UpdateScrollBars();
  void WidenForVisibleLines();
  // The position under a point of the viewport, held to the text.
  std::size_t PositionAt(const QPoint& point) const;
  void SetCursor(std::size_t position, bool keepAnchor);
  void SetFindStatus(const QString& text);
  // Bytes of the text as UTF-16, line ends as "\n".
  QString Decode(std::size_t start, std::size_t end) const;

  std::shared_ptr<const app::TModelText> text_;
  std::size_t anchor_ = 0;
  std::size_t cursor_ = 0;
  bool selecting_ = false;
  QBasicTimer autoScroll_;
  QFont textFont_;
  qreal charWidth_ = 8;
  int lineHeight_ = 16;
  int ascent_ = 12;
  // The widest line in columns that is known: the longest one, widened by lines shown since.
  std::size_t widestColumns_ = 0;
  std::size_t paintedFirst_ = 0;
  std::size_t paintedLast_ = 0;

  QAction* copyAction_ = nullptr;
  QAction* selectAllAction_ = nullptr;
  QWidget* findBar_ = nullptr;
  QLineEdit* findEdit_ = nullptr;
  QToolButton* findNextBtn_ = nullptr;
  QToolButton* findPreviousBtn_ = nullptr;
  QCheckBox* findCaseBox_ = nullptr;
  QLabel* findStatus_ = nullptr;
};

} // namespace zentrel::widgets
