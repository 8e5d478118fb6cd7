#pragma once

#include "analysis/Takeoff.h"

#include <QChartView>
#include <QImage>
#include <QString>

#include <optional>
#include <span>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace zentrel::widgets {

// The elevation cut through the main azimuth, 0° (horizon) to 90° (zenith), gain in dBi, with the
// take-off angle marked by a point and a vertical line named with its values, and an optional cut of
// another design for comparison. The gain scale spans kElevationChartRange dB below its top; lower
// points (and nec2c's -999.99 where there is no field) are drawn on its floor.
class TElevationChart final : public QChartView {
  Q_OBJECT

public:
  explicit TElevationChart(QWidget* parent = nullptr);

  void setCut(std::span<const analysis::TElevationSample> cut,
              const std::optional<analysis::TTakeoff>& takeoff, const QString& name);
  // A cut kept for comparison; an empty cut removes it.
  void setComparison(std::span<const analysis::TElevationSample> cut, const QString& name);

  QLineSeries* cutSeries() const { return cut_; }
  QLineSeries* comparisonSeries() const { return comparison_; }
  QScatterSeries* takeoffMarker() const { return takeoffMarker_; }
  QLineSeries* takeoffLine() const { return takeoffLine_; }
  QValueAxis* elevationAxis() const { return elevationAxis_; }
  QValueAxis* gainAxis() const { return gainAxis_; }

  // The chart drawn into an image of this size, e.g. to save as PNG.
  QImage renderImage(QSize size);

  static constexpr double kElevationChartRange = 40.0;

private:
  void updateScale();

  QLineSeries* cut_ = nullptr;
  QLineSeries* comparison_ = nullptr;
  QScatterSeries* takeoffMarker_ = nullptr;
  QLineSeries* takeoffLine_ = nullptr;
  QValueAxis* elevationAxis_ = nullptr;
  QValueAxis* gainAxis_ = nullptr;
  std::vector<QPointF> cutPoints_;
  std::vector<QPointF> comparisonPoints_;
  std::optional<analysis::TTakeoff> takeoff_;
};

} // namespace zentrel::widgets
