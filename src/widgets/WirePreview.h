#pragma once

#include "app/ModelPreview.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace zentrel::widgets {

// The colours of the drawing; the tests look for them.
QColor PreviewBackground();
QColor PreviewWireColour();
QColor PreviewLightWireColour();
QColor PreviewSourceColour();
QColor PreviewLoadColour();

// The wires of a model in an orthographic view: drag with the left button to turn it, the wheel zooms
// about the cursor, the middle button or Shift with the left button moves it. Keys: F fits the model
// into the view, 1 top, 2 front, 3 side, 4 isometric view, arrows turn it, + and - zoom.
class TWirePreview final : public QWidget {
  Q_OBJECT

public:
  // Above this many wires the lines are drawn without antialiasing.
  static constexpr std::size_t kAntialiasWires = 5'000;
  // While the view is dragged at most about this many wires are drawn (every n-th one).
  static constexpr std::size_t kDragWires = 50'000;
  // Still, at most about this many: a bigger model is drawn thinned out, so no frame holds up the
  // window (a million wires would take about a tenth of a second).
  static constexpr std::size_t kStillWires = 100'000;
  // Up to this many markers are drawn as shapes; more become dots, at most kDotMarkers of them.
  static constexpr std::size_t kShapeMarkers = 2'000;
  static constexpr std::size_t kDotMarkers = 20'000;
  // Markers this close to the cursor (pixels) show their tool tip.
  static constexpr double kPickRadius = 6;

  explicit TWirePreview(QWidget* parent = nullptr);
  ~TWirePreview() override;

  // A new scene. fit: show it fitted into the view (a new page) instead of keeping the zoom and the
  // offset the user chose.
  void SetScene(std::shared_ptr<const app::TPreviewScene> scene, bool fit);
  // No scene: an empty view with a short note in the middle.
  void ClearScene(const QString& note);
  const app::TPreviewScene* Scene() const { return scene_.get(); }
  QString Note() const { return note_; }

  app::TViewAngles Angles() const { return angles_; }
  void SetAngles(app::TViewAngles angles);
  // The view fits the model again and keeps it fitted until the user zooms or moves it.
  void Fit();
  bool Fitted() const { return fitted_; }
  void ShowStandardView(app::TStandardView view);

  // The view as it maps the model into a viewport of the given size.
  app::TProjection Projection(double width, double height) const;
  // The current view drawn into an image of the given size; dragging: as while the view is dragged
  // (a big model thinned out).
  QImage Render(QSize size, bool dragging = false) const;
  // The tool tip of the marker at a point of the widget, empty when there is none.
  QString MarkerTip(QPointF at) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

private:
  enum class TDrag { None, Rotate, Pan };

  void Paint(QPainter& painter, QSize size, bool dragging) const;
  void PaintGround(QPainter& painter, const app::TProjection& projection) const;
  void PaintWires(QPainter& painter, const app::TProjection& projection, bool dragging) const;
  void PaintMarkers(QPainter& painter, const app::TProjection& projection) const;
  void PaintAxes(QPainter& painter, QSize size) const;
  // Turns a fitted view into the explicit zoom and offset it shows, before the user changes them.
  void Unfit();
  // Zooms by factor keeping the model point under (x, y) in place.
  void ZoomAt(double factor, double x, double y);

  std::shared_ptr<const app::TPreviewScene> scene_;
  QString note_;
  app::TViewAngles angles_;
  bool fitted_ = true;
  app::TPoint3 centre_;
  double pixelsPerMetre_ = 1;
  double panX_ = 0;
  double panY_ = 0;
  TDrag drag_ = TDrag::None;
  QPointF lastPos_;
  // Reused between paints, so a big model allocates nothing per frame.
  mutable std::vector<QLineF> lines_;
  mutable std::vector<QPointF> sourceDots_;
  mutable std::vector<QPointF> loadDots_;
};

} // namespace zentrel::widgets
