/*
 * Tests the model preview pipeline: BuildPreviewScene turns a TMAAFile into wires, source and load
 * markers, a bounding box, a wavelength and an optional ground plane. TProjection maps points of
 * that scene to pixel positions and depths for a pair of view angles, a centre, a zoom, a viewport
 * size and an optional pan. FitScene picks the centre and zoom that feed TProjection, DragRotate
 * turns the view angles from mouse motion, and PickMarker finds a marker under a click. Most tests
 * check exact pixel values traced from small hand-built models.
 */
#include "app/ModelPreview.h"

#include "GeneratorTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zentrel::app {
namespace {

// Absolute tolerance used for every coordinate comparison; the expected values are exact up to
// rounding.
constexpr double kEps = 1e-9;

// Compares all three coordinates so a failure names the axis that is off.
void ExpectPoint(const TPoint3& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, kEps);
  EXPECT_NEAR(p.y, y, kEps);
  EXPECT_NEAR(p.z, z, kEps);
}

TEST(ModelPreview, MarkerPositionOnTheWire) {
  // The endpoints are (1,2,3) and (5,-2,7), so the centre is their average, (3,0,5).
  const TWire wire(0, -1, 1, 2, 3, 5, -2, 7, 0.001);
  struct Case {
    std::uint8_t place;
    TPoint3 expected;
  };
  // A place value outside the known ones is expected to fall back to the centre, not to an
  // endpoint.
  const Case cases[] = {
      {plBegin, {1, 2, 3}},
      {plEnd, {5, -2, 7}},
      {plCentre, {3, 0, 5}},
      {7, {3, 0, 5}}, // a place the file format does not know
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    ExpectPoint(MarkerPosition(wire, c.place), c.expected.x, c.expected.y, c.expected.z);
  }
}

TEST(ModelPreview, SceneHoldsWiresMarkersBoxAndGround) {
  TMAAFile model;
  model.Frequency = 299.8;
  // In these calls the coordinates are the second to seventh arguments. The checks below show the
  // second wire's ends as (-1,-6,2) and (-1,6,12).
  model.AddWire(-1, 0, -5, 10, 0, 5, 10, 0.001); // the dipole
  model.AddWire(0, -1, -6, 2, -1, 6, 12, 0.001); // a screen wire
  model.AddWire(3, 4, 0, 10, 4, 0, 11, 0.001);   // a loading stub
  model.AddSource(0, plCentre, 1, 0, 0);
  model.AddImpedanceLoad(2, plBegin, 50, 0, 0);
  model.AddLCTankLoad(2, plEnd, 10, 0, 0, 0);
  // Added last but expected second among the markers, because all sources come before any load.
  model.AddSource(1, plEnd, 1, 0, 0);

  const TPreviewScene scene = BuildPreviewScene(model);
  ASSERT_EQ(scene.wires.size(), 3u);
  // Only the second wire, whose leading argument is 0 rather than -1 or 3, is expected to be drawn
  // light.
  EXPECT_FALSE(scene.wires[0].light);
  EXPECT_TRUE(scene.wires[1].light);
  EXPECT_FALSE(scene.wires[2].light);
  ExpectPoint(scene.wires[1].a, -1, -6, 2);
  ExpectPoint(scene.wires[1].b, -1, 6, 12);

  // Sources first, then loads, each in the model's order.
  ASSERT_EQ(scene.markers.size(), 4u);
  const TMarkerKind kinds[] = {TMarkerKind::Source, TMarkerKind::Source, TMarkerKind::Load,
                               TMarkerKind::Load};
  const int wires[] = {0, 1, 2, 2};
  // Traced positions: the centre of wire 0 is (0,0,10), the end of wire 1 is (-1,6,12), and the
  // begin and end of wire 2 are (4,0,10) and (4,0,11).
  const TPoint3 places[] = {{0, 0, 10}, {-1, 6, 12}, {4, 0, 10}, {4, 0, 11}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(scene.markers[i].kind, kinds[i]);
    EXPECT_EQ(scene.markers[i].wire, wires[i]);
    ExpectPoint(scene.markers[i].at, places[i].x, places[i].y, places[i].z);
  }

  // The box is taken over all wire ends: x runs from -1 to 4, y from -6 to 6, and z from 2 to 12.
  ExpectPoint(scene.low, -1, -6, 2);
  ExpectPoint(scene.high, 4, 6, 12);
  // A frequency of 299.8 gives one metre, which is consistent with the wavelength being 299.8
  // divided by Frequency.
  EXPECT_NEAR(scene.wavelength, 1.0, kEps);
  EXPECT_FALSE(scene.ground);

  // With the default environment there is no ground. Setting G to 1 and a height of 7.5 puts the
  // ground plane 7.5 below zero.
  model.Environment.G = 1;
  model.Environment.SetH(7.5);
  const TPreviewScene grounded = BuildPreviewScene(model);
  EXPECT_TRUE(grounded.ground);
  EXPECT_EQ(grounded.groundZ, -7.5);
}

