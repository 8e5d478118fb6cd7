#include "widgets/AnalysisPanel.h"

#include "analysis/NecDeck.h"
#include "analysis/NecRunner.h"
#include "app/Generate.h"
#include "forms/Pages.h"
#include "widgets/AnalysisTabs.h"
#include "widgets/AnalysisTabsGround.h"
#include "widgets/ChartNumbers.h"
#include "widgets/ElevationChart.h"
#include "widgets/RunEstimate.h"
#include "widgets/SmithChart.h"
#include "workflow/SweepGrid.h"

#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zentrel::widgets {
namespace {

// QTRY_ macros report to QTest, not to GoogleTest, so the waits are asserted here. nec2c runs for
// real; the models are small enough for a run to end well within the wait.
constexpr int kWaitMs = 30000;

// A half-wave dipole 10 m above the ground's plane, in free space, fed at its centre (11 segments).
std::unique_ptr<TMAAFile> Dipole() {
  auto model = std::make_unique<TMAAFile>();
  model->ModelName = "Dipole";
  model->Frequency = 14.5;
  model->AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
  model->AddSource(0, plCentre, 1.0, 0.0, 0);
  return model;
}

// A long wire of about `segments` segments at 14.5 MHz (λ/20 each), fed at its centre.
std::unique_ptr<TMAAFile> LongWire(double segments) {
  auto model = std::make_unique<TMAAFile>();
  model->ModelName = "Long wire";
  model->Frequency = 14.5;
  const double length = segments * 299.792458 / 14.5 / analysis::kSegmentsPerWavelength * 0.999;
  model->AddWire(-1, 0, -length / 2, 10, 0, length / 2, 10, 0.001);
  model->AddSource(0, plCentre, 1.0, 0.0, 0);
  return model;
}

std::unique_ptr<TMAAFile> NoSource() {
  auto model = std::make_unique<TMAAFile>();
  model->Frequency = 14.5;
  model->AddWire(-1, 0, -5.1, 10, 0, 5.1, 10, 0.0008);
  return model;
}

class AnalysisPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    panel_.SetJobs(2);
    panel_.ModelSource = [this](std::string& error) -> std::unique_ptr<TMAAFile> {
      ++models_;
      auto model = make_();
      if (!model) {
        error = "Модель не построена";
      }
      return model;
    };
    panel_.ShowMessage = [this](const QString& text) { messages_.push_back(text.toStdString()); };
    panel_.ConfirmSegments = [this](const QString& text) {
      questions_.push_back(text.toStdString());
      return confirm_;
    };
  }

  // Runs an analysis to its end.
  void Calculate() {
    QSignalSpy finished(&panel_, &TAnalysisPanel::Finished);
    panel_.Calculate();
    if (panel_.Busy()) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
    }
    EXPECT_FALSE(panel_.Busy());
  }

  // The figures of the same model through the same road as the command line's analyse.
  static analysis::TAnalysisResult Direct(const TMAAFile& model, const analysis::TBand& band) {
    analysis::TAnalysisOptions options;
    options.band = band;
    options.jobs = 2;
    analysis::TAnalysisPlan plan;
    std::string error;
    EXPECT_TRUE(analysis::PrepareAnalysis(model, options, plan, error)) << error;
    analysis::TRunControl control;
    control.jobs = 2;
    const auto outcome = analysis::RunAnalysis(plan, control);
    EXPECT_EQ(outcome.status, analysis::RunStatus::Done) << outcome.message;
    return outcome.result;
  }

  static std::size_t PointsOf(QChartView* view) {
    const auto series = view->chart()->series();
    return series.isEmpty() ? 0 : static_cast<std::size_t>(static_cast<QXYSeries*>(series[0])->count());
  }

  TAnalysisPanel panel_;
  std::function<std::unique_ptr<TMAAFile>()> make_ = Dipole;
  int models_ = 0;
  bool confirm_ = false;
  std::vector<std::string> messages_;
  std::vector<std::string> questions_;
};

