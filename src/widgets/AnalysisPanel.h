#pragma once

#include "analysis/NecRunner.h"
#include "app/MainFormModel.h"
#include "design/Assignments.h"
#include "model/MaaFile.h"

#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QPolarChart;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QTabWidget;
class QValueAxis;

namespace zentrel::widgets {

// A number field of the page that the parameter plot may vary.
struct TParameterField {
  std::string name; // component name
  QString caption;
  double value = 0.0;
  double min = 0.0;
  double max = 0.0;
  bool integer = false;
};

// The number fields of the model's active page, with their captions, values and limits.
std::vector<TParameterField> PageParameterFields(const app::TMainFormModel& model);

// What the parameter plot shows against the parameter.
enum class TSweepFigure { Gain, Swr, R, X, FrontToBack };

// One finished point of the parameter plot.
struct TSweepPoint {
  double value = 0.0; // the field's value after correction into its limits
  bool ok = false;
  std::string message; // why not, when not ok
  std::size_t segments = 0;
  analysis::TFrequencyResult result; // at the working frequency, when ok
};

// The figure of a point (the first source's for SWR, R and X).
double SweepFigureValue(const TSweepPoint& point, TSweepFigure figure);

// The analysis view: the NEC-2 figures of the model at the working frequency, the two pattern cuts,
// SWR, R and X across a band, and a figure plotted against one number field of the page. nec2c runs
// on a thread of the panel's own; results come back by queued calls, so the window never waits.
class TAnalysisPanel final : public QWidget {
  Q_OBJECT

public:
  explicit TAnalysisPanel(QWidget* parent = nullptr);
  // Cancels running work and waits for its children to end (they are killed at once).
  ~TAnalysisPanel() override;

  // The model to analyse, built by the owner from the window's current values; nullptr with a
  // message in error when there is none.
  std::function<std::unique_ptr<TMAAFile>(std::string& error)> ModelSource;
  // The window's current values (TDesign::Assignments): each point of the parameter plot
  // starts from them with its own value of the field.
  std::function<bool(design::TAssignments& settings, std::string& error)> SettingsSource;
  // A click on a point of the parameter plot sets the field to the point's value through this.
  std::function<void(const std::string& name, double value)> SetFieldValue;

  // The questions and messages go through these, so tests can answer them.
  std::function<bool(const QString& text)> ConfirmSegments;
  std::function<QString(const QString& caption)> AskPictureFile;
  std::function<QString(const QString& caption)> AskDeckFile;
  std::function<bool(const QString& fileName)> ConfirmOverwrite;
  std::function<void(const QString& text)> ShowMessage;

  // Where nec2c is looked for (as PATH lists directories); the process's PATH when unset.
  void SetSearchPath(std::optional<std::string> path) { searchPath_ = std::move(path); }
  // nec2c processes at once; by default one per core.
  void SetJobs(int jobs) { jobs_ = jobs < 1 ? 1 : jobs; }
  // The decimal separator of the numbers in the automatic model name of the plot's points.
  void SetDecimalSeparator(char separator) { separator_ = separator; }

  // The band of the next analysis; until it is set (here or by the user) it is the default band
  // around the model's working frequency.
  void SetBand(const analysis::TBand& band);
  analysis::TBand Band() const;
  // Back to the default band around the working frequency of the last analysis.
  void ResetBand();

  // The fields the parameter plot may vary (the active page's); the choice is kept when it stays.
  void SetFields(std::vector<TParameterField> fields);
  // Chooses the field, range, point count and figure of the parameter plot.
  bool SetSweep(const std::string& name, double from, double to, int points, TSweepFigure figure);
  void SetSweepFigure(TSweepFigure figure);

  // "Рассчитать": analyses the model over the band.
  void Calculate();
  // "Построить": the figure against the chosen field.
  void PlotParameter();
  // "Отмена".
  void Cancel();

  bool Busy() const { return job_ != nullptr; }
  bool HasFigures() const { return result_.has_value(); }
  // The shown figures belong to a model that has changed since.
  bool Outdated() const { return outdated_; }
  const analysis::TAnalysisResult* Result() const { return result_ ? &*result_ : nullptr; }
  QString FiguresText() const;
  QString StatusText() const;
  // The finished points of the parameter plot, in order of the value.
  const std::vector<TSweepPoint>& SweepPoints() const { return points_; }
  bool SweepOutdated() const { return sweepOutdated_; }

