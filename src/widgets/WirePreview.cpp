/*
 * Draws a shared wire scene in a widget and turns mouse and key input into changes of the view.
 * The view is either fitted or explicit. When fitted, Projection recomputes the fit from FitBox on
 * every paint, so a resize keeps the model fitted. When explicit, it uses the stored centre_,
 * pixelsPerMetre_ and pan. Zooming and panning call Unfit first, which freezes the current fit
 * into those stored values so the picture does not jump. Paint fills the background, then draws
 * ground, wires, markers and the corner axes in that order, and Render reuses it to draw into an
 * image.
 */
#include "widgets/WirePreview.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace zentrel::widgets {

namespace {

using app::TPoint3;
using app::TPreviewScene;
using app::TProjection;

// Free share of the view at each edge of a fitted model.
constexpr double kFitMargin = 0.05;
// One notch of the wheel (120 units) zooms by this factor.
constexpr double kWheelStep = 1.2;
// An arrow key turns the view by this many degrees.
constexpr double kKeyTurn = 5;
// Length of the axis arrows in the corner, pixels.
constexpr double kAxisLength = 28;

// Keeps only the screen position; the projected depth is dropped.
QPointF At(const app::TScreenPoint& p) {
  return {p.x, p.y};
}

// The ground drawn under a model: a little more than its plan, at ground level.
struct TGroundRect {
  double x0, x1, y0, y1, z;
};
// The border is a tenth of the longer plan side, so a 20 × 8 plan gets 2 on every side. The
// negated test also catches a NaN border. A model with no plan extent, such as a single vertical
// wire, falls back to a quarter wavelength, or 1 when there is no wavelength.
TGroundRect GroundRect(const TPreviewScene& scene) {
  double border = std::max(scene.high.x - scene.low.x, scene.high.y - scene.low.y) * 0.1;
  if (!(border > 0)) {
    border = scene.wavelength > 0 ? scene.wavelength / 4 : 1.0;
  }
  return {scene.low.x - border, scene.high.x + border, scene.low.y - border, scene.high.y + border,
          scene.groundZ};
}

// The box a fitted view shows: the wires, and the ground when there is ground, so the plane stays
// in sight under a raised model.
TPreviewScene FitBox(const TPreviewScene& scene) {
  // Only the bounds are filled in; every other field of the box keeps its default.
  TPreviewScene box;
  box.low = scene.low;
  box.high = scene.high;
  if (scene.ground) {
    const TGroundRect g = GroundRect(scene);
    // The ground may lie below or above the wires, so min and max keep both the ground and the
    // wires in the box.
    box.low = {g.x0, g.y0, std::min(box.low.z, g.z)};
    box.high = {g.x1, g.y1, std::max(box.high.z, g.z)};
  }
  return box;
}

} // namespace

QColor PreviewBackground() {
  return {255, 255, 255};
}
QColor PreviewWireColour() {
  return {25, 45, 140};
}
QColor PreviewLightWireColour() {
  return {165, 180, 210};
}
QColor PreviewSourceColour() {
  return {220, 30, 30};
}
QColor PreviewLoadColour() {
  return {0, 150, 70};
}

// Paint fills the whole area itself, so the opaque attribute spares Qt clearing the background
// first.
TWirePreview::TWirePreview(QWidget* parent) : QWidget(parent) {
  setObjectName("WirePreview");
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setToolTip(QString()); // the tool tips come from the markers
}

TWirePreview::~TWirePreview() = default;

// With fit false, fitted_ stays as it was: a fitted view stays fitted, and an explicit one keeps
// its zoom and pan for the new scene.
void TWirePreview::SetScene(std::shared_ptr<const app::TPreviewScene> scene, bool fit) {
  scene_ = std::move(scene);
  note_.clear();
  if (fit) {
    fitted_ = true;
  }
  update();
}

void TWirePreview::ClearScene(const QString& note) {
  scene_.reset();
  note_ = note;
  update();
}