TEST_F(AnalysisPanelTest, DipoleFiguresAsTheCommandLineComputesThem) {
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(panel_.HasFigures()) << panel_.StatusText().toStdString();
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(panel_.Outdated());

  // The default band: ±5 %, 21 points around the working frequency.
  const analysis::TBand band = panel_.Band();
  EXPECT_DOUBLE_EQ(band.from, 14.5 * 0.95);
  EXPECT_DOUBLE_EQ(band.to, 14.5 * 1.05);
  EXPECT_EQ(band.points, 21);

  const auto direct = Direct(*Dipole(), analysis::DefaultBand(14.5));
  const analysis::TAnalysisResult& shown = *panel_.Result();
  ASSERT_EQ(shown.frequencies.size(), direct.frequencies.size());
  const auto& source = shown.Working().sources.at(0);
  EXPECT_EQ(source.r, direct.Working().sources.at(0).r);
  EXPECT_EQ(source.x, direct.Working().sources.at(0).x);
  EXPECT_NEAR(source.r, 75.5, 3.0); // a half-wave dipole
  EXPECT_EQ(shown.segments, direct.segments);

  const std::string text = panel_.FiguresText().toStdString();
  EXPECT_NE(text.find("w1c: Z = " + QString::number(source.r, 'f', 2).toStdString()), std::string::npos)
      << text;
  EXPECT_NE(text.find("сегментов: " + std::to_string(shown.segments)), std::string::npos) << text;
  EXPECT_NE(
      text.find("Максимальное усиление: " + QString::number(shown.Working().maxGain, 'f', 2).toStdString()),
      std::string::npos)
      << text;
  EXPECT_EQ(PointsOf(panel_.BandView()), shown.frequencies.size());
  EXPECT_EQ(PointsOf(panel_.HorizontalCutView()), shown.Working().horizontalCut.size());
  EXPECT_EQ(PointsOf(panel_.VerticalCutView()), shown.Working().verticalCut.size());
  EXPECT_GT(PointsOf(panel_.HorizontalCutView()), 0U);

  // A change of the model marks the figures as the old model's.
  panel_.ModelChanged();
  EXPECT_TRUE(panel_.HasFigures());
  EXPECT_TRUE(panel_.Outdated());
  EXPECT_EQ(panel_.FiguresText().indexOf("Прежняя модель"), 0);
  EXPECT_TRUE(panel_.StatusText().contains("Модель изменилась"));
  EXPECT_TRUE(panel_.HorizontalCutView()->chart()->title().startsWith("Прежняя модель"));
}

// The polar cuts go through the true maximum: each cut's strongest point is the maximum gain, and the
// titles name its direction.
TEST_F(AnalysisPanelTest, CutsPassThroughTheMaximum) {
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(panel_.HasFigures()) << panel_.StatusText().toStdString();
  const analysis::TFrequencyResult& w = panel_.Result()->Working();
  for (const auto* cut : {&w.horizontalCut, &w.verticalCut}) {
    ASSERT_FALSE(cut->empty());
    double best = -1000.0;
    for (const analysis::TCutPoint& p : *cut) {
      best = std::max(best, p.gain);
    }
    EXPECT_NEAR(best, w.maxGain, 0.011);
  }
  EXPECT_TRUE(panel_.HorizontalCutView()->chart()->title().contains(
      QStringLiteral("θ = %1°").arg(QString::number(w.maxTheta, 'f', 0))));
  EXPECT_TRUE(panel_.VerticalCutView()->chart()->title().contains(
      QStringLiteral("φ = %1°").arg(QString::number(w.maxPhi, 'f', 0))));
}

// "Проверка сходимости": the model once more at twice the segments, and the outcome under the figures.
TEST_F(AnalysisPanelTest, ConvergenceCheckRunsTwiceTheSegmentsAndSaysSo) {
  ASSERT_NO_FATAL_FAILURE(Calculate());
  EXPECT_EQ(panel_.Convergence(), nullptr);
  EXPECT_FALSE(panel_.FiguresText().contains("Проверка сходимости"));

  panel_.SetConvergenceCheck(true);
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(panel_.HasFigures()) << panel_.StatusText().toStdString();
  const analysis::TConvergence* check = panel_.Convergence();
  ASSERT_NE(check, nullptr);
  EXPECT_GT(check->denseSegments, panel_.Result()->segments);
  EXPECT_EQ(check->segments, panel_.Result()->segments);
  EXPECT_TRUE(check->converged); // a half-wave dipole of 11 segments
  const QString text = panel_.FiguresText();
  EXPECT_TRUE(text.contains(
      QStringLiteral("Проверка сходимости: вдвое больше сегментов (%1)").arg(check->denseSegments)))
      << text.toStdString();
  EXPECT_TRUE(text.contains("Сходится")) << text.toStdString();
  EXPECT_TRUE(panel_.WarningText().isEmpty()) << panel_.WarningText().toStdString();
}

