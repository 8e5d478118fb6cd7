#include "widgets/OptimiseTab.h"

#include "PageTestSupport.h"
#include "forms/Pages.h"
#include "widgets/AnalysisPanel.h"
#include "widgets/HelpBook.h"
#include "widgets/HelpWindow.h"
#include "widgets/ZentrelForm.h"

#include <QCheckBox>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zentrel::widgets {
namespace {

// nec2c runs for real on the CGD page's single dipole (about 20 segments), a few milliseconds a point.
constexpr int kWaitMs = 60000;

// The window on the CGD page with its analysis panel shown, so the tab offers the page's fields.
class OptimiseTabTest : public ::testing::Test {
protected:
  void SetUp() override {
    window_ = std::make_unique<TZentrelForm>(nullptr);
    window_->Pages()->setCurrentIndex(PageIndex("CGD"));
    window_->Analysis()->SetJobs(2);
    // The panel's band is the search's: three frequencies keep each point quick.
    window_->Analysis()->SetBand({2400, 2500, 3});
    window_->Analysis()->ShowMessage = [](const QString&) {};
    window_->AnalysisBox()->setChecked(true);
    tab_ = window_->Analysis()->OptimiseTab();
  }

  double Arm() { return window_->Model().FloatField("CGDLengthEdit")->Value(); }

  bool WaitFinished(QSignalSpy& spy) {
    return QTest::qWaitFor([&] { return spy.count() == 1; }, kWaitMs);
  }

  std::unique_ptr<TZentrelForm> window_;
  TOptimiseTab* tab_ = nullptr;
};

TEST_F(OptimiseTabTest, TheTabOffersThePagesNumberFieldsWithTheirLimits) {
  ASSERT_NE(tab_, nullptr);
  QTableWidget* table = tab_->FieldTable();
  ASSERT_GT(table->rowCount(), 0);
  bool found = false;
  for (int row = 0; row < table->rowCount(); ++row) {
    found = found || table->item(row, 0)->data(Qt::UserRole).toString() == "CGDLengthEdit";
  }
  EXPECT_TRUE(found);
  EXPECT_FALSE(tab_->SetVaried("CGDTypeGroup", true)); // a radio group is no number field
  // F1 in the tab opens the book's page on optimisation.
  const HelpTopic* topic = FindHelpTopic(HelpContextOf(table));
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(topic->file, "optimise.html");
}

// The search runs beside the window; its best goal falls (never rises) along the plot, and "Применить"
// puts the best arm into the page.
TEST_F(OptimiseTabTest, TheSearchFindsTheResonantArmAndApplyPutsItIntoThePage) {
  ASSERT_TRUE(tab_->SetVaried("CGDLengthEdit", true, 0.2, 0.3));
  tab_->SetGoals("x=0");
  tab_->SetMaxEvaluations(40);
  const double designed = Arm();
  QSignalSpy finished(tab_, &TOptimiseTab::Finished);
  ASSERT_TRUE(tab_->Start()) << tab_->StatusText().toStdString();
  EXPECT_TRUE(tab_->Running()); // Start returned while the search goes on
  ASSERT_TRUE(WaitFinished(finished));
  EXPECT_FALSE(tab_->Running());

  const auto points = tab_->GoalSeries()->points();
  ASSERT_GE(points.size(), 2);
  for (qsizetype i = 1; i < points.size(); ++i) {
    EXPECT_LE(points[i].y(), points[i - 1].y());
    EXPECT_GT(points[i].x(), points[i - 1].x());
  }
  ASSERT_EQ(tab_->BestValues().size(), 1U);
  const double best = tab_->BestValues().front().second;
  EXPECT_EQ(tab_->BestValues().front().first, "CGDLengthEdit");
  EXPECT_GT(best, 0.2);
  EXPECT_LT(best, 0.3);
  ASSERT_TRUE(tab_->BestGoal().has_value());
  EXPECT_DOUBLE_EQ(*tab_->BestGoal(), points.back().y());
  EXPECT_NE(tab_->StatusText().indexOf("40"), -1) << tab_->StatusText().toStdString();

  EXPECT_DOUBLE_EQ(Arm(), designed); // nothing changes the page before "Применить"
  tab_->Apply();
  EXPECT_NEAR(Arm(), best, 1e-12);
  EXPECT_NE(Arm(), designed);
  // The search's values are one step to undo.
  window_->UndoStack()->undo();
  EXPECT_DOUBLE_EQ(Arm(), designed);
}

// "Стоп" ends a long search after the analyses under way and keeps its best design.
TEST_F(OptimiseTabTest, StopKeepsTheBestSoFar) {
  ASSERT_TRUE(tab_->SetVaried("CGDLengthEdit", true, 0.2, 0.3));
  tab_->SetGoals("x=0; r=50");
  tab_->SetMaxEvaluations(100000);
  QSignalSpy finished(tab_, &TOptimiseTab::Finished);
  ASSERT_TRUE(tab_->Start()) << tab_->StatusText().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return tab_->GoalSeries()->count() >= 3; }, kWaitMs));
  tab_->Stop();
  ASSERT_TRUE(WaitFinished(finished));
  EXPECT_NE(tab_->StatusText().indexOf("остановлено"), -1) << tab_->StatusText().toStdString();
  ASSERT_EQ(tab_->BestValues().size(), 1U);
  EXPECT_DOUBLE_EQ(*tab_->BestGoal(), tab_->GoalSeries()->points().back().y());
  tab_->Apply();
  EXPECT_NEAR(Arm(), tab_->BestValues().front().second, 1e-12);
}

