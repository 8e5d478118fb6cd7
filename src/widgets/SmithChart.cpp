#include "widgets/SmithChart.h"

#include "widgets/ChartNumbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zentrel::widgets {

namespace {

using TComplex = std::complex<double>;

// The values of the grid: circles of constant r and arcs of constant ±x.
constexpr std::array<double, 5> kGridValues{0.2, 0.5, 1.0, 2.0, 5.0};

QString Number(double v) {
  return FigureLocale().toString(v, 'g', 4);
}

QPointF GammaPoint(TComplex gamma, const QRectF& square) {
  const double radius = square.width() / 2;
  return {square.center().x() + radius * gamma.real(), square.center().y() - radius * gamma.imag()};
}

// A circle of the Γ plane (centre, radius) in pixels.
QRectF GammaCircle(TComplex centre, double radius, const QRectF& square) {
  const QPointF c = GammaPoint(centre, square);
  const double r = radius * square.width() / 2;
  return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

} // namespace

TSmithChart::TSmithChart(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSmithChart::setReferenceImpedance(double z0) {
  if (z0 > 0 && std::isfinite(z0)) {
    z0_ = z0;
    update();
  }
}

void TSmithChart::setCurve(TSmithCurve curve) {
  curve_ = std::move(curve);
  update();
}

void TSmithChart::setComparison(std::optional<TSmithCurve> curve) {
  comparison_ = std::move(curve);
  update();
}

QRectF TSmithChart::ChartSquare(QSize size) {
  const double shortSide = std::min(size.width(), size.height());
  // Room around the rim for the values of the x arcs.
  const double margin = std::max(28.0, 0.07 * shortSide);
  const double side = std::max(10.0, shortSide - 2 * margin);
  return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

QPointF TSmithChart::MapNormalised(TComplex z, const QRectF& square) {
  const TComplex gamma =
      std::isinf(z.real()) || std::isinf(z.imag()) ? TComplex(1.0, 0.0) : (z - 1.0) / (z + 1.0);
  return GammaPoint(gamma, square);
}

std::optional<TComplex> TSmithChart::ImpedanceAt(const TSmithCurve& curve, double frequency) {
  const std::size_t n = std::min(curve.frequencies.size(), curve.impedances.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (curve.frequencies[i] == frequency) {
      return curve.impedances[i];
    }
    if (i + 1 < n && curve.frequencies[i] < frequency && frequency < curve.frequencies[i + 1]) {
      const double t = (frequency - curve.frequencies[i]) / (curve.frequencies[i + 1] - curve.frequencies[i]);
      return curve.impedances[i] + t * (curve.impedances[i + 1] - curve.impedances[i]);
    }
  }
  return std::nullopt;
}

std::optional<QPointF> TSmithChart::markerPoint(QSize size) const {
  if (!curve_.workingFrequency) {
    return std::nullopt;
  }
  const auto z = ImpedanceAt(curve_, *curve_.workingFrequency);
  if (!z) {
    return std::nullopt;
  }
  return MapNormalised(*z / z0_, ChartSquare(size));
}

QImage TSmithChart::renderImage(QSize size) const {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(BackgroundColour());
  QPainter painter(&image);
  paint(painter, size);
  return image;
}

QColor TSmithChart::CurveColour() {
  return {0, 90, 200};
}
QColor TSmithChart::ComparisonColour() {
  return {230, 120, 0};
}
QColor TSmithChart::MarkerColour() {
  return {215, 0, 0};
}
QColor TSmithChart::BackgroundColour() {
  return Qt::white;
}

QSize TSmithChart::sizeHint() const {
  return {440, 440};
}

QSize TSmithChart::minimumSizeHint() const {
  return {200, 200};
}

void TSmithChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), BackgroundColour());
  paint(painter, size());
}

void TSmithChart::paint(QPainter& painter, QSize size) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF square = ChartSquare(size);
  paintGrid(painter, square);
  if (comparison_) {
    paintCurve(painter, square, *comparison_, ComparisonColour(), true);
  }
  paintCurve(painter, square, curve_, CurveColour(), false);
  paintLegend(painter, size);
}