// A failed power balance is shown under the figures with its value, and for the band's frequencies.
// The ground and height chosen in the panel put the dipole over perfect ground at λ/2: the elevation
// tab draws the cut with the take-off angle at asin(λ/4h) = 30°, the Smith chart the band's impedance.
// "Запомнить" keeps that result, and the next one, at λ, is drawn beside it.
TEST_F(AnalysisPanelTest, GroundChoiceTakeoffAndAKeptResult) {
  constexpr double kWavelength = 299.792458 / 14.5;
  TGroundChoice* ground = panel_.GroundChoice();
  EXPECT_FALSE(ground->Height()->isEnabled());
  ground->Grounds()->setCurrentIndex(
      ground->Grounds()->findData(static_cast<int>(analysis::TGroundKind::Perfect)));
  ASSERT_TRUE(ground->Height()->isEnabled());
  ground->Height()->setValue(kWavelength / 2);
  EXPECT_FALSE(panel_.KeepButton()->isEnabled());
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(panel_.HasFigures()) << panel_.StatusText().toStdString();
  EXPECT_EQ(panel_.Result()->groundName, "perfect");
  EXPECT_DOUBLE_EQ(*panel_.Result()->height, ground->Height()->value());
  TElevationChart* elevation = panel_.ElevationTab()->Chart();
  EXPECT_TRUE(panel_.ElevationTab()->Note()->isHidden());
  EXPECT_EQ(elevation->cutSeries()->count(), 181);
  ASSERT_EQ(elevation->takeoffMarker()->count(), 1);
  EXPECT_NEAR(elevation->takeoffMarker()->at(0).x(), 30.0, 0.5);
  EXPECT_EQ(panel_.SmithTab()->Chart()->curve().frequencies.size(), 21U);
  EXPECT_EQ(panel_.SmithTab()->Chart()->referenceImpedance(), panel_.Result()->referenceR);
  EXPECT_EQ(elevation->comparisonSeries()->count(), 0);
  // Every frequency of the band with its gain and take-off angle.
  TBandFiguresTab* band = panel_.BandFiguresTab();
  ASSERT_EQ(band->Gain()->count(), 21);
  ASSERT_EQ(band->Takeoff()->count(), 21);
  EXPECT_EQ(band->Gain()->at(10).y(), panel_.Result()->frequencies[10].maxGain);
  EXPECT_EQ(band->Takeoff()->at(10).y(), panel_.Result()->frequencies[10].takeoff->elevation);
  EXPECT_EQ(band->KeptGain()->count(), 0);
  // The efficiency across the band as well.
  ASSERT_EQ(band->Efficiency()->count(), 21);
  EXPECT_EQ(band->Efficiency()->at(20).y(), panel_.Result()->frequencies[20].efficiency);
  // No kept lines before "Запомнить", on any chart.
  TPatternTab* pattern = panel_.findChild<TPatternTab*>();
  TBandTab* swrTab = panel_.findChild<TBandTab*>();
  ASSERT_NE(pattern, nullptr);
  ASSERT_NE(swrTab, nullptr);
  EXPECT_FALSE(pattern->KeptHorizontal()->isVisible());
  EXPECT_FALSE(swrTab->KeptSwr()->isVisible());
  EXPECT_FALSE(panel_.HorizontalCutView()->chart()->legend()->isVisible());

  ASSERT_TRUE(panel_.KeepButton()->isEnabled());
  QTest::mouseClick(panel_.KeepButton(), Qt::LeftButton);
  EXPECT_EQ(elevation->comparisonSeries()->count(), 181);
  EXPECT_EQ(band->KeptGain()->count(), 21);
  // The pattern cuts and the SWR chart draw the kept result too, with a legend naming both.
  const auto keptCut = static_cast<qsizetype>(panel_.Result()->Working().horizontalCut.size());
  EXPECT_EQ(pattern->KeptHorizontal()->count(), keptCut);
  EXPECT_EQ(pattern->KeptVertical()->count(),
            static_cast<qsizetype>(panel_.Result()->Working().verticalCut.size()));
  EXPECT_TRUE(pattern->KeptHorizontal()->isVisible());
  for (QChartView* view : {panel_.HorizontalCutView(), panel_.VerticalCutView()}) {
    EXPECT_TRUE(view->chart()->legend()->isVisible());
    QStringList names;
    for (QAbstractSeries* series : view->chart()->series()) {
      names << series->name();
    }
    EXPECT_TRUE(names.contains("Текущая модель")) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains("Запомненная")) << names.join(", ").toStdString();
  }
  EXPECT_EQ(swrTab->KeptSwr()->count(), 21);
  EXPECT_TRUE(swrTab->KeptSwr()->isVisible());
  EXPECT_EQ(swrTab->KeptSwr()->at(10).y(), std::min(panel_.Result()->frequencies[10].sources[0].swr, 20.0));
  ground->Height()->setValue(kWavelength);
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(elevation->takeoffMarker()->count() == 1);
  EXPECT_NEAR(elevation->takeoffMarker()->at(0).x(), 14.48, 0.5);
  // The kept cut stays beside the new one.
  EXPECT_EQ(elevation->comparisonSeries()->count(), 181);
  EXPECT_EQ(pattern->KeptHorizontal()->count(), keptCut);
  EXPECT_EQ(swrTab->KeptSwr()->count(), 21);
}

