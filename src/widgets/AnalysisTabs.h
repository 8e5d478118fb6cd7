#pragma once

#include "analysis/Analysis.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QPolarChart;
class QSpinBox;
class QValueAxis;

// The tabs of the analysis view that show one analysis: its figures (with the band of the next run),
// the two pattern cuts, and SWR, R and X across the band.
namespace zentrel::widgets {

// A tab of charts, each with its button that saves it as a picture.
class TChartTab : public QWidget {
  Q_OBJECT

public:
  explicit TChartTab(QWidget* parent = nullptr) : QWidget(parent) {}

  // A chart view of the analysis view's size and rendering.
  static QChartView* MakeView(QChart* chart);
  // "Прежняя модель — …": the title of a chart whose figures belong to a model changed since.
  static void MarkOutdated(QChart* chart);

signals:
  // "Сохранить рисунок…" of the chart.
  void SaveRequested(QChartView* view);

protected:
  // The view with its save button under it.
  QWidget* WithSaveButton(QChartView* view);
};

// The figures at the working frequency, and the band the next analysis runs over.
class TResultsTab final : public QWidget {
  Q_OBJECT

public:
  explicit TResultsTab(QWidget* parent = nullptr);

  // The band fields. Limits edited by the user or given to SetBand stay set until ClearBandSet; until
  // then the limits follow the working frequency (FollowFrequency). The point count alone is no band.
  void SetBand(const analysis::TBand& band);
  analysis::TBand Band() const;
  bool BandSet() const { return bandSet_; }
  void ClearBandSet() { bandSet_ = false; }
  // ±5 % around the frequency (MHz), with the point count shown, unless the user has set the band.
  void FollowFrequency(double frequency);

  // The figures, the power-balance warning where it fails and, when it ran, the convergence check.
  void Show(const analysis::TAnalysisResult& result,
            const std::optional<analysis::TConvergence>& convergence = std::nullopt);
  void Clear();
  void MarkOutdated();
  // The figures and the warning, as shown.
  QString Text() const;
  QString WarningText() const;

signals:
  // "±5 %": back to the default band around the working frequency.
  void ResetRequested();

private:
  QLabel* figures_ = nullptr;
  QLabel* warning_ = nullptr; // red, under the figures; hidden while the power balance holds
  QDoubleSpinBox* bandFrom_ = nullptr;
  QDoubleSpinBox* bandTo_ = nullptr;
  QSpinBox* bandPoints_ = nullptr;
  bool bandSet_ = false;
};

// The horizontal and vertical pattern cuts as polar plots.
class TPatternTab final : public TChartTab {
  Q_OBJECT

public:
  explicit TPatternTab(QWidget* parent = nullptr);

  void Show(const analysis::TFrequencyResult& working);
  // The kept result's cuts beside the current ones ("Запомнить"); nullopt removes them.
  void SetReference(const std::optional<analysis::TAnalysisResult>& reference);
  void Clear();
  void MarkOutdated();
  QChartView* HorizontalView() const { return horizontalView_; }
  QChartView* VerticalView() const { return verticalView_; }
  QLineSeries* KeptHorizontal() const { return keptHorizontal_; }
  QLineSeries* KeptVertical() const { return keptVertical_; }

private:
  void FillKept();

  std::optional<analysis::TFrequencyResult> kept_;
  QLineSeries* keptHorizontal_ = nullptr;
  QLineSeries* keptVertical_ = nullptr;
  QPolarChart* horizontalChart_ = nullptr;
  QPolarChart* verticalChart_ = nullptr;
  QLineSeries* horizontalSeries_ = nullptr;
  QLineSeries* verticalSeries_ = nullptr;
  QValueAxis* horizontalRadial_ = nullptr;
  QValueAxis* verticalRadial_ = nullptr;
  QChartView* horizontalView_ = nullptr;
  QChartView* verticalView_ = nullptr;
};

// SWR, R and X of the first source across the band, and the kept result's beside them.
class TBandTab final : public TChartTab {
  Q_OBJECT

public:
  explicit TBandTab(QWidget* parent = nullptr);

  void Show(const analysis::TAnalysisResult& result);
  // The kept result's SWR, R and X beside the current ones ("Запомнить"); nullopt removes them.
  void SetReference(const std::optional<analysis::TAnalysisResult>& reference);
  void Clear();
  void MarkOutdated();
  QChartView* View() const { return view_; }
  QLineSeries* KeptSwr() const { return keptSwr_; }

private:
  void Rescale();

  QLineSeries* keptSwr_ = nullptr;
  QLineSeries* keptR_ = nullptr;
  QLineSeries* keptX_ = nullptr;
  QChart* chart_ = nullptr;
  QLineSeries* swr_ = nullptr;
  QLineSeries* r_ = nullptr;
  QLineSeries* x_ = nullptr;
  QValueAxis* frequencyAxis_ = nullptr;
  QValueAxis* swrAxis_ = nullptr;
  QValueAxis* ohmAxis_ = nullptr;
  QChartView* view_ = nullptr;
};

} // namespace zentrel::widgets
