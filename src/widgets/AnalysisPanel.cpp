#include "widgets/AnalysisPanel.h"

#include "analysis/Analysis.h"
#include "analysis/NecDeck.h"
#include "app/Generate.h"
#include "app/ModelFile.h"
#include "widgets/AnalysisTabs.h"
#include "widgets/AnalysisTabsGround.h"
#include "widgets/OptimiseTab.h"
#include "widgets/PictureFile.h"
#include "widgets/RunEstimate.h"
#include "workflow/SweepRunner.h"

#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zentrel::widgets {

namespace {

std::string FileName(const QString& file) {
  return QFile::encodeName(file).toStdString();
}

// The model of a point of the parameter plot: the window's values with the field set to the point's
// value, built by the road of every model of the window. The workers share the family of the points.
workflow::TPointModel PointModel(std::shared_ptr<const design::TDesignFamily> family) {
  return [family = std::move(family)](const workflow::TSweepPoint& point, std::vector<double>& applied,
                                      std::string& messages) {
    double value = point.values.at(0);
    std::string error;
    auto model = app::BuildPointModel(*family, value, error, &value);
    applied.push_back(value);
    if (!model) {
      messages += error + '\n';
    }
    return model;
  };
}

// What the plot shows of a finished point.
TSweepPoint PlotPoint(workflow::TPointResult& done) {
  TSweepPoint point;
  point.value = done.applied.empty() ? 0.0 : done.applied.front();
  point.segments = done.segments;
  point.message = std::move(done.messages);
  while (!point.message.empty() && point.message.back() == '\n') {
    point.message.pop_back();
  }
  if (done.analysis) {
    point.analysis = std::move(*done.analysis);
    point.ok = !point.analysis.Working().sources.empty();
  }
  return point;
}

} // namespace