TEST(ResultsTab, PowerBalanceWarningWithItsValue) {
  analysis::TAnalysisResult result;
  result.workingFrequency = 14.5;
  analysis::TFrequencyResult f;
  f.frequency = 14.0;
  f.sources.push_back({1, 11, "w1c", 70.0, 10.0, 1.5});
  f.agt = 0.8;
  result.frequencies = {f, f};
  result.frequencies[1].frequency = 14.5;
  result.frequencies[1].agt = 1.32;
  result.working = 1;

  TResultsTab tab;
  tab.Show(result);
  const QString warning = tab.WarningText();
  EXPECT_TRUE(warning.contains("1.32")) << warning.toStdString();
  EXPECT_TRUE(warning.contains("14 (AGT 0.80)")) << warning.toStdString();
  EXPECT_TRUE(tab.Text().contains("Баланс мощности (AGT): 1.32")) << tab.Text().toStdString();

  result.frequencies[0].agt = 1.05;
  result.frequencies[1].agt = 0.95;
  tab.Show(result);
  EXPECT_TRUE(tab.WarningText().isEmpty()) << tab.WarningText().toStdString();
  // Over real ground there is no balance to check, and no warning.
  result.frequencies[1].agt.reset();
  tab.Show(result);
  EXPECT_TRUE(tab.WarningText().isEmpty());
}

// After a successful run, every way a later run can end without figures clears the old ones.
struct FailureCase {
  const char* name;
  std::function<std::unique_ptr<TMAAFile>()> make;
  bool missingEngine;
  const char* message; // in the message shown to the user
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class AnalysisPanelFailure : public AnalysisPanelTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AnalysisPanelFailure, ClearsTheFiguresOfTheEarlierRun) {
  const FailureCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(panel_.HasFigures());

  QTemporaryDir empty;
  if (c.missingEngine) {
    panel_.SetSearchPath(empty.path().toStdString());
  }
  make_ = c.make;
  ASSERT_NO_FATAL_FAILURE(Calculate());
  EXPECT_FALSE(panel_.HasFigures());
  EXPECT_FALSE(panel_.Outdated());
  EXPECT_TRUE(panel_.FiguresText().isEmpty());
  EXPECT_EQ(PointsOf(panel_.BandView()), 0U);
  EXPECT_EQ(PointsOf(panel_.HorizontalCutView()), 0U);
  EXPECT_EQ(PointsOf(panel_.VerticalCutView()), 0U);
  ASSERT_EQ(messages_.size(), 1U);
  EXPECT_NE(messages_[0].find(c.message), std::string::npos) << messages_[0];
  EXPECT_TRUE(panel_.StatusText().contains(QString::fromUtf8(c.message)));
}