// Non-finite angles are dropped whole. Azimuth wraps into [0, 360): -5 becomes 355 and 725 becomes
// 5. Elevation stops at the poles instead of wrapping.
void TWirePreview::SetAngles(app::TViewAngles angles) {
  if (!std::isfinite(angles.azimuth) || !std::isfinite(angles.elevation)) {
    return;
  }
  angles.azimuth = std::fmod(angles.azimuth, 360.0);
  if (angles.azimuth < 0) {
    angles.azimuth += 360.0;
  }
  angles.elevation = std::clamp(angles.elevation, -90.0, 90.0);
  angles_ = angles;
  update();
}

// centre_ and pixelsPerMetre_ are left as they are; they are unused while fitted_ is true.
void TWirePreview::Fit() {
  fitted_ = true;
  panX_ = panY_ = 0;
  update();
}

void TWirePreview::ShowStandardView(app::TStandardView view) {
  angles_ = app::StandardViewAngles(view);
  Fit();
}

// Without a scene, the fit is taken over a default, empty scene. The fitted branch passes no pan.
TProjection TWirePreview::Projection(double width, double height) const {
  if (fitted_) {
    const app::TFit fit =
        app::FitScene(scene_ ? FitBox(*scene_) : TPreviewScene(), angles_, width, height, kFitMargin);
    return {angles_, fit.centre, fit.pixelsPerMetre, width, height};
  }
  return {angles_, centre_, pixelsPerMetre_, width, height, panX_, panY_};
}

// Fits at the widget's own size, the same size paintEvent projects with, so the explicit values
// reproduce what is on screen. Once unfitted, further calls change nothing, so repeated calls
// during a drag keep the user's values.
void TWirePreview::Unfit() {
  if (!fitted_) {
    return;
  }
  const app::TFit fit =
      app::FitScene(scene_ ? FitBox(*scene_) : TPreviewScene(), angles_, width(), height(), kFitMargin);
  centre_ = fit.centre;
  pixelsPerMetre_ = fit.pixelsPerMetre;
  panX_ = panY_ = 0;
  fitted_ = false;
}

// Unfit comes before the check, so even a refused zoom leaves the view explicit. A zoom that would
// become zero, negative or non-finite is refused.
void TWirePreview::ZoomAt(double factor, double x, double y) {
  Unfit();
  const double zoomed = pixelsPerMetre_ * factor;
  if (!std::isfinite(zoomed) || zoomed <= 0) {
    return;
  }
  // The point under the cursor sits (x - origin) / zoom from the centre; keep it there.
  const double originX = width() / 2.0 + panX_;
  const double originY = height() / 2.0 + panY_;
  // Example: width 400, pan 0, so the origin is at 200. With the cursor at x = 300 and factor 2,
  // panX = 300 - 200 - 200 = -100. The new origin is 100, and the point that was 100 px from the
  // old origin is now 200 px from the new one, still at 300.
  panX_ = x - (x - originX) * factor - width() / 2.0;
  panY_ = y - (y - originY) * factor - height() / 2.0;
  pixelsPerMetre_ = zoomed;
  update();
}

QImage TWirePreview::Render(QSize size, bool dragging) const {
  // RGB32 has no alpha channel, and Paint fills every pixel before drawing, so no pixel is left
  // undefined.
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  Paint(painter, size, dragging);
  return image;
}

QString TWirePreview::MarkerTip(QPointF at) const {
  if (!scene_) {
    return {};
  }
  // Picks with the widget's own size, the projection on screen. PickMarker gives a negative index
  // when no marker lies within kPickRadius.
  const int index = app::PickMarker(*scene_, Projection(width(), height()), at.x(), at.y(), kPickRadius);
  if (index < 0) {
    return {};
  }
  const app::TPreviewMarker& marker = scene_->markers[static_cast<std::size_t>(index)];
  // The wire numbers the model file shows count from 1.
  const QString wire = QString::number(static_cast<qint64>(marker.wire) + 1);
  return (marker.kind == app::TMarkerKind::Source ? tr("Источник на проводе %1")
                                                  : tr("Нагрузка на проводе %1"))
      .arg(wire);
}

