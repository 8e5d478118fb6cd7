#include "widgets/SmithChart.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

namespace zentrel::widgets {
namespace {

using TComplex = std::complex<double>;

const QSize kSize(400, 400);

double Distance(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(SmithChart, MapsNormalisedImpedancesOntoTheChart) {
  const QRectF square = TSmithChart::ChartSquare(kSize);
  ASSERT_GT(square.width(), 300.0);
  EXPECT_DOUBLE_EQ(square.width(), square.height());
  const QPointF centre = square.center();
  const double radius = square.width() / 2;

  // The match in the middle, the short at the left edge, the open at the right.
  EXPECT_LT(Distance(TSmithChart::MapNormalised({1, 0}, square), centre), 1e-9);
  EXPECT_LT(Distance(TSmithChart::MapNormalised({0, 0}, square), QPointF(square.left(), centre.y())), 1e-9);
  EXPECT_LT(Distance(TSmithChart::MapNormalised({std::numeric_limits<double>::infinity(), 0}, square),
                     QPointF(square.right(), centre.y())),
            1e-9);
  // An inductance of x = 1 at the top, a capacitance of x = −1 at the bottom.
  EXPECT_LT(Distance(TSmithChart::MapNormalised({0, 1}, square), QPointF(centre.x(), square.top())), 1e-9);
  EXPECT_LT(Distance(TSmithChart::MapNormalised({0, -1}, square), QPointF(centre.x(), square.bottom())),
            1e-9);
  // Every pure reactance on the rim, inductive ones above the real axis.
  for (const double x : {0.05, 0.3, 2.0, 40.0, -0.3, -4.0}) {
    const QPointF p = TSmithChart::MapNormalised({0, x}, square);
    EXPECT_NEAR(Distance(p, centre), radius, 1e-9) << x;
    EXPECT_EQ(p.y() < centre.y(), x > 0) << x;
  }
  // Resistances on the real axis: r = 3 has Γ = 0.5.
  EXPECT_LT(
      Distance(TSmithChart::MapNormalised({3, 0}, square), QPointF(centre.x() + radius / 2, centre.y())),
      1e-9);
}

TEST(SmithChart, ImpedanceAtAFrequencyIsInterpolatedInsideTheBandOnly) {
  TSmithCurve curve;
  curve.frequencies = {14.0, 14.2, 14.4};
  curve.impedances = {{40, -20}, {50, 0}, {80, 40}};
  EXPECT_EQ(TSmithChart::ImpedanceAt(curve, 14.2), TComplex(50, 0));
  const auto between = TSmithChart::ImpedanceAt(curve, 14.3);
  ASSERT_TRUE(between.has_value());
  EXPECT_NEAR(between->real(), 65.0, 1e-9);
  EXPECT_NEAR(between->imag(), 20.0, 1e-9);
  EXPECT_FALSE(TSmithChart::ImpedanceAt(curve, 13.9).has_value());
  EXPECT_FALSE(TSmithChart::ImpedanceAt(curve, 14.5).has_value());
}

// A design matched at its working frequency 14.2 MHz, so the marker sits in the middle of the chart.
TSmithCurve Design() {
  TSmithCurve curve;
  curve.name = QStringLiteral("Ромб");
  curve.frequencies = {14.0, 14.1, 14.2, 14.3, 14.4};
  curve.impedances = {{25, -40}, {35, -20}, {50, 0}, {70, 25}, {100, 60}};
  curve.workingFrequency = 14.2;
  return curve;
}

QPoint Pixel(QPointF p) {
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

TEST(SmithChart, DrawsTheCurveTheMarkerAndTheComparisonInTheirColours) {
  TSmithChart chart;
  chart.setReferenceImpedance(50.0);
  chart.setCurve(Design());
  TSmithCurve kept;
  kept.name = QStringLiteral("Эталон");
  kept.frequencies = {14.0, 14.2, 14.4};
  kept.impedances = {{150, 100}, {200, 50}, {300, -50}};
  chart.setComparison(kept);

  const QImage image = chart.renderImage(kSize);
  ASSERT_EQ(image.size(), kSize);
  const QRectF square = TSmithChart::ChartSquare(kSize);

  const auto marker = chart.markerPoint(kSize);
  ASSERT_TRUE(marker.has_value());
  EXPECT_LT(Distance(*marker, square.center()), 1e-9);
  EXPECT_EQ(image.pixelColor(Pixel(*marker)), TSmithChart::MarkerColour());
  // A point of the band away from the marker: z = 0.5 − j0.8.
  const QPointF band = TSmithChart::MapNormalised(TComplex(25, -40) / 50.0, square);
  EXPECT_EQ(image.pixelColor(Pixel(band)), TSmithChart::CurveColour());
  // A point of the kept design: z = 3 + j2.
  const QPointF kept150 = TSmithChart::MapNormalised(TComplex(150, 100) / 50.0, square);
  EXPECT_EQ(image.pixelColor(Pixel(kept150)), TSmithChart::ComparisonColour());
  // Outside the chart, in the lower right corner: the background.
  EXPECT_EQ(image.pixelColor(kSize.width() - 6, kSize.height() - 6), TSmithChart::BackgroundColour());
  // The rim at the short circuit is drawn.
  const QPointF shortCircuit = TSmithChart::MapNormalised({0, 0}, square);
  EXPECT_NE(image.pixelColor(Pixel(shortCircuit + QPointF(0.5, 0))), TSmithChart::BackgroundColour());
}

TEST(SmithChart, TheMarkerFollowsTheWorkingFrequencyAndTheReferenceImpedance) {
  TSmithChart chart;
  TSmithCurve curve = Design();
  curve.workingFrequency = 14.0;
  chart.setCurve(curve);
  const QRectF square = TSmithChart::ChartSquare(kSize);
  auto marker = chart.markerPoint(kSize);
  ASSERT_TRUE(marker.has_value());
  EXPECT_LT(Distance(*marker, TSmithChart::MapNormalised(TComplex(25, -40) / 50.0, square)), 1e-9);
  const QImage image = chart.renderImage(kSize);
  EXPECT_EQ(image.pixelColor(Pixel(*marker)), TSmithChart::MarkerColour());

  // Against 25 Ω the point of 25 − j40 Ω is z = 1 − j1.6.
  chart.setReferenceImpedance(25.0);
  marker = chart.markerPoint(kSize);
  ASSERT_TRUE(marker.has_value());
  EXPECT_LT(Distance(*marker, TSmithChart::MapNormalised({1.0, -1.6}, square)), 1e-9);
  // A reference that is not an impedance is ignored.
  chart.setReferenceImpedance(0.0);
  EXPECT_DOUBLE_EQ(chart.referenceImpedance(), 25.0);

  // A working frequency outside the band is not marked.
  curve.workingFrequency = 15.0;
  chart.setCurve(curve);
  EXPECT_FALSE(chart.markerPoint(kSize).has_value());
  curve.workingFrequency.reset();
  chart.setCurve(curve);
  EXPECT_FALSE(chart.markerPoint(kSize).has_value());
}

} // namespace
} // namespace zentrel::widgets