INSTANTIATE_TEST_SUITE_P(AnalysisPanel, AnalysisPanelFailure,
                         ::testing::Values(FailureCase{"MissingEngine", Dipole, true, "пакет Debian «nec2c»"},
                                           FailureCase{"NoSource", NoSource, false, "нет источника"},
                                           FailureCase{"NoModel", [] { return std::unique_ptr<TMAAFile>(); },
                                                       false, "Модель не построена"},
                                           FailureCase{"TooBig", [] { return LongWire(6000); }, false,
                                                       "сегментов, предел — 5000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisPanelTest, CancelEndsTheRunAndShowsNoFigures) {
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(panel_.HasFigures());

  // About 1500 segments at one frequency: nec2c takes seconds, long enough to be cancelled.
  make_ = [] { return LongWire(1500); };
  panel_.SetBand({14.5, 14.5, 1});
  QSignalSpy finished(&panel_, &TAnalysisPanel::Finished);
  panel_.Calculate();
  ASSERT_TRUE(panel_.Busy());
  EXPECT_FALSE(panel_.HasFigures()); // the old figures go when the new run starts
  QTest::qWait(300);
  ASSERT_TRUE(panel_.Busy());
  panel_.Cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
  EXPECT_FALSE(panel_.Busy());
  EXPECT_FALSE(panel_.HasFigures());
  EXPECT_TRUE(panel_.FiguresText().isEmpty());
  EXPECT_TRUE(panel_.StatusText().contains("отменён")) << panel_.StatusText().toStdString();
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AnalysisPanelTest, FiguresOfAModelChangedWhileTheyRanArriveMarkedOutdated) {
  QSignalSpy finished(&panel_, &TAnalysisPanel::Finished);
  panel_.Calculate();
  ASSERT_TRUE(panel_.Busy());
  panel_.ModelChanged();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
  EXPECT_TRUE(panel_.HasFigures());
  EXPECT_TRUE(panel_.Outdated());
  EXPECT_EQ(panel_.FiguresText().indexOf("Прежняя модель"), 0);
  EXPECT_TRUE(panel_.StatusText().contains("Модель изменилась"));

  // The next run describes the model as it is.
  ASSERT_NO_FATAL_FAILURE(Calculate());
  EXPECT_FALSE(panel_.Outdated());
  EXPECT_EQ(panel_.FiguresText().indexOf("Прежняя модель"), -1);
}

TEST(AnalysisPanel, ClosingWhileNec2cRunsEndsTheRun) {
  auto panel = std::make_unique<TAnalysisPanel>();
  panel->ModelSource = [](std::string&) { return LongWire(1500); };
  panel->ShowMessage = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
  panel->SetBand({14.5, 14.5, 1});
  bool finished = false;
  QObject::connect(panel.get(), &TAnalysisPanel::Finished, [&] { finished = true; });
  panel->Calculate();
  ASSERT_TRUE(panel->Busy());
  QTest::qWait(200);
  panel.reset(); // cancels, and the children end with it
  QTest::qWait(50);
  EXPECT_FALSE(finished); // nothing is reported to a panel that is gone
}

TEST_F(AnalysisPanelTest, AsksBeforeABigModelAndNamesItsSegments) {
  make_ = [] { return LongWire(2500); };
  panel_.SetBand({14.5, 14.5, 1});
  confirm_ = false;
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_EQ(questions_.size(), 1U);
  analysis::TAnalysisPlan plan;
  std::string error;
  ASSERT_TRUE(analysis::PrepareAnalysis(*LongWire(2500), {}, plan, error)) << error;
  EXPECT_GT(plan.segmentation.total, analysis::kAskSegments);
  EXPECT_NE(questions_[0].find("Сегментов в модели: " + std::to_string(plan.segmentation.total) + "."),
            std::string::npos)
      << questions_[0];
  // The question says how long the run would take, by the cube law.
  const QString estimate = TRunEstimate::Text(panel_.Estimate().Seconds(plan.segmentation.total, 1, 2));
  EXPECT_NE(questions_[0].find("займёт " + estimate.toStdString()), std::string::npos) << questions_[0];
  EXPECT_FALSE(panel_.HasFigures());
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(panel_.StatusText().contains("Расчёт не начат")) << panel_.StatusText().toStdString();
  // The refused model's count goes with it: another page or value is another model.
  panel_.ModelChanged();
  EXPECT_FALSE(panel_.StatusText().contains(QString::number(plan.segmentation.total)))
      << panel_.StatusText().toStdString();

  // A small model is not asked about.
  make_ = Dipole;
  ASSERT_NO_FATAL_FAILURE(Calculate());
  EXPECT_EQ(questions_.size(), 1U);
  EXPECT_TRUE(panel_.HasFigures());
}

// Pixels of the colour of the chart's first series.
int PixelsOfSeries(QChartView* view) {
  const QColor colour = static_cast<QXYSeries*>(view->chart()->series().at(0))->color();
  const QImage image = view->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                           std::abs(c.blue() - colour.blue()) <
                       40
                   ? 1
                   : 0;
    }
  }
  return count;
}