TAnalysisPanel::TAnalysisPanel(QWidget* parent) : QWidget(parent) {
  jobs_ = workflow::DefaultJobs();

  auto* layout = new QVBoxLayout(this);
  auto* commands = new QHBoxLayout;
  calculate_ = new QPushButton(tr("Рассчитать"));
  calculate_->setToolTip(tr("Рассчитать модель программой nec2c (NEC-2) в полосе частот"));
  check_ = new QCheckBox(tr("Проверка сходимости"));
  check_->setToolTip(tr("Рассчитать модель ещё раз с вдвое большим числом сегментов и сравнить: сходится, "
                        "когда Z меняется не больше чем на 5 %, а усиление — не больше чем на 0.3 дБ"));
  cancel_ = new QPushButton(tr("Отмена"));
  cancel_->setEnabled(false);
  progress_ = new QProgressBar;
  progress_->setRange(0, 1);
  progress_->setValue(0);
  progress_->setVisible(false);
  saveDeck_ = new QPushButton(tr("Сохранить NEC-2…"));
  saveDeck_->setToolTip(tr("Сохранить модель как входной файл NEC-2 для nec2c и xnec2c"));
  // Two rows, so the panel can be narrow beside the pages and the preview.
  commands->addWidget(calculate_);
  commands->addWidget(cancel_);
  commands->addStretch(1);
  keep_ = new QPushButton(tr("Запомнить"));
  keep_->setToolTip(tr("Запомнить этот результат и рисовать его рядом со следующими"));
  keep_->setEnabled(false);
  commands->addWidget(keep_);
  commands->addWidget(saveDeck_);
  layout->addLayout(commands);
  auto* progressRow = new QHBoxLayout;
  progressRow->addWidget(check_);
  progressRow->addWidget(progress_, 1);
  layout->addLayout(progressRow);
  auto* groundRow = new QHBoxLayout;
  ground_ = new TGroundChoice;
  groundRow->addWidget(ground_, 1);
  layout->addLayout(groundRow);

  status_ = new QLabel;
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(status_);

  results_ = new TResultsTab;
  pattern_ = new TPatternTab;
  band_ = new TBandTab;
  plot_ = new TParameterPlot;
  tabs_ = new QTabWidget;
  tabs_->addTab(results_, tr("Результаты"));
  tabs_->addTab(pattern_, tr("Диаграммы"));
  tabs_->addTab(band_, tr("КСВ в полосе"));
  tabs_->addTab(plot_, tr("Зависимость от параметра"));
  smith_ = new TSmithTab;
  elevation_ = new TElevationTab;
  tabs_->addTab(smith_, tr("Диаграмма Вольперта–Смита"));
  tabs_->addTab(elevation_, tr("Угол места"));
  bandFigures_ = new TBandFiguresTab;
  tabs_->addTab(bandFigures_, tr("Усиление в полосе"));
  BuildOptimiseTab();
  layout->addWidget(tabs_, 1);
  connect(keep_, &QPushButton::clicked, this, &TAnalysisPanel::KeepResult);

  connect(calculate_, &QPushButton::clicked, this, &TAnalysisPanel::Calculate);
  connect(cancel_, &QPushButton::clicked, this, &TAnalysisPanel::Cancel);
  connect(saveDeck_, &QPushButton::clicked, this, &TAnalysisPanel::SaveDeck);
  connect(results_, &TResultsTab::ResetRequested, this, &TAnalysisPanel::ResetBand);
  connect(plot_, &TParameterPlot::PlotRequested, this, &TAnalysisPanel::PlotParameter);
  for (TChartTab* tab : std::initializer_list<TChartTab*>{pattern_, band_, plot_, bandFigures_}) {
    connect(tab, &TChartTab::SaveRequested, this, &TAnalysisPanel::SaveChart);
  }
  plot_->SetFieldValue = [this](const std::string& name, double value) {
    if (SetFieldValue) {
      SetFieldValue(name, value);
    }
  };

  ConfirmSegments = [this](const QString& text) {
    return QMessageBox::question(this, tr("Расчёт NEC-2"), text) == QMessageBox::Yes;
  };
  AskPictureFile = [this](const QString& caption) {
    // The overwrite question is ours: it names the file as it will be written, ".png" included.
    return QFileDialog::getSaveFileName(this, caption, QString(), tr("Рисунок PNG (*.png)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  ConfirmOverwrite = [this](const QString& fileName) {
    return QMessageBox::question(this, tr("Сохранить рисунок"),
                                 QString::fromStdString(workflow::OverwriteQuestion(
                                     fileName.toStdString()))) == QMessageBox::Yes;
  };
  ShowMessage = [this](const QString& text) { QMessageBox::warning(this, tr("Расчёт NEC-2"), text); };
  AskDeckFile = [this](const QString& caption) {
    return QFileDialog::getSaveFileName(this, caption, QString(), tr("Файл NEC-2 (*.nec)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };

  ClearFigures(StartText());
}

QString TAnalysisPanel::StartText() {
  return tr("Нажмите «Рассчитать», чтобы рассчитать модель программой nec2c.");
}

TAnalysisPanel::~TAnalysisPanel() {
  // Before the widgets go: the work may still post its last call to this panel.
  work_.Cancel();
  work_.Wait();
}

// ---- Band ----

void TAnalysisPanel::SetBand(const analysis::TBand& band) {
  results_->SetBand(band);
}

analysis::TBand TAnalysisPanel::Band() const {
  return results_->Band();
}

void TAnalysisPanel::ResetBand() {
  analysis::TBand band = Band();
  band.points = analysis::DefaultBand(1.0).points;
  if (bandFrequency_ > 0) {
    band = analysis::DefaultBand(bandFrequency_);
  }
  results_->SetBand(band);
  results_->ClearBandSet();
}

void TAnalysisPanel::RestoreBand(const analysis::TBand& band, bool set) {
  results_->SetBand(band);
  if (!set) {
    results_->ClearBandSet();
    results_->FollowFrequency(bandFrequency_);
  }
}

bool TAnalysisPanel::BandSet() const {
  return results_->BandSet();
}

void TAnalysisPanel::SetWorkingFrequency(double frequency) {
  if (frequency > 0) {
    bandFrequency_ = frequency;
    results_->FollowFrequency(frequency);
  }
}

// ---- Parameter plot ----

void TAnalysisPanel::SetFields(std::vector<TParameterField> fields) {
  optimise_->SetFields(fields);
  plot_->SetFields(std::move(fields));
}

bool TAnalysisPanel::SetSweep(const std::string& name, double from, double to, int points,
                              std::string_view figure) {
  return plot_->SetSweep(name, from, to, points, figure);
}

void TAnalysisPanel::SetSweepFigure(std::string_view figure) {
  plot_->SetFigure(figure);
}

const std::vector<TSweepPoint>& TAnalysisPanel::SweepPoints() const {
  return plot_->Points();
}

bool TAnalysisPanel::SweepOutdated() const {
  return plot_->Outdated();
}

QChartView* TAnalysisPanel::HorizontalCutView() const {
  return pattern_->HorizontalView();
}

QChartView* TAnalysisPanel::VerticalCutView() const {
  return pattern_->VerticalView();
}

QChartView* TAnalysisPanel::BandView() const {
  return band_->View();
}

QChartView* TAnalysisPanel::ParameterView() const {
  return plot_->View();
}

QScatterSeries* TAnalysisPanel::ParameterPoints() const {
  return plot_->Markers();
}

// ---- Running ----

void TAnalysisPanel::StartJob() {
  busy_ = true;
  refused_ = false;
  clock_.start();
  ++jobId_;
  calculate_->setEnabled(false);
  plot_->SetRunning(true);
  cancel_->setEnabled(true);
  progress_->setRange(0, 0);
  progress_->setVisible(true);
}

void TAnalysisPanel::EndJob() {
  // The work's last act was to post the call that got us here, so this wait is immediate.
  work_.Wait();
  busy_ = false;
  calculate_->setEnabled(true);
  plot_->SetRunning(false);
  cancel_->setEnabled(false);
  progress_->setVisible(false);
}

void TAnalysisPanel::Cancel() {
  if (busy_) {
    work_.Cancel();
    cancel_->setEnabled(false);
    status_->setText(tr("Отмена…"));
  }
}

void TAnalysisPanel::Progress(std::uint64_t id, std::size_t done, std::size_t total) {
  if (id != jobId_ || !busy_) {
    return;
  }
  progress_->setRange(0, static_cast<int>(total));
  progress_->setValue(static_cast<int>(done));
}

void TAnalysisPanel::Fail(const QString& text) {
  status_->setText(text);
  if (ShowMessage) {
    ShowMessage(text);
  }
}

bool TAnalysisPanel::ConfirmSize(std::size_t segments, const QString& question) {
  if (segments <= analysis::kAskSegments) {
    return true;
  }
  if (!ConfirmSegments || !ConfirmSegments(question)) {
    status_->setText(tr("Расчёт не начат (сегментов в модели: %1).").arg(segments));
    refused_ = true;
    return false;
  }
  return true;
}

bool TAnalysisPanel::CheckModel(const TMAAFile& model, std::size_t runs) {
  analysis::TAnalysisPlan plan;
  std::string error;
  if (!analysis::PrepareAnalysis(model, analysis::TAnalysisOptions{}, plan, error)) {
    Fail(QString::fromStdString(error));
    return false;
  }
  const std::size_t segments = plan.segmentation.total;
  const double seconds = estimate_.Seconds(segments, runs, jobs_);
  return ConfirmSize(segments, tr("Сегментов в модели: %1. Время расчёта растёт с кубом их числа: расчёт "
                                  "займёт %3 (точек графика: %2). Рассчитать?")
                                   .arg(segments)
                                   .arg(runs)
                                   .arg(TRunEstimate::Text(seconds)));
}

void TAnalysisPanel::Calculate() {
  if (Busy()) {
    return;
  }
  // Whatever happens now, the figures shown so far do not describe this request.
  ClearFigures({});
  std::string error;
  std::unique_ptr<TMAAFile> model = ModelSource ? ModelSource(error) : nullptr;
  if (!model) {
    Fail(error.empty() ? tr("Нет модели для расчёта.") : QString::fromStdString(error));
    return;
  }
  SetWorkingFrequency(model->Frequency);
  analysis::TAnalysisOptions options;
  options.band = Band();
  options.jobs = jobs_;
  ground_->Apply(options);
  if (options.band->from > options.band->to) {
    Fail(tr("Начало полосы выше её конца."));
    return;
  }
  if (options.band->points > 1 && options.band->from == options.band->to) {
    options.band->points = 1;
  }
  workflow::TCheckedPlan checked;
  if (!workflow::PrepareChecked(*model, options, check_->isChecked(), checked, error)) {
    Fail(QString::fromStdString(error));
    return;
  }
  const analysis::TAnalysisPlan& plan = checked.plan;
  model.reset();
  std::size_t frequencies = 0;
  for (const auto& list : plan.lists) {
    frequencies += static_cast<std::size_t>(list.count);
  }
  double seconds = estimate_.Seconds(plan.segmentation.total, frequencies, jobs_);
  if (checked.dense) {
    seconds += estimate_.Seconds(checked.dense->segmentation.total, frequencies, jobs_);
  }
  if (!ConfirmSize(plan.segmentation.total, tr("Сегментов в модели: %1. Время расчёта растёт с кубом их "
                                               "числа: расчёт займёт %3 (частот: %2). Рассчитать?")
                                                .arg(plan.segmentation.total)
                                                .arg(frequencies)
                                                .arg(TRunEstimate::Text(seconds)))) {
    return;
  }
  runSegments_ = checked.dense ? 0 : plan.segmentation.total;
  runFrequencies_ = frequencies;

  StartJob();
  changedWhileRunning_ = false;
  status_->setText(tr("Расчёт… (сегментов: %1, частот: %2)").arg(plan.segmentation.total).arg(frequencies));
  const std::uint64_t id = jobId_;
  analysis::TRunControl control;
  control.jobs = jobs_;
  control.searchPath = searchPath_;
  control.progress = [this, id](std::size_t done, std::size_t total) {
    QMetaObject::invokeMethod(
        this, [this, id, done, total] { Progress(id, done, total); }, Qt::QueuedConnection);
  };
  work_.Start([this, id, checked = std::move(checked), control](const std::atomic<bool>& cancel) mutable {
    control.cancel = &cancel;
    auto outcome = std::make_shared<workflow::TCheckedOutcome>(workflow::RunChecked(checked, control));
    QMetaObject::invokeMethod(
        this, [this, id, outcome] { AnalysisDone(id, std::move(*outcome)); }, Qt::QueuedConnection);
  });
}

void TAnalysisPanel::AnalysisDone(std::uint64_t id, workflow::TCheckedOutcome checked) {
  if (id != jobId_) {
    return;
  }
  EndJob();
  analysis::TAnalysisOutcome& outcome = checked.outcome;
  switch (outcome.status) {
  case analysis::RunStatus::Done:
    // The next question's estimate from this run's time (a run with the check has two sizes: not used).
    estimate_.Calibrate(runSegments_, runFrequencies_, jobs_, static_cast<double>(clock_.elapsed()) / 1000.0);
    result_ = std::move(outcome.result);
    convergence_ = std::move(checked.convergence);
    outdated_ = changedWhileRunning_;
    ShowResult();
    break;
  case analysis::RunStatus::Cancelled:
    ClearFigures(tr("Расчёт отменён; результатов нет."));
    break;
  case analysis::RunStatus::Failed:
    ClearFigures({});
    Fail(QString::fromStdString(outcome.message));
    break;
  }
  emit Finished();
}

void TAnalysisPanel::ClearFigures(const QString& status) {
  result_.reset();
  convergence_.reset();
  outdated_ = false;
  results_->Clear();
  pattern_->Clear();
  band_->Clear();
  smith_->Clear();
  elevation_->Clear();
  bandFigures_->Clear();
  keep_->setEnabled(false);
  status_->setText(status);
}

void TAnalysisPanel::KeepResult() {
  if (!result_) {
    return;
  }
  reference_ = result_;
  pattern_->SetReference(reference_);
  band_->SetReference(reference_);
  smith_->SetReference(reference_);
  elevation_->SetReference(reference_);
  bandFigures_->SetReference(reference_);
}

void TAnalysisPanel::ShowResult() {
  results_->Show(*result_, convergence_);
  pattern_->Show(result_->Working());
  band_->Show(*result_);
  smith_->Show(*result_);
  elevation_->Show(*result_);
  bandFigures_->Show(*result_);
  keep_->setEnabled(true);
  status_->setText(outdated_ ? QString() : tr("Готово: результаты NEC-2 рассчитаны."));
  if (outdated_) {
    ShowOutdated();
  }
}

void TAnalysisPanel::ShowOutdated() {
  status_->setText(tr("Модель изменилась: показаны результаты прежней модели. Нажмите «Рассчитать»."));
  pattern_->MarkOutdated();
  band_->MarkOutdated();
  results_->MarkOutdated();
}

void TAnalysisPanel::ModelChanged() {
  if (Busy()) {
    changedWhileRunning_ = true;
  }
  // The refused model's segment count says nothing of the model (or page) shown now.
  if (refused_ && !Busy()) {
    status_->setText(StartText());
  }
  refused_ = false;
  if (result_ && !outdated_) {
    outdated_ = true;
    ShowOutdated();
  }
  plot_->ModelChanged();
}

// ---- Parameter plot ----

void TAnalysisPanel::PlotParameter() {
  if (Busy()) {
    return;
  }
  if (plot_->Field() == nullptr) {
    Fail(tr("Выберите параметр."));
    return;
  }
  const workflow::TSweepAxis axis = plot_->Axis();
  if (axis.from == axis.to) {
    Fail(tr("Начало и конец диапазона совпадают."));
    return;
  }
  design::TAssignments settings;
  std::string error;
  if (!SettingsSource || !SettingsSource(settings, error)) {
    Fail(error.empty() ? tr("Нет значений страницы.") : QString::fromStdString(error));
    return;
  }
  std::unique_ptr<TMAAFile> model = ModelSource ? ModelSource(error) : nullptr;
  if (!model) {
    Fail(error.empty() ? tr("Нет модели для расчёта.") : QString::fromStdString(error));
    return;
  }
  if (!CheckModel(*model, static_cast<std::size_t>(axis.points))) {
    return;
  }
  auto family = app::PointFamily(settings, axis.name, separator_, error);
  if (!family) {
    Fail(QString::fromStdString(error));
    return;
  }
  StartSweep(std::move(family), axis);
}

void TAnalysisPanel::StartSweep(std::shared_ptr<const design::TDesignFamily> family,
                                const workflow::TSweepAxis& axis) {
  plot_->Begin(static_cast<std::size_t>(axis.points));
  StartJob();
  progress_->setRange(0, axis.points);
  progress_->setValue(0);
  status_->setText(tr("Расчёт… (точек: %1)").arg(axis.points));

  std::vector<workflow::TSweepPoint> points;
  for (int k = 0; k < axis.points; ++k) {
    points.push_back({static_cast<std::uint64_t>(k) + 1, {workflow::AxisValue(axis, k)}});
  }
  const std::uint64_t id = jobId_;
  workflow::TSweepRun run;
  run.jobs = jobs_;
  run.analysis = analysis::TAnalysisOptions{};
  run.searchPath = searchPath_;
  // A cancelled point comes back empty and is not drawn.
  run.finished = [this, id](workflow::TPointResult done) {
    if (!done.cancelled) {
      auto point = std::make_shared<TSweepPoint>(PlotPoint(done));
      QMetaObject::invokeMethod(
          this, [this, id, point] { PointDone(id, std::move(*point)); }, Qt::QueuedConnection);
    }
  };
  work_.Start([this, id, points = std::move(points), build = PointModel(std::move(family)),
               run](const std::atomic<bool>& cancel) mutable {
    run.cancel = &cancel;
    workflow::RunSweep(points, build, run);
    const bool cancelled = cancel.load();
    QMetaObject::invokeMethod(
        this, [this, id, cancelled] { SweepDone(id, cancelled); }, Qt::QueuedConnection);
  });
}

void TAnalysisPanel::PointDone(std::uint64_t id, TSweepPoint point) {
  if (id != jobId_) {
    return;
  }
  plot_->Add(std::move(point));
  progress_->setRange(0, static_cast<int>(plot_->Total()));
  progress_->setValue(static_cast<int>(plot_->Points().size()));
  emit SweepPointAdded();
}

void TAnalysisPanel::SweepDone(std::uint64_t id, bool cancelled) {
  if (id != jobId_) {
    return;
  }
  EndJob();
  std::size_t failed = 0;
  std::string reason;
  for (const TSweepPoint& p : plot_->Points()) {
    if (!p.ok) {
      ++failed;
      if (reason.empty()) {
        reason = p.message;
      }
    }
  }
  const std::size_t total = plot_->Total();
  QString text;
  if (cancelled) {
    text = tr("Расчёт отменён (рассчитано точек: %1 из %2).").arg(plot_->Points().size() - failed).arg(total);
  } else if (failed == 0) {
    text = tr("Готово (точек: %1).").arg(plot_->Points().size());
  } else {
    text = tr("Не рассчитано точек: %1 из %2. %3").arg(failed).arg(total).arg(QString::fromStdString(reason));
  }
  if (!cancelled && failed > 0) {
    Fail(text);
  } else {
    status_->setText(text);
  }
  emit Finished();
}

// ---- Saving ----

QString TAnalysisPanel::SaveTarget(const QString& chosen, workflow::SaveKind kind) {
  const workflow::TSaveDecision decision =
      workflow::DecideSave(FileName(chosen), kind, [this](std::string_view namePart) {
        return ConfirmOverwrite &&
               ConfirmOverwrite(QFile::decodeName(QByteArray(namePart.data(), namePart.size())));
      });
  if (decision.verdict == workflow::SaveVerdict::Refused && ShowMessage) {
    const std::string why = decision.refusal.empty() ? decision.error.Message() : decision.refusal;
    ShowMessage(tr("Невозможно сохранить файл! %1").arg(QString::fromStdString(why)));
  }
  return decision.verdict == workflow::SaveVerdict::Write
             ? QFile::decodeName(QByteArray::fromStdString(decision.file))
             : QString();
}

void TAnalysisPanel::SaveChart(QChartView* view) {
  if (!AskPictureFile) {
    return;
  }
  const QString chosen = AskPictureFile(tr("Сохранить рисунок"));
  if (const QString file = chosen.isEmpty() ? QString() : SaveTarget(chosen, workflow::SaveKind::Picture);
      !file.isEmpty()) {
    SaveChartTo(view, file);
  }
}

void TAnalysisPanel::SaveDeck() {
  if (!AskDeckFile) {
    return;
  }
  const QString chosen = AskDeckFile(tr("Сохранить модель как NEC-2"));
  if (const QString file = chosen.isEmpty() ? QString() : SaveTarget(chosen, workflow::SaveKind::Deck);
      !file.isEmpty()) {
    SaveDeckTo(file);
  }
}

bool TAnalysisPanel::SaveDeckTo(const QString& fileName) {
  std::string error;
  const auto model = ModelSource ? ModelSource(error) : nullptr;
  if (model && app::SaveFileAtomically(FileName(fileName), analysis::ExportDeckText(*model), error)) {
    return true;
  }
  if (ShowMessage) {
    ShowMessage(model ? tr("Невозможно сохранить файл! %1").arg(QString::fromStdString(error))
                      : QString::fromStdString(error));
  }
  return false;
}

bool TAnalysisPanel::SaveChartTo(QChartView* view, const QString& fileName) {
  if (SavePng(ChartPicture(view), fileName)) {
    return true;
  }
  if (ShowMessage) {
    ShowMessage(tr("Невозможно сохранить рисунок %1").arg(fileName));
  }
  return false;
}

void TAnalysisPanel::SetConvergenceCheck(bool on) {
  check_->setChecked(on);
}

bool TAnalysisPanel::ConvergenceCheck() const {
  return check_->isChecked();
}

QString TAnalysisPanel::WarningText() const {
  return results_->WarningText();
}

QString TAnalysisPanel::FiguresText() const {
  return results_->Text();
}

QString TAnalysisPanel::StatusText() const {
  return status_->text();
}

} // namespace zentrel::widgets