QSize TWirePreview::sizeHint() const {
  return {360, 300};
}

QSize TWirePreview::minimumSizeHint() const {
  return {120, 100};
}

// ---- Painting ----

void TWirePreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The drag state picks the thinning limit for this frame.
  Paint(painter, size(), drag_ != TDrag::None);
}

void TWirePreview::Paint(QPainter& painter, QSize size, bool dragging) const {
  painter.fillRect(QRect(QPoint(0, 0), size), PreviewBackground());
  if (!scene_) {
    painter.setPen(QColor(110, 110, 110));
    // The note is inset 8 pixels on each side and wrapped.
    painter.drawText(QRect(QPoint(0, 0), size).adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     note_);
    return;
  }
  // Ground comes first so wires and markers cover it. The axes come last and do not use the
  // scene's projection.
  const TProjection projection = Projection(size.width(), size.height());
  if (scene_->ground) {
    PaintGround(painter, projection);
  }
  PaintWires(painter, projection, dragging);
  PaintMarkers(painter, projection);
  PaintAxes(painter, size);
}

void TWirePreview::PaintGround(QPainter& painter, const TProjection& projection) const {
  const auto [x0, x1, y0, y1, z] = GroundRect(*scene_);
  // Projects a plan point at the ground's height.
  auto point = [&](double x, double y) { return At(projection.Project({x, y, z})); };

  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(234, 241, 226));
  painter.drawPolygon(QPolygonF({point(x0, y0), point(x1, y0), point(x1, y1), point(x0, y1)}));

  // About ten cells along the longer side: 1, 2 or 5 times a power of ten.
  const double rough = std::max(x1 - x0, y1 - y0) / 10;
  // Example: rough 3 gives power 1 and step 5; rough 1.5 gives step 2; rough 7 gives step 10;
  // rough 30 gives power 10 and step 50.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double step = rough <= 2 * power ? 2 * power : (rough <= 5 * power ? 5 * power : 10 * power);
  // Counted steps, so far from the origin a step too small to change the sum cannot loop for ever.
  std::vector<QLineF> grid;
  // Lines sit on whole multiples of step, starting at the first one at or past the low edge. Each
  // direction draws at most 21 lines.
  const double firstX = std::ceil(x0 / step), firstY = std::ceil(y0 / step);
  for (int i = 0; i <= 20 && (firstX + i) * step <= x1; ++i) {
    const double x = (firstX + i) * step;
    grid.emplace_back(point(x, y0), point(x, y1));
  }
  for (int i = 0; i <= 20 && (firstY + i) * step <= y1; ++i) {
    const double y = (firstY + i) * step;
    grid.emplace_back(point(x0, y), point(x1, y));
  }
  // Width 0 is Qt's one-pixel cosmetic pen.
  painter.setPen(QPen(QColor(198, 212, 186), 0));
  painter.drawLines(grid.data(), static_cast<int>(grid.size()));
}

void TWirePreview::PaintWires(QPainter& painter, const TProjection& projection, bool dragging) const {
  const std::vector<app::TPreviewWire>& wires = scene_->wires;
  const std::size_t count = wires.size();
  // A big model is drawn thinned out, every n-th wire, and more so while dragging, so the view keeps
  // turning smoothly.
  const std::size_t cap = dragging ? kDragWires : kStillWires;
  // The stride is the ceiling of count / cap. For example, 250,000 still wires with a cap of
  // 100,000 give stride 3 and drawn = 83,334, which is exactly the number of indices 0, 3, 6 and
  // so on that the loop visits.
  const std::size_t stride = count > cap ? (count + cap - 1) / cap : 1;
  const std::size_t drawn = (count + stride - 1) / stride;
  // The buffer only grows; entries past drawn are stale but never passed to the painter.
  if (lines_.size() < drawn) {
    lines_.resize(drawn);
  }
  // The light wires fill the buffer from the front, the others from the back: two calls, one colour
  // each, the light ones underneath.
  std::size_t light = 0;
  std::size_t dark = drawn;
  // Each visited wire takes exactly one slot, so light and dark meet at the end. Light wires fill
  // [0, light) and dark wires fill [dark, drawn), in reverse order.
  for (std::size_t i = 0; i < count; i += stride) {
    const app::TPreviewWire& w = wires[i];
    const QLineF line(At(projection.Project(w.a)), At(projection.Project(w.b)));
    if (w.light) {
      lines_[light++] = line;
    } else {
      lines_[--dark] = line;
    }
  }
  // The antialiasing limit is judged on the full wire count, not on the thinned count.
  const bool smooth = count <= kAntialiasWires;
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  const double width = smooth ? 1.3 : 0; // 0: the one-pixel cosmetic pen, the fastest
  if (light > 0) {
    painter.setPen(QPen(PreviewLightWireColour(), width));
    painter.drawLines(lines_.data(), static_cast<int>(light));
  }
  if (dark < drawn) {
    painter.setPen(QPen(PreviewWireColour(), width));
    painter.drawLines(lines_.data() + dark, static_cast<int>(drawn - dark));
  }
}

