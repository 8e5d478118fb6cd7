#include "widgets/RoundBevel.h"

#include <QPainter>
#include <QPalette>

namespace zentrel::widgets {

TRoundBevel::TRoundBevel(QWidget* parent)
    : QWidget(parent), color_(palette().color(QPalette::Inactive, QPalette::Mid)) {
  resize(50, 50);
}

void TRoundBevel::SetBevelWidth(int value) {
  if (value == bevelWidth_ || value <= 0) {
    return;
  }
  bevelWidth_ = value;
  update();
}

void TRoundBevel::SetRoundingRadius(int value) {
  if (value == roundingRadius_ || value < 0) {
    return;
  }
  roundingRadius_ = value;
  update();
}

void TRoundBevel::SetColor(const QColor& value) {
  if (value == color_) {
    return;
  }
  color_ = value;
  update();
}

void TRoundBevel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  Paint(painter);
}

void TRoundBevel::Paint(QPainter& painter) const {
  painter.setPen(QPen(color_, bevelWidth_, Qt::SolidLine));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the outline, so the outline is inset by half the pen to stay inside: it
  // runs from (a, a) to (width - a, height - a), the far edges exclusive (an aliased outline covers
  // one pixel beyond its rectangle's width). RoundingRadius is the size of the corner ellipse.
  const int a = bevelWidth_ / 2;
  const QRect outline(a, a, width() - 2 * a - 1, height() - 2 * a - 1);
  const qreal radius = roundingRadius_ / 2.0;
  painter.drawRoundedRect(outline, radius, radius, Qt::AbsoluteSize);
}

} // namespace zentrel::widgets
