#pragma once

#include "analysis/Analysis.h"
#include "design/Assignments.h"
#include "optimise/Goals.h"
#include "optimise/Search.h"
#include "widgets/ParameterFields.h"
#include "workflow/Background.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QChartView;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QValueAxis;

namespace zentrel::widgets {

// What a search of the window starts from, as the analysis panel has it at "Начать".
struct TOptimiseContext {
  design::TAssignments settings;         // the window's values (TDesign::Assignments)
  char separator = '.';                  // of the numbers in the automatic model name
  analysis::TAnalysisOptions analysis;   // the panel's band and ground
  std::optional<std::string> searchPath; // where nec2c is looked for
  int jobs = 1;                          // starts analysed at once
};

// The values of the best design: field name and value, in the order of the chosen fields.
using TFieldValues = std::vector<std::pair<std::string, double>>;

// The tab "Оптимизация": the designer chooses number fields of the page and their ranges, writes the
// goals in the words of zentrel-cli optimise, and the search runs the optimiser of the command line
// on worker threads while the window goes on. The goal value is drawn as it falls and the best values
// are shown as they are found; "Стоп" keeps the best so far and "Применить" puts it into the page.
class TOptimiseTab final : public QWidget {
  Q_OBJECT

public:
  explicit TOptimiseTab(QWidget* parent = nullptr);
  // Stops a running search and waits for its analyses to end.
  ~TOptimiseTab() override;

  // The values, band and ground at the start of a search; false with the user's message.
  std::function<bool(TOptimiseContext& context, std::string& error)> ContextSource;
  // Puts the best values into the page, as one step the user can undo.
  std::function<void(const TFieldValues& values)> ApplyValues;

  // The fields that may vary (the active page's); the choices and ranges of those that stay are kept.
  void SetFields(std::vector<TParameterField> fields);
  // Chooses a field with its range (the field's limits when not given); false for a field not offered.
  bool SetVaried(const std::string& name, bool varied, std::optional<double> from = std::nullopt,
                 std::optional<double> to = std::nullopt);
  // The goals, separated by ";" ("swr<=1.5@5; gain").
  void SetGoals(const QString& goals);
  void SetMaxEvaluations(int evaluations);
  // The resistance of the SWR goal, ohms; empty for the model's own.
  void SetZ0(const QString& ohms);
  // The elevation of the gain goals, degrees; empty for the maximum gain.
  void SetElevation(const QString& degrees);

  // "Начать": checks the choices and starts the search; false (with the reason in the status) when
  // refused.
  bool Start();
  // "Стоп": the search ends after the analyses under way; the best design so far is kept.
  void Stop();
  // "Применить": the best values into the page.
  void Apply();

  bool Running() const { return running_; }
  QString StatusText() const;
  QString BestText() const;
  // The best sound design of the last search (or of the running one so far); empty when none.
  const TFieldValues& BestValues() const { return bestValues_; }
  std::optional<double> BestGoal() const { return bestGoal_; }
  // The best goal value against the analyses done.
  QLineSeries* GoalSeries() const { return series_; }
  QTableWidget* FieldTable() const { return table_; }

signals:
  // A search ended, whatever its outcome.
  void Finished();

private:
  // What Start hands to the worker thread.
  struct TPlan;
  bool Prepare(TPlan& plan, QString& error);
  bool ReadVariables(TPlan& plan, QString& error) const;
  bool ReadGoals(TPlan& plan, const TOptimiseContext& context, QString& error) const;
  void Launch(std::shared_ptr<TPlan> plan);
  void Progress(std::uint64_t id, const optimise::TProgress& progress);
  void Done(std::uint64_t id, std::shared_ptr<optimise::TSearchResult> result, QString failure);
  void ShowBest(const std::vector<double>& values, std::optional<double> goal);
  void SetRunningState(bool running);
  void Refuse(const QString& text);

  std::vector<TParameterField> fields_;
  std::vector<std::string> varied_; // the fields of the running or last search
  workflow::TBackgroundWork work_;
  std::uint64_t id_ = 0;
  bool running_ = false;
  TFieldValues bestValues_;
  std::optional<double> bestGoal_;
  double highestGoal_ = 0; // the top of the plot's axis

  QTableWidget* table_ = nullptr;
  QLineEdit* goals_ = nullptr;
  QLineEdit* z0_ = nullptr;
  QLineEdit* elevation_ = nullptr;
  QSpinBox* evaluations_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* apply_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* best_ = nullptr;
  QChartView* view_ = nullptr;
  QLineSeries* series_ = nullptr;
  QValueAxis* xAxis_ = nullptr;
  QValueAxis* yAxis_ = nullptr;
};

} // namespace zentrel::widgets
