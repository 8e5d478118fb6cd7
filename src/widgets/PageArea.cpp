#include "widgets/PageArea.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>

namespace zentrel::widgets {

QSize TPageScroll::sizeHint() const {
  const int frame = 2 * frameWidth();
  const QSize content = widget() != nullptr ? widget()->sizeHint() : QSize();
  return {kPageWidth, content.height() + frame};
}

TPageListFitter::TPageListFitter(QWidget* window, QHBoxLayout* row, QListWidget* list, QTabWidget* pages,
                                 QSplitter* splitter)
    : QObject(window), window_(window), row_(row), list_(list), pages_(pages), splitter_(splitter) {
  full_ =
      list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 4;
  least_ = std::min(full_, list->fontMetrics().averageCharWidth() * 12);
  list->setFixedWidth(full_); // so the window's first size holds every name
  window->installEventFilter(this);
  splitter->installEventFilter(this);
}

bool TPageListFitter::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) ||
      (watched == splitter_ && event->type() == QEvent::LayoutRequest)) {
    Fit();
  }
  return QObject::eventFilter(watched, event);
}

void TPageListFitter::Fit() {
  if (!window_->isVisible()) {
    return; // the sizes are the real ones only once the window is shown
  }
  // The width a page needs to show its fields without scrolling sideways.
  int page = 0;
  for (int i = 0; i < pages_->count(); ++i) {
    if (const auto* area = qobject_cast<const QScrollArea*>(pages_->widget(i)); area && area->widget()) {
      page = std::max(page, area->widget()->minimumSizeHint().width() + 2 * area->frameWidth() +
                                area->verticalScrollBar()->sizeHint().width() + 2);
    }
  }
  const int pagesFrame = pages_->width() - (pages_->currentWidget() ? pages_->currentWidget()->width() : 0);
  // What the splitter holds beside the pages at the least: the preview, the analysis, the handles.
  const int beside = std::max(0, splitter_->minimumSizeHint().width() - pages_->minimumSizeHint().width());
  const QMargins margins = window_->layout() ? window_->layout()->contentsMargins() : QMargins();
  const int room = window_->width() - margins.left() - margins.right() - std::max(0, row_->spacing()) -
                   beside - page - std::max(0, pagesFrame);
  const int width = std::clamp(room, least_, full_);
  if (width != list_->width() || list_->minimumWidth() != width) {
    list_->setFixedWidth(width);
  }
}

void TPageItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
  const QString caption = index.data(Qt::UserRole).toString();
  // The margin the style keeps on either side of an item's text.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  if (caption.isEmpty() || item.fontMetrics.horizontalAdvance(item.text) > textRect.width() - 2 * margin) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  item.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
  const bool selected = (item.state & QStyle::State_Selected) != 0;
  const QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) == 0  ? QPalette::Disabled
                                     : (item.state & QStyle::State_Active) == 0 ? QPalette::Inactive
                                                                                : QPalette::Normal;
  painter->save();
  painter->setFont(item.font);
  painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(textRect.adjusted(margin, 0, -margin, 0),
                    static_cast<int>(item.displayAlignment) | Qt::TextShowMnemonic, caption);
  painter->restore();
}

QString WithoutMnemonic(QString caption) {
  for (qsizetype at = caption.indexOf('&'); at >= 0 && at < caption.size();
       at = caption.indexOf('&', at + 1)) {
    caption.remove(at, 1); // "&&" leaves one "&", which the next search passes over
  }
  return caption;
}

} // namespace zentrel::widgets