// An empty model must still give a usable scene: a zero-sized box at the origin and no wavelength
// rather than a division by zero.
TEST(ModelPreview, EmptySceneSitsAtTheOrigin) {
  TMAAFile model;
  model.Frequency = 0; // no wavelength to speak of
  model.Environment.G = -1;
  const TPreviewScene scene = BuildPreviewScene(model);
  EXPECT_TRUE(scene.wires.empty());
  EXPECT_TRUE(scene.markers.empty());
  ExpectPoint(scene.low, 0, 0, 0);
  ExpectPoint(scene.high, 0, 0, 0);
  EXPECT_EQ(scene.wavelength, 0);
  EXPECT_TRUE(scene.ground);
  // With G at -1 and no height set, the ground is expected at -20.
  EXPECT_EQ(scene.groundZ, -20.0);
}

// Where the unit points of the axes land, relative to the viewport centre, at 100 pixels per metre.
struct AxisCase {
  // Selects the view whose axis directions are checked.
  TStandardView view;
  const char* name;
  // Pixel offsets from the viewport centre of the unit points on X, Y and Z, in that order.
  double x[3]; // screen offset of X, Y, Z: right
  double y[3]; // down
  // Depth of each unit point, where a larger value is nearer the viewer.
  double d[3]; // depth
};

constexpr double kIso = 70.71067811865476;    // 100 cos 45
// 35.26° is the elevation at which all three axes are foreshortened equally, atan(1/√2).
constexpr double kIsoUp = 40.824829046386306; // 100 sin 35.26 sin 45
constexpr double kIsoZ = 81.64965809277261;   // 100 cos 35.26
constexpr double kIsoD = 0.5773502691896258;  // 1 / sqrt 3

// In Top, +Y points up the screen, hence -100 in y. In Front and Side, +Z points up, and the axis
// pointing away from the viewer has depth -1 or +1.
const AxisCase kAxisCases[] = {
    //                             X      Y      Z
    {TStandardView::Top, "Top", {100, 0, 0}, {0, -100, 0}, {0, 0, 1}},
    {TStandardView::Front, "Front", {100, 0, 0}, {0, 0, -100}, {0, -1, 0}},
    {TStandardView::Side, "Side", {0, 100, 0}, {0, 0, -100}, {1, 0, 0}},
    {TStandardView::Isometric,
     "Isometric",
     {kIso, kIso, 0},
     {kIsoUp, -kIsoUp, -kIsoZ},
     {kIsoD, -kIsoD, kIsoD}},
};

