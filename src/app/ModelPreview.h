#pragma once

// The geometry behind the wire preview: what is drawn of a model, and how a point of the model lands
// on the screen. No Qt here, so the projection and the picking can be tested as plain tables.

#include "model/MaaFile.h"

#include <cstdint>
#include <vector>

namespace zentrel::app {

// A point in model coordinates, metres, Z up (as MMANA has them).
struct TPoint3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

struct TPreviewWire {
  TPoint3 a;
  TPoint3 b;
  // Segmentation 0 marks reflectors, screens and grids; they are drawn lighter.
  bool light = false;
};

enum class TMarkerKind : std::uint8_t { Source, Load };

struct TPreviewMarker {
  TPoint3 at;
  TMarkerKind kind = TMarkerKind::Source;
  int wire = 0; // index of the wire it sits on
};

// Everything the preview draws of one model.
struct TPreviewScene {
  std::vector<TPreviewWire> wires;
  std::vector<TPreviewMarker> markers;
  // Bounding box of all wire ends; both corners are the origin for a model without wires.
  TPoint3 low;
  TPoint3 high;
  // The environment has ground (G not 0); the ground plane then lies at groundZ.
  bool ground = false;
  double groundZ = 0;
  double wavelength = 0; // metres, from the model's frequency
};

// The point of a wire where a source or load sits: its beginning, its end or its centre.
TPoint3 MarkerPosition(const TWire& wire, std::uint8_t place);

TPreviewScene BuildPreviewScene(const TMAAFile& model);

// The wavelength of the model's frequency in metres; 0 when the frequency gives none.
double ModelWavelength(const TMAAFile& model);

// Orthographic view direction: azimuth turns about Z, elevation lifts the eye above the XY plane.
// At azimuth 0 and elevation 0 the eye looks along +Y: X runs to the right and Z up the screen (the
// front view). A larger azimuth carries the eye anticlockwise round Z as seen from above, so at 90 it
// looks along -X with Y to the right (the side view). Elevation 90 looks straight down -Z; at azimuth
// 0 X then runs to the right and Y up the screen (the top view). Negative elevations look from below.
struct TViewAngles {
  double azimuth = 30;   // degrees
  double elevation = 25; // degrees, kept within [-90, 90]
};

// Top (0, 90): X right, Y up. Front (0, 0): X right, Z up. Side (90, 0): Y right, Z up.
// Isometric (45, 35.26): X, Y and Z equally foreshortened, X towards the lower right, Y towards the
// upper right, Z up.
enum class TStandardView : std::uint8_t { Top, Front, Side, Isometric };

TViewAngles StandardViewAngles(TStandardView view);

// Degrees the view turns per pixel dragged.
inline constexpr double kDragDegreesPerPixel = 0.5;

// Dragging the mouse by dx, dy pixels turns the view as if the model were grabbed: dragging right
// turns its front to the right (azimuth falls), dragging down tips its top towards the viewer
// (elevation rises). Azimuth is kept within [0, 360); elevation stops at the poles.
TViewAngles DragRotate(TViewAngles angles, double dx, double dy);

struct TScreenPoint {
  double x = 0;     // pixels, to the right
  double y = 0;     // pixels, downwards
  double depth = 0; // larger is nearer the viewer
};

// Maps model points to the pixels of a viewport: centre lands at the middle of the viewport moved by
// the pan offset, pixelsPerMetre is the zoom.
class TProjection {
public:
  TProjection(TViewAngles angles, TPoint3 centre, double pixelsPerMetre, double width, double height,
              double panX = 0, double panY = 0);

  TScreenPoint Project(TPoint3 p) const;

private:
  double right_[3];
  double up_[3];
  double toward_[3];
  TPoint3 centre_;
  double scale_;
  double originX_;
  double originY_;
};

// The centre and zoom at which the scene's bounding box fills the viewport, leaving the given share
// of its size free at each edge.
struct TFit {
  TPoint3 centre;
  double pixelsPerMetre = 1;
};
TFit FitScene(const TPreviewScene& scene, TViewAngles angles, double width, double height,
              double margin = 0.05);

// The index of the marker drawn nearest to (x, y) within radius pixels, or -1.
int PickMarker(const TPreviewScene& scene, const TProjection& projection, double x, double y, double radius);

} // namespace zentrel::app
