#include "app/ModelPreview.h"

#include "generators/Generators.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentrel::app {

namespace {

// Elevation that foreshortens X, Y and Z alike: atan(1 / sqrt(2)).
constexpr double kIsometricElevation = 35.26438968275465;

// Screen distances closer than this count as the same place when picking.
constexpr double kPickTie = 1e-6;

TPoint3 Start(const TWire& w) {
  return {w.X1(), w.Y1(), w.Z1()};
}

TPoint3 Finish(const TWire& w) {
  return {w.X2(), w.Y2(), w.Z2()};
}

double Dot(const double axis[3], double x, double y, double z) {
  return axis[0] * x + axis[1] * y + axis[2] * z;
}

void Widen(TPoint3& low, TPoint3& high, const TPoint3& p) {
  low.x = std::min(low.x, p.x);
  low.y = std::min(low.y, p.y);
  low.z = std::min(low.z, p.z);
  high.x = std::max(high.x, p.x);
  high.y = std::max(high.y, p.y);
  high.z = std::max(high.z, p.z);
}

} // namespace

TPoint3 MarkerPosition(const TWire& wire, std::uint8_t place) {
  switch (place) {
  case plBegin:
    return Start(wire);
  case plEnd:
    return Finish(wire);
  default:
    return {(wire.X1() + wire.X2()) / 2, (wire.Y1() + wire.Y2()) / 2, (wire.Z1() + wire.Z2()) / 2};
  }
}

TPreviewScene BuildPreviewScene(const TMAAFile& model) {
  TPreviewScene scene;
  const auto& wires = model.Wires();
  scene.wires.reserve(wires.size());
  scene.markers.reserve(model.Sources().size() + model.Loads().size());
  if (!wires.empty()) {
    scene.low = scene.high = Start(wires.front());
  }
  for (const TWire& w : wires) {
    const TPreviewWire drawn{Start(w), Finish(w), w.Segments() == kScreenSegments};
    Widen(scene.low, scene.high, drawn.a);
    Widen(scene.low, scene.high, drawn.b);
    scene.wires.push_back(drawn);
  }
  // The model refuses sources and loads on a wire it does not have, so every index is valid.
  for (const TSource& s : model.Sources()) {
    const auto wire = static_cast<std::size_t>(s.WireIndex());
    scene.markers.push_back({MarkerPosition(wires[wire], s.Place()), TMarkerKind::Source, s.WireIndex()});
  }
  for (const auto& load : model.Loads()) {
    const auto wire = static_cast<std::size_t>(load->WireIndex());
    scene.markers.push_back(
        {MarkerPosition(wires[wire], load->Place()), TMarkerKind::Load, load->WireIndex()});
  }
  // MMANA lifts the whole model by H above the ground, so in model coordinates the ground lies H
  // below the origin.
  scene.ground = model.Environment.G != 0;
  scene.groundZ = -model.Environment.H();
  scene.wavelength = ModelWavelength(model);
  return scene;
}

double ModelWavelength(const TMAAFile& model) {
  const double wavelength = kLightSpeed / model.Frequency;
  return std::isfinite(wavelength) && wavelength > 0 ? wavelength : 0;
}

TViewAngles StandardViewAngles(TStandardView view) {
  switch (view) {
  case TStandardView::Top:
    return {0, 90};
  case TStandardView::Front:
    return {0, 0};
  case TStandardView::Side:
    return {90, 0};
  case TStandardView::Isometric:
    return {45, kIsometricElevation};
  }
  return {};
}

TViewAngles DragRotate(TViewAngles angles, double dx, double dy) {
  double azimuth = std::fmod(angles.azimuth - dx * kDragDegreesPerPixel, 360.0);
  if (azimuth < 0) {
    azimuth += 360.0;
  }
  // fmod of a tiny negative number plus 360 rounds to 360 itself.
  if (azimuth >= 360.0) {
    azimuth = 0;
  }
  angles.azimuth = azimuth;
  angles.elevation = std::clamp(angles.elevation + dy * kDragDegreesPerPixel, -90.0, 90.0);
  return angles;
}