TEST(ModelPreview, AxisUnitPointsInTheStandardViews) {
  const TPoint3 units[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const AxisCase& c : kAxisCases) {
    // A zoom of 100 px/m in a 400×300 viewport puts the origin at pixel (200,150), so unit points
    // land exactly 100 px from it.
    const TProjection projection(StandardViewAngles(c.view), {0, 0, 0}, 100, 400, 300);
    const TScreenPoint origin = projection.Project({0, 0, 0});
    EXPECT_NEAR(origin.x, 200, kEps);
    EXPECT_NEAR(origin.y, 150, kEps);
    for (int axis = 0; axis < 3; ++axis) {
      // Indexing the string literal picks the axis letter, so failures read as "Top axis Y".
      SCOPED_TRACE(std::string(c.name) + " axis " + "XYZ"[axis]);
      const TScreenPoint p = projection.Project(units[axis]);
      EXPECT_NEAR(p.x - 200, c.x[axis], kEps);
      EXPECT_NEAR(p.y - 150, c.y[axis], kEps);
      EXPECT_NEAR(p.depth, c.d[axis], kEps);
    }
  }
}

TEST(ModelPreview, DepthGrowsTowardsTheViewer) {
  struct Case {
    TViewAngles angles;
    TPoint3 nearer;
    TPoint3 farther;
  };
  // Each pair differs only along the viewing direction. For example, in front view (0,-1,0) has
  // depth +1 and (0,1,0) has depth -1.
  const Case cases[] = {
      {{0, 0}, {0, -1, 0}, {0, 1, 0}},     // front: looking along +Y
      {{90, 0}, {1, 0, 0}, {-1, 0, 0}},    // side: looking along -X
      {{0, 90}, {0, 0, 5}, {0, 0, 0}},     // top: from above
      {{0, -90}, {0, 0, 0}, {0, 0, 5}},    // from below
      {{180, 0}, {0, 1, 0}, {0, -1, 0}},   // from behind
      {{30, 25}, {1, -1, 1}, {-1, 1, -1}}, // the starting view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angles.azimuth << "/" << c.angles.elevation);
    const TProjection projection(c.angles, {0, 0, 0}, 50, 100, 100);
    EXPECT_GT(projection.Project(c.nearer).depth, projection.Project(c.farther).depth);
  }
}

// In front view, point p lies 1 m to the right (x) and 2 m up (z) from the centre, and y is depth.
TEST(ModelPreview, PanAndZoomMoveAndScaleTheImage) {
  const TPoint3 centre{3, 4, 5};
  const TPoint3 p{4, 4, 7};
  const TProjection plain({0, 0}, centre, 10, 200, 100);
  const TProjection zoomed({0, 0}, centre, 25, 200, 100);
  // The two trailing arguments shift the image by -30 px right and +12 px down.
  const TProjection panned({0, 0}, centre, 10, 200, 100, -30, 12);

  // The centre stays at the viewport's middle when zooming and moves with the pan.
  EXPECT_NEAR(plain.Project(centre).x, 100, kEps);
  EXPECT_NEAR(plain.Project(centre).y, 50, kEps);
  EXPECT_NEAR(zoomed.Project(centre).x, 100, kEps);
  EXPECT_NEAR(panned.Project(centre).x, 70, kEps);
  EXPECT_NEAR(panned.Project(centre).y, 62, kEps);

  // Front view: 1 m to the right and 2 m up.
  EXPECT_NEAR(plain.Project(p).x, 110, kEps);
  // Screen y grows downward: 50 - 2·10 = 30. At 25 px/m this gives 50 - 50 = 0, and panned it
  // gives 62 - 20 = 42.
  EXPECT_NEAR(plain.Project(p).y, 30, kEps);
  EXPECT_NEAR(zoomed.Project(p).x, 125, kEps);
  EXPECT_NEAR(zoomed.Project(p).y, 0, kEps);
  EXPECT_NEAR(panned.Project(p).x, 80, kEps);
  EXPECT_NEAR(panned.Project(p).y, 42, kEps);
  // Zoom scales only screen positions, so depth is unchanged.
  EXPECT_NEAR(zoomed.Project(p).depth, plain.Project(p).depth, kEps);
}

