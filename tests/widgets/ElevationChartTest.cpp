#include "widgets/ElevationChart.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zentrel::widgets {
namespace {

using analysis::TElevationSample;

// A horizontal wire half a wavelength over perfect ground (8 dBi at 30°), in 0.5° steps, nec2c's
// -999.99 at the horizon.
std::vector<TElevationSample> HalfWaveCut() {
  std::vector<TElevationSample> cut;
  for (int i = 0; i <= 180; ++i) {
    const double e = i * 0.5;
    const double s = std::sin(std::numbers::pi * std::sin(e * std::numbers::pi / 180));
    cut.push_back({e, s * s > 1e-12 ? 8.0 + 10 * std::log10(s * s) : -999.99});
  }
  return cut;
}

TEST(ElevationChart, HoldsTheCutOnAScaleInDbiWithTheTakeoffAngleMarked) {
  const auto cut = HalfWaveCut();
  const auto takeoff = analysis::FindTakeoff(cut);
  ASSERT_TRUE(takeoff.has_value());
  TElevationChart chart;
  chart.setCut(cut, takeoff, QStringLiteral("Диполь"));

  EXPECT_DOUBLE_EQ(chart.elevationAxis()->min(), 0.0);
  EXPECT_DOUBLE_EQ(chart.elevationAxis()->max(), 90.0);
  // 8 dBi at most: the scale from −30 to 10 dBi.
  EXPECT_DOUBLE_EQ(chart.gainAxis()->max(), 10.0);
  EXPECT_DOUBLE_EQ(chart.gainAxis()->min(), -30.0);

  const auto points = chart.cutSeries()->points();
  ASSERT_EQ(points.size(), static_cast<qsizetype>(cut.size()));
  for (std::size_t i = 0; i < cut.size(); ++i) {
    EXPECT_DOUBLE_EQ(points[static_cast<qsizetype>(i)].x(), cut[i].elevation);
    // Points below the scale (the horizon's -999.99 among them) lie on its floor.
    EXPECT_DOUBLE_EQ(points[static_cast<qsizetype>(i)].y(), std::max(cut[i].gain, -30.0)) << cut[i].elevation;
  }
  EXPECT_EQ(chart.cutSeries()->name(), QStringLiteral("Диполь"));

  ASSERT_TRUE(chart.takeoffMarker()->isVisible());
  ASSERT_EQ(chart.takeoffMarker()->count(), 1);
  EXPECT_DOUBLE_EQ(chart.takeoffMarker()->at(0).x(), takeoff->elevation);
  EXPECT_DOUBLE_EQ(chart.takeoffMarker()->at(0).y(), takeoff->gain);
  EXPECT_NEAR(chart.takeoffMarker()->at(0).x(), 30.0, 0.1);
  EXPECT_EQ(chart.takeoffMarker()->name(), QStringLiteral("Угол излучения 30.0°, 8.00 дБи, ширина 34.1°"));
  // The line from the floor up to the marker.
  ASSERT_EQ(chart.takeoffLine()->count(), 2);
  EXPECT_DOUBLE_EQ(chart.takeoffLine()->at(0).x(), takeoff->elevation);
  EXPECT_DOUBLE_EQ(chart.takeoffLine()->at(1).x(), takeoff->elevation);
  EXPECT_DOUBLE_EQ(chart.takeoffLine()->at(0).y(), -30.0);
  EXPECT_DOUBLE_EQ(chart.takeoffLine()->at(1).y(), takeoff->gain);
  EXPECT_FALSE(chart.comparisonSeries()->isVisible());
  // In the legend: the cut and the marker with its values, not the line (the legend shows with the view).
  chart.show();
  QCoreApplication::processEvents();
  const QLegend* legend = chart.chart()->legend();
  EXPECT_TRUE(legend->markers(chart.cutSeries()).front()->isVisible());
  EXPECT_TRUE(legend->markers(chart.takeoffMarker()).front()->isVisible());
  EXPECT_FALSE(legend->markers(chart.takeoffLine()).front()->isVisible());
  EXPECT_FALSE(legend->markers(chart.comparisonSeries()).front()->isVisible());
}

TEST(ElevationChart, AComparisonCutWidensTheScaleAndCanBeRemoved) {
  const auto cut = HalfWaveCut();
  TElevationChart chart;
  chart.setCut(cut, analysis::FindTakeoff(cut), QStringLiteral("Сейчас"));
  // Unsorted, 4 dB stronger: the top moves to 15 dBi.
  std::vector<TElevationSample> kept{{20.0, 12.0}, {10.0, 9.0}, {30.0, 7.5}};
  chart.setComparison(kept, QStringLiteral("Эталон"));
  EXPECT_TRUE(chart.comparisonSeries()->isVisible());
  EXPECT_EQ(chart.comparisonSeries()->name(), QStringLiteral("Эталон"));
  ASSERT_EQ(chart.comparisonSeries()->count(), 3);
  EXPECT_EQ(chart.comparisonSeries()->at(0), QPointF(10.0, 9.0));
  EXPECT_EQ(chart.comparisonSeries()->at(2), QPointF(30.0, 7.5));
  EXPECT_DOUBLE_EQ(chart.gainAxis()->max(), 15.0);
  EXPECT_DOUBLE_EQ(chart.gainAxis()->min(), -25.0);
  EXPECT_DOUBLE_EQ(chart.takeoffLine()->at(0).y(), -25.0);

  chart.setComparison({}, QString());
  EXPECT_FALSE(chart.comparisonSeries()->isVisible());
  EXPECT_DOUBLE_EQ(chart.gainAxis()->max(), 10.0);
}

TEST(ElevationChart, NoTakeoffNoMarkerAndAnOpenLobeSaysItsWidthIsAtLeast) {
  TElevationChart chart;
  const std::vector<TElevationSample> flat{{0, 3.0}, {45, 3.5}, {90, 3.0}};
  chart.setCut(flat, std::nullopt, QStringLiteral("Ровно"));
  EXPECT_FALSE(chart.takeoffMarker()->isVisible());
  EXPECT_EQ(chart.takeoffMarker()->count(), 0);
  EXPECT_EQ(chart.takeoffLine()->count(), 0);

  const auto takeoff = analysis::FindTakeoff(flat);
  ASSERT_TRUE(takeoff && takeoff->openBelow && takeoff->openAbove);
  chart.setCut(flat, takeoff, QStringLiteral("Ровно"));
  EXPECT_TRUE(chart.takeoffMarker()->isVisible());
  EXPECT_EQ(chart.takeoffMarker()->name(), QStringLiteral("Угол излучения 45.0°, 3.50 дБи, ширина ≥ 90.0°"));
}

TEST(ElevationChart, RendersIntoAnImageOfTheAskedSize) {
  const auto cut = HalfWaveCut();
  TElevationChart chart;
  chart.resize(300, 200);
  chart.setCut(cut, analysis::FindTakeoff(cut), QStringLiteral("Диполь"));
  const QImage image = chart.renderImage(QSize(640, 420));
  ASSERT_EQ(image.size(), QSize(640, 420));
  int curve = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      curve += image.pixelColor(x, y) == QColor(0, 90, 200) ? 1 : 0;
    }
  }
  EXPECT_GT(curve, 200); // the cut is drawn
  EXPECT_EQ(chart.size(), QSize(300, 200));
}

} // namespace
} // namespace zentrel::widgets
