/*
 * Builds the optimisation tab: a table of the page's number fields to tick with their ranges,
 * goal, Z₀, elevation and budget inputs, the start, stop and apply buttons, two status labels and
 * a chart of the best goal. Start runs Prepare, which asks ContextSource for the window's values,
 * reads the table and the goals, checks the search and finds nec2c, then hands a shared TPlan to
 * Launch. Launch runs the search on work_'s thread and sends progress and the result back to the
 * GUI thread as queued calls to Progress and Done. Each call carries the launch's id, so anything
 * from an older search is dropped. Table rows follow the order of fields_, and varied_ follows the
 * order of the search's values, which ShowBest relies on to pair names with numbers.
 */
#include "widgets/OptimiseTab.h"

#include "analysis/NecRunner.h"
#include "app/Generate.h"
#include "optimise/Format.h"
#include "optimise/Starts.h"
#include "widgets/HelpBook.h"
#include "widgets/HelpWindow.h"
#include "workflow/OptimisePoint.h"

#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <exception>
#include <map>

namespace zentrel::widgets {

namespace {

namespace opt = zentrel::optimise;

// Column indexes of the table; kColumns is their count and sizes the table.
enum Column { kField, kValue, kFrom, kTo, kColumns };

QString NumberText(double value) {
  return QString::fromStdString(opt::format::Number(value));
}

// A number typed into the tab: "." or "," as the separator.
bool ReadNumber(const QString& text, double& value) {
  // Trimmed first, so spaces around a cell's number do not refuse it.
  return opt::format::ParseNumber(text.trimmed().toStdString(), value);
}

} // namespace

// Held by a shared_ptr that the worker lambda and each point's evaluation capture, so the plan
// lives as long as the search thread uses it.
struct TOptimiseTab::TPlan {
  std::vector<opt::TVariable> variables;
  std::vector<opt::TGoal> goals;
  opt::TSearchOptions search;
  workflow::TOptimisePoint point;
};

TOptimiseTab::TOptimiseTab(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  table_ = new QTableWidget(0, kColumns);
  table_->setHorizontalHeaderLabels({tr("Параметр"), tr("Значение"), tr("От"), tr("До")});
  table_->horizontalHeader()->setSectionResizeMode(kField, QHeaderView::Stretch);
  table_->verticalHeader()->hide();
  table_->setToolTip(tr("Отметьте поля, которые меняет поиск, и их диапазоны (по умолчанию пределы поля)"));
  layout->addWidget(table_, 1);

  auto* form = new QFormLayout;
  goals_ = new QLineEdit;
  goals_->setPlaceholderText("swr<=1.5@5; gain");
  goals_->setToolTip(tr("Цели через «;», как в zentrel-cli optimise: swr<=X, gain, gain>=X, fb>=X, fr>=X, "
                        "efficiency>=X, takeoff=E, r=X, x=X; вес — @W"));
  form->addRow(tr("Цели:"), goals_);
  z0_ = new QLineEdit;
  z0_->setPlaceholderText(tr("как у модели"));
  form->addRow(tr("Z₀ для КСВ, Ом:"), z0_);
  elevation_ = new QLineEdit;
  elevation_->setPlaceholderText(tr("наибольшее усиление"));
  form->addRow(tr("Усиление под углом места, °:"), elevation_);
  evaluations_ = new QSpinBox;
  evaluations_->setRange(10, 100000);
  // The budget defaults to 200 analyses and is kept within 10 to 100000.
  evaluations_->setValue(200);
  form->addRow(tr("Расчётов не более:"), evaluations_);
  layout->addLayout(form);

  auto* buttons = new QHBoxLayout;
  start_ = new QPushButton(tr("Начать"));
  stop_ = new QPushButton(tr("Стоп"));
  apply_ = new QPushButton(tr("Применить"));
  apply_->setToolTip(tr("Записать лучшие значения в поля страницы"));
  buttons->addWidget(start_);
  buttons->addWidget(stop_);
  buttons->addStretch(1);
  buttons->addWidget(apply_);
  layout->addLayout(buttons);

  status_ = new QLabel;
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(status_);
  best_ = new QLabel;
  best_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(best_);

  series_ = new QLineSeries;
  series_->setName(tr("Лучшая цель"));
  auto* chart = new QChart;
  chart->addSeries(series_);
  chart->legend()->hide();
  xAxis_ = new QValueAxis;
  xAxis_->setTitleText(tr("Расчёты"));
  xAxis_->setLabelFormat("%d");
  yAxis_ = new QValueAxis;
  yAxis_->setTitleText(tr("Цель (0 — все цели достигнуты)"));
  chart->addAxis(xAxis_, Qt::AlignBottom);
  chart->addAxis(yAxis_, Qt::AlignLeft);
  series_->attachAxis(xAxis_);
  series_->attachAxis(yAxis_);
  view_ = new QChartView(chart);
  view_->setMinimumHeight(160);
  layout->addWidget(view_, 1);

  SetHelpContext(this, kOptimiseHelpContext);
  connect(start_, &QPushButton::clicked, this, [this] { Start(); });
  connect(stop_, &QPushButton::clicked, this, &TOptimiseTab::Stop);
  connect(apply_, &QPushButton::clicked, this, &TOptimiseTab::Apply);
  // Sets the starting buttons: Stop is disabled, and so is Apply, because bestValues_ is still
  // empty.
  SetRunningState(false);
}

TOptimiseTab::~TOptimiseTab() {
  // Cancel raises the stop flag, and Wait blocks until the worker's lambda returns, so the thread
  // no longer uses this object's members once they are destroyed.
  work_.Cancel();
  work_.Wait();
}

void TOptimiseTab::SetFields(std::vector<TParameterField> fields) {
  // The four-iterator std::equal also compares lengths, so same holds only for the same names in
  // the same order. For example, old [a, b] against new [a, b, c] is not the same, and the table
  // is rebuilt.
  const bool same =
      std::equal(fields.begin(), fields.end(), fields_.begin(), fields_.end(),
                 [](const TParameterField& a, const TParameterField& b) { return a.name == b.name; });
  fields_ = std::move(fields);
  if (same) {
    // Only the values moved: the user's choices and any cell being edited stay.
    for (int row = 0; row < table_->rowCount(); ++row) {
      // Row i matches fields_[i] because the names matched one to one, so rowCount equals
      // fields_.size() here.
      table_->item(row, kValue)->setText(NumberText(fields_[static_cast<std::size_t>(row)].value));
    }
    return;
  }
  // The choices of the fields that stay are kept.
  std::map<std::string, std::tuple<bool, QString, QString>> kept;
  for (int row = 0; row < table_->rowCount(); ++row) {
    kept[table_->item(row, kField)->data(Qt::UserRole).toString().toStdString()] = {
        table_->item(row, kField)->checkState() == Qt::Checked, table_->item(row, kFrom)->text(),
        table_->item(row, kTo)->text()};
  }
  // Every row of the new size gets fresh items below, which replace the old ones.
  table_->setRowCount(static_cast<int>(fields_.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const TParameterField& field = fields_[static_cast<std::size_t>(row)];
    auto* name = new QTableWidgetItem(field.caption);
    name->setData(Qt::UserRole, QString::fromStdString(field.name));
    name->setToolTip(QString::fromStdString(field.name));
    // The name can be ticked but not edited, and the value is read-only; only the From and To
    // cells keep the default editable flags.
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    auto* value = new QTableWidgetItem(NumberText(field.value));
    value->setFlags(Qt::ItemIsEnabled);
    const auto it = kept.find(field.name);
    const bool stays = it != kept.end();
    // A field new to the table starts unticked, with its range set to its own limits.
    name->setCheckState(stays && std::get<0>(it->second) ? Qt::Checked : Qt::Unchecked);
    table_->setItem(row, kField, name);
    table_->setItem(row, kValue, value);
    table_->setItem(row, kFrom,
                    new QTableWidgetItem(stays ? std::get<1>(it->second) : NumberText(field.min)));
    table_->setItem(row, kTo, new QTableWidgetItem(stays ? std::get<2>(it->second) : NumberText(field.max)));
  }
}

bool TOptimiseTab::SetVaried(const std::string& name, bool varied, std::optional<double> from,
                             std::optional<double> to) {
  // Looks the field up by name and sets only the first match; the range is not checked against the
  // limits here, because ReadVariables refuses it later.
  for (int row = 0; row < table_->rowCount(); ++row) {
    const TParameterField& field = fields_[static_cast<std::size_t>(row)];
    if (field.name == name) {
      table_->item(row, kField)->setCheckState(varied ? Qt::Checked : Qt::Unchecked);
      table_->item(row, kFrom)->setText(NumberText(from.value_or(field.min)));
      table_->item(row, kTo)->setText(NumberText(to.value_or(field.max)));
      return true;
    }
  }
  return false;
}

void TOptimiseTab::SetGoals(const QString& goals) {
  goals_->setText(goals);
}

void TOptimiseTab::SetMaxEvaluations(int evaluations) {
  evaluations_->setValue(evaluations);
}

void TOptimiseTab::SetZ0(const QString& ohms) {
  z0_->setText(ohms);
}

void TOptimiseTab::SetElevation(const QString& degrees) {
  elevation_->setText(degrees);
}

QString TOptimiseTab::StatusText() const {
  return status_->text();
}

QString TOptimiseTab::BestText() const {
  return best_->text();
}

void TOptimiseTab::Refuse(const QString& text) {
  status_->setText(text);
}

// The checked fields and their ranges, each range within its field's limits.
bool TOptimiseTab::ReadVariables(TPlan& plan, QString& error) const {
  // Each ticked row becomes a variable that starts at the field's current value, in row order.
  for (int row = 0; row < table_->rowCount(); ++row) {
    if (table_->item(row, kField)->checkState() != Qt::Checked) {
      continue;
    }
    const TParameterField& field = fields_[static_cast<std::size_t>(row)];
    opt::TVariable variable;
    variable.name = field.name;
    variable.integer = field.integer;
    variable.start = field.value;
    if (!ReadNumber(table_->item(row, kFrom)->text(), variable.from) ||
        !ReadNumber(table_->item(row, kTo)->text(), variable.to)) {
      error = tr("Диапазон поля «%1» — не числа.").arg(field.caption);
      return false;
    }
    // Only the field's limits are checked here; the list as a whole is then checked by
    // opt::CheckVariables.
    if (variable.from < field.min || variable.to > field.max) {
      error = tr("Диапазон поля «%1» выходит за его пределы: от %2 до %3.")
                  .arg(field.caption, NumberText(field.min), NumberText(field.max));
      return false;
    }
    plan.variables.push_back(std::move(variable));
  }
  if (plan.variables.empty()) {
    error = tr("Отметьте хотя бы одно поле, которое меняет поиск.");
    return false;
  }
  std::string message;
  if (!opt::CheckVariables(plan.variables, message)) {
    error = QString::fromStdString(message);
    return false;
  }
  return true;
}

// The goals, the Z₀ and the elevation; the takeoff goal only over a ground.
bool TOptimiseTab::ReadGoals(TPlan& plan, const TOptimiseContext& context, QString& error) const {
  std::vector<std::string> texts;
  // Splits on ';' and drops pieces that are blank after trimming. For example, "swr<=1.5@5; ;
  // gain" gives ["swr<=1.5@5", "gain"].
  for (const QString& text : goals_->text().split(';', Qt::SkipEmptyParts)) {
    if (!text.trimmed().isEmpty()) {
      texts.push_back(text.trimmed().toStdString());
    }
  }
  double number = 0;
  if (!z0_->text().trimmed().isEmpty()) {
    // Zero and negative values are refused; an empty field leaves plan.point.z0 unset.
    if (!ReadNumber(z0_->text(), number) || number <= 0) {
      error = tr("Z₀ — сопротивление больше нуля в омах.");
      return false;
    }
    plan.point.z0 = number;
  }
  if (!elevation_->text().trimmed().isEmpty()) {
    // 0 and 90 are both accepted, and the angle becomes the only elevation analysed.
    if (!ReadNumber(elevation_->text(), number) || number < 0 || number > 90) {
      error = tr("Угол места — число от 0 до 90°.");
      return false;
    }
    plan.point.analysis.elevations = {number};
  }
  std::string message;
  // The model is built from the window's values only to learn its ground and working frequency. If
  // building or preparing fails, planned is false and the goals are parsed as if there were no
  // ground.
  auto model = app::BuildModel(context.settings, context.separator, message);
  analysis::TAnalysisPlan analysis;
  const bool planned = model && analysis::PrepareAnalysis(*model, plan.point.analysis, analysis, message);
  if (!opt::ParseGoals(texts, planned && analysis.groundCode != "free", plan.goals, message)) {
    error = QString::fromStdString(message);
    return false;
  }
  // With a band, the points are analysed at its frequencies; without one, only at the working
  // frequency.
  plan.point.bandFrequencies = plan.point.analysis.band ? workflow::BandFrequencies(*plan.point.analysis.band)
                                                        : std::vector<double>{analysis.workingFrequency};
  return true;
}

// Everything is checked here: a refused search has analysed nothing.
bool TOptimiseTab::Prepare(TPlan& plan, QString& error) {
  TOptimiseContext context;
  std::string message;
  if (!ContextSource || !ContextSource(context, message)) {
    // When the source gives no message, the generic "no model" text stands in its place.
    error = message.empty() ? tr("Нет модели для расчёта.") : QString::fromStdString(message);
    return false;
  }
  plan.point.analysis = context.analysis;
  // Each point of the search is analysed with cuts turned off.
  plan.point.analysis.cuts = false;
  plan.point.searchPath = context.searchPath;
  plan.search.maxEvaluations = evaluations_->value();
  // A jobs count of zero or less becomes 1.
  plan.search.jobs = std::max(context.jobs, 1);
  if (!ReadVariables(plan, error) || !ReadGoals(plan, context, error)) {
    return false;
  }
  if (!opt::CheckSearch(plan.variables, plan.search, message)) {
    error = QString::fromStdString(message);
    return false;
  }
  // Without a path from the context, nec2c is looked for on the process's search path.
  const std::string path = context.searchPath.value_or(analysis::SearchPathOfProcess());
  if (!analysis::FindNec2c(path)) {
    error = QString::fromStdString(analysis::MissingEngineMessage(path));
    return false;
  }
  // Kept in the order of plan.variables, which is the order of the values vector each point
  // receives.
  std::vector<std::string> names;
  for (const opt::TVariable& variable : plan.variables) {
    names.push_back(variable.name);
  }
  // Each point: the window's values with the varied fields set, by the road of every model.
  plan.point.build = [settings = context.settings, separator = context.separator,
                      names](const std::vector<double>& values, std::string& error) {
    design::TAssignments own = settings;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
      app::WriteFieldValue(own, names[i], values[i]);
    }
    return app::BuildModel(own, separator, error);
  };
  return true;
}

bool TOptimiseTab::Start() {
  // A second start while one runs is refused without a message.
  if (running_) {
    return false;
  }
  auto plan = std::make_shared<TPlan>();
  QString error;
  if (!Prepare(*plan, error)) {
    Refuse(error);
    return false;
  }
  // Recorded before the launch so that ShowBest can pair value i with field i.
  varied_.clear();
  for (const opt::TVariable& variable : plan->variables) {
    varied_.push_back(variable.name);
  }
  bestValues_.clear();
  bestGoal_.reset();
  best_->clear();
  series_->clear();
  highestGoal_ = 0;
  // The x axis spans the whole budget, and the y axis starts at 0 to 1 until goals arrive.
  xAxis_->setRange(0, plan->search.maxEvaluations);
  yAxis_->setRange(0, 1);
  status_->setText(tr("Поиск… (расчётов не более %1)").arg(plan->search.maxEvaluations));
  Launch(std::move(plan));
  return true;
}

// The search on a worker thread of its own; its starts run on their own threads beneath it.
void TOptimiseTab::Launch(std::shared_ptr<TPlan> plan) {
  // Each launch gets a new id, and Progress and Done ignore calls that carry an older one.
  const std::uint64_t id = ++id_;
  SetRunningState(true);
  // An earlier search may have posted Done while its thread had not yet ended, so that thread is
  // joined before a new one starts.
  work_.Wait(); // the thread of a search that has ended
  work_.Start([this, id, plan](const std::atomic<bool>& stop) {
    // Points at the stop flag owned by work_, which stays valid for the length of this lambda.
    plan->point.stop = &stop;
    opt::TSearchHooks hooks;
    hooks.stop = &stop;
    // Called on the worker thread; the queued call runs Progress on the GUI thread with its own
    // copy of progress.
    hooks.progress = [this, id](const opt::TProgress& progress) {
      QMetaObject::invokeMethod(
          this, [this, id, progress] { Progress(id, progress); }, Qt::QueuedConnection);
    };
    auto result = std::make_shared<opt::TSearchResult>();
    QString failure;
    // On an exception, the failure text goes to Done together with a default result.
    try {
      *result = opt::RunSearch(
          plan->variables, plan->goals,
          [plan](const std::vector<double>& values) { return workflow::EvaluatePoint(plan->point, values); },
          plan->search, hooks);
    } catch (const std::exception& e) {
      failure = QString::fromStdString(e.what());
    }
    QMetaObject::invokeMethod(
        this, [this, id, result, failure] { Done(id, result, failure); }, Qt::QueuedConnection);
  });
}

void TOptimiseTab::Progress(std::uint64_t id, const opt::TProgress& progress) {
  // Once Done has cleared running_, late progress from the same search is ignored.
  if (id != id_ || !running_) {
    return;
  }
  status_->setText(tr("Поиск: %1 из %2 расчётов").arg(progress.evaluations).arg(progress.budget));
  if (!progress.bestGoal) {
    return;
  }
  series_->append(progress.evaluations, *progress.bestGoal);
  highestGoal_ = std::max(highestGoal_, *progress.bestGoal);
  // The axis top sits 5% above the highest best goal seen so far: 2.0 gives 2.1, and if every
  // value is 0 the range stays 0 to 1.
  yAxis_->setRange(0, highestGoal_ > 0 ? highestGoal_ * 1.05 : 1.0);
  ShowBest(progress.bestValues, progress.bestGoal);
}

void TOptimiseTab::ShowBest(const std::vector<double>& values, std::optional<double> goal) {
  bestValues_.clear();
  QStringList lines;
  // Bounded by both sizes. Captions come from the current fields_, which may have changed since
  // the start, and fall back to the raw name.
  for (std::size_t i = 0; i < varied_.size() && i < values.size(); ++i) {
    bestValues_.emplace_back(varied_[i], values[i]);
    const auto field = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const TParameterField& f) { return f.name == varied_[i]; });
    const QString caption = field != fields_.end() ? field->caption : QString::fromStdString(varied_[i]);
    lines << QStringLiteral("%1 = %2").arg(caption, NumberText(values[i]));
  }
  bestGoal_ = goal;
  // The goal is shown to 4 significant digits, or as "—" when there is none.
  lines << tr("Лучшая цель: %1").arg(goal ? QString::fromStdString(opt::format::Significant(*goal, 4)) : "—");
  best_->setText(lines.join('\n'));
}

