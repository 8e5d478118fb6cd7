#pragma once

#include "analysis/NecRunner.h"
#include "app/MainFormModel.h"
#include "design/Assignments.h"
#include "design/Family.h"
#include "model/MaaFile.h"
#include "widgets/ParameterFields.h"
#include "widgets/ParameterPlot.h"
#include "widgets/RunEstimate.h"
#include "workflow/Background.h"
#include "workflow/Convergence.h"
#include "workflow/SaveTarget.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QChartView;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QTabWidget;

namespace zentrel::widgets {

class TBandFiguresTab;
class TBandTab;
class TElevationTab;
class TOptimiseTab;
class TGroundChoice;
class TPatternTab;
class TSmithTab;
class TResultsTab;

// The analysis view: the NEC-2 figures of the model at the working frequency, the two pattern cuts,
// SWR, R and X across a band, and a figure plotted against one number field of the page. The work runs
// in the workflow layer on a thread of its own; results come back by queued calls, so the window
// never waits.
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
  // Asked before a file is replaced, with its file-name part.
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
  // Back to the default band around the working frequency, followed from then on.
  void ResetBand();
  // A kept band: set as the user's, or only its point count with the limits following the frequency.
  void RestoreBand(const analysis::TBand& band, bool set);
  // Whether the user has set the band; otherwise it follows the working frequency.
  bool BandSet() const;
  // The window's working frequency, MHz: the band follows it until the user sets one.
  void SetWorkingFrequency(double frequency);

  // The fields the parameter plot may vary (the active page's); the choice is kept when it stays.
  void SetFields(std::vector<TParameterField> fields);
  // Chooses the field, range, point count and figure (a name of the figure table, "gain") of the
  // parameter plot.
  bool SetSweep(const std::string& name, double from, double to, int points, std::string_view figure);
  void SetSweepFigure(std::string_view figure);

  // "Рассчитать": analyses the model over the band.
  void Calculate();
  // "Построить": the figure against the chosen field.
  void PlotParameter();
  // "Отмена".
  void Cancel();

  bool Busy() const { return busy_; }
  bool HasFigures() const { return result_.has_value(); }
  // The shown figures belong to a model that has changed since.
  bool Outdated() const { return outdated_; }
  const TRunEstimate& Estimate() const { return estimate_; }
  const analysis::TAnalysisResult* Result() const { return result_ ? &*result_ : nullptr; }
  // "Проверка сходимости": each analysis runs once more at twice the segment density and the results
  // say how much the figures moved.
  void SetConvergenceCheck(bool on);
  bool ConvergenceCheck() const;
  const analysis::TConvergence* Convergence() const { return convergence_ ? &*convergence_ : nullptr; }
  // The power-balance warning under the figures; empty while the balance holds.
  QString WarningText() const;
  QString FiguresText() const;
  QString StatusText() const;
  // The finished points of the parameter plot, in order of the value.
  const std::vector<TSweepPoint>& SweepPoints() const;
  bool SweepOutdated() const;

  // The tabs of the figures and charts.
  QTabWidget* Tabs() const { return tabs_; }
  QChartView* HorizontalCutView() const;
  QChartView* VerticalCutView() const;
  QChartView* BandView() const;
  QChartView* ParameterView() const;
  QScatterSeries* ParameterPoints() const;

  // "Сохранить NEC-2…": asks for a file and saves the model there as the NEC-2 deck the analysis
  // runs, by the save rule of every file (the name gets ".nec").
  void SaveDeck();
  // Saves the model's deck into the file; false (and a message) when it cannot be written.
  bool SaveDeckTo(const QString& fileName);

  // Asks for a file and saves the chart there as PNG, by the save rule (the name gets ".png").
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
  void StartJob();
  void EndJob();
  void Progress(std::uint64_t id, std::size_t done, std::size_t total);
  void AnalysisDone(std::uint64_t id, workflow::TCheckedOutcome checked);
  void PointDone(std::uint64_t id, TSweepPoint point);
  void SweepDone(std::uint64_t id, bool cancelled);
  void StartSweep(std::shared_ptr<const design::TDesignFamily> family, const workflow::TSweepAxis& axis);

  void ShowResult();
  void ClearFigures(const QString& status);
  void ShowOutdated();
  void Fail(const QString& text);
  // Asks before a model of many segments; false when refused or not confirmed.
  bool ConfirmSize(std::size_t segments, const QString& question);
  // The status before any run.
  static QString StartText();
  // The model's segment count is checked; false when refused or not confirmed.
  bool CheckModel(const TMAAFile& model, std::size_t runs);
  // The save rule for a file the user chose; the file to write, or empty when nothing is to be written.
  QString SaveTarget(const QString& chosen, workflow::SaveKind kind);

  // Work
  workflow::TBackgroundWork work_;
  bool busy_ = false;
  std::uint64_t jobId_ = 0;
  std::optional<std::string> searchPath_;
  int jobs_ = 1;
  char separator_ = '.';
  // How long a run will take, calibrated by the last one; the clock of the run under way.
  TRunEstimate estimate_;
  QElapsedTimer clock_;
  std::size_t runSegments_ = 0;
  std::size_t runFrequencies_ = 0;
  // The status tells of a model refused for its size.
  bool refused_ = false;

  // Analysis
  std::optional<analysis::TAnalysisResult> result_;
  std::optional<analysis::TConvergence> convergence_;
  bool outdated_ = false;
  bool changedWhileRunning_ = false;
  double bandFrequency_ = 0.0;

  // Widgets
  QTabWidget* tabs_ = nullptr;
  QPushButton* saveDeck_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QCheckBox* check_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* status_ = nullptr;
  TResultsTab* results_ = nullptr;
  TPatternTab* pattern_ = nullptr;
  TBandTab* band_ = nullptr;
  TParameterPlot* plot_ = nullptr;
  // Over a ground, the Smith chart, and a result kept to compare with ("Запомнить").
  TGroundChoice* ground_ = nullptr;
  QPushButton* keep_ = nullptr;
  TSmithTab* smith_ = nullptr;
  TElevationTab* elevation_ = nullptr;
  TBandFiguresTab* bandFigures_ = nullptr;
  std::optional<analysis::TAnalysisResult> reference_;

public:
  TGroundChoice* GroundChoice() const { return ground_; }
  QPushButton* KeepButton() const { return keep_; }
  TSmithTab* SmithTab() const { return smith_; }
  TElevationTab* ElevationTab() const { return elevation_; }
  TBandFiguresTab* BandFiguresTab() const { return bandFigures_; }
  // Keeps the result shown as the reference drawn beside the next ones.
  void KeepResult();

  // The tab "Оптимизация" (OptimisePanel.cpp): its search starts from the window's values, the band
  // and the ground chosen here.
  TOptimiseTab* OptimiseTab() const { return optimise_; }

private:
  void BuildOptimiseTab();
  TOptimiseTab* optimise_ = nullptr;
};

} // namespace zentrel::widgets