TEST(ModelPreview, DragRotateTurnsWrapsAndClamps) {
  struct Case {
    TViewAngles from;
    double dx, dy;
    TViewAngles expected;
  };
  // The expected values imply half a degree per pixel: dx lowers the azimuth and dy raises the
  // elevation. For example, (30,25) dragged by (-20,-30) gives azimuth 30 + 10 = 40 and elevation
  // 25 - 15 = 10. Elevation is clamped to [-90, 90], and azimuth is reduced to [0, 360).
  const Case cases[] = {
      {{30, 25}, 10, 0, {25, 25}},     // right turns the front to the right
      {{30, 25}, 0, 10, {30, 30}},     // down tips the top towards the viewer
      {{30, 25}, -20, -30, {40, 10}},  //
      {{2, 0}, 10, 0, {357, 0}},       // wraps below 0
      {{359, 0}, -4, 0, {1, 0}},       // wraps at 360
      {{0, 0}, -720, 0, {0, 0}},       // whole turns
      {{10, 80}, 0, 100, {10, 90}},    // stops at the top
      {{10, -80}, 0, -100, {10, -90}}, // and at the bottom
      {{10, 90}, 0, 5, {10, 90}},      //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.from.azimuth << "/" << c.from.elevation << " by " << c.dx << "," << c.dy);
    const TViewAngles turned = DragRotate(c.from, c.dx, c.dy);
    EXPECT_NEAR(turned.azimuth, c.expected.azimuth, kEps);
    EXPECT_NEAR(turned.elevation, c.expected.elevation, kEps);
    // Every result must lie in [0, 360), including after wrapping from 2 - 5 = -3 to 357.
    EXPECT_GE(turned.azimuth, 0);
    EXPECT_LT(turned.azimuth, 360);
  }
  // A tiny turn below 0 stays within [0, 360).
  EXPECT_LT(DragRotate({0, 0}, 1e-18, 0).azimuth, 360);
}

// Builds a model with only the given wires, each with leading argument -1, so tests can describe
// geometry alone. It returns a unique_ptr to match BuildModel's result type in the list below.
std::unique_ptr<TMAAFile> WireModel(const std::vector<TPreviewWire>& wires) {
  auto model = std::make_unique<TMAAFile>();
  for (const TPreviewWire& w : wires) {
    model->AddWire(-1, w.a.x, w.a.y, w.a.z, w.b.x, w.b.y, w.b.z, 0.001);
  }
  return model;
}