// The default locale for one test.
class LocalePin {
public:
  explicit LocalePin(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocalePin() { QLocale::setDefault(previous_); }
  LocalePin(const LocalePin&) = delete;
  LocalePin& operator=(const LocalePin&) = delete;

private:
  QLocale previous_;
};

TEST(ChartNumbers, RoundStepsAndNumbersInTheWindowsLocale) {
  struct StepCase {
    double span;
    int ticks;
    double step;
  };
  for (const StepCase& c : {StepCase{1.45, 5, 0.5}, StepCase{40, 4, 10}, StepCase{0.13, 5, 0.05},
                            StepCase{245, 5, 50}, StepCase{90, 6, 20}, StepCase{1.0, 5, 0.2}}) {
    EXPECT_DOUBLE_EQ(RoundStep(c.span, c.ticks), c.step) << c.span << " / " << c.ticks;
  }
  {
    const LocalePin pin(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(LocaleNumbersIn("идеальная земля, высота 0.11330309901738474 м").toStdString(),
              "идеальная земля, высота 0,1133 м");
    EXPECT_EQ(LocaleNumbersIn("реальная земля (ε = 13, σ = 0.005 См/м), высота 12.5 м").toStdString(),
              "реальная земля (ε = 13, σ = 0,005 См/м), высота 12,5 м");
    EXPECT_EQ(TrimmedNumber(2450.0).toStdString(), "2450");
    EXPECT_EQ(TrimmedNumber(14.175).toStdString(), "14,175");
    EXPECT_EQ(FigureNumber(1234.5, 1).toStdString(), "1234,5");
  }
  const LocalePin pin(QLocale::c());
  EXPECT_EQ(LocaleNumbersIn("height 0.11330309901738474 m, wire w1c").toStdString(),
            "height 0.1133 m, wire w1c");
}

TEST(RussianAnalysisPanel, FiguresAndAxesInTheWindowsLocaleWithRoundTicks) {
  const LocalePin pin(QLocale(QLocale::Russian, QLocale::Russia));
  TAnalysisPanel panel;
  panel.SetJobs(2);
  panel.ModelSource = [](std::string&) { return Dipole(); };
  panel.ShowMessage = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
  QSignalSpy finished(&panel, &TAnalysisPanel::Finished);
  panel.Calculate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
  ASSERT_TRUE(panel.HasFigures());
  const QString figures = panel.FiguresText();
  EXPECT_TRUE(figures.contains("Частота 14,5 МГц")) << figures.toStdString();
  // No number written with a point.
  EXPECT_FALSE(figures.contains(QRegularExpression(R"(\d\.\d)"))) << figures.toStdString();

  for (QChartView* view : {panel.BandView(), panel.HorizontalCutView(), panel.BandFiguresTab()->View()}) {
    EXPECT_TRUE(view->chart()->localizeNumbers());
    EXPECT_EQ(view->chart()->locale().decimalPoint(), ",");
    for (QAbstractAxis* abstract : view->chart()->axes()) {
      auto* axis = qobject_cast<QValueAxis*>(abstract);
      if (axis == nullptr || (axis->orientation() == Qt::Horizontal && view == panel.HorizontalCutView())) {
        continue; // the angular axis: every 30°
      }
      const std::string name = view->chart()->title().toStdString() + " / " + axis->titleText().toStdString();
      // A polar chart's radial axis draws a fixed count of ticks: its range is then chosen round.
      const bool fixed = axis->tickType() == QValueAxis::TicksFixed;
      const double step =
          fixed ? (axis->max() - axis->min()) / (axis->tickCount() - 1) : axis->tickInterval();
      const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
      EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                  std::abs(mantissa - 5) < 1e-6)
          << name << ": " << step;
      const double anchor = (fixed ? axis->min() : axis->tickAnchor()) / step;
      EXPECT_NEAR(anchor, std::round(anchor), 1e-6) << name;
      if (view != panel.HorizontalCutView()) {
        EXPECT_TRUE(axis->titleText().contains(",") || axis->titleText() == "КСВ") << name; // with its unit
      }
    }
  }
}

TEST(RunEstimate, CubeLawRoundedAndCalibratedByARun) {
  TRunEstimate estimate;
  EXPECT_DOUBLE_EQ(estimate.Seconds(1000, 1, 1), TRunEstimate::kSecondsPerCubicSegment * 1e9);
  // Twice the segments, eight times the time; the frequencies share the jobs.
  EXPECT_DOUBLE_EQ(estimate.Seconds(2000, 1, 1), 8 * estimate.Seconds(1000, 1, 1));
  EXPECT_DOUBLE_EQ(estimate.Seconds(1000, 21, 2), 11 * estimate.Seconds(1000, 1, 1));
  // A run of a large model sets the constant; a small one is ruled by other things and sets nothing.
  estimate.Calibrate(1000, 4, 2, 10.0);
  EXPECT_DOUBLE_EQ(estimate.Seconds(2000, 4, 2), 80.0);
  estimate.Calibrate(100, 1, 1, 5.0);
  EXPECT_DOUBLE_EQ(estimate.Seconds(2000, 4, 2), 80.0);

  struct Case {
    double seconds;
    const char* text;
  };
  for (const Case& c :
       {Case{0.2, "около 1 с"}, Case{42.4, "около 42 с"}, Case{89.0, "около 89 с"}, Case{95.0, "около 2 мин"},
        Case{1234.0, "около 21 мин"}, Case{7200.0, "около 2 ч"}, Case{3600.0 * 123.0, "около 120 ч"}}) {
    EXPECT_EQ(TRunEstimate::Text(c.seconds).toStdString(), c.text) << c.seconds;
  }
}

TEST_F(AnalysisPanelTest, ClearedPatternCutsDrawNothingOfTheEarlierCut) {
  panel_.resize(700, 600);
  panel_.show();
  panel_.Tabs()->setCurrentWidget(panel_.HorizontalCutView()->parentWidget()->parentWidget());
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(panel_.HasFigures());
  QTest::qWait(50);
  EXPECT_GT(PixelsOfSeries(panel_.HorizontalCutView()), 100);
  EXPECT_GT(PixelsOfSeries(panel_.VerticalCutView()), 100);

  make_ = [] { return std::unique_ptr<TMAAFile>(); };
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_FALSE(panel_.HasFigures());
  QTest::qWait(50);
  EXPECT_EQ(PixelsOfSeries(panel_.HorizontalCutView()), 0);
  EXPECT_EQ(PixelsOfSeries(panel_.VerticalCutView()), 0);
}

TEST_F(AnalysisPanelTest, SavesAChartAsPngAskingAboutTheNameWithItsExtension) {
  ASSERT_NO_FATAL_FAILURE(Calculate());
  QTemporaryDir dir;
  const QString bare = dir.filePath("band");
  const QString png = bare + ".png";
  QString asked;
  bool answer = false;
  panel_.AskPictureFile = [&](const QString&) { return bare; };
  panel_.ConfirmOverwrite = [&](const QString& name) {
    asked = name;
    return answer;
  };
  panel_.resize(800, 600);
  panel_.show();

  panel_.SaveChart(panel_.BandView());
  EXPECT_TRUE(asked.isEmpty()); // a new file is not asked about
  QImage image(png);
  ASSERT_FALSE(image.isNull());
  // A picture of its own size, not the view's, and wide enough for the whole title.
  EXPECT_GE(image.width(), 1000);
  EXPECT_GE(image.height(), 700);
  EXPECT_NE(image.size(), panel_.BandView()->size());
  EXPECT_FALSE(QFile::exists(bare));

  // The file now exists: the question names it as it is written, ".png" included, without its folder;
  // "no" leaves it alone.
  {
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("old");
  }
  panel_.SaveChart(panel_.HorizontalCutView());
  EXPECT_EQ(asked, "band.png");
  {
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
  }
  answer = true;
  panel_.SaveChart(panel_.HorizontalCutView());
  EXPECT_FALSE(QImage(png).isNull());

  // A picture is a PNG file whatever extension was typed, as the preview saves it.
  panel_.AskPictureFile = [&](const QString&) { return dir.filePath("cut.jpg"); };
  panel_.SaveChart(panel_.VerticalCutView());
  EXPECT_FALSE(QImage(dir.filePath("cut.png"), "PNG").isNull());
  EXPECT_FALSE(QFile::exists(dir.filePath("cut.jpg")));
  EXPECT_FALSE(QFile::exists(dir.filePath("cut.jpg.png")));

  // An outdated chart's long title is not cut: the picture widens for it.
  panel_.ModelChanged();
  QChart* chart = panel_.HorizontalCutView()->chart();
  chart->setTitle(chart->title() + QString(80, QChar('x')) + " dBi");
  const int title = QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title());
  answer = true;
  panel_.AskPictureFile = [&](const QString&) { return png; };
  panel_.SaveChart(panel_.HorizontalCutView());
  EXPECT_GT(QImage(png).width(), title);