void TWirePreview::PaintMarkers(QPainter& painter, const TProjection& projection) const {
  const std::vector<app::TPreviewMarker>& markers = scene_->markers;
  if (markers.size() > kShapeMarkers) {
    // Hundreds of thousands of shapes would hold up the window for seconds: one batch of dots per
    // colour instead, thinned out like the wires.
    const std::size_t stride = (markers.size() + kDotMarkers - 1) / kDotMarkers;
    sourceDots_.clear();
    loadDots_.clear();
    for (std::size_t i = 0; i < markers.size(); i += stride) {
      const QPointF at = At(projection.Project(markers[i].at));
      (markers[i].kind == app::TMarkerKind::Source ? sourceDots_ : loadDots_).push_back(at);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A 4-pixel pen with a square cap makes each point a small square.
    painter.setPen(QPen(PreviewSourceColour(), 4, Qt::SolidLine, Qt::SquareCap));
    painter.drawPoints(sourceDots_.data(), static_cast<int>(sourceDots_.size()));
    painter.setPen(QPen(PreviewLoadColour(), 4, Qt::SolidLine, Qt::SquareCap));
    painter.drawPoints(loadDots_.data(), static_cast<int>(loadDots_.size()));
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing, scene_->markers.size() <= kAntialiasWires);
  // Each shape gets a white one-pixel outline, so it stands out over the wires.
  painter.setPen(QPen(Qt::white, 1));
  constexpr double r = 4;
  for (const app::TPreviewMarker& m : scene_->markers) {
    const QPointF at = At(projection.Project(m.at));
    // Sources are round, loads square, so they differ without colour too.
    if (m.kind == app::TMarkerKind::Source) {
      painter.setBrush(PreviewSourceColour());
      painter.drawEllipse(at, r, r);
    } else {
      painter.setBrush(PreviewLoadColour());
      painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
    }
  }
}

void TWirePreview::PaintAxes(QPainter& painter, QSize size) const {
  // The directions of X, Y and Z in the lower left corner, the farthest drawn first.
  const QPointF origin(kAxisLength + 14, size.height() - kAxisLength - 14);
  // A projection about the origin at kAxisLength pixels per unit, with an empty viewport. The code
  // adds each projected tip to the corner origin, treating it as a pixel offset.
  const TProjection unit(angles_, TPoint3{}, kAxisLength, 0, 0);
  struct Axis {
    const char* name;
    TPoint3 direction;
    QColor colour;
    app::TScreenPoint tip;
  };
  std::array<Axis, 3> axes = {{{"X", {1, 0, 0}, QColor(200, 40, 40), {}},
                               {"Y", {0, 1, 0}, QColor(30, 140, 40), {}},
                               {"Z", {0, 0, 1}, QColor(40, 60, 210), {}}}};
  for (Axis& a : axes) {
    a.tip = unit.Project(a.direction);
  }
  std::sort(axes.begin(), axes.end(), [](const Axis& l, const Axis& r) { return l.tip.depth < r.tip.depth; });
  painter.setRenderHint(QPainter::Antialiasing, true);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  for (const Axis& a : axes) {
    const QPointF tip = origin + At(a.tip);
    painter.setPen(QPen(a.colour, 2));
    painter.drawLine(origin, tip);
    // The label sits at 1.3 times the arrow's length, centred in a 16-pixel square.
    const QPointF label = origin + At(a.tip) * 1.3;
    painter.drawText(QRectF(label.x() - 8, label.y() - 8, 16, 16), Qt::AlignCenter, a.name);
  }
}

// ---- The mouse and the keys ----

void TWirePreview::mousePressEvent(QMouseEvent* event) {
  const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  // Shift with the left button pans. Any other button goes to QWidget and leaves drag_ unchanged.
  if (event->button() == Qt::LeftButton) {
    drag_ = shift ? TDrag::Pan : TDrag::Rotate;
  } else if (event->button() == Qt::MiddleButton) {
    drag_ = TDrag::Pan;
  } else {
    QWidget::mousePressEvent(event);
    return;
  }
  // The starting point for the move deltas.
  lastPos_ = event->position();
  event->accept();
}

void TWirePreview::mouseMoveEvent(QMouseEvent* event) {
  if (drag_ == TDrag::None) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  const QPointF delta = event->position() - lastPos_;
  lastPos_ = event->position();
  if (drag_ == TDrag::Rotate) {
    // Turning does not unfit, so a fitted view refits on every frame while it turns. Panning
    // unfits first, so the pan adds to the frozen fit.
    angles_ = app::DragRotate(angles_, delta.x(), delta.y());
  } else {
    Unfit();
    panX_ += delta.x();
    panY_ += delta.y();
  }
  update();
  event->accept();
}

void TWirePreview::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_ == TDrag::None) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  drag_ = TDrag::None;
  update(); // every wire again
  event->accept();
}