void TSmithChart::paintGrid(QPainter& painter, const QRectF& square) const {
  const QColor gridColour(200, 200, 200);
  const QColor labelColour(110, 110, 110);
  painter.save();
  QPainterPath disc;
  disc.addEllipse(square);
  painter.setClipPath(disc);
  painter.setPen(QPen(gridColour, 1.0));
  painter.setBrush(Qt::NoBrush);
  for (const double r : kGridValues) {
    painter.drawEllipse(GammaCircle({r / (1 + r), 0.0}, 1 / (1 + r), square));
  }
  for (const double x : kGridValues) {
    for (const double sign : {1.0, -1.0}) {
      painter.drawEllipse(GammaCircle({1.0, sign / x}, 1 / x, square));
    }
  }
  painter.drawLine(GammaPoint({-1, 0}, square), GammaPoint({1, 0}, square));
  painter.restore();

  painter.setPen(QPen(QColor(90, 90, 90), 1.5));
  painter.drawEllipse(square);

  QFont font = painter.font();
  font.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.85));
  painter.setFont(font);
  painter.setPen(labelColour);
  const QFontMetricsF metrics(font);
  // The values of r just above the real axis, left of where each circle crosses it.
  for (const double r : kGridValues) {
    const QPointF at = GammaPoint({(r - 1) / (r + 1), 0.0}, square);
    const QString text = Number(r);
    painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) - 2, at.y() - 3), text);
  }
  // The values of x outside the rim, where each arc meets it.
  const double radius = square.width() / 2;
  for (const double x : kGridValues) {
    for (const double sign : {1.0, -1.0}) {
      const TComplex rim = (TComplex(0, sign * x) - 1.0) / (TComplex(0, sign * x) + 1.0);
      const QPointF at(square.center().x() + (radius + 13) * rim.real(),
                       square.center().y() - (radius + 13) * rim.imag());
      const QString text = (sign > 0 ? QStringLiteral("+j") : QStringLiteral("−j")) + Number(x);
      const QRectF box(at.x() - 24, at.y() - 8, 48, 16);
      painter.drawText(box, Qt::AlignCenter, text);
    }
  }
  painter.drawText(QRectF(square.left() - 26, square.center().y() - 8, 22, 16),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
  painter.drawText(QRectF(square.right() + 4, square.center().y() - 8, 22, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("∞"));
}

void TSmithChart::paintCurve(QPainter& painter, const QRectF& square, const TSmithCurve& curve,
                             const QColor& colour, bool comparison) const {
  const std::size_t n = std::min(curve.frequencies.size(), curve.impedances.size());
  if (n == 0) {
    return;
  }
  QPolygonF line;
  for (std::size_t i = 0; i < n; ++i) {
    line << MapNormalised(curve.impedances[i] / z0_, square);
  }
  painter.setPen(QPen(colour, 2.0, comparison ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(line);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (const QPointF& p : line) {
    painter.drawEllipse(p, 3.0, 3.0);
  }
  if (!curve.workingFrequency) {
    return;
  }
  const auto z = ImpedanceAt(curve, *curve.workingFrequency);
  if (!z) {
    return;
  }
  const QPointF at = MapNormalised(*z / z0_, square);
  if (comparison) {
    painter.setPen(QPen(colour, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, 7.0, 7.0);
    return;
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(MarkerColour());
  painter.drawEllipse(at, 5.5, 5.5);
  painter.setPen(MarkerColour());
  painter.drawText(at + QPointF(9, -7), tr("%1 МГц").arg(Number(*curve.workingFrequency)));
}

void TSmithChart::paintLegend(QPainter& painter, QSize size) const {
  struct TRow {
    QString text;
    QColor colour;
    bool dot;
    Qt::PenStyle style = Qt::SolidLine;
  };
  std::vector<TRow> rows;
  if (!curve_.name.isEmpty() && !curve_.impedances.empty()) {
    rows.push_back({curve_.name, CurveColour(), false});
  }
  if (comparison_ && !comparison_->name.isEmpty() && !comparison_->impedances.empty()) {
    rows.push_back({comparison_->name, ComparisonColour(), false, Qt::DashLine});
  }
  if (markerPoint(size)) {
    rows.push_back({tr("рабочая частота"), MarkerColour(), true});
  }
  rows.push_back({tr("Z0 = %1 Ом").arg(Number(z0_)), QColor(90, 90, 90), false});

  const QFontMetricsF metrics(painter.font());
  double width = 0;
  for (const TRow& row : rows) {
    width = std::max(width, metrics.horizontalAdvance(row.text));
  }
  const double line = metrics.height() + 2;
  const QRectF box(4, 4, width + 38, line * static_cast<double>(rows.size()) + 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 220));
  painter.drawRect(box);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double y = box.top() + 3 + line * (static_cast<double>(i) + 0.5);
    if (rows[i].dot) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(rows[i].colour);
      painter.drawEllipse(QPointF(box.left() + 16, y), 4.0, 4.0);
    } else if (i + 1 < rows.size()) {
      painter.setPen(QPen(rows[i].colour, 2.0, rows[i].style));
      painter.drawLine(QPointF(box.left() + 6, y), QPointF(box.left() + 26, y));
    }
    painter.setPen(rows[i].colour);
    painter.drawText(QRectF(box.left() + 32, y - line / 2, width + 4, line), Qt::AlignLeft | Qt::AlignVCenter,
                     rows[i].text);
  }
}

} // namespace zentrel::widgets