TProjection::TProjection(TViewAngles angles, TPoint3 centre, double pixelsPerMetre, double width,
                         double height, double panX, double panY)
    : centre_(centre), scale_(pixelsPerMetre), originX_(width / 2 + panX), originY_(height / 2 + panY) {
  const double a = angles.azimuth * kDegToRad;
  const double e = angles.elevation * kDegToRad;
  const double sa = std::sin(a), ca = std::cos(a), se = std::sin(e), ce = std::cos(e);
  // right x up = toward, a right-handed frame of the screen.
  right_[0] = ca;
  right_[1] = sa;
  right_[2] = 0;
  up_[0] = -se * sa;
  up_[1] = se * ca;
  up_[2] = ce;
  toward_[0] = ce * sa;
  toward_[1] = -ce * ca;
  toward_[2] = se;
}

TScreenPoint TProjection::Project(TPoint3 p) const {
  const double x = p.x - centre_.x, y = p.y - centre_.y, z = p.z - centre_.z;
  return {originX_ + scale_ * Dot(right_, x, y, z), originY_ - scale_ * Dot(up_, x, y, z),
          Dot(toward_, x, y, z)};
}

TFit FitScene(const TPreviewScene& scene, TViewAngles angles, double width, double height, double margin) {
  TFit fit;
  fit.centre = {(scene.low.x + scene.high.x) / 2, (scene.low.y + scene.high.y) / 2,
                (scene.low.z + scene.high.z) / 2};
  // The box is symmetric about its centre, so the projected half sizes bound both sides.
  const TProjection unit(angles, fit.centre, 1, 0, 0);
  double halfWidth = 0, halfHeight = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const TPoint3 p{(corner & 1) != 0 ? scene.high.x : scene.low.x,
                    (corner & 2) != 0 ? scene.high.y : scene.low.y,
                    (corner & 4) != 0 ? scene.high.z : scene.low.z};
    const TScreenPoint s = unit.Project(p);
    halfWidth = std::max(halfWidth, std::abs(s.x));
    halfHeight = std::max(halfHeight, std::abs(s.y));
  }
  // A hidden or collapsed viewport still gets a usable zoom.
  const double share = 1 - 2 * std::clamp(margin, 0.0, 0.49);
  const double freeWidth = std::max(width * share, 1.0);
  const double freeHeight = std::max(height * share, 1.0);
  // A size that is only rounding (a straight wire seen end-on) would give an absurd zoom.
  const double diagonal =
      std::hypot(scene.high.x - scene.low.x, scene.high.y - scene.low.y, scene.high.z - scene.low.z);
  const double negligible = diagonal * 1e-9;
  double zoom = std::numeric_limits<double>::infinity();
  if (halfWidth > negligible) {
    zoom = freeWidth / (2 * halfWidth);
  }
  if (halfHeight > negligible) {
    zoom = std::min(zoom, freeHeight / (2 * halfHeight));
  }
  if (!std::isfinite(zoom)) {
    // The box shows as a point: its size in space sets the zoom, one metre when it has none.
    zoom = std::min(freeWidth, freeHeight) / (diagonal > 0 ? diagonal : 1.0);
  }
  fit.pixelsPerMetre = zoom;
  return fit;
}

int PickMarker(const TPreviewScene& scene, const TProjection& projection, double x, double y, double radius) {
  int best = -1;
  double bestDistance = 0, bestDepth = 0;
  for (std::size_t i = 0; i < scene.markers.size(); ++i) {
    const TScreenPoint s = projection.Project(scene.markers[i].at);
    const double distance = std::hypot(s.x - x, s.y - y);
    if (!(distance <= radius)) {
      continue;
    }
    const bool nearer = best < 0 || distance < bestDistance - kPickTie ||
                        (distance <= bestDistance + kPickTie && s.depth > bestDepth);
    if (nearer) {
      best = static_cast<int>(i);
      bestDistance = distance;
      bestDepth = s.depth;
    }
  }
  return best;
}

} // namespace zentrel::app