void TWirePreview::wheelEvent(QWheelEvent* event) {
  // A high-resolution wheel can give fractions: 60 units is half a notch, zooming by 1.2^0.5. A
  // purely horizontal scroll gives 0 and is ignored, so it passes to the parent.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) {
    event->ignore();
    return;
  }
  ZoomAt(std::pow(kWheelStep, notches), event->position().x(), event->position().y());
  event->accept();
}

void TWirePreview::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
  case Qt::Key_F:
    Fit();
    break;
  case Qt::Key_1:
    ShowStandardView(app::TStandardView::Top);
    break;
  case Qt::Key_2:
    ShowStandardView(app::TStandardView::Front);
    break;
  case Qt::Key_3:
    ShowStandardView(app::TStandardView::Side);
    break;
  case Qt::Key_4:
    ShowStandardView(app::TStandardView::Isometric);
    break;
  case Qt::Key_Left:
    // SetAngles wraps the azimuth and clamps the elevation, so repeated presses never leave the
    // valid range.
    SetAngles({angles_.azimuth + kKeyTurn, angles_.elevation});
    break;
  case Qt::Key_Right:
    SetAngles({angles_.azimuth - kKeyTurn, angles_.elevation});
    break;
  case Qt::Key_Up:
    SetAngles({angles_.azimuth, angles_.elevation + kKeyTurn});
    break;
  case Qt::Key_Down:
    SetAngles({angles_.azimuth, angles_.elevation - kKeyTurn});
    break;
  case Qt::Key_Plus:
  // Equal is accepted too, so the + key works without Shift. Both zoom keys zoom about the
  // widget's centre.
  case Qt::Key_Equal:
    ZoomAt(kWheelStep, width() / 2.0, height() / 2.0);
    break;
  case Qt::Key_Minus:
    ZoomAt(1 / kWheelStep, width() / 2.0, height() / 2.0);
    break;
  default:
    // Unhandled keys go to QWidget and are not accepted here.
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
}

bool TWirePreview::event(QEvent* event) {
  // Every tool tip event is consumed here, even without a marker, so no widget-level tip appears.
  // An empty tip hides one still showing.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = MarkerTip(help->pos());
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(event);
}

} // namespace zentrel::widgets