  // A folder that does not exist: a message, no file.
  EXPECT_FALSE(panel_.SaveChartTo(panel_.BandView(), dir.filePath("no/such/folder/x.png")));
  ASSERT_EQ(messages_.size(), 1U);
  EXPECT_NE(messages_[0].find("Невозможно сохранить рисунок"), std::string::npos);
}

// The parameter plot over a page of the window: the fields, settings and model come from a
// TMainFormModel as the window's would.
class ParameterPlotTest : public AnalysisPanelTest {
protected:
  void SetUp() override {
    AnalysisPanelTest::SetUp();
    form_.StartUp(nullptr);
    const auto pages = forms::AntennaPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (pages[i].name == kPage) {
        form_.SetActivePage(static_cast<int>(i) + 1);
      }
    }
    panel_.SettingsSource = [this](design::TAssignments& settings, std::string&) {
      settings = form_.Design().Assignments();
      return true;
    };
    make_ = [this] {
      std::string error;
      return app::BuildModel(form_.Design().Assignments(), '.', error);
    };
    panel_.SetFieldValue = [this](const std::string& name, double value) {
      set_.emplace_back(name, value);
      panel_.ModelChanged(); // as the window tells it after the field changed
    };
    panel_.SetFields(PageParameterFields(form_));
  }

  static constexpr const char* kPage = "CGD";
  app::TMainFormModel form_;
  std::vector<std::pair<std::string, double>> set_;
};

TEST_F(ParameterPlotTest, OffersTheVisibleNumberFieldsOfThePage) {
  const auto fields = PageParameterFields(form_);
  ASSERT_FALSE(fields.empty());
  bool frequency = false;
  for (const TParameterField& f : fields) {
    const auto* control = forms::FindControl(f.name);
    ASSERT_NE(control, nullptr) << f.name;
    EXPECT_TRUE(control->kind == forms::ControlKind::Float || control->kind == forms::ControlKind::Int);
    EXPECT_EQ(f.integer, control->kind == forms::ControlKind::Int) << f.name;
    EXPECT_TRUE(form_.Visible(f.name)) << f.name;
    EXPECT_LE(f.min, f.value);
    EXPECT_LE(f.value, f.max);
    EXPECT_FALSE(f.caption.isEmpty()) << f.name;
    frequency = frequency || f.name == "FrequencyEdit";
  }
  // The working frequency would rescale the whole design at each point: the band analysis shows the
  // antenna over frequency instead.
  EXPECT_FALSE(frequency);
  EXPECT_NE(std::find_if(fields.begin(), fields.end(),
                         [](const TParameterField& f) { return f.name == "RadiusEdit"; }),
            fields.end());
}

