#pragma once

// The area of the main window's pages: each page in a scroll area of the designed width, and the list
// of the pages' names beside them, which gives way as the window narrows.

#include <QObject>
#include <QScrollArea>
#include <QString>
#include <QStyledItemDelegate>

class QHBoxLayout;
class QListWidget;
class QSplitter;
class QTabWidget;

namespace zentrel::widgets {

// The designed width of the pages: a page is never laid out wider, so with the preview hidden its
// labels stay beside their fields.
inline constexpr int kPageWidth = 649;

// The area of a page. It asks for the page's whole height and its designed width, so the window opens
// with no page needing its scroll bar when the screen has room; a smaller window scrolls the page.
class TPageScroll final : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override;
};

// Keeps the page list as wide as its longest name while the window has room for it; a narrower window
// first narrows the preview (the splitter does that), then the list, whose names are then shortened,
// and only then the pages, which scroll.
class TPageListFitter final : public QObject {
public:
  TPageListFitter(QWidget* window, QHBoxLayout* row, QListWidget* list, QTabWidget* pages,
                  QSplitter* splitter);
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Fit();

  QWidget* window_;
  QHBoxLayout* row_;
  QListWidget* list_;
  QTabWidget* pages_;
  QSplitter* splitter_;
  int full_ = 0;  // the longest name in full
  int least_ = 0; // a few letters of each
};

// Draws a page's name with its accelerator letter underlined, as its tab did; a name shortened to fit a
// narrow list is drawn as the list draws it.
class TPageItemDelegate final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A caption without its "&" mark, as a list shows it.
QString WithoutMnemonic(QString caption);

} // namespace zentrel::widgets
