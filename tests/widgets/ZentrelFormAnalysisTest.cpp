#include "widgets/ZentrelForm.h"

#include "PageTestSupport.h"
#include "analysis/Analysis.h"
#include "app/Generate.h"
#include "forms/Pages.h"
#include "widgets/AnalysisPanel.h"
#include "widgets/PreviewPanel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zentrel::widgets {
namespace {

constexpr int kWaitMs = 60000;

class WindowAnalysisTest : public ::testing::Test {
protected:
  void SetUp() override {
    window_ = std::make_unique<TZentrelForm>(nullptr);
    window_->Analysis()->ShowMessage = [this](const QString& text) {
      messages_.push_back(text.toStdString());
    };
    window_->Analysis()->ConfirmSegments = [](const QString&) { return true; };
    window_->Pages()->setCurrentIndex(PageIndex("Zigzag"));
  }

  std::unique_ptr<TZentrelForm> window_;
  std::vector<std::string> messages_;
};

TEST_F(WindowAnalysisTest, TheBoxShowsThePanelThatAnalysesTheActivePage) {
  EXPECT_TRUE(window_->Analysis()->isHidden());
  window_->AnalysisBox()->setChecked(true);
  EXPECT_FALSE(window_->Analysis()->isHidden());

  QSignalSpy finished(window_->Analysis(), &TAnalysisPanel::Finished);
  window_->Analysis()->Calculate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
  ASSERT_TRUE(window_->Analysis()->HasFigures()) << (messages_.empty() ? "" : messages_.front());
  EXPECT_FALSE(window_->Analysis()->Outdated());

  // The figures are those of the page's model, analysed on its own.
  std::string error;
  const auto model = app::GenerateModel("Zigzag", window_->Model().Design().Values(), error);
  ASSERT_NE(model, nullptr) << error;
  analysis::TAnalysisPlan plan;
  analysis::TAnalysisOptions options;
  options.band = window_->Analysis()->Band();
  ASSERT_TRUE(analysis::PrepareAnalysis(*model, options, plan, error)) << error;
  EXPECT_EQ(window_->Analysis()->Result()->segments, plan.segmentation.total);

  // A changed value of the page leaves the figures marked as the earlier model's.
  window_->Model().FloatField("RadiusEdit")->SetValue(2.5);
  EXPECT_TRUE(window_->Analysis()->Outdated());
}

TEST_F(WindowAnalysisTest, APointOfTheParameterPlotSetsTheWindowsField) {
  auto* field = window_->Model().FloatField("RadiusEdit");
  ASSERT_NE(field, nullptr);
  const double before = field->Value();
  window_->Analysis()->SetFieldValue("RadiusEdit", 1.25);
  EXPECT_DOUBLE_EQ(field->Value(), 1.25);
  // A step of the user's, undone as one.
  window_->UndoStack()->undo();
  EXPECT_DOUBLE_EQ(field->Value(), before);
}

TEST_F(WindowAnalysisTest, TheBandFollowsTheWorkingFrequencyUntilTheUserSetsIt) {
  TAnalysisPanel* panel = window_->Analysis();
  auto* frequency = window_->Model().FloatField("FrequencyEdit");
  ASSERT_NE(frequency, nullptr);
  auto expectBand = [&](double f, int points) {
    const analysis::TBand band = panel->Band();
    EXPECT_NEAR(band.from, f * 0.95, 1e-3);
    EXPECT_NEAR(band.to, f * 1.05, 1e-3);
    EXPECT_EQ(band.points, points);
  };
  frequency->SetValue(2450.0);
  window_->AnalysisBox()->setChecked(true);
  expectBand(2450.0, 21);
  EXPECT_FALSE(panel->BandSet());

  // The point count alone is no band: the limits still follow the frequency.
  panel->findChild<QSpinBox*>("BandPoints")->setValue(11);
  frequency->SetValue(7.1);
  expectBand(7.1, 11);
  EXPECT_FALSE(panel->BandSet());
  // Another page keeps the frequency, and the band with it.
  window_->Pages()->setCurrentIndex(PageIndex("Helix"));
  expectBand(7.1, 11);

  // Limits the user typed stay, whatever the frequency does.
  panel->findChild<QDoubleSpinBox*>("BandFrom")->setValue(7.0);
  EXPECT_TRUE(panel->BandSet());
  frequency->SetValue(14.2);
  EXPECT_DOUBLE_EQ(panel->Band().from, 7.0);
  EXPECT_NEAR(panel->Band().to, 7.1 * 1.05, 1e-3);

  // "±5 %" gives the band back to the frequency.
  panel->ResetBand();
  expectBand(14.2, 21);
  frequency->SetValue(28.0);
  expectBand(28.0, 21);
}

TEST(WidenedFrame, StaysOnItsScreenMovingLeftOnlyAsFarAsItMust) {
  struct Case {
    const char* name;
    QRect frame, area;
    QRect placed;
  };
  const QRect wide(0, 0, 1600, 1000);
  for (const Case& c : {
           Case{"room on the right", {100, 50, 600, 400}, wide, {100, 50, 1120, 400}},
           Case{"at the right edge", {900, 50, 600, 400}, wide, {480, 50, 1120, 400}},
           Case{"a narrow screen", {100, 50, 600, 400}, {0, 0, 800, 600}, {0, 50, 800, 400}},
           Case{"the second screen", {2500, 0, 600, 400}, {1600, 0, 1280, 1000}, {1760, 0, 1120, 400}},
           Case{"already as wide as the screen", {0, 0, 1600, 400}, wide, {0, 0, 1600, 400}},
       }) {
    EXPECT_EQ(WidenedFrame(c.frame, c.area, 520), c.placed) << c.name;
  }
}

TEST_F(WindowAnalysisTest, ThePanelTakesItsRoomOnTheScreenAndGivesItBack) {
  static_cast<QCheckBox*>(window_->PreviewBox())->setChecked(false);
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  const QRect area = window_->screen()->availableGeometry();
  window_->resize(1, window_->height()); // as narrow as the window goes
  QTest::qWait(20);
  window_->move(area.left() + 100, area.top() + 20);
  // The preview's summary, when it comes, may change the window's height: measure after it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window_->Preview()->Busy(); }, 30'000));
  QTest::qWait(20);
  const QRect before = window_->frameGeometry();
  ASSERT_LT(before.right(), area.right());

  window_->AnalysisBox()->setChecked(true);
  QTest::qWait(20);
  const QRect open = window_->frameGeometry();
  EXPECT_GT(open.width(), before.width());
  EXPECT_GE(open.left(), area.left());
  EXPECT_LE(open.right(), area.right());
  // Moved left only as far as the wider window needs.
  EXPECT_EQ(open.left(), std::min(before.left(), area.right() + 1 - open.width()));

  window_->AnalysisBox()->setChecked(false);
  QTest::qWait(20);
  EXPECT_EQ(window_->frameGeometry(), before);
}

TEST_F(WindowAnalysisTest, APageNameCutInTheListHasItsWholeNameAsTooltip) {
  auto* list = window_->findChild<QListWidget*>("PageList");
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < list->count(); ++i) {
    EXPECT_EQ(list->item(i)->toolTip(), list->item(i)->text()) << i;
    EXPECT_FALSE(list->item(i)->toolTip().isEmpty()) << i;
  }
}