TEST_F(ParameterPlotTest, PlotsOnePointPerFinishedPointAndAClickSetsTheField) {
  // Values the range's boxes hold exactly.
  ASSERT_TRUE(panel_.SetSweep("RadiusEdit", 0.5, 1.0, 3, "r"));
  QSignalSpy added(&panel_, &TAnalysisPanel::SweepPointAdded);
  QSignalSpy finished(&panel_, &TAnalysisPanel::Finished);
  std::vector<std::size_t> plotted; // the plot's points at each finished point
  QObject::connect(&panel_, &TAnalysisPanel::SweepPointAdded,
                   [&] { plotted.push_back(static_cast<std::size_t>(panel_.ParameterPoints()->count())); });
  panel_.PlotParameter();
  ASSERT_TRUE(panel_.Busy()) << panel_.StatusText().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
  EXPECT_TRUE(messages_.empty()) << (messages_.empty() ? "" : messages_[0]);
  EXPECT_EQ(added.count(), 3);
  EXPECT_EQ(plotted, (std::vector<std::size_t>{1, 2, 3}));

  const auto& points = panel_.SweepPoints();
  ASSERT_EQ(points.size(), 3U);
  const workflow::TSweepAxis axis{"RadiusEdit", 0.5, 1.0, 3};
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(points[k].ok) << points[k].message;
    EXPECT_EQ(points[k].value, workflow::AxisValue(axis, k));
    EXPECT_EQ(panel_.ParameterPoints()->at(k),
              QPointF(points[k].value, points[k].analysis.Working().sources.at(0).r));
  }

  // The middle point is the model built with that value, analysed as the command line does.
  std::string error;
  const auto model =
      app::BuildPointModel(form_.Design().Assignments(), "RadiusEdit", points[1].value, '.', error);
  ASSERT_TRUE(model) << error;
  analysis::TAnalysisPlan plan;
  ASSERT_TRUE(analysis::PrepareAnalysis(*model, {}, plan, error)) << error;
  const auto outcome = analysis::RunAnalysis(plan, {});
  ASSERT_EQ(outcome.status, analysis::RunStatus::Done) << outcome.message;
  EXPECT_EQ(points[1].analysis.Working().sources.at(0).r, outcome.result.Working().sources.at(0).r);
  EXPECT_EQ(points[1].analysis.Working().sources.at(0).x, outcome.result.Working().sources.at(0).x);

  // Another figure is drawn from the same points, without a new run.
  panel_.SetSweepFigure("gain");
  EXPECT_FALSE(panel_.Busy());
  EXPECT_EQ(panel_.ParameterPoints()->at(2).y(), points[2].analysis.Working().maxGain);

  // A click on the last point sets the field to its value; the plot stays current.
  panel_.resize(900, 700);
  panel_.show();
  QTabWidget* tabs = panel_.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(tabs->count() - 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel_));
  QChartView* view = panel_.ParameterView();
  const QPointF inChart =
      view->chart()->mapToPosition(panel_.ParameterPoints()->at(2), panel_.ParameterPoints());
  const QPoint at = view->mapFromScene(view->chart()->mapToScene(inChart));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(set_.size(), 1U);
  EXPECT_EQ(set_[0].first, "RadiusEdit");
  EXPECT_EQ(set_[0].second, points[2].value);
  EXPECT_FALSE(panel_.SweepOutdated());
  // Any other change makes it the old model's.
  panel_.ModelChanged();
  EXPECT_TRUE(panel_.SweepOutdated());
}

TEST_F(ParameterPlotTest, CancelStopsThePlotAndAMissingEngineIsNamed) {
  const double working = form_.FloatField("RadiusEdit")->Value();
  ASSERT_TRUE(panel_.SetSweep("RadiusEdit", working * 0.9, working * 1.1, 50, "swr"));
  QSignalSpy finished(&panel_, &TAnalysisPanel::Finished);
  panel_.PlotParameter();
  ASSERT_TRUE(panel_.Busy());
  panel_.Cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
  EXPECT_LT(panel_.SweepPoints().size(), 50U);
  EXPECT_TRUE(panel_.StatusText().contains("отменён")) << panel_.StatusText().toStdString();
  EXPECT_TRUE(messages_.empty());

  QTemporaryDir empty;
  panel_.SetSearchPath(empty.path().toStdString());
  ASSERT_TRUE(panel_.SetSweep("RadiusEdit", working * 0.9, working * 1.1, 2, "swr"));
  panel_.PlotParameter();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, kWaitMs));
  EXPECT_EQ(panel_.ParameterPoints()->count(), 0);
  ASSERT_EQ(messages_.size(), 1U);
  EXPECT_NE(messages_[0].find("пакет Debian «nec2c»"), std::string::npos) << messages_[0];
}

} // namespace
} // namespace zentrel::widgets
