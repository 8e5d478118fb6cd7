#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <complex>
#include <optional>
#include <vector>

namespace zentrel::widgets {

// The impedances of one design across a band, with the working frequency to mark.
struct TSmithCurve {
  QString name;
  std::vector<double> frequencies;              // MHz, ascending
  std::vector<std::complex<double>> impedances; // Ω, one per frequency
  std::optional<double> workingFrequency;       // MHz; marked when inside the band
};

// A Smith chart of the band's impedances normalised to Z0 (Qt Charts has no such view, so it is
// painted): the unit circle, circles of constant r and arcs of constant x with their values, the
// current design's curve with its working frequency marked, an optional second design in another
// colour, and a legend. Inductive impedances are in the upper half.
class TSmithChart final : public QWidget {
  Q_OBJECT

public:
  explicit TSmithChart(QWidget* parent = nullptr);

  void setReferenceImpedance(double z0);
  double referenceImpedance() const { return z0_; }
  void setCurve(TSmithCurve curve);
  // A design kept for comparison; nullopt removes it.
  void setComparison(std::optional<TSmithCurve> curve);
  const TSmithCurve& curve() const { return curve_; }

  // The square of the unit circle in a picture of this size.
  static QRectF ChartSquare(QSize size);
  // Where a normalised impedance z lies in that square: Γ = (z − 1) / (z + 1), +x of Γ to the right,
  // +y (inductive) up. An infinite z is the open circuit at the right.
  static QPointF MapNormalised(std::complex<double> z, const QRectF& square);
  // The impedance at a frequency of the curve, interpolated between its points; nullopt outside it.
  static std::optional<std::complex<double>> ImpedanceAt(const TSmithCurve& curve, double frequency);
  // Where the working frequency of the current design is marked in a picture of this size.
  std::optional<QPointF> markerPoint(QSize size) const;

  // The chart painted into an image of this size (white background), e.g. to save as PNG.
  QImage renderImage(QSize size) const;

  static QColor CurveColour();
  static QColor ComparisonColour();
  static QColor MarkerColour();
  static QColor BackgroundColour();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void paint(QPainter& painter, QSize size) const;
  void paintGrid(QPainter& painter, const QRectF& square) const;
  void paintCurve(QPainter& painter, const QRectF& square, const TSmithCurve& curve, const QColor& colour,
                  bool comparison) const;
  void paintLegend(QPainter& painter, QSize size) const;

  double z0_ = 50.0;
  TSmithCurve curve_;
  std::optional<TSmithCurve> comparison_;
};

} // namespace zentrel::widgets