// For every model and view, all wire ends must lie inside the viewport shrunk by a 5% margin on
// each side. The projected bounding box must be centred and reach the free area's width or height.
TEST(ModelPreview, FittedSceneLiesInsideTheViewportAndFillsIt) {
  std::vector<std::pair<std::string, std::unique_ptr<TMAAFile>>> models;
  models.emplace_back("dipole along Y", WireModel({{{0, -5, 10}, {0, 5, 10}}}));
  models.emplace_back("dipole along X", WireModel({{{-5, 0, 10}, {5, 0, 10}}}));
  models.emplace_back("off-centre box",
                      WireModel({{{100, 200, 3}, {130, 210, 3}}, {{100, 210, 3}, {120, 200, 40}}}));
  models.emplace_back("flat and tall", WireModel({{{0, 0, 0}, {0.01, 0, 0}}, {{0, 0, 0}, {0, 0, 500}}}));
  for (const char* page : {"Helix", "Rhombic", "LinearLattice", "TWA"}) {
    models.emplace_back(page, zentrel::testing::BuildModel(page, {}));
  }
  const TViewAngles views[] = {StandardViewAngles(TStandardView::Top),
                               StandardViewAngles(TStandardView::Front),
                               StandardViewAngles(TStandardView::Side),
                               StandardViewAngles(TStandardView::Isometric),
                               {30, 25},
                               {217, -60}};
  // With these numbers the free area runs from 32 to 608 px horizontally and from 18 to 342 px
  // vertically.
  const double width = 640, height = 360, margin = 0.05;
  for (const auto& [name, model] : models) {
    ASSERT_NE(model, nullptr);
    const TPreviewScene scene = BuildPreviewScene(*model);
    for (const TViewAngles& view : views) {
      SCOPED_TRACE(::testing::Message() << name << " at " << view.azimuth << "/" << view.elevation);
      const TFit fit = FitScene(scene, view, width, height, margin);
      ASSERT_TRUE(std::isfinite(fit.pixelsPerMetre));
      ASSERT_GT(fit.pixelsPerMetre, 0);
      const TProjection projection(view, fit.centre, fit.pixelsPerMetre, width, height);
      // Starting from the opposite edges lets the first projected point set both bounds of the
      // extent.
      double left = width, right = 0, top = height, bottom = 0;
      for (const TPreviewWire& w : scene.wires) {
        for (const TPoint3& end : {w.a, w.b}) {
          const TScreenPoint s = projection.Project(end);
          left = std::min(left, s.x);
          right = std::max(right, s.x);
          top = std::min(top, s.y);
          bottom = std::max(bottom, s.y);
        }
      }
      const double tolerance = 1e-6;
      EXPECT_GE(left, width * margin - tolerance);
      EXPECT_LE(right, width * (1 - margin) + tolerance);
      EXPECT_GE(top, height * margin - tolerance);
      EXPECT_LE(bottom, height * (1 - margin) + tolerance);
      // The box's corners are centred and touch the free area on one side at least.
      double boxLeft = width, boxRight = 0, boxTop = height, boxBottom = 0;
      // Bits 0, 1 and 2 of the corner index choose the high or low x, y and z, which covers all
      // eight corners of the box.
      for (int corner = 0; corner < 8; ++corner) {
        const TScreenPoint s = projection.Project({(corner & 1) ? scene.high.x : scene.low.x,
                                                   (corner & 2) ? scene.high.y : scene.low.y,
                                                   (corner & 4) ? scene.high.z : scene.low.z});
        boxLeft = std::min(boxLeft, s.x);
        boxRight = std::max(boxRight, s.x);
        boxTop = std::min(boxTop, s.y);
        boxBottom = std::max(boxBottom, s.y);
      }
      // Centred means the left and right extents are symmetric about the viewport middle, so they
      // sum to the width.
      EXPECT_NEAR(boxLeft + boxRight, width, tolerance);
      EXPECT_NEAR(boxTop + boxBottom, height, tolerance);
      const bool fillsWidth = std::abs(boxRight - boxLeft - width * (1 - 2 * margin)) < tolerance;
      const bool fillsHeight = std::abs(boxBottom - boxTop - height * (1 - 2 * margin)) < tolerance;
      // A box that projects to a single pixel cannot fill either dimension, so it is accepted on
      // its own.
      const bool point = boxRight - boxLeft < tolerance && boxBottom - boxTop < tolerance;
      EXPECT_TRUE(fillsWidth || fillsHeight || point);
    }
  }
}