// Without nec2c the search does not start, and the tab says what to install.
TEST_F(OptimiseTabTest, AMissingEngineIsNamedBeforeAnythingRuns) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  window_->Analysis()->SetSearchPath(empty.path().toStdString());
  ASSERT_TRUE(tab_->SetVaried("CGDLengthEdit", true, 0.2, 0.3));
  tab_->SetGoals("x=0");
  EXPECT_FALSE(tab_->Start());
  EXPECT_FALSE(tab_->Running());
  EXPECT_NE(tab_->StatusText().indexOf("nec2c"), -1) << tab_->StatusText().toStdString();
}

struct BadChoice {
  const char* name;
  std::function<void(TOptimiseTab&)> choose; // after CGDLengthEdit=0.2:0.3 and "x=0"
  const char* message;                       // a part of the tab's status
};

class OptimiseTabRefuses : public OptimiseTabTest, public ::testing::WithParamInterface<BadChoice> {};

TEST_P(OptimiseTabRefuses, BeforeAnythingRuns) {
  ASSERT_TRUE(tab_->SetVaried("CGDLengthEdit", true, 0.2, 0.3));
  tab_->SetGoals("x=0");
  GetParam().choose(*tab_);
  EXPECT_FALSE(tab_->Start());
  EXPECT_FALSE(tab_->Running());
  EXPECT_NE(tab_->StatusText().indexOf(QString::fromUtf8(GetParam().message)), -1)
      << tab_->StatusText().toStdString();
  EXPECT_EQ(tab_->GoalSeries()->count(), 0);
  EXPECT_TRUE(tab_->BestValues().empty());
}

// The "От" cell of a field's row.
QTableWidgetItem* FromCell(TOptimiseTab& tab, const QString& name) {
  QTableWidget* table = tab.FieldTable();
  for (int row = 0; row < table->rowCount(); ++row) {
    if (table->item(row, 0)->data(Qt::UserRole).toString() == name) {
      return table->item(row, 2);
    }
  }
  return nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OptimiseTabRefuses,
    ::testing::Values(
        BadChoice{"NoField", [](TOptimiseTab& t) { t.SetVaried("CGDLengthEdit", false); },
                  "хотя бы одно поле"},
        BadChoice{"NoGoal", [](TOptimiseTab& t) { t.SetGoals(" ; "); }, "ни одной цели"},
        BadChoice{"UnknownGoal", [](TOptimiseTab& t) { t.SetGoals("x=0; dance"); }, "dance"},
        BadChoice{"Contradictory", [](TOptimiseTab& t) { t.SetGoals("gain; gain>=10"); },
                  "нельзя задать вместе"},
        BadChoice{"TakeOffInFreeSpace", [](TOptimiseTab& t) { t.SetGoals("takeoff=30"); },
                  "только над землёй"},
        BadChoice{"EmptyRange", [](TOptimiseTab& t) { t.SetVaried("CGDLengthEdit", true, 0.3, 0.2); },
                  "Пустой диапазон"},
        BadChoice{"RangeBeyondLimits", [](TOptimiseTab& t) { t.SetVaried("CGDLengthEdit", true, 0.2, 2e9); },
                  "выходит за его пределы"},
        BadChoice{"RangeNotNumbers", [](TOptimiseTab& t) { FromCell(t, "CGDLengthEdit")->setText("abc"); },
                  "не числа"},
        BadChoice{"BadZ0", [](TOptimiseTab& t) { t.SetZ0("-50"); }, "Z₀"},
        BadChoice{"BadElevation", [](TOptimiseTab& t) { t.SetElevation("95"); }, "Угол места"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zentrel::widgets