void TOptimiseTab::Done(std::uint64_t id, std::shared_ptr<opt::TSearchResult> result, QString failure) {
  // Only the id is checked, not running_, so a stopped search still reports its outcome.
  if (id != id_) {
    return;
  }
  const opt::TLogEntry* best = result->Best();
  // With no sound design, the best values that Progress showed are left as they are.
  if (best != nullptr) {
    ShowBest(best->values, best->score.goal);
  }
  // Runs after ShowBest, so Apply is enabled according to the final best values.
  SetRunningState(false);
  QString stopped;
  switch (result->stopped) {
  case opt::TStop::Converged:
    stopped = tr("поиск сошёлся");
    break;
  case opt::TStop::MaxEvaluations:
    stopped = tr("расчёты исчерпаны");
    break;
  case opt::TStop::Interrupted:
    stopped = tr("остановлено");
    break;
  }
  QString text = tr("Готово: расчётов %1, %2.").arg(result->evaluations).arg(stopped);
  if (best == nullptr) {
    text += ' ' + tr("Ни одна рассчитанная модель не годится: лучшей модели нет.");
  }
  // A failure message replaces the summary.
  status_->setText(failure.isEmpty() ? text : failure);
  emit Finished();
}

void TOptimiseTab::Stop() {
  if (running_) {
    status_->setText(tr("Остановка: дожидаемся идущих расчётов…"));
    // running_ stays true until Done arrives, so the inputs remain locked while the analyses under
    // way finish.
    work_.Cancel();
  }
}

void TOptimiseTab::Apply() {
  // Nothing happens while a search runs, when no best values were found, or when no handler is
  // set.
  if (running_ || bestValues_.empty() || !ApplyValues) {
    return;
  }
  ApplyValues(bestValues_);
  status_->setText(tr("Лучшие значения записаны в поля страницы."));
}

void TOptimiseTab::SetRunningState(bool running) {
  running_ = running;
  start_->setEnabled(!running);
  stop_->setEnabled(running);
  apply_->setEnabled(!running && !bestValues_.empty());
  table_->setEnabled(!running);
  goals_->setEnabled(!running);
  z0_->setEnabled(!running);
  elevation_->setEnabled(!running);
  evaluations_->setEnabled(!running);
}

} // namespace zentrel::widgets
