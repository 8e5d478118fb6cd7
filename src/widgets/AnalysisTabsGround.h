#pragma once

#include "analysis/Analysis.h"

#include "widgets/AnalysisTabs.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

// The analysis view's choices and tabs for a model over a ground: the ground and height the next
// analysis runs over, the Smith chart of the band's impedance and the elevation cut with the take-off
// angle, each with a kept result beside the current one.
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace zentrel::widgets {

class TElevationChart;
class TSmithChart;

// "Земля": the model's own environment or a named ground, and the height of the model's lowest point.
class TGroundChoice final : public QWidget {
  Q_OBJECT

public:
  explicit TGroundChoice(QWidget* parent = nullptr);

  // Sets the options' ground and height (both left unset for the model's own environment).
  void Apply(analysis::TAnalysisOptions& options) const;
  QComboBox* Grounds() const { return grounds_; }
  QDoubleSpinBox* Height() const { return height_; }

private:
  void UpdateHeight();

  QComboBox* grounds_ = nullptr;
  QDoubleSpinBox* height_ = nullptr;
};

// The band's impedance of the first source on a Smith chart normalised to the reference resistance,
// the working frequency marked, and the kept result's curve beside it.
class TSmithTab final : public QWidget {
  Q_OBJECT

public:
  explicit TSmithTab(QWidget* parent = nullptr);

  void Show(const analysis::TAnalysisResult& result);
  void SetReference(const std::optional<analysis::TAnalysisResult>& reference);
  void Clear();
  TSmithChart* Chart() const { return chart_; }

private:
  TSmithChart* chart_ = nullptr;
};

// The elevation cut through the main azimuth at the working frequency with the take-off angle; a note
// instead in free space.
class TElevationTab final : public QWidget {
  Q_OBJECT

public:
  explicit TElevationTab(QWidget* parent = nullptr);

  void Show(const analysis::TAnalysisResult& result);
  void SetReference(const std::optional<analysis::TAnalysisResult>& reference);
  void Clear();
  TElevationChart* Chart() const { return chart_; }
  QLabel* Note() const { return note_; }

private:
  TElevationChart* chart_ = nullptr;
  QLabel* note_ = nullptr;
};

// The pattern's figures across the band: gain, F/B and F/R in dB, the efficiency and, over a ground,
// the take-off angle; the kept result's gain beside the current one.
class TBandFiguresTab final : public TChartTab {
  Q_OBJECT

public:
  explicit TBandFiguresTab(QWidget* parent = nullptr);

  void Show(const analysis::TAnalysisResult& result);
  void SetReference(const std::optional<analysis::TAnalysisResult>& reference);
  void Clear();
  QLineSeries* Gain() const { return gain_; }
  QLineSeries* Takeoff() const { return takeoff_; }
  QLineSeries* Efficiency() const { return efficiency_; }
  QLineSeries* KeptGain() const { return keptGain_; }
  QChartView* View() const { return view_; }

private:
  void Rescale();

  QChart* chart_ = nullptr;
  QLineSeries* gain_ = nullptr;
  QLineSeries* frontToBack_ = nullptr;
  QLineSeries* frontToRear_ = nullptr;
  QLineSeries* takeoff_ = nullptr;
  QLineSeries* efficiency_ = nullptr;
  QLineSeries* keptGain_ = nullptr;
  QValueAxis* frequencyAxis_ = nullptr;
  QValueAxis* dbAxis_ = nullptr;
  QValueAxis* angleAxis_ = nullptr;
  QChartView* view_ = nullptr;
};

} // namespace zentrel::widgets
