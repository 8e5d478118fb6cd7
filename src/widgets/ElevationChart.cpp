#include "widgets/ElevationChart.h"

#include "widgets/ChartNumbers.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zentrel::widgets {

namespace {

// nec2c's gain where there is no field.
constexpr double kNoField = -999.0;

std::vector<QPointF> SortedPoints(std::span<const analysis::TElevationSample> cut) {
  std::vector<QPointF> points;
  for (const auto& s : cut) {
    if (std::isfinite(s.elevation) && std::isfinite(s.gain)) {
      points.emplace_back(s.elevation, s.gain);
    }
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  return points;
}

void Fill(QLineSeries* series, const std::vector<QPointF>& points, double floor) {
  QList<QPointF> shown;
  shown.reserve(static_cast<qsizetype>(points.size()));
  for (const QPointF& p : points) {
    shown.append(QPointF(p.x(), std::max(p.y(), floor)));
  }
  series->replace(shown);
}

QString Degrees(double v) {
  return FigureNumber(v, 1);
}

} // namespace

TElevationChart::TElevationChart(QWidget* parent) : QChartView(parent) {
  auto* chart = new QChart();
  // setChart() lets go of the view's default chart without deleting it.
  std::unique_ptr<QChart> initial(this->chart());
  setChart(chart);
  LocalizeChart(chart);
  setRenderHint(QPainter::Antialiasing);
  chart->setTitle(tr("Диаграмма в вертикальной плоскости"));

  comparison_ = new QLineSeries(chart);
  comparison_->setPen(QPen(QColor(230, 120, 0), 2.0, Qt::DashLine));
  cut_ = new QLineSeries(chart);
  cut_->setPen(QPen(QColor(0, 90, 200), 2.0));
  takeoffLine_ = new QLineSeries(chart);
  takeoffLine_->setPen(QPen(QColor(215, 0, 0), 1.0, Qt::DashLine));
  takeoffMarker_ = new QScatterSeries(chart);
  takeoffMarker_->setColor(QColor(215, 0, 0));
  takeoffMarker_->setBorderColor(QColor(215, 0, 0));
  takeoffMarker_->setMarkerSize(9.0);

  elevationAxis_ = new QValueAxis(chart);
  elevationAxis_->setRange(0.0, 90.0);
  elevationAxis_->setTickCount(10);
  elevationAxis_->setLabelFormat(QStringLiteral("%.0f"));
  elevationAxis_->setTitleText(tr("Угол места, °"));
  gainAxis_ = new QValueAxis(chart);
  gainAxis_->setLabelFormat(QStringLiteral("%.0f"));
  gainAxis_->setTitleText(tr("Усиление, дБи"));
  chart->addAxis(elevationAxis_, Qt::AlignBottom);
  chart->addAxis(gainAxis_, Qt::AlignLeft);
  for (QXYSeries* series : {static_cast<QXYSeries*>(comparison_), static_cast<QXYSeries*>(cut_),
                            static_cast<QXYSeries*>(takeoffLine_), static_cast<QXYSeries*>(takeoffMarker_)}) {
    chart->addSeries(series);
    series->attachAxis(elevationAxis_);
    series->attachAxis(gainAxis_);
  }
  comparison_->setVisible(false);
  updateScale();
}

void TElevationChart::setCut(std::span<const analysis::TElevationSample> cut,
                             const std::optional<analysis::TTakeoff>& takeoff, const QString& name) {
  cutPoints_ = SortedPoints(cut);
  takeoff_ = takeoff;
  cut_->setName(name);
  if (takeoff) {
    QString width = Degrees(takeoff->beamwidth);
    if (takeoff->openBelow || takeoff->openAbove) {
      width = QStringLiteral("≥ ") + width;
    }
    takeoffMarker_->setName(tr("Угол излучения %1°, %2 дБи, ширина %3°")
                                .arg(Degrees(takeoff->elevation), FigureNumber(takeoff->gain, 2), width));
  }
  updateScale();
}

void TElevationChart::setComparison(std::span<const analysis::TElevationSample> cut, const QString& name) {
  comparisonPoints_ = SortedPoints(cut);
  comparison_->setName(name);
  comparison_->setVisible(!comparisonPoints_.empty());
  for (QLegendMarker* marker : chart()->legend()->markers(comparison_)) {
    marker->setVisible(!comparisonPoints_.empty());
  }
  updateScale();
}

void TElevationChart::updateScale() {
  double highest = -1e300;
  for (const auto* points : {&cutPoints_, &comparisonPoints_}) {
    for (const QPointF& p : *points) {
      if (p.y() > kNoField) {
        highest = std::max(highest, p.y());
      }
    }
  }
  // The top on a 5 dB step above the highest gain.
  const double top = highest > -1e300 ? 5.0 * std::ceil(highest / 5.0 + 1e-9) : 10.0;
  const double floor = top - kElevationChartRange;
  gainAxis_->setRange(floor, top);
  gainAxis_->setTickCount(static_cast<int>(kElevationChartRange / 5.0) + 1);
  Fill(cut_, cutPoints_, floor);
  Fill(comparison_, comparisonPoints_, floor);

  const bool marked = takeoff_.has_value() && !cutPoints_.empty();
  takeoffMarker_->setVisible(marked);
  takeoffLine_->setVisible(marked);
  // A legend marker follows its series' visibility: the line's own is hidden after it.
  for (QLegendMarker* marker : chart()->legend()->markers(takeoffMarker_)) {
    marker->setVisible(marked);
  }
  for (QLegendMarker* marker : chart()->legend()->markers(takeoffLine_)) {
    marker->setVisible(false);
  }
  if (marked) {
    takeoffMarker_->replace(QList<QPointF>{QPointF(takeoff_->elevation, takeoff_->gain)});
    takeoffLine_->replace(
        QList<QPointF>{QPointF(takeoff_->elevation, floor), QPointF(takeoff_->elevation, takeoff_->gain)});
  } else {
    takeoffMarker_->clear();
    takeoffLine_->clear();
  }
}

QImage TElevationChart::renderImage(QSize size) {
  const QSize previous = this->size();
  resize(size);
  // The chart lays out its axes and titles on posted events; a hidden view has not had them yet.
  QCoreApplication::sendPostedEvents();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    render(&painter);
  }
  resize(previous);
  return image;
}

} // namespace zentrel::widgets