// When the projected box has no width or height, the zoom must still be finite and positive. The
// fallback is the box's size in space, or one metre if that is also zero.
TEST(ModelPreview, NothingToFitGivesAFiniteZoom) {
  TMAAFile empty;
  auto point = WireModel({{{2, 3, 4}, {2, 3, 4}}});
  auto endOn = WireModel({{{0, -1, 0}, {0, 1, 0}}}); // seen end-on from the front
  // From the side, cos 90° leaves a rounding width of about 1e-16 m.
  auto endOnFromTheSide = WireModel({{{-5, 0, 0}, {5, 0, 0}}});
  struct Case {
    const char* name;
    // Held by reference; the models declared above outlive the loop that reads them.
    const TMAAFile& model;
    double width, height;
    double zoom;
    TStandardView view = TStandardView::Front;
  };
  // The free area is 90 % of the viewport; the box's size in space, or one metre, fills it.
  const Case cases[] = {
      {"no wires", empty, 300, 200, 180},
      {"a point", *point, 300, 200, 180},
      {"end-on", *endOn, 300, 200, 90},
      {"collapsed viewport", *point, 0, 0, 1},
      {"negative viewport", *endOn, -5, 100, 0.5},
      {"end-on from the side", *endOnFromTheSide, 300, 200, 18, TStandardView::Side},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Worked values: 90% of 300×200 is 270×180. The smaller side fits 1 m in "no wires" and "a
    // point" (180 px/m), and 2 m for the end-on wire (90 px/m). The 10 m wire seen end-on from the
    // side gives 18 px/m rather than 180 divided by about 1e-16.
    const TFit fit = FitScene(BuildPreviewScene(c.model), StandardViewAngles(c.view), c.width, c.height);
    EXPECT_NEAR(fit.pixelsPerMetre, c.zoom, kEps);
    EXPECT_TRUE(std::isfinite(fit.centre.x) && std::isfinite(fit.centre.y) && std::isfinite(fit.centre.z));
  }
}

TEST(ModelPreview, PickMarkerTakesTheNearestWithinTheRadius) {
  TMAAFile model;
  model.AddWire(-1, -1, -1, 0, 1, -1, 0, 0.001); // in front
  model.AddWire(-1, -1, 1, 0, 1, 1, 0, 0.001);   // behind it, seen from the front
  model.AddWire(-1, 0, 0, 2, 0, 0, 3, 0.001);
  model.AddImpedanceLoad(1, plCentre, 50, 0, 0); // hidden behind the source of wire 0
  model.AddSource(0, plCentre, 1, 0, 0);
  model.AddLCTankLoad(2, plEnd, 1, 0, 0, 0);
  // The load on wire 1 is added before the source but becomes marker 1, because sources are listed
  // first.
  const TPreviewScene scene = BuildPreviewScene(model);
  // Markers: 0 source (0,-1,0), 1 load (0,1,0), 2 load (0,0,3).
  ASSERT_EQ(scene.markers.size(), 3u);

  // At 10 px/m in a 100×100 viewport, markers 0 and 1 both project to (50,50), with depths +1 and
  // -1. Marker 2 is 3 m up, at (50,20).
  const TProjection front(StandardViewAngles(TStandardView::Front), {0, 0, 0}, 10, 100, 100);
  const TProjection back({180, 0}, {0, 0, 0}, 10, 100, 100);
  const TProjection top(StandardViewAngles(TStandardView::Top), {0, 0, 0}, 10, 100, 100);
  struct Case {
    const char* name;
    const TProjection& projection;
    double x, y, radius;
    int expected;
  };
  // Distances trace as follows. (53,22) is about 3.6 px from marker 2. (50,24) is exactly 4 px
  // away, so the radius is inclusive. (50,39) is 11 px from the pair and 19 from marker 2. Between
  // two markers at the same spot, the one with the larger depth wins. From the top, marker 1 sits
  // at (50,40), 1 px from the click.
  const Case cases[] = {
      {"on the stacked pair, front", front, 50, 50, 5, 0},
      {"on the stacked pair, back", back, 50, 50, 5, 1},
      {"near the top end", front, 53, 22, 5, 2},
      {"just outside", front, 50, 26, 3.9, -1},
      {"on the edge", front, 50, 24, 4, 2},
      {"between, nearer the pair", front, 50, 39, 20, 0},
      {"between, nearer the end", front, 50, 33, 20, 2},
      {"top view keeps them apart", top, 50, 41, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PickMarker(scene, c.projection, c.x, c.y, c.radius), c.expected);
  }
  // With no markers there is nothing to pick, whatever the radius, so the result is -1.
  EXPECT_EQ(PickMarker(BuildPreviewScene(TMAAFile()), front, 50, 50, 100), -1);
}

} // namespace
} // namespace zentrel::app