TEST(WindowAnalysisState, OpenPanelTabAndTheUsersBandComeBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QSettings settings(dir.filePath("Zentrel.conf"), QSettings::IniFormat);
  {
    TZentrelForm window(&settings);
    window.AskSaveSettings = [] { return std::optional<bool>(true); };
    EXPECT_TRUE(window.Analysis()->isHidden());
    window.AnalysisBox()->setChecked(true);
    window.Analysis()->Tabs()->setCurrentIndex(2);
    window.Analysis()->SetBand({7.0, 7.3, 31});
  } // the window keeps its state as it goes
  {
    TZentrelForm window(&settings);
    EXPECT_FALSE(window.Analysis()->isHidden());
    EXPECT_TRUE(window.AnalysisBox()->isChecked());
    EXPECT_EQ(window.Analysis()->Tabs()->currentIndex(), 2);
    ASSERT_TRUE(window.Analysis()->BandSet());
    EXPECT_DOUBLE_EQ(window.Analysis()->Band().from, 7.0);
    EXPECT_DOUBLE_EQ(window.Analysis()->Band().to, 7.3);
    EXPECT_EQ(window.Analysis()->Band().points, 31);
    // Closed, with the band back to the frequency's: both are kept so.
    window.AnalysisBox()->setChecked(false);
    window.Analysis()->ResetBand();
  }
  TZentrelForm window(&settings);
  EXPECT_TRUE(window.Analysis()->isHidden());
  EXPECT_FALSE(window.Analysis()->BandSet());
  const double frequency = window.Model().FloatField("FrequencyEdit")->Value();
  EXPECT_NEAR(window.Analysis()->Band().from, frequency * 0.95, 1e-3);
}

TEST_F(WindowAnalysisTest, TheModelTextPageHasNoModelToAnalyse) {
  window_->Pages()->setCurrentIndex(0);
  std::string error;
  EXPECT_EQ(window_->Analysis()->ModelSource(error), nullptr);
  EXPECT_NE(error.find("страницу антенны"), std::string::npos) << error;
}

TEST_F(WindowAnalysisTest, TheDeckSavedFromTheWindowIsTheExportedDeck) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  window_->Analysis()->AskDeckFile = [&](const QString&) { return dir.filePath("zigzag"); };
  window_->Analysis()->SaveDeck();
  std::ifstream file(dir.filePath("zigzag.nec").toStdString(), std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string error;
  window_->Model().AutoCaptionUpdate();
  const auto model = app::GenerateModel("Zigzag", window_->Model().Design().Values(), error);
  ASSERT_NE(model, nullptr) << error;
  EXPECT_EQ(written, analysis::ExportDeckText(*model));
  EXPECT_TRUE(messages_.empty());
}

} // namespace
} // namespace zentrel::widgets
