#pragma once

#include "analysis/Analysis.h"
#include "widgets/AnalysisTabs.h"
#include "widgets/ParameterFields.h"
#include "workflow/SweepGrid.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;

namespace zentrel::widgets {

// One finished point of the parameter plot.
struct TSweepPoint {
  double value = 0.0; // the field's value after correction into its limits
  bool ok = false;
  std::string message; // why not, when not ok
  std::size_t segments = 0;
  analysis::TAnalysisResult analysis; // its figures, when ok
};

// The tab "Зависимость от параметра": a figure of the figure table plotted against one number field
// of the page, point by point as they finish; a click on a point sets the field to its value. The
// analysis view runs the points and hands them in.
class TParameterPlot final : public TChartTab {
  Q_OBJECT

public:
  explicit TParameterPlot(QWidget* parent = nullptr);

  // Sets a field of the page to the value of a clicked point.
  std::function<void(const std::string& name, double value)> SetFieldValue;

  // The fields that may vary (the active page's); the choice is kept when it stays.
  void SetFields(std::vector<TParameterField> fields);
  // Chooses the field, range, point count and figure (a name of the figure table).
  bool SetSweep(const std::string& name, double from, double to, int points, std::string_view figure);
  void SetFigure(std::string_view figure);

  // The chosen field, nullptr when none; the range of its values as chosen.
  const TParameterField* Field() const;
  workflow::TSweepAxis Axis() const;

  // A run of the points starts: the old points go.
  void Begin(std::size_t total);
  void Add(TSweepPoint point);
  void SetRunning(bool running);
  // The window's model changed; a click's own change keeps the plot current.
  void ModelChanged();

  const std::vector<TSweepPoint>& Points() const { return points_; }
  std::size_t Total() const { return total_; }
  bool Outdated() const { return outdated_; }
  QChartView* View() const { return view_; }
  QScatterSeries* Markers() const { return markers_; }

signals:
  // "Построить".
  void PlotRequested();

private:
  QWidget* BuildChoice();
  void FieldChosen();
  void Draw();
  void PointClicked(const QPointF& point);

  std::vector<TParameterField> fields_;
  std::vector<TSweepPoint> points_;
  std::string field_;
  std::size_t total_ = 0;
  bool outdated_ = false;
  bool settingField_ = false;

  QComboBox* fieldBox_ = nullptr;
  QDoubleSpinBox* from_ = nullptr;
  QDoubleSpinBox* to_ = nullptr;
  QSpinBox* count_ = nullptr;
  QComboBox* figureBox_ = nullptr;
  QPushButton* plot_ = nullptr;
  QChart* chart_ = nullptr;
  QLineSeries* line_ = nullptr;
  QScatterSeries* markers_ = nullptr;
  QValueAxis* xAxis_ = nullptr;
  QValueAxis* yAxis_ = nullptr;
  QChartView* view_ = nullptr;
};

} // namespace zentrel::widgets
