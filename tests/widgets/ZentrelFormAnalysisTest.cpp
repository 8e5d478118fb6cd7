#include "widgets/ZentrelForm.h"

#include "analysis/Analysis.h"
#include "app/Generate.h"
#include "forms/Pages.h"
#include "widgets/AnalysisPanel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zentrel::widgets {
namespace {

constexpr int kWaitMs = 60000;

int PageIndex(std::string_view name) {
  const auto pages = forms::AntennaPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].name == name) {
      return static_cast<int>(i) + 1;
    }
  }
  return -1;
}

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
  window_->Analysis()->SetFieldValue("RadiusEdit", 1.25);
  EXPECT_DOUBLE_EQ(field->Value(), 1.25);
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
