#include "widgets/PreviewPanel.h"
#include "widgets/WirePreview.h"

#include "../generators/GeneratorTestUtil.h"
#include "PreviewTestSupport.h"
#include "app/Generate.h"
#include "app/MainFormModel.h"
#include "app/ModelSummary.h"
#include "generators/Generators.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zentrel::widgets {
namespace {

using app::TPoint3;
using app::TPreviewScene;

// A dipole along Y with its source at the centre and a load at its far end, and a reflector wire
// (segmentation 0, drawn light) beside it. extraWires short wires far to the side make the scene big
// enough to be drawn without antialiasing.
TPreviewScene DipoleScene(std::size_t extraWires = 0) {
  TPreviewScene scene;
  scene.wires.push_back({{0, -1, 0}, {0, 1, 0}, false});
  scene.wires.push_back({{-0.6, -1.2, 0}, {-0.6, 1.2, 0}, true});
  for (std::size_t i = 0; i < extraWires; ++i) {
    const double x = 3 + 0.0001 * static_cast<double>(i);
    scene.wires.push_back({{x, 0, 0}, {x, 0, 0.1}, false});
  }
  scene.markers.push_back({{0, 0, 0}, app::TMarkerKind::Source, 0});
  scene.markers.push_back({{0, 1, 0}, app::TMarkerKind::Load, 0});
  scene.low = {-0.6, -1.2, 0};
  scene.high = {extraWires > 0 ? 3 + 0.0001 * static_cast<double>(extraWires - 1) : 0, 1.2,
                extraWires > 0 ? 0.1 : 0};
  scene.wavelength = 4;
  return scene;
}

QColor Pixel(const QImage& image, app::TScreenPoint p) {
  return image.pixelColor(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

double DistanceToSegment(double px, double py, app::TScreenPoint a, app::TScreenPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

struct RenderCase {
  const char* name;
  std::size_t extraWires;
  friend void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }
};

class PreviewRender : public ::testing::TestWithParam<RenderCase> {};

TEST_P(PreviewRender, WiresAndMarkersLandWhereTheFittedProjectionPutsThem) {
  const TPreviewScene scene = DipoleScene(GetParam().extraWires);
  TWirePreview view;
  view.SetScene(std::make_shared<const TPreviewScene>(scene), true);
  constexpr int kWidth = 240, kHeight = 180;
  const QImage image = view.Render(QSize(kWidth, kHeight));
  ASSERT_EQ(image.size(), QSize(kWidth, kHeight));

  const app::TFit fit = app::FitScene(scene, view.Angles(), kWidth, kHeight);
  const app::TProjection projection(view.Angles(), fit.centre, fit.pixelsPerMetre, kWidth, kHeight);
  // The middles of the dipole's halves and of the reflector.
  for (const TPoint3 p : {TPoint3{0, -0.5, 0}, TPoint3{0, 0.5, 0}}) {
    EXPECT_NE(Pixel(image, projection.Project(p)), PreviewBackground()) << p.y;
  }
  EXPECT_NE(Pixel(image, projection.Project({-0.6, 0, 0})), PreviewBackground());
  EXPECT_EQ(Pixel(image, projection.Project({0, 0, 0})), PreviewSourceColour());
  EXPECT_EQ(Pixel(image, projection.Project({0, 1, 0})), PreviewLoadColour());

  // Points well away from every wire and marker, outside the axes in the lower left corner, stay
  // background.
  std::vector<std::pair<app::TScreenPoint, app::TScreenPoint>> segments;
  for (const app::TPreviewWire& w : scene.wires) {
    segments.emplace_back(projection.Project(w.a), projection.Project(w.b));
  }
  int checked = 0;
  for (int y = 2; y < kHeight; y += 11) {
    for (int x = 2; x < kWidth; x += 11) {
      if (x < 90 && y > kHeight - 90) {
        continue;
      }
      bool far = true;
      for (const auto& [a, b] : segments) {
        far = far && DistanceToSegment(x + 0.5, y + 0.5, a, b) > 8;
      }
      if (far) {
        ++checked;
        EXPECT_EQ(image.pixelColor(x, y), PreviewBackground()) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(checked, 50);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PreviewRender,
                         ::testing::Values(RenderCase{"Smooth", 0},
                                           RenderCase{"Plain", TWirePreview::kAntialiasWires + 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Beyond a few thousand markers they are drawn as dots of their colours, still where they sit.
TEST(WirePreview, ManyMarkersBecomeDotsInTheirColours) {
  TPreviewScene scene = DipoleScene();
  for (std::size_t i = 0; i < TWirePreview::kShapeMarkers; ++i) {
    scene.markers.push_back({{0, -1, 0}, app::TMarkerKind::Source, 0});
  }
  TWirePreview view;
  view.SetScene(std::make_shared<const TPreviewScene>(scene), true);
  const QSize size(240, 180);
  const QImage image = view.Render(size);
  const app::TProjection projection = view.Projection(size.width(), size.height());
  EXPECT_EQ(Pixel(image, projection.Project({0, 0, 0})), PreviewSourceColour());
  EXPECT_EQ(Pixel(image, projection.Project({0, -1, 0})), PreviewSourceColour());
  EXPECT_EQ(Pixel(image, projection.Project({0, 1, 0})), PreviewLoadColour());
  EXPECT_NE(Pixel(image, projection.Project({0, 0.5, 0})), PreviewBackground());
}

TEST(WirePreview, GroundPlaneIsDrawnUnderAModelWithGround) {
  TPreviewScene scene = DipoleScene();
  TWirePreview view;
  view.SetScene(std::make_shared<const TPreviewScene>(scene), true);
  const QSize size(200, 160);
  const QImage bare = view.Render(size);
  scene.ground = true;
  scene.groundZ = -0.5;
  view.SetScene(std::make_shared<const TPreviewScene>(scene), true);
  const QImage grounded = view.Render(size);
  // The centre of the plane, half a metre below the dipole's centre, in the view that fits it.
  const app::TProjection projection = view.Projection(size.width(), size.height());
  const app::TScreenPoint centre = projection.Project({-0.3, 0, -0.5});
  EXPECT_NE(Pixel(grounded, centre), PreviewBackground());
  EXPECT_NE(bare, grounded);
}

TEST(WirePreview, EmptyViewShowsItsNote) {
  TWirePreview view;
  view.ClearScene("Рисунка нет");
  EXPECT_EQ(view.Scene(), nullptr);
  EXPECT_EQ(view.Note(), "Рисунка нет");
  const QImage image = view.Render(QSize(200, 100));
  QImage blank(image.size(), image.format());
  blank.fill(PreviewBackground());
  EXPECT_NE(image, blank); // the note's text
}

class WirePreviewInput : public ::testing::Test {
protected:
  void SetUp() override {
    view.SetScene(std::make_shared<const TPreviewScene>(DipoleScene()), true);
    view.resize(300, 200);
  }
  app::TScreenPoint At(TPoint3 p) const { return view.Projection(view.width(), view.height()).Project(p); }
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(&view, &event);
  }
  void Drag(QPointF from, QPointF to, Qt::MouseButton button,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, from, button, button, modifiers);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, button, modifiers);
    Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
  }
  void Key(int key) { QTest::keyClick(&view, static_cast<Qt::Key>(key)); }

  TWirePreview view;
};

TEST_F(WirePreviewInput, MarkerTipsNameTheWireAsTheModelFileCountsIt) {
  const app::TScreenPoint source = At({0, 0, 0});
  const app::TScreenPoint load = At({0, 1, 0});
  EXPECT_EQ(view.MarkerTip({source.x + 2, source.y - 2}), "Источник на проводе 1");
  EXPECT_EQ(view.MarkerTip({load.x, load.y}), "Нагрузка на проводе 1");
  EXPECT_EQ(view.MarkerTip({source.x + 20, source.y + 20}), "");
}

TEST_F(WirePreviewInput, WheelZoomsAboutTheCursor) {
  const app::TScreenPoint load = At({0, 1, 0});
  const app::TScreenPoint source = At({0, 0, 0});
  const QPointF cursor(load.x, load.y);
  QWheelEvent wheel(cursor, view.mapToGlobal(cursor), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&view, &wheel);
  EXPECT_FALSE(view.Fitted());
  const app::TScreenPoint loadAfter = At({0, 1, 0});
  const app::TScreenPoint sourceAfter = At({0, 0, 0});
  EXPECT_NEAR(loadAfter.x, load.x, 1e-9);
  EXPECT_NEAR(loadAfter.y, load.y, 1e-9);
  EXPECT_NEAR(std::hypot(sourceAfter.x - loadAfter.x, sourceAfter.y - loadAfter.y),
              1.2 * std::hypot(source.x - load.x, source.y - load.y), 1e-9);
  // F fits again.
  Key(Qt::Key_F);
  EXPECT_TRUE(view.Fitted());
  EXPECT_NEAR(At({0, 1, 0}).x, load.x, 1e-9);
}

TEST_F(WirePreviewInput, LeftDragTurnsShiftDragAndMiddleDragMove) {
  const app::TViewAngles before = view.Angles();
  Drag({100, 100}, {130, 90}, Qt::LeftButton);
  const app::TViewAngles expected = app::DragRotate(before, 30, -10);
  EXPECT_DOUBLE_EQ(view.Angles().azimuth, expected.azimuth);
  EXPECT_DOUBLE_EQ(view.Angles().elevation, expected.elevation);
  EXPECT_TRUE(view.Fitted());

  for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
    const auto modifiers = button == Qt::LeftButton ? Qt::ShiftModifier : Qt::NoModifier;
    const app::TScreenPoint from = At({0, 0, 0});
    const app::TViewAngles angles = view.Angles();
    Drag({50, 50}, {70, 35}, button, modifiers);
    const app::TScreenPoint to = At({0, 0, 0});
    EXPECT_NEAR(to.x - from.x, 20, 1e-9);
    EXPECT_NEAR(to.y - from.y, -15, 1e-9);
    EXPECT_EQ(view.Angles().azimuth, angles.azimuth);
    EXPECT_FALSE(view.Fitted());
  }
}

TEST_F(WirePreviewInput, KeysChooseTheStandardViews) {
  struct Row {
    int key;
    app::TStandardView view;
  };
  for (const Row& row :
       {Row{Qt::Key_1, app::TStandardView::Top}, Row{Qt::Key_2, app::TStandardView::Front},
        Row{Qt::Key_3, app::TStandardView::Side}, Row{Qt::Key_4, app::TStandardView::Isometric}}) {
    Key(Qt::Key_Plus); // zoomed, so the view must fit again
    Key(row.key);
    const app::TViewAngles expected = app::StandardViewAngles(row.view);
    EXPECT_EQ(view.Angles().azimuth, expected.azimuth) << row.key;
    EXPECT_EQ(view.Angles().elevation, expected.elevation) << row.key;
    EXPECT_TRUE(view.Fitted()) << row.key;
  }
}

// ---- What the panel computes ----

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += (out.empty() ? "" : "\n") + line;
  }
  return out;
}

// ---- The panel ----

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class PreviewPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    model.StartUp(nullptr);
    model.SetActivePage(5); // Elliptic
    panel = std::make_unique<TPreviewPanel>(model);
    panel->resize(400, 500);
    panel->show();
    errors.clear();
    panel->ShowError = [this](const QString& text) { errors.push_back(text.toStdString()); };
  }

  std::string Expected() const {
    std::string error;
    const auto built = app::GenerateModel(model.ActivePageName(), model.Design().Values(), error);
    return built ? Joined(app::SummaryLines(app::SummariseModel(*built), '.', GroupSeparator())) : error;
  }

  app::TMainFormModel model;
  std::unique_ptr<TPreviewPanel> panel;
  std::vector<std::string> errors;
};

TEST_F(PreviewPanelTest, FollowsTheValuesAfterThePause) {
  panel->ScheduleUpdate(true);
  EXPECT_TRUE(panel->Busy());
  ASSERT_TRUE(Settled(*panel));
  EXPECT_EQ(panel->SummaryText().toStdString(), Expected());
  ASSERT_NE(panel->View()->Scene(), nullptr);
  const std::size_t wires = panel->View()->Scene()->wires.size();

  // Several changes in a row give one new picture, of the last values.
  model.IntField("ECurrencyEdit")->SetValue(3);
  panel->ScheduleUpdate(false);
  model.IntField("ECurrencyEdit")->SetValue(5);
  panel->ScheduleUpdate(false);
  ASSERT_TRUE(Settled(*panel));
  EXPECT_EQ(panel->SummaryText().toStdString(), Expected());
  ASSERT_NE(panel->View()->Scene(), nullptr);
  EXPECT_NE(panel->View()->Scene()->wires.size(), wires);

  model.FloatField("FrequencyEdit")->SetValue(0);
  panel->ScheduleUpdate(false);
  ASSERT_TRUE(Settled(*panel));
  EXPECT_EQ(panel->SummaryText().toStdString(), Expected());
  EXPECT_EQ(panel->View()->Scene(), nullptr);
}

TEST_F(PreviewPanelTest, SavesTheViewAsPng) {
  panel->ScheduleUpdate(true);
  ASSERT_TRUE(Settled(*panel));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.path() + "/view.png";
  panel->AskPictureFile = [&file](const QString&) { return file; };
  panel->SavePicture();
  EXPECT_TRUE(errors.empty());
  QImage saved;
  ASSERT_TRUE(saved.load(file, "PNG"));
  const QImage expected = panel->View()->Render(panel->View()->size());
  EXPECT_EQ(saved.convertToFormat(expected.format()), expected);

  // A folder that does not exist: a message, and false.
  const QString missing = dir.path() + "/no/such/folder/view.png";
  EXPECT_FALSE(panel->SavePictureTo(missing));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], ("Невозможно сохранить рисунок " + missing).toStdString());

  // Cancelling the file dialog saves nothing and says nothing.
  panel->AskPictureFile = [](const QString&) { return QString(); };
  panel->SavePicture();
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PreviewPanelTest, SavePictureAsksAboutTheNameItWritesAndStartsInTheModelFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString() + "/";
  model.SetText("FileNameEdit", folder + "ant.maa");
  panel->ScheduleUpdate(true);
  ASSERT_TRUE(Settled(*panel));
  ASSERT_TRUE(panel->SaveButton()->isEnabled());
  const std::string existing = folder + "helix.png";
  { std::ofstream(existing) << "earlier"; }
  QString askedFolder;
  panel->AskPictureFile = [&](const QString& start) {
    askedFolder = start;
    return QString::fromStdString(folder + "helix"); // typed without the extension
  };
  std::vector<std::string> questions;
  bool answer = false;
  panel->ConfirmOverwrite = [&](const QString& name) {
    questions.push_back(name.toStdString());
    return answer;
  };
  panel->SavePicture();
  EXPECT_EQ(askedFolder.toStdString(), folder);
  EXPECT_EQ(questions, std::vector<std::string>{"helix.png"});
  EXPECT_EQ(ReadBytes(existing), "earlier");
  answer = true;
  panel->SavePicture();
  EXPECT_EQ(questions.size(), 2u);
  QImage saved;
  EXPECT_TRUE(saved.load(QString::fromStdString(existing), "PNG"));
  EXPECT_TRUE(errors.empty());
  // Another extension is replaced, as for every save of the window: the file is a PNG and says so.
  panel->AskPictureFile = [&](const QString&) { return QString::fromStdString(folder + "helix.jpg"); };
  panel->SavePicture();
  EXPECT_EQ(questions, (std::vector<std::string>{"helix.png", "helix.png", "helix.png"}));
  EXPECT_FALSE(std::filesystem::exists(folder + "helix.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder + "helix.jpg.png"));

  // No picture (frequency 0): nothing to save, and the command says so by being disabled.
  model.FloatField("FrequencyEdit")->SetValue(0);
  panel->ScheduleUpdate(false);
  ASSERT_TRUE(Settled(*panel));
  EXPECT_FALSE(panel->SaveButton()->isEnabled());
  bool asked = false;
  panel->AskPictureFile = [&](const QString&) {
    asked = true;
    return QString::fromStdString(folder + "none.png");
  };
  panel->SavePicture();
  EXPECT_FALSE(asked);
  EXPECT_FALSE(std::filesystem::exists(folder + "none.png"));
}

} // namespace
} // namespace zentrel::widgets