  QChartView* HorizontalCutView() const { return horizontalView_; }
  QChartView* VerticalCutView() const { return verticalView_; }
  QChartView* BandView() const { return bandView_; }
  QChartView* ParameterView() const { return parameterView_; }
  QScatterSeries* ParameterPoints() const { return parameterPoints_; }

  // "Сохранить NEC-2…": asks for a file and saves the model there as the NEC-2 deck the analysis
  // runs (".nec" added to a name without extension).
  void SaveDeck();
  // Saves the model's deck into the file; false (and a message) when it cannot be written.
  bool SaveDeckTo(const QString& fileName);

  // Asks for a file and saves the chart as PNG there.
  void SaveChart(QChartView* view);
  // Saves the chart into the file; false (and a message) when it cannot be written.
  bool SaveChartTo(QChartView* view, const QString& fileName);

public slots:
  // The window's model changed: shown figures no longer describe it.
  void ModelChanged();

signals:
  // An analysis or a parameter plot ended, whatever its outcome.
  void Finished();
  // A point of the parameter plot finished.
  void SweepPointAdded();

private:
  struct TJob {
    std::atomic<bool> cancel{false};
  };

  QWidget* BuildFiguresTab();
  QWidget* BuildPatternTab();
  QWidget* BuildBandTab();
  QWidget* BuildParameterTab();
  QWidget* WithSaveButton(QChartView* view);

  void StartJob();
  void EndJob();
  void Progress(std::uint64_t id, std::size_t done, std::size_t total);
  void AnalysisDone(std::uint64_t id, analysis::TAnalysisOutcome outcome);
  void PointDone(std::uint64_t id, TSweepPoint point);
  void SweepDone(std::uint64_t id, bool cancelled);

  void ShowResult();
  void ClearFigures(const QString& status);
  void ShowOutdated();
  void FieldChosen();
  void PlotPoints();
  void PointClicked(const QPointF& point);
  void Fail(const QString& text);
  // The model's segment count is checked; false when refused or not confirmed.
  bool CheckModel(const TMAAFile& model, std::size_t runs);

  // Work
  std::shared_ptr<TJob> job_;
  std::thread worker_;
  std::uint64_t jobId_ = 0;
  std::optional<std::string> searchPath_;
  int jobs_ = 1;
  char separator_ = '.';

  // Analysis
  std::optional<analysis::TAnalysisResult> result_;
  bool outdated_ = false;
  bool changedWhileRunning_ = false;
  bool bandSet_ = false;
  double bandFrequency_ = 0.0;

  // Parameter plot
  std::vector<TParameterField> fields_;
  std::vector<TSweepPoint> points_;
  std::string sweepField_;
  bool sweepOutdated_ = false;
  bool settingField_ = false;
  std::size_t sweepTotal_ = 0;

  // Widgets
  QTabWidget* tabs_ = nullptr;
  QPushButton* saveDeck_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QPushButton* plot_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* figures_ = nullptr;
  QDoubleSpinBox* bandFrom_ = nullptr;
  QDoubleSpinBox* bandTo_ = nullptr;
  QSpinBox* bandPoints_ = nullptr;
  QPolarChart* horizontalChart_ = nullptr;
  QPolarChart* verticalChart_ = nullptr;
  QLineSeries* horizontalSeries_ = nullptr;
  QLineSeries* verticalSeries_ = nullptr;
  QValueAxis* horizontalRadial_ = nullptr;
  QValueAxis* verticalRadial_ = nullptr;
  QChartView* horizontalView_ = nullptr;
  QChartView* verticalView_ = nullptr;
  QChart* bandChart_ = nullptr;
  QLineSeries* swrSeries_ = nullptr;
  QLineSeries* rSeries_ = nullptr;
  QLineSeries* xSeries_ = nullptr;
  QValueAxis* bandFrequencyAxis_ = nullptr;
  QValueAxis* swrAxis_ = nullptr;
  QValueAxis* ohmAxis_ = nullptr;
  QChartView* bandView_ = nullptr;
  QComboBox* field_ = nullptr;
  QDoubleSpinBox* sweepFrom_ = nullptr;
  QDoubleSpinBox* sweepTo_ = nullptr;
  QSpinBox* sweepPoints_ = nullptr;
  QComboBox* figure_ = nullptr;
  QChart* parameterChart_ = nullptr;
  QLineSeries* parameterLine_ = nullptr;
  QScatterSeries* parameterPoints_ = nullptr;
  QValueAxis* parameterX_ = nullptr;
  QValueAxis* parameterY_ = nullptr;
  QChartView* parameterView_ = nullptr;
};

} // namespace zentrel::widgets
